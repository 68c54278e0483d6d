/*
 * Implements a list-view window class over per-window ListViewData holding rows (per-column texts,
 * state bits, images), columns, colours and image lists. ListViewProc handles the messages,
 * editing the data and calling TouchWindow to repaint. Paint draws the header strip and the
 * visible rows, through WM_DRAWITEM for owner-drawn lists or through NM_CUSTOMDRAW plus DrawRow
 * otherwise. Selection and focus changes pass through ChangeState and SetRowState, which send
 * LVN_ITEMCHANGING and LVN_ITEMCHANGED. Code that notifies the parent fetches the data again
 * afterwards, since the parent may change or destroy the list meanwhile. The user functions
 * simulate mouse input, and the CListCtrl members wrap the messages in SendMessage.
 */
#include "platform/ui/listview.h"

#include "platform/ui/user.h"
#include "platform/ui/windowrow.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <utility>

namespace hv::ui {
// Declared ahead because the keyboard and mouse handling in the window procedure calls these
// selection helpers, which are defined near the end of the namespace.
bool ListViewUserSelect(HWND hwnd, int index, bool click);
bool ListViewToggle(HWND hwnd, int index);
bool ListViewSelectRange(HWND hwnd, int from, int to);
namespace {

// One list row. texts[0] is the label and texts[i] is the text of sub-item i, grown on demand when
// a text is set. state holds LVIS_* bits, including the state-image index. An image of -1 draws no
// small icon.
struct Row_ {
    std::vector<std::string> texts; // one per sub-item
    LPARAM param = 0;
    UINT state = 0;
    int image = -1;
    int indent = 0;
};

// A column's header text, pixel width and LVCFMT_* alignment. The widths of the columns before a
// sub-item add up to its left edge.
struct Column {
    std::string text;
    int width = 0;
    int format = LVCFMT_LEFT;
};

// Per-window data, found through Data. anchor and pendingClick are row indexes, so inserts and
// deletes must shift them to keep them on the same row.
struct ListViewData : ControlData {
    std::vector<Row_> rows;
    std::vector<Column> columns;
    DWORD exStyle = 0;
    // Indexed by LVSIL_* kind. Only the small and state lists affect layout and drawing here.
    HIMAGELIST images[3] = {};
    // Index of the first row drawn under the header; rows above it get negative y in ItemRect.
    int topIndex = 0;
    COLORREF back = RGB(255, 255, 255);
    COLORREF text = RGB(0, 0, 0);
    COLORREF textBack = RGB(255, 255, 255);
    // Created on first use by HeaderOf. Used as the sender of header notifications and answers
    // HDM_GETITEMCOUNT through HeaderProc.
    HWND header = nullptr;
    // Cleared by WM_SETREDRAW(FALSE); while false, Paint only validates the window.
    bool redraw = true;
    int anchor = -1;       // the selection mark: where a Shift range starts
    int pendingClick = -1; // a press on a row of a multiple selection, decided at the release
};

// Null when the window has no row record or its data is not a list view. Callers fetch it again
// after sending anything the parent handles, instead of keeping the pointer.
ListViewData* Data(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    return row ? dynamic_cast<ListViewData*>(row->data.get()) : nullptr;
}

// Fills an NMLISTVIEW with the item and the state change and sends it through NotifyParent. The
// parent's answer is returned; a nonzero answer to LVN_ITEMCHANGING means refusal.
LRESULT Notify(HWND hwnd, UINT code, int item, UINT changed = 0, UINT oldState = 0, UINT newState = 0,
               LPARAM param = 0) {
    NMLISTVIEW nm;
    nm.iItem = item;
    nm.uChanged = changed;
    nm.uOldState = oldState;
    nm.uNewState = newState;
    nm.lParam = param;
    return NotifyParent(hwnd, nm.hdr, code);
}

// Changes the state bits of mask of one row with the notifications; false when the parent refused.
bool ChangeState(HWND hwnd, int index, UINT state, UINT mask) {
    ListViewData* d = Data(hwnd);
    if (!d || index < 0 || index >= int(d->rows.size()))
        return false;
    UINT old = d->rows[std::size_t(index)].state;
    // Only bits inside mask change. Example with LVIS_FOCUSED 0x1 and LVIS_SELECTED 0x2: old 0x3,
    // state 0, mask 0x2 gives next 0x1.
    UINT next = (old & ~mask) | (state & mask);
    // An unchanged row sends no notifications and counts as success.
    if (next == old)
        return true;
    LPARAM param = d->rows[std::size_t(index)].param;
    if (Notify(hwnd, LVN_ITEMCHANGING, index, LVIF_STATE, old, next, param) != 0)
        return false;
    // The parent ran during LVN_ITEMCHANGING and may have destroyed the list or removed rows, so
    // the data is fetched again and the index checked again before writing.
    if ((d = Data(hwnd)) == nullptr || index >= int(d->rows.size()))
        return false;
    d->rows[std::size_t(index)].state = next;
    TouchWindow(hwnd);
    // The changed notification carries the param read before LVN_ITEMCHANGING.
    Notify(hwnd, LVN_ITEMCHANGED, index, LVIF_STATE, old, next, param);
    return true;
}

// A selection or focus given to one row leaves the others first (focus always, selection in a
// single-selection list).
bool SetRowState(HWND hwnd, int index, UINT state, UINT mask) {
    ListViewData* d = Data(hwnd);
    if (!d)
        return false;
    // Index -1 changes every row, each with its own notifications. The result is false if any row
    // refused, but every row is still tried because ChangeState is evaluated before the && all.
    if (index == -1) {
        bool all = true;
        for (int i = 0; i < int(d->rows.size()); ++i)
            all = ChangeState(hwnd, i, state, mask) && all;
        return all;
    }
    // taken collects the bits that must stay on one row: focus whenever it is being set, and
    // selection only under LVS_SINGLESEL. Clearing bits takes nothing from other rows.
    UINT taken = 0;
    if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
        taken |= LVIS_FOCUSED;
    if ((mask & LVIS_SELECTED) && (state & LVIS_SELECTED) && (::GetWindowLong(hwnd, GWL_STYLE) & LVS_SINGLESEL))
        taken |= LVIS_SELECTED;
    // Other rows lose the taken bits first, so their LVN_ITEMCHANGED arrives before this row's. d
    // is fetched again after each row. Refusals here do not stop the final change.
    if (taken)
        for (int i = 0; d && i < int(d->rows.size()); ++i, d = Data(hwnd))
            if (i != index && (d->rows[std::size_t(i)].state & taken))
                ChangeState(hwnd, i, 0, taken);
    return ChangeState(hwnd, index, state, mask);
}

// Copies at most size-1 characters and null-terminates, e.g. "Hello" into size 4 gives "Hel". A
// null buffer or a size of zero or less writes nothing.
void CopyText(const std::string& text, LPSTR buffer, int size) {
    if (!buffer || size <= 0)
        return;
    std::size_t n = std::min<std::size_t>(text.size(), std::size_t(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
}

// ---- geometry ----

int HeaderHeight(HWND hwnd) {
    // A fixed 20-pixel header strip unless LVS_NOCOLUMNHEADER is set. The view style is not
    // checked here, unlike ListViewHeaderHeight.
    return (::GetWindowLong(hwnd, GWL_STYLE) & LVS_NOCOLUMNHEADER) ? 0 : 20;
}

// Font height from WM_GETFONT plus 4 pixels, raised to at least 17 when a small image list is set
// so that 16-pixel icons fit.
int RowHeight(HWND hwnd, const ListViewData& d) {
    auto font = reinterpret_cast<HFONT>(::SendMessage(hwnd, WM_GETFONT, 0, 0));
    int h = int(FontHeightOf(font)) + 4;
    return d.images[LVSIL_SMALL] ? std::max(h, 17) : h;
}

int TotalWidth(const ListViewData& d) {
    int w = 0;
    for (const Column& c : d.columns)
        w += c.width;
    return w;
}

// Rectangle of a row part in client coordinates.
bool ItemRect(HWND hwnd, const ListViewData& d, int index, int code, RECT& out) {
    if (index < 0 || index >= int(d.rows.size()))
        return false;
    // Rows stack under the header from topIndex. With header 20, row height 18 and topIndex 2, row
    // 5 spans y 74 to 92.
    int top = HeaderHeight(hwnd) + (index - d.topIndex) * RowHeight(hwnd, d);
    int bottom = top + RowHeight(hwnd, d);
    // With no columns, column0 is TotalWidth, which is 0, so the label has zero width.
    int column0 = d.columns.empty() ? TotalWidth(d) : d.columns[0].width;
    int x = 0;
    // x walks across the leading images: 16 pixels for a state image, then 19 for a small icon (16
    // plus a gap), ending at the label's left edge.
    int stateLeft = x;
    if (d.images[LVSIL_STATE])
        x += 16;
    int iconLeft = x;
    if (d.images[LVSIL_SMALL])
        x += 19;
    switch (code) {
    case LVIR_BOUNDS:
        // Bounds span all columns, and are at least as wide as the first column.
        out = CRect(0, top, std::max(TotalWidth(d), column0), bottom);
        return true;
    case LVIR_ICON:
        out = CRect(iconLeft, top, d.images[LVSIL_SMALL] ? iconLeft + 16 : iconLeft, bottom);
        return true;
    case LVIR_LABEL:
        // The label runs from after the images to the end of the first column, never with negative
        // width.
        out = CRect(x, top, std::max(x, column0), bottom);
        return true;
    case LVIR_SELECTBOUNDS:
        // Selection bounds start at the icon, leaving out the state image.
        out = CRect(iconLeft, top, std::max(x, column0), bottom);
        return true;
    default:
        (void)stateLeft;
        return false;
    }
}

// Left edge of column subItem as the sum of the widths before it. Widths 100, 80 and 60 give 0,
// 100, 180 and, for subItem 3 or more, 240.
int SubItemLeft(const ListViewData& d, int subItem) {
    int x = 0;
    for (int i = 0; i < subItem && i < int(d.columns.size()); ++i)
        x += d.columns[std::size_t(i)].width;
    return x;
}

// Fills iItem, iSubItem and flags for info.pt in client coordinates. A point in the header, left
// of x 0, past the last row or right of the row bounds leaves iItem -1 and LVHT_NOWHERE.
void HitTest(HWND hwnd, const ListViewData& d, LVHITTESTINFO& info) {
    info.iItem = -1;
    info.iSubItem = 0;
    info.flags = LVHT_NOWHERE;
    int y = info.pt.y - HeaderHeight(hwnd);
    if (y < 0 || info.pt.x < 0)
        return;
    // Row from the y offset: with header 20, row height 18 and topIndex 0, y 50 gives 0 +
    // (50-20)/18 = 1.
    int index = d.topIndex + y / RowHeight(hwnd, d);
    RECT bounds, icon, label;
    if (!ItemRect(hwnd, d, index, LVIR_BOUNDS, bounds) || info.pt.x >= bounds.right)
        return;
    ItemRect(hwnd, d, index, LVIR_ICON, icon);
    ItemRect(hwnd, d, index, LVIR_LABEL, label);
    info.iItem = index;
    // The state icon is the first 16 pixels only when a state list is set. Anything else before
    // the label is the icon area; the rest is the label, even in later columns.
    if (d.images[LVSIL_STATE] && info.pt.x < 16)
        info.flags = LVHT_ONITEMSTATEICON;
    else if (info.pt.x < label.left)
        info.flags = LVHT_ONITEMICON;
    else
        info.flags = LVHT_ONITEMLABEL;
    // iSubItem ends as the last column whose left edge is at or left of the point; it stays 0
    // inside the first column.
    for (int i = 1; i < int(d.columns.size()); ++i)
        if (info.pt.x >= SubItemLeft(d, i))
            info.iSubItem = i;
}

// ---- painting ----

LRESULT CustomDraw(HWND hwnd, NMLVCUSTOMDRAW& cd, DWORD stage) {
    cd.nmcd.dwDrawStage = stage;
    return NotifyParent(hwnd, cd.nmcd.hdr, NM_CUSTOMDRAW);
}

// Draws one valid row with the given colours: background, state and small images, each column's
// text with its alignment, then grid lines under LVS_EX_GRIDLINES.
void DrawRow(HWND hwnd, HDC dc, const ListViewData& d, int index, COLORREF text, COLORREF back) {
    const Row_& r = d.rows[std::size_t(index)];
    RECT bounds, icon, label;
    ItemRect(hwnd, d, index, LVIR_BOUNDS, bounds);
    ItemRect(hwnd, d, index, LVIR_ICON, icon);
    ItemRect(hwnd, d, index, LVIR_LABEL, label);
    HBRUSH brush = ::CreateSolidBrush(back);
    // Full-row select fills across all columns; otherwise only the first column's label gets the
    // row background.
    RECT fill = (d.exStyle & LVS_EX_FULLROWSELECT) ? bounds : label;
    ::FillRect(dc, &fill, brush);
    ::DeleteObject(brush);
    // The state-image index is in bits 12 to 15 of the state. Value 1 draws image 0 of the state
    // list; value 0 draws nothing.
    UINT stateImage = (r.state & LVIS_STATEIMAGEMASK) >> 12;
    if (d.images[LVSIL_STATE] && stateImage > 0)
        ImageList_Draw(d.images[LVSIL_STATE], int(stateImage) - 1, dc, 0, bounds.top, ILD_TRANSPARENT);
    if (d.images[LVSIL_SMALL] && r.image >= 0)
        ImageList_Draw(d.images[LVSIL_SMALL], r.image, dc, icon.left, bounds.top, ILD_TRANSPARENT);
    ::SetTextColor(dc, text);
    ::SetBkMode(dc, TRANSPARENT);
    // At least one cell is drawn, so a list with no columns still shows its label. Cell 0 is the
    // label rectangle; the other cells span their column.
    for (int c = 0; c < std::max(1, int(d.columns.size())); ++c) {
        RECT cell = c == 0 ? label : CRect(SubItemLeft(d, c), bounds.top, SubItemLeft(d, c + 1), bounds.bottom);
        // A 2-pixel inset on each side keeps the text off the cell edges and the grid lines.
        cell.left += 2;
        cell.right -= 2;
        if (std::size_t(c) < r.texts.size() && !r.texts[std::size_t(c)].empty()) {
            // Alignment comes from the column format. It is left when the column is missing or the
            // format is neither right nor center.
            UINT align = c < int(d.columns.size()) && d.columns[std::size_t(c)].format == LVCFMT_RIGHT    ? DT_RIGHT
                         : c < int(d.columns.size()) && d.columns[std::size_t(c)].format == LVCFMT_CENTER ? DT_CENTER
                                                                                                          : DT_LEFT;
            ::DrawText(dc, r.texts[std::size_t(c)].c_str(), -1, &cell,
                       align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
    }
    // One horizontal line on the row's bottom pixel, and one vertical line a pixel left of each
    // column's right edge.
    if (d.exStyle & LVS_EX_GRIDLINES) {
        HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(240, 240, 240));
        HGDIOBJ old = ::SelectObject(dc, pen);
        ::MoveToEx(dc, bounds.left, bounds.bottom - 1, nullptr);
        ::LineTo(dc, bounds.right, bounds.bottom - 1);
        for (int c = 1; c <= int(d.columns.size()); ++c) {
            ::MoveToEx(dc, SubItemLeft(d, c) - 1, bounds.top, nullptr);
            ::LineTo(dc, SubItemLeft(d, c) - 1, bounds.bottom);
        }
        ::SelectObject(dc, old);
        ::DeleteObject(pen);
    }
}

// Every return path calls EndPaint after BeginPaint, including when the data is gone or redraw is
// off.
void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd, &ps);
    ListViewData* d = Data(hwnd);
    if (!d || !d->redraw) {
        ::EndPaint(hwnd, &ps);
        return;
    }
    RECT client;
    ::GetClientRect(hwnd, &client);
    // The client area is filled with the background colour only when the paint asks for erasing.
    if (ps.fErase) {
        HBRUSH back = ::CreateSolidBrush(d->back);
        ::FillRect(dc, &client, back);
        ::DeleteObject(back);
    }
    DWORD style = DWORD(::GetWindowLong(hwnd, GWL_STYLE));
    // The header strip is painted only in report view without LVS_NOCOLUMNHEADER; the text is
    // inset 4 pixels.
    if (!(style & LVS_NOCOLUMNHEADER) && (style & LVS_TYPEMASK) == LVS_REPORT) {
        HBRUSH face = ::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
        RECT header = CRect(0, 0, client.right, HeaderHeight(hwnd));
        ::FillRect(dc, &header, face);
        ::DeleteObject(face);
        ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
        ::SetBkMode(dc, TRANSPARENT);
        for (int c = 0; c < int(d->columns.size()); ++c) {
            RECT cell = CRect(SubItemLeft(*d, c) + 4, 0, SubItemLeft(*d, c + 1) - 4, header.bottom);
            ::DrawText(dc, d->columns[std::size_t(c)].text.c_str(), -1, &cell,
                       DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
            ::MoveToEx(dc, cell.right + 3, 2, nullptr);
            ::LineTo(dc, cell.right + 3, header.bottom - 2);
        }
    }
    bool focused = ::GetFocus() == hwnd;
    // Selection colours show only while the list has focus, unless LVS_SHOWSELALWAYS is set.
    bool showSelection = focused || (style & LVS_SHOWSELALWAYS);
    int rowHeight = RowHeight(hwnd, *d);
    // One past the last row that can be partly visible. Client height 100, header 20, rows 18 and
    // topIndex 0 give (80+17)/18 = 5, so rows 0 to 4 are drawn.
    int last = d->topIndex + (client.bottom - HeaderHeight(hwnd) + rowHeight - 1) / rowHeight;
    // Owner-drawn lists hand each visible row to the parent through WM_DRAWITEM and draw no rows
    // or focus rectangles themselves. ODS_FOCUS needs both the focused state and keyboard focus.
    if (style & LVS_OWNERDRAWFIXED) {
        HWND parent = ::GetParent(hwnd);
        // d is fetched again on each pass because the parent's WM_DRAWITEM handler may change or
        // destroy the list.
        for (int i = d->topIndex; (d = Data(hwnd)) != nullptr && i < std::min(last, int(d->rows.size())); ++i) {
            DRAWITEMSTRUCT dis;
            dis.CtlType = ODT_LISTVIEW;
            dis.CtlID = UINT(::GetDlgCtrlID(hwnd));
            dis.itemID = UINT(i);
            dis.hwndItem = hwnd;
            dis.hDC = dc;
            ItemRect(hwnd, *d, i, LVIR_BOUNDS, dis.rcItem);
            UINT state = d->rows[std::size_t(i)].state;
            dis.itemState =
                ((state & LVIS_SELECTED) ? ODS_SELECTED : 0) | ((state & LVIS_FOCUSED) && focused ? ODS_FOCUS : 0);
            dis.itemData = ULONG_PTR(d->rows[std::size_t(i)].param);
            ::SendMessage(parent, WM_DRAWITEM, dis.CtlID, LPARAM(&dis));
        }
        ::EndPaint(hwnd, &ps);
        return;
    }
    NMLVCUSTOMDRAW cd;
    cd.nmcd.hdc = dc;
    cd.nmcd.rc = client;
    // The prepaint answer decides whether each row gets CDDS_ITEMPREPAINT and whether
    // CDDS_POSTPAINT follows.
    LRESULT want = CustomDraw(hwnd, cd, CDDS_PREPAINT);
    for (int i = d->topIndex; (d = Data(hwnd)) != nullptr && i < std::min(last, int(d->rows.size())); ++i) {
        const Row_& r = d->rows[std::size_t(i)];
        bool selected = (r.state & LVIS_SELECTED) && showSelection;
        // A selected row with focus gets white text on the highlight colour. Without focus (under
        // LVS_SHOWSELALWAYS) it gets the normal text colour on the button face.
        COLORREF text = selected ? RGB(255, 255, 255) : d->text;
        COLORREF back =
            selected ? (focused ? ::GetSysColor(COLOR_HIGHLIGHT) : ::GetSysColor(COLOR_BTNFACE)) : d->textBack;
        if (selected && !focused)
            text = d->text;
        LRESULT item = CDRF_DODEFAULT;
        // The parent may change clrText and clrTextBk, or return CDRF_SKIPDEFAULT to draw the row
        // itself. uItemState reports selection whether or not the list has focus.
        if (want & CDRF_NOTIFYITEMDRAW) {
            NMLVCUSTOMDRAW icd;
            icd.nmcd.hdc = dc;
            ItemRect(hwnd, *d, i, LVIR_BOUNDS, icd.nmcd.rc);
            icd.nmcd.dwItemSpec = DWORD_PTR(i);
            icd.nmcd.uItemState =
                ((r.state & LVIS_SELECTED) ? CDIS_SELECTED : 0) | ((r.state & LVIS_FOCUSED) ? CDIS_FOCUS : 0);
            icd.nmcd.lItemlParam = r.param;
            icd.clrText = text;
            icd.clrTextBk = back;
            item = CustomDraw(hwnd, icd, CDDS_ITEMPREPAINT);
            // Stop if the parent's handler destroyed the list or shrank it below this row. After
            // this point the row is read through d again, not through r.
            if ((d = Data(hwnd)) == nullptr || i >= int(d->rows.size()))
                break;
            text = icd.clrText;
            back = icd.clrTextBk;
        }
        if (!(item & CDRF_SKIPDEFAULT))
            DrawRow(hwnd, dc, *d, i, text, back);
        // The focus rectangle is drawn even when the parent skipped the default drawing.
        if ((d->rows[std::size_t(i)].state & LVIS_FOCUSED) && focused) {
            RECT bounds;
            ItemRect(hwnd, *d, i, LVIR_BOUNDS, bounds);
            ::DrawFocusRect(dc, &bounds);
        }
    }
    if ((want & CDRF_NOTIFYPOSTPAINT) && Data(hwnd))
        CustomDraw(hwnd, cd, CDDS_POSTPAINT);
    ::EndPaint(hwnd, &ps);
}

// Creates the header child at the top of the client area on first use, or after it was destroyed.
// Later calls return the same window.
HWND HeaderOf(HWND hwnd, ListViewData& d) {
    if (!::IsWindow(d.header)) {
        RECT client;
        ::GetClientRect(hwnd, &client);
        d.header = ::CreateWindowEx(0, WC_HEADER, "", WS_CHILD | WS_VISIBLE, 0, 0, client.right, HeaderHeight(hwnd),
                                    hwnd, nullptr, nullptr, nullptr);
    }
    return d.header;
}

// A window without list data falls back to DefWindowProc. index is wParam, and item and column are
// lParam viewed as LVITEM and LVCOLUMN; each case reads only what its message defines.
LRESULT ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ListViewData* d = Data(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    // n is the row count at entry. Cases that notify the parent fetch d again rather than rely on
    // it.
    int n = int(d->rows.size());
    int index = int(wParam);
    auto* item = reinterpret_cast<LVITEM*>(lParam);
    auto* column = reinterpret_cast<LVCOLUMN*>(lParam);
    switch (message) {
    case LVM_INSERTCOLUMN: {
        if (!column || index < 0)
            return -1;
        // A negative index fails with -1. An index past the end appends: inserting at 10 among 3
        // columns places the column at 3 and returns 3.
        index = std::min(index, int(d->columns.size()));
        Column c;
        if ((column->mask & LVCF_TEXT) && column->pszText)
            c.text = column->pszText;
        if (column->mask & LVCF_WIDTH)
            c.width = column->cx;
        if (column->mask & LVCF_FMT)
            c.format = column->fmt;
        // Fields absent from the mask keep the Column defaults: empty text, width 0, left
        // alignment.
        d->columns.insert(d->columns.begin() + index, c);
        TouchWindow(hwnd);
        return index;
    }
    case LVM_DELETECOLUMN:
        if (index < 0 || index >= int(d->columns.size()))
            return FALSE;
        d->columns.erase(d->columns.begin() + index);
        return TRUE;
    case LVM_GETCOLUMNWIDTH:
        return index >= 0 && index < int(d->columns.size()) ? d->columns[std::size_t(index)].width : 0;
    case LVM_SETCOLUMNWIDTH:
        if (index < 0 || index >= int(d->columns.size()))
            return FALSE;
        // The width is the signed low word, so a MAKELPARAM of WORD(-1) comes back as -1.
        d->columns[std::size_t(index)].width = int(short(LOWORD(lParam)));
        TouchWindow(hwnd);
        return TRUE;
    case LVM_GETCOLUMN:
        if (!column || index < 0 || index >= int(d->columns.size()))
            return FALSE;
        if (column->mask & LVCF_TEXT)
            CopyText(d->columns[std::size_t(index)].text, column->pszText, column->cchTextMax);
        if (column->mask & LVCF_WIDTH)
            column->cx = d->columns[std::size_t(index)].width;
        if (column->mask & LVCF_FMT)
            column->fmt = d->columns[std::size_t(index)].format;
        return TRUE;
    case LVM_SETCOLUMN:
        if (!column || index < 0 || index >= int(d->columns.size()))
            return FALSE;
        if ((column->mask & LVCF_TEXT) && column->pszText)
            d->columns[std::size_t(index)].text = column->pszText;
        if (column->mask & LVCF_WIDTH)
            d->columns[std::size_t(index)].width = column->cx;
        return TRUE;
    case LVM_INSERTITEM: {
        if (!item || item->iSubItem != 0)
            return -1;
        // Only whole items insert; an iSubItem other than 0 returns -1. The position is clamped to
        // 0..n, so -5 inserts at 0 and a huge index appends.
        int at = std::clamp(item->iItem, 0, n);
        Row_ r;
        // A new row starts with a single text, the label, which is empty when no text was given.
        r.texts.assign(1, (item->mask & LVIF_TEXT) && item->pszText ? item->pszText : "");
        if (item->mask & LVIF_PARAM)
            r.param = item->lParam;
        if (item->mask & LVIF_IMAGE)
            r.image = item->iImage;
        // Only the bits in stateMask are kept. The state is stored without SetRowState, so other
        // rows keep their focus and selection bits.
        if (item->mask & LVIF_STATE)
            r.state = item->state & item->stateMask;
        d->rows.insert(d->rows.begin() + at, r);
        // The selection mark follows its row: a mark at or after the insert point moves down one.
        if (d->anchor >= at)
            ++d->anchor;
        TouchWindow(hwnd);
        Notify(hwnd, LVN_INSERTITEM, at);
        return at;
    }
    case LVM_DELETEITEM: {
        if (index < 0 || index >= n)
            return FALSE;
        // LVN_DELETEITEM goes out while the row still exists. The data and index are checked again
        // afterwards, since the parent may have removed rows.
        Notify(hwnd, LVN_DELETEITEM, index, 0, 0, 0, d->rows[std::size_t(index)].param);
        if ((d = Data(hwnd)) == nullptr || index >= int(d->rows.size()))
            return FALSE;
        d->rows.erase(d->rows.begin() + index);
        // Deleting the marked row clears the mark; deleting a row above it moves it up one.
        if (d->anchor == index)
            d->anchor = -1;
        else if (d->anchor > index)
            --d->anchor;
        TouchWindow(hwnd);
        return TRUE;
    }
    case LVM_DELETEALLITEMS: {
        // A nonzero answer to LVN_DELETEALLITEMS suppresses the LVN_DELETEITEM notification for
        // each row.
        bool quiet = Notify(hwnd, LVN_DELETEALLITEMS, -1) != 0;
        if ((d = Data(hwnd)) == nullptr)
            return FALSE;
        // Rows are moved out first, so the list is already empty when each LVN_DELETEITEM arrives.
        // Each notification reports the row's old index and param.
        std::vector<Row_> rows = std::move(d->rows);
        d->rows.clear();
        d->anchor = -1;
        TouchWindow(hwnd);
        if (!quiet)
            for (int i = 0; i < int(rows.size()); ++i)
                Notify(hwnd, LVN_DELETEITEM, i, 0, 0, 0, rows[std::size_t(i)].param);
        return TRUE;
    }
    case LVM_GETITEMCOUNT:
        return n;
    case LVM_GETSELECTIONMARK:
        return d->anchor;
    case LVM_SETSELECTIONMARK: {
        const int previous = d->anchor;
        // An out-of-range mark, including -1, clears the mark. The previous mark is returned.
        d->anchor = int(lParam) >= 0 && int(lParam) < n ? int(lParam) : -1;
        return previous;
    }
    case LVM_GETITEM: {
        if (!item || item->iItem < 0 || item->iItem >= n)
            return FALSE;
        const Row_& r = d->rows[std::size_t(item->iItem)];
        if (item->mask & LVIF_TEXT) {
            // A negative sub-item reads the label; a sub-item that was never set reads as empty
            // text.
            std::size_t sub = std::size_t(std::max(item->iSubItem, 0));
            CopyText(sub < r.texts.size() ? r.texts[sub] : std::string(), item->pszText, item->cchTextMax);
        }
        if (item->mask & LVIF_PARAM)
            item->lParam = r.param;
        if (item->mask & LVIF_IMAGE)
            item->iImage = r.image;
        if (item->mask & LVIF_STATE)
            item->state = r.state & item->stateMask;
        if (item->mask & LVIF_INDENT)
            item->iIndent = r.indent;
        return TRUE;
    }
    case LVM_SETITEM: {
        if (!item || item->iItem < 0 || item->iItem >= n)
            return FALSE;
        Row_& r = d->rows[std::size_t(item->iItem)];
        // Setting text on a higher sub-item pads texts with empty strings up to it.
        if ((item->mask & LVIF_TEXT) && item->pszText) {
            std::size_t sub = std::size_t(std::max(item->iSubItem, 0));
            if (r.texts.size() <= sub)
                r.texts.resize(sub + 1);
            r.texts[sub] = item->pszText;
        }
        if (item->mask & LVIF_IMAGE)
            r.image = item->iImage;
        if (item->mask & LVIF_INDENT)
            r.indent = item->iIndent;
        if (item->mask & LVIF_PARAM) {
            LPARAM param = item->lParam;
            // A param change is applied only if the parent answers 0 to LVN_ITEMCHANGING. The
            // changing notification carries the old param and the changed one carries the new
            // param.
            if (Notify(hwnd, LVN_ITEMCHANGING, item->iItem, LVIF_PARAM, 0, 0, r.param) == 0) {
                if ((d = Data(hwnd)) != nullptr && item->iItem < int(d->rows.size())) {
                    d->rows[std::size_t(item->iItem)].param = param;
                    Notify(hwnd, LVN_ITEMCHANGED, item->iItem, LVIF_PARAM, 0, 0, param);
                }
            }
        }
        TouchWindow(hwnd);
        // State is applied last, through SetRowState, so focus and single selection leave other
        // rows. Its refusal becomes the result, while the earlier text, image and param changes
        // stay.
        if (item->mask & LVIF_STATE)
            return SetRowState(hwnd, item->iItem, item->state, item->stateMask) ? TRUE : FALSE;
        return TRUE;
    }
    case LVM_SETITEMTEXT: {
        if (!item || index < 0 || index >= n)
            return FALSE;
        Row_& r = d->rows[std::size_t(index)];
        std::size_t sub = std::size_t(std::max(item->iSubItem, 0));
        if (r.texts.size() <= sub)
            r.texts.resize(sub + 1);
        // A null text stores an empty string.
        r.texts[sub] = item->pszText ? item->pszText : "";
        TouchWindow(hwnd);
        return TRUE;
    }
    case LVM_GETITEMTEXT: {
        if (!item || index < 0 || index >= n)
            return 0;
        const Row_& r = d->rows[std::size_t(index)];
        std::size_t sub = std::size_t(std::max(item->iSubItem, 0));
        std::string text = sub < r.texts.size() ? r.texts[sub] : std::string();
        CopyText(text, item->pszText, item->cchTextMax);
        // Returns the count of characters copied. A 10-character text into a 4-character buffer
        // returns 3; a buffer size of 0 returns 0.
        return LRESULT(std::min<std::size_t>(text.size(), std::size_t(std::max(item->cchTextMax - 1, 0))));
    }
    case LVM_SETITEMSTATE:
        if (!item)
            return FALSE;
        // Index -1 applies the state to every row.
        return SetRowState(hwnd, index, item->state, item->stateMask) ? TRUE : FALSE;
    case LVM_GETITEMSTATE:
        // lParam is the mask of state bits to report. Out-of-range rows report 0.
        return index >= 0 && index < n ? LRESULT(d->rows[std::size_t(index)].state & UINT(lParam)) : 0;
    case LVM_GETNEXTITEM: {
        UINT flags = UINT(lParam);
        // Searches forward only, starting after index, so -1 starts at row 0. LVNI_SELECTED and
        // LVNI_FOCUSED must each match when given; with neither flag the next row is returned.
        for (int i = index + 1; i < n; ++i) {
            UINT s = d->rows[std::size_t(i)].state;
            if ((!(flags & LVNI_SELECTED) || (s & LVIS_SELECTED)) && (!(flags & LVNI_FOCUSED) || (s & LVIS_FOCUSED)))
                return i;
        }
        return -1;
    }
    case LVM_GETSELECTEDCOUNT:
        return LRESULT(
            std::count_if(d->rows.begin(), d->rows.end(), [](const Row_& r) { return r.state & LVIS_SELECTED; }));
    case LVM_ENSUREVISIBLE:
        if (index < 0 || index >= n)
            return FALSE;
        // A row above the top becomes the top. A row below the page becomes the last full row:
        // perPage 5, index 12 and topIndex 0 give topIndex 8.
        d->topIndex = std::min(d->topIndex, index);
        {
            int perPage = int(::SendMessage(hwnd, LVM_GETCOUNTPERPAGE, 0, 0));
            if (perPage > 0 && index >= d->topIndex + perPage)
                d->topIndex = index - perPage + 1;
        }
        TouchWindow(hwnd);
        return TRUE;
    case LVM_GETTOPINDEX:
        return d->topIndex;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        DWORD old = d->exStyle;
        // A zero wParam means all bits, so the whole extended style is replaced. The old style is
        // returned.
        DWORD mask = wParam ? DWORD(wParam) : 0xFFFFFFFFu;
        d->exStyle = (old & ~mask) | (DWORD(lParam) & mask);
        return LRESULT(old);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return LRESULT(d->exStyle);
    case LVM_SETIMAGELIST: {
        // Kinds 0 to 2 are accepted. The new handle is stored and the previous one is returned.
        if (index < 0 || index > 2)
            return 0;
        HIMAGELIST old = d->images[index];
        d->images[index] = reinterpret_cast<HIMAGELIST>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case LVM_GETIMAGELIST:
        return index >= 0 && index <= 2 ? reinterpret_cast<LRESULT>(d->images[index]) : 0;
    case LVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        // The LVIR_* code travels in rect->left and the rect is overwritten with the result.
        return rect && ItemRect(hwnd, *d, index, rect->left, *rect) ? TRUE : FALSE;
    }
    case LVM_GETSUBITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        // A zero rect->top asks for the whole-row bounds; otherwise left holds the code.
        // CListCtrl::GetSubItemRect narrows the result to a column itself.
        if (!rect || !ItemRect(hwnd, *d, index, rect->top == 0 ? LVIR_BOUNDS : rect->left, *rect))
            return FALSE;
        return TRUE;
    }
    case LVM_HITTEST:
    // Both hit tests share one path. iSubItem is filled either way, and the return value is the
    // row or -1.
    case LVM_SUBITEMHITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (!info)
            return -1;
        HitTest(hwnd, *d, *info);
        return info->iItem;
    }
    case LVM_SORTITEMS: {
        auto compare = reinterpret_cast<PFNLVCOMPARE>(lParam);
        if (!compare)
            return FALSE;
        // Sorts a copy by calling the comparer with both rows' params and wParam; stable_sort
        // keeps equal rows in order. The copy replaces the rows only if the list still exists
        // afterwards.
        std::vector<Row_> rows = d->rows;
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const Row_& a, const Row_& b) { return compare(a.param, b.param, LPARAM(wParam)) < 0; });
        if ((d = Data(hwnd)) == nullptr)
            return FALSE;
        d->rows = std::move(rows);
        TouchWindow(hwnd);
        return TRUE;
    }
    case LVM_GETCOUNTPERPAGE: {
        RECT client;
        ::GetClientRect(hwnd, &client);
        // Counts rows that fit entirely under the header: client 100, header 20 and rows 18 give
        // 80/18 = 4.
        return std::max(0, int(client.bottom - HeaderHeight(hwnd)) / RowHeight(hwnd, *d));
    }
    case LVM_SCROLL: {
        // lParam is a pixel distance cut to whole rows toward zero, so 30 pixels with 18-pixel
        // rows scroll 1 row. topIndex stays within 0..n-1.
        int rows = int(lParam) / RowHeight(hwnd, *d);
        d->topIndex = std::clamp(d->topIndex + rows, 0, std::max(0, n - 1));
        TouchWindow(hwnd);
        return TRUE;
    }
    case LVM_SETBKCOLOR:
        d->back = COLORREF(lParam);
        TouchWindow(hwnd);
        return TRUE;
    case LVM_GETBKCOLOR:
        return LRESULT(d->back);
    case LVM_SETTEXTCOLOR:
        d->text = COLORREF(lParam);
        TouchWindow(hwnd);
        return TRUE;
    case LVM_GETTEXTCOLOR:
        return LRESULT(d->text);
    case LVM_SETTEXTBKCOLOR:
        d->textBack = COLORREF(lParam);
        TouchWindow(hwnd);
        return TRUE;
    case LVM_GETTEXTBKCOLOR:
        return LRESULT(d->textBack);
    case LVM_GETHEADER:
        // Creates the header window on first request.
        return reinterpret_cast<LRESULT>(HeaderOf(hwnd, *d));
    case LVM_CREATEDRAGIMAGE: {
        if (index < 0 || index >= n)
            return 0;
        // The drag image shows the row's small image (when it has one).
        HIMAGELIST list = ImageList_Create(16, 16, ILC_MASK, 1, 0);
        // Without a small image for the row the returned list is empty. When lParam points to a
        // POINT, it receives the row's top-left corner.
        if (d->images[LVSIL_SMALL] && d->rows[std::size_t(index)].image >= 0)
            if (HICON icon = ImageList_GetIcon(d->images[LVSIL_SMALL], d->rows[std::size_t(index)].image, 0))
                ImageList_AddIcon(list, icon);
        if (auto* at = reinterpret_cast<POINT*>(lParam)) {
            RECT r;
            ItemRect(hwnd, *d, index, LVIR_BOUNDS, r);
            *at = CPoint(r.left, r.top);
        }
        return reinterpret_cast<LRESULT>(list);
    }
    case WM_SETREDRAW:
        // Turning redraw back on schedules a repaint; turning it off makes Paint skip drawing.
        d->redraw = wParam != 0;
        if (d->redraw)
            TouchWindow(hwnd);
        return 0;
    case WM_PAINT:
        Paint(hwnd);
        return 0;
    case WM_NOTIFY:
        return 0; // the header's notifications: nothing refused
    case WM_KEYDOWN: {
        NMLVKEYDOWN nm;
        nm.wVKey = WORD(wParam);
        // LVN_KEYDOWN goes out for every key before any navigation. The parent may empty or
        // destroy the list, so the data is fetched again.
        NotifyParent(hwnd, nm.hdr, LVN_KEYDOWN);
        if ((d = Data(hwnd)) == nullptr || d->rows.empty())
            return 0;
        // focus ends as the last row with the focused bit, or -1 when there is none.
        int focus = -1;
        for (int i = 0; i < int(d->rows.size()); ++i)
            if (d->rows[std::size_t(i)].state & LVIS_FOCUSED)
                focus = i;
        int next = focus;
        int last = int(d->rows.size()) - 1;
        switch (int(wParam)) {
        case VK_UP:
            // With no focused row, Up and Down both reach row 0: max(-2, 0) = 0 and min(0, last) =
            // 0.
            next = std::max(focus - 1, 0);
            break;
        case VK_DOWN:
            next = std::min(focus + 1, last);
            break;
        case VK_HOME:
            next = 0;
            break;
        case VK_END:
            next = last;
            break;
        case VK_PRIOR:
        case VK_NEXT: {
            // The first press goes to the edge of the rows shown, the next ones a page further.
            const int page = std::max(1, int(::SendMessage(hwnd, LVM_GETCOUNTPERPAGE, 0, 0)));
            if ((d = Data(hwnd)) == nullptr)
                return 0;
            // With page 5 and topIndex 10, Page Down goes from row 12 to the page edge 14, then
            // from 14 to 18. Page Up goes from 12 to 10, then from 10 to 6. Results are clamped to
            // the rows.
            const int top = std::min(d->topIndex, last);
            const int edge = wParam == VK_PRIOR ? top : std::min(top + page - 1, last);
            next = focus < 0 ? edge : focus != edge ? edge : focus + (wParam == VK_PRIOR ? -(page - 1) : page - 1);
            next = std::clamp(next, 0, last);
            break;
        }
        default:
            // Other keys do nothing beyond LVN_KEYDOWN.
            return 0;
        }
        // Shift extends only in multiple-selection lists and only from a selected focused row;
        // otherwise the move selects the row reached alone.
        bool extend = (::GetKeyState(VK_SHIFT) & 0x8000) && focus >= 0 &&
                      !(::GetWindowLong(hwnd, GWL_STYLE) & LVS_SINGLESEL) &&
                      (d->rows[std::size_t(focus)].state & LVIS_SELECTED);
        if (extend && next != focus) {
            // Shift extends the selection from the selection mark to the row reached; without a mark,
            // from the far end of the run of selected rows round the focused row.
            int first = focus, last = focus;
            while (first > 0 && (d->rows[std::size_t(first - 1)].state & LVIS_SELECTED))
                --first;
            while (last < int(d->rows.size()) - 1 && (d->rows[std::size_t(last + 1)].state & LVIS_SELECTED))
                ++last;
            // Example: rows 3 to 6 selected, focus on 6 and no mark gives first 3, last 6 and
            // anchor 3, so Shift+Down to 7 selects 3 to 7. With focus on 3 instead, the anchor is
            // 6.
            int anchor = d->anchor >= 0 && d->anchor < int(d->rows.size()) ? d->anchor : focus == last ? first : last;
            int lo = std::min(anchor, next), hi = std::max(anchor, next);
            // Each row is set in or out of lo..hi through ChangeState, so rows outside the range
            // lose selection. The mark is not moved.
            for (int i = 0; (d = Data(hwnd)) != nullptr && i < int(d->rows.size()); ++i)
                ChangeState(hwnd, i, (i >= lo && i <= hi) ? LVIS_SELECTED : 0, LVIS_SELECTED);
            SetRowState(hwnd, next, LVIS_FOCUSED, LVIS_FOCUSED);
            ::SendMessage(hwnd, LVM_ENSUREVISIBLE, WPARAM(next), 0);
        } else if (next != focus || focus < 0) {
            // Selects the row reached alone without sending NM_CLICK. This also runs when no row
            // had focus, so the first key press gives the list a focused row.
            ListViewUserSelect(hwnd, std::max(next, 0), false);
            ::SendMessage(hwnd, LVM_ENSUREVISIBLE, WPARAM(std::max(next, 0)), 0);
        }
        return 0;
    }
    case WM_LBUTTONDOWN: {
        LVHITTESTINFO info;
        // Mouse coordinates are signed 16-bit values; short keeps negative positions negative.
        info.pt = CPoint(short(LOWORD(lParam)), short(HIWORD(lParam)));
        HitTest(hwnd, *d, info);
        // A new press drops any pending click from an earlier one.
        d->pendingClick = -1;
        bool single = (::GetWindowLong(hwnd, GWL_STYLE) & LVS_SINGLESEL) != 0;
        // A press outside every row only takes focus and leaves the selection as it is.
        if (info.iItem < 0) {
            if (::GetFocus() != hwnd)
                ::SetFocus(hwnd);
        } else if (!single && (wParam & MK_CONTROL)) {
            ListViewToggle(hwnd, info.iItem);
        } else if (!single && (wParam & MK_SHIFT) && d->anchor >= 0) {
            ListViewSelectRange(hwnd, d->anchor, info.iItem);
        } else if (!single && (d->rows[std::size_t(info.iItem)].state & LVIS_SELECTED) &&
                   ::SendMessage(hwnd, LVM_GETSELECTEDCOUNT, 0, 0) > 1) {
            // The press may start a drag of the whole selection: only the release of a plain click
            // selects the row alone.
            if (::GetFocus() != hwnd)
                ::SetFocus(hwnd);
            // Taking focus may have destroyed the list, so d is fetched again before the row is
            // stored.
            if ((d = Data(hwnd)) != nullptr)
                d->pendingClick = info.iItem;
        } else {
            // A plain press selects the row at once and sends NM_CLICK.
            ListViewUserSelect(hwnd, info.iItem, true);
        }
        return 0;
    }
    case WM_LBUTTONUP: {
        // The pending row is taken and cleared on any release. StartDragItem clears it earlier
        // when the press became a drag, so a drag keeps the whole selection.
        int pending = std::exchange(d->pendingClick, -1);
        if (pending >= 0 && pending < int(d->rows.size()))
            ListViewUserSelect(hwnd, pending, true);
        return 0;
    }
    case WM_LBUTTONDBLCLK: {
        LVHITTESTINFO info;
        info.pt = CPoint(short(LOWORD(lParam)), short(HIWORD(lParam)));
        HitTest(hwnd, *d, info);
        NMITEMACTIVATE nm;
        // NM_DBLCLK goes out even when the point hits no row, with iItem -1. The selection is not
        // changed here.
        nm.iItem = info.iItem;
        nm.ptAction = info.pt;
        NotifyParent(hwnd, nm.hdr, NM_DBLCLK);
        return 0;
    }
    case WM_SETFOCUS: {
        NMHDR hdr;
        NotifyParent(hwnd, hdr, NM_SETFOCUS);
        return 0;
    }
    case WM_KILLFOCUS: {
        NMHDR hdr;
        NotifyParent(hwnd, hdr, NM_KILLFOCUS);
        return 0;
    }
    case WM_GETDLGCODE:
        // Asks dialogs to pass arrow keys and characters so the WM_KEYDOWN navigation works inside
        // them.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// The data factory registered with the class, so each new list window gets its own ListViewData.
std::unique_ptr<ControlData> MakeListViewData() {
    return std::make_unique<ListViewData>();
}

} // namespace

// The header window has no data of its own. Its item count is the parent list's column count, or 0
// when the parent is not a list.
LRESULT HeaderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == HDM_GETITEMCOUNT) {
        ListViewData* d = Data(::GetParent(hwnd));
        return d ? LRESULT(d->columns.size()) : 0;
    }
    return ::DefWindowProc(hwnd, message, wParam, lParam);
}

