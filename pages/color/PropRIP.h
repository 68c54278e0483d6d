#pragma once
// The RIP page: which of the print server's interpreters renders the job (CPSI or APPE) and whether
// it runs in parallel. Choosing APPE offers to change, one question at a time, the colour mode,
// printer mode, RGB colour correction and noise reduction that APPE cannot process; choosing CPSI
// again checks the spot-colour settings against each other.

#include "sheet/PrintOptionPropPage.h"

class CPropRIP : public CPrintOptionPropPage {
public:
    CPropRIP();

    BOOL OnInitDialog() override;
    void RefreshPageStates() override;

    // The colour-mode line: the record's colour mode (not specified shows as full colour 1).
    virtual void ShowColorModeText();
    // The parallel-RIP box may be used only under CPSI; left alone while the job panel's
    // use-settings box is ticked.
    virtual void UpdateRipControls();

    // 0 CPSI, 1 APPE, -1 neither.
    int GetRipTypeIndex() const;

protected:
    void OnClickedCpsi();
    void OnClickedAppe();
    DECLARE_MESSAGE_MAP()

private:
    void SelectRipType(int index);
};
