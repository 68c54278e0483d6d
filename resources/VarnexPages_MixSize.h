#pragma once
// Resources of the mixed-size originals page (module "HV_Varnex"): its template and control ids.

#include "platform/base/wintypes.h"

namespace varnex {

enum MixSizePageId : UINT {
    IDD_PROP_MIX_SIZE = 16245,
    IDC_MIX_ON = 17454,
    IDC_MIX_FIRST_SIZE_LABEL = 17455,
    IDC_MIX_FIRST_SIZE = 17456,
    IDC_MIX_OTHER_TITLE = 17457,
    IDC_MIX_OTHER_SIZE = 17458,
    IDC_MIX_OTHER_SIZE_LABEL = 17459,
    IDC_MIX_FIRST_TITLE = 17460,
    IDC_MIX_FIRST_ORIENTATION_LABEL = 17461,
    IDC_MIX_FIRST_ORIENTATION = 17462,
    IDC_MIX_OTHER_ORIENTATION_LABEL = 17463,
    IDC_MIX_OTHER_ORIENTATION = 17464,
    IDC_MIX_ROTATION_LABEL = 17465,
    IDC_MIX_ROTATION = 17466,
    IDC_MIX_NOTE = 17467,
    IDP_MIX_PREVIEW = 17468,
    IDC_MIX_PREVIEW = 17469,
};

// Registers the template above and the pictures. Safe to call again.
void RegisterMixSizePageResources();

} // namespace varnex
