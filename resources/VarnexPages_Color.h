#pragma once
// Resources of the colour page (module "HV_Varnex"): its template, control ids and texts, and the
// texts the colour pages share (the colour-mode line and the slider's end labels).

#include "platform/base/wintypes.h"

namespace varnex {

enum ColorPageId : UINT {
    IDD_PROP_COLOR = 16002,
    IDC_COLOR_MODE_LABEL = 16511,
    IDC_COLOR_MODE = 16512,
    IDC_COLOR_IMAGE_GROUP = 16518,
    IDC_COLOR_IMAGE_ADJUST_LABEL = 16519,
    IDC_COLOR_IMAGE_ADJUST = 16520,
    IDC_COLOR_IMAGE_DENSITY = 16521,
    IDC_COLOR_IMAGE_DENSITY_LABEL = 16522,
    IDC_COLOR_TEXT_GROUP = 16523,
    IDC_COLOR_TEXT_ADJUST_LABEL = 16524,
    IDC_COLOR_TEXT_ADJUST = 16525,
    IDC_COLOR_TEXT_DENSITY_LABEL = 16526,
    IDC_COLOR_TEXT_DENSITY = 16527,
    IDC_COLOR_BRIGHTNESS = 16803, // the slider, created by the page
    IDC_COLOR_RASTER_CORRECTION = 16972,
    IDC_COLOR_IMAGE_ADJUST_EDIT = 17046,
    IDC_COLOR_TEXT_ADJUST_EDIT = 17047,
    IDC_COLOR_APPLY_TO_TEXT = 17093,
    IDC_COLOR_PREVIEW = 17257, // the preview, created by the page
    IDC_COLOR_ADJUST_LABEL = 17296,
    IDC_COLOR_ADJUST = 17297,
    IDC_COLOR_ADJUST_EDIT = 17298,
    IDC_COLOR_RIP_TYPE = 17413,
};

enum ColorPageStringId : UINT {
    IDS_COLOR_MODE_LINE = 18531,  // "選択されているカラーモード："
    IDS_COLOR_NO_OPTIONS = 18532, // "%sのときには\n設定できるオプションはありません。"
    IDS_SLIDER_DARKER = 18653,    // "暗く"
    IDS_SLIDER_BRIGHTER = 18654,  // "明るく"
};

enum ColorPageImageId : UINT {
    IDP_COLOR_PREVIEW = 16181,   // the preview's picture, recoloured by the brightness
    IDI_SLIDER_BRIGHTER = 16190, // right end of the brightness slider
    IDI_SLIDER_DARKER = 16191,   // left end of the brightness slider
};

// The template and the texts above. Safe to call again.
void RegisterColorPageResources();

} // namespace varnex
