#pragma once
// Resources of the watermark page (module "HV_Varnex"): its template, control ids and message.

#include "platform/base/wintypes.h"

namespace varnex {

enum WaterMarkPageId : UINT {
    IDD_PROP_WATERMARK = 16020,
    IDC_WATERMARK_NAME = 16811,
    IDC_WATERMARK_ORDER = 16812,
    IDC_WATERMARK_POSITION = 16813,
    IDC_WATERMARK_ORDER_LABEL = 16814,
    IDC_WATERMARK_PRINT = 16994,
    IDC_WATERMARK_POSITION_GROUP = 16995,
    IDC_WATERMARK_LEFT_LABEL = 17172,
    IDC_WATERMARK_CENTRE = 17173, // the buttons in the order of the position values 0..4
    IDC_WATERMARK_TOP_LEFT = 17174,
    IDC_WATERMARK_TOP_RIGHT = 17175,
    IDC_WATERMARK_BOTTOM_LEFT = 17176,
    IDC_WATERMARK_BOTTOM_RIGHT = 17177,
    IDC_WATERMARK_TOP_LABEL = 17178,
    IDC_WATERMARK_RIGHT_LABEL = 17179,
    IDC_WATERMARK_BOTTOM_LABEL = 17180,
    IDC_WATERMARK_NAME_LABEL = 17181,
    IDC_WATERMARK_FRAME = 17182,
    IDC_WATERMARK_RIP_TYPE = 17413,
    IDC_WATERMARK_NO_OPTIONS = 17430,
};

enum WaterMarkPageStringId : UINT {
    IDS_WATERMARK_NOT_FOUND = 18533, // "該当するウォーターマークが見つかりません。"
};

// The template and the page's string.
void RegisterWaterMarkPageResources();

} // namespace varnex
