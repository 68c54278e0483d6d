#pragma once
// Adapters through which option-page buttons open a colour-substitution or coating-colour dialog of
// a separate library: the page hands over the text of an edit control and takes the edited text
// back. One adapter lives for one button press; it holds no state between presses.

#include "platform/base/CString.h"
#include "platform/base/wintypes.h"

#include <cstddef>
#include <string_view>

class CWnd;

class CHVDialogUtils {
public:
    // The libraries write their answer, terminating zero included, into a buffer of this size.
    static constexpr std::size_t kOutputBufferSize = 2052;

    CHVDialogUtils();
    virtual ~CHVDialogUtils();
    CHVDialogUtils(const CHVDialogUtils&) = delete;
    CHVDialogUtils& operator=(const CHVDialogUtils&) = delete;

    // Hands the log folder to the library when there is one (a non-zero answer ends the run), then
    // shows the dialog in mode 0 (a new text when the text is empty, else the text to edit).
    virtual int Run(CWnd* parent);
    virtual CString GetText();
    virtual void SetText(const CString& text);
    virtual int SetLogFolderPath(const CString& folder) = 0;
    virtual int DisplayDialog(CWnd* parent, int mode) = 0;

    // The text a library answered in its buffer: up to its first zero, and never beyond the
    // buffer; a buffer without a zero is cut before its last byte without splitting a
    // double-byte character.
    static CString TextFromOutputBuffer(const char* buffer);
    // Whether the outside library named in that string is installed in the program's folder (the
    // only place it is loaded from); a page greys the button of a library that is not there.
    static bool IsLibraryInstalled(UINT fileNameId);

protected:
    // After a library call: result 0 with the changed byte set takes the buffer's text.
    int TakeAnswer(int result, const char* buffer);
    // An outside library, from the program's folder only; null when missing.
    static HMODULE LoadNamedLibrary(UINT fileNameId);
    // An entry point of the loaded outside library, its name from the string table; null when the
    // library or the entry point is missing.
    FARPROC FindEntryPoint(UINT nameId) const;

    CString m_strLogFolder;
    DWORD m_locale;
    CString m_strSpotColorFolder;
    CString m_strText;
    BYTE m_changed = 0;
    HMODULE m_hLibrary = nullptr;
};

// A page button's press: the edit's text goes to the adapter's dialog; when the dialog answers 0
// the adapter's text (changed or not) is written back into the edit and into text. The adapter is
// deleted at the end (an outside library is unloaded with it). A missing edit or adapter does
// nothing.
void EditTextWithDialogLibrary(CWnd* edit, CString& text, CHVDialogUtils* adapter, CWnd* page);
