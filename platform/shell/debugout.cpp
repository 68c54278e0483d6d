/*
 * Sends OutputDebugStringA text to the sink installed by SetDebugOutputSink. When no sink is set,
 * it strips the trailing CR and LF, converts the text from CP932 to UTF-8 and writes it to syslog.
 * The sink lives in one never-freed state object guarded by a mutex.
 */
#include "platform/shell/debugout.h"

#include "platform/base/cp932.h"

#include <syslog.h>

#include <mutex>
#include <string>

namespace {

struct DebugOutputState {
    std::mutex mutex;
    hv::DebugOutputSink sink;
};
DebugOutputState& State() {
    static DebugOutputState* state = new DebugOutputState; // libraries still write while the process ends
    return *state;
}

} // namespace

void OutputDebugStringA(LPCSTR text) {
    if (!text)
        return;
    hv::DebugOutputSink sink;
    {
        std::lock_guard lock(State().mutex);
        // The sink is copied under the lock and called outside it, so a sink that itself logs or
        // swaps sinks cannot deadlock on the mutex.
        sink = State().sink;
    }
    if (sink) {
        sink(text);
        return;
    }
    std::string_view line = text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    const std::string utf8 = cp932::ToUtf8(line);
    // Passing "%s" keeps percent signs in the text from being read as format directives.
    syslog(LOG_USER | LOG_DEBUG, "%s", utf8.c_str());
}

namespace hv {

DebugOutputSink SetDebugOutputSink(DebugOutputSink sink) {
    std::lock_guard lock(State().mutex);
    std::swap(State().sink, sink);
    return sink;
}

} // namespace hv
