#pragma once
// Resources of the image quality page (module "HV_Varnex"): its template, control and picture ids.

#include "platform/base/wintypes.h"

namespace varnex {

enum ExtraPageId : UINT {
    IDD_PROP_EXTRA = 16013,
    IDC_EXTRA_RIP_TYPE = 17413,
    IDC_EXTRA_PRINTER_MODE_LABEL = 16513,
    IDC_EXTRA_PRINTER_MODE = 16514,
    IDC_EXTRA_OVERPRINT_LABEL = 16808,
    IDC_EXTRA_OVERPRINT = 16805,
    IDC_EXTRA_KNOCKOUT = 17381,
    IDC_EXTRA_K_OVERPRINT = 16717,
    IDC_EXTRA_IMAGE_GROUP = 16933,
    IDC_EXTRA_IMAGE_TYPE_LABEL = 16929,
    IDC_EXTRA_IMAGE_TYPE = 16925,
    IDC_EXTRA_IMAGE_CALIBRATION_LABEL = 16930,
    IDC_EXTRA_IMAGE_CALIBRATION = 16926,
    IDC_EXTRA_TEXT_GROUP = 16934,
    IDC_EXTRA_APPLY_TO_TEXT = 17096,
    IDC_EXTRA_TEXT_TYPE_LABEL = 16931,
    IDC_EXTRA_TEXT_TYPE = 16927,
    IDC_EXTRA_TEXT_CALIBRATION_LABEL = 16932,
    IDC_EXTRA_TEXT_CALIBRATION = 16928,
    IDC_EXTRA_SHARPNESS = 16804, // the slider the page creates
    IDC_EXTRA_SHARPNESS_AREA_LABEL = 17382,
    IDC_EXTRA_SHARPNESS_AREA = 17383,
    IDC_EXTRA_GLOSS_LABEL = 17432,
    IDC_EXTRA_GLOSS = 16718,
    IDC_EXTRA_STRONGER_GLOSS = 17418,
    IDC_EXTRA_GLOSS_NOTE = 17415,
    IDC_EXTRA_GLOSS_NOTE_ICON = 17417,
    IDS_SHARPNESS_SOFTER = 18655,
    IDS_SHARPNESS_SHARPER = 18656,
    IDI_SHARPNESS_SOFTER = 16189,  // 24 x 24: left end of the sharpness slider
    IDI_SHARPNESS_SHARPER = 16194, // 24 x 24: right end of the sharpness slider
    IDI_GLOSS_NOTE = 19516,        // 16 x 16: marks the gloss note
};

// The template, the slider's end labels and the pictures. Safe to call again.
void RegisterExtraPageResources();

} // namespace varnex
