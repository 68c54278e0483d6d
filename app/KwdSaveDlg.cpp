#include "app/KwdSaveDlg.h"

#include "app/VarnexApp.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "resources/VarnexDialogs_Destinations.h"

using namespace varnex;

namespace {

constexpr const char* kSection = "Settings";
constexpr int kMaxFolderBytes = 259;

CString DriveAndFolder(const CString& path) {
    char drive[_MAX_DRIVE] = {};
    char folder[_MAX_DIR] = {};
    _splitpath(path, drive, folder, nullptr, nullptr);
    return CString(drive) + folder;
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
