#include "comm/QuorilJob.h"

#include "comm/QuorilPlatform.h"
#include "platform/base/sync.h"

#include <cstring>

namespace hv::comm {
namespace {

WORD g_counter = 0;
std::function<void(QuorilJob&)> g_cancelStepHook; // read under the job map's lock

} // namespace

JobLimits& Limits() {
    static JobLimits limits;
    return limits;
}

JobMap& Jobs() {
    static JobMap jobs;
    return jobs;
}

std::mutex& JobsMutex() {
    static std::mutex mutex;
    return mutex;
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

void SetCancelStepHookForTests(std::function<void(QuorilJob&)> hook) {
    std::lock_guard<std::mutex> lock(JobsMutex());
    g_cancelStepHook = std::move(hook);
}

void CancelStepHook(QuorilJob& job) {
    if (g_cancelStepHook)
        g_cancelStepHook(job);
}

std::unique_ptr<QuorilJob> CreateJob(const QuorilServer* server, const std::string* options, const int* optionCount,
                                     const char* documentPath) {
    WORD id;
    {
        std::lock_guard<std::mutex> lock(JobsMutex());
        id = NextJobId();
    }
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
    // The job stands in the map before its worker runs, so a cancel from the first progress report
    // finds it.
    std::lock_guard<std::mutex> lock(JobsMutex());
    Jobs()[id] = std::move(job);
    // The worker posts its progress to the caller's window: a modal loop waits for it while it runs.
    record->workerThread = std::thread([worker, record, end = record->workerEnd, running = hv::WorkerActivity()] {
        worker(record);
        std::unique_ptr<QuorilJob> left;
        std::lock_guard<std::mutex> lock(end->mutex);
        end->ended = true;
        end->signalled.notify_all();
        left = std::move(end->left);
    });
    return id;
}

} // namespace hv::comm
