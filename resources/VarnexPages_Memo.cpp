// clang-format off

#include "resources/VarnexPages_Memo.h"

#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// The page's one message, registered by the call below.
const hv::StringResource kMemoStrings[] = {
    {IDS_MEMO_COMMENT_EMPTY, "コメントを入力してください。"},
};

// Drop-down list style shared by the kind and colour lists.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// The RIP-type line (11 high) and the APPE notice (30 high) start at the same point 10,7, and the
// template marks neither as hidden. The kind list drops 213 high and the colour list 133.
const hv::DialogTemplate kMemoPage[] = {
    {IDD_PROP_MEMO, "メモ書き", WS_CHILD | DS_CONTROL, 0, 0, 295, 239, "ＭＳ Ｐゴシック", 9,
     {{IDC_MEMO_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", 0, 10, 7, 267, 11},
      {IDC_MEMO_NO_OPTIONS, WC_STATIC, "選択されているRIPの種類：APPEのときには\n設定できるオプションはありません。", 0, 10, 7, 267, 30},
      {IDC_MEMO_PRINT, WC_BUTTON, "メモ書きをする", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 19, 58, 10},
      {IDC_MEMO_KIND_LABEL, WC_STATIC, "メモ書きの種類：", 0, 20, 38, 60, 8},
      {IDC_MEMO_KIND, WC_COMBOBOX, "", kList, 81, 34, 102, 213},
      {IDC_MEMO_COMMENT_LABEL, WC_STATIC, "コメント：", 0, 20, 57, 60, 8},
      {IDC_MEMO_COMMENT, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 81, 54, 206, 14},
      {IDC_MEMO_OVERWRITE, WC_BUTTON, "上書き", BS_AUTOCHECKBOX | WS_TABSTOP, 20, 74, 38, 10},
      {IDC_MEMO_COLOUR_LABEL, WC_STATIC, "文字色：", 0, 20, 91, 60, 8},
      {IDC_MEMO_COLOUR, WC_COMBOBOX, "", kList, 81, 89, 98, 133}}},
};

} // namespace

// Registers the string table and the template on every call, with no lookup first.
void RegisterMemoPageResources() {
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kMemoStrings);
    // The template is registered after the string.
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kMemoPage);
}

} // namespace varnex
