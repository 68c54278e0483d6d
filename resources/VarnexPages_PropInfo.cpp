// clang-format off
#include "resources/VarnexPages_PropInfo.h"

#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "resources/VarnexPictures.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Pages are child windows embedded in the property sheet; DS_CONTROL lets tab and mnemonic keys
// move between the page and the sheet around it.
constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL;
// Both templates below share this font at size 9.
constexpr const char* kPageFont = "ＭＳ Ｐゴシック";
constexpr DWORD kLabel = SS_LEFT;
// SS_NOPREFIX shows an ampersand in a value such as a file or owner name as a literal character,
// not as a mnemonic underline. SS_LEFTNOWORDWRAP clips a long value at the 208-unit width instead
// of wrapping it onto the next row, 12 units lower.
constexpr DWORD kValue = SS_LEFT | SS_NOPREFIX | SS_LEFTNOWORDWRAP;
// Read-only, but with a border and a tab stop, so the text can still be focused, scrolled and
// selected. The job name box leaves out ES_READONLY and is the only editable field on the job
// page.
constexpr DWORD kReadOnlyEdit = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP;
// Icons centred in their 14 by 12 boxes.
constexpr DWORD kIcon = SS_ICON | SS_CENTERIMAGE;

// Two templates in one array: the job information page and the template information page. The nine
// status icons stand 16 units apart from x 80, so the ninth starts at 80 + 8 × 16 = 208.
// ES_WANTRETURN makes Enter add a line to the comment instead of pressing the sheet's default
// button.
const hv::DialogTemplate kTemplates[] = {
    {IDD_PROP_INFO, "ジョブ情報", kPageStyle, 0, 0, 295, 239, kPageFont, 9, {
        {IDC_INFO_JOBNAME_LABEL, WC_STATIC, "ジョブ名 :", kLabel, 7, 9, 70, 9},
        {IDC_INFO_JOBNAME, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 80, 7, 208, 12},
        {IDC_INFO_FILENAME_LABEL, WC_STATIC, "ファイル名 :", kLabel, 7, 23, 70, 9},
        {IDC_INFO_FILENAME, WC_EDIT, "", kReadOnlyEdit, 80, 21, 208, 12},
        {IDC_INFO_PAPER_LABEL, WC_STATIC, "用紙サイズ :", kLabel, 7, 37, 70, 9},
        {IDC_INFO_PAPER, WC_STATIC, "", kValue, 80, 37, 208, 9},
        {IDC_INFO_PAGES_LABEL, WC_STATIC, "ページ数 :", kLabel, 7, 49, 70, 9},
        {IDC_INFO_PAGES, WC_STATIC, "", kValue, 80, 49, 208, 9},
        {IDC_INFO_OWNER_LABEL, WC_STATIC, "所有者 :", kLabel, 7, 61, 70, 9},
        {IDC_INFO_OWNER, WC_STATIC, "", kValue, 80, 61, 208, 9},
        {IDC_INFO_FILETYPE_LABEL, WC_STATIC, "ファイルタイプ :", kLabel, 7, 73, 70, 9},
        {IDC_INFO_FILETYPE, WC_STATIC, "", kValue, 80, 73, 208, 9},
        {IDC_INFO_RECEIVED_LABEL, WC_STATIC, "受信日時 :", kLabel, 7, 85, 70, 9},
        {IDC_INFO_RECEIVED, WC_STATIC, "", kValue, 80, 85, 208, 9},
        {IDC_INFO_OUTPUT_LABEL, WC_STATIC, "出力日時 :", kLabel, 7, 97, 70, 9},
        {IDC_INFO_OUTPUT, WC_STATIC, "", kValue, 80, 97, 208, 9},
        {IDC_INFO_FILESIZE_LABEL, WC_STATIC, "ファイルサイズ :", kLabel, 7, 109, 70, 9},
        {IDC_INFO_FILESIZE, WC_STATIC, "", kValue, 80, 109, 208, 9},
        {IDC_INFO_APPLICATION_LABEL, WC_STATIC, "アプリケーション :", kLabel, 7, 121, 70, 9},
        {IDC_INFO_APPLICATION, WC_STATIC, "", kValue, 80, 121, 208, 9},
        {IDC_INFO_PRINTER_LABEL, WC_STATIC, "受信論理プリンタ :", kLabel, 7, 133, 70, 9},
        {IDC_INFO_PRINTER, WC_STATIC, "", kValue, 80, 133, 208, 9},
        {IDC_INFO_TEMPLATE_LABEL, WC_STATIC, "テンプレート :", kLabel, 7, 145, 70, 9},
        {IDC_INFO_TEMPLATE, WC_STATIC, "", kValue, 80, 145, 208, 9},
        {IDC_INFO_JOBID_LABEL, WC_STATIC, "ジョブID :", kLabel, 7, 157, 70, 9},
        {IDC_INFO_JOBID, WC_STATIC, "", kValue, 80, 157, 208, 9},
        {IDC_INFO_JDF_LABEL, WC_STATIC, "JDFジョブ :", kLabel, 7, 171, 70, 9},
        {IDC_INFO_JDF, WC_BUTTON, "ジョブ情報を表示...", BS_PUSHBUTTON | WS_TABSTOP, 80, 168, 90, 14},
        {IDC_INFO_SEPARATOR, WC_STATIC, "", SS_ETCHEDHORZ, 7, 186, 281, 1},
        {IDC_INFO_STATUS_LABEL, WC_STATIC, "ステータス :", kLabel, 7, 193, 70, 9},
        {IDC_INFO_STATUS, WC_EDIT, "", ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL | WS_BORDER,
         80, 191, 153, 28},
        {IDC_INFO_DETAIL, WC_BUTTON, "詳細...", BS_PUSHBUTTON | WS_TABSTOP, 238, 191, 50, 14},
        {IDC_INFO_ICON1, WC_STATIC, "", kIcon, 80, 223, 14, 12},
        {IDC_INFO_ICON2, WC_STATIC, "", kIcon, 96, 223, 14, 12},
        {IDC_INFO_ICON3, WC_STATIC, "", kIcon, 112, 223, 14, 12},
        {IDC_INFO_ICON4, WC_STATIC, "", kIcon, 128, 223, 14, 12},
        {IDC_INFO_ICON5, WC_STATIC, "", kIcon, 144, 223, 14, 12},
        {IDC_INFO_ICON6, WC_STATIC, "", kIcon, 160, 223, 14, 12},
        {IDC_INFO_ICON7, WC_STATIC, "", kIcon, 176, 223, 14, 12},
        {IDC_INFO_ICON8, WC_STATIC, "", kIcon, 192, 223, 14, 12},
        {IDC_INFO_ICON9, WC_STATIC, "", kIcon, 208, 223, 14, 12},
    }},
    {IDD_PROP_INFO_TEMP, "情報", kPageStyle, 0, 0, 295, 239, kPageFont, 9, {
        {IDC_INFO_TEMP_NAME_LABEL, WC_STATIC, "名前：", kLabel, 7, 9, 50, 9},
        {IDC_INFO_TEMP_NAME, WC_EDIT, "", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP, 60, 7, 228, 12},
        {IDC_INFO_TEMP_COMMENT_LABEL, WC_STATIC, "コメント：", kLabel, 7, 25, 50, 9},
        {IDC_INFO_TEMP_COMMENT, WC_EDIT, "",
         ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 60, 23, 228, 80},
    }},
};

