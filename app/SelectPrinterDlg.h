#pragma once
// The choice among the printers a server listed.

#include "platform/ui/afxwin.h"

#include <vector>

// The names from the last to the first: the order in which both printer choices add them to their sorted
// list, so that names equal but for case stand as they always did.
std::vector<LPCTSTR> NamesLastFirst(const CStringArray& names);

class CSelectPrinterDlg : public CDialog {
public:
    explicit CSelectPrinterDlg(CWnd* parent = nullptr);

    void AddPrinterName(LPCTSTR name) { m_printerNames.Add(name); }
    // The end of a printer query started for this dialog's own window.
    LRESULT OnPrinterListMessage(WPARAM wParam, LPARAM lParam);

    CButton m_okButton;
    CListBox m_list;
    CString m_strSelected;
    CString m_strStatus;
    CStringArray m_printerNames;
    WORD m_wJobId = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void FillList();
    void OnSelChange();
    DECLARE_MESSAGE_MAP()
};
