#pragma once
// Resources of the CMYK colour detail page (module "HV_Varnex"): its three child dialogs (CMYK
// simulation; image and text sources in full colour 2; one common source in full colour 3), their
// control ids and the simulation's picture. The page itself is the shared multi-mode frame 16026.

#include "platform/base/wintypes.h"

namespace varnex {

enum ColorDetailCmykPageId : UINT {
    IDD_CMYK_DETAIL_SIMULATION = 16032,
    IDD_CMYK_DETAIL_FULL_COLOR2 = 16033,
    IDD_CMYK_DETAIL_FULL_COLOR3 = 16034,
    IDC_CMYK_MODE_LINE = 16894,
    IDC_CMYK_SIMULATION = 16895,
    IDC_CMYK_CORRECTION = 16896,
    IDC_CMYK_SIMULATION_GROUP = 16897,
    IDC_CMYK_SIMULATION_LABEL = 16898,
    IDC_CMYK_BLACK_PLATE = 16899,
    IDC_CMYK_IMAGE_PROFILE = 16900,
    IDC_CMYK_IMAGE_REPRODUCTION = 16901,
    IDC_CMYK_TEXT_PROFILE = 16902,
    IDC_CMYK_TEXT_REPRODUCTION = 16903,
    IDC_CMYK_COMMON_PRIMARIES = 16904,
    IDC_CMYK_COMMON_K100 = 16905,
    IDC_CMYK_COMMON_RGB100 = 16906,
    IDC_CMYK_SOURCE_GROUP = 16907,
    IDC_CMYK_EMBEDDED_PRIORITY = 16908,
    IDC_CMYK_IMAGE_GROUP = 16909,
    IDC_CMYK_IMAGE_PROFILE_LABEL = 16910,
    IDC_CMYK_IMAGE_REPRODUCTION_LABEL = 16911,
    IDC_CMYK_TEXT_GROUP = 16912,
    IDC_CMYK_TEXT_PROFILE_LABEL = 16913,
    IDC_CMYK_TEXT_REPRODUCTION_LABEL = 16914,
    IDC_CMYK_COMMON_PROFILE = 16915,
    IDC_CMYK_COMMON_REPRODUCTION = 16916,
    IDC_CMYK_COMMON_REPRODUCTION_LABEL = 16917,
    IDC_CMYK_COMMON_PROFILE_LABEL = 16918,
    IDC_CMYK_IMAGE_PRIMARIES = 16986,
    IDC_CMYK_IMAGE_K100 = 16987,
    IDC_CMYK_IMAGE_RGB100 = 16988,
    IDC_CMYK_TEXT_PRIMARIES = 16989,
    IDC_CMYK_TEXT_K100 = 16990,
    IDC_CMYK_TEXT_RGB100 = 16991,
    IDC_CMYK_PDFX_INTENT = 16993,
    IDC_CMYK_PREVIEW = 17260, // created by the page
    IDC_CMYK_NOTE = 17429,
    IDC_CMYK_RIP_TYPE = 17413,
};

enum ColorDetailCmykImageId : UINT {
    IDP_CMYK_PRINTER = 16220, // 90 x 64: a printer with CMYK colour bars
};

// The three child templates and the pictures. Safe to call again.
void RegisterColorDetailCmykPageResources();

} // namespace varnex
