#pragma once
// Texts of the application object, its start-up and its command line (module "HV_Varnex").

#include "platform/base/resources.h"

#include <cstddef>

namespace varnex {

enum AppStringId : UINT {
    IDS_APP_SWITCH_DIRECT = 19,
    IDS_APP_SWITCH_SETTING = 20,
    IDS_APP_SWITCH_ORDER = 23,
    IDS_APP_COMPANY_FOLDER = 35,
    IDS_APP_INI_EXTENSION = 36,
    IDS_APP_DEFAULT_FILE_NAME = 37,
    IDS_APP_TITLE = 96,
    IDS_APP_SETTINGS_EXTENSION = 97,
    IDS_APP_FILES_NOT_FOUND = 4007,
    IDS_APP_NAME_SEPARATOR = 4008,
    IDS_APP_NOT_FOUND_LIMIT = 4009,
    IDS_APP_IS_FOLDER = 4010,
    IDS_APP_USER_FILE_MISSING = 4011,
    IDS_APP_DEFAULT_FILE_MISSING = 4042,
    IDS_APP_DROP_LIST_DAMAGED = 4960,
    IDS_APP_OWN_SETTINGS_FILE_REFUSED = 4970,
};

extern const hv::StringResource kAppStrings[];
extern const std::size_t kAppStringCount;
// The English set: only the texts that differ.
extern const hv::StringResource kAppStringsEnglish[];
extern const std::size_t kAppStringEnglishCount;

} // namespace varnex
