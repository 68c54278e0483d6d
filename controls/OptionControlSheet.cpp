/*
 * Keeps the one live option sheet in a file-local pointer, and hands each new one to the conflict
 * check as well.
 */
#include "controls/OptionControlSheet.h"

namespace controls {

namespace {
IOptionControlSheet* g_sheet = nullptr;
} // namespace

void SetOptionControlSheet(IOptionControlSheet* sheet) {
    g_sheet = sheet;
    optionrules::SetConflictSheet(sheet);
}

IOptionControlSheet* CurrentOptionControlSheet() {
    return g_sheet;
}

} // namespace controls
