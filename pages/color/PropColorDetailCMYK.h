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
    void RefreshFromCapabilities() override;
    // The simulation list follows the model type's standards; a job standard the model lacks gives way
    // to the default standard.
    void RefreshFromCapabilitiesIfAny(int modelType, int* out) override;
    void InitModeChild(int index) override;
    int GetModeIndex() override;
    void UpdateModeTexts() override;

    virtual void RegisterModeTemplates();
    virtual void CreatePreview();
    // Each fills the list and the codes of its entries.
    virtual void FillSimulationList(CWnd* list);
    virtual void FillProfileList(CWnd* list);
    virtual void FillReproductionList(CWnd* list, const char* key);
    int GetSimulationIndex(int value, BOOL* found) const;

    CUserPreViewCtrl& GetPreview() { return m_preview; }

protected:
    void OnStateChanged();
    DECLARE_MESSAGE_MAP()

private:
    CString m_modeCaption;
    CUserPreViewCtrl m_preview;
    std::vector<int> m_simulationCodes;
    std::vector<int> m_profileCodes;
    std::vector<int> m_imageReproductionCodes;
    std::vector<int> m_textReproductionCodes;
    std::vector<int> m_commonReproductionCodes;
};
