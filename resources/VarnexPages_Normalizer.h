#pragma once
// Resources of the normalizer page (module "HV_Varnex"): its template and control ids.

#include "platform/base/wintypes.h"

namespace varnex {

enum NormalizerPageId : UINT {
    IDD_PROP_NORMALIZER = 16019,
    IDC_NORMALIZER_RIP_TYPE = 17413,
    IDC_NORMALIZER_RIP_NOTE = 17430,
    IDC_NORMALIZER_COMPRESSION_GROUP = 16799,
    IDC_NORMALIZER_COLOR_LABEL = 16800,
    IDC_NORMALIZER_COLOR = 16795,
    IDC_NORMALIZER_MONO_LABEL = 16801,
    IDC_NORMALIZER_MONO = 16796,
    IDC_NORMALIZER_JPEG = 16797,
    IDC_NORMALIZER_FILE_LABEL = 16802,
    IDC_NORMALIZER_FILE = 16798,
};

// The template. Safe to call again.
void RegisterNormalizerPageResources();

} // namespace varnex
