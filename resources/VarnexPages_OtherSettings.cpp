// clang-format off
// The two labels are wider than their texts need in the page font: the fonts the program finds on
// Linux run wider.

#include "resources/VarnexPages_OtherSettings.h"

#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/listview.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Descriptions for two of the listed options. RegisterOtherSettingsPageResources registers them
// for the Japanese language of kModuleName, so looking up an IDS_OTHER_* id finds these texts.
const hv::StringResource kOtherSettingsStrings[] = {
    {IDS_OTHER_NOISE_REDUCTION, "画像のノイズを軽減して印刷します。「写真のみ」は写真などのイメージにだけ軽減をかけます。"},
    {IDS_OTHER_TRAPPING, "色の境目にすき間が出ないように重ねて印刷するトラッピングの設定ファイルを選びます。"},
};

// LVS_SHOWSELALWAYS keeps the chosen row highlighted while focus is in the value box below it, and
// LVS_NOCOLUMNHEADER hides the report view's header. The caption "XXX：" is placeholder text.
const hv::DialogTemplate kOtherSettingsPage[] = {
    {IDD_PROP_OTHERSETTINGS, "その他の設定", WS_CHILD | DS_CONTROL, 0, 0, 295, 311, "ＭＳ Ｐゴシック", 9,
     {{IDC_OTHER_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", WS_GROUP, 10, 7, 267, 11},
      {IDC_OTHER_LIST_LABEL, WC_STATIC, "設定項目：", 0, 10, 20, 60, 8},
      {IDC_OTHER_LIST, WC_LISTVIEW, "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER | WS_BORDER | WS_TABSTOP, 10, 32, 271, 168},
      {IDC_OTHER_EDITOR_LABEL, WC_STATIC, "設定変更", 0, 10, 211, 60, 8},
      {IDC_OTHER_CAPTION, WC_STATIC, "XXX：", 0, 77, 211, 201, 8},
      {IDC_OTHER_VALUE, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 77, 222, 203, 170},
      {IDC_OTHER_DESCRIPTION, WC_EDIT, "", ES_MULTILINE | ES_READONLY | WS_BORDER, 10, 245, 271, 40}}},
};

} // namespace

// Registers the descriptions first and the template second, each from its own table.
void RegisterOtherSettingsPageResources() {
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kOtherSettingsStrings);
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kOtherSettingsPage);
}

} // namespace varnex
