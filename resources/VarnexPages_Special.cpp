// clang-format off

#include "resources/VarnexPages_Special.h"

#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/listview.h"
#include "resources/VarnexPictures.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Used both for plain combo boxes and for the WC_COMBOBOXEX tray lists. An extended combo box can
// show an image beside each entry.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// With BS_AUTOCHECKBOX, a click on a cover or slip-sheet check flips the mark by itself.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// In the exception-page dialog, the stock button and its name label stand hidden at x 190, over
// the right part of the range row.
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
// The stock-name statics start with the text xxx and carry SS_NOPREFIX, so an & in a stock name
// shows as itself instead of underlining the next letter.
constexpr DWORD kIcon = SS_ICON | SS_CENTERIMAGE;
// The hidden front and back name edits do not use this constant. They leave out WS_TABSTOP, so
// even when shown they are skipped by Tab.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// ES_NUMBER accepts digits only, which suits the slip-sheet page and count fields, whose limits
// are whole numbers shown with %d. The print-position edits keep plain kEdit because their ranges
// go below zero, for example -165.00 mm to 165.00 mm, and need a minus sign and a decimal point.
constexpr DWORD kNumber = ES_NUMBER | kEdit;
// Style of the three pop-up dialogs (editor, slip sheet and exception page), as against WS_CHILD |
// DS_CONTROL for the page, which sits inside the sheet. Each pop-up ends with IDOK and IDCANCEL,
// the ids that Enter and Esc send, and BS_DEFPUSHBUTTON makes OK the button that Enter presses.
// The group box around the print-position settings takes id -1 instead of an IDC_ value.
constexpr DWORD kModal = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// The pop-ups use this font at 8 points, while the page uses its own font at 9. Dialog units scale
// with the template's font, so a width such as 50 is a different size on the page than in a
// pop-up.
constexpr const char* kDialogFont = "MS Shell Dlg";

