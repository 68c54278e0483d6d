// Texts of the settings files' messages.

#include "resources/VarnexStrings_Settings.h"

namespace varnex {

// FormatSettingsFileReport builds a report from these texts. It heads the report with FILE_REFUSED
// or FILE_PARTLY_READ and the path. It then adds up to ten issues, each wrapped in ISSUE_AT_LINE
// when its line is above 0. ISSUE_MORE follows with the remainder. For example, 13 issues show 10
// lines and then "ほか3件".
const hv::StringResource kSettingsStrings[] = {
    {IDS_SETTINGS_WRITE_FAILED, "ファイルの書き込みに失敗しました。"},
    {IDS_SETTINGS_RESTRICTED_DESTINATIONS, "制限ユーザは送信先設定を保存できません。"},
    {IDS_SETTINGS_RESTRICTED_PRINT, "制限ユーザは印刷設定を保存できません。"},
    {IDS_SETTINGS_FILE_REFUSED, "設定ファイル（%s）を読み込めませんでした。\nファイルは変更していません。"},
    {IDS_SETTINGS_FILE_PARTLY_READ,
     "設定ファイル（%s）の一部を読み込めませんでした。\n読み込めなかった内容は無視しました。"},
    {IDS_SETTINGS_ISSUE_AT_LINE, "%d行目: %s"},
    {IDS_SETTINGS_ISSUE_NO_HEADER, "先頭の2行に番号がありません。"},
    {IDS_SETTINGS_ISSUE_BAD_HEADER, "先頭の番号が数字ではありません。"},
    {IDS_SETTINGS_ISSUE_TOO_LARGE, "ファイルが大きすぎます。"},
    {IDS_SETTINGS_ISSUE_LINE_CUT, "「%s」が長すぎるため、途中で切りました。"},
    {IDS_SETTINGS_ISSUE_INVALID_TEXT, "「%s」にシフトJISではない文字があります。"},
    {IDS_SETTINGS_ISSUE_UNKNOWN_KEY, "不明な項目「%s」を無視しました。"},
    {IDS_SETTINGS_ISSUE_VALUE_REFUSED, "項目「%s」の値を設定できないため、無視しました。"},
    {IDS_SETTINGS_ISSUE_MISSING_SECTION, "「%s」セクションがありません。"},
    {IDS_SETTINGS_ISSUE_TRUNCATED, "ファイルが項目の途中で終わっています。"},
    {IDS_SETTINGS_ISSUE_STRAY_LINE, "どのセクションにも属さない行を無視しました。"},
    {IDS_SETTINGS_ISSUE_MORE, "ほか%d件"},
    {IDS_SETTINGS_ISSUE_UNREADABLE, "ファイルを読み込めません。"},
    {IDS_SETTINGS_CONTROL_CHARACTER, "改行やタブなどの制御文字を含む文字列は設定できません。"},
};
// 19 entries.
const std::size_t kSettingsStringCount = sizeof kSettingsStrings / sizeof kSettingsStrings[0];

} // namespace varnex
