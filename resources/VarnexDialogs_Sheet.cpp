// Templates of the option sheet's pages. Sizes in dialog units of the pages' font.
// clang-format off

#include "resources/VarnexDialogs_Sheet.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexPages_Basic.h"
#include "resources/VarnexPages_Booklet.h"
#include "resources/VarnexPages_BuildJob.h"
#include "resources/VarnexPages_Clear.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexPages_Cover.h"
#include "resources/VarnexPages_Extra.h"
#include "resources/VarnexPages_ColorSpot.h"
#include "resources/VarnexPages_ColorDetail.h"
#include "resources/VarnexPages_ColorDetailCMYK.h"
#include "resources/VarnexPages_ColorDetailRGB.h"
#include "resources/VarnexPages_ExtraDetail.h"
#include "resources/VarnexPages_Graphics.h"
#include "resources/VarnexPages_Imposition.h"
#include "resources/VarnexPages_ImpositionPagination.h"
#include "resources/VarnexPages_IndexPrint.h"
#include "resources/VarnexPages_Layout.h"
#include "resources/VarnexPages_LayoutOutput.h"
#include "resources/VarnexPages_Memo.h"
#include "resources/VarnexPages_InsertPaper.h"
#include "resources/VarnexPages_MixSize.h"
#include "resources/VarnexPages_Page.h"
#include "resources/VarnexPages_PaperSetting.h"
#include "resources/VarnexPages_PrintPosition.h"
#include "resources/VarnexPages_RepeatPrint.h"
#include "resources/VarnexPages_Special.h"
#include "resources/VarnexPages_Pagination.h"
#include "resources/VarnexPages_WaterMark.h"
#include "resources/VarnexPages_Normalizer.h"
#include "resources/VarnexPages_PreRIP.h"
#include "resources/VarnexPages_Warning.h"
#include "resources/VarnexPages_Spool.h"
#include "resources/VarnexPages_TwoColorPressSim.h"
#include "resources/VarnexPages_UserInfo2.h"
#include "resources/VarnexPages_UserInfo.h"
#include "resources/VarnexPages_FormPrint.h"
#include "resources/VarnexPages_OtherSettings.h"
#include "resources/VarnexPages_OutPut.h"
#include "resources/VarnexPages_PropInfo.h"
#include "resources/VarnexPages_RIP.h"
#include "resources/VarnexPages_SoftProof.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL;
constexpr const char* kPageFont = "ＭＳ Ｐゴシック";

// 16026 is the frame of a page that shows one of several child dialogs; the frame has no caption
// of its own, the page-information entry gives the page its title. Its one static, 16820, lies where
// the children have their colour-mode line and stays under the child shown: it starts hidden and
// carries no text, so the child's own line is the one a user (or a look-up by id) finds.
const hv::DialogTemplate kPageTemplates[] = {
    {16000, "default", kPageStyle, 0, 0, 187, 97, kPageFont, 9, {}},
    {16026, "", kPageStyle, 0, 0, 295, 239, kPageFont, 9, {{16820, WC_STATIC, "", SS_LEFT, 10, 21, 267, 10, 0, true}}},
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
    RegisterImpositionPageResources();
    RegisterBookletPageResources();
    RegisterLayoutOutputPageResources();
    RegisterNormalizerPageResources();
    RegisterPreRipPageResources();
    RegisterWarningPageResources();
    RegisterPaperSettingPageResources();
    RegisterOutPutPageResources();
    RegisterBasicPageResources();
    RegisterPrintPositionPageResources();
    RegisterCoverPageResources();
    RegisterIndexPrintPageResources();
    RegisterColorDetailPageResources();
    RegisterColorDetailRgbPageResources();
    RegisterColorDetailCmykPageResources();
    RegisterExtraDetailPageResources();
    RegisterClearPageResources();
    RegisterTwoColorPressSimPageResources();
    RegisterPaperPageResources();
    RegisterInsertPaperPageResources();
    RegisterMixSizePageResources();
    RegisterSoftProofPageResources();
    RegisterExtraPageResources();
    RegisterBuildJobPageResources();
    RegisterSpecialPageResources();
}

} // namespace varnex
