/*
 * Exports the library's C entry points: one shows the spot-colour substitution dialog and one sets
 * the log folder.
 */
#include "ColorSubstitution/HV_SpotColorSubstUI/ParameterDialog.h"
#include "ColorSubstitution/HV_SpotColorSubstUI/SpotColorSubstLibrary.h"

extern "C" {

int HVSpotColorSubstUIDisplayDialog(int mode, unsigned short langId, const char* pSpotColorFolderPath,
                                    const char* pSrcSubstString, unsigned char* pUpdate, char* pDstSubstString) {
    // Prepares the library before the shared dialog code runs. The call record passes the
    // arguments unchanged, together with the address of spotsubst::MakeDialog, and the entry point
    // returns whatever DisplaySubstDialog returns.
    spotsubst::InitializeLibrary();
    colorsubst::EntryPointCall call{"HVSpotColorSubstUIDisplayDialog()",
                                    "0x0001",
                                    mode,
                                    langId,
                                    pSpotColorFolderPath,
                                    pSrcSubstString,
                                    pUpdate,
                                    pDstSubstString,
                                    &spotsubst::MakeDialog};
    return colorsubst::DisplaySubstDialog(call);
}

// Passes the path straight to the shared setter and returns its result.
int HVSpotColorSubstUISetLogFolderPath(const char* path) {
    return colorsubst::SetLogFolderPath(path);
}

} // extern "C"
