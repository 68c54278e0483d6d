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
    void FillChoiceLists() override;
    void RefreshControlStates() override;
    // The server's names of its setting files in place of the numbered defaults.
    void RefreshFromCapabilities() override;

    virtual void FillSettingFileCombo();
    // The sheet's trays with the automatic entry; tray 9 left out, the bypass tray only when the
    // printer model keeps it.
    virtual void FillIndexTrayCombo();
    virtual void FillIndexWeightCombo();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClickedIndexPrint();
    void OnClickedEditText();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_fileCombo;
    CTrayComboBox m_trayCombo;
    CComboBox m_weightCombo;
    std::vector<int> m_fileCodes;
    std::vector<int> m_trayCodes;
    std::vector<int> m_weightCodes;
};
