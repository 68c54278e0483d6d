#include "platform/net/Http.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#include <sys/time.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <cerrno>
#include <cstdint>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace hv::net {
namespace {

// At most this much of a reply waits unread: memory stays bounded whatever the document size.
constexpr std::size_t kStageSize = 64 * 1024;

// At most this many bytes of a request are held to go out with the bytes that follow them (see Send).
constexpr std::size_t kHeldBytes = 16 * 1024;

// Every wait on the network lasts at most this long before the stops and the time limits are looked at.
constexpr std::chrono::milliseconds kRound{100};

struct SocketAddress {
    sockaddr_storage address{};
    socklen_t size = 0;
};

// Bytes that would end the request line or a header line, or split a field, where a name is sent as it is.
bool HasControlOrSpace(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x21 || c == 0x7F; });
}

std::mutex& LookupMutex() {
    static std::mutex mutex;
    return mutex;
}

NameLookup& LookupOverride() {
    static NameLookup lookup;
    return lookup;
}

std::vector<std::string> SystemLookup(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::vector<std::string> out;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return out;
    for (const addrinfo* a = found; a; a = a->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        if (a->ai_family == AF_INET)
            ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr, text, sizeof text);
        else if (a->ai_family == AF_INET6)
            ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(a->ai_addr)->sin6_addr, text, sizeof text);
        if (text[0] && std::find(out.begin(), out.end(), text) == out.end())
            out.emplace_back(text);
    }
    ::freeaddrinfo(found);
    return out;
}

// One name look-up on a thread of its own. The system's look-up cannot be interrupted: a request that
// stops leaves it behind with this state, which the thread alone then holds.
struct PendingLookup {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::vector<std::string> addresses;
};

