#include "platform/ui/treeview.h"

#include "platform/base/cp932.h"
#include "platform/ui/user.h"
#include "platform/ui/windowrow.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace hv::ui {
namespace {

struct Node {
    std::uintptr_t parent = 0; // 0: a root item
    std::vector<std::uintptr_t> children;
    std::string text;
    int image = 0;
    int selectedImage = 0;
    UINT state = 0;
    LPARAM param = 0;
    int childrenFlag = 0;
};

struct TreeData : ControlData {
    std::map<std::uintptr_t, Node> nodes;
    std::vector<std::uintptr_t> roots;
    std::uintptr_t next = 1;
    std::uintptr_t selected = 0;
    HIMAGELIST images[3] = {};
    COLORREF background = COLORREF(-1);
    COLORREF textColour = COLORREF(-1);
};

TreeData* Data(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    return row ? dynamic_cast<TreeData*>(row->data.get()) : nullptr;
}

std::uintptr_t Id(HTREEITEM h) {
    return reinterpret_cast<std::uintptr_t>(h);
}
HTREEITEM Handle(std::uintptr_t id) {
    return reinterpret_cast<HTREEITEM>(id);
}

Node* Find(TreeData& d, HTREEITEM h) {
    auto it = d.nodes.find(Id(h));
    return it == d.nodes.end() ? nullptr : &it->second;
}

std::vector<std::uintptr_t>& Siblings(TreeData& d, const Node& n) {
    return n.parent ? d.nodes[n.parent].children : d.roots;
}

void Fill(const TreeData& d, std::uintptr_t id, TVITEM& item) {
    item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    item.hItem = Handle(id);
    if (auto it = d.nodes.find(id); it != d.nodes.end()) {
        item.lParam = it->second.param;
        item.state = it->second.state;
    }
}

LRESULT NotifyTree(HWND hwnd, UINT code, UINT action, std::uintptr_t oldItem, std::uintptr_t newItem) {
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

bool Select(HWND hwnd, std::uintptr_t id, UINT action) {
    TreeData* d = Data(hwnd);
    if (!d || (id && !d->nodes.count(id)))
        return false;
    std::uintptr_t old = d->selected;
    if (old == id)
        return true;
    if (NotifyTree(hwnd, TVN_SELCHANGING, action, old, id) != 0)
        return false;
    if ((d = Data(hwnd)) == nullptr || (id && !d->nodes.count(id)))
        return false;
    if (auto it = d->nodes.find(old); it != d->nodes.end())
        it->second.state &= ~(TVIS_SELECTED | TVIS_FOCUSED);
    if (id)
        d->nodes[id].state |= TVIS_SELECTED | TVIS_FOCUSED;
    d->selected = id;
    TouchWindow(hwnd);
    NotifyTree(hwnd, TVN_SELCHANGED, action, old, id);
    return true;
}

void Delete(HWND hwnd, TreeData*& d, std::uintptr_t id) {
    std::vector<std::uintptr_t> children = d->nodes[id].children;
    for (std::uintptr_t c : children)
        if ((d = Data(hwnd)) != nullptr)
            Delete(hwnd, d, c);
    if ((d = Data(hwnd)) == nullptr)
        return;
    NotifyTree(hwnd, TVN_DELETEITEM, TVC_UNKNOWN, id, 0);
    if ((d = Data(hwnd)) == nullptr)
        return;
    auto it = d->nodes.find(id);
    if (it == d->nodes.end())
        return;
    auto& sib = Siblings(*d, it->second);
    sib.erase(std::remove(sib.begin(), sib.end(), id), sib.end());
    if (d->selected == id)
        d->selected = 0;
    d->nodes.erase(id);
}

bool Expanded(const TreeData& d, std::uintptr_t id) {
    auto it = d.nodes.find(id);
    return it != d.nodes.end() && (it->second.state & TVIS_EXPANDED);
}

// Pre-order through expanded items: the items a user can see (scrolling aside).
std::vector<std::uintptr_t> VisibleOrder(const TreeData& d) {
    std::vector<std::uintptr_t> out;
    std::vector<std::uintptr_t> stack(d.roots.rbegin(), d.roots.rend());
    while (!stack.empty()) {
        std::uintptr_t id = stack.back();
        stack.pop_back();
        out.push_back(id);
        if (Expanded(d, id)) {
            const auto& c = d.nodes.at(id).children;
            stack.insert(stack.end(), c.rbegin(), c.rend());
        }
    }
    return out;
}

// ---- geometry and painting ----

int Level(const TreeData& d, std::uintptr_t id) {
    int level = 0;
    for (auto it = d.nodes.find(id); it != d.nodes.end() && it->second.parent; it = d.nodes.find(it->second.parent))
        ++level;
    return level;
}

int TreeRowHeight(HWND hwnd) {
    auto font = reinterpret_cast<HFONT>(::SendMessage(hwnd, WM_GETFONT, 0, 0));
    return std::max(int(FontHeightOf(font)) + 2, 18);
}

struct ItemGeometry {
    RECT row;    // the whole row
    RECT button; // the expand button's square (empty without one)
    RECT icon;   // the image (empty without an image list)
    RECT label;  // the text
};

bool Geometry(HWND hwnd, const TreeData& d, std::uintptr_t id, ItemGeometry& g) {
    std::vector<std::uintptr_t> order = VisibleOrder(d);
    auto at = std::find(order.begin(), order.end(), id);
    if (at == order.end())
        return false;
    const Node& n = d.nodes.at(id);
    DWORD style = DWORD(::GetWindowLong(hwnd, GWL_STYLE));
    RECT client;
    ::GetClientRect(hwnd, &client);
    int height = TreeRowHeight(hwnd);
    int top = int(at - order.begin()) * height;
    int x = (Level(d, id) + ((style & TVS_LINESATROOT) ? 1 : 0)) * 19;
    g.row = CRect(0, top, client.right, top + height);
    bool hasButton = (style & TVS_HASBUTTONS) && (!n.children.empty() || n.childrenFlag == 1) &&
                     (n.parent || (style & TVS_LINESATROOT));
    g.button = hasButton ? CRect(x - 14, top + (height - 9) / 2, x - 5, top + (height - 9) / 2 + 9) : CRect();
    if (d.images[0]) {
        g.icon = CRect(x + 1, top + (height - 16) / 2, x + 17, top + (height - 16) / 2 + 16);
        x += 19;
    } else {
        g.icon = CRect();
    }
    HDC dc = ::GetDC(hwnd);
    SIZE extent;
    ::GetTextExtentPoint32(dc, n.text.data(), int(n.text.size()), &extent);
    ::ReleaseDC(hwnd, dc);
    g.label = CRect(x, top, x + extent.cx + 6, top + height);
    return true;
}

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
    for (std::uintptr_t id : (d = Data(hwnd)) ? VisibleOrder(*d) : std::vector<std::uintptr_t>()) {
        if ((d = Data(hwnd)) == nullptr || !d->nodes.count(id))
            break;
        ItemGeometry g;
        if (!Geometry(hwnd, *d, id, g) || g.row.top >= client.bottom)
            break;
        const Node& n = d->nodes.at(id);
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
            icd.iLevel = Level(*d, id);
            item = NotifyParent(hwnd, icd.nmcd.hdr, NM_CUSTOMDRAW);
            if ((d = Data(hwnd)) == nullptr || !d->nodes.count(id))
                break;
            itemText = icd.clrText;
            itemBack = icd.clrTextBk;
        }
        if (item & CDRF_SKIPDEFAULT)
            continue;
        const Node& node = d->nodes.at(id);
        if (!CRect(g.button).IsRectEmpty()) {
            HBRUSH frame = ::CreateSolidBrush(RGB(128, 128, 128));
            ::FrameRect(dc, &g.button, frame);
            ::DeleteObject(frame);
            int cy = (g.button.top + g.button.bottom) / 2;
            int cx = (g.button.left + g.button.right) / 2;
            ::MoveToEx(dc, g.button.left + 2, cy, nullptr);
            ::LineTo(dc, g.button.right - 2, cy);
            if (!(node.state & TVIS_EXPANDED)) {
                ::MoveToEx(dc, cx, g.button.top + 2, nullptr);
                ::LineTo(dc, cx, g.button.bottom - 2);
            }
        }
        if (d->images[0])
            ImageList_Draw(d->images[0], selected ? node.selectedImage : node.image, dc, g.icon.left, g.icon.top,
                           ILD_TRANSPARENT);
        if (d->images[2] && (node.state & TVIS_STATEIMAGEMASK))
            ImageList_Draw(d->images[2], int((node.state & TVIS_STATEIMAGEMASK) >> 12) - 1, dc, g.icon.left - 16,
                           g.icon.top, ILD_TRANSPARENT);
        if (itemBack != back || selected) {
            HBRUSH b = ::CreateSolidBrush(itemBack);
            ::FillRect(dc, &g.label, b);
            ::DeleteObject(b);
        }
        ::SetTextColor(dc, itemText);
        ::SetBkMode(dc, TRANSPARENT);
        RECT label = g.label;
        label.left += 3;
        ::DrawText(dc, node.text.c_str(), int(node.text.size()), &label,
                   DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        if (id == d->selected && focused)
            ::DrawFocusRect(dc, &g.label);
    }
    ::EndPaint(hwnd, &ps);
}

LRESULT TreeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    TreeData* d = Data(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    auto* item = reinterpret_cast<TVITEM*>(lParam);
    switch (message) {
    case TVM_INSERTITEM: {
        auto* ins = reinterpret_cast<TVINSERTSTRUCT*>(lParam);
        if (!ins)
            return 0;
        std::uintptr_t parent = (ins->hParent == TVI_ROOT || !ins->hParent) ? 0 : Id(ins->hParent);
        if (parent && !d->nodes.count(parent))
            return 0;
        Node n;
        n.parent = parent;
        const TVITEM& it = ins->item;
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
        std::uintptr_t id = d->next++;
        auto& sib = parent ? d->nodes[parent].children : d->roots;
        auto pos = sib.end();
        if (ins->hInsertAfter == TVI_FIRST)
            pos = sib.begin();
        else if (ins->hInsertAfter == TVI_SORT)
            pos = std::find_if(sib.begin(), sib.end(),
                               [&](std::uintptr_t s) { return cp932::CompareNoCase(d->nodes[s].text, n.text) > 0; });
        else if (ins->hInsertAfter != TVI_LAST && ins->hInsertAfter) {
            auto after = std::find(sib.begin(), sib.end(), Id(ins->hInsertAfter));
            pos = after == sib.end() ? sib.end() : after + 1;
        }
        sib.insert(pos, id);
        d->nodes.emplace(id, std::move(n));
        TouchWindow(hwnd);
        return reinterpret_cast<LRESULT>(Handle(id));
    }
    case TVM_DELETEITEM: {
        HTREEITEM h = reinterpret_cast<HTREEITEM>(lParam);
        if (h == TVI_ROOT || !h) {
            std::vector<std::uintptr_t> roots = d->roots;
            for (std::uintptr_t r : roots)
                if ((d = Data(hwnd)) != nullptr)
                    Delete(hwnd, d, r);
            TouchWindow(hwnd);
            return TRUE;
        }
        if (!Find(*d, h))
            return FALSE;
        Delete(hwnd, d, Id(h));
        TouchWindow(hwnd);
        return TRUE;
    }
    case TVM_GETCOUNT:
        return LRESULT(d->nodes.size());
    case TVM_GETNEXTITEM: {
        HTREEITEM h = reinterpret_cast<HTREEITEM>(lParam);
        Node* n = Find(*d, h);
        switch (UINT(wParam)) {
        case TVGN_ROOT:
        case TVGN_FIRSTVISIBLE:
            return d->roots.empty() ? 0 : reinterpret_cast<LRESULT>(Handle(d->roots.front()));
        case TVGN_CARET:
            return reinterpret_cast<LRESULT>(Handle(d->selected));
        case TVGN_CHILD:
            if (!h || h == TVI_ROOT)
                return d->roots.empty() ? 0 : reinterpret_cast<LRESULT>(Handle(d->roots.front()));
            return n && !n->children.empty() ? reinterpret_cast<LRESULT>(Handle(n->children.front())) : 0;
        case TVGN_PARENT:
            return n ? reinterpret_cast<LRESULT>(Handle(n->parent)) : 0;
        case TVGN_NEXT:
        case TVGN_PREVIOUS: {
            if (!n)
                return 0;
            auto& sib = Siblings(*d, *n);
            auto it = std::find(sib.begin(), sib.end(), Id(h));
            if (wParam == TVGN_NEXT)
                return it + 1 < sib.end() ? reinterpret_cast<LRESULT>(Handle(*(it + 1))) : 0;
            return it > sib.begin() ? reinterpret_cast<LRESULT>(Handle(*(it - 1))) : 0;
        }
        case TVGN_NEXTVISIBLE:
        case TVGN_PREVIOUSVISIBLE:
        case TVGN_LASTVISIBLE: {
            auto order = VisibleOrder(*d);
            if (wParam == TVGN_LASTVISIBLE)
                return order.empty() ? 0 : reinterpret_cast<LRESULT>(Handle(order.back()));
            auto it = std::find(order.begin(), order.end(), Id(h));
            if (it == order.end())
                return 0;
            if (wParam == TVGN_NEXTVISIBLE)
                return it + 1 < order.end() ? reinterpret_cast<LRESULT>(Handle(*(it + 1))) : 0;
            return it > order.begin() ? reinterpret_cast<LRESULT>(Handle(*(it - 1))) : 0;
        }
        default:
            return 0;
        }
    }
    case TVM_SELECTITEM:
        if (wParam != TVGN_CARET)
            return TRUE;
        return Select(hwnd, Id(reinterpret_cast<HTREEITEM>(lParam)), TVC_UNKNOWN) ? TRUE : FALSE;
    case TVM_EXPAND: {
        Node* n = Find(*d, reinterpret_cast<HTREEITEM>(lParam));
        if (!n)
            return FALSE;
        UINT code = UINT(wParam) & 3;
        bool expand = code == TVE_EXPAND || (code == TVE_TOGGLE && !(n->state & TVIS_EXPANDED));
        if (expand)
            n->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
        else
            n->state &= ~TVIS_EXPANDED;
        TouchWindow(hwnd);
        return TRUE;
    }
    case TVM_GETITEM: {
        Node* n = item ? Find(*d, item->hItem) : nullptr;
        if (!n)
            return FALSE;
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
            item->cChildren = n->children.empty() ? n->childrenFlag : 1;
        return TRUE;
    }
    case TVM_SETITEM: {
        Node* n = item ? Find(*d, item->hItem) : nullptr;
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
            n->state = (n->state & ~mask) | (item->state & mask);
        }
        TouchWindow(hwnd);
        return TRUE;
    }
    case TVM_ENSUREVISIBLE: {
        Node* n = Find(*d, reinterpret_cast<HTREEITEM>(lParam));
        if (!n)
            return FALSE;
        for (std::uintptr_t p = n->parent; p; p = d->nodes[p].parent)
            d->nodes[p].state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
        TouchWindow(hwnd);
        return TRUE;
    }
    case TVM_SETIMAGELIST: {
        int kind = int(wParam) == int(TVSIL_STATE) ? 2 : 0;
        HIMAGELIST old = d->images[kind];
        d->images[kind] = reinterpret_cast<HIMAGELIST>(lParam);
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
        return LRESULT(old);
    }
    case TVM_GETTEXTCOLOR:
        return LRESULT(d->textColour);
    case TVM_HITTEST: {
        auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
        if (!info)
            return 0;
        info->hItem = nullptr;
        info->flags = TVHT_NOWHERE;
        for (std::uintptr_t id : VisibleOrder(*d)) {
            ItemGeometry g;
            if (!Geometry(hwnd, *d, id, g) || !CRect(g.row).PtInRect(info->pt))
                continue;
            info->hItem = Handle(id);
            if (CRect(g.button).PtInRect(info->pt))
                info->flags = TVHT_ONITEMBUTTON;
            else if (CRect(g.icon).PtInRect(info->pt))
                info->flags = TVHT_ONITEMICON;
            else if (CRect(g.label).PtInRect(info->pt))
                info->flags = TVHT_ONITEMLABEL;
            else if (info->pt.x < g.label.left)
                info->flags = TVHT_ONITEMINDENT;
            else
                info->flags = TVHT_ONITEMRIGHT;
            return reinterpret_cast<LRESULT>(info->hItem);
        }
        return 0;
    }
    case TVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect)
            return FALSE;
        HTREEITEM h = *reinterpret_cast<HTREEITEM*>(rect);
        ItemGeometry g;
        if (!Find(*d, h) || !Geometry(hwnd, *d, Id(h), g))
            return FALSE;
        *rect = wParam ? g.label : g.row;
        return TRUE;
    }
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
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

