/*
 * Lets the user pick a printer. The names either come with the dialog or are fetched by the
 * library's printer-list job whose id is in m_wJobId. That job's finished notification reads the
 * list it returns, appends the names and refills the list box. A list of one name or none ends the
 * dialog with OK straight away. Cancel also cancels the library job.
 */
#include "app/SelectPrinterDlg.h"

#include "comm/HVTSS_Diveriz.h"
#include "resources/VarnexDialogs_Destinations.h"

#include <cstring>

using namespace varnex;

namespace {

const UINT g_uQuorilMessage = ::RegisterWindowMessage("HV_QUORIL_UPLOAD_MESSAGE");
constexpr int kPrinterListBytes = 4096;

} // namespace

// The pointers point into the array's own strings and stay valid only while it is unchanged;
// {"A","B","C"} gives C, B, A.
std::vector<LPCTSTR> NamesLastFirst(const CStringArray& names) {
    std::vector<LPCTSTR> out;
    out.reserve(std::size_t(names.GetSize()));
    for (INT_PTR i = names.GetSize() - 1; i >= 0; --i)
        out.push_back(names[i].GetString());
    return out;
}

BEGIN_MESSAGE_MAP(CSelectPrinterDlg, CDialog)
ON_LBN_SELCHANGE(IDC_SELPRINTER_LIST, &CSelectPrinterDlg::OnSelChange)
ON_REGISTERED_MESSAGE(g_uQuorilMessage, &CSelectPrinterDlg::OnPrinterListMessage)
END_MESSAGE_MAP()

CSelectPrinterDlg::CSelectPrinterDlg(CWnd* parent) : CDialog(IDD_SELECT_PRINTER, parent) {
    RegisterDestinationResources();
}

void CSelectPrinterDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_okButton);
    DDX_Control(pDX, IDC_SELPRINTER_LIST, m_list);
    DDX_LBString(pDX, IDC_SELPRINTER_LIST, m_strSelected);
}

void CSelectPrinterDlg::FillList() {
    m_list.ResetContent();
    m_list.AddStrings(NamesLastFirst(m_printerNames).data(), int(m_printerNames.GetSize()));
    m_list.SetCurSel(0);
}

BOOL CSelectPrinterDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FillList();
    if (m_list.GetCount() <= 1) {
        // UpdateData fills the selected text from the selected row before the dialog ends.
        UpdateData(TRUE);
        EndDialog(IDOK);
        return TRUE;
    }
    // The names came with the dialog: nothing is being fetched any more, and the line saying so goes,
    // as it goes when the dialog's own query has filled the list.
    m_strStatus.Empty();
    SetDlgItemText(IDC_SELPRINTER_STATUS, m_strStatus);
    m_okButton.EnableWindow(m_list.GetCurSel() >= 0);
    return TRUE;
}

void CSelectPrinterDlg::OnSelChange() {
    m_okButton.EnableWindow(m_list.GetCurSel() >= 0);
}

void CSelectPrinterDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // OK is refused with a message while no row is selected.
    if (m_list.GetCurSel() < 0) {
        AfxMessageBox(IDS_SELECT_PRINTER, MB_OK | MB_ICONHAND);
        return;
    }
    EndDialog(IDOK);
}

void CSelectPrinterDlg::OnCancel() {
    QuorilCancel(m_wJobId);
    EndDialog(IDCANCEL);
}

LRESULT CSelectPrinterDlg::OnPrinterListMessage(WPARAM wParam, LPARAM lParam) {
    // Progress messages are ignored; only the finished kind carries the list.
    if (LOWORD(wParam) != kQuorilKindFinished)
        return 0;
    m_strStatus.Empty();
    SetDlgItemText(IDC_SELPRINTER_STATUS, m_strStatus);
    UpdateData(FALSE);
    // The extra zeroed byte keeps the buffer terminated even when the library fills all 4096
    // bytes.
    char buffer[kPrinterListBytes + 1] = {};
    // A nonzero code or a failed read shows an error and leaves the list as it was.
    if (lParam != 0 || !QuorilGetPrinterList(m_wJobId, buffer, kPrinterListBytes)) {
        AfxMessageBox(IDS_PRINTER_LIST_FAILED, MB_OK | MB_ICONHAND);
        return 0;
    }
    m_okButton.EnableWindow(TRUE);
    // The names are NUL-separated, and the list ends at an empty name or the end of the buffer:
    // "A\0B\0\0" adds A and B after any names already held.
    for (const char* name = buffer; *name && name < buffer + kPrinterListBytes; name += std::strlen(name) + 1)
        m_printerNames.Add(name);
    FillList();
    m_okButton.EnableWindow(m_list.GetCurSel() >= 0);
    return 0;
}
