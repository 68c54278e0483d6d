/*
 * Filters an edit control's input in two stages: OnChar passes each typed character to
 * IsCharAllowed and lets the default handling insert it only on 1, and OnKillFocus tests the whole
 * text when the focus leaves. The leave test runs in a fixed order: exempt target controls, then
 * the decimal count, then the empty-text rule, then IsTextValid. The first refusal beeps and pulls
 * the focus back. The setters fill the fields that these handlers read.
 */
#include "app/FilterEdit.h"

#include "resources/VarnexDialogs_About.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CFilterEdit, CEdit)
ON_WM_CHAR()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

int CFilterEdit::IsCharAllowed(UINT, UINT, UINT) {
    return 1;
}

int CFilterEdit::IsTextValid(const CString&) {
    return 1;
}

// Copies the ids, so the caller's array need not outlive the call; a null array or a count of 0 or
// less leaves no exempt control.
void CFilterEdit::SetExemptControls(const int* ids, int count) {
    m_pExemptIds.reset();
    m_nExemptCount = 0;
    if (!ids || count <= 0)
        return;
    m_pExemptIds = std::make_unique<int[]>(std::size_t(count));
    std::copy(ids, ids + count, m_pExemptIds.get());
    m_nExemptCount = count;
}

void CFilterEdit::SetDecimals(int decimals, int labelStringId) {
    m_nDecimals = decimals;
    m_nLabelStringId = labelStringId;
}

// Example: "-12.345x" skips the sign and "12", finds the point, counts 3 digits and stops at 'x';
// ".5" gives 1, and "12" or "abc" give 0.
int CFilterEdit::CountDecimals(const CString& text) {
    const std::string_view s = text.view();
    std::size_t i = 0;
    auto digit = [&](std::size_t at) { return at < s.size() && s[at] >= '0' && s[at] <= '9'; };
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    while (digit(i))
        ++i;
    if (i >= s.size() || s[i] != '.')
        return 0;
    int count = 0;
    for (++i; digit(i); ++i)
        ++count;
    return count;
}

void CFilterEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (IsCharAllowed(ch, repeat, flags) == 1) {
        Default();
        return;
    }
    ::MessageBeep(MB_ICONEXCLAMATION);
    if (!m_strCharMessage.IsEmpty())
        AfxMessageBox(m_strCharMessage, MB_OK | MB_ICONEXCLAMATION);
}

void CFilterEdit::OnKillFocus(CWnd* next) {
    // With no window gaining the focus there is nothing to match against the exempt list, and the
    // text is let go untested.
    if (!next) {
        Default();
        return;
    }
    const int nextId = next->GetDlgCtrlID();
    for (int i = 0; i < m_nExemptCount; ++i) {
        if (m_pExemptIds[std::size_t(i)] == nextId) {
            Default();
            return;
        }
    }
    if (!PassesDecimals()) {
        ::MessageBeep(MB_ICONEXCLAMATION);
        KeepFocus();
        return;
    }
    CString text;
    GetWindowText(text);
    if (text.IsEmpty() && m_nAllowEmpty == 0) {
        ::MessageBeep(MB_ICONEXCLAMATION);
        SetFocus();
        return;
    }
    if (IsTextValid(text) == 1) {
        Default();
        return;
    }
    ::MessageBeep(MB_ICONEXCLAMATION);
    if (!m_strTextMessage.IsEmpty())
        AfxMessageBox(m_strTextMessage, MB_OK | MB_ICONEXCLAMATION);
    KeepFocus();
}

BOOL CFilterEdit::PassesDecimals() {
    if (m_nDecimals == 0)
        return TRUE;
    CString text;
    GetWindowText(text);
    if (CountDecimals(text) <= m_nDecimals)
        return TRUE;
    if (m_nLabelStringId >= 0) {
        CString label;
        label.LoadString(UINT(m_nLabelStringId));
        CString message;
        message.Format(varnex::IDS_FILTER_EDIT_DECIMALS, label);
        AfxMessageBox(message, MB_OK);
    }
    KeepFocus();
    return FALSE;
}

void CFilterEdit::KeepFocus() {
    SetFocus();
    SetSel(0, -1);
    SendMessage(EM_SCROLLCARET);
}
