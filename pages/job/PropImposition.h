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
    void RefreshControlStates() override;
    void RefreshFromCapabilities() override;

    virtual void FillImpositionTemplateCombo();
    virtual void FillPageNumberTemplateCombo();
    virtual void FillCoverTrayCombo();
    virtual void FillBodyTrayCombo();
    virtual void FillOutputRangeCombo();
    virtual void LoadImpositionPictures();
    // OUT_IMOT when the body list holds it, else 0: a tray the list lacks shows the automatic entry.
    virtual int GetBodyTrayToShow();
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
    // The exchanged state of a bound check box or list.
    int BoundNumber(int controlId) const;

    CComboBox m_templateCombo;
    int m_nTemplate = -1;
    CComboBox m_pageNumberCombo;
    CodeList m_pageNumberCodes;
    CodeList m_rangeCodes;
    CTrayComboBox m_coverTrayCombo;
    int m_nCoverTray = -1;
    CTrayComboBox m_bodyTrayCombo;
    int m_nBodyTray = -1;
    CodeList m_coverTrays;
    CodeList m_bodyTrays;
    CButton m_offsetCheck;
    int m_nOffset = 0;
    int m_nOffsetBefore = 0;
    CComboBox m_rangeCombo;
    CPngStatic m_numberedPicture;
    CPngStatic m_plainPicture;
    CSaddleStitchGroup m_saddle{kImpositionSaddleStitch};
};
