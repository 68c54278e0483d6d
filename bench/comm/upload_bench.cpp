// Upload throughput, client CPU and memory of one whole job (256 MB unless HV_BENCH_MB says otherwise),
// several rounds (HV_BENCH_ROUNDS, default 5), every case once per round, the order reversed every other
// round, so that a loaded machine weighs on all of them alike. Run by hand: build/bin/comm_bench. On a
// shared machine the spread is wide: take 40 rounds or more. To compare two builds, run their benches
// by turns (A B B A ...) with `sync` before each run: each run writes its document, and the writeback of
// one run otherwise slows the next.
// README.md beside this file: how to compare two builds, and what was measured.
//
// Against a trivial sink server (its own process; it only reads each request and answers it):
//   plain      the anchor: the fastest client the protocol allows on plain sockets that read the document
//              into a buffer of their own (the library sends from the kernel's pages) - the same requests,
//              1,024,000-byte chunks, one HTTP/1.0 connection per request, the answer awaited before the next chunk,
//              each chunk read with pread and sent in 256 KB pieces, MSG_MORE while the request continues (with
//              HV_BENCH_NODELAY set, Nagle's algorithm off as libcurl has it);
//   library    QuorilUpload, the whole job with its progress messages;
//   window     the same job reporting to a window of the window layer, as the program receives it: posted
//              with the layer's PostMessage, taken from the thread's queue and dispatched to the window's
//              procedure on this thread, which waits for posted messages in between;
//   curl-job   libcurl sending the same request sequence (one handle, reset between requests);
//   curl-post  libcurl sending the whole document in a single POST: the line of the physical limit.
// Against the stand-in print server (tools/printserver, its own process):
//   library@ps, curl-job@ps  the same jobs, to show whether the stand-in keeps up.
//
// Each case reports min/median/max of MB/s and of the ratio of its MB/s to the anchor's in the same round,
// of the client CPU (user+system of this process) per 256 MB and of its ratio to the anchor's in the same
// round, the medians of user and system time apart and of the context switches per job, the server's CPU
// share of the wall time, and at the end the peak resident memory of this process.
// HV_BENCH_CASES="library curl-job" runs the anchor and the cases named only.

#include "comm/HVTSS_Diveriz.h"
#include "comm/QuorilPlatform.h"
#include "platform/ui/window.h"

#include <curl/curl.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kPrintServerAddress = "127.0.0.250";
const std::string kSinkAddress = "127.0.0.251";
const std::string kCgi = "/cgi-bin/quoril.dll";
constexpr std::size_t kChunk = 1024000;
constexpr std::size_t kBlock = 4096;   // the library's progress step
constexpr std::size_t kPiece = 262144; // the anchor's reads and writes

fs::path g_folder;
fs::path g_document;
std::size_t g_size = 0;

// ---- the sink server --------------------------------------------------------------------------------

bool SendAll(int fd, const char* data, std::size_t length, int flags = 0) {
    while (length > 0) {
        ssize_t n = ::send(fd, data, length, MSG_NOSIGNAL | flags);
        if (n <= 0)
            return false;
        data += n;
        length -= std::size_t(n);
    }
    return true;
}

std::string SinkAnswer(const std::string& head, const std::string& bodyStart) {
    if (head.rfind("GET ", 0) == 0)
        return "CGI_PATH=/cgi-bin/\r\n";
    if (bodyStart.find("X_COMMAND=QR_ISSTART") != std::string::npos)
        return "Y_RESULT=0\r\nY_STATUS=0\r\nY_ISSTART=1\r\n";
    if (bodyStart.find("X_COMMAND=QR_START") != std::string::npos)
        return "Y_RESULT=0\r\nY_STATUS=0\r\nY_SESSION=1\r\n";
    return "Y_RESULT=0\r\nY_STATUS=0\r\n";
}

