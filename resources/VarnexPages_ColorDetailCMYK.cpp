// clang-format off

#include "resources/VarnexPages_ColorDetailCMYK.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexPictures.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Registers the three child dialogs of the CMYK colour detail page. Each child opens with the RIP
// line and the colour-mode line. The simulation child holds a correction checkbox, a simulation
// list and a note inside one frame. The full-colour-2 child nests separate image and text groups
// inside a CMYK source group, and the full-colour-3 child gives one common set of the same rows.
// RegisterColorDetailCmykPageResources registers the colour page's texts and the pictures before
// the children.
constexpr DWORD kStyle = WS_CHILD | DS_CONTROL;
// The simulation frame has no text, and IDC_CMYK_CORRECTION sits across its top edge (y 36-46,
// over the edge at 40) in place of a caption. IDC_CMYK_NOTE starts at x 100 while the rows start
// at 20, which leaves x 10-100 from y 74 to 118 for the printer picture.
constexpr const char* kFont = "ＭＳ Ｐゴシック";
// In full colour 2 the image and text groups repeat one layout 82 units apart: group tops at 80
// and 162, profile rows at 93 and 175, reproduction rows at 111 and 193, checkbox rows at 131 and
// 213. Both lie inside the source group's span of y 36-246, which is why that child is 332 units
// tall.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// Each checkbox row places its three boxes 74 units apart (26, 100, 174 in the image and text
// groups). The last box is 80 wide, so it ends at 254, inside the groups' right edge at 272.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// The simulation child leaves room on the left for the printer picture, which the page creates.
const hv::DialogTemplate kCmykChildren[] = {
    {IDD_CMYK_DETAIL_SIMULATION, "", kStyle, 0, 0, 360, 244, kFont, 9,
     {{IDC_CMYK_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 300, 10},
      {IDC_CMYK_MODE_LINE, WC_STATIC, "選択されているカラーモード：%s", SS_LEFT, 10, 21, 300, 10},
      {IDC_CMYK_SIMULATION_GROUP, WC_BUTTON, "", BS_GROUPBOX, 10, 40, 270, 104},
      {IDC_CMYK_CORRECTION, WC_BUTTON, "CMYK色補正", kCheck, 16, 36, 59, 10},
      {IDC_CMYK_SIMULATION_LABEL, WC_STATIC, "CMYKシミュレーション：", SS_LEFT, 20, 56, 90, 8},
      {IDC_CMYK_SIMULATION, WC_COMBOBOX, "", kList, 112, 54, 150, 150},
      {IDC_CMYK_NOTE, WC_STATIC, "出力プリンターに最適化したCMYK値に直接変換することで、指定したCMYKシミュレーションを一般的なICCプロファイルより高精度に表現できます。", SS_LEFT, 100, 74, 172, 44},
      {IDC_CMYK_PDFX_INTENT, WC_BUTTON, "PDF/Xの出力インテントを使用する", kCheck, 20, 130, 200, 10}}},
    {IDD_CMYK_DETAIL_FULL_COLOR2, "", kStyle, 0, 0, 360, 332, kFont, 9,
     {{IDC_CMYK_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 300, 10},
      {IDC_CMYK_MODE_LINE, WC_STATIC, "選択されているカラーモード：%s", SS_LEFT, 10, 21, 300, 10},
      {IDC_CMYK_SOURCE_GROUP, WC_BUTTON, "CMYKソース", BS_GROUPBOX, 10, 36, 270, 210},
      {IDC_CMYK_EMBEDDED_PRIORITY, WC_BUTTON, "埋め込み指定優先", kCheck, 20, 50, 120, 10},
      {IDC_CMYK_BLACK_PLATE, WC_BUTTON, "墨版維持", kCheck, 20, 64, 120, 10},
      {IDC_CMYK_IMAGE_GROUP, WC_BUTTON, "画像", BS_GROUPBOX, 18, 80, 254, 78},
      {IDC_CMYK_IMAGE_PROFILE_LABEL, WC_STATIC, "プロファイル：", SS_LEFT, 26, 95, 60, 8},
      {IDC_CMYK_IMAGE_PROFILE, WC_COMBOBOX, "", kList, 90, 93, 120, 150},
      {IDC_CMYK_IMAGE_REPRODUCTION_LABEL, WC_STATIC, "色再現：", SS_LEFT, 26, 113, 60, 8},
      {IDC_CMYK_IMAGE_REPRODUCTION, WC_COMBOBOX, "", kList, 90, 111, 120, 80},
      {IDC_CMYK_IMAGE_PRIMARIES, WC_BUTTON, "1,2次色保存", kCheck, 26, 131, 70, 10},
      {IDC_CMYK_IMAGE_K100, WC_BUTTON, "K100%保存", kCheck, 100, 131, 70, 10},
      {IDC_CMYK_IMAGE_RGB100, WC_BUTTON, "RGB100%保存", kCheck, 174, 131, 80, 10},
      {IDC_CMYK_TEXT_GROUP, WC_BUTTON, "文字", BS_GROUPBOX, 18, 162, 254, 78},
      {IDC_CMYK_TEXT_PROFILE_LABEL, WC_STATIC, "プロファイル：", SS_LEFT, 26, 177, 60, 8},
      {IDC_CMYK_TEXT_PROFILE, WC_COMBOBOX, "", kList, 90, 175, 120, 150},
      {IDC_CMYK_TEXT_REPRODUCTION_LABEL, WC_STATIC, "色再現：", SS_LEFT, 26, 195, 60, 8},
      {IDC_CMYK_TEXT_REPRODUCTION, WC_COMBOBOX, "", kList, 90, 193, 120, 80},
      {IDC_CMYK_TEXT_PRIMARIES, WC_BUTTON, "1,2次色保存", kCheck, 26, 213, 70, 10},
      {IDC_CMYK_TEXT_K100, WC_BUTTON, "K100%保存", kCheck, 100, 213, 70, 10},
      {IDC_CMYK_TEXT_RGB100, WC_BUTTON, "RGB100%保存", kCheck, 174, 213, 80, 10}}},
    {IDD_CMYK_DETAIL_FULL_COLOR3, "", kStyle, 0, 0, 360, 238, kFont, 9,
     {{IDC_CMYK_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 300, 10},
      {IDC_CMYK_MODE_LINE, WC_STATIC, "選択されているカラーモード：%s", SS_LEFT, 10, 21, 300, 10},
      {IDC_CMYK_SOURCE_GROUP, WC_BUTTON, "CMYKソース", BS_GROUPBOX, 10, 36, 270, 88},
      {IDC_CMYK_BLACK_PLATE, WC_BUTTON, "墨版維持", kCheck, 20, 50, 120, 10},
      {IDC_CMYK_COMMON_PROFILE_LABEL, WC_STATIC, "プロファイル：", SS_LEFT, 20, 69, 60, 8},
      {IDC_CMYK_COMMON_PROFILE, WC_COMBOBOX, "", kList, 84, 67, 120, 150},
      {IDC_CMYK_COMMON_REPRODUCTION_LABEL, WC_STATIC, "色再現：", SS_LEFT, 20, 87, 60, 8},
      {IDC_CMYK_COMMON_REPRODUCTION, WC_COMBOBOX, "", kList, 84, 85, 120, 80},
      {IDC_CMYK_COMMON_PRIMARIES, WC_BUTTON, "1,2次色保存", kCheck, 20, 107, 70, 10},
      {IDC_CMYK_COMMON_K100, WC_BUTTON, "K100%保存", kCheck, 94, 107, 70, 10},
      {IDC_CMYK_COMMON_RGB100, WC_BUTTON, "RGB100%保存", kCheck, 168, 107, 80, 10}}},
};

} // namespace

void RegisterColorDetailCmykPageResources() {
    RegisterColorPageResources(); // the colour-mode line's text
    RegisterPictures();
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kCmykChildren);
}

} // namespace varnex
