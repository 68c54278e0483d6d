#pragma once
// The colour page: the job's colour mode, the user and density adjustments for images and for text, a
// third user adjustment, whether the image settings also apply to text, raster colour correction and
// the brightness, whose slider recolours a small preview picture. The page keeps the sheet's current
// colour mode, which the other colour pages follow, up to date: when it is left, when a change of mode
// is accepted and when its defaults are restored.

#include "controls/UserControls.h"
#include "sheet/PrintOptionPropPage.h"

#include <vector>

class CPropColor : public CPrintOptionPropPage {
public:
    CPropColor();

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshControlStates() override;
    void RestoreDefaults() override;
    void RefreshFromCapabilities() override;
    void FocusOptionControl(int controlId) override;
    void FillChoiceLists() override;

    // Rebuilds the colour mode codes for the current model type and refills the colour mode list.
    virtual void FillColorModeList();
    virtual void FillImageUserAdjustList();
    virtual void FillImageDensityList();
    virtual void FillTextUserAdjustList();
    virtual void FillTextDensityList();
    virtual void FillUserAdjustList();
    virtual void LoadApplyImageToText();
    virtual void LoadRasterColorCorrection();

    // Over the colour mode codes, built first when still empty.
    int GetColorModeCode(int index);
    int FindColorModeIndex(int code);
    int GetUserAdjustValue(int index) const;
    int FindUserAdjustIndex(int value) const;
    // Puts the slider at the brightness and recolours the preview from the slider's position.
    void ShowBrightness(int brightness);

    int GetBrightness() const { return m_nBrightness; }
    CUserSliderCtrl& GetSlider() { return m_slider; }
    CUserPreViewCtrl& GetPreview() { return m_preview; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelChangeColorMode();
    void OnSelChangeUserAdjust();
    void OnClickedEdit();
    void OnClickedApplyToText();
    LRESULT OnBrightnessMoved(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void CreateSlider();
    void CreatePreview();
    void FillAdjustList(int controlId);
    void FillDensityList(int controlId);
    void HideEditButtons();
    void PublishColorMode(int colorMode);
    // The entry or check state the binding of a control holds.
    int& Shown(int controlId);

    CComboBox m_colorModeBox;
    CComboBox m_imageAdjustBox;
    CComboBox m_imageDensityBox;
    CComboBox m_textAdjustBox;
    CComboBox m_textDensityBox;
    CUserSliderCtrl m_slider;
    int m_nBrightness = 5;
    CUserPreViewCtrl m_preview;
    CComboBox m_adjustBox;
    std::vector<int> m_colorModeCodes;
    std::vector<int> m_adjustCodes;  // 0 ("しない") to 100, each at the position of its value
    std::vector<int> m_densityCodes; // likewise
};
