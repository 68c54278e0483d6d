/*
 * Implements the list box window class as a window procedure over per-window ListData. ListData
 * holds the items, the current index, the first shown row and type-ahead state. ListProc answers
 * the LB_ messages and passes keys and characters to KeyDown and TypeAhead. These two move the
 * selection through UserMoveTo, which scrolls with ScrollIntoView and SetTop and notifies the
 * parent. ListAddStrings and ListUserSelect change the data directly without a message. The
 * CListBox methods at the end wrap the messages.
 */
#include "platform/ui/controls_internal.h"

#include "platform/base/cp932.h"
#include "platform/ui/user.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace hv::ui {

namespace {

// current is the selected item in single and extended boxes and the focused one in
// multiple-selection boxes; -1 means none. topIndex is the first row shown.
struct ListData : ControlData {
    std::vector<ListItem> items;
    int current = -1;
    int topIndex = 0;
    std::string typed;        // what the user typed to find an item, while typing goes on
    ULONGLONG typedAt = 0;    // when the last character of it came
    bool pendingLead = false; // typed ends in the lead byte of a double-byte character
};

// A pause this long (milliseconds) between typed characters starts a new search.
constexpr ULONGLONG kTypeAheadPause = 1000;

// True for both multiple and extended selection styles.
bool IsMultiSel(HWND hwnd) {
    return (StyleOf(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

// Whole items the box shows (at least one): its height inside the frame in rows of the item height.
int PageItems(HWND hwnd) {
    RECT r;
    ::GetWindowRect(hwnd, &r);
    // The 2 pixels are taken off for the frame. A box shorter than one item still counts as one
    // page, so scrolling and paging never divide by or step by zero.
    return std::max(1, int(r.bottom - r.top - 2) / kListBoxItemHeight);
}

// The highest top index that still fills the last page: 12 items on a 5-row page give 7.
int MaxTop(HWND hwnd, const ListData& d) {
    return std::max(0, int(d.items.size()) - PageItems(hwnd));
}

// Clamps to 0 through MaxTop and repaints only on a real change; the return value tells whether it
// moved.
bool SetTop(HWND hwnd, ListData& d, int top) {
    top = std::clamp(top, 0, MaxTop(hwnd, d));
    if (top == d.topIndex)
        return false;
    d.topIndex = top;
    TouchWindow(hwnd);
    return true;
}

// Scrolls the least needed: with page 5 and top 0, index 7 makes the top 3 so that item 7 is the
// last row.
void ScrollIntoView(HWND hwnd, ListData& d, int index) {
    int page = PageItems(hwnd);
    if (index < d.topIndex)
        SetTop(hwnd, d, index);
    else if (index >= d.topIndex + page)
        SetTop(hwnd, d, index - page + 1);
}

// The user moves the selection (single and extended boxes) or the focus (multiple boxes) to index,
// scrolls it into view and, when the selection changed, tells the parent.
void UserMoveTo(HWND hwnd, ListData& d, int index) {
    int n = int(d.items.size());
    if (n == 0)
        return;
    // Out-of-range targets from paging or End are clamped here, which is why KeyDown can compute
    // them freely.
    index = std::clamp(index, 0, n - 1);
    bool changed = false;
    // In a multiple-selection box only the focus moves, so changed stays false and no
    // LBN_SELCHANGE is sent.
    if (StyleOf(hwnd) & LBS_MULTIPLESEL) {
        d.current = index;
    } else {
        changed = d.current != index;
        d.current = index;
        // Every other item is deselected; changed also catches an item that was selected without
        // being current.
        for (int i = 0; i < n; ++i) {
            bool select = i == index;
            changed = changed || d.items[std::size_t(i)].selected != select;
            d.items[std::size_t(i)].selected = select;
        }
    }
    ScrollIntoView(hwnd, d, index);
    TouchWindow(hwnd);
    if (changed && (StyleOf(hwnd) & LBS_NOTIFY))
        NotifyParent(hwnd, LBN_SELCHANGE);
}

// Up, Down, Home, End, Page Up and Page Down move the selection as a user's keys do; Space toggles
// the focused item of a multiple-selection box.
bool KeyDown(HWND hwnd, ListData& d, int vk) {
    // On an empty box every move key reaches UserMoveTo, which returns at once; End gives -1
    // there.
    int n = int(d.items.size());
    int page = PageItems(hwnd);
    int at = d.current;
    switch (vk) {
    case VK_UP:
        at = at < 0 ? 0 : at - 1;
        break;
    case VK_DOWN:
        at = at < 0 ? 0 : at + 1;
        break;
    case VK_HOME:
        at = 0;
        break;
    case VK_END:
        at = n - 1;
        break;
    // With page 5 and top 10, current 12 goes to 10 and current 10 goes to 6.
    case VK_PRIOR:
        // To the top item shown, or a page up from there.
        at = at < 0 ? 0 : at > d.topIndex ? d.topIndex : at - (page - 1);
        break;
    case VK_NEXT: {
        // The last fully shown row: from below it, Page Down stops there; from it or beyond, it
        // moves a page further.
        int bottom = d.topIndex + page - 1;
        at = at < 0 ? 0 : at < bottom ? bottom : at + (page - 1);
        break;
    }
    // Space is reported handled in every box style, so it never reaches DefWindowProc, even when
    // there is nothing to toggle.
    case VK_SPACE:
        if ((StyleOf(hwnd) & LBS_MULTIPLESEL) && d.current >= 0 && d.current < n) {
            d.items[std::size_t(d.current)].selected = !d.items[std::size_t(d.current)].selected;
            TouchWindow(hwnd);
            if (StyleOf(hwnd) & LBS_NOTIFY)
                NotifyParent(hwnd, LBN_SELCHANGE);
        }
        return true;
    default:
        return false;
    }
    UserMoveTo(hwnd, d, at);
    return true;
}

// Typed characters select the next item that begins with what was typed since the last pause; the
// same character again steps on to the next item with that first character.
void TypeAhead(HWND hwnd, ListData& d, unsigned char c) {
    if (c < 0x20) // control characters find nothing
        return;
    ULONGLONG now = Now();
    // The pause is not checked while a lead byte waits, so a slow trail byte still joins its lead
    // byte.
    if (now - d.typedAt > kTypeAheadPause && !d.pendingLead)
        d.typed.clear();
    d.typedAt = now;
    d.typed.push_back(char(c));
    if (d.pendingLead) {
        d.pendingLead = false;
    } else if (cp932::IsLeadByte(c)) {
        d.pendingLead = true;
        // Nothing is searched for half a double-byte character.
        return; // the trail byte completes the character
    }
    std::string prefix = d.typed;
    // One character typed again and again steps through the items with that first character.
    std::size_t first = cp932::IsLeadByte(static_cast<unsigned char>(prefix[0])) && prefix.size() > 1 ? 2 : 1;
    // Repeated means the typed text is that first character two or more times: "aaa" with first 1
    // passes, as does a double-byte character typed twice. "ab" fails the comparison.
    bool repeated = prefix.size() > first && prefix.size() % first == 0;
    for (std::size_t i = first; repeated && i < prefix.size(); i += first)
        repeated = prefix.compare(i, first, prefix, 0, first) == 0;
    if (repeated)
        prefix.resize(first);
    // A repeated or single character searches from the current item to reach the next match. A
    // growing prefix starts one earlier, so the current item can still match the longer text.
    int start = repeated || prefix.size() == first ? d.current : d.current - 1;
    int found = FindItem(d.items, start, prefix.c_str(), false);
    if (found < 0 && prefix.size() > first) {
        // Nothing begins so: the search starts over with the character just typed.
        std::size_t last =
            d.typed.size() >= 2 && cp932::IsLeadByte(static_cast<unsigned char>(d.typed[d.typed.size() - 2]))
                ? d.typed.size() - 2
                : d.typed.size() - 1;
        // Typing "ab" with no item beginning "ab" leaves "b" as the typed text and searches for
        // that.
        d.typed.erase(0, last);
        found = FindItem(d.items, d.current, d.typed.c_str(), false);
    }
    if (found >= 0)
        UserMoveTo(hwnd, d, found);
    else
        ::MessageBeep(0);
}

LRESULT ListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Windows without list data, such as before creation, get the default handling.
    auto* d = Data<ListData>(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    int n = int(d->items.size());
    // A null text pointer is treated as an empty string.
    auto text = [&] { return lParam ? reinterpret_cast<const char*>(lParam) : ""; };
    switch (message) {
    case LB_ADDSTRING: {
        // Sorted boxes insert where the text sorts; others append. current shifts with the items
        // after the new one.
        int pos = (StyleOf(hwnd) & LBS_SORT) ? SortedPosition(d->items, text()) : n;
        d->items.insert(d->items.begin() + pos, ListItem{text()});
        if (d->current >= pos)
            ++d->current;
        TouchWindow(hwnd);
        return pos;
    }
    case LB_INSERTSTRING: {
        int pos = int(wParam);
        // -1 appends, as LB_ADDSTRING does in an unsorted box; any other position must lie within
        // 0..n.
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
        // Deleting the current item leaves no current item; later items move down one. The result
        // is the number left.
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
        // Any out-of-range index, -1 included, clears the selection; the result is then LB_ERR
        // although the clearing took effect.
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
        // Index -1 sets or clears every item and leaves current as it was; a single item also
        // becomes current.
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
        // Writes at most wParam indices into the caller's array, in item order, and returns how
        // many it wrote.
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
        // Copies the text and its terminating NUL, so the buffer needs the LB_GETTEXTLEN length
        // plus one. The result does not count the NUL.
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
        // Reuses LB_SETCURSEL so that selecting by text clears other selections the same way.
        ListProc(hwnd, LB_SETCURSEL, WPARAM(pos), 0);
        return pos;
    }
    case LB_GETTOPINDEX:
        return d->topIndex;
    case LB_SETTOPINDEX:
        if (int(wParam) < 0 || int(wParam) >= n)
            return LB_ERR;
        // A valid index past the last page scrolls only as far as the last page.
        SetTop(hwnd, *d, int(wParam)); // no further than the last page
        return 0;
    case LB_GETCARETINDEX: // the item that has the focus rectangle
        // Reports 0 when no item is current.
        return d->current >= 0 ? d->current : 0;
    case LB_GETITEMHEIGHT:
        return kListBoxItemHeight;
    case WM_KEYDOWN:
        if (!KeyDown(hwnd, *d, int(wParam)))
            return ::DefWindowProc(hwnd, message, wParam, lParam);
        return 0;
    case WM_CHAR:
        TypeAhead(hwnd, *d, static_cast<unsigned char>(wParam));
        return 0;
    case WM_VSCROLL: {
        int top = d->topIndex;
        // ScrolledTop works on a copy of the top index; SetTop applies it only when ScrolledTop
        // returns true.
        if (ScrolledTop(LOWORD(wParam), short(HIWORD(wParam)), PageItems(hwnd), MaxTop(hwnd, *d), top))
            SetTop(hwnd, *d, top);
        return 0;
    }
    case WM_SETFOCUS:
        if (StyleOf(hwnd) & LBS_NOTIFY)
            NotifyParent(hwnd, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (StyleOf(hwnd) & LBS_NOTIFY)
            NotifyParent(hwnd, LBN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        // Asks a dialog to pass arrow keys and characters through to the box instead of using them
        // for navigation.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_MOUSEWHEEL: {
        // Three items a notch, no further than the last page.
        int notches = short(HIWORD(wParam)) / WHEEL_DELTA;
        SetTop(hwnd, *d, d->topIndex - 3 * notches);
        return 0;
    }
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

void RegisterListBoxClass() {
    // Ties the class name to ListProc, to the creation of its ListData and to the CListBox
    // wrapper.
    RegisterClassInfo({WC_LISTBOX, &ListProc, &Make<ListData>, &MakeWrapper<CListBox>});
}

bool HasListData(HWND hwnd) {
    return Data<ListData>(hwnd) != nullptr;
}

// Adds many items in one pass without sending LB_ADDSTRING each time. Null entries become empty
// items, and no parent notification is sent. Sorted boxes merge the new items by case-insensitive
// comparison, and MergeSorted returns where the current item ended up. The result is the new item
// count.
int ListAddStrings(HWND control, const LPCTSTR* texts, int count) {
    auto* list = Data<ListData>(control);
    if (!list || count < 0 || (count > 0 && !texts))
        return LB_ERR;
    std::vector<ListItem> added;
    added.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        added.push_back(ListItem{texts[i] ? texts[i] : ""});
    if (StyleOf(control) & LBS_SORT) {
        list->current = MergeSorted(
            list->items, std::move(added),
            [](const ListItem& a, const ListItem& b) { return cp932::CompareNoCase(a.text, b.text) < 0; },
            list->current);
    } else {
        std::move(added.begin(), added.end(), std::back_inserter(list->items));
    }
    TouchWindow(control);
    return int(list->items.size());
}

// Acts like a user click: it takes the focus first and toggles the item in multiple and extended
// boxes, or selects only it otherwise. LBN_SELCHANGE goes out even when nothing changed.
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
    // WS_CHILD is always added, so the box is created as a child of parent.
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
    // The arguments swap into the message's order: wParam carries the select flag, lParam the
    // index.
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
    // A bad index gives LB_ERR (negative) and an empty string. Otherwise the buffer gets room for
    // the NUL, and ReleaseBuffer is given the exact length.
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
int CListBox::AddStrings(const LPCTSTR* texts, int count) {
    // Calls the list data directly, so a sorted box merges all the texts at once.
    return hv::ui::ListAddStrings(m_hWnd, texts, count);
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
