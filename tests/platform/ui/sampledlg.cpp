/*
 * Declares the test dialog's message map and registers its layout. The map sends tray selection
 * changes, name edits and clicks on the collate box to CSampleDlg's handlers.
 * RegisterSampleTemplates puts the IDD_SAMPLE template into the "uitest" module and makes that
 * module current, so a later DoModal can find the template by its id.
 */
#include "sampledlg.h"

// Each entry binds a control id and notification to a member function; CDialog handles any message
// not listed here.
BEGIN_MESSAGE_MAP(CSampleDlg, CDialog)
ON_CBN_SELCHANGE(IDC_TRAY, &CSampleDlg::OnTraySelChange)
ON_EN_CHANGE(IDC_NAME, &CSampleDlg::OnNameChange)
ON_BN_CLICKED(IDC_COLLATE, &CSampleDlg::OnCollate)
END_MESSAGE_MAP()

void RegisterSampleTemplates() {
    // Static, so the template array is built once and stays valid after registration. Its control
    // ids must match the DDX calls in CSampleDlg::DoDataExchange, and -1 marks labels that nothing
    // addresses.
    static const hv::DialogTemplate kTemplates[] = {
        {IDD_SAMPLE,
         "部数の指定",
         DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
         0,
         0,
         200,
         120,
         "MS UI Gothic",
         9,
         {{-1, WC_STATIC, "ジョブ名：", SS_LEFT, 7, 7, 40, 8},
          {IDC_NAME, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 5, 100, 12},
          {-1, WC_STATIC, "部数：", SS_LEFT, 7, 23, 40, 8},
          {IDC_COPIES, WC_EDIT, "", ES_NUMBER | WS_BORDER | WS_TABSTOP, 50, 21, 40, 12},
          {IDC_COLLATE, WC_BUTTON, "ソート", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 40, 60, 10},
          {IDC_SIDE_ONE, WC_BUTTON, "片面", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 7, 55, 40, 10},
          {IDC_SIDE_TWO, WC_BUTTON, "両面", BS_AUTORADIOBUTTON, 50, 55, 40, 10},
          {IDC_SIDE_BOOK, WC_BUTTON, "製本", BS_AUTORADIOBUTTON, 93, 55, 40, 10},
          {IDC_TRAY, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 7, 70, 100, 60},
          {IDC_OPEN_NESTED, WC_BUTTON, "詳細", BS_PUSHBUTTON | WS_TABSTOP, 110, 70, 40, 14},
          {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 90, 100, 50, 14},
          {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 143, 100, 50, 14}}},
    };
    // Templates are filed under a module name and a language; the dialog code then asks for them
    // by id alone.
    hv::RegisterDialogTemplates("uitest", "JPN", kTemplates);
    // Without this switch the dialogs would look up their templates in whatever module was current
    // before.
    hv::SetResourceModule("uitest");
}
