#pragma once
// The PreRIP page: how the job is prepared before it is rasterised - font embedding (and for Latin
// fonts subset or full set, embedding again, stopping when embedding fails), whether the PreRIP
// processing runs and whether the page order is reversed. The embedding followers are usable only
// while fonts are embedded.

#include "sheet/PrintOptionPropPage.h"

class CPropPreRIP : public CPrintOptionPropPage {
public:
    CPropPreRIP();

    BOOL OnInitDialog() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;

protected:
    void OnClickedEmbedFonts();
    void OnClickedCheck(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    // A check box shows only 0 and 1; another loaded value is kept until the user clicks the box.
    struct KeptValue {
        int controlId;
        int loaded;
        bool clicked;
    };
    std::vector<KeptValue> m_kept;
};
