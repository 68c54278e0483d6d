#pragma once
// The one settings manager of the program: the current settings that the job window edits and sending
// uses, the settings of the default file, and the destinations. It loads the default and the user
// settings files at start-up, saves settings files for the job window, and builds the option list that
// every upload carries.

#include "platform/base/CString.h"
#include "settings/DropKwdFileManager.h"
#include "settings/PrintSetting.h"

#include <string>
#include <string_view>
#include <vector>

class CProfileManager {
public:
    static constexpr std::size_t kOptionValueSize = 600;

    CProfileManager() = default;
    virtual ~CProfileManager() = default;

    // The manager, created on first use; ReleaseInstance deletes it (user-interface thread only).
    static CProfileManager* GetInstance();
    static void ReleaseInstance();

    // Default file, then the user file over it; the destinations are the user file's alone. 1 when the
    // user file was read; otherwise the current settings are the default file's and there are none.
    int LoadSettings(const char* userFilePath, const char* defaultFilePath);
    // 1 when the file was read into the default settings (which are otherwise unchanged).
    int LoadDefaultFile(const char* path);
    // 1 when the file was read over the current settings and its destinations replaced the array.
    int LoadUserFile(const char* path);
    // Writes the current settings and destinations with keys as the option line; printSettings picks the
    // failure text. 1 when the file was written; 0 after the failure was shown (the old file is intact).
    int SaveSettingsFile(const char* path, const std::vector<std::string>& keys, int printSettings);

    void SetUserFilePath(const char* path) { m_strUserFilePath = path; }
    CString GetUserFilePath() const { return m_strUserFilePath; }
    void SetDefaultFilePath(const char* path) { m_strDefaultFilePath = path; }
    CString GetDefaultFilePath() const { return m_strDefaultFilePath; }

    // The key's value text (external numbering) into a buffer of kOptionValueSize bytes; a key without
    // text leaves the buffer as it was. 1 for a non-null key and record.
    static int GetOptionText(const char* key, char* value, ddb::CPrintOption* record, int parse);
    // Form-body escape byte by byte: 0x20..0x7E stay except "%", "&", "+", "="; every other byte becomes
    // "%" and two upper-case hexadecimal digits.
    static std::string EscapeFormValue(std::string_view text);
    // One "KEY=value" item per key of keys from the current settings, then "JOB_NAME=" and the job name.
    // A key without a text of its own gets an empty value.
    void BuildOptionList(std::vector<std::string>& list, const std::vector<std::string>& keys, int escape) const;

    // What the last load of the named kind found; the user has been shown it when it had issues.
    const SettingsFileReport& GetDefaultFileReport() const { return m_defaultReport; }
    const SettingsFileReport& GetUserFileReport() const { return m_userReport; }

    CPrintSetting m_currentSettings;
    CPrintSetting m_defaultSettings;
    CServerInfoArray m_destinations;

private:
    CString m_strUserFilePath;
    CString m_strDefaultFilePath;
    std::vector<std::string> m_keys; // stays empty: loading needs no keys
    SettingsFileReport m_defaultReport;
    SettingsFileReport m_userReport;
};
