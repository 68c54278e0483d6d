#pragma once
// Fetches a profile from a print server: the profile catalogue file for one of its print engines,
// and the server's spot-colour and user spot-colour data files. The caller sets the members below
// after construction and runs the dialog modally; after OK it takes the profile name.

#include "platform/ui/afxwin.h"

#include <list>

class CExecute;

class CProfileDownloadDialog : public CDialog {
public:
    explicit CProfileDownloadDialog(CWnd* parent = nullptr);

    // Without a ".cps" ending.
    CString GetProfileName() const { return m_strProfileName; }

    CEdit m_profileNameEdit;
    CString m_strProfileName;
    CEdit m_serverEdit;
    CString m_strServer;
    CString m_strIotNumber;
    CString m_strCurrentServer;
    CString m_strCurrentIotNumber;
    int m_nOverwrite = 0;
    const std::list<CString>* m_pProfileNames = nullptr;
    CString m_strProfileFolder;
    CString m_strSpotFolder;
    CString m_strUserSpotFolder;
    int m_nNewProfile = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL ValidateEntries();
    // The print-engine number: from the profile file being replaced, from the current destination,
    // or from the server's printers. FALSE when the request for them failed (the status says why).
    BOOL FindIotNumber(CExecute& profile);
    void Download();
    DECLARE_MESSAGE_MAP()
};

// The text before the first "." of a server name.
CString ServerHostPart(const CString& server);
