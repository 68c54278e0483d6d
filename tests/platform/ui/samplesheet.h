/*
 * CSampleSheet owns three pages, and all of them hold references to one SampleRecord and one log
 * vector, so both must outlive the sheet. Each page copies its part of the record into its
 * controls when it is initialised, and writes its part back in OnOK. CLoggedPage, the base of
 * every page, appends "<page> <event>" entries for setactive, killactive, apply and reset. Tests
 * read that log to check the order in which the sheet calls the pages. m_veto lets a test keep a
 * page from being left. m_endAtInit and m_activeAtInit let a test end the sheet as soon as it
 * starts and see which page was active then.
 */
#pragma once
// A small property sheet written against the window layer as the system's option sheet is: pages
// from templates (one in memory), validation on leaving a page, OnApply storing into a record.

#include "platform/ui/afxwin.h"

#include <string>
#include <vector>

// The page ids differ from those in sampledlg.h, so both sets of templates can sit in the "uitest"
// module at once.
enum : int {
    IDD_PAGE_GENERAL = 9101,
    IDD_PAGE_PAPER = 9102,
    IDC_PG_COPIES = 2001,
    IDC_PG_DUPLEX = 2002,
    IDC_PG_TRAY = 2003,
    IDC_PG_NOTE = 2004,
};

// A page reads this record only in its OnInitDialog and writes it only in its OnOK. A page that is
// never opened therefore leaves its fields as they were.
struct SampleRecord {
    int copies = 1;
    int duplex = 0;
    int tray = 0;
    std::string note;
};

// Every page logs the protocol calls it receives into one shared log.
class CLoggedPage : public CPropertyPage {
public:
    // Loads the page template by id from the current resource module.
    CLoggedPage(UINT id, const char* name, std::vector<std::string>& log)
        : CPropertyPage(id), m_name(name), m_log(log) {}
    // Uses a template held in memory, so no registration is needed.
    CLoggedPage(const hv::DialogTemplate* t, const char* name, std::vector<std::string>& log)
        : CPropertyPage(t), m_name(name), m_log(log) {}
    // The entry is logged before the base call, so it appears even if activation goes on to fail.
    BOOL OnSetActive() override {
        m_log.push_back(m_name + " setactive");
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        m_log.push_back(m_name + " killactive");
        // When m_veto is set, the base call is skipped by short-circuit. The page then refuses to
        // be left and runs no data exchange, and "killactive" is still logged.
        return !m_veto && CPropertyPage::OnKillActive();
    }
    // The base call is what leads to the page's OnOK. The apply entry is logged before any storing
    // happens.
    BOOL OnApply() override {
        m_log.push_back(m_name + " apply");
        return CPropertyPage::OnApply();
    }
    // Only logs; the base OnReset is not called.
    void OnReset() override { m_log.push_back(m_name + " reset"); }
    // Public, so a test can set it while the sheet is running.
    BOOL m_veto = FALSE;

protected:
    std::string m_name;
    // A reference: the vector belongs to the test, and every page appends to the same one.
    std::vector<std::string>& m_log;
};

class CGeneralPage : public CLoggedPage {
public:
    CGeneralPage(SampleRecord& r, std::vector<std::string>& log)
        : CLoggedPage(IDD_PAGE_GENERAL, "general", log), m_record(r) {}
    // Copies must be from 1 to 99. A value outside that range fails the exchange on leaving the
    // page, so the page stays active. For example, 0 or 100 would keep the general page shown.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_PG_COPIES, m_copies);
        DDV_MinMaxInt(pDX, m_copies, 1, 99);
        DDX_Check(pDX, IDC_PG_DUPLEX, m_duplex);
    }
    // The record is copied first because the base OnInitDialog loads the controls from m_copies
    // and m_duplex. Reversing the order would show the default zeros.
    BOOL OnInitDialog() override {
        m_copies = m_record.copies;
        m_duplex = m_record.duplex;
        return CLoggedPage::OnInitDialog();
    }
    // Stores the members, not the controls, so the record gets what the last successful save
    // exchange read.
    void OnOK() override {
        m_record.copies = m_copies;
        m_record.duplex = m_duplex;
    }
    // Marks the page as changed, which is what lets the sheet's Apply take effect.
    void OnDuplex() { SetModified(TRUE); }
    int m_copies = 0;
    int m_duplex = 0;
    SampleRecord& m_record;
    DECLARE_MESSAGE_MAP()
};

