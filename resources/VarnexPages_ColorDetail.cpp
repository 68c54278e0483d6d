// clang-format off

#include "resources/VarnexPages_ColorDetail.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Registers the three child dialogs of the colour detail page, one per group of colour modes.
// Every child has the same style, font and 295 x 239 size and opens with the RIP line and the
// colour-mode line, whose text holds one %s slot; the rows below differ.
// RegisterColorDetailPageResources registers the colour page's resources first. WS_CHILD |
// DS_CONTROL lets a child sit inside another dialog as a control, so Tab moves into and out of its
// items.
constexpr DWORD kStyle = WS_CHILD | DS_CONTROL;
constexpr const char* kFont = "ＭＳ Ｐゴシック";
// Rows step by 18 units (40, 58, 76, 94), and each label sits 2 units below its list's top so the
// text is level with the list's field. A drop-down list's template height is the height of its
// opened list.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// The same ids recur across children: IDC_CD_PRINTER_PROFILE, for example, is in both full-colour
// children. An id alone therefore reaches whichever child is loaded.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// Every child opens with the RIP type and the colour mode it stands for; labels left, lists beside.
const hv::DialogTemplate kColorDetailChildren[] = {
    {IDD_COLOR_DETAIL_STANDARD, "", kStyle, 0, 0, 295, 239, kFont, 9,
     {{IDC_CD_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 267, 10},
      {IDC_CD_MODE_LINE, WC_STATIC, "選択されているカラーモード：%s", SS_LEFT, 10, 21, 267, 10},
      {IDC_CD_TONER_TOTAL2_LABEL, WC_STATIC, "トナー総量調整：", SS_LEFT, 10, 42, 80, 8},
      {IDC_CD_TONER_TOTAL2, WC_COMBOBOX, "", kList, 96, 40, 110, 90},
      {IDC_CD_REPLACE_LABEL, WC_STATIC, "カラー置換：", SS_LEFT, 10, 60, 80, 8},
      {IDC_CD_REPLACE, WC_COMBOBOX, "", kList, 96, 58, 110, 150}}},
    {IDD_COLOR_DETAIL_FULL_COLOR2, "", kStyle, 0, 0, 295, 239, kFont, 9,
     {{IDC_CD_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 267, 10},
      {IDC_CD_MODE_LINE, WC_STATIC, "選択されているカラーモード：%s", SS_LEFT, 10, 21, 267, 10},
      {IDC_CD_UNPROCESSABLE, WC_BUTTON, "処理できないオブジェクトが検出された場合処理中止", kCheck, 10, 40, 260, 10},
      {IDC_CD_ILLUSTRATION_LABEL, WC_STATIC, "イラスト分類：", SS_LEFT, 10, 60, 84, 8},
      {IDC_CD_ILLUSTRATION, WC_COMBOBOX, "", kList, 96, 58, 110, 60},
      {IDC_CD_PRINTER_PROFILE_LABEL, WC_STATIC, "プリンタプロファイル：", SS_LEFT, 10, 78, 84, 8},
      {IDC_CD_PRINTER_PROFILE, WC_COMBOBOX, "", kList, 96, 76, 110, 150},
      {IDC_CD_TONER_TOTAL_LABEL, WC_STATIC, "トナー総量調整：", SS_LEFT, 10, 96, 84, 8},
      {IDC_CD_TONER_TOTAL, WC_COMBOBOX, "", kList, 96, 94, 110, 80},
      {IDC_CD_MONO_PRIORITY, WC_BUTTON, "白黒ページ優先生成設定", BS_PUSHBUTTON | WS_TABSTOP, 10, 118, 110, 14}}},
    {IDD_COLOR_DETAIL_FULL_COLOR3, "", kStyle, 0, 0, 295, 239, kFont, 9,
     {{IDC_CD_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 267, 10},
      {IDC_CD_MODE_LINE, WC_STATIC, "選択されているカラーモード：%s", SS_LEFT, 10, 21, 267, 10},
      {IDC_CD_PRINTER_PROFILE_LABEL, WC_STATIC, "プリンタプロファイル：", SS_LEFT, 10, 42, 84, 8},
      {IDC_CD_PRINTER_PROFILE, WC_COMBOBOX, "", kList, 96, 40, 110, 150},
      {IDC_CD_TONER_TOTAL_LABEL, WC_STATIC, "トナー総量調整：", SS_LEFT, 10, 60, 84, 8},
      {IDC_CD_TONER_TOTAL, WC_COMBOBOX, "", kList, 96, 58, 110, 80}}},
};

} // namespace

void RegisterColorDetailPageResources() {
    RegisterColorPageResources(); // the colour-mode line's text
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kColorDetailChildren);
}

} // namespace varnex
