// Texts of the job window and the template of its job panel.

#include "resources/VarnexDialogs_JobWindow.h"

#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Job-window texts by id. IDS_SETTINGS_FILE_FILTER takes the extension twice through its two %s.
// With ".cps" it reads "Varnex設定ファイル (*.cps)|*.cps|すべてのファイル (*.*)|*.*||": description and pattern
// pairs separated by | and closed by ||, the form MFC file dialogs take.
const hv::StringResource kJobWindowStrings[] = {
    {IDS_PROFILE_EXTENSION, ".cps"},
    {IDS_PROFILE_NONE, "なし"},
    {IDS_SETTINGS_FILE_FILTER, "Varnex設定ファイル (*%s)|*%s|すべてのファイル (*.*)|*.*||"},
    {IDS_TYPE_POSTSCRIPT, "PostScript"},
    {IDS_TYPE_PDF, "PDF"},
    {IDS_TYPE_EPS, "EPS"},
    {IDS_TYPE_TIFF, "TIFF"},
    {IDS_TYPE_UNKNOWN, "不明"},
    {IDS_TYPE_MIXED, "-"},
    {IDS_TYPE_JPEG, "JPEG"},
    {IDS_JOB_SAVE_SETTINGS, "設定の保存"},
    {IDS_JOB_SETTINGS_FILE, "設定ファイルの作成..."},
    {IDS_JOB_PRINT, "プリント"},
    {IDS_JOB_OUTPUT_TO_FILE, "ファイルへ出力"},
    {IDS_JOB_SAME_SETTINGS, "以降のファイルを同じ設定でプリント"},
    {IDS_JOB_SAVE, "保存"},
    {IDS_JOB_NAME_AUTOMATIC, "自動取得"},
    {IDS_JOB_MODEL_CHANGED, "プリンタの機種が変更されたため一部の設定が変更されました。"},
};

// Read-only edits are used instead of statics and keep WS_TABSTOP and ES_AUTOHSCROLL. A long file
// name, address or job name can still be focused and scrolled, though not changed.
constexpr DWORD kReadOnlyEdit = ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// clang-format off
const hv::DialogTemplate kJobWindowDialogs[] = {
    {IDD_JOB_PANEL, "Quoril", WS_CHILD | WS_VISIBLE | WS_CAPTION | DS_CONTROL, 0, 0, 519, 69, "ＭＳ Ｐゴシック", 9,
     {{IDC_PANEL_FILE_LABEL, WC_STATIC, "ファイル ：", SS_LEFT, 8, 5, 30, 8},
      {IDC_PANEL_FILE_NAME, WC_EDIT, "", kReadOnlyEdit, 50, 5, 145, 12},
      {IDC_PANEL_SIZE_LABEL, WC_STATIC, "サイズ ：", SS_LEFT, 209, 5, 26, 8},
      {IDC_PANEL_SIZE, WC_STATIC, "スタティック", SS_LEFT | SS_CENTERIMAGE, 239, 5, 34, 8},
      {IDC_PANEL_TYPE_LABEL, WC_STATIC, "タイプ ：", SS_LEFT, 278, 5, 24, 8},
      {IDC_PANEL_TYPE, WC_STATIC, "スタティック", SS_LEFT, 305, 5, 34, 8},
      {IDC_PANEL_ABOUT, WC_BUTTON, "バージョン情報...", BS_PUSHBUTTON | WS_TABSTOP, 455, 2, 60, 14},
      {IDC_PANEL_BITMAP, WC_STATIC, "", SS_BITMAP | WS_DISABLED, 406, 6, 9, 11},
      {IDC_PANEL_PRINTER_LABEL, WC_STATIC, "プリンタ ：", SS_LEFT, 8, 22, 40, 8},
      {IDC_PANEL_DESTINATION, WC_COMBOBOX, "", CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 50, 20, 121, 150},
      {IDC_PANEL_SERVER_ADDRESS, WC_EDIT, "", kReadOnlyEdit, 178, 22, 67, 12},
      {IDC_PANEL_DESTINATION_SETTINGS, WC_BUTTON, "送信先設定...", BS_PUSHBUTTON | WS_TABSTOP, 255, 19, 70, 14},
      {IDC_PANEL_PROFILE_LABEL, WC_STATIC, "プロファイル：", SS_LEFT, 8, 39, 42, 8},
      {IDC_PANEL_PROFILE, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 50, 37, 194, 150},
      {IDC_PANEL_SERVER_SETTINGS, WC_BUTTON, "サーバー設定取得...", BS_PUSHBUTTON | WS_TABSTOP, 255, 36, 70, 14},
      {IDC_PANEL_JOB_NAME_BUTTON, WC_BUTTON, "ジョブ名...", BS_PUSHBUTTON | WS_TABSTOP, 7, 54, 35, 14},
      {IDC_PANEL_JOB_NAME_COLON, WC_STATIC, " ：", SS_LEFT, 42, 57, 8, 8},
      {IDC_PANEL_USE_SETTINGS, WC_BUTTON, "ファイル中の設定またはサーバの設定を使う", BS_AUTOCHECKBOX | WS_TABSTOP, 255, 56, 190, 10},
      {IDC_PANEL_JOB_NAME, WC_EDIT, "", kReadOnlyEdit, 50, 57, 194, 12},
      {IDC_PANEL_PRINT_ORDER, WC_BUTTON, "印刷順番設定...", BS_PUSHBUTTON | WS_TABSTOP, 334, 27, 64, 14}}},
};
// clang-format on

} // namespace

// The texts and the panel template each have their own check, so either one can be registered
// alone if only it is missing.
void RegisterJobWindowResources() {
    CString probe;
    // If IDS_JOB_SAVE_SETTINGS loads, the whole of kJobWindowStrings counts as registered; the
    // loaded text itself is never used.
    if (!hv::LoadModuleString(kModuleName, IDS_JOB_SAVE_SETTINGS, probe))
        hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kJobWindowStrings);
    // Registering a template again would replace the one an open dialog was made from.
    if (!hv::FindModuleDialogTemplate(kModuleName, IDD_JOB_PANEL))
        hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kJobWindowDialogs);
}

} // namespace varnex
