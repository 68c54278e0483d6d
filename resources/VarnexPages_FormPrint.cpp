// clang-format off
// The password field stands a little further right than the rest of its column, to leave its
// label room in the fonts the program finds on Linux. The number field ends where its up-down
// control begins, as the up-down control's right alignment leaves them on Windows.

#include "resources/VarnexPages_FormPrint.h"

#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

const hv::StringResource kFormPrintStrings[] = {
    {IDS_FORM_NOT_FOUND, "該当するフォームが見つかりません。"},
    {IDS_FORM_NUMBER_RANGE, "フォーム番号は%d～%dを指定してください。"},
};

constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

const hv::DialogTemplate kFormPrintPage[] = {
    {IDD_PROP_FORMPRINT, "差込印刷", WS_CHILD | DS_CONTROL, 0, 0, 295, 239, "ＭＳ Ｐゴシック", 9,
     {{IDC_FORM_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", 0, 10, 7, 267, 11},
      {IDC_FORM_NO_OPTIONS, WC_STATIC, "選択されているRIPの種類：APPEのときには\n設定できるオプションはありません。", 0, 10, 7, 267, 30},
      {IDC_FORM_GROUP, WC_BUTTON, "差込印刷", BS_GROUPBOX, 7, 19, 281, 125},
      {IDC_FORM_NONE, WC_BUTTON, "しない", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 15, 29, 59, 10},
      {IDC_FORM_USE, WC_BUTTON, "フォームを使う", BS_AUTORADIOBUTTON, 15, 46, 59, 10},
      {IDC_FORM_REGISTER, WC_BUTTON, "フォームとして登録", BS_AUTORADIOBUTTON, 15, 95, 73, 10},
      {IDC_FORM_LIST, WC_COMBOBOX, "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 90, 45, 181, 237},
      {IDC_FORM_PASSWORD_LABEL, WC_STATIC, "フォームのパスワード：", 0, 90, 66, 76, 8},
      {IDC_FORM_PASSWORD, WC_EDIT, "", kEdit | ES_PASSWORD, 167, 63, 104, 14},
      {IDC_FORM_ERASE_BACKGROUND, WC_BUTTON, "バックグラウンド消去", BS_AUTOCHECKBOX | WS_TABSTOP, 106, 80, 78, 10},
      {IDC_FORM_NUMBER_LABEL, WC_STATIC, "フォーム番号：", 0, 90, 96, 63, 8},
      {IDC_FORM_NUMBER, WC_EDIT, "", kEdit | ES_NUMBER, 157, 93, 24, 14},
      {IDC_FORM_NUMBER_SPIN, UPDOWN_CLASS, "", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 181, 93, 11, 14},
      {IDC_FORM_OVERWRITE, WC_BUTTON, "強制上書き", BS_AUTOCHECKBOX | WS_TABSTOP, 213, 95, 54, 10},
      {IDC_FORM_NAME_LABEL, WC_STATIC, "フォーム名を指定：", 0, 90, 115, 63, 8},
      {IDC_FORM_NAME, WC_EDIT, "", kEdit, 157, 113, 114, 14}}},
};

} // namespace

void RegisterFormPrintPageResources() {
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kFormPrintStrings);
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kFormPrintPage);
}

} // namespace varnex
