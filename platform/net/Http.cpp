#include "platform/net/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>
#include <sys/time.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdint>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <vector>

namespace hv::net {
namespace {

// At most this much of a reply waits unread: memory stays bounded whatever the document size.
constexpr std::size_t kStageSize = 64 * 1024;

// libcurl is loaded when a host name is first looked up, not with the program: most starts never send,
// a numeric peer needs no look-up, and libcurl brings a good many libraries of its own (TLS, Kerberos,
// LDAP ...) that a start would otherwise map and bind before its first window.
struct CurlApi {
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_multi_init) multi_init;
    decltype(&::curl_multi_add_handle) multi_add_handle;
    decltype(&::curl_multi_remove_handle) multi_remove_handle;
    decltype(&::curl_multi_perform) multi_perform;
    decltype(&::curl_multi_info_read) multi_info_read;
    decltype(&::curl_multi_poll) multi_poll;
    decltype(&::curl_multi_strerror) multi_strerror;
    decltype(&::curl_multi_cleanup) multi_cleanup;
};

// The library of the ABI curl.h describes.
constexpr const char* kCurlLibrary = "libcurl.so.4";

template <class Function> bool Bind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

const CurlApi* LoadCurl() {
    void* library = ::dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    static CurlApi api;
    bool bound = true;
    bound = Bind(library, "curl_global_init", api.global_init) && bound;
    bound = Bind(library, "curl_easy_init", api.easy_init) && bound;
    bound = Bind(library, "curl_easy_setopt", api.easy_setopt) && bound;
    bound = Bind(library, "curl_easy_getinfo", api.easy_getinfo) && bound;
    bound = Bind(library, "curl_easy_strerror", api.easy_strerror) && bound;
    bound = Bind(library, "curl_easy_cleanup", api.easy_cleanup) && bound;
    bound = Bind(library, "curl_multi_init", api.multi_init) && bound;
    bound = Bind(library, "curl_multi_add_handle", api.multi_add_handle) && bound;
    bound = Bind(library, "curl_multi_remove_handle", api.multi_remove_handle) && bound;
    bound = Bind(library, "curl_multi_perform", api.multi_perform) && bound;
    bound = Bind(library, "curl_multi_info_read", api.multi_info_read) && bound;
    bound = Bind(library, "curl_multi_poll", api.multi_poll) && bound;
    bound = Bind(library, "curl_multi_strerror", api.multi_strerror) && bound;
    bound = Bind(library, "curl_multi_cleanup", api.multi_cleanup) && bound;
    if (!bound || api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        ::dlclose(library);
        return nullptr;
    }
    return &api; // loaded for the rest of the run
}

const CurlApi& Curl() {
    static const CurlApi* const api = LoadCurl();
    if (!api)
        throw InternetException(kErrorInternal, std::string("cannot load ") + kCurlLibrary);
    return *api;
}

int MapCurlError(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return kErrorNameNotResolved;
    case CURLE_COULDNT_CONNECT:
        return kErrorCannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
        return kErrorTimeout;
    case CURLE_URL_MALFORMAT:
        return kErrorInvalidUrl;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return kErrorConnectionReset;
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return kErrorConnectionAborted;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL: // only http is ever asked for: a reply that is no HTTP
        return kErrorInvalidServerResponse;
    case CURLE_ABORTED_BY_CALLBACK:
        return kErrorOperationCancelled;
    default:
        return kErrorInternal;
    }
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

} // namespace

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
    RequestTarget target{
        agent_, proxy_, {}, {}, authority, port, "GET", object, idleTimeoutSeconds_, totalTimeoutSeconds_, abort_};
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
    target.idleTimeoutSeconds = session_.IdleTimeout();
    target.totalTimeoutSeconds = session_.TotalTimeout();
    target.abort = session_.AbortFlag();
    return std::make_unique<HttpRequest>(std::move(target));
}

// libcurl opens the connection (name lookup, connect, its timeout and the abort flag); the request and
// the reply then go over the socket directly: the body leaves straight from the caller's buffer, in the
// caller's pieces, with MSG_MORE while more of it follows, and the reply is read only as the caller asks.
struct HttpRequest::Impl {
    RequestTarget target;
    std::vector<std::string> headers; // the caller's header lines, in order
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    curl_socket_t sock = CURL_SOCKET_BAD;
    int ownSocket = -1; // a socket opened here rather than by libcurl
    bool started = false;
    bool withBody = false;
    bool headSent = false;
    std::string head;
    char errorText[CURL_ERROR_SIZE] = {};