// One request per connection: reads the head and the body of its Content-Length, then answers. Only
// the head and the start of the body are kept: a chunk never lands in a string.
void ServeOne(int fd, std::vector<char>& buffer) {
    std::string head;
    std::size_t bodyBytes = 0;
    std::string bodyStart;
    for (;;) {
        ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (n <= 0)
            return;
        const std::size_t kept = head.size();
        head.append(buffer.data(), std::min<std::size_t>(std::size_t(n), 65536));
        std::size_t end = head.find("\r\n\r\n");
        if (end != std::string::npos) {
            bodyBytes = kept + std::size_t(n) - (end + 4);
            bodyStart = head.substr(end + 4, 256);
            head.resize(end + 4);
            break;
        }
    }
    std::size_t length = 0;
    std::size_t at = head.find("Content-Length:");
    if (at != std::string::npos)
        length = std::size_t(std::atoll(head.c_str() + at + 15));
    while (bodyBytes < length) {
        ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (n <= 0)
            return;
        if (bodyStart.size() < 256)
            bodyStart.append(buffer.data(), std::min<std::size_t>(std::size_t(n), 256));
        bodyBytes += std::size_t(n);
    }
    std::string body = SinkAnswer(head, bodyStart);
    std::string reply =
        "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
        body;
    SendAll(fd, reply.data(), reply.size());
}

[[noreturn]] void RunSink(int listener) {
    std::vector<char> buffer(1 << 20);
    for (;;) {
        int fd = ::accept(listener, nullptr, nullptr);
        if (fd < 0)
            continue;
        ServeOne(fd, buffer);
        ::close(fd);
    }
}

pid_t StartSink() {
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(80);
    ::inet_pton(AF_INET, kSinkAddress.c_str(), &a.sin_addr);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener, 16) != 0) {
        std::perror("sink");
        return 0;
    }
    pid_t pid = ::fork();
    if (pid == 0)
        RunSink(listener);
    ::close(listener);
    return pid;
}

// ---- the anchor: a plain-socket client --------------------------------------------------------------

