#pragma once
// Resources of the graphics page (module "HV_Varnex"): its template, control ids and texts.

#include "platform/base/wintypes.h"

namespace varnex {

enum GraphicsPageId : UINT {
    IDD_PROP_GRAPHICS = 16003,
    IDC_GRAPHICS_TITLE_GROUP = 16530,
    IDC_GRAPHICS_TITLE_NONE = 16531,
    IDC_GRAPHICS_TITLE_FILE_NAME = 16532,
    IDC_GRAPHICS_TITLE_TEXT = 16533,
    IDC_GRAPHICS_TITLE_EDIT = 16534,
    IDC_GRAPHICS_DIRECTION = 16593,
    IDC_GRAPHICS_DIRECTION_LABEL = 16604,
    IDC_GRAPHICS_RIP_TYPE = 17413,
    IDC_GRAPHICS_RIP_NOTE = 17430,
    IDS_GRAPHICS_ENTER_TITLE = 18525,
};

// Registers the template and the texts above. Safe to call again.
void RegisterGraphicsPageResources();

} // namespace varnex
