#pragma once
// The slip-sheet dialog: where one slip-sheet insertion goes (at the start of the job or after a
// page), how many sheets and from which tray. The editor of slip sheets and exception pages gives
// it the record and the page that opened the editor; the record changes only on OK.

#include "controls/OptionComboBoxes.h"
#include "controls/OptionEdits.h"
#include "optionmodel/SpecialPageRecords.h"
#include "optionmodel/StockSelection.h"
#include "platform/ui/afxwin.h"

#include <vector>

class CPrintOptionPropPage;

class CPoSpecialCombPaper : public CDialog {
public:
    CPoSpecialCombPaper();

    // The record to edit and the page whose services the dialog uses; both borrowed.
    void SetRecord(ddb::SlipSheetRecord* record, CPrintOptionPropPage* page) {
        m_record = record;
        m_page = page;
    }

    // The stock button and name are enabled only for the stock tray (25).
    virtual void UpdateStockControls();
    // The page edit is enabled only for "after the page".
    virtual void UpdatePageControl();

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(HELPINFO* info);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnStockButton();
    void OnTrayChanged() { UpdateStockControls(); }
    void OnPositionChanged() { UpdatePageControl(); }
    DECLARE_MESSAGE_MAP()

private:
    void FillPositionCombo();
    void FillTrayCombo();
    void LoadFromRecord();
    BOOL Validate();
    BOOL ValidatePage();
    BOOL ValidateCount();
    void StoreToRecord();
    int SelectedPosition() const;
    int SelectedTray() const;

    CComboBox m_positionCombo;
    int m_positionIndex = 0;
    CTrayComboBox m_trayCombo;
    int m_trayIndex = 0;
    CString m_stockName;
    CPrintOptionPropEdit m_pageEdit;
    CString m_pageText;
    CPrintOptionPropEdit m_countEdit;
    CString m_countText;
    ddb::SlipSheetRecord* m_record = nullptr;
    CPrintOptionPropPage* m_page = nullptr;
    std::vector<int> m_trayCodes;
    std::vector<int> m_positionCodes;
    ddb::StockSelection m_stock;
};
