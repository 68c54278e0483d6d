/*
 * Implements the window procedure of edit and rich-edit controls on top of the shared field code
 * (EditField, FieldMessage). EditProc handles the edit-specific messages itself: setting text, the
 * modified flag, the limit, read-only and password styles, line queries, vertical scrolling and
 * dialog codes. Every other message goes to FieldMessage, which handles typing, selection, the
 * clipboard and undo, and then to DefWindowProc. SpecOf rebuilds the FieldSpec from the current
 * style and client rectangle on each use, so a style change takes effect with the next message.
 * The CEdit and CRichEditCtrl members only send messages to this procedure.
 */
#include "platform/ui/controls_internal.h"
#include "platform/ui/editfield.h"
#include "platform/ui/gdi.h"

#include "platform/base/cp932.h"
#include "platform/ui/user.h"

#include <algorithm>
#include <cstring>

namespace hv::ui {

namespace {

// The limit used when EM_LIMITTEXT is sent with 0.
constexpr UINT kEditMaxLimit = 0x7FFFFFFE;

// Per-window data. The password character is kept even while ES_PASSWORD is off, but it is used
// only while the style is set.
struct EditData : ControlData {
    EditField field;
    char passwordChar = 0;
    LPARAM wordBreakProc = 0;
};

FieldSpec SpecOf(HWND hwnd, const EditData& d) {
    FieldSpec spec;
    spec.style = StyleOf(hwnd);
    // With the ES_PASSWORD style cleared, the field shows the real text, whatever passwordChar
    // holds.
    spec.passwordChar = (spec.style & ES_PASSWORD) ? d.passwordChar : 0;
    RECT client;
    ::GetClientRect(hwnd, &client);
    // A vertical scroll bar takes its width off the right of the text.
    if ((spec.style & ES_MULTILINE) && (spec.style & WS_VSCROLL))
        client.right = std::max<LONG>(client.left, client.right - ::GetSystemMetrics(SM_CXVSCROLL));
    // The text area is inset by 2 pixels left and right and by 1 at top and bottom; the max keeps
    // it from turning inside out, e.g. a client 3 pixels wide gives left 2 and right max(2, 1) =
    // 2.
    spec.area = RECT{client.left + 2, client.top + 1, std::max(client.left + 2, client.right - 2),
                     std::max(client.top + 1, client.bottom - 1)};
    // Codes that the field code's change and refusal paths send to the parent.
    spec.updateCode = EN_UPDATE;
    spec.changeCode = EN_CHANGE;
    spec.maxTextCode = EN_MAXTEXT;
    return spec;
}

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A window without edit data is handled by the default procedure alone.
    auto* d = Data<EditData>(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    DWORD style = StyleOf(hwnd);
    // The text is the window row's text; the field code reads and changes the same string.
    std::string& text = Row(hwnd)->text;
    EditField& f = d->field;
    switch (message) {
    case WM_NCCREATE:
        // A password edit starts with '*' as its character.
        if (style & ES_PASSWORD)
            d->passwordChar = '*';
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SETTEXT:
        // A null lParam sets the empty text; FieldReset then clears the caret, selection, undo
        // step and modified flag.
        text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        FieldReset(f);
        TouchWindow(hwnd);
        if (!(style & ES_MULTILINE)) { // a multi-line edit does not report text set by WM_SETTEXT
            NotifyParent(hwnd, EN_UPDATE);
            // The parent's EN_UPDATE handler may destroy the edit, so EN_CHANGE is sent only if it
            // still exists.
            if (IsWindow(hwnd))
                NotifyParent(hwnd, EN_CHANGE);
        }
        return TRUE;
    case EM_GETMODIFY:
        return f.modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        f.modified = wParam != 0;
        return 0;
    case EM_LIMITTEXT:
        // For example, EM_LIMITTEXT(10) refuses typing once the text would exceed 10 bytes, while
        // 0 restores kEditMaxLimit.
        f.limit = wParam == 0 ? kEditMaxLimit : UINT(wParam);
        return 0;
    case EM_GETLIMITTEXT:
        return LRESULT(f.limit);
    case EM_SETREADONLY:
        ::SetWindowLong(hwnd, GWL_STYLE, LONG(wParam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
        return TRUE;
    case EM_SETPASSWORDCHAR:
        d->passwordChar = char(wParam);
        ::SetWindowLong(hwnd, GWL_STYLE, LONG(wParam ? (style | ES_PASSWORD) : (style & ~ES_PASSWORD)));
        return 0;
    case EM_GETPASSWORDCHAR:
        // The unsigned cast makes a byte above 0x7F come back as a positive value.
        return LRESULT(static_cast<unsigned char>(d->passwordChar));
    case EM_GETLINECOUNT:
        if (!(style & ES_MULTILINE))
            return 1;
        // Lines are counted at '\n' and wrapping is ignored; "a\r\nb" counts 2.
        return LRESULT(std::count(text.begin(), text.end(), '\n') + 1);
    case EM_LINEINDEX: {
        int line = int(wParam);
        // A negative line means the caret's line, again counted in '\n'-separated lines rather
        // than wrapped lines.
        if (line < 0)
            line = int(std::count(text.begin(), text.begin() + std::ptrdiff_t(std::min(f.caret, text.size())), '\n'));
        std::size_t pos = 0;
        for (int i = 0; i < line; ++i) {
            std::size_t nl = text.find('\n', pos);
            if (nl == std::string::npos)
                return -1;
            pos = nl + 1;
        }
        return LRESULT(pos);
    }
    case EM_LINEFROMCHAR: {
        // A negative wParam means the selection start; other positions are clamped to the text
        // length.
        std::size_t pos = int(wParam) < 0 ? f.SelStart() : std::min(std::size_t(wParam), text.size());
        return LRESULT(std::count(text.begin(), text.begin() + std::ptrdiff_t(pos), '\n'));
    }
    case EM_LINELENGTH: {
        std::size_t pos = int(wParam) < 0 ? f.SelStart() : std::min(std::size_t(wParam), text.size());
        // The search starts one before pos, so a position just after '\n' belongs to the next
        // line: in "ab\r\ncd", pos 4 gives begin 4, end 6 and length 2, and pos 2 gives begin 0,
        // end 2 (the '\r' dropped) and length 2.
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
        // The line's start index serves as the character index that EM_LINELENGTH takes.
        LRESULT index = EditProc(hwnd, EM_LINEINDEX, wParam, 0);
        if (index < 0 || !lParam)
            return 0;
        LRESULT length = EditProc(hwnd, EM_LINELENGTH, WPARAM(index), 0);
        auto* buffer = reinterpret_cast<char*>(lParam);
        WORD room = 0;
        // The caller stores the buffer size in its first WORD (CEdit::GetLine does), and the
        // copied text overwrites it. No terminating zero is written, and the answer is the number
        // of bytes copied.
        std::memcpy(&room, buffer, sizeof room);
        std::size_t n = std::min<std::size_t>(std::size_t(length), room);
        std::memcpy(buffer, text.data() + index, n);
        return LRESULT(n);
    }
    case EM_SETWORDBREAKPROC:
        d->wordBreakProc = lParam;
        return 0;
    case WM_SETFOCUS:
        TouchWindow(hwnd); // the caret and the selection show
        NotifyParent(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // Losing the focus drops a lead byte still waiting for its trail byte.
        f.pendingLead = -1;
        TouchWindow(hwnd);
        NotifyParent(hwnd, EN_KILLFOCUS);
        return 0;
    case WM_VSCROLL:
    case WM_MOUSEWHEEL: {
        if (!(style & ES_MULTILINE))
            return 0;
        // The shown lines scroll, not the caret; no further than the last line at the bottom.
        FieldSpec spec = SpecOf(hwnd, *d);
        int lines = int(FieldLines(hwnd, f, spec).size());
        int page = std::max(1, int(spec.area.bottom - spec.area.top) / FieldLineHeight(hwnd));
        int top = f.firstLine;
        if (message == WM_MOUSEWHEEL) {
            // Each WHEEL_DELTA scrolls 3 lines, so a delta of 240 moves top up by 6; a delta below
            // WHEEL_DELTA divides to 0 and scrolls nothing.
            top -= 3 * (short(HIWORD(wParam)) / WHEEL_DELTA);
        } else {
            // When ScrolledTop answers false, nothing scrolls and nothing repaints.
            if (!ScrolledTop(LOWORD(wParam), short(HIWORD(wParam)), page, lines, top))
                return 0;
        }
        // With 10 lines and a page of 4, top stays between 0 and 6.
        top = std::clamp(top, 0, std::max(0, lines - page));
        if (top != f.firstLine) {
            f.firstLine = top;
            TouchWindow(hwnd);
        }
        return 0;
    }
    case WM_GETDLGCODE: {
        // Every edit takes characters, arrow keys and EM_SETSEL; Return and Tab are added below
        // only for a multi-line edit.
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        // A multi-line edit takes Return with ES_WANTRETURN or with Control held, and Control+Tab.
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        if ((style & ES_MULTILINE) && msg && msg->message == WM_KEYDOWN) {
            bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
            if (msg->wParam == VK_RETURN && ((style & ES_WANTRETURN) || control))
                code |= DLGC_WANTALLKEYS;
            if (msg->wParam == VK_TAB && control && !(style & ES_READONLY))
                code |= DLGC_WANTTAB;
        }
        return code;
    }
    default: {
        LRESULT result = 0;
        // FieldMessage answers false for messages it does not handle, and those go on to
        // DefWindowProc.
        if (FieldMessage(hwnd, f, SpecOf(hwnd, *d), message, wParam, lParam, result))
            return result;
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
    }
}

} // namespace

// How an edit shows its text (paint it where these say).
bool EditFieldOf(HWND hwnd, const EditField*& field, FieldSpec& spec) {
    auto* d = Data<EditData>(hwnd);
    if (!d)
        return false;
    field = &d->field;
    spec = SpecOf(hwnd, *d);
    return true;
}

void RegisterEditClasses() {
    // Both classes share EditProc and EditData, so a rich edit behaves as a plain edit.
    RegisterClassInfo({WC_EDIT, &EditProc, &Make<EditData>, &MakeWrapper<CEdit>});
    RegisterClassInfo({RICHEDIT_CLASS, &EditProc, &Make<EditData>, &MakeWrapper<CRichEditCtrl>});
}

} // namespace hv::ui

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, WC_EDIT, "", style | WS_CHILD, rect, parent, id);
}
void CEdit::LimitText(int bytes) {
    // A limit of 0 means kEditMaxLimit.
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
    // The pointers receive the full offsets, which the packed return value cannot hold above
    // 0xFFFF.
    SendMessage(EM_GETSEL, WPARAM(&s), LPARAM(&e));
    start = int(s);
    end = int(e);
}
DWORD CEdit::GetSel() const {
    // The start is in the low word and the end in the high word, or -1 when either is above
    // 0xFFFF.
    return DWORD(SendMessage(EM_GETSEL));
}
void CEdit::SetSel(int start, int end, BOOL) {
    SendMessage(EM_SETSEL, WPARAM(start), LPARAM(end));
}
void CEdit::SetSel(DWORD selection, BOOL) {
    // The words are sign-extended, so MAKELONG(0, -1) selects from 0 to the end of the text and a
    // start of -1 only collapses the selection at the caret.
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
    // Sizes above 0xFFFF are capped; the buffer must hold at least the two bytes written here.
    WORD room = WORD(std::min(maxLength, 0xFFFF));
    std::memcpy(buffer, &room, sizeof room);
    return int(SendMessage(EM_GETLINE, WPARAM(line), LPARAM(buffer)));
}

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, RICHEDIT_CLASS, "", style | WS_CHILD, rect, parent, id);
}
COLORREF CRichEditCtrl::SetBackgroundColor(BOOL, COLORREF) {
    // Neither argument is stored.
    return ::GetSysColor(COLOR_WINDOW); // the presenter paints the box in the window colour
}
