// clang-format off

#include "resources/VarnexPages_MixSize.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexPictures.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Drop-down list style shared by the size, orientation and rotation lists.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// The settings on the left, the preview (created by the page) on the right.
const hv::DialogTemplate kMixSizePage[] = {
    {IDD_PROP_MIX_SIZE, "サイズ混在原稿", WS_CHILD | DS_CONTROL, 0, 0, 337, 297, "ＭＳ Ｐゴシック", 9,
     {{IDC_MIX_ON, WC_BUTTON, "サイズ混在原稿をプリントする", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 10, 200, 10},
      {IDC_MIX_FIRST_TITLE, WC_STATIC, "先頭のページ", 0, 10, 32, 120, 8},
      {IDC_MIX_FIRST_SIZE_LABEL, WC_STATIC, "原稿サイズ", 0, 20, 47, 60, 8},
      {IDC_MIX_FIRST_SIZE, WC_COMBOBOX, "", kList, 85, 45, 110, 100},
      {IDC_MIX_FIRST_ORIENTATION_LABEL, WC_STATIC, "原稿の向き", 0, 20, 63, 60, 8},
      {IDC_MIX_FIRST_ORIENTATION, WC_COMBOBOX, "", kList, 85, 61, 110, 60},
      {IDC_MIX_OTHER_TITLE, WC_STATIC, "混在するページ", 0, 10, 85, 120, 8},
      {IDC_MIX_OTHER_SIZE_LABEL, WC_STATIC, "原稿サイズ", 0, 20, 100, 60, 8},
      {IDC_MIX_OTHER_SIZE, WC_EDIT, "", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP, 85, 98, 110, 12},
      {IDC_MIX_OTHER_ORIENTATION_LABEL, WC_STATIC, "原稿の向き", 0, 20, 116, 60, 8},
      {IDC_MIX_OTHER_ORIENTATION, WC_COMBOBOX, "", kList, 85, 114, 110, 60},
      {IDC_MIX_ROTATION_LABEL, WC_STATIC, "原稿180度回転", 0, 20, 132, 62, 8},
      {IDC_MIX_ROTATION, WC_COMBOBOX, "", kList, 85, 130, 110, 80},
      {IDC_MIX_NOTE, WC_STATIC, "注：ホチキス/パンチ/紙折りは［フィニッシング］タブで設定してください", 0, 10, 156, 195, 20}}},
};

} // namespace

// The settings column ends at x 195 (85 + 110) in a 337-wide page, leaving the right side for the
// preview the page creates. The template holds no row for it.
void RegisterMixSizePageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kMixSizePage);
    // The pictures are registered after the template, on every call.
    RegisterPictures(); // the preview's picture among them
}

} // namespace varnex
