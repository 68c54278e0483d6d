#pragma once
// Resources of the spool page (module "HV_Varnex"): its template and control ids.

#include "platform/base/wintypes.h"

namespace varnex {

enum SpoolPageId : UINT {
    IDD_PROP_SPOOL = 16009,
    IDC_SPOOL_DUPLEX = 16544,
    IDC_SPOOL_DUPLEX_LABEL = 16551,
    IDC_SPOOL_DONT_STORE = 16620,
    IDC_SPOOL_STORE_AFTER_PRINT = 16621,
    IDC_SPOOL_STORE_ONLY = 16623,
    IDC_SPOOL_STORE_RIPPED = 16625,
    IDC_SPOOL_RIP_AFTER_RECEIVE = 16626,
    IDC_SPOOL_ROTATE_180 = 16627,
    IDC_SPOOL_MIRROR = 16628,
    IDC_SPOOL_OPTION_GROUP = 16632,
    IDC_SPOOL_LINE_BOTTOM = 17249,
    IDC_SPOOL_LINE_TOP = 17250,
};

// Registers the template above. Safe to call again.
void RegisterSpoolPageResources();

} // namespace varnex
