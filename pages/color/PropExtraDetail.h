#pragma once
// The image quality detail page: the document type and calibration for images and for text, whether
// the image settings also apply to text, raster colour correction and, outside full colour 2 and 3,
// whether RGB black and grey print with K only. One child dialog for full colour 2 and 3, one for the
// other colour modes; only the shown child's options are stored. It shares its keys with the image
// quality page: what one page stores the other shows at its next activation.

#include "sheet/PropMultiModePage.h"

class CPropExtraDetail : public CPropMultiModePage {
public:
    enum Mode { kModeStandard = 0, kModeFullColor = 1 };

    CPropExtraDetail();

    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    // The rules and conditions, then: with the record in greyscale or full colour 1 the image settings
    // always apply to text (the box ticked and disabled).
    void RefreshControlStates() override;
    void RefreshFromCapabilities() override;
    void AttachModeControls() override;
    void DetachModeControls() override;
    void InitModeChild(int index) override;
    int GetModeIndex() override;
    void UpdateModeTexts() override;

    virtual void RegisterModeTemplates();
    virtual void LoadRasterCorrection();
    virtual void FillDocumentTypeList(CComboBox& box);
    virtual void FillCalibrationList(CComboBox& box);
    virtual void LoadRasterCorrectionBox(CButton& box);
    virtual void LoadRgbBlackToK();
    virtual void LoadRgbGrayToK();
    virtual void LoadApplyImageToText(CButton& box);
    virtual int GetDocumentTypeValue(int index) const;
    virtual int GetCalibrationValue(int index) const;
    virtual int FindCalibrationIndex(int value) const;
    int FindDocumentTypeIndex(int value) const;

protected:
    void OnApplyToTextClicked();
    DECLARE_MESSAGE_MAP()

private:
    // The boxes of one child, in the order the page loads and stores them.
    struct ChildBoxes {
        CComboBox& imageType;
        CComboBox& imageCalibration;
        CComboBox& textType;
        CComboBox& textCalibration;
        CButton& raster;
        CButton& applyToText;
    };
    ChildBoxes Boxes(int mode);
    void LoadBox(CButton& box, const char* key);
    void RefreshCalibration(CComboBox& box, const char* key);

    CButton m_rasterBox;
    CButton m_rgbBlackBox;
    CButton m_rgbGrayBox;
    CComboBox m_imageTypeBox;
    CComboBox m_imageCalibrationBox;
    CComboBox m_textTypeBox;
    CComboBox m_textCalibrationBox;
    CComboBox m_fcImageTypeBox;
    CComboBox m_fcImageCalibrationBox;
    CComboBox m_fcTextTypeBox;
    CComboBox m_fcTextCalibrationBox;
    CButton m_fcRasterBox;
    CButton m_applyToTextBox;
    CButton m_fcApplyToTextBox;
};