// The height the header strip takes: 0 unless the window is a list in report view with a header,
// which matches where Paint draws the strip.
int ListViewHeaderHeight(HWND list) {
    DWORD style = DWORD(::GetWindowLong(list, GWL_STYLE));
    if (!Data(list) || (style & LVS_NOCOLUMNHEADER) || (style & LVS_TYPEMASK) != LVS_REPORT)
        return 0;
    return HeaderHeight(list);
}

void RegisterListViewClass() {
    // Registers both classes with their procedures and wrapper factories; the header class gets no
    // data factory.
    RegisterClassInfo({WC_LISTVIEW, &ListViewProc, &MakeListViewData, &MakeWrapper<CListCtrl>});
    RegisterClassInfo({WC_HEADER, &HeaderProc, nullptr, &MakeWrapper<CHeaderCtrl>});
}

namespace {

// Packs a client point into a mouse-message lParam, with negative coordinates kept as 16-bit two's
// complement.
LPARAM At(POINT p) {
    return MAKELPARAM(WORD(short(p.x)), WORD(short(p.y)));
}

// Where a user presses on a row: on its label, after scrolling it into view as a user would.
bool RowPoint(HWND list, int index, POINT& point) {
    ListViewData* d = Data(list);
    if (!d || !CanReach(list) || index < 0 || index >= int(d->rows.size()))
        return false;
    ::SendMessage(list, LVM_ENSUREVISIBLE, WPARAM(index), FALSE);
    RECT r;
    if ((d = Data(list)) == nullptr || !ItemRect(list, *d, index, LVIR_LABEL, r))
        return false;
    // Two pixels into the label at mid-height, where HitTest reports LVHT_ONITEMLABEL for the row.
    point = POINT{r.left + 2, (r.top + r.bottom) / 2};
    return true;
}

} // namespace

