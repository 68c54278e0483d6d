#include "platform/ui/controls.h"
#include "platform/ui/gdi.h"

#include "platform/base/cp932.h"
#include "platform/ui/user.h"
#include "platform/ui/windowrow.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace hv::ui {

LRESULT DefDlgProcImpl(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam); // dialog.cpp
std::unique_ptr<ControlData> MakeDialogData();
void RegisterCommonControlClasses();                       // commctrl.cpp
bool ListViewUserSelect(HWND hwnd, int index, bool click); // listview.cpp

namespace {

struct ClipboardState {
    std::mutex clipboardMutex;
    std::string clipboard;
    bool clipboardHasText = false;
};
ClipboardState& St() {
    static ClipboardState* s = new ClipboardState; // never destroyed: used until the process ends
    return *s;
}

template <class T> T* Data(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    return row ? dynamic_cast<T*>(row->data.get()) : nullptr;
}

DWORD StyleOf(HWND hwnd) {
    return DWORD(::GetWindowLong(hwnd, GWL_STYLE));
}

// ---- buttons ----

struct ButtonData : ControlData {
    int check = BST_UNCHECKED;
    bool pushed = false;
    bool focused = false;
    HANDLE image = nullptr;
};

DWORD ButtonType(HWND hwnd) {
    return StyleOf(hwnd) & BS_TYPEMASK;
}

bool IsCheckType(DWORD type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
           type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// The other auto radio buttons of hwnd's group lose their check.
void UncheckRadioGroup(HWND hwnd) {
    HWND parent = ::GetParent(hwnd);
    WindowRow* p = Row(parent);
    if (!p)
        return;
    auto& c = p->children;
    auto it = std::find(c.begin(), c.end(), hwnd);
    if (it == c.end())
        return;
    std::size_t pos = std::size_t(it - c.begin());
    std::size_t first = pos;
    while (first > 0 && !(StyleOf(c[first]) & WS_GROUP))
        --first;
    for (std::size_t i = first; i < c.size(); ++i) {
        if (i > first && (StyleOf(c[i]) & WS_GROUP))
            break;
        if (c[i] != hwnd && Row(c[i]) && Row(c[i])->className == WC_BUTTON && ButtonType(c[i]) == BS_AUTORADIOBUTTON)
            ::SendMessage(c[i], BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* d = Data<ButtonData>(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    DWORD type = ButtonType(hwnd);
    switch (message) {
    case BM_GETCHECK:
        return IsCheckType(type) ? d->check : 0;
    case BM_SETCHECK: {
        if (!IsCheckType(type))
            return 0;
        int state = int(wParam);
        if (state == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE)
            state = BST_CHECKED;
        if (state < 0 || state > 2)
            state = BST_UNCHECKED;
        if (d->check != state) {
            d->check = state;
            TouchWindow(hwnd);
        }
        return 0;
    }
    case BM_GETSTATE:
        return (IsCheckType(type) ? d->check : 0) | (d->pushed ? BST_PUSHED : 0) | (d->focused ? BST_FOCUS : 0);
    case BM_SETSTATE:
        d->pushed = wParam != 0;
        TouchWindow(hwnd);
        return 0;
    case BM_SETSTYLE:
        ::SetWindowLong(hwnd, GWL_STYLE, LONG((StyleOf(hwnd) & ~0xFFFFu) | (DWORD(wParam) & 0xFFFFu)));
        return 0;
    case BM_CLICK:
        if (::IsWindowEnabled(hwnd)) {
            ::SendMessage(hwnd, WM_LBUTTONDOWN, 0, 0);
            ::SendMessage(hwnd, WM_LBUTTONUP, 0, 0);
        }
        return 0;
    case BM_SETIMAGE: {
        HANDLE old = d->image;
        d->image = reinterpret_cast<HANDLE>(lParam);
        TouchWindow(hwnd);
        return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE:
        return reinterpret_cast<LRESULT>(d->image);
    case WM_LBUTTONDOWN:
        if (type == BS_GROUPBOX)
            return 0;
        d->pushed = true;
        if (::GetFocus() != hwnd)
            ::SetFocus(hwnd);
        TouchWindow(hwnd);
        return 0;
    case WM_LBUTTONUP: {
        if (type == BS_GROUPBOX || !d->pushed)
            return 0;
        d->pushed = false;
        switch (type) {
        case BS_AUTOCHECKBOX:
            d->check = d->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
            break;
        case BS_AUTO3STATE:
            d->check = (d->check + 1) % 3;
            break;
        case BS_AUTORADIOBUTTON:
            d->check = BST_CHECKED;
            UncheckRadioGroup(hwnd);
            break;
        default:
            break;
        }
        TouchWindow(hwnd);
        NotifyParent(hwnd, BN_CLICKED);
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON || type == BS_OWNERDRAW || (StyleOf(hwnd) & BS_NOTIFY))
            NotifyParent(hwnd, BN_DOUBLECLICKED);
        else
            ::SendMessage(hwnd, WM_LBUTTONDOWN, wParam, lParam);
        return 0;
    case WM_SETFOCUS:
        d->focused = true;
        if (StyleOf(hwnd) & BS_NOTIFY)
            NotifyParent(hwnd, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        d->focused = false;
        // A button pressed and then left without the focus (another window took it back) is
        // released without a click, as Win32 does.
        if (d->pushed) {
            d->pushed = false;
            TouchWindow(hwnd);
        }
        if (StyleOf(hwnd) & BS_NOTIFY)
            NotifyParent(hwnd, BN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        if (type == BS_GROUPBOX)
            return DLGC_STATIC;
        if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON)
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        if (type == BS_DEFPUSHBUTTON)
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (type == BS_PUSHBUTTON)
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        return DLGC_BUTTON;
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// ---- statics ----

struct StaticData : ControlData {
    HANDLE icon = nullptr;
    HANDLE image = nullptr;
};

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* d = Data<StaticData>(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    bool notify = (StyleOf(hwnd) & SS_NOTIFY) != 0;
    switch (message) {
    case STM_SETICON: {
        HANDLE old = d->icon;
        d->icon = reinterpret_cast<HANDLE>(wParam);
        TouchWindow(hwnd);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(d->icon);
    case STM_SETIMAGE: {
        HANDLE& slot = wParam == IMAGE_ICON ? d->icon : d->image;
        HANDLE old = slot;
        slot = reinterpret_cast<HANDLE>(lParam);
        TouchWindow(hwnd);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETIMAGE:
        return reinterpret_cast<LRESULT>(wParam == IMAGE_ICON ? d->icon : d->image);
    case WM_LBUTTONUP:
        if (notify)
            NotifyParent(hwnd, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (notify)
            NotifyParent(hwnd, STN_DBLCLK);
        return 0;
    case WM_ENABLE:
        if (notify)
            NotifyParent(hwnd, wParam ? STN_ENABLE : STN_DISABLE);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// ---- edits ----

constexpr UINT kEditMaxLimit = 0x7FFFFFFE;

struct EditData : ControlData {
    UINT limit = 32767;
    std::size_t selStart = 0;
    std::size_t selEnd = 0;
    bool modified = false;
    char passwordChar = 0;
    int pendingLead = -1;
    bool canUndo = false;
    std::string undoText;
    LPARAM wordBreakProc = 0;
};

std::string& EditText(HWND hwnd) {
    return Row(hwnd)->text;
}

std::size_t Boundary(const std::string& text, std::size_t pos) {
    pos = std::min(pos, text.size());
    while (pos > 0 && !cp932::IsCharBoundary(text, pos))
        --pos;
    return pos;
}

void NotifyEditChange(HWND hwnd, bool fromSetText) {
    bool multiLine = (StyleOf(hwnd) & ES_MULTILINE) != 0;
    TouchWindow(hwnd);
    if (fromSetText && multiLine)
        return; // a multi-line edit does not report text set by WM_SETTEXT
    NotifyParent(hwnd, EN_UPDATE);
    NotifyParent(hwnd, EN_CHANGE);
}

// Replaces the selection with insert, cut to the limit at a character boundary. Answers false when
// nothing fitted although something was to be inserted.
bool EditReplaceSel(HWND hwnd, EditData& d, std::string insert, bool canUndo) {
    std::string& text = EditText(hwnd);
    std::size_t start = std::min(d.selStart, text.size());
    std::size_t end = std::min(std::max(d.selEnd, start), text.size());
    std::size_t rest = text.size() - (end - start);
    std::size_t room = rest >= d.limit ? 0 : d.limit - rest;
    bool cut = false;
    if (insert.size() > room) {
        insert.resize(cp932::SafeCutLength(insert, room));
        cut = true;
        NotifyParent(hwnd, EN_MAXTEXT);
        if (insert.empty())
            return false;
    }
    if (canUndo) {
        d.undoText = text;
        d.canUndo = true;
    }
    text.replace(start, end - start, insert);
    d.selStart = d.selEnd = start + insert.size();
    d.modified = true;
    NotifyEditChange(hwnd, false);
    return !cut || !insert.empty();
}

void EditDeleteRange(HWND hwnd, EditData& d, std::size_t start, std::size_t end) {
    std::string& text = EditText(hwnd);
    if (start >= end || start >= text.size())
        return;
    d.undoText = text;
    d.canUndo = true;
    text.erase(start, end - start);
    d.selStart = d.selEnd = start;
    d.modified = true;
    NotifyEditChange(hwnd, false);
}

void EditTypeChar(HWND hwnd, EditData& d, std::string ch) {
    DWORD style = StyleOf(hwnd);
    if (style & ES_READONLY) {
        ::MessageBeep(0);
        return;
    }
    if ((style & ES_NUMBER) && (ch.size() != 1 || ch[0] < '0' || ch[0] > '9')) {
        ::MessageBeep(0);
        return;
    }
    if (ch.size() == 1) {
        if (style & ES_UPPERCASE)
            cp932::MakeUpperAscii(ch);
        else if (style & ES_LOWERCASE)
            cp932::MakeLowerAscii(ch);
    }
    std::string& text = EditText(hwnd);
    std::size_t selected = std::min(d.selEnd, text.size()) - std::min(d.selStart, text.size());
    if (text.size() - selected + ch.size() > d.limit) {
        NotifyParent(hwnd, EN_MAXTEXT);
        return;
    }
    EditReplaceSel(hwnd, d, ch, true);
}

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* d = Data<EditData>(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    DWORD style = StyleOf(hwnd);
    std::string& text = EditText(hwnd);
    switch (message) {
    case WM_NCCREATE:
        if (style & ES_PASSWORD)
            d->passwordChar = '*';
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SETTEXT:
        text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        d->selStart = d->selEnd = 0;
        d->modified = false;
        d->canUndo = false;
        NotifyEditChange(hwnd, true);
        return TRUE;
    case EM_GETSEL: {
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = DWORD(d->selStart);
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = DWORD(d->selEnd);
        if (d->selStart > 0xFFFF || d->selEnd > 0xFFFF)
            return -1;
        return LRESULT(MAKELONG(WORD(d->selStart), WORD(d->selEnd)));
    }
    case EM_SETSEL: {
        int s = int(wParam), e = int(lParam);
        if (s == -1) {
            d->selStart = d->selEnd;
        } else {
            std::size_t a = std::size_t(s < 0 ? 0 : s);
            std::size_t b = e < 0 ? text.size() : std::size_t(e);
            if (a > b)
                std::swap(a, b);
            d->selStart = Boundary(text, a);
            d->selEnd = Boundary(text, b);
        }
        TouchWindow(hwnd);
        return 0;
    }
    case EM_REPLACESEL:
        if (style & ES_READONLY)
            return 0;
        EditReplaceSel(hwnd, *d, lParam ? reinterpret_cast<const char*>(lParam) : "", wParam != 0);
        return 0;
    case EM_GETMODIFY:
        return d->modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        d->modified = wParam != 0;
        return 0;
    case EM_LIMITTEXT:
        d->limit = wParam == 0 ? kEditMaxLimit : UINT(wParam);
        return 0;
    case EM_GETLIMITTEXT:
        return LRESULT(d->limit);
    case EM_SETREADONLY:
        ::SetWindowLong(hwnd, GWL_STYLE, LONG(wParam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
        return TRUE;
    case EM_SETPASSWORDCHAR:
        d->passwordChar = char(wParam);
        ::SetWindowLong(hwnd, GWL_STYLE, LONG(wParam ? (style | ES_PASSWORD) : (style & ~ES_PASSWORD)));
        return 0;
    case EM_GETPASSWORDCHAR:
        return LRESULT(static_cast<unsigned char>(d->passwordChar));
    case EM_CANUNDO:
        return d->canUndo ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO:
        if (!d->canUndo)
            return FALSE;
        std::swap(text, d->undoText);
        d->selStart = d->selEnd = text.size();
        d->modified = true;
        NotifyEditChange(hwnd, false);
        return TRUE;
    case EM_EMPTYUNDOBUFFER:
        d->canUndo = false;
        d->undoText.clear();
        return 0;
    case EM_GETLINECOUNT:
        if (!(style & ES_MULTILINE))
            return 1;
        return LRESULT(std::count(text.begin(), text.end(), '\n') + 1);
    case EM_LINEINDEX: {
        int line = int(wParam);
        if (line < 0)
            line =
                int(std::count(text.begin(), text.begin() + std::ptrdiff_t(std::min(d->selStart, text.size())), '\n'));
        std::size_t pos = 0;
        for (int i = 0; i < line; ++i) {
            std::size_t nl = text.find('\n', pos);
            if (nl == std::string::npos)
                return -1;
            pos = nl + 1;
        }
        return LRESULT(pos);
    }
    case EM_LINELENGTH: {
        std::size_t pos = int(wParam) < 0 ? d->selStart : std::min(std::size_t(wParam), text.size());
        std::size_t begin = text.rfind('\n', pos == 0 ? 0 : pos - 1);
        begin = (begin == std::string::npos || pos == 0) ? 0 : begin + 1;
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        if (end > begin && text[end - 1] == '\r')
            --end;
        return LRESULT(end - begin);
    }
    case EM_GETLINE: {
        LRESULT index = EditProc(hwnd, EM_LINEINDEX, wParam, 0);
        if (index < 0 || !lParam)
            return 0;
        LRESULT length = EditProc(hwnd, EM_LINELENGTH, WPARAM(index), 0);
        auto* buffer = reinterpret_cast<char*>(lParam);
        WORD room = 0;
        std::memcpy(&room, buffer, sizeof room);
        std::size_t n = std::min<std::size_t>(std::size_t(length), room);
        std::memcpy(buffer, text.data() + index, n);
        return LRESULT(n);
    }
    case EM_SCROLLCARET:
        return TRUE;
    case EM_SETWORDBREAKPROC:
        d->wordBreakProc = lParam;
        return 0;
    case WM_CHAR: {
        unsigned char c = static_cast<unsigned char>(wParam);
        if (d->pendingLead >= 0) {
            std::string pair{char(d->pendingLead), char(c)};
            d->pendingLead = -1;
            EditTypeChar(hwnd, *d, pair);
            return 0;
        }
        if (cp932::IsLeadByte(c)) {
            d->pendingLead = c;
            return 0;
        }
        switch (c) {
        case 8: // backspace
            if (style & ES_READONLY) {
                ::MessageBeep(0);
                return 0;
            }
            if (d->selStart != d->selEnd)
                EditDeleteRange(hwnd, *d, d->selStart, d->selEnd);
            else if (d->selStart > 0)
                EditDeleteRange(hwnd, *d, Boundary(text, d->selStart - 1), d->selStart);
            return 0;
        case 1: // Ctrl+A
            d->selStart = 0;
            d->selEnd = text.size();
            return 0;
        case 3:
            ::SendMessage(hwnd, WM_COPY, 0, 0);
            return 0;
        case 0x16:
            ::SendMessage(hwnd, WM_PASTE, 0, 0);
            return 0;
        case 0x18:
            ::SendMessage(hwnd, WM_CUT, 0, 0);
            return 0;
        case '\r':
        case '\n':
            if (style & ES_MULTILINE)
                EditTypeChar(hwnd, *d, "\r\n");
            else
                ::MessageBeep(0);
            return 0;
        default:
            if (c < 0x20 && c != '\t')
                return 0;
            if (c == '\t' && !(style & ES_MULTILINE))
                return 0;
            EditTypeChar(hwnd, *d, std::string(1, char(c)));
            return 0;
        }
    }
    case WM_KEYDOWN:
        if (wParam == VK_DELETE && !(style & ES_READONLY)) {
            if (d->selStart != d->selEnd)
                EditDeleteRange(hwnd, *d, d->selStart, d->selEnd);
            else if (d->selStart < text.size())
                EditDeleteRange(hwnd, *d, d->selStart, cp932::CharNext(text, d->selStart));
        } else if (wParam == VK_HOME) {
            d->selStart = d->selEnd = 0;
        } else if (wParam == VK_END) {
            d->selStart = d->selEnd = text.size();
        } else if (wParam == VK_LEFT && d->selEnd > 0) {
            d->selStart = d->selEnd = Boundary(text, d->selEnd - 1);
        } else if (wParam == VK_RIGHT && d->selEnd < text.size()) {
            d->selStart = d->selEnd = cp932::CharNext(text, d->selEnd);
        }
        return 0;
    case WM_COPY:
        if (d->selStart < d->selEnd && !(style & ES_PASSWORD))
            SetClipboardText(text.substr(d->selStart, d->selEnd - d->selStart));
        return 0;
    case WM_CUT:
        if (d->selStart < d->selEnd && !(style & (ES_PASSWORD | ES_READONLY))) {
            SetClipboardText(text.substr(d->selStart, d->selEnd - d->selStart));
            EditDeleteRange(hwnd, *d, d->selStart, d->selEnd);
        }
        return 0;
    case WM_CLEAR:
        if (!(style & ES_READONLY))
            EditDeleteRange(hwnd, *d, d->selStart, d->selEnd);
        return 0;
    case WM_PASTE: {
        std::string clip;
        if ((style & ES_READONLY) || !GetClipboardText(clip))
            return 0;
        if (!(style & ES_MULTILINE)) {
            std::size_t nl = clip.find_first_of("\r\n");
            if (nl != std::string::npos)
                clip.resize(nl);
        }
        EditReplaceSel(hwnd, *d, clip, true);
        return 0;
    }
    case WM_SETFOCUS:
        NotifyParent(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(hwnd, EN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        if ((style & ES_MULTILINE) && (style & ES_WANTRETURN))
            code |= DLGC_WANTALLKEYS;
        return code;
    }
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// ---- list items shared by combo and list boxes ----

struct Item {
    std::string text;
    DWORD_PTR data = 0;
    bool selected = false;
    int image = -1;
    int selectedImage = -1;
    int indent = 0;
};

// Search from the item after startAfter, wrapping round; -1 starts at the first item.
int FindItem(const std::vector<Item>& items, int startAfter, const char* what, bool exact) {
    int n = int(items.size());
    if (n == 0 || !what)
        return -1;
    std::string_view key(what);
    int start = (startAfter < 0 || startAfter >= n) ? -1 : startAfter;
    for (int step = 1; step <= n; ++step) {
        int i = (start + step) % n;
        const std::string& t = items[std::size_t(i)].text;
        bool ok = exact
                      ? cp932::EqualNoCase(t, key)
                      : t.size() >= key.size() && cp932::EqualNoCase(std::string_view(t).substr(0, key.size()), key) &&
                            cp932::IsCharBoundary(t, key.size());
        if (ok)
            return i;
    }
    return -1;
}

int SortedPosition(const std::vector<Item>& items, const char* text) {
    int i = 0;
    for (; i < int(items.size()); ++i)
        if (cp932::CompareNoCase(items[std::size_t(i)].text, text) > 0)
            break;
    return i;
}

// ---- combo boxes ----

struct ComboData : ControlData {
    std::vector<Item> items;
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
        d->items.insert(d->items.begin() + pos, Item{text()});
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
        d->items.insert(d->items.begin() + pos, Item{text()});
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
        std::string ch;
        if (d->pendingLead >= 0) {
            ch = {char(d->pendingLead), char(c)};
            d->pendingLead = -1;
        } else if (cp932::IsLeadByte(c)) {
            d->pendingLead = c;
            return 0;
        } else if (c == 8) {
            if (t.empty())
                return 0;
            std::size_t last = t.size() - 1;
            while (last > 0 && !cp932::IsCharBoundary(t, last))
                --last;
            t.erase(last);
        } else if (c >= 0x20) {
            ch = std::string(1, char(c));
        } else {
            return 0;
        }
        if (!ch.empty()) {
            if (t.size() + ch.size() > d->editLimit) {
                ::MessageBeep(0);
                return 0;
            }
            t += ch;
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

// ---- list boxes ----

struct ListData : ControlData {
    std::vector<Item> items;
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
        d->items.insert(d->items.begin() + pos, Item{text()});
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
        d->items.insert(d->items.begin() + pos, Item{text()});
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
        return LRESULT(std::count_if(d->items.begin(), d->items.end(), [](const Item& i) { return i.selected; }));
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
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

template <class T> std::unique_ptr<ControlData> Make() {
    return std::make_unique<T>();
}

} // namespace

void SetClipboardText(const std::string& text) {
    std::lock_guard lock(St().clipboardMutex);
    St().clipboard = text;
    St().clipboardHasText = true;
}

bool GetClipboardText(std::string& text) {
    std::lock_guard lock(St().clipboardMutex);
    if (!St().clipboardHasText)
        return false;
    text = St().clipboard;
    return true;
}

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
    Item& it = d->items[std::size_t(index)];
    image = &it.image;
    selectedImage = &it.selectedImage;
    indent = &it.indent;
    return true;
}
HIMAGELIST* ComboImageList(HWND hwnd) {
    auto* d = Data<ComboData>(hwnd);
    return d ? &d->imageList : nullptr;
}

void EnsureBuiltinClasses() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterClassInfo({"AfxWnd", &::DefWindowProc, nullptr, &MakeWrapper<CWnd>});
        RegisterClassInfo({WC_BUTTON, &ButtonProc, &Make<ButtonData>, &MakeWrapper<CButton>});
        RegisterClassInfo({WC_STATIC, &StaticProc, &Make<StaticData>, &MakeWrapper<CStatic>});
        RegisterClassInfo({WC_EDIT, &EditProc, &Make<EditData>, &MakeWrapper<CEdit>});
        RegisterClassInfo({RICHEDIT_CLASS, &EditProc, &Make<EditData>, &MakeWrapper<CRichEditCtrl>});
        RegisterClassInfo({WC_COMBOBOX, &ComboProc, &Make<ComboData>, &MakeWrapper<CComboBox>});
        RegisterClassInfo({WC_LISTBOX, &ListProc, &Make<ListData>, &MakeWrapper<CListBox>});
        RegisterClassInfo({WC_DIALOG, &DefDlgProcImpl, &MakeDialogData, &MakeWrapper<CWnd>});
        RegisterCommonControlClasses();
    });
}

// ---- what a user does to these controls ----

namespace user {

bool SelectItem(HWND control, int index) {
    if (!CanReach(control))
        return false;
    WindowRow* row = Row(control);
    if (auto* combo = dynamic_cast<ComboData*>(row->data.get())) {
        if (index < 0 || index >= int(combo->items.size()))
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
    if (auto* list = dynamic_cast<ListData*>(row->data.get())) {
        if (index < 0 || index >= int(list->items.size()))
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
    return ListViewUserSelect(control, index, true);
}

bool DoubleClickItem(HWND control, int index) {
    if (!SelectItem(control, index))
        return false;
    WindowRow* row = Row(control);
    if (row && dynamic_cast<ListData*>(row->data.get()) && (StyleOf(control) & LBS_NOTIFY))
        NotifyParent(control, LBN_DBLCLK);
    else if (row && dynamic_cast<ComboData*>(row->data.get()))
        NotifyParent(control, CBN_DBLCLK);
    return true;
}

} // namespace user

} // namespace hv::ui

BOOL OpenClipboard(HWND) {
    return TRUE;
}
BOOL CloseClipboard() {
    return TRUE;
}
BOOL EmptyClipboard() {
    hv::ui::SetClipboardText("");
    return TRUE;
}
namespace {
struct Block {
    std::vector<char> bytes;
};
struct BlockState {
    std::mutex mutex;
    Block* clipboardBlock = nullptr; // the block GetClipboardData last handed out
};
BlockState& Blocks() {
    static BlockState* s = new BlockState; // used until the process ends
    return *s;
}
} // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
    auto* b = new Block;
    b->bytes.assign(bytes, '\0');
    return b;
}
LPVOID GlobalLock(HGLOBAL block) {
    return block ? static_cast<Block*>(block)->bytes.data() : nullptr;
}
BOOL GlobalUnlock(HGLOBAL block) {
    return block ? TRUE : FALSE;
}
SIZE_T GlobalSize(HGLOBAL block) {
    return block ? static_cast<Block*>(block)->bytes.size() : 0;
}
HGLOBAL GlobalFree(HGLOBAL block) {
    delete static_cast<Block*>(block);
    return nullptr;
}

HANDLE GetClipboardData(UINT format) {
    std::string text;
    if (format != CF_TEXT || !hv::ui::GetClipboardText(text))
        return nullptr;
    auto& s = Blocks();
    std::lock_guard lock(s.mutex);
    delete s.clipboardBlock;
    s.clipboardBlock = new Block;
    s.clipboardBlock->bytes.assign(text.begin(), text.end());
    s.clipboardBlock->bytes.push_back('\0');
    return s.clipboardBlock;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    if (format != CF_TEXT || !data)
        return nullptr;
    auto* b = static_cast<Block*>(data);
    std::string text(b->bytes.data(), strnlen(b->bytes.data(), b->bytes.size()));
    hv::ui::SetClipboardText(text);
    GlobalFree(data); // the clipboard owns the block now
    return data;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    std::string text;
    return format == CF_TEXT && hv::ui::GetClipboardText(text) ? TRUE : FALSE;
}

// ---- wrappers ----

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, WC_STATIC, text, style | WS_CHILD, rect, parent, id);
}
HICON CStatic::SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, WPARAM(icon)));
}
HICON CStatic::GetIcon() const {
    return reinterpret_cast<HICON>(SendMessage(STM_GETICON));
}
HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, LPARAM(bitmap)));
}
HBITMAP CStatic::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP));
}

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, WC_BUTTON, caption, style | WS_CHILD, rect, parent, id);
}
int CButton::GetCheck() const {
    return int(SendMessage(BM_GETCHECK));
}
void CButton::SetCheck(int check) {
    SendMessage(BM_SETCHECK, WPARAM(check));
}
UINT CButton::GetState() const {
    return UINT(SendMessage(BM_GETSTATE));
}
void CButton::SetState(BOOL highlight) {
    SendMessage(BM_SETSTATE, WPARAM(highlight));
}
UINT CButton::GetButtonStyle() const {
    return UINT(GetStyle() & 0xFFFF);
}
void CButton::SetButtonStyle(UINT style, BOOL redraw) {
    SendMessage(BM_SETSTYLE, style, redraw);
}
HICON CButton::SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, LPARAM(icon)));
}
HICON CButton::GetIcon() const {
    return reinterpret_cast<HICON>(SendMessage(BM_GETIMAGE, IMAGE_ICON));
}
HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, LPARAM(bitmap)));
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, WC_EDIT, "", style | WS_CHILD, rect, parent, id);
}
void CEdit::LimitText(int bytes) {
    SendMessage(EM_LIMITTEXT, WPARAM(bytes));
}
void CEdit::SetLimitText(UINT bytes) {
    SendMessage(EM_LIMITTEXT, bytes);
}
UINT CEdit::GetLimitText() const {
    return UINT(SendMessage(EM_GETLIMITTEXT));
}
void CEdit::GetSel(int& start, int& end) const {
    DWORD s = 0, e = 0;
    SendMessage(EM_GETSEL, WPARAM(&s), LPARAM(&e));
    start = int(s);
    end = int(e);
}
DWORD CEdit::GetSel() const {
    return DWORD(SendMessage(EM_GETSEL));
}
void CEdit::SetSel(int start, int end, BOOL) {
    SendMessage(EM_SETSEL, WPARAM(start), LPARAM(end));
}
void CEdit::SetSel(DWORD selection, BOOL) {
    SendMessage(EM_SETSEL, WPARAM(short(LOWORD(selection))), LPARAM(short(HIWORD(selection))));
}
void CEdit::ReplaceSel(LPCTSTR text, BOOL canUndo) {
    SendMessage(EM_REPLACESEL, WPARAM(canUndo), LPARAM(text));
}
BOOL CEdit::GetModify() const {
    return BOOL(SendMessage(EM_GETMODIFY));
}
void CEdit::SetModify(BOOL modified) {
    SendMessage(EM_SETMODIFY, WPARAM(modified));
}
BOOL CEdit::SetReadOnly(BOOL readOnly) {
    return BOOL(SendMessage(EM_SETREADONLY, WPARAM(readOnly)));
}
void CEdit::SetPasswordChar(TCHAR ch) {
    SendMessage(EM_SETPASSWORDCHAR, WPARAM(static_cast<unsigned char>(ch)));
}
TCHAR CEdit::GetPasswordChar() const {
    return TCHAR(SendMessage(EM_GETPASSWORDCHAR));
}
BOOL CEdit::CanUndo() const {
    return BOOL(SendMessage(EM_CANUNDO));
}
BOOL CEdit::Undo() {
    return BOOL(SendMessage(EM_UNDO));
}
void CEdit::EmptyUndoBuffer() {
    SendMessage(EM_EMPTYUNDOBUFFER);
}
void CEdit::Clear() {
    SendMessage(WM_CLEAR);
}
void CEdit::Copy() {
    SendMessage(WM_COPY);
}
void CEdit::Cut() {
    SendMessage(WM_CUT);
}
void CEdit::Paste() {
    SendMessage(WM_PASTE);
}
int CEdit::GetLineCount() const {
    return int(SendMessage(EM_GETLINECOUNT));
}
int CEdit::LineIndex(int line) const {
    return int(SendMessage(EM_LINEINDEX, WPARAM(line)));
}
int CEdit::LineLength(int charIndex) const {
    return int(SendMessage(EM_LINELENGTH, WPARAM(charIndex)));
}
int CEdit::GetLine(int line, LPTSTR buffer, int maxLength) const {
    WORD room = WORD(std::min(maxLength, 0xFFFF));
    std::memcpy(buffer, &room, sizeof room);
    return int(SendMessage(EM_GETLINE, WPARAM(line), LPARAM(buffer)));
}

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

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, RICHEDIT_CLASS, "", style | WS_CHILD, rect, parent, id);
}
COLORREF CRichEditCtrl::SetBackgroundColor(BOOL, COLORREF) {
    return ::GetSysColor(COLOR_WINDOW); // the presenter paints the box in the window colour
}
