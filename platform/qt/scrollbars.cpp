/*
 * Gives list boxes, list views, tree views and multi-line edits a vertical scroll bar drawn by Qt
 * from the window's own rows. VerticalScrollState reads the top row, the page and the row count
 * from the control. VerticalBarRect decides from these and the window's style whether a bar shows
 * and where it goes. Painting, part lookup and mouse hits all build the same slider option with
 * BarOption, so they agree on where each part lies. ScrollBarMouse expects Press, then any number
 * of Move calls, then Release; every scroll ends in ScrollTo, which clamps the row.
 */
#include "platform/qt/scrollbars.h"

#include "platform/qt/convert.h"

#include "platform/ui/afxwin.h"
#include "platform/ui/editfield.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>

#include <algorithm>
#include <string>
#include <utility>

namespace hv::qt {
namespace {

// Styles of the bar: a list box keeps its bar while everything fits (Win32's LBS_DISABLENOSCROLL),
// a list view shows none (LVS_NOSCROLL).
constexpr DWORD kListBoxKeepsBar = 0x1000;
constexpr DWORD kListViewNoBar = 0x2000;

DWORD StyleOf(HWND hwnd) {
    return DWORD(::GetWindowLong(hwnd, GWL_STYLE));
}

// Turns a row count into pixels for CListCtrl::Scroll by using the first item's height; it falls
// back to 16 when the list is empty or the rectangle cannot be read.
int ListViewRowHeight(CListCtrl& list) {
    CRect r;
    return list.GetItemCount() > 0 && list.GetItemRect(0, &r, LVIR_BOUNDS) && r.Height() > 0 ? r.Height() : 16;
}

// The client area in the widget's coordinates (the widget covers the window's whole rectangle).
QRect ClientInWidget(HWND hwnd) {
    RECT window, client;
    ::GetWindowRect(hwnd, &window);
    ::GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ::ClientToScreen(hwnd, &origin);
    // The client origin on screen minus the window's screen corner gives the client's offset in
    // the widget. For example, a window at (100,50) with its client origin at (102,72) gives
    // (2,22). GetClientRect's left and top are zero, so its right and bottom are the size.
    return QRect(origin.x - window.left, origin.y - window.top, client.right, client.bottom);
}

// The bar's look and state, at the origin: the styles place the parts from there (the bar's top left
// in the widget is VerticalBarRect's).
QStyleOptionSlider BarOption(HWND hwnd, const QWidget& widget, const ScrollState& s) {
    QStyleOptionSlider o;
    o.initFrom(&widget);
    // Parts come out relative to (0,0), so painting translates the painter and VerticalBarPart
    // translates the rectangle by the bar's top left.
    o.rect = QRect(QPoint(0, 0), VerticalBarRect(hwnd).size());
    o.orientation = Qt::Vertical;
    o.state &= ~QStyle::State_Horizontal;
    o.minimum = 0;
    // The range runs over top rows, not over all rows. For example, 50 rows with a page of 20 give
    // 0..30.
    o.maximum = s.Last();
    o.singleStep = 1;
    o.pageStep = std::max(1, s.page);
    // The top is clamped because the control can report a top row beyond the furthest top row
    // after its rows shrink.
    o.sliderPosition = o.sliderValue = std::clamp(s.top, 0, s.Last());
    o.subControls = QStyle::SC_All;
    // With nothing to scroll or a disabled window the style draws the bar greyed.
    if (o.maximum == 0 || !::IsWindowEnabled(hwnd))
        o.state &= ~QStyle::State_Enabled;
    return o;
}

// Maps a Win32 scroll code to a new top row; codes other than the four line and page codes are
// ignored, and ScrollTo keeps the result in range.
void Scroll(HWND hwnd, UINT code) {
    ScrollState s;
    if (!VerticalScrollState(hwnd, s))
        return;
    switch (code) {
    case SB_LINEUP:
        ScrollTo(hwnd, s.top - 1);
        break;
    case SB_LINEDOWN:
        ScrollTo(hwnd, s.top + 1);
        break;
    case SB_PAGEUP:
        ScrollTo(hwnd, s.top - s.page);
        break;
    case SB_PAGEDOWN:
        ScrollTo(hwnd, s.top + s.page);
        break;
    default:
        break;
    }
}

} // namespace

bool VerticalScrollState(HWND hwnd, ScrollState& s) {
    std::string cls = ClassOf(hwnd);
    if (cls == WC_LISTBOX) {
        RECT r;
        ::GetWindowRect(hwnd, &r);
        // The item height is at least 1 so the division below cannot be by zero.
        int height = std::max(1, int(::SendMessage(hwnd, LB_GETITEMHEIGHT, 0, 0)));
        s.top = int(::SendMessage(hwnd, LB_GETTOPINDEX, 0, 0));
        // Counts whole rows in the window's height less two pixels. For example, a 162-pixel
        // window with 16-pixel rows gives 160 / 16 = 10.
        s.page = std::max(1, int(r.bottom - r.top - 2) / height);
        s.total = int(::SendMessage(hwnd, LB_GETCOUNT, 0, 0));
        return true;
    }
    if (cls == WC_LISTVIEW) {
        s.top = int(::SendMessage(hwnd, LVM_GETTOPINDEX, 0, 0));
        s.page = std::max(1, int(::SendMessage(hwnd, LVM_GETCOUNTPERPAGE, 0, 0)));
        s.total = int(::SendMessage(hwnd, LVM_GETITEMCOUNT, 0, 0));
        return true;
    }
    if (cls == WC_TREEVIEW) {
        // Counts every visible item from the root, so collapsed children are skipped. The top is
        // the index of the first visible item, and it stays 0 if that item is not met.
        auto* tree = static_cast<CTreeCtrl*>(CWnd::FromHandle(hwnd));
        HTREEITEM first = tree->GetFirstVisibleItem();
        s.top = 0;
        s.total = 0;
        for (HTREEITEM item = tree->GetRootItem(); item; item = tree->GetNextVisibleItem(item)) {
            if (item == first)
                s.top = s.total;
            ++s.total;
        }
        s.page = std::max(1, int(tree->GetVisibleCount()));
        return true;
    }
    if (cls == WC_EDIT && (StyleOf(hwnd) & ES_MULTILINE)) {
        const hv::ui::EditField* field = nullptr;
        hv::ui::FieldSpec spec;
        // Only a field that ShownField reports takes part, so any other multi-line edit reports no
        // scroll state and gets no bar.
        if (!hv::ui::ShownField(hwnd, field, spec))
            return false;
        s.top = int(::SendMessage(hwnd, EM_GETFIRSTVISIBLELINE, 0, 0));
        s.page = std::max(1, int(spec.area.bottom - spec.area.top) / hv::ui::FieldLineHeight(hwnd));
        s.total = int(hv::ui::FieldLines(hwnd, *field, spec).size());
        return true;
    }
    return false;
}

QRect VerticalBarRect(HWND hwnd) {
    ScrollState s;
    if (!::IsWindowVisible(hwnd) || !VerticalScrollState(hwnd, s))
        return QRect();
    // A bar shows while the rows do not all fit. An edit's bar that the style asks for, and a list
    // box's that it keeps, stay (greyed while there is nothing to scroll); a list view can refuse one.
    std::string cls = ClassOf(hwnd);
    DWORD style = StyleOf(hwnd);
    // kept is true for an edit with WS_VSCROLL and for a list box with both WS_VSCROLL and
    // kListBoxKeepsBar; such bars stay even when every row fits.
    bool kept = (cls == WC_EDIT && (style & WS_VSCROLL)) ||
                (cls == WC_LISTBOX && (style & WS_VSCROLL) && (style & kListBoxKeepsBar));
    if (cls == WC_LISTVIEW && (style & kListViewNoBar))
        return QRect();
    // For example, 10 rows with a page of 10 show no bar unless it is kept.
    if (!kept && s.total <= s.page)
        return QRect();
    QRect client = ClientInWidget(hwnd);
    // The bar is never wider than the client area; with no width or no height there is no bar.
    int width = std::min(::GetSystemMetrics(SM_CXVSCROLL), client.width());
    if (width <= 0 || client.height() <= 0)
        return QRect();
    // QRect::right() is the last pixel inside, so right() + 1 - width puts the bar flush with the
    // client's right edge.
    return QRect(client.right() + 1 - width, client.top(), width, client.height());
}

void ScrollTo(HWND hwnd, int top) {
    ScrollState s;
    if (!VerticalScrollState(hwnd, s))
        return;
    // For example, -3 becomes 0, and 40 becomes 30 when the furthest top row is 30; a target equal
    // to the current top sends nothing.
    top = std::clamp(top, 0, s.Last());
    if (top == s.top)
        return;
    // A list view is scrolled by pixels: going from row 5 to row 8 with 16-pixel rows scrolls 48.
    // Other classes get an SB_THUMBPOSITION WM_VSCROLL whose 16-bit position is capped at 0x7FFF.
    if (ClassOf(hwnd) == WC_LISTVIEW) {
        auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(hwnd));
        list->Scroll(CSize(0, (top - s.top) * ListViewRowHeight(*list)));
        return;
    }
    ::SendMessage(hwnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, WORD(std::min(top, 0x7FFF))), 0);
}

