#pragma once
// Questions of the sheet's checks across pages (module "HV_Varnex"): each names, in its "%s", the
// page or option that cannot be combined with the functions it offers to turn off.

#include "platform/base/wintypes.h"

namespace varnex {

enum CrossCheckStringId : UINT {
    IDS_CROSS_BOOKLET_OFF = 18572,
    IDS_CROSS_REPEAT_OFF = 18573,
    IDS_CROSS_IMPOSITION_OFF = 18574,
    IDS_CROSS_BOOKLET_REPEAT_OFF = 18575,
    IDS_CROSS_BOOKLET_IMPOSITION_OFF = 18576,
    IDS_CROSS_REPEAT_IMPOSITION_OFF = 18577,
    IDS_CROSS_RECORD_DIVISION_OFF = 18583,
    IDS_CROSS_IMPOSITION_OFFSET_OFF = 18584,
    IDS_CROSS_RECORD_DESIGNATION_OFF = 18585,
    IDS_CROSS_SHEET_RANGE_OFF = 18586,
    IDS_CROSS_PAGE_RANGE_OFF = 18587,
    IDS_CROSS_BOTH_RANGES_OFF = 18588,
};

// Registers the texts under "HV_Varnex". Safe to call again.
void RegisterCrossCheckStrings();

} // namespace varnex
