#pragma once
// Resources of the RGB colour detail page (module "HV_Varnex"): its five child dialogs, their control
// ids, the texts of its three sliders and its pictures. The page itself is the shared multi-mode
// frame 16026.

#include "platform/base/wintypes.h"

namespace varnex {

enum ColorDetailRgbPageId : UINT {
    IDD_RGB_DETAIL_CORRECTION = 16028, // full colour 1 (most model types), six colours, none known
    IDD_RGB_DETAIL_FULL_COLOR2 = 16029,
    IDD_RGB_DETAIL_FULL_COLOR3 = 16030,
    IDD_RGB_DETAIL_GREYSCALE = 16031,
    IDD_RGB_DETAIL_NO_PHOTO = 16070, // full colour 1 on model types 1, 3 and 5
    IDC_RGB_CORRECTION = 16849,
    IDC_RGB_GAMMA = 16850,
    IDC_RGB_WHITE_POINT = 16851,
    IDC_RGB_SPLIT_IMAGE = 16852,
    IDC_RGB_BRIGHTNESS = 16853, // the sliders and the preview are created by the page
    IDC_RGB_VIVIDNESS = 16854,
    IDC_RGB_CONTRAST = 16855,
    IDC_RGB_WHITE_BALANCE = 16856,
    IDC_RGB_SKIN_TONE = 16857,
    IDC_RGB_OUTPUT_PROFILE = 16858,
    IDC_RGB_OUTPUT_INTENT = 16859,
    IDC_RGB_MODE_LINE = 16860,
    IDC_RGB_CORRECTION_GROUP = 16861,
    IDC_RGB_GAMMA_LABEL = 16862,
    IDC_RGB_WHITE_POINT_LABEL = 16863,
    IDC_RGB_PHOTO_GROUP = 16864,
    IDC_RGB_PHOTO_TYPE_LABEL = 16865,
    IDC_RGB_OUTPUT_PROFILE_LABEL = 16867,
    IDC_RGB_OUTPUT_INTENT_LABEL = 16868,
    IDC_RGB_CMYK_SOURCE = 16870,
    IDC_RGB_IMAGE_PROFILE = 16871,
    IDC_RGB_IMAGE_REPRODUCTION = 16872,
    IDC_RGB_IMAGE_BLACK = 16873,
    IDC_RGB_IMAGE_SHARPNESS = 16874,
    IDC_RGB_TEXT_PROFILE = 16875,
    IDC_RGB_TEXT_REPRODUCTION = 16876,
    IDC_RGB_TEXT_BLACK = 16877,
    IDC_RGB_SOURCE_GROUP = 16878,
    IDC_RGB_EMBEDDED_PRIORITY = 16879,
    IDC_RGB_IMAGE_PROFILE_LABEL = 16880,
    IDC_RGB_IMAGE_REPRODUCTION_LABEL = 16881,
    IDC_RGB_IMAGE_BLACK_LABEL = 16882,
    IDC_RGB_IMAGE_SHARPNESS_LABEL = 16883,
    IDC_RGB_TEXT_PROFILE_LABEL = 16884,
    IDC_RGB_TEXT_REPRODUCTION_LABEL = 16885,
    IDC_RGB_TEXT_BLACK_LABEL = 16886,
    IDC_RGB_IMAGE_GROUP = 16887,
    IDC_RGB_TEXT_GROUP = 16888,
    IDC_RGB_COMMON_BLACK = 16890,
    IDC_RGB_COMMON_PROFILE = 16891,
    IDC_RGB_COMMON_BLACK_LABEL = 16892,
    IDC_RGB_COMMON_PROFILE_LABEL = 16893,
    IDC_RGB_SOURCE_SPLIT_IMAGE = 16992,
    IDC_RGB_PREVIEW = 17258,
    IDC_RGB_RIP_TYPE = 17413,
    IDC_RGB_AUTO_CORRECTION = 17414,
    IDC_RGB_PHOTO_TYPE = 17427,
};

enum ColorDetailRgbStringId : UINT {
    // The captions are the slider's own (IDS_SLIDER_LIGHTNESS, IDS_SLIDER_CONTRAST, IDS_SLIDER_SATURATION);
    // the brightness's end labels the colour page's (IDS_SLIDER_DARKER, IDS_SLIDER_BRIGHTER).
    IDS_RGB_WEAKER = 18655,   // "弱く"
    IDS_RGB_STRONGER = 18656, // "強く"
    IDS_RGB_LOWER = 18657,    // "低く"
    IDS_RGB_HIGHER = 18658,   // "高く"
};

enum ColorDetailRgbImageId : UINT {
    IDI_RGB_BRIGHTNESS = 16192, // left icons of the sliders
    IDI_RGB_CONTRAST = 16193,
    IDP_RGB_PREVIEW = 16195, // 90 x 64: the photograph the sliders recolour
    IDI_RGB_VIVIDNESS = 16196,
    IDI_RGB_USER = 16203, // 24 x 24 icons of the correction and photo type lists
    IDI_RGB_ADOBE = 16204,
    IDI_RGB_NONE = 16205,
    IDI_RGB_ON = 16206,
    IDI_RGB_SRGB = 16207,
    IDI_RGB_STANDARD_PHOTO = 16208,
    IDI_RGB_SITE_PHOTO = 16209,
    IDI_RGB_PORTRAIT = 16210,
    IDI_RGB_LANDSCAPE = 16211,
};

// The five child templates, the strings and the pictures. Safe to call again.
void RegisterColorDetailRgbPageResources();

} // namespace varnex
