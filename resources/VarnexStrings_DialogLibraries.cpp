/*
 * Registers the file and entry-point names of the two dialog libraries as strings of kModuleName,
 * so that callers look them up by id.
 */
#include "resources/VarnexStrings_DialogLibraries.h"

#include "platform/base/resources.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// These names must match the libraries' files and exports exactly, and are registered for Japanese
// only.
const hv::StringResource kDialogLibraryStrings[] = {
    {IDS_COATING_LIBRARY, "HV_CTCoatingColorSetupUI.dll"},
    {IDS_COATING_SET_LOG_FOLDER, "HVCTCoatingColorSetupUISetLogFolderPath"},
    {IDS_COATING_DISPLAY_DIALOG, "HVCTCoatingColorSetupUIDisplayDialog"},
    {IDS_PLATE_LIBRARY, "HV_CTPlateSubstUI.dll"},
    {IDS_PLATE_SET_LOG_FOLDER, "HVCTPlateSubstUISetLogFolderPath"},
    {IDS_PLATE_DISPLAY_DIALOG, "HVCTPlateSubstUIDisplayDialog"},
};

} // namespace

void RegisterDialogLibraryStrings() {
    // Unlike RegisterCrossCheckStrings, this registers again on every call with no check first.
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kDialogLibraryStrings);
}

} // namespace varnex
