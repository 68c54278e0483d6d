#pragma once
// Resources of the job summary panel that the option sheet shows above its pages when it edits an
// existing job (module "HV_Varnex").

#include "platform/base/wintypes.h"

namespace varnex {

enum SummaryPanelDialogId : UINT {
    IDD_SUMMARY_PANEL = 16053,

    IDC_SUMMARY_STATUS_LIST = 17256,
    IDC_SUMMARY_DETAIL_LIST = 17119,
    IDC_SUMMARY_ICON_FRAME = 16998,
};

enum SummaryPanelStringId : UINT {
    IDS_SUMMARY_UNKNOWN = 13001,
    IDS_SUMMARY_JOB_NAME = 14337,
    IDS_SUMMARY_FONT_FACE = 18567,
    IDS_SUMMARY_OWNER = 18600,
    IDS_SUMMARY_PAGES = 18601,
    IDS_SUMMARY_PAPER_SIZE = 18602,
    IDS_SUMMARY_STATUS = 18609,
};

// Registers the panel's own texts and its template under "HV_Varnex". The unknown text and the font
// face come with the program's string table. Safe to call again.
void RegisterSummaryPanelResources();

} // namespace varnex
