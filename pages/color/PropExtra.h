#pragma once
// The image quality page: the printer (screening) mode, composite overprint, knock-out of white
// objects and K overprint, the document type and calibration for images and for text, whether the
// image settings also apply to text, the sharpness set with a slider and the area it applies to, and
// the gloss level with a stronger-gloss switch. The document-type lists follow the sheet's colour
// mode, refilled when the page is shown again after the mode moved to another group (or between two
// modes outside the groups); a printer mode
// that APPE cannot print asks to switch the RIP type.

#include "controls/UserControls.h"
#include "sheet/PrintOptionPropPage.h"

#include <vector>

class CPropExtra : public CPrintOptionPropPage {
public:
    CPropExtra();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void FillChoiceLists() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshFromCapabilitiesIfAny(int modelType, int* out) override;
    void FocusOptionControl(int controlId) override;

    virtual void FillDocumentTypeList(int controlId, int colorMode);
    virtual void CreateSharpnessSlider();

    // The sharpness values in slider order. An index outside the list has the value 0; a value the
    // list lacks has index 0.
    static void BuildSharpnessValues(std::vector<int>& values);
    static int GetSharpnessValue(int index);
    static int FindSharpnessIndex(int value);
    // 0 for the colour modes 0 and 1, 1 for 3 and 4, -1 for any other.
    static int GetColorModeGroup(int colorMode);

    int GetSharpnessIndex() const { return m_sharpnessIndex; }
    CUserSliderCtrl& GetSlider() { return m_slider; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelChangePrinterMode();
    void OnOptionChanged();
    LRESULT OnSharpnessMoved(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    bool IsListed(int controlId, int value) const;
    // The record's document type is replaced by the template's when the box's list lacks it.
    void RefillDocumentTypes(int controlId, LPCTSTR key);
    // Refills a box and selects the record's value, or the template's when the list lacks it.
    void ReselectFromRecord(int controlId, LPCTSTR key);

    std::vector<int> m_imageTypeCodes;
    std::vector<int> m_textTypeCodes;
    CUserSliderCtrl m_slider;
    int m_sharpnessIndex = -1;
    CStatic m_glossNoteIcon;
    int m_colorModeGroup = -1;
    int m_filledColorMode = -1; // the colour mode the document-type lists were filled for
};