namespace user {

// Simulates a header click by sending LVN_COLUMNCLICK with iSubItem set. It fails for out-of-range
// columns, for lists without a header and when CanReach fails.
bool ClickColumn(HWND list, int column) {
    ListViewData* d = Data(list);
    if (!d || !CanReach(list) || column < 0 || column >= int(d->columns.size()) ||
        (::GetWindowLong(list, GWL_STYLE) & LVS_NOCOLUMNHEADER))
        return false;
    NMLISTVIEW nm;
    nm.iItem = -1;
    nm.iSubItem = column;
    NotifyParent(list, nm.hdr, LVN_COLUMNCLICK);
    return true;
}

// Simulates a divider drag. HDN_BEGINTRACKW goes out with the old width and a nonzero answer
// cancels the drag. Otherwise the width is set, with negative values clamped to 0, and
// HDN_ENDTRACKW and HDN_ITEMCHANGEDW report the new width in the same HDITEM.
bool DragColumnWidth(HWND list, int column, int width) {
    ListViewData* d = Data(list);
    if (!d || !CanReach(list) || column < 0 || column >= int(d->columns.size()) ||
        (::GetWindowLong(list, GWL_STYLE) & LVS_NOCOLUMNHEADER))
        return false;
    HWND header = HeaderOf(list, *d);
    HDITEM item;
    item.mask = HDI_WIDTH;
    item.cxy = d->columns[std::size_t(column)].width;
    NMHEADER nm;
    nm.iItem = column;
    nm.pitem = &item;
    if (NotifyParent(header, nm.hdr, HDN_BEGINTRACKW) != 0)
        return false;
    if ((d = Data(list)) == nullptr || column >= int(d->columns.size()))
        return false;
    d->columns[std::size_t(column)].width = std::max(width, 0);
    TouchWindow(list);
    item.cxy = std::max(width, 0);
    NotifyParent(header, nm.hdr, HDN_ENDTRACKW);
    NotifyParent(header, nm.hdr, HDN_ITEMCHANGEDW);
    return true;
}

// Sends a press and a release at the point without modifier keys or scrolling. The answer comes
// from the hit test taken before the messages.
bool ClickAt(HWND list, POINT point) {
    ListViewData* d = Data(list);
    if (!d || !CanReach(list))
        return false;
    LVHITTESTINFO info;
    info.pt = point;
    HitTest(list, *d, info);
    LPARAM at = MAKELPARAM(WORD(point.x), WORD(point.y));
    ::SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessage(list, WM_LBUTTONUP, 0, at);
    return info.iItem >= 0;
}

// Selects the row through SelectItem, then starts a drag from 2 pixels inside the label's top-left
// corner. It fails when the selection fails.
bool BeginDragItem(HWND list, int index) {
    if (!Data(list) || !CanReach(list) || !SelectItem(list, index))
        return false;
    RECT r{};
    ListViewData* d = Data(list);
    if (d)
        ItemRect(list, *d, index, LVIR_LABEL, r);
    return StartDragItem(list, index, POINT{r.left + 2, r.top + 2});
}

// Sends LVN_BEGINDRAG with the row and the start point.
bool StartDragItem(HWND list, int index, POINT at) {
    ListViewData* d = Data(list);
    if (!d || !CanReach(list) || index < 0 || index >= int(d->rows.size()))
        return false;
    d->pendingClick = -1; // the press became a drag
    NMLISTVIEW nm;
    nm.iItem = index;
    nm.ptAction = at;
    NotifyParent(list, nm.hdr, LVN_BEGINDRAG);
    return true;
}

// Scrolls the row into view and sends a press and a release on its label with the MK_* keys, e.g.
// MK_CONTROL to toggle or MK_SHIFT to extend from the mark. The release is skipped if the press
// destroyed the list.
bool ClickRow(HWND list, int index, UINT keys) {
    POINT point;
    if (!RowPoint(list, index, point))
        return false;
    ::SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON | keys, At(point));
    if (::IsWindow(list))
        ::SendMessage(list, WM_LBUTTONUP, keys, At(point));
    return true;
}

