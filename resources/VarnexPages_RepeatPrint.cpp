// clang-format off

#include "resources/VarnexPages_RepeatPrint.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexPages_Layout.h"
#include "resources/VarnexPictures.h"
#include "resources/VarnexStrings.h"

#include <vector>

namespace varnex {

namespace {

// Only the first radio of each group adds WS_GROUP | WS_TABSTOP, so kRadio leaves both out. The
// two RIP-size choices then share one tab stop, and the arrow keys move between them.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
// Used for the origin, margin and custom-size edits. None of them adds ES_NUMBER, so any character
// can be typed into them.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Each icon place holds two statics on the same rectangle, an off picture and an on picture, and
// the on picture starts hidden. Showing one and hiding the other swaps the picture without moving
// anything.
constexpr DWORD kIcon = SS_ICON | SS_CENTERIMAGE;

// Each of the four range messages takes its lower and upper bound as text. The image-size and
// count lines end in \r\n, the line break a multiline edit shows, so they can be appended one
// after another into the read-only count box.
const hv::StringResource kRepeatStrings[] = {
    {IDS_REPEAT_ORIGIN_X_RANGE, "開始原点の幅方向は%s～%sを指定してください。"},
    {IDS_REPEAT_ORIGIN_Y_RANGE, "開始原点の長さ方向は%s～%sを指定してください。"},
    {IDS_REPEAT_MARGIN_X_RANGE, "マージンの幅方向は%s～%sを指定してください。"},
    {IDS_REPEAT_MARGIN_Y_RANGE, "マージンの長さ方向は%s～%sを指定してください。"},
    {IDS_REPEAT_UNKNOWN, "不明"},
    {IDS_REPEAT_IMAGE_SIZE, "原稿サイズは%sです。\r\n"},
    {IDS_REPEAT_COUNT, "リピート回数は%d回です。\r\n"},
    {IDS_REPEAT_COUNT_SPLIT, "(縦方向%d回, 横方向%d回)\r\n"},
    {IDS_REPEAT_ROTATED, "イメージを回転してリピートします。"},
    {IDS_REPEAT_NO_IMAGE_SIZE, "イメージサイズが不明のため、リピート回数が計算できません。"},
};

// Builds the page's items at run time. The rows that LayoutFamilyHeadItems returns come first and
// this page's own rows follow, so the head keeps its place at the front of the creation and tab
// order.
std::vector<hv::DialogItemTemplate> RepeatItems() {
    std::vector<hv::DialogItemTemplate> items = LayoutFamilyHeadItems();
    // The two notes share one rectangle at 14,262 and both start hidden, so the page shows neither
    // of them until one is revealed.
    const std::vector<hv::DialogItemTemplate> own = {
        {IDC_REPEAT_AREA_LABEL, WC_STATIC, "RIPサイズ：", SS_LEFT, 14, 48, 52, 8},
        {IDC_REPEAT_AREA_PRINTABLE, WC_BUTTON, "印字可能領域", kRadio | WS_GROUP | WS_TABSTOP, 70, 47, 70, 10},
        {IDC_REPEAT_AREA_PAPER, WC_BUTTON, "用紙サイズ", kRadio, 146, 47, 70, 10},
        {IDC_REPEAT_ROTATE_180, WC_BUTTON, "片方を180度回転", kCheck, 14, 66, 150, 10},
        {IDC_REPEAT_ALLOW_ROTATION, WC_BUTTON, "イメージの回転を許可する", kCheck, 14, 82, 150, 10},
        {IDC_REPEAT_EVEN_MARGINS, WC_BUTTON, "余白を均等に配置する", kCheck, 14, 98, 150, 10},
        {IDC_REPEAT_ICON_ROTATE_OFF, WC_STATIC, "", kIcon, 200, 58, 24, 24},
        {IDC_REPEAT_ICON_ROTATE_ON, WC_STATIC, "", kIcon, 200, 58, 24, 24, 0, true},
        {IDC_REPEAT_ICON_MARGINS_OFF, WC_STATIC, "", kIcon, 240, 58, 24, 24},
        {IDC_REPEAT_ICON_MARGINS_ON, WC_STATIC, "", kIcon, 240, 58, 24, 24, 0, true},
        {IDC_REPEAT_ORIGIN_LABEL, WC_STATIC, "開始原点：", SS_LEFT, 14, 118, 52, 8},
        {IDC_REPEAT_ORIGIN_X_LABEL, WC_STATIC, "幅方向", SS_LEFT, 70, 118, 30, 8},
        {IDC_REPEAT_ORIGIN_X, WC_EDIT, "", kEdit, 102, 116, 40, 12},
        {IDC_REPEAT_ORIGIN_X_UNIT, WC_STATIC, "mm", SS_LEFT, 145, 118, 22, 8},
        {IDC_REPEAT_ORIGIN_Y_LABEL, WC_STATIC, "長さ方向", SS_LEFT, 172, 118, 34, 8},
        {IDC_REPEAT_ORIGIN_Y, WC_EDIT, "", kEdit, 208, 116, 40, 12},
        {IDC_REPEAT_ORIGIN_Y_UNIT, WC_STATIC, "mm", SS_LEFT, 251, 118, 22, 8},
        {IDC_REPEAT_MARGIN_LABEL, WC_STATIC, "マージン：", SS_LEFT, 14, 136, 52, 8},
        {IDC_REPEAT_MARGIN_X_LABEL, WC_STATIC, "幅方向", SS_LEFT, 70, 136, 30, 8},
        {IDC_REPEAT_MARGIN_X, WC_EDIT, "", kEdit, 102, 134, 40, 12},
        {IDC_REPEAT_MARGIN_X_UNIT, WC_STATIC, "mm", SS_LEFT, 145, 136, 22, 8},
        {IDC_REPEAT_MARGIN_Y_LABEL, WC_STATIC, "長さ方向", SS_LEFT, 172, 136, 34, 8},
        {IDC_REPEAT_MARGIN_Y, WC_EDIT, "", kEdit, 208, 134, 40, 12},
        {IDC_REPEAT_MARGIN_Y_UNIT, WC_STATIC, "mm", SS_LEFT, 251, 136, 22, 8},
        {IDC_REPEAT_COUNT, WC_EDIT, "", ES_MULTILINE | ES_READONLY | WS_BORDER, 14, 154, 267, 40},
        {IDC_REPEAT_LINE, WC_STATIC, "", SS_ETCHEDHORZ, 7, 202, 281, 1},
        {IDC_REPEAT_SIZE_LABEL, WC_STATIC, "出力用紙サイズ：", SS_LEFT, 14, 214, 70, 8},
        {IDC_REPEAT_SIZE, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 86, 212, 150, 150},
        {IDC_REPEAT_CUSTOM_LABEL, WC_STATIC, "カスタムサイズ：", SS_LEFT, 14, 232, 70, 8},
        {IDC_REPEAT_CUSTOM_X_LABEL, WC_STATIC, "幅", SS_LEFT, 86, 232, 14, 8},
        {IDC_REPEAT_CUSTOM_X, WC_EDIT, "", kEdit, 102, 230, 40, 12},
        {IDC_REPEAT_CUSTOM_X_UNIT, WC_STATIC, "mm", SS_LEFT, 145, 232, 22, 8},
        {IDC_REPEAT_CUSTOM_X_RANGE, WC_STATIC, "(%s～%s)", SS_LEFT, 86, 246, 84, 8},
        {IDC_REPEAT_CUSTOM_Y_LABEL, WC_STATIC, "長さ", SS_LEFT, 172, 232, 20, 8},
        {IDC_REPEAT_CUSTOM_Y, WC_EDIT, "", kEdit, 194, 230, 40, 12},
        {IDC_REPEAT_CUSTOM_Y_UNIT, WC_STATIC, "mm", SS_LEFT, 237, 232, 22, 8},
        {IDC_REPEAT_CUSTOM_Y_RANGE, WC_STATIC, "(%s～%s)", SS_LEFT, 172, 246, 100, 8},
        {IDC_REPEAT_NOTE_RIP, WC_STATIC, "選択されているRIPの種類：APPEのときには\n設定できるオプションはありません。", SS_LEFT, 14, 262, 267, 18, 0, true},
        {IDC_REPEAT_NOTE_BINDING, WC_STATIC, "排出/フィニッシング/両面：くるみ製本指定時には\n設定できるオプションはありません。", SS_LEFT, 14, 262, 267, 18, 0, true},
    };
    items.insert(items.end(), own.begin(), own.end());
    return items;
}

} // namespace

// Registers the layout page's resources first, then this page's strings and pictures. These three
// calls run on every call of this function, while the template below is built and registered only
// once.
void RegisterRepeatPrintPageResources() {
    RegisterLayoutPageResources();
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kRepeatStrings);
    RegisterPictures();
    // Returns early when the module already holds this template, so a second call neither rebuilds
    // the item vector nor registers the template again.
    if (hv::FindModuleDialogTemplate(kModuleName, IDD_PROP_REPEAT_PRINT))
        return;
    // Kept as a local array rather than a file-scope constant, because RepeatItems builds its
    // vector at run time.
    const hv::DialogTemplate page[] = {
        {IDD_PROP_REPEAT_PRINT, "リピートプリント", WS_CHILD | DS_CONTROL, 0, 0, 295, 345, "ＭＳ Ｐゴシック", 9,
         RepeatItems()},
    };
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, page);
}

} // namespace varnex