// Whether a header line carries the header of that name, in lower case (names compare without case).
bool HasHeaderName(std::string_view line, std::string_view lowerName) {
    const std::string_view name = line.substr(0, line.find(':'));
    return name.size() == lowerName.size() &&
           std::equal(name.begin(), name.end(), lowerName.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string HeaderName(const std::string& line) {
    std::string name = line.substr(0, line.find(':'));
    for (char& c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string Base64(const std::string& text) {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < text.size(); i += 3) {
        const unsigned v = unsigned((unsigned char)text[i]) << 16 | unsigned((unsigned char)text[i + 1]) << 8 |
                           unsigned((unsigned char)text[i + 2]);
        out += {kDigits[v >> 18], kDigits[(v >> 12) & 63], kDigits[(v >> 6) & 63], kDigits[v & 63]};
    }
    if (i + 1 == text.size()) {
        const unsigned v = unsigned((unsigned char)text[i]) << 16;
        out += {kDigits[v >> 18], kDigits[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == text.size()) {
        const unsigned v = unsigned((unsigned char)text[i]) << 16 | unsigned((unsigned char)text[i + 1]) << 8;
        out += {kDigits[v >> 18], kDigits[(v >> 12) & 63], kDigits[(v >> 6) & 63], '='};
    }
    return out;
}

long KernelFileSend(int socket, int fd, std::int64_t* offset, std::size_t count) {
    off_t at = off_t(*offset);
    const ssize_t n = ::sendfile(socket, fd, &at, count);
    *offset = at;
    return long(n);
}

std::atomic<FileSend> g_fileSend{&KernelFileSend};

// Sends a file's bytes with SIGPIPE held off: the kernel's file send cannot be told not to raise it (as
// sendmsg is, with MSG_NOSIGNAL), and a peer that resets the connection while the bytes go out would end
// the process of a caller that does not ignore the signal. The signal stays blocked in this thread for
// the one call and the SIGPIPE the call raised is taken before the thread's mask is put back as it was; a
// SIGPIPE that was already pending (the caller blocks it) is left for the caller. The process's handling
// of the signal is never changed.
long SendFileWithoutSigpipe(FileSend send, int socket, int fd, std::int64_t* offset, std::size_t count) {
    sigset_t sigpipe;
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &sigpipe, &before);
    // Only a signal the thread blocks can be pending: where it was not blocked, none is.
    bool pendingBefore = false;
    if (sigismember(&before, SIGPIPE) == 1) {
        sigset_t pending;
        sigpending(&pending);
        pendingBefore = sigismember(&pending, SIGPIPE) == 1;
    }
    const long n = send(socket, fd, offset, count);
    const int error = errno;
    // A send that took every byte met no broken connection: only one that came back short can have raised it.
    if (!pendingBefore && (n < 0 || std::size_t(n) < count)) {
        const timespec now{};
        while (sigtimedwait(&sigpipe, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return n;
}

} // namespace

void AbortSignal::AbortAfter(std::chrono::milliseconds grace) {
    AbortAt(std::chrono::steady_clock::now() + grace);
}

void AbortSignal::AbortAt(std::chrono::steady_clock::time_point at) {
    std::int64_t wanted = Ticks(at);
    std::int64_t current = deadline_.load();
    while (wanted < current && !deadline_.compare_exchange_weak(current, wanted)) {
    }
}

void SetNameLookupForTests(NameLookup lookup) {
    std::lock_guard<std::mutex> lock(LookupMutex());
    LookupOverride() = std::move(lookup);
}

void SetFileSendForTests(FileSend send) {
    g_fileSend.store(send ? send : &KernelFileSend);
}

std::string AnsweredAddresses::Find(const std::string& peer) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [name, address] : answered_)
        if (name == peer)
            return address;
    return {};
}

void AnsweredAddresses::Remember(const std::string& peer, const std::string& address) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [name, known] : answered_)
        if (name == peer) {
            known = address;
            return;
        }
    answered_.emplace_back(peer, address);
}

bool ParseReplyHead(std::string_view block, ReplyHead& head) {
    head = ReplyHead{};
    auto nextLine = [&](std::size_t& pos, std::string_view& line) {
        if (pos >= block.size())
            return false;
        std::size_t end = block.find('\n', pos);
        if (end == std::string_view::npos)
            end = block.size();
        line = block.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    };
    std::size_t pos = 0;
    std::string_view line;
    // "HTTP/x.y NNN reason"
    if (!nextLine(pos, line) || line.substr(0, 5) != "HTTP/")
        return false;
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos || line.size() < space + 4)
        return false;
    int status = 0;
    for (std::size_t i = space + 1; i < space + 4; ++i) {
        if (line[i] < '0' || line[i] > '9')
            return false;
        status = status * 10 + (line[i] - '0');
    }
    if (line.size() > space + 4 && line[space + 4] != ' ')
        return false;
    head.status = status;
    bool first = true;
    while (nextLine(pos, line) && !line.empty()) {
        // A line that starts with a blank continues the one before; the first one has nothing to continue.
        if (line.front() == ' ' || line.front() == '\t') {
            if (first)
                return false;
            continue;
        }
        first = false;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return false;
        std::string name(line.substr(0, colon));
        for (char& c : name)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (name != "content-length" && name != "transfer-encoding")
            continue;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
            value.remove_suffix(1);
        if (name == "transfer-encoding") {
            // "identity" leaves the bytes as they are; anything else frames or changes them.
            std::string coding(value);
            for (char& c : coding)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            if (coding != "identity")
                head.transferCoded = true;
            continue;
        }
        if (value.empty())
            return false;
        std::uint64_t length = 0;
        for (char c : value) {
            if (c < '0' || c > '9')
                return false;
            // A length past 2^63 is no length of anything a server can send: refused, never wrapped.
            if (length > (std::uint64_t(INT64_MAX) - std::uint64_t(c - '0')) / 10)
                return false;
            length = length * 10 + std::uint64_t(c - '0');
        }
        if (head.hasLength && head.length != length)
            return false;
        head.hasLength = true;
        head.length = length;
    }
    return true;
}

ReplyHeadReader::State ReplyHeadReader::Take(std::string_view bytes) {
    static constexpr std::string_view kStart = "HTTP/";
    taken_ += bytes.size();
    while (state_ == State::kMore && !bytes.empty()) {
        // Past this many bytes the head is too long: nothing beyond them is looked at.
        const std::size_t room = kMaxBytes + 1 - doneBytes_ - current_.size();
        const std::size_t end = std::min(bytes.size(), room);
        auto at = [&](std::size_t pos) { return pos < current_.size() ? current_[pos] : bytes[pos - current_.size()]; };
        std::size_t i = 0;
        bool blankLine = false;
        for (; i < end && !blankLine; ++i) {
            ++looked_;
            const std::size_t pos = current_.size() + i;
            if (pos < kStart.size()) {
                if (bytes[i] != kStart[pos])
                    return state_ = State::kNoHttp;
                continue;
            }
            if (bytes[i] != '\n')
                continue;
            // The line that ends here is empty, or only a CR: the head ends with it.
            const std::size_t length = pos - lineStart_;
            blankLine = length == 0 || (length == 1 && at(lineStart_) == '\r');
            lineStart_ = pos + 1;
        }
        current_.append(bytes.data(), i);
        bytes.remove_prefix(i);
        if (doneBytes_ + current_.size() > kMaxBytes)
            return state_ = State::kTooLong;
        if (!blankLine)
            break;
        ReplyHead parsed;
        if (!ParseReplyHead(current_, parsed))
            return state_ = State::kUnreadable;
        doneBytes_ += current_.size();
        current_.clear();
        lineStart_ = 0;
        if (parsed.status >= 100 && parsed.status < 200)
            continue; // an interim answer is followed by the real one
        head_ = parsed;
        rest_.assign(bytes);
        state_ = State::kDone;
    }
    return state_;
}

InternetSession::InternetSession(std::string agent, std::string proxy)
    : agent_(std::move(agent)), proxy_(std::move(proxy)) {}

InternetSession::~InternetSession() = default;

std::unique_ptr<HttpConnection> InternetSession::GetHttpConnection(const std::string& server, int port,
                                                                   const std::string& user,
                                                                   const std::string& password) {
    return std::make_unique<HttpConnection>(*this, server, port, user, password);
}

std::unique_ptr<HttpRequest> InternetSession::OpenUrl(const std::string& url) {
    const std::string scheme = "http://";
    if (url.size() < scheme.size() || !std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        }))
        throw InternetException(kErrorUnrecognizedScheme, "only http:// addresses can be opened");
    std::string rest = url.substr(scheme.size());
    size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    std::string object = slash == std::string::npos ? "/" : rest.substr(slash);
    int port = 80;
    size_t colon = authority.rfind(':');
    if (colon != std::string::npos) {
        std::string digits = authority.substr(colon + 1);
        if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
            throw InternetException(kErrorInvalidUrl, "invalid port in " + url);
        port = std::stoi(digits);
        authority.resize(colon);
    }
    if (authority.empty())
        throw InternetException(kErrorInvalidUrl, "no host in " + url);
    RequestTarget target{.agent = agent_,
                         .proxy = proxy_,
                         .proxyUser = {},
                         .proxyPassword = {},
                         .server = authority,
                         .port = port,
                         .verb = "GET",
                         .object = object,
                         .idleTimeout = idleTimeout_,
                         .totalTimeout = totalTimeout_,
                         .nextAddressDelay = nextAddressDelay_,
                         .abort = abort_,
                         .abortSignals = signals_,
                         .waitHook = waitHook_,
                         .answered = answered_};
    auto request = std::make_unique<HttpRequest>(std::move(target));
    request->SendRequest();
    return request;
}

