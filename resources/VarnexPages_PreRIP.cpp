// clang-format off

#include "resources/VarnexPages_PreRIP.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// The font-embedding box stands just above the group of its three followers.
const hv::DialogTemplate kPreRipPage[] = {
    {IDD_PROP_PRERIP, "PreRIP", WS_CHILD | DS_CONTROL, 0, 0, 295, 239, "ＭＳ Ｐゴシック", 9,
     {{IDC_PRERIP_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 267, 11},
      {IDC_PRERIP_RIP_NOTE, WC_STATIC, "選択されているRIPの種類：APPEのときには\n設定できるオプションはありません。", SS_LEFT, 10, 7, 267, 30},
      {IDC_PRERIP_FONT_GROUP, WC_BUTTON, "", BS_GROUPBOX, 10, 52, 260, 74},
      {IDC_PRERIP_EMBED_FONTS, WC_BUTTON, "フォント埋め込み", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 40, 100, 10},
      {IDC_PRERIP_LATIN_LABEL, WC_STATIC, "欧文フォントの埋め込み：", SS_LEFT, 20, 66, 100, 8},
      {IDC_PRERIP_LATIN, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 122, 64, 100, 50},
      {IDC_PRERIP_REEMBED, WC_BUTTON, "再埋め込み", BS_AUTOCHECKBOX | WS_TABSTOP, 20, 86, 150, 10},
      {IDC_PRERIP_STOP_ON_FAILURE, WC_BUTTON, "埋め込みに失敗した場合、処理を中止", BS_AUTOCHECKBOX | WS_TABSTOP, 20, 104, 200, 10},
      {IDC_PRERIP_PROCESS, WC_BUTTON, "PreRIP処理する", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 136, 150, 10},
      {IDC_PRERIP_REVERSE_ORDER, WC_BUTTON, "ページ順を逆にする", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 154, 150, 10}}},
};

} // namespace

// Registers only the template; the page has no string table. In the template the RIP type label
// and the RIP note share the rectangle at 10, 7. The font group box spans y 52 to 126 and encloses
// the Latin font row, the re-embed box and the stop-on-failure box, while the embed box at y 40
// stays outside it.
void RegisterPreRipPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kPreRipPage);
}

} // namespace varnex
