// clang-format off

#include "resources/VarnexPages_RIP.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// The parallel-RIP box is hidden until its page-information item shows it.
const hv::DialogTemplate kRipPage[] = {
    {IDD_PROP_RIP, "RIP", WS_CHILD | DS_CONTROL, 0, 0, 295, 343, "ＭＳ Ｐゴシック", 9,
     {{IDC_RIP_COLOR_MODE, WC_STATIC, "選択されているカラーモード：%s", SS_LEFT, 10, 7, 267, 10},
      {IDC_RIP_TYPE_GROUP, WC_BUTTON, "RIPの種類", BS_GROUPBOX, 10, 23, 240, 52},
      {IDC_RIP_CPSI, WC_BUTTON, "CPSI (Configurable PostScript Interpreter)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 20, 38, 220, 10},
      {IDC_RIP_APPE, WC_BUTTON, "APPE (Adobe PDF Print Engine)", BS_AUTORADIOBUTTON, 20, 56, 220, 10},
      {IDC_RIP_PARALLEL, WC_BUTTON, "RIPを並列で実行する", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 10, 84, 150, 10, 0, true}}},
};

} // namespace

// Registers kRipPage for the module in Japanese. The page needs no string table, because every
// text it shows is written in the template itself. The %s in the color-mode label is stored as
// written and is not filled in here.
void RegisterRipPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kRipPage);
}

} // namespace varnex
