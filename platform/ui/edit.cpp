#include "platform/ui/controls_internal.h"
#include "platform/ui/gdi.h"

#include "platform/base/cp932.h"
#include "platform/ui/user.h"

#include <algorithm>
#include <cstring>

namespace hv::ui {

namespace {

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

} // namespace

void RegisterEditClasses() {
    RegisterClassInfo({WC_EDIT, &EditProc, &Make<EditData>, &MakeWrapper<CEdit>});
    RegisterClassInfo({RICHEDIT_CLASS, &EditProc, &Make<EditData>, &MakeWrapper<CRichEditCtrl>});
}

} // namespace hv::ui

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

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, RICHEDIT_CLASS, "", style | WS_CHILD, rect, parent, id);
}
COLORREF CRichEditCtrl::SetBackgroundColor(BOOL, COLORREF) {
    return ::GetSysColor(COLOR_WINDOW); // the presenter paints the box in the window colour
}
