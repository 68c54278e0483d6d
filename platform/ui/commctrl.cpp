#include "platform/ui/user.h"
#include "platform/ui/windowrow.h"

namespace hv::ui {
void RegisterCommonControlClasses() {}
namespace user {
bool DragTrackbar(HWND, int) { return false; }
bool ClickSpin(HWND, int) { return false; }
bool SelectTab(HWND, int) { return false; }
} // namespace user
} // namespace hv::ui
