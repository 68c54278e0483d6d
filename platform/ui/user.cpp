/*
 * Acts as a user on the window model by sending the messages a user's actions would cause, and
 * every action first checks CanReach on its target. Keyboard input goes through KeyDown and KeyUp.
 * They record the key state, run a built MSG through TranslateAndDispatch, then dispatch the
 * character messages that translation queued. Type and TypeUtf8 split text into characters: ASCII
 * that a US keyboard can type becomes key presses, and every other character reaches
 * InputMethodText as WM_IME_CHAR. DropFiles builds its HDROP as a heap DropList registered in a
 * mutex-guarded set, so DragQueryFile and DragFinish act only on handles still in that set.
 */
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

// Climbs from the window to its parent only while the current row has WS_CHILD, so the walk ends
// at the first top-level window and owners are never checked. A parent with no row also ends the
// walk, and the answer is then true.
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
    // A WM_LBUTTONDOWN handler may destroy the control, so the button-up goes only to a window
    // that still exists; both messages carry point (0,0).
    if (IsWindow(control))
        ::SendMessage(control, WM_LBUTTONUP, 0, 0);
    return true;
}

namespace {
// Coordinates are packed as signed 16-bit words, so a negative point survives: x = -5 becomes
// 0xFFFB in the low word of lParam.
bool Mouse(HWND window, UINT message, POINT point, WPARAM keys) {
    if (!CanReach(window))
        return false;
    ::SendMessage(window, message, keys, MAKELPARAM(WORD(short(point.x)), WORD(short(point.y))));
    return true;
}
} // namespace

