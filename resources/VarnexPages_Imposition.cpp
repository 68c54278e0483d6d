// clang-format off

#include "resources/VarnexPages_Imposition.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexPages_Layout.h"
#include "resources/VarnexPages_SaddleStitch.h"
#include "resources/VarnexPictures.h"
#include "resources/VarnexStrings.h"

#include <vector>

namespace varnex {

namespace {

// Shared style sets so each row below names its style in one word; kList is a drop-down list (no
// typing) with a vertical scroll bar and a tab stop.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// Auto check boxes toggle themselves on click, with a tab stop.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// kEdit scrolls sideways past its width and has a border; the stock edits below also add
// ES_READONLY.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Push buttons with a tab stop, used for the "編集..." rows.
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

// The finishing group's rows start below the offset-output box.
constexpr int kSaddleTop = 170;

// Builds the page's rows in one vector, in this order: the layout family's head, the top block,
// the finishing group from SaddleStitchGroupItems, and the bottom block. The vector's order is the
// order the rows reach the template.
std::vector<hv::DialogItemTemplate> ImpositionItems() {
    // The head reaches y 37 (its etched line), so the top block starts lower, at y 45.
    std::vector<hv::DialogItemTemplate> items = LayoutFamilyHeadItems();
    // Both pictures take the same 43 x 43 box at 300,48, and the plain one starts hidden, so one
    // illustration shows at first. The cover and body stock edits and combos also share a box (for
    // example 252,122), all of them hidden.
    const std::vector<hv::DialogItemTemplate> top = {
        {IDC_IMP_TEMPLATE_LABEL, WC_STATIC, "面付け設定ファイル：", SS_LEFT, 14, 48, 84, 8},
        {IDC_IMP_TEMPLATE, WC_COMBOBOX, "", kList, 100, 46, 150, 150},
        {IDC_IMP_TEMPLATE_EDIT, WC_BUTTON, "編集...", kButton, 254, 45, 40, 14, 0, true},
        {IDC_IMP_PAGE_NUMBERS, WC_BUTTON, "面付けイメージにページ番号をつける", kCheck, 14, 66, 180, 10},
        {IDC_IMP_PAGE_NUMBER_LABEL, WC_STATIC, "ページ番号設定ファイル：", SS_LEFT, 26, 84, 94, 8},
        {IDC_IMP_PAGE_NUMBER_TEMPLATE, WC_COMBOBOX, "", kList, 122, 82, 128, 150},
        {IDC_IMP_PICTURE_NUMBERED, WC_STATIC, "", SS_OWNERDRAW, 300, 48, 43, 43},
        {IDC_IMP_PICTURE_PLAIN, WC_STATIC, "", SS_OWNERDRAW, 300, 48, 43, 43, 0, true},
        {IDC_IMP_LINE_SADDLE, WC_STATIC, "", SS_ETCHEDHORZ, 7, 102, 349, 1},
        {IDC_IMP_SADDLE_HEADING, WC_STATIC, "2x1中とじオプション", SS_LEFT, 7, 108, 120, 8},
        {IDC_IMP_COVER_TRAY_LABEL, WC_STATIC, "表紙用トレイ：", SS_LEFT, 14, 124, 62, 8},
        {IDC_IMP_COVER_TRAY, WC_COMBOBOXEX, "", kList, 78, 122, 120, 150},
        // The stock rows carry no option in this window: they stay hidden.
        {IDC_IMP_COVER_STOCK_LABEL, WC_STATIC, "ストック名：", SS_LEFT, 206, 124, 44, 8, 0, true},
        {IDC_IMP_COVER_STOCK_EDIT, WC_EDIT, "", kEdit | ES_READONLY, 252, 122, 60, 12, 0, true},
        {IDC_IMP_COVER_STOCK_COMBO, WC_COMBOBOX, "", kList, 252, 122, 60, 100, 0, true},
        {IDC_IMP_COVER_STOCK_BUTTON, WC_BUTTON, "編集...", kButton, 316, 121, 40, 14, 0, true},
        {IDC_IMP_BODY_TRAY_LABEL, WC_STATIC, "本文用トレイ：", SS_LEFT, 14, 142, 62, 8},
        {IDC_IMP_BODY_TRAY, WC_COMBOBOXEX, "", kList, 78, 140, 120, 150},
        {IDC_IMP_BODY_STOCK_LABEL, WC_STATIC, "ストック名：", SS_LEFT, 206, 142, 44, 8, 0, true},
        {IDC_IMP_BODY_STOCK_EDIT, WC_EDIT, "", kEdit | ES_READONLY, 252, 140, 60, 12, 0, true},
        {IDC_IMP_BODY_STOCK_COMBO, WC_COMBOBOX, "", kList, 252, 140, 60, 100, 0, true},
        {IDC_IMP_BODY_STOCK_BUTTON, WC_BUTTON, "編集...", kButton, 316, 139, 40, 14, 0, true},
        {IDC_IMP_OFFSET, WC_BUTTON, "分冊オフセット排出", kCheck, 14, 158, 120, 10},
    };
    // Appends after the head, keeping its rows first.
    items.insert(items.end(), top.begin(), top.end());
    // kSaddleTop = 170 sits below the offset check box, which covers y 158 to 168.
    const std::vector<hv::DialogItemTemplate> saddle = SaddleStitchGroupItems(false, kSaddleTop);
    items.insert(items.end(), saddle.begin(), saddle.end());
    // The y values are offsets from kSaddleTop, so moving the group moves these rows too. For
    // example, the range label lands at 170 + 64 = 234, and both notes land at 170 + 142 = 312,
    // ending at 330, within the page's 351.
    const std::vector<hv::DialogItemTemplate> bottom = {
        {IDC_IMP_RANGE_LABEL, WC_STATIC, "出力範囲：", SS_LEFT, 14, kSaddleTop + 64, 56, 8},
        {IDC_IMP_RANGE, WC_COMBOBOX, "", kList, 72, kSaddleTop + 62, 100, 80},
        {IDC_IMP_LINE_NUP, WC_STATIC, "", SS_ETCHEDHORZ, 7, kSaddleTop + 82, 349, 1},
        {IDC_IMP_NUP_HEADING, WC_STATIC, "Nアップ/殖版オプション", SS_LEFT, 7, kSaddleTop + 88, 120, 8},
        {IDC_IMP_HEADS_AND_FEET, WC_BUTTON, "天と地を合わせる", kCheck, 14, kSaddleTop + 102, 120, 10},
        {IDC_IMP_OUTPUT_NOTE, WC_STATIC, "※出力に関する設定は、レイアウト(出力設定)画面で設定できます。", SS_LEFT, 7, kSaddleTop + 124, 349, 8},
        {IDC_IMP_NOTE_RIP, WC_STATIC, "選択されているRIPの種類：APPEのときには\n設定できるオプションはありません。", SS_LEFT, 14, kSaddleTop + 142, 300, 18, 0, true},
        {IDC_IMP_NOTE_BINDING, WC_STATIC, "排出/フィニッシング/両面：くるみ製本指定時には\n設定できるオプションはありません。", SS_LEFT, 14, kSaddleTop + 142, 300, 18, 0, true},
    };
    // The two notes share one box and both start hidden.
    items.insert(items.end(), bottom.begin(), bottom.end());
    return items;
}

} // namespace

// Registers what the page draws on first: the layout strings and template, the finishing group's
// resources and the pictures. These three calls run on every call; only this page's template is
// guarded by the lookup below.
void RegisterImpositionPageResources() {
    RegisterLayoutPageResources();
    RegisterSaddleStitchResources();
    RegisterPictures();
    // If the template is already in the module, it is not built or registered again.
    if (hv::FindModuleDialogTemplate(kModuleName, IDD_PROP_IMPOSITION))
        return;
    // A 363 x 351 child page in 9-point ＭＳ Ｐゴシック. Its rows are built only here, after the lookup
    // has missed.
    const hv::DialogTemplate page[] = {
        {IDD_PROP_IMPOSITION, "面付け", WS_CHILD | DS_CONTROL, 0, 0, 363, 351, "ＭＳ Ｐゴシック", 9, ImpositionItems()},
    };
    // Registered under the module's name for Japanese, like every page in these files.
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, page);
}

} // namespace varnex
