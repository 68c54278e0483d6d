#pragma once
// Resources of the second user-information page (module "HV_Varnex"): its template and control ids.

#include "platform/base/wintypes.h"

namespace varnex {

enum UserInfo2PageId : UINT {
    IDD_PROP_USERINFO2 = 16062,
    IDC_USERINFO2_NAME = 16500,
    IDC_USERINFO2_NAME_LABEL = 16501,
    IDC_USERINFO2_ACCOUNT = 16502,
    IDC_USERINFO2_ACCOUNT_LABEL = 16503,
    IDC_USERINFO2_COMMENT = 16504,
    IDC_USERINFO2_COMMENT_LABEL = 16505,
    IDC_USERINFO2_COVER_TEXT_LABEL = 16506,
    IDC_USERINFO2_COVER_TEXT = 16507,
    IDC_USERINFO2_COVER = 17170,
    IDC_USERINFO2_LINE = 17253,
    IDC_USERINFO2_RIP_TYPE = 17413,
};

// Registers the template above. Safe to call again.
void RegisterUserInfo2PageResources();

} // namespace varnex
