#pragma once
// The records that carry the contents of a settings file in memory: the settings of one job
// (CPrintSetting), the header and comment of a file with one option record (CFavoriteSetting), and
// everything one file holds (CDropKwdSetting).

#include "optionmodel/PersistentOption.h"
#include "platform/base/CString.h"
#include "settings/ServerInfo.h"

#include <cstdint>

// Copies the option block, the code-page flag and the job extension (the image and the flag).
void CopyPrintOptionRecord(ddb::CPrintOption& to, const ddb::CPrintOption& from);

class CPrintSetting {
public:
    static constexpr int kJobNameSize = 256;

    CPrintSetting();
    CPrintSetting(const CPrintSetting& other);
    CPrintSetting& operator=(const CPrintSetting& other);

    CString GetProfileName() const { return m_strProfileName; }
    void SetProfileName(const char* name) { m_strProfileName = name; }
    CString GetDestinationName() const { return m_strDestinationName; }
    void SetDestinationName(const char* name) { m_strDestinationName = name; }
    // Cuts to 255 bytes without splitting a double-byte character.
    void SetJobName(const char* name);

    ddb::CPrintOption m_option;
    int m_nUseSettings = 0; // "DEFAULT": use the document's or the server's settings
    int m_nJobKind = 0;     // 0 ordinary, 1 and 2 calibration jobs
    char m_szJobName[kJobNameSize] = {};
    std::uint16_t m_wReserved = 0;
    std::uint16_t m_wDocumentType = 0; // file-type bits of the job panel's files
    int m_nOutputToFile = 0;           // "FILESAVE"
    int m_nDirect = 0;                 // "DIRECT"
    int m_nOrder = 0;                  // "ORDER"

private:
    CString m_strProfileName;
    CString m_strDestinationName;
};

// An option record that starts all zero: its owner copies a complete record into it before use.
class CSettingInfo {
public:
    CSettingInfo();
    CSettingInfo(const CSettingInfo& other);
    CSettingInfo& operator=(const CSettingInfo& other);

    virtual int GetKind() const = 0;
    // Turns the scrambled texts of SP_FMPAS and USR_SCPS back into plain passwords; an empty field,
    // or one that does not unscramble, keeps its text.
    virtual void UnscramblePasswords();

    ddb::CPrintOption m_option;

protected:
    ~CSettingInfo() = default;
};

class CFavoriteSetting : public CSettingInfo {
public:
    static constexpr int kCommentSize = 256;

    CFavoriteSetting() = default;
    CFavoriteSetting(const CFavoriteSetting& other) = default;
    CFavoriteSetting& operator=(const CFavoriteSetting& other);
    virtual ~CFavoriteSetting() = default;

    int GetKind() const override { return 1; }
    // At most 255 bytes, never half a double-byte character.
    void SetComment(const char* text);

    char m_szComment[kCommentSize] = {};
    int m_nHeader2 = 0;
    int m_nHeader1 = 0;
    int m_nHeader3 = 0;
};

class CDropKwdSetting {
public:
    CDropKwdSetting() = default;
    virtual ~CDropKwdSetting() = default;

    CServerInfoArray m_destinations;
    CPrintSetting m_printSetting;
    CFavoriteSetting m_favorite;
};
