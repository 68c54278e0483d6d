#pragma once
// Dropped files (WM_DROPFILES): the drop handle lists the paths (CP932) in drop order.

#include "platform/ui/winuser.h"

#include <string>
#include <vector>

void DragAcceptFiles(HWND hwnd, BOOL accept);
// index 0xFFFFFFFF answers the number of files; a null buffer answers the length of a path.
UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size);
void DragFinish(HDROP drop);
namespace hv::ui {
HDROP MakeDrop(const std::vector<std::string>& paths);
} // namespace hv::ui