    // request body
    std::uint64_t bodyLength = 0;
    std::uint64_t bodyAccepted = 0; // bytes the caller wrote

    // reply
    bool headersDone = false;
    bool replyEnded = false; // the peer closed, or the announced length has arrived
    long status = 0;
    std::uint64_t replyLeft = UINT64_MAX; // body bytes still to come, when the reply announced its length
    std::string reply;
    std::size_t replyBegin = 0;
    std::unique_ptr<char[]> stage; // see Receive

    std::chrono::steady_clock::time_point lastProgress = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();

    ~Impl() { Cleanup(); }

    void Cleanup() {
        if (multi && easy)
            Curl().multi_remove_handle(multi, easy);
        if (easy)
            Curl().easy_cleanup(easy); // closes the connection
        if (multi)
            Curl().multi_cleanup(multi);
        if (ownSocket >= 0)
            ::close(ownSocket);
        ownSocket = -1;
        easy = nullptr;
        multi = nullptr;
        sock = CURL_SOCKET_BAD;
    }

    [[noreturn]] void Fail(CURLcode code) {
        std::string text = errorText[0] ? errorText : Curl().easy_strerror(code);
        throw InternetException(MapCurlError(code), text);
    }

    void CheckBounds() {
        if (target.abort && target.abort->load())
            throw InternetException(kErrorOperationCancelled, "the request was aborted");
        const auto now = std::chrono::steady_clock::now();
        if (target.totalTimeoutSeconds > 0 && now - startedAt > std::chrono::seconds(target.totalTimeoutSeconds))
            throw InternetException(kErrorTimeout, "the request took longer than it may");
        if (now - lastProgress > std::chrono::seconds(target.idleTimeoutSeconds))
            throw InternetException(kErrorTimeout, "the server did not answer in time");
    }

