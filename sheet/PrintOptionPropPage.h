#pragma once
// The base of the option pages: a property page that knows its page-information entry and answers
// the sheet's page messages. This is the part the sheet relies on; the pages' record binding, items
// and check boxes build on it.

#include "platform/ui/afxwin.h"
#include "sheet/PageInfoTable.h"

class CPrintOptionPropPage : public CPropertyPage {
public:
    explicit CPrintOptionPropPage(UINT templateId);
    explicit CPrintOptionPropPage(const hv::DialogTemplate* inMemory);

    void SetPageInfoEntry(const PageInfoEntry& entry) { m_entry = entry; }
    const PageInfoEntry& GetPageInfoEntry() const { return m_entry; }
    // The page's title in the sheet (and so in the page list) becomes the entry's caption.
    void SetTitleFromEntry();

    // Validates the page's controls and stores them into the record; FALSE keeps the user on the
    // page (with SetPendingFocus naming the control at fault).
    virtual BOOL ValidateAndStore() { return TRUE; }
    // TRUE when the page's copies check box is shown while the copies count is not specified.
    virtual BOOL IsCopiesBoxUnset() { return FALSE; }
    // Forgets what depends on the printer model type.
    virtual void ResetModelState() {}
    // Focuses an option control of the page (when the page has it).
    virtual void FocusOptionControl(int controlId);

    void SetModelChangedPending(BOOL pending) { m_modelChangedPending = pending; }
    BOOL IsModelChangedPending() const { return m_modelChangedPending; }
    void SetPageVisited(BOOL visited) { m_visited = visited; }
    BOOL IsPageVisited() const { return m_visited; }
    void SetCheckReloadFlag(int mode) { m_checkReload = mode; }
    int GetCheckReloadFlag() const { return m_checkReload; }

    // The control that gets the focus back after a refused page change; 0 for none.
    void SetPendingFocus(int controlId) { m_pendingFocus = controlId; }
    int GetPendingFocus() const { return m_pendingFocus; }

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    PageInfoEntry m_entry;
    CString m_title;
    BOOL m_visited = FALSE;
    BOOL m_modelChangedPending = FALSE;
    int m_checkReload = 0;
    int m_pendingFocus = 0;
};
