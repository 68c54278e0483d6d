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
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;

    // "表紙への印刷はしない" and "表紙へ印刷する", entry i standing for the value i.
    virtual void FillPrintSetupList(int controlId);
    // The sheet's input trays with the automatic entry, their codes into the page's tray-code list
    // (which both tray lists share: an entry means the same tray in both).
    virtual void FillCoverTrayList(int controlId);
    virtual void LoadFrontCoverCheck();
    virtual void LoadBackCoverCheck();
    virtual void LoadFrontInsideBlankCheck();
    virtual void LoadBackInsideBlankCheck();

    // The value a print-setting entry stores: 0 for the first, 1 for any other and for none.
    static int PrintSetupValueFromIndex(int index) { return index == 0 ? 0 : 1; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCoverChanged();
    DECLARE_MESSAGE_MAP()

private:
    // The print-setting lists' entries, front and back: the value itself (-1 none).
    int m_printSetup[2] = {-1, -1};
    int m_insideBlank[2] = {0, 0};
    CComboBox m_trayBoxes[2];
    std::vector<int> m_trayCodes;
};
