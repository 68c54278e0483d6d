// Upload throughput and memory: a document (256 MB unless HV_BENCH_MB says otherwise) sent by the
// communication library to the stand-in server on loopback, and the same bytes sent by the curl
// program to the same server. Run by hand: build/bin/comm_bench
// Reports MB/s and the peak resident memory of the sending process. A third case speaks the library's
// chunked session with libcurl directly, to tell the protocol's cost from the library's.

#include "comm/HVTSS_Diveriz.h"
#include "comm/QuorilPlatform.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kAddress = "127.0.0.250";
fs::path g_folder;
fs::path g_document;
std::size_t g_size = 0;
pid_t g_server = 0;

std::mutex g_mutex;
std::condition_variable g_done;
long g_result = -1;

BOOL Post(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != hv::comm::UploadMessage() || (wParam & 0xFFFF) != 0)
        return TRUE;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_result = long(lParam);
    g_done.notify_all();
    return TRUE;
}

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

long MaxRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void ClearSpool() {
    for (const auto& e : fs::directory_iterator(g_folder / "spool"))
        fs::remove_all(e.path());
}

void BM_LibraryUpload(benchmark::State& state) {
    hv::comm::SetPostFunction(&Post);
    QuorilServer server{};
    std::strcpy(server.serverAddress, kAddress.c_str());
    std::strcpy(server.printerName, "ZT-PW4410-1");
    std::vector<std::string> options = {"JOB_NAME=bench"};
    int count = 1;
    long before = MaxRssKb();
    for (auto _ : state) {
        g_result = -1;
        WORD id = QuorilUpload(&server, options.data(), &count, g_document.c_str(), reinterpret_cast<HWND>(1));
        std::unique_lock<std::mutex> lock(g_mutex);
        g_done.wait(lock, [] { return g_result >= 0; });
        if (g_result != 0)
            state.SkipWithError("upload failed");
        (void)id;
    }
    QuorilFinalize();
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(g_size));
    state.counters["peak_rss_MB"] = double(MaxRssKb()) / 1024.0;
    state.counters["rss_growth_MB"] = double(MaxRssKb() - before) / 1024.0;
    ClearSpool();
}

// The same session by the curl program: the document goes as one QR_IMAGE body streamed from a file
// holding the form text and the document bytes.
void BM_CurlUpload(benchmark::State& state) {
    const std::string cgi = "http://" + kAddress + "/cgi-bin/quoril.dll";
    long peakKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path reply = g_folder / "start.txt";
        {
            int fd = ::open(reply.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            pid_t p =
                Spawn({"curl", "-s", "--http1.0", "-d",
                       "X_PROTOCOL=100&X_COMMAND=QR_START&X_CLIENT=curl&X_FILE_SERVER_SETTING=1&OUT_DEVC=ZT-PW4410-1"
                       "&NOUI_USR=bench&DOC_NAME=curl.bin",
                       cgi},
                      fd);
            ::waitpid(p, nullptr, 0);
            ::close(fd);
        }
        std::ifstream in(reply);
        std::string line, session;
        while (std::getline(in, line))
            if (line.rfind("Y_SESSION=", 0) == 0)
                session = line.substr(10, line.find('\r') - 10);
        fs::path body = g_folder / "curl-body.bin";
        {
            std::ofstream out(body, std::ios::binary);
            out << "X_PROTOCOL=100&X_COMMAND=QR_IMAGE&X_SESSION=" << session << "&X_FILEPOS=0&X_FILESIZE=" << g_size
                << "&X_FILEDATA=";
            std::ifstream doc(g_document, std::ios::binary);
            out << doc.rdbuf();
        }
        state.ResumeTiming();
        // GNU time reports the peak memory of curl itself (a child spawned from here would inherit ours).
        fs::path peakFile = g_folder / "curl-peak.txt";
        pid_t p =
            Spawn({"/usr/bin/time", "-f", "%M", "-o", peakFile.string(), "curl", "-s", "-o", "/dev/null", "--http1.0",
                   "-X", "POST", "-H", "Content-Type: application/x-www-form-urlencoded", "-T", body.string(), cgi});
        ::waitpid(p, nullptr, 0);
        long kb = 0;
        std::ifstream(peakFile) >> kb;
        peakKb = std::max(peakKb, kb);
        state.PauseTiming();
        pid_t e = Spawn({"curl", "-s", "-o", "/dev/null", "--http1.0", "-d",
                         "X_PROTOCOL=100&X_COMMAND=QR_END&X_SESSION=" + session, cgi});
        ::waitpid(e, nullptr, 0);
        fs::remove(body);
        ClearSpool();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(g_size));
    state.counters["peak_rss_MB"] = double(peakKb) / 1024.0;
}

