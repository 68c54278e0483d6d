#pragma once
// The CMYK colour detail page: how CMYK input is colour-managed. Outside full colour 2 and 3 it offers
// the CMYK simulation (correction on or off, the press standard, the PDF/X output intent) with a small
// picture; in full colour 2 separate sources for images and text; in full colour 3 one common source.
// Only the shown child's options are stored.

#include "controls/UserControls.h"
#include "sheet/PropMultiModePage.h"

#include <vector>

class CPropColorDetailCMYK : public CPropMultiModePage {
public:
    enum Mode { kModeSimulation = 0, kModeFullColor2 = 1, kModeFullColor3 = 2 };

    CPropColorDetailCMYK();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshFromCapabilities() override;
    // The simulation list follows the model type's standards; a job standard the model lacks gives way
    // to the default standard.
    void RefreshFromCapabilitiesIfAny(int modelType, int* out) override;
    void AttachModeControls() override;
    void DetachModeControls() override;
    void InitModeChild(int index) override;
    int GetModeIndex() override;
    void UpdateModeTexts() override;

    virtual void RegisterModeTemplates();
    virtual void CreatePreview();
    virtual void FillSimulationList();
    virtual void FillProfileList(CComboBox& list);
    virtual void FillReproductionList(CComboBox& list, const char* key);
    // The black-plate box of the shown full-colour child from the record.
    virtual void ReloadBlackPlateBox();
    int GetSimulationValue(int index) const;
    int GetProfileValue(int index) const;
    int GetReproductionValue(int index, const char* key) const;
    int GetSimulationIndex(int value, BOOL* found) const;
    int GetReproductionIndex(int value, const char* key) const;

    CUserPreViewCtrl& GetPreview() { return m_preview; }

protected:
    void OnStateChanged();
    DECLARE_MESSAGE_MAP()

private:
    struct CheckBinding {
        CButton* box;
        int mode;
        int controlId;
        const char* key;
    };
    std::vector<CheckBinding> CheckBindings();
    void RefreshCatalogBox(CComboBox& box, const char* key);

    CString m_modeCaption;
    CButton m_correctionBox;
    CComboBox m_simulationList;
    CUserPreViewCtrl m_preview;
    CButton m_pdfxBox;
    CComboBox m_imageProfileList;
    CComboBox m_imageReproductionList;
    CComboBox m_textProfileList;
    CComboBox m_textReproductionList;
    CButton m_embeddedPriorityBox;
    CButton m_blackPlateBox2;
    CButton m_imagePrimariesBox;
    CButton m_imageK100Box;
    CButton m_imageRgb100Box;
    CButton m_textPrimariesBox;
    CButton m_textK100Box;
    CButton m_textRgb100Box;
    CComboBox m_commonProfileList;
    CComboBox m_commonReproductionList;
    CButton m_blackPlateBox3;
    CButton m_commonPrimariesBox;
    CButton m_commonK100Box;
    CButton m_commonRgb100Box;
};