// Sends the double-click message and a release. The first press comes from a preceding click, as
// DoubleClickRow sends.
bool DoubleClickAt(HWND list, POINT point) {
    if (!Data(list) || !CanReach(list))
        return false;
    ::SendMessage(list, WM_LBUTTONDBLCLK, MK_LBUTTON, At(point));
    if (::IsWindow(list))
        ::SendMessage(list, WM_LBUTTONUP, 0, At(point));
    return true;
}

bool DoubleClickRow(HWND list, int index) {
    POINT point;
    // A click comes first. The row point is taken again because the click may have changed the
    // list.
    if (!ClickRow(list, index, 0) || !RowPoint(list, index, point))
        return false;
    return DoubleClickAt(list, point);
}

// Simulates dragging row from onto row to: a press on from's label, LVN_BEGINDRAG, two moves and a
// release. A to at or past the row count drops just below the last row.
bool DragRows(HWND list, int from, int to) {
    ListViewData* d = Data(list);
    POINT start;
    if (!d || to < 0 || !RowPoint(list, from, start))
        return false;
    ::SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON, At(start));
    if (!StartDragItem(list, from, start) || (d = Data(list)) == nullptr)
        return false;
    // The end point: on the target row, or just below the last row for the end of the list.
    POINT end;
    if (to < int(d->rows.size())) {
        if (!RowPoint(list, to, end))
            return false;
    } else {
        RECT r{};
        if (!d->rows.empty())
            ItemRect(list, *d, int(d->rows.size()) - 1, LVIR_LABEL, r);
        end = POINT{start.x, r.bottom + 2};
    }
    // The mouse goes to whoever took the capture at LVN_BEGINDRAG (else to the list), in that
    // window's client coordinates.
    auto send = [&](UINT message, WPARAM keys, POINT at) {
        HWND target = ::GetCapture() ? ::GetCapture() : list;
        if (!::IsWindow(target) || !::IsWindow(list))
            return;
        ::MapWindowPoints(list, target, &at, 1);
        ::SendMessage(target, message, keys, At(at));
    };
    // A first move of 4 pixels, then the move to the target and the release, each sent to the
    // current capture holder.
    send(WM_MOUSEMOVE, MK_LBUTTON, POINT{start.x + 4, start.y});
    send(WM_MOUSEMOVE, MK_LBUTTON, end);
    send(WM_LBUTTONUP, 0, end);
    // Releases any capture the drag left on the list.
    if (::GetCapture() == list)
        ::ReleaseCapture();
    return true;
}

} // namespace user

