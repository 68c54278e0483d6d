#include "platform/ui/controls_internal.h"

#include "platform/ui/user.h"

#include <algorithm>
#include <cstring>

namespace hv::ui {

namespace {

struct ListData : ControlData {
    std::vector<ListItem> items;
    int current = -1;
    int topIndex = 0;
};

bool IsMultiSel(HWND hwnd) {
    return (StyleOf(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

LRESULT ListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* d = Data<ListData>(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    int n = int(d->items.size());
    auto text = [&] { return lParam ? reinterpret_cast<const char*>(lParam) : ""; };
    switch (message) {
    case LB_ADDSTRING: {
        int pos = (StyleOf(hwnd) & LBS_SORT) ? SortedPosition(d->items, text()) : n;
        d->items.insert(d->items.begin() + pos, ListItem{text()});
        if (d->current >= pos)
            ++d->current;
        TouchWindow(hwnd);
        return pos;
    }
    case LB_INSERTSTRING: {
        int pos = int(wParam);
        if (pos == -1)
            pos = n;
        if (pos < 0 || pos > n)
            return LB_ERR;
        d->items.insert(d->items.begin() + pos, ListItem{text()});
        if (d->current >= pos)
            ++d->current;
        TouchWindow(hwnd);
        return pos;
    }
    case LB_DELETESTRING: {
        int pos = int(wParam);
        if (pos < 0 || pos >= n)
            return LB_ERR;
        d->items.erase(d->items.begin() + pos);
        if (d->current == pos)
            d->current = -1;
        else if (d->current > pos)
            --d->current;
        TouchWindow(hwnd);
        return n - 1;
    }
    case LB_RESETCONTENT:
        d->items.clear();
        d->current = -1;
        TouchWindow(hwnd);
        return 0;
    case LB_GETCOUNT:
        return n;
    case LB_GETCURSEL:
        if (IsMultiSel(hwnd))
            return d->current;
        return d->current;
    case LB_SETCURSEL: {
        if (IsMultiSel(hwnd))
            return LB_ERR;
        int pos = int(wParam);
        d->current = (pos >= 0 && pos < n) ? pos : -1;
        for (int i = 0; i < n; ++i)
            d->items[std::size_t(i)].selected = i == d->current;
        TouchWindow(hwnd);
        return d->current >= 0 ? d->current : LB_ERR;
    }
    case LB_GETSEL: {
        int pos = int(wParam);
        if (pos < 0 || pos >= n)
            return LB_ERR;
        return d->items[std::size_t(pos)].selected ? 1 : 0;
    }
    case LB_SETSEL: {
        if (!IsMultiSel(hwnd))
            return LB_ERR;
        int pos = int(lParam);
        if (pos == -1) {
            for (auto& it : d->items)
                it.selected = wParam != 0;
        } else if (pos >= 0 && pos < n) {
            d->items[std::size_t(pos)].selected = wParam != 0;
            d->current = pos;
        } else {
            return LB_ERR;
        }
        TouchWindow(hwnd);
        return 0;
    }
    case LB_GETSELCOUNT: {
        if (!IsMultiSel(hwnd))
            return LB_ERR;
        return LRESULT(std::count_if(d->items.begin(), d->items.end(), [](const ListItem& i) { return i.selected; }));
    }
    case LB_GETSELITEMS: {
        if (!IsMultiSel(hwnd))
            return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        int count = 0;
        for (int i = 0; i < n && count < int(wParam); ++i)
            if (d->items[std::size_t(i)].selected)
                out[count++] = i;
        return count;
    }
    case LB_GETTEXT: {
        int pos = int(wParam);
        if (pos < 0 || pos >= n || !lParam)
            return LB_ERR;
        const std::string& t = d->items[std::size_t(pos)].text;
        std::memcpy(reinterpret_cast<char*>(lParam), t.c_str(), t.size() + 1);
        return LRESULT(t.size());
    }
    case LB_GETTEXTLEN: {
        int pos = int(wParam);
        return (pos < 0 || pos >= n) ? LB_ERR : LRESULT(d->items[std::size_t(pos)].text.size());
    }
    case LB_GETITEMDATA: {
        int pos = int(wParam);
        return (pos < 0 || pos >= n) ? LB_ERR : LRESULT(d->items[std::size_t(pos)].data);
    }
    case LB_SETITEMDATA: {
        int pos = int(wParam);
        if (pos < 0 || pos >= n)
            return LB_ERR;
        d->items[std::size_t(pos)].data = DWORD_PTR(lParam);
        return LB_OKAY;
    }
    case LB_FINDSTRING:
        return FindItem(d->items, int(wParam), text(), false);
    case LB_FINDSTRINGEXACT:
        return FindItem(d->items, int(wParam), text(), true);
    case LB_SELECTSTRING: {
        if (IsMultiSel(hwnd))
            return LB_ERR;
        int pos = FindItem(d->items, int(wParam), text(), false);
        if (pos < 0)
            return LB_ERR;
        ListProc(hwnd, LB_SETCURSEL, WPARAM(pos), 0);
        return pos;
    }
    case LB_GETTOPINDEX:
        return d->topIndex;
    case LB_SETTOPINDEX:
        if (int(wParam) < 0 || int(wParam) >= n)
            return LB_ERR;
        d->topIndex = int(wParam);
        TouchWindow(hwnd);
        return 0;
    case WM_SETFOCUS:
        if (StyleOf(hwnd) & LBS_NOTIFY)
            NotifyParent(hwnd, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (StyleOf(hwnd) & LBS_NOTIFY)
            NotifyParent(hwnd, LBN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_MOUSEWHEEL: {
        // Three items a notch.
        int notches = short(HIWORD(wParam)) / WHEEL_DELTA;
        int top = std::clamp(d->topIndex - 3 * notches, 0, std::max(0, n - 1));
        if (top != d->topIndex) {
            d->topIndex = top;
            TouchWindow(hwnd);
        }
        return 0;
    }
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

void RegisterListBoxClass() {
    RegisterClassInfo({WC_LISTBOX, &ListProc, &Make<ListData>, &MakeWrapper<CListBox>});
}

bool HasListData(HWND hwnd) {
    return Data<ListData>(hwnd) != nullptr;
}

bool ListUserSelect(HWND control, int index) {
    auto* list = Data<ListData>(control);
    if (!list || index < 0 || index >= int(list->items.size()))
        return false;
    if (::GetFocus() != control)
        ::SetFocus(control);
    if (IsMultiSel(control)) {
        list->items[std::size_t(index)].selected = !list->items[std::size_t(index)].selected;
        list->current = index;
    } else {
        list->current = index;
        for (int i = 0; i < int(list->items.size()); ++i)
            list->items[std::size_t(i)].selected = i == index;
    }
    TouchWindow(control);
    if (StyleOf(control) & LBS_NOTIFY)
        NotifyParent(control, LBN_SELCHANGE);
    return true;
}

} // namespace hv::ui

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, WC_LISTBOX, "", style | WS_CHILD, rect, parent, id);
}
int CListBox::GetCount() const {
    return int(SendMessage(LB_GETCOUNT));
}
int CListBox::GetCurSel() const {
    return int(SendMessage(LB_GETCURSEL));
}
int CListBox::SetCurSel(int index) {
    return int(SendMessage(LB_SETCURSEL, WPARAM(index)));
}
int CListBox::GetSel(int index) const {
    return int(SendMessage(LB_GETSEL, WPARAM(index)));
}
int CListBox::SetSel(int index, BOOL select) {
    return int(SendMessage(LB_SETSEL, WPARAM(select), LPARAM(index)));
}
int CListBox::GetSelCount() const {
    return int(SendMessage(LB_GETSELCOUNT));
}
int CListBox::GetSelItems(int maxItems, LPINT items) const {
    return int(SendMessage(LB_GETSELITEMS, WPARAM(maxItems), LPARAM(items)));
}
DWORD_PTR CListBox::GetItemData(int index) const {
    return DWORD_PTR(SendMessage(LB_GETITEMDATA, WPARAM(index)));
}
int CListBox::SetItemData(int index, DWORD_PTR data) {
    return int(SendMessage(LB_SETITEMDATA, WPARAM(index), LPARAM(data)));
}
void* CListBox::GetItemDataPtr(int index) const {
    return reinterpret_cast<void*>(GetItemData(index));
}
int CListBox::SetItemDataPtr(int index, void* data) {
    return SetItemData(index, reinterpret_cast<DWORD_PTR>(data));
}
int CListBox::GetText(int index, LPTSTR buffer) const {
    return int(SendMessage(LB_GETTEXT, WPARAM(index), LPARAM(buffer)));
}
void CListBox::GetText(int index, CString& text) const {
    int n = GetTextLen(index);
    if (n < 0) {
        text.Empty();
        return;
    }
    GetText(index, text.GetBuffer(n + 1));
    text.ReleaseBuffer(n);
}
int CListBox::GetTextLen(int index) const {
    return int(SendMessage(LB_GETTEXTLEN, WPARAM(index)));
}
int CListBox::AddString(LPCTSTR text) {
    return int(SendMessage(LB_ADDSTRING, 0, LPARAM(text)));
}
int CListBox::InsertString(int index, LPCTSTR text) {
    return int(SendMessage(LB_INSERTSTRING, WPARAM(index), LPARAM(text)));
}
int CListBox::DeleteString(UINT index) {
    return int(SendMessage(LB_DELETESTRING, index));
}
void CListBox::ResetContent() {
    SendMessage(LB_RESETCONTENT);
}
int CListBox::FindString(int startAfter, LPCTSTR prefix) const {
    return int(SendMessage(LB_FINDSTRING, WPARAM(startAfter), LPARAM(prefix)));
}
int CListBox::FindStringExact(int startAfter, LPCTSTR text) const {
    return int(SendMessage(LB_FINDSTRINGEXACT, WPARAM(startAfter), LPARAM(text)));
}
int CListBox::SelectString(int startAfter, LPCTSTR prefix) {
    return int(SendMessage(LB_SELECTSTRING, WPARAM(startAfter), LPARAM(prefix)));
}
int CListBox::GetTopIndex() const {
    return int(SendMessage(LB_GETTOPINDEX));
}
int CListBox::SetTopIndex(int index) {
    return int(SendMessage(LB_SETTOPINDEX, WPARAM(index)));
}
