#pragma once
// Property sheets and pages.
//
// A sheet shows one page at a time inside its tab control (id AFX_IDC_TAB_CONTROL; one tab per
// page, captioned with the page's title) above the OK, Cancel and Apply (ID_APPLY_NOW) buttons.
// Page windows are created when a page is first activated, from the page's dialog template (by
// id, or in memory). The activation protocol is Win32's:
//   - changing pages (a tab click, Ctrl+Tab, SetActivePage/PSM_SETCURSEL): PSN_KILLACTIVE to the
//     current page - a non-zero answer (OnKillActive FALSE) keeps it - then PSN_SETACTIVE to the
//     new page (OnSetActive; FALSE keeps the old page);
//   - OK: PSN_KILLACTIVE to the current page, then PSN_APPLY (OnApply, which calls OnOK) to every
//     page created so far, in order; a page answering PSNRET_INVALID_NOCHANGEPAGE becomes current
//     and the sheet stays open; otherwise the sheet ends with IDOK;
//   - Apply: as OK without ending; the Apply button is enabled by SetModified(TRUE) of a page;
//   - Help (with PSH_HASHELP): PSN_HELP to the current page (OnHelp);
//   - Cancel, Escape and the close box: PSN_QUERYCANCEL to the current page (OnQueryCancel FALSE
//     keeps the sheet open), then PSN_RESET (OnReset, which calls OnCancel) to every created page,
//     and the sheet ends with IDCANCEL.
// A page window is placed inside the tab control where the control is when the page is made, so
// a sheet that moves its tab control gets its later pages there too; every page takes the size of
// the largest one.
// Before the sheet window exists, SetActivePage and PSM_SETCURSEL choose the page shown first.
// EndDialog ends the sheet with a result at any time, also from OnInitDialog.

#include "platform/ui/commctrl.h"
#include "platform/ui/dialog.h"

#include <vector>

struct PROPSHEETPAGE {
    DWORD dwSize = sizeof(PROPSHEETPAGE);
    DWORD dwFlags = PSP_DEFAULT;
    UINT templateId = 0;
    const hv::DialogTemplate* pResource = nullptr; // with PSP_DLGINDIRECT
    LPCSTR pszTitle = nullptr;                     // with PSP_USETITLE
    LPARAM lParam = 0;
};

struct PROPSHEETHEADER {
    DWORD dwSize = sizeof(PROPSHEETHEADER);
    DWORD dwFlags = PSH_DEFAULT;
    HWND hwndParent = nullptr;
    LPCSTR pszCaption = nullptr;
    UINT nPages = 0;
    UINT nStartPage = 0;
};

class CPropertySheet;

class CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(UINT idTemplate, UINT idCaption = 0);
    explicit CPropertyPage(const hv::DialogTemplate* inMemory, UINT idCaption = 0);
    ~CPropertyPage() override;

    PROPSHEETPAGE m_psp;
    CString m_strCaption; // the title shown on the page's tab when PSP_USETITLE is set

    // Overridables of the activation protocol.
    virtual BOOL OnSetActive();   // default: data exchange into the controls (after the first time)
    virtual BOOL OnKillActive();  // default: UpdateData(TRUE)
    void OnOK() override;         // default: nothing
    void OnCancel() override;     // default: nothing
    virtual BOOL OnApply();       // default: OnOK(), TRUE
    virtual void OnReset();       // default: OnCancel()
    virtual BOOL OnQueryCancel(); // default: TRUE
    // The sheet's help button: the help hook with the page's topic (its template id above the
    // resource help base).
    virtual void OnHelp();

    // Marks the page changed (enables Apply) or unchanged.
    void SetModified(BOOL changed = TRUE);
    BOOL IsModified() const { return m_bModified; }
    CPropertySheet* GetSheet() const { return m_pSheet; }
    CString GetTitle() const;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    friend class CPropertySheet;
    BOOL m_bFirstSetActive = TRUE;
    BOOL m_bModified = FALSE;
    CPropertySheet* m_pSheet = nullptr;
};

class CPropertySheet : public CWnd {
public:
    CPropertySheet();
    explicit CPropertySheet(UINT idCaption, CWnd* parent = nullptr, UINT selectPage = 0);
    explicit CPropertySheet(LPCTSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    PROPSHEETHEADER m_psh;
    CString m_strCaption;
    BOOL m_bStacked = TRUE;

    void AddPage(CPropertyPage* page);
    void RemovePage(int index);
    void RemovePage(CPropertyPage* page);
    int GetPageCount() const;
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page);
    CTabCtrl* GetTabControl() const;
    void SetTitle(LPCTSTR title, UINT style = 0);
    void EnableStackedTabs(BOOL stacked) { m_bStacked = stacked; }

    virtual INT_PTR DoModal();
    // Modeless sheet.
    virtual BOOL Create(CWnd* parent = nullptr, DWORD style = DWORD(-1), DWORD exStyle = 0);
    // Presses PSBTN_OK, PSBTN_CANCEL or PSBTN_APPLYNOW as the user would.
    BOOL PressButton(int button);
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    friend class CPropertyPage;
    void ForgetPage(CPropertyPage* page);
    BOOL CreateSheetWindow(HWND owner, bool modal);
    bool CreatePageWindow(CPropertyPage* page);
    // The activation protocol; askCurrent sends PSN_KILLACTIVE first.
    bool Activate(int index, bool askCurrent);
    bool KillActive();
    bool ApplyAll(bool closing);
    void DoOK();
    void DoCancel();
    void UpdateApplyButton();
    // The top-left corner of a page made now, in sheet client coordinates.
    CPoint PageOrigin() const;

    std::vector<CPropertyPage*> m_pages;
    int m_current = -1;
    bool m_modal = false;
    CPoint m_pageOffset;
    CSize m_pageSize;
};
