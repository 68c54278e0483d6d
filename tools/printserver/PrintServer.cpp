#include "tools/printserver/PrintServer.h"

#include <httplib.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace hv::printserver {
namespace {

constexpr size_t kMaxFormHead = 1 << 20; // a form without document data is never larger than this
// The socket is read, and document data written to the spool, in pieces of this size: the stand-in must
// take a chunk in far less time than the client needs to send it.
constexpr size_t kIoSize = 256 * 1024;

// Writes the whole range, retrying when a signal interrupts a write and resuming after partial
// writes; a zero-byte or failed write returns false, and part of the data may already be written
// by then.
bool WriteAll(int fd, const char* data, size_t length) {
    while (length > 0) {
        ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        length -= size_t(n);
    }
    return true;
}
// Everything after this key in a CGI form is document data, taken byte for byte without percent
// decoding; the text before it is the form head.
const std::string kDataKey = "X_FILEDATA=";

// Value of one hexadecimal digit in either case, or -1 for any other character, which makes
// DecodePercent leave a '%' undecoded.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Splits "k=v&k=v" into pairs in order, keeping duplicates and leaving values encoded; empty items
// between '&'s are dropped, and an item without '=' gets an empty value. Example: "a=1&&b" gives
// (a,"1") and (b,"").
std::vector<std::pair<std::string, std::string>> SplitForm(const std::string& form) {
    std::vector<std::pair<std::string, std::string>> fields;
    size_t pos = 0;
    while (pos <= form.size()) {
        size_t amp = form.find('&', pos);
        std::string item = form.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
        size_t eq = item.find('=');
        if (!item.empty())
            fields.emplace_back(item.substr(0, eq), eq == std::string::npos ? "" : item.substr(eq + 1));
        if (amp == std::string::npos)
            break;
        pos = amp + 1;
    }
    return fields;
}

// Writes control characters, DEL and '%' itself as "%XX" in upper-case hex, so a name can never
// hold the tab that separates names in the printer list, and escaping '%' keeps the result
// decodable. Example: "A\tB%" becomes "A%09B%25".
std::string EscapeName(const std::string& name) {
    std::string out;
    char buffer[4];
    for (unsigned char c : name) {
        if (c < 0x20 || c == '%' || c == 0x7F) {
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        } else {
            out.push_back(char(c));
        }
    }
    return out;
}

// A file name taken from the client that can only ever name a file directly in our folder.
std::string SafeFileName(const std::string& name, const std::string& fallback) {
    // Keeps only what follows the last '/' or '\\', then drops NUL bytes; an empty result, "." or
    // ".." gives the fallback. Example: "../x/report.pdf" gives "report.pdf", while "dir/" gives
    // the fallback.
    std::string base = name.substr(name.find_last_of("/\\") == std::string::npos ? 0 : name.find_last_of("/\\") + 1);
    base.erase(std::remove(base.begin(), base.end(), '\0'), base.end());
    if (base.empty() || base == "." || base == "..")
        return fallback;
    return base;
}

// A name used as a single file name under a data folder: it must not be empty, must not start with
// '.', and must hold no slash, backslash or NUL.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name[0] != '.' && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Puts a backslash before each regular-expression metacharacter so the text matches itself, as the
// CGI path must when it becomes a route pattern.
std::string RegexEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
            out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

// The connection of a request, found by its two addresses, so that a fault can cut it.
int FindSocket(const httplib::Request& req) {
    // Scans descriptor numbers from 3 upward for an IPv4 socket whose local port, peer port and
    // peer address all match the request's, and returns -1 when none does; the descriptor stays
    // owned by the HTTP library.
    for (int fd = 3; fd < 65536; ++fd) {
        sockaddr_in local{}, peer{};
        socklen_t ll = sizeof local, pl = sizeof peer;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &ll) != 0)
            continue;
        if (local.sin_family != AF_INET || ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &pl) != 0)
            continue;
        if (ntohs(local.sin_port) == req.local_port && ntohs(peer.sin_port) == req.remote_port) {
            char text[INET_ADDRSTRLEN];
            inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
            if (req.remote_addr == text)
                return fd;
        }
    }
    return -1;
}

// Optionally writes raw bytes first, without their trailing NUL, then shuts both directions down
// without closing, so the library's own close stays the only one and its next read or write on the
// socket fails.
void CutConnection(const httplib::Request& req, const char* rawReply = nullptr) {
    int fd = FindSocket(req);
    if (fd < 0)
        return;
    if (rawReply)
        ::send(fd, rawReply, std::strlen(rawReply), MSG_NOSIGNAL);
    ::shutdown(fd, SHUT_RDWR);
}

// Drops the connection of a request with a reset alone, no FIN before it, as a server that closes with
// unread bytes or a zero linger does. A connect to no address takes the connection down and leaves the
// socket to the HTTP library, which closes it.
void ResetConnection(const httplib::Request& req) {
    int fd = FindSocket(req);
    if (fd < 0)
        return;
    sockaddr none{};
    none.sa_family = AF_UNSPEC;
    ::connect(fd, &none, sizeof none);
}

} // namespace

