#pragma once
// The colour page: the job's colour mode, the user and density adjustments for images and for text, a
// third user adjustment, whether the image settings also apply to text, raster colour correction and
// the brightness, whose slider recolours a small preview picture. The page keeps the sheet's current
// colour mode, which the other colour pages follow, up to date: when it is left, when a change of mode
// is accepted and when its defaults are restored.

#include "controls/UserControls.h"
#include "sheet/PrintOptionPropPage.h"

class CPropColor : public CPrintOptionPropPage {
public:
    CPropColor();

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshPageStates() override;
    void RestoreDefaults() override;
    void RefreshFromCapabilities() override;
    void FocusOptionControl(int controlId) override;

    // The colour mode code at an entry of the colour mode list.
    int GetColorModeCode(int index) const;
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
    OptionCodeSource HundredSource(void (*build)(CStringList*, int));
    void HideEditButtons();
    void PublishColorMode(int colorMode);
    // The entry or check state the binding of a control holds.

    CComboBox m_colorModeBox;
    CUserSliderCtrl m_slider;
    int m_nBrightness = 5;
    CUserPreViewCtrl m_preview;
};
