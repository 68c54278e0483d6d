#pragma once
// Stand-in for the start window until it is built: template 541 without its file dialog. Files
// dropped on it become the chosen files and end it with OK; "終了", Escape and the close box end
// it with Cancel.

#include "platform/base/collections.h"
#include "platform/ui/dialog.h"

inline constexpr UINT IDD_FILE_INPUT = 541;

class CFileInputDlg : public CDialog {
public:
    explicit CFileInputDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnDropFiles(HDROP drop);

    CStringArray m_chosenFiles;
    int m_nCalibrationRequest = 0;

protected:
    DECLARE_MESSAGE_MAP()
};
