#include "platform/ui/listview.h"

#include "platform/ui/user.h"
#include "platform/ui/windowrow.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace hv::ui {
namespace {

struct Row_ {
    std::vector<std::string> texts; // one per sub-item
    LPARAM param = 0;
    UINT state = 0;
    int image = -1;
    int indent = 0;
};

struct Column {
    std::string text;
    int width = 0;
    int format = LVCFMT_LEFT;
};

struct ListViewData : ControlData {
    std::vector<Row_> rows;
    std::vector<Column> columns;
    DWORD exStyle = 0;
    HIMAGELIST images[3] = {};
    int topIndex = 0;
};

ListViewData* Data(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    return row ? dynamic_cast<ListViewData*>(row->data.get()) : nullptr;
}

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
    UINT next = (old & ~mask) | (state & mask);
    if (next == old)
        return true;
    LPARAM param = d->rows[std::size_t(index)].param;
    if (Notify(hwnd, LVN_ITEMCHANGING, index, LVIF_STATE, old, next, param) != 0)
        return false;
    if ((d = Data(hwnd)) == nullptr || index >= int(d->rows.size()))
        return false;
    d->rows[std::size_t(index)].state = next;
    TouchWindow(hwnd);
    Notify(hwnd, LVN_ITEMCHANGED, index, LVIF_STATE, old, next, param);
    return true;
}

// A selection or focus given to one row leaves the others first (focus always, selection in a
// single-selection list).
bool SetRowState(HWND hwnd, int index, UINT state, UINT mask) {
    ListViewData* d = Data(hwnd);
    if (!d)
        return false;
    if (index == -1) {
        bool all = true;
        for (int i = 0; i < int(d->rows.size()); ++i)
            all = ChangeState(hwnd, i, state, mask) && all;
        return all;
    }
    UINT taken = 0;
    if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
        taken |= LVIS_FOCUSED;
    if ((mask & LVIS_SELECTED) && (state & LVIS_SELECTED) && (::GetWindowLong(hwnd, GWL_STYLE) & LVS_SINGLESEL))
        taken |= LVIS_SELECTED;
    if (taken)
        for (int i = 0; d && i < int(d->rows.size()); ++i, d = Data(hwnd))
            if (i != index && (d->rows[std::size_t(i)].state & taken))
                ChangeState(hwnd, i, 0, taken);
    return ChangeState(hwnd, index, state, mask);
}

