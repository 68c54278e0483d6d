#pragma once
// Reader and writer of the text settings files (".vxC"): CP932 text with LF line ends holding two
// header numbers and an optional third, a "Comment" line, one line of option items (KEY=value, each
// followed by two TABs), and the sections "Settings", "Switch" and one "Server<n>" block per
// destination. Option values pass through the option-key codec with external numbering.
//
// Reading is tolerant: unknown keys and lines are skipped and over-long texts are cut. What it skipped,
// cut or could not use is listed in the report (GetReport), so that the user can be told; a file whose
// header is not that of a settings file is refused whole. Reading never changes the file.
//
// Writing builds the whole file in memory and replaces the old one atomically, so a failed save leaves
// the old file as it was. Option items of the old file that the key list does not name keep their
// place and value.

#include "platform/base/CString.h"
#include "settings/PrintSetting.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class SettingsFileIssueKind {
    // The file is refused: nothing of it is used.
    Unreadable, // it could not be opened or read
    TooLarge,   // larger than any settings file can be
    NoHeader,   // fewer than two header lines
    BadHeader,  // a header line holds no number
    // The file is used without the item named.
    LineCut,        // a key, value or line longer than the reader keeps was cut
    InvalidText,    // a value is not valid CP932 text (kept as its bytes)
    UnknownKey,     // a key that its section (or the codec) does not know
    ValueRefused,   // the codec could not store the value of a known option
    MissingSection, // "Settings" or "Switch" is missing
    Truncated,      // the file ends inside an option item
    StrayLine,      // a line outside any section
};

struct SettingsFileIssue {
    SettingsFileIssueKind kind;
    int line;           // 1-based line of the file; 0 for the whole file
    std::string detail; // the key or section concerned, CP932
};

struct SettingsFileReport {
    bool refused = false;
    std::vector<SettingsFileIssue> issues;

    bool HasIssues() const { return !issues.empty(); }
    bool Has(SettingsFileIssueKind kind) const;
};

// The message for the user about a file's report (CP932); empty when there is nothing to say.
CString FormatSettingsFileReport(const CString& path, const SettingsFileReport& report);

// Scramble of a destination's proxy password as the settings file stores it: every byte becomes two
// characters in 0x20..0x2F, chained with XOR from a start byte. With a start byte of 0x40 or more no
// scrambled byte is TAB, CR, LF, "=" or NUL. The start byte is a setting (the default reads every file
// this program wrote).
inline constexpr std::uint8_t kDefaultDestinationScrambleStart = 0x5A;
// A lower start byte would scramble some passwords into TAB, LF or NUL, which the next read loses:
// refused (false, the start unchanged).
inline constexpr std::uint8_t kLowestDestinationScrambleStart = 0x40;
bool SetDestinationScrambleStart(std::uint8_t start);
std::uint8_t GetDestinationScrambleStart();
std::string ScrambleDestinationPassword(std::string_view plain);
std::string UnscrambleDestinationPassword(std::string_view scrambled);

class CDropKwdFileManager {
public:
    // Kept sizes of the reader (buffer capacities: kept bytes + 1).
    static constexpr int kHeaderLineCapacity = 256;
    static constexpr int kCommentLineCapacity = 266;
    // Room for every key of the key table: a key the writer writes must read back whole.
    static constexpr int kOptionKeyCapacity = 48;
    static constexpr int kOptionValueCapacity = 600;
    static constexpr int kSectionKeyCapacity = 10;
    static constexpr int kSectionValueCapacity = 256;
    // No settings file comes near this; anything larger is refused unread.
    static constexpr std::uint64_t kMaxFileSize = 16u * 1024 * 1024;

    // keys: the option keys whose values Save writes into the option line (may be null: none).
    explicit CDropKwdFileManager(const std::vector<std::string>* keys);
    virtual ~CDropKwdFileManager() = default;

    // Reads the file into setting: options that the file does not name keep the values the setting held.
    // 1 when the header was read; 0 when the file is missing or refused (setting unchanged).
    virtual int Load(CDropKwdSetting* setting, const char* path);
    // Load from the bytes of a file already read.
    int LoadFromBytes(CDropKwdSetting* setting, std::string_view data);
    // Writes the whole file; 1 on success. On any failure a message box tells the user (printSettings
    // picks the text for a user without the right to write there) and the old file stays as it was.
    virtual int Save(CDropKwdSetting* setting, const char* path, int printSettings);

    // What the last Load found.
    const SettingsFileReport& GetReport() const { return m_report; }

    // Merge of one item into the option line: replaces the value of the item whose key is key (only a
    // whole key at the start of an item matches, never text inside a value) or appends the item.
    void SetOptionItem(std::string_view key, std::string_view value);
    const std::string& GetOptionLine() const { return m_optionLine; }
    void SetOptionLine(std::string line) { m_optionLine = std::move(line); }

    // The file text that Save writes for setting, merged with the current option line.
    std::string FormatFile(const CDropKwdSetting& setting);

private:
    bool ReadOldOptionLine(const char* path);

    const std::vector<std::string>* m_keys;
    std::string m_optionLine;
    SettingsFileReport m_report;
};
