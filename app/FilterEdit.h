#pragma once
// An edit control that filters the characters typed into it and tests its text when the focus
// leaves it; a refused text keeps the focus in the edit. Derived classes decide through
// IsCharAllowed and IsTextValid (the base accepts everything).

#include "platform/ui/afxwin.h"

#include <memory>

class CFilterEdit : public CEdit {
public:
    CFilterEdit() = default;

    // 1 accepts the typed character.
    virtual int IsCharAllowed(UINT ch, UINT repeat, UINT flags);
    // 1 accepts the text when the focus leaves.
    virtual int IsTextValid(const CString& text);

    // FALSE: an empty text keeps the focus.
    void SetAllowEmpty(BOOL allow) { m_nAllowEmpty = allow ? 1 : 0; }
    // Shown (exclamation icon) when a character or the text is refused; empty: no message.
    void SetCharMessage(LPCTSTR text) { m_strCharMessage = text; }
    void SetTextMessage(LPCTSTR text) { m_strTextMessage = text; }
    // Controls to which the focus may move without the text being tested (a Cancel button).
    void SetExemptControls(const int* ids, int count);
    // At most decimals digits after the decimal point (0: no test); the text of string
    // labelStringId names the field in the message (below 0: no message).
    void SetDecimals(int decimals, int labelStringId);

    // Digits after the decimal point of a number written as [+|-]digits[.digits], counted up to
    // the first character that breaks that form.
    static int CountDecimals(const CString& text);

    int m_nAllowEmpty = 1;
    CString m_strCharMessage;
    CString m_strTextMessage;
    std::unique_ptr<int[]> m_pExemptIds;
    int m_nExemptCount = 0;
    int m_nDecimals = 0;
    int m_nLabelStringId = -1;

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnKillFocus(CWnd* next);
    BOOL PassesDecimals();
    void KeepFocus();
    DECLARE_MESSAGE_MAP()
};
