// A program that ends as the sender does: it starts an upload, cancels it at its first progress message,
// calls QuorilFinalize and exits the moment that returns, so that a worker still running is gone with
// the process. The test reads what reached the server from the server's log afterwards.
// Arguments: the server's address, the document, the cancel's grace and QuorilFinalize's time in
// milliseconds. Prints "finalized" once QuorilFinalize has returned; exits with 2 for wrong arguments
// and 3 when no progress came within the tests' bound.

#include "comm/HVTSS_Diveriz.h"
#include "comm/QuorilJob.h"
#include "comm/QuorilPlatform.h"
#include "tests/support/Waits.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {

std::mutex g_mutex;
std::condition_variable g_changed;
bool g_progressed = false;

BOOL Post(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message != hv::comm::UploadMessage())
        return FALSE;
    if ((wParam & 0xFFFF) == kQuorilKindProgress) {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_progressed = true;
        g_changed.notify_all();
    }
    return TRUE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5)
        return 2;
    hv::comm::JobLimits& limits = hv::comm::Limits();
    // Only the cancel's grace and QuorilFinalize's own time can end the waits on the server.
    limits.idle = std::chrono::seconds(600);
    limits.request = std::chrono::seconds(600);
    limits.cancelGrace = std::chrono::milliseconds(std::atoi(argv[3]));
    limits.finalize = std::chrono::milliseconds(std::atoi(argv[4]));
    hv::comm::SetPostFunction(&Post);

    QuorilServer server{};
    std::strncpy(server.serverAddress, argv[1], sizeof server.serverAddress - 1);
    std::strncpy(server.printerName, "ZT-PW4410-1", sizeof server.printerName - 1);
    std::string options[] = {"JOB_NAME=t"};
    int count = 1;
    const WORD id = QuorilUpload(&server, options, &count, argv[2], reinterpret_cast<HWND>(0x1234));
    {
        std::unique_lock<std::mutex> lock(g_mutex);
        if (!g_changed.wait_for(lock, hv::testing::kWorkerBound, [] { return g_progressed; }))
            _exit(3);
    }
    QuorilCancel(id);
    QuorilFinalize();
    std::fputs("finalized\n", stdout);
    std::fflush(stdout);
    _exit(0);
}
