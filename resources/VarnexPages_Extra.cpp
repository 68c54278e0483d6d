// clang-format off

#include "resources/VarnexPages_Extra.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexPictures.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// The sharpness slider is created by the page below the text group (its page-information item gives
// its rectangle); the gloss note and its mark are hidden until their items show them (the shipped
// items show them at every refresh, whatever the gloss level).
const hv::DialogTemplate kExtraPage[] = {
    {IDD_PROP_EXTRA, "画質", WS_CHILD | DS_CONTROL, 0, 0, 295, 370, "ＭＳ Ｐゴシック", 9,
     {{IDC_EXTRA_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 267, 10},
      {IDC_EXTRA_PRINTER_MODE_LABEL, WC_STATIC, "プリンタモード：", SS_LEFT, 10, 24, 108, 8},
      {IDC_EXTRA_PRINTER_MODE, WC_COMBOBOX, "", kList, 120, 22, 150, 80},
      {IDC_EXTRA_OVERPRINT_LABEL, WC_STATIC, "コンポジットオーバープリント：", SS_LEFT, 10, 42, 108, 8},
      {IDC_EXTRA_OVERPRINT, WC_COMBOBOX, "", kList, 120, 40, 150, 80},
      {IDC_EXTRA_KNOCKOUT, WC_BUTTON, "白のオブジェクトをノックアウトする", kCheck, 20, 58, 180, 10},
      {IDC_EXTRA_K_OVERPRINT, WC_BUTTON, "Kオーバープリント", kCheck, 10, 74, 150, 10},
      {IDC_EXTRA_IMAGE_GROUP, WC_BUTTON, "画像", BS_GROUPBOX, 10, 90, 270, 50},
      {IDC_EXTRA_IMAGE_TYPE_LABEL, WC_STATIC, "原稿タイプ：", SS_LEFT, 20, 105, 88, 8},
      {IDC_EXTRA_IMAGE_TYPE, WC_COMBOBOX, "", kList, 110, 103, 160, 80},
      {IDC_EXTRA_IMAGE_CALIBRATION_LABEL, WC_STATIC, "キャリブレーション：", SS_LEFT, 20, 123, 88, 8},
      {IDC_EXTRA_IMAGE_CALIBRATION, WC_COMBOBOX, "", kList, 110, 121, 160, 150},
      {IDC_EXTRA_TEXT_GROUP, WC_BUTTON, "文字", BS_GROUPBOX, 10, 146, 270, 66},
      {IDC_EXTRA_APPLY_TO_TEXT, WC_BUTTON, "画像の設定を文字に適用", kCheck, 20, 160, 150, 10},
      {IDC_EXTRA_TEXT_TYPE_LABEL, WC_STATIC, "原稿タイプ：", SS_LEFT, 20, 177, 88, 8},
      {IDC_EXTRA_TEXT_TYPE, WC_COMBOBOX, "", kList, 110, 175, 160, 80},
      {IDC_EXTRA_TEXT_CALIBRATION_LABEL, WC_STATIC, "キャリブレーション：", SS_LEFT, 20, 195, 88, 8},
      {IDC_EXTRA_TEXT_CALIBRATION, WC_COMBOBOX, "", kList, 110, 193, 160, 150},
      {IDC_EXTRA_SHARPNESS_AREA_LABEL, WC_STATIC, "シャープネス調整領域：", SS_LEFT, 10, 270, 108, 8},
      {IDC_EXTRA_SHARPNESS_AREA, WC_COMBOBOX, "", kList, 120, 268, 100, 60},
      {IDC_EXTRA_GLOSS_LABEL, WC_STATIC, "グロス調整：", SS_LEFT, 10, 288, 108, 8},
      {IDC_EXTRA_GLOSS, WC_COMBOBOX, "", kList, 120, 286, 100, 60},
      {IDC_EXTRA_STRONGER_GLOSS, WC_BUTTON, "光沢を強くする", kCheck, 20, 304, 150, 10},
      {IDC_EXTRA_GLOSS_NOTE_ICON, WC_STATIC, "", SS_ICON | SS_CENTERIMAGE, 10, 320, 12, 12, 0, true},
      {IDC_EXTRA_GLOSS_NOTE, WC_STATIC, "以下の場合には、[レベル1][レベル2]の設定が働きません。\n    ･ コート紙以外の用紙\n    ･ カラーモードがグレースケールまたは自動的に白黒と判定されたページ", SS_LEFT, 26, 321, 262, 36, 0, true}}},
};

const hv::StringResource kExtraStrings[] = {
    {IDS_SHARPNESS_SOFTER, "弱く"},
    {IDS_SHARPNESS_SHARPER, "強く"},
};

} // namespace

void RegisterExtraPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kExtraPage);
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kExtraStrings);
    RegisterPictures(); // the slider's end icons and the note's mark among them
}

} // namespace varnex
