// clang-format off

#include "resources/VarnexPages_PrintPosition.h"

#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "resources/VarnexPages_Layout.h"
#include "resources/VarnexPictures.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// The position ranges take %s, so the caller passes the millimetre limits already as text. The
// scale ranges take doubles with one decimal, and %% prints a percent sign, so -10.0 and 10.0 give
// "幅方向(X)倍率は-10.0%～10.0%を指定してください。".
const hv::StringResource kPrintPositionStrings[] = {
    {IDS_PRINTPOS_X_RANGE, "幅方向(X)は%s～%sを指定してください。"},
    {IDS_PRINTPOS_Y_RANGE, "長さ方向(Y)は%s～%sを指定してください。"},
    {IDS_PRINTPOS_X_SCALE_RANGE, "幅方向(X)倍率は%.1f%%～%.1f%%を指定してください。"},
    {IDS_PRINTPOS_Y_SCALE_RANGE, "長さ方向(Y)倍率は%.1f%%～%.1f%%を指定してください。"},
};

// All eight value boxes use this style. Without ES_NUMBER they accept signs and decimal points,
// which the labelled scale range of -10.0 to 10.0 requires.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// The labels, the edits and the side groups are wider than the classic layout had them (the pictures
// stand further right): their texts need the room in the fonts the pages are shown with here.
const hv::DialogTemplate kPrintPositionPage[] = {
    {IDD_PROP_PRINT_POSITION, "プリント位置/倍率の調整", WS_CHILD | DS_CONTROL, 0, 0, 295, 278, "ＭＳ Ｐゴシック", 9,
     {{IDC_PRINTPOS_GROUP, WC_BUTTON, "", BS_GROUPBOX, 10, 10, 278, 242},
      {IDC_PRINTPOS_ADJUST, WC_BUTTON, "プリント位置/倍率の調整", BS_AUTOCHECKBOX | WS_TABSTOP, 15, 10, 104, 10},
      {IDC_PRINTPOS_BASE_LABEL, WC_STATIC, "調整の基準：", 0, 20, 31, 44, 8},
      {IDC_PRINTPOS_BASE, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 66, 29, 197, 74},
      {IDC_PRINTPOS_FRONT_GROUP, WC_BUTTON, "片面/おもて面", BS_GROUPBOX, 20, 54, 202, 89},
      {IDC_PRINTPOS_FRONT_X_LABEL, WC_STATIC, "幅方向(X)：", 0, 30, 71, 68, 8},
      {IDC_PRINTPOS_FRONT_X, WC_EDIT, "", kEdit, 100, 68, 34, 14},
      {IDC_PRINTPOS_FRONT_X_RANGE, WC_STATIC, "(%s～%smm)", 0, 138, 71, 82, 8},
      {IDC_PRINTPOS_FRONT_Y_LABEL, WC_STATIC, "長さ方向(Y)：", 0, 30, 88, 68, 8},
      {IDC_PRINTPOS_FRONT_Y, WC_EDIT, "", kEdit, 100, 85, 34, 14},
      {IDC_PRINTPOS_FRONT_Y_RANGE, WC_STATIC, "(%s～%smm)", 0, 138, 88, 82, 8},
      {IDC_PRINTPOS_FRONT_X_SCALE_LABEL, WC_STATIC, "幅方向(X)倍率：", 0, 30, 105, 68, 8},
      {IDC_PRINTPOS_FRONT_X_SCALE, WC_EDIT, "", kEdit, 100, 102, 34, 14},
      {IDC_PRINTPOS_FRONT_X_SCALE_RANGE, WC_STATIC, "(-10.0～10.0%)", 0, 138, 105, 82, 8},
      {IDC_PRINTPOS_FRONT_Y_SCALE_LABEL, WC_STATIC, "長さ方向(Y)倍率：", 0, 30, 122, 68, 8},
      {IDC_PRINTPOS_FRONT_Y_SCALE, WC_EDIT, "", kEdit, 100, 119, 34, 14},
      {IDC_PRINTPOS_FRONT_Y_SCALE_RANGE, WC_STATIC, "(-10.0～10.0%)", 0, 138, 122, 82, 8},
      {IDC_PRINTPOS_BACK_GROUP, WC_BUTTON, "うら面", BS_GROUPBOX, 20, 150, 202, 89},
      {IDC_PRINTPOS_BACK_X_LABEL, WC_STATIC, "幅方向(X)：", 0, 30, 167, 68, 8},
      {IDC_PRINTPOS_BACK_X, WC_EDIT, "", kEdit, 100, 164, 34, 14},
      {IDC_PRINTPOS_BACK_X_RANGE, WC_STATIC, "(%s～%smm)", 0, 138, 167, 82, 8},
      {IDC_PRINTPOS_BACK_Y_LABEL, WC_STATIC, "長さ方向(Y)：", 0, 30, 184, 68, 8},
      {IDC_PRINTPOS_BACK_Y, WC_EDIT, "", kEdit, 100, 181, 34, 14},
      {IDC_PRINTPOS_BACK_Y_RANGE, WC_STATIC, "(%s～%smm)", 0, 138, 184, 82, 8},
      {IDC_PRINTPOS_BACK_X_SCALE_LABEL, WC_STATIC, "幅方向(X)倍率：", 0, 30, 201, 68, 8},
      {IDC_PRINTPOS_BACK_X_SCALE, WC_EDIT, "", kEdit, 100, 198, 34, 14},
      {IDC_PRINTPOS_BACK_X_SCALE_RANGE, WC_STATIC, "(-10.0～10.0%)", 0, 138, 201, 82, 8},
      {IDC_PRINTPOS_BACK_Y_SCALE_LABEL, WC_STATIC, "長さ方向(Y)倍率：", 0, 30, 218, 68, 8},
      {IDC_PRINTPOS_BACK_Y_SCALE, WC_EDIT, "", kEdit, 100, 215, 34, 14},
      {IDC_PRINTPOS_BACK_Y_SCALE_RANGE, WC_STATIC, "(-10.0～10.0%)", 0, 138, 218, 82, 8},
      {IDC_PRINTPOS_PAPER_PICTURE, WC_STATIC, "", SS_OWNERDRAW, 227, 96, 56, 75},
      {IDC_PRINTPOS_PAGE_PICTURE, WC_STATIC, "", SS_OWNERDRAW, 227, 96, 56, 75},
      {IDC_PRINTPOS_EXIT_ARROW, WC_STATIC, "", SS_OWNERDRAW, 247, 76, 16, 20},
      {IDC_PRINTPOS_EXIT_CAPTION, WC_STATIC, "用紙の排出方向", SS_CENTER, 222, 64, 64, 12}}},
};

} // namespace

// The template places the front group at y 54 and the back group at y 150, each 89 high. Both have
// the same four rows 17 units apart (71, 88, 105, 122 against 167, 184, 201, 218), so each back
// row sits 96 lower than its front twin. The paper and page pictures are owner-drawn and share one
// rectangle at 227, 96.
void RegisterPrintPositionPageResources() {
    RegisterLayoutPageResources(); // the range label's format
    // Here the strings are registered before the template, unlike on the output page; the template
    // names no string id.
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kPrintPositionStrings);
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kPrintPositionPage);
    // RegisterPropInfoPageResources makes the same call, so each of the two pages' registrations
    // reaches it on its own.
    RegisterPictures();
}

} // namespace varnex
