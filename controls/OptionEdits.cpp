/*
 * Limits what the option-page edit boxes take in code page 932 bytes, where each double-byte
 * character reaches OnChar as two separate bytes. A lead byte is counted as two bytes against the
 * limit, and a LeadByteMarker records the outcome so that the trail byte after it gets the same
 * answer. Key presses and focus loss clear every registered marker of that window through
 * ForgetLeadBytes. Pastes are caught in OnWndMsg and cut at a character boundary to the room that
 * is left. The CExtendEdit family runs FilterChar before the limit check, and CCharacterEdit
 * routes RejectDoubleByteChar to a marker tied to its own window.
 */
#include "controls/OptionEdits.h"

#include "platform/base/cp932.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <vector>

namespace controls {

namespace {

// Built on first use, so the markers below, which register during static initialisation, never
// find the vector unbuilt.
std::vector<LeadByteMarker*>& Markers() {
    static std::vector<LeadByteMarker*> markers;
    return markers;
}

// Adds itself to the registry when constructed, so ForgetLeadBytes reaches every marker declared
// this way.
struct RegisteredMarker : LeadByteMarker {
    RegisteredMarker() { RegisterLeadByteMarker(this); }
};

// The limit check's markers: a first byte it refused, and one it let through (whose second byte
// then passes without a test). RejectDoubleByteChar keeps its own.
RegisteredMarker g_refusedLead;
RegisteredMarker g_acceptedLead;
RegisteredMarker g_rejectDoubleByte;

} // namespace

// A value above one byte is never a lead byte.
bool IsLeadByte(UINT ch) {
    return ch <= 0xFF && cp932::IsLeadByte(static_cast<unsigned char>(ch));
}

// The second-byte range of code page 932: 0x40 to 0xFC without 0x7F.
bool IsTrailByte(UINT ch) {
    return ch >= 0x40 && ch <= 0xFC && ch != 0x7F;
}

// Every call clears the marker, whichever window asks, so a marker answers for one byte only; a
// byte from another window, or one outside the trail range, just drops it.
bool LeadByteMarker::TakeTrail(HWND owner, UINT ch) {
    bool trail = owner_ != nullptr && owner_ == owner && IsTrailByte(ch);
    owner_ = nullptr;
    return trail;
}

void ForgetLeadBytes(HWND owner) {
    for (LeadByteMarker* marker : Markers())
        marker->Forget(owner);
}

void RegisterLeadByteMarker(LeadByteMarker* marker) {
    Markers().push_back(marker);
}

} // namespace controls

namespace {

// Breaks a line at the current position whatever the character: nothing counts as a delimiter.
int CharacterWrapProc(LPSTR, int current, int, int action) {
    constexpr int kIsDelimiter = 2;
    return action == kIsDelimiter ? 0 : current;
}

// Bytes from 0x80 up never count as control characters, so a lead byte always goes through the
// limit check.
bool IsControlChar(UINT ch) {
    return ch < 0x80 && std::iscntrl(static_cast<int>(ch));
}

} // namespace

BEGIN_MESSAGE_MAP(CPrintOptionPropEdit, CEdit)
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
ON_CONTROL_REFLECT(EN_SETFOCUS, &ThisClass::OnFocusNotify)
END_MESSAGE_MAP()

void CPrintOptionPropEdit::SetCharacterWrap() {
    SendMessage(EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(&CharacterWrapProc));
}

CString CPrintOptionPropEdit::GetText() const {
    CString text;
    GetWindowText(text);
    return text;
}

void CPrintOptionPropEdit::ClipToLimit(CString& text) const {
    int limit = int(GetLimitText());
    // A double-byte character the limit would halve goes whole: half of one is no text at all.
    if (limit > 0 && limit < text.GetLength())
        text = text.Left(int(cp932::SafeCutLength(text.view(), std::size_t(limit))));
}

bool CPrintOptionPropEdit::IsReadOnly() const {
    return (GetStyle() & ES_READONLY) != 0;
}

BOOL CPrintOptionPropEdit::IsCharAllowed(UINT ch) {
    return (ch == '\n' && !m_bAllowLineFeed) ? FALSE : TRUE;
}

BOOL CPrintOptionPropEdit::CheckCharFitsLimit(UINT ch) {
    using namespace controls;
    if (IsControlChar(ch))
        return TRUE;
    // Deleting the selection first makes the length read below the length after the typed byte
    // replaces it; control bytes such as backspace return earlier and leave the selection alone.
    ReplaceSel("", FALSE);
    // The trail byte of a lead byte already judged gets the same answer: refused along with its
    // lead, or let in without a test.
    if (g_refusedLead.TakeTrail(m_hWnd, ch))
        return FALSE;
    if (g_acceptedLead.TakeTrail(m_hWnd, ch))
        return TRUE;
    int limit = int(GetLimitText());
    int length = GetWindowTextLength();
    // Example: with limit 10 and 9 bytes present, an ASCII byte fits (9+1) but a lead byte does
    // not (9+2), and its marker then refuses the trail byte as well. A limit of 0 or less counts
    // as no limit.
    int width = IsLeadByte(ch) ? 2 : 1;
    if (limit <= 0 || length + width <= limit) {
        if (width == 2)
            g_acceptedLead.Set(m_hWnd);
        return TRUE;
    }
    if (width == 2)
        g_refusedLead.Set(m_hWnd);
    ::MessageBeep(MB_ICONEXCLAMATION);
    return FALSE;
}

