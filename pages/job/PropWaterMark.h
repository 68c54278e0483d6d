#pragma once
// The watermark page: whether one of the watermarks registered on the print server is printed on
// every page, which one, where on the page (five buttons and a list kept in step) and whether it
// goes behind or in front of the page content.

#include "sheet/PrintOptionPropPage.h"

#include <vector>

class CPropWaterMark : public CPrintOptionPropPage {
public:
    CPropWaterMark();

    BOOL OnInitDialog() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void FillChoiceLists() override;
    // The server's names of its watermarks in place of the numbered defaults.
    void RefreshFromCapabilities() override;

    virtual void FillWatermarkNames();
    virtual void FillOrderCombo();
    virtual void FillPositionCombo();
    // A typed name must be one of the list's names, whatever its letter case; FALSE (with the
    // message shown and the focus on the name) keeps the user on the page.
    virtual BOOL CheckWatermarkName();
    int PositionValueFromIndex(int index) const;
    int PositionIndexFromValue(int value) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClickedWatermark();
    void OnPositionButton();
    void OnPositionCombo();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_nameCombo;
    // The checked position button: the OUT_WTPO value it stands for.
    int m_positionButton = -1;
    // OUT_WTNO of each name (its list number + 1), OUT_WTOR and OUT_WTPO of each entry.
    std::vector<int> m_nameCodes;
    std::vector<int> m_orderCodes;
    std::vector<int> m_positionCodes;
};
