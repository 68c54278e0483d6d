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
    if (it->second->printerList)
        it->second->abandoned->store(true);
    return 1;
}

void QuorilFinalize() {
    // Waiting for each worker before its record goes: a running upload finishes first, while a printer
    // list, whose names nobody reads after this, stops waiting on its server. The map is taken out
    // under the lock and the workers are joined outside it, since a worker may call an export.
    JobMap jobs;
    {
        std::lock_guard<std::mutex> lock(JobsMutex());
        jobs.swap(Jobs());
    }
    for (auto& [id, job] : jobs)
        job->abandoned->store(true);
    for (auto& [id, job] : jobs)
        if (job->workerThread.joinable())
            job->workerThread.join();
}
