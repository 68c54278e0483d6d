#pragma once
// The imposition page: several document pages on each output sheet, arranged by an imposition
// template registered on the print server. It edits the template, the page numbers printed on the
// imposed image, the cover and body trays and the offset output of 2-up saddle-stitched sets, the
// saddle-stitch finishing group, the part of the job to output and the heads-and-feet alignment of
// N-up output. The output sheet itself is set on the layout output page.

#include "controls/OptionComboBoxes.h"
#include "controls/PngStatic.h"
#include "helpers/ChoiceListHelpers.h"
#include "pages/job/PropLayout.h"
#include "pages/job/SaddleStitchGroup.h"

class CPropImposition : public CPropLayout {
public:
    CPropImposition();

    BOOL OnInitDialog() override;
    void FillChoiceLists() override;
    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshPageStates() override;
    void RefreshFromCapabilities() override;

    virtual void FillCoverTrayCombo();
    virtual void FillBodyTrayCombo();
    virtual void LoadImpositionPictures();
    // Offset output against the record division: FALSE when the user refused the change (the box is
    // back as it was before the click, or as loaded when the page is being left).
    virtual BOOL CheckOffsetOutputConflict();
    // The picture with page numbers while the box is ticked, the one without otherwise.
    virtual void ShowImpositionPicture();

    // For the page's tests.
    const CodeList& GetCoverTrayCodes() const { return m_coverTrays; }
    const CodeList& GetBodyTrayCodes() const { return m_bodyTrays; }
    CSaddleStitchGroup& GetSaddleStitchGroup() { return m_saddle; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOffsetClicked();
    void OnRefreshNeeded();
    void OnFinishingChanged();
    void OnStockButton();
    DECLARE_MESSAGE_MAP()

private:
    CTrayComboBox m_coverTrayCombo;
    CTrayComboBox m_bodyTrayCombo;
    CodeList m_coverTrays;
    CodeList m_bodyTrays;
    int m_nOffsetBefore = 0;
    CPngStatic m_numberedPicture;
    CPngStatic m_plainPicture;
    CSaddleStitchGroup m_saddle{kImpositionSaddleStitch};
};
