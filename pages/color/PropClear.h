#pragma once
// The clear toner page: whether the job uses clear toner, how it is applied and where it goes - over
// a registered pattern (with position, tiling and inversion), over photographs, over named colours,
// in place of chosen plates, or over every coloured area. Two of its texts can be built in dialogs
// of outside libraries. Clear toner and two-colour press simulation may not both be on: ticking the
// use box, or leaving the page, asks the user to change the simulation.

#include "controls/OptionEdits.h"
#include "controls/PngStatic.h"
#include "sheet/PrintOptionPropPage.h"

class CPropClear : public CPrintOptionPropPage {
public:
    CPropClear();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override;
    BOOL PrepareRefresh() override;
    void RefreshPageStates() override;
    BOOL Validate() override;

    void FillChoiceLists() override;
    // The position buttons follow the position list: a list without a selection counts as its first entry.
    virtual void SyncPositionButtons();
    virtual void SetColorModeTextMember();
    virtual void ShowColorModeText();
    virtual void ShowGrayscaleNotice();
    // 1: the page may go on; 0: the user refused to change the simulation, and the use box is back
    // as it was before the click.
    virtual int CheckTwoColourConflict();
    // A button press: the edit's text goes to the coating-colour dialog (coating set) or the
    // plate-substitution dialog; what the dialog answers comes back into the edit.
    virtual void EditWithSubstDialog(int editId, CString& text, int coating);

    int GetPositionButtonIndex() const { return m_positionButton; }
    int GetLastColorMode() const { return m_lastColorMode; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClickedUse();
    void OnStateChanged();
    void OnClickedPositionButton(UINT id);
    void OnPositionChanged();
    void OnEditColorSpec();
    void OnEditSpotPlate();
    DECLARE_MESSAGE_MAP()

private:
    // Ticks the position button of index (the one ticked before cleared) and makes it the button index.
    void TickPositionButton(int index);
    void ShowWarningMarker();

    CPrintOptionPropEdit m_colorSpecEdit;
    CPrintOptionPropEdit m_spotPlateEdit;
    CPngStatic m_warningIcon;
    int m_positionButton = -1;
    int m_lastColorMode = -1;
};