// Ctrl-click behaviour: takes focus, makes the row the mark and the focused row, flips its
// selection and sends NM_CLICK. Other rows keep their selection unless the list is
// single-selection.
bool ListViewToggle(HWND hwnd, int index) {
    ListViewData* d = Data(hwnd);
    if (!d || index < 0 || index >= int(d->rows.size()))
        return false;
    if (::GetFocus() != hwnd)
        ::SetFocus(hwnd);
    // Focus handlers run during SetFocus, so the data and index are checked again.
    if ((d = Data(hwnd)) == nullptr || index >= int(d->rows.size()))
        return false;
    bool selected = (d->rows[std::size_t(index)].state & LVIS_SELECTED) != 0;
    d->anchor = index;
    SetRowState(hwnd, index, (selected ? 0 : LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    NMITEMACTIVATE nm;
    nm.iItem = index;
    NotifyParent(hwnd, nm.hdr, NM_CLICK);
    return true;
}

// Shift-click behaviour: selects exactly the rows between from and to in either order, clears all
// others, focuses to and sends NM_CLICK. The mark stays where it was.
bool ListViewSelectRange(HWND hwnd, int from, int to) {
    ListViewData* d = Data(hwnd);
    if (!d || to < 0 || to >= int(d->rows.size()))
        return false;
    if (::GetFocus() != hwnd)
        ::SetFocus(hwnd);
    int lo = std::min(from, to), hi = std::max(from, to);
    for (int i = 0; (d = Data(hwnd)) != nullptr && i < int(d->rows.size()); ++i)
        ChangeState(hwnd, i, (i >= lo && i <= hi) ? LVIS_SELECTED : 0, LVIS_SELECTED);
    SetRowState(hwnd, to, LVIS_FOCUSED, LVIS_FOCUSED);
    NMITEMACTIVATE nm;
    nm.iItem = to;
    NotifyParent(hwnd, nm.hdr, NM_CLICK);
    return true;
}

// Plain click or keyboard move: takes focus, sets the mark, clears selection from other rows, then
// selects and focuses the row. NM_CLICK is sent only when click is true.
bool ListViewUserSelect(HWND hwnd, int index, bool click) {
    ListViewData* d = Data(hwnd);
    if (!d)
        return false;
    if (index < 0 || index >= int(d->rows.size()))
        return false;
    if (::GetFocus() != hwnd)
        ::SetFocus(hwnd);
    if ((d = Data(hwnd)) == nullptr || index >= int(d->rows.size()))
        return false;
    d->anchor = index;
    // A plain click selects only the clicked row.
    if (!(::GetWindowLong(hwnd, GWL_STYLE) & LVS_SINGLESEL))
        for (int i = 0; (d = Data(hwnd)) != nullptr && i < int(d->rows.size()); ++i)
            if (i != index && (d->rows[std::size_t(i)].state & LVIS_SELECTED))
                ChangeState(hwnd, i, 0, LVIS_SELECTED);
    // SetRowState also moves focus off other rows, and selection in single-selection lists, where
    // the loop above is skipped.
    SetRowState(hwnd, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    if (click) {
        NMITEMACTIVATE nm;
        nm.iItem = index;
        NotifyParent(hwnd, nm.hdr, NM_CLICK);
    }
    return true;
}

} // namespace hv::ui

// Creates a child window of the registered list-view class.
BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, WC_LISTVIEW, "", style | WS_CHILD, rect, parent, id);
}
int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int subItem) {
    LVCOLUMN c;
    // A negative width leaves LVCF_WIDTH out, so the column starts 0 pixels wide.
    c.mask = LVCF_TEXT | LVCF_FMT | (width >= 0 ? LVCF_WIDTH : 0) | (subItem >= 0 ? LVCF_SUBITEM : 0);
    c.pszText = const_cast<LPSTR>(heading);
    c.fmt = format;
    c.cx = width;
    c.iSubItem = subItem;
    // Returns the column's actual position, or -1.
    return int(SendMessage(LVM_INSERTCOLUMN, WPARAM(column), LPARAM(&c)));
}
BOOL CListCtrl::DeleteColumn(int column) {
    return BOOL(SendMessage(LVM_DELETECOLUMN, WPARAM(column)));
}
int CListCtrl::GetColumnWidth(int column) const {
    return int(SendMessage(LVM_GETCOLUMNWIDTH, WPARAM(column)));
}
BOOL CListCtrl::SetColumnWidth(int column, int width) {
    // Only the low 16 bits travel; the procedure sign-extends them back.
    return BOOL(SendMessage(LVM_SETCOLUMNWIDTH, WPARAM(column), MAKELPARAM(WORD(width), 0)));
}
// Inserts a row with only its label and returns its actual position, or -1.
int CListCtrl::InsertItem(int index, LPCTSTR text) {
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<LPSTR>(text);
    return InsertItem(&item);
}
int CListCtrl::InsertItem(const LVITEM* item) {
    return int(SendMessage(LVM_INSERTITEM, 0, LPARAM(item)));
}
BOOL CListCtrl::DeleteItem(int index) {
    return BOOL(SendMessage(LVM_DELETEITEM, WPARAM(index)));
}
BOOL CListCtrl::DeleteAllItems() {
    return BOOL(SendMessage(LVM_DELETEALLITEMS));
}
int CListCtrl::GetItemCount() const {
    return int(SendMessage(LVM_GETITEMCOUNT));
}
BOOL CListCtrl::GetItem(LVITEM* item) const {
    return BOOL(SendMessage(LVM_GETITEM, 0, LPARAM(item)));
}
BOOL CListCtrl::SetItem(const LVITEM* item) {
    return BOOL(SendMessage(LVM_SETITEM, 0, LPARAM(item)));
}
// Reads through a 1024-byte stack buffer, so longer texts come back cut to 1023 characters. An
// invalid row gives empty text because the buffer starts empty.
CString CListCtrl::GetItemText(int index, int subItem) const {
    char buffer[1024];
    LVITEM item;
    item.iSubItem = subItem;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    buffer[0] = 0;
    SendMessage(LVM_GETITEMTEXT, WPARAM(index), LPARAM(&item));
    return CString(buffer);
}
BOOL CListCtrl::SetItemText(int index, int subItem, LPCTSTR text) {
    LVITEM item;
    item.iSubItem = subItem;
    item.pszText = const_cast<LPSTR>(text);
    return BOOL(SendMessage(LVM_SETITEMTEXT, WPARAM(index), LPARAM(&item)));
}
// Returns 0 both for a row whose data is 0 and for an invalid row.
DWORD_PTR CListCtrl::GetItemData(int index) const {
    LVITEM item;
    item.mask = LVIF_PARAM;
    item.iItem = index;
    return GetItem(&item) ? DWORD_PTR(item.lParam) : 0;
}
// Goes through LVM_SETITEM, so the parent sees LVN_ITEMCHANGING and can keep the old data.
BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
    LVITEM item;
    item.mask = LVIF_PARAM;
    item.iItem = index;
    item.lParam = LPARAM(data);
    return SetItem(&item);
}
UINT CListCtrl::GetItemState(int index, UINT mask) const {
    return UINT(SendMessage(LVM_GETITEMSTATE, WPARAM(index), LPARAM(mask)));
}
// Index -1 applies the state to every row.
BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    LVITEM item;
    item.state = state;
    item.stateMask = mask;
    return BOOL(SendMessage(LVM_SETITEMSTATE, WPARAM(index), LPARAM(&item)));
}
int CListCtrl::GetNextItem(int start, int flags) const {
    return int(SendMessage(LVM_GETNEXTITEM, WPARAM(start), LPARAM(flags)));
}
UINT CListCtrl::GetSelectedCount() const {
    return UINT(SendMessage(LVM_GETSELECTEDCOUNT));
}
// POSITION encodes row+1: a first selected row 0 becomes 1, and no selection gives 0 because
// GetNextItem returns -1.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    int i = GetNextItem(-1, LVNI_SELECTED);
    return reinterpret_cast<POSITION>(static_cast<std::intptr_t>(i + 1));
}
// Returns the row that pos stands for and advances pos to the next selected row. With rows 2 and 5
// selected, pos 3 returns 2 and sets pos to 6, then returns 5 and sets pos to 0.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
    int i = int(reinterpret_cast<std::intptr_t>(pos)) - 1;
    int next = GetNextItem(i, LVNI_SELECTED);
    pos = reinterpret_cast<POSITION>(static_cast<std::intptr_t>(next + 1));
    return i;
}
BOOL CListCtrl::EnsureVisible(int index, BOOL partialOk) {
    return BOOL(SendMessage(LVM_ENSUREVISIBLE, WPARAM(index), LPARAM(partialOk)));
}
int CListCtrl::GetSelectionMark() const {
    return int(SendMessage(LVM_GETSELECTIONMARK));
}
int CListCtrl::SetSelectionMark(int index) {
    return int(SendMessage(LVM_SETSELECTIONMARK, 0, LPARAM(index)));
}
// Sends a zero mask, which the procedure reads as all bits, so the whole extended style is
// replaced. Returns the previous style.
DWORD CListCtrl::SetExtendedStyle(DWORD style) {
    return DWORD(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LPARAM(style)));
}
DWORD CListCtrl::GetExtendedStyle() const {
    return DWORD(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
}
CImageList* CListCtrl::SetImageList(CImageList* list, int kind) {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
        SendMessage(LVM_SETIMAGELIST, WPARAM(kind), LPARAM(list ? list->m_hImageList : nullptr))));
}

