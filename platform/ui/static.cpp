/*
 * Implements the static control's window class. StaticProc keeps one icon handle and one image
 * handle in the window's StaticData and answers the get and set messages for them. It turns
 * clicks, double clicks and enabling into STN_ notifications to the parent, but only when the
 * window has SS_NOTIFY. RegisterStaticClass ties the class name to the procedure, the data factory
 * and the CStatic wrapper. The CStatic methods only send the matching messages, so they and direct
 * SendMessage calls share the same state.
 */
#include "platform/ui/controls_internal.h"

#include "platform/ui/user.h"

namespace hv::ui {

namespace {

// The handles are stored as given and are never released here; each setter hands back the previous
// handle to its caller.
struct StaticData : ControlData {
    HANDLE icon = nullptr;
    HANDLE image = nullptr;
};

// A window whose row carries no StaticData gets default handling for every message.
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* d = Data<StaticData>(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    bool notify = (StyleOf(hwnd) & SS_NOTIFY) != 0;
    switch (message) {
    // The old icon is returned so the caller can dispose of it; TouchWindow follows every change
    // of a handle.
    case STM_SETICON: {
        HANDLE old = d->icon;
        d->icon = reinterpret_cast<HANDLE>(wParam);
        TouchWindow(hwnd);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(d->icon);
    case STM_SETIMAGE: {
        // IMAGE_ICON shares the icon slot with STM_SETICON, and any other image type, not only
        // IMAGE_BITMAP, goes to the image slot.
        HANDLE& slot = wParam == IMAGE_ICON ? d->icon : d->image;
        HANDLE old = slot;
        slot = reinterpret_cast<HANDLE>(lParam);
        TouchWindow(hwnd);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETIMAGE:
        return reinterpret_cast<LRESULT>(wParam == IMAGE_ICON ? d->icon : d->image);
    // A click is consumed and returns 0 whether or not SS_NOTIFY asks for a notification.
    case WM_LBUTTONUP:
        if (notify)
            NotifyParent(hwnd, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (notify)
            NotifyParent(hwnd, STN_DBLCLK);
        return 0;
    case WM_ENABLE:
        if (notify)
            NotifyParent(hwnd, wParam ? STN_ENABLE : STN_DISABLE);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

void RegisterStaticClass() {
    RegisterClassInfo({WC_STATIC, &StaticProc, &Make<StaticData>, &MakeWrapper<CStatic>});
}

} // namespace hv::ui

// WS_CHILD is always added to the given style.
BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, WC_STATIC, text, style | WS_CHILD, rect, parent, id);
}
HICON CStatic::SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, WPARAM(icon)));
}
HICON CStatic::GetIcon() const {
    return reinterpret_cast<HICON>(SendMessage(STM_GETICON));
}
HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, LPARAM(bitmap)));
}
HBITMAP CStatic::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP));
}
