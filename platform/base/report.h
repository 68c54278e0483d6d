#pragma once
// Where the base layer sends a message for the user (CException::ReportError). The window layer
// installs a reporter that shows a message box; without one the text goes to stderr as UTF-8.

#include "platform/base/CString.h"
#include "platform/base/wintypes.h"

#include <functional>

namespace hv {

// text is CP932; type holds the message-box flags the caller passed; the answer is the button id.
using MessageReporter = std::function<int(const CString& text, UINT type)>;
// Installs reporter (an empty one restores the default) and returns the one it replaces.
MessageReporter SetMessageReporter(MessageReporter reporter);
int ReportMessage(const CString& text, UINT type = 0);

} // namespace hv

// Thread-local last error of the Win32-style functions of this layer.
DWORD GetLastError();
void SetLastError(DWORD error);

namespace hv {
// Win32 error code for a C library errno value.
DWORD ErrnoToWin32(int error);
} // namespace hv
