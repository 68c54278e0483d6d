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
    void FillChoiceLists() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;

    virtual void FillFontEmbeddingList();

protected:
    void OnClickedEmbedFonts();
    DECLARE_MESSAGE_MAP()
};
