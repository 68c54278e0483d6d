// clang-format off

#include "resources/VarnexPages_Pagination.h"

#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

const hv::StringResource kPaginationStrings[] = {
    {IDS_PAGINATION_START_RANGE, "単位は%ld～%ldを指定してください。"},
};

constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// The labels are wider than the classic layout had them (the start number's further left): their
// texts need the room in the fonts the pages are shown with here. The range and sheet rows stand a
// little lower, below the start number's field: a closed list box is taller here.
const hv::DialogTemplate kPaginationPage[] = {
    {IDD_PROP_PAGINATION, "ページ番号", WS_CHILD | DS_CONTROL, 0, 0, 295, 239, "ＭＳ Ｐゴシック", 9,
     {{IDC_PAGINATION_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", 0, 10, 7, 267, 11},
      {IDC_PAGINATION_NO_OPTIONS, WC_STATIC, "選択されているRIPの種類：APPEのときには\n設定できるオプションはありません。", 0, 10, 7, 267, 30},
      {IDC_PAGINATION_PRINT, WC_BUTTON, "ページ番号をつける", kCheck, 15, 19, 76, 10},
      {IDC_PAGINATION_FILE_LABEL, WC_STATIC, "設定ファイル：", 0, 20, 38, 80, 8},
      {IDC_PAGINATION_FILE, WC_COMBOBOX, "", kList, 107, 36, 165, 167},
      {IDC_PAGINATION_OWN_START, WC_BUTTON, "設定ファイルの開始番号を上書き", kCheck, 19, 53, 118, 10},
      {IDC_PAGINATION_START_LABEL, WC_STATIC, "開始番号：", 0, 160, 54, 45, 8},
      {IDC_PAGINATION_START, WC_EDIT, "", ES_NUMBER | kEdit, 207, 51, 40, 14},
      {IDC_PAGINATION_RANGE_LABEL, WC_STATIC, "出力範囲：", 0, 20, 70, 59, 8},
      {IDC_PAGINATION_RANGE, WC_COMBOBOX, "", kList, 107, 68, 165, 167},
      {IDC_PAGINATION_SHEETS_LABEL, WC_STATIC, "用紙指定 (例：1,3.5-12)", 0, 20, 90, 85, 8},
      {IDC_PAGINATION_SHEETS, WC_EDIT, "", kEdit, 107, 87, 165, 14},
      {IDC_PAGINATION_NOTE, WC_STATIC, "出力される用紙に対して1つのページを印字します。", SS_SUNKEN, 15, 150, 257, 50}}},
};

} // namespace

void RegisterPaginationPageResources() {
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kPaginationStrings);
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kPaginationPage);
}

} // namespace varnex
