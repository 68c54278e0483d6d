// clang-format off

#include "resources/VarnexPages_Basic.h"

#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Check boxes that toggle themselves on click and take tab focus.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// No WS_TABSTOP here: in each radio group only the first button adds WS_GROUP | WS_TABSTOP, so Tab
// enters the group once and arrow keys move inside it. A group ends at the next WS_GROUP control.
// That is why IDC_BASIC_STORE_RIPPED adds WS_GROUP; without it the check box would join the spool
// radio group.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
// The copies edit adds ES_NUMBER so only digits can be typed.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Drop-down lists that allow no typing. The height given in each template, 100 or 150, is that of
// the open list, not of the closed box.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// UDS_AUTOBUDDY binds the spin to the control just before it in the template, so
// IDC_BASIC_COPIES_SPIN must stay right after IDC_BASIC_COPIES. UDS_SETBUDDYINT writes the
// position into that edit as text, and UDS_ALIGNRIGHT moves the spin to the edit's right edge.
constexpr DWORD kUpDown = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;
// Etched separator lines, each one unit high.
constexpr DWORD kLine = SS_ETCHEDHORZ;
// Borderless child pages; DS_CONTROL lets the sheet embed them and tab into their controls.
constexpr DWORD kPage = WS_CHILD | DS_CONTROL;
constexpr const char* kFont = "ＭＳ Ｐゴシック";

