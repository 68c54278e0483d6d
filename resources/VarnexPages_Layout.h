#pragma once
// Resources of the layout page (module "HV_Varnex"): its template, the controls that every page of the
// layout family carries at its top, and the family's strings.

#include "platform/base/wintypes.h"
#include "platform/ui/dialog.h"

#include <vector>

namespace varnex {

enum LayoutPageId : UINT {
    IDD_PROP_LAYOUT = 16063,
    IDC_LAYOUT_RIP_TYPE = 17413,
    IDC_LAYOUT_KIND_NONE = 17189, // the group's first radio; kinds 1-3 follow at 17190-17192
    IDC_LAYOUT_KIND_IMPOSITION = 17190,
    IDC_LAYOUT_KIND_BOOKLET = 17191,
    IDC_LAYOUT_KIND_REPEAT = 17192,
    IDC_LAYOUT_KIND_BOX = 17389, // the per-option check box of the radio group
    IDC_LAYOUT_HEAD_LINE = 17251,
};

enum LayoutPageStringId : UINT {
    IDS_LAYOUT_NONE = 10041,              // "しない"
    IDS_LAYOUT_PAGE = 18632,              // "レイアウト"
    IDS_LAYOUT_IMPOSITION = 18646,        // "面付け"
    IDS_LAYOUT_BOOKLET = 18647,           // "小冊子"
    IDS_LAYOUT_REPEAT = 18648,            // "リピート"
    IDS_LAYOUT_RANGE = 18608,             // "(%s～%s)"
    IDS_LAYOUT_IMPOSITION_COMMON = 18581, // the build-option question before imposition
    IDS_LAYOUT_PAPER_WIDTH = 18500,       // "用紙の幅は%s～%sを指定してください。"
    IDS_LAYOUT_PAPER_LENGTH = 18501,      // "用紙の長さは%s～%sを指定してください。"
};

// The rows of 17413, 17189-17192 and 17251, placed as every family page places them.
std::vector<hv::DialogItemTemplate> LayoutFamilyHeadItems();

// The layout page's template and the family's strings. Safe to call again.
void RegisterLayoutPageResources();

} // namespace varnex
