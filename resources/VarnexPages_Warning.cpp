// clang-format off

#include "resources/VarnexPages_Warning.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Spin style for the ink-total and QR-level arrows. UDS_SETBUDDYINT writes the spin's position as
// a number into its buddy edit, UDS_ALIGNRIGHT docks the arrows to that edit's right edge, and
// UDS_ARROWKEYS lets the up and down keys step the value. Both buddy edits are ES_NUMBER, so only
// digits can be typed into them. The ink and QR check boxes are placed 10 units above their group
// boxes (70 over 80, 186 over 196), not on the boxes' top edges.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS;

// 16049 is the second mode's template; the page works on its own template 16015 alone, so the
// second is registered as an empty frame.
const hv::DialogTemplate kWarningPage[] = {
    {IDD_PROP_WARNING, "警告", WS_CHILD | DS_CONTROL, 0, 0, 295, 279, "ＭＳ Ｐゴシック", 9,
     {{IDC_WARNING_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 267, 11},
      {IDC_WARNING_RIP_NOTE, WC_STATIC, "選択されているRIPの種類：APPEのときには\n設定できるオプションはありません。", SS_LEFT, 10, 7, 267, 30},
      {IDC_WARNING_RGB, WC_BUTTON, "RGB画像警告", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 40, 120, 10},
      {IDC_WARNING_SPOT, WC_BUTTON, "特色警告", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 56, 120, 10},
      {IDC_WARNING_INK_GROUP, WC_BUTTON, "", BS_GROUPBOX, 10, 80, 260, 34},
      {IDC_WARNING_INK, WC_BUTTON, "インキ総量警告", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 70, 90, 10},
      {IDC_WARNING_INK_LABEL, WC_STATIC, "警告総量 :", SS_LEFT, 20, 95, 50, 8},
      {IDC_WARNING_INK_TOTAL, WC_EDIT, "", ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 72, 93, 30, 13},
      {IDC_WARNING_INK_SPIN, UPDOWN_CLASS, "", kSpin, 102, 93, 10, 13},
      {IDC_WARNING_INK_RANGE, WC_STATIC, "(100～400)", SS_LEFT, 118, 95, 60, 8},
      {IDC_WARNING_HAIRLINE_GROUP, WC_STATIC, "ヘアライン警告 :　　", SS_LEFT, 10, 124, 70, 8},
      {IDC_WARNING_HAIRLINE, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 82, 122, 80, 70},
      {IDC_WARNING_WIDTH_LABEL, WC_STATIC, "警告幅 :", SS_LEFT, 20, 142, 50, 8},
      {IDC_WARNING_WIDTH, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 72, 140, 40, 13},
      {IDC_WARNING_WIDTH_UNIT, WC_STATIC, "pt以下", SS_LEFT, 116, 142, 30, 8},
      {IDC_WARNING_WIDTH_RANGE, WC_STATIC, "(0.000～0.999)", SS_LEFT, 150, 142, 70, 8},
      {IDC_WARNING_OVERPRINT_LABEL, WC_STATIC, "オーバープリント警告 :", SS_LEFT, 10, 166, 80, 8},
      {IDC_WARNING_OVERPRINT, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 92, 164, 80, 60},
      {IDC_WARNING_QR_GROUP, WC_BUTTON, "", BS_GROUPBOX, 10, 196, 260, 64},
      {IDC_WARNING_QR, WC_BUTTON, "QRコードを検出する", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 186, 100, 10},
      {IDC_WARNING_QR_LABEL, WC_STATIC, "検出レベル :", SS_LEFT, 20, 211, 50, 8},
      {IDC_WARNING_QR_LEVEL, WC_EDIT, "", ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 72, 209, 30, 13},
      {IDC_WARNING_QR_SPIN, UPDOWN_CLASS, "", kSpin, 102, 209, 10, 13},
      {IDC_WARNING_QR_RANGE, WC_STATIC, "(0～255)", SS_LEFT, 118, 211, 60, 8},
      {IDC_WARNING_QR_COLOR, WC_BUTTON, "カラーのQRコードも検出する", BS_AUTOCHECKBOX | WS_TABSTOP, 20, 228, 150, 10},
      {IDC_WARNING_QR_COUNT, WC_BUTTON, "検出した個数を印字する", BS_AUTOCHECKBOX | WS_TABSTOP, 20, 244, 150, 10}}},
    {IDD_PROP_WARNING_FULL_COLOR, "警告", WS_CHILD | DS_CONTROL, 0, 0, 295, 279, "ＭＳ Ｐゴシック", 9, {}},
};

// The range messages take their bounds as printf-style arguments, lower bound first. The width
// message uses %1.3f and needs doubles: 0.0 and 0.999 print as 0.000～0.999. The ink and QR
// messages use %d and need ints: 100 and 400 give "警告総量は100～400を指定してください。".
const hv::StringResource kWarningStrings[] = {
    {IDS_WARNING_WIDTH_RANGE, "警告幅は%1.3f～%1.3fを指定してください。"},
    {IDS_WARNING_INK_RANGE, "警告総量は%d～%dを指定してください。"},
    {IDS_WARNING_QR_RANGE, "検出レベルは%d～%dを指定してください。"},
};

} // namespace

// Registers both templates, including the empty second-mode frame, and then the three messages,
// all in Japanese under kModuleName.
void RegisterWarningPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kWarningPage);
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kWarningStrings);
}

} // namespace varnex
