/*
 * Runs a body on a thread whose end can be waited for with a bound. Done's destructor sets the
 * shared done flag as the body returns, and Join waits on it. State lives in a shared_ptr, so a
 * detached thread still finds it after the TestThread is gone.
 */
#include "tests/support/Waits.h"

#include <gtest/gtest.h>

namespace hv::testing {

TestThread::TestThread(std::function<void()> body) : m_state(std::make_shared<State>()) {
    m_thread = std::thread([state = m_state, body = std::move(body)] {
        struct Done {
            State& state;
            ~Done() {
                std::lock_guard<std::mutex> lock(state.mutex);
                state.done = true;
                state.ended.notify_all();
            }
        } done{*state};
        body();
    });
}

TestThread::~TestThread() {
    if (m_thread.joinable() && !Join())
        ADD_FAILURE() << "a worker thread of the test did not end within " << kWorkerBound.count() << " ms";
}

bool TestThread::Join(std::chrono::milliseconds bound) {
    // A detached thread is no longer joinable, so m_abandoned keeps answering false for it.
    if (!m_thread.joinable())
        return !m_abandoned;
    std::unique_lock<std::mutex> lock(m_state->mutex);
    const bool ended = m_state->ended.wait_for(lock, bound, [&] { return m_state->done; });
    lock.unlock();
    if (ended)
        m_thread.join();
    else
        m_thread.detach();
    m_abandoned = !ended;
    return ended;
}

} // namespace hv::testing
