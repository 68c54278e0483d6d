/*
 * Shows the destinations of the array the caller puts in m_pDestinations and edits that array in
 * step with the list box: a row and an array entry share one index throughout. Add and Edit go
 * through CServerInfoDlg, and Delete removes the same index from both the list and the array.
 * Refresh is the only place that enables Edit and Delete and fills the address and printer fields
 * from the selected entry, so every change of list or selection ends with it. OK and Cancel both
 * store the chosen name in m_strDestinationName for GetSelectedName.
 */
#include "app/ServerConfigDlg.h"

#include "app/DestinationChoice.h"
#include "app/ServerInfoDlg.h"
#include "resources/VarnexDialogs_Destinations.h"

using namespace varnex;

// Every " Server" is removed first; with more than one printer that is all. With one printer the
// text is cut after its second "/" level. For example, "Main Server/P1/x" becomes "Main/P1/x" and
// then "Main/P1". "Main/P1" stays as it is, "Main/" becomes "Main", and a text with no slash is
// returned whole.
CString DestinationPrinterText(const CServerInfo& destination) {
    CString text = destination.GetPrinterName();
    text.Replace(" Server", "");
    if (destination.GetPrinterCount() > 1)
        return text;
    const int slash = text.Find('/');
    if (slash >= 0 && slash + 1 < text.GetLength()) {
        const CString rest = text.Mid(slash + 1);
        const int next = rest.Find('/');
        return text.Left(slash + 1) + (next >= 0 ? rest.Left(next) : rest);
    }
    return slash >= 0 ? text.Left(slash) : text;
}

// A selection change in the list only refreshes the buttons and fields.
BEGIN_MESSAGE_MAP(CServerConfigDlg, CDialog)
ON_BN_CLICKED(IDC_SERVERCFG_ADD, &CServerConfigDlg::OnAdd)
ON_BN_CLICKED(IDC_SERVERCFG_EDIT, &CServerConfigDlg::OnEdit)
ON_BN_CLICKED(IDC_SERVERCFG_DELETE, &CServerConfigDlg::OnDelete)
ON_LBN_SELCHANGE(IDC_SERVERCFG_LIST, &CServerConfigDlg::Refresh)
END_MESSAGE_MAP()

CServerConfigDlg::CServerConfigDlg(LPCTSTR destinationName, CWnd* parent)
    : CDialog(IDD_SERVER_CONFIG, parent), m_strDestinationName(destinationName) {
    RegisterDestinationResources();
}

void CServerConfigDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SERVERCFG_ADD, m_addButton);
    DDX_Control(pDX, IDC_SERVERCFG_EDIT, m_editButton);
    DDX_Control(pDX, IDC_SERVERCFG_DELETE, m_deleteButton);
    DDX_Control(pDX, IDC_SERVERCFG_LIST, m_list);
    DDX_Control(pDX, IDC_SERVERCFG_ADDRESS, m_addressField);
    DDX_Control(pDX, IDC_SERVERCFG_PRINTER, m_printerField);
    DDX_Text(pDX, IDC_SERVERCFG_ADDRESS, m_strAddress);
    DDX_Text(pDX, IDC_SERVERCFG_PRINTER, m_strPrinter);
}

BOOL CServerConfigDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CRect listRect, deleteRect;
    // GetWindowRect gives screen coordinates, so both rectangles are converted to client
    // coordinates before the Delete button is moved. The button keeps its x position, and its
    // bottom is aligned with the list's bottom.
    m_list.GetWindowRect(&listRect);
    m_deleteButton.GetWindowRect(&deleteRect);
    ScreenToClient(&listRect);
    ScreenToClient(&deleteRect);
    m_deleteButton.SetWindowPos(nullptr, deleteRect.left, listRect.bottom - deleteRect.Height(), 0, 0,
                                SWP_NOSIZE | SWP_NOZORDER);
    // Rows are added in array order because Refresh, OnEdit and OnDelete use the list index
    // directly as the array index.
    if (m_pDestinations)
        for (INT_PTR i = 0; i < m_pDestinations->GetSize(); ++i)
            m_list.AddString((*m_pDestinations)[i].GetDestinationName());
    // Without an array no row is selected (-1); otherwise FindDestinationEntry's result for the
    // current destination is used as the row.
    m_list.SetCurSel(m_pDestinations ? FindDestinationEntry(*m_pDestinations, m_strDestinationName, false) : -1);
    Refresh();
    return TRUE;
}

