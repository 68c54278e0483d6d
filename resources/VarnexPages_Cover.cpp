// clang-format off

#include "resources/VarnexPages_Cover.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// The labels are wider than the classic layout had them (the lists start further right): their texts
// need the room in the fonts the pages are shown with here.
const hv::DialogTemplate kCoverPage[] = {
    {IDD_PROP_COVER, "表紙付け", WS_CHILD | DS_CONTROL, 0, 0, 295, 239, "ＭＳ Ｐゴシック", 9,
     {{IDC_COVER_FRONT_GROUP, WC_BUTTON, "", BS_GROUPBOX, 10, 10, 250, 72},
      {IDC_COVER_FRONT, WC_BUTTON, "おもて表紙", kCheck, 15, 9, 50, 10},
      {IDC_COVER_FRONT_PRINT_LABEL, WC_STATIC, "印刷設定：", WS_GROUP, 20, 27, 52, 8},
      {IDC_COVER_FRONT_PRINT, WC_COMBOBOX, "", kList, 74, 25, 170, 128},
      {IDC_COVER_FRONT_NOT_INSIDE, WC_BUTTON, "内側へ印字しない", kCheck, 74, 44, 90, 10},
      {IDC_COVER_FRONT_TRAY_LABEL, WC_STATIC, "表紙用トレイ：", 0, 20, 61, 52, 8},
      {IDC_COVER_FRONT_TRAY, WC_COMBOBOX, "", kList, 74, 59, 170, 100},
      {IDC_COVER_BACK_GROUP, WC_BUTTON, "", BS_GROUPBOX, 10, 91, 250, 72},
      {IDC_COVER_BACK, WC_BUTTON, "うら表紙", kCheck, 15, 90, 42, 10},
      {IDC_COVER_BACK_PRINT_LABEL, WC_STATIC, "印刷設定：", 0, 20, 108, 52, 8},
      {IDC_COVER_BACK_PRINT, WC_COMBOBOX, "", kList, 74, 106, 170, 111},
      {IDC_COVER_BACK_NOT_INSIDE, WC_BUTTON, "内側へ印字しない", kCheck, 74, 125, 90, 10},
      {IDC_COVER_BACK_TRAY_LABEL, WC_STATIC, "表紙用トレイ：", 0, 20, 142, 52, 8},
      {IDC_COVER_BACK_TRAY, WC_COMBOBOX, "", kList, 74, 140, 170, 100}}},
};

} // namespace

void RegisterCoverPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kCoverPage);
}

} // namespace varnex
