/*
 * Provides the library's C entry points. The dialog call registers this library, then packs its
 * arguments with a factory that binds plate into MakeDialog, and DisplaySubstDialog does the rest.
 * The log call only forwards the path.
 */
#include "ColorSubstitution/HV_CMYKPlateSubstUI/CMYKPlateSubstLibrary.h"
#include "ColorSubstitution/HV_CMYKPlateSubstUI/ParameterDialog.h"
#include "ColorSubstitution/common/SubstEntryPoint.h"

extern "C" {

int HVCMYKPlateSubstUIDisplayDialog(int mode, int plate, unsigned short langId, const char* pSpotColorFolderPath,
                                    const char* pSrcSubstString, unsigned char* pUpdate, char* pDstSubstString) {
    // Runs on every call, so the shared code serves this library before the dialog starts.
    cmykplate::InitializeLibrary();
    colorsubst::EntryPointCall call{"HVCMYKPlateSubstUIDisplayDialog()",
                                    "0x0003",
                                    mode,
                                    langId,
                                    pSpotColorFolderPath,
                                    pSrcSubstString,
                                    pUpdate,
                                    pDstSubstString,
                                    [plate](colorsubst::DialogUse use) { return cmykplate::MakeDialog(use, plate); },
                                    cmykplate::IDS_SPOT_DATA_FAILED};
    return colorsubst::DisplaySubstDialog(call);
}

int HVCMYKPlateSubstUISetLogFolderPath(const char* path) {
    return colorsubst::SetLogFolderPath(path);
}

} // extern "C"
