#pragma once
// Resources of the page numbering page (module "HV_Varnex"): its template, control ids and message.

#include "platform/base/wintypes.h"

namespace varnex {

enum PaginationPageId : UINT {
    IDD_PROP_PAGINATION = 16040,
    IDC_PAGINATION_PRINT = 17074,
    IDC_PAGINATION_FILE = 17075,
    IDC_PAGINATION_RANGE = 17076,
    IDC_PAGINATION_FILE_LABEL = 17077,
    IDC_PAGINATION_SHEETS = 17081,
    IDC_PAGINATION_RANGE_LABEL = 17083,
    IDC_PAGINATION_NOTE = 17135,
    IDC_PAGINATION_SHEETS_LABEL = 17292,
    IDC_PAGINATION_RIP_TYPE = 17413,
    IDC_PAGINATION_NO_OPTIONS = 17430,
    IDC_PAGINATION_OWN_START = 17440,
    IDC_PAGINATION_START_LABEL = 17441,
    IDC_PAGINATION_START = 17442,
};

enum PaginationPageStringId : UINT {
    IDS_PAGINATION_START_RANGE = 18504, // "単位は%ld～%ldを指定してください。"
};

// The template and the page's string.
void RegisterPaginationPageResources();

} // namespace varnex
