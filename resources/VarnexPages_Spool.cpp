// clang-format off

#include "resources/VarnexPages_Spool.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// Radios take no tab stop here. IDC_SPOOL_DONT_STORE, the first of the three store choices, adds
// WS_GROUP | WS_TABSTOP, so the three share one tab stop.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;

// The duplex label's style 0 is SS_LEFT. The store radios and the ripped-data check sit inside the
// option group box, with the etched line at 124 between the choices and the check. The
// RIP-after-receive check stands below the box.
const hv::DialogTemplate kSpoolPage[] = {
    {IDD_PROP_SPOOL, "出力方法", WS_CHILD | DS_CONTROL, 0, 0, 295, 239, "ＭＳ Ｐゴシック", 9,
     {{IDC_SPOOL_DUPLEX_LABEL, WC_STATIC, "両面：", 0, 10, 10, 37, 8},
      {IDC_SPOOL_DUPLEX, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 44, 8, 130, 100},
      {IDC_SPOOL_ROTATE_180, WC_BUTTON, "出力画像を180度回転する", kCheck, 10, 27, 180, 10},
      {IDC_SPOOL_MIRROR, WC_BUTTON, "鏡像する", kCheck, 10, 41, 42, 10},
      {IDC_SPOOL_LINE_TOP, WC_STATIC, "", SS_ETCHEDHORZ, 10, 59, 278, 1},
      {IDC_SPOOL_OPTION_GROUP, WC_BUTTON, "スプールオプション", BS_GROUPBOX, 10, 69, 256, 78},
      {IDC_SPOOL_DONT_STORE, WC_BUTTON, "保存しない", kRadio | WS_GROUP | WS_TABSTOP, 96, 83, 47, 10},
      {IDC_SPOOL_STORE_AFTER_PRINT, WC_BUTTON, "プリント終了後、保存する", kRadio, 96, 97, 92, 10},
      {IDC_SPOOL_STORE_ONLY, WC_BUTTON, "プリントせずに保存する", kRadio, 96, 111, 87, 10},
      {IDC_SPOOL_LINE_BOTTOM, WC_STATIC, "", SS_ETCHEDHORZ, 17, 124, 242, 1},
      {IDC_SPOOL_STORE_RIPPED, WC_BUTTON, "RIP済みデータの保存", kCheck, 96, 129, 82, 10},
      {IDC_SPOOL_RIP_AFTER_RECEIVE, WC_BUTTON, "受信終了後にRIP処理を開始する", kCheck, 10, 158, 200, 10}}},
};

} // namespace

// Registers only the template. The page has no strings or pictures of its own.
void RegisterSpoolPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kSpoolPage);
}

} // namespace varnex
