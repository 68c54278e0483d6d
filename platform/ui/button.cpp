/*
 * Implements the push button, check box, radio button and group box as a window procedure over
 * per-window ButtonData, plus CButton wrappers that send its BM_ messages. The check state,
 * pressed state and focus live in ButtonData, and the button type is read from the low bits of the
 * window style on each message. A click is a WM_LBUTTONDOWN that sets pushed, then a WM_LBUTTONUP
 * that clears it, changes the check of the auto types and sends BN_CLICKED. BM_CLICK and the space
 * key go through the same pair.
 */
#include "platform/ui/controls_internal.h"

#include "platform/ui/user.h"

#include <algorithm>

namespace hv::ui {

namespace {

struct ButtonData : ControlData {
    int check = BST_UNCHECKED;
    bool pushed = false;
    bool focused = false;
    HANDLE image = nullptr;
};

DWORD ButtonType(HWND hwnd) {
    return StyleOf(hwnd) & BS_TYPEMASK;
}

bool IsCheckType(DWORD type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
           type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// The other auto radio buttons of hwnd's group lose their check.
void UncheckRadioGroup(HWND hwnd) {
    HWND parent = ::GetParent(hwnd);
    WindowRow* p = Row(parent);
    if (!p)
        return;
    auto& c = p->children;
    auto it = std::find(c.begin(), c.end(), hwnd);
    if (it == c.end())
        return;
    std::size_t pos = std::size_t(it - c.begin());
    std::size_t first = pos;
    // Walks back to the nearest sibling with WS_GROUP (or the first child), then forward until the
    // next one: for children A (WS_GROUP), B, C, D (WS_GROUP) and hwnd C, A and B are visited and
    // D is not.
    while (first > 0 && !(StyleOf(c[first]) & WS_GROUP))
        --first;
    for (std::size_t i = first; i < c.size(); ++i) {
        if (i > first && (StyleOf(c[i]) & WS_GROUP))
            break;
        // Only auto radio buttons of the button class change; plain radio buttons in the group
        // keep their check.
        if (c[i] != hwnd && Row(c[i]) && Row(c[i])->className == WC_BUTTON && ButtonType(c[i]) == BS_AUTORADIOBUTTON)
            ::SendMessage(c[i], BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* d = Data<ButtonData>(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    DWORD type = ButtonType(hwnd);
    switch (message) {
    case BM_GETCHECK:
        return IsCheckType(type) ? d->check : 0;
    case BM_SETCHECK: {
        if (!IsCheckType(type))
            return 0;
        int state = int(wParam);
        // BST_INDETERMINATE on a two-state type becomes BST_CHECKED, and any value outside 0..2
        // becomes BST_UNCHECKED, so check always holds one of the three states.
        if (state == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE)
            state = BST_CHECKED;
        if (state < 0 || state > 2)
            state = BST_UNCHECKED;
        // Repaints only on a real change; no BN_CLICKED is sent, as the change comes from the
        // program, not the user.
        if (d->check != state) {
            d->check = state;
            TouchWindow(hwnd);
        }
        return 0;
    }
    case BM_GETSTATE:
        return (IsCheckType(type) ? d->check : 0) | (d->pushed ? BST_PUSHED : 0) | (d->focused ? BST_FOCUS : 0);
    case BM_SETSTATE:
        d->pushed = wParam != 0;
        TouchWindow(hwnd);
        return 0;
    case BM_SETSTYLE:
        ::SetWindowLong(hwnd, GWL_STYLE, LONG((StyleOf(hwnd) & ~0xFFFFu) | (DWORD(wParam) & 0xFFFFu)));
        return 0;
    case BM_CLICK:
        // A disabled button ignores BM_CLICK; otherwise the down/up pair clicks it exactly as the
        // mouse would.
        if (::IsWindowEnabled(hwnd)) {
            ::SendMessage(hwnd, WM_LBUTTONDOWN, 0, 0);
            ::SendMessage(hwnd, WM_LBUTTONUP, 0, 0);
        }
        return 0;
    case BM_SETIMAGE: {
        HANDLE old = d->image;
        d->image = reinterpret_cast<HANDLE>(lParam);
        TouchWindow(hwnd);
        // Answers the previous image whatever its kind, so SetIcon and SetBitmap both get the old
        // handle back.
        return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE:
        return reinterpret_cast<LRESULT>(d->image);
    case WM_LBUTTONDOWN:
        if (type == BS_GROUPBOX)
            return 0;
        d->pushed = true;
        if (::GetFocus() != hwnd)
            ::SetFocus(hwnd);
        TouchWindow(hwnd);
        return 0;
    case WM_LBUTTONUP: {
        // An up with no press before it (the press ended by WM_KILLFOCUS, or only the up arrived)
        // does not click.
        if (type == BS_GROUPBOX || !d->pushed)
            return 0;
        d->pushed = false;
        switch (type) {
        case BS_AUTOCHECKBOX:
            d->check = d->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
            break;
        case BS_AUTO3STATE:
            // Cycles unchecked (0), checked (1), indeterminate (2), then back to unchecked.
            d->check = (d->check + 1) % 3;
            break;
        case BS_AUTORADIOBUTTON:
            d->check = BST_CHECKED;
            UncheckRadioGroup(hwnd);
            break;
        default:
            break;
        }
        TouchWindow(hwnd);
        NotifyParent(hwnd, BN_CLICKED);
        return 0;
    }
    case WM_KEYDOWN:
        // Space presses the button; its release clicks it (WM_CHAR of the space does nothing).
        if (wParam == VK_SPACE && type != BS_GROUPBOX && !(lParam & 0x40000000)) {
            // Bit 30 of lParam marks an auto-repeated key, so a held space presses the button only
            // once.
            d->pushed = true;
            TouchWindow(hwnd);
        }
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && d->pushed)
            return ::SendMessage(hwnd, WM_LBUTTONUP, 0, 0);
        return 0;
    case WM_LBUTTONDBLCLK:
        // Types that report a double-click send BN_DOUBLECLICKED; the others treat the second
        // click as another press, so the WM_LBUTTONUP after it clicks again.
        if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON || type == BS_OWNERDRAW || (StyleOf(hwnd) & BS_NOTIFY))
            NotifyParent(hwnd, BN_DOUBLECLICKED);
        else
            ::SendMessage(hwnd, WM_LBUTTONDOWN, wParam, lParam);
        return 0;
    case WM_SETFOCUS:
        d->focused = true;
        if (StyleOf(hwnd) & BS_NOTIFY)
            NotifyParent(hwnd, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        d->focused = false;
        // A button pressed and then left without the focus (another window took it back) is
        // released without a click, as Win32 does.
        if (d->pushed) {
            d->pushed = false;
            TouchWindow(hwnd);
        }
        if (StyleOf(hwnd) & BS_NOTIFY)
            NotifyParent(hwnd, BN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        // Radio buttons and push buttons report their kind for dialog keyboard handling; a group
        // box answers as a static.
        if (type == BS_GROUPBOX)
            return DLGC_STATIC;
        if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON)
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        if (type == BS_DEFPUSHBUTTON)
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (type == BS_PUSHBUTTON)
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        return DLGC_BUTTON;
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

void RegisterButtonClass() {
    RegisterClassInfo({WC_BUTTON, &ButtonProc, &Make<ButtonData>, &MakeWrapper<CButton>});
}

} // namespace hv::ui

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, WC_BUTTON, caption, style | WS_CHILD, rect, parent, id);
}
int CButton::GetCheck() const {
    return int(SendMessage(BM_GETCHECK));
}
void CButton::SetCheck(int check) {
    SendMessage(BM_SETCHECK, WPARAM(check));
}
UINT CButton::GetState() const {
    return UINT(SendMessage(BM_GETSTATE));
}
void CButton::SetState(BOOL highlight) {
    SendMessage(BM_SETSTATE, WPARAM(highlight));
}
UINT CButton::GetButtonStyle() const {
    // Only the low word of the window style holds the button styles.
    return UINT(GetStyle() & 0xFFFF);
}
void CButton::SetButtonStyle(UINT style, BOOL redraw) {
    // The style travels as wParam, and the procedure merges it into the style's low word.
    SendMessage(BM_SETSTYLE, style, redraw);
}
HICON CButton::SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, LPARAM(icon)));
}
HICON CButton::GetIcon() const {
    return reinterpret_cast<HICON>(SendMessage(BM_GETIMAGE, IMAGE_ICON));
}
HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, LPARAM(bitmap)));
}
