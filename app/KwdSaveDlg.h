#pragma once
// The save dialog of a settings file, with two check boxes below the standard controls that say
// how the file will later send documents: without the job window, and without the print-order
// window. It starts in the folder used last and remembers the folder and both boxes in the
// program's INI file.

#include "platform/ui/afxwin.h"
#include "platform/ui/commdlg.h"

class CKwdSaveDlg : public CFileDialog {
public:
    CKwdSaveDlg(BOOL openFileDialog, LPCTSTR defExt = nullptr, LPCTSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr, CWnd* parent = nullptr);

    // 1 when the user chose a file, else 0.
    INT_PTR DoModal() override;

    CButton m_directBox;
    CButton m_orderBox;
    int m_nDirect = 0;
    int m_nOrder = 0;

    BOOL OnInitDialog() override;

protected:
    // Refuses the program's own settings file, with a message over the still open dialog.
    BOOL OnFileNameOK() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClickedDirect();
    void OnClickedOrder();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strInitialFolder;
};