std::unique_ptr<ControlData> MakeTreeData() {
    return std::make_unique<TreeData>();
}

} // namespace

void RegisterTreeViewClass() {
    RegisterClassInfo({WC_TREEVIEW, &TreeProc, &MakeTreeData, &MakeWrapper<CTreeCtrl>});
}

namespace user {

bool SelectTreeItem(HWND tree, HTREEITEM item) {
    TreeData* d = Data(tree);
    if (!d || !CanReach(tree) || !d->nodes.count(Id(item)))
        return false;
    if (::GetFocus() != tree)
        ::SetFocus(tree);
    Select(tree, Id(item), TVC_BYMOUSE);
    return true;
}

bool ToggleTreeItem(HWND tree, HTREEITEM item) {
    TreeData* d = Data(tree);
    if (!d || !CanReach(tree) || !d->nodes.count(Id(item)))
        return false;
    bool expand = !Expanded(*d, Id(item));
    NMTREEVIEW nm;
    nm.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
    Fill(*d, Id(item), nm.itemNew);
    if (NotifyParent(tree, nm.hdr, TVN_ITEMEXPANDING) != 0)
        return true;
    ::SendMessage(tree, TVM_EXPAND, expand ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(item));
    if ((d = Data(tree)) == nullptr || !d->nodes.count(Id(item)))
        return true;
    Fill(*d, Id(item), nm.itemNew);
    NotifyParent(tree, nm.hdr, TVN_ITEMEXPANDED);
    return true;
}

bool DoubleClickTreeItem(HWND tree, HTREEITEM item) {
    if (!SelectTreeItem(tree, item))
        return false;
    NMHDR hdr;
    NotifyParent(tree, hdr, NM_DBLCLK);
    return true;
}

} // namespace user
} // namespace hv::ui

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
BOOL CTreeCtrl::DeleteAllItems() {
    return DeleteItem(TVI_ROOT);
}
UINT CTreeCtrl::GetCount() const {
    return UINT(SendMessage(TVM_GETCOUNT));
}
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, code, LPARAM(item)));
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
BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
    if (!rect)
        return FALSE;
    *reinterpret_cast<HTREEITEM*>(rect) = item;
    return BOOL(SendMessage(TVM_GETITEMRECT, WPARAM(textOnly), LPARAM(rect)));
}
