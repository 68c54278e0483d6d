#pragma once
// The image quality detail page: the document type and calibration for images and for text, whether
// the image settings also apply to text, raster colour correction and, outside full colour 2 and 3,
// whether RGB black and grey print with K only. One child dialog for full colour 2 and 3, one for the
// other colour modes; only the shown child's options are stored. It shares its keys with the image
// quality page: what one page stores the other shows at its next activation.

#include "sheet/PropMultiModePage.h"

#include <vector>

class CPropExtraDetail : public CPropMultiModePage {
public:
    enum Mode { kModeStandard = 0, kModeFullColor = 1 };

    CPropExtraDetail();

    BOOL OnSetActive() override;
    // The rules and conditions, then: with the record in greyscale or full colour 1 the image settings
    // always apply to text (the box ticked and disabled).
    BOOL PrepareRefresh() override;
    void RefreshPageStates() override;
    // Also after a printer change: the document types of the new model type (RefillDocumentTypeLists).
    void RefreshFromCapabilities() override;
    void RefreshFromCapabilitiesIfAny(int modelType, int* out) override;
    void InitModeChild(int index) override;
    int GetModeIndex() override;
    void UpdateModeTexts() override;

    virtual void RegisterModeTemplates();
    // Each fills the list of the current child and the codes of its entries.
    virtual void FillDocumentTypeList(CWnd* list);
    virtual void FillCalibrationList(CWnd* list);

protected:
    void OnApplyToTextClicked();
    DECLARE_MESSAGE_MAP()

private:
    // When the model type is not the one the document-type lists were filled for (a printer change):
    // the four lists of both children are filled again and select the record's value, or the default
    // template's where the new list lacks it; the record takes it at the next store.
    void RefillDocumentTypeLists();
    // The standard child's "apply to text" box while the colour mode forces it ticked; null otherwise.
    CWnd* ForcedApplyToTextBox();

    std::vector<int> m_documentTypeCodes;
    std::vector<int> m_calibrationCodes;
    int m_documentTypeModelType = -1; // the model type the document-type lists were filled for
};
