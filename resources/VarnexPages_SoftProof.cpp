// clang-format off

#include "resources/VarnexPages_SoftProof.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Drop-down lists accept no typing. The height each one gets in the template (60, 80 or 120) is
// the room for its opened list, not the size of the closed box.
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// The resolution edit adds ES_NUMBER, so only digits can be typed, which matches its whole-number
// range of 1 to 1200. The folder edit adds WS_GROUP, which ends the radio group of the two export
// targets placed just before it, and ES_AUTOHSCROLL lets a long path scroll inside its 135 units.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// Three parts under the RIP-type line: the preflight, the saving of the RIP result and the export
// of the PDF before the RIP. Each radio group ends at the next control marked WS_GROUP; the two
// export targets stand one above the other with the folder and the destination beside them.
const hv::DialogTemplate kSoftProofPage[] = {
    {IDD_PROP_SOFTPROOF, "プリフライト", WS_CHILD | DS_CONTROL, 0, 0, 295, 327, "ＭＳ Ｐゴシック", 9,
     {{IDC_SOFTPROOF_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 267, 10},
      {IDC_SOFTPROOF_KIND_LABEL, WC_STATIC, "プリフライトの指定 :", SS_LEFT, 10, 24, 150, 8},
      {IDC_SOFTPROOF_KIND_NONE, WC_BUTTON, "しない", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 20, 38, 60, 10},
      {IDC_SOFTPROOF_KIND_PS, WC_BUTTON, "PSプリフライト", BS_AUTORADIOBUTTON, 85, 38, 80, 10},
      {IDC_SOFTPROOF_KIND_PDF, WC_BUTTON, "PDFプリフライト", BS_AUTORADIOBUTTON, 170, 38, 90, 10},
      {IDC_SOFTPROOF_PS_ITEM_LABEL, WC_STATIC, "PSプリフライト-処理項目 :", SS_LEFT | WS_GROUP, 20, 57, 118, 8},
      {IDC_SOFTPROOF_PS_ITEM, WC_COMBOBOX, "", kCombo, 140, 55, 140, 60},
      {IDC_SOFTPROOF_PDF_ITEM_LABEL, WC_STATIC, "PDFプリフライト-処理項目 :", SS_LEFT, 20, 75, 118, 8},
      {IDC_SOFTPROOF_PDF_ITEM, WC_COMBOBOX, "", kCombo, 140, 73, 140, 60},
      {IDC_SOFTPROOF_PDF_PROFILE_LABEL, WC_STATIC, "PDFプリフライト-プロファイル :", SS_LEFT, 20, 93, 118, 8},
      {IDC_SOFTPROOF_PDF_PROFILE, WC_COMBOBOX, "", kCombo, 140, 91, 140, 120},
      {IDC_SOFTPROOF_LINE_PREFLIGHT, WC_STATIC, "", SS_ETCHEDHORZ, 7, 112, 281, 1},
      {IDC_SOFTPROOF_SAVE_LABEL, WC_STATIC, "RIP後のデータをファイルに保存 :", SS_LEFT, 10, 121, 150, 8},
      {IDC_SOFTPROOF_SAVE_NONE, WC_BUTTON, "しない", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 20, 135, 60, 10},
      {IDC_SOFTPROOF_SAVE_TIFF, WC_BUTTON, "TIFFで保存する", BS_AUTORADIOBUTTON, 85, 135, 80, 10},
      {IDC_SOFTPROOF_SAVE_PDF, WC_BUTTON, "PDFで保存する", BS_AUTORADIOBUTTON, 170, 135, 90, 10},
      {IDC_SOFTPROOF_SAVE_AS_TIFF, WC_BUTTON, "TIFFファイルで保存する", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 20, 151, 150, 10},
      {IDC_SOFTPROOF_RESOLUTION_LABEL, WC_STATIC, "解像度 :", SS_LEFT, 20, 170, 50, 8},
      {IDC_SOFTPROOF_RESOLUTION, WC_EDIT, "", kEdit | ES_NUMBER, 75, 168, 30, 12},
      {IDC_SOFTPROOF_RESOLUTION_UNIT, WC_STATIC, "dpi", SS_LEFT, 109, 170, 20, 8},
      {IDC_SOFTPROOF_RESOLUTION_RANGE, WC_STATIC, "(1～1200)", SS_LEFT, 132, 170, 60, 8},
      {IDC_SOFTPROOF_WORK_PATH_LABEL, WC_STATIC, "保存先 :", SS_LEFT, 20, 187, 50, 8},
      {IDC_SOFTPROOF_WORK_PATH, WC_STATIC, "", SS_LEFT, 75, 187, 205, 8},
      {IDC_SOFTPROOF_LINE_SAVE, WC_STATIC, "", SS_ETCHEDHORZ, 7, 205, 281, 1},
      {IDC_SOFTPROOF_EXPORT, WC_BUTTON, "RIP前のPDFをエクスポートする", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 215, 180, 10},
      {IDC_SOFTPROOF_EXPORT_ITEM_LABEL, WC_STATIC, "処理項目 :", SS_LEFT, 20, 233, 70, 8},
      {IDC_SOFTPROOF_EXPORT_ITEM, WC_COMBOBOX, "", kCombo, 95, 231, 135, 60},
      {IDC_SOFTPROOF_TARGET_LABEL, WC_STATIC, "エクスポート先 :", SS_LEFT, 20, 251, 100, 8},
      {IDC_SOFTPROOF_TARGET_FOLDER, WC_BUTTON, "フォルダ指定", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 30, 266, 62, 10},
      {IDC_SOFTPROOF_TARGET_DESTINATION, WC_BUTTON, "保存先指定", BS_AUTORADIOBUTTON, 30, 286, 62, 10},
      {IDC_SOFTPROOF_FOLDER, WC_EDIT, "", kEdit | WS_GROUP, 95, 265, 135, 12},
      {IDC_SOFTPROOF_BROWSE, WC_BUTTON, "選択...", BS_PUSHBUTTON | WS_TABSTOP, 235, 264, 45, 14},
      {IDC_SOFTPROOF_DESTINATION, WC_COMBOBOX, "", kCombo, 95, 284, 135, 80}}},
};