int Connect(const std::string& address) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    if (std::getenv("HV_BENCH_NODELAY"))
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(80);
    ::inet_pton(AF_INET, address.c_str(), &a.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One exchange: the head and form text in one send, then `data` bytes of the document from `position`,
// read with pread and sent in kPiece pieces (MSG_MORE while more of the request follows); answers the
// reply's body.
std::string PlainExchange(const std::string& address, const std::string& verb, const std::string& target,
                          const std::string& form, int document, std::size_t data, std::size_t position = 0) {
    int fd = Connect(address);
    if (fd < 0)
        return {};
    std::string head =
        verb + " " + target + " HTTP/1.0\r\nUser-Agent: KOPA-QUORIL(Ver4.0)\r\nHost: " + address + "\r\n";
    if (verb == "POST")
        head +=
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(form.size() + data) +
            "\r\n";
    head += "\r\n" + form;
    SendAll(fd, head.data(), head.size(), data > 0 ? MSG_MORE : 0);
    static std::vector<char> piece(kPiece);
    while (data > 0) {
        ssize_t n = ::pread(document, piece.data(), std::min(data, kPiece), off_t(position));
        if (n <= 0)
            break;
        data -= std::size_t(n);
        position += std::size_t(n);
        if (!SendAll(fd, piece.data(), std::size_t(n), data > 0 ? MSG_MORE : 0))
            break;
    }
    char block[kBlock];
    std::string reply;
    for (;;) {
        ssize_t n = ::recv(fd, block, sizeof block, 0);
        if (n <= 0)
            break;
        reply.append(block, std::size_t(n));
    }
    ::close(fd);
    std::size_t body = reply.find("\r\n\r\n");
    return body == std::string::npos ? std::string() : reply.substr(body + 4);
}

std::string Field(const std::string& reply, const std::string& key) {
    std::size_t at = reply.find(key + "=");
    if (at == std::string::npos)
        return {};
    std::string value = reply.substr(at + key.size() + 1);
    return value.substr(0, value.find('\r'));
}

const std::string kStartForm = "X_PROTOCOL=100&X_COMMAND=QR_START&X_CLIENT=bench&X_FILE_SERVER_SETTING=1"
                               "&OUT_DEVC=ZT-PW4410-1&NOUI_USR=bench&DOC_NAME=bench.bin&JOB_NAME=bench";

std::string ImageHead(const std::string& session, std::size_t position, std::size_t size) {
    return "X_PROTOCOL=100&X_COMMAND=QR_IMAGE&X_SESSION=" + session + "&X_FILEPOS=" + std::to_string(position) +
           "&X_FILESIZE=" + std::to_string(size) + "&X_FILEDATA=";
}

bool PlainJob(const std::string& address) {
    int document = ::open(g_document.c_str(), O_RDONLY);
    bool ok = Field(PlainExchange(address, "GET", "HV_WebPath.txt", "", -1, 0), "CGI_PATH") == "/cgi-bin/";
    ok = ok &&
         Field(PlainExchange(address, "POST", kCgi, "X_PROTOCOL=100&X_COMMAND=QR_ISSTART&X_PRINTER=ZT-PW4410-1", -1, 0),
               "Y_ISSTART") == "1";
    std::string session = ok ? Field(PlainExchange(address, "POST", kCgi, kStartForm, -1, 0), "Y_SESSION") : "";
    ok = ok && !session.empty();
    for (std::size_t position = 0; ok && position < g_size; position += kChunk) {
        std::size_t size = std::min(kChunk, g_size - position);
        ok = Field(PlainExchange(address, "POST", kCgi, ImageHead(session, position, size), document, size, position),
                   "Y_RESULT") == "0";
    }
    ok =
        ok && Field(PlainExchange(address, "POST", kCgi, "X_PROTOCOL=100&X_COMMAND=QR_END&X_SESSION=" + session, -1, 0),
                    "Y_RESULT") == "0";
    ::close(document);
    return ok;
}

// ---- the library ------------------------------------------------------------------------------------

std::mutex g_mutex;
std::condition_variable g_done;
long g_result = -1;
std::atomic<long> g_progressMessages{0};

// The stand-in for a window's queue costs as little as it can: progress is only counted (the finished
// message, posted after every progress message, makes the count visible to the waiting thread), so that
// the case measures the library; the window case measures a real queue.
BOOL Post(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    static const UINT upload = hv::comm::UploadMessage();
    if (message != upload)
        return TRUE;
    if ((wParam & 0xFFFF) != 0) {
        g_progressMessages.fetch_add(1, std::memory_order_relaxed);
        return TRUE;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    g_result = long(lParam);
    g_done.notify_all();
    return TRUE;
}

bool LibraryJob(const std::string& address) {
    QuorilServer server{};
    std::strcpy(server.serverAddress, address.c_str());
    std::strcpy(server.printerName, "ZT-PW4410-1");
    std::vector<std::string> options = {"JOB_NAME=bench"};
    int count = 1;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_result = -1;
        g_progressMessages = 0;
    }
    QuorilUpload(&server, options.data(), &count, g_document.c_str(), reinterpret_cast<HWND>(1));
    std::unique_lock<std::mutex> lock(g_mutex);
    g_done.wait(lock, [] { return g_result >= 0; });
    return g_result == 0 && std::size_t(g_progressMessages) == (g_size + kBlock - 1) / kBlock;
}

// The window's procedure counts progress messages and notes the result, as the progress dialog does.
long g_windowProgress = 0;
long g_windowResult = -1;

LRESULT CountingWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    static const UINT upload = hv::comm::UploadMessage();
    if (message != upload)
        return DefWindowProc(hwnd, message, wParam, lParam);
    if ((wParam & 0xFFFF) != 0)
        ++g_windowProgress;
    else
        g_windowResult = long(lParam);
    return 0;
}

HWND CountingWindow() {
    static HWND window = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = &CountingWindowProc;
        wc.lpszClassName = "HVBenchCounter";
        RegisterClass(&wc);
        return CreateWindowEx(0, "HVBenchCounter", "bench", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    }();
    return window;
}

double ThreadCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The CPU the window's thread spent taking and dispatching the messages of each job.
std::vector<double> g_windowThreadCpu;

