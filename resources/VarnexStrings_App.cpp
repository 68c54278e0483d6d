// Texts of the application object, its start-up and its command line.

#include "resources/VarnexStrings_App.h"

namespace varnex {

// Some entries are fixed names rather than messages: command-line switches, a folder, file
// extensions and a default file name. The English set leaves these out. IDS_APP_USER_FILE_MISSING
// takes two %s arguments in the same order in both languages. In IDS_APP_DROP_LIST_DAMAGED the
// adjacent literals "%" and "s" join into one ordinary %s.
const hv::StringResource kAppStrings[] = {
    {IDS_APP_SWITCH_DIRECT, "Direct"},
    {IDS_APP_SWITCH_SETTING, "Setting="},
    {IDS_APP_SWITCH_ORDER, "Order"},
    {IDS_APP_COMPANY_FOLDER, "Halvern\\Tarnet"},
    {IDS_APP_INI_EXTENSION, ".INI"},
    {IDS_APP_DEFAULT_FILE_NAME, "default"},
    {IDS_APP_TITLE, "Varnex ZT-PW4410シリーズ"},
    {IDS_APP_SETTINGS_EXTENSION, ".vxC"},
    {IDS_APP_FILES_NOT_FOUND, "%s が見つかりませんでした"},
    {IDS_APP_NAME_SEPARATOR, "、"},
    {IDS_APP_NOT_FOUND_LIMIT, "512"},
    {IDS_APP_IS_FOLDER, "%s はフォルダです。印刷できません。"},
    {IDS_APP_USER_FILE_MISSING, "Varnex%s設定ファイル（%s）が見つかりません。デフォルト設定を適用します。"},
    {IDS_APP_DEFAULT_FILE_MISSING, "デフォルトファイルが存在しません。\n[%s]\nファイルを確認してください。"},
    {IDS_APP_DROP_LIST_DAMAGED,
     "ドロップされたファイルの一覧（%"
     "s）が壊れているため、ファイルを追加できませんでした。\n一覧のファイルは削除していません。"},
    {IDS_APP_OWN_SETTINGS_FILE_REFUSED,
     "%s は起動時に読み込まれる設定ファイルのため、設定ファイルの作成では保存できません。\n"
     "別のファイル名を指定してください。"},
};
// 16 entries, taken from the array's size so that the count follows any added line.
const std::size_t kAppStringCount = sizeof kAppStrings / sizeof kAppStrings[0];

// Each text keeps the same placeholders, in the same order, as the Japanese text with its id, so
// one set of format arguments fits both. The separator ", " here replaces "、" in the Japanese set.
// Ids not listed have only their Japanese text.
const hv::StringResource kAppStringsEnglish[] = {
    {IDS_APP_TITLE, "Varnex ZT-PW4410 Series"},
    {IDS_APP_FILES_NOT_FOUND, "%s could not be found."},
    {IDS_APP_NAME_SEPARATOR, ", "},
    {IDS_APP_IS_FOLDER, "%s is a folder. It cannot be printed."},
    {IDS_APP_USER_FILE_MISSING, "The Varnex%s settings file (%s) cannot be found. The default settings are applied."},
    {IDS_APP_DEFAULT_FILE_MISSING, "The default file does not exist.\n[%s]\nPlease check the file."},
    {IDS_APP_DROP_LIST_DAMAGED,
     "The list of dropped files (%s) is damaged, so no file was added from it.\nThe list file was not deleted."},
    {IDS_APP_OWN_SETTINGS_FILE_REFUSED,
     "%s is the settings file that is read at start-up, so a settings file cannot be created over it.\n"
     "Please specify another file name."},
};
// 8 entries.
const std::size_t kAppStringEnglishCount = sizeof kAppStringsEnglish / sizeof kAppStringsEnglish[0];

} // namespace varnex
