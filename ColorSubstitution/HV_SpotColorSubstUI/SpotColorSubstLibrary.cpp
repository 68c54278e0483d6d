/*
 * Maps the dialog's control ids to help context numbers, and registers the Japanese and English
 * string tables before handing kLibrary to colorsubst.
 */
#include "ColorSubstitution/HV_SpotColorSubstUI/SpotColorSubstLibrary.h"

namespace spotsubst {

// The {0, 0} pair ends the table.
const colorsubst::HelpContextPair kHelpContexts[] = {
    {1030, 5201}, {1025, 5201}, {1050, 5201}, {1048, 5201}, {1041, 5202},     {1042, 5202}, {1006, 5202}, {1043, 5202},
    {1019, 5202}, {1015, 5202}, {1044, 5202}, {1020, 5202}, {1016, 5202},     {1045, 5202}, {1021, 5202}, {1017, 5202},
    {1046, 5202}, {1022, 5202}, {1018, 5202}, {1047, 5202}, {1024, 5202},     {1051, 5202}, {1012, 5203}, {1023, 5204},
    {1026, 5205}, {1054, 5206}, {1053, 5206}, {IDOK, 5207}, {IDCANCEL, 5208}, {0, 0},
};

void InitializeLibrary() {
    // LoadText finds the dialog's texts only after these tables are registered.
    hv::RegisterStringTable(kLibrary.moduleName, hv::kLanguageJapanese, kJapaneseStrings, kJapaneseStringCount);
    hv::RegisterStringTable(kLibrary.moduleName, hv::kLanguageEnglish, kEnglishStrings, kEnglishStringCount);
    colorsubst::SetSubstLibrary(kLibrary);
}

} // namespace spotsubst