bool WindowJob(const std::string& address) {
    QuorilServer server{};
    std::strcpy(server.serverAddress, address.c_str());
    std::strcpy(server.printerName, "ZT-PW4410-1");
    std::vector<std::string> options = {"JOB_NAME=bench"};
    int count = 1;
    HWND window = CountingWindow();
    g_windowProgress = 0;
    g_windowResult = -1;
    hv::comm::SetPostFunction(nullptr); // the window layer's own PostMessage
    const double cpuBefore = ThreadCpuSeconds();
    QuorilUpload(&server, options.data(), &count, g_document.c_str(), window);
    MSG msg;
    while (g_windowResult < 0) {
        while (g_windowResult < 0 && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        if (g_windowResult < 0)
            hv::ui::WaitForPostedMessage(1000);
    }
    hv::comm::SetPostFunction(&Post);
    g_windowThreadCpu.push_back(ThreadCpuSeconds() - cpuBefore);
    return g_windowResult == 0 && std::size_t(g_windowProgress) == (g_size + kBlock - 1) / kBlock;
}

// ---- libcurl ----------------------------------------------------------------------------------------

struct Body {
    std::string head;
    std::size_t headSent = 0;
    std::FILE* file = nullptr;
    std::size_t left = 0;
};

size_t ReadBody(char* buffer, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    size_t room = size * count;
    if (body->headSent < body->head.size()) {
        size_t n = std::min(room, body->head.size() - body->headSent);
        std::memcpy(buffer, body->head.data() + body->headSent, n);
        body->headSent += n;
        return n;
    }
    size_t n = std::fread(buffer, 1, std::min(room, body->left), body->file);
    body->left -= n;
    return n;
}

size_t CollectReply(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

std::string CurlExchange(CURL* easy, const std::string& address, const std::string& object, Body* body) {
    std::string reply;
    curl_easy_reset(easy);
    const std::string url = "http://" + address + "/";
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_REQUEST_TARGET, object.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "KOPA-QUORIL(Ver4.0)");
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (body) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body->head.size() + body->left));
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, &ReadBody);
        curl_easy_setopt(easy, CURLOPT_READDATA, body);
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CollectReply);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
    return curl_easy_perform(easy) == CURLE_OK ? reply : std::string();
}

std::string CurlForm(CURL* easy, const std::string& address, const std::string& form) {
    Body body;
    body.head = form;
    return CurlExchange(easy, address, kCgi, &body);
}

bool CurlJob(const std::string& address) {
    CURL* easy = curl_easy_init();
    bool ok = Field(CurlExchange(easy, address, "HV_WebPath.txt", nullptr), "CGI_PATH") == "/cgi-bin/";
    ok = ok && Field(CurlForm(easy, address, "X_PROTOCOL=100&X_COMMAND=QR_ISSTART&X_PRINTER=ZT-PW4410-1"),
                     "Y_ISSTART") == "1";
    std::string session = ok ? Field(CurlForm(easy, address, kStartForm), "Y_SESSION") : "";
    ok = ok && !session.empty();
    std::FILE* file = std::fopen(g_document.c_str(), "rb");
    for (std::size_t position = 0; ok && position < g_size; position += kChunk) {
        Body chunk;
        chunk.left = std::min(kChunk, g_size - position);
        chunk.file = file;
        chunk.head = ImageHead(session, position, chunk.left);
        ok = Field(CurlExchange(easy, address, kCgi, &chunk), "Y_RESULT") == "0";
    }
    std::fclose(file);
    ok =
        ok && Field(CurlForm(easy, address, "X_PROTOCOL=100&X_COMMAND=QR_END&X_SESSION=" + session), "Y_RESULT") == "0";
    curl_easy_cleanup(easy);
    return ok;
}

bool CurlSinglePost(const std::string& address) {
    CURL* easy = curl_easy_init();
    Body body;
    body.file = std::fopen(g_document.c_str(), "rb");
    body.left = g_size;
    body.head = ImageHead("1", 0, g_size);
    bool ok = Field(CurlExchange(easy, address, kCgi, &body), "Y_RESULT") == "0";
    std::fclose(body.file);
    curl_easy_cleanup(easy);
    return ok;
}