// The resolution message takes its two bounds with %d. Each folder message names one rule that a
// folder name breaks: a character from the listed set, a path without a drive, a reserved name, a
// space at either end, or a dot at the end. The escaped \" in the character message shows as a
// double quote. The no-destination message points to the settings where destinations are
// registered.
const hv::StringResource kSoftProofStrings[] = {
    {IDS_SOFTPROOF_RESOLUTION_RANGE, "解像度は%d～%dを指定してください。"},
    {IDS_SOFTPROOF_CHOOSE_FOLDER, "フォルダ選択"},
    {IDS_SOFTPROOF_NO_FOLDER, "フォルダを指定してください。"},
    {IDS_SOFTPROOF_NO_DESTINATION, "保存先を指定してください。（保存先は、保存・接続先設定の管理から登録できます。）"},
    {IDS_SOFTPROOF_FOLDER_CHARACTERS, "フォルダ名に : ; , * ? \" < > | は使えません。"},
    {IDS_SOFTPROOF_FOLDER_DRIVE, "フォルダ名にはドライブ名を含めたパスを指定してください。"},
    {IDS_SOFTPROOF_FOLDER_RESERVED, "そのフォルダ名は使えません。"},
    {IDS_SOFTPROOF_FOLDER_SPACE, "フォルダ名の先頭あるいは末尾にスペースを使用することはできません。"},
    {IDS_SOFTPROOF_FOLDER_DOT, "フォルダ名の末尾に\".\"を使用することはできません。"},
};

} // namespace

// Registers the template and then the strings. No picture registration follows, unlike on the
// special page, because none of this page's items is an icon.
void RegisterSoftProofPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kSoftProofPage);
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kSoftProofStrings);
}

} // namespace varnex
