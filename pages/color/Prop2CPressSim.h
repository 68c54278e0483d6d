#pragma once
// The two-colour press simulation page: the job printed as a two-colour press would print it. The
// simulation is switched on as a whole; each process-colour plate (C, M, Y, K) may be replaced by one
// spot colour or CMYK mixture, and the spot-colour plates through a substitution list. Each text can
// be typed or built in a dialog of the colour-substitution libraries. In greyscale the page shows only
// a notice and neither loads nor stores anything. The simulation and clear toner may not both be on:
// ticking the simulation, or leaving the page, asks the user to change clear toner.

#include "controls/OptionEdits.h"
#include "controls/PngStatic.h"
#include "sheet/PropMultiModePage.h"

class CProp2CPressSim : public CPropMultiModePage {
public:
    enum Mode { kModeOptions = 0, kModeGrayscale = 1 };
    static constexpr int kPlateTextLimit = 64;
    static constexpr int kSpotTextLimit = 512;

    CProp2CPressSim();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    BOOL PrepareRefresh() override;
    BOOL Validate() override;
    void AttachModeControls() override;
    void DetachModeControls() override;
    void InitModeChild(int index) override;
    // The greyscale notice while the sheet's colour mode is greyscale, else the options.
    int GetModeIndex() override;
    void UpdateModeTexts() override;

    virtual void RegisterModeTemplates();
    // The arrows are hidden under APPE.
    virtual void ShowPlateArrows();
    // 1: the page may go on; 0: the user refused to change clear toner, and the simulation box is
    // back as it was before the click.
    virtual int CheckClearTonerConflict();
    // A button press: the edit's text goes to the spot-colour substitution dialog (spot set) or the
    // CMYK-plate dialog of the plate its button chose; what the dialog answers comes back into the edit.
    virtual void EditWithSubstDialog(int editId, CString& text, int spot);

protected:
    void OnClickedSimulation();
    void OnClickedPlate();
    void OnChooseC();
    void OnChooseM();
    void OnChooseY();
    void OnChooseK();
    void OnChooseSpot();
    DECLARE_MESSAGE_MAP()

private:
    void ChoosePlate(int plate, int editId);

    CPrintOptionPropEdit m_plateEdits[4]; // C, Y, M, K
    CPrintOptionPropEdit m_spotEdit;
    CPngStatic m_arrows[5]; // C, Y, M, K, spot
    int m_colorModeShow = SW_SHOW;
};
