#pragma once
// The inserted-paper page: separator sheets between sets (unit, position, tray and stock), a sheet at
// the front and a sheet at the back of the job, each with its tray and stock. Its controls are
// enabled by the availability rules alone; it has no conflict checks of its own.

#include "controls/OptionComboBoxes.h"
#include "controls/OptionEdits.h"
#include "helpers/ChoiceListHelpers.h"
#include "pages/job/StockRows.h"
#include "sheet/PrintOptionPropPage.h"

class CPropInsertPaper : public CPrintOptionPropPage {
public:
    CPropInsertPaper();

    BOOL OnInitDialog() override;
    void FillChoiceLists() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshFromCapabilities() override;
    void RefreshFromCapabilitiesIfAny(int modelType, int* out) override;

    // The three tray boxes show the same codes: the sheet's trays without the automatic entry, the
    // bypass and tray 9 only when the model has them.
    virtual void FillTrayList(CTrayComboBox& combo);
    virtual void ShowIcons();
    // The unit (sets or records per separator) in 1..999 while its edit is enabled.
    virtual BOOL ValidateUnit();

    const CodeList& GetTrayCodes() const { return m_trayCodes; }
    const StockRow& GetSeparatorStock() const { return m_separatorStock; }
    const StockRow& GetFrontStock() const { return m_frontStock; }
    const StockRow& GetBackStock() const { return m_backStock; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClickedSeparator();
    void OnChanged();
    void OnClickedSeparatorStock();
    void OnClickedFrontStock();
    void OnClickedBackStock();
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsPerUnitBoxShown() const;
    void EditStock(StockRow& stock);

    CTrayComboBox m_separatorTray;
    CTrayComboBox m_frontTray;
    CTrayComboBox m_backTray;
    CPrintOptionPropEdit m_unitEdit;
    int m_perUnit = 0; // the per-unit box, shown only when the page-information file asks for it
    int m_unitValue = 0;
    CodeList m_trayCodes;
    StockRow m_separatorStock;
    StockRow m_frontStock;
    StockRow m_backStock;
};
