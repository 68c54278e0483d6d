/*
 * Implements the tree-view window class. Items live in TreeData as Nodes keyed by id and linked to
 * their parent and siblings. Order builds the visible pre-order list on demand and stores each
 * node's row in it; scrolling, hit testing, painting and keyboard moves all read those rows.
 * TreeProc's messages, the mouse and keyboard handlers and the user:: helpers that act out clicks
 * change the tree through Select, SetExpanded, UserExpand, Insert and Delete. Any change that can
 * alter what is shown clears orderValid, and code that notifies the parent looks TreeData up again
 * afterwards, since the parent's handler may change or destroy the tree.
 */
#include "platform/ui/treeview.h"

#include "platform/base/cp932.h"
#include "platform/ui/controls_internal.h"
#include "platform/ui/user.h"
#include "platform/ui/windowrow.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace hv::ui {
namespace {

using ItemId = std::uintptr_t;

// Pixels per nesting level; it is also the width set aside for an item's image before its label.
constexpr int kIndent = 19;

// One item. level is its depth, set at insertion from the parent's level. childrenFlag holds
// TVIF_CHILDREN's cChildren, where 1 makes the item count as having children before any are
// inserted.
struct Node {
    ItemId parent = 0; // 0: a top-level item
    ItemId first = 0;  // children
    ItemId last = 0;
    ItemId prev = 0; // siblings
    ItemId next = 0;
    int level = 0;
    int row = -1; // position in the visible order, while that order is valid
    std::string text;
    int image = 0;
    int selectedImage = 0;
    UINT state = 0;
    LPARAM param = 0;
    int childrenFlag = 0;
};

// Items by handle, linked to their parent and siblings, so that a step to a neighbour costs the
// same in a tree of any size. The visible order (pre-order through expanded items) is built when
// asked for and kept until an item that is shown is inserted or deleted, or one is expanded or
// collapsed. The top of the view is an item, so that a refresh above it does not move the view.
struct TreeData : ControlData {
    // Id 0 means "none" in every link and field, and is never a key because ids start at 1.
    std::unordered_map<ItemId, Node> nodes;
    ItemId firstRoot = 0;
    ItemId lastRoot = 0;
    // Only ever grows, so a deleted item's handle is never given out again and finds no node.
    ItemId nextId = 1;
    ItemId selected = 0;
    // order and the nodes' rows agree while orderValid is true. While it is false, order still
    // holds the stale list, which Order uses to reset those rows.
    std::vector<ItemId> order;
    bool orderValid = true;
    // Set to 0 when the top item is deleted, and TopRow then falls back to topRow.
    ItemId topItem = 0;
    int topRow = 0; // the top item's row, kept for when that item goes away
    int xOffset = 0;
    // Index 0 holds the normal list and index 2 the TVSIL_STATE list; index 1 is never set.
    HIMAGELIST images[3] = {};
    // COLORREF(-1) means the system colour is used when painting.
    COLORREF background = COLORREF(-1);
    COLORREF textColour = COLORREF(-1);

