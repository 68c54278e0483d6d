#pragma once
// Resources of the two-colour press simulation page (module "HV_Varnex"): its two child templates
// (the options; the notice shown in greyscale), their control ids and the plates' arrow.

#include "platform/base/wintypes.h"

namespace varnex {

enum TwoColorPressSimPageId : UINT {
    IDD_2CPS_OPTIONS = 16014,
    IDD_2CPS_GRAYSCALE = 16035,
    IDC_2CPS_SIMULATION = 16732,
    IDC_2CPS_PLATE_C = 16733,
    IDC_2CPS_PLATE_Y = 16734,
    IDC_2CPS_PLATE_M = 16735,
    IDC_2CPS_PLATE_K = 16736,
    IDC_2CPS_TEXT_C = 16737,
    IDC_2CPS_TEXT_Y = 16738,
    IDC_2CPS_TEXT_M = 16739,
    IDC_2CPS_SPOT = 16740,
    IDC_2CPS_TEXT_K = 16741,
    IDC_2CPS_TEXT_SPOT = 16742,
    IDC_2CPS_COLOR_MODE = 16919,
    IDC_2CPS_PLATE_HINT = 16984,
    IDC_2CPS_SPOT_HINT = 16985,
    IDC_2CPS_GRAYSCALE_NOTICE = 17303,
    IDC_2CPS_CHOOSE_C = 17365,
    IDC_2CPS_CHOOSE_M = 17366,
    IDC_2CPS_CHOOSE_Y = 17367,
    IDC_2CPS_CHOOSE_K = 17368,
    IDC_2CPS_CHOOSE_SPOT = 17369,
    IDC_2CPS_ARROW_C = 17404,
    IDC_2CPS_ARROW_M = 17405,
    IDC_2CPS_ARROW_Y = 17406,
    IDC_2CPS_ARROW_K = 17407,
    IDC_2CPS_ARROW_SPOT = 17408,
    IDC_2CPS_RIP_TYPE = 17413,
    IDC_2CPS_RIP_NOTE = 17430,
};

enum TwoColorPressSimImageId : UINT {
    IDI_2CPS_ARROW = 16215, // 16 x 16: green arrow from a plate's box to its text
};

// The two child templates. Safe to call again.
void RegisterTwoColorPressSimPageResources();

} // namespace varnex
