/*
 * Implements CPrintOptionSettingSheet as a small modal dialog from a template registered in code,
 * showing the first document's path and the same-settings check box. The constructor keeps only
 * the caption and a reference to the file list and ignores its other arguments.
 * SetupForPrintOption returns TRUE and SetStartPage FALSE without doing anything. The check box
 * state goes from m_nSameSettings into the dialog in OnInitDialog and back out in OnOK.
 */
#include "app/JobWindowStandIn.h"

#include "app/FileTypeChecker.h"
#include "platform/ui/controls.h"
#include "platform/ui/winuser.h"
#include "resources/VarnexStrings.h"

namespace {

void RegisterTemplate() {
    // The static initialiser runs the registration once per process, however many sheets are
    // built.
    static const bool registered = [] {
        static const hv::DialogTemplate kTemplates[] = {
            {IDD_JOB_WINDOW_STAND_IN,
             "ジョブ設定",
             DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
             0,
             0,
             260,
             70,
             "MS UI Gothic",
             9,
             {{-1, WC_STATIC, "ファイル：", SS_LEFT, 7, 9, 40, 8},
              {IDC_JOB_FILE_NAME, WC_STATIC, "", SS_LEFT | SS_NOPREFIX, 50, 9, 203, 8},
              {IDC_JOB_SAME_SETTINGS, WC_BUTTON, "以降のファイルを同じ設定でプリント", BS_AUTOCHECKBOX | WS_TABSTOP, 7,
               27, 200, 10},
              {IDOK, WC_BUTTON, "プリント", BS_DEFPUSHBUTTON | WS_TABSTOP, 149, 49, 50, 14},
              {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 203, 49, 50, 14}}},
        };
        hv::RegisterDialogTemplates(varnex::kModuleName, hv::kLanguageJapanese, kTemplates);
        return true;
    }();
    (void)registered;
}

} // namespace

CPrintOptionSettingSheet::CPrintOptionSettingSheet(LPCTSTR caption, int, CPrintSetting&, CStringArray& files,
                                                   CServerInfoArray&, int, LPCTSTR, LPCTSTR, LPCTSTR, LPCTSTR, LPCTSTR,
                                                   CWnd* parent, UINT)
    : CDialog(IDD_JOB_WINDOW_STAND_IN, parent), m_strCaption(caption), m_files(files) {
    RegisterTemplate();
}

BOOL CPrintOptionSettingSheet::SetupForPrintOption(int, ddb::CPrintOption*, ddb::CPrintOptionTemplate*, ddb::CJobInfo*,
                                                   int, const int*, int, void*, void*, int, int) {
    return TRUE;
}

BOOL CPrintOptionSettingSheet::SetStartPage(int) {
    return FALSE;
}

CString CPrintOptionSettingSheet::GetFileNameText() const {
    return m_files.GetSize() > 0 ? m_files[0] : CString();
}

ULONGLONG CPrintOptionSettingSheet::GetTotalFileSize() const {
    CStringArray files;
    // Takes the first file, and the others only while m_nSameSettings is set; example: three files
    // with the flag unset sum the first file's size alone.
    for (INT_PTR i = 0; i < m_files.GetSize() && (i == 0 || m_nSameSettings); ++i)
        files.Add(m_files[i]);
    return ::GetTotalFileSize(files);
}

BOOL CPrintOptionSettingSheet::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    SetDlgItemText(IDC_JOB_FILE_NAME, GetFileNameText());
    CheckDlgButton(IDC_JOB_SAME_SETTINGS, m_nSameSettings ? BST_CHECKED : BST_UNCHECKED);
    if (CWnd* same = GetDlgItem(IDC_JOB_SAME_SETTINGS))
        same->EnableWindow(m_files.GetSize() > 1);
    return TRUE;
}

void CPrintOptionSettingSheet::OnOK() {
    m_nSameSettings = IsDlgButtonChecked(IDC_JOB_SAME_SETTINGS) == BST_CHECKED ? 1 : 0;
    EndDialog(IDOK);
}
