/*
 * Implements the combo box as a window procedure over per-window ComboData: an item list, the
 * current index, a drop-down flag and, for boxes that are not drop lists, an EditField that
 * handles typing through FieldMessage. The text shown in the box is the window row's text, and
 * ComboShowCurrent copies the current item into it. Owner-drawn boxes ask the parent for heights
 * with WM_MEASUREITEM and for drawing with WM_DRAWITEM. ComboDropDown, ComboCloseUp and
 * ComboUserSelect open and close the list from outside; they send the CBN_ notifications in order
 * and check after each one that the control still exists.
 */
#include "platform/ui/controls_internal.h"
#include "platform/ui/editfield.h"
#include "platform/ui/paint.h"

#include "platform/base/cp932.h"
#include "platform/ui/user.h"

#include <algorithm>
#include <cstring>

namespace hv::ui {

namespace {

struct ComboData : ControlData {
    std::vector<ListItem> items;
    // Index of the selected item, or -1 for none; inserts and deletes keep it on the same item.
    int current = -1;
    bool dropped = false;
    // -1 means the dropped width is the window's own width.
    int droppedWidth = -1;
    EditField field; // the text field of an editable combo box
    // The item height of a fixed box, and the fallback passed to WM_MEASUREITEM for items of a
    // variable box.
    int itemHeight = 16;
    int fieldHeight = 18; // owner-drawn boxes: the field's height as the parent measured it
    // Only stored and answered; nothing here scrolls by it.
    int topIndex = 0;
    HIMAGELIST imageList = nullptr; // extended combo box
};

bool IsOwnerDrawn(HWND hwnd) {
    return (StyleOf(hwnd) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}

// An owner-drawn box without CBS_HASSTRINGS keeps the inserted value as the item's data.
bool KeepsData(HWND hwnd) {
    return IsOwnerDrawn(hwnd) && !(StyleOf(hwnd) & CBS_HASSTRINGS);
}

// WM_MEASUREITEM to the parent; fallback when it leaves the height as it is.
int MeasureItem(HWND hwnd, int index, DWORD_PTR data, int fallback) {
    MEASUREITEMSTRUCT m;
    m.CtlType = ODT_COMBOBOX;
    m.CtlID = UINT(::GetDlgCtrlID(hwnd));
    m.itemID = UINT(index);
    // The fallback is preset so that a parent ignoring WM_MEASUREITEM leaves it unchanged; index
    // -1 asks for the field's height.
    m.itemHeight = UINT(fallback);
    m.itemData = data;
    if (HWND parent = ::GetParent(hwnd))
        ::SendMessage(parent, WM_MEASUREITEM, WPARAM(m.CtlID), LPARAM(&m));
    return int(m.itemHeight);
}

// A new item of an owner-drawn box: its data, and its height in a variable box.
ListItem NewItem(HWND hwnd, const ComboData& d, int pos, LPARAM lParam) {
    ListItem item;
    // Without CBS_HASSTRINGS, lParam is the caller's value rather than a text, and it is stored as
    // data with an empty text.
    if (KeepsData(hwnd))
        item.data = DWORD_PTR(lParam);
    else
        item.text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    if (StyleOf(hwnd) & CBS_OWNERDRAWVARIABLE)
        item.height = MeasureItem(hwnd, pos, item.data, d.itemHeight);
    return item;
}

bool IsDropList(HWND hwnd) {
    // The low two style bits choose between simple, drop-down and drop-down list.
    return (StyleOf(hwnd) & 3) == CBS_DROPDOWNLIST;
}

// The text field sits left of the drop-down button, in the box's top 22 pixels.
FieldSpec SpecOf(HWND hwnd) {
    FieldSpec spec;
    spec.style = ES_AUTOHSCROLL;
    RECT client;
    ::GetClientRect(hwnd, &client);
    LONG bottom = std::min<LONG>(client.bottom, kComboFieldHeight);
    spec.area =
        RECT{3, 1, std::max<LONG>(3, client.right - GetSystemMetrics(SM_CXVSCROLL) - 2), std::max<LONG>(1, bottom - 1)};
    spec.updateCode = CBN_EDITUPDATE;
    spec.changeCode = CBN_EDITCHANGE;
    return spec;
}

// The box shows the current item; an editable one has its text selected, as after CB_SETCURSEL.
void ComboShowCurrent(HWND hwnd, ComboData& d) {
    std::string& text = Row(hwnd)->text;
    text = d.current >= 0 ? d.items[std::size_t(d.current)].text : std::string();
    FieldReset(d.field);
    d.field.caret = text.size();
    TouchWindow(hwnd);
}

// A user's move of the selection with a key (the list closed): CBN_SELCHANGE when it changed.
void KeySelect(HWND hwnd, ComboData& d, int index) {
    int n = int(d.items.size());
    if (n == 0)
        return;
    // Out-of-range picks land on the first or last item, and a pick equal to the current index
    // sends nothing: with 5 items and current 4, Down asks for 5, is clamped to 4, and no
    // CBN_SELCHANGE follows.
    index = std::clamp(index, 0, n - 1);
    if (index == d.current)
        return;
    d.current = index;
    ComboShowCurrent(hwnd, d);
    NotifyParent(hwnd, CBN_SELCHANGE);
}

LRESULT ComboProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* d = Data<ComboData>(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    int n = int(d->items.size());
    auto text = [&] { return lParam ? reinterpret_cast<const char*>(lParam) : ""; };
    switch (message) {
    case WM_CREATE:
        if (IsOwnerDrawn(hwnd)) {
            // Index -1 asks for the height of the selection field; a fixed box measures its single
            // item height once, with item 0.
            d->fieldHeight = MeasureItem(hwnd, -1, 0, d->fieldHeight);
            if (StyleOf(hwnd) & CBS_OWNERDRAWFIXED)
                d->itemHeight = MeasureItem(hwnd, 0, 0, d->itemHeight);
        }
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    case CB_ADDSTRING: {
        // Sorting applies only when the items have texts; the data items of an owner-drawn box
        // without strings are appended.
        int pos = (StyleOf(hwnd) & CBS_SORT) && !KeepsData(hwnd) ? SortedPosition(d->items, text()) : n;
        d->items.insert(d->items.begin() + pos, NewItem(hwnd, *d, pos, lParam));
        // Keeps the selection on the same item: with current 2, an insert at 1 moves it to 3.
        if (d->current >= pos)
            ++d->current;
        TouchWindow(hwnd);
        return pos;
    }
    case CB_INSERTSTRING: {
        int pos = int(wParam);
        // -1 appends; any other index outside 0..count fails.
        if (pos == -1)
            pos = n;
        if (pos < 0 || pos > n)
            return CB_ERR;
        d->items.insert(d->items.begin() + pos, NewItem(hwnd, *d, pos, lParam));
        if (d->current >= pos)
            ++d->current;
        TouchWindow(hwnd);
        return pos;
    }
    case CB_DELETESTRING: {
        int pos = int(wParam);
        if (pos < 0 || pos >= n)
            return CB_ERR;
        d->items.erase(d->items.begin() + pos);
        // Deleting the selected item clears the selection; a drop list then shows nothing, while
        // an editable box keeps its typed text.
        if (d->current == pos) {
            d->current = -1;
            if (IsDropList(hwnd))
                ComboShowCurrent(hwnd, *d);
        } else if (d->current > pos) {
            --d->current;
        }
        TouchWindow(hwnd);
        // Answers the number of items left.
        return n - 1;
    }
    case CB_RESETCONTENT:
        d->items.clear();
        d->current = -1;
        // Also clears the shown text, including an editable box's typed text.
        Row(hwnd)->text.clear();
        TouchWindow(hwnd);
        return CB_OKAY;
    case CB_INITSTORAGE: // room for wParam more items; the texts' bytes are the items' own
        if (int(wParam) > 0)
            d->items.reserve(d->items.size() + std::size_t(wParam));
        // Answers the capacity, the number of items the box can now hold without growing.
        return LRESULT(d->items.capacity());
    case CB_GETCOUNT:
        return n;
    case CB_GETCURSEL:
        return d->current;
    case CB_SETCURSEL: {
        int pos = int(wParam);
        // Any index out of range, -1 included, clears the selection and answers CB_ERR.
        d->current = (pos >= 0 && pos < n) ? pos : -1;
        ComboShowCurrent(hwnd, *d);
        return d->current >= 0 ? d->current : CB_ERR;
    }
    case CB_GETLBTEXT: {
        int pos = int(wParam);
        if (pos < 0 || pos >= n || !lParam)
            return CB_ERR;
        const std::string& t = d->items[std::size_t(pos)].text;
        // Copies the text with its terminator, so the caller's buffer must hold CB_GETLBTEXTLEN +
        // 1 bytes.
        std::memcpy(reinterpret_cast<char*>(lParam), t.c_str(), t.size() + 1);
        return LRESULT(t.size());
    }
    case CB_GETLBTEXTLEN: {
        int pos = int(wParam);
        return (pos < 0 || pos >= n) ? CB_ERR : LRESULT(d->items[std::size_t(pos)].text.size());
    }
    case CB_GETITEMDATA: {
        int pos = int(wParam);
        return (pos < 0 || pos >= n) ? CB_ERR : LRESULT(d->items[std::size_t(pos)].data);
    }
    case CB_SETITEMDATA: {
        int pos = int(wParam);
        if (pos < 0 || pos >= n)
            return CB_ERR;
        d->items[std::size_t(pos)].data = DWORD_PTR(lParam);
        return CB_OKAY;
    }
    case CB_FINDSTRING:
        return FindItem(d->items, int(wParam), text(), false);
    case CB_FINDSTRINGEXACT:
        return FindItem(d->items, int(wParam), text(), true);
    case CB_SELECTSTRING: {
        // Selects the first match of the prefix found by FindItem from wParam; when nothing
        // matches, the selection stays as it was.
        int pos = FindItem(d->items, int(wParam), text(), false);
        if (pos < 0)
            return CB_ERR;
        d->current = pos;
        ComboShowCurrent(hwnd, *d);
        return pos;
    }
    case CB_SHOWDROPDOWN:
        // Only sets the flag and repaints; unlike ComboDropDown and ComboCloseUp, it sends no
        // CBN_DROPDOWN or CBN_CLOSEUP.
        d->dropped = wParam != 0;
        TouchWindow(hwnd);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return d->dropped ? TRUE : FALSE;
    case CB_SETDROPPEDWIDTH:
        d->droppedWidth = int(wParam);
        return d->droppedWidth;
    case CB_GETDROPPEDWIDTH: {
        if (d->droppedWidth >= 0)
            return d->droppedWidth;
        RECT r;
        ::GetWindowRect(hwnd, &r);
        return r.right - r.left;
    }
    case CB_LIMITTEXT:
        // Zero means no limit, stored as 0x7FFFFFFE.
        d->field.limit = wParam == 0 ? 0x7FFFFFFE : UINT(wParam);
        return TRUE;
    case CB_GETEDITSEL: {
        // A drop list has no text field, so the edit selection messages fail.
        if (IsDropList(hwnd))
            return CB_ERR;
        LRESULT result = 0;
        FieldMessage(hwnd, d->field, SpecOf(hwnd), EM_GETSEL, wParam, lParam, result);
        return result;
    }
    case CB_SETEDITSEL:
        if (IsDropList(hwnd))
            return CB_ERR;
        // The two halves are read as signed, so 0xFFFF arrives as -1.
        FieldSetSel(hwnd, d->field, SpecOf(hwnd), short(LOWORD(lParam)), short(HIWORD(lParam)));
        return TRUE;
    case CB_SETITEMHEIGHT:
        // wParam -1 on an owner-drawn box sets the field height; a valid index on a variable box
        // sets that item's height; anything else sets the shared item height.
        if (IsOwnerDrawn(hwnd) && int(wParam) == -1)
            d->fieldHeight = int(lParam);
        else if ((StyleOf(hwnd) & CBS_OWNERDRAWVARIABLE) && int(wParam) >= 0 && int(wParam) < n)
            d->items[std::size_t(wParam)].height = int(lParam);
        else
            d->itemHeight = int(lParam);
        TouchWindow(hwnd);
        return 0;
    case CB_GETITEMHEIGHT:
        if (IsOwnerDrawn(hwnd) && int(wParam) == -1)
            return d->fieldHeight;
        if ((StyleOf(hwnd) & CBS_OWNERDRAWVARIABLE) && int(wParam) >= 0 && int(wParam) < n)
            return d->items[std::size_t(wParam)].height;
        return d->itemHeight;
    case CB_GETTOPINDEX:
        return d->topIndex;
    case CB_SETTOPINDEX:
        // Accepts only an existing index, and only stores it.
        if (int(wParam) < 0 || int(wParam) >= n)
            return CB_ERR;
        d->topIndex = int(wParam);
        return 0;
    case WM_SETTEXT:
        // A drop list can only show an item: the text must equal one item's text exactly, and that
        // item becomes the selection; otherwise CB_ERR and nothing changes.
        if (IsDropList(hwnd)) {
            int pos = FindItem(d->items, -1, text(), true);
            if (pos < 0)
                return CB_ERR;
            d->current = pos;
            ComboShowCurrent(hwnd, *d);
            return TRUE;
        }
        // An editable box takes any text without changing the selection.
        Row(hwnd)->text = text();
        FieldReset(d->field);
        TouchWindow(hwnd);
        return TRUE;
    case WM_KEYDOWN: {
        // Up and Down (in a drop-down list also Home, End and the page keys) pick the item; an
        // editable box's field takes the other keys.
        int pick = -2;
        bool list = IsDropList(hwnd);
        switch (int(wParam)) {
        case VK_UP:
            // With no selection, Up picks the first item rather than -1.
            pick = d->current < 0 ? 0 : d->current - 1;
            break;
        case VK_DOWN:
            pick = d->current + 1;
            break;
        case VK_HOME:
            pick = list ? 0 : -2;
            break;
        case VK_END:
            pick = list ? n - 1 : -2;
            break;
        case VK_PRIOR:
            pick = list ? d->current - 8 : -2;
            break;
        case VK_NEXT:
            pick = list ? d->current + 8 : -2;
            break;
        default:
            break;
        }
        // -2 marks a key that is no pick here; negative picks such as Page Up from item 3 (3 - 8 =
        // -5) reach KeySelect and clamp to 0. In an editable box, Home, End and the page keys go
        // on to the field.
        if (pick != -2) {
            KeySelect(hwnd, *d, pick);
            return 0;
        }
        break;
    }
    case WM_CHAR:
        if (IsDropList(hwnd)) {
            // A typed character picks the next item that starts with it.
            auto c = char(wParam);
            // Control characters and CP932 lead bytes are ignored, so only single-byte characters
            // select.
            if (static_cast<unsigned char>(c) < 0x20 || cp932::IsLeadByte(static_cast<unsigned char>(c)))
                return 0;
            // The current index is the search start, as wParam is for CB_FINDSTRING.
            int pos = FindItem(d->items, d->current, std::string(1, c).c_str(), false);
            if (pos >= 0)
                KeySelect(hwnd, *d, pos);
            return 0;
        }
        break;
    case WM_SETFOCUS:
        TouchWindow(hwnd);
        NotifyParent(hwnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // The field's pending lead is dropped, and an open list is closed with CBN_CLOSEUP before
        // CBN_KILLFOCUS is sent.
        d->field.pendingLead = -1;
        TouchWindow(hwnd);
        if (d->dropped) {
            d->dropped = false;
            NotifyParent(hwnd, CBN_CLOSEUP);
        }
        NotifyParent(hwnd, CBN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        // An editable box also reports DLGC_HASSETSEL.
        return DLGC_WANTCHARS | DLGC_WANTARROWS | (IsDropList(hwnd) ? 0 : DLGC_HASSETSEL);
    default:
        break;
    }
    // The text field of an editable box: characters, keys, the mouse on the field, the clipboard.
    if (!IsDropList(hwnd)) {
        // A click at or right of the field's right edge falls on the drop-down button and is
        // swallowed here; opening the list is left to ComboDropDown.
        if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) &&
            short(LOWORD(lParam)) >= SpecOf(hwnd).area.right)
            return 0; // the drop-down button
        LRESULT result = 0;
        // Messages the field does not take fall through to DefWindowProc.
        if (FieldMessage(hwnd, d->field, SpecOf(hwnd), message, wParam, lParam, result))
            return result;
    }
    return ::DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

bool ComboFieldOf(HWND hwnd, const EditField*& field, FieldSpec& spec) {
    auto* d = Data<ComboData>(hwnd);
    // A drop list has no field to hand out.
    if (!d || IsDropList(hwnd))
        return false;
    field = &d->field;
    spec = SpecOf(hwnd);
    return true;
}

// Items of an extended combo box (commctrl.cpp) live in its combo data.
std::unique_ptr<ControlData> MakeComboData() {
    // The extended combo box uses the same data, so every Data<ComboData> lookup works on it too.
    return std::make_unique<ComboData>();
}
LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return ComboProc(hwnd, message, wParam, lParam);
}
// The pointers lead into the item itself and stay valid only until the item list changes.
bool ComboItemImages(HWND hwnd, int index, int*& image, int*& selectedImage, int*& indent) {
    auto* d = Data<ComboData>(hwnd);
    if (!d || index < 0 || index >= int(d->items.size()))
        return false;
    ListItem& it = d->items[std::size_t(index)];
    image = &it.image;
    selectedImage = &it.selectedImage;
    indent = &it.indent;
    return true;
}
HIMAGELIST* ComboImageList(HWND hwnd) {
    auto* d = Data<ComboData>(hwnd);
    return d ? &d->imageList : nullptr;
}

void RegisterComboBoxClass() {
    RegisterClassInfo({WC_COMBOBOX, &ComboProc, &Make<ComboData>, &MakeWrapper<CComboBox>});
}

bool HasComboData(HWND hwnd) {
    return Data<ComboData>(hwnd) != nullptr;
}

bool ComboDropDown(HWND control) {
    auto* combo = Data<ComboData>(control);
    if (!combo)
        return false;
    // SetFocus can run focus handlers that destroy the box, so its data is looked up again
    // afterwards.
    if (::GetFocus() != control)
        ::SetFocus(control);
    if ((combo = Data<ComboData>(control)) == nullptr)
        return false;
    if (!combo->dropped) {
        combo->dropped = true;
        TouchWindow(control);
        NotifyParent(control, CBN_DROPDOWN);
    }
    // Answers whether the box survived the CBN_DROPDOWN handler.
    return IsWindow(control);
}

bool ComboCloseUp(HWND control, int index) {
    auto* combo = Data<ComboData>(control);
    if (!combo)
        return false;
    // An index outside the items closes the list without a pick: CBN_SELENDCANCEL goes out instead
    // of CBN_SELENDOK, and no CBN_SELCHANGE follows.
    bool pick = index >= 0 && index < int(combo->items.size());
    bool changed = pick && combo->current != index;
    if (pick) {
        combo->current = index;
        ComboShowCurrent(control, *combo);
    }
    NotifyParent(control, pick ? CBN_SELENDOK : CBN_SELENDCANCEL);
    // A handler of the notification just sent may destroy the box, so its data is looked up again;
    // the order is CBN_SELENDOK or CBN_SELENDCANCEL, then CBN_CLOSEUP, then CBN_SELCHANGE only
    // when the index changed.
    if ((combo = Data<ComboData>(control)) == nullptr)
        return pick;
    if (combo->dropped) {
        combo->dropped = false;
        TouchWindow(control);
        NotifyParent(control, CBN_CLOSEUP);
    }
    if (changed && IsWindow(control))
        NotifyParent(control, CBN_SELCHANGE);
    return pick;
}

bool ComboUserSelect(HWND control, int index) {
    auto* combo = Data<ComboData>(control);
    if (!combo || index < 0 || index >= int(combo->items.size()))
        return false;
    // The index is checked again after the drop-down, as the CBN_DROPDOWN handler may have changed
    // the items or destroyed the box.
    if (!ComboDropDown(control) || (combo = Data<ComboData>(control)) == nullptr || index >= int(combo->items.size()))
        return false;
    return ComboCloseUp(control, index);
}

bool IsOwnerDrawnCombo(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    // Reads the row's style directly; true for fixed and variable owner draw alike.
    return row && (row->className == WC_COMBOBOX) && (row->style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE));
}

std::vector<std::string> ComboItemTexts(HWND combo) {
    std::vector<std::string> texts;
    if (auto* d = Data<ComboData>(combo)) {
        texts.reserve(d->items.size());
        for (const ListItem& item : d->items)
            texts.push_back(item.text);
    }
    return texts;
}

std::vector<DrawOp> PaintComboItem(HWND combo, int index, const RECT& rect, UINT state) {
    WindowRow* row = Row(combo);
    // Only owner-drawn boxes with a parent are drawn; others answer no operations.
    if (!IsOwnerDrawnCombo(combo) || !row->parent)
        return {};
    HDC dc = ::GetDC(combo);
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_COMBOBOX;
    dis.CtlID = UINT(row->id);
    dis.itemID = UINT(index);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = state | (::IsWindowEnabled(combo) ? 0 : ODS_DISABLED);
    dis.hwndItem = combo;
    dis.hDC = dc;
    dis.rcItem = rect;
    if (index >= 0)
        dis.itemData = ULONG_PTR(::SendMessage(combo, CB_GETITEMDATA, WPARAM(index), 0));
    ::SendMessage(row->parent, WM_DRAWITEM, WPARAM(row->id), LPARAM(&dis));
    // The parent's drawing on the control's DC is collected as draw operations and returned to the
    // caller.
    std::vector<DrawOp> ops = DrawnOps(dc);
    ::ReleaseDC(combo, dc);
    return ops;
}

} // namespace hv::ui

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, WC_COMBOBOX, "", style | WS_CHILD, rect, parent, id);
}
int CComboBox::GetCount() const {
    return int(SendMessage(CB_GETCOUNT));
}
int CComboBox::GetCurSel() const {
    return int(SendMessage(CB_GETCURSEL));
}
int CComboBox::SetCurSel(int index) {
    return int(SendMessage(CB_SETCURSEL, WPARAM(index)));
}
DWORD_PTR CComboBox::GetItemData(int index) const {
    return DWORD_PTR(SendMessage(CB_GETITEMDATA, WPARAM(index)));
}
int CComboBox::SetItemData(int index, DWORD_PTR data) {
    return int(SendMessage(CB_SETITEMDATA, WPARAM(index), LPARAM(data)));
}
void* CComboBox::GetItemDataPtr(int index) const {
    return reinterpret_cast<void*>(GetItemData(index));
}
int CComboBox::SetItemDataPtr(int index, void* data) {
    return SetItemData(index, reinterpret_cast<DWORD_PTR>(data));
}
int CComboBox::GetLBText(int index, LPTSTR buffer) const {
    return int(SendMessage(CB_GETLBTEXT, WPARAM(index), LPARAM(buffer)));
}
void CComboBox::GetLBText(int index, CString& text) const {
    int n = GetLBTextLen(index);
    // CB_ERR for a bad index leaves the text empty.
    if (n < 0) {
        text.Empty();
        return;
    }
    // One byte more for the terminator CB_GETLBTEXT writes.
    GetLBText(index, text.GetBuffer(n + 1));
    text.ReleaseBuffer(n);
}
int CComboBox::GetLBTextLen(int index) const {
    return int(SendMessage(CB_GETLBTEXTLEN, WPARAM(index)));
}
int CComboBox::InitStorage(int items, UINT bytes) {
    return int(SendMessage(CB_INITSTORAGE, WPARAM(items), LPARAM(bytes)));
}
int CComboBox::AddString(LPCTSTR text) {
    return int(SendMessage(CB_ADDSTRING, 0, LPARAM(text)));
}
int CComboBox::InsertString(int index, LPCTSTR text) {
    return int(SendMessage(CB_INSERTSTRING, WPARAM(index), LPARAM(text)));
}
int CComboBox::DeleteString(UINT index) {
    return int(SendMessage(CB_DELETESTRING, index));
}
void CComboBox::ResetContent() {
    SendMessage(CB_RESETCONTENT);
}
int CComboBox::FindString(int startAfter, LPCTSTR prefix) const {
    return int(SendMessage(CB_FINDSTRING, WPARAM(startAfter), LPARAM(prefix)));
}
int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const {
    return int(SendMessage(CB_FINDSTRINGEXACT, WPARAM(startAfter), LPARAM(text)));
}
int CComboBox::SelectString(int startAfter, LPCTSTR prefix) {
    return int(SendMessage(CB_SELECTSTRING, WPARAM(startAfter), LPARAM(prefix)));
}
void CComboBox::ShowDropDown(BOOL show) {
    SendMessage(CB_SHOWDROPDOWN, WPARAM(show));
}
BOOL CComboBox::GetDroppedState() const {
    return BOOL(SendMessage(CB_GETDROPPEDSTATE));
}
int CComboBox::SetDroppedWidth(UINT width) {
    return int(SendMessage(CB_SETDROPPEDWIDTH, width));
}
int CComboBox::GetDroppedWidth() const {
    return int(SendMessage(CB_GETDROPPEDWIDTH));
}
BOOL CComboBox::LimitText(int bytes) {
    return BOOL(SendMessage(CB_LIMITTEXT, WPARAM(bytes)));
}
DWORD CComboBox::GetEditSel() const {
    return DWORD(SendMessage(CB_GETEDITSEL));
}
BOOL CComboBox::SetEditSel(int start, int end) {
    // -1 packed as a WORD is 0xFFFF, which CB_SETEDITSEL reads back as -1.
    return BOOL(SendMessage(CB_SETEDITSEL, 0, LPARAM(MAKELONG(WORD(start), WORD(end)))));
}
int CComboBox::SetItemHeight(int index, UINT height) {
    return int(SendMessage(CB_SETITEMHEIGHT, WPARAM(index), LPARAM(height)));
}
int CComboBox::GetItemHeight(int index) const {
    return int(SendMessage(CB_GETITEMHEIGHT, WPARAM(index)));
}
int CComboBox::GetTopIndex() const {
    return int(SendMessage(CB_GETTOPINDEX));
}
int CComboBox::SetTopIndex(int index) {
    return int(SendMessage(CB_SETTOPINDEX, WPARAM(index)));
}
void CComboBox::Clear() {
    // These clipboard wrappers reach the text field through FieldMessage; in a drop list they fall
    // through to DefWindowProc.
    SendMessage(WM_CLEAR);
}
void CComboBox::Copy() {
    SendMessage(WM_COPY);
}
void CComboBox::Cut() {
    SendMessage(WM_CUT);
}
void CComboBox::Paste() {
    SendMessage(WM_PASTE);
}
