#include "comm/QuorilJob.h"

#include "comm/QuorilPlatform.h"

#include <cstring>

namespace hv::comm {
namespace {

WORD g_counter = 0;

} // namespace

JobMap& Jobs() {
    static JobMap jobs;
    return jobs;
}

WORD NextJobId() {
    for (int tries = 0; tries < 65535; ++tries) {
        ++g_counter;
        if (g_counter == 0)
            g_counter = 1;
        // After the wrap an id may still name a kept job; giving it again would hide that job.
        if (Jobs().find(g_counter) == Jobs().end())
            return g_counter;
    }
    return 0;
}

void SetJobIdCounter(WORD value) {
    g_counter = value;
}

std::unique_ptr<QuorilJob> CreateJob(const QuorilServer* server, const std::string* options, const int* optionCount,
                                     const char* documentPath) {
    WORD id = NextJobId();
    if (id == 0)
        return nullptr;
    auto job = std::make_unique<QuorilJob>();
    job->id = id;
    if (server)
        std::memcpy(&job->server, server, sizeof(QuorilServer));
    if (documentPath)
        job->documentPath = documentPath;
    if (options && optionCount && *optionCount > 0)
        job->options.assign(options, options + *optionCount);
    return job;
}

void NotifyJob(WORD id, HWND window, QuorilNotifyFunction function, unsigned kind, LPARAM lParam, UINT message) {
    unsigned wParam = (unsigned(id) << 16) | kind;
    if (function)
        function(wParam, long(lParam));
    else
        PostToWindow(window, message ? message : UploadMessage(), WPARAM(wParam), lParam);
}

WORD StartJob(std::unique_ptr<QuorilJob> job, Worker worker) {
    QuorilJob* record = job.get();
    WORD id = record->id;
    // The job is kept before its worker runs, so that a cancel prompted by its first notification
    // (handled while this thread may not have come back yet) finds it.
    Jobs()[id] = std::move(job);
    record->workerThread = std::thread(worker, record);
    return id;
}

} // namespace hv::comm
