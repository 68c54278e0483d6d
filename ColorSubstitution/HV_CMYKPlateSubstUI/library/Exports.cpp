#include "ColorSubstitution/HV_CMYKPlateSubstUI/CMYKPlateSubstLibrary.h"
#include "ColorSubstitution/common/SubstEntryPoint.h"

extern "C" {

int HVCMYKPlateSubstUISetLogFolderPath(const char* path) {
    return colorsubst::SetLogFolderPath(path);
}

} // extern "C"
