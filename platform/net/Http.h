#pragma once
// A thin session / connection / request layer for HTTP in the shape the system code expects of an
// internet API: requests go out as HTTP/1.0 with the request target exactly as given, only the headers
// the caller adds (plus Host, User-Agent and Content-Length, which HTTP needs), a request body of
// announced length written by the caller in blocks, and an optional forwarding proxy "host:port" whose
// login is sent to the proxy only. Failures throw InternetException.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hv::net {

// Error codes in the numbering the system code knows from the platform's internet API.
enum InternetError : int {
    kErrorTimeout = 12002,
    kErrorInternal = 12004,
    kErrorInvalidUrl = 12005,
    kErrorUnrecognizedScheme = 12006,
    kErrorNameNotResolved = 12007,
    kErrorOperationCancelled = 12017,
    kErrorCannotConnect = 12029,
    kErrorConnectionAborted = 12030,
    kErrorConnectionReset = 12031,
    kErrorInvalidServerResponse = 12152,
};

class InternetException : public std::runtime_error {
public:
    InternetException(int code, const std::string& text) : std::runtime_error(text), code_(code) {}
    int Code() const { return code_; }

private:
    int code_;
};

class HttpRequest;
class HttpConnection;

// A stop for the requests that watch it, set from any thread: once its deadline has passed, every
// request waiting on the network fails with kErrorOperationCancelled within a fraction of a second.
class AbortSignal {
public:
    void AbortNow() { AbortAt(std::chrono::steady_clock::now()); }
    // Keeps an earlier deadline: a later stop never lengthens a wait that is already bounded.
    void AbortAfter(std::chrono::milliseconds grace);
    // Sets the deadline, earlier or later than before (a new request of its own after a stop).
    void Rearm(std::chrono::milliseconds grace) { deadline_.store(Ticks(std::chrono::steady_clock::now() + grace)); }
    bool Due() const { return Ticks(std::chrono::steady_clock::now()) >= deadline_.load(); }

private:
    void AbortAt(std::chrono::steady_clock::time_point at);
    static std::int64_t Ticks(std::chrono::steady_clock::time_point t) { return t.time_since_epoch().count(); }
    std::atomic<std::int64_t> deadline_{INT64_MAX};
};

// The head of a reply: its status, the body length it announces (none: read to the connection's end) and
// whether it names a Transfer-Encoding, a framing of the body (chunks) that an HTTP/1.0 client does not read.
struct ReplyHead {
    int status = 0;
    bool hasLength = false;
    std::uint64_t length = 0;
    bool transferCoded = false;
};
// Reads a status line and header lines up to their blank line (CR LF or LF line ends). False for a head
// that cannot be trusted: no "HTTP/" status line with a three-digit code, a header line without a colon
// or one whose first line continues nothing, a Content-Length that is not one decimal number below 2^63 or
// that comes twice with two values.
bool ParseReplyHead(std::string_view block, ReplyHead& head);

// Reads a reply's head from the bytes of a connection as they come, in pieces of any size, and gives the
// same answer for any split of them: each byte is looked at once, interim (1xx) answers are passed over,
// and the heads together stay within kMaxBytes. What follows the final head is the first of the body.
class ReplyHeadReader {
public:
    static constexpr std::size_t kMaxBytes = 100 * 1024;
    enum class State { kMore, kDone, kNoHttp, kTooLong, kUnreadable };

    // Takes the next bytes; once the state is no longer kMore, further bytes are not looked at.
    State Take(std::string_view bytes);
    State Current() const { return state_; }
    bool Empty() const { return taken_ == 0; }
    // Once done: the final head, and the bytes that came after it.
    const ReplyHead& Head() const { return head_; }
    std::string TakeRest() { return std::move(rest_); }
    // Bytes looked at so far, however they were split: the work of reading stays in step with what came.
    std::size_t Looked() const { return looked_; }

private:
    State state_ = State::kMore;
    std::string current_;       // the bytes of the head being read
    std::size_t lineStart_ = 0; // where its last line begins
    std::size_t doneBytes_ = 0; // interim heads passed over
    std::size_t taken_ = 0;
    std::size_t looked_ = 0;
    ReplyHead head_;
    std::string rest_;
};

