#pragma once
// Common dialogs: open and save file, folder picker, colour picker. The driver plays the user
// (driver.h); the layer keeps the platform's rules around the answer:
//   - open with OFN_ALLOWMULTISELECT hands back "folder\0name\0name\0\0" in the caller's buffer
//     (a single file as its full path); a selection that does not fit into m_ofn.nMaxFile bytes
//     ends the dialog as cancelled (the platform's FNERR_BUFFERTOOSMALL);
//   - OFN_FILEMUSTEXIST / OFN_PATHMUSTEXIST: a name that does not exist cannot be confirmed (the
//     scripted user fails);
//   - save: a name without an extension gets lpstrDefExt; with OFN_OVERWRITEPROMPT an existing
//     file is confirmed in a Yes/No box ("<name> は既に存在します。\n上書きしますか?"), and No
//     lets the user choose again;
//   - CFileDialog::OnFileNameOK looks at a choice before that question and may refuse it.
// Paths are CP932 as everywhere; the folder and a name are joined with the separator the folder
// uses ('/' or '\').

#include "platform/base/CString.h"
#include "platform/ui/dialog.h"

#include <vector>

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

struct OPENFILENAME {
    DWORD lStructSize = sizeof(OPENFILENAME);
    HWND hwndOwner = nullptr;
    LPCSTR lpstrFilter = nullptr; // pairs of '\0'-ended texts, ended by an empty one
    DWORD nFilterIndex = 0;       // 1-based
    LPSTR lpstrFile = nullptr;    // in: initial name; out: the choice
    DWORD nMaxFile = 0;
    LPSTR lpstrFileTitle = nullptr;
    DWORD nMaxFileTitle = 0;
    LPCSTR lpstrInitialDir = nullptr;
    LPCSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
    WORD nFileOffset = 0;
    WORD nFileExtension = 0;
    LPCSTR lpstrDefExt = nullptr;
    LPCSTR lpTemplateName = nullptr; // with OFN_ENABLETEMPLATE: MAKEINTRESOURCE(id) of the extension
};

BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);
DWORD CommDlgExtendedError();

// With OFN_ENABLETEMPLATE the dialog's extension template (check boxes under the standard
// controls) becomes a window attached to the CFileDialog object while the user chooses: its
// OnInitDialog, message map and OnDestroy run as they would inside the platform's dialog, and the
// driver gets the window to act on (FileDialogRequest::extension).
class CFileDialog : public CDialog {
public:
    // filter: "Text (*.txt)|*.txt|All (*.*)|*.*||" as the class library takes it.
    explicit CFileDialog(BOOL openFileDialog, LPCTSTR defExt = nullptr, LPCTSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                         CWnd* parent = nullptr);
    ~CFileDialog() override;

    OPENFILENAME m_ofn;
    INT_PTR DoModal() override; // IDOK or IDCANCEL

    CString GetPathName() const; // the first chosen path
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

protected:
    // Looks at the choice (GetPathName and the others read it) before the dialog ends and before an
    // existing file's overwrite question: TRUE refuses it, and the user chooses again in the dialog,
    // which stays open. Whoever refuses tells the user why.
    virtual BOOL OnFileNameOK() { return FALSE; }

    BOOL m_bOpenFileDialog;
    CString m_strFilter; // '|' turned into '\0'
    CString m_strDefExt;
    CString m_strTitle;
    std::vector<char> m_fileBuffer;
    std::vector<CString> m_paths;
};

// Folder picker: TRUE and the chosen folder when the user confirms.
BOOL BrowseForFolderPath(HWND owner, LPCSTR title, LPCSTR initialFolder, CString& folder);

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;
constexpr DWORD CC_PREVENTFULLOPEN = 0x00000004;
constexpr DWORD CC_ANYCOLOR = 0x00000100;
constexpr DWORD CC_SOLIDCOLOR = 0x00000080;

struct CHOOSECOLOR {
    DWORD lStructSize = sizeof(CHOOSECOLOR);
    HWND hwndOwner = nullptr;
    COLORREF rgbResult = 0;
    COLORREF* lpCustColors = nullptr; // 16 colours
    DWORD Flags = 0;
};
BOOL ChooseColor(CHOOSECOLOR* cc);

class CColorDialog : public CDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    CHOOSECOLOR m_cc;
    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void SetCurrentColor(COLORREF color) {
        m_cc.rgbResult = color;
        m_cc.Flags |= CC_RGBINIT;
    }

private:
    COLORREF m_custom[16] = {};
};
