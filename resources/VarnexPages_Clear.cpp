// clang-format off

#include "resources/VarnexPages_Clear.h"

#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Registers the clear-coating page's template, a single dialog whose items are listed in control
// order. Its rows run down the page: the RIP and colour-mode lines, the use checkbox, the
// application list, then the five type choices, each with the rows laid out beneath it, and the
// coloured-area choices at the foot. IDC_CLEAR_RIP_NOTE covers the RIP line's rectangle and runs
// 10 units deeper, to y 27. RegisterClearPageResources passes the template on without looking it
// up first. A drop-down list's template height is the height of its opened list.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// Radio buttons lack WS_TABSTOP, so only each group's first button is a tab stop. The five type
// buttons are listed together even though the pattern rows sit between the first and second on the
// page, and that group closes at IDC_CLEAR_PATTERN_LABEL. The coloured-area group closes at
// IDC_CLEAR_EMBOSS.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
// BS_PUSHLIKE draws each position radio as a push button. The five 13-unit squares fit inside
// IDC_CLEAR_POS_FRAME (x 237-283, y 120-163): the corners start at x 238 or 269 and y 121 or 149,
// ending by 282 and 162. The centre square at 253,135 has its midpoint at 259.5,141.5, within half
// a unit of the frame's centre at 260,141.5. This group closes at IDC_CLEAR_COLOR_SPEC_LABEL.
constexpr DWORD kPosition = BS_AUTORADIOBUTTON | BS_PUSHLIKE;