// MK_LBUTTON is added because the button is down while this message is handled; MouseUp leaves it
// out because the button is already up.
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
    // The control is checked again because focus handlers may destroy it; only controls that
    // answer DLGC_HASSETSEL to WM_GETDLGCODE get their whole text selected.
    if (::IsWindow(control) && (::SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
        ::SendMessage(control, EM_SETSEL, 0, -1);
    return true;
}

namespace {

// Keys go to whatever window has the focus, as a keyboard's do; target is used only when no window
// has it.
HWND KeyboardTarget(HWND target) {
    HWND focus = ::GetFocus();
    return focus ? focus : target;
}

// The loop takes the messages TranslateMessage queued, as its next ones.
void DispatchTranslated() {
    MSG msg;
    // Windows destroyed by an earlier dispatch in the same drain are skipped.
    while (TakeTranslatedMessage(msg))
        if (IsWindow(msg.hwnd))
            TranslateAndDispatch(msg);
}

// The key of a US keyboard that types an ASCII character, and whether Shift goes with it.
bool UsKey(char c, int& vk, bool& shift) {
    shift = false;
    // A lower-case letter maps to the virtual key of its capital ('a' gives 0x41), and a capital
    // adds Shift.
    if (c >= 'a' && c <= 'z') {
        vk = c - 'a' + 'A';
        return true;
    }
    if (c >= 'A' && c <= 'Z') {
        vk = c;
        shift = true;
        return true;
    }
    if (c >= '0' && c <= '9') {
        vk = c;
        return true;
    }
    static const char shiftedDigits[] = ")!@#$%^&*(";
    // c is tested for zero because strchr would otherwise find the string's terminating null. A
    // match's position is the digit: '@' sits at index 2, so the result is vk '2' with Shift.
    if (const char* at = c ? std::strchr(shiftedDigits, c) : nullptr) {
        vk = '0' + int(at - shiftedDigits);
        shift = true;
        return true;
    }
    struct Key {
        int vk;
        char plain, shifted;
    };
    static const Key keys[] = {
        {VK_SPACE, ' ', 0},       {VK_OEM_1, ';', ':'},      {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'},
        {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},    {VK_OEM_3, '`', '~'},
        {VK_OEM_4, '[', '{'},     {VK_OEM_5, '\\', '|'},     {VK_OEM_6, ']', '}'},    {VK_OEM_7, '\'', '"'},
        {VK_TAB, '\t', 0},        {VK_RETURN, '\r', 0},      {VK_BACK, '\b', 0},      {VK_ESCAPE, '\x1B', 0}};
    for (const Key& k : keys) {
        // Entries with no shifted character hold 0 there, so that column is compared only when it
        // is set.
        if (k.plain == c || (k.shifted && k.shifted == c)) {
            vk = k.vk;
            // Shift is wanted only when c matched the shifted column, for example '+' gives
            // VK_OEM_PLUS with Shift.
            shift = k.plain != c;
            return true;
        }
    }
    return false;
}

bool TypeAscii(HWND target, char c) {
    int vk = 0;
    bool shift = false;
    if (!UsKey(c, vk, shift))
        return false;
    if (shift)
        KeyDown(target, VK_SHIFT);
    // The character is handed over so the key types exactly c. KeyUp is skipped when KeyDown
    // fails, but Shift is released either way.
    bool ok = KeyDown(target, vk, std::string_view(&c, 1)) && KeyUp(target, vk);
    if (shift)
        KeyUp(target, VK_SHIFT);
    return ok;
}

// The bytes of the UTF-8 character at pos (a broken byte alone).
std::size_t Utf8Length(std::string_view s, std::size_t pos) {
    auto b = static_cast<unsigned char>(s[pos]);
    // The lead byte gives the length: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx gives 3, and
    // 11110xxx gives 4. A continuation or invalid byte counts as 1.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    // The result is clamped to the bytes left, so a truncated sequence never reaches past the end:
    // lead 0xE3 with two bytes left gives 2.
    return std::min(n, s.size() - pos);
}

} // namespace

bool KeyDown(HWND target, int virtualKey, std::string_view character, bool repeat) {
    HWND to = KeyboardTarget(target);
    if (!CanReach(to))
        return false;
    // Escape while a window holds the mouse ends the mouse operation (a drag), as the platform's own
    // drag loops do, and nothing else: the dialog under it stays open.
    if (virtualKey == VK_ESCAPE && ::GetCapture()) {
        ::ReleaseCapture();
        return true;
    }
    // The key state is set before dispatch so handlers asking GetKeyState see the key down; a left
    // or right Shift also sets the generic Shift.
    SetKeyDown(virtualKey, true);
    if (virtualKey == VK_LSHIFT || virtualKey == VK_RSHIFT)
        SetKeyDown(VK_SHIFT, true);
    MSG msg;
    msg.hwnd = to;
    msg.message = WM_KEYDOWN;
    msg.wParam = WPARAM(virtualKey);
    // The repeat count is 1, and bit 30 (previous state down) is set only for an auto-repeated
    // press.
    msg.lParam = repeat ? LPARAM(0x40000001) : 1;
    msg.time = DWORD(Now());
    // The given character replaces the layer's own choice only while Control is up, and it is
    // forgotten right after dispatch so it cannot apply to a later key.
    if (!character.empty() && !(::GetKeyState(VK_CONTROL) & 0x8000))
        SetKeyCharacter(virtualKey, std::string(character));
    TranslateAndDispatch(msg);
    ForgetKeyCharacter();
    DispatchTranslated();
    return true;
}

bool KeyUp(HWND target, int virtualKey) {
    // The key state is released before any check, so a key never stays down when its window is
    // gone. Only IsWindow is tested, so a window that became hidden or disabled still gets the key
    // up.
    SetKeyDown(virtualKey, false);
    if (virtualKey == VK_LSHIFT || virtualKey == VK_RSHIFT)
        SetKeyDown(VK_SHIFT, false);
    HWND to = KeyboardTarget(target);
    if (!IsWindow(to))
        return false;
    MSG msg;
    msg.hwnd = to;
    msg.message = WM_KEYUP;
    msg.wParam = WPARAM(virtualKey);
    // Bits 30 and 31 are set (previously down, now being released), with a repeat count of 1.
    msg.lParam = LPARAM(0xC0000001);
    msg.time = DWORD(Now());
    TranslateAndDispatch(msg);
    return true;
}

bool InputMethodText(HWND target, std::string_view utf8) {
    if (!CanReach(KeyboardTarget(target)))
        return false;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = Utf8Length(utf8, i);
        bool ok = false;
        // Each character is converted on its own, so one that CP932 cannot hold is refused without
        // losing its neighbours.
        std::string bytes = cp932::FromUtf8(utf8.substr(i, n), &ok);
        i += n;
        // A character that fails to convert, converts to nothing, or converts to more than two
        // bytes gives a beep and is skipped.
        if (!ok || bytes.empty() || bytes.size() > 2) {
            ::MessageBeep(0);
            continue;
        }
        auto lead = static_cast<unsigned char>(bytes[0]);
        if (bytes.size() == 1 && lead < 0x20)
            continue; // a line break or a tab inside the result is not text of the field
        // A double-byte character puts its lead byte high: 0x82 0xA0 becomes 0x82A0.
        WPARAM ch = bytes.size() == 2 ? (WPARAM(lead) << 8) | static_cast<unsigned char>(bytes[1]) : lead;
        // The target is read again for every character because a handler may have moved the focus.
        HWND to = KeyboardTarget(target);
        if (!CanReach(to))
            return false;
        ::SendMessage(to, WM_IME_CHAR, ch, 1);
    }
    return true;
}

namespace {

// Types CP932 text at the keyboard's focus (which a typed Tab or Return may move on).
void TypeText(HWND control, std::string_view text) {
    // Typing stops once the control is destroyed, even if text remains.
    for (std::size_t i = 0; i < text.size() && IsWindow(control);) {
        std::size_t next = cp932::CharNext(text, i);
        char c = text[i];
        if (c == '\r' || c == '\n') {
            // A CR LF pair is one Return, and a lone CR or LF is also a Return.
            if (c == '\r' && next < text.size() && text[next] == '\n')
                ++next;
            Key(control, VK_RETURN);
        } else if (next - i > 1 || static_cast<unsigned char>(c) >= 0x80 || !TypeAscii(control, c)) {
            InputMethodText(control, cp932::ToUtf8(text.substr(i, next - i)));
        }
        i = next;
    }
}

} // namespace

bool Type(HWND control, std::string_view text) {
    if (!CanReach(control))
        return false;
    // SetFocus is skipped when the control already has the focus, so no extra WM_KILLFOCUS or
    // WM_SETFOCUS is sent.
    if (::GetFocus() != control)
        ::SetFocus(control);
    TypeText(control, text);
    return true;
}

bool TypeUtf8(HWND control, std::string_view utf8) {
    if (!CanReach(control))
        return false;
    if (::GetFocus() != control)
        ::SetFocus(control);
    for (std::size_t i = 0; i < utf8.size() && IsWindow(control);) {
        std::size_t n = Utf8Length(utf8, i);
        // ASCII goes through TypeText so it becomes key presses; a CR LF pair is passed whole so
        // TypeText types one Return rather than two.
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
                n = 2;
            TypeText(control, utf8.substr(i, n));
        } else {
            InputMethodText(control, utf8.substr(i, n));
        }
        i += n;
    }
    return true;
}

