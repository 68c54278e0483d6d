// clang-format off

#include "resources/VarnexPages_Page.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Drop-down lists take no typed text. The last number of each list entry in the template is the
// opened list's height: 150 for the tray and paper size lists, 80 for the others.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// ES_AUTOHSCROLL lets entries such as the page list "1,3,5-12" run past the box's width.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Adds ES_NUMBER, so the copies and record page boxes accept only digits; a minus sign or
// separator cannot be typed.
constexpr DWORD kNumber = ES_NUMBER | kEdit;
// UDS_AUTOBUDDY binds each spin to the control just before it, so IDC_PAGE_COPIES_SPIN and
// IDC_PAGE_RECORD_PAGES_SPIN must each stay right after their edit. UDS_SETBUDDYINT writes the
// position into that edit. UDS_NOTHOUSANDS keeps a value such as 1000 free of a thousands
// separator, so the buddy's text stays digits only, as ES_NUMBER expects.
constexpr DWORD kUpDown = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT | UDS_NOTHOUSANDS;
// Auto check boxes toggle themselves on a click.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// Copies, tray and stock; the document's pages; records; the paper size with its custom size; fit
// and centring in their group; the orientation of the document last. Etched lines part the sections.
const hv::DialogTemplate kPaperPage[] = {
    {IDD_PROP_PAGE, "用紙/ページ", WS_CHILD | DS_CONTROL, 0, 0, 295, 314, "ＭＳ Ｐゴシック", 9,
     {{IDC_PAGE_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 267, 11},
      {IDC_PAGE_COPIES_LABEL, WC_STATIC, "部数：", 0, 10, 24, 76, 8},
      {IDC_PAGE_COPIES, WC_EDIT, "", kNumber, 88, 22, 30, 12},
      {IDC_PAGE_COPIES_SPIN, UPDOWN_CLASS, "", kUpDown, 118, 22, 10, 12},
      {IDC_PAGE_COPIES_SPECIFIED, WC_BUTTON, "部数を指定する", kCheck, 138, 23, 110, 10},
      {IDC_PAGE_TRAY_LABEL, WC_STATIC, "用紙トレイ：", 0, 10, 39, 76, 8},
      {IDC_PAGE_TRAY, WC_COMBOBOXEX, "", kList, 88, 37, 130, 150},
      {IDC_PAGE_STOCK_LABEL, WC_STATIC, "ストック名：", 0, 20, 55, 66, 8},
      {IDC_PAGE_STOCK_NAME, WC_STATIC, "xxx", SS_SUNKEN | SS_LEFTNOWORDWRAP, 88, 53, 130, 12},
      {IDC_PAGE_STOCK_EDIT_FIELD, WC_EDIT, "", kEdit, 88, 53, 130, 12, 0, true},
      {IDC_PAGE_STOCK_COMBO, WC_COMBOBOX, "", kList, 88, 53, 130, 80, 0, true},
      {IDC_PAGE_STOCK_EDIT, WC_BUTTON, "編集...", BS_PUSHBUTTON | WS_TABSTOP, 223, 52, 50, 14},
      {IDC_PAGE_LINE1, WC_STATIC, "", SS_ETCHEDHORZ, 10, 71, 275, 1},
      {IDC_PAGE_RANGE_LABEL, WC_STATIC, "原稿ページ範囲：", 0, 10, 79, 76, 8},
      {IDC_PAGE_RANGE, WC_COMBOBOX, "", kList, 88, 77, 130, 80},
      {IDC_PAGE_PAGE_LIST_LABEL, WC_STATIC, "原稿ページ指定：", 0, 20, 94, 66, 8},
      {IDC_PAGE_PAGE_LIST, WC_EDIT, "", kEdit, 88, 92, 130, 12},
      {IDC_PAGE_PAGE_LIST_NOTE, WC_STATIC, "(例：1,3,5-12)", 0, 223, 94, 75, 8},
      {IDC_PAGE_LINE2, WC_STATIC, "", SS_ETCHEDHORZ, 10, 109, 275, 1},
      {IDC_PAGE_DIVISION_LABEL, WC_STATIC, "レコード分割：", 0, 10, 117, 76, 8},
      {IDC_PAGE_DIVISION, WC_COMBOBOX, "", kList, 88, 115, 130, 80},
      {IDC_PAGE_RECORD_PAGES_LABEL, WC_STATIC, "ページ数：", 0, 20, 132, 66, 8},
      {IDC_PAGE_RECORD_PAGES, WC_EDIT, "", kNumber, 88, 130, 35, 12},
      {IDC_PAGE_RECORD_PAGES_SPIN, UPDOWN_CLASS, "", kUpDown, 123, 130, 10, 12},
      {IDC_PAGE_RECORD_SELECTION, WC_BUTTON, "レコード指定", kCheck, 20, 146, 100, 10},
      {IDC_PAGE_RECORD_NUMBERS_LABEL, WC_STATIC, "レコード番号： (例：1,3,5-12)", 0, 30, 162, 110, 8},
      {IDC_PAGE_RECORD_NUMBERS, WC_EDIT, "", kEdit, 145, 160, 130, 12},
      {IDC_PAGE_LINE3, WC_STATIC, "", SS_ETCHEDHORZ, 10, 177, 275, 1},
      {IDC_PAGE_PAPER_SIZE_LABEL, WC_STATIC, "用紙サイズの変更：", 0, 10, 185, 76, 8},
      {IDC_PAGE_PAPER_SIZE, WC_COMBOBOX, "", kList, 88, 183, 130, 150},
      {IDC_PAGE_CUSTOM_LABEL, WC_STATIC, "カスタムサイズ：", 0, 20, 200, 66, 8},
      {IDC_PAGE_WIDTH_LABEL, WC_STATIC, "幅", 0, 88, 200, 16, 8},
      {IDC_PAGE_WIDTH, WC_EDIT, "", kEdit, 106, 198, 40, 12},
      {IDC_PAGE_WIDTH_UNIT, WC_STATIC, "mm", 0, 149, 200, 14, 8},
      {IDC_PAGE_WIDTH_RANGE, WC_STATIC, "(%s-%s)", 0, 165, 200, 110, 8},
      {IDC_PAGE_LENGTH_LABEL, WC_STATIC, "長さ", 0, 88, 215, 16, 8},
      {IDC_PAGE_LENGTH, WC_EDIT, "", kEdit, 106, 213, 40, 12},
      {IDC_PAGE_LENGTH_UNIT, WC_STATIC, "mm", 0, 149, 215, 14, 8},
      {IDC_PAGE_LENGTH_RANGE, WC_STATIC, "(%s-%s)", 0, 165, 215, 110, 8},
      {IDC_PAGE_LINE4, WC_STATIC, "", SS_ETCHEDHORZ, 10, 229, 275, 1},
      {IDC_PAGE_IMAGE_GROUP, WC_BUTTON, "プリント位置とイメージサイズの変更", BS_GROUPBOX, 10, 236, 275, 42},
      {IDC_PAGE_FIT_LABEL, WC_STATIC, "用紙サイズに合わせる：", 0, 20, 250, 75, 8},
      {IDC_PAGE_FIT, WC_COMBOBOX, "", kList, 108, 248, 105, 80},
      {IDC_PAGE_CENTRE, WC_BUTTON, "用紙の中心にプリント", kCheck, 20, 264, 120, 10},
      {IDC_PAGE_LINE5, WC_STATIC, "", SS_ETCHEDHORZ, 10, 285, 275, 1},
      {IDC_PAGE_ORIENTATION_LABEL, WC_STATIC, "原稿の向き：", 0, 10, 295, 76, 8},
      {IDC_PAGE_ORIENTATION, WC_COMBOBOX, "", kList, 88, 293, 130, 80}}},
};

// printf formats taking two ints; for example, 1 and 999 give "部数は1～999を指定してください。".
const hv::StringResource kPaperPageStrings[] = {
    {IDS_PAGE_COPIES_RANGE, "部数は%d～%dを指定してください。"},
    {IDS_PAGE_RECORD_PAGES_RANGE, "ページ数は%d～%dを指定してください。"},
};

} // namespace

// Registers the template, then the two messages. In the template the stock name static, edit and
// combo box share the rectangle at 88, 53, 130 wide. The width and length range labels carry
// "(%s-%s)" as their text.
void RegisterPaperPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kPaperPage);
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kPaperPageStrings);
}

} // namespace varnex
