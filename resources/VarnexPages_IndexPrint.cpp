// clang-format off

#include "resources/VarnexPages_IndexPrint.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// The labels and the check box are wider than the classic layout had them: their texts need the
// room in the fonts the pages are shown with here.
const hv::DialogTemplate kIndexPrintPage[] = {
    {IDD_PROP_INDEX_PRINT, "インデックスプリント", WS_CHILD | DS_CONTROL, 0, 0, 295, 232, "ＭＳ Ｐゴシック", 9,
     {{IDC_INDEX_GROUP, WC_BUTTON, "", BS_GROUPBOX, 10, 11, 261, 101},
      {IDC_INDEX_PRINT, WC_BUTTON, "インデックスプリント", BS_AUTOCHECKBOX | WS_TABSTOP, 15, 10, 86, 10},
      {IDC_INDEX_FILE_LABEL, WC_STATIC, "設定ファイル：", 0, 20, 28, 62, 8},
      {IDC_INDEX_FILE, WC_COMBOBOX, "", kList, 86, 26, 170, 162},
      {IDC_INDEX_TEXT_LABEL, WC_STATIC, "テキスト入力：", 0, 20, 48, 62, 8},
      {IDC_INDEX_EDIT_TEXT, WC_BUTTON, "編集...", BS_PUSHBUTTON | WS_TABSTOP, 86, 45, 50, 14},
      {IDC_INDEX_TRAY_LABEL, WC_STATIC, "用紙トレイ：", 0, 20, 68, 62, 8},
      {IDC_INDEX_TRAY, WC_COMBOBOXEX, "", kList, 86, 66, 170, 100},
      {IDC_INDEX_WEIGHT_LABEL, WC_STATIC, "坪量：", 0, 20, 86, 62, 8},
      {IDC_INDEX_WEIGHT, WC_COMBOBOX, "", kList, 86, 84, 170, 100}}},
};

const hv::StringResource kIndexPrintStrings[] = {
    {IDS_INDEX_TEXT_UNAVAILABLE, "テキスト入力は、このプログラムでは設定できません。"},
};

} // namespace

void RegisterIndexPrintPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kIndexPrintPage);
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kIndexPrintStrings);
}

} // namespace varnex
