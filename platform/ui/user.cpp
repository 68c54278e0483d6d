#include "platform/ui/user.h"

#include "platform/base/cp932.h"
#include "platform/ui/controls.h"
#include "platform/ui/dragdrop.h"
#include "platform/ui/windowrow.h"
#include "platform/ui/wnd.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>

namespace hv::ui {

void SetKeyDown(int virtualKey, bool down); // window.cpp

bool CanReach(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    if (!row)
        return false;
    for (; row; row = (row->style & WS_CHILD) ? Row(row->parent) : nullptr)
        if (!(row->style & WS_VISIBLE) || (row->style & WS_DISABLED))
            return false;
    return true;
}

namespace user {

bool Click(HWND control) {
    if (!CanReach(control))
        return false;
    ::SendMessage(control, WM_LBUTTONDOWN, 0, 0);
    if (IsWindow(control))
        ::SendMessage(control, WM_LBUTTONUP, 0, 0);
    return true;
}

namespace {
bool Mouse(HWND window, UINT message, POINT point, WPARAM keys) {
    if (!CanReach(window))
        return false;
    ::SendMessage(window, message, keys, MAKELPARAM(WORD(short(point.x)), WORD(short(point.y))));
    return true;
}
} // namespace

bool MouseDown(HWND window, POINT point, UINT keys) {
    return Mouse(window, WM_LBUTTONDOWN, point, MK_LBUTTON | keys);
}

bool MouseUp(HWND window, POINT point, UINT keys) {
    return Mouse(window, WM_LBUTTONUP, point, keys);
}

bool MouseDoubleClick(HWND window, POINT point, UINT keys) {
    return Mouse(window, WM_LBUTTONDBLCLK, point, MK_LBUTTON | keys);
}

bool Focus(HWND control) {
    if (!CanReach(control))
        return false;
    ::SetFocus(control);
    if (::IsWindow(control) && (::SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
        ::SendMessage(control, EM_SETSEL, 0, -1);
    return true;
}

bool Type(HWND control, std::string_view text) {
    if (!CanReach(control))
        return false;
    if (::GetFocus() != control)
        ::SetFocus(control);
    for (char c : text) {
        if (!IsWindow(control))
            return false;
        ::SendMessage(control, WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 1);
    }
    return true;
}

bool ReplaceText(HWND edit, std::string_view text) {
    if (!Focus(edit))
        return false;
    // The text field of an editable combo box is selected through the combo box.
    char cls[32] = {};
    ::GetClassName(edit, cls, sizeof cls);
    if (cp932::EqualNoCase(cls, WC_COMBOBOX) || cp932::EqualNoCase(cls, WC_COMBOBOXEX))
        ::SendMessage(edit, CB_SETEDITSEL, 0, MAKELPARAM(0, 0xFFFF));
    else
        ::SendMessage(edit, EM_SETSEL, 0, -1);
    if (text.empty()) {
        ::SendMessage(edit, WM_CHAR, 8, 1);
        return true;
    }
    return Type(edit, text);
}

bool Paste(HWND control, std::string_view text) {
    if (!CanReach(control))
        return false;
    if (::GetFocus() != control)
        ::SetFocus(control);
    SetClipboardText(std::string(text));
    ::SendMessage(control, WM_PASTE, 0, 0);
    return true;
}

bool Key(HWND target, int virtualKey, bool control, bool shift) {
    HWND focus = ::GetFocus();
    HWND to = focus ? focus : target;
    if (!CanReach(to))
        return false;
    auto send = [](HWND h, UINT message, int vk) {
        if (message == WM_KEYDOWN)
            SetKeyDown(vk, true);
        else
            SetKeyDown(vk, false);
        MSG msg;
        msg.hwnd = h;
        msg.message = message;
        msg.wParam = WPARAM(vk);
        msg.lParam = message == WM_KEYUP ? LPARAM(0xC0000001) : 1;
        if (IsWindow(h))
            TranslateAndDispatch(msg);
    };
    if (control)
        send(to, WM_KEYDOWN, VK_CONTROL);
    if (shift)
        send(to, WM_KEYDOWN, VK_SHIFT);
    send(to, WM_KEYDOWN, virtualKey);
    HWND now = ::GetFocus() ? ::GetFocus() : to;
    send(now, WM_KEYUP, virtualKey);
    if (shift)
        send(now, WM_KEYUP, VK_SHIFT);
    if (control)
        send(now, WM_KEYUP, VK_CONTROL);
    return true;
}

bool Close(HWND window) {
    if (!CanReach(window) || !(::GetWindowLong(window, GWL_STYLE) & WS_SYSMENU))
        return false;
    ::SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}

bool DropFiles(HWND window, const std::vector<std::string>& paths) {
    if (!CanReach(window) || !(::GetWindowLong(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES))
        return false;
    HDROP drop = MakeDrop(paths);
    ::SendMessage(window, WM_DROPFILES, WPARAM(drop), 0);
    DragFinish(drop); // the drop ends with the message, whether or not the window finished it
    return true;
}

} // namespace user
} // namespace hv::ui

namespace {
struct DropList {
    std::vector<std::string> paths;
};

struct DropState {
    std::mutex dropMutex;
    std::set<DropList*> drops;
};
DropState& St() {
    static DropState* s = new DropState; // never destroyed: used until the process ends
    return *s;
}
DropList* LiveDrop(HDROP drop) {
    std::lock_guard lock(St().dropMutex);
    auto* list = reinterpret_cast<DropList*>(drop);
    return St().drops.count(list) ? list : nullptr;
}
} // namespace

HDROP hv::ui::MakeDrop(const std::vector<std::string>& paths) {
    auto* list = new DropList{paths};
    std::lock_guard lock(St().dropMutex);
    St().drops.insert(list);
    return reinterpret_cast<HDROP>(list);
}

void DragAcceptFiles(HWND hwnd, BOOL accept) {
    LONG ex = GetWindowLong(hwnd, GWL_EXSTYLE);
    SetWindowLong(hwnd, GWL_EXSTYLE, accept ? (ex | LONG(WS_EX_ACCEPTFILES)) : (ex & ~LONG(WS_EX_ACCEPTFILES)));
}

UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size) {
    DropList* list = LiveDrop(drop);
    if (!list)
        return 0;
    if (index == 0xFFFFFFFFu)
        return UINT(list->paths.size());
    if (index >= list->paths.size())
        return 0;
    const std::string& p = list->paths[index];
    if (!buffer)
        return UINT(p.size());
    if (size == 0)
        return 0;
    UINT n = std::min<UINT>(UINT(p.size()), size - 1);
    std::memcpy(buffer, p.data(), n);
    buffer[n] = 0;
    return n;
}

void DragFinish(HDROP drop) {
    std::lock_guard lock(St().dropMutex);
    auto* list = reinterpret_cast<DropList*>(drop);
    if (St().drops.erase(list))
        delete list;
}
