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
    void RefreshControlStates() override;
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
    // The sliders at the loaded positions, the preview recoloured, and the boxes the load leaves alone.
    virtual void ShowRecordValues();
    virtual void FillRgbCorrectionList(CComboBoxEx& box, const CStringList* names);
    virtual void FillPhotoTypeList(CComboBoxEx& box);
    virtual void FillGammaList(CComboBox& box);
    virtual void FillWhitePointList(CComboBox& box);
    virtual void FillOutputProfileList(CComboBox& box);
    virtual void FillOutputIntentList(CComboBox& box);
    virtual void FillRgbProfileList(CComboBox& box);
    virtual void FillColorReproductionList(CComboBox& box, const char* key);
    virtual void FillBlackReplacementList(CComboBox& box);
    virtual void FillSharpnessList(CComboBox& box);
    virtual void CreateBrightnessSlider();
    virtual void CreateVividnessSlider();
    virtual void CreateContrastSlider();
    virtual void CreatePreview();
    virtual void ApplyCorrectionPreset();
    virtual void UpdatePhotoControls();
    virtual void ApplyPhotoTypePreset();

    // Index and value look-ups; an index outside a list gives its first value, a value it lacks 0.
    int GetCombinedRgbCorrection(int correctionIndex, int photoTypeIndex, BOOL ticked) const;
    int GetRgbCorrectionValue(int index) const;
    int GetGammaValue(int index) const;
    int GetRgbProfileValue(int index) const;
    int GetColorReproductionValue(int index, const char* key) const;
    int GetBlackReplacementValue(int index) const;
    int GetRgbSharpnessValue(int index) const;
    int FindRgbCorrectionIndex(int code, BOOL* found) const;
    int FindGammaIndex(int value) const;
    int FindColorReproductionIndex(int value, const char* key) const;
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
    void CreateSlider(CUserSliderCtrl& slider, int controlId, int top, UINT captionId, UINT iconId, UINT leftLabel,
                      UINT rightLabel);
    void RecolourPreview();
    void LoadIcons(CImageList& list);
    void RefreshListBox(CComboBox& box, const char* key, void (CPropColorDetailRGB::*fill)(CComboBox&));
    void RebuildCorrectionBoxes(int child, BOOL withNames);

    CString m_modeCaption;
    CPrintOptionPropComboBoxEx m_rgbBox;
    int m_lastRgbIndex = -1;
    CPrintOptionPropComboBoxEx m_photoBox;
    CComboBox m_gammaBox;
    CComboBox m_whiteBox;
    CComboBox m_outputProfileBox;
    CComboBox m_outputIntentBox;
    CButton m_autoBox;
    CButton m_splitBox;
    CButton m_whiteBalanceBox;
    CButton m_skinToneBox;
    CStatic m_correctionGroup;
    CUserSliderCtrl m_brightness;
    CUserSliderCtrl m_vividness;
    CUserSliderCtrl m_contrast;
    int m_brightnessPos = 0;
    int m_vividnessPos = 0;
    int m_contrastPos = 0;
    CUserPreViewCtrl m_preview;
    CComboBox m_imageProfileBox;
    CComboBox m_imageReproductionBox;
    CComboBox m_imageBlackBox;
    CComboBox m_sharpnessBox;
    CComboBox m_textProfileBox;
    CComboBox m_textReproductionBox;
    CComboBox m_textBlackBox;
    CButton m_embeddedBox1;
    CButton m_cmykSourceBox;
    CButton m_sourceSplitBox;
    CComboBox m_commonProfileBox;
    CComboBox m_commonBlackBox;
    CButton m_embeddedBox2;
    CComboBox m_outputProfileBox3;
    CComboBox m_outputIntentBox3;
    CPrintOptionPropComboBoxEx m_rgbBox4;
    CComboBox m_gammaBox4;
    CComboBox m_whiteBox4;
    CComboBox m_outputProfileBox4;
    CComboBox m_outputIntentBox4;
    CButton m_splitBox4;
    CImageList m_rgbIcons;
    CImageList m_photoIcons;
    std::vector<int> m_rgbCodes; // the codes of the correction lists' entries, in entry order
};