bool ReplaceText(HWND edit, std::string_view text) {
    if (!Focus(edit))
        return false;
    // The text field of an editable combo box is selected through the combo box.
    char cls[32] = {};
    ::GetClassName(edit, cls, sizeof cls);
    // Focus only selects for controls answering DLGC_HASSETSEL, so a combo box gets CB_SETEDITSEL
    // with start 0 and end 0xFFFF, which covers its whole text.
    if (cp932::EqualNoCase(cls, WC_COMBOBOX) || cp932::EqualNoCase(cls, WC_COMBOBOXEX))
        ::SendMessage(edit, CB_SETEDITSEL, 0, MAKELPARAM(0, 0xFFFF));
    else
        ::SendMessage(edit, EM_SETSEL, 0, -1);
    // With nothing to type, Backspace deletes the selection, which empties the field.
    if (text.empty())
        return Key(edit, VK_BACK);
    return Type(edit, text);
}

bool Paste(HWND control, std::string_view text) {
    if (!CanReach(control))
        return false;
    if (::GetFocus() != control)
        ::SetFocus(control);
    // Whatever the clipboard held before is replaced.
    SetClipboardText(std::string(text));
    ::SendMessage(control, WM_PASTE, 0, 0);
    return true;
}

bool Key(HWND target, int virtualKey, bool control, bool shift) {
    // Reach is checked once; the results of the single key downs and ups are not checked, and the
    // answer is true from here on.
    if (!CanReach(KeyboardTarget(target)))
        return false;
    if (control)
        KeyDown(target, VK_CONTROL);
    if (shift)
        KeyDown(target, VK_SHIFT);
    KeyDown(target, virtualKey);
    KeyUp(target, virtualKey);
    if (shift)
        KeyUp(target, VK_SHIFT);
    if (control)
        KeyUp(target, VK_CONTROL);
    return true;
}

