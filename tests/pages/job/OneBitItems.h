#pragma once
// The item rows of the one-bit TIFF basic page, as a one-bit sheet's page-information file would give
// them (the program ships only the job window's file, which does not list the page).

#include "resources/VarnexPages_Basic.h"
#include "tests/sheet/PageTestKit.h"

#include <vector>

namespace pagetest {

inline std::vector<ItemRow> OneBitItems() {
    using namespace varnex;
    return {Item(IDC_BASIC_JOB_NAME),
            Item(IDC_BASIC_COMPOSITION, "OT_COMPO"),
            Item(IDC_BASIC_COPIES, "PG_NUMBR"),
            Item(IDC_BASIC_COPIES_SPECIFIED),
            Item(IDC_BASIC_DONT_STORE, "SP_SPOPT"),
            Item(IDC_BASIC_JOB_DELETION, "OUT_LOCK"),
            Item(IDC_BASIC_TRAY, "PG_PTRAY"),
            Item(IDC_BASIC_FACE, "OUT_FACE"),
            Item(IDC_BASIC_OUTPUT_TRAY, "OUT_TRAY"),
            Item(IDC_BASIC_OFFSET, "OUT_OFST")};
}

} // namespace pagetest
