#pragma once
// Resources of the spot colour page (module "HV_Varnex"): its template, control ids and explanation.

#include "platform/base/wintypes.h"

namespace varnex {

enum ColorSpotPageId : UINT {
    IDD_PROP_COLOR_SPOT = 16057,
    IDC_SPOT_COMPOSITE = 16528,
    IDC_SPOT_APPLY_CMYK = 17057,
    IDC_SPOT_DESCRIPTION = 17135,
    IDC_SPOT_PROFILE_LABEL = 17161,
    IDC_SPOT_PROFILE = 17162,
    IDC_SPOT_INTENT_LABEL = 17163,
    IDC_SPOT_INTENT = 17164,
    IDC_SPOT_COLOR_MODE = 17301,
    IDC_SPOT_GRAYSCALE_NOTICE = 17302,
    IDC_SPOT_RIP_TYPE = 17413,
};

enum ColorSpotPageStringId : UINT {
    IDS_SPOT_DESCRIPTION = 18949,
};

// The template and the explanation. Safe to call again.
void RegisterColorSpotPageResources();

} // namespace varnex
