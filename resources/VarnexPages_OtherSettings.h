#pragma once
// Resources of the other-settings pages (one template for the three pages that list options without
// a page of their own; module "HV_Varnex"): the template, control ids and the descriptions that the
// page-information file names for its options.

#include "platform/base/wintypes.h"

namespace varnex {

enum OtherSettingsPageId : UINT {
    IDD_PROP_OTHERSETTINGS = 16060,
    IDC_OTHER_LIST = 17152,
    IDC_OTHER_LIST_LABEL = 17153,
    IDC_OTHER_EDITOR_LABEL = 17154,
    IDC_OTHER_CAPTION = 17155,
    IDC_OTHER_VALUE = 17156,
    IDC_OTHER_DESCRIPTION = 17157,
    IDC_OTHER_RIP_TYPE = 17413,
};

enum OtherSettingsStringId : UINT {
    IDS_OTHER_NOISE_REDUCTION = 19160,
    IDS_OTHER_TRAPPING = 19161,
};

// The template and the descriptions.
void RegisterOtherSettingsPageResources();

} // namespace varnex
