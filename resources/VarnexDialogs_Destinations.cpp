// Texts and templates of the destination dialogs, the printer choice, the profile download and the
// save-settings dialog.

#include "resources/VarnexDialogs_Destinations.h"

#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Maps each string id of the destination, printer and download dialogs to its Japanese text. The
// three download addresses each take two %s, the server first and then the name. The other formats
// take %s, %d or %u as written, and a caller must pass matching arguments. IDS_DOWNLOAD_DONE alone
// uses the positional inserts %1 and %2, so it needs FormatMessage-style formatting rather than
// printf-style Format. IDS_PRINTER_LIST_FAILED ends with two line breaks, so any text appended to
// it starts after a blank line.
const hv::StringResource kDestinationStrings[] = {
    {IDS_PROFILE_URL, "http://%s/cgi-bin/download.dll?Profile?%s&0"},
    {IDS_SPOT_URL, "http://%s/cgi-bin/download.dll?ColorProfile?%s"},
    {IDS_USER_SPOT_URL, "http://%s/cgi-bin/download.dll?SpotColorDataUser?%s"},
    {IDS_PROFILE_NAME_CHARS, "\\/*?\"<>|"},
    {IDS_SERVERINFO_EDIT_TITLE, "送信先編集"},
    {IDS_SERVERCFG_NO_DESTINATION, "送信先未設定"},
    {IDS_SERVERCFG_DELETE_CURRENT, "現在選択中の送信先です。\n削除してよろしいですか?"},
    {IDS_SERVERINFO_DUPLICATE, "送信先名称が既に存在する為、登録できません。"},
    {IDS_SERVERINFO_NO_NAME, "送信先の名前を設定してください。"},
    {IDS_SERVERINFO_NO_ADDRESS, "サーバーのアドレスを設定してください。"},
    {IDS_SERVERINFO_BAD_CHAR, "無効な文字があります。"},
    {IDS_PRINTER_LIST_FAILED, "プリンタ一覧の取得に失敗しました。\n\n"},
    {IDS_SELECT_PRINTER, "プリンタを選択してください"},
    {IDS_NO_PRINTERS, "サーバーに使用できるプリンタがありません。"},
    {IDS_PRINTER_NAME_REFUSED, "サーバーから受け取ったプリンタ名は使用できません。\n%s"},
    {IDS_PROFILEDL_NO_NAME, "プロファイル名が指定されていません。"},
    {IDS_PROFILEDL_NO_SERVER, "取得先サーバ名が指定されていません。"},
    {IDS_PROFILEDL_OVERWRITE, "プロファイル名\"%s\"は既に登録されています。上書きしますか？"},
    {IDS_PROFILEDL_BAD_NAME, "プロファイル名には次の文字は使えません。"},
    {IDS_PROFILEDL_ERROR_TITLE, "エラー"},
    {IDS_PROFILEDL_CONFIRM_TITLE, "確認"},
    {IDS_PROFILEDL_DONE_TITLE, "Profile Download"},
    {IDS_PROFILEDL_UNTITLED, "名称未設定"},
    {IDS_PROFILEDL_NONE, "なし"},
    {IDS_DOWNLOAD_DONE, "%1からプロファイル設定”%2”をダウンロードしました。"},
    {IDS_DOWNLOAD_FAILED, "プロファイル設定”%s”のダウンロードに失敗しました。"},
    {IDS_DOWNLOAD_WRITE_FAILED, "ファイルの書き込みに失敗しました。"},
    {IDS_DOWNLOAD_RESTRICTED, "制限ユーザはプロファイル設定ファイルを保存できません。"},
    {IDS_DOWNLOAD_NO_CONNECTION, "%sに接続できませんでした。"},
    {IDS_DOWNLOAD_OTHER_ERROR, "ダウンロードに失敗しました。（%d）"},
    {IDS_DOWNLOAD_REPORT, "%s: %s"},
    {IDS_DOWNLOAD_PROFILE_TITLE, "プロファイルダウンロード"},
    {IDS_DOWNLOAD_SPOT_TITLE, "特色データダウンロード"},
    {IDS_DOWNLOAD_BAD_NAME, "サーバーから受け取ったファイル名”%s”は使用できません。"},
    {IDS_DOWNLOAD_LIST_TOO_LONG, "サーバーから受け取ったファイル一覧が長すぎます。"},
    {IDS_DLPROGRESS_PROFILE, "プロファイル設定"},
    {IDS_DLPROGRESS_SPOT, "特色データ"},
    {IDS_DLPROGRESS_USER_SPOT, "ユーザー特色データ"},
    {IDS_DLPROGRESS_KB, "%uKB受信済み"},
    {IDS_DLPROGRESS_CANCELLING, "中止しています..."},
    {IDS_DLPROGRESS_PRINTERS, "プリンタ一覧"},
};

