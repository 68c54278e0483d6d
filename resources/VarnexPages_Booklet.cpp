// clang-format off

#include "resources/VarnexPages_Booklet.h"

#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "resources/VarnexPages_Layout.h"
#include "resources/VarnexPages_SaddleStitch.h"
#include "resources/VarnexPictures.h"
#include "resources/VarnexStrings.h"

#include <vector>

namespace varnex {

namespace {

// Builds and registers the booklet page's template. BookletItems lists the items in control order:
// the head shared with the layout pages, the booklet's own rows, the finishing group laid out from
// kSaddleTop, and two notes at the foot. RegisterBookletPageResources registers the layout and
// saddle-stitch resources, the message strings and the pictures on every call. It then builds and
// registers the template only when the module does not hold it yet. A drop-down list's height in a
// template is the height of its opened list.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// Radio buttons carry no WS_TABSTOP; the first button of each group adds WS_TABSTOP | WS_GROUP, so
// Tab stops once per group. Each group closes at the next WS_GROUP item: the side group at
// IDC_BKL_CATALOGUE, the RIP-size group at IDC_BKL_MARGIN.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// UDS_AUTOBUDDY binds the spin to the item just before it in the list, so IDC_BKL_COUNT_SPIN has
// to stay directly after IDC_BKL_COUNT. UDS_SETBUDDYINT makes the spin write its position into
// that edit as a number.
constexpr DWORD kUpDown = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;

// The margin and shift messages take text through %s and the count message takes two integers, the
// same slot types as the range labels on the page.
const hv::StringResource kBookletStrings[] = {
    {IDS_BKL_MARGIN_RANGE, "とじしろ量は%s～%sを指定してください。"},
    {IDS_BKL_SHIFT_RANGE, "ずらし量は%s～%sを指定してください。"},
    {IDS_BKL_COUNT_RANGE, "分冊枚数は%d～%dを指定してください。"},
    {IDS_BKL_SHIFT_ZERO, "ずらし量は%sを指定してください。"},
};

// The finishing group's rows start below the offset-output box.
constexpr int kSaddleTop = 256;

// The rows beside the preview (which stands at the right from the top of "とじ方") stay left of it.
std::vector<hv::DialogItemTemplate> BookletItems() {
    std::vector<hv::DialogItemTemplate> items = LayoutFamilyHeadItems();
    const std::vector<hv::DialogItemTemplate> top = {
        {IDC_BKL_SIDE_LABEL, WC_STATIC, "とじ方", SS_LEFT, 14, 46, 40, 8},
        {IDC_BKL_SIDE_RIGHT, WC_BUTTON, "右とじ/上とじ", kRadio | WS_GROUP | WS_TABSTOP, 20, 58, 72, 10},
        {IDC_BKL_SIDE_LEFT, WC_BUTTON, "左とじ/下とじ", kRadio, 94, 58, 72, 10},
        {IDC_BKL_LINE, WC_STATIC, "", SS_ETCHEDHORZ, 7, 76, 160, 1},
        {IDC_BKL_CATALOGUE, WC_BUTTON, "カタログ印刷", kCheck | WS_GROUP, 14, 84, 66, 10},
        {IDC_BKL_CATALOGUE_PICTURE, WC_STATIC, "", SS_OWNERDRAW, 84, 82, 37, 14},
        {IDC_BKL_RIP_SIZE_LABEL, WC_STATIC, "RIPサイズ：", SS_LEFT, 14, 104, 50, 8},
        {IDC_BKL_RIP_PRINTABLE, WC_BUTTON, "印字可能領域", kRadio | WS_GROUP | WS_TABSTOP, 20, 116, 70, 10},
        {IDC_BKL_RIP_PAPER, WC_BUTTON, "用紙サイズ", kRadio, 94, 116, 66, 10},
        {IDC_BKL_MARGIN_LABEL, WC_STATIC, "とじしろ量：", SS_LEFT, 14, 164, 56, 8},
        {IDC_BKL_MARGIN, WC_EDIT, "", kEdit | WS_GROUP, 72, 162, 44, 12},
        {IDC_BKL_MARGIN_UNIT, WC_STATIC, "mm", SS_LEFT, 119, 164, 18, 8},
        {IDC_BKL_MARGIN_RANGE, WC_STATIC, "(%s～%s)", SS_LEFT, 140, 164, 110, 8},
        {IDC_BKL_SHIFT_LABEL, WC_STATIC, "ずらし量：", SS_LEFT, 14, 180, 56, 8},
        {IDC_BKL_SHIFT, WC_EDIT, "", kEdit, 72, 178, 44, 12},
        {IDC_BKL_SHIFT_UNIT, WC_STATIC, "mm", SS_LEFT, 119, 180, 18, 8},
        {IDC_BKL_SHIFT_RANGE, WC_STATIC, "(%s～%s)", SS_LEFT, 140, 180, 110, 8},
        {IDC_BKL_REDUCE, WC_BUTTON, "ページを自動縮小する", kCheck, 14, 196, 120, 10},
        {IDC_BKL_SUBSETS_LABEL, WC_STATIC, "分冊：", SS_LEFT, 14, 214, 56, 8},
        {IDC_BKL_SUBSETS, WC_COMBOBOX, "", kList, 72, 212, 90, 80},
        {IDC_BKL_COUNT_LABEL, WC_STATIC, "分冊枚数：", SS_LEFT, 14, 230, 56, 8},
        {IDC_BKL_COUNT, WC_EDIT, "", kEdit | ES_NUMBER, 72, 228, 30, 12},
        {IDC_BKL_COUNT_SPIN, UPDOWN_CLASS, "", kUpDown, 102, 228, 10, 12},
        {IDC_BKL_COUNT_RANGE, WC_STATIC, "(%d～%d)", SS_LEFT, 118, 230, 60, 8},
        {IDC_BKL_OFFSET, WC_BUTTON, "分冊オフセット排出", kCheck, 14, 244, 120, 10},
    };
    items.insert(items.end(), top.begin(), top.end());
    // The offset checkbox ends at y 244 + 10 = 254, just above kSaddleTop = 256.
    const std::vector<hv::DialogItemTemplate> saddle = SaddleStitchGroupItems(true, kSaddleTop);
    items.insert(items.end(), saddle.begin(), saddle.end());
    // These rows are placed from kSaddleTop, so moving it moves all three. The output note sits at
    // 256 + 62 = 318. The last two notes share one rectangle at 256 + 74 = 330 that ends at 348,
    // within the page's height of 349.
    const std::vector<hv::DialogItemTemplate> bottom = {
        {IDC_BKL_OUTPUT_NOTE, WC_STATIC, "※出力に関する設定は、レイアウト(出力設定)画面で設定できます。", SS_LEFT, 7, kSaddleTop + 62, 349, 8},
        {IDC_BKL_NOTE_RIP, WC_STATIC, "選択されているRIPの種類：APPEのときには\n設定できるオプションはありません。", SS_LEFT, 14, kSaddleTop + 74, 300, 18, 0, true},
        {IDC_BKL_NOTE_BINDING, WC_STATIC, "排出/フィニッシング/両面：くるみ製本指定時には\n設定できるオプションはありません。", SS_LEFT, 14, kSaddleTop + 74, 300, 18, 0, true},
    };
    items.insert(items.end(), bottom.begin(), bottom.end());
    return items;
}

} // namespace

void RegisterBookletPageResources() {
    RegisterLayoutPageResources();
    RegisterSaddleStitchResources();
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kBookletStrings);
    RegisterPictures();
    // Once the template is found, this return skips building BookletItems again; the four calls
    // above still run each time.
    if (hv::FindModuleDialogTemplate(kModuleName, IDD_PROP_BOOKLET))
        return;
    const hv::DialogTemplate page[] = {
        {IDD_PROP_BOOKLET, "小冊子作成", WS_CHILD | DS_CONTROL, 0, 0, 363, 349, "ＭＳ Ｐゴシック", 9, BookletItems()},
    };
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, page);
}

} // namespace varnex