HttpConnection::HttpConnection(const InternetSession& session, std::string server, int port, std::string user,
                               std::string password)
    : session_(session), server_(std::move(server)), port_(port), user_(std::move(user)),
      password_(std::move(password)) {}

std::unique_ptr<HttpRequest> HttpConnection::OpenRequest(const std::string& verb, const std::string& object) {
    RequestTarget target;
    target.agent = session_.Agent();
    target.proxy = session_.Proxy();
    if (!target.proxy.empty()) {
        target.proxyUser = user_;
        target.proxyPassword = password_;
    }
    target.server = server_;
    target.port = port_;
    target.verb = verb;
    target.object = object;
    target.idleTimeout = session_.IdleTimeout();
    target.totalTimeout = session_.TotalTimeout();
    target.nextAddressDelay = session_.NextAddressDelay();
    target.abort = session_.AbortFlag();
    target.abortSignals = session_.AbortSignals();
    target.waitHook = session_.WaitHook();
    target.answered = session_.Answered();
    return std::make_unique<HttpRequest>(std::move(target));
}

// The request and the reply go over a socket of the request's own. The head of a request with a body, and
// small pieces of the body that more follows, are held back and go out in one call with the bytes that
// come next (see Send); the body's larger pieces leave straight from the caller's buffer, uncopied, with
// MSG_MORE while more of the request follows. The reply is read only as the caller asks. A name is looked
// up on a thread of its own, so that a stop never waits for it.
struct HttpRequest::Impl {
    RequestTarget target;
    std::vector<std::string> headers; // the caller's header lines, in order
    int sock = -1;
    bool started = false;
    bool withBody = false;
    bool headSent = false;
    std::string head;

    // request body
    std::uint64_t bodyLength = 0;
    std::uint64_t bodyAccepted = 0; // bytes the caller wrote

    // reply
    bool headersDone = false;
    bool replyEnded = false; // the peer closed, or the announced length has arrived
    long status = 0;
    bool transferCoded = false;           // see HttpRequest::Read
    std::uint64_t replyLeft = UINT64_MAX; // body bytes still to come, when the reply announced its length
    std::string reply;
    std::size_t replyBegin = 0;
    std::unique_ptr<char[]> stage; // see Receive
    std::string held;              // see Send

