// clang-format off

#include "resources/VarnexPages_UserInfo2.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Read-only edit style for the name and account boxes: their text can be selected and copied but
// not typed over. Without WS_BORDER they look like plain labels.
constexpr DWORD kFlatEdit = ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP;
// Bordered multi-line style for the comment and the cover-page text, both 185 x 53 units.
// ES_AUTOVSCROLL scrolls them as lines are added past the bottom.
constexpr DWORD kTextBox = ES_MULTILINE | ES_AUTOVSCROLL | WS_BORDER | WS_TABSTOP;

// The etched line at y 114 divides the user fields above it from the cover-page options below.
const hv::DialogTemplate kUserInfo2Page[] = {
    {IDD_PROP_USERINFO2, "ユーザー情報", WS_CHILD | DS_CONTROL, 0, 0, 295, 232, "ＭＳ Ｐゴシック", 9,
     {{IDC_USERINFO2_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", WS_GROUP, 10, 7, 267, 11},
      {IDC_USERINFO2_NAME_LABEL, WC_STATIC, "ユーザー名：", 0, 10, 20, 46, 8},
      {IDC_USERINFO2_NAME, WC_EDIT, "", kFlatEdit, 61, 20, 110, 14},
      {IDC_USERINFO2_ACCOUNT_LABEL, WC_STATIC, "アカウント：", 0, 10, 37, 46, 8},
      {IDC_USERINFO2_ACCOUNT, WC_EDIT, "", kFlatEdit, 61, 37, 110, 14},
      {IDC_USERINFO2_COMMENT_LABEL, WC_STATIC, "コメント：", 0, 10, 54, 46, 8},
      {IDC_USERINFO2_COMMENT, WC_EDIT, "", kTextBox, 61, 54, 185, 53},
      {IDC_USERINFO2_LINE, WC_STATIC, "", SS_ETCHEDHORZ, 7, 114, 265, 1},
      {IDC_USERINFO2_COVER, WC_BUTTON, "カバーページをプリントする", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 125, 180, 10},
      {IDC_USERINFO2_COVER_TEXT_LABEL, WC_STATIC, "出力テキスト：", 0, 10, 142, 46, 8},
      {IDC_USERINFO2_COVER_TEXT, WC_EDIT, "", kTextBox, 61, 140, 185, 53}}},
};

} // namespace

// Only a template; this page registers no strings.
void RegisterUserInfo2PageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kUserInfo2Page);
}

} // namespace varnex
