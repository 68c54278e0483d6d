#pragma once
// The About dialog: the program's picture with the version line and a second line of text over
// it, and the OK button in its lower right corner.

#include "app/FontChangeStatic.h"
#include "controls/PngStatic.h"
#include "platform/ui/afxwin.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    // "Version " and the program's "FileVersion" (a built-in version when it has no version resource).
    const CString& GetVersionText() const { return m_strVersion; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strVersion;
    CFontChangeStatic m_versionLine;
    CFontChangeStatic m_secondLine;
    CPngStatic m_picture;
};