void CPrintOptionPropEdit::OnChar(UINT ch, UINT, UINT) {
    if (IsReadOnly())
        return;
    // The limit check runs first and deletes the selection for a printable byte, even when
    // IsCharAllowed then refuses that byte.
    if (CheckCharFitsLimit(ch) && IsCharAllowed(ch)) {
        Default();
        return;
    }
    ::MessageBeep(MB_ICONEXCLAMATION);
}

void CPrintOptionPropEdit::OnKeyDown(UINT, UINT, UINT) {
    // Any key press ends a pending double-byte character, so a marker does not outlive the
    // keystroke that set it.
    controls::ForgetLeadBytes(m_hWnd);
    Default();
}

void CPrintOptionPropEdit::OnKillFocus(CWnd*) {
    controls::ForgetLeadBytes(m_hWnd);
    Default();
}

void CPrintOptionPropEdit::OnFocusNotify() {
    SetSel(0, -1, FALSE);
}

BOOL CPrintOptionPropEdit::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // PasteWithinLimit returns 1 when the whole clipboard fits, and then the default paste runs;
    // otherwise it has already inserted what fits, or nothing, and the message stops here with
    // result 0.
    if (message == WM_PASTE && !PasteWithinLimit()) {
        if (result)
            *result = 0;
        return TRUE;
    }
    return CEdit::OnWndMsg(message, wParam, lParam, result);
}

CString CPrintOptionPropEdit::GetClipboardText() {
    CString text;
    if (!::IsClipboardFormatAvailable(CF_TEXT) || !::OpenClipboard(m_hWnd))
        return text;
    if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
        if (auto* bytes = static_cast<const char*>(::GlobalLock(data))) {
            // strnlen is bounded by the block size, so text without a terminator is not read past
            // the end of the block.
            text = CString(std::string(bytes, strnlen(bytes, ::GlobalSize(data))));
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return text;
}

// The edit reports its selection in bytes, so the selected characters are the bytes between the two
// ends (a double-byte character is never half selected).
int CPrintOptionPropEdit::GetSelectedByteCount() {
    int start = 0, end = 0;
    GetSel(start, end);
    return end > start ? end - start : 0;
}

BOOL CPrintOptionPropEdit::PasteWithinLimit() {
    CString clip = GetClipboardText();
    CString text = GetText();
    unsigned limit = GetLimitText();
    if (unsigned(text.GetLength()) + unsigned(clip.GetLength()) <= limit)
        return 1;
    // The room counts the selected bytes back in, since the paste replaces them. Example: limit
    // 10, text of 8 bytes with 2 selected, and a 5-byte clip: 8+5 > 10, so room is 10-8+2 = 4.
    long room = long(limit) - long(text.GetLength()) + long(GetSelectedByteCount());
    if (room <= 0)
        return 0;
    std::string_view bytes = clip.view();
    std::size_t n = std::size_t(room);
    if (n < bytes.size()) {
        // Walk C by characters: a byte that is the second half of a pair is no lead byte here.
        std::size_t i = 0;
        // Continuing the example with clip bytes a, L1 T1, L2 T2: a takes i to 1, the first pair
        // takes it to 3, and the second pair would reach 5 > 4, so n is 3. A lead byte at the very
        // end of the clip counts as one byte.
        while (i < n) {
            std::size_t step =
                (controls::IsLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size()) ? 2 : 1;
            if (i + step > n)
                break;
            i += step;
        }
        n = i;
    }
    ReplaceSel(CString(bytes.substr(0, n)), TRUE);
    return 0;
}

BEGIN_MESSAGE_MAP(CExtendEdit, CPrintOptionPropEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

int CExtendEdit::FilterChar(UINT, UINT, UINT) {
    return 1;
}

void CExtendEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (IsReadOnly())
        return;
    // FilterChar runs before CheckCharFitsLimit, so a filtered byte never deletes the selection;
    // IsCharAllowed, and with it the line-feed rule, is not consulted in this family.
    if (FilterChar(ch, repeat, flags) == 1 && CheckCharFitsLimit(ch)) {
        Default();
        return;
    }
    ::MessageBeep(MB_ICONEXCLAMATION);
}

int CCharacterEdit::FilterChar(UINT ch, UINT repeat, UINT flags) {
    if (!m_pfnCharTest)
        return 1;
    // Matched by address so that the test runs with this window's handle, and this edit's key
    // presses and focus changes then clear its marker.
    if (m_pfnCharTest == &RejectDoubleByteChar)
        return controls::RejectDoubleByteCharFor(m_hWnd, ch);
    // Any answer other than exactly 1 refuses the character.
    return m_pfnCharTest(ch, repeat, flags) == 1 ? 1 : 0;
}

namespace controls {

int RejectDoubleByteCharFor(HWND owner, UINT ch) {
    // Checked first, so a trail byte after a refused lead is refused; any other byte just clears
    // the marker and is judged on its own.
    if (g_rejectDoubleByte.TakeTrail(owner, ch))
        return 0;
    // Backspace always passes.
    if (ch == 8)
        return 1;
    if (IsLeadByte(ch)) {
        g_rejectDoubleByte.Set(owner);
        return 0;
    }
    return 1;
}

} // namespace controls

int RejectDoubleByteChar(UINT ch, UINT, UINT) {
    // Called from outside an edit, the marker belongs to no window in particular.
    static const HWND kAnyCaller = reinterpret_cast<HWND>(~std::uintptr_t(0));
    // The marker is shared with the calls from CCharacterEdit, and because TakeTrail clears it on
    // every call, the next byte tested by any caller drops it.
    return controls::RejectDoubleByteCharFor(kAnyCaller, ch);
}
