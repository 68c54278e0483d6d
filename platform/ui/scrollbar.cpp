/*
 * Stores each window's disabled scroll bar arrows in its window row and turns scroll bar codes
 * into a new top position. EnableScrollBar writes the states that GetScrollBarArrows reads back;
 * ScrolledTop only computes and leaves clamping to its caller.
 */
#include "platform/ui/controls_internal.h"
#include "platform/ui/windowrow.h"

using hv::ui::WindowRow;

// Answers FALSE for an unknown window or bar, or when no stored state changed; only the
// ESB_DISABLE_BOTH bits are kept, and the window is touched only on a change.
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
    WindowRow* row = hv::ui::Row(hwnd);
    if (!row || (bar != UINT(SB_HORZ) && bar != UINT(SB_VERT) && bar != UINT(SB_BOTH)))
        return FALSE;
    bool changed = false;
    for (int which : {SB_HORZ, SB_VERT}) {
        if (bar != UINT(which) && bar != UINT(SB_BOTH))
            continue;
        UINT& state = row->scrollArrows[which];
        changed = changed || state != (arrows & ESB_DISABLE_BOTH);
        state = arrows & ESB_DISABLE_BOTH;
    }
    if (changed)
        hv::ui::TouchWindow(hwnd);
    return changed ? TRUE : FALSE;
}

namespace hv::ui {

UINT GetScrollBarArrows(HWND hwnd, int bar) {
    WindowRow* row = Row(hwnd);
    return row && (bar == SB_HORZ || bar == SB_VERT) ? row->scrollArrows[bar] : 0;
}

// Does not clamp: top 3 with page 10 and SB_PAGEUP gives -7. An unknown code leaves top as it was
// and answers false.
bool ScrolledTop(UINT code, int thumb, int page, int last, int& top) {
    switch (code) {
    case SB_LINEUP:
        top -= 1;
        return true;
    case SB_LINEDOWN:
        top += 1;
        return true;
    case SB_PAGEUP:
        top -= page;
        return true;
    case SB_PAGEDOWN:
        top += page;
        return true;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        top = thumb;
        return true;
    case SB_TOP:
        top = 0;
        return true;
    case SB_BOTTOM:
        top = last;
        return true;
    default:
        return false;
    }
}

} // namespace hv::ui