    void Start(bool body) {
        if (started)
            throw InternetException(kErrorInternal, "request already sent");
        started = true;
        withBody = body;
        // The target goes into the request line as it stands: a space, a line end or another control
        // byte would split that line or add header lines of its own.
        if (std::any_of(target.object.begin(), target.object.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x21 || c == 0x7F; }))
            throw InternetException(kErrorInvalidUrl, "request target with a space or control byte");
        head = RequestHead();
        lastProgress = startedAt = std::chrono::steady_clock::now();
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
                               [&](const std::string& h) { return HeaderName(h) == name; });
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

    // The peer: the server, or the proxy when there is one; its host as written (an IPv6 address in
    // brackets) and its port.
    struct Peer {
        std::string host;
        std::string port;
        std::string Authority() const { return host + ":" + port; }
    };
    Peer PeerAddress() const {
        if (target.proxy.empty()) {
            std::string host = target.server;
            if (host.find(':') != std::string::npos && host.front() != '[')
                host = "[" + host + "]";
            return {host, std::to_string(target.port)};
        }
        std::string proxy = target.proxy;
        if (proxy.rfind("http://", 0) == 0)
            proxy.erase(0, 7);
        const std::size_t colon = proxy.rfind(':');
        if (colon == std::string::npos || proxy.find(']', colon) != std::string::npos)
            return {proxy, "1080"}; // the usual proxy port when none is given
        return {proxy.substr(0, colon), proxy.substr(colon + 1)};
    }

    // An address written in numbers needs no name look-up: the socket is opened and connected here,
    // without the transfer and multi handles libcurl would create and tear down for every request.
    // False, with nothing done, for an address that has to be looked up.
    bool ConnectNumeric(const Peer& peer) {
        const std::string& digits = peer.port;
        if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const int port = std::stoi(digits);
        if (port == 0 || port > 65535)
            return false;
        const bool bracketed = peer.host.size() >= 2 && peer.host.front() == '[' && peer.host.back() == ']';
        const std::string host = bracketed ? peer.host.substr(1, peer.host.size() - 2) : peer.host;
        sockaddr_storage address{};
        socklen_t size = 0;
        auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
        if (::inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
            v4->sin_family = AF_INET;
            v4->sin_port = htons(std::uint16_t(port));
            size = sizeof *v4;
        } else if (::inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
            v6->sin6_family = AF_INET6;
            v6->sin6_port = htons(std::uint16_t(port));
            size = sizeof *v6;
        } else {
            return false;
        }
        ownSocket = ::socket(address.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (ownSocket < 0)
            throw InternetException(kErrorInternal, std::strerror(errno));
        sock = ownSocket;
        BlockInRounds(); // a connect that takes longer than a round goes on in the background
        if (::connect(sock, reinterpret_cast<const sockaddr*>(&address), size) != 0) {
            if (errno != EINPROGRESS && errno != EINTR)
                throw InternetException(kErrorCannotConnect,
                                        "cannot connect to " + peer.Authority() + ": " + std::strerror(errno));
            // Waits in short rounds, so that the abort flag and the time limits are seen.
            for (;;) {
                CheckBounds();
                pollfd p{sock, POLLOUT, 0};
                const int n = ::poll(&p, 1, 200);
                if (n > 0)
                    break;
                if (n < 0 && errno != EINTR)
                    throw InternetException(kErrorInternal, std::strerror(errno));
            }
            int error = 0;
            socklen_t length = sizeof error;
            if (::getsockopt(sock, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
                throw InternetException(kErrorCannotConnect, "cannot connect to " + peer.Authority() + ": " +
                                                                 std::strerror(error ? error : errno));
        }
        // Small requests leave at once, as on the connections libcurl opens.
        const int yes = 1;
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        return true;
    }

    // libcurl looks the name up and connects, in short rounds so that the abort flag is seen.
    void ConnectByName(const std::string& url) {
        easy = Curl().easy_init();
        multi = Curl().multi_init();
        if (!easy || !multi)
            throw InternetException(kErrorInternal, "cannot create a request");
        Curl().easy_setopt(easy, CURLOPT_URL, url.c_str());
        Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
        Curl().easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
        Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, target.idleTimeoutSeconds);
        Curl().easy_setopt(easy, CURLOPT_PROXY, "");   // the proxy, if any, is the peer itself here
        Curl().easy_setopt(easy, CURLOPT_NOPROXY, ""); // and never a "no_proxy" of the environment
        Curl().multi_add_handle(multi, easy);
        for (;;) {
            if (target.abort && target.abort->load())
                throw InternetException(kErrorOperationCancelled, "the request was aborted");
            int running = 0;
            CURLMcode mc = Curl().multi_perform(multi, &running);
            if (mc != CURLM_OK)
                throw InternetException(kErrorInternal, Curl().multi_strerror(mc));
            int queued = 0;
            CURLMsg* msg = Curl().multi_info_read(multi, &queued);
            if (msg && msg->msg == CURLMSG_DONE) {
                if (msg->data.result != CURLE_OK)
                    Fail(msg->data.result);
                break;
            }
            int fds = 0;
            Curl().multi_poll(multi, nullptr, 0, 200, &fds);
        }
        if (Curl().easy_getinfo(easy, CURLINFO_ACTIVESOCKET, &sock) != CURLE_OK || sock == CURL_SOCKET_BAD)
            throw InternetException(kErrorCannotConnect, "no connection");
    }

    // Opens the connection to the server, or to the proxy, and sends the head.
    void Connect() {
        CheckBounds();
        const Peer peer = PeerAddress();
        if (!ConnectNumeric(peer)) {
            ConnectByName("http://" + peer.Authority() + "/");
            const int flags = ::fcntl(sock, F_GETFL);
            if (flags < 0 || ::fcntl(sock, F_SETFL, flags & ~O_NONBLOCK) < 0)
                throw InternetException(kErrorInternal, std::strerror(errno));
            BlockInRounds();
        }
        lastProgress = std::chrono::steady_clock::now();
        Send(head.data(), head.size(), withBody && bodyLength > 0);
        headSent = true;
    }

    void EnsureConnected() {
        if (!headSent)
            Connect();
    }

    // The socket blocks in connect, send and recv, but never for longer than a short round: the abort
    // flag and the time limits are looked at between rounds. A blocking call lets the kernel take a whole
    // piece in one call where a non-blocking one would return at every full send buffer.
    void BlockInRounds() {
        const timeval round{0, 200 * 1000};
        if (::setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &round, sizeof round) != 0 ||
            ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &round, sizeof round) != 0)
            throw InternetException(kErrorInternal, std::strerror(errno));
    }

    static bool RoundEnded() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

    // Both look at the bounds before every call: a peer that takes or gives a little in every round would
    // otherwise keep a cancelled request going.
    void Send(const char* data, std::size_t length, bool more) {
        while (length > 0) {
            CheckBounds();
            ssize_t n = ::send(sock, data, length, MSG_NOSIGNAL | (more ? MSG_MORE : 0));
            if (n > 0) {
                data += n;
                length -= std::size_t(n);
                lastProgress = std::chrono::steady_clock::now();
                continue;
            }
            if (n < 0 && RoundEnded())
                continue;
            throw InternetException(kErrorConnectionReset, "the server closed the connection while receiving");
        }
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
                lastProgress = std::chrono::steady_clock::now();
                return true;
            }
            if (n == 0)
                return false;
            if (RoundEnded())
                continue;
            throw InternetException(kErrorConnectionReset, "the connection was reset");
        }
    }

    // Reads the status line and the header lines (after any interim 1xx answer); what follows them is
    // the first of the body.
    void ReadHead() {
        constexpr std::size_t kMaxHead = 100 * 1024;
        std::string in;
        for (;;) {
            std::size_t end = in.find("\r\n\r\n");
            std::size_t endLength = 4;
            if (std::size_t lf = in.find("\n\n"); lf != std::string::npos && (end == std::string::npos || lf < end)) {
                end = lf;
                endLength = 2;
            }
            if (in.size() >= 5 && in.compare(0, 5, "HTTP/") != 0)
                throw InternetException(kErrorInvalidServerResponse, "the reply is no HTTP");
            if (end == std::string::npos) {
                if (in.size() > kMaxHead)
                    throw InternetException(kErrorInvalidServerResponse, "the reply's head is too long");
                if (!Receive(in, kStageSize)) {
                    if (in.empty())
                        throw InternetException(kErrorConnectionAborted, "the server sent no reply");
                    throw InternetException(kErrorInvalidServerResponse, "the reply ended within its head");
                }
                continue;
            }
            const std::string block = in.substr(0, end + endLength);
            in.erase(0, end + endLength);
            const std::size_t space = block.find(' ');
            status = space == std::string::npos ? 0 : std::strtol(block.c_str() + space + 1, nullptr, 10);
            // A first header line that starts with a blank continues a header line the reply does not have.
            if (const std::size_t lineEnd = block.find('\n');
                lineEnd + 1 < block.size() && (block[lineEnd + 1] == ' ' || block[lineEnd + 1] == '\t'))
                throw InternetException(kErrorInvalidServerResponse, "the reply's first header line continues nothing");
            if (status >= 100 && status < 200)
                continue; // an interim answer is followed by the real one
            replyLeft = ContentLength(block);
            break;
        }
        headersDone = true;
        reply = std::move(in);
        replyBegin = 0;
        if (replyLeft != UINT64_MAX) {
            if (reply.size() > replyLeft)
                reply.resize(std::size_t(replyLeft));
            replyLeft -= reply.size();
        }
        replyEnded = replyLeft == 0;
    }

    static std::uint64_t ContentLength(const std::string& block) {
        std::size_t pos = block.find('\n');
        while (pos != std::string::npos && pos + 1 < block.size()) {
            const std::size_t next = block.find('\n', pos + 1);
            const std::string line =
                block.substr(pos + 1, next == std::string::npos ? std::string::npos : next - pos - 1);
            if (HeaderName(line) == "content-length") {
                const char* digits = line.c_str() + line.find(':') + 1;
                while (*digits == ' ' || *digits == '\t')
                    ++digits;
                if (*digits >= '0' && *digits <= '9')
                    return std::strtoull(digits, nullptr, 10);
            }
            pos = next;
        }
        return UINT64_MAX;
    }

    // Makes sure reply bytes are buffered, or the reply has ended; false at the end.
    bool FillReply() {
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
            std::find_if(headers.begin(), headers.end(), [&](const std::string& h) { return HeaderName(h) == name; });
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
    if (!d.started || (d.bodyLength == 0 && length > 0))
        throw InternetException(kErrorInternal, "no body was announced");
    if (length > d.bodyLength - d.bodyAccepted)
        throw InternetException(kErrorInternal, "more body bytes than announced");
    if (length == 0)
        return;
    d.EnsureConnected();
    d.bodyAccepted += length;
    d.Send(static_cast<const char*>(data), length, d.bodyAccepted < d.bodyLength);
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
