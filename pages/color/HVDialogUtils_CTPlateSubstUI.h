#pragma once
// the clear toner plate-substitution dialog, in the outside library HV_CTPlateSubstUI: loaded from the program's folder
// when the adapter is built and unloaded with it. Without the library or its entry point the dialog answers -1 and
// nothing is called.

#include "pages/color/HVDialogUtils.h"

class CHVDialogUtils_CTPlateSubstUI : public CHVDialogUtils {
public:
    CHVDialogUtils_CTPlateSubstUI();
    ~CHVDialogUtils_CTPlateSubstUI() override = default;

    int SetLogFolderPath(const CString& folder) override;
    int DisplayDialog(CWnd* parent, int mode) override;
};
