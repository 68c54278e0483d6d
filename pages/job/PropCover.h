#pragma once
// The cover page: a front and a back cover added to a build job, each with whether the job prints on
// it, whether its inside stays blank and the input tray it is taken from. The special pages page
// edits the same cover options with their stock.

#include "sheet/PrintOptionPropPage.h"

#include <vector>

class CPropCover : public CPrintOptionPropPage {
public:
    CPropCover();

    BOOL OnInitDialog() override;
    void FillChoiceLists() override;

    // The sheet's input trays with the automatic entry, their codes into the page's tray-code list
    // (which both tray lists share: an entry means the same tray in both).
    virtual void FillCoverTrayList(int controlId);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCoverChanged();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_trayBoxes[2];
    std::vector<int> m_trayCodes;
};