// Shared by the six popup dialogs of the table. WS_VISIBLE makes each one show as soon as it is
// created, and DS_MODALFRAME with WS_SYSMENU gives a framed caption with a close box. The save
// extension is a child and sets its own style instead.
constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
// LBS_NOTIFY makes the list box report selection changes and double clicks to its dialog. Both
// printer lists add LBS_SORT, so their item indexes follow alphabetical order, not the order of
// adding. The destination list of IDD_SERVER_CONFIG keeps insertion order.
constexpr DWORD kListStyle = LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
// These edits scroll sideways for long text and take tab focus. The port edit adds ES_NUMBER so
// only digits can be typed, and the password edit adds ES_PASSWORD so it shows masks instead of
// characters.
constexpr DWORD kEditStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// Each entry gives the id, caption, style, position, width and height in dialog units, then the
// font and point size, then its controls with id, class, text, style and rectangle. Statics with
// id -1 are labels that no code addresses. Layouts keep 7-unit margins: in IDD_SERVER_CONFIG, 214
// wide, the list runs from 7 to 145 and the buttons from 153 to 153 + 54 = 207, which is 214 - 7.
// The save extension is a DS_CONTROL child with no caption, placed inside another dialog.
const hv::DialogTemplate kDestinationDialogs[] = {
    {IDD_SERVER_CONFIG,
     "送信先設定",
     kDialogStyle,
     0,
     0,
     214,
     150,
     "MS UI Gothic",
     9,
     {{IDC_SERVERCFG_LIST, WC_LISTBOX, "", kListStyle, 7, 7, 138, 80},
      {IDC_SERVERCFG_ADD, WC_BUTTON, "追加...", BS_PUSHBUTTON | WS_TABSTOP, 153, 7, 54, 14},
      {IDC_SERVERCFG_EDIT, WC_BUTTON, "編集...", BS_PUSHBUTTON | WS_TABSTOP, 153, 25, 54, 14},
      {IDC_SERVERCFG_DELETE, WC_BUTTON, "削除", BS_PUSHBUTTON | WS_TABSTOP, 153, 43, 54, 14},
      {-1, WC_STATIC, "アドレス：", SS_LEFT, 7, 96, 40, 8},
      {IDC_SERVERCFG_ADDRESS, WC_EDIT, "", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP, 49, 94, 158, 12},
      {-1, WC_STATIC, "プリンタ：", SS_LEFT, 7, 112, 40, 8},
      {IDC_SERVERCFG_PRINTER, WC_EDIT, "", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP, 49, 110, 158, 12},
      {IDOK, WC_BUTTON, "閉じる", BS_DEFPUSHBUTTON | WS_TABSTOP, 153, 129, 54, 14}}},
    {IDD_SERVER_INFO,
     "送信先追加",
     kDialogStyle,
     0,
     0,
     232,
     166,
     "MS UI Gothic",
     9,
     {{-1, WC_STATIC, "送信先名称：", SS_LEFT, 7, 9, 62, 8},
      {IDC_SERVERINFO_NAME, WC_EDIT, "", kEditStyle, 72, 7, 153, 12},
      {-1, WC_STATIC, "サーバアドレス：", SS_LEFT, 7, 25, 62, 8},
      {IDC_SERVERINFO_ADDRESS, WC_EDIT, "", kEditStyle, 72, 23, 153, 12},
      {IDC_SERVERINFO_USE_PROXY, WC_BUTTON, "プロキシを使う", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 43, 100, 10},
      {IDC_SERVERINFO_PROXY_LABEL, WC_STATIC, "プロキシ：", SS_LEFT, 17, 59, 52, 8},
      {IDC_SERVERINFO_PROXY, WC_EDIT, "", kEditStyle, 72, 57, 95, 12},
      {IDC_SERVERINFO_PORT_LABEL, WC_STATIC, "ポート：", SS_LEFT, 172, 59, 26, 8},
      {IDC_SERVERINFO_PORT, WC_EDIT, "", kEditStyle | ES_NUMBER, 199, 57, 26, 12},
      {IDC_SERVERINFO_LOGIN_GROUP, WC_BUTTON, "", BS_GROUPBOX, 17, 74, 208, 64},
      {IDC_SERVERINFO_NEED_LOGIN, WC_BUTTON, "ユーザ認証が必要", BS_AUTOCHECKBOX | WS_TABSTOP, 24, 84, 110, 10},
      {IDC_SERVERINFO_USER_LABEL, WC_STATIC, "ログイン名：", SS_LEFT, 24, 101, 52, 8},
      {IDC_SERVERINFO_USER, WC_EDIT, "", kEditStyle, 79, 99, 139, 12},
      {IDC_SERVERINFO_PASSWORD_LABEL, WC_STATIC, "パスワード：", SS_LEFT, 24, 119, 52, 8},
      {IDC_SERVERINFO_PASSWORD, WC_EDIT, "", kEditStyle | ES_PASSWORD, 79, 117, 139, 12},
      {IDOK, WC_BUTTON, "設定", BS_DEFPUSHBUTTON | WS_TABSTOP, 117, 145, 52, 14},
      {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 173, 145, 52, 14}}},
    {IDD_SELECT_PRINTER,
     "プリンタ選択",
     kDialogStyle,
     0,
     0,
     200,
     130,
     "MS UI Gothic",
     9,
     {{IDC_SELPRINTER_LIST, WC_LISTBOX, "", kListStyle | LBS_SORT, 7, 7, 186, 80},
      {IDC_SELPRINTER_STATUS, WC_STATIC, "サーバーからプリンタの情報を取得中です。", SS_LEFT, 7, 92, 186, 8},
      {IDOK, WC_BUTTON, "設定", BS_DEFPUSHBUTTON | WS_TABSTOP, 85, 109, 52, 14},
      {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 141, 109, 52, 14}}},
    {IDD_PROFILE_DOWNLOAD,
     "取得プロファイル指定",
     kDialogStyle,
     0,
     0,
     232,
     70,
     "MS UI Gothic",
     9,
     {{-1, WC_STATIC, "プロファイル名：", SS_LEFT, 7, 9, 70, 8},
      {IDC_PROFILEDL_NAME, WC_EDIT, "", kEditStyle, 80, 7, 145, 12},
      {-1, WC_STATIC, "取得先サーバ名：", SS_LEFT, 7, 27, 70, 8},
      {IDC_PROFILEDL_SERVER, WC_EDIT, "", kEditStyle, 80, 25, 145, 12},
      {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 117, 49, 52, 14},
      {IDCANCEL, WC_BUTTON, "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, 173, 49, 52, 14}}},
    {IDD_DOWNLOAD_PROGRESS,
     "ダウンロード中",
     kDialogStyle,
     0,
     0,
     219,
     50,
     "MS UI Gothic",
     9,
     {{-1, WC_STATIC, "データ：", SS_LEFT, 7, 8, 34, 8},
      {IDC_DLPROGRESS_FILE, WC_STATIC, "", SS_LEFTNOWORDWRAP, 43, 8, 169, 8},
      {-1, WC_STATIC, "受信：", SS_LEFT, 7, 21, 34, 8},
      {IDC_DLPROGRESS_SIZE, WC_STATIC, "", SS_LEFTNOWORDWRAP, 43, 21, 169, 8},
      {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 162, 31, 50, 14}}},
    {IDD_PROFILE_SELECT_PRINTER,
     "プリンタ選択",
     kDialogStyle,
     0,
     0,
     180,
     120,
     "MS UI Gothic",
     9,
     {{IDC_PROFILESEL_LIST, WC_LISTBOX, "", kListStyle | LBS_SORT, 7, 7, 166, 84},
      {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 65, 99, 52, 14},
      {IDCANCEL, WC_BUTTON, "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, 121, 99, 52, 14}}},
    // The extension of the save dialog: the check boxes below the standard controls.
    {IDD_KWD_SAVE_EXTENSION,
     "",
     DS_CONTROL | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
     0,
     0,
     260,
     30,
     "MS UI Gothic",
     9,
     {{IDC_KWDSAVE_DIRECT, WC_BUTTON, "設定ウィンドウを出さずに印刷", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 3, 246, 10},
      {IDC_KWDSAVE_ORDER, WC_BUTTON, "印刷順番設定ウィンドウを出さずに印刷", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 16, 246,
       10}}},
};

} // namespace

// Strings and templates are each registered only when their check finds something missing. So a
// second call, after everything is registered, adds nothing and leaves open dialogs with the
// templates they were made from.
void RegisterDestinationResources() {
    // Only whether the load succeeds matters; the text loaded into probe is never read.
    CString probe;
    // One string stands for the whole table. If IDS_SERVERINFO_EDIT_TITLE is found, all of
    // kDestinationStrings counts as registered and nothing is added.
    if (!hv::LoadModuleString(kModuleName, IDS_SERVERINFO_EDIT_TITLE, probe))
        hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kDestinationStrings);
    // Registering a template again would replace the one an open dialog was made from.
    for (const hv::DialogTemplate& t : kDestinationDialogs) {
        // Unlike the strings, every template id is checked, so a missing template is caught even
        // when the others are present. The first missing id triggers registration.
        if (!hv::FindModuleDialogTemplate(kModuleName, t.id)) {
            // Registers the whole array of seven templates in one call, including any that were
            // already found.
            hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kDestinationDialogs);
            // Ends the loop so the array is registered at most once per call.
            break;
        }
    }
}

} // namespace varnex
