// clang-format off

#include "resources/VarnexPages_Layout.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Only the first radio in the head adds WS_GROUP | WS_TABSTOP, so the four kinds form one group
// with one tab stop.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;

// IDS_LAYOUT_RANGE and the two paper messages each take two %s arguments, the lower and upper
// bound, in that order.
const hv::StringResource kLayoutStrings[] = {
    {IDS_LAYOUT_PAGE, "レイアウト"},
    {IDS_LAYOUT_IMPOSITION, "面付け"},
    {IDS_LAYOUT_BOOKLET, "小冊子"},
    {IDS_LAYOUT_REPEAT, "リピート"},
    {IDS_LAYOUT_RANGE, "(%s～%s)"},
    {IDS_LAYOUT_IMPOSITION_COMMON, "面付けをオンにすると、いくつかのプリントオプションを共通設定にする必要があります。"},
    {IDS_LAYOUT_PAPER_WIDTH, "用紙の幅は%s～%sを指定してください。"},
    {IDS_LAYOUT_PAPER_LENGTH, "用紙の長さは%s～%sを指定してください。"},
};

} // namespace

// Returns a new vector on each call, so pages that append their own rows to it do not share
// storage. The radios step 58 across: x 14, 72, 130 and 188.
std::vector<hv::DialogItemTemplate> LayoutFamilyHeadItems() {
    return {
        {IDC_LAYOUT_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 7, 7, 273, 8},
        {IDC_LAYOUT_KIND_NONE, WC_BUTTON, "しない", kRadio | WS_GROUP | WS_TABSTOP, 14, 21, 50, 10},
        {IDC_LAYOUT_KIND_IMPOSITION, WC_BUTTON, "面付け", kRadio, 72, 21, 50, 10},
        {IDC_LAYOUT_KIND_BOOKLET, WC_BUTTON, "小冊子", kRadio, 130, 21, 50, 10},
        {IDC_LAYOUT_KIND_REPEAT, WC_BUTTON, "リピート", kRadio, 188, 21, 50, 10},
        {IDC_LAYOUT_HEAD_LINE, WC_STATIC, "", SS_ETCHEDHORZ, 7, 37, 273, 1},
    };
}

// The strings are registered on every call, before the lookup; the template is registered only
// once.
void RegisterLayoutPageResources() {
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kLayoutStrings);
    if (hv::FindModuleDialogTemplate(kModuleName, IDD_PROP_LAYOUT))
        return;
    // A 287 x 242 page that holds only the head rows.
    const hv::DialogTemplate page[] = {
        {IDD_PROP_LAYOUT, "レイアウト", WS_CHILD | DS_CONTROL, 0, 0, 287, 242, "ＭＳ Ｐゴシック", 9,
         LayoutFamilyHeadItems()},
    };
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, page);
}

} // namespace varnex
