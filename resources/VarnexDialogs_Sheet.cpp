// Templates of the option sheet's pages. Sizes in dialog units of the pages' font.
// clang-format off

#include "resources/VarnexDialogs_Sheet.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexPages_Basic.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexPages_ColorSpot.h"
#include "resources/VarnexPages_Graphics.h"
#include "resources/VarnexPages_ImpositionPagination.h"
#include "resources/VarnexPages_Layout.h"
#include "resources/VarnexPages_LayoutOutput.h"
#include "resources/VarnexPages_Memo.h"
#include "resources/VarnexPages_PaperSetting.h"
#include "resources/VarnexPages_RepeatPrint.h"
#include "resources/VarnexPages_Pagination.h"
#include "resources/VarnexPages_WaterMark.h"
#include "resources/VarnexPages_Normalizer.h"
#include "resources/VarnexPages_PreRIP.h"
#include "resources/VarnexPages_Warning.h"
#include "resources/VarnexPages_Spool.h"
#include "resources/VarnexPages_UserInfo2.h"
#include "resources/VarnexPages_UserInfo.h"
#include "resources/VarnexPages_FormPrint.h"
#include "resources/VarnexPages_OtherSettings.h"
#include "resources/VarnexPages_OutPut.h"
#include "resources/VarnexPages_PropInfo.h"
#include "resources/VarnexPages_RIP.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL;
constexpr const char* kPageFont = "ＭＳ Ｐゴシック";

// 16026 is the frame of a page that shows one of several child dialogs; the frame has no caption
// of its own, the page-information entry gives the page its title.
const hv::DialogTemplate kPageTemplates[] = {
    {16000, "default", kPageStyle, 0, 0, 187, 97, kPageFont, 9, {}},
    {16007, "用紙/ページ", kPageStyle, 0, 0, 295, 239, kPageFont, 9, {}},
    {16008, "用紙挿入", kPageStyle, 0, 0, 295, 239, kPageFont, 9, {}},
    {16010, "小冊子作成", kPageStyle, 0, 0, 363, 349, kPageFont, 9, {}},
    {16012, "プリント位置/倍率の調整", kPageStyle, 0, 0, 295, 278, kPageFont, 9, {}},
    {16013, "画質", kPageStyle, 0, 0, 295, 370, kPageFont, 9, {}},
    {16016, "表紙付け", kPageStyle, 0, 0, 295, 239, kPageFont, 9, {}},
    {16017, "ビルドジョブ", kPageStyle, 0, 0, 295, 239, kPageFont, 9, {}},
    {16018, "プリフライト", kPageStyle, 0, 0, 295, 327, kPageFont, 9, {}},
    {16026, "", kPageStyle, 0, 0, 295, 239, kPageFont, 9, {}},
    {16046, "面付け", kPageStyle, 0, 0, 363, 351, kPageFont, 9, {}},
    {16059, "特殊ページ", kPageStyle, 0, 0, 295, 249, kPageFont, 9, {}},
    {16061, "インデックスプリント", kPageStyle, 0, 0, 295, 232, kPageFont, 9, {}},
    {16071, "クリア加工", kPageStyle, 0, 0, 319, 383, kPageFont, 9, {}},
    {16245, "サイズ混在原稿", kPageStyle, 0, 0, 337, 297, kPageFont, 9, {}},
};

} // namespace

void RegisterSheetPageTemplates() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kPageTemplates);
    RegisterGraphicsPageResources();
    RegisterImpositionPaginationPageResources();
    RegisterSpoolPageResources();
    RegisterUserInfo2PageResources();
    RegisterMemoPageResources();
    RegisterPaginationPageResources();
    RegisterWaterMarkPageResources();
    RegisterPropInfoPageResources();
    RegisterUserInfoPageResources();
    RegisterFormPrintPageResources();
    RegisterOtherSettingsPageResources();
    RegisterColorPageResources();
    RegisterRipPageResources();
    RegisterColorSpotPageResources();
    RegisterLayoutPageResources();
    RegisterRepeatPrintPageResources();
    RegisterLayoutOutputPageResources();
    RegisterNormalizerPageResources();
    RegisterPreRipPageResources();
    RegisterWarningPageResources();
    RegisterPaperSettingPageResources();
    RegisterOutPutPageResources();
    RegisterBasicPageResources();
}

} // namespace varnex
