#pragma once
// Resources of the About dialog, the calibration dialog and the small controls of the application
// shell (module "HV_Varnex"): string ids, dialog templates, control ids and images.

#include "platform/base/wintypes.h"

#include <cstddef>

namespace varnex {

enum AboutDialogId : UINT {
    IDD_ABOUTBOX = 500,
    IDC_ABOUT_SECOND_LINE = 1219,
    IDC_ABOUT_PICTURE = 1220,
    IDC_ABOUT_VERSION = 1221,
};

enum CalibrationDialogId : UINT {
    IDD_CALIBRATION = 543,
    IDC_CALIB_DESTINATION = 1003,
    IDC_CALIB_ADDRESS = 1004,
    IDC_CALIB_DESTINATION_SETTINGS = 1005,
    IDC_CALIB_SHEET_PATH = 1011,
    IDC_CALIB_ICON = 1014,
    IDC_CALIB_SHEET_BROWSE = 1121,
    IDC_CALIB_TARGET_CHECK = 1122,
    IDC_CALIB_TARGET_BROWSE = 1123,
    IDC_CALIB_SHEET_CHECK = 1124,
    IDC_CALIB_TARGET_PATH = 1126,
};

enum AboutImageId : UINT {
    IDP_ABOUT_PICTURE = 190,     // PNG, 640 x 490
    IDB_CALIBRATION_ICON = 1009, // strip bitmap of 16-pixel cells, magenta transparent
};

enum AboutStringId : UINT {
    IDS_ABOUT_VERSION_FORMAT = 18, // "Version %s"
    IDS_FILTER_TIFF = 24,
    IDS_ABOUT_SECOND_LINE = 62,
    IDS_ABOUT_VERSION_LINE = 100, // "%s"
    IDS_CALIB_NO_DESTINATION = 566,
    IDS_CALIB_BAD_TARGET_PATH = 4029,
    IDS_CALIB_BAD_SHEET_PATH = 4030,
    IDS_FILTER_EDIT_DECIMALS = 4041,
};

extern const unsigned char kAboutPicturePng[];
extern const std::size_t kAboutPicturePngSize;

// Registers the strings, the two dialog templates and the images above under "HV_Varnex" and makes
// the module's images reachable as bitmaps. Safe to call again: what is registered stays as it is.
void RegisterAboutCalibrationResources();

} // namespace varnex
