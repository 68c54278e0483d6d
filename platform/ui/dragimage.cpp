/*
 * Keeps the mouse capture and the image-list drag state per thread, in the two thread-locals
 * below. SetCapture and ReleaseCapture change the stored capture first and only then send
 * WM_CAPTURECHANGED to the window that lost it. GetCapture forgets a captured window that has
 * since been destroyed. The CImageList drag calls fail until BeginDrag has marked a drag active;
 * they then record the window, point and visibility, and EndDrag clears it all. CurrentDragImage
 * answers a copy of that state.
 */
#include "platform/ui/commctrl.h"

namespace {
// A drag is active only from a successful BeginDrag until EndDrag.
thread_local hv::ui::DragImageState t_drag;
thread_local HWND t_capture = nullptr;
} // namespace

// The window that loses the capture hears of it, after the capture has moved.
static void TellCaptureLost(HWND old, HWND taker) {
    if (old && old != taker && ::IsWindow(old))
        ::SendMessage(old, WM_CAPTURECHANGED, 0, LPARAM(taker));
}

HWND SetCapture(HWND hwnd) {
    HWND old = ::GetCapture();
    // A handle that is not a live window clears the capture instead of being stored.
    t_capture = ::IsWindow(hwnd) ? hwnd : nullptr;
    TellCaptureLost(old, t_capture);
    return old;
}

HWND GetCapture() {
    // A captured window destroyed since is dropped here, so callers never receive a dead handle.
    if (t_capture && !::IsWindow(t_capture))
        t_capture = nullptr;
    return t_capture;
}

BOOL ReleaseCapture() {
    HWND old = ::GetCapture();
    t_capture = nullptr;
    TellCaptureLost(old, nullptr);
    return TRUE;
}

CWnd* CWnd::SetCapture() {
    return CWnd::FromHandle(::SetCapture(m_hWnd));
}

CWnd* CWnd::GetCapture() {
    return CWnd::FromHandle(::GetCapture());
}

hv::ui::DragImageState hv::ui::CurrentDragImage() {
    return t_drag;
}

BOOL CImageList::BeginDrag(int index, CPoint hotSpot) {
    // A second BeginDrag during a drag fails, and so does an index outside the list.
    if (t_drag.active || index < 0 || index >= GetImageCount())
        return FALSE;
    // Window, point and visibility of an earlier drag are cleared before the new drag is set up.
    t_drag = hv::ui::DragImageState{};
    t_drag.active = true;
    t_drag.list = m_hImageList;
    t_drag.index = index;
    t_drag.hotSpot = hotSpot;
    return TRUE;
}

BOOL CImageList::DragEnter(CWnd* lock, CPoint point) {
    if (!t_drag.active)
        return FALSE;
    t_drag.window = lock ? lock->m_hWnd : nullptr;
    t_drag.point = point;
    t_drag.visible = true;
    return TRUE;
}

BOOL CImageList::DragMove(CPoint point) {
    if (!t_drag.active)
        return FALSE;
    t_drag.point = point;
    return TRUE;
}

BOOL CImageList::DragShowNolock(BOOL show) {
    if (!t_drag.active)
        return FALSE;
    t_drag.visible = show != FALSE;
    return TRUE;
}

BOOL CImageList::DragLeave(CWnd*) {
    if (!t_drag.active)
        return FALSE;
    t_drag.visible = false;
    t_drag.window = nullptr;
    return TRUE;
}

void CImageList::EndDrag() {
    t_drag = hv::ui::DragImageState{};
}
