// A small client that sends one document to a print server the way the program sends a job:
//   sendjob SERVER DOCUMENT [--printer NAME] [--option KEY=VALUE]...
// Without --printer it takes the first printer the server lists. Exits non-zero when the job fails.

#include "comm/HVTSS_Diveriz.h"
#include "comm/QuorilForm.h"
#include "comm/QuorilPlatform.h"
#include "platform/base/files.h"

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

// The messages the library posts to our "window", taken in order by the main thread.
std::mutex g_mutex;
// g_ready is signalled once per queued message.
std::condition_variable g_ready;
std::deque<std::pair<WPARAM, LPARAM>> g_queue;
// This is not a real window. It is a token value that Post compares against, so only messages
// addressed to it are accepted.
HWND const kWindow = reinterpret_cast<HWND>(1);

// Installed through SetPostFunction, this replaces the library's message posting. Any other window
// or message is refused with FALSE. The lock guards g_queue, which NextMessage drains on the main
// thread.
BOOL Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window != kWindow || message != hv::comm::UploadMessage())
        return FALSE;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_queue.emplace_back(wParam, lParam);
    g_ready.notify_one();
    return TRUE;
}

std::pair<WPARAM, LPARAM> NextMessage() {
    std::unique_lock<std::mutex> lock(g_mutex);
    // The predicate makes the wait survive spurious wakeups and return at once when messages are
    // already queued.
    g_ready.wait(lock, [] { return !g_queue.empty(); });
    auto message = g_queue.front();
    g_queue.pop_front();
    return message;
}

// Waits for the finished message of the job, printing progress; its result code.
long WaitForJob(WORD id) {
    for (;;) {
        auto [wParam, lParam] = NextMessage();
        // The high 16 bits of wParam carry the job id, and messages for other ids are dropped. A
        // low half of 0 marks the finished message, whose lParam is the result code.
        if ((wParam >> 16) != id)
            continue;
        if ((wParam & 0xFFFF) == 0)
            return long(lParam);
        std::uint32_t value = std::uint32_t(lParam);
        // Progress with the top bit set counts kilobytes in the low 31 bits. For example,
        // 0x80000010 prints "sent 16 KB"; otherwise the value is bytes.
        if (value & 0x80000000u)
            std::printf("  sent %u KB\n", value & 0x7FFFFFFFu);
        else
            std::printf("  sent %u bytes\n", value);
    }
}

void CopyField(char* field, std::size_t size, const std::string& text) {
    // strncpy leaves no terminator when the text fills the field, so the last byte is forced to
    // '\0'. With size 8, "ZT-PW4410-1" becomes "ZT-PW44". The size must be at least 1.
    std::strncpy(field, text.c_str(), size - 1);
    field[size - 1] = '\0';
}

const char* ResultText(long code) {
    switch (code) {
    case 0:
        return "finished";
    case 2:
        return "the server refused the job";
    case 3:
        return "the server refused the printer";
    default:
        // Any other code, including negative ones, falls here.
        return "failed (no answer, or a transport or file error)";
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: sendjob SERVER DOCUMENT [--printer NAME] [--option KEY=VALUE]...\n");
        return 2;
    }
    std::string address = argv[1];
    // The library takes paths as the system writes them (CP932); the shell gives UTF-8.
    CString documentText = hv::FromOsPath(argv[2]);
    std::string document(static_cast<LPCTSTR>(documentText), size_t(documentText.GetLength()));
    std::string printer;
    std::vector<std::string> options;
    for (int i = 3; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "sendjob: missing value after %s\n", arg.c_str());
            return 2;
        }
        if (arg == "--printer") {
            printer = argv[++i];
        } else if (arg == "--option") {
            std::string item = argv[++i];
            size_t eq = item.find('=');
            // Only the value after the first '=' is form-encoded; the key and '=' are kept as
            // given. An item without '=' is passed unchanged.
            options.push_back(
                eq == std::string::npos ? item : item.substr(0, eq + 1) + hv::comm::UrlEncodeForm(item.substr(eq + 1)));
        } else {
            std::fprintf(stderr, "sendjob: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    // This must precede the first Quoril call so that every message reaches g_queue.
    hv::comm::SetPostFunction(&Post);

    // Value-initialisation zeroes every field not copied below.
    QuorilServer server{};
    CopyField(server.serverAddress, sizeof server.serverAddress, address);
    CopyField(server.destinationName, sizeof server.destinationName, "demo");

    if (printer.empty()) {
        WORD id = QuorilPrinterList(&server, kWindow);
        long code = WaitForJob(id);
        std::vector<char> names(4096);
        if (code != 0 || !QuorilGetPrinterList(id, names.data(), int(names.size())) || names[0] == '\0') {
            std::fprintf(stderr, "sendjob: the server %s listed no printer (%s)\n", address.c_str(), ResultText(code));
            QuorilFinalize();
            return 1;
        }
        // names.data() reads only up to the first NUL, so the first listed name is taken.
        printer = names.data();
    }
    CopyField(server.printerName, sizeof server.printerName, printer);
    std::string title = hv::comm::DocumentTitle(document);
    CopyField(server.jobName, sizeof server.jobName, title);
    if (options.empty())
        options = {"OUT_FACE=0", "OUT_BOTH=0"};
    options.push_back("JOB_NAME=" + hv::comm::UrlEncodeForm(title));
    int count = int(options.size());

    std::printf("Sending %s to printer \"%s\" on %s\n", document.c_str(), printer.c_str(), address.c_str());
    WORD id = QuorilUpload(&server, options.data(), &count, document.c_str(), kWindow);
    long code = WaitForJob(id);
    std::printf("Job %u: %s (code %ld)\n", unsigned(id), ResultText(code), code);
    QuorilFinalize();
    // Only result code 0 gives a zero exit status.
    return code == 0 ? 0 : 1;
}