    std::chrono::steady_clock::time_point lastProgress = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastWaitHook = std::chrono::steady_clock::now(); // see Progressed

    ~Impl() { Cleanup(); }

    void Cleanup() {
        if (sock >= 0)
            ::close(sock);
        sock = -1;
    }

    void CheckBounds() {
        if (target.abort && target.abort->load())
            throw InternetException(kErrorOperationCancelled, "the request was aborted");
        for (const auto& signal : target.abortSignals)
            if (signal && signal->Due())
                throw InternetException(kErrorOperationCancelled, "the request was aborted");
        const auto now = std::chrono::steady_clock::now();
        if (target.totalTimeout.count() > 0 && now - startedAt > target.totalTimeout)
            throw InternetException(kErrorTimeout, "the request took longer than it may");
        if (now - lastProgress > target.idleTimeout)
            throw InternetException(kErrorTimeout, "the server did not answer in time");
    }

    void Start(bool body) {
        if (started)
            throw InternetException(kErrorInternal, "request already sent");
        started = true;
        withBody = body;
        // The target, the server's and the proxy's names and the agent go into the request line and the
        // header lines as they stand: a space, a line end or another control byte would split that line
        // or add lines of its own (a second request, through a proxy).
        if (HasControlOrSpace(target.object))
            throw InternetException(kErrorInvalidUrl, "request target with a space or control byte");
        if (HasControlOrSpace(target.server) || HasControlOrSpace(target.proxy))
            throw InternetException(kErrorInvalidUrl, "server or proxy name with a space or control byte");
        if (std::any_of(target.agent.begin(), target.agent.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
            throw InternetException(kErrorInvalidUrl, "agent with a control byte");
        head = RequestHead();
        lastProgress = startedAt = lastWaitHook = std::chrono::steady_clock::now();
    }

    std::string RequestHead() const {
        const bool proxied = !target.proxy.empty();
        std::string host = target.server;
        if (host.find(':') != std::string::npos && host.front() != '[')
            host = "[" + host + "]";
        if (target.port != 80)
            host += ":" + std::to_string(target.port);
        // A forwarding proxy needs the absolute form; a relative object is taken from the root.
        std::string requestTarget =
            proxied ? "http://" + host + (target.object.rfind('/', 0) == 0 ? "" : "/") + target.object : target.object;
        std::string verb = target.verb == "GET" && withBody ? "POST" : target.verb;
        // Only what HTTP needs is added to the caller's lines; a caller's line of the same name replaces
        // the generated one, and a line with a name only ("Accept:") sends nothing.
        auto callerHas = [&](const char* name) {
            return std::any_of(headers.begin(), headers.end(),
                               [&](const std::string& h) { return HasHeaderName(h, name); });
        };
        std::string out = verb + " " + requestTarget + " HTTP/1.0\r\n";
        if (!callerHas("host"))
            out += "Host: " + host + "\r\n";
        if (proxied && !target.proxyUser.empty() && !callerHas("proxy-authorization"))
            out += "Proxy-Authorization: Basic " + Base64(target.proxyUser + ":" + target.proxyPassword) + "\r\n";
        if (!target.agent.empty() && !callerHas("user-agent"))
            out += "User-Agent: " + target.agent + "\r\n";
        for (const auto& h : headers) {
            const std::size_t colon = h.find(':');
            if (colon != std::string::npos && h.find_first_not_of(" \t", colon + 1) == std::string::npos)
                continue;
            out += h + "\r\n";
        }
        if ((verb != "GET" || withBody) && !callerHas("content-length"))
            out += "Content-Length: " + std::to_string(bodyLength) + "\r\n";
        return out + "\r\n";
    }

    // The peer: the server, or the proxy when there is one; its host (an IPv6 address without brackets)
    // and its port.
    struct Peer {
        std::string host;
        std::string port;
        std::string Authority() const {
            return (host.find(':') != std::string::npos ? "[" + host + "]" : host) + ":" + port;
        }
    };
    Peer PeerAddress() const {
        auto unbracket = [](std::string host) {
            if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
                host = host.substr(1, host.size() - 2);
            return host;
        };
        if (target.proxy.empty())
            return {unbracket(target.server), std::to_string(target.port)};
        std::string proxy = target.proxy;
        if (proxy.rfind("http://", 0) == 0)
            proxy.erase(0, 7);
        const std::size_t colon = proxy.rfind(':');
        if (colon == std::string::npos || proxy.find(']', colon) != std::string::npos)
            return {unbracket(proxy), "1080"}; // the usual proxy port when none is given
        return {unbracket(proxy.substr(0, colon)), proxy.substr(colon + 1)};
    }

    static int PortNumber(const std::string& digits) {
        if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
            return 0;
        const int port = std::stoi(digits);
        return port > 65535 ? 0 : port;
    }

    // The socket address of an address written in numbers; false for anything else.
    static bool NumericAddress(const std::string& host, int port, sockaddr_storage& address, socklen_t& size) {
        address = {};
        auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
        if (::inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
            v4->sin_family = AF_INET;
            v4->sin_port = htons(std::uint16_t(port));
            size = sizeof *v4;
            return true;
        }
        if (::inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
            v6->sin6_family = AF_INET6;
            v6->sin6_port = htons(std::uint16_t(port));
            size = sizeof *v6;
            return true;
        }
        return false;
    }

    // Looks a name up on a thread of its own and waits for it in rounds, so that a stop or a time limit
    // ends the wait at once; the look-up is then left to finish alone.
    std::vector<std::string> LookUp(const std::string& host) {
        NameLookup lookup;
        {
            std::lock_guard<std::mutex> lock(LookupMutex());
            lookup = LookupOverride();
        }
        auto pending = std::make_shared<PendingLookup>();
        std::thread([pending, host, lookup = std::move(lookup)] {
            std::vector<std::string> found;
            try {
                found = lookup ? lookup(host) : SystemLookup(host);
            } catch (...) {
                found.clear();
            }
            std::lock_guard<std::mutex> lock(pending->mutex);
            pending->addresses = std::move(found);
            pending->finished = true;
            pending->done.notify_all();
        }).detach();
        std::unique_lock<std::mutex> lock(pending->mutex);
        while (!pending->finished) {
            lock.unlock();
            CheckBounds();
            lock.lock();
            pending->done.wait_for(lock, kRound, [&] { return pending->finished; });
        }
        return std::move(pending->addresses);
    }

    // Connects to one of the addresses, tried in their order: an address that has not answered after the
    // session's next-address delay gets the next one beside it, one that fails gives way at once, and the
    // first connect that succeeds takes the request; the others are dropped. An address that drops what is
    // sent to it (a filtered IPv6 address, a stale entry of a name) so costs that delay, not the request,
    // and the request's own limits and stops hold over all of them. The index of the address that took the
    // connection, or none when none can be reached.
    std::optional<std::size_t> ConnectToAny(const std::vector<SocketAddress>& addresses, std::string& why) {
        Cleanup();
        struct Attempts {
            std::vector<int> socks;
            std::vector<std::size_t> tried; // the address of each socket
            ~Attempts() {
                for (int s : socks)
                    ::close(s);
            }
            void Drop(std::size_t i) {
                socks.erase(socks.begin() + std::ptrdiff_t(i));
                tried.erase(tried.begin() + std::ptrdiff_t(i));
            }
        } attempts;
        const auto delay = target.nextAddressDelay;
        std::size_t next = 0;
        auto nextStart = std::chrono::steady_clock::now();
        int winner = -1;
        std::size_t won = 0;
        while (winner < 0) {
            CheckBounds();
            const auto now = std::chrono::steady_clock::now();
            if (next < addresses.size() && (attempts.socks.empty() || now >= nextStart)) {
                const SocketAddress& to = addresses[next++];
                nextStart = now;
                const int s = ::socket(to.address.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
                if (s < 0) { // an address family this host does not have
                    why = std::strerror(errno);
                    continue;
                }
                if (::connect(s, reinterpret_cast<const sockaddr*>(&to.address), to.size) == 0) {
                    winner = s;
                    won = next - 1;
                    break;
                }
                if (errno != EINPROGRESS) {
                    why = std::strerror(errno);
                    ::close(s);
                    continue;
                }
                attempts.socks.push_back(s);
                attempts.tried.push_back(next - 1);
                nextStart = now + delay;
                continue;
            }
            if (attempts.socks.empty())
                return std::nullopt;
            auto wait = kRound;
            if (next < addresses.size())
                wait = std::clamp(std::chrono::ceil<std::chrono::milliseconds>(nextStart - now),
                                  std::chrono::milliseconds(0), kRound);
            std::vector<pollfd> polls;
            for (int s : attempts.socks)
                polls.push_back({s, POLLOUT, 0});
            if (::poll(polls.data(), polls.size(), int(wait.count())) < 0 && errno != EINTR)
                throw InternetException(kErrorInternal, std::strerror(errno));
            for (std::size_t i = polls.size(); i-- > 0;) {
                if (polls[i].revents == 0)
                    continue;
                // A connect that failed reports POLLERR or POLLHUP; only then is its error asked for.
                int error = 0;
                socklen_t length = sizeof error;
                if ((polls[i].revents & (POLLERR | POLLHUP)) &&
                    ::getsockopt(polls[i].fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                    error = errno;
                if (error == 0 && polls[i].revents == POLLOUT) {
                    winner = polls[i].fd;
                    won = attempts.tried[i];
                    attempts.Drop(i);
                    break;
                }
                why = std::strerror(error ? error : ECONNREFUSED);
                ::close(polls[i].fd);
                attempts.Drop(i);
                nextStart = now; // the next address at once
            }
        }
        sock = winner;
        // The connection blocks in rounds from here on (see BlockInRounds).
        // It was made with no status flag but O_NONBLOCK, so clearing them all clears that one.
        if (::fcntl(sock, F_SETFL, 0) != 0)
            throw InternetException(kErrorInternal, std::strerror(errno));
        BlockInRounds();
        // Small requests leave at once.
        const int yes = 1;
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        return won;
    }

    // Opens the connection to the server, or to the proxy, and sends the head.
    void Connect() {
        CheckBounds();
        const Peer peer = PeerAddress();
        const int port = PortNumber(peer.port);
        if (port == 0 || peer.host.empty())
            throw InternetException(kErrorInvalidUrl, "invalid address " + peer.Authority());
        std::vector<std::string> names;
        SocketAddress numeric;
        if (NumericAddress(peer.host, port, numeric.address, numeric.size))
            names.push_back(peer.host);
        else
            names = LookUp(peer.host);
        if (names.empty())
            throw InternetException(kErrorNameNotResolved, "cannot look up " + peer.host);
        // The address that took the session's last connection to this peer is tried first.
        if (const std::string answered = target.answered ? target.answered->Find(peer.Authority()) : "";
            !answered.empty()) {
            const auto known = std::find(names.begin(), names.end(), answered);
            if (known != names.end())
                std::rotate(names.begin(), known, known + 1);
        }
        std::vector<SocketAddress> addresses;
        std::vector<const std::string*> texts;
        for (const std::string& name : names) {
            SocketAddress address;
            if (NumericAddress(name, port, address.address, address.size)) {
                addresses.push_back(address);
                texts.push_back(&name);
            }
        }
        std::string why = "no address";
        const std::optional<std::size_t> won = ConnectToAny(addresses, why);
        if (!won)
            throw InternetException(kErrorCannotConnect, "cannot connect to " + peer.Authority() + ": " + why);
        if (target.answered)
            target.answered->Remember(peer.Authority(), *texts[*won]);
        lastProgress = std::chrono::steady_clock::now();
        Send(head.data(), head.size(), withBody && bodyLength > 0);
        headSent = true;
    }

    void EnsureConnected() {
        if (!headSent)
            Connect();
    }

    // Whether length more bytes of the announced body can go out (connected by then); false for none.
    bool TakesBody(std::size_t length) {
        if (!started || (bodyLength == 0 && length > 0))
            throw InternetException(kErrorInternal, "no body was announced");
        if (length > bodyLength - bodyAccepted)
            throw InternetException(kErrorInternal, "more body bytes than announced");
        if (length == 0)
            return false;
        EnsureConnected();
        return true;
    }

    // The socket blocks in connect, send and recv, but never for longer than a short round: the stops and
    // the time limits are looked at between rounds. A blocking call lets the kernel take a whole piece in
    // one call where a non-blocking one would return at every full send buffer.
    void BlockInRounds() {
        const timeval round{0, suseconds_t(std::chrono::microseconds(kRound).count())};
        if (::setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &round, sizeof round) != 0 ||
            ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &round, sizeof round) != 0)
            throw InternetException(kErrorInternal, std::strerror(errno));
    }

    bool RoundEnded() {
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        CallWaitHook(std::chrono::steady_clock::now());
        return true;
    }

    // Bytes moved: the server is alive, and the hook hears of a round that passed while they trickled.
    void Progressed() {
        lastProgress = std::chrono::steady_clock::now();
        if (lastProgress - lastWaitHook >= kRound)
            CallWaitHook(lastProgress);
    }

    void CallWaitHook(std::chrono::steady_clock::time_point now) {
        lastWaitHook = now;
        if (target.waitHook)
            target.waitHook();
    }

    // Both look at the bounds before every call: a peer that takes or gives a little in every round would
    // otherwise keep a stopped request going.
    //
    // Small bytes that more of the request follows (the head, a form's text before a document's bytes)
    // are held and go out in one call with the next bytes: the same stream, in fewer system calls. The
    // last bytes of a request are never held, nor any bytes when mayHold is false (what is held then goes
    // out at once, with data, which may be none).
    void Send(const char* data, std::size_t length, bool more, bool mayHold = true) {
        if (mayHold && more && held.size() + length <= kHeldBytes) {
            held.append(data, length);
            return;
        }
        iovec parts[2] = {{held.data(), held.size()}, {const_cast<char*>(data), length}};
        iovec* part = parts;
        std::size_t count = 2;
        for (;;) {
            while (count > 0 && part->iov_len == 0)
                ++part, --count;
            if (count == 0)
                break;
            CheckBounds();
            msghdr message{};
            message.msg_iov = part;
            message.msg_iovlen = count;
            ssize_t n = ::sendmsg(sock, &message, MSG_NOSIGNAL | (more ? MSG_MORE : 0));
            if (n > 0) {
                Progressed();
                std::size_t sent = std::size_t(n);
                for (; count > 0 && sent >= part->iov_len; ++part, --count)
                    sent -= part->iov_len;
                if (count > 0) {
                    part->iov_base = static_cast<char*>(part->iov_base) + sent;
                    part->iov_len -= sent;
                }
                continue;
            }
            if (n < 0 && RoundEnded())
                continue;
            throw InternetException(kErrorConnectionReset, "the server closed the connection while receiving");
        }
        held.clear();
    }

    // Sends up to `length` bytes of the file `fd` from `offset`, from the file's pages in the kernel, after
    // the bytes held; answers how many went out, fewer than asked only at the file's end. -1, with nothing
    // sent, when the file cannot be sent this way; a file that cannot be read fails the request.
    long SendFile(int fd, std::uint64_t offset, std::size_t length) {
        if (!held.empty())
            Send(nullptr, 0, true, false);
        std::size_t done = 0;
        while (done < length) {
            CheckBounds();
            std::int64_t at = std::int64_t(offset + done);
            const long n =
                SendFileWithoutSigpipe(g_fileSend.load(std::memory_order_relaxed), sock, fd, &at, length - done);
            if (n > 0) {
                Progressed();
                done += std::size_t(n);
                continue;
            }
            if (n == 0)
                break;
            if (RoundEnded())
                continue;
            if (done == 0 && (errno == EINVAL || errno == ENOSYS))
                return -1;
            throw InternetException(errno == EIO ? kErrorInternal : kErrorConnectionReset,
                                    std::string("the body could not be sent: ") + std::strerror(errno));
        }
        return long(done);
    }

    // Reads what the socket has, at most `most` bytes (no more than kStageSize), appended to `into`;
    // false once the peer closed. The bytes land in a staging buffer first: a string grown to take them
    // would be cleared in full for every read, however few bytes came.
    bool Receive(std::string& into, std::size_t most) {
        if (!stage)
            stage = std::make_unique_for_overwrite<char[]>(kStageSize);
        for (;;) {
            CheckBounds();
            ssize_t n = ::recv(sock, stage.get(), std::min(most, kStageSize), 0);
            if (n > 0) {
                into.append(stage.get(), std::size_t(n));
                Progressed();
                return true;
            }
            if (n == 0)
                return false;
            if (RoundEnded())
                continue;
            throw InternetException(kErrorConnectionReset, "the connection was reset");
        }
    }

    // Reads the status line and the header lines (after any interim 1xx answers); what follows them is
    // the first of the body. The whole head, interim answers included, stays within kMaxReplyHead: a
    // server answering "100 Continue" for ever is refused, not read for ever.
    void ReadHead() {
        ReplyHeadReader reader;
        std::string in;
        while (reader.Current() == ReplyHeadReader::State::kMore) {
            in.clear();
            if (!Receive(in, kStageSize)) {
                if (reader.Empty())
                    throw InternetException(kErrorConnectionAborted, "the server sent no reply");
                throw InternetException(kErrorInvalidServerResponse, "the reply ended within its head");
            }
            switch (reader.Take(in)) {
            case ReplyHeadReader::State::kNoHttp:
                throw InternetException(kErrorInvalidServerResponse, "the reply is no HTTP");
            case ReplyHeadReader::State::kTooLong:
                throw InternetException(kErrorInvalidServerResponse, "the reply's head is too long");
            case ReplyHeadReader::State::kUnreadable:
                throw InternetException(kErrorInvalidServerResponse, "the reply's head cannot be read");
            default:
                break;
            }
        }
        const ReplyHead& parsed = reader.Head();
        status = parsed.status;
        transferCoded = parsed.transferCoded;
        replyLeft = parsed.hasLength ? parsed.length : UINT64_MAX;
        headersDone = true;
        reply = reader.TakeRest();
        replyBegin = 0;
        if (replyLeft != UINT64_MAX) {
            if (reply.size() > replyLeft)
                reply.resize(std::size_t(replyLeft));
            replyLeft -= reply.size();
        }
        replyEnded = replyLeft == 0;
    }

    // Makes sure reply bytes are buffered, or the reply has ended; false at the end.
    bool FillReply() {
        if (transferCoded)
            throw InternetException(kErrorInvalidServerResponse,
                                    "the reply comes with a Transfer-Encoding (chunks), which HTTP/1.0 does not read");
        if (replyBegin < reply.size())
            return true;
        reply.clear();
        replyBegin = 0;
        while (!replyEnded && reply.empty()) {
            const std::size_t most = std::size_t(std::min<std::uint64_t>(kStageSize, replyLeft));
            if (!Receive(reply, most)) {
                replyEnded = true;
                if (replyLeft != UINT64_MAX)
                    throw InternetException(kErrorConnectionAborted, "the reply ended before its announced length");
                break;
            }
            if (replyLeft != UINT64_MAX) {
                replyLeft -= reply.size();
                replyEnded = replyLeft == 0;
            }
        }
        return !reply.empty();
    }
};

HttpRequest::HttpRequest(RequestTarget target) : impl_(std::make_unique<Impl>()) {
    impl_->target = std::move(target);
}

HttpRequest::~HttpRequest() = default;

void HttpRequest::AddRequestHeaders(const std::string& lines) {
    size_t pos = 0;
    while (pos < lines.size()) {
        size_t end = lines.find('\n', pos);
        std::string line = lines.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? lines.size() : end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        auto& headers = impl_->headers;
        std::string name = HeaderName(line);
        auto same =
            std::find_if(headers.begin(), headers.end(), [&](const std::string& h) { return HasHeaderName(h, name); });
        if (same != headers.end())
            *same = line;
        else
            headers.push_back(line);
    }
}

void HttpRequest::SendRequest() {
    Impl& d = *impl_;
    d.bodyLength = 0;
    d.Start(false);
    d.EnsureConnected();
    d.ReadHead();
    status_ = int(d.status);
}

void HttpRequest::SendRequestEx(std::uint64_t totalLength) {
    impl_->bodyLength = totalLength;
    impl_->Start(true);
}

void HttpRequest::Write(const void* data, std::size_t length) {
    Impl& d = *impl_;
    if (!d.TakesBody(length))
        return;
    d.bodyAccepted += length;
    d.Send(static_cast<const char*>(data), length, d.bodyAccepted < d.bodyLength);
}

long HttpRequest::WriteFile(int fd, std::uint64_t offset, std::size_t length) {
    Impl& d = *impl_;
    if (!d.TakesBody(length))
        return 0;
    const long sent = d.SendFile(fd, offset, length);
    if (sent > 0)
        d.bodyAccepted += std::uint64_t(sent);
    return sent;
}

void HttpRequest::EndRequest() {
    Impl& d = *impl_;
    if (!d.started)
        throw InternetException(kErrorInternal, "no request was started");
    if (d.bodyAccepted != d.bodyLength)
        throw InternetException(kErrorInternal, "fewer body bytes than announced");
    d.EnsureConnected();
    d.ReadHead();
    status_ = int(d.status);
}

bool HttpRequest::ReadString(std::string& line) {
    Impl& d = *impl_;
    line.clear();
    for (;;) {
        if (!d.FillReply()) {
            if (line.empty())
                return false;
            break;
        }
        size_t newline = d.reply.find('\n', d.replyBegin);
        size_t end = newline == std::string::npos ? d.reply.size() : newline;
        if (line.size() + (end - d.replyBegin) > kMaxReplyLine)
            throw InternetException(kErrorInvalidServerResponse, "a reply line is too long");
        line.append(d.reply, d.replyBegin, end - d.replyBegin);
        d.replyBegin = newline == std::string::npos ? d.reply.size() : newline + 1;
        if (newline != std::string::npos)
            break;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

std::size_t HttpRequest::Read(void* data, std::size_t length) {
    Impl& d = *impl_;
    if (length == 0 || !d.FillReply())
        return 0;
    size_t n = std::min(length, d.reply.size() - d.replyBegin);
    std::memcpy(data, d.reply.data() + d.replyBegin, n);
    d.replyBegin += n;
    return n;
}

void HttpRequest::Close() {
    impl_->Cleanup();
}

} // namespace hv::net
