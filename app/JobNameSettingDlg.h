#pragma once
// The choice of the job name sent with each job: automatic (an empty name: the server names the
// job) or a typed name of at most 255 bytes.

#include "platform/ui/dialog.h"

class CJobNameSettingDlg : public CDialog {
public:
    explicit CJobNameSettingDlg(CWnd* parent = nullptr);

    void SetJobName(LPCTSTR name) { m_strJobName = name; }
    CString GetJobName() const { return m_strJobName; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void UpdateControls();
    void UpdateOkButton();

    static constexpr int kMaxJobName = 255;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

    CString m_strEdit;
    CString m_strJobName;
};
