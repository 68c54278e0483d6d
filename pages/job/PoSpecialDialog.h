#pragma once
// The editor of a job's slip sheets and exception pages: one list of both, a tool bar to add, edit
// and delete them, each item edited in its own dialog. It works on copies of the sheet's two lists;
// OK replaces both lists with the copies, Cancel leaves them as they were.

#include "controls/CommonToolBar.h"
#include "optionmodel/SpecialPageRecords.h"
#include "pages/job/ExceptionPageMap.h"
#include "pages/job/PoSpecialCombPaper.h"
#include "pages/job/PoSpecialException.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/listview.h"

#include <vector>

class CPrintOptionPropPage;

class CPoSpecialDialog : public CDialog {
public:
    // The most slip sheets and exception pages the add commands accept.
    static constexpr int kMaxSlipSheets = 250;
    static constexpr int kMaxExceptionPages = 1000;

    // One list row: a slip sheet (kind 0) or an exception page (kind 1) and its working position.
    struct ListRowRef {
        int kind = 0;
        int index = 0;
    };

    // The lists and the page are borrowed; the page answers the length and stock texts.
    CPoSpecialDialog(std::vector<ddb::SlipSheetRecord>* slipSheets,
                     std::vector<ddb::ExceptionPageRecord>* exceptionPages, CPrintOptionPropPage* page);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(HELPINFO* info);

    // The item dialogs on a record; TRUE when they ended with OK (only then is the record changed).
    BOOL EditSlipSheet(ddb::SlipSheetRecord& record);
    BOOL EditExceptionPage(ddb::ExceptionPageRecord& record);

    const std::vector<ddb::SlipSheetRecord>& WorkingSlipSheets() const { return m_slipSheets; }
    const ExceptionPageMap& WorkingExceptionPages() const { return m_exceptions; }
    CCommonToolBar& ToolBar() { return m_toolBar; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAddSlipSheet();
    void OnAddExceptionPage();
    void EditSelected();
    void DeleteSelected();
    void DeleteAll();
    void OnItemChanged(NMHDR* header, LRESULT* result);
    void OnDoubleClick(NMHDR* header, LRESULT* result);
    void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void CreateToolBar();
    void UpdateToolBarButtons();
    void InitListColumns();
    void LoadLists();
    void RefillList();
    void WriteRow(int row);
    void SelectRow(int row);
    int SelectedRow() const;
    int FindSlipSheetAtPosition(const ddb::SlipSheetRecord& record) const;
    CString TrayText(int tray, const ddb::SpecialPageStock& stock) const;
    CString LengthText(int hundredths) const;
    CString SlipSheetSettings(const ddb::SlipSheetRecord& record) const;
    CString ExceptionPageSettings(const ddb::ExceptionPageRecord& record) const;

    CListCtrl m_list;
    std::vector<ListRowRef> m_rows;
    std::vector<ddb::SlipSheetRecord>* m_callerSlipSheets = nullptr;
    std::vector<ddb::ExceptionPageRecord>* m_callerExceptionPages = nullptr;
    std::vector<ddb::SlipSheetRecord> m_slipSheets;
    ExceptionPageMap m_exceptions; // the working exception list with its page map
    CPoSpecialException m_exceptionDialog;
    CPoSpecialCombPaper m_slipSheetDialog;
    CPrintOptionPropPage* m_page = nullptr;
    CCommonToolBar m_toolBar;
};
