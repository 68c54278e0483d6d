// clang-format off

#include "resources/VarnexPages_Normalizer.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// The RIP-type line and the APPE notice share the top; the page-information items show one of them.
const hv::DialogTemplate kNormalizerPage[] = {
    {IDD_PROP_NORMALIZER, "ノーマライザ", WS_CHILD | DS_CONTROL, 0, 0, 295, 239, "ＭＳ Ｐゴシック", 9,
     {{IDC_NORMALIZER_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 267, 11},
      {IDC_NORMALIZER_RIP_NOTE, WC_STATIC, "選択されているRIPの種類：APPEのときには\n設定できるオプションはありません。", SS_LEFT, 10, 7, 267, 30},
      {IDC_NORMALIZER_COMPRESSION_GROUP, WC_BUTTON, "圧縮形式", BS_GROUPBOX, 10, 40, 260, 72},
      {IDC_NORMALIZER_COLOR_LABEL, WC_STATIC, "カラーとグレー画像：", SS_LEFT, 20, 56, 90, 8},
      {IDC_NORMALIZER_COLOR, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 112, 54, 140, 80},
      {IDC_NORMALIZER_MONO_LABEL, WC_STATIC, "白黒画像：", SS_LEFT, 20, 74, 90, 8},
      {IDC_NORMALIZER_MONO, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 112, 72, 140, 80},
      {IDC_NORMALIZER_JPEG, WC_BUTTON, "PostScript中のJPEG画像はそのまま", BS_AUTOCHECKBOX | WS_TABSTOP, 20, 92, 200, 10},
      {IDC_NORMALIZER_FILE_LABEL, WC_STATIC, "ノーマライザ設定ファイル：", SS_LEFT, 10, 124, 100, 8},
      {IDC_NORMALIZER_FILE, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 112, 122, 140, 120}}},
};

} // namespace

// Registers the template on every call with no lookup. The 圧縮形式 group box runs from y 40 to 112
// and holds the colour, mono and JPEG rows (54 to 102); the settings-file row at 122 falls outside
// it.
void RegisterNormalizerPageResources() {
    // The RIP-type line and the APPE notice share the point 10,7, and neither is marked hidden in
    // the template.
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kNormalizerPage);
}

} // namespace varnex