class CPaperPage : public CLoggedPage {
public:
    CPaperPage(SampleRecord& r, std::vector<std::string>& log)
        : CLoggedPage(IDD_PAGE_PAPER, "paper", log), m_record(r) {
        // With this flag the tab caption comes from pszTitle and not from the template's caption.
        m_psp.dwFlags |= PSP_USETITLE;
        // The converted text is kept in a member so that the pointer stored in pszTitle stays
        // valid for the page's lifetime.
        m_title = cp932::FromUtf8("用紙::トレイ");
        m_psp.pszTitle = m_title;
    }
    BOOL OnInitDialog() override {
        // The base call comes first so that the combo box exists before items are added to it.
        CLoggedPage::OnInitDialog();
        // The page has no DoDataExchange of its own, so the combo box is filled and set by hand
        // each time the page is initialised.
        for (const char* t : {"Auto", "Tray 1", "Tray 2"})
            static_cast<CComboBox*>(GetDlgItem(IDC_PG_TRAY))->AddString(t);
        // The record's tray is used as a list index: 0 is the first entry, and an index outside
        // 0..2 leaves nothing selected.
        static_cast<CComboBox*>(GetDlgItem(IDC_PG_TRAY))->SetCurSel(m_record.tray);
        return TRUE;
    }
    // GetCurSel gives -1 when nothing is selected, and that value is stored in the record as it
    // is.
    void OnOK() override { m_record.tray = static_cast<CComboBox*>(GetDlgItem(IDC_PG_TRAY))->GetCurSel(); }
    SampleRecord& m_record;
    CString m_title;
};

// A page whose template lives in memory, not in the module's registered templates.
class CNotePage : public CLoggedPage {
public:
    // The record and log are shared with the other pages through references.
    CNotePage(SampleRecord& r, std::vector<std::string>& log);
    void OnOK() override {
        CString s;
        GetDlgItemText(IDC_PG_NOTE, s);
        // The note is read from the control when OK is given; the page keeps no member copy of it.
        m_record.note = s.str();
    }
    SampleRecord& m_record;
};

class CSampleSheet : public CPropertySheet {
public:
    // The pages are constructed before the body runs, in the order they are declared. AddPage
    // therefore gets objects that are already built.
    CSampleSheet(SampleRecord& r, std::vector<std::string>& log)
        : CPropertySheet(cp932::FromUtf8("印刷設定").c_str()), m_general(r, log), m_paper(r, log), m_note(r, log) {
        m_psh.dwFlags |= 0;
        // The order of AddPage calls sets the tab order: general is index 0, paper 1 and note 2.
        AddPage(&m_general);
        AddPage(&m_paper);
        AddPage(&m_note);
    }
    BOOL OnInitDialog() override {
        // The base call sets up the pages and the active page. GetActiveIndex is read only after
        // it returns.
        BOOL result = CPropertySheet::OnInitDialog();
        m_activeAtInit = GetActiveIndex();
        // A nonzero code ends the sheet right after it is set up, and DoModal returns that code.
        // Zero lets the sheet run normally.
        if (m_endAtInit)
            EndDialog(m_endAtInit);
        return result;
    }
    // Public, so a test can reach the pages directly, for example to set m_veto.
    CGeneralPage m_general;
    CPaperPage m_paper;
    CNotePage m_note;
    int m_endAtInit = 0;
    // Stays at -1 until OnInitDialog runs, so a test can tell a sheet that never started.
    int m_activeAtInit = -1;
};

// Registers IDD_PAGE_GENERAL and IDD_PAGE_PAPER in the "uitest" module.
void RegisterSampleSheetTemplates();