bool MoveWindowTo(HWND window, POINT topLeft) {
    // Only top-level windows move; the flags keep the size, the z-order and the activation as they
    // were.
    if (!CanReach(window) || (::GetWindowLong(window, GWL_STYLE) & WS_CHILD))
        return false;
    ::SetWindowPos(window, nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

bool ResizeWindow(HWND window, SIZE size) {
    DWORD style = DWORD(::GetWindowLong(window, GWL_STYLE));
    if (!CanReach(window) || (style & WS_CHILD) || !(style & WS_THICKFRAME))
        return false;
    MINMAXINFO limits = GetMinMaxInfo(window);
    // The upper bound is raised to at least the minimum so std::clamp never gets a range with its
    // low end above its high end: minimum 200 and maximum 100 give exactly 200.
    LONG cx = std::clamp(size.cx, limits.ptMinTrackSize.x, std::max(limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x));
    LONG cy = std::clamp(size.cy, limits.ptMinTrackSize.y, std::max(limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y));
    ::SetWindowPos(window, nullptr, 0, 0, int(cx), int(cy), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

bool Close(HWND window) {
    // WS_SYSMENU stands for the window having a close box; without it there is nothing to click.
    if (!CanReach(window) || !(::GetWindowLong(window, GWL_STYLE) & WS_SYSMENU))
        return false;
    ::SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}

bool DropFiles(HWND window, const std::vector<std::string>& paths) {
    // A window accepts drops only while its WS_EX_ACCEPTFILES bit is set, which DragAcceptFiles
    // switches.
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
// The HDROP handed out is this object's own address.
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
// The pointer counts only while it is in the set, so a finished or unknown handle gives null.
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
    // Index 0xFFFFFFFF asks for the number of paths.
    if (index == 0xFFFFFFFFu)
        return UINT(list->paths.size());
    if (index >= list->paths.size())
        return 0;
    const std::string& p = list->paths[index];
    // A null buffer asks for the length of the path, without its terminator.
    if (!buffer)
        return UINT(p.size());
    if (size == 0)
        return 0;
    // The path is cut to fit with its terminator: a path of 10 bytes in a buffer of size 5 copies
    // 4 bytes and answers 4.
    UINT n = std::min<UINT>(UINT(p.size()), size - 1);
    std::memcpy(buffer, p.data(), n);
    buffer[n] = 0;
    return n;
}

void DragFinish(HDROP drop) {
    std::lock_guard lock(St().dropMutex);
    auto* list = reinterpret_cast<DropList*>(drop);
    // A handle is deleted only if it was still registered, so finishing a drop twice does nothing
    // the second time.
    if (St().drops.erase(list))
        delete list;
}
