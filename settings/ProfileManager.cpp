/*
 * Keeps one lazily created manager that holds the default settings, the current settings, the
 * destinations and the reports of the last two reads. LoadSettings reads the default file first,
 * then overlays the user file on those defaults; a failed user read leaves defaults and no
 * destinations. Each read shows the user a message when its report has something to say. Saving
 * writes the current settings and destinations with fixed header numbers. Option lists are built
 * from a copy of the current option record, optionally percent-escaped for a form.
 */
#include "settings/ProfileManager.h"

#include "optionmodel/OptionKeyCodec.h"
#include "platform/base/files.h"
#include "settings/SettingsMessage.h"

#include <cstring>

namespace {

CProfileManager* g_instance = nullptr;

// A file that could be read only in part, or not at all, is reported to the user; reading never
// changes it, so the user can mend or replace it.
void ReportFileIssues(const char* path, const SettingsFileReport& report) {
    // An empty text means nothing to say, and no box is shown. A refused file gets an error icon,
    // any other issue a warning.
    const CString text = FormatSettingsFileReport(path, report);
    if (!text.IsEmpty())
        settings::ShowMessage(text, report.refused ? MB_ICONERROR : MB_ICONWARNING);
}

} // namespace

CProfileManager* CProfileManager::GetInstance() {
    if (!g_instance)
        g_instance = new CProfileManager();
    return g_instance;
}

void CProfileManager::ReleaseInstance() {
    delete g_instance;
    g_instance = nullptr;
}

int CProfileManager::LoadDefaultFile(const char* path) {
    // Cleared first, so a missing file leaves an empty report rather than the one from an earlier
    // read.
    m_defaultReport = SettingsFileReport{};
    if (!path || !hv::IsFile(path))
        return 0;
    CDropKwdFileManager manager(&m_keys);
    CDropKwdSetting setting;
    const int result = manager.Load(&setting, path);
    m_defaultReport = manager.GetReport();
    ReportFileIssues(path, m_defaultReport);
    // Only the job settings of the default file are kept; its destinations are not used.
    if (result)
        m_defaultSettings = setting.m_printSetting;
    return result;
}

int CProfileManager::LoadUserFile(const char* path) {
    m_userReport = SettingsFileReport{};
    if (!path || !hv::IsFile(path))
        return 0;
    CDropKwdFileManager manager(&m_keys);
    CDropKwdSetting setting;
    // Seeded with the current settings, because Load keeps every option the file does not name.
    setting.m_printSetting = m_currentSettings;
    const int result = manager.Load(&setting, path);
    m_userReport = manager.GetReport();
    ReportFileIssues(path, m_userReport);
    if (result) {
        m_destinations = std::move(setting.m_destinations);
        m_currentSettings = setting.m_printSetting;
    }
    return result;
}

int CProfileManager::LoadSettings(const char* userFilePath, const char* defaultFilePath) {
    LoadDefaultFile(defaultFilePath);
    // The user file is read over the defaults, so options it does not name keep their default
    // values.
    m_currentSettings = m_defaultSettings;
    m_destinations.RemoveAll();
    const int result = LoadUserFile(userFilePath);
    if (!result) {
        m_currentSettings = m_defaultSettings;
        m_destinations.RemoveAll();
    }
    return result;
}

int CProfileManager::SaveSettingsFile(const char* path, const std::vector<std::string>& keys, int printSettings) {
    CDropKwdFileManager manager(&keys);
    CDropKwdSetting setting;
    setting.m_destinations.Copy(m_destinations);
    setting.m_printSetting = m_currentSettings;
    CFavoriteSetting favorite;
    // Every saved file gets the same three header numbers. Its option record is the current one.
    favorite.m_nHeader1 = 2;
    favorite.m_nHeader2 = 20;
    favorite.m_nHeader3 = 0;
    CopyPrintOptionRecord(favorite.m_option, m_currentSettings.m_option);
    setting.m_favorite = favorite;
    return manager.Save(&setting, path, printSettings);
}

int CProfileManager::GetOptionText(const char* key, char* value, ddb::CPrintOption* record, int parse) {
    if (!key || !record)
        return 0;
    // value must have room for kOptionValueSize bytes. The result is 1 whenever key and record are
    // given, whatever the conversion produced.
    ddb::ConvertPrintOptionValue(key, value, kOptionValueSize, *record, parse, 1);
    return 1;
}

// Printable ASCII other than "%", "&", "+" and "=" is kept. Any other byte becomes "%" plus two
// uppercase hex digits: "a=b" gives "a%3Db", and byte 0x82 gives "%82".
std::string CProfileManager::EscapeFormValue(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char b : text) {
        if (b >= 0x20 && b <= 0x7E && b != '%' && b != '&' && b != '+' && b != '=') {
            out.push_back(char(b));
        } else {
            out.push_back('%');
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 0x0F]);
        }
    }
    return out;
}

void CProfileManager::BuildOptionList(std::vector<std::string>& list, const std::vector<std::string>& keys,
                                      int escape) const {
    list.clear();
    // Works on a copy, so whatever the conversion does to the record leaves m_currentSettings
    // unchanged.
    ddb::CPrintOption record;
    CopyPrintOptionRecord(record, m_currentSettings.m_option);
    char value[kOptionValueSize];
    for (const std::string& key : keys) {
        // Cleared for every key, so a key without a text never carries the value of the key before it.
        value[0] = '\0';
        GetOptionText(key.c_str(), value, &record, 0);
        list.push_back(key + "=" + (escape ? EscapeFormValue(value) : std::string(value)));
    }
    const char* jobName = m_currentSettings.m_szJobName;
    // JOB_NAME always comes last, after the items of every key, and is escaped the same way.
    list.push_back(std::string("JOB_NAME=") + (escape ? EscapeFormValue(jobName) : std::string(jobName)));
}