    // Null for 0 or an unknown id, so callers can pass parent and sibling links without testing
    // for 0 first.
    Node* Find(ItemId id) {
        auto it = nodes.find(id);
        return it == nodes.end() ? nullptr : &it->second;
    }
};

TreeData* Data(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    return row ? dynamic_cast<TreeData*>(row->data.get()) : nullptr;
}

// A handle is the id itself cast to a pointer type, and never points to memory.
ItemId Id(HTREEITEM h) {
    return reinterpret_cast<ItemId>(h);
}
HTREEITEM Handle(ItemId id) {
    return reinterpret_cast<HTREEITEM>(id);
}
LRESULT Result(ItemId id) {
    return reinterpret_cast<LRESULT>(Handle(id));
}

// The rebuild walks pre-order without recursion: it goes into the first child of an expanded item,
// otherwise climbs until an ancestor has a next sibling. For example, roots A (expanded, children
// A1 and A2) and B give rows A=0, A1=1, A2=2, B=3. With A collapsed, A1 and A2 get row -1, because
// the old list's rows are reset first.
const std::vector<ItemId>& Order(TreeData& d) {
    if (d.orderValid)
        return d.order;
    for (ItemId id : d.order)
        if (Node* n = d.Find(id))
            n->row = -1;
    d.order.clear();
    ItemId id = d.firstRoot;
    while (id) {
        Node& n = d.nodes.at(id);
        n.row = int(d.order.size());
        d.order.push_back(id);
        if ((n.state & TVIS_EXPANDED) && n.first) {
            id = n.first;
            continue;
        }
        ItemId up = id;
        while (up && !d.nodes.at(up).next)
            up = d.nodes.at(up).parent;
        id = up ? d.nodes.at(up).next : 0;
    }
    d.orderValid = true;
    return d.order;
}

// The item's row in the visible order; -1 while a collapsed branch hides it.
int RowOf(TreeData& d, ItemId id) {
    // Rebuilds the order first, so the row read is current.
    Order(d);
    Node* n = d.Find(id);
    return n ? n->row : -1;
}

// Whether a change of the item touches the visible order.
bool Shown(TreeData& d, const Node& n) {
    // While the order is stale, every item counts as shown, so a change there clears orderValid
    // again, which does no harm.
    return !d.orderValid || n.row >= 0;
}

// Notifications carry only the handle, lParam and state; text and images are not filled.
void Fill(TreeData& d, ItemId id, TVITEM& item) {
    item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    item.hItem = Handle(id);
    if (Node* n = d.Find(id)) {
        item.lParam = n->param;
        item.state = n->state;
    }
}

// The parent's answer is returned, which Select uses as a veto. An id of 0 leaves that half of the
// NMTREEVIEW untouched.
LRESULT NotifyTree(HWND hwnd, UINT code, UINT action, ItemId oldItem, ItemId newItem) {
    TreeData* d = Data(hwnd);
    NMTREEVIEW nm;
    nm.action = action;
    if (d) {
        if (oldItem)
            Fill(*d, oldItem, nm.itemOld);
        if (newItem)
            Fill(*d, newItem, nm.itemNew);
    }
    return NotifyParent(hwnd, nm.hdr, code);
}

// ---- scrolling ----

int RowHeight(HWND hwnd) {
    // The font's height plus 2, at least 18; for example, a 12-pixel font gives 18 and a 20-pixel
    // font gives 22.
    auto font = reinterpret_cast<HFONT>(::SendMessage(hwnd, WM_GETFONT, 0, 0));
    return std::max(int(FontHeightOf(font)) + 2, 18);
}

// Rows that fit the client area whole (at least one).
int PageRows(HWND hwnd) {
    RECT client;
    ::GetClientRect(hwnd, &client);
    // For example, a 100-pixel client with 18-pixel rows gives 5; a partly visible row is not
    // counted.
    return std::max(1, int(client.bottom - client.top) / RowHeight(hwnd));
}

// The highest top row that still fills a page; for example, 12 visible items and 5 page rows give
// 7, and it is 0 when everything fits.
int MaxTop(HWND hwnd, TreeData& d) {
    return std::max(0, int(Order(d).size()) - PageRows(hwnd));
}

// The top item's current row takes priority over the stored topRow, so inserting or expanding
// above it keeps the same item at the top. If that item was deleted or hidden, topRow keeps the
// old position. The result is clamped and written back to both fields so they agree; an empty
// order gives top 0 and topItem 0.
int TopRow(HWND hwnd, TreeData& d) {
    const auto& order = Order(d);
    int top = d.topRow;
    if (Node* n = d.Find(d.topItem); n && n->row >= 0)
        top = n->row;
    top = std::clamp(top, 0, MaxTop(hwnd, d));
    d.topRow = top;
    d.topItem = order.empty() ? 0 : order[std::size_t(top)];
    return top;
}

// Returns false, asking for no repaint, when the clamped row equals the current one. An empty tree
// always ends there, before the order is indexed.
bool SetTopRow(HWND hwnd, TreeData& d, int row) {
    int old = TopRow(hwnd, d);
    row = std::clamp(row, 0, MaxTop(hwnd, d));
    if (row == old)
        return false;
    d.topRow = row;
    d.topItem = Order(d)[std::size_t(row)];
    TouchWindow(hwnd);
    return true;
}

// The top row that brings row into view with the least scrolling.
int TopShowing(HWND hwnd, TreeData& d, int row) {
    // For example, with top 10 and page 5: row 3 gives 3, row 17 gives 13, and row 12 keeps 10.
    int top = TopRow(hwnd, d), page = PageRows(hwnd);
    if (row < top)
        return row;
    if (row >= top + page)
        return row - page + 1;
    return top;
}

// Hidden items (row -1) leave the view where it is.
void ScrollIntoView(HWND hwnd, TreeData& d, ItemId id) {
    int row = RowOf(d, id);
    if (row >= 0)
        SetTopRow(hwnd, d, TopShowing(hwnd, d, row));
}

// The text's extent in the window's DC plus 6 pixels, measured anew on every call.
int LabelWidth(HWND hwnd, const std::string& text) {
    HDC dc = ::GetDC(hwnd);
    SIZE extent;
    ::GetTextExtentPoint32(dc, text.data(), int(text.size()), &extent);
    ::ReleaseDC(hwnd, dc);
    return extent.cx + 6;
}

// level times kIndent, plus one level more with TVS_LINESATROOT to make room for root buttons and
// lines; for example, level 2 with that style gives 57.
int Indent(HWND hwnd, const Node& n) {
    DWORD style = DWORD(::GetWindowLong(hwnd, GWL_STYLE));
    return (n.level + ((style & TVS_LINESATROOT) ? 1 : 0)) * kIndent;
}

// How far the widest shown row reaches beyond the client area (asked only by horizontal scrolls).
int MaxXOffset(HWND hwnd, TreeData& d) {
    RECT client;
    ::GetClientRect(hwnd, &client);
    int widest = 0;
    // Measures every item in the visible order, not only the rows on screen.
    for (ItemId id : Order(d)) {
        const Node& n = d.nodes.at(id);
        widest = std::max(widest, Indent(hwnd, n) + (d.images[0] ? kIndent : 0) + LabelWidth(hwnd, n.text));
    }
    // The client width is taken from client.right, since a client rectangle starts at 0.
    return std::max(0, widest - int(client.right));
}

// Vertically, it passes the current top, the page and the limit to ScrolledTop and applies top
// only when that returns true. Horizontally, it moves 10 pixels per line and one client width per
// page.
void Scroll(HWND hwnd, TreeData& d, bool vertical, UINT code, int thumb) {
    if (vertical) {
        int top = TopRow(hwnd, d), page = PageRows(hwnd);
        if (!ScrolledTop(code, thumb, page, MaxTop(hwnd, d), top))
            return;
        SetTopRow(hwnd, d, top);
        return;
    }
    RECT client;
    ::GetClientRect(hwnd, &client);
    int x = d.xOffset;
    switch (code) {
    case SB_LINELEFT:
        x -= 10;
        break;
    case SB_LINERIGHT:
        x += 10;
        break;
    case SB_PAGELEFT:
        x -= int(client.right);
        break;
    case SB_PAGERIGHT:
        x += int(client.right);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        x = thumb;
        break;
    case SB_LEFT:
        x = 0;
        break;
    case SB_RIGHT:
        x = MaxXOffset(hwnd, d);
        break;
    // Other codes, such as SB_ENDSCROLL, change nothing.
    default:
        return;
    }
    // Clamped to 0 .. MaxXOffset; a value at or below 0 becomes 0 without measuring any text.
    x = x <= 0 ? 0 : std::min(x, MaxXOffset(hwnd, d));
    if (x != d.xOffset) {
        d.xOffset = x;
        TouchWindow(hwnd);
    }
}

// ---- selection, expansion, deletion ----

bool Select(HWND hwnd, ItemId id, UINT action) {
    // Selecting the item that is already selected returns true without notifying, and id 0 clears
    // the selection. A non-zero answer to TVN_SELCHANGING vetoes the change. The data and the
    // target are looked up again after it because the handler may have deleted them. The old item
    // then loses and the new one gains TVIS_SELECTED and TVIS_FOCUSED, and TVN_SELCHANGED reports
    // the same pair.
    TreeData* d = Data(hwnd);
    if (!d || (id && !d->Find(id)))
        return false;
    ItemId old = d->selected;
    if (old == id)
        return true;
    if (NotifyTree(hwnd, TVN_SELCHANGING, action, old, id) != 0)
        return false;
    if ((d = Data(hwnd)) == nullptr || (id && !d->Find(id)))
        return false;
    if (Node* o = d->Find(old))
        o->state &= ~(TVIS_SELECTED | TVIS_FOCUSED);
    if (Node* n = d->Find(id))
        n->state |= TVIS_SELECTED | TVIS_FOCUSED;
    d->selected = id;
    TouchWindow(hwnd);
    NotifyTree(hwnd, TVN_SELCHANGED, action, old, id);
    return true;
}

// Walks up from id, so an item is never its own ancestor. With ancestor 0 the answer is false,
// since the walk stops at a top-level item.
bool IsAncestor(TreeData& d, ItemId ancestor, ItemId id) {
    for (Node* n = d.Find(id); n && n->parent; n = d.Find(n->parent))
        if (n->parent == ancestor)
            return true;
    return false;
}

// Expands or collapses without notifications (TVM_EXPAND); a collapse that hides the selection
// moves it to the collapsed item, as Win32 does.
void SetExpanded(HWND hwnd, ItemId id, bool expand) {
    // TVIS_EXPANDEDONCE is set on expanding and never cleared here. The order is invalidated only
    // when the flag really changes, the item has children and it is itself shown. Moving the
    // selection goes through Select, so TVN_SELCHANGING and TVN_SELCHANGED are sent even though
    // expanding sends none.
    TreeData* d = Data(hwnd);
    Node* n = d ? d->Find(id) : nullptr;
    if (!n)
        return;
    bool was = (n->state & TVIS_EXPANDED) != 0;
    if (expand)
        n->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    else
        n->state &= ~TVIS_EXPANDED;
    if (was != expand && n->first && Shown(*d, *n))
        d->orderValid = false;
    TouchWindow(hwnd);
    if (!expand && was && IsAncestor(*d, id, d->selected))
        Select(hwnd, id, TVC_UNKNOWN);
}

// Either real children, or a cChildren of 1 that promises them.
bool HasChildren(const Node& n) {
    return n.first || n.childrenFlag == 1;
}

// A user's expand or collapse: TVN_ITEMEXPANDING (a non-zero answer refuses), the change, then
// TVN_ITEMEXPANDED.
void UserExpand(HWND hwnd, ItemId id, bool expand) {
    // An item without children, or one already in the asked state, gets no notification at all.
    // itemNew is filled again after the change, so TVN_ITEMEXPANDED carries the new state.
    // Children inserted by the TVN_ITEMEXPANDING handler are seen by SetExpanded, which reads the
    // links afresh.
    TreeData* d = Data(hwnd);
    Node* n = d ? d->Find(id) : nullptr;
    if (!n || !HasChildren(*n) || expand == ((n->state & TVIS_EXPANDED) != 0))
        return;
    NMTREEVIEW nm;
    nm.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
    Fill(*d, id, nm.itemNew);
    if (NotifyParent(hwnd, nm.hdr, TVN_ITEMEXPANDING) != 0)
        return;
    SetExpanded(hwnd, id, expand);
    if ((d = Data(hwnd)) == nullptr || !d->Find(id))
        return;
    Fill(*d, id, nm.itemNew);
    NotifyParent(hwnd, nm.hdr, TVN_ITEMEXPANDED);
}

// Expands the item and every item below it (the keyboard's "*").
void UserExpandAll(HWND hwnd, ItemId id) {
    // Recursive, with one notification pair per expanded item. A vetoed expansion still recurses
    // into the existing children. Each next sibling is read only after the child's subtree is
    // done, since handlers may change the tree, and the walk stops if the tree's data is gone.
    UserExpand(hwnd, id, true);
    TreeData* d = Data(hwnd);
    Node* n = d ? d->Find(id) : nullptr;
    for (ItemId c = n ? n->first : 0; c;) {
        UserExpandAll(hwnd, c);
        if ((d = Data(hwnd)) == nullptr)
            return;
        Node* child = d->Find(c);
        c = child ? child->next : 0;
    }
}

// Repairs the siblings' links and the parent's first and last (or the roots' ends); n's own fields
// are left as they were.
void Unlink(TreeData& d, Node& n) {
    Node* parent = d.Find(n.parent);
    ItemId& first = parent ? parent->first : d.firstRoot;
    ItemId& last = parent ? parent->last : d.lastRoot;
    if (Node* p = d.Find(n.prev))
        p->next = n.next;
    else
        first = n.next;
    if (Node* x = d.Find(n.next))
        x->prev = n.prev;
    else
        last = n.prev;
}

// Deletes bottom-up, removing the current first child until none is left, so every child's
// TVN_DELETEITEM comes before its parent's. The data is looked up again after every step, because
// a TVN_DELETEITEM handler can change or destroy the tree.
void Delete(HWND hwnd, ItemId id) {
    for (;;) { // children first, each as its parent's first child
        TreeData* d = Data(hwnd);
        Node* n = d ? d->Find(id) : nullptr;
        if (!n)
            return;
        if (!n->first)
            break;
        ItemId child = n->first;
        Delete(hwnd, child);
        if ((d = Data(hwnd)) != nullptr && (n = d->Find(id)) != nullptr && n->first == child)
            return; // the parent's handler put it back: give up rather than loop
    }
    // Sent while the item still exists, so the handler can read its lParam and state.
    NotifyTree(hwnd, TVN_DELETEITEM, TVC_UNKNOWN, id, 0);
    TreeData* d = Data(hwnd);
    Node* n = d ? d->Find(id) : nullptr;
    if (!n)
        return;
    Unlink(*d, *n);
    // n's row still reflects the order from before the unlink; deleting a hidden item keeps the
    // order valid.
    if (Shown(*d, *n))
        d->orderValid = false;
    if (d->selected == id)
        d->selected = 0;
    // With topItem cleared, TopRow keeps the old top position through topRow.
    if (d->topItem == id)
        d->topItem = 0;
    d->nodes.erase(id);
}

// ---- geometry and painting ----

struct ItemGeometry {
    // All rectangles are in client coordinates with the horizontal scroll already subtracted.
    RECT row;    // the whole row
    RECT button; // the expand button's square (empty without one)
    RECT icon;   // the image (empty without an image list)
    RECT label;  // the text
    int column;  // x of the item's line column (the button's centre)
};

// A top-level item gets a button only with TVS_LINESATROOT, matching the indent set aside for it.
bool ShowsButton(HWND hwnd, const Node& n) {
    DWORD style = DWORD(::GetWindowLong(hwnd, GWL_STYLE));
    return (style & TVS_HASBUTTONS) && HasChildren(n) && (n.parent || (style & TVS_LINESATROOT));
}

// Returns false for hidden items; rows above the top get a negative top. For example, with
// 18-pixel rows, row 3, top row 1, level 1, TVS_LINESATROOT and no scroll: top is 36 and x is 38,
// so the column is 28 and the button spans x 24–33, y 40–49. An image list adds an icon at x
// 39–55, y 37–53, and the label starts at x 57.
bool Geometry(HWND hwnd, TreeData& d, ItemId id, ItemGeometry& g) {
    int row = RowOf(d, id);
    if (row < 0)
        return false;
    const Node& n = d.nodes.at(id);
    RECT client;
    ::GetClientRect(hwnd, &client);
    int height = RowHeight(hwnd);
    int top = (row - TopRow(hwnd, d)) * height;
    int x = Indent(hwnd, n) - d.xOffset;
    g.row = CRect(0, top, client.right, top + height);
    g.column = x - 10;
    g.button =
        ShowsButton(hwnd, n) ? CRect(x - 14, top + (height - 9) / 2, x - 5, top + (height - 9) / 2 + 9) : CRect();
    if (d.images[0]) {
        g.icon = CRect(x + 1, top + (height - 16) / 2, x + 17, top + (height - 16) / 2 + 16);
        x += kIndent;
    } else {
        g.icon = CRect();
    }
    g.label = CRect(x, top, x + LabelWidth(hwnd, n.text), top + height);
    return true;
}

// The row comes from y divided by the row height plus the top row; for example, y 40, height 18
// and top 2 give row 4. Zones are tried in the order button, image, label, then left or right of
// the label. A negative y, or a row past the end, gives TVHT_NOWHERE and no item.
bool HitTest(HWND hwnd, TreeData& d, TVHITTESTINFO& info) {
    info.hItem = nullptr;
    info.flags = TVHT_NOWHERE;
    const auto& order = Order(d);
    if (info.pt.y < 0)
        return false;
    std::size_t row = std::size_t(info.pt.y / RowHeight(hwnd) + TopRow(hwnd, d));
    ItemGeometry g;
    if (row >= order.size() || !Geometry(hwnd, d, order[row], g))
        return false;
    info.hItem = Handle(order[row]);
    if (CRect(g.button).PtInRect(info.pt))
        info.flags = TVHT_ONITEMBUTTON;
    else if (CRect(g.icon).PtInRect(info.pt))
        info.flags = TVHT_ONITEMICON;
    else if (CRect(g.label).PtInRect(info.pt))
        info.flags = TVHT_ONITEMLABEL;
    else if (info.pt.x < g.label.left)
        info.flags = TVHT_ONITEMINDENT;
    else
        info.flags = TVHT_ONITEMRIGHT;
    return true;
}

// The dotted lines that join an item to its parent and its siblings, in the item's row.
void PaintLines(HDC dc, HWND hwnd, TreeData& d, ItemId id, const ItemGeometry& g) {
    // Draws the horizontal stub from the column to just left of the image or label. The vertical
    // piece starts at the row's middle for the very first root, otherwise at the top, and reaches
    // the bottom only when a next sibling follows. Each ancestor, one kIndent further left, draws
    // a full-height line when it has a next sibling; the walk stops at a root when root lines are
    // off.
    DWORD style = DWORD(::GetWindowLong(hwnd, GWL_STYLE));
    const Node& n = d.nodes.at(id);
    bool rootLines = (style & TVS_LINESATROOT) != 0;
    if (!n.parent && !rootLines)
        return;
    int mid = (g.row.top + g.row.bottom) / 2;
    int right = (d.images[0] ? g.icon.left : g.label.left) - 1;
    ::MoveToEx(dc, g.column, mid, nullptr);
    ::LineTo(dc, right, mid);
    bool first = !n.prev && !n.parent;
    ::MoveToEx(dc, g.column, first ? mid : g.row.top, nullptr);
    ::LineTo(dc, g.column, n.next ? g.row.bottom : mid);
    // The lines of the ancestors that have siblings still to come pass through this row.
    int x = g.column;
    for (const Node* a = d.Find(n.parent); a; a = d.Find(a->parent)) {
        x -= kIndent;
        if (!a->parent && !rootLines)
            break;
        if (a->next) {
            ::MoveToEx(dc, x, g.row.top, nullptr);
            ::LineTo(dc, x, g.row.bottom);
        }
    }
}

// Fills the whole client area, then asks the parent once with CDDS_PREPAINT. CDRF_NOTIFYITEMDRAW
// in the answer turns on a CDDS_ITEMPREPAINT notification for each row. That row's colours are
// taken from the handler's clrText and clrTextBk, and CDRF_SKIPDEFAULT skips it. The ids to draw
// are copied into shown first, since handlers may rebuild the order.
void PaintTree(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd, &ps);
    TreeData* d = Data(hwnd);
    if (!d) {
        ::EndPaint(hwnd, &ps);
        return;
    }
    RECT client;
    ::GetClientRect(hwnd, &client);
    COLORREF back = d->background == COLORREF(-1) ? ::GetSysColor(COLOR_WINDOW) : d->background;
    COLORREF text = d->textColour == COLORREF(-1) ? ::GetSysColor(COLOR_WINDOWTEXT) : d->textColour;
    HBRUSH brush = ::CreateSolidBrush(back);
    ::FillRect(dc, &client, brush);
    ::DeleteObject(brush);
    DWORD style = DWORD(::GetWindowLong(hwnd, GWL_STYLE));
    bool focused = ::GetFocus() == hwnd;
    NMTVCUSTOMDRAW cd;
    cd.nmcd.hdc = dc;
    cd.nmcd.rc = client;
    cd.nmcd.dwDrawStage = CDDS_PREPAINT;
    LRESULT want = NotifyParent(hwnd, cd.nmcd.hdr, NM_CUSTOMDRAW);
    if ((d = Data(hwnd)) == nullptr) {
        ::EndPaint(hwnd, &ps);
        return;
    }
    // Only the rows in the client area are drawn: the rows above the top item and below the
    // bottom cost nothing.
    int top = TopRow(hwnd, *d);
    // One extra row for the partly visible row at the bottom.
    int rows = PageRows(hwnd) + 1;
    std::vector<ItemId> shown;
    for (int r = top; r < top + rows && r < int(Order(*d).size()); ++r)
        shown.push_back(d->order[std::size_t(r)]);
    HPEN linePen = ::CreatePen(PS_DOT, 1, RGB(160, 160, 160));
    HPEN buttonPen = ::CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    for (ItemId id : shown) {
        // A handler that deleted the tree or this item ends the painting of the remaining rows.
        if ((d = Data(hwnd)) == nullptr || !d->Find(id))
            break;
        ItemGeometry g;
        if (!Geometry(hwnd, *d, id, g) || g.row.top >= client.bottom)
            break;
        const Node& n = d->nodes.at(id);
        // Without focus, the selection is drawn only with TVS_SHOWSELALWAYS, on the button-face
        // colour; with focus, it is white text on the highlight colour.
        bool selected = id == d->selected && (focused || (style & TVS_SHOWSELALWAYS));
        COLORREF itemText = selected && focused ? RGB(255, 255, 255) : text;
        COLORREF itemBack = selected ? (focused ? ::GetSysColor(COLOR_HIGHLIGHT) : ::GetSysColor(COLOR_BTNFACE)) : back;
        LRESULT item = CDRF_DODEFAULT;
        if (want & CDRF_NOTIFYITEMDRAW) {
            NMTVCUSTOMDRAW icd;
            icd.nmcd.hdc = dc;
            icd.nmcd.rc = g.row;
            icd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
            icd.nmcd.dwItemSpec = DWORD_PTR(id);
            icd.nmcd.uItemState =
                (id == d->selected ? CDIS_SELECTED : 0) | (id == d->selected && focused ? CDIS_FOCUS : 0);
            icd.nmcd.lItemlParam = n.param;
            icd.clrText = itemText;
            icd.clrTextBk = itemBack;
            icd.iLevel = n.level;
            item = NotifyParent(hwnd, icd.nmcd.hdr, NM_CUSTOMDRAW);
            if ((d = Data(hwnd)) == nullptr || !d->Find(id))
                break;
            itemText = icd.clrText;
            itemBack = icd.clrTextBk;
        }
        if (item & CDRF_SKIPDEFAULT)
            continue;
        const Node& node = d->nodes.at(id);
        if (style & TVS_HASLINES) {
            HGDIOBJ old = ::SelectObject(dc, linePen);
            PaintLines(dc, hwnd, *d, id, g);
            ::SelectObject(dc, old);
        }
        if (!CRect(g.button).IsRectEmpty()) {
            HBRUSH face = ::CreateSolidBrush(back);
            ::FillRect(dc, &g.button, face);
            ::DeleteObject(face);
            HBRUSH frame = ::CreateSolidBrush(RGB(128, 128, 128));
            ::FrameRect(dc, &g.button, frame);
            ::DeleteObject(frame);
            HGDIOBJ old = ::SelectObject(dc, buttonPen);
            int cy = (g.button.top + g.button.bottom) / 2;
            int cx = (g.button.left + g.button.right) / 2;
            ::MoveToEx(dc, g.button.left + 2, cy, nullptr);
            ::LineTo(dc, g.button.right - 2, cy);
            // The horizontal stroke is always drawn, and the vertical one makes it a plus while
            // the item is collapsed.
            if (!(node.state & TVIS_EXPANDED)) {
                ::MoveToEx(dc, cx, g.button.top + 2, nullptr);
                ::LineTo(dc, cx, g.button.bottom - 2);
            }
            ::SelectObject(dc, old);
        }
        if (d->images[0])
            ImageList_Draw(d->images[0], selected ? node.selectedImage : node.image, dc, g.icon.left, g.icon.top,
                           ILD_TRANSPARENT);
        // The state-image bits shifted down by 12, minus one, pick the image; for example, state
        // 0x2000 draws image 1, 16 pixels left of the normal image.
        if (d->images[2] && (node.state & TVIS_STATEIMAGEMASK))
            ImageList_Draw(d->images[2], int((node.state & TVIS_STATEIMAGEMASK) >> 12) - 1, dc, g.icon.left - 16,
                           g.icon.top, ILD_TRANSPARENT);
        // The label's background is filled only when it differs from the window's or the item is
        // selected.
        if (itemBack != back || selected) {
            HBRUSH b = ::CreateSolidBrush(itemBack);
            ::FillRect(dc, &g.label, b);
            ::DeleteObject(b);
        }
        ::SetTextColor(dc, itemText);
        ::SetBkMode(dc, TRANSPARENT);
        RECT label = g.label;
        // Text is inset 3 pixels, the same offset LabelPoint clicks at.
        label.left += 3;
        ::DrawText(dc, node.text.c_str(), int(node.text.size()), &label,
                   DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        if (id == d->selected && focused)
            ::DrawFocusRect(dc, &g.label);
    }
    ::DeleteObject(linePen);
    ::DeleteObject(buttonPen);
    ::EndPaint(hwnd, &ps);
}

// ---- keyboard and mouse ----

ItemId Neighbour(TreeData& d, ItemId id, int delta) {
    // Moves delta rows in the visible order, clamped to its ends; a hidden or unknown id gives the
    // first row. PageUp and PageDown pass the first item with an absolute row to reach that row.
    const auto& order = Order(d);
    if (order.empty())
        return 0;
    int row = RowOf(d, id);
    if (row < 0)
        return order.front();
    return order[std::size_t(std::clamp(row + delta, 0, int(order.size()) - 1))];
}

// Arrows, Home/End, Page Up/Down move the selection (by keyboard) and scroll it into view; "+"
// and "-" expand and collapse the selected item, "*" expands all below it; Left collapses an
// expanded item or else goes to its parent, Right expands a collapsed one or else goes to its
// first child; Backspace goes to the parent. Every key first reaches the parent as TVN_KEYDOWN.
void KeyDown(HWND hwnd, int key) {
    // TVN_KEYDOWN's answer is not read, so the parent cannot stop the default handling. With
    // nothing selected, both Up and Down go to the first row.
    NMTVKEYDOWN nm;
    nm.wVKey = WORD(key);
    NotifyParent(hwnd, nm.hdr, TVN_KEYDOWN);
    TreeData* d = Data(hwnd);
    if (!d || !d->firstRoot)
        return;
    ItemId current = d->selected;
    Node* n = d->Find(current);
    ItemId target = 0;
    switch (key) {
    case VK_UP:
        target = Neighbour(*d, current, -1);
        break;
    case VK_DOWN:
        target = Neighbour(*d, current, n ? 1 : 0);
        break;
    case VK_HOME:
        target = Order(*d).front();
        break;
    case VK_END:
        target = Order(*d).back();
        break;
    case VK_PRIOR:
    case VK_NEXT: {
        // The first press goes to the edge of the page, the next ones a page further.
        int page = PageRows(hwnd), top = TopRow(hwnd, *d), row = std::max(RowOf(*d, current), 0);
        int edge = key == VK_PRIOR ? top : top + page - 1;
        int to = row != edge ? edge : (key == VK_PRIOR ? row - (page - 1) : row + (page - 1));
        target = Neighbour(*d, Order(*d)[0], to);
        break;
    }
    case VK_LEFT:
        if (n && (n->state & TVIS_EXPANDED) && HasChildren(*n)) {
            UserExpand(hwnd, current, false);
            return;
        }
        // For a top-level item the parent is 0, and nothing happens.
        target = n ? n->parent : 0;
        break;
    case VK_BACK:
        target = n ? n->parent : 0;
        break;
    case VK_RIGHT:
        if (n && !(n->state & TVIS_EXPANDED) && HasChildren(*n)) {
            UserExpand(hwnd, current, true);
            return;
        }
        target = n ? n->first : 0;
        break;
    case VK_ADD:
    case VK_SUBTRACT:
        if (n && HasChildren(*n))
            UserExpand(hwnd, current, key == VK_ADD);
        return;
    case VK_MULTIPLY:
        if (n)
            UserExpandAll(hwnd, current);
        return;
    default:
        return;
    }
    if (!target)
        return;
    // The scroll follows whatever is selected afterwards, which is not target when the parent
    // vetoed the change.
    Select(hwnd, target, TVC_BYKEYBOARD);
    if ((d = Data(hwnd)) != nullptr)
        ScrollIntoView(hwnd, *d, d->selected);
}

// The coordinates are signed 16-bit, so points left of or above the window come out negative.
POINT PointOf(LPARAM lParam) {
    return POINT{short(LOWORD(lParam)), short(HIWORD(lParam))};
}

// A press: on a button it toggles the branch, on an item it selects it (by mouse).
void ButtonDown(HWND hwnd, LPARAM lParam) {
    // Takes the focus first. A press outside every item does nothing more. A press on the button
    // toggles without selecting, and with TVS_FULLROWSELECT a press anywhere on the row, indent
    // included, selects.
    if (::GetFocus() != hwnd)
        ::SetFocus(hwnd);
    TreeData* d = Data(hwnd);
    TVHITTESTINFO info;
    info.pt = PointOf(lParam);
    if (!d || !HitTest(hwnd, *d, info))
        return;
    ItemId id = Id(info.hItem);
    bool fullRow = (::GetWindowLong(hwnd, GWL_STYLE) & TVS_FULLROWSELECT) != 0;
    if (info.flags & TVHT_ONITEMBUTTON) {
        Node* n = d->Find(id);
        UserExpand(hwnd, id, !(n->state & TVIS_EXPANDED));
    } else if ((info.flags & (TVHT_ONITEMICON | TVHT_ONITEMLABEL)) || fullRow) {
        Select(hwnd, id, TVC_BYMOUSE);
    }
}

// A double click: NM_DBLCLK to the parent; unless the parent answers non-zero, a double click on
// an item's label or image toggles its branch (the press before it already toggled a button).
void DoubleClick(HWND hwnd, LPARAM lParam) {
    // The item is found before NM_DBLCLK and looked up again afterwards, so an item the handler
    // deleted is left alone.
    TreeData* d = Data(hwnd);
    TVHITTESTINFO info;
    info.pt = PointOf(lParam);
    if (!d || !HitTest(hwnd, *d, info))
        return;
    ItemId id = Id(info.hItem);
    NMHDR hdr;
    if (NotifyParent(hwnd, hdr, NM_DBLCLK) != 0)
        return;
    if (!(info.flags & (TVHT_ONITEMICON | TVHT_ONITEMLABEL)) || (d = Data(hwnd)) == nullptr)
        return;
    if (Node* n = d->Find(id); n && HasChildren(*n))
        UserExpand(hwnd, id, !(n->state & TVIS_EXPANDED));
}

// ---- messages ----

LRESULT NextItem(HWND hwnd, TreeData& d, UINT code, HTREEITEM h) {
    // 0 for unknown handles and codes; TVGN_CHILD with null or TVI_ROOT gives the first root. The
    // visible steps use the row in the current order, so a hidden item gives 0.
    Node* n = d.Find(Id(h));
    switch (code) {
    case TVGN_ROOT:
        return Result(d.firstRoot);
    case TVGN_FIRSTVISIBLE:
        return Order(d).empty() ? 0 : Result(d.order[std::size_t(TopRow(hwnd, d))]);
    case TVGN_CARET:
        return Result(d.selected);
    case TVGN_CHILD:
        if (!h || h == TVI_ROOT)
            return Result(d.firstRoot);
        return n ? Result(n->first) : 0;
    case TVGN_PARENT:
        return n ? Result(n->parent) : 0;
    case TVGN_NEXT:
        return n ? Result(n->next) : 0;
    case TVGN_PREVIOUS:
        return n ? Result(n->prev) : 0;
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
        int row = n ? RowOf(d, Id(h)) : -1;
        int to = row + (code == TVGN_NEXTVISIBLE ? 1 : -1);
        if (row < 0 || to < 0 || to >= int(d.order.size()))
            return 0;
        return Result(d.order[std::size_t(to)]);
    }
    case TVGN_LASTVISIBLE:
        return Order(d).empty() ? 0 : Result(d.order.back());
    default:
        return 0;
    }
}