void CopyText(const std::string& text, LPSTR buffer, int size) {
    if (!buffer || size <= 0)
        return;
    std::size_t n = std::min<std::size_t>(text.size(), std::size_t(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
}

LRESULT ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ListViewData* d = Data(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    int n = int(d->rows.size());
    int index = int(wParam);
    auto* item = reinterpret_cast<LVITEM*>(lParam);
    auto* column = reinterpret_cast<LVCOLUMN*>(lParam);
    switch (message) {
    case LVM_INSERTCOLUMN: {
        if (!column || index < 0)
            return -1;
        index = std::min(index, int(d->columns.size()));
        Column c;
        if ((column->mask & LVCF_TEXT) && column->pszText)
            c.text = column->pszText;
        if (column->mask & LVCF_WIDTH)
            c.width = column->cx;
        if (column->mask & LVCF_FMT)
            c.format = column->fmt;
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
        int at = std::clamp(item->iItem, 0, n);
        Row_ r;
        r.texts.assign(1, (item->mask & LVIF_TEXT) && item->pszText ? item->pszText : "");
        if (item->mask & LVIF_PARAM)
            r.param = item->lParam;
        if (item->mask & LVIF_IMAGE)
            r.image = item->iImage;
        if (item->mask & LVIF_STATE)
            r.state = item->state & item->stateMask;
        d->rows.insert(d->rows.begin() + at, r);
        TouchWindow(hwnd);
        Notify(hwnd, LVN_INSERTITEM, at);
        return at;
    }
    case LVM_DELETEITEM: {
        if (index < 0 || index >= n)
            return FALSE;
        Notify(hwnd, LVN_DELETEITEM, index, 0, 0, 0, d->rows[std::size_t(index)].param);
        if ((d = Data(hwnd)) == nullptr || index >= int(d->rows.size()))
            return FALSE;
        d->rows.erase(d->rows.begin() + index);
        TouchWindow(hwnd);
        return TRUE;
    }
    case LVM_DELETEALLITEMS: {
        bool quiet = Notify(hwnd, LVN_DELETEALLITEMS, -1) != 0;
        if ((d = Data(hwnd)) == nullptr)
            return FALSE;
        std::vector<Row_> rows = std::move(d->rows);
        d->rows.clear();
        TouchWindow(hwnd);
        if (!quiet)
            for (int i = 0; i < int(rows.size()); ++i)
                Notify(hwnd, LVN_DELETEITEM, i, 0, 0, 0, rows[std::size_t(i)].param);
        return TRUE;
    }
    case LVM_GETITEMCOUNT:
        return n;
    case LVM_GETITEM: {
        if (!item || item->iItem < 0 || item->iItem >= n)
            return FALSE;
        const Row_& r = d->rows[std::size_t(item->iItem)];
        if (item->mask & LVIF_TEXT) {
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
            if (Notify(hwnd, LVN_ITEMCHANGING, item->iItem, LVIF_PARAM, 0, 0, r.param) == 0) {
                if ((d = Data(hwnd)) != nullptr && item->iItem < int(d->rows.size())) {
                    d->rows[std::size_t(item->iItem)].param = param;
                    Notify(hwnd, LVN_ITEMCHANGED, item->iItem, LVIF_PARAM, 0, 0, param);
                }
            }
        }
        TouchWindow(hwnd);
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
        return LRESULT(std::min<std::size_t>(text.size(), std::size_t(std::max(item->cchTextMax - 1, 0))));
    }
    case LVM_SETITEMSTATE:
        if (!item)
            return FALSE;
        return SetRowState(hwnd, index, item->state, item->stateMask) ? TRUE : FALSE;
    case LVM_GETITEMSTATE:
        return index >= 0 && index < n ? LRESULT(d->rows[std::size_t(index)].state & UINT(lParam)) : 0;
    case LVM_GETNEXTITEM: {
        UINT flags = UINT(lParam);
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
        d->topIndex = std::min(d->topIndex, index);
        return TRUE;
    case LVM_GETTOPINDEX:
        return d->topIndex;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        DWORD old = d->exStyle;
        DWORD mask = wParam ? DWORD(wParam) : 0xFFFFFFFFu;
        d->exStyle = (old & ~mask) | (DWORD(lParam) & mask);
        return LRESULT(old);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return LRESULT(d->exStyle);
    case LVM_SETIMAGELIST: {
        if (index < 0 || index > 2)
            return 0;
        HIMAGELIST old = d->images[index];
        d->images[index] = reinterpret_cast<HIMAGELIST>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case LVM_GETIMAGELIST:
        return index >= 0 && index <= 2 ? reinterpret_cast<LRESULT>(d->images[index]) : 0;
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

std::unique_ptr<ControlData> MakeListViewData() {
    return std::make_unique<ListViewData>();
}

} // namespace

void RegisterListViewClass() {
    RegisterClassInfo({WC_LISTVIEW, &ListViewProc, &MakeListViewData, &MakeWrapper<CListCtrl>});
}

bool ListViewUserSelect(HWND hwnd, int index) {
    ListViewData* d = Data(hwnd);
    if (!d)
        return false;
    if (index < 0 || index >= int(d->rows.size()))
        return false;
    if (::GetFocus() != hwnd)
        ::SetFocus(hwnd);
    // A plain click selects only the clicked row.
    if (!(::GetWindowLong(hwnd, GWL_STYLE) & LVS_SINGLESEL))
        for (int i = 0; (d = Data(hwnd)) != nullptr && i < int(d->rows.size()); ++i)
            if (i != index && (d->rows[std::size_t(i)].state & LVIS_SELECTED))
                ChangeState(hwnd, i, 0, LVIS_SELECTED);
    SetRowState(hwnd, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    NMITEMACTIVATE nm;
    nm.iItem = index;
    NotifyParent(hwnd, nm.hdr, NM_CLICK);
    return true;
}

} // namespace hv::ui

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, WC_LISTVIEW, "", style | WS_CHILD, rect, parent, id);
}
int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int subItem) {
    LVCOLUMN c;
    c.mask = LVCF_TEXT | LVCF_FMT | (width >= 0 ? LVCF_WIDTH : 0) | (subItem >= 0 ? LVCF_SUBITEM : 0);
    c.pszText = const_cast<LPSTR>(heading);
    c.fmt = format;
    c.cx = width;
    c.iSubItem = subItem;
    return int(SendMessage(LVM_INSERTCOLUMN, WPARAM(column), LPARAM(&c)));
}
BOOL CListCtrl::DeleteColumn(int column) {
    return BOOL(SendMessage(LVM_DELETECOLUMN, WPARAM(column)));
}
int CListCtrl::GetColumnWidth(int column) const {
    return int(SendMessage(LVM_GETCOLUMNWIDTH, WPARAM(column)));
}
BOOL CListCtrl::SetColumnWidth(int column, int width) {
    return BOOL(SendMessage(LVM_SETCOLUMNWIDTH, WPARAM(column), MAKELPARAM(WORD(width), 0)));
}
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
DWORD_PTR CListCtrl::GetItemData(int index) const {
    LVITEM item;
    item.mask = LVIF_PARAM;
    item.iItem = index;
    return GetItem(&item) ? DWORD_PTR(item.lParam) : 0;
}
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
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    int i = GetNextItem(-1, LVNI_SELECTED);
    return reinterpret_cast<POSITION>(static_cast<std::intptr_t>(i + 1));
}
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
    int i = int(reinterpret_cast<std::intptr_t>(pos)) - 1;
    int next = GetNextItem(i, LVNI_SELECTED);
    pos = reinterpret_cast<POSITION>(static_cast<std::intptr_t>(next + 1));
    return i;
}
BOOL CListCtrl::EnsureVisible(int index, BOOL partialOk) {
    return BOOL(SendMessage(LVM_ENSUREVISIBLE, WPARAM(index), LPARAM(partialOk)));
}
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