// The same chunked session as the library's, spoken with libcurl directly: one POST per chunk of at
// most 1,024,000 bytes, each body streamed from the file behind its form text.
struct ChunkBody {
    std::string head;
    std::size_t headSent = 0;
    std::FILE* file = nullptr;
    std::size_t left = 0;
};

size_t ReadChunk(char* buffer, size_t size, size_t count, void* user) {
    auto* body = static_cast<ChunkBody*>(user);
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

std::string PostForm(CURL* easy, const std::string& url, ChunkBody& body, std::size_t length) {
    std::string reply;
    curl_easy_reset(easy);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(length));
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &ReadChunk);
    curl_easy_setopt(easy, CURLOPT_READDATA, &body);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CollectReply);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_perform(easy);
    return reply;
}

void BM_LibcurlChunked(benchmark::State& state) {
    const std::string cgi = "http://" + kAddress + "/cgi-bin/quoril.dll";
    CURL* easy = curl_easy_init();
    for (auto _ : state) {
        ChunkBody start;
        start.head = "X_PROTOCOL=100&X_COMMAND=QR_START&X_CLIENT=curl&X_FILE_SERVER_SETTING=1&OUT_DEVC=ZT-PW4410-1"
                     "&NOUI_USR=bench&DOC_NAME=chunked.bin";
        std::string reply = PostForm(easy, cgi, start, start.head.size());
        std::string session = reply.substr(reply.find("Y_SESSION=") + 10);
        session = session.substr(0, session.find('\r'));
        std::FILE* file = std::fopen(g_document.c_str(), "rb");
        for (std::size_t position = 0; position < g_size; position += 1024000) {
            ChunkBody chunk;
            chunk.left = std::min<std::size_t>(1024000, g_size - position);
            chunk.file = file;
            chunk.head = "X_PROTOCOL=100&X_COMMAND=QR_IMAGE&X_SESSION=" + session +
                         "&X_FILEPOS=" + std::to_string(position) + "&X_FILESIZE=" + std::to_string(chunk.left) +
                         "&X_FILEDATA=";
            std::size_t length = chunk.head.size() + chunk.left;
            if (PostForm(easy, cgi, chunk, length).find("Y_RESULT=0") == std::string::npos)
                state.SkipWithError("chunk refused");
        }
        std::fclose(file);
        ChunkBody end;
        end.head = "X_PROTOCOL=100&X_COMMAND=QR_END&X_SESSION=" + session;
        PostForm(easy, cgi, end, end.head.size());
        state.PauseTiming();
        ClearSpool();
        state.ResumeTiming();
    }
    curl_easy_cleanup(easy);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(g_size));
}

BENCHMARK(BM_LibraryUpload)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_CurlUpload)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_LibcurlChunked)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    std::size_t megabytes = 256;
    if (const char* mb = std::getenv("HV_BENCH_MB"))
        megabytes = std::size_t(std::atol(mb));
    g_size = megabytes * 1024 * 1024;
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
    g_server = Spawn(
        {HV_BINARY_DIR "/bin/printserver", "--address", kAddress, "--spool", (g_folder / "spool").string()}, fds[1]);
    ::close(fds[1]);
    // The server prints one line once it listens; on a taken address it exits instead.
    std::string line;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        line.push_back(c);
    if (line.rfind("printserver: listening", 0) != 0) {
        std::fprintf(stderr, "the stand-in server could not listen on %s\n", kAddress.c_str());
        ::waitpid(g_server, nullptr, 0);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ::kill(g_server, SIGTERM);
    ::waitpid(g_server, nullptr, 0);
    fs::remove_all(g_folder);
    return 0;
}
