#pragma once
// Resources of the imposition pagination page (module "HV_Varnex"): its template and control ids.

#include "platform/base/wintypes.h"

namespace varnex {

enum ImpositionPaginationPageId : UINT {
    IDD_PROP_IMPOSITION_PAGINATION = 16041,
    IDC_IMPO_PAGINATION_CHECK = 17085,
    IDC_IMPO_PAGINATION_FILE = 17086,
    IDC_IMPO_PAGINATION_FILE_LABEL = 17088,
    IDC_IMPO_PAGINATION_NOTE = 17135,
};

// Registers the template above. Safe to call again.
void RegisterImpositionPaginationPageResources();

} // namespace varnex
