#pragma once
// Resources of the image quality detail page (module "HV_Varnex"): its two child dialogs (colour modes
// other than full colour 2 and 3; full colour 2 and 3) and their control ids. The page itself is the
// shared multi-mode frame 16026.

#include "platform/base/wintypes.h"

namespace varnex {

enum ExtraDetailPageId : UINT {
    IDD_EXTRA_DETAIL_STANDARD = 16024,
    IDD_EXTRA_DETAIL_FULL_COLOR = 16025,
    IDC_XD_MODE_LINE = 16923,
    // The standard child.
    IDC_XD_RASTER_CORRECTION = 16972,
    IDC_XD_APPLY_TO_TEXT = 17102,
    IDC_XD_IMAGE_TYPE_LABEL = 17103,
    IDC_XD_IMAGE_TYPE = 17104,
    IDC_XD_IMAGE_CALIBRATION_LABEL = 17105,
    IDC_XD_IMAGE_CALIBRATION = 17106,
    IDC_XD_IMAGE_GROUP = 17107,
    IDC_XD_TEXT_GROUP = 17108,
    IDC_XD_TEXT_TYPE_LABEL = 17109,
    IDC_XD_TEXT_TYPE = 17110,
    IDC_XD_TEXT_CALIBRATION_LABEL = 17111,
    IDC_XD_TEXT_CALIBRATION = 17112,
    IDC_XD_RGB_BLACK_TO_K = 17113,
    IDC_XD_RGB_GRAY_TO_K = 17114,
    // The full-colour child.
    IDC_XD_FC_IMAGE_TYPE = 16925,
    IDC_XD_FC_IMAGE_CALIBRATION = 16926,
    IDC_XD_FC_TEXT_TYPE = 16927,
    IDC_XD_FC_TEXT_CALIBRATION = 16928,
    IDC_XD_FC_IMAGE_TYPE_LABEL = 16929,
    IDC_XD_FC_IMAGE_CALIBRATION_LABEL = 16930,
    IDC_XD_FC_TEXT_TYPE_LABEL = 16931,
    IDC_XD_FC_TEXT_CALIBRATION_LABEL = 16932,
    IDC_XD_FC_IMAGE_GROUP = 16933,
    IDC_XD_FC_TEXT_GROUP = 16934,
    IDC_XD_FC_RASTER_CORRECTION = 17050,
    IDC_XD_FC_APPLY_TO_TEXT = 17096,
};

// The two child templates. Safe to call again.
void RegisterExtraDetailPageResources();

} // namespace varnex
