#pragma once
// Resources of the RIP page (module "HV_Varnex"): its template and control ids.

#include "platform/base/wintypes.h"

namespace varnex {

enum RipPageId : UINT {
    IDD_PROP_RIP = 16036,
    IDC_RIP_TYPE_GROUP = 17420,
    IDC_RIP_CPSI = 17421,
    IDC_RIP_APPE = 17422,
    IDC_RIP_COLOR_MODE = 17426,
    IDC_RIP_PARALLEL = 17428,
};

// The template. Safe to call again.
void RegisterRipPageResources();

} // namespace varnex
