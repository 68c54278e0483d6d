/*
 * Supplies this library's data to the shared substitution code: the help topic of each dialog
 * control, and a setup call that registers both string tables under the module name before handing
 * kLibrary to the shared code.
 */
#include "ColorSubstitution/HV_CMYKPlateSubstUI/CMYKPlateSubstLibrary.h"

namespace cmykplate {

// Every listed control shares topic 5201, while OK and Cancel have their own topics; the {0, 0}
// pair ends the table.
const colorsubst::HelpContextPair kHelpContexts[] = {
    {1041, 5201}, {1042, 5201}, {1006, 5201}, {1043, 5201}, {1019, 5201}, {1015, 5201},     {1044, 5201},
    {1020, 5201}, {1016, 5201}, {1045, 5201}, {1021, 5201}, {1017, 5201}, {1046, 5201},     {1022, 5201},
    {1018, 5201}, {1047, 5201}, {1024, 5201}, {1051, 5201}, {IDOK, 5202}, {IDCANCEL, 5203}, {0, 0},
};

void InitializeLibrary() {
    hv::RegisterStringTable(kLibrary.moduleName, hv::kLanguageJapanese, kJapaneseStrings, kJapaneseStringCount);
    hv::RegisterStringTable(kLibrary.moduleName, hv::kLanguageEnglish, kEnglishStrings, kEnglishStringCount);
    colorsubst::SetSubstLibrary(kLibrary);
}

} // namespace cmykplate