// For tests: the name look-up that turns a host name into numeric addresses (as text); null restores the
// system's. It runs on a thread of its own that a stopped request leaves behind.
using NameLookup = std::function<std::vector<std::string>(const std::string& host)>;
void SetNameLookupForTests(NameLookup lookup);

// For tests: what sends a file's bytes to a socket in the kernel (sendfile's contract); null restores it.
using FileSend = long (*)(int socket, int fd, std::int64_t* offset, std::size_t count);
void SetFileSendForTests(FileSend send);

// The address of each server (or proxy) name and port that last took a connection: the later requests of
// a session start with it, so that an address that never answers costs the next-address delay once per
// session, not once per request. Shared by the session and its requests, from any thread.
class AnsweredAddresses {
public:
    std::string Find(const std::string& peer) const;
    void Remember(const std::string& peer, const std::string& address);

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> answered_;
};

class InternetSession {
public:
    // proxy: "host:port" of a forwarding HTTP proxy, or empty for direct access (the environment's proxy
    // variables are never used).
    InternetSession(std::string agent, std::string proxy = {});
    ~InternetSession();
    InternetSession(const InternetSession&) = delete;
    InternetSession& operator=(const InternetSession&) = delete;

    // Time without any progress after which a request fails with kErrorTimeout (default 60 s).
    void SetIdleTimeout(long seconds) { idleTimeout_ = std::chrono::seconds(seconds); }
    void SetIdleTimeout(std::chrono::milliseconds limit) { idleTimeout_ = limit; }
    // Time a request may take as a whole, from its connect to the last byte of its reply, however steadily
    // the server sends (0: no bound, the default); a request that takes longer fails with kErrorTimeout.
    void SetTotalTimeout(long seconds) { totalTimeout_ = std::chrono::seconds(seconds); }
    void SetTotalTimeout(std::chrono::milliseconds limit) { totalTimeout_ = limit; }
    std::chrono::milliseconds TotalTimeout() const { return totalTimeout_; }
    // A connect not answered after this long has the name's next address tried beside it (default a quarter
    // second); an address that refuses gives way at once, whatever this is.
    void SetNextAddressDelay(std::chrono::milliseconds delay) { nextAddressDelay_ = delay; }
    std::chrono::milliseconds NextAddressDelay() const { return nextAddressDelay_; }
    // Once the flag is set (from any thread), every request of the session that waits on the network
    // fails with kErrorOperationCancelled within a fraction of a second, however slowly the server sends.
    void SetAbortFlag(std::shared_ptr<const std::atomic<bool>> flag) { abort_ = std::move(flag); }
    const std::shared_ptr<const std::atomic<bool>>& AbortFlag() const { return abort_; }
    // Every request of the session also watches these signals.
    void AddAbortSignal(std::shared_ptr<const AbortSignal> signal) { signals_.push_back(std::move(signal)); }
    const std::vector<std::shared_ptr<const AbortSignal>>& AbortSignals() const { return signals_; }
    std::chrono::milliseconds IdleTimeout() const { return idleTimeout_; }
    // Called on the requesting thread once for every round (a tenth of a second) that a request of the
    // session spends on the network: when a send or a read has waited a whole round, and at the next send
    // or read that moves bytes once a round has passed since the request began or the hook was last
    // called (a peer that takes or gives a little at a time). What the caller holds back can go out then.
    void SetWaitHook(std::function<void()> hook) { waitHook_ = std::move(hook); }
    const std::function<void()>& WaitHook() const { return waitHook_; }
    const std::string& Agent() const { return agent_; }
    const std::string& Proxy() const { return proxy_; }
    // Where the session's requests connected (see AnsweredAddresses).
    const std::shared_ptr<AnsweredAddresses>& Answered() const { return answered_; }

    // Connecting reaches nobody yet: a wrong address shows as the failure of the first request.
    // user and password are the proxy login: sent to the proxy only, and only when the session has one.
    std::unique_ptr<HttpConnection> GetHttpConnection(const std::string& server, int port = 80,
                                                      const std::string& user = {}, const std::string& password = {});

