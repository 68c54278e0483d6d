#pragma once
// The one place where the settings code shows a message box (an OK box with the application name as
// its caption; the window layer's driver answers it).

#include "platform/base/CString.h"
#include "platform/ui/winuser.h"

namespace settings {

// Shows text (CP932) with the icon (MB_ICONERROR, MB_ICONWARNING ...); answers the button pressed.
int ShowMessage(const CString& text, UINT icon);

} // namespace settings
