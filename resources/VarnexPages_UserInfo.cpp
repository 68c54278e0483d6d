// clang-format off
// Label widths and the first column of fields leave room for the labels in the fonts the program
// finds on Linux, which run wider than the page font.

#include "resources/VarnexPages_UserInfo.h"

#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// The page's three messages, registered in Japanese under kModuleName. Each pairs an id of
// UserInfoPageStringId from the header with its text, so a new message needs its id added to that
// enum first.
const hv::StringResource kUserInfoStrings[] = {
    {IDS_USERINFO_MAIL_SYNTAX, "メールアドレスの構文に誤りがあります。"},
    {IDS_USERINFO_USER_ID_EMPTY, "User IDを入力してください。"},
    {IDS_USERINFO_AUTH_PASSWORD, "認証管理パスワードは空欄、または4文字以上を設定してください。"},
};

// Edit style shared by the password, mail address, user id, authentication password and account id
// boxes. The secret ones add ES_PASSWORD to it so typed characters are masked.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Auto check boxes toggle their own check state when clicked, without the page having to set it.
// WS_TABSTOP puts each of the three in the tab order.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// Coordinates are dialog units. Each group's check box sits on the top edge of its group box
// (security 10/10, mail 57/57, authentication 105/105), so it reads as the group's title. The APPE
// notice at the top shares the security group's area. Labels start at x 20 and are 62 wide, ending
// at 82, so the fields start at 85.
const hv::DialogTemplate kUserInfoPage[] = {
    {IDD_PROP_USERINFO, "その他(セキュリティ)", WS_CHILD | DS_CONTROL, 0, 0, 295, 233, "ＭＳ Ｐゴシック", 9,
     {{IDC_USERINFO_NO_OPTIONS, WC_STATIC, "選択されているRIPの種類：APPEのときには\n設定できるオプションはありません。", WS_GROUP, 10, 7, 267, 30},
      {IDC_USERINFO_SECURITY_GROUP, WC_BUTTON, "", BS_GROUPBOX, 10, 10, 260, 37},
      {IDC_USERINFO_SECURITY, WC_BUTTON, "セキュリティプリントをする", kCheck, 15, 10, 110, 10},
      {IDC_USERINFO_PASSWORD_LABEL, WC_STATIC, "パスワード：", 0, 20, 27, 62, 8},
      {IDC_USERINFO_PASSWORD, WC_EDIT, "", kEdit | ES_PASSWORD, 85, 24, 110, 14},
      {IDC_USERINFO_MAIL_GROUP, WC_BUTTON, "", BS_GROUPBOX, 10, 57, 260, 38},
      {IDC_USERINFO_MAIL, WC_BUTTON, "ジョブ終了をメールで通知する", kCheck, 15, 57, 125, 10},
      {IDC_USERINFO_MAIL_LABEL, WC_STATIC, "メールアドレス：", 0, 20, 74, 62, 8},
      {IDC_USERINFO_MAIL_ADDRESS, WC_EDIT, "", kEdit, 85, 71, 163, 14},
      {IDC_USERINFO_AUTH_GROUP, WC_BUTTON, "", BS_GROUPBOX, 10, 105, 261, 104},
      {IDC_USERINFO_AUTH, WC_BUTTON, "認証管理する", kCheck, 15, 105, 62, 10},
      {IDC_USERINFO_ID_SOURCE_LABEL, WC_STATIC, "User IDの指定 :", 0, 20, 119, 62, 8},
      {IDC_USERINFO_ID_SOURCE, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 85, 117, 163, 100},
      {IDC_USERINFO_USER_ID_LABEL, WC_STATIC, "User ID :", 0, 20, 140, 62, 8},
      {IDC_USERINFO_USER_ID, WC_EDIT, "", kEdit | ES_PASSWORD, 85, 137, 163, 14},
      {IDC_USERINFO_AUTH_PASSWORD_LABEL, WC_STATIC, "パスワード :", 0, 20, 161, 62, 8},
      {IDC_USERINFO_AUTH_PASSWORD, WC_EDIT, "", kEdit | ES_PASSWORD, 85, 158, 163, 14},
      {IDC_USERINFO_ACCOUNT_ID_LABEL, WC_STATIC, "Account ID :", 0, 20, 189, 62, 8},
      {IDC_USERINFO_ACCOUNT_ID, WC_EDIT, "", kEdit, 85, 186, 163, 14}}},
};

} // namespace

// Registers the page's strings and then its template, both for Japanese under kModuleName.
void RegisterUserInfoPageResources() {
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kUserInfoStrings);
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kUserInfoPage);
}

} // namespace varnex