    // GET of an absolute "http://host[:port]/path?query" URL, sent at once; the caller reads the reply.
    std::unique_ptr<HttpRequest> OpenUrl(const std::string& url);

private:
    std::string agent_;
    std::string proxy_;
    std::chrono::milliseconds idleTimeout_{60000};
    std::chrono::milliseconds totalTimeout_{0};
    std::chrono::milliseconds nextAddressDelay_{250};
    std::shared_ptr<const std::atomic<bool>> abort_;
    std::vector<std::shared_ptr<const AbortSignal>> signals_;
    std::function<void()> waitHook_;
    std::shared_ptr<AnsweredAddresses> answered_ = std::make_shared<AnsweredAddresses>();
};

class HttpConnection {
public:
    HttpConnection(const InternetSession& session, std::string server, int port, std::string user,
                   std::string password);
    // verb "GET" or "POST"; object is the request target exactly as sent ("HV_WebPath.txt" stays relative).
    std::unique_ptr<HttpRequest> OpenRequest(const std::string& verb, const std::string& object);

    const std::string& Server() const { return server_; }
    int Port() const { return port_; }

private:
    const InternetSession& session_;
    std::string server_;
    int port_;
    std::string user_;
    std::string password_;
};

struct RequestTarget {
    std::string agent;
    std::string proxy;
    std::string proxyUser;
    std::string proxyPassword;
    std::string server;
    int port = 80;
    std::string verb;
    std::string object;
    std::chrono::milliseconds idleTimeout{60000};
    std::chrono::milliseconds totalTimeout{0};                    // see InternetSession::SetTotalTimeout
    std::chrono::milliseconds nextAddressDelay{250};              // see InternetSession::SetNextAddressDelay
    std::shared_ptr<const std::atomic<bool>> abort;               // see InternetSession::SetAbortFlag
    std::vector<std::shared_ptr<const AbortSignal>> abortSignals; // see InternetSession::AddAbortSignal
    std::function<void()> waitHook;                               // see InternetSession::SetWaitHook
    std::shared_ptr<AnsweredAddresses> answered;                  // the session's; none: nothing is kept
};

// One HTTP exchange. Headers, then either SendRequest (no body) or SendRequestEx + Write... + EndRequest,
// then the status and the reply. The reply is read as it arrives; at most a small window is buffered.
class HttpRequest {
public:
    explicit HttpRequest(RequestTarget target);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // CRLF-separated header lines; a header of the same name given before is replaced.
    void AddRequestHeaders(const std::string& lines);
    void SendRequest();
    // Announces a body of totalLength bytes; the caller writes exactly that many with Write.
    void SendRequestEx(std::uint64_t totalLength);
    // Returns once the bytes have gone to the connection; they are sent from the caller's buffer, not a copy.
    // Small bytes that more of the body follows (a form's text before a document's bytes) are copied and go
    // out with the next Write, in one system call.
    void Write(const void* data, std::size_t length);
    // Writes up to length bytes of the open file fd, from offset, as the next bytes of the body, from the
    // file's pages in the kernel: nothing is copied through this process. Answers the bytes written, fewer
    // than asked only at the file's end, or -1 (nothing written) when the file cannot be sent this way
    // (its file system cannot): Write then takes the bytes. Throws as Write does, and when the file cannot
    // be read. Neither raises SIGPIPE in the process when the peer resets the connection, nor changes the
    // thread's mask or the process's handling of that signal.
    long WriteFile(int fd, std::uint64_t offset, std::size_t length);
    // Flushes the body and waits for the reply's status line and headers (at most kMaxReplyHead bytes,
    // interim answers included).
    void EndRequest();
    static constexpr std::size_t kMaxReplyHead = ReplyHeadReader::kMaxBytes;

    int QueryStatusCode() const { return status_; }
    // Next line of the reply without its CR LF; false at the end of the reply. A line longer than
    // kMaxReplyLine throws kErrorInvalidServerResponse: no reply the system reads by lines comes near it,
    // and memory must not grow with whatever a server sends.
    static constexpr std::size_t kMaxReplyLine = 1024 * 1024;
    bool ReadString(std::string& line);
    // Up to length bytes of the reply; 0 at its end. Reading a reply whose head names a Transfer-Encoding
    // throws kErrorInvalidServerResponse (here and in ReadString): its bytes would be stored with their
    // framing. Its status can still be asked for.
    std::size_t Read(void* data, std::size_t length);
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int status_ = 0;
};

} // namespace hv::net