// ---- measuring --------------------------------------------------------------------------------------

pid_t Spawn(const std::vector<std::string>& args, int out = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out >= 0)
        posix_spawn_file_actions_adddup2(&actions, out, 1);
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// User and system seconds and the context switches of this process so far.
struct Usage {
    double user = 0, system = 0, switches = 0;
    Usage operator-(const Usage& o) const { return {user - o.user, system - o.system, switches - o.switches}; }
};

Usage ProcessUsage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6,
            double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) / 1e6,
            double(usage.ru_nvcsw + usage.ru_nivcsw)};
}

// User+system seconds of another process, from /proc.
double ChildCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14 || i == 15)
            ticks += std::atof(field.c_str());
        if (i == 15)
            break;
    }
    return ticks / double(::sysconf(_SC_CLK_TCK));
}

long MaxRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Case {
    Case(std::string n, std::function<bool()> r, pid_t s) : name(std::move(n)), run(std::move(r)), server(s) {}
    std::string name;
    std::function<bool()> run;
    pid_t server;
    std::vector<double> mbps, ratio, cpu, cpuRatio, user, system, switches, serverShare;
    long rssGrowthKb = 0;
};

void ClearSpool() {
    for (const auto& e : fs::directory_iterator(g_folder / "spool"))
        fs::remove_all(e.path());
}

struct Stats {
    double min, median, max;
};

Stats Of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {v.front(), median, v.back()};
}

} // namespace