// The cover rows and the slip-sheet row of the page; the stock name's edit and combo box under the
// stock name are kept for other sheets and stay hidden here. The labels of the print and tray lists
// reach up to their lists, so that their texts show whole in the presenter's font.
const hv::DialogTemplate kSpecialTemplates[] = {
    {IDD_PROP_SPECIAL, "特殊ページ", WS_CHILD | DS_CONTROL, 0, 0, 295, 249, "ＭＳ Ｐゴシック", 9,
     {{IDC_SPECIAL_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT | WS_GROUP, 10, 7, 267, 10},
      {IDC_SPECIAL_FRONT_ICON, WC_STATIC, "", kIcon, 7, 18, 18, 21},
      {IDC_SPECIAL_FRONT_COVER, WC_BUTTON, "おもて表紙を付ける", kCheck, 40, 23, 73, 10},
      {IDC_SPECIAL_FRONT_PRINT_LABEL, WC_STATIC, "おもて表紙への印刷：", SS_LEFT, 40, 42, 70, 8},
      {IDC_SPECIAL_FRONT_PRINT, WC_COMBOBOX, "", kList, 112, 40, 168, 149},
      {IDC_SPECIAL_FRONT_TRAY_LABEL, WC_STATIC, "用紙トレイ：", SS_LEFT, 40, 61, 70, 8},
      {IDC_SPECIAL_FRONT_TRAY, WC_COMBOBOXEX, "", kList, 112, 59, 168, 149},
      {IDC_SPECIAL_FRONT_STOCK_LABEL, WC_STATIC, "ストック名：", SS_LEFT, 40, 89, 47, 8},
      {IDC_SPECIAL_FRONT_STOCK, WC_STATIC, "xxx", SS_LEFT | SS_NOPREFIX, 112, 89, 114, 8},
      {IDC_SPECIAL_FRONT_NAME_EDIT, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER, 112, 86, 170, 14, 0, true},
      {IDC_SPECIAL_FRONT_NAME_COMBO, WC_COMBOBOX, "", CBS_DROPDOWN | CBS_AUTOHSCROLL, 112, 86, 107, 147, 0, true},
      {IDC_SPECIAL_FRONT_STOCK_EDIT, WC_BUTTON, "編集...", kPush, 230, 86, 50, 14},
      {IDC_SPECIAL_FRONT_LINE, WC_STATIC, "", SS_ETCHEDHORZ, 9, 112, 279, 1},
      {IDC_SPECIAL_BACK_ICON, WC_STATIC, "", kIcon, 7, 117, 20, 20},
      {IDC_SPECIAL_BACK_COVER, WC_BUTTON, "うら表紙を付ける", kCheck, 40, 123, 68, 10},
      {IDC_SPECIAL_BACK_PRINT_LABEL, WC_STATIC, "うら表紙への印刷：", SS_LEFT, 40, 143, 70, 8},
      {IDC_SPECIAL_BACK_PRINT, WC_COMBOBOX, "", kList, 112, 141, 168, 149},
      {IDC_SPECIAL_BACK_TRAY_LABEL, WC_STATIC, "用紙トレイ：", SS_LEFT, 40, 161, 70, 8},
      {IDC_SPECIAL_BACK_TRAY, WC_COMBOBOXEX, "", kList, 112, 159, 168, 171},
      {IDC_SPECIAL_BACK_STOCK_LABEL, WC_STATIC, "ストック名：", SS_LEFT, 40, 188, 47, 8},
      {IDC_SPECIAL_BACK_STOCK, WC_STATIC, "xxx", SS_LEFT | SS_NOPREFIX, 112, 188, 114, 8},
      {IDC_SPECIAL_BACK_NAME_EDIT, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER, 112, 185, 170, 14, 0, true},
      {IDC_SPECIAL_BACK_NAME_COMBO, WC_COMBOBOX, "", CBS_DROPDOWN | CBS_AUTOHSCROLL, 112, 185, 107, 147, 0, true},
      {IDC_SPECIAL_BACK_STOCK_EDIT, WC_BUTTON, "編集...", kPush, 230, 185, 50, 14},
      {IDC_SPECIAL_BACK_LINE, WC_STATIC, "", SS_ETCHEDHORZ, 9, 211, 279, 1},
      {IDC_SPECIAL_SLIP_ICON, WC_STATIC, "", kIcon, 7, 216, 20, 20},
      {IDC_SPECIAL_SLIP_SHEETS, WC_BUTTON, "合紙と例外ページ", kCheck, 40, 222, 71, 10},
      {IDC_SPECIAL_SLIP_SHEETS_EDIT, WC_BUTTON, "編集...", kPush, 230, 220, 50, 14}}},

    // The editor: its tool bar stands along the top above the list; the hidden buttons keep the
    // commands' places.
    {IDD_SPECIAL_EDITOR, "合紙と例外ページ", kModal, 0, 0, 375, 235, kDialogFont, 8,
     {{IDC_SPECIAL_ADD_SLIP, WC_BUTTON, "合紙", kPush, 7, 7, 50, 14, 0, true},
      {IDC_SPECIAL_ADD_EXCEPTION, WC_BUTTON, "例外ページ", kPush, 60, 7, 50, 14, 0, true},
      {IDC_SPECIAL_EDIT, WC_BUTTON, "編集", kPush, 113, 7, 50, 14, 0, true},
      {IDC_SPECIAL_DELETE, WC_BUTTON, "削除", kPush, 166, 7, 50, 14, 0, true},
      {IDC_SPECIAL_DELETE_ALL, WC_BUTTON, "すべてを削除", kPush, 219, 7, 50, 14, 0, true},
      {IDC_SPECIAL_LIST, WC_LISTVIEW, "",
       LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 7, 54, 361, 152},
      {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 263, 214, 50, 14},
      {IDCANCEL, WC_BUTTON, "キャンセル", kPush, 318, 214, 50, 14}}},

    {IDD_SLIP_SHEET, "合紙", kModal, 0, 0, 217, 115, kDialogFont, 8,
     {{IDC_SLIP_POSITION_LABEL, WC_STATIC, "挿入位置：", SS_RIGHT, 7, 9, 50, 8},
      {IDC_SLIP_POSITION, WC_COMBOBOX, "", kList, 60, 7, 100, 60},
      {IDC_SLIP_PAGE_LABEL, WC_STATIC, "指定ページ：", SS_RIGHT, 7, 26, 50, 8},
      {IDC_SLIP_PAGE, WC_EDIT, "", kNumber, 60, 24, 50, 12},
      {IDC_SLIP_COUNT_LABEL, WC_STATIC, "枚数：", SS_RIGHT, 7, 43, 50, 8},
      {IDC_SLIP_COUNT, WC_EDIT, "", kNumber, 60, 41, 30, 12},
      {IDC_SLIP_TRAY_LABEL, WC_STATIC, "用紙トレイ：", SS_RIGHT, 7, 60, 50, 8},
      {IDC_SLIP_TRAY, WC_COMBOBOXEX, "", kList, 60, 58, 150, 100},
      {IDC_SLIP_STOCK, WC_BUTTON, "ストック選択...", kPush, 60, 75, 60, 14},
      {IDC_SLIP_STOCK_NAME, WC_STATIC, "選択したストック名", SS_LEFT | SS_NOPREFIX, 125, 78, 85, 8},
      {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 105, 94, 50, 14},
      {IDCANCEL, WC_BUTTON, "キャンセル", kPush, 160, 94, 50, 14}}},

    {IDD_EXCEPTION_PAGE, "例外ページ", kModal, 0, 0, 260, 225, kDialogFont, 8,
     {{IDC_EXCEPTION_RANGE_LABEL, WC_STATIC, "ページ範囲：", SS_LEFT, 7, 9, 55, 8},
      {IDC_EXCEPTION_RANGE, WC_EDIT, "", kEdit, 65, 7, 120, 12},
      {IDC_EXCEPTION_TRAY_LABEL, WC_STATIC, "用紙トレイ：", SS_LEFT, 7, 26, 55, 8},
      {IDC_EXCEPTION_TRAY, WC_COMBOBOXEX, "", kList, 65, 24, 150, 100},
      {IDC_EXCEPTION_STOCK, WC_BUTTON, "ストック選択...", kPush, 190, 5, 60, 14, 0, true},
      {IDC_EXCEPTION_STOCK_NAME, WC_STATIC, "選択したストック名", SS_LEFT | SS_NOPREFIX, 190, 9, 60, 8, 0, true},
      {IDC_EXCEPTION_DUPLEX_LABEL, WC_STATIC, "両面印刷：", SS_LEFT, 7, 43, 55, 8},
      {IDC_EXCEPTION_DUPLEX, WC_COMBOBOX, "", kList, 65, 41, 120, 80},
      {-1, WC_BUTTON, "プリント位置の調整：", BS_GROUPBOX, 7, 60, 246, 136},
      {IDC_EXCEPTION_POSITION, WC_COMBOBOX, "", kList, 15, 73, 120, 60},
      {IDC_EXCEPTION_FRONT_GROUP, WC_BUTTON, "片面/おもて面", BS_GROUPBOX, 15, 91, 230, 46},
      {IDC_EXCEPTION_FRONT_X_LABEL, WC_STATIC, "幅方向(X)：", SS_LEFT, 22, 104, 55, 8},
      {IDC_EXCEPTION_FRONT_X, WC_EDIT, "", kEdit, 80, 102, 50, 12},
      {IDC_EXCEPTION_FRONT_X_RANGE, WC_STATIC, "(-165.00mm～165.00mm)", SS_LEFT, 135, 104, 105, 8},
      {IDC_EXCEPTION_FRONT_Y_LABEL, WC_STATIC, "長さ方向(Y)：", SS_LEFT, 22, 120, 55, 8},
      {IDC_EXCEPTION_FRONT_Y, WC_EDIT, "", kEdit, 80, 118, 50, 12},
      {IDC_EXCEPTION_FRONT_Y_RANGE, WC_STATIC, "(-244.00mm～244.00mm)", SS_LEFT, 135, 120, 105, 8},
      {IDC_EXCEPTION_BACK_GROUP, WC_BUTTON, "裏面", BS_GROUPBOX, 15, 142, 230, 46},
      {IDC_EXCEPTION_BACK_X_LABEL, WC_STATIC, "幅方向(X)：", SS_LEFT, 22, 155, 55, 8},
      {IDC_EXCEPTION_BACK_X, WC_EDIT, "", kEdit, 80, 153, 50, 12},
      {IDC_EXCEPTION_BACK_X_RANGE, WC_STATIC, "(-165.00mm～165.00mm)", SS_LEFT, 135, 155, 105, 8},
      {IDC_EXCEPTION_BACK_Y_LABEL, WC_STATIC, "長さ方向(Y)：", SS_LEFT, 22, 171, 55, 8},
      {IDC_EXCEPTION_BACK_Y, WC_EDIT, "", kEdit, 80, 169, 50, 12},
      {IDC_EXCEPTION_BACK_Y_RANGE, WC_STATIC, "(-244.00mm～244.00mm)", SS_LEFT, 135, 171, 105, 8},
      {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 148, 204, 50, 14},
      {IDCANCEL, WC_BUTTON, "キャンセル", kPush, 203, 204, 50, 14}}},
};

