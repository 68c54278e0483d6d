#pragma once
// Dialog data exchange. UpdateData(FALSE) moves members into the controls (a text that a control
// already shows is not set again, so it sends no change notification), UpdateData(TRUE) moves
// control contents into members and validates them. A failing exchange tells the user with the
// class library's message (exclamation box), gives the failing control the focus (an edit gets its
// text selected) and makes UpdateData answer FALSE, so OnOK keeps the dialog open.
//
//     void CMyDlg::DoDataExchange(CDataExchange* pDX) {
//         DDX_Control(pDX, IDC_NAME, m_nameEdit);
//         DDX_Text(pDX, IDC_NAME, m_name);
//         DDV_MaxChars(pDX, m_name, 31);      // CP932 bytes; also sets the edit's limit on load
//         DDX_Text(pDX, IDC_COPIES, m_copies);
//         DDV_MinMaxInt(pDX, m_copies, 1, 9999);
//     }

#include "platform/base/CString.h"
#include "platform/ui/wnd.h"

class CUserException {};

class CDataExchange {
public:
    CDataExchange(CWnd* dlg, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlg) {}
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_idLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;

    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // Focuses the last prepared control and ends the exchange (throws CUserException).
    [[noreturn]] void Fail();
};

void DDX_Text(CDataExchange* pDX, int id, CString& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, UINT& value); // also DWORD
void DDX_Text(CDataExchange* pDX, int id, long& value);
// Numbers are read and shown with "." whatever the user's locale.
void DDX_Text(CDataExchange* pDX, int id, double& value);
void DDX_Check(CDataExchange* pDX, int id, int& value);
// value is the index of the checked radio button of the group that starts at id (-1: none).
void DDX_Radio(CDataExchange* pDX, int id, int& value);
void DDX_CBIndex(CDataExchange* pDX, int id, int& value);
void DDX_CBString(CDataExchange* pDX, int id, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int id, int& value);
void DDX_LBString(CDataExchange* pDX, int id, CString& value);
void DDX_Slider(CDataExchange* pDX, int id, int& value);
// Subclasses the dialog item onto control the first time.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxBytes);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minimum, UINT maximum);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minimum, long maximum);
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minimum, DWORD maximum);
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minimum, double maximum);