// Both pages use the same control ids for the controls they share, so the same code can address
// either page. The stock name, stock edit and stock combo box share the rectangle at 76, 243. The
// last two carry the trailing true that starts a control hidden, as the sheet's static 16820 does,
// so at first only the name shows there.
const hv::DialogTemplate kBasicPages[] = {
    {IDD_PROP_BASIC, "基本", kPage, 0, 0, 295, 317, kFont, 9,
     {{IDC_BASIC_JOB_NAME_LABEL, WC_STATIC, "ジョブ名 :", 0, 10, 10, 50, 8},
      {IDC_BASIC_JOB_NAME, WC_EDIT, "", kEdit, 62, 8, 224, 12},
      {IDC_BASIC_LINE1, WC_STATIC, "", kLine, 10, 26, 276, 1},
      {IDC_BASIC_COPIES_LABEL, WC_STATIC, "部数 :", 0, 10, 36, 50, 8},
      {IDC_BASIC_COPIES, WC_EDIT, "", kEdit | ES_NUMBER, 62, 34, 30, 12},
      {IDC_BASIC_COPIES_SPIN, UPDOWN_CLASS, "", kUpDown, 92, 34, 10, 12},
      {IDC_BASIC_COPIES_SPECIFIED, WC_BUTTON, "部数を指定する", kCheck, 110, 35, 100, 10},
      {IDC_BASIC_COLLATE, WC_BUTTON, "ソートする(1部ごと)", kCheck, 62, 51, 120, 10},
      {IDC_BASIC_DUPLEX_LABEL, WC_STATIC, "両面 :", 0, 10, 69, 50, 8},
      {IDC_BASIC_DUPLEX, WC_COMBOBOX, "", kList, 62, 67, 130, 100},
      {IDC_BASIC_LINE2, WC_STATIC, "", kLine, 10, 87, 276, 1},
      {IDC_BASIC_SPOOL_GROUP, WC_BUTTON, "スプールオプション", BS_GROUPBOX, 10, 94, 276, 74},
      {IDC_BASIC_DONT_STORE, WC_BUTTON, "保存しない", kRadio | WS_GROUP | WS_TABSTOP, 20, 107, 150, 10},
      {IDC_BASIC_STORE_AFTER_PRINT, WC_BUTTON, "プリント終了後、保存する", kRadio, 20, 121, 150, 10},
      {IDC_BASIC_STORE_ONLY, WC_BUTTON, "プリントせずに保存する", kRadio, 20, 135, 150, 10},
      {IDC_BASIC_STORE_RIPPED, WC_BUTTON, "RIP済みデータの保存", kCheck | WS_GROUP, 20, 151, 150, 10},
      {IDC_BASIC_LINE3, WC_STATIC, "", kLine, 10, 176, 276, 1},
      {IDC_BASIC_COLOR_MODE_LABEL, WC_STATIC, "カラーモード :", 0, 10, 186, 64, 8},
      {IDC_BASIC_COLOR_MODE, WC_COMBOBOX, "", kList, 76, 184, 130, 100},
      {IDC_BASIC_PRINTER_MODE_LABEL, WC_STATIC, "プリンタモード :", 0, 10, 202, 64, 8},
      {IDC_BASIC_PRINTER_MODE, WC_COMBOBOX, "", kList, 76, 200, 130, 100},
      {IDC_BASIC_LINE4, WC_STATIC, "", kLine, 10, 218, 276, 1},
      {IDC_BASIC_TRAY_LABEL, WC_STATIC, "用紙トレイ :", 0, 10, 228, 64, 8},
      {IDC_BASIC_TRAY, WC_COMBOBOXEX, "", kList, 76, 226, 130, 150},
      {IDC_BASIC_STOCK_LABEL, WC_STATIC, "ストック名 :", 0, 10, 245, 64, 8},
      {IDC_BASIC_STOCK_NAME, WC_STATIC, "xxx", SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_ENDELLIPSIS, 76, 245, 150, 8},
      {IDC_BASIC_STOCK_TEXT, WC_EDIT, "", kEdit, 76, 243, 150, 12, 0, true},
      {IDC_BASIC_STOCK_LIST, WC_COMBOBOX, "", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 76, 243, 150, 100, 0, true},
      {IDC_BASIC_STOCK_EDIT, WC_BUTTON, "編集...", BS_PUSHBUTTON | WS_TABSTOP, 232, 242, 50, 14},
      {IDC_BASIC_LINE5, WC_STATIC, "", kLine, 10, 262, 276, 1},
      {IDC_BASIC_PAGE_RANGE_LABEL, WC_STATIC, "原稿ページ範囲 :", 0, 10, 272, 64, 8},
      {IDC_BASIC_PAGE_RANGE, WC_COMBOBOX, "", kList, 76, 270, 130, 100},
      {IDC_BASIC_PAGE_LIST_LABEL, WC_STATIC, "原稿ページ指定 :", 0, 10, 288, 64, 8},
      {IDC_BASIC_PAGE_LIST, WC_EDIT, "", kEdit, 76, 286, 150, 12},
      {IDC_BASIC_PAGE_LIST_EXAMPLE, WC_STATIC, "(例 : 1,3,5-12)", 0, 76, 301, 100, 8}}},
    // The density slider (created by the page at 85, 18 in pixels) stands between the composition
    // box and the copies.
    {IDD_PROP_ONEBIT_BASIC, "１bitTIFFジョブの一般設定", kPage, 0, 0, 387, 309, kFont, 9,
     {{IDC_BASIC_JOB_NAME_LABEL, WC_STATIC, "ジョブ名：", 0, 10, 10, 50, 8},
      {IDC_BASIC_JOB_NAME, WC_EDIT, "", kEdit, 62, 8, 316, 12},
      {IDC_BASIC_LINE1, WC_STATIC, "", kLine, 10, 26, 368, 1},
      {IDC_BASIC_COMPOSITION, WC_BUTTON, "色分版の合成をする", kCheck, 12, 35, 150, 10},
      {IDC_BASIC_LINE2, WC_STATIC, "", kLine, 10, 104, 368, 1},
      {IDC_BASIC_COPIES_LABEL, WC_STATIC, "部数：", 0, 10, 114, 40, 8},
      {IDC_BASIC_COPIES, WC_EDIT, "", kEdit | ES_NUMBER, 52, 112, 30, 12},
      {IDC_BASIC_COPIES_SPIN, UPDOWN_CLASS, "", kUpDown, 82, 112, 10, 12},
      {IDC_BASIC_COPIES_SPECIFIED, WC_BUTTON, "部数を指定する", kCheck, 100, 113, 100, 10},
      {IDC_BASIC_JOB_DELETION, WC_BUTTON, "ジョブ削除を許可する", kCheck, 220, 113, 140, 10},
      {IDC_BASIC_SPOOL_GROUP, WC_BUTTON, "スプールオプション", BS_GROUPBOX, 10, 130, 368, 60},
      {IDC_BASIC_DONT_STORE, WC_BUTTON, "保存しない", kRadio | WS_GROUP | WS_TABSTOP, 20, 143, 150, 10},
      {IDC_BASIC_STORE_AFTER_PRINT, WC_BUTTON, "プリント終了後、保存する", kRadio, 20, 157, 150, 10},
      {IDC_BASIC_STORE_ONLY, WC_BUTTON, "プリントせずに保存する", kRadio, 20, 171, 150, 10},
      {IDC_BASIC_LINE3, WC_STATIC, "", kLine, 10, 198, 368, 1},
      {IDC_BASIC_TRAY_LABEL, WC_STATIC, "用紙トレイ：", 0, 10, 208, 64, 8},
      {IDC_BASIC_TRAY, WC_COMBOBOXEX, "", kList | WS_GROUP, 76, 206, 130, 150},
      {IDC_BASIC_LINE4, WC_STATIC, "", kLine, 10, 224, 368, 1},
      {IDC_BASIC_FACE_LABEL, WC_STATIC, "排出面：", 0, 10, 234, 64, 8},
      {IDC_BASIC_FACE, WC_COMBOBOX, "", kList, 76, 232, 130, 100},
      {IDC_BASIC_OUTPUT_TRAY_LABEL, WC_STATIC, "排出先：", 0, 10, 252, 64, 8},
      {IDC_BASIC_OUTPUT_TRAY, WC_COMBOBOXEX, "", kList, 76, 250, 130, 150},
      {IDC_BASIC_OFFSET_LABEL, WC_STATIC, "オフセット排出：", 0, 10, 270, 64, 8},
      {IDC_BASIC_OFFSET, WC_COMBOBOX, "", kList, 76, 268, 130, 100},
      {IDC_BASIC_LINE5, WC_STATIC, "", kLine, 10, 290, 368, 1}}},
};

// IDS_BASIC_COPIES_RANGE takes two ints: the lowest count allowed, then the highest.
const hv::StringResource kBasicStrings[] = {
    {IDS_BASIC_COPIES_RANGE, "部数は%d～%dを指定してください。"},
    {IDS_BASIC_LIGHTER, "薄く"},
    {IDS_BASIC_DARKER, "濃く"},
};

} // namespace

// Unlike the dialog registrations elsewhere, no check guards these two calls, so every call
// registers both tables again.
void RegisterBasicPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kBasicPages);
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kBasicStrings);
}

} // namespace varnex