// Turns "%XX" with two hex digits into its byte and copies every other character unchanged,
// including a '%' not followed by valid digits, and '+' as it is. Example: "a%41%zzb" gives
// "aA%zzb".
std::string DecodePercent(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out.push_back(char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Value of the first field with this key; a missing key and an empty value both give an empty
// string.
std::string LogEntry::Field(const std::string& key) const {
    for (const auto& [k, v] : fields)
        if (k == key)
            return v;
    return {};
}

// One upload in progress, from QR_START to QR_END or QR_CANCEL, kept in Impl::sessions under its
// number. The QR_START form is kept to be written out as the job's options, and received counts
// the bytes appended so far, against which each QR_IMAGE's X_FILEPOS is checked.
struct Session {
    std::vector<std::pair<std::string, std::string>> form;
    std::string docName;
    fs::path partPath;
    int part = -1; // the part file, open for appending from QR_START to QR_END or QR_CANCEL
    long long received = 0;
};

// A stream over an accepted socket, so that requests the HTTP library can parse go to it unchanged. The
// library reads a byte at a time for the head and 4 KB at a time for the body: the stream reads the
// socket in large pieces and waits only when nothing has arrived.
class SocketStream : public httplib::Stream {
public:
    // is_readable answers true at once while buffered bytes remain, because poll on the socket
    // cannot see bytes already taken into the buffer. read first tries a non-blocking receive, and
    // only when nothing is queued does it wait up to five seconds and receive blocking. It returns
    // 0 at the peer's close and a negative value on timeout or error, and it hands out at most
    // what remains buffered.
    explicit SocketStream(int sock) : sock_(sock), buffer_(new char[kIoSize]) {}
    bool is_readable() const override { return begin_ < end_ || Wait(POLLIN); }
    bool is_writable() const override { return Wait(POLLOUT); }
    ssize_t read(char* ptr, size_t size) override {
        if (begin_ == end_) {
            ssize_t n = ::recv(sock_, buffer_.get(), kIoSize, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (!Wait(POLLIN))
                    return -1;
                n = ::recv(sock_, buffer_.get(), kIoSize, 0);
            }
            if (n <= 0)
                return n;
            begin_ = 0;
            end_ = size_t(n);
        }
        const size_t n = std::min(size, end_ - begin_);
        std::memcpy(ptr, buffer_.get() + begin_, n);
        begin_ += n;
        return ssize_t(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!Wait(POLLOUT))
            return -1;
        return ::send(sock_, ptr, size, MSG_NOSIGNAL);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
    socket_t socket() const override { return sock_; }

private:
    // Polls for up to five seconds; a timeout and a poll error both give false, which the library
    // takes as a failed read or write.
    bool Wait(short events) const {
        pollfd p{sock_, events, 0};
        return ::poll(&p, 1, 5000) > 0;
    }
    // Fills in the text address and port of either end; if getpeername or getsockname fails, the
    // outputs are left as they were.
    void Address(bool peer, std::string& ip, int& port) const {
        sockaddr_in a{};
        socklen_t length = sizeof a;
        int rc = peer ? ::getpeername(sock_, reinterpret_cast<sockaddr*>(&a), &length)
                      : ::getsockname(sock_, reinterpret_cast<sockaddr*>(&a), &length);
        if (rc != 0)
            return;
        char text[INET_ADDRSTRLEN];
        ::inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(a.sin_port);
    }
    int sock_;
    std::unique_ptr<char[]> buffer_; // not cleared: only bytes received are ever read from it
    size_t begin_ = 0;
    size_t end_ = 0;
};

// The HTTP library's server sets SIGPIPE to be ignored by the whole process when it is made. The stand-in
// puts back what its host process had: a client tested beside it in one process, or a program that process
// starts, meets the signal as it would on its own. The stand-in's writes to sockets never raise it (they
// all say MSG_NOSIGNAL), and its own program ignores the signal itself.
class KeptSigpipe {
protected:
    // Listed first among StandInHttpServer's bases, this is built before httplib::Server, so it
    // saves the SIGPIPE action before the server's constructor changes it; the derived
    // constructor's body then restores it with PutBack.
    KeptSigpipe() { ::sigaction(SIGPIPE, nullptr, &kept_); }
    void PutBack() const { ::sigaction(SIGPIPE, &kept_, nullptr); }

private:
    struct sigaction kept_ {};
};

class StandInHttpServer : private KeptSigpipe, public httplib::Server {
public:
    StandInHttpServer() { PutBack(); }

    // Called with the accepted socket for requests whose target holds a second '?'; it reads the
    // request itself and leaves the shutdown and close to process_and_close_socket.
    std::function<void(int)> rawHandler;

private:
    // Every connection carries one HTTP/1.0 request. Its request line is looked at first: a target
    // with a second "?" goes to the raw handler, anything else to the library.
    bool process_and_close_socket(socket_t sock) override {
        // The request line is peeked with MSG_PEEK, so its bytes stay queued for whichever reader
        // takes the request. Example: "GET /cgi-bin/download.dll?Profile?7 HTTP/1.0" has its
        // second '?' before the last space and goes raw, while "GET /a?b HTTP/1.0" goes to the
        // library. A connection that sends nothing within five seconds, or closes, is closed
        // without an answer.
        char peek[2048];
        ssize_t n = 0;
        pollfd p{sock, POLLIN, 0};
        if (::poll(&p, 1, 5000) > 0)
            n = ::recv(sock, peek, sizeof peek, MSG_PEEK);
        std::string line(peek, size_t(std::max<ssize_t>(n, 0)));
        line = line.substr(0, line.find('\n'));
        size_t q = line.find('?');
        bool raw = q != std::string::npos && line.find('?', q + 1) != std::string::npos &&
                   line.find('?', q + 1) < line.rfind(' ');
        if (raw && rawHandler) {
            rawHandler(int(sock));
        } else if (n > 0) {
            SocketStream stream{int(sock)};
            bool closed = false;
            process_request(stream, true, closed, nullptr);
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return true;
    }
};

// Shared state of one server. What the handlers touch from the library's worker threads sits under
// mutex, except the hold flags, which have holdMutex and holdChanged, and stopping, which every
// waiting loop reads without a lock.
struct PrintServer::Impl {
    explicit Impl(const Options& o) : options(o) {}
    // Closes the descriptors of sessions still open; their part files stay in the spool's
    // ".incoming" folder.
    ~Impl() {
        for (auto& [id, s] : sessions)
            if (s.part >= 0)
                ::close(s.part);
    }

    // A reference, so the Options it names must outlive Impl; handlers read it without a lock.
    const Options& options;
    StandInHttpServer server;
    std::thread thread;
    mutable std::mutex mutex;
    std::vector<LogEntry> log;
    // Calls per command since the last SetFaults, counted for every request whether or not a fault
    // matches; a fault's nth is compared with this count.
    std::map<std::string, int> counts;
    // Sessions under upload, keyed by the number StartSession gives out; nextSession only grows,
    // so this server never reuses a number.
    std::map<long, Session> sessions;
    long nextSession = 1;
    // Next job number to try; FinishSession skips numbers whose folder already exists, so jobs
    // from an earlier run are not overwritten.
    int nextJob = 1;
    std::vector<Fault> faults;
    // Ends trickles, endless writes, stalls and held replies, each of which tests it on every turn
    // of its loop.
    std::atomic<bool> stopping{false};
    // Replies of a "hold" fault wait for this (or for the stop).
    std::mutex holdMutex;
    std::condition_variable holdChanged;
    // Set by Release and never cleared here, so after a release, later held replies wait only for
    // their delay.
    bool released = false;

    // The control file, when one is given, is read and parsed again on every call and outside the
    // lock, so it can be edited while the server runs; a parse error is printed. The command's
    // count is raised under the lock before any matching.
    std::optional<Fault> FaultFor(const std::string& command) {
        std::vector<Fault> controlFaults;
        if (!options.control.empty()) {
            std::ifstream in(options.control, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            std::string error;
            if (!ParseFaultList(text.str(), controlFaults, error))
                std::fprintf(stderr, "printserver: control file: %s\n", error.c_str());
        }
        std::lock_guard<std::mutex> lock(mutex);
        int n = ++counts[command];
        // Faults set in code are tried before those of the control file, and the first match wins.
        // "*" matches any command and nth 0 matches every call. Example: nth 2 for "QR_IMAGE"
        // fires only on the second QR_IMAGE counted since the last SetFaults.
        for (const auto* list : {&faults, &controlFaults})
            for (const Fault& f : *list)
                if ((f.command == command || f.command == "*") && (f.nth == 0 || f.nth == n))
                    return f;
        return std::nullopt;
    }

    // Writes one text line per request, to stdout for "-" or appended to the named file, under the
    // same lock that guards the in-memory log, so lines from concurrent requests never interleave.
    // Example line: "POST /p QR_END status=200 X_COMMAND=QR_END X_SESSION=1". The data count
    // appears only when it is not zero.
    void Record(LogEntry entry) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!options.logFile.empty()) {
            std::ostringstream out;
            out << entry.method << ' ' << entry.target << ' ' << (entry.command.empty() ? "-" : entry.command)
                << " status=" << entry.status;
            for (const auto& [k, v] : entry.fields)
                out << ' ' << k << '=' << v;
            if (entry.dataBytes)
                out << " data=" << entry.dataBytes;
            out << '\n';
            if (options.logFile == "-") {
                std::fputs(out.str().c_str(), stdout);
                std::fflush(stdout);
            } else {
                std::ofstream(options.logFile, std::ios::app | std::ios::binary) << out.str();
            }
        }
        log.push_back(std::move(entry));
    }

    // Keeps the method, target, command and the request's headers, leaving out the four entries
    // that carry the connection's addresses and ports; the status is set later.
    static LogEntry StartEntry(const httplib::Request& req, const std::string& command) {
        LogEntry entry;
        entry.method = req.method;
        entry.target = req.target;
        entry.command = command;
        for (const auto& [k, v] : req.headers)
            if (k != "REMOTE_ADDR" && k != "REMOTE_PORT" && k != "LOCAL_ADDR" && k != "LOCAL_PORT")
                entry.headers.emplace_back(k, v);
        return entry;
    }

    // What a fault makes a reply wait for: its delay, then the release of a held one.
    void Pause(const std::optional<Fault>& fault) {
        // The delay comes first, then, for a hold, the wait. The predicate is checked under
        // holdMutex, the lock that Release and Stop also take, so neither can slip in between the
        // check and the wait.
        if (fault && fault->delayMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
        if (fault && fault->hold) {
            std::unique_lock<std::mutex> lock(holdMutex);
            holdChanged.wait(lock, [this] { return released || stopping; });
        }
    }

    // Answers a request: status, fault and log in one place.
    void Reply(const httplib::Request& req, httplib::Response& res, LogEntry entry, const std::optional<Fault>& fault,
               int status, std::string body) {
        // Faults apply in a fixed order: the pause first, then the three that replace the answer
        // with raw bytes (malformed, folded, endless), each logged with status 0 before its bytes
        // go out. Otherwise the fault's body and status replace the handler's, and a status of 0
        // in the fault keeps the handler's.
        Pause(fault);
        if (fault && fault->malformed) {
            entry.status = 0;
            Record(std::move(entry));
            CutConnection(req, "THIS IS NOT HTTP\r\n\r\n");
            return;
        }
        if (fault && fault->folded) {
            entry.status = 0;
            Record(std::move(entry));
            // A status line followed by a header line that starts with a space, which continues a
            // header that was never given.
            CutConnection(req, "HTTP/1.0 200 OK\r\n x: y\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        if (fault && (fault->endlessHeadersMs >= 0 || fault->endlessContinueMs >= 0)) {
            entry.status = 0;
            Record(std::move(entry));
            SendForEver(req, *fault);
            return;
        }
        if (fault && fault->body)
            body = *fault->body;
        if (fault && fault->status)
            status = fault->status;
        entry.status = status;
        res.status = status;
        // The provider sends one byte per call and sleeps before each byte but the first; it ends
        // the reply when the server stops or the client cannot take more. Example: with trickleMs
        // 100, a 20-byte body takes about two seconds, then the newlines keep the reply open for
        // about 29 hours.
        if (fault && fault->trickleMs > 0) {
            // Blank lines after the reply keep it going far longer than any client should wait.
            auto text = std::make_shared<std::string>(body + std::string(1 << 20, '\n'));
            const auto pause = std::chrono::milliseconds(fault->trickleMs);
            res.set_content_provider(text->size(), "text/plain",
                                     [this, text, pause](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0)
                                             std::this_thread::sleep_for(pause);
                                         return !stopping && sink.is_writable() && sink.write(text->data() + offset, 1);
                                     });
        } else {
            res.set_content(body, "text/plain");
        }
        // Logged here, before the library writes the response, which happens only after the
        // handler returns.
        Record(std::move(entry));
    }

    // A head that never ends, or interim answers that never stop, written on the socket until the client
    // goes or the server stops; then the connection is cut.
    void SendForEver(const httplib::Request& req, const Fault& fault) {
        const int fd = FindSocket(req);
        if (fd < 0)
            return;
        const bool headers = fault.endlessHeadersMs >= 0;
        const auto pause = std::chrono::milliseconds(headers ? fault.endlessHeadersMs : fault.endlessContinueMs);
        std::string piece = headers ? "X-Pad: 0123456789\r\n" : "HTTP/1.1 100 Continue\r\n\r\n";
        // Example: 863 header lines of 19 bytes (16397 bytes) or 656 interim answers of 25 bytes
        // (16400 bytes).
        if (pause.count() == 0) { // as fast as the client takes them: many to a send
            std::string many;
            while (many.size() < 16384)
                many += piece;
            piece = many;
        }
        // If the 17-byte status line does not go out whole, piece is emptied and nothing more is
        // sent.
        if (headers && ::send(fd, "HTTP/1.0 200 OK\r\n", 17, MSG_NOSIGNAL) != 17)
            piece.clear();
        // The 100 ms poll lets a stop be seen within that time even while the client reads
        // nothing; an error or hang-up, or a failed send, ends the loop.
        while (!piece.empty() && !stopping) {
            pollfd p{fd, POLLOUT, 0};
            const int ready = ::poll(&p, 1, 100);
            if (ready > 0 && (p.revents & (POLLERR | POLLHUP)))
                break;
            if (ready <= 0)
                continue;
            if (::send(fd, piece.data(), piece.size(), MSG_NOSIGNAL) < 0)
                break;
            if (pause.count() > 0)
                std::this_thread::sleep_for(pause);
        }
        ::shutdown(fd, SHUT_RDWR);
    }

    // Holds a request whose body is not read until its client goes or the server stops.
    void Stall(const httplib::Request& req) {
        // Waits in 50 ms steps for the peer to close its side, hang up or fail, leaving the body
        // unread meanwhile; without a matching socket it returns at once.
        const int fd = FindSocket(req);
        while (fd >= 0 && !stopping) {
            pollfd p{fd, POLLRDHUP, 0};
            if (::poll(&p, 1, 50) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)))
                break;
        }
    }

    // The result line, in which a fault's result replaces the handler's. Example: a fault with
    // result 3 turns the handler's 0 into "Y_RESULT=3\r\n".
    static std::string ResultText(const std::optional<Fault>& fault, int result) {
        return "Y_RESULT=" + std::to_string(fault && fault->result ? *fault->result : result) + "\r\n";
    }

    // True when a fault asks for a status other than 200 or a non-zero result; HandleCgi then
    // answers without carrying out the command.
    static bool Fails(const std::optional<Fault>& fault) {
        return fault && ((fault->status && fault->status != 200) || (fault->result && *fault->result != 0));
    }

    void HandleWebPath(const httplib::Request& req, httplib::Response& res) {
        auto fault = FaultFor("WEBPATH");
        Reply(req, res, StartEntry(req, "WEBPATH"), fault, 200, "CGI_PATH=" + options.cgiPath + "\r\n");
    }

    // Reads the form body as a stream rather than whole, so document data goes to the part file in
    // kIoSize pieces instead of memory, and faults can act part-way through the body. The command,
    // and with it the fault, is known only once the head has been parsed: when X_FILEDATA= is
    // seen, or after the whole body for a form without data.
    void HandleCgi(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
        LogEntry entry = StartEntry(req, "");
        std::string head;
        bool inData = false;
        bool cut = false;
        bool reset = false;
        std::optional<Fault> fault;
        std::string command;
        long session = 0;
        int sink = -1; // this request's own descriptor of the session's part file
        std::string pending;
        bool writeFailed = false;
        // Length of the part file when this QR_IMAGE began; undoData cuts the file back to it.
        long long dataStart = 0;
        int earlyResult = 0; // a QR_IMAGE that does not fit its session
        bool stalled = false;

        // Parses the head, picks the fault, and for QR_IMAGE checks the session. The result is 5
        // when the session is unknown, 6 when X_FILEPOS differs from the bytes already received,
        // and 8 when the session has no part file or dup fails. Only when all checks pass does
        // sink hold a descriptor, so data of a rejected request is counted but never written.
        auto beginData = [&]() {
            entry.fields = SplitForm(head);
            entry.command = command = entry.Field("X_COMMAND");
            fault = FaultFor(command);
            if (command != "QR_IMAGE")
                return;
            session = std::atol(entry.Field("X_SESSION").c_str());
            std::lock_guard<std::mutex> lock(mutex);
            auto it = sessions.find(session);
            if (it == sessions.end()) {
                earlyResult = 5;
            } else if (std::atoll(entry.Field("X_FILEPOS").c_str()) != it->second.received) {
                earlyResult = 6;
            } else {
                // A duplicate, so a QR_END or QR_CANCEL that closes the session's descriptor
                // meanwhile does not close the one being written; the shared O_APPEND keeps these
                // writes at the file's end.
                sink = it->second.part >= 0 ? ::dup(it->second.part) : -1;
                dataStart = it->second.received;
                if (sink < 0)
                    earlyResult = 8;
                else
                    pending.reserve(kIoSize);
            }
        };
        // Gathers data until at least kIoSize bytes are waiting, then writes them; the final call
        // with last set writes what remains. Once a write has failed, the short-circuit skips
        // every later write, and writeFailed stays set.
        auto store = [&](const char* data, size_t length, bool last) {
            if (sink < 0)
                return;
            pending.append(data, length);
            if (pending.size() >= kIoSize || (last && !pending.empty())) {
                writeFailed = writeFailed || !WriteAll(sink, pending.data(), pending.size());
                pending.clear();
            }
        };
        long long bodyBytes = 0;
        // bodyBytes counts every byte of the body, the head included, and is what cutAfter and
        // resetAfter are compared with. Example: with cutAfter 1000 and 4 KB pieces, reading stops
        // after the first piece, at 4096 bytes.
        bool readOk = reader([&](const char* data, size_t length) {
            bodyBytes += static_cast<long long>(length);
            if (fault && fault->resetAfter >= 0) // a slow reader: the client's send waits for it
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!inData) {
                head.append(data, length);
                // The key is searched for in the whole head gathered so far, so a key split across
                // two pieces is still found. Without the key, a head past kMaxFormHead stops the
                // read, which counts as a failed read and cuts the connection.
                size_t at = head.find(kDataKey);
                if (at == std::string::npos) {
                    if (head.size() > kMaxFormHead)
                        return false;
                    return true;
                }
                // Bytes of this piece after the key are the first document data; the head keeps
                // only the form fields.
                std::string rest = head.substr(at + kDataKey.size());
                head.resize(at);
                inData = true;
                beginData();
                if (fault && fault->stall) {
                    Record(entry); // logged as it begins, with status 0
                    stalled = true;
                    Stall(req);
                    cut = true;
                    return false;
                }
                entry.dataBytes += static_cast<long long>(rest.size());
                store(rest.data(), rest.size(), false);
            } else {
                entry.dataBytes += static_cast<long long>(length);
                store(data, length, false);
            }
            if (fault && fault->cutAfter >= 0 && bodyBytes >= fault->cutAfter) {
                cut = true;
                return false;
            }
            if (fault && fault->resetAfter >= 0 && bodyBytes >= fault->resetAfter) {
                reset = true;
                return false;
            }
            return true;
        });
        // A form without document data, whose whole body was the head. Cut and reset faults fire
        // here whatever their byte count, since the body has already been read.
        if (!inData) {
            entry.fields = SplitForm(head);
            entry.command = command = entry.Field("X_COMMAND");
            fault = FaultFor(command);
            if (fault && fault->cutAfter >= 0)
                cut = true;
            if (fault && fault->resetAfter >= 0)
                reset = true;
            if (fault && fault->stall) { // a form without data is read whole: it is never answered
                Record(entry);
                stalled = true;
                Stall(req);
                cut = true;
            }
        }
        // The last buffered data is written before the sink is closed and before any undo, so a
        // truncation is never followed by a late write.
        store(nullptr, 0, true);
        // For a QR_IMAGE that passed its session checks, cuts the part file back to its length
        // before this request, so a failed or cut upload leaves no partial data and the client can
        // send the same position again. A failed truncation is only printed.
        auto undoData = [&]() {
            if (command != "QR_IMAGE" || earlyResult)
                return;
            std::lock_guard<std::mutex> lock(mutex);
            auto it = sessions.find(session);
            if (it != sessions.end() && it->second.part >= 0 && ::ftruncate(it->second.part, off_t(dataStart)) != 0)
                std::fprintf(stderr, "printserver: cannot cut %s back\n", it->second.partPath.c_str());
        };
        if (sink >= 0)
            ::close(sink);
        // A read stopped by a fault, or one that failed, gets no HTTP answer: the entry is logged
        // with status 0 (a stalled one already was), and the connection is reset or shut down.
        if (cut || reset || !readOk) {
            undoData();
            entry.status = 0;
            if (!stalled)
                Record(std::move(entry));
            if (reset)
                ResetConnection(req);
            else
                CutConnection(req);
            return;
        }
        // The command is not carried out and any data is undone; the answer holds result 0 unless
        // the fault gives one, along with the fault's status.
        if (Fails(fault)) {
            undoData();
            Reply(req, res, std::move(entry), fault, 200, ResultText(fault, 0));
            return;
        }

        std::string body;
        // Result 2 and Y_ISSTART=0 when the decoded X_PRINTER is not among the configured
        // printers; otherwise result 0 and Y_ISSTART=1.
        if (command == "QR_ISSTART") {
            std::string printer = DecodePercent(entry.Field("X_PRINTER"));
            bool known = std::find(options.printers.begin(), options.printers.end(), printer) != options.printers.end();
            body = ResultText(fault, known ? 0 : 2) + "Y_STATUS=0\r\nY_ISSTART=" + (known ? "1" : "0") + "\r\n";
        } else if (command == "QR_START") {
            body = StartSession(entry, fault);
        } else if (command == "QR_IMAGE") {
            // An early result comes first; then a failed write gives 8, then a byte count that
            // differs from X_FILESIZE gives 7. Example: X_FILESIZE 1000 with 900 bytes after the
            // key gives 7, and the file is cut back. Only a clean request advances received, so
            // the next X_FILEPOS must be the old value plus this request's data.
            int result = earlyResult;
            if (!result && writeFailed)
                result = 8;
            if (!result && std::atoll(entry.Field("X_FILESIZE").c_str()) != entry.dataBytes)
                result = 7;
            if (result && !earlyResult)
                undoData();
            if (!result) {
                std::lock_guard<std::mutex> lock(mutex);
                sessions[session].received += entry.dataBytes;
            }
            body = ResultText(fault, result) + "Y_STATUS=0\r\n";
        } else if (command == "QR_END") {
            body = ResultText(fault, FinishSession(std::atol(entry.Field("X_SESSION").c_str()))) + "Y_STATUS=0\r\n";
        } else if (command == "QR_CANCEL") {
            std::lock_guard<std::mutex> lock(mutex);
            // An unknown session still gets result 0; a known one loses its descriptor, its part
            // file and its entry.
            auto it = sessions.find(std::atol(entry.Field("X_SESSION").c_str()));
            if (it != sessions.end()) {
                std::error_code ignored;
                if (it->second.part >= 0)
                    ::close(it->second.part);
                fs::remove(it->second.partPath, ignored);
                sessions.erase(it);
            }
            body = ResultText(fault, 0) + "Y_STATUS=0\r\n";
        } else if (command == "QR_GETPRINTERLIST") {
            std::string names;
            // Every name is followed by a tab, the last one too.
            for (const auto& p : options.printers)
                names += EscapeName(p) + "\t";
            body = ResultText(fault, 0) + "Y_STATUS=0\r\nY_PRINTER=" + names + "\r\n";
        } else {
            // Any other command, the empty one included, gets result 9 with no status line.
            body = ResultText(fault, 9);
        }
        Reply(req, res, std::move(entry), fault, 200, body);
    }

    // Gives result 8 when there is no spool folder or when the part file cannot be made; in the
    // second case the session number is still used up. The number is drawn under the lock, so
    // concurrent starts get different numbers.
    std::string StartSession(const LogEntry& entry, const std::optional<Fault>& fault) {
        if (options.spool.empty())
            return ResultText(fault, 8);
        std::lock_guard<std::mutex> lock(mutex);
        long id = nextSession++;
        Session s;
        s.form = entry.fields;
        // Example: DOC_NAME "..%2Fa%2Fb.pdf" decodes to "../a/b.pdf" and is stored as "b.pdf"; an
        // empty DOC_NAME gives "document".
        s.docName = SafeFileName(DecodePercent(entry.Field("DOC_NAME")), "document");
        // An error making the folder is not reported here; the open below then fails and gives
        // result 8.
        fs::path incoming = fs::path(options.spool) / ".incoming";
        std::error_code ec;
        fs::create_directories(incoming, ec);
        s.partPath = incoming / ("session-" + std::to_string(id) + ".part");
        // O_TRUNC empties a part file left under the same number by an earlier server; O_APPEND
        // makes every write, from any dup of this descriptor, go to the end.
        s.part = ::open(s.partPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
        if (s.part < 0)
            return ResultText(fault, 8);
        sessions[id] = s;
        return ResultText(fault, 0) + "Y_STATUS=0\r\nY_SESSION=" + std::to_string(id) + "\r\n";
    }

    // Gives 5 for an unknown session. Otherwise the job gets the first "job-NNNN" folder not yet
    // under the spool, an options.txt holding the QR_START form fields as sent (still encoded) as
    // one "key=value" per line, and the part file renamed into it under the document name. The
    // session is removed even when the rename fails, which leaves the part file behind and gives
    // 8.
    int FinishSession(long id) {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = sessions.find(id);
        if (it == sessions.end())
            return 5;
        fs::path folder;
        std::error_code ec;
        // nextJob counts on across calls; "%04d" pads to four digits, so job 10000 gets five.
        do {
            char name[32];
            std::snprintf(name, sizeof name, "job-%04d", nextJob++);
            folder = fs::path(options.spool) / name;
        } while (fs::exists(folder));
        fs::create_directories(folder, ec);
        {
            std::ofstream out(folder / "options.txt", std::ios::binary);
            for (const auto& [k, v] : it->second.form)
                out << k << '=' << v << '\n';
        }
        ::close(it->second.part);
        fs::rename(it->second.partPath, folder / it->second.docName, ec);
        sessions.erase(it);
        return ec ? 8 : 0;
    }

    // The download program's answer to a target "/cgi-bin/download.dll?Kind?argument"; the status.
    int DownloadReply(const std::string& target, const std::string& host, LogEntry& entry, std::string& body) {
        // Example: "/cgi-bin/download.dll?SpotColorDataUser?ab%20c" gives kind "SpotColorDataUser"
        // and argument "ab c". With no '?' at all, npos + 1 wraps to 0 and the whole target
        // becomes the query.
        std::string query = target.substr(std::min(target.size(), target.find('?') + 1));
        size_t q = query.find('?');
        std::string kind = query.substr(0, q);
        std::string arg = DecodePercent(q == std::string::npos ? "" : query.substr(q + 1));
        entry.fields.emplace_back(kind, arg);
        auto readFile = [](const fs::path& path, std::string& out) {
            std::ifstream in(path, std::ios::binary);
            if (!in)
                return false;
            std::stringstream text;
            text << in.rdbuf();
            out = text.str();
            return true;
        };
        int status = 404;
        if (!options.data.empty() && kind == "Profile") {
            // The engine number ends at the first "&" as sent; an escaped "%26" belongs to it.
            std::string raw = q == std::string::npos ? "" : query.substr(q + 1);
            // Example: "12%2634&x=1" keeps "12%2634", which decodes to "12&34".
            std::string iot = DecodePercent(raw.substr(0, raw.find('&')));
            std::string content;
            // The engine number names "<data>/profile/<number>.cps"; the reply puts its header
            // lines before the file's content.
            if (IsPlainName(iot) && readFile(fs::path(options.data) / "profile" / (iot + ".cps"), content)) {
                body = "Y_RESULT=0\r\nY_STATUS=0\r\nY_DATA=Profile\r\nServer=" + host + "\r\nIotNumber=" + iot +
                       "\r\n" + content;
                status = 200;
            }
        } else if (!options.data.empty() && (kind == "ColorProfile" || kind == "SpotColorDataUser")) {
            fs::path folder = fs::path(options.data) / (kind == "ColorProfile" ? "SpotColor" : "SpotColorUser");
            // "-" lists the folder's regular files, sorted, one per CRLF line, and a folder that
            // cannot be read gives 404; any other argument must be a plain name of a file in the
            // folder.
            if (arg == "-") {
                std::vector<std::string> names;
                std::error_code ec;
                for (const auto& e : fs::directory_iterator(folder, ec))
                    if (e.is_regular_file())
                        names.push_back(e.path().filename().string());
                std::sort(names.begin(), names.end());
                for (const auto& n : names)
                    body += n + "\r\n";
                status = ec ? 404 : 200;
            } else if (IsPlainName(arg) && readFile(folder / arg, body)) {
                status = 200;
            }
        }
        // Only a 200 carries a body, so a failed lookup leaves no partial text.
        if (status != 200)
            body.clear();
        return status;
    }

    void HandleDownload(const httplib::Request& req, httplib::Response& res) {
        auto fault = FaultFor("DOWNLOAD");
        LogEntry entry = StartEntry(req, "DOWNLOAD");
        std::string body;
        // Targets with at most one '?' reach this handler through the library;
        // "/cgi-bin/download.dll?Profile" yields an empty argument, which IsPlainName rejects, so
        // it gets 404.
        int status = DownloadReply(req.target, req.get_header_value("Host"), entry, body);
        Reply(req, res, std::move(entry), fault, status, body);
    }

    // A request whose target the HTTP library cannot parse (the download program's targets carry a
    // second "?"): read and answered on the socket directly.
    void HandleRawRequest(int sock) {
        // The head is read up to its blank line, and to about 64 KB at most; a close or error
        // before then ends the request unanswered and unlogged. Any body is left unread.
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            ssize_t n = ::recv(sock, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            head.append(buffer, size_t(n));
        }
        LogEntry entry;
        std::string line = head.substr(0, head.find("\r\n"));
        size_t s1 = line.find(' '), s2 = line.rfind(' ');
        entry.method = line.substr(0, s1);
        // The target lies between the first and the last space; a line with fewer than two spaces
        // gives an empty target.
        entry.target = s1 == std::string::npos || s2 <= s1 ? "" : line.substr(s1 + 1, s2 - s1 - 1);
        std::string host;
        // Header lines are read up to the first empty one; a line without ':' is skipped, and
        // leading spaces are taken off each value.
        size_t pos = head.find("\r\n") + 2;
        while (pos < head.size()) {
            size_t end = head.find("\r\n", pos);
            if (end == std::string::npos || end == pos)
                break;
            std::string h = head.substr(pos, end - pos);
            size_t colon = h.find(':');
            if (colon != std::string::npos) {
                std::string name = h.substr(0, colon), value = h.substr(colon + 1);
                value.erase(0, value.find_first_not_of(' '));
                entry.headers.emplace_back(name, value);
                // Only these two spellings of the name are taken as the host.
                if (name == "Host" || name == "host")
                    host = value;
            }
            pos = end + 2;
        }
        std::string body;
        int status = 404;
        std::optional<Fault> fault;
        // Only a GET for the download program looks up a fault and a file; anything else is
        // answered 404 with no fault.
        if (entry.method == "GET" && entry.target.rfind("/cgi-bin/download.dll?", 0) == 0) {
            entry.command = "DOWNLOAD";
            fault = FaultFor("DOWNLOAD");
            status = DownloadReply(entry.target, host, entry, body);
        }
        Pause(fault);
        // A malformed fault sends bytes that are not HTTP, and a cutAfter fault sends nothing;
        // both are logged with status 0, and the caller then closes the connection.
        if (fault && (fault->malformed || fault->cutAfter >= 0)) {
            if (fault->malformed)
                ::send(sock, "THIS IS NOT HTTP\r\n\r\n", 20, MSG_NOSIGNAL);
            entry.status = 0;
            Record(std::move(entry));
            return;
        }
        if (fault && fault->body)
            body = *fault->body;
        if (fault && fault->status)
            status = fault->status;
        // Any status but 200 carries the reason "Error".
        std::string reply = "HTTP/1.0 " + std::to_string(status) + (status == 200 ? " OK" : " Error") +
                            "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\nConnection: close\r\n\r\n" + body;
        // Recorded before the reply goes out, as the other handlers do: a client that has its answer
        // finds its request in the log.
        entry.status = fault && fault->partialReply >= 0 ? 0 : status;
        Record(std::move(entry));
        // A reply that trickles: the body, then blank lines, one byte at a time, until the client gives up
        // or the server stops.
        if (fault && fault->trickleMs > 0) {
            const std::string head = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";
            ::send(sock, head.data(), head.size(), MSG_NOSIGNAL);
            // This head has no Content-Length and always says 200, so only the close marks the end
            // of the body; each byte is followed by a wait of trickleMs.
            const std::string text = body + std::string(1 << 20, '\n');
            for (char c : text) {
                if (stopping || ::send(sock, &c, 1, MSG_NOSIGNAL) != 1)
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(fault->trickleMs));
            }
            return;
        }
        // A reply cut half-way: its head announces the whole body, the connection ends early.
        if (fault && fault->partialReply >= 0)
            reply.resize(reply.size() - body.size() + std::min(body.size(), size_t(fault->partialReply)));
        // Example: for a 100-byte body and partialReply 10, the head still announces
        // Content-Length: 100 but only 10 body bytes go out. The send loop stops early on an
        // error.
        size_t sent = 0;
        while (sent < reply.size()) {
            ssize_t n = ::send(sock, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += size_t(n);
        }
    }
};

// The handlers capture Impl by raw pointer; it stays valid because the destructor stops the server
// and joins its thread before impl_ is destroyed. Faults given in the options form the first list
// FaultFor tries.
PrintServer::PrintServer(Options options) : options_(std::move(options)), impl_(std::make_unique<Impl>(options_)) {
    impl_->faults = options_.faults;
    Impl* d = impl_.get();
    // The library's default sets SO_REUSEPORT, with which a second server binds the same address and
    // port without error and the kernel splits the connections between the two. Without it a taken
    // address is refused; SO_REUSEADDR still lets a restarted server bind past connections in TIME_WAIT.
    d->server.set_socket_options([network = options_.networkSegments](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // Set on the listener, these hold for its connections from their first segment on.
        if (network) {
            // Small segments and a small receive buffer, so that data the server has not yet read
            // soon holds up the client's sends.
            const int segment = 1448, unread = 8192;
            ::setsockopt(sock, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
            ::setsockopt(sock, SOL_SOCKET, SO_RCVBUF, &unread, sizeof unread);
        }
    });
    // Raw requests go straight to Impl and never reach the library's routing.
    d->server.rawHandler = [d](int sock) { d->HandleRawRequest(sock); };
    // The pattern matches the target with or without its leading slash.
    d->server.Get("/?HV_WebPath\\.txt",
                  [d](const httplib::Request& req, httplib::Response& res) { d->HandleWebPath(req, res); });
    // The CGI path is escaped so that, for example, its dots match only dots.
    d->server.Post(RegexEscape(options_.cgiPath + "quoril.dll"),
                   [d](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
                       d->HandleCgi(req, res, reader);
                   });
    d->server.Get("/cgi-bin/download\\.dll",
                  [d](const httplib::Request& req, httplib::Response& res) { d->HandleDownload(req, res); });
    // The specific routes are registered first, and the library tries routes in order, so these
    // catch-alls get only what nothing else matched; they answer 404 and are logged without a
    // command.
    auto unknown = [d](const httplib::Request& req, httplib::Response& res) {
        d->Reply(req, res, Impl::StartEntry(req, ""), std::nullopt, 404, "");
    };
    d->server.Get(".*", unknown);
    d->server.Post(".*", unknown);
}

// Stop runs before impl_ is destroyed, so the serving thread is joined while Impl still exists.
PrintServer::~PrintServer() {
    Stop();
}

// Binds on the caller's thread, so a taken address is reported here rather than inside Serve.
bool PrintServer::Bind(std::string& error) {
    if (!impl_->server.bind_to_port(options_.address.c_str(), options_.port)) {
        error = "cannot listen on " + options_.address + ":" + std::to_string(options_.port);
        return false;
    }
    return true;
}

// Blocks in the accept loop until Stop.
void PrintServer::Serve() {
    impl_->server.listen_after_bind();
}

bool PrintServer::Start(std::string& error) {
    if (!Bind(error))
        return false;
    // The thread runs the accept loop on this object; Stop joins it.
    impl_->thread = std::thread([this] { Serve(); });
    // The socket already listens; wait until the accept loop runs so that Stop always reaches it.
    while (!impl_->server.is_running())
        std::this_thread::yield();
    return true;
}

void PrintServer::Stop() {
    {
        // Under the lock a held reply waits with: it cannot miss the stop.
        std::lock_guard<std::mutex> lock(impl_->holdMutex);
        // Also ends trickles, endless writes and stalls, which test stopping on each turn of their
        // loops.
        impl_->stopping = true;
    }
    impl_->holdChanged.notify_all();
    // stop ends the accept loop, and the join then waits for Serve to return.
    impl_->server.stop();
    if (impl_->thread.joinable())
        impl_->thread.join();
}

// The counts restart, so a new fault's nth is counted from the first call after this.
void PrintServer::SetFaults(std::vector<Fault> faults) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->faults = std::move(faults);
    impl_->counts.clear();
}

// Frees every reply held now, and every later one, since released is never cleared.
void PrintServer::Release() {
    {
        std::lock_guard<std::mutex> lock(impl_->holdMutex);
        impl_->released = true;
    }
    impl_->holdChanged.notify_all();
}

// Returns a copy, so the caller can read it while requests go on.
std::vector<LogEntry> PrintServer::Log() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->log;
}

std::string PrintServer::CommandSequence() const {
    std::string out;
    // Entries in the order they were recorded; one without a command shows as method and target.
    // Example: "QR_ISSTART QR_START GET:/x".
    for (const auto& e : Log())
        out += (out.empty() ? "" : " ") + (e.command.empty() ? e.method + ":" + e.target : e.command);
    return out;
}

} // namespace hv::printserver
