#pragma once
// Lines for a developer watching the process, as a debugger's output window shows them on Windows.
// Here they go to the system log at debug priority (`journalctl -p debug` shows them), one log line
// per call without its closing CR LF; nothing reaches the user. A sink takes their place, for a test
// or a tool that shows them itself. One sink per process, shared by every library in it.

#include "platform/base/wintypes.h"

#include <functional>
#include <string_view>

// text is CP932; a null text writes nothing.
void OutputDebugStringA(LPCSTR text);
inline void OutputDebugString(LPCTSTR text) {
    OutputDebugStringA(text);
}

namespace hv {

// Gets each text as it was passed (CP932, CR LF and all).
using DebugOutputSink = std::function<void(std::string_view text)>;
// Installs sink (an empty one goes back to the system log) and returns the one it replaces.
DebugOutputSink SetDebugOutputSink(DebugOutputSink sink);

} // namespace hv
