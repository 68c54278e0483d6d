#pragma once
// Resources of the print position pages (module "HV_Varnex"): the template both pages share, its
// control ids, the range messages and the ids of the pictures (drawn by the picture module).

#include "platform/base/wintypes.h"

namespace varnex {

enum PrintPositionPageId : UINT {
    IDD_PROP_PRINT_POSITION = 16012,
    IDC_PRINTPOS_ADJUST = 16678,
    IDC_PRINTPOS_FRONT_X = 16679,
    IDC_PRINTPOS_FRONT_Y = 16680,
    IDC_PRINTPOS_FRONT_X_SCALE = 16681,
    IDC_PRINTPOS_FRONT_Y_SCALE = 16682,
    IDC_PRINTPOS_FRONT_GROUP = 16683,
    IDC_PRINTPOS_FRONT_X_LABEL = 16684,
    IDC_PRINTPOS_FRONT_X_RANGE = 16685,
    IDC_PRINTPOS_FRONT_Y_LABEL = 16686,
    IDC_PRINTPOS_FRONT_Y_RANGE = 16687,
    IDC_PRINTPOS_FRONT_X_SCALE_LABEL = 16688,
    IDC_PRINTPOS_FRONT_X_SCALE_RANGE = 16689,
    IDC_PRINTPOS_FRONT_Y_SCALE_LABEL = 16690,
    IDC_PRINTPOS_FRONT_Y_SCALE_RANGE = 16691,
    IDC_PRINTPOS_BACK_X = 16692,
    IDC_PRINTPOS_BACK_Y = 16693,
    IDC_PRINTPOS_BACK_X_SCALE = 16694,
    IDC_PRINTPOS_BACK_Y_SCALE = 16695,
    IDC_PRINTPOS_BACK_X_LABEL = 16696,
    IDC_PRINTPOS_BACK_X_RANGE = 16697,
    IDC_PRINTPOS_BACK_Y_LABEL = 16698,
    IDC_PRINTPOS_BACK_Y_RANGE = 16699,
    IDC_PRINTPOS_BACK_X_SCALE_LABEL = 16700,
    IDC_PRINTPOS_BACK_X_SCALE_RANGE = 16701,
    IDC_PRINTPOS_BACK_Y_SCALE_LABEL = 16702,
    IDC_PRINTPOS_BACK_Y_SCALE_RANGE = 16703,
    IDC_PRINTPOS_BACK_GROUP = 16704,
    IDC_PRINTPOS_PAPER_PICTURE = 16705,
    IDC_PRINTPOS_GROUP = 16706,
    IDC_PRINTPOS_PAGE_PICTURE = 16707,
    IDC_PRINTPOS_BASE_LABEL = 17187,
    IDC_PRINTPOS_BASE = 17188,
    IDC_PRINTPOS_EXIT_ARROW = 17285,
    IDC_PRINTPOS_EXIT_CAPTION = 17286,
};

enum PrintPositionPictureId : UINT {
    IDB_PRINTPOS_EXIT_ARROW = 16198, // 24 x 24: the paper leaves the printer upwards
    IDB_PRINTPOS_PAGE = 16199,       // a page with a letter, axes marked "-" and "+"
    IDB_PRINTPOS_PAPER = 16200,      // a blank sheet, axes marked "-" and "+"
    IDB_PRINTPOS_PAPER_PLUS = 16219, // a blank sheet, axes from its corner marked "+" only
};

enum PrintPositionStringId : UINT {
    IDS_PRINTPOS_X_RANGE = 18508,       // "幅方向(X)は%s～%sを指定してください。"
    IDS_PRINTPOS_Y_RANGE = 18509,       // "長さ方向(Y)は%s～%sを指定してください。"
    IDS_PRINTPOS_X_SCALE_RANGE = 18510, // "幅方向(X)倍率は%.1f%%～%.1f%%を指定してください。"
    IDS_PRINTPOS_Y_SCALE_RANGE = 18511, // "長さ方向(Y)倍率は%.1f%%～%.1f%%を指定してください。"
};

// The template, the messages, the shared range label and the pictures.
void RegisterPrintPositionPageResources();

} // namespace varnex
