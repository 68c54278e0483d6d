#pragma once
// The print position page of one-bit TIFF jobs: the front side's shifts only move the image away from
// the paper's corner (0 to 244 mm), and the adjustment is always measured from the paper, so the
// reference list stays disabled (a stored document reference is kept as it is).

#include "pages/job/PropPrintPosition.h"

class CProp1BitTiffPrintPosition : public CPropPrintPosition {
public:
    void RefreshPageStates() override;
    void LoadFrontShiftX() override;
    void LoadFrontShiftY() override;
    void FillBaseCombo() override;
    BOOL CheckFrontShiftX() override;
    BOOL CheckFrontShiftY() override;
    void LoadImages() override;
};
