/*
 * Lets the user choose between an automatic job name and a typed one with two radio buttons.
 * OnInitDialog picks the radio from whether m_strJobName is empty, UpdateControls enables the edit
 * only for the typed choice, and UpdateOkButton disables OK while a typed name is empty. OnOK
 * writes the result back to m_strJobName, empty for the automatic choice.
 */
#include "app/JobNameSettingDlg.h"

#include "platform/ui/ddx.h"
#include "platform/ui/msgbox.h"
#include "resources/VarnexDialogs_Sending.h"

using namespace varnex;

BEGIN_MESSAGE_MAP(CJobNameSettingDlg, CDialog)
ON_BN_CLICKED(IDC_JOBNAME_AUTOMATIC, &CJobNameSettingDlg::UpdateControls)
ON_BN_CLICKED(IDC_JOBNAME_TYPED, &CJobNameSettingDlg::UpdateControls)
ON_EN_CHANGE(IDC_JOBNAME_EDIT, &CJobNameSettingDlg::UpdateOkButton)
END_MESSAGE_MAP()

CJobNameSettingDlg::CJobNameSettingDlg(CWnd* parent) : CDialog(IDD_JOB_NAME, parent) {
    RegisterSendingResources();
}

void CJobNameSettingDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_JOBNAME_EDIT, m_strEdit);
    DDV_MaxChars(pDX, m_strEdit, kMaxJobName);
}

BOOL CJobNameSettingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_strJobName.IsEmpty()) {
        CheckRadioButton(IDC_JOBNAME_AUTOMATIC, IDC_JOBNAME_TYPED, IDC_JOBNAME_AUTOMATIC);
    } else {
        CheckRadioButton(IDC_JOBNAME_AUTOMATIC, IDC_JOBNAME_TYPED, IDC_JOBNAME_TYPED);
        SetDlgItemText(IDC_JOBNAME_EDIT, m_strJobName);
    }
    // Needed because setting the radios from code sends no click notifications, which otherwise
    // run this.
    UpdateControls();
    return TRUE;
}

void CJobNameSettingDlg::UpdateControls() {
    GetDlgItem(IDC_JOBNAME_EDIT)->EnableWindow(IsDlgButtonChecked(IDC_JOBNAME_TYPED) == BST_CHECKED);
    UpdateOkButton();
}

void CJobNameSettingDlg::UpdateOkButton() {
    BOOL enable = TRUE;
    if (IsDlgButtonChecked(IDC_JOBNAME_AUTOMATIC) != BST_CHECKED) {
        CString text;
        GetDlgItemText(IDC_JOBNAME_EDIT, text);
        enable = !text.IsEmpty();
    }
    GetDlgItem(IDOK)->EnableWindow(enable);
}

void CJobNameSettingDlg::OnOK() {
    m_strJobName.Empty();
    if (IsDlgButtonChecked(IDC_JOBNAME_TYPED) == BST_CHECKED)
        GetDlgItemText(IDC_JOBNAME_EDIT, m_strJobName);
    // Over kMaxJobName characters the dialog stays open, with a message and the focus in the edit.
    if (m_strJobName.GetLength() <= kMaxJobName) {
        CDialog::OnOK();
        return;
    }
    CString text;
    text.Format(IDS_JOBNAME_TOO_LONG, kMaxJobName);
    AfxMessageBox(text, MB_OK);
    GotoDlgCtrl(GetDlgItem(IDC_JOBNAME_EDIT));
}