// Returns 0 for an unknown parent. Selected and focused bits in the given state are dropped, so
// only Select sets them. TVI_FIRST places the item first. TVI_SORT places it after the last
// sibling whose text compares no greater ignoring case, so with siblings "a" and "c", "B" goes
// between them and equal texts go after existing ones. A sibling's handle places it after that
// sibling; anything else, including an item under another parent, places it last.
LRESULT Insert(HWND hwnd, TreeData& d, const TVINSERTSTRUCT& ins) {
    ItemId parent = (ins.hParent == TVI_ROOT || !ins.hParent) ? 0 : Id(ins.hParent);
    Node* p = d.Find(parent);
    if (parent && !p)
        return 0;
    Node n;
    n.parent = parent;
    n.level = p ? p->level + 1 : 0;
    const TVITEM& it = ins.item;
    if ((it.mask & TVIF_TEXT) && it.pszText)
        n.text = it.pszText;
    if (it.mask & TVIF_IMAGE)
        n.image = it.iImage;
    if (it.mask & TVIF_SELECTEDIMAGE)
        n.selectedImage = it.iSelectedImage;
    if (it.mask & TVIF_PARAM)
        n.param = it.lParam;
    if (it.mask & TVIF_STATE)
        n.state = it.state & it.stateMask & ~(TVIS_SELECTED | TVIS_FOCUSED);
    if (it.mask & TVIF_CHILDREN)
        n.childrenFlag = it.cChildren;
    ItemId& first = p ? p->first : d.firstRoot;
    ItemId& last = p ? p->last : d.lastRoot;
    // The sibling the new item follows (0: it becomes the first).
    ItemId after = last;
    if (ins.hInsertAfter == TVI_FIRST) {
        after = 0;
    } else if (ins.hInsertAfter == TVI_SORT) {
        after = 0;
        for (ItemId s = first; s && cp932::CompareNoCase(d.nodes.at(s).text, n.text) <= 0; s = d.nodes.at(s).next)
            after = s;
    } else if (ins.hInsertAfter && ins.hInsertAfter != TVI_LAST) {
        Node* a = d.Find(Id(ins.hInsertAfter));
        if (a && a->parent == parent)
            after = Id(ins.hInsertAfter);
    }
    ItemId id = d.nextId++;
    n.prev = after;
    n.next = after ? d.nodes.at(after).next : first;
    // The order is invalidated only when the new item is visible: a root, or a child of an
    // expanded item that is itself shown.
    bool shown = !p || ((p->state & TVIS_EXPANDED) && Shown(d, *p));
    // References into an unordered_map survive an emplace, so p, first and last still refer to
    // live nodes.
    auto& inserted = d.nodes.emplace(id, std::move(n)).first->second;
    if (Node* a = d.Find(inserted.prev))
        a->next = id;
    else
        first = id;
    if (Node* b = d.Find(inserted.next))
        b->prev = id;
    else
        last = id;
    if (shown)
        d.orderValid = false;
    TouchWindow(hwnd);
    return Result(id);
}

