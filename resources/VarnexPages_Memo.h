#pragma once
// Resources of the memo page (module "HV_Varnex"): its template, control ids and message.

#include "platform/base/wintypes.h"

namespace varnex {

enum MemoPageId : UINT {
    IDD_PROP_MEMO = 16011,
    IDC_MEMO_KIND = 16671,
    IDC_MEMO_COMMENT = 16672,
    IDC_MEMO_OVERWRITE = 16673,
    IDC_MEMO_COLOUR = 16674,
    IDC_MEMO_KIND_LABEL = 16675,
    IDC_MEMO_COMMENT_LABEL = 16676,
    IDC_MEMO_COLOUR_LABEL = 16677,
    IDC_MEMO_PRINT = 17150,
    IDC_MEMO_RIP_TYPE = 17413,
    IDC_MEMO_NO_OPTIONS = 17430,
};

enum MemoPageStringId : UINT {
    IDS_MEMO_COMMENT_EMPTY = 18514, // "コメントを入力してください。"
};

// The template and the page's string.
void RegisterMemoPageResources();

} // namespace varnex
