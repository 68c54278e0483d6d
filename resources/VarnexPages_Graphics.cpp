// clang-format off

#include "resources/VarnexPages_Graphics.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// The direction label is wider than the classic layout had it, and its list further right: the
// label's text needs the room in the fonts the pages are shown with here.
const hv::DialogTemplate kGraphicsPage[] = {
    {IDD_PROP_GRAPHICS,
     "グラフィックス",
     WS_CHILD | DS_CONTROL,
     0, 0, 295, 239,
     "ＭＳ Ｐゴシック",
     9,
     {{IDC_GRAPHICS_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 267, 11},
      {IDC_GRAPHICS_RIP_NOTE, WC_STATIC, "選択されているRIPの種類：APPEのときには\n設定できるオプションはありません。", SS_LEFT, 10, 7, 267, 30},
      {IDC_GRAPHICS_DIRECTION_LABEL, WC_STATIC, "プリント方向：", SS_LEFT, 10, 21, 52, 8},
      {IDC_GRAPHICS_DIRECTION, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 64, 19, 72, 50},
      {IDC_GRAPHICS_TITLE_GROUP, WC_BUTTON, "イメージのタイトル", BS_GROUPBOX, 10, 43, 260, 64},
      {IDC_GRAPHICS_TITLE_NONE, WC_BUTTON, "なし", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 20, 57, 29, 10},
      {IDC_GRAPHICS_TITLE_FILE_NAME, WC_BUTTON, "ファイル名", BS_AUTORADIOBUTTON, 20, 71, 47, 10},
      {IDC_GRAPHICS_TITLE_TEXT, WC_BUTTON, "テキスト入力：", BS_AUTORADIOBUTTON, 20, 85, 59, 10},
      {IDC_GRAPHICS_TITLE_EDIT, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_GROUP | WS_TABSTOP, 81, 83, 146, 14}}},
};

const hv::StringResource kGraphicsStrings[] = {
    {IDS_GRAPHICS_ENTER_TITLE, "テキストを入力してください。"},
};

} // namespace

void RegisterGraphicsPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kGraphicsPage);
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kGraphicsStrings);
}

} // namespace varnex
