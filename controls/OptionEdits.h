#pragma once
// The text boxes of the option pages. They keep their text within the control's byte limit (code
// page 932 bytes) whether the user types, pastes or commits input-method text, never splitting a
// double-byte character; they select their whole text when they take the focus. The CExtendEdit
// family adds a per-character filter that runs before the limit, so a refused character never
// deletes the selection. The pages read and write the text; the controls know no option keys.

#include "platform/ui/afxwin.h"

class CPrintOptionPropEdit : public CEdit {
public:
    CPrintOptionPropEdit() = default;

    // Wraps a multi-line box at any character rather than at blanks.
    void SetCharacterWrap();
    CString GetText() const;
    // Cuts text to the control's limit when the limit is positive and the text longer.
    void ClipToLimit(CString& text) const;

    virtual BOOL PasteWithinLimit();
    virtual CString GetClipboardText();
    virtual int GetSelectedByteCount();
    virtual BOOL IsCharAllowed(UINT ch);

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // 0: a typed line feed is refused.
    int m_bAllowLineFeed = 1;

protected:
    // The byte fits within the limit; the selection is deleted first (for every printable byte).
    BOOL CheckCharFitsLimit(UINT ch);
    bool IsReadOnly() const;
    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    void OnKillFocus(CWnd* next);
    void OnFocusNotify();
    DECLARE_MESSAGE_MAP()
};

class CExtendEdit : public CPrintOptionPropEdit {
public:
    // 1 accepts the character; the base accepts every one.
    virtual int FilterChar(UINT ch, UINT repeat, UINT flags);

    // Digits allowed after the decimal point (0: any number); the number edit reads it.
    int m_nMaxDecimals = 0;

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()
};

// The character test a page gives a CCharacterEdit: 1 accepts.
using CharTestFn = int (*)(UINT ch, UINT repeat, UINT flags);

class CCharacterEdit : public CExtendEdit {
public:
    int FilterChar(UINT ch, UINT repeat, UINT flags) override;
    // Set by the page before the box takes input; null accepts every character.
    CharTestFn m_pfnCharTest = nullptr;
};

// A character test that lets only single-byte characters through (both bytes of a double-byte
// character are refused).
int RejectDoubleByteChar(UINT ch, UINT repeat, UINT flags);

namespace controls {

// Remembers a double-byte character whose first byte an edit refused, so that its second byte is
// refused too. The marker belongs to one window and to the very next byte: a key press, a focus
// change or a byte that cannot be a second byte forgets it, so a refused first byte never swallows
// the next keystroke.
class LeadByteMarker {
public:
    void Set(HWND owner) { owner_ = owner; }
    void Clear() { owner_ = nullptr; }
    void Forget(HWND owner) {
        if (owner_ == owner)
            owner_ = nullptr;
    }
    bool IsSet() const { return owner_ != nullptr; }
    // True (and forgotten) when ch is the second byte of the refused character of owner.
    bool TakeTrail(HWND owner, UINT ch);

private:
    HWND owner_ = nullptr;
};

// Forgets the markers that belong to owner (a key went down, the focus left). Every marker of an
// edit kind registers itself once.
void ForgetLeadBytes(HWND owner);
void RegisterLeadByteMarker(LeadByteMarker* marker);
bool IsLeadByte(UINT ch);
// RejectDoubleByteChar for the edit owner, whose marker its key presses and focus changes clear.
int RejectDoubleByteCharFor(HWND owner, UINT ch);
bool IsTrailByte(UINT ch);

} // namespace controls
