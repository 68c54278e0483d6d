#pragma once
// The CMYK-plate substitution dialog of the system's own HV_CMYKPlateSubstUI library (linked), for
// one process-colour plate: 0 = C, 1 = M, 2 = Y, 3 = K.

#include "pages/color/HVDialogUtils.h"

class CHVDialogUtils_CMYKPlateSubstUI : public CHVDialogUtils {
public:
    explicit CHVDialogUtils_CMYKPlateSubstUI(int plate);
    ~CHVDialogUtils_CMYKPlateSubstUI() override = default;

    int SetLogFolderPath(const CString& folder) override;
    int DisplayDialog(CWnd* parent, int mode) override;

private:
    int m_plate;
};
