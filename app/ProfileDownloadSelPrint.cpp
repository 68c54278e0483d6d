/*
 * Lets the user choose one of the printers a server listed. The names are shown last first, with
 * the top row selected. A list of one name or none closes the dialog at once through OnOK. The
 * result stays "1" when nothing is selected or the chosen name has no "/".
 */
#include "app/ProfileDownloadSelPrint.h"

#include "app/SelectPrinterDlg.h"
#include "resources/VarnexDialogs_Destinations.h"

using namespace varnex;

BEGIN_MESSAGE_MAP(CProfileDownloadSelPrint, CDialog)
ON_LBN_SELCHANGE(IDC_PROFILESEL_LIST, &CProfileDownloadSelPrint::OnSelChange)
END_MESSAGE_MAP()

CProfileDownloadSelPrint::CProfileDownloadSelPrint(const CStringArray& printerNames, CWnd* parent)
    : CDialog(IDD_PROFILE_SELECT_PRINTER, parent) {
    RegisterDestinationResources();
    for (INT_PTR i = 0; i < printerNames.GetSize(); ++i)
        m_printerNames.Add(printerNames[i]);
}

void CProfileDownloadSelPrint::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_okButton);
    DDX_Control(pDX, IDC_PROFILESEL_LIST, m_list);
}

BOOL CProfileDownloadSelPrint::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.AddStrings(NamesLastFirst(m_printerNames).data(), int(m_printerNames.GetSize()));
    m_list.SetCurSel(0);
    // With no names, GetCurSel returns -1, so OnOK keeps the default result.
    if (m_list.GetCount() <= 1) {
        OnOK();
        return TRUE;
    }
    // OK is enabled only while a row is selected, both here and on every selection change.
    m_okButton.EnableWindow(m_list.GetCurSel() >= 0);
    return TRUE;
}

void CProfileDownloadSelPrint::OnSelChange() {
    m_okButton.EnableWindow(m_list.GetCurSel() >= 0);
}

void CProfileDownloadSelPrint::OnOK() {
    const int selected = m_list.GetCurSel();
    if (selected >= 0) {
        m_list.GetText(selected, m_strSelected);
        // "Engine A/3" gives "3"; a name without "/" leaves the result at its previous value.
        const int slash = m_strSelected.ReverseFind('/');
        if (slash >= 0)
            m_strResult = m_strSelected.Mid(slash + 1);
    }
    EndDialog(IDOK);
}
