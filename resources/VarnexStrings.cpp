#include "resources/VarnexStrings.h"
#include "resources/VarnexStrings_Sheet.h"
#include "resources/VarnexStrings_Settings.h"

namespace varnex {

namespace {

struct TableRef {
    const hv::StringResource* table;
    const std::size_t* count;
};

// One line per area of the program.
const TableRef kTables[] = {
    {kValueStrings, &kValueStringCount},
    {kSettingsStrings, &kSettingsStringCount},
    {kSheetStrings, &kSheetStringCount},
};

} // namespace

void RegisterVarnexStrings() {
    for (const TableRef& ref : kTables)
        hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, ref.table, *ref.count);
}

} // namespace varnex
