#pragma once
// The spot-colour substitution dialog of the system's own HV_SpotColorSubstUI library (linked).

#include "pages/color/HVDialogUtils.h"

class CHVDialogUtils_SpotColorSubstUI : public CHVDialogUtils {
public:
    CHVDialogUtils_SpotColorSubstUI() = default;
    ~CHVDialogUtils_SpotColorSubstUI() override = default;

    int SetLogFolderPath(const CString& folder) override;
    int DisplayDialog(CWnd* parent, int mode) override;
};
