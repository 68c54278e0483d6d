#pragma once
// Resources of the colour detail page (module "HV_Varnex"): its three child dialogs, one per group of
// colour modes, and their control ids. The page itself is the shared multi-mode frame 16026.

#include "platform/base/wintypes.h"

namespace varnex {

enum ColorDetailPageId : UINT {
    IDD_COLOR_DETAIL_FULL_COLOR2 = 16021, // colour mode 3
    IDD_COLOR_DETAIL_STANDARD = 16022,    // every other colour mode
    IDD_COLOR_DETAIL_FULL_COLOR3 = 16023, // colour mode 4
    IDC_CD_UNPROCESSABLE = 16816,
    IDC_CD_ILLUSTRATION = 16817,
    IDC_CD_PRINTER_PROFILE = 16818,
    IDC_CD_TONER_TOTAL = 16819,
    IDC_CD_MODE_LINE = 16820,
    IDC_CD_ILLUSTRATION_LABEL = 16822,
    IDC_CD_PRINTER_PROFILE_LABEL = 16823,
    IDC_CD_TONER_TOTAL_LABEL = 16824,
    IDC_CD_MONO_PRIORITY = 16967,
    IDC_CD_TONER_TOTAL2_LABEL = 17043,
    IDC_CD_TONER_TOTAL2 = 17044,
    IDC_CD_REPLACE_LABEL = 17045,
    IDC_CD_REPLACE = 17046,
    IDC_CD_RIP_TYPE = 17413,
};

// The three child templates. Safe to call again.
void RegisterColorDetailPageResources();

} // namespace varnex
