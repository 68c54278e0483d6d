#pragma once
// Resources of the saddle-stitch finishing group that the imposition and booklet pages end with
// (module "HV_Varnex"): the group's control ids on either page, its rows for a page template and its
// strings.

#include "platform/base/wintypes.h"
#include "platform/ui/dialog.h"

#include <vector>

namespace varnex {

enum SaddleStitchControlId : UINT {
    IDC_SADDLE_LABEL = 17194,
    IDC_SADDLE_FINISHING = 17029,
    // imposition page
    IDC_IMPO_TRIM_ICON = 17362,
    IDC_IMPO_TRIM = 17335,
    IDC_IMPO_SIZE_LABEL = 17336,
    IDC_IMPO_SIZE = 17337,
    IDC_IMPO_SIZE_RANGE = 17338,
    IDC_IMPO_SQUARE_ICON = 17363,
    IDC_IMPO_SQUARE = 17339,
    IDC_IMPO_STRENGTH_LABEL = 17340,
    IDC_IMPO_STRENGTH = 17341,
    // booklet page
    IDC_BKL_TRIM_ICON = 17360,
    IDC_BKL_TRIM = 17343,
    IDC_BKL_SIZE_LABEL = 17344,
    IDC_BKL_SIZE = 17345,
    IDC_BKL_SIZE_RANGE = 17346,
    IDC_BKL_SQUARE_ICON = 17361,
    IDC_BKL_SQUARE = 17347,
    IDC_BKL_STRENGTH_LABEL = 17348,
    IDC_BKL_STRENGTH = 17349,
};

enum SaddleStitchStringId : UINT {
    IDS_SADDLE_SIZE_RANGE = 18678, // "仕上がりサイズは%s～%sを指定してください。"
};

// The group's rows for a page template, from the dialog-unit line top down (56 units high); booklet
// picks the booklet page's ids.
std::vector<hv::DialogItemTemplate> SaddleStitchGroupItems(bool booklet, int top);

// The group's strings. Safe to call again.
void RegisterSaddleStitchResources();

} // namespace varnex
