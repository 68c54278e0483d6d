// clang-format off

#include "resources/VarnexPages_ExtraDetail.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Both children use this child style and the font with size 9. Each template is 295 wide, the same
// width as the image quality page.
constexpr DWORD kStyle = WS_CHILD | DS_CONTROL;
constexpr const char* kFont = "ＭＳ Ｐゴシック";
// Drop-down lists here open to 100 for the type lists and 150 for the calibration lists.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// Used for the apply-to-text, raster correction and RGB-to-K check boxes.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// The standard child keeps image and text in one group pair and adds the RGB-to-K switches; the
// full-colour child has separate image and text groups.
const hv::DialogTemplate kExtraDetailChildren[] = {
    {IDD_EXTRA_DETAIL_STANDARD, "", kStyle, 0, 0, 295, 238, kFont, 9,
     {{IDC_XD_MODE_LINE, WC_STATIC, "選択されているカラーモード：", SS_LEFT, 10, 7, 267, 10},
      {IDC_XD_IMAGE_GROUP, WC_BUTTON, "画像/文字", BS_GROUPBOX, 10, 24, 270, 50},
      {IDC_XD_IMAGE_TYPE_LABEL, WC_STATIC, "原稿タイプ：", SS_LEFT, 20, 39, 76, 8},
      {IDC_XD_IMAGE_TYPE, WC_COMBOBOX, "", kList, 100, 37, 130, 100},
      {IDC_XD_IMAGE_CALIBRATION_LABEL, WC_STATIC, "キャリブレーション：", SS_LEFT, 20, 57, 76, 8},
      {IDC_XD_IMAGE_CALIBRATION, WC_COMBOBOX, "", kList, 100, 55, 130, 150},
      {IDC_XD_TEXT_GROUP, WC_BUTTON, "文字", BS_GROUPBOX, 10, 80, 270, 64},
      {IDC_XD_APPLY_TO_TEXT, WC_BUTTON, "画像の設定を文字に適用", kCheck, 20, 93, 150, 10},
      {IDC_XD_TEXT_TYPE_LABEL, WC_STATIC, "原稿タイプ：", SS_LEFT, 20, 111, 76, 8},
      {IDC_XD_TEXT_TYPE, WC_COMBOBOX, "", kList, 100, 109, 130, 100},
      {IDC_XD_TEXT_CALIBRATION_LABEL, WC_STATIC, "キャリブレーション：", SS_LEFT, 20, 129, 76, 8},
      {IDC_XD_TEXT_CALIBRATION, WC_COMBOBOX, "", kList, 100, 127, 130, 150},
      {IDC_XD_RASTER_CORRECTION, WC_BUTTON, "ラスター色補正モード", kCheck, 10, 154, 150, 10},
      {IDC_XD_RGB_BLACK_TO_K, WC_BUTTON, "RGB黒をKに置換", kCheck, 10, 170, 150, 10},
      {IDC_XD_RGB_GRAY_TO_K, WC_BUTTON, "RGBグレーをKに置換", kCheck, 10, 186, 150, 10}}},
    {IDD_EXTRA_DETAIL_FULL_COLOR, "", kStyle, 0, 0, 295, 239, kFont, 9,
     {{IDC_XD_MODE_LINE, WC_STATIC, "選択されているカラーモード：", SS_LEFT, 10, 7, 267, 10},
      {IDC_XD_FC_IMAGE_GROUP, WC_BUTTON, "画像", BS_GROUPBOX, 10, 24, 270, 50},
      {IDC_XD_FC_IMAGE_TYPE_LABEL, WC_STATIC, "原稿タイプ：", SS_LEFT, 20, 39, 76, 8},
      {IDC_XD_FC_IMAGE_TYPE, WC_COMBOBOX, "", kList, 100, 37, 130, 100},
      {IDC_XD_FC_IMAGE_CALIBRATION_LABEL, WC_STATIC, "キャリブレーション：", SS_LEFT, 20, 57, 76, 8},
      {IDC_XD_FC_IMAGE_CALIBRATION, WC_COMBOBOX, "", kList, 100, 55, 130, 150},
      {IDC_XD_FC_TEXT_GROUP, WC_BUTTON, "文字", BS_GROUPBOX, 10, 80, 270, 64},
      {IDC_XD_FC_APPLY_TO_TEXT, WC_BUTTON, "画像の設定を文字に適用", kCheck, 20, 93, 150, 10},
      {IDC_XD_FC_TEXT_TYPE_LABEL, WC_STATIC, "原稿タイプ：", SS_LEFT, 20, 111, 76, 8},
      {IDC_XD_FC_TEXT_TYPE, WC_COMBOBOX, "", kList, 100, 109, 130, 100},
      {IDC_XD_FC_TEXT_CALIBRATION_LABEL, WC_STATIC, "キャリブレーション：", SS_LEFT, 20, 129, 76, 8},
      {IDC_XD_FC_TEXT_CALIBRATION, WC_COMBOBOX, "", kList, 100, 127, 130, 150},
      {IDC_XD_FC_RASTER_CORRECTION, WC_BUTTON, "ラスター色補正モード", kCheck, 10, 154, 150, 10}}},
};

} // namespace

// The two children share every coordinate down to the raster correction box at 154. Only the
// standard child adds the two RGB-to-K boxes at 170 and 186. The full-colour child's IDC_XD_FC_*
// ids (16925 to 16934 and 17096) equal the IDC_EXTRA_* ids of the matching controls on the image
// quality page. Code that handles those ids on that page therefore also matches these controls.
// The mode line's text here has no %s, unlike the RGB page's.
void RegisterExtraDetailPageResources() {
    RegisterColorPageResources(); // the colour-mode line's text
    // Both children go in one call, with the array size deduced from kExtraDetailChildren.
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kExtraDetailChildren);
}

} // namespace varnex
