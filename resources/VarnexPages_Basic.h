#pragma once
// Resources of the basic settings page and of the one-bit TIFF basic page (module "HV_Varnex"): their
// templates, control ids and strings. The one-bit page keeps the ids of the controls it shares.

#include "platform/base/wintypes.h"

namespace varnex {

enum BasicPageId : UINT {
    IDD_PROP_BASIC = 16056,
    IDD_PROP_ONEBIT_BASIC = 16072,
    IDC_BASIC_COLOR_MODE_LABEL = 16511,
    IDC_BASIC_COLOR_MODE = 16512,
    IDC_BASIC_PRINTER_MODE_LABEL = 16513,
    IDC_BASIC_PRINTER_MODE = 16514,
    IDC_BASIC_DUPLEX = 16544,
    IDC_BASIC_OFFSET = 16545,      // one-bit page
    IDC_BASIC_FACE = 16546,        // one-bit page
    IDC_BASIC_OUTPUT_TRAY = 16547, // one-bit page
    IDC_BASIC_COLLATE = 16548,
    IDC_BASIC_DUPLEX_LABEL = 16551,
    IDC_BASIC_FACE_LABEL = 16552,
    IDC_BASIC_OUTPUT_TRAY_LABEL = 16553,
    IDC_BASIC_OFFSET_LABEL = 16554,
    IDC_BASIC_COPIES = 16579,
    IDC_BASIC_COPIES_SPIN = 16580,
    IDC_BASIC_COPIES_SPECIFIED = 16581,
    IDC_BASIC_TRAY = 16582,
    IDC_BASIC_JOB_DELETION = 16583, // one-bit page
    IDC_BASIC_COMPOSITION = 16584,  // one-bit page
    IDC_BASIC_PAGE_LIST = 16588,
    IDC_BASIC_COPIES_LABEL = 16598,
    IDC_BASIC_TRAY_LABEL = 16599,
    IDC_BASIC_STOCK_LABEL = 16600,
    IDC_BASIC_STOCK_NAME = 16601,
    IDC_BASIC_DONT_STORE = 16620,
    IDC_BASIC_STORE_AFTER_PRINT = 16621,
    IDC_BASIC_STORE_ONLY = 16623,
    IDC_BASIC_STORE_RIPPED = 16625,
    IDC_BASIC_SPOOL_GROUP = 16632,
    IDC_BASIC_PAGE_RANGE = 17097,
    IDC_BASIC_PAGE_LIST_LABEL = 17098,
    IDC_BASIC_PAGE_LIST_EXAMPLE = 17099,
    IDC_BASIC_JOB_NAME_LABEL = 17132,
    IDC_BASIC_JOB_NAME = 17133,
    IDC_BASIC_PAGE_RANGE_LABEL = 17134,
    IDC_BASIC_STOCK_EDIT = 17183,
    IDC_BASIC_LINE1 = 17237,
    IDC_BASIC_LINE2 = 17238,
    IDC_BASIC_LINE3 = 17239,
    IDC_BASIC_LINE4 = 17240,
    IDC_BASIC_LINE5 = 17241,
    IDC_BASIC_STOCK_LIST = 17400,
    IDC_BASIC_STOCK_TEXT = 17401,
    IDC_BASIC_DENSITY = 17412, // one-bit page: the slider it creates

    IDS_BASIC_COPIES_RANGE = 18516, // "部数は%d～%dを指定してください。"
    IDS_BASIC_DENSITY = 18986,      // "濃度調整(光量調整)　[%s%d～%s%d] :"
    IDS_BASIC_LIGHTER = 18987,      // "薄く"
    IDS_BASIC_DARKER = 18988,       // "濃く"
    IDI_BASIC_LIGHTER = 19124,      // left end of the density slider
    IDI_BASIC_DARKER = 19125,       // right end of the density slider
};

// Registers the two templates and the strings above. Safe to call again.
void RegisterBasicPageResources();

} // namespace varnex
