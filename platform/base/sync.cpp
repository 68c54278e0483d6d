/*
 * Emulates Win32 events and threads, critical sections and the class-library lock and thread
 * objects with the standard library and POSIX threads. Each event and thread is a Waitable held by
 * shared_ptr in one process-wide table keyed by its handle. Waits, signals and thread start-up all
 * go through that table's single mutex and condition variable, and every woken wait re-checks its
 * objects. CreateThread and AfxBeginThread both go through StartThread, which registers the
 * handle, starts a detached std::thread and returns only once that thread has published its id.
 * Each such thread holds a WorkerActivity until its body returns, which feeds RunningWorkers and
 * the end observer.
 */
#include "platform/base/sync.h"

#include "platform/base/report.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <thread>
#include <unistd.h>
#include <sys/syscall.h>
#include <unordered_map>
#include <vector>

namespace {

// One lock and one condition for every waitable object: waits on several objects stay simple,
// and the program has few of them.
struct Kernel {
    std::mutex mutex;
    std::condition_variable changed;
    std::unordered_map<void*, std::shared_ptr<struct Waitable>> handles;
};
// Allocated once and never deleted, so detached threads and late CloseHandle calls still find the
// table while static objects are destroyed at exit.
Kernel& K() {
    static Kernel* kernel = new Kernel;
    return *kernel;
}

struct Waitable {
    virtual ~Waitable() = default;
    virtual bool Signalled() const = 0;
    // Called under the kernel mutex by a wait that succeeds on this object; the default changes
    // nothing, so a finished thread stays signalled for every waiter.
    virtual void Consume() {}
};

struct Event : Waitable {
    bool manual = false;
    bool signalled = false;
    bool Signalled() const override { return signalled; }
    // An auto-reset event clears itself here, so of several threads woken by one SetEvent only the
    // first to re-check under the mutex gets through.
    void Consume() override {
        if (!manual)
            signalled = false;
    }
};

struct Thread : Waitable {
    bool finished = false;
    bool suspended = false;
    DWORD exitCode = STILL_ACTIVE;
    DWORD id = 0;
    bool Signalled() const override { return finished; }
};

HANDLE Register(std::shared_ptr<Waitable> object) {
    Kernel& k = K();
    std::lock_guard lock(k.mutex);
    // The handle is the object's own address, unique while the table holds the object.
    void* h = object.get();
    k.handles.emplace(h, std::move(object));
    return h;
}

// Under k.mutex.
Waitable* Find(Kernel& k, HANDLE h) {
    auto it = k.handles.find(h);
    return it == k.handles.end() ? nullptr : it->second.get();
}

DWORD WaitImpl(DWORD count, const HANDLE* objects, bool waitAll, DWORD milliseconds) {
    if (count == 0 || !objects) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    Kernel& k = K();
    std::unique_lock lock(k.mutex);
    // Keep the objects alive while waiting, even if another thread closes a handle.
    std::vector<std::shared_ptr<Waitable>> held;
    for (DWORD i = 0; i < count; ++i) {
        auto it = k.handles.find(objects[i]);
        if (it == k.handles.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        held.push_back(it->second);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        // Succeeds only when every object is signalled at the same check, and then consumes them
        // all together; a partial set is left untouched.
        if (waitAll) {
            bool all = true;
            for (auto& o : held)
                all = all && o->Signalled();
            if (all) {
                for (auto& o : held)
                    o->Consume();
                return WAIT_OBJECT_0;
            }
        } else {
            // The lowest signalled index wins: with A and B both signalled, {A, B} returns
            // WAIT_OBJECT_0 and consumes only A.
            for (DWORD i = 0; i < count; ++i)
                if (held[i]->Signalled()) {
                    held[i]->Consume();
                    return WAIT_OBJECT_0 + i;
                }
        }
        // A zero timeout, or one that expired below, returns after exactly one check.
        if (milliseconds == 0)
            return WAIT_TIMEOUT;
        // Every signal notifies the shared condition, so the loop also wakes on unrelated changes
        // and simply re-checks.
        if (milliseconds == INFINITE)
            k.changed.wait(lock);
        else if (k.changed.wait_until(lock, deadline) == std::cv_status::timeout &&
                 std::chrono::steady_clock::now() >= deadline) {
            // One last look: the state may have changed with the timeout.
            milliseconds = 0;
        }
    }
}

DWORD ThisThreadId() {
    // The kernel thread id is never 0; StartThread relies on that to tell whether the new thread
    // has stored it yet.
    return DWORD(syscall(SYS_gettid));
}

std::atomic<int> g_workers{0};
std::atomic<void (*)()> g_workerEndObserver{nullptr};

// beforeEnd runs after the body and before the handle is signalled; what it returns runs after.
HANDLE StartThread(std::function<DWORD()> body, DWORD flags, LPDWORD threadId,
                   std::function<std::function<void()>()> beforeEnd = nullptr) {
    auto thread = std::make_shared<Thread>();
    thread->suspended = (flags & CREATE_SUSPENDED) != 0;
    // Registered before the thread exists, so the handle is valid and waitable before the body can
    // run.
    HANDLE handle = Register(thread);
    Kernel& k = K();
    // Held while the std::thread is made, so the new thread cannot store its id and notify before
    // this thread waits for it; that wait releases the mutex.
    std::unique_lock idLock(k.mutex);
    try {
        // mutable so the lambda can reset its WorkerActivity; the activity counts from before the
        // thread starts and is dropped with the lambda if starting fails.
        std::thread([thread, body = std::move(body), beforeEnd = std::move(beforeEnd),
                     activity = std::make_shared<hv::WorkerActivity>()]() mutable {
            Kernel& kk = K();
            {
                std::unique_lock lock(kk.mutex);
                thread->id = ThisThreadId();
                kk.changed.notify_all();
                // A CREATE_SUSPENDED thread blocks here until ResumeThread clears suspended and
                // notifies.
                kk.changed.wait(lock, [&] { return !thread->suspended; });
            }
            const DWORD code = body();
            // Stops counting before the handle is signalled, so a waiter that sees the thread
            // finished also sees RunningWorkers lowered.
            activity.reset();
            // Runs without the mutex, so it may call functions of this layer that take it.
            const std::function<void()> afterEnd = beforeEnd ? beforeEnd() : nullptr;
            {
                std::lock_guard lock(kk.mutex);
                thread->exitCode = code;
                thread->finished = true;
            }
            kk.changed.notify_all();
            // Runs once waiters have been woken; for AfxBeginThread it may delete the thread
            // object, so nothing afterwards touches it.
            if (afterEnd)
                afterEnd();
        }).detach();
    } catch (...) {
        // Any failure to start, std::system_error from std::thread included, removes the handle
        // while the mutex is still held and reports ERROR_NOT_ENOUGH_MEMORY.
        k.handles.erase(handle);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // Returns only once the id is stored, so *threadId is always filled; a suspended thread stores
    // it before it waits.
    k.changed.wait(idLock, [&] { return thread->id != 0; });
    if (threadId)
        *threadId = thread->id;
    return handle;
}

} // namespace

// The security attributes and the name are not used: each call makes a new, separate event.
HANDLE CreateEvent(void*, BOOL manualReset, BOOL initialState, LPCTSTR) {
    auto event = std::make_shared<Event>();
    event->manual = manualReset != FALSE;
    event->signalled = initialState != FALSE;
    return Register(event);
}

BOOL SetEvent(HANDLE h) {
    Kernel& k = K();
    {
        std::lock_guard lock(k.mutex);
        // dynamic_cast turns a thread handle away, so it fails with ERROR_INVALID_HANDLE like an
        // unknown one.
        auto* event = dynamic_cast<Event*>(Find(k, h));
        if (!event) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        event->signalled = true;
    }
    // Notified after the mutex is released; each waiter re-checks, and consumption under the mutex
    // decides whom an auto-reset event lets through.
    k.changed.notify_all();
    return TRUE;
}

BOOL ResetEvent(HANDLE h) {
    Kernel& k = K();
    std::lock_guard lock(k.mutex);
    auto* event = dynamic_cast<Event*>(Find(k, h));
    if (!event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // No notification: clearing a signal cannot complete any wait.
    event->signalled = false;
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) {
    return WaitImpl(1, &object, false, milliseconds);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* objects, BOOL waitAll, DWORD milliseconds) {
    return WaitImpl(count, objects, waitAll != FALSE, milliseconds);
}

BOOL CloseHandle(HANDLE object) {
    // Declared before the guard, so it is destroyed after it and the object's destructor, when
    // this was the last reference, runs outside the mutex; waits in progress and a running thread
    // keep their own references.
    std::shared_ptr<Waitable> dropped;
    Kernel& k = K();
    std::lock_guard lock(k.mutex);
    auto it = k.handles.find(object);
    if (it == k.handles.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    dropped = std::move(it->second);
    k.handles.erase(it);
    return TRUE;
}

HANDLE CreateThread(void*, SIZE_T, LPTHREAD_START_ROUTINE fn, LPVOID parameter, DWORD flags, LPDWORD threadId) {
    if (!fn) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return StartThread([fn, parameter] { return fn(parameter); }, flags, threadId);
}

DWORD ResumeThread(HANDLE h) {
    Kernel& k = K();
    DWORD previous;
    {
        std::lock_guard lock(k.mutex);
        auto* thread = dynamic_cast<Thread*>(Find(k, h));
        if (!thread) {
            SetLastError(ERROR_INVALID_HANDLE);
            return DWORD(-1);
        }
        // There is no suspend count: 1 for a suspended thread, 0 otherwise, so a second call
        // returns 0.
        previous = thread->suspended ? 1 : 0;
        thread->suspended = false;
    }
    // notify_all, because the new thread waits on the condition that every waiter shares.
    k.changed.notify_all();
    return previous;
}

BOOL GetExitCodeThread(HANDLE h, LPDWORD exitCode) {
    Kernel& k = K();
    std::lock_guard lock(k.mutex);
    auto* thread = dynamic_cast<Thread*>(Find(k, h));
    if (!thread || !exitCode) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *exitCode = thread->finished ? thread->exitCode : STILL_ACTIVE;
    return TRUE;
}

DWORD GetCurrentThreadId() {
    return ThisThreadId();
}
DWORD GetCurrentProcessId() {
    return DWORD(getpid());
}

void InitializeCriticalSection(LPCRITICAL_SECTION cs) {
    // The lock lives on the heap, so Enter, TryEnter and Leave need this call first; Delete frees
    // it and nulls the pointer.
    if (cs)
        cs->lock = new std::recursive_mutex;
}
void DeleteCriticalSection(LPCRITICAL_SECTION cs) {
    if (cs) {
        delete cs->lock;
        cs->lock = nullptr;
    }
}
void EnterCriticalSection(LPCRITICAL_SECTION cs) {
    cs->lock->lock();
}
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION cs) {
    return cs->lock->try_lock() ? TRUE : FALSE;
}
void LeaveCriticalSection(LPCRITICAL_SECTION cs) {
    cs->lock->unlock();
}

BOOL CCriticalSection::Lock(DWORD) {
    // Always waits without limit and returns TRUE; being recursive, the same thread may lock again
    // and must unlock as often.
    m_lock.lock();
    return TRUE;
}

BOOL CCriticalSection::Unlock() {
    m_lock.unlock();
    return TRUE;
}

// initiallyOwn becomes the event's initial signalled state.
CEvent::CEvent(BOOL initiallyOwn, BOOL manualReset, LPCTSTR name, void* security)
    : m_hObject(CreateEvent(security, manualReset, initiallyOwn, name)) {}

CEvent::~CEvent() {
    CloseHandle(m_hObject);
}
BOOL CEvent::SetEvent() {
    return ::SetEvent(m_hObject);
}
BOOL CEvent::ResetEvent() {
    return ::ResetEvent(m_hObject);
}
BOOL CEvent::Lock(DWORD timeout) {
    // A timeout and a failed wait both give FALSE.
    return WaitForSingleObject(m_hObject, timeout) == WAIT_OBJECT_0 ? TRUE : FALSE;
}

CSingleLock::CSingleLock(CSyncObject* object, BOOL initialLock) : m_object(object) {
    if (initialLock)
        Lock();
}

CSingleLock::~CSingleLock() {
    Unlock();
}

BOOL CSingleLock::Lock(DWORD timeout) {
    // When already locked, TRUE without locking the object again; with no object, FALSE.
    if (!m_object || m_locked)
        return m_locked;
    m_locked = m_object->Lock(timeout);
    return m_locked;
}

BOOL CSingleLock::Unlock() {
    if (m_object && m_locked) {
        m_object->Unlock();
        m_locked = FALSE;
    }
    return TRUE;
}

CWinThread::~CWinThread() {
    if (m_hThread)
        CloseHandle(m_hThread);
}

DWORD CWinThread::ResumeThread() {
    return ::ResumeThread(m_hThread);
}

CWinThread* AfxBeginThread(AFX_THREADPROC fn, LPVOID parameter, int, UINT, DWORD flags, void*) {
    if (!fn)
        return nullptr;
    // The thread always starts suspended, so m_hThread and m_nThreadID are stored before fn runs;
    // otherwise an auto-deleting thread could end and delete the object before this assignment.
    auto* object = new CWinThread;
    // m_bAutoDelete is read once fn has returned and before the handle is signalled: a caller
    // that started the thread suspended may still clear it, and one that cleared it may delete
    // the object as soon as its wait succeeds.
    object->m_hThread =
        StartThread([fn, parameter] { return DWORD(fn(parameter)); }, flags | CREATE_SUSPENDED, &object->m_nThreadID,
                    [object]() -> std::function<void()> {
                        // nullptr keeps the object alive after the thread ends; the owner waits on
                        // m_hThread and deletes it.
                        if (!object->m_bAutoDelete)
                            return nullptr;
                        // Runs on the worker thread after the handle is signalled; the destructor
                        // also closes m_hThread.
                        return [object] { delete object; };
                    });
    if (!object->m_hThread) {
        delete object;
        return nullptr;
    }
    // Resumed only when the caller did not ask for a suspended start; otherwise the caller's
    // ResumeThread does it.
    if (!(flags & CREATE_SUSPENDED))
        ResumeThread(object->m_hThread);
    return object;
}

namespace hv {

WorkerActivity::WorkerActivity() {
    ++g_workers;
}

WorkerActivity::WorkerActivity(WorkerActivity&& other) noexcept : m_counted(other.m_counted) {
    // The moved-from object stops counting, so each increment is matched by one decrement.
    other.m_counted = false;
}

WorkerActivity::~WorkerActivity() {
    if (!m_counted)
        return;
    --g_workers;
    // Loaded after the decrement, so the observer reads the lowered count through RunningWorkers.
    if (auto observer = g_workerEndObserver.load())
        observer();
}

int RunningWorkers() {
    return g_workers.load();
}

void SetWorkerEndObserver(void (*observer)()) {
    g_workerEndObserver.store(observer);
}

} // namespace hv
