/*
 * Registers the program's string arrays with the platform, each area's array as Japanese and the
 * English App array after them. RegisterVarnexStrings walks the two tables below in that order.
 */
#include "resources/VarnexStrings.h"
#include "resources/VarnexStrings_App.h"
#include "resources/VarnexStrings_Controls.h"
#include "resources/VarnexStrings_PageBase.h"
#include "resources/VarnexStrings_Sheet.h"
#include "resources/VarnexStrings_Settings.h"

namespace varnex {

namespace {

// Pairs an array with the address of its count, which lives in the array's own file.
struct TableRef {
    const hv::StringResource* table;
    // Kept by address and read only when RegisterVarnexStrings runs, not when kTables is built.
    const std::size_t* count;
};

// One line per area of the program.
const TableRef kTables[] = {
    {kValueStrings, &kValueStringCount}, {kSettingsStrings, &kSettingsStringCount},
    {kSheetStrings, &kSheetStringCount}, {kControlStrings, &kControlStringCount},
    {kAppStrings, &kAppStringCount},     {kPageBaseStrings, &kPageBaseStringCount},
};
// The English sets that stand for the program's satellite library.
const TableRef kEnglishTables[] = {
    {kAppStringsEnglish, &kAppStringEnglishCount},
};

} // namespace

void RegisterVarnexStrings() {
    for (const TableRef& ref : kTables)
        hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, ref.table, *ref.count);
    // The English set is registered after the full Japanese set and holds only the App texts that
    // differ.
    for (const TableRef& ref : kEnglishTables)
        hv::RegisterStringTable(kModuleName, hv::kLanguageEnglish, ref.table, *ref.count);
}

} // namespace varnex