int main() {
    std::size_t megabytes = 256;
    if (const char* mb = std::getenv("HV_BENCH_MB"))
        megabytes = std::size_t(std::atol(mb));
    int rounds = 5;
    if (const char* r = std::getenv("HV_BENCH_ROUNDS"))
        rounds = std::max(1, std::atoi(r));
    g_size = megabytes * 1024 * 1024;

    // Forked before any thread exists.
    pid_t sink = StartSink();
    if (sink <= 0)
        return 1;

    g_folder = fs::path(HV_BINARY_DIR) / "benchtmp" / "comm";
    fs::remove_all(g_folder);
    fs::create_directories(g_folder / "spool");
    g_document = g_folder / "document.bin";
    {
        std::ofstream out(g_document, std::ios::binary);
        std::vector<char> block(1 << 20);
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] = char((i * 131 + 17) & 0xFF);
        for (std::size_t i = 0; i < megabytes; ++i)
            out.write(block.data(), std::streamsize(block.size()));
    }
    int fds[2];
    if (::pipe(fds) != 0)
        return 1;
    pid_t printServer = Spawn(
        {HV_BINARY_DIR "/bin/printserver", "--address", kPrintServerAddress, "--spool", (g_folder / "spool").string()},
        fds[1]);
    ::close(fds[1]);
    // The server prints one line once it listens; on a taken address it exits instead.
    std::string line;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        line.push_back(c);
    if (line.rfind("printserver: listening", 0) != 0) {
        std::fprintf(stderr, "the stand-in server could not listen on %s\n", kPrintServerAddress.c_str());
        ::kill(sink, SIGKILL);
        return 1;
    }
    curl_global_init(CURL_GLOBAL_DEFAULT);
    hv::comm::SetPostFunction(&Post);

    std::vector<Case> cases = {
        {"plain", [] { return PlainJob(kSinkAddress); }, sink},
        {"library", [] { return LibraryJob(kSinkAddress); }, sink},
        {"window", [] { return WindowJob(kSinkAddress); }, sink},
        {"curl-job", [] { return CurlJob(kSinkAddress); }, sink},
        {"curl-post", [] { return CurlSinglePost(kSinkAddress); }, sink},
        {"library@ps", [] { return LibraryJob(kPrintServerAddress); }, printServer},
        {"curl-job@ps", [] { return CurlJob(kPrintServerAddress); }, printServer},
    };
    // HV_BENCH_CASES="library curl-job" keeps the anchor and the cases named.
    if (const char* only = std::getenv("HV_BENCH_CASES")) {
        const std::string names = std::string(" ") + only + " ";
        std::erase_if(cases, [&](const Case& k) {
            return k.name != "plain" && names.find(" " + k.name + " ") == std::string::npos;
        });
    }
    bool failed = false;
    // One unmeasured round warms the page cache and the servers.
    for (int round = -1; round < rounds; ++round) {
        // Every other round runs the cases in the opposite order, so that none always follows the same one.
        std::vector<Case*> order;
        for (Case& k : cases)
            order.push_back(&k);
        if (round % 2 != 0)
            std::reverse(order.begin(), order.end());
        for (Case* k : order) {
            const long rssBefore = MaxRssKb();
            const Usage usageBefore = ProcessUsage();
            const double serverBefore = ChildCpuSeconds(k->server);
            const auto start = std::chrono::steady_clock::now();
            const bool ok = k->run();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const Usage used = ProcessUsage() - usageBefore;
            const double server = ChildCpuSeconds(k->server) - serverBefore;
            k->rssGrowthKb = std::max(k->rssGrowthKb, MaxRssKb() - rssBefore);
            if (k->server == printServer)
                ClearSpool();
            if (!ok) {
                std::fprintf(stderr, "%s: the job failed\n", k->name.c_str());
                failed = true;
            }
            if (round < 0)
                continue;
            const double per256 = 256.0 * 1048576.0 / double(g_size);
            k->mbps.push_back(double(g_size) / 1048576.0 / seconds);
            k->cpu.push_back((used.user + used.system) * per256);
            k->user.push_back(used.user * per256);
            k->system.push_back(used.system * per256);
            k->switches.push_back(used.switches);
            k->serverShare.push_back(server / seconds);
        }
        if (round < 0)
            continue;
        for (Case& k : cases) {
            k.ratio.push_back(k.mbps.back() / cases[0].mbps.back());
            k.cpuRatio.push_back(k.cpu.back() / cases[0].cpu.back());
        }
    }
    std::printf("%d MB, %d rounds; ratio = MB/s over the plain-socket anchor's in the same round, CPU ratio = "
                "user+system s over the anchor's in the same round\n",
                int(megabytes), rounds);
    std::printf("%-12s %27s %24s %27s %24s %15s %15s %9s %8s %9s\n", "case", "MB/s min/median/max",
                "ratio min/median/max", "CPU s/256MB min/median/max", "CPU ratio min/median/max", "user s median",
                "system s median", "switches", "server", "peak+ MB");
    for (const Case& k : cases) {
        Stats m = Of(k.mbps), r = Of(k.ratio), u = Of(k.cpu), c = Of(k.cpuRatio), s = Of(k.serverShare);
        std::printf("%-12s %8.0f %8.0f %9.0f %7.2f %7.2f %8.2f %8.3f %8.3f %9.3f %7.2f %7.2f %8.2f %15.3f %15.3f %9.0f "
                    "%7.0f%% %9.1f\n",
                    k.name.c_str(), m.min, m.median, m.max, r.min, r.median, r.max, u.min, u.median, u.max, c.min,
                    c.median, c.max, Of(k.user).median, Of(k.system).median, Of(k.switches).median, s.median * 100,
                    double(k.rssGrowthKb) / 1024.0);
    }
    if (!g_windowThreadCpu.empty())
        std::printf("window: CPU s of the window's thread taking and dispatching the messages (median): %.3f\n",
                    Of(g_windowThreadCpu).median);
    std::printf("peak resident memory of this process: %.1f MB\n", double(MaxRssKb()) / 1024.0);

    QuorilFinalize();
    ::kill(printServer, SIGTERM);
    ::waitpid(printServer, nullptr, 0);
    ::kill(sink, SIGKILL);
    ::waitpid(sink, nullptr, 0);
    fs::remove_all(g_folder);
    curl_global_cleanup();
    return failed ? 1 : 0;
}
