#pragma once
// Resources of the option controls (module "HV_Varnex"): the slider and preview child dialogs, the
// message dialog, the error-detail dialog, their control ids, and the warning and force-write
// pictures.

#include "platform/base/wintypes.h"

namespace varnex {

enum ControlDialogId : UINT {
    IDD_PROP_INFO_DISPLAY_ERR = 16039,
    IDD_PROP_MESSAGE = 16051,
    IDD_USER_SLIDER = 16054,
    IDD_USER_PREVIEW = 16055,
};

enum ControlItemId : UINT {
    IDC_ERR_DETAIL_TEXT = 17005,
    IDC_PROP_MESSAGE_TEXT = 17116,
    IDC_PROP_MESSAGE_ICON = 17117,
    IDC_SLIDER_TRACKBAR = 17125,
    IDC_SLIDER_CAPTION = 17126,
    IDC_SLIDER_MIN_LABEL = 17127,
    IDC_SLIDER_MAX_LABEL = 17128,
    IDC_SLIDER_PICTURE = 17129,
    IDC_PREVIEW_PICTURE = 17130,
    IDC_SLIDER_LEFT_ICON = 17158,
    IDC_SLIDER_RIGHT_ICON = 17159,
    IDC_PREVIEW_COLOR_BOX = 17160,
    IDC_SLIDER_ZERO_MARK = 17280,
    IDC_SLIDER_LEFT_END = 17281,
    IDC_SLIDER_RIGHT_END = 17282,
};

enum ControlImageId : UINT {
    IDB_FORCE_WRITE_ON = 19002,  // 15 x 15, blue see-through
    IDB_FORCE_WRITE_OFF = 19003, // 15 x 15, blue see-through
    IDI_WARNING_MARK = 19121,    // 16 x 16 icon
};

enum ControlStringId : UINT {
    IDS_FORCE_WRITE_TEXT = 18900,
    IDS_PAGE_LIST_EMPTY = 18592,
    IDS_PAGE_LIST_INVALID = 18593,
    IDS_ERR_DETAIL_FACE = 18567,
    IDS_SLIDER_BRIGHTNESS = 18603,
    IDS_SLIDER_CONTRAST = 18604,
    IDS_SLIDER_SATURATION = 18605,
    IDS_SLIDER_LIGHTNESS = 18606,
    IDS_SLIDER_SHARPNESS = 18607,
    IDS_SLIDER_DENSITY = 18986,
};

// Registers the templates and pictures above under "HV_Varnex" (the texts come with the program's
// string table). Safe to call again: the controls call it before they need them.
void RegisterControlResources();

} // namespace varnex
