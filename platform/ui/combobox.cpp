#include "platform/ui/controls_internal.h"

#include "platform/base/cp932.h"
#include "platform/ui/user.h"

#include <cstring>

namespace hv::ui {

namespace {

struct ComboData : ControlData {
    std::vector<ListItem> items;
    int current = -1;
    bool dropped = false;
    int droppedWidth = -1;
    UINT editLimit = 0x7FFFFFFE;
    DWORD editSel = 0;
    int itemHeight = 16;
    int topIndex = 0;
    HIMAGELIST imageList = nullptr; // extended combo box
    int pendingLead = -1;
};

bool IsDropList(HWND hwnd) {
    return (StyleOf(hwnd) & 3) == CBS_DROPDOWNLIST;
}

void ComboShowCurrent(HWND hwnd, ComboData& d) {
    Row(hwnd)->text = d.current >= 0 ? d.items[std::size_t(d.current)].text : std::string();
    TouchWindow(hwnd);
}

LRESULT ComboProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* d = Data<ComboData>(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    int n = int(d->items.size());
    auto text = [&] { return lParam ? reinterpret_cast<const char*>(lParam) : ""; };
    switch (message) {
    case CB_ADDSTRING: {
        int pos = (StyleOf(hwnd) & CBS_SORT) ? SortedPosition(d->items, text()) : n;
        d->items.insert(d->items.begin() + pos, ListItem{text()});
        if (d->current >= pos)
            ++d->current;
        TouchWindow(hwnd);
        return pos;
    }
    case CB_INSERTSTRING: {
        int pos = int(wParam);
        if (pos == -1)
            pos = n;
        if (pos < 0 || pos > n)
            return CB_ERR;
        d->items.insert(d->items.begin() + pos, ListItem{text()});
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
        if (d->current == pos) {
            d->current = -1;
            if (IsDropList(hwnd))
                ComboShowCurrent(hwnd, *d);
        } else if (d->current > pos) {
            --d->current;
        }
        TouchWindow(hwnd);
        return n - 1;
    }
    case CB_RESETCONTENT:
        d->items.clear();
        d->current = -1;
        Row(hwnd)->text.clear();
        TouchWindow(hwnd);
        return CB_OKAY;
    case CB_GETCOUNT:
        return n;
    case CB_GETCURSEL:
        return d->current;
    case CB_SETCURSEL: {
        int pos = int(wParam);
        d->current = (pos >= 0 && pos < n) ? pos : -1;
        ComboShowCurrent(hwnd, *d);
        return d->current >= 0 ? d->current : CB_ERR;
    }
    case CB_GETLBTEXT: {
        int pos = int(wParam);
        if (pos < 0 || pos >= n || !lParam)
            return CB_ERR;
        const std::string& t = d->items[std::size_t(pos)].text;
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
        int pos = FindItem(d->items, int(wParam), text(), false);
        if (pos < 0)
            return CB_ERR;
        d->current = pos;
        ComboShowCurrent(hwnd, *d);
        return pos;
    }
    case CB_SHOWDROPDOWN:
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
        d->editLimit = wParam == 0 ? 0x7FFFFFFE : UINT(wParam);
        return TRUE;
    case CB_GETEDITSEL:
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = LOWORD(d->editSel);
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = HIWORD(d->editSel);
        return LRESULT(d->editSel);
    case CB_SETEDITSEL:
        if (IsDropList(hwnd))
            return CB_ERR;
        d->editSel = DWORD(lParam);
        return TRUE;
    case CB_SETITEMHEIGHT:
        d->itemHeight = int(lParam);
        return 0;
    case CB_GETITEMHEIGHT:
        return d->itemHeight;
    case CB_GETTOPINDEX:
        return d->topIndex;
    case CB_SETTOPINDEX:
        if (int(wParam) < 0 || int(wParam) >= n)
            return CB_ERR;
        d->topIndex = int(wParam);
        return 0;
    case WM_SETTEXT:
        if (IsDropList(hwnd)) {
            int pos = FindItem(d->items, -1, text(), true);
            if (pos < 0)
                return CB_ERR;
            d->current = pos;
            ComboShowCurrent(hwnd, *d);
            return TRUE;
        }
        Row(hwnd)->text = text();
        TouchWindow(hwnd);
        return TRUE;
    case WM_CHAR: {
        if (IsDropList(hwnd))
            return 0;
        std::string& t = Row(hwnd)->text;
        unsigned char c = static_cast<unsigned char>(wParam);
        // A selected part of the text (CB_SETEDITSEL) is what the key replaces; else it appends.
        std::size_t selFrom = std::min<std::size_t>(LOWORD(d->editSel), t.size());
        std::size_t selTo =
            HIWORD(d->editSel) == 0xFFFF ? t.size() : std::min<std::size_t>(HIWORD(d->editSel), t.size());
        if (selFrom > selTo)
            std::swap(selFrom, selTo);
        selFrom = Boundary(t, selFrom);
        selTo = Boundary(t, selTo);
        std::string ch;
        if (d->pendingLead >= 0) {
            ch = {char(d->pendingLead), char(c)};
            d->pendingLead = -1;
        } else if (cp932::IsLeadByte(c)) {
            d->pendingLead = c;
            return 0;
        } else if (c == 8) {
            if (selFrom < selTo) {
                t.erase(selFrom, selTo - selFrom);
                d->editSel = MAKELONG(WORD(t.size()), WORD(t.size()));
            } else {
                if (t.empty())
                    return 0;
                std::size_t last = t.size() - 1;
                while (last > 0 && !cp932::IsCharBoundary(t, last))
                    --last;
                t.erase(last);
            }
        } else if (c >= 0x20) {
            ch = std::string(1, char(c));
        } else {
            return 0;
        }
        if (!ch.empty()) {
            if (t.size() - (selTo - selFrom) + ch.size() > d->editLimit) {
                ::MessageBeep(0);
                return 0;
            }
            if (selFrom < selTo) {
                t.replace(selFrom, selTo - selFrom, ch);
                d->editSel = MAKELONG(WORD(t.size()), WORD(t.size()));
            } else {
                t += ch;
            }
        }
        TouchWindow(hwnd);
        NotifyParent(hwnd, CBN_EDITUPDATE);
        NotifyParent(hwnd, CBN_EDITCHANGE);
        return 0;
    }
    case WM_SETFOCUS:
        NotifyParent(hwnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (d->dropped) {
            d->dropped = false;
            NotifyParent(hwnd, CBN_CLOSEUP);
        }
        NotifyParent(hwnd, CBN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_WANTARROWS | (IsDropList(hwnd) ? 0 : DLGC_HASSETSEL);
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

// Items of an extended combo box (commctrl.cpp) live in its combo data.
std::unique_ptr<ControlData> MakeComboData() {
    return std::make_unique<ComboData>();
}
LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return ComboProc(hwnd, message, wParam, lParam);
}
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

bool ComboUserSelect(HWND control, int index) {
    auto* combo = Data<ComboData>(control);
    if (!combo || index < 0 || index >= int(combo->items.size()))
        return false;
    if (::GetFocus() != control)
        ::SetFocus(control);
    combo->dropped = true;
    NotifyParent(control, CBN_DROPDOWN);
    if ((combo = Data<ComboData>(control)) == nullptr || index >= int(combo->items.size()))
        return false;
    bool changed = combo->current != index;
    combo->current = index;
    ComboShowCurrent(control, *combo);
    NotifyParent(control, CBN_SELENDOK);
    if ((combo = Data<ComboData>(control)) != nullptr)
        combo->dropped = false;
    NotifyParent(control, CBN_CLOSEUP);
    if (changed)
        NotifyParent(control, CBN_SELCHANGE);
    return true;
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
    if (n < 0) {
        text.Empty();
        return;
    }
    GetLBText(index, text.GetBuffer(n + 1));
    text.ReleaseBuffer(n);
}
int CComboBox::GetLBTextLen(int index) const {
    return int(SendMessage(CB_GETLBTEXTLEN, WPARAM(index)));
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
