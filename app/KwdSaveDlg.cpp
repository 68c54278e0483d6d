#include "app/KwdSaveDlg.h"

#include "app/VarnexApp.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/ui/msgbox.h"
#include "resources/VarnexDialogs_Destinations.h"
#include "resources/VarnexStrings_App.h"

#include <filesystem>
#include <system_error>

using namespace varnex;

namespace {

constexpr const char* kSection = "Settings";
constexpr int kMaxFolderBytes = 259;
// Links followed before a chain is taken as it stands.
constexpr int kMaxLinkHops = 40;

CString DriveAndFolder(const CString& path) {
    char drive[_MAX_DRIVE] = {};
    char folder[_MAX_DIR] = {};
    _splitpath(path, drive, folder, nullptr, nullptr);
    return CString(drive) + folder;
}

// The file that a save to path writes: "." and ".." resolved, and symbolic links followed, also a
// last link whose target does not exist yet (the save creates that target).
std::filesystem::path SavedFile(const CString& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path file = fs::absolute(fs::path(hv::ToOsPath(path.view())), error);
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        const fs::path resolved = fs::weakly_canonical(file, error);
        if (error)
            return file.lexically_normal();
        file = resolved;
        if (!fs::is_symlink(fs::symlink_status(file, error)))
            break;
        const fs::path target = fs::read_symlink(file, error);
        if (error)
            break;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

// The settings file that every start without "Setting=" loads must not be written from here: ticked
// "send without the job window", it would send every later start at once, with no window left to
// untick it in.
bool IsOwnSettingsFile(const CString& path) {
    const CVarnexApp* app = GetVarnexApp();
    if (!app || app->m_strOwnSettingsFilePath.IsEmpty() || path.IsEmpty())
        return false;
    return SavedFile(path) == SavedFile(app->m_strOwnSettingsFilePath);
}

} // namespace

BEGIN_MESSAGE_MAP(CKwdSaveDlg, CFileDialog)
ON_BN_CLICKED(IDC_KWDSAVE_DIRECT, &CKwdSaveDlg::OnClickedDirect)
ON_BN_CLICKED(IDC_KWDSAVE_ORDER, &CKwdSaveDlg::OnClickedOrder)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CKwdSaveDlg::CKwdSaveDlg(BOOL openFileDialog, LPCTSTR defExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent)
    : CFileDialog(openFileDialog, defExt, fileName, flags, filter, parent) {
    RegisterDestinationResources();
    m_ofn.Flags |= OFN_ENABLETEMPLATE;
    m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_KWD_SAVE_EXTENSION);
}

void CKwdSaveDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_KWDSAVE_DIRECT, m_directBox);
    DDX_Control(pDX, IDC_KWDSAVE_ORDER, m_orderBox);
}

INT_PTR CKwdSaveDlg::DoModal() {
    CWinApp* app = AfxGetApp();
    CString folder;
    if (app) {
        folder = app->GetProfileString(kSection, "FILESAVEPATH", "");
        m_nDirect = int(app->GetProfileInt(kSection, "DIRECT", 1));
        m_nOrder = int(app->GetProfileInt(kSection, "ORDER", 0));
    }
    m_strInitialFolder = folder.Left(int(cp932::SafeCutLength(folder.view(), kMaxFolderBytes)));
    if (m_strInitialFolder.IsEmpty())
        if (CVarnexApp* varnex = GetVarnexApp())
            m_strInitialFolder = DriveAndFolder(varnex->m_strUserFilePath);
    m_ofn.lpstrInitialDir = m_strInitialFolder;
    if (CFileDialog::DoModal() != IDOK)
        return 0;
    if (app) {
        app->WriteProfileString(kSection, "FILESAVEPATH", DriveAndFolder(GetPathName()));
        app->WriteProfileInt(kSection, "DIRECT", m_nDirect);
        app->WriteProfileInt(kSection, "ORDER", m_nOrder);
    }
    return 1;
}

// Asked before the question whether an existing file is overwritten: the user who chose the program's
// own file hears why it cannot be, and chooses again in the same dialog, with the boxes as left.
BOOL CKwdSaveDlg::OnFileNameOK() {
    const CString chosen = GetPathName();
    if (!IsOwnSettingsFile(chosen))
        return FALSE;
    CString format;
    format.LoadString(IDS_APP_OWN_SETTINGS_FILE_REFUSED);
    CString text;
    text.Format(format, static_cast<LPCTSTR>(chosen));
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return TRUE;
}

BOOL CKwdSaveDlg::OnInitDialog() {
    CFileDialog::OnInitDialog();
    m_directBox.SetCheck(m_nDirect);
    m_orderBox.SetCheck(m_nOrder);
    m_nDirect = m_directBox.GetCheck();
    m_orderBox.EnableWindow(m_nDirect == BST_CHECKED);
    return TRUE;
}

void CKwdSaveDlg::OnClickedDirect() {
    m_nDirect = m_directBox.GetCheck();
    m_orderBox.EnableWindow(m_nDirect == BST_CHECKED);
}

void CKwdSaveDlg::OnClickedOrder() {
    m_nOrder = m_orderBox.GetCheck();
}

void CKwdSaveDlg::OnDestroy() {
    m_nDirect = m_directBox.GetCheck();
    m_nOrder = m_orderBox.GetCheck();
    CFileDialog::OnDestroy();
}