// printf formats: the output progress takes two longs, sheet then copy, so 12 and 2 give "12枚目 2部目
// 出力済み". The weight format takes an int, so 80 gives "80gsm".
const hv::StringResource kStrings[] = {
    {IDS_INFO_MAIL_NOTIFIED, "メール通知しました"},
    {IDS_INFO_OUTPUT_PROGRESS, "%ld枚目 %ld部目 出力済み"},
    {IDS_INFO_UNKNOWN, "<不明>"},
    {IDS_INFO_NO_DETAIL, "エラー詳細情報がありません。"},
    {IDS_INFO_JDF_TITLE, "JDFジョブ情報"},
    {IDS_STOCK_NAME, "ストック名"},
    {IDS_STOCK_SIZE, "サイズ"},
    {IDS_STOCK_COLOR, "色"},
    {IDS_STOCK_TYPE, "タイプ"},
    {IDS_STOCK_SHEETS, "1組の枚数"},
    {IDS_STOCK_PUNCHED, "穴あき"},
    {IDS_STOCK_WEIGHT, "坪量"},
    {IDS_STOCK_COATED_SIDE, "コート面"},
    {IDS_STOCK_COATING, "コートのタイプ"},
    {IDS_STOCK_WEIGHT_FORMAT, "%dgsm"},
};

} // namespace

// Templates are registered only while IDD_PROP_INFO is not yet found in kModuleName. The check
// looks at the first template alone, so both templates are skipped together on a later call. The
// strings and pictures are registered on every call.
void RegisterPropInfoPageResources() {
    if (!hv::FindModuleDialogTemplate(kModuleName, IDD_PROP_INFO))
        hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kTemplates);
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kStrings);
    RegisterPictures();
}

} // namespace varnex
