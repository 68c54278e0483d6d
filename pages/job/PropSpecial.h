#pragma once
// The special pages page: a front and a back cover, each with what is printed on it, its tray and
// its stock, and the switch of slip sheets and exception pages with the button that opens their
// editor. Adding a cover or the slip sheets is checked against the layout kind and against mixed-size
// originals.

#include "controls/OptionComboBoxes.h"
#include "pages/job/StockRows.h"
#include "sheet/PrintOptionPropPage.h"

#include <vector>

class CPropSpecial : public CPrintOptionPropPage {
public:
    CPropSpecial();

    BOOL OnInitDialog() override;
    void FillChoiceLists() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    BOOL Validate() override;
    void RefreshPageStates() override;
    void EnableByAvailability(CWnd* control, const CString& key, const ddb::CPrintOption* record) override;
    void RefreshFromCapabilities() override;
    void RefreshFromCapabilitiesIfAny(int modelType, int* out) override;

    virtual void LoadSpecialIcons();
    // The check box's option against the layout kind's, and against mixed-size originals (which is
    // only reported, never changed); a refusal puts the box back to previous.
    virtual BOOL CheckLayoutConflict(int checkBoxId, LPCTSTR key, int previous);
    virtual BOOL CheckMixedSizeConflict(int checkBoxId, LPCTSTR key, int previous);
    virtual BOOL IsCoverTrayAccepted(BOOL) { return TRUE; }
    // The sheet's trays with "use the job's setting" first, no automatic, no 24 and no stock entry.
    virtual void FillCoverTrayCombo(CTrayComboBox& box);

    const StockRow& FrontStock() const { return m_frontStock; }
    const StockRow& BackStock() const { return m_backStock; }

protected:
    void OnFrontCoverClicked();
    void OnBackCoverClicked();
    void OnSlipSheetsClicked();
    void OnFrontStockEdit();
    void OnBackStockEdit();
    void OnEditSlipSheets();
    void OnFrontListChanged();
    void OnBackListChanged();
    DECLARE_MESSAGE_MAP()

private:
    void OnSpecialCheckClicked(int checkBoxId, LPCTSTR key, int& previous);
    void OnCoverListChanged(BOOL front);
    void EditStock(StockRow& stock);
    void SelectTray(CTrayComboBox& box, int comboId, int index);
    int TrayCodeOf(int comboId) const;
    bool HasSpecialPageLists() const;

    CTrayComboBox m_frontTray;
    CTrayComboBox m_backTray;
    std::vector<int> m_trayCodes; // entry i of either tray box stands for code i
    int m_previousFront = 0;
    int m_previousBack = 0;
    int m_previousSlipSheets = 0;
    StockRow m_frontStock;
    StockRow m_backStock;
};
