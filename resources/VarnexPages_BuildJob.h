#pragma once
// Resources of the build-job page (module "HV_Varnex"): its template and control ids.

#include "platform/base/wintypes.h"

namespace varnex {

enum BuildJobPageId : UINT {
    IDD_PROP_BUILD_JOB = 16017,
    IDC_BUILD_NEW_SHEET = 16784,
    IDC_BUILD_NEW_SHEET_BACK = 16785,
    IDC_BUILD_GROUP = 16786,
};

// Registers the template above. Safe to call again.
void RegisterBuildJobPageResources();

} // namespace varnex
