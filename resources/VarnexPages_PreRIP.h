#pragma once
// Resources of the PreRIP page (module "HV_Varnex"): its template and control ids.

#include "platform/base/wintypes.h"

namespace varnex {

enum PreRipPageId : UINT {
    IDD_PROP_PRERIP = 16004,
    IDC_PRERIP_RIP_TYPE = 17413,
    IDC_PRERIP_RIP_NOTE = 17430,
    IDC_PRERIP_FONT_GROUP = 16535,
    IDC_PRERIP_EMBED_FONTS = 16536,
    IDC_PRERIP_LATIN_LABEL = 16538,
    IDC_PRERIP_LATIN = 16537,
    IDC_PRERIP_REEMBED = 16539,
    IDC_PRERIP_STOP_ON_FAILURE = 16540,
    IDC_PRERIP_PROCESS = 16541,
    IDC_PRERIP_REVERSE_ORDER = 16543,
};

// The template. Safe to call again.
void RegisterPreRipPageResources();

} // namespace varnex