LRESULT TreeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    TreeData* d = Data(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    auto* item = reinterpret_cast<TVITEM*>(lParam);
    switch (message) {
    case TVM_INSERTITEM:
        return lParam ? Insert(hwnd, *d, *reinterpret_cast<TVINSERTSTRUCT*>(lParam)) : 0;
    case TVM_DELETEITEM: {
        HTREEITEM h = reinterpret_cast<HTREEITEM>(lParam);
        if (h == TVI_ROOT || !h) {
            // Deletes roots one at a time, looking the data up again each time; if a handler puts
            // the same root back first, the loop stops instead of running forever.
            while ((d = Data(hwnd)) != nullptr && d->firstRoot) {
                ItemId root = d->firstRoot;
                Delete(hwnd, root);
                if ((d = Data(hwnd)) != nullptr && d->firstRoot == root)
                    break;
            }
            TouchWindow(hwnd);
            return TRUE;
        }
        if (!d->Find(Id(h)))
            return FALSE;
        Delete(hwnd, Id(h));
        TouchWindow(hwnd);
        return TRUE;
    }
    case TVM_GETCOUNT:
        return LRESULT(d->nodes.size());
    case TVM_GETVISIBLECOUNT:
        // The number of rows that fit whole, not the number of items.
        return PageRows(hwnd);
    case TVM_GETNEXTITEM:
        return NextItem(hwnd, *d, UINT(wParam), reinterpret_cast<HTREEITEM>(lParam));
    case TVM_SELECTITEM: {
        ItemId id = Id(reinterpret_cast<HTREEITEM>(lParam));
        // TVGN_FIRSTVISIBLE makes the item the top row, clamped to MaxTop, and fails for a hidden
        // item. Codes other than this and TVGN_CARET return TRUE and do nothing.
        if (wParam == TVGN_FIRSTVISIBLE) {
            int row = RowOf(*d, id);
            if (row < 0)
                return FALSE;
            SetTopRow(hwnd, *d, row);
            return TRUE;
        }
        if (wParam != TVGN_CARET)
            return TRUE;
        // An id of 0 clears the selection, and only a non-zero id is scrolled into view.
        if (!Select(hwnd, id, TVC_UNKNOWN))
            return FALSE;
        if ((d = Data(hwnd)) != nullptr && id)
            ScrollIntoView(hwnd, *d, id);
        return TRUE;
    }
    case TVM_EXPAND: {
        Node* n = d->Find(Id(reinterpret_cast<HTREEITEM>(lParam)));
        if (!n)
            return FALSE;
        // Only the low two bits count: TVE_EXPAND opens, TVE_TOGGLE flips, and any other code
        // collapses.
        UINT code = UINT(wParam) & 3;
        SetExpanded(hwnd, Id(reinterpret_cast<HTREEITEM>(lParam)),
                    code == TVE_EXPAND || (code == TVE_TOGGLE && !(n->state & TVIS_EXPANDED)));
        return TRUE;
    }
    case TVM_GETITEM: {
        Node* n = item ? d->Find(Id(item->hItem)) : nullptr;
        if (!n)
            return FALSE;
        // The text is cut to cchTextMax - 1 bytes and always terminated; for example, cchTextMax 4
        // with "Folder" gives "Fol".
        if ((item->mask & TVIF_TEXT) && item->pszText && item->cchTextMax > 0) {
            std::size_t len = std::min<std::size_t>(n->text.size(), std::size_t(item->cchTextMax - 1));
            std::memcpy(item->pszText, n->text.data(), len);
            item->pszText[len] = 0;
        }
        if (item->mask & TVIF_IMAGE)
            item->iImage = n->image;
        if (item->mask & TVIF_SELECTEDIMAGE)
            item->iSelectedImage = n->selectedImage;
        if (item->mask & TVIF_PARAM)
            item->lParam = n->param;
        if (item->mask & TVIF_STATE)
            item->state = n->state & (item->stateMask ? item->stateMask : ~0u);
        if (item->mask & TVIF_CHILDREN)
            item->cChildren = n->first ? 1 : n->childrenFlag;
        return TRUE;
    }
    case TVM_SETITEM: {
        Node* n = item ? d->Find(Id(item->hItem)) : nullptr;
        if (!n)
            return FALSE;
        if ((item->mask & TVIF_TEXT) && item->pszText)
            n->text = item->pszText;
        if (item->mask & TVIF_IMAGE)
            n->image = item->iImage;
        if (item->mask & TVIF_SELECTEDIMAGE)
            n->selectedImage = item->iSelectedImage;
        if (item->mask & TVIF_PARAM)
            n->param = item->lParam;
        if (item->mask & TVIF_CHILDREN)
            n->childrenFlag = item->cChildren;
        if (item->mask & TVIF_STATE) {
            UINT mask = item->stateMask & ~(TVIS_SELECTED | TVIS_FOCUSED); // selection goes by TVM_SELECTITEM
            UINT old = n->state;
            n->state = (n->state & ~mask) | (item->state & mask);
            // Changing TVIS_EXPANDED here, unlike SetExpanded, sends nothing and leaves a hidden
            // selection where it is.
            if (((old ^ n->state) & TVIS_EXPANDED) && n->first && Shown(*d, *n))
                d->orderValid = false;
        }
        TouchWindow(hwnd);
        return TRUE;
    }
    case TVM_ENSUREVISIBLE: {
        ItemId id = Id(reinterpret_cast<HTREEITEM>(lParam));
        Node* n = d->Find(id);
        if (!n)
            return FALSE;
        // Opens each collapsed ancestor directly, with no TVN_ITEMEXPANDING or TVN_ITEMEXPANDED.
        // ScrollIntoView's RowOf then rebuilds the order.
        for (ItemId p = n->parent; p; p = d->nodes.at(p).parent) {
            Node& a = d->nodes.at(p);
            if (!(a.state & TVIS_EXPANDED)) {
                a.state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
                d->orderValid = false;
            }
        }
        ScrollIntoView(hwnd, *d, id);
        TouchWindow(hwnd);
        return TRUE;
    }
    case TVM_SETIMAGELIST: {
        // Any kind other than TVSIL_STATE means the normal list.
        int kind = int(wParam) == int(TVSIL_STATE) ? 2 : 0;
        HIMAGELIST old = d->images[kind];
        d->images[kind] = reinterpret_cast<HIMAGELIST>(lParam);
        TouchWindow(hwnd);
        return reinterpret_cast<LRESULT>(old);
    }
    case TVM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(d->images[int(wParam) == int(TVSIL_STATE) ? 2 : 0]);
    case TVM_SETBKCOLOR: {
        COLORREF old = d->background;
        d->background = COLORREF(lParam);
        TouchWindow(hwnd);
        return LRESULT(old);
    }
    case TVM_GETBKCOLOR:
        return LRESULT(d->background);
    case TVM_SETTEXTCOLOR: {
        COLORREF old = d->textColour;
        d->textColour = COLORREF(lParam);
        TouchWindow(hwnd);
        return LRESULT(old);
    }
    case TVM_GETTEXTCOLOR:
        return LRESULT(d->textColour);
    case TVM_HITTEST: {
        auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
        if (!info)
            return 0;
        HitTest(hwnd, *d, *info);
        return reinterpret_cast<LRESULT>(info->hItem);
    }
    case TVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect)
            return FALSE;
        // The handle arrives in the RECT's first bytes, where CTreeCtrl::GetItemRect puts it; a
        // non-zero wParam asks for the label's rectangle only.
        HTREEITEM h = *reinterpret_cast<HTREEITEM*>(rect);
        ItemGeometry g;
        if (!d->Find(Id(h)) || !Geometry(hwnd, *d, Id(h), g))
            return FALSE;
        *rect = wParam ? g.label : g.row;
        return TRUE;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
        // The thumb position is the signed high word.
        Scroll(hwnd, *d, message == WM_VSCROLL, LOWORD(wParam), short(HIWORD(wParam)));
        return 0;
    case WM_KEYDOWN:
        KeyDown(hwnd, int(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        ButtonDown(hwnd, lParam);
        return 0;
    case WM_LBUTTONDBLCLK:
        DoubleClick(hwnd, lParam);
        return 0;
    // Releasing the button does nothing, because selecting and toggling happen on the press.
    case WM_LBUTTONUP:
        return 0;
    case WM_PAINT:
        PaintTree(hwnd);
        return 0;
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
        // Arrow keys and characters go to the tree rather than to the dialog.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

std::unique_ptr<ControlData> MakeTreeData() {
    return std::make_unique<TreeData>();
}

// Where a user clicks on an item's label, after scrolling it into the client area as a user
// would; false while a collapsed branch hides it.
bool LabelPoint(HWND tree, ItemId id, POINT& point, ItemGeometry& g) {
    // Scrolls with WM_VSCROLL and SB_THUMBPOSITION, the path a user's scroll bar takes, with the
    // row capped at 0x7FFF to fit the signed 16-bit thumb. The point is 3 pixels inside the label,
    // where the text starts, at its vertical middle.
    TreeData* d = Data(tree);
    int row = d ? RowOf(*d, id) : -1;
    if (row < 0)
        return false;
    int top = TopShowing(tree, *d, row);
    if (top != TopRow(tree, *d))
        ::SendMessage(tree, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, WORD(std::min(top, 0x7FFF))), 0);
    if ((d = Data(tree)) == nullptr || !Geometry(tree, *d, id, g))
        return false;
    point = POINT{g.label.left + 3, (g.label.top + g.label.bottom) / 2};
    return true;
}

// Packs a point into two 16-bit words, the inverse of PointOf.
LPARAM At(POINT p) {
    return MAKELPARAM(WORD(short(p.x)), WORD(short(p.y)));
}

} // namespace

void RegisterTreeViewClass() {
    RegisterClassInfo({WC_TREEVIEW, &TreeProc, &MakeTreeData, &MakeWrapper<CTreeCtrl>});
}

namespace user {

// A press, then a release at the same point, sent only if the press left the window alive. Returns
// true once the press is sent, even if it hit nothing.
bool ClickTreeAt(HWND tree, POINT point) {
    if (!Data(tree) || !CanReach(tree))
        return false;
    ::SendMessage(tree, WM_LBUTTONDOWN, MK_LBUTTON, At(point));
    if (::IsWindow(tree))
        ::SendMessage(tree, WM_LBUTTONUP, 0, At(point));
    return true;
}

// Sends only the double-click and a release; DoubleClickTreeItem sends the single click before it.
bool DoubleClickTreeAt(HWND tree, POINT point) {
    if (!Data(tree) || !CanReach(tree))
        return false;
    ::SendMessage(tree, WM_LBUTTONDBLCLK, MK_LBUTTON, At(point));
    if (::IsWindow(tree))
        ::SendMessage(tree, WM_LBUTTONUP, 0, At(point));
    return true;
}

// Clicks the start of the label's text after scrolling it into view; a hidden item fails.
bool SelectTreeItem(HWND tree, HTREEITEM item) {
    POINT point;
    ItemGeometry g;
    if (!CanReach(tree) || !LabelPoint(tree, Id(item), point, g))
        return false;
    return ClickTreeAt(tree, point);
}

// Clicks the expand button when the item shows one; otherwise it opens or closes the branch
// through UserExpand, with its notifications. An item without children fails only after the scroll
// has already been made.
bool ToggleTreeItem(HWND tree, HTREEITEM item) {
    POINT point;
    ItemGeometry g;
    if (!CanReach(tree) || !LabelPoint(tree, Id(item), point, g))
        return false;
    TreeData* d = Data(tree);
    Node* n = d ? d->Find(Id(item)) : nullptr;
    if (!n || !HasChildren(*n))
        return false;
    if (!CRect(g.button).IsRectEmpty())
        return ClickTreeAt(tree, CRect(g.button).CenterPoint());
    // No button to click: the branch opens as by the keyboard's "+" and "-".
    UserExpand(tree, Id(item), !(n->state & TVIS_EXPANDED));
    return true;
}

// Succeeds without acting when the item is already in the asked state; hidden items and items
// without children fail.
bool ExpandTreeItem(HWND tree, HTREEITEM item, bool expand) {
    TreeData* d = Data(tree);
    Node* n = d ? d->Find(Id(item)) : nullptr;
    if (!n || !CanReach(tree) || RowOf(*d, Id(item)) < 0 || !HasChildren(*n))
        return false;
    if (expand == ((n->state & TVIS_EXPANDED) != 0))
        return true;
    return ToggleTreeItem(tree, item);
}

// A click, then a double click at the label, the way a user's double click arrives: the press
// selects, and DoubleClick then toggles the branch.
bool DoubleClickTreeItem(HWND tree, HTREEITEM item) {
    POINT point;
    ItemGeometry g;
    if (!CanReach(tree) || !LabelPoint(tree, Id(item), point, g))
        return false;
    ClickTreeAt(tree, point);
    return DoubleClickTreeAt(tree, point);
}

} // namespace user
} // namespace hv::ui

