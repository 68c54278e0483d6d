#pragma once
// Threads, events and locks with Win32/class-library semantics.
// Events and threads are HANDLEs of this layer: waitable with WaitForSingleObject and
// WaitForMultipleObjects (a thread is signalled once it has ended), closed with CloseHandle. An
// auto-reset event lets exactly one wait through per SetEvent and a wait with timeout 0 tests it
// without blocking (consuming the signal when it succeeds). A handle that is not one of ours (or
// was closed) fails with ERROR_INVALID_HANDLE.

#include "platform/base/report.h"
#include "platform/base/wintypes.h"

#include <memory>
#include <mutex>

HANDLE CreateEvent(void* securityAttributes, BOOL manualReset, BOOL initialState, LPCTSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
// WAIT_OBJECT_0 (+ index), WAIT_TIMEOUT or WAIT_FAILED (last error set).
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* objects, BOOL waitAll, DWORD milliseconds);
BOOL CloseHandle(HANDLE object);

using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID);
constexpr DWORD CREATE_SUSPENDED = 0x4;
// Starts fn(parameter) on a new thread; the handle is signalled when fn has returned.
HANDLE CreateThread(void* securityAttributes, SIZE_T stackSize, LPTHREAD_START_ROUTINE fn, LPVOID parameter,
                    DWORD creationFlags, LPDWORD threadId);
DWORD ResumeThread(HANDLE thread);
// STILL_ACTIVE while the thread runs, then its exit code.
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
DWORD GetCurrentThreadId();
DWORD GetCurrentProcessId();

// Recursive lock, as the Win32 critical section.
struct CRITICAL_SECTION {
    std::recursive_mutex* lock = nullptr;
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;
void InitializeCriticalSection(LPCRITICAL_SECTION cs);
void DeleteCriticalSection(LPCRITICAL_SECTION cs);
void EnterCriticalSection(LPCRITICAL_SECTION cs);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION cs);
void LeaveCriticalSection(LPCRITICAL_SECTION cs);

class CSyncObject {
public:
    virtual ~CSyncObject() = default;
    virtual BOOL Lock(DWORD timeout = INFINITE) = 0;
    virtual BOOL Unlock() = 0;
};

class CCriticalSection : public CSyncObject {
public:
    CCriticalSection() = default;
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;
    // The timeout is ignored, as in the class library.
    BOOL Lock(DWORD timeout = INFINITE) override;
    BOOL Unlock() override;

private:
    std::recursive_mutex m_lock;
};

class CEvent : public CSyncObject {
public:
    explicit CEvent(BOOL initiallyOwn = FALSE, BOOL manualReset = FALSE, LPCTSTR name = nullptr,
                    void* securityAttributes = nullptr);
    ~CEvent() override;
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;
    BOOL SetEvent();
    BOOL ResetEvent();
    // Waits for the event (consuming an auto-reset signal).
    BOOL Lock(DWORD timeout = INFINITE) override;
    BOOL Unlock() override { return TRUE; }
    operator HANDLE() const { return m_hObject; }

    HANDLE m_hObject = nullptr;
};

// Scoped lock; releases on destruction.
class CSingleLock {
public:
    explicit CSingleLock(CSyncObject* object, BOOL initialLock = FALSE);
    ~CSingleLock();
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;
    BOOL Lock(DWORD timeout = INFINITE);
    BOOL Unlock();
    BOOL IsLocked() const { return m_locked; }

private:
    CSyncObject* m_object;
    BOOL m_locked = FALSE;
};

// The class library's thread object. With m_bAutoDelete (the default) the object deletes itself
// and closes m_hThread when the thread ends; to keep waiting on the handle, start the thread
// with CREATE_SUSPENDED, clear m_bAutoDelete and call ResumeThread (then delete it yourself).
class CWinThread {
public:
    virtual ~CWinThread();
    DWORD ResumeThread();
    operator HANDLE() const { return m_hThread; }

    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    BOOL m_bAutoDelete = TRUE;

private:
    friend CWinThread* AfxBeginThread(UINT (*)(LPVOID), LPVOID, int, UINT, DWORD, void*);
    CWinThread() = default;
};
using AFX_THREADPROC = UINT (*)(LPVOID);
CWinThread* AfxBeginThread(AFX_THREADPROC fn, LPVOID parameter, int priority = 0, UINT stackSize = 0,
                           DWORD creationFlags = 0, void* securityAttributes = nullptr);

namespace hv {

// Threads that may still post messages to the user interface. Every thread the platform starts
// (CreateThread, AfxBeginThread) counts from its start until its body has returned; a thread made
// otherwise counts while a WorkerActivity taken for it (before it starts) lives. A modal loop
// with nothing to dispatch waits for these instead of deciding that only a user could move it on.
class WorkerActivity {
public:
    WorkerActivity();
    ~WorkerActivity();
    WorkerActivity(WorkerActivity&& other) noexcept;
    WorkerActivity(const WorkerActivity&) = delete;
    WorkerActivity& operator=(const WorkerActivity&) = delete;
    WorkerActivity& operator=(WorkerActivity&&) = delete;

private:
    bool m_counted = true;
};
int RunningWorkers();
// Called on the worker's thread each time a worker stops counting (the window layer wakes the
// loops that wait for workers).
void SetWorkerEndObserver(void (*observer)());

} // namespace hv

// The "A" (code-page) name.
inline HANDLE CreateEventA(void* security, BOOL manualReset, BOOL initialState, LPCTSTR name) {
    return CreateEvent(security, manualReset, initialState, name);
}
