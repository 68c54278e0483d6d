#pragma once
// Message boxes. Every box goes through the driver (driver.h), which answers for the user and
// records it. AfxMessageBox takes the application name (SetAppName) as its caption and the active
// window as its owner; asked for by id, the box names that id to the driver (promptId).

#include "platform/base/wintypes.h"
#include "platform/ui/winuser.h"

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT helpId = 0);
// The text is string idPrompt of the resource modules (empty when unknown).
int AfxMessageBox(UINT idPrompt, UINT type = MB_OK, UINT helpId = UINT(-1));
