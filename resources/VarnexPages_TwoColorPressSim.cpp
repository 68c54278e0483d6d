// clang-format off

#include "resources/VarnexPages_TwoColorPressSim.h"

#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Both templates are child pages with an empty title and are 360 units wide, wider than the 295 of
// the other pages in these files.
constexpr DWORD kChild = WS_CHILD | DS_CONTROL;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
// Each plate row is 18 units below the one before it (58, 76, 94, 112). In each row the check is
// at x 22, the arrow icon at 64, the edit at 80 and the button at 244. The spot row follows the
// hint line, at 145.
constexpr DWORD kIcon = SS_ICON | SS_CENTERIMAGE;
// Used at 9 points by both templates, as on the other pages.
constexpr const char* kFont = "ＭＳ Ｐゴシック";
// Shared by both templates. In each one, the note takes the place of the RIP-type line at 10,7 and
// starts hidden, and it is two lines high, against the single line of the RIP-type text.
constexpr const char* kRipNote = "選択されているRIPの種類：APPEのときには\n設定できるオプションはありません。";

// One row per plate: its box, the arrow towards its text, the text and the button of its dialog. The
// rows keep within the width of the multi-mode frame, whatever the widest page of the sheet.
const hv::DialogTemplate kTwoColorPressSimChildren[] = {
    {IDD_2CPS_OPTIONS, "", kChild, 0, 0, 360, 239, kFont, 9,
     {{IDC_2CPS_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 340, 10},
      {IDC_2CPS_RIP_NOTE, WC_STATIC, kRipNote, SS_LEFT, 10, 7, 340, 20, 0, true},
      {IDC_2CPS_COLOR_MODE, WC_STATIC, "選択されているカラーモード：%s", SS_LEFT, 10, 21, 340, 10},
      {IDC_2CPS_SIMULATION, WC_BUTTON, "2色印刷シミュレーション", kCheck, 10, 38, 150, 10},
      {IDC_2CPS_PLATE_C, WC_BUTTON, "C版", kCheck, 22, 58, 40, 10},
      {IDC_2CPS_TEXT_C, WC_EDIT, "", kEdit, 80, 57, 160, 12},
      {IDC_2CPS_CHOOSE_C, WC_BUTTON, "選択...", kButton, 244, 56, 44, 14},
      {IDC_2CPS_ARROW_C, WC_STATIC, "", kIcon, 64, 57, 12, 12},
      {IDC_2CPS_PLATE_M, WC_BUTTON, "M版", kCheck, 22, 76, 40, 10},
      {IDC_2CPS_TEXT_M, WC_EDIT, "", kEdit, 80, 75, 160, 12},
      {IDC_2CPS_CHOOSE_M, WC_BUTTON, "選択...", kButton, 244, 74, 44, 14},
      {IDC_2CPS_ARROW_M, WC_STATIC, "", kIcon, 64, 75, 12, 12},
      {IDC_2CPS_PLATE_Y, WC_BUTTON, "Y版", kCheck, 22, 94, 40, 10},
      {IDC_2CPS_TEXT_Y, WC_EDIT, "", kEdit, 80, 93, 160, 12},
      {IDC_2CPS_CHOOSE_Y, WC_BUTTON, "選択...", kButton, 244, 92, 44, 14},
      {IDC_2CPS_ARROW_Y, WC_STATIC, "", kIcon, 64, 93, 12, 12},
      {IDC_2CPS_PLATE_K, WC_BUTTON, "K版", kCheck, 22, 112, 40, 10},
      {IDC_2CPS_TEXT_K, WC_EDIT, "", kEdit, 80, 111, 160, 12},
      {IDC_2CPS_CHOOSE_K, WC_BUTTON, "選択...", kButton, 244, 110, 44, 14},
      {IDC_2CPS_ARROW_K, WC_STATIC, "", kIcon, 64, 111, 12, 12},
      {IDC_2CPS_PLATE_HINT, WC_STATIC, "例： DIC 80p または =C80M40", SS_LEFT, 80, 127, 208, 8},
      {IDC_2CPS_SPOT, WC_BUTTON, "特色版", kCheck, 22, 145, 40, 10},
      {IDC_2CPS_TEXT_SPOT, WC_EDIT, "", kEdit, 80, 144, 160, 12},
      {IDC_2CPS_CHOOSE_SPOT, WC_BUTTON, "選択...", kButton, 244, 143, 44, 14},
      {IDC_2CPS_ARROW_SPOT, WC_STATIC, "", kIcon, 64, 144, 12, 12},
      {IDC_2CPS_SPOT_HINT, WC_STATIC, "例： DIC 27=DIC 1,TOYO 0001==C80M40", SS_LEFT, 80, 160, 208, 8}}},
    {IDD_2CPS_GRAYSCALE, "", kChild, 0, 0, 360, 239, kFont, 9,
     {{IDC_2CPS_GRAYSCALE_NOTICE, WC_STATIC, "選択されているカラーモード：%s", SS_LEFT, 10, 21, 340, 30},
      {IDC_2CPS_RIP_NOTE, WC_STATIC, kRipNote, SS_LEFT, 10, 7, 340, 20, 0, true},
      {IDC_2CPS_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 340, 10}}},
};

} // namespace

// Registers both children in one call. The grayscale child reuses the IDC_2CPS_RIP_TYPE and
// IDC_2CPS_RIP_NOTE ids of the options child, so both children carry controls under those ids,
// each in its own window.
void RegisterTwoColorPressSimPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kTwoColorPressSimChildren);
}

} // namespace varnex
