#pragma once
// A small dialog written against the window layer as the system's dialogs are: a template, a
// message map, data exchange with validation.

#include "platform/ui/afxwin.h"

enum : int {
    IDD_SAMPLE = 9001,
    IDC_NAME = 1001,
    IDC_COPIES = 1002,
    IDC_COLLATE = 1003,
    IDC_SIDE_ONE = 1004,
    IDC_SIDE_TWO = 1005,
    IDC_SIDE_BOOK = 1006,
    IDC_TRAY = 1007,
    IDC_OPEN_NESTED = 1008,
};

class CSampleDlg : public CDialog {
public:
    explicit CSampleDlg(CWnd* parent = nullptr) : CDialog(IDD_SAMPLE, parent) {}

    CString m_name = "job";
    int m_copies = 1;
    int m_collate = BST_UNCHECKED;
    int m_side = 0;
    int m_tray = 1;
    int m_selChanges = 0;
    int m_nameChanges = 0;
    CEdit m_nameEdit;
    CComboBox m_trayCombo;

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog(); // subclasses the controls and loads the members
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_NAME, m_nameEdit);
        DDX_Control(pDX, IDC_TRAY, m_trayCombo);
        if (!pDX->m_bSaveAndValidate && m_trayCombo.GetCount() == 0)
            for (const char* tray : {"Auto", "Tray 1", "Tray 2", "Bypass"})
                m_trayCombo.AddString(tray);
        DDX_Text(pDX, IDC_NAME, m_name);
        DDV_MaxChars(pDX, m_name, 10);
        DDX_Text(pDX, IDC_COPIES, m_copies);
        DDV_MinMaxInt(pDX, m_copies, 1, 99);
        DDX_Check(pDX, IDC_COLLATE, m_collate);
        DDX_Radio(pDX, IDC_SIDE_ONE, m_side);
        DDX_CBIndex(pDX, IDC_TRAY, m_tray);
    }
    void OnTraySelChange() { ++m_selChanges; }
    void OnNameChange() { ++m_nameChanges; }
    void OnCollate() { m_trayCombo.EnableWindow(IsDlgButtonChecked(IDC_COLLATE) != BST_CHECKED); }
    DECLARE_MESSAGE_MAP()
};

// Registers template IDD_SAMPLE in the test module.
void RegisterSampleTemplates();
