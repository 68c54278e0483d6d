#pragma once
// The index print page: whether the print server prints index sheets for the job, laid out by one of
// its registered index-print setting files, on paper from a chosen tray and of a chosen weight.

#include "controls/OptionComboBoxes.h"
#include "sheet/PrintOptionPropPage.h"

#include <vector>

class CPropIndexPrint : public CPrintOptionPropPage {
public:
    CPropIndexPrint();

    BOOL OnInitDialog() override;
    void RefreshPageStates() override;
    // The sheet's trays with the automatic entry; tray 9 left out, the bypass tray only when the
    // printer model keeps it.
    void FillChoiceLists() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClickedIndexPrint();
    void OnClickedEditText();
    DECLARE_MESSAGE_MAP()

private:
    CTrayComboBox m_trayCombo;
    std::vector<int> m_trayCodes;
};
