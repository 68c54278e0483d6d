#pragma once
// Resources of the user information page (security print, mail notification, authentication;
// module "HV_Varnex"): its template, control ids and messages.

#include "platform/base/wintypes.h"

namespace varnex {

enum UserInfoPageId : UINT {
    IDD_PROP_USERINFO = 16001,
    IDC_USERINFO_PASSWORD = 16506,
    IDC_USERINFO_SECURITY_GROUP = 16507,
    IDC_USERINFO_SECURITY = 16508,
    IDC_USERINFO_MAIL_GROUP = 16509,
    IDC_USERINFO_MAIL_ADDRESS = 16510,
    IDC_USERINFO_USER_ID = 16511,
    IDC_USERINFO_AUTH_PASSWORD = 16512,
    IDC_USERINFO_ACCOUNT_ID = 16513,
    IDC_USERINFO_MAIL = 16515,
    IDC_USERINFO_PASSWORD_LABEL = 16516,
    IDC_USERINFO_MAIL_LABEL = 16517,
    IDC_USERINFO_AUTH_GROUP = 17135,
    IDC_USERINFO_AUTH = 17409,
    IDC_USERINFO_USER_ID_LABEL = 17410,
    IDC_USERINFO_ID_SOURCE = 17411,
    IDC_USERINFO_ID_SOURCE_LABEL = 17412,
    IDC_USERINFO_ACCOUNT_ID_LABEL = 17423,
    IDC_USERINFO_AUTH_PASSWORD_LABEL = 17424,
    IDC_USERINFO_NO_OPTIONS = 17430,
};

enum UserInfoPageStringId : UINT {
    IDS_USERINFO_MAIL_SYNTAX = 14106,   // "メールアドレスの構文に誤りがあります。"
    IDS_USERINFO_USER_ID_EMPTY = 19509, // "User IDを入力してください。"
    IDS_USERINFO_AUTH_PASSWORD = 19510, // "認証管理パスワードは空欄、または4文字以上を設定してください。"
};

// The template and the page's strings.
void RegisterUserInfoPageResources();

} // namespace varnex
