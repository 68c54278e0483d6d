#pragma once
// The output-method page: duplex printing, rotation and mirroring of the output image, and what the
// server does with the job's spool and rasterised data. Duplex printing is checked against the paper
// type and weight of both sides.

#include "sheet/PrintOptionPropPage.h"

class CPropSpool : public CPrintOptionPropPage {
public:
    CPropSpool();

    BOOL OnInitDialog() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;

    // Enables or disables the three spool-option radios; where the sheet shows force-write boxes the
    // group's box is shown or hidden with them.
    virtual void EnableSpoolOptionRadios(BOOL enable);
    // Duplex printing against the paper type, then the paper weight, of one side. A refused change
    // puts the previous duplex entry back and answers FALSE.
    virtual BOOL CheckDuplexPaperConflict(BOOL backSide);

    // The duplex entry shown (its position is the OUT_BOTH value); -1 when none is selected.
    int GetDuplexIndex() const;
    int GetPreviousDuplexIndex() const { return m_nPrevDuplexIndex; }

protected:
    void OnClickedStoreRadio();
    void OnClickedStoreOnlyRadio();
    void OnSelChangeDuplex();
    DECLARE_MESSAGE_MAP()

private:
    BOOL CheckDuplexPaperSides();
    // After a refused conflict: the previous entry comes back and the combo box takes the focus.
    void RestoreDuplex();

    int m_nPrevDuplexIndex = -1;
};
