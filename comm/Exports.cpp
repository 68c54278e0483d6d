#include "comm/CDropJobSave.h"
#include "comm/CDropListPrinters.h"
#include "comm/CDropUpLoad.h"
#include "comm/HVTSS_Diveriz.h"
#include "comm/QuorilJob.h"

#include <cstring>

using namespace hv::comm;

WORD CDropUpLoad::Start(const QuorilServer* server, const std::string* options, const int* optionCount,
                        const char* documentPath, HWND notifyWindow) {
    auto job = CreateJob(server, options, optionCount, documentPath);
    if (!job)
        return 0;
    job->notifyWindow = notifyWindow;
    return StartJob(std::move(job), &UploadWorker);
}

WORD CDropUpLoad::StartWithCallback(const QuorilServer* server, const std::string* options, const int* optionCount,
                                    const char* documentPath, QuorilNotifyFunction notify) {
    auto job = CreateJob(server, options, optionCount, documentPath);
    if (!job)
        return 0;
    job->notifyFunction = notify;
    return StartJob(std::move(job), &UploadWorker);
}

WORD CDropListPrinters::Start(const QuorilServer* server, HWND notifyWindow) {
    auto job = CreateJob(server, nullptr, nullptr, nullptr);
    if (!job)
        return 0;
    job->notifyWindow = notifyWindow;
    job->printerList = true;
    return StartJob(std::move(job), &PrinterListWorker);
}

int CDropListPrinters::CopyNames(WORD id, char* buffer, int bufferSize) {
    std::lock_guard<std::mutex> lock(JobsMutex());
    auto it = Jobs().find(id);
    if (it == Jobs().end() || !buffer)
        return 0;
    long long total = 0;
    char* out = buffer;
    for (const auto& name : it->second->printerNames) {
        total += (long long)name.size() + 1;
        if (total + 1 > bufferSize)
            return 0;
        std::memcpy(out, name.c_str(), name.size() + 1);
        out += name.size() + 1;
    }
    if (bufferSize < 1)
        return 0;
    *out = '\0';
    return 1;
}

WORD QuorilUpload(const QuorilServer* server, const std::string* options, const int* optionCount,
                  const char* documentPath, HWND notifyWindow) {
    CDropUpLoad upload;
    return upload.Start(server, options, optionCount, documentPath, notifyWindow);
}

WORD QuorilUpload(const QuorilServer*, const std::string*, const int*, const char*, QuorilNotifyFunction) {
    return 0;
}

WORD QuorilJobSave(const QuorilServer* server, const std::string* options, const int* optionCount,
                   const char* documentPath, HWND owner, char* directory) {
    CDropJobSave save;
    return save.Save(server, options, optionCount, documentPath, owner, directory);
}

WORD QuorilPrinterList(const QuorilServer* server, HWND notifyWindow) {
    CDropListPrinters list;
    return list.Start(server, notifyWindow);
}

WORD QuorilPrinterList(const QuorilServer*, QuorilNotifyFunction) {
    return 0;
}

int QuorilGetPrinterList(WORD id, char* buffer, int bufferSize) {
    CDropListPrinters list;
    return list.CopyNames(id, buffer, bufferSize);
}

int QuorilCancel(WORD id) {
    std::lock_guard<std::mutex> lock(JobsMutex());
    auto it = Jobs().find(id);
    if (it == Jobs().end())
        return 0;
    it->second->cancelEvent.Set();
    if (it->second->printerList) {
        it->second->stop->AbortNow();
    } else {
        // Marked before the deadline is armed: a worker whose request the deadline stops then always finds
        // the job cancelled, and cancels its session on the server.
        it->second->cancelled.store(true);
        CancelStepHook(*it->second);
        it->second->cancelDeadline->AbortAfter(Limits().cancelGrace);
    }
    return 1;
}

void QuorilFinalize() {
    // The program is ending: each worker gets a bounded time to finish. A running upload whose server
    // answers in time still ends as it would, a request still waiting at three quarters of the time is
    // stopped, and a printer list, whose names nobody reads after this, stops at once. A cancelled upload
    // is left to its cancel's own bounds, so that its QR_CANCEL is not stopped before it goes out (a
    // program that sends directly ends right after a cancel). A worker still running when its time is up
    // is left to itself with its requests stopped: nothing reaches a server once QuorilFinalize has
    // returned. The map is taken out under the lock and the workers are waited for outside it, since a
    // worker may call an export.
    JobMap jobs;
    {
        std::lock_guard<std::mutex> lock(JobsMutex());
        jobs.swap(Jobs());
    }
    const auto limit = Limits().finalize;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The awaited reply's grace, then the QR_CANCEL's own.
    const auto cancelledDeadline = deadline + 2 * Limits().cancelGrace;
    for (auto& [id, job] : jobs) {
        if (job->printerList)
            job->stop->AbortNow();
        else if (!job->cancelled.load())
            job->stop->AbortAfter(limit * 3 / 4);
    }
    for (auto& [id, job] : jobs) {
        // A job save waits on no server: it is waited for to its end, so that its file is whole.
        if (!job->jobFilePath.empty()) {
            if (job->workerThread.joinable())
                job->workerThread.join();
            continue;
        }
        bool ended = false;
        {
            WorkerEnd& end = *job->workerEnd;
            std::unique_lock<std::mutex> lock(end.mutex);
            ended = end.signalled.wait_until(lock, job->cancelled.load() ? cancelledDeadline : deadline,
                                             [&end] { return end.ended; });
        }
        if (ended || !job->workerThread.joinable()) {
            if (job->workerThread.joinable())
                job->workerThread.join();
        } else {
            // A worker held past every bound (in a file system that does not answer) is left to itself
            // with its record, which it frees when it returns rather than have it freed under it. Its
            // requests are stopped for good, so that it sends nothing once the program has gone on to
            // its end (a cancel's grace, rearmed for its QR_CANCEL, does not lift this stop).
            job->stop->AbortNow();
            job->workerThread.detach();
            WorkerEnd& end = *job->workerEnd;
            std::lock_guard<std::mutex> lock(end.mutex);
            if (!end.ended)
                end.left = std::move(job);
        }
    }
}
