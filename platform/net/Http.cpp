#include "platform/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <vector>

namespace hv::net {
namespace {

// At most this much of a reply waits unread: memory stays bounded whatever the document size.
constexpr std::size_t kStageSize = 64 * 1024;
// libcurl's own buffer for the body, filled straight from the caller's bytes: larger sends cost fewer
// system calls per byte.
constexpr long kUploadBufferSize = 256 * 1024;

struct Handles {
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
};

Handles NewHandles() {
    return {curl_easy_init(), curl_multi_init()};
}

void FreeHandles(Handles h) {
    if (h.easy)
        curl_easy_cleanup(h.easy);
    if (h.multi)
        curl_multi_cleanup(h.multi);
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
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

// Whether a transfer handle may serve a second request after a reset. Before 8.1.0 libcurl keeps a
// pointer to the last header line of the previous reply across the reset, and a reply whose first header
// line starts with a blank (a continuation of nothing) makes it read and free that memory again.
bool EasyHandleReusable() {
    static const bool reusable = [] {
        const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
        return info && info->version_num >= 0x080100;
    }();
    return reusable;
}

} // namespace

// The requests of one connection run one after another, so a finished request's handles serve the next
// one: a reset costs far less than new handles. One spare is all such a sequence needs. Where the
// transfer handle cannot be reused safely only the multi handle is kept, and each request gets a new
// transfer handle.
struct HandleCache {
    std::mutex mutex;
    Handles spare;

    ~HandleCache() { FreeHandles(spare); }
    Handles Take() {
        std::lock_guard<std::mutex> lock(mutex);
        Handles h = spare;
        spare = {};
        if (!h.multi)
            return NewHandles();
        if (!h.easy)
            h.easy = curl_easy_init();
        return h;
    }
    void Give(Handles h) {
        if (EasyHandleReusable()) {
            curl_easy_reset(h.easy);
        } else {
            curl_easy_cleanup(h.easy);
            h.easy = nullptr;
        }
        std::lock_guard<std::mutex> lock(mutex);
        if (spare.multi)
            FreeHandles(h);
        else
            spare = h;
    }
};

InternetSession::InternetSession(std::string agent, std::string proxy)
    : agent_(std::move(agent)), proxy_(std::move(proxy)) {
    GlobalInit();
}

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
        agent_,  proxy_, {}, {}, authority, port, "GET", object, idleTimeoutSeconds_, totalTimeoutSeconds_,
        nullptr, abort_};
    auto request = std::make_unique<HttpRequest>(std::move(target));
    request->SendRequest();
    return request;
}

HttpConnection::HttpConnection(const InternetSession& session, std::string server, int port, std::string user,
                               std::string password)
    : session_(session), server_(std::move(server)), port_(port), user_(std::move(user)),
      password_(std::move(password)), handles_(std::make_shared<HandleCache>()) {}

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
    target.handles = handles_;
    target.abort = session_.AbortFlag();
    return std::make_unique<HttpRequest>(std::move(target));
}

struct HttpRequest::Impl {
    RequestTarget target;
    std::vector<std::string> headers; // the caller's header lines, in order
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    curl_slist* headerList = nullptr;
    std::string url;
    std::string requestTarget;
    bool started = false;
    bool done = false;
    CURLcode result = CURLE_OK;
    char errorText[CURL_ERROR_SIZE] = {};

    // request body
    std::uint64_t bodyLength = 0;
    std::uint64_t bodyAccepted = 0; // bytes the caller wrote
    std::uint64_t bodySent = 0;     // bytes handed to curl
    const char* pending = nullptr;  // the caller's bytes of the Write under way, not yet taken by curl
    std::size_t pendingLength = 0;
    bool sendPaused = false;

    // reply
    bool headersDone = false;
    long status = 0;
    std::string reply;
    std::size_t replyBegin = 0;
    bool recvPaused = false;

    std::chrono::steady_clock::time_point lastProgress = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    unsigned long events = 0; // callbacks that moved data

    void Moved() {
        ++events;
        lastProgress = std::chrono::steady_clock::now();
    }

    ~Impl() { Cleanup(); }

