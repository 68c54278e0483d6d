// clang-format off

#include "resources/VarnexPages_InsertPaper.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexPictures.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Style sets shared by the rows of the template below.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// The stock edits (…_STOCK_FIELD) use this style without ES_READONLY.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// The per-unit and per-set check boxes share 10,28,160,10; the per-unit one starts hidden, so the
// per-set one shows at first.
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
// kStock is sunken, single-line static text for the stock name. Each stock row stacks the name, an
// edit and a combo on the same rectangle (for example 85,91,130). The edit and combo start hidden,
// so the name shows.
constexpr DWORD kStock = SS_SUNKEN | SS_LEFTNOWORDWRAP;
// kIcon centres an icon in its 24 x 22 box; the four icons stand in a column at x 255, beside the
// unit, per-set, front and back rows.
constexpr DWORD kIcon = SS_ICON | SS_CENTERIMAGE;

// Separator sheets with their unit, position, tray and stock; then the sheet at the front and the
// sheet at the back of the job, each with its tray and stock. The icons stand at the right.
const hv::DialogTemplate kInsertPaperPage[] = {
    {IDD_PROP_INSERT_PAPER, "用紙挿入", WS_CHILD | DS_CONTROL, 0, 0, 295, 239, "ＭＳ Ｐゴシック", 9,
     {{IDC_INSERT_NOTE, WC_STATIC, "スタック出力時(ソート(1部ごと)がオフの時)、ページの切り替わる箇所へ仕切り用紙を挿入します。", 0, 10, 6, 235, 18},
      {IDC_INSERT_PER_UNIT, WC_BUTTON, "指定単位(部/レコード)ごとに挿入", kCheck, 10, 28, 160, 10, 0, true},
      {IDC_INSERT_PER_SET, WC_BUTTON, "セットごとに挿入", kCheck, 10, 28, 160, 10},
      {IDC_INSERT_ICON_SETS, WC_STATIC, "", kIcon, 255, 26, 24, 22},
      {IDC_INSERT_UNIT_LABEL, WC_STATIC, "単位：", 0, 20, 45, 60, 8},
      {IDC_INSERT_UNIT, WC_EDIT, "", ES_NUMBER | kEdit, 85, 43, 30, 12},
      {IDC_INSERT_UNIT_NAME, WC_STATIC, "部/レコード", 0, 120, 45, 60, 8},
      {IDC_INSERT_POSITION_LABEL, WC_STATIC, "挿入位置：", 0, 20, 61, 60, 8},
      {IDC_INSERT_POSITION, WC_COMBOBOX, "", kList, 85, 59, 60, 60},
      {IDC_INSERT_ICON_UNITS, WC_STATIC, "", kIcon, 255, 52, 24, 22},
      {IDC_INSERT_TRAY_LABEL, WC_STATIC, "用紙トレイ：", 0, 20, 77, 60, 8},
      {IDC_INSERT_TRAY, WC_COMBOBOXEX, "", kList, 85, 75, 130, 150},
      {IDC_INSERT_STOCK_LABEL, WC_STATIC, "ストック名：", 0, 30, 93, 52, 8},
      {IDC_INSERT_STOCK_NAME, WC_STATIC, "xxx", kStock, 85, 91, 130, 12},
      {IDC_INSERT_STOCK_FIELD, WC_EDIT, "", kEdit, 85, 91, 130, 12, 0, true},
      {IDC_INSERT_STOCK_COMBO, WC_COMBOBOX, "", kList, 85, 91, 130, 80, 0, true},
      {IDC_INSERT_STOCK_EDIT, WC_BUTTON, "編集...", kButton, 223, 90, 50, 14},
      {IDC_INSERT_UNIT_NOTE, WC_STATIC, "[単位]は、[排出/フィニッシング/両面]の[ソートする(1部ごと)]が有効の場合のみ選択が可能です。", 0, 20, 108, 265, 18},
      {IDC_INSERT_LINE, WC_STATIC, "", SS_ETCHEDHORZ, 10, 130, 275, 1},
      {IDC_INSERT_FRONT, WC_BUTTON, "ジョブの先頭に挿入", kCheck, 10, 138, 160, 10},
      {IDC_INSERT_ICON_FRONT, WC_STATIC, "", kIcon, 255, 136, 24, 22},
      {IDC_INSERT_FRONT_TRAY_LABEL, WC_STATIC, "用紙トレイ：", 0, 20, 155, 60, 8},
      {IDC_INSERT_FRONT_TRAY, WC_COMBOBOXEX, "", kList, 85, 153, 130, 150},
      {IDC_INSERT_FRONT_STOCK_LABEL, WC_STATIC, "ストック名：", 0, 30, 171, 52, 8},
      {IDC_INSERT_FRONT_STOCK_NAME, WC_STATIC, "xxx", kStock, 85, 169, 130, 12},
      {IDC_INSERT_FRONT_STOCK_FIELD, WC_EDIT, "", kEdit, 85, 169, 130, 12, 0, true},
      {IDC_INSERT_FRONT_STOCK_COMBO, WC_COMBOBOX, "", kList, 85, 169, 130, 80, 0, true},
      {IDC_INSERT_FRONT_STOCK_EDIT, WC_BUTTON, "編集...", kButton, 223, 168, 50, 14},
      {IDC_INSERT_BACK, WC_BUTTON, "ジョブの最後に挿入", kCheck, 10, 188, 160, 10},
      {IDC_INSERT_ICON_BACK, WC_STATIC, "", kIcon, 255, 186, 24, 22},
      {IDC_INSERT_BACK_TRAY_LABEL, WC_STATIC, "用紙トレイ：", 0, 20, 205, 60, 8},
      {IDC_INSERT_BACK_TRAY, WC_COMBOBOXEX, "", kList, 85, 203, 130, 150},
      {IDC_INSERT_BACK_STOCK_LABEL, WC_STATIC, "ストック名：", 0, 30, 221, 52, 8},
      {IDC_INSERT_BACK_STOCK_NAME, WC_STATIC, "xxx", kStock, 85, 219, 130, 12},
      {IDC_INSERT_BACK_STOCK_FIELD, WC_EDIT, "", kEdit, 85, 219, 130, 12, 0, true},
      {IDC_INSERT_BACK_STOCK_COMBO, WC_COMBOBOX, "", kList, 85, 219, 130, 80, 0, true},
      {IDC_INSERT_BACK_STOCK_EDIT, WC_BUTTON, "編集...", kButton, 223, 218, 50, 14}}},
};

} // namespace

// Registers the template on every call with no lookup, then the pictures.
void RegisterInsertPaperPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kInsertPaperPage);
    // The pictures are registered in their own call, after the template.
    RegisterPictures(); // the four icons among them
}

} // namespace varnex
