#pragma once
// The choice among the printers a server listed.

#include "platform/ui/afxwin.h"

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
