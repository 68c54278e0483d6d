#pragma once
// The library's record of one started request, the job map and the id counter.

#include "comm/QuorilTypes.h"
#include "platform/net/Http.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hv::comm {

// Auto-reset cancel flag: set by QuorilCancel, consumed by the first test that sees it.
class CancelEvent {
public:
    void Set() { signalled_.store(true); }
    bool TestAndReset() { return signalled_.exchange(false); }

private:
    std::atomic<bool> signalled_{false};
};

// How long the requests of a job may wait on the server, and how often its progress goes out; tests
// change them.
struct JobLimits {
    std::chrono::milliseconds idle{60000};     // without any progress
    std::chrono::milliseconds request{120000}; // one request as a whole, however steadily the server sends
    // A cancel lets the reply being awaited arrive for this long (a healthy server's answer is still read);
    // the QR_CANCEL that follows has as long again of its own, however much of the first it finds spent.
    std::chrono::milliseconds cancelGrace{2000};
    // QuorilFinalize gives the running jobs this time whatever the servers do: requests still waiting at
    // three quarters of it are stopped. A cancelled upload is not stopped, its cancel bounds it already:
    // it is waited for two graces longer, so that its QR_CANCEL still reaches the server when the program
    // ends right after the cancel. A worker that has not ended by then (held in a file system that does
    // not answer) is left to itself with its requests stopped, so that it sends nothing more. A job save
    // is waited for to its end.
    std::chrono::milliseconds finalize{2000};
    // A window hears of the blocks sent at most this often while they go out; what is held back is handed
    // over when a request waits on the server (see ProgressBatch in Workers.cpp). A test makes it long, so
    // that only that hand-over reaches the window.
    std::chrono::milliseconds progressInterval{20};
};
JobLimits& Limits();

struct QuorilJob;

// Set once a job's worker has returned; QuorilFinalize waits for it with a deadline.
struct WorkerEnd {
    std::mutex mutex;
    std::condition_variable signalled;
    bool ended = false;
    // The record of a worker that QuorilFinalize left to itself: freed by the worker when it returns.
    std::unique_ptr<QuorilJob> left;
};

struct QuorilJob {
    WORD id = 0;
    QuorilServer server{};
    std::vector<std::string> options;
    std::string documentPath;
    CancelEvent cancelEvent;
    std::thread workerThread;
    std::vector<std::string> printerNames;
    HWND notifyWindow = nullptr;
    QuorilNotifyFunction notifyFunction = nullptr;
    std::string jobFilePath;
    // A printer-list job: a cancel stops its request at once (an upload's cancel is its own request).
    bool printerList = false;
    // Stopped by QuorilFinalize, and by QuorilCancel of a printer list: a request whose answer nobody can
    // read any more stops waiting on the server. Never lifted: a worker that QuorilFinalize leaves behind
    // sends nothing more.
    std::shared_ptr<hv::net::AbortSignal> stop = std::make_shared<hv::net::AbortSignal>();
    // Given a deadline by QuorilCancel of an upload: the reply being awaited may still arrive within the
    // grace, then the request stops and the job ends as cancelled.
    std::shared_ptr<hv::net::AbortSignal> cancelDeadline = std::make_shared<hv::net::AbortSignal>();
    // Set by QuorilCancel before it arms the deadline, and never cleared (the cancel event is consumed by
    // the test that sees it): the upload's session on the server is to be cancelled, whatever request the
    // deadline cuts.
    std::atomic<bool> cancelled{false};
    std::shared_ptr<WorkerEnd> workerEnd = std::make_shared<WorkerEnd>();

    QuorilJob() = default;
    QuorilJob(const QuorilJob&) = delete;
    QuorilJob& operator=(const QuorilJob&) = delete;
    // A record is never freed under a running worker.
    ~QuorilJob() {
        if (workerThread.joinable())
            workerThread.join();
    }
};

using JobMap = std::map<WORD, std::unique_ptr<QuorilJob>>;
JobMap& Jobs();
// Guards the job map: exports may be called from a job's worker or callback while another thread starts
// a job.
std::mutex& JobsMutex();

// The next id: 1, 2, ... 65535, 1 ..., skipping ids whose jobs are still in the map; 0 when every id
// is taken.
WORD NextJobId();
// For tests: the counter's current value.
void SetJobIdCounter(WORD value);

// A new record with the next id and copies of the caller's data; null when no id is free.
std::unique_ptr<QuorilJob> CreateJob(const QuorilServer* server, const std::string* options, const int* optionCount,
                                     const char* documentPath);

// Posts (or calls the notify function with) one message of a job; message is the registered number,
// looked up when 0.
void NotifyJob(WORD id, HWND window, QuorilNotifyFunction function, unsigned kind, LPARAM lParam, UINT message = 0);

// For tests: called by QuorilCancel of an upload between marking the job cancelled and arming its
// deadline, with the job map's lock held; null for none.
void SetCancelStepHookForTests(std::function<void(QuorilJob&)> hook);
void CancelStepHook(QuorilJob& job);

using Worker = void (*)(QuorilJob* job);
// Starts the worker on the record and enters the job in the map; answers its id.
WORD StartJob(std::unique_ptr<QuorilJob> job, Worker worker);

void UploadWorker(QuorilJob* job);
void PrinterListWorker(QuorilJob* job);
void JobSaveWorker(QuorilJob* job);

} // namespace hv::comm