CImageList* CListCtrl::GetImageList(int kind) const {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, WPARAM(kind))));
}
// Puts the LVIR_* code in rect->left, where the procedure reads it.
BOOL CListCtrl::GetItemRect(int index, LPRECT rect, UINT code) const {
    if (!rect)
        return FALSE;
    rect->left = LONG(code);
    return BOOL(SendMessage(LVM_GETITEMRECT, WPARAM(index), LPARAM(rect)));
}
// Takes the row bounds and, for subItem > 0, narrows them to that column's span from the column
// widths; widths 100 and 80 give sub-item 1 the span 100 to 180. For sub-item 0, a code other than
// LVIR_BOUNDS asks for that part of the first column.
BOOL CListCtrl::GetSubItemRect(int index, int subItem, int code, CRect& rect) const {
    if (!GetItemRect(index, &rect, LVIR_BOUNDS))
        return FALSE;
    if (subItem > 0) {
        int left = 0;
        for (int i = 0; i < subItem; ++i)
            left += GetColumnWidth(i);
        rect.left = left;
        rect.right = left + GetColumnWidth(subItem);
    } else if (code != LVIR_BOUNDS) {
        return GetItemRect(index, &rect, UINT(code));
    }
    return TRUE;
}
int CListCtrl::HitTest(LVHITTESTINFO* info) const {
    return int(SendMessage(LVM_HITTEST, 0, LPARAM(info)));
}
// flags receives the LVHT_* result; the return value is the row or -1.
int CListCtrl::HitTest(CPoint point, UINT* flags) const {
    LVHITTESTINFO info;
    info.pt = point;
    int item = HitTest(&info);
    if (flags)
        *flags = info.flags;
    return item;
}
// data travels in wParam and reaches the comparer as its third argument.
BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data) {
    return BOOL(SendMessage(LVM_SORTITEMS, WPARAM(data), reinterpret_cast<LPARAM>(compare)));
}
int CListCtrl::GetTopIndex() const {
    return int(SendMessage(LVM_GETTOPINDEX));
}
int CListCtrl::GetCountPerPage() const {
    return int(SendMessage(LVM_GETCOUNTPERPAGE));
}
// Only size.cy moves the list, in pixels converted to whole rows.
BOOL CListCtrl::Scroll(CSize size) {
    return BOOL(SendMessage(LVM_SCROLL, WPARAM(size.cx), LPARAM(size.cy)));
}
BOOL CListCtrl::SetBkColor(COLORREF color) {
    return BOOL(SendMessage(LVM_SETBKCOLOR, 0, LPARAM(color)));
}
COLORREF CListCtrl::GetBkColor() const {
    return COLORREF(SendMessage(LVM_GETBKCOLOR));
}
BOOL CListCtrl::SetTextColor(COLORREF color) {
    return BOOL(SendMessage(LVM_SETTEXTCOLOR, 0, LPARAM(color)));
}
COLORREF CListCtrl::GetTextColor() const {
    return COLORREF(SendMessage(LVM_GETTEXTCOLOR));
}
BOOL CListCtrl::SetTextBkColor(COLORREF color) {
    return BOOL(SendMessage(LVM_SETTEXTBKCOLOR, 0, LPARAM(color)));
}
COLORREF CListCtrl::GetTextBkColor() const {
    return COLORREF(SendMessage(LVM_GETTEXTBKCOLOR));
}
CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    // The header window is created on first use and wrapped through CWnd::FromHandle.
    return static_cast<CHeaderCtrl*>(CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER))));
}
// Wraps the new image-list handle in a new CImageList, or returns null when no list came back.
CImageList* CListCtrl::CreateDragImage(int index, LPPOINT upLeft) {
    auto list = reinterpret_cast<HIMAGELIST>(SendMessage(LVM_CREATEDRAGIMAGE, WPARAM(index), LPARAM(upLeft)));
    if (!list)
        return nullptr;
    auto* image = new CImageList; // the caller deletes it, as with the class library
    image->m_hImageList = list;
    return image;
}
BOOL CListCtrl::GetColumn(int column, LVCOLUMN* info) const {
    return BOOL(SendMessage(LVM_GETCOLUMN, WPARAM(column), LPARAM(info)));
}
BOOL CListCtrl::SetColumn(int column, const LVCOLUMN* info) {
    return BOOL(SendMessage(LVM_SETCOLUMN, WPARAM(column), LPARAM(info)));
}
// HeaderProc answers this with the owning list's column count.
int CHeaderCtrl::GetItemCount() const {
    return int(SendMessage(HDM_GETITEMCOUNT));
}
