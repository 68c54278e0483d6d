#pragma once
// The choice among the printers a server listed for a profile download; the result is the
// print-engine number after the chosen name's last "/".

#include "platform/ui/afxwin.h"

class CProfileDownloadSelPrint : public CDialog {
public:
    CProfileDownloadSelPrint(const CStringArray& printerNames, CWnd* parent = nullptr);

    CString GetResult() const { return m_strResult; }

    CButton m_okButton;
    CListBox m_list;
    CString m_strSelected;
    CStringArray m_printerNames;
    CString m_strResult = "1";

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelChange();
    DECLARE_MESSAGE_MAP()
};
