#pragma once
// Resources of the sending and its dialogs (module "HV_Varnex"): the progress dialog, the start
// window, the print-order dialog and the job-name dialog.

#include "platform/base/wintypes.h"

namespace varnex {

enum SendingDialogId : UINT {
    IDD_PRINT_ORDER = 184,
    IDI_PROGRAM = 528,
    IDD_PROGRESS = 540,
    IDD_FILE_INPUT = 541,
    IDD_JOB_NAME = 548,

    IDC_PROGRESS_FILE_NAME = 1011,
    IDC_PROGRESS_SIZE = 1012,
    IDC_PROGRESS_BAR = 1013,
    IDC_PROGRESS_COUNTER = 1129,

    IDC_JOBNAME_AUTOMATIC = 1153,
    IDC_JOBNAME_TYPED = 1154,
    IDC_JOBNAME_EDIT = 1155,

    IDC_ORDER_LIST = 1274,
    IDC_ORDER_UP = 1275,
    IDC_ORDER_DOWN = 1276,
    IDC_ORDER_ADD = 1277,
    IDC_ORDER_DELETE = 1278,
};

enum SendingStringId : UINT {
    IDS_OPEN_FILTER = 40,
    IDS_COLUMN_NAME = 601,
    IDS_COLUMN_TIME = 602,
    IDS_COLUMN_TYPE = 603,
    IDS_COLUMN_SIZE = 604,
    IDS_COLUMN_FOLDER = 605,
    IDS_PROGRESS_MB = 3000,
    IDS_PROGRESS_KB = 3001,
    IDS_SEND_NETWORK_ERROR = 4018,
    IDS_SEND_SERVER_ERROR = 4019,
    IDS_SEND_PRINTER_REFUSED = 4020,
    IDS_OPEN_TITLE = 4043,
    IDS_SEND_NO_DESTINATION = 4961,
    IDS_JOBNAME_TOO_LONG = 10028,
};

// Registers the strings and the four templates under "HV_Varnex". Safe to call again.
void RegisterSendingResources();

} // namespace varnex
