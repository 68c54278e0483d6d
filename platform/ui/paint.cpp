/*
 * Records what a window draws by getting a DC with GetDC, tying it to the window with SetPaintDc,
 * driving the window's drawing messages and then reading DrawnOps from that DC before releasing
 * it. Owner-drawn buttons and statics are drawn by their parent through WM_DRAWITEM; any other
 * window gets WM_ERASEBKGND and then WM_PAINT. QueryControlColors picks the WM_CTLCOLOR message a
 * control's class and style call for and reads the colours its parent leaves in a DC.
 */
#include "platform/ui/paint.h"

#include "platform/ui/windowrow.h"

#include <cstring>

namespace hv::ui {

std::vector<DrawOp> PaintWindow(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    if (!row)
        return {};
    // The row's fields are copied out before any message is sent, and the row pointer is not used
    // after this point.
    std::string cls = row->className;
    DWORD style = row->style;
    HWND parent = row->parent;
    int id = row->id;
    HDC dc = ::GetDC(hwnd);
    SetPaintDc(hwnd, dc);
    // The type mask keeps only the type bits, so an owner-drawn button that also has WS_TABSTOP
    // still matches.
    bool ownerButton = cls == WC_BUTTON && (style & BS_TYPEMASK) == BS_OWNERDRAW;
    bool ownerStatic = cls == WC_STATIC && (style & SS_TYPEMASK) == SS_OWNERDRAW;
    // An owner-drawn control without a parent falls through to the WM_PAINT path.
    if ((ownerButton || ownerStatic) && parent) {
        // The header's member defaults leave itemState at 0 and itemAction at ODA_DRAWENTIRE, so
        // only the disabled and focus bits are added.
        DRAWITEMSTRUCT dis;
        dis.CtlType = ownerButton ? ODT_BUTTON : ODT_STATIC;
        dis.CtlID = UINT(id);
        dis.hwndItem = hwnd;
        dis.hDC = dc;
        ::GetClientRect(hwnd, &dis.rcItem);
        if (!::IsWindowEnabled(hwnd))
            dis.itemState |= ODS_DISABLED;
        if (::GetFocus() == hwnd)
            dis.itemState |= ODS_FOCUS;
        ::SendMessage(parent, WM_DRAWITEM, WPARAM(id), LPARAM(&dis));
    } else {
        // The erase result is recorded only for the WM_PAINT call and is cleared afterwards.
        SetPaintErased(hwnd, ::SendMessage(hwnd, WM_ERASEBKGND, WPARAM(dc), 0) != 0);
        ::SendMessage(hwnd, WM_PAINT, 0, 0);
        SetPaintErased(hwnd, false);
    }
    // The operations are read while the DC is still tied to the window, before it is released.
    std::vector<DrawOp> ops = DrawnOps(dc);
    SetPaintDc(hwnd, nullptr);
    ::ReleaseDC(hwnd, dc);
    return ops;
}

// colors.set stays false when there is no row, when the class is not one handled below, or when
// the answer gives no usable brush.
ControlColors QueryControlColors(HWND control) {
    ControlColors colors;
    WindowRow* row = Row(control);
    if (!row)
        return colors;
    HWND target = row->parent;
    UINT message = WM_CTLCOLORSTATIC;
    const std::string& cls = row->className;
    // A window without a parent asks itself with WM_CTLCOLORDLG.
    if (!target) {
        target = control;
        message = WM_CTLCOLORDLG;
    } else if (cls == WC_EDIT) {
        message = (row->style & ES_READONLY) || !::IsWindowEnabled(control) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    } else if (cls == WC_LISTBOX) {
        message = WM_CTLCOLORLISTBOX;
    } else if (cls == WC_COMBOBOX || cls == WC_COMBOBOXEX) {
        // The field of an editable box is an edit; a drop-down list shows its pick as a list does.
        const bool editable = (row->style & 0x3) != CBS_DROPDOWNLIST;
        message = !::IsWindowEnabled(control) ? WM_CTLCOLORSTATIC : editable ? WM_CTLCOLOREDIT : WM_CTLCOLORLISTBOX;
    } else if (cls == WC_BUTTON) {
        DWORD type = row->style & BS_TYPEMASK;
        // Only push buttons get WM_CTLCOLORBTN; check boxes, radio buttons and group boxes keep
        // the static message.
        message = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
    } else if (cls != WC_STATIC) {
        return colors;
    }
    HDC dc = ::GetDC(control);
    auto brush = reinterpret_cast<HGDIOBJ>(::SendMessage(target, message, WPARAM(dc), LPARAM(control)));
    // The null stock brush counts as hollow without reading a colour from it.
    const bool hollow = brush && brush == ::GetStockObject(NULL_BRUSH);
    // BrushColorOf fills colors.brush. If a non-null brush yields no colour, nothing is set. The
    // text and back colours are whatever the parent's handler left in the DC.
    if (brush && (hollow || BrushColorOf(brush, colors.brush))) {
        colors.set = true;
        colors.hollow = hollow;
        colors.text = ::GetTextColor(dc);
        colors.back = ::GetBkColor(dc);
        colors.transparent = ::GetBkMode(dc) == TRANSPARENT;
    }
    ::ReleaseDC(control, dc);
    return colors;
}

} // namespace hv::ui
