// clang-format off

#include "resources/VarnexPages_PaperSetting.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Drop-down lists take no typed text. The last number of each list entry in the template (80 or
// 120) is the opened list's height.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// Digits-only edits that scroll, used for the exact weight and the sheets per set; no minus sign
// can be typed.
constexpr DWORD kNumber = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// UDS_AUTOBUDDY binds each spin to the control just before it, so IDC_PAPERSET_WEIGHT_SPIN and
// IDC_PAPERSET_SET_COUNT_SPIN must follow their edits. UDS_SETBUDDYINT writes the position into
// the edit. UDS_ALIGNRIGHT puts each spin at its edit's right edge: 95 + 40 = 135, the x both
// spins already have.
constexpr DWORD kUpDown = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;

// The exact weight sits under the weight class list and the sheets per set under the tab paper
// list, so that both of each pair stay readable whichever the printer uses.
const hv::DialogTemplate kPaperSettingPage[] = {
    {IDD_PROP_PAPER_SETTING, "用紙設定", WS_CHILD | DS_CONTROL, 0, 0, 295, 239, "ＭＳ Ｐゴシック", 9,
     {{IDC_PAPERSET_AUTO_TITLE, WC_STATIC, "自動トレイの用紙設定", 0, 10, 8, 150, 8},
      {IDC_PAPERSET_TYPE_LABEL, WC_STATIC, "用紙種類：", 0, 20, 22, 70, 8},
      {IDC_PAPERSET_TYPE, WC_COMBOBOX, "", kList, 95, 20, 150, 120},
      {IDC_PAPERSET_WEIGHT_LABEL, WC_STATIC, "用紙坪量：", 0, 20, 37, 70, 8},
      {IDC_PAPERSET_WEIGHT, WC_COMBOBOX, "", kList, 95, 35, 150, 120},
      {IDC_PAPERSET_WEIGHT_VALUE, WC_EDIT, "", kNumber, 95, 50, 40, 12},
      {IDC_PAPERSET_WEIGHT_SPIN, UPDOWN_CLASS, "", kUpDown, 135, 50, 10, 12},
      {IDC_PAPERSET_WEIGHT_RANGE, WC_STATIC, "g/m2 (%d-%d)", 0, 150, 52, 90, 8},
      {IDC_PAPERSET_COLOR_LABEL, WC_STATIC, "用紙色：", 0, 20, 67, 70, 8},
      {IDC_PAPERSET_COLOR, WC_COMBOBOX, "", kList, 95, 65, 150, 120},
      {IDC_PAPERSET_PREPRINTED_LABEL, WC_STATIC, "プレプリント紙：", 0, 20, 82, 70, 8},
      {IDC_PAPERSET_PREPRINTED, WC_COMBOBOX, "", kList, 95, 80, 150, 80},
      {IDC_PAPERSET_PUNCHED_LABEL, WC_STATIC, "パンチ穴：", 0, 20, 97, 70, 8},
      {IDC_PAPERSET_PUNCHED, WC_COMBOBOX, "", kList, 95, 95, 150, 80},
      {IDC_PAPERSET_TAB_LABEL, WC_STATIC, "タブ紙：", 0, 20, 112, 70, 8},
      {IDC_PAPERSET_TAB, WC_COMBOBOX, "", kList, 95, 110, 150, 80},
      {IDC_PAPERSET_SET_COUNT_LABEL, WC_STATIC, "1組の枚数：", 0, 20, 127, 70, 8},
      {IDC_PAPERSET_SET_COUNT, WC_EDIT, "", kNumber, 95, 125, 40, 12},
      {IDC_PAPERSET_SET_COUNT_SPIN, UPDOWN_CLASS, "", kUpDown, 135, 125, 10, 12},
      {IDC_PAPERSET_SET_COUNT_RANGE, WC_STATIC, "(%d～%d)", 0, 150, 127, 90, 8},
      {IDC_PAPERSET_LINE, WC_STATIC, "", SS_ETCHEDHORZ, 10, 143, 278, 1},
      {IDC_PAPERSET_BYPASS_TITLE, WC_STATIC, "手差し設定", 0, 10, 149, 150, 8},
      {IDC_PAPERSET_APPLY_TO_BYPASS, WC_BUTTON, "自動トレイの用紙設定を手差し設定に適用", BS_AUTOCHECKBOX | WS_TABSTOP, 20, 161, 200, 10},
      {IDC_PAPERSET_BYPASS_TYPE_LABEL, WC_STATIC, "用紙種類：", 0, 20, 177, 70, 8},
      {IDC_PAPERSET_BYPASS_TYPE, WC_COMBOBOX, "", kList, 95, 175, 150, 120},
      {IDC_PAPERSET_BYPASS_WEIGHT_LABEL, WC_STATIC, "用紙坪量：", 0, 20, 192, 70, 8},
      {IDC_PAPERSET_BYPASS_WEIGHT, WC_COMBOBOX, "", kList, 95, 190, 150, 120},
      {IDC_PAPERSET_BYPASS_COLOR_LABEL, WC_STATIC, "用紙色：", 0, 20, 207, 70, 8},
      {IDC_PAPERSET_BYPASS_COLOR, WC_COMBOBOX, "", kList, 95, 205, 150, 120},
      {IDC_PAPERSET_BYPASS_DUPLEX_LABEL, WC_STATIC, "手差し手動両面：", 0, 20, 222, 70, 8},
      {IDC_PAPERSET_BYPASS_DUPLEX, WC_COMBOBOX, "", kList, 95, 220, 150, 80}}},
};

// The two range formats are the same texts the template's range labels carry. The others are
// printf formats taking two ints or, for the custom paper name, one: 7 gives "CustomPaperName7".
const hv::StringResource kPaperSettingStrings[] = {
    {IDS_PAPERSET_SET_COUNT_RANGE, "(%d～%d)"},
    {IDS_PAPERSET_WEIGHT_RANGE, "g/m2 (%d-%d)"},
    {IDS_PAPERSET_WEIGHT_INVALID, "用紙坪量は、%d～%dを指定してください。"},
    {IDS_PAPERSET_SET_COUNT_INVALID, "1組の枚数は、%d～%dを指定してください。"},
    {IDS_PAPERSET_CUSTOM_PAPER_NAME, "CustomPaperName%d"},
};

} // namespace

// Registers the template, then the five strings, both for the Japanese language of kModuleName. In
// the template the etched line at y 143 separates the automatic tray's rows from the bypass rows.
void RegisterPaperSettingPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kPaperSettingPage);
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kPaperSettingStrings);
}

} // namespace varnex