bool WheelScroll(HWND hwnd, int delta) {
    ScrollState s;
    if (!VerticalScrollState(hwnd, s))
        return false;
    // Integer division drops part notches: a delta of 240 gives 2 notches, 6 rows up, and a delta
    // of 60 gives none. The function returns true whenever the window scrolls by rows, even if
    // nothing moved.
    ScrollTo(hwnd, s.top - delta / WHEEL_DELTA * 3);
    return true;
}

void PaintVerticalBar(QPainter& p, HWND hwnd, QWidget& widget) {
    ScrollState s;
    QRect bar = VerticalBarRect(hwnd);
    if (bar.isEmpty() || !VerticalScrollState(hwnd, s))
        return;
    QStyleOptionSlider o = BarOption(hwnd, widget, s);
    p.save();
    p.setClipRect(bar);
    // Fills the bar with the window colour first so nothing painted earlier shows through parts
    // the style leaves uncovered.
    p.fillRect(bar, widget.palette().color(QPalette::Window));
    p.translate(bar.topLeft());
    QStyle* style = widget.style();
    style->drawComplexControl(QStyle::CC_ScrollBar, &o, &p, &widget);
    // The style draws the thumb lighter than its track, and the track left beside the thumb then
    // reads as the thumb (at the wrong end, of the wrong size): a light track with a grey thumb on it.
    if (o.state & QStyle::State_Enabled) {
        QColor face = widget.palette().color(QPalette::Window);
        QRect track = style->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarGroove, &widget);
        QRect thumb = style->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, &widget);
        // Repaints the groove in the face colour, inset by one pixel on the left, and then the
        // thumb inset, 18% darker; later fills cover earlier ones, so the order matters.
        p.fillRect(track.adjusted(1, 0, 0, 0), face);
        p.fillRect(thumb.adjusted(2, 1, -1, -1), face.darker(118));
    }
    p.restore();
}

