#pragma once
// The spot colour page: composite spot-colour correction, whether the CMYK colour adjustments also act
// on spot colours, and the profile and rendering intent of the spot-colour correction. The two boxes
// may not both be off: unticking one while the other is clear asks the user to change the other.

#include "sheet/PrintOptionPropPage.h"

class CPropColorSpot : public CPrintOptionPropPage {
public:
    CPropColorSpot();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;

    virtual void ShowSpotDescription();
    virtual void ShowColorModeText();
    virtual void ShowGrayscaleNotice();
    // The composite box against the CMYK-adjustment box. clickedComposite: the composite box was just
    // clicked, else the CMYK-adjustment box (or the page is being left). 1 = the page may go on; 0 =
    // the user refused the change offered, and the box clicked is back as it was.
    virtual int CheckSpotConflict(int clickedComposite);

    int GetLastColorMode() const { return m_nLastColorMode; }

protected:
    void OnClickedComposite();
    void OnClickedApplyCmyk();
    DECLARE_MESSAGE_MAP()

private:
    // The check state or entry the binding of a control holds.

    int m_nLastColorMode = -1;
    int m_nSavedApplyCmyk = 0;
    int m_nSavedComposite = 0;
};