// IDS_SPECIAL_COLUMNS and IDS_SPECIAL_COLUMN_WIDTHS are comma lists that pair up by position: page
// 50, type 100, settings 380. A column that is added or removed therefore needs an entry in both
// lists. Each limit message takes one %d. The position text takes four %s: the front x and y, then
// the back x and y. The duplex, slip and position texts separate their parts with ';'. The two
// overwrite messages and the two delete messages are questions put to the user.
const hv::StringResource kSpecialStrings[] = {
    {IDS_SPECIAL_RANGE, "(%s～%s)"},
    {IDS_SPECIAL_COLUMNS, "ページ,タイプ,設定"},
    {IDS_SPECIAL_PAGE_RANGE, "ページ範囲"},
    {IDS_SPECIAL_SLIP_SHEET, "合紙"},
    {IDS_SPECIAL_COLUMN_WIDTHS, "50,100,380"},
    {IDS_SPECIAL_PAGE_INVALID, "指定ページは%d～%dを指定してください。"},
    {IDS_SPECIAL_COUNT_INVALID, "枚数は%d～%dを指定してください。"},
    {IDS_SPECIAL_FRONT_X_INVALID, "幅方向（片面/おもて面）は%s～%sを指定してください。"},
    {IDS_SPECIAL_FRONT_Y_INVALID, "長さ方向（片面/おもて面）は%s～%sを指定してください。"},
    {IDS_SPECIAL_BACK_X_INVALID, "幅方向（裏面）は%s～%sを指定してください。"},
    {IDS_SPECIAL_BACK_Y_INVALID, "長さ方向（裏面）は%s～%sを指定してください。"},
    {IDS_SPECIAL_EXCEPTION_PAGE, "例外ページ"},
    {IDS_SPECIAL_EDIT, "編集"},
    {IDS_SPECIAL_DELETE, "削除"},
    {IDS_SPECIAL_DELETE_ALL, "すべて削除"},
    {IDS_SPECIAL_SLIP_LIMIT, "合紙は%d個以上設定できません。"},
    {IDS_SPECIAL_EXCEPTION_LIMIT, "例外ページは%d個以上設定できません。"},
    {IDS_SPECIAL_DUPLEX_TEXT, "両面印刷：%s;"},
    {IDS_SPECIAL_ATTRIBUTES, "#属性指定"},
    {IDS_SPECIAL_POSITION_TEXT, "プリント位置（おもて面）:%s,%s;プリント位置（うら面）:%s,%s"},
    {IDS_SPECIAL_AT_START, "先頭"},
    {IDS_SPECIAL_SLIP_OVERWRITE, "同じ挿入位置で合紙が設定されています。上書きしますか？"},
    {IDS_SPECIAL_SLIP_TEXT, "合紙枚数:%d枚;%s"},
    {IDS_SPECIAL_EXCEPTION_OVERWRITE, "同じページで例外ページが設定されています。上書きしますか？"},
    {IDS_SPECIAL_RANGE_LIMITS, "ページ範囲は%d～%dを指定してください。"},
    {IDS_SPECIAL_DELETE_ASK, "選択している合紙または例外ページを削除してもよろしいですか？"},
    {IDS_SPECIAL_DELETE_ALL_ASK, "すべて削除してもよろしいですか？"},
};

} // namespace

// Registers the page and its three pop-ups in one call, since all four are in kSpecialTemplates,
// then registers the strings, then the pictures. RegisterPictures is also called by the
// repeat-print registration, so registering either page brings the pictures in.
void RegisterSpecialPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kSpecialTemplates);
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kSpecialStrings);
    RegisterPictures();
}

} // namespace varnex
