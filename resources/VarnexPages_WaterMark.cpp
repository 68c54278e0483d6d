// clang-format off

#include "resources/VarnexPages_WaterMark.h"

#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// The page's only message; it is registered under the id IDS_WATERMARK_NOT_FOUND from the header's
// WaterMarkPageStringId enum.
const hv::StringResource kWaterMarkStrings[] = {
    {IDS_WATERMARK_NOT_FOUND, "該当するウォーターマークが見つかりません。"},
};

// Drop-down list style for the position and order boxes: only listed entries can be picked. The
// name box instead is CBS_DROPDOWN, so a name can also be typed into it.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// Push-like auto radio buttons look like small square buttons but act as one radio group. WS_GROUP
// on the centre button starts the group, and WS_GROUP on the position combo after the bottom-right
// button ends it, so arrow keys move among the five buttons only. Each button is 13 x 15 and sits
// in the black frame at 105,81. The four corner ones touch its corners, and the centre one is at
// 118,97.
constexpr DWORD kPosition = BS_AUTORADIOBUTTON | BS_PUSHLIKE;

// The name and order labels are wider than the classic layout had them (the name box starts further
// right): their texts need the room in the fonts the pages are shown with here.
const hv::DialogTemplate kWaterMarkPage[] = {
    {IDD_PROP_WATERMARK, "ウォーターマーク挿入", WS_CHILD | DS_CONTROL, 0, 0, 295, 239, "ＭＳ Ｐゴシック", 9,
     {{IDC_WATERMARK_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", 0, 10, 7, 267, 11},
      {IDC_WATERMARK_NO_OPTIONS, WC_STATIC, "選択されているRIPの種類：APPEのときには\n設定できるオプションはありません。", 0, 10, 7, 267, 30},
      {IDC_WATERMARK_PRINT, WC_BUTTON, "ウォーターマークの挿入", BS_AUTOCHECKBOX | WS_TABSTOP, 15, 20, 86, 10},
      {IDC_WATERMARK_NAME_LABEL, WC_STATIC, "登録ファイル名：", 0, 20, 40, 62, 8},
      {IDC_WATERMARK_NAME, WC_COMBOBOX, "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 84, 38, 189, 237},
      {IDC_WATERMARK_POSITION_GROUP, WC_BUTTON, "位置：", BS_GROUPBOX, 14, 62, 230, 101},
      {IDC_WATERMARK_TOP_LABEL, WC_STATIC, "上", 0, 121, 70, 8, 8},
      {IDC_WATERMARK_LEFT_LABEL, WC_STATIC, "左", 0, 95, 101, 8, 8},
      {IDC_WATERMARK_RIGHT_LABEL, WC_STATIC, "右", 0, 147, 102, 8, 8},
      {IDC_WATERMARK_BOTTOM_LABEL, WC_STATIC, "下", 0, 121, 130, 8, 8},
      {IDC_WATERMARK_FRAME, WC_STATIC, "", SS_BLACKFRAME, 105, 81, 39, 47},
      {IDC_WATERMARK_CENTRE, WC_BUTTON, "　", kPosition | WS_GROUP | WS_TABSTOP, 118, 97, 13, 15},
      {IDC_WATERMARK_TOP_LEFT, WC_BUTTON, "　", kPosition, 106, 82, 13, 15},
      {IDC_WATERMARK_TOP_RIGHT, WC_BUTTON, "　", kPosition, 130, 82, 13, 15},
      {IDC_WATERMARK_BOTTOM_LEFT, WC_BUTTON, "　", kPosition, 106, 112, 13, 15},
      {IDC_WATERMARK_BOTTOM_RIGHT, WC_BUTTON, "　", kPosition, 130, 112, 13, 15},
      {IDC_WATERMARK_POSITION, WC_COMBOBOX, "", kList | WS_GROUP, 70, 143, 115, 100},
      {IDC_WATERMARK_ORDER_LABEL, WC_STATIC, "順序：", 0, 20, 176, 40, 8},
      {IDC_WATERMARK_ORDER, WC_COMBOBOX, "", kList, 64, 175, 115, 100}}},
};

} // namespace

// Registers the string and then the template, both for Japanese under kModuleName.
void RegisterWaterMarkPageResources() {
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kWaterMarkStrings);
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kWaterMarkPage);
}

} // namespace varnex
