#pragma once
// File and entry-point names of the two outside dialog libraries that the clear toner page opens.

#include "platform/base/wintypes.h"

namespace varnex {

enum DialogLibraryStringId : UINT {
    IDS_COATING_LIBRARY = 18942,        // "HV_CTCoatingColorSetupUI.dll"
    IDS_COATING_SET_LOG_FOLDER = 18943, // "HVCTCoatingColorSetupUISetLogFolderPath"
    IDS_COATING_DISPLAY_DIALOG = 18944, // "HVCTCoatingColorSetupUIDisplayDialog"
    IDS_PLATE_LIBRARY = 18945,          // "HV_CTPlateSubstUI.dll"
    IDS_PLATE_SET_LOG_FOLDER = 18946,   // "HVCTPlateSubstUISetLogFolderPath"
    IDS_PLATE_DISPLAY_DIALOG = 18947,   // "HVCTPlateSubstUIDisplayDialog"
};

// Registers the names in the program's string table (with the colour pages' resources).
void RegisterDialogLibraryStrings();

} // namespace varnex
