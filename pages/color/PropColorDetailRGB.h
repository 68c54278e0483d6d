#pragma once
// The RGB colour detail page: how RGB input is treated. Five child dialogs by colour mode and model
// type: the RGB colour correction with photo types, three sliders and a live preview, gamma, white
// point and the output profile (full colour 1, six colours); the same without photo types (full
// colour 1 on model types 1, 3 and 5); the image and text sources (full colour 2); one common source
// (full colour 3); the output profile alone (greyscale). Only the shown child's options are stored.
//
// CL_RGBMD holds one code: while the auto-correction box is shown, a photo type (4 to 7) shows as
// "sRGB" with the box ticked and the photo type chosen in its own list. The decisions - which child,
// the folding, the presets and which photo controls may be used - are plain functions
// (ColorDetailChoices.h).

#include "controls/OptionComboBoxes.h"
#include "controls/UserControls.h"
#include "sheet/PropMultiModePage.h"

#include <vector>

class CPropColorDetailRGB : public CPropMultiModePage {
public:
    enum Mode { kModeCorrection = 0, kModeFullColor2 = 1, kModeFullColor3 = 2, kModeGreyscale = 3, kModeNoPhoto = 4 };

    CPropColorDetailRGB();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshPageStates() override;
    void RestoreDefaults() override;
    void RefreshFromCapabilities() override;
    void RefreshFromCapabilitiesIfAny(int modelType, int* out) override;
    void FocusOptionControl(int controlId) override;
    BOOL IsModeCapabilityDependent(int index) override;
    void AttachModeControls() override;
    void DetachModeControls() override;
    void InitModeChild(int index) override;
    int GetModeIndex() override;
    void UpdateModeTexts() override;

    virtual void RegisterModeTemplates();
    // The sliders at the loaded positions and the preview recoloured.
    virtual void ShowRecordValues();
    virtual void FillRgbCorrectionList(CComboBoxEx& box, const CStringList* names);
    virtual void FillPhotoTypeList(CComboBoxEx& box);
    // Each of these fills the list of the current child and the codes of its entries.
    virtual void FillGammaList();
    virtual void FillWhitePointList();
    virtual void FillOutputProfileList(CWnd* list);
    virtual void FillOutputIntentList();
    virtual void FillRgbProfileList(CWnd* list);
    virtual void FillColorReproductionList(const char* key);
    virtual void FillBlackReplacementList(int controlId);
    virtual void FillSharpnessList();
    virtual void CreateBrightnessSlider();
    virtual void CreateVividnessSlider();
    virtual void CreateContrastSlider();
    virtual void CreatePreview();
    virtual void ApplyCorrectionPreset();
    virtual void UpdatePhotoControls();
    virtual void ApplyPhotoTypePreset();

    // The correction's code at an entry (the first for none); the entry of a code, 0 when the list
    // lacks it.
    int GetRgbCorrectionValue(int index) const;
    int FindRgbCorrectionIndex(int code, BOOL* found) const;
    static UINT GetRgbCorrectionIcon(int code);

    // Whether the auto-correction box is shown by the page's items (its own visible style).
    BOOL IsAutoCorrectionShown() const;
    CUserSliderCtrl& GetBrightnessSlider() { return m_brightness; }
    CUserSliderCtrl& GetVividnessSlider() { return m_vividness; }
    CUserSliderCtrl& GetContrastSlider() { return m_contrast; }
    CUserPreViewCtrl& GetPreview() { return m_preview; }

protected:
    void OnSelChangeRgbCorrection();
    void OnPhotoAutoCorrectionClicked();
    void OnSourceChanged();
    LRESULT OnSliderMoved(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CComboBoxEx& ShownCorrectionBox();
    // A control of the correction child, or null.
    CWnd* CorrectionControl(int controlId) const;
    void CreateSlider(CUserSliderCtrl& slider, int controlId, int top, UINT captionId, UINT iconId, UINT leftLabel,
                      UINT rightLabel);
    void RecolourPreview();
    void LoadIcons(CImageList& list);
    void RebuildCorrectionBoxes(int child, BOOL withNames);

    CString m_modeCaption;
    // The lists with icons: the correction of the correction child and of the child without photo
    // types, and the photo types.
    CPrintOptionPropComboBoxEx m_rgbBox;
    CPrintOptionPropComboBoxEx m_rgbBox4;
    CPrintOptionPropComboBoxEx m_photoBox;
    int m_lastRgbIndex = -1;
    CUserSliderCtrl m_brightness;
    CUserSliderCtrl m_vividness;
    CUserSliderCtrl m_contrast;
    int m_brightnessPos = 0;
    int m_vividnessPos = 0;
    int m_contrastPos = 0;
    CUserPreViewCtrl m_preview;
    CImageList m_rgbIcons;
    CImageList m_photoIcons;
    // The codes of the lists' entries, in entry order; the children's lists of one option have the
    // same entries.
    std::vector<int> m_rgbCodes;
    std::vector<int> m_gammaCodes;
    std::vector<int> m_whiteCodes;
    std::vector<int> m_outputProfileCodes;
    std::vector<int> m_outputIntentCodes;
    std::vector<int> m_rgbProfileCodes;
    std::vector<int> m_imageReproductionCodes;
    std::vector<int> m_textReproductionCodes;
    std::vector<int> m_blackCodes;
    std::vector<int> m_sharpnessCodes;
};
