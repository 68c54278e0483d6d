#pragma once
// The image quality page: the printer (screening) mode, composite overprint, knock-out of white
// objects and K overprint, the document type and calibration for images and for text, whether the
// image settings also apply to text, the sharpness set with a slider and the area it applies to, and
// the gloss level with a stronger-gloss switch. The document-type lists follow the sheet's colour
// mode, refilled when the page is shown again after the mode moved to another group; a printer mode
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
    void RefreshFromCapabilities() override;
    void RefreshFromCapabilitiesIfAny(int modelType, int* out) override;
    void FocusOptionControl(int controlId) override;

    virtual void FillCompositeOverprintList();
    virtual void FillPrinterModeList();
    virtual void FillDocumentTypeList(int controlId, int colorMode);
    virtual void FillCalibrationList(int controlId);
    virtual void CreateSharpnessSlider();
    virtual void FillSharpnessAreaList();
    virtual void FillGlossLevelList();

    // The mappings between list index and option value; each builds its list afresh for the sheet's
    // model type. A value a list lacks has index 0 (found false); an index outside a list has the
    // list's first value, the sharpness and the overprint 0.
    static void BuildSharpnessValues(std::vector<int>& values);
    static int GetSharpnessValue(int index);
    static int FindSharpnessIndex(int value);
    static int GetCompositeOverprintValue(int index);
    int GetPrinterModeValue(int index) const;
    int FindPrinterModeIndex(int value, BOOL* found = nullptr) const;
    int GetDocumentTypeValue(int index, int colorMode) const;
    int FindDocumentTypeIndex(int value, BOOL* found, int colorMode) const;
    int GetCalibrationValue(int index) const;
    int FindCalibrationIndex(int value) const;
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
    // The record's document type is replaced by the template's when the box's list lacks it.
    void RefillDocumentTypes(int controlId, LPCTSTR key);
    // Refills a box and selects the record's value, or the template's when the list lacks it.
    void ReselectFromRecord(int controlId, LPCTSTR key);

    std::vector<int> m_printerModeCodes;
    std::vector<int> m_overprintCodes;
    std::vector<int> m_imageTypeCodes;
    std::vector<int> m_textTypeCodes;
    std::vector<int> m_calibrationCodes;
    std::vector<int> m_glossCodes;
    CUserSliderCtrl m_slider;
    int m_sharpnessIndex = -1;
    CStatic m_glossNoteIcon;
    int m_colorModeGroup = -1;
};
