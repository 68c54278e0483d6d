/*
 * Checks the event, thread and lock emulations. It covers auto-reset and manual-reset events,
 * cross-thread signalling with thread handles that are signalled on exit, and release of exactly
 * one waiter per auto-reset signal. It also covers failures on closed or foreign handles,
 * class-library thread objects kept past their end, and reentrant critical sections. Waits in
 * worker threads are bounded by kWorkerBoundMs, so a broken primitive fails a test instead of
 * hanging it.
 */
#include "platform/base/sync.h"
#include "platform/base/report.h"
#include "tests/support/Waits.h"

#include <gtest/gtest.h>

#include <atomic>
#include <list>

namespace {

using hv::testing::kWorkerBoundMs;
using hv::testing::TestThread;

// Thread body for the cross-thread test: p points at two events, and the thread waits on the
// first, then signals the second. It returns 7 on that path and 1 if the first event never came
// within the bound, so the exit code tells which path ran.
DWORD WaitThenSignal(LPVOID p) {
    auto* events = static_cast<HANDLE*>(p);
    if (WaitForSingleObject(events[0], kWorkerBoundMs) != WAIT_OBJECT_0)
        return 1;
    SetEvent(events[1]);
    return 7;
}

} // namespace

TEST(Event, AutoResetLetsOneWaitThroughPerSignal) {
    HANDLE e = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT); // test without waiting
    SetEvent(e);
    SetEvent(e); // signals do not add up
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT);
    // Even a 5 ms wait times out: the two SetEvent calls left one signal, and the previous wait
    // consumed it.
    EXPECT_EQ(WaitForSingleObject(e, 5), WAIT_TIMEOUT);
    EXPECT_TRUE(CloseHandle(e));

    HANDLE m = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0); // manual reset stays signalled
    ResetEvent(m);
    EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_TIMEOUT);
    CloseHandle(m);
}

TEST(Event, SignalsCrossThreadsAndThreadHandlesSignalAtTheEnd) {
    HANDLE events[2] = {CreateEvent(nullptr, FALSE, FALSE, nullptr), CreateEvent(nullptr, FALSE, FALSE, nullptr)};
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, WaitThenSignal, events, 0, &id);
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(id, 0u);
    EXPECT_NE(id, GetCurrentThreadId());
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, STILL_ACTIVE); // blocked on events[0]
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
    SetEvent(events[0]);
    EXPECT_EQ(WaitForSingleObject(events[1], kWorkerBoundMs), WAIT_OBJECT_0);
    ASSERT_EQ(WaitForSingleObject(thread, kWorkerBoundMs), WAIT_OBJECT_0);
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 7u);
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0); // stays signalled
    for (HANDLE h : {thread, events[0], events[1]})
        EXPECT_TRUE(CloseHandle(h));
}

TEST(Event, OneAutoResetSignalReleasesExactlyOneOfTwoWaiters) {
    HANDLE gate = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    HANDLE done[2] = {CreateEvent(nullptr, TRUE, FALSE, nullptr), CreateEvent(nullptr, TRUE, FALSE, nullptr)};
    // Each waiter gives up at the bound, so a signal that never comes cannot hold the threads.
    TestThread a([&] {
        if (WaitForSingleObject(gate, kWorkerBoundMs) == WAIT_OBJECT_0)
            SetEvent(done[0]);
    });
    TestThread b([&] {
        if (WaitForSingleObject(gate, kWorkerBoundMs) == WAIT_OBJECT_0)
            SetEvent(done[1]);
    });
    SetEvent(gate);
    const DWORD first = WaitForMultipleObjects(2, done, FALSE, kWorkerBoundMs);
    EXPECT_TRUE(first == WAIT_OBJECT_0 || first == WAIT_OBJECT_0 + 1);
    if (first == WAIT_OBJECT_0 || first == WAIT_OBJECT_0 + 1) {
        // first - WAIT_OBJECT_0 is 0 or 1, so 1 minus it indexes the other done event. For
        // example, first == WAIT_OBJECT_0 + 1 checks done[0], which must still be unset because
        // the gate reset after letting one waiter through.
        EXPECT_EQ(WaitForSingleObject(done[1 - (first - WAIT_OBJECT_0)], 0), WAIT_TIMEOUT);
    }
    // The second signal releases the remaining waiter; both done events are manual reset, so they
    // stay set and the wait for all succeeds.
    SetEvent(gate);
    EXPECT_EQ(WaitForMultipleObjects(2, done, TRUE, kWorkerBoundMs), WAIT_OBJECT_0);
    EXPECT_TRUE(a.Join());
    EXPECT_TRUE(b.Join());
    for (HANDLE h : {gate, done[0], done[1]})
        CloseHandle(h);
}

TEST(Event, ForeignOrClosedHandlesFail) {
    HANDLE e = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    EXPECT_TRUE(CloseHandle(e));
    EXPECT_FALSE(CloseHandle(e));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    // The closed handle value is waited on only to see WAIT_FAILED rather than a block or a
    // timeout.
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_FAILED);
    int notAHandle = 0;
    // A pointer that did not come from CreateEvent is refused with ERROR_INVALID_HANDLE rather
    // than treated as an event.
    EXPECT_FALSE(SetEvent(&notAHandle));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(Threads, ClassLibraryThreadsCanBeKeptForWaiting) {
    CEvent go;
    CWinThread* thread =
        AfxBeginThread([](LPVOID p) -> UINT { return static_cast<CEvent*>(p)->Lock(kWorkerBoundMs) ? 3 : 4; }, &go, 0,
                       0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    // Clearing m_bAutoDelete keeps the thread object and m_hThread valid after the thread function
    // returns, so the handle can be waited on and its exit code read. Starting suspended makes
    // sure the flag is set before the thread can end.
    thread->m_bAutoDelete = FALSE;
    thread->ResumeThread();
    go.SetEvent();
    ASSERT_EQ(WaitForSingleObject(thread->m_hThread, kWorkerBoundMs), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread->m_hThread, &code));
    EXPECT_EQ(code, 3u);
    delete thread;
}

TEST(Locks, CriticalSectionSerialisesAndIsReentrant) {
    CCriticalSection cs;
    long counter = 0;
    std::list<TestThread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i) {
                CSingleLock lock(&cs, TRUE);
                CSingleLock again(&cs, TRUE); // the same thread may enter twice
                ++counter;
            }
        });
    for (auto& t : threads)
        ASSERT_TRUE(t.Join());
    // 4 threads × 10000 increments = 40000; any update lost to unserialised access would leave the
    // count lower.
    EXPECT_EQ(counter, 40000);

    CRITICAL_SECTION raw;
    InitializeCriticalSection(&raw);
    EnterCriticalSection(&raw);
    // TryEnter on a section the thread already owns succeeds and counts as a second entry, so the
    // section must be left twice to release it.
    EXPECT_TRUE(TryEnterCriticalSection(&raw));
    LeaveCriticalSection(&raw);
    LeaveCriticalSection(&raw);
    DeleteCriticalSection(&raw);
}
