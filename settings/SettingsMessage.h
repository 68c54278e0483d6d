#pragma once
// The one place where the settings code shows a message box. Until the window layer binds message
// boxes it goes to hv::ReportMessage, which tests and the window layer replace.

#include "platform/base/CString.h"
#include "platform/base/wintypes.h"

namespace settings {

// Icon flags of the message box (the values of the system's message-box flags).
inline constexpr UINT kIconError = 0x00000010;
inline constexpr UINT kIconWarning = 0x00000030;

// Shows text (CP932) with the icon; answers the button pressed.
int ShowMessage(const CString& text, UINT icon);

} // namespace settings
