/*
 * Wraps a dialog held in an external library. The adapter holds the text being edited, the log and
 * spot-colour folders copied from the sheet at construction, and a library handle it frees on
 * destruction. TakeAnswer copies the output buffer into the text only when the call returned 0 and
 * m_changed is non-zero. EditTextWithDialogLibrary seeds an adapter with the edit's text and
 * writes the answer back only when Run returns 0.
 */
#include "pages/color/HVDialogUtils.h"

#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/base/module.h"
#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cstring>
#include <memory>

CHVDialogUtils::CHVDialogUtils() : m_locale(DWORD(hv::GetUiLanguage())) {
    if (g_pPrintOptionSheet) {
        m_strLogFolder = g_pPrintOptionSheet->GetLogFolderPath();
        m_strSpotColorFolder = g_pPrintOptionSheet->GetSpotColorFolderPath();
    }
}

CHVDialogUtils::~CHVDialogUtils() {
    if (m_hLibrary)
        FreeLibrary(m_hLibrary);
}

int CHVDialogUtils::Run(CWnd* parent) {
    if (!m_strLogFolder.IsEmpty()) {
        // A non-zero result from setting the log folder is returned as Run's result, and the
        // dialog is not shown.
        const int result = SetLogFolderPath(m_strLogFolder);
        if (result != 0)
            return result;
    }
    return DisplayDialog(parent, 0);
}

CString CHVDialogUtils::GetText() {
    return m_strText;
}

void CHVDialogUtils::SetText(const CString& text) {
    m_strText = text;
}

CString CHVDialogUtils::TextFromOutputBuffer(const char* buffer) {
    std::size_t length = strnlen(buffer, kOutputBufferSize);
    // A buffer with no terminator within kOutputBufferSize bytes is cut to the length
    // SafeCutLength allows for CP932 text within one byte less.
    if (length == kOutputBufferSize)
        length = cp932::SafeCutLength(std::string_view(buffer, kOutputBufferSize), kOutputBufferSize - 1);
    return CString(buffer, int(length));
}

int CHVDialogUtils::TakeAnswer(int result, const char* buffer) {
    if (result == 0 && m_changed != 0)
        m_strText = TextFromOutputBuffer(buffer);
    return result;
}

bool CHVDialogUtils::IsLibraryInstalled(UINT fileNameId) {
    CString name;
    if (!name.LoadString(fileNameId))
        return false;
    const CString file = hv::LibraryFileName(name);
    return !file.IsEmpty() && PathFileExists(hv::GetProgramFolder() + file);
}

HMODULE CHVDialogUtils::LoadNamedLibrary(UINT fileNameId) {
    CString name;
    if (!name.LoadString(fileNameId) || name.IsEmpty())
        return nullptr;
    return LoadLibraryA(name);
}

FARPROC CHVDialogUtils::FindEntryPoint(UINT nameId) const {
    if (!m_hLibrary)
        return nullptr;
    CString name;
    if (!name.LoadString(nameId) || name.IsEmpty())
        return nullptr;
    return GetProcAddress(m_hLibrary, name);
}

void EditTextWithDialogLibrary(CWnd* edit, CString& text, CHVDialogUtils* adapter, CWnd* page) {
    // Ownership is taken first, so the adapter is deleted on every return, the early ones
    // included.
    std::unique_ptr<CHVDialogUtils> owned(adapter);
    if (!edit || !edit->GetSafeHwnd() || !owned)
        return;
    edit->GetWindowText(text);
    owned->SetText(text);
    if (owned->Run(page) == 0) {
        text = owned->GetText();
        edit->SetWindowText(text);
    }
}
