// clang-format off

#include "resources/VarnexPages_Color.h"

#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "resources/VarnexPictures.h"
#include "resources/VarnexStrings.h"
#include "resources/VarnexStrings_DialogLibraries.h"

namespace varnex {

namespace {

// Registers the colour page's template and strings. The page holds the RIP line, the colour-mode
// list with the raster-correction box, an image group and a text group with adjust and density
// lists, and one more adjust row below. The groups span x 10-182 (image at y 55-105, text at y
// 111-179), which leaves x 182-295 free. RegisterColorPageResources also registers the pictures
// and the dialog libraries' strings. Both colour detail pages call it for the shared mode-line
// text, so it runs again whenever either of them registers.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

// The brightness slider and the preview are created by the page: the slider below the last list (its
// page-information item gives its rectangle), the preview to the right of the two groups.
const hv::DialogTemplate kColorPage[] = {
    {IDD_PROP_COLOR, "カラー", WS_CHILD | DS_CONTROL, 0, 0, 295, 260, "ＭＳ Ｐゴシック", 9,
     {{IDC_COLOR_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 267, 10},
      {IDC_COLOR_MODE_LABEL, WC_STATIC, "カラーモード：", SS_LEFT, 10, 23, 58, 8},
      {IDC_COLOR_MODE, WC_COMBOBOX, "", kList, 74, 21, 108, 80},
      {IDC_COLOR_RASTER_CORRECTION, WC_BUTTON, "ラスター色補正モード", kCheck, 10, 39, 120, 10},
      {IDC_COLOR_IMAGE_GROUP, WC_BUTTON, "画像", BS_GROUPBOX, 10, 55, 172, 50},
      {IDC_COLOR_IMAGE_ADJUST_LABEL, WC_STATIC, "ユーザー調整：", SS_LEFT, 18, 70, 56, 8},
      {IDC_COLOR_IMAGE_ADJUST, WC_COMBOBOX, "", kList, 76, 68, 98, 150},
      {IDC_COLOR_IMAGE_ADJUST_EDIT, WC_BUTTON, "編集...", kButton, 134, 68, 40, 14, 0, true},
      {IDC_COLOR_IMAGE_DENSITY_LABEL, WC_STATIC, "濃度調整：", SS_LEFT, 18, 88, 56, 8},
      {IDC_COLOR_IMAGE_DENSITY, WC_COMBOBOX, "", kList, 76, 86, 98, 150},
      {IDC_COLOR_TEXT_GROUP, WC_BUTTON, "文字", BS_GROUPBOX, 10, 111, 172, 68},
      {IDC_COLOR_APPLY_TO_TEXT, WC_BUTTON, "画像の設定を文字に適用", kCheck, 18, 125, 150, 10},
      {IDC_COLOR_TEXT_ADJUST_LABEL, WC_STATIC, "ユーザー調整：", SS_LEFT, 18, 144, 56, 8},
      {IDC_COLOR_TEXT_ADJUST, WC_COMBOBOX, "", kList, 76, 142, 98, 150},
      {IDC_COLOR_TEXT_ADJUST_EDIT, WC_BUTTON, "編集...", kButton, 134, 142, 40, 14, 0, true},
      {IDC_COLOR_TEXT_DENSITY_LABEL, WC_STATIC, "濃度調整：", SS_LEFT, 18, 162, 56, 8},
      {IDC_COLOR_TEXT_DENSITY, WC_COMBOBOX, "", kList, 76, 160, 98, 150},
      {IDC_COLOR_ADJUST_LABEL, WC_STATIC, "ユーザー調整：", SS_LEFT, 10, 190, 58, 8},
      {IDC_COLOR_ADJUST, WC_COMBOBOX, "", kList, 76, 188, 98, 150},
      {IDC_COLOR_ADJUST_EDIT, WC_BUTTON, "編集...", kButton, 134, 188, 40, 14, 0, true}}},
};

// IDS_COLOR_NO_OPTIONS carries one %s slot, so whoever formats it must supply one string. The two
// slider words pair with IDI_SLIDER_DARKER and IDI_SLIDER_BRIGHTER.
const hv::StringResource kColorStrings[] = {
    {IDS_COLOR_MODE_LINE, "選択されているカラーモード："},
    {IDS_COLOR_NO_OPTIONS, "%sのときには\n設定できるオプションはありません。"},
    {IDS_SLIDER_DARKER, "暗く"},
    {IDS_SLIDER_BRIGHTER, "明るく"},
};

} // namespace

// The strings go in before the template. Nothing guards these calls, so every call repeats all
// four registrations.
void RegisterColorPageResources() {
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kColorStrings);
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kColorPage);
    RegisterPictures(); // the preview's picture and the slider's icons among them
    RegisterDialogLibraryStrings();
}

} // namespace varnex