QRect VerticalBarPart(HWND hwnd, const QWidget& widget, QStyle::SubControl part) {
    ScrollState s;
    if (VerticalBarRect(hwnd).isEmpty() || !VerticalScrollState(hwnd, s))
        return QRect();
    QStyleOptionSlider o = BarOption(hwnd, widget, s);
    // The option's rectangle sits at the origin, so the style's rectangle is moved by the bar's
    // top left into widget coordinates.
    return widget.style()
        ->subControlRect(QStyle::CC_ScrollBar, &o, part, &widget)
        .translated(VerticalBarRect(hwnd).topLeft());
}

bool ScrollBarMouse::Press(HWND hwnd, QWidget& widget, QPoint at) {
    // Both flags are cleared first, so a press off the bar also ends any drag left from before.
    dragging_ = pressed_ = false;
    QRect bar = VerticalBarRect(hwnd);
    ScrollState s;
    if (!bar.contains(at) || !VerticalScrollState(hwnd, s))
        return false;
    pressed_ = true;
    if (s.Last() == 0 || !::IsWindowEnabled(hwnd))
        return true; // a greyed bar takes the press and does nothing
    QStyleOptionSlider o = BarOption(hwnd, widget, s);
    QStyle* st = widget.style();
    // Converts the point to bar coordinates because BarOption places the bar at the origin.
    at -= bar.topLeft();
    switch (st->hitTestComplexControl(QStyle::CC_ScrollBar, &o, at, &widget)) {
    case QStyle::SC_ScrollBarSubLine:
        Scroll(hwnd, SB_LINEUP);
        break;
    case QStyle::SC_ScrollBarAddLine:
        Scroll(hwnd, SB_LINEDOWN);
        break;
    case QStyle::SC_ScrollBarSubPage:
        Scroll(hwnd, SB_PAGEUP);
        break;
    case QStyle::SC_ScrollBarAddPage:
        Scroll(hwnd, SB_PAGEDOWN);
        break;
    case QStyle::SC_ScrollBarSlider:
        dragging_ = true;
        // Records how far down the thumb it was taken. For example, with the thumb top at 40 and
        // the press at 47, grab_ is 7, and Move keeps that pixel of the thumb under the pointer.
        grab_ = at.y() - st->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, &widget).top();
        break;
    default: {
        // Outside the parts a style names (its ends): the nearer arrow.
        Scroll(hwnd, at.y() < bar.height() / 2 ? SB_LINEUP : SB_LINEDOWN);
        break;
    }
    }
    return true;
}

bool ScrollBarMouse::Move(HWND hwnd, QWidget& widget, QPoint at) {
    ScrollState s;
    if (!dragging_ || !VerticalScrollState(hwnd, s))
        return false;
    QStyleOptionSlider o = BarOption(hwnd, widget, s);
    QStyle* st = widget.style();
    QRect groove = st->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarGroove, &widget);
    QRect thumb = st->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, &widget);
    // The thumb's travel in pixels; it is at least 1 below so that a thumb filling the groove
    // divides by nothing zero.
    int span = groove.height() - thumb.height();
    int y = at.y() - VerticalBarRect(hwnd).top();
    // Maps the thumb top's offset in the groove to a row. For example, with a groove top of 17, a
    // span of 150 and a furthest top row of 30, an offset of 75 gives row 15.
    int top = QStyle::sliderValueFromPosition(0, s.Last(), y - grab_ - groove.top(), std::max(1, span));
    ScrollTo(hwnd, top);
    return true;
}

// Returns whether the last press hit the bar and clears it, so a second Release returns false.
bool ScrollBarMouse::Release() {
    dragging_ = false;
    return std::exchange(pressed_, false);
}

} // namespace hv::qt
