// Texts and templates of the sending, the start window, the print-order and the job-name dialogs.

#include "resources/VarnexDialogs_Sending.h"

#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/listview.h"
#include "resources/VarnexPictures.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Sending and file-list texts by id. IDS_OPEN_FILTER is split over two literals that the compiler
// joins into one string of description|pattern pairs ending in ||, and one pattern may list
// several extensions separated by ;. The progress formats take two unsigned values: the amount
// sent, then the total. IDS_JOBNAME_TOO_LONG takes the byte limit as an int.
const hv::StringResource kSendingStrings[] = {
    {IDS_OPEN_FILTER, "すべてのファイル (*.*)|*.*|PostScript (*.ps)|*.ps|EPS (*.eps)|*.eps|PDF (*.pdf)|*.pdf|TIFF "
                      "(*.tif;*.tiff)|*.tif;*.tiff|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg||"},
    {IDS_COLUMN_NAME, "名前"},
    {IDS_COLUMN_TIME, "更新日時"},
    {IDS_COLUMN_TYPE, "種類"},
    {IDS_COLUMN_SIZE, "サイズ"},
    {IDS_COLUMN_FOLDER, "パス名"},
    {IDS_PROGRESS_MB, "%uMB/%uMB送信済み"},
    {IDS_PROGRESS_KB, "%uKB/%uKB送信済み"},
    {IDS_SEND_NETWORK_ERROR, "ネットワーク異常が発生しました。"},
    {IDS_SEND_SERVER_ERROR, "サーバー異常が発生しました。"},
    {IDS_SEND_PRINTER_REFUSED, "プリンタ名がサーバーの接続プリンタと一致しません。"},
    {IDS_OPEN_TITLE, "ファイル選択"},
    {IDS_SEND_NO_DESTINATION, "送信先「%s」が見つかりません。送信先を確認してください。\n何も送信していません。"},
    {IDS_JOBNAME_TOO_LONG, "%dbyte以内で指定してください。"},
};

// Base style of the four templates, without WS_VISIBLE. Only IDD_PROGRESS adds it and so shows on
// creation, and IDD_PRINT_ORDER adds WS_THICKFRAME so its frame can be dragged to resize. The
// start window also takes WS_EX_ACCEPTFILES, so files can be dropped on it.
constexpr DWORD kModalStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// clang-format off
const hv::DialogTemplate kSendingDialogs[] = {
    {IDD_PROGRESS, "送信中", kModalStyle | WS_VISIBLE, 0, 0, 219, 71, "MS UI Gothic", 9,
     {{-1, WC_STATIC, "ファイル：", SS_LEFT, 7, 8, 34, 8},
      {IDC_PROGRESS_FILE_NAME, WC_STATIC, "ファイル名", SS_LEFTNOWORDWRAP, 43, 8, 169, 8},
      {-1, WC_STATIC, "サイズ：", SS_LEFT, 7, 21, 34, 8},
      {IDC_PROGRESS_SIZE, WC_STATIC, "ファイルサイズ", SS_LEFTNOWORDWRAP, 43, 21, 169, 8},
      {IDC_PROGRESS_BAR, PROGRESS_CLASS, "", WS_BORDER, 7, 35, 149, 12},
      {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 162, 34, 50, 14},
      {IDC_PROGRESS_COUNTER, WC_STATIC, "[ 1 / 5 ]", SS_CENTER, 7, 55, 205, 8}}},
    {IDD_FILE_INPUT, "ファイル選択", kModalStyle, 0, 0, 179, 65, "MS UI Gothic", 9,
     {{IDI_PROGRAM, WC_STATIC, "#528", SS_ICON, 7, 8, 20, 20}, // the program's icon
      {-1, WC_STATIC, "[ファイル選択]ボタンで印刷するファイルを選択するか、印刷するファイルをドロップしてください",
       SS_LEFT, 34, 8, 138, 28},
      {IDOK, WC_BUTTON, "ファイル選択", BS_DEFPUSHBUTTON | WS_TABSTOP, 66, 44, 52, 14},
      {IDCANCEL, WC_BUTTON, "終了", BS_PUSHBUTTON | WS_TABSTOP, 122, 44, 50, 14}},
     WS_EX_ACCEPTFILES},
    {IDD_PRINT_ORDER, "印刷順番設定", kModalStyle | WS_THICKFRAME, 0, 0, 380, 190, "MS UI Gothic", 9,
     {{IDC_ORDER_LIST, WC_LISTVIEW, "", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 5, 5, 311, 180},
      {IDC_ORDER_ADD, WC_BUTTON, "追加...", BS_PUSHBUTTON | WS_TABSTOP, 325, 5, 50, 14},
      {IDC_ORDER_DELETE, WC_BUTTON, "削除", BS_PUSHBUTTON | WS_TABSTOP, 325, 22, 50, 14},
      {IDC_ORDER_UP, WC_BUTTON, "上へ", BS_PUSHBUTTON | WS_TABSTOP, 325, 54, 50, 14},
      {IDC_ORDER_DOWN, WC_BUTTON, "下へ", BS_PUSHBUTTON | WS_TABSTOP, 325, 71, 50, 14},
      {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 325, 154, 50, 14},
      {IDCANCEL, WC_BUTTON, "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, 325, 171, 50, 14}}},
    {IDD_JOB_NAME, "ジョブ名の指定", kModalStyle, 0, 0, 187, 85, "MS UI Gothic", 9,
     {{IDC_JOBNAME_AUTOMATIC, WC_BUTTON, "自動取得", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 12, 10, 120, 10},
      {IDC_JOBNAME_TYPED, WC_BUTTON, "ジョブ名を入力する", BS_AUTORADIOBUTTON, 12, 25, 120, 10},
      {-1, WC_STATIC, "ジョブ名 ：", SS_LEFT, 24, 43, 38, 8},
      {IDC_JOBNAME_EDIT, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, 64, 41, 114, 13},
      {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 74, 64, 50, 14},
      {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 128, 64, 50, 14}}},
};
// clang-format on

} // namespace

// Registers the pictures first, then the strings and templates, each behind a check, so repeated
// calls add nothing that is already present.
void RegisterSendingResources() {
    // The start window's icon static names its image by the text "#528", resource number 528,
    // which is IDI_PROGRAM. That picture has to be registered for the static to show it.
    RegisterPictures(); // the program's icon of the start window among them
    CString probe;
    // IDS_PROGRESS_MB stands for the whole table; the loaded text is discarded.
    if (!hv::LoadModuleString(kModuleName, IDS_PROGRESS_MB, probe))
        hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kSendingStrings);
    // Registering a template again would replace the one an open dialog was made from.
    if (!hv::FindModuleDialogTemplate(kModuleName, IDD_PROGRESS))
        hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kSendingDialogs);
}

} // namespace varnex
