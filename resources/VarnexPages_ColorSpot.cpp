// clang-format off

#include "resources/VarnexPages_ColorSpot.h"

#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// A drop-down list takes a selection only. The height given to each list sets the open list's
// size, 150 for the profile list and 70 for the intent list.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// The colour-mode line and the greyscale notice share their place; the page-information rows show one.
const hv::DialogTemplate kColorSpotPage[] = {
    {IDD_PROP_COLOR_SPOT, "カラー詳細 (特色設定)", WS_CHILD | DS_CONTROL, 0, 0, 295, 329, "ＭＳ Ｐゴシック", 9,
     {{IDC_SPOT_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 267, 10},
      {IDC_SPOT_COLOR_MODE, WC_STATIC, "選択されているカラーモード", SS_LEFT, 10, 21, 267, 10},
      {IDC_SPOT_GRAYSCALE_NOTICE, WC_STATIC, "選択されているカラーモード", SS_LEFT, 10, 21, 267, 30},
      {IDC_SPOT_COMPOSITE, WC_BUTTON, "コンポジット特色補正", kCheck, 10, 40, 150, 10},
      {IDC_SPOT_APPLY_CMYK, WC_BUTTON, "特色にCMYK色調整を適用", kCheck, 10, 56, 150, 10},
      {IDC_SPOT_PROFILE_LABEL, WC_STATIC, "特色補正プロファイル：", SS_LEFT, 10, 76, 90, 8},
      {IDC_SPOT_PROFILE, WC_COMBOBOX, "", kList, 104, 74, 150, 150},
      {IDC_SPOT_INTENT_LABEL, WC_STATIC, "特色補正インテント：", SS_LEFT, 10, 94, 90, 8},
      {IDC_SPOT_INTENT, WC_COMBOBOX, "", kList, 104, 92, 150, 70},
      {IDC_SPOT_DESCRIPTION, WC_STATIC, "", SS_LEFT | WS_BORDER, 10, 116, 275, 64}}},
};

// The text is split into lines by \n. It is meant for the bordered static IDC_SPOT_DESCRIPTION,
// which is 275 by 64 at (10, 116) and has an empty caption in the template.
const hv::StringResource kColorSpotStrings[] = {
    {IDS_SPOT_DESCRIPTION, "[特色にCMYK色調整を適用]のチェックを外すと、CMYK画像について以下の調整をしても、特色の色に影響を与えないで出力することができます。\n-[トナー総量調整]\n-[明るさ調整]\n-[画像用ユーザー調整]"},
};

} // namespace

// The string table is registered before the template. Both calls take arrays whose sizes are
// deduced, unlike the pointer-and-count call on the RGB page.
void RegisterColorSpotPageResources() {
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kColorSpotStrings);
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kColorSpotPage);
}

} // namespace varnex
