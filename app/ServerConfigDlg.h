#pragma once
// The destination list: add, edit and delete destinations, and choose one. The array is edited in
// place, so the caller sees every change once the dialog returns.

#include "platform/ui/afxwin.h"
#include "settings/ServerInfo.h"

// The printer name as the list dialog shows it: without " Server", and for a server with a single
// printer only its first two "/" levels.
CString DestinationPrinterText(const CServerInfo& destination);

class CServerConfigDlg : public CDialog {
public:
    CServerConfigDlg(LPCTSTR destinationName, CWnd* parent = nullptr);

    CString GetSelectedName() const { return m_strDestinationName; }

    CServerInfoArray* m_pDestinations = nullptr;
    CString m_strDestinationName;

    CButton m_addButton;
    CButton m_editButton;
    CButton m_deleteButton;
    CListBox m_list;
    CEdit m_addressField;
    CEdit m_printerField;
    CString m_strAddress;
    CString m_strPrinter;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Refresh();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    DECLARE_MESSAGE_MAP()
};
