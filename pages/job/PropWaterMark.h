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
    void FillChoiceLists() override;

    // A typed name must be one of the list's names, whatever its letter case; FALSE (with the
    // message shown and the focus on the name) keeps the user on the page.
    virtual BOOL CheckWatermarkName();
    int PositionValueFromIndex(int index) const;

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
};