void CServerConfigDlg::Refresh() {
    const int selected = m_list.GetCurSel();
    // A selection beyond the end of the array counts as no selection, as does a missing array.
    const bool valid = selected >= 0 && m_pDestinations && selected < int(m_pDestinations->GetSize());
    m_editButton.EnableWindow(valid);
    m_deleteButton.EnableWindow(valid);
    if (valid) {
        const CServerInfo& destination = (*m_pDestinations)[selected];
        m_strAddress = destination.GetServerAddress();
        m_strPrinter = DestinationPrinterText(destination);
    } else {
        // With no valid selection the address field shows a resource text and the printer field
        // stays empty.
        m_strAddress.LoadString(IDS_SERVERCFG_NO_DESTINATION);
        m_strPrinter.Empty();
    }
    UpdateData(FALSE);
}

void CServerConfigDlg::OnAdd() {
    if (!m_pDestinations)
        return;
    // In add mode only the destination name is taken from the record, and here it is empty.
    // m_pNameList lets the dialog refuse a name the list already holds.
    CServerInfoDlg dialog(CServerInfo(), CServerInfoDlg::kAdd, this);
    dialog.m_pNameList = &m_list;
    if (dialog.DoModal() != IDOK)
        return;
    const CServerInfo record = dialog.BuildRecord();
    // Add and AddString both append, so the new row and the new entry share an index; the row
    // AddString returns is selected.
    m_pDestinations->Add(record);
    m_list.SetCurSel(m_list.AddString(record.GetDestinationName()));
    Refresh();
}

void CServerConfigDlg::OnEdit() {
    const int selected = m_list.GetCurSel();
    if (selected < 0 || !m_pDestinations || selected >= int(m_pDestinations->GetSize()))
        return;
    CServerInfoDlg dialog((*m_pDestinations)[selected], CServerInfoDlg::kEdit, this);
    dialog.m_pNameList = &m_list;
    if (dialog.DoModal() != IDOK)
        return;
    (*m_pDestinations)[selected] = dialog.BuildRecord();
    Refresh();
}

void CServerConfigDlg::OnDelete() {
    const int selected = m_list.GetCurSel();
    if (selected < 0 || !m_pDestinations || selected >= int(m_pDestinations->GetSize()))
        return;
    CString name;
    m_list.GetText(selected, name);
    // Deleting the destination that was current when the dialog opened needs a Yes; for any other
    // destination there is no question.
    if (name == m_strDestinationName &&
        AfxMessageBox(IDS_SERVERCFG_DELETE_CURRENT, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_list.DeleteString(UINT(selected));
    m_pDestinations->RemoveAt(selected);
    const int count = m_list.GetCount();
    // The row that has moved into the freed index is selected, or the last row if there is none.
    // For example, deleting row 2 of 3 leaves 2 rows and selects row 1. Deleting the only row
    // selects -1, which is no row.
    m_list.SetCurSel(selected < count ? selected : count - 1);
    Refresh();
}

void CServerConfigDlg::OnOK() {
    // The selected name is used if there is one, else the first row's, else an empty name.
    const int selected = m_list.GetCurSel();
    if (selected >= 0)
        m_list.GetText(selected, m_strDestinationName);
    else if (m_list.GetCount() > 0)
        m_list.GetText(0, m_strDestinationName);
    else
        m_strDestinationName.Empty();
    EndDialog(IDOK);
}

// Escape and the close box close the list as its button does: the edits are made already.
void CServerConfigDlg::OnCancel() {
    OnOK();
}
