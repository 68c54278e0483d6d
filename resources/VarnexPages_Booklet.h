#pragma once
// Resources of the booklet page (module "HV_Varnex"): its template, control ids, strings and the ids of
// its pictures (drawn by the picture module). The finishing group's ids are in VarnexPages_SaddleStitch.h.

#include "platform/base/wintypes.h"

namespace varnex {

enum BookletPageId : UINT {
    IDD_PROP_BOOKLET = 16010,
    IDC_BKL_NOTE_RIP = 17430,
    IDC_BKL_NOTE_BINDING = 17431,
    IDC_BKL_SIDE_LABEL = 16654,
    IDC_BKL_SIDE_RIGHT = 16636,
    IDC_BKL_SIDE_LEFT = 16637,
    IDC_BKL_LINE = 17252,
    IDC_BKL_CATALOGUE = 16644,
    IDC_BKL_CATALOGUE_PICTURE = 17283,
    IDC_BKL_RIP_SIZE_LABEL = 16662,
    IDC_BKL_RIP_PRINTABLE = 16645,
    IDC_BKL_RIP_PAPER = 16646,
    IDC_BKL_MARGIN_LABEL = 16663,
    IDC_BKL_MARGIN = 16647,
    IDC_BKL_MARGIN_UNIT = 16671,
    IDC_BKL_MARGIN_RANGE = 16664,
    IDC_BKL_SHIFT_LABEL = 16665,
    IDC_BKL_SHIFT = 16648,
    IDC_BKL_SHIFT_UNIT = 16672,
    IDC_BKL_SHIFT_RANGE = 16666,
    IDC_BKL_REDUCE = 16649,
    IDC_BKL_SUBSETS_LABEL = 16667,
    IDC_BKL_SUBSETS = 16650,
    IDC_BKL_COUNT_LABEL = 16669,
    IDC_BKL_COUNT = 16651,
    IDC_BKL_COUNT_SPIN = 16668,
    IDC_BKL_COUNT_RANGE = 16670,
    IDC_BKL_OFFSET = 16652,
    IDC_BKL_OUTPUT_NOTE = 17350,
    IDC_BKL_PREVIEW = 17261,
};

enum BookletStringId : UINT {
    IDS_BKL_MARGIN_RANGE = 18505, // "とじしろ量は%s～%sを指定してください。"
    IDS_BKL_SHIFT_RANGE = 18506,  // "ずらし量は%s～%sを指定してください。"
    IDS_BKL_COUNT_RANGE = 18507,  // "分冊枚数は%d～%dを指定してください。"
    IDS_BKL_SHIFT_ZERO = 18582,   // "ずらし量は%sを指定してください。"
};

enum BookletPictureId : UINT {
    IDP_BOOKLET_CATALOGUE = 16197, // 55 x 20: beside "カタログ印刷"
    IDP_BOOKLET_FIRST = 16081,     // 16081-16104, 280 x 160: the previews
    IDP_BOOKLET_LAST = 16104,
};

// The template, the strings and the program's pictures. Safe to call again.
void RegisterBookletPageResources();

} // namespace varnex