    void Cleanup() {
        if (multi && easy)
            curl_multi_remove_handle(multi, easy);
        if (easy && multi && target.handles)
            target.handles->Give({easy, multi});
        else
            FreeHandles({easy, multi});
        pending = nullptr;
        pendingLength = 0;
        if (headerList)
            curl_slist_free_all(headerList);
        easy = nullptr;
        multi = nullptr;
        headerList = nullptr;
    }

    std::size_t StagedBytes() const { return pendingLength; }

    static size_t OnRead(char* buffer, size_t size, size_t count, void* user) {
        auto* self = static_cast<Impl*>(user);
        size_t room = size * count;
        if (self->pendingLength == 0) {
            if (self->bodySent >= self->bodyLength)
                return 0;
            self->sendPaused = true;
            return CURL_READFUNC_PAUSE;
        }
        size_t n = std::min(room, self->pendingLength);
        std::memcpy(buffer, self->pending, n);
        self->pending += n;
        self->pendingLength -= n;
        self->bodySent += n;
        self->Moved();
        return n;
    }

    static size_t OnHeader(char* buffer, size_t size, size_t count, void* user) {
        auto* self = static_cast<Impl*>(user);
        size_t n = size * count;
        std::string line(buffer, n);
        if (line.rfind("HTTP/", 0) == 0) {
            size_t space = line.find(' ');
            self->status = space == std::string::npos ? 0 : std::strtol(line.c_str() + space + 1, nullptr, 10);
            self->headersDone = false;
        } else if (line == "\r\n" || line == "\n") {
            // An interim 1xx answer is followed by the real one.
            if (self->status >= 200 || self->status == 0)
                self->headersDone = true;
        }
        self->Moved();
        return n;
    }

    static size_t OnWrite(char* buffer, size_t size, size_t count, void* user) {
        auto* self = static_cast<Impl*>(user);
        size_t n = size * count;
        if (self->reply.size() - self->replyBegin >= kStageSize) {
            self->recvPaused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        if (self->replyBegin > 0 && self->replyBegin == self->reply.size()) {
            self->reply.clear();
            self->replyBegin = 0;
        }
        self->reply.append(buffer, n);
        self->headersDone = true;
        self->Moved();
        return n;
    }

    [[noreturn]] void Fail(CURLcode code) {
        std::string text = errorText[0] ? errorText : curl_easy_strerror(code);
        throw InternetException(MapCurlError(code), text);
    }

    void Start(bool withBody) {
        if (started)
            throw InternetException(kErrorInternal, "request already sent");
        started = true;
        // The target goes into the request line as it stands: a space, a line end or another control
        // byte would split that line or add header lines of its own.
        if (std::any_of(target.object.begin(), target.object.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x21 || c == 0x7F; }))
            throw InternetException(kErrorInvalidUrl, "request target with a space or control byte");
        const Handles h = target.handles ? target.handles->Take() : NewHandles();
        easy = h.easy;
        multi = h.multi;
        if (!easy || !multi)
            throw InternetException(kErrorInternal, "cannot create a request");
        const bool proxied = !target.proxy.empty();
        std::string host = target.server;
        if (host.find(':') != std::string::npos && host.front() != '[')
            host = "[" + host + "]";
        std::string origin = "http://" + host + (target.port == 80 ? "" : ":" + std::to_string(target.port));
        if (proxied) {
            // A forwarding proxy needs the absolute form; a relative object is taken from the root.
            url = origin + (target.object.rfind('/', 0) == 0 ? "" : "/") + target.object;
        } else {
            url = origin + "/";
            requestTarget = target.object;
            curl_easy_setopt(easy, CURLOPT_REQUEST_TARGET, requestTarget.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
        curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, target.idleTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(easy, CURLOPT_UPLOAD_BUFFERSIZE, kUploadBufferSize);
        if (!target.agent.empty())
            curl_easy_setopt(easy, CURLOPT_USERAGENT, target.agent.c_str());
        curl_easy_setopt(easy, CURLOPT_PROXY, target.proxy.c_str()); // "" = direct, ignoring the environment
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "");                 // and never a "no_proxy" of the environment
        if (proxied && !target.proxyUser.empty()) {
            curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, target.proxyUser.c_str());
            curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, target.proxyPassword.c_str());
            curl_easy_setopt(easy, CURLOPT_PROXYAUTH, long(CURLAUTH_BASIC));
        }