// The three radio groups (type, position, coloured area) each stand together in the control order,
// every group opened by WS_GROUP, wherever their buttons sit on the page. The colour-mode line and
// the greyscale notice share their place; the page-information rows show one of them.
const hv::DialogTemplate kClearPage[] = {
    {IDD_PROP_CLEAR, "クリア加工", WS_CHILD | DS_CONTROL, 0, 0, 319, 383, "ＭＳ Ｐゴシック", 9,
     {{IDC_CLEAR_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 299, 10},
      {IDC_CLEAR_RIP_NOTE, WC_STATIC, "選択されているRIPの種類：APPEのときには\n設定できるオプションはありません。", SS_LEFT, 10, 7, 299, 20, 0, true},
      {IDC_CLEAR_COLOR_MODE, WC_STATIC, "選択されているカラーモード：%s", SS_LEFT, 10, 21, 299, 10},
      {IDC_CLEAR_GRAYSCALE_NOTICE, WC_STATIC, "選択されているカラーモード：%s", SS_LEFT, 10, 21, 299, 30},
      {IDC_CLEAR_WARNING, WC_STATIC, "", SS_ICON | SS_CENTERIMAGE, 10, 35, 21, 21, 0, true},
      {IDC_CLEAR_USE, WC_BUTTON, "クリアトナーを使用する", kCheck | WS_GROUP, 34, 41, 120, 10},
      {IDC_CLEAR_LINE, WC_STATIC, "", SS_ETCHEDHORZ, 10, 60, 299, 1},
      {IDC_CLEAR_APPLICATION_LABEL, WC_STATIC, "のせ方：", SS_LEFT, 20, 70, 46, 8},
      {IDC_CLEAR_APPLICATION, WC_COMBOBOX, "", kList | WS_GROUP, 70, 68, 140, 60},
      {IDC_CLEAR_TYPE_LABEL, WC_STATIC, "種類：", SS_LEFT, 20, 88, 46, 8},
      {IDC_CLEAR_TYPE_PATTERN, WC_BUTTON, "パターンにのせる", kRadio | WS_GROUP | WS_TABSTOP, 30, 101, 150, 10},
      {IDC_CLEAR_TYPE_PHOTOS, WC_BUTTON, "写真のみにのせる", kRadio, 30, 185, 150, 10},
      {IDC_CLEAR_TYPE_COLORS, WC_BUTTON, "特色/RGB/CMYKにのせる", kRadio, 30, 200, 150, 10},
      {IDC_CLEAR_TYPE_PLATES, WC_BUTTON, "指定版を置換する", kRadio, 30, 245, 150, 10},
      {IDC_CLEAR_TYPE_COLORED, WC_BUTTON, "有色部にのせる", kRadio, 30, 304, 150, 10},
      {IDC_CLEAR_PATTERN_LABEL, WC_STATIC, "登録パターン：", SS_LEFT | WS_GROUP, 44, 118, 60, 8},
      {IDC_CLEAR_PATTERN, WC_COMBOBOX, "", kList, 106, 116, 100, 150},
      {IDC_CLEAR_POSITION_LABEL, WC_STATIC, "位置：", SS_LEFT, 44, 136, 60, 8},
      {IDC_CLEAR_POSITION, WC_COMBOBOX, "", kList, 106, 134, 70, 80},
      {IDC_CLEAR_TILING, WC_BUTTON, "タイリング(繰り返しプリント)", kCheck, 44, 153, 130, 10},
      {IDC_CLEAR_INVERT, WC_BUTTON, "反転する", kCheck, 44, 168, 130, 10},
      {IDC_CLEAR_LABEL_TOP, WC_STATIC, "上", SS_LEFT, 256, 110, 8, 8},
      {IDC_CLEAR_LABEL_LEFT, WC_STATIC, "左", SS_LEFT, 226, 137, 8, 8},
      {IDC_CLEAR_LABEL_RIGHT, WC_STATIC, "右", SS_LEFT, 286, 137, 8, 8},
      {IDC_CLEAR_LABEL_BOTTOM, WC_STATIC, "下", SS_LEFT, 256, 165, 8, 8},
      {IDC_CLEAR_POS_FRAME, WC_STATIC, "", SS_BLACKFRAME, 237, 120, 46, 43},
      {IDC_CLEAR_POS_UPPER_LEFT, WC_BUTTON, "　", kPosition | WS_GROUP | WS_TABSTOP, 238, 121, 13, 13},
      {IDC_CLEAR_POS_UPPER_RIGHT, WC_BUTTON, "　", kPosition, 269, 121, 13, 13},
      {IDC_CLEAR_POS_LOWER_LEFT, WC_BUTTON, "　", kPosition, 238, 149, 13, 13},
      {IDC_CLEAR_POS_LOWER_RIGHT, WC_BUTTON, "　", kPosition, 269, 149, 13, 13},
      {IDC_CLEAR_POS_CENTRE, WC_BUTTON, "　", kPosition, 253, 135, 13, 13},
      {IDC_CLEAR_COLOR_SPEC_LABEL, WC_STATIC, "色指定：", SS_LEFT | WS_GROUP, 44, 218, 40, 8},
      {IDC_CLEAR_COLOR_SPEC, WC_EDIT, "", kEdit, 86, 216, 170, 12},
      {IDC_CLEAR_COLOR_SPEC_EDIT, WC_BUTTON, "編集...", kButton, 262, 215, 46, 14},
      {IDC_CLEAR_COLOR_SPEC_HINT, WC_STATIC, "例： DIC 80p,=R10G20B30,=C80M40", SS_LEFT, 86, 231, 200, 8},
      {IDC_CLEAR_PLATE_C, WC_BUTTON, "C版", kCheck, 44, 260, 40, 10},
      {IDC_CLEAR_PLATE_M, WC_BUTTON, "M版", kCheck, 88, 260, 40, 10},
      {IDC_CLEAR_PLATE_Y, WC_BUTTON, "Y版", kCheck, 132, 260, 40, 10},
      {IDC_CLEAR_PLATE_K, WC_BUTTON, "K版", kCheck, 176, 260, 40, 10},
      {IDC_CLEAR_SPOT_PLATE, WC_BUTTON, "特色版", kCheck, 44, 276, 40, 10},
      {IDC_CLEAR_SPOT_PLATE_TEXT, WC_EDIT, "", kEdit, 86, 275, 170, 12},
      {IDC_CLEAR_SPOT_PLATE_EDIT, WC_BUTTON, "編集...", kButton, 262, 274, 46, 14},
      {IDC_CLEAR_SPOT_PLATE_HINT, WC_STATIC, "例： DIC 80p,TOYO 0001", SS_LEFT, 86, 290, 200, 8},
      {IDC_CLEAR_AREA_NORMAL, WC_BUTTON, "標準", kRadio | WS_GROUP | WS_TABSTOP, 44, 319, 100, 10},
      {IDC_CLEAR_AREA_INVERTED, WC_BUTTON, "反転する", kRadio, 44, 334, 100, 10},
      {IDC_CLEAR_AREA_EMBOSSED, WC_BUTTON, "エンボス紙へのプリント：", kRadio, 44, 349, 110, 10},
      {IDC_CLEAR_EMBOSS, WC_COMBOBOX, "", kList | WS_GROUP, 156, 347, 120, 60},
      {IDC_CLEAR_UNUSED_LINE, WC_STATIC, "", SS_ETCHEDHORZ, 10, 370, 299, 1, 0, true},
      {IDC_CLEAR_UNUSED_FINISH, WC_BUTTON, "最後仕上げ(低光沢)", kCheck, 44, 372, 100, 10, 0, true},
      {IDC_CLEAR_UNUSED_INVERT, WC_BUTTON, "反転する", kCheck, 150, 372, 60, 10, 0, true},
      {IDC_CLEAR_UNUSED_EMBOSS_LABEL, WC_STATIC, "エンボス紙へのプリント：", SS_LEFT, 212, 372, 90, 8, 0, true}}},
};

} // namespace

// There is no lookup first, so each call hands the template to RegisterDialogTemplates again.
void RegisterClearPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kClearPage);
}

} // namespace varnex
