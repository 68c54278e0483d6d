#pragma once
// Bounded waits on workers: a worker that hangs fails its test within kWorkerBound instead of holding
// the test until CTest's timeout. The bound is far above what any worker of the tests needs, even in
// the sanitizer build on a loaded machine, so reaching it means a hang.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace hv::testing {

inline constexpr std::chrono::milliseconds kWorkerBound{10000};
// The same bound for the layer's Win32-style waits (milliseconds).
inline constexpr unsigned kWorkerBoundMs = unsigned(kWorkerBound.count());

// A thread whose end a test waits for at most a bound. A thread still running at the bound is left
// to itself (detached) and the wait answers false; the destructor joins a thread nobody joined and
// fails the test when it does not end in time.
class TestThread {
public:
    explicit TestThread(std::function<void()> body);
    ~TestThread();
    TestThread(const TestThread&) = delete;
    TestThread& operator=(const TestThread&) = delete;

    [[nodiscard]] bool Join(std::chrono::milliseconds bound = kWorkerBound);

private:
    struct State {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
    };
    std::shared_ptr<State> m_state;
    std::thread m_thread;
    bool m_abandoned = false;
};

} // namespace hv::testing
