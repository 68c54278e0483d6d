#pragma once
// The vertical scroll bars of list views, tree views, list boxes and multi-line edits: drawn at the
// right of the window's client area when its style asks for one or its rows do not all fit, from
// the model's own scroll position, and worked with the mouse (arrows, page clicks, the thumb) and
// the wheel by the messages a Win32 user's bar sends. Nothing scrolls past the last row.

#include "platform/ui/winuser.h"

#include <QPoint>
#include <QRect>
#include <QStyle>

class QPainter;
class QWidget;

namespace hv::qt {

// Where a window is scrolled, in its rows (lines, items): the top one, how many a page shows whole
// and how many there are.
struct ScrollState {
    int top = 0;
    int page = 1;
    int total = 0;
    int Last() const { return total > page ? total - page : 0; } // the furthest top row
};

// The window's vertical scroll state; false for a window that does not scroll by rows.
bool VerticalScrollState(HWND hwnd, ScrollState& state);
// Where the window's vertical bar lies in its widget; empty while it shows none.
QRect VerticalBarRect(HWND hwnd);
// Scrolls the window to top row (kept between the first row and the last page).
void ScrollTo(HWND hwnd, int top);
// The wheel's turn (eighths of a degree, away from the user > 0): three rows a notch.
bool WheelScroll(HWND hwnd, int delta);
void PaintVerticalBar(QPainter& p, HWND hwnd, QWidget& widget);
// Where a part of the bar (an arrow, the track above or below the thumb, the thumb) is drawn in the
// widget; empty while the window shows no bar.
QRect VerticalBarPart(HWND hwnd, const QWidget& widget, QStyle::SubControl part);

// A press on the bar and the drag of its thumb that may follow.
class ScrollBarMouse {
public:
    // True when at is on the bar: an arrow scrolls a row, the track a page, the thumb starts a drag.
    bool Press(HWND hwnd, QWidget& widget, QPoint at);
    // True while the thumb is being dragged: the rows follow it.
    bool Move(HWND hwnd, QWidget& widget, QPoint at);
    // True when the press was on the bar: the release belongs to it, not to the window.
    bool Release();

private:
    bool pressed_ = false;
    bool dragging_ = false;
    int grab_ = 0; // where in the thumb the press took it
};

} // namespace hv::qt
