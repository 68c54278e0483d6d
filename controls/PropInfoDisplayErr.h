#pragma once
// A dialog that shows a long error text in a read-only rich edit.

#include "platform/ui/afxwin.h"

class CPropInfoDisplayErr : public CDialog {
public:
    explicit CPropInfoDisplayErr(CString text, CWnd* parent = nullptr);
    // The window title; empty keeps the template's.
    void SetTitle(CString title) { m_strTitle = title; }

    CRichEditCtrl m_richEdit;
    CButton m_okButton;
    CString m_strText;
    CString m_strTitle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CFont m_face;
};
