#pragma once
// the clear toner coating-colour dialog, in the outside library HV_CTCoatingColorSetupUI: loaded from the program's
// folder when the adapter is built and unloaded with it. Without the library or its entry point the dialog answers -1
// and nothing is called.

#include "pages/color/HVDialogUtils.h"

class CHVDialogUtils_CTCoatingColorSetupUI : public CHVDialogUtils {
public:
    CHVDialogUtils_CTCoatingColorSetupUI();
    ~CHVDialogUtils_CTCoatingColorSetupUI() override = default;

    int SetLogFolderPath(const CString& folder) override;
    int DisplayDialog(CWnd* parent, int mode) override;
};
