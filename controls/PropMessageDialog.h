#pragma once
// A message box that sizes itself to its message and takes the captions of its two buttons from the
// caller (an empty caption keeps the template's).

#include "platform/ui/afxwin.h"

class CPropMessageDialog : public CDialog {
public:
    CPropMessageDialog(LPCTSTR message, int iconKind, LPCTSTR okCaption, LPCTSTR cancelCaption, CWnd* parent = nullptr);

    CButton m_okButton;
    CButton m_cancelButton;
    CString m_strMessage;
    CString m_strOk;
    CString m_strCancel;
    CStatic m_icon;
    int m_nIconKind = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