// WS_CHILD is always added to the given style.
BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, WC_TREEVIEW, "", style | WS_CHILD, rect, parent, id);
}
HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* insert) {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEM, 0, LPARAM(insert)));
}
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after) {
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent, after);
}
// Every field is filled, but Insert reads only those named in mask.
HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                                LPARAM lParam, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCT ins;
    ins.hParent = parent;
    ins.hInsertAfter = after;
    ins.item.mask = mask;
    ins.item.pszText = const_cast<LPSTR>(text);
    ins.item.iImage = image;
    ins.item.iSelectedImage = selectedImage;
    ins.item.state = state;
    ins.item.stateMask = stateMask;
    ins.item.lParam = lParam;
    return InsertItem(&ins);
}
BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    return BOOL(SendMessage(TVM_DELETEITEM, 0, LPARAM(item)));
}
// TVI_ROOT deletes every item, each subtree children first.
BOOL CTreeCtrl::DeleteAllItems() {
    return DeleteItem(TVI_ROOT);
}
UINT CTreeCtrl::GetCount() const {
    return UINT(SendMessage(TVM_GETCOUNT));
}
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, code, LPARAM(item)));
}
UINT CTreeCtrl::GetVisibleCount() const {
    return UINT(SendMessage(TVM_GETVISIBLECOUNT));
}
BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM item) {
    return BOOL(SendMessage(TVM_SELECTITEM, TVGN_FIRSTVISIBLE, LPARAM(item)));
}
BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    return BOOL(SendMessage(TVM_SELECTITEM, TVGN_CARET, LPARAM(item)));
}
BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    return BOOL(SendMessage(TVM_EXPAND, code, LPARAM(item)));
}
BOOL CTreeCtrl::GetItem(TVITEM* item) const {
    return BOOL(SendMessage(TVM_GETITEM, 0, LPARAM(item)));
}
BOOL CTreeCtrl::SetItem(TVITEM* item) {
    return BOOL(SendMessage(TVM_SETITEM, 0, LPARAM(item)));
}
// Text longer than 1023 bytes comes back cut, and an unknown handle gives an empty string because
// the buffer starts zeroed.
CString CTreeCtrl::GetItemText(HTREEITEM h) const {
    char buffer[1024] = {};
    TVITEM item;
    item.mask = TVIF_TEXT;
    item.hItem = h;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    GetItem(&item);
    return CString(buffer);
}
BOOL CTreeCtrl::SetItemText(HTREEITEM h, LPCTSTR text) {
    TVITEM item;
    item.mask = TVIF_TEXT;
    item.hItem = h;
    item.pszText = const_cast<LPSTR>(text);
    return SetItem(&item);
}
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM h) const {
    TVITEM item;
    item.mask = TVIF_PARAM;
    item.hItem = h;
    return GetItem(&item) ? DWORD_PTR(item.lParam) : 0;
}
BOOL CTreeCtrl::SetItemData(HTREEITEM h, DWORD_PTR data) {
    TVITEM item;
    item.mask = TVIF_PARAM;
    item.hItem = h;
    item.lParam = LPARAM(data);
    return SetItem(&item);
}
// TVM_GETITEM masks the state once and the result is masked again; an unknown item gives 0.
UINT CTreeCtrl::GetItemState(HTREEITEM h, UINT mask) const {
    TVITEM item;
    item.mask = TVIF_STATE;
    item.hItem = h;
    item.stateMask = mask;
    return GetItem(&item) ? item.state & mask : 0;
}
BOOL CTreeCtrl::SetItemState(HTREEITEM h, UINT state, UINT mask) {
    TVITEM item;
    item.mask = TVIF_STATE;
    item.hItem = h;
    item.state = state;
    item.stateMask = mask;
    return SetItem(&item);
}
BOOL CTreeCtrl::GetItemImage(HTREEITEM h, int& image, int& selectedImage) const {
    TVITEM item;
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = h;
    if (!GetItem(&item))
        return FALSE;
    image = item.iImage;
    selectedImage = item.iSelectedImage;
    return TRUE;
}
BOOL CTreeCtrl::SetItemImage(HTREEITEM h, int image, int selectedImage) {
    TVITEM item;
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = h;
    item.iImage = image;
    item.iSelectedImage = selectedImage;
    return SetItem(&item);
}
BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    return BOOL(SendMessage(TVM_ENSUREVISIBLE, 0, LPARAM(item)));
}
CImageList* CTreeCtrl::SetImageList(CImageList* list, int kind) {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
        SendMessage(TVM_SETIMAGELIST, WPARAM(kind), LPARAM(list ? list->m_hImageList : nullptr))));
}
CImageList* CTreeCtrl::GetImageList(int kind) const {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(TVM_GETIMAGELIST, WPARAM(kind))));
}
COLORREF CTreeCtrl::SetBkColor(COLORREF color) {
    return COLORREF(SendMessage(TVM_SETBKCOLOR, 0, LPARAM(color)));
}
COLORREF CTreeCtrl::GetBkColor() const {
    return COLORREF(SendMessage(TVM_GETBKCOLOR));
}
COLORREF CTreeCtrl::SetTextColor(COLORREF color) {
    return COLORREF(SendMessage(TVM_SETTEXTCOLOR, 0, LPARAM(color)));
}

COLORREF CTreeCtrl::GetTextColor() const {
    return COLORREF(SendMessage(TVM_GETTEXTCOLOR));
}
HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* info) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, LPARAM(info)));
}
HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
    TVHITTESTINFO info;
    info.pt = point;
    HTREEITEM item = HitTest(&info);
    if (flags)
        *flags = info.flags;
    return item;
}
// Writes the handle into the RECT before sending, where TVM_GETITEMRECT reads it.
BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
    if (!rect)
        return FALSE;
    *reinterpret_cast<HTREEITEM*>(rect) = item;
    return BOOL(SendMessage(TVM_GETITEMRECT, WPARAM(textOnly), LPARAM(rect)));
}
