#pragma once
// Texts of the settings files' messages (module "HV_Varnex"). The table lives with the program's other
// string tables and is registered with them.

#include "platform/base/resources.h"

#include <cstddef>

namespace varnex {

enum SettingsStringId : UINT {
    IDS_SETTINGS_WRITE_FAILED = 49,
    IDS_SETTINGS_RESTRICTED_DESTINATIONS = 50,
    IDS_SETTINGS_RESTRICTED_PRINT = 51,
    IDS_SETTINGS_FILE_REFUSED = 4940,
    IDS_SETTINGS_FILE_PARTLY_READ = 4941,
    IDS_SETTINGS_ISSUE_AT_LINE = 4942,
    IDS_SETTINGS_ISSUE_NO_HEADER = 4943,
    IDS_SETTINGS_ISSUE_BAD_HEADER = 4944,
    IDS_SETTINGS_ISSUE_TOO_LARGE = 4945,
    IDS_SETTINGS_ISSUE_LINE_CUT = 4946,
    IDS_SETTINGS_ISSUE_INVALID_TEXT = 4947,
    IDS_SETTINGS_ISSUE_UNKNOWN_KEY = 4948,
    IDS_SETTINGS_ISSUE_VALUE_REFUSED = 4949,
    IDS_SETTINGS_ISSUE_MISSING_SECTION = 4950,
    IDS_SETTINGS_ISSUE_TRUNCATED = 4951,
    IDS_SETTINGS_ISSUE_STRAY_LINE = 4952,
    IDS_SETTINGS_ISSUE_MORE = 4953,
    IDS_SETTINGS_ISSUE_UNREADABLE = 4954,
};

extern const hv::StringResource kSettingsStrings[];
extern const std::size_t kSettingsStringCount;

} // namespace varnex