        // libcurl's own extra headers are switched off; only what HTTP needs stays.
        bool hasContentType = false;
        for (const auto& h : headers) {
            hasContentType = hasContentType || HeaderName(h) == "content-type";
            headerList = curl_slist_append(headerList, h.c_str());
        }
        for (const char* off : {"Accept:", "Expect:", "Connection:"})
            headerList = curl_slist_append(headerList, off);
        if (proxied)
            headerList = curl_slist_append(headerList, "Proxy-Connection:");
        if (withBody && !hasContentType)
            headerList = curl_slist_append(headerList, "Content-Type:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);

        if (target.verb == "GET" && !withBody) {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(bodyLength));
            curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Impl::OnRead);
            curl_easy_setopt(easy, CURLOPT_READDATA, this);
            if (target.verb != "POST")
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, target.verb.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::OnWrite);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi, easy);
        lastProgress = startedAt = std::chrono::steady_clock::now();
    }

    // One round of transfer work; waits for the socket when nothing could be done.
    void Pump() {
        if (target.abort && target.abort->load())
            throw InternetException(kErrorOperationCancelled, "the request was aborted");
        if (target.totalTimeoutSeconds > 0 &&
            std::chrono::steady_clock::now() - startedAt > std::chrono::seconds(target.totalTimeoutSeconds))
            throw InternetException(kErrorTimeout, "the request took longer than it may");
        int running = 0;
        const unsigned long eventsBefore = events;
        CURLMcode mc = curl_multi_perform(multi, &running);
        if (mc != CURLM_OK)
            throw InternetException(kErrorInternal, curl_multi_strerror(mc));
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg == CURLMSG_DONE) {
                done = true;
                result = msg->data.result;
            }
        }
        if (done)
            return;
        int fds = 0;
        // Callbacks that ran hand control back to the caller; wait for the socket only when nothing moved.
        if (events != eventsBefore)
            return;
        curl_multi_poll(multi, nullptr, 0, 200, &fds);
        auto idle = std::chrono::steady_clock::now() - lastProgress;
        if (idle > std::chrono::seconds(target.idleTimeoutSeconds))
            throw InternetException(kErrorTimeout, "the server did not answer in time");
    }

    void Resume() {
        if (sendPaused || recvPaused) {
            sendPaused = false;
            recvPaused = false;
            curl_easy_pause(easy, CURLPAUSE_CONT);
        }
    }

    // Runs the transfer until curl has taken the pending bytes (or the exchange ended).
    void Flush() {
        while (StagedBytes() > 0 && !done) {
            Resume();
            if (StagedBytes() == 0)
                break;
            Pump();
        }
        if (done && result != CURLE_OK)
            Fail(result);
        if (StagedBytes() > 0)
            throw InternetException(kErrorConnectionAborted, "the server ended the exchange early");
    }

    void WaitForHeaders() {
        while (!headersDone && !done) {
            Resume();
            Pump();
        }
        if (done && result != CURLE_OK)
            Fail(result);
        if (!headersDone && status == 0)
            throw InternetException(kErrorInvalidServerResponse, "no reply");
    }

    // Makes sure reply bytes are buffered, or the reply has ended; false at the end.
    bool FillReply() {
        while (reply.size() == replyBegin && !done) {
            Resume();
            Pump();
        }
        if (reply.size() > replyBegin)
            return true;
        if (result != CURLE_OK)
            Fail(result);
        return false;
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
    impl_->bodyLength = 0;
    impl_->Start(false);
    impl_->WaitForHeaders();
    status_ = int(impl_->status);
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
    d.bodyAccepted += length;
    d.pending = static_cast<const char*>(data);
    d.pendingLength = length;
    try {
        d.Flush();
    } catch (...) {
        // curl must never read the caller's buffer once Write has returned.
        d.pending = nullptr;
        d.pendingLength = 0;
        throw;
    }
}

void HttpRequest::EndRequest() {
    Impl& d = *impl_;
    if (!d.started)
        throw InternetException(kErrorInternal, "no request was started");
    if (d.bodyAccepted != d.bodyLength)
        throw InternetException(kErrorInternal, "fewer body bytes than announced");
    d.Flush();
    d.WaitForHeaders();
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
