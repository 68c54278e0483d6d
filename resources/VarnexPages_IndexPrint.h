#pragma once
// Resources of the index print page (module "HV_Varnex"): its template and control ids.

#include "platform/base/wintypes.h"

namespace varnex {

enum IndexPrintPageId : UINT {
    IDD_PROP_INDEX_PRINT = 16061,
    IDC_INDEX_EDIT_TEXT = 17047,
    IDC_INDEX_PRINT = 17165,
    IDC_INDEX_FILE_LABEL = 17166,
    IDC_INDEX_FILE = 17167,
    IDC_INDEX_TEXT_LABEL = 17168,
    IDC_INDEX_GROUP = 17195,
    IDC_INDEX_TRAY = 16582,
    IDC_INDEX_WEIGHT = 16583,
    IDC_INDEX_TRAY_LABEL = 16599,
    IDC_INDEX_WEIGHT_LABEL = 16600,
    // What "編集..." answers: this program has no index text to edit.
    IDS_INDEX_TEXT_UNAVAILABLE = 19040, // "テキスト入力は、このプログラムでは設定できません。"
};

// The template.
void RegisterIndexPrintPageResources();

} // namespace varnex
