#pragma once
// One destination's address, proxy and login. OK checks the entries and then asks the server for
// its printers; the answer (or the user's choice among several) ends the dialog with OK.

#include "app/CharaEdit.h"
#include "platform/ui/afxwin.h"
#include "settings/ServerInfo.h"

#include <memory>

class CServerInfoDlg : public CDialog {
public:
    enum Mode { kEdit = 0, kAdd = 1 };

    // Takes the destination name in both modes; in edit mode also the address, proxy and login.
    CServerInfoDlg(const CServerInfo& destination, int mode, CWnd* parent = nullptr);

    // The record the user confirmed: proxy and login only when their boxes are ticked.
    CServerInfo BuildRecord() const;

    // Builds the request from the entries and asks the communication library for the printers.
    int StartPrinterQuery();
    LRESULT OnPrinterListMessage(WPARAM wParam, LPARAM lParam);

    // The list of the destination list dialog, whose names an added destination must not repeat.
    CListBox* m_pNameList = nullptr;

    int m_nMode;
    CString m_strName;
    CString m_strAddress;
    int m_nUseProxy = 0;
    CString m_strProxyHost;
    int m_nProxyPort = 0;
    int m_nNeedLogin = 0;
    CString m_strUserName;
    CString m_strPassword;
    CString m_strPrinterName;
    int m_nPrinterCount = 0;
    int m_nQuerying = 0;
    WORD m_wJobId = 0;

    CEdit m_nameEdit;
    CCharaEdit m_addressEdit;
    CCharaEdit m_proxyEdit;
    CCharaEdit m_userEdit;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControlStates();
    // Back to entering after a failed query: the message, every control as the rules say.
    void QueryFailed(UINT messageId, const CString& detail = CString());
    BOOL ValidateEntries();
    void OnChangeText();
    void OnClickedBox();
    DECLARE_MESSAGE_MAP()

private:
    std::shared_ptr<CSingleByteCharTest> m_charTest = std::make_shared<CSingleByteCharTest>();
};
