#pragma once
// Resources of the cover page (module "HV_Varnex"): its template and control ids. The texts of the
// print-setting lists are the sheet's strings.

#include "platform/base/wintypes.h"

namespace varnex {

enum CoverPageId : UINT {
    IDD_PROP_COVER = 16016,
    IDC_COVER_FRONT = 16765,
    IDC_COVER_FRONT_PRINT = 16766,
    IDC_COVER_FRONT_NOT_INSIDE = 16767,
    IDC_COVER_FRONT_TRAY = 16768,
    IDC_COVER_BACK = 16770,
    IDC_COVER_BACK_PRINT = 16771,
    IDC_COVER_BACK_NOT_INSIDE = 16773,
    IDC_COVER_BACK_TRAY = 16774,
    IDC_COVER_FRONT_PRINT_LABEL = 16776,
    IDC_COVER_FRONT_TRAY_LABEL = 16777,
    IDC_COVER_BACK_GROUP = 16779,
    IDC_COVER_FRONT_GROUP = 16780,
    IDC_COVER_BACK_PRINT_LABEL = 16781,
    IDC_COVER_BACK_TRAY_LABEL = 16782,
};

// The template.
void RegisterCoverPageResources();

} // namespace varnex
