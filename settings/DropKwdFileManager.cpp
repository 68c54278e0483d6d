#include "settings/DropKwdFileManager.h"

#include "optionmodel/OptionKeyCodec.h"
#include "optionmodel/OptionKeyTable.h"
#include "platform/base/files.h"
#include "platform/base/report.h"
#include "platform/base/system.h"
#include "settings/SettingsMessage.h"
#include "resources/VarnexStrings_Settings.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <new>
#include <optional>

namespace {

std::atomic<std::uint8_t> g_scrambleStart{kDefaultDestinationScrambleStart};

constexpr char kTab = '\t';
constexpr char kLf = '\n';

// Standard string-to-integer rule: leading blanks, optional sign, digits up to the first other byte;
// no digits give 0. Saturates instead of overflowing.
int TextToInt(std::string_view text, bool* hadDigits = nullptr) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        digits = true;
        if (value <= INT_MAX)
            value = value * 10 + (text[i] - '0');
    }
    if (hadDigits)
        *hadDigits = digits;
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

bool IsValidText(std::string_view text) {
    // Plain ASCII, what most values are, is CP932 as it stands.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c != 0 && static_cast<unsigned char>(c) < 0x80; }))
        return true;
    if (text.find('\0') != std::string_view::npos)
        return false;
    bool ok = true;
    (void)cp932::ToUtf8(text, &ok);
    return ok;
}

std::string CutSafe(std::string_view text, std::size_t limit) {
    return std::string(text.substr(0, cp932::SafeCutLength(text, limit)));
}

// A written value never holds a line end or a TAB, which would end its line or item and let the
// rest read back as items of their own: they become spaces, as in the option stream. Neither byte
// is ever part of a CP932 character.
std::string Flat(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return text;
}

// The byte fields that the option stream writes but the codec has no entry for (the build-job page's
// cover and new-sheet ticks): the settings file keeps each as its number 0 to 255.
const ddb::OptionKeyInfo* StreamOnlyByte(std::string_view key) {
    const ddb::OptionKeyInfo* info = ddb::FindOptionKey(key);
    return info && !info->InCodec() && info->streamItem == ddb::OptionStreamItem::Byte ? info : nullptr;
}

// A cursor over the file's bytes that knows its line number and can step back to a mark.
class Reader {
public:
    struct Mark {
        std::size_t pos;
        int line;
    };

    Reader(std::string_view data) : data_(data) {}

    bool AtEnd() const { return pos_ >= data_.size(); }
    // A CR right before an LF belongs to the line end (a file edited on another system); a lone CR
    // stays an ordinary byte of its line.
    bool AtCrOfLineEnd(char c) const { return c == '\r' && pos_ < data_.size() && data_[pos_] == kLf; }
    int Line() const { return line_; }
    Mark Here() const { return {pos_, line_}; }
    void Back(Mark mark) {
        pos_ = mark.pos;
        line_ = mark.line;
    }

    // Up to the next LF; keeps capacity-1 bytes (cut tells whether more were dropped). 1 at the LF, 0 at
    // the end of the file or, with stopAtNul, at a NUL byte.
    int ReadLine(std::string& out, std::size_t capacity, bool& cut, bool stopAtNul) {
        out.clear();
        cut = false;
        while (pos_ < data_.size()) {
            const char c = data_[pos_++];
            if (AtCrOfLineEnd(c))
                continue;
            if (c == kLf) {
                ++line_;
                return 1;
            }
            if (c == '\0' && stopAtNul)
                return 0;
            if (out.size() + 1 < capacity)
                out.push_back(c);
            else
                cut = true;
        }
        return 0;
    }

    struct Item {
        std::string key;
        std::string value;
        bool keyCut = false;
        bool valueCut = false;
        bool started = false; // the end of the file came inside an item
    };

    // One KEY=value item. Option-line mode: TAB ends the value, LF before the "=" ends the option line,
    // LF after it belongs to the value. Line mode: TAB or LF ends the value; LF before the "=" ends the
    // section (with rewind the cursor goes back to that line's start).
    int ReadItem(Item& item, std::size_t keyCapacity, std::size_t valueCapacity, bool rewind, bool optionLine) {
        item = Item{};
        const Mark start = Here();
        bool inValue = false;
        while (pos_ < data_.size()) {
            const char c = data_[pos_++];
            if (AtCrOfLineEnd(c))
                continue;
            if (c == kLf)
                ++line_;
            if (c == kTab) {
                if (inValue)
                    return 1;
                continue;
            }
            if (c == '=' && !inValue) {
                inValue = true;
                item.started = true;
                continue;
            }
            if (c == kLf && !(optionLine && inValue)) {
                if (inValue)
                    return 1;
                if (!optionLine && rewind)
                    Back(start);
                item.key.clear();
                item.started = false;
                return 0;
            }
            item.started = true;
            std::string& target = inValue ? item.value : item.key;
            const std::size_t capacity = inValue ? valueCapacity : keyCapacity;
            if (target.size() + 1 < capacity)
                target.push_back(c);
            else
                (inValue ? item.valueCut : item.keyCut) = true;
        }
        return 0;
    }

    // The raw bytes of an option line: up to an LF that follows a TAB with no "=" between them.
    std::string TakeRawOptionLine() {
        std::string line;
        bool tabSeen = false;
        while (pos_ < data_.size()) {
            const char c = data_[pos_++];
            if (AtCrOfLineEnd(c))
                continue;
            if (c == kLf) {
                ++line_;
                if (tabSeen)
                    break;
            } else if (c == kTab) {
                tabSeen = true;
            } else if (c == '=') {
                tabSeen = false;
            }
            line.push_back(c);
        }
        return line;
    }

private:
    std::string_view data_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

class FileParser {
public:
    FileParser(std::string_view data, SettingsFileReport& report) : reader_(data), report_(report) {}

    // The header lines; false (and the report refused) when this is not a settings file.
    bool ReadHeader(CFavoriteSetting& favorite) {
        std::string lines[2];
        for (int i = 0; i < 2; ++i) {
            const int line = reader_.Line();
            bool cut = false;
            if (reader_.ReadLine(lines[i], CDropKwdFileManager::kHeaderLineCapacity, cut, true) != 1)
                return Refuse(SettingsFileIssueKind::NoHeader, 0);
            bool digits = false;
            const int number = TextToInt(lines[i], &digits);
            if (!digits)
                return Refuse(SettingsFileIssueKind::BadHeader, line);
            if (cut)
                Note(SettingsFileIssueKind::LineCut, line, lines[i].substr(0, 16));
            (i == 0 ? favorite.m_nHeader1 : favorite.m_nHeader2) = number;
        }

        // Optional third number: a line of exactly one character that is a digit.
        Reader::Mark mark = reader_.Here();
        std::string line;
        bool cut = false;
        if (reader_.ReadLine(line, CDropKwdFileManager::kHeaderLineCapacity, cut, true) == 1 && !cut &&
            cp932::CharCount(line) == 1 && line[0] >= '0' && line[0] <= '9')
            favorite.m_nHeader3 = line[0] - '0';
        else
            reader_.Back(mark);

        // Optional comment: a line that begins with "Comment"; the text after its "=".
        mark = reader_.Here();
        const int commentLine = reader_.Line();
        reader_.ReadLine(line, CDropKwdFileManager::kCommentLineCapacity, cut, true);
        if (line.compare(0, 7, "Comment") == 0) {
            const std::size_t eq = line.find('=', 7);
            const std::string_view text =
                eq == std::string::npos ? std::string_view() : std::string_view(line).substr(eq + 1);
            if (cut || text.size() >= std::size_t(CFavoriteSetting::kCommentSize))
                Note(SettingsFileIssueKind::LineCut, commentLine, "Comment");
            if (!IsValidText(text))
                Note(SettingsFileIssueKind::InvalidText, commentLine, "Comment");
            favorite.SetComment(std::string(text).c_str());
        } else {
            reader_.Back(mark);
        }
        return true;
    }

    // Every item of the option line into the record, through the codec with external numbering.
    void ReadOptionItems(ddb::CPrintOption& record) {
        Reader::Item item;
        for (;;) {
            const int line = reader_.Line();
            if (reader_.ReadItem(item, CDropKwdFileManager::kOptionKeyCapacity,
                                 CDropKwdFileManager::kOptionValueCapacity, false, true) != 1) {
                if (item.started)
                    Note(SettingsFileIssueKind::Truncated, line, item.key);
                return;
            }
            if (item.keyCut || item.valueCut)
                Note(SettingsFileIssueKind::LineCut, line, item.key);
            if (!IsValidText(item.value))
                Note(SettingsFileIssueKind::InvalidText, line, item.key);
            if (const ddb::OptionKeyInfo* byte = StreamOnlyByte(item.key)) {
                bool digits = false;
                const int value = TextToInt(item.value, &digits);
                if (digits && value >= 0 && value <= 255)
                    ddb::SetOptionNumber(record, *byte, value);
                else
                    Note(SettingsFileIssueKind::ValueRefused, line, item.key);
                continue;
            }
            const ddb::OptionCodecResult result = ddb::SetPrintOptionValue(record, item.key, item.value.c_str(), true);
            // Keys of the key table that the codec reads and drops are no fault of the file.
            if (result == ddb::OptionCodecResult::NotAccepted && !ddb::FindOptionKey(item.key))
                Note(SettingsFileIssueKind::UnknownKey, line, item.key);
            else if (result == ddb::OptionCodecResult::Refused)
                Note(SettingsFileIssueKind::ValueRefused, line, item.key);
        }
    }

    void ReadSections(CDropKwdSetting& setting) {
        bool settingsSeen = false;
        bool switchSeen = false;
        std::string name;
        while (!reader_.AtEnd()) {
            const int line = reader_.Line();
            bool cut = false;
            reader_.ReadLine(name, CDropKwdFileManager::kSectionKeyCapacity, cut, false);
            if (!cut && name == "Settings") {
                settingsSeen = true;
                ReadSection(line, [&](const std::string& key, const std::string& value) {
                    return ApplySettingsItem(setting.m_printSetting, key, value);
                });
            } else if (!cut && name == "Switch") {
                switchSeen = true;
                ReadSection(line, [&](const std::string& key, const std::string& value) {
                    return ApplySwitchItem(setting.m_printSetting, key, value);
                });
            } else if (name.compare(0, 6, "Server") == 0) {
                // Filled where it stays: an empty record is cheap to add, a filled one costs a copy of
                // each of its texts.
                CServerInfo& destination = setting.m_destinations.ElementAt(setting.m_destinations.Add(CServerInfo()));
                ReadSection(line, [&](const std::string& key, const std::string& value) {
                    bool stored = true;
                    const bool known = ApplyDestinationItem(destination, key, value, stored);
                    // A value with a control character (a TAB) stays out of the destination.
                    if (known && !stored)
                        Note(SettingsFileIssueKind::ValueRefused, itemLine_, key);
                    return known;
                });
            } else if (!name.empty() || cut) {
                Note(SettingsFileIssueKind::StrayLine, line, "");
            }
        }
        if (!settingsSeen)
            Note(SettingsFileIssueKind::MissingSection, 0, "Settings");
        if (!switchSeen)
            Note(SettingsFileIssueKind::MissingSection, 0, "Switch");
    }

    // The raw option line, for the merge of a save.
    std::string TakeRawOptionLine() { return reader_.TakeRawOptionLine(); }

private:
    bool Refuse(SettingsFileIssueKind kind, int line) {
        report_.refused = true;
        Note(kind, line, "");
        return false;
    }
    void Note(SettingsFileIssueKind kind, int line, std::string detail) {
        report_.issues.push_back({kind, line, std::move(detail)});
    }

    template <class Apply> void ReadSection(int sectionLine, Apply apply) {
        (void)sectionLine;
        Reader::Item item;
        for (;;) {
            const int line = reader_.Line();
            if (reader_.ReadItem(item, CDropKwdFileManager::kSectionKeyCapacity,
                                 CDropKwdFileManager::kSectionValueCapacity, true, false) != 1) {
                if (item.started)
                    Note(SettingsFileIssueKind::Truncated, line, item.key);
                return;
            }
            itemLine_ = line;
            if (!apply(item.key, item.value)) {
                Note(SettingsFileIssueKind::UnknownKey, line, item.key);
                continue;
            }
            if (item.valueCut)
                Note(SettingsFileIssueKind::LineCut, line, item.key);
            if (!IsValidText(item.value))
                Note(SettingsFileIssueKind::InvalidText, line, item.key);
        }
    }

    static bool IsFlagSet(const std::string& value) { return !value.empty() && value[0] == '1'; }

    static bool ApplySettingsItem(CPrintSetting& ps, const std::string& key, const std::string& value) {
        if (key == "DEFAULT")
            ps.m_nUseSettings = IsFlagSet(value);
        else if (key == "PROF")
            ps.SetProfileName(value.c_str());
        else if (key == "NAME")
            ps.SetDestinationName(value.c_str());
        else if (key == "FILESAVE")
            ps.m_nOutputToFile = IsFlagSet(value);
        else if (key == "JOBNAME")
            ps.SetJobName(value.c_str());
        else
            return false;
        return true;
    }

    static bool ApplySwitchItem(CPrintSetting& ps, const std::string& key, const std::string& value) {
        if (key == "DIRECT")
            ps.m_nDirect = IsFlagSet(value);
        else if (key == "ORDER")
            ps.m_nOrder = IsFlagSet(value);
        else
            return false;
        return true;
    }

    // false for a key the section does not know; stored false when the destination refused the value.
    static bool ApplyDestinationItem(CServerInfo& d, const std::string& key, const std::string& value, bool& stored) {
        if (key == "NAME")
            stored = d.SetDestinationName(value.c_str());
        else if (key == "ADDRESS")
            stored = d.SetServerAddress(value.c_str());
        else if (key == "PRINTER")
            stored = d.SetPrinterName(value.c_str());
        else if (key == "PROXY")
            stored = d.SetProxyHost(value.c_str());
        else if (key == "PORT")
            d.SetProxyPort(TextToInt(value));
        else if (key == "USERNAME")
            stored = d.SetUserName(value.c_str());
        else if (key == "PASSWORD")
            d.SetPassword(UnscrambleDestinationPassword(value).c_str());
        else if (key == "IOTNUM")
            d.SetPrinterCount(TextToInt(value));
        else
            return false;
        return true;
    }

    Reader reader_;
    SettingsFileReport& report_;
    int itemLine_ = 0; // line of the section item being applied
};

// Reads a whole settings file; false with the report refused when it can't be read or is too large.
bool ReadSettingsBytes(const char* path, std::string& data, SettingsFileReport& report) {
    if (path && hv::ReadRegularFile(path, CDropKwdFileManager::kMaxFileSize, data))
        return true;
    report.refused = true;
    const bool tooLarge = path && GetLastError() == ERROR_FILE_TOO_LARGE;
    report.issues.push_back({tooLarge ? SettingsFileIssueKind::TooLarge : SettingsFileIssueKind::Unreadable, 0, ""});
    return false;
}

// Offsets of the item of key in an option line: from its first key byte to the TAB that ends its value
// (or the end of the line). Only whole keys at the start of an item match.
struct ItemSpan {
    std::size_t start;
    std::size_t end;
};
std::optional<ItemSpan> FindOptionItem(const std::string& line, std::string_view key) {
    std::size_t pos = 0;
    const std::size_t n = line.size();
    std::string itemKey;
    while (pos < n) {
        while (pos < n && line[pos] == kTab)
            ++pos;
        if (pos >= n)
            break;
        const std::size_t start = pos;
        itemKey.clear();
        while (pos < n && line[pos] != '=') {
            if (line[pos] != kTab)
                itemKey.push_back(line[pos]);
            ++pos;
        }
        if (pos >= n)
            break;
        const std::size_t tab = line.find(kTab, pos + 1);
        const std::size_t end = tab == std::string::npos ? n : tab;
        if (itemKey == key)
            return ItemSpan{start, end};
        pos = end;
    }
    return std::nullopt;
}

// An old option line as far as a reader would read it: an LF before an item's "=" ends the line for the
// reader, so whatever follows could never be read back; it is dropped rather than hiding new items.
std::string ReadableOptionLine(std::string line) {
    std::size_t pos = 0;
    const std::size_t n = line.size();
    while (pos < n) {
        while (pos < n && line[pos] == kTab)
            ++pos;
        const std::size_t start = pos;
        while (pos < n && line[pos] != '=') {
            if (line[pos] == kLf) {
                line.resize(start);
                return line;
            }
            ++pos;
        }
        if (pos >= n)
            break;
        const std::size_t tab = line.find(kTab, pos + 1);
        pos = tab == std::string::npos ? n : tab;
    }
    return line;
}

void AppendKeyValue(std::string& out, std::string_view key, std::string_view value, bool writeEmpty) {
    if (key.empty() || (value.empty() && !writeEmpty))
        return;
    out.append(key.substr(0, std::size_t(CDropKwdFileManager::kSectionKeyCapacity - 1)));
    out.push_back('=');
    out.append(Flat(CutSafe(value, std::size_t(CDropKwdFileManager::kSectionValueCapacity - 1))));
    out.push_back(kLf);
}

const char* FlagText(int flag) {
    return flag ? "1" : "0";
}

} // namespace

bool SettingsFileReport::Has(SettingsFileIssueKind kind) const {
    for (const SettingsFileIssue& issue : issues)
        if (issue.kind == kind)
            return true;
    return false;
}

CString FormatSettingsFileReport(const CString& path, const SettingsFileReport& report) {
    if (report.issues.empty())
        return CString();
    using namespace varnex;
    CString text;
    text.Format(report.refused ? UINT(IDS_SETTINGS_FILE_REFUSED) : UINT(IDS_SETTINGS_FILE_PARTLY_READ), path);
    constexpr std::size_t kShown = 10;
    std::size_t shown = 0;
    for (const SettingsFileIssue& issue : report.issues) {
        if (shown == kShown)
            break;
        CString what;
        const CString detail(issue.detail);
        switch (issue.kind) {
        case SettingsFileIssueKind::Unreadable:
            what.LoadString(IDS_SETTINGS_ISSUE_UNREADABLE);
            break;
        case SettingsFileIssueKind::TooLarge:
            what.LoadString(IDS_SETTINGS_ISSUE_TOO_LARGE);
            break;
        case SettingsFileIssueKind::NoHeader:
            what.LoadString(IDS_SETTINGS_ISSUE_NO_HEADER);
            break;
        case SettingsFileIssueKind::BadHeader:
            what.LoadString(IDS_SETTINGS_ISSUE_BAD_HEADER);
            break;
        case SettingsFileIssueKind::LineCut:
            what.Format(UINT(IDS_SETTINGS_ISSUE_LINE_CUT), detail);
            break;
        case SettingsFileIssueKind::InvalidText:
            what.Format(UINT(IDS_SETTINGS_ISSUE_INVALID_TEXT), detail);
            break;
        case SettingsFileIssueKind::UnknownKey:
            what.Format(UINT(IDS_SETTINGS_ISSUE_UNKNOWN_KEY), detail);
            break;
        case SettingsFileIssueKind::ValueRefused:
            what.Format(UINT(IDS_SETTINGS_ISSUE_VALUE_REFUSED), detail);
            break;
        case SettingsFileIssueKind::MissingSection:
            what.Format(UINT(IDS_SETTINGS_ISSUE_MISSING_SECTION), detail);
            break;
        case SettingsFileIssueKind::Truncated:
            what.LoadString(IDS_SETTINGS_ISSUE_TRUNCATED);
            break;
        case SettingsFileIssueKind::StrayLine:
            what.LoadString(IDS_SETTINGS_ISSUE_STRAY_LINE);
            break;
        }
        text += "\n";
        if (issue.line > 0) {
            CString line;
            line.Format(UINT(IDS_SETTINGS_ISSUE_AT_LINE), issue.line, what);
            text += line;
        } else {
            text += what;
        }
        ++shown;
    }
    if (report.issues.size() > shown) {
        CString more;
        more.Format(UINT(IDS_SETTINGS_ISSUE_MORE), int(report.issues.size() - shown));
        text += "\n";
        text += more;
    }
    return text;
}

bool SetDestinationScrambleStart(std::uint8_t start) {
    if (start < kLowestDestinationScrambleStart)
        return false;
    g_scrambleStart = start;
    return true;
}
std::uint8_t GetDestinationScrambleStart() {
    return g_scrambleStart;
}

std::string ScrambleDestinationPassword(std::string_view plain) {
    std::string out;
    out.reserve(plain.size() * 2);
    for (unsigned char b : plain) {
        out.push_back(char(((b >> 4) & 0x0F) | 0x20));
        out.push_back(char((b & 0x0F) | 0x20));
    }
    unsigned char previous = g_scrambleStart;
    for (char& c : out) {
        c = char(static_cast<unsigned char>(c) ^ previous);
        previous = static_cast<unsigned char>(c);
    }
    return out;
}

std::string UnscrambleDestinationPassword(std::string_view scrambled) {
    std::string chars(scrambled);
    for (std::size_t i = chars.size(); i-- > 1;)
        chars[i] = char(static_cast<unsigned char>(chars[i]) ^ static_cast<unsigned char>(chars[i - 1]));
    if (!chars.empty())
        chars[0] = char(static_cast<unsigned char>(chars[0]) ^ g_scrambleStart);
    std::string plain;
    for (std::size_t i = 0; i + 1 < chars.size(); i += 2) {
        const int first = static_cast<unsigned char>(chars[i]);
        const int second = static_cast<unsigned char>(chars[i + 1]);
        plain.push_back(char((16 * first + second - 32) & 0xFF));
    }
    // A password is C text; a NUL from a damaged value would end it anyway.
    plain.resize(std::strlen(plain.c_str()));
    return plain;
}

CDropKwdFileManager::CDropKwdFileManager(const std::vector<std::string>* keys) : m_keys(keys) {}

int CDropKwdFileManager::Load(CDropKwdSetting* setting, const char* path) {
    m_report = SettingsFileReport{};
    if (!setting)
        return 0;
    std::string data;
    if (!ReadSettingsBytes(path, data, m_report))
        return 0;
    try {
        return LoadFromBytes(setting, data);
    } catch (const std::bad_alloc&) {
        // LoadFromBytes works on copies, so the caller's setting is as it was.
        m_report = SettingsFileReport{};
        m_report.refused = true;
        m_report.issues.push_back({SettingsFileIssueKind::Unreadable, 0, ""});
        return 0;
    }
}

int CDropKwdFileManager::LoadFromBytes(CDropKwdSetting* setting, std::string_view data) {
    m_report = SettingsFileReport{};
    if (!setting)
        return 0;
    // Work on copies: a refused file changes nothing of the caller's setting.
    CDropKwdSetting loaded;
    loaded.m_printSetting = setting->m_printSetting;
    loaded.m_destinations.Copy(setting->m_destinations);
    CFavoriteSetting favorite;
    CopyPrintOptionRecord(favorite.m_option, setting->m_printSetting.m_option);

    // Room for every destination the file can hold (each begins a line with "Server"), so that the
    // array does not move its records again and again while a long list is read.
    std::size_t sections = 0;
    for (std::size_t at = data.find("\nServer"); at != std::string_view::npos; at = data.find("\nServer", at + 1))
        ++sections;
    loaded.m_destinations.Reserve(loaded.m_destinations.GetSize() + INT_PTR(sections));

    FileParser parser(data, m_report);
    if (!parser.ReadHeader(favorite))
        return 0;
    parser.ReadOptionItems(favorite.m_option);
    CopyPrintOptionRecord(loaded.m_printSetting.m_option, favorite.m_option);
    loaded.m_favorite = favorite;
    parser.ReadSections(loaded);

    setting->m_printSetting = loaded.m_printSetting;
    setting->m_favorite = loaded.m_favorite;
    setting->m_destinations = std::move(loaded.m_destinations);
    return 1;
}

bool CDropKwdFileManager::ReadOldOptionLine(const char* path) {
    SettingsFileReport report;
    std::string data;
    if (!ReadSettingsBytes(path, data, report))
        return false;
    FileParser parser(data, report);
    CFavoriteSetting favorite;
    if (!parser.ReadHeader(favorite))
        return false;
    m_optionLine = ReadableOptionLine(parser.TakeRawOptionLine());
    return true;
}

void CDropKwdFileManager::SetOptionItem(std::string_view key, std::string_view value) {
    std::string item;
    item.reserve(key.size() + 1 + value.size());
    item.append(key);
    item.push_back('=');
    item.append(Flat(std::string(value)));
    if (const std::optional<ItemSpan> span = FindOptionItem(m_optionLine, key)) {
        m_optionLine.replace(span->start, span->end - span->start, item);
        return;
    }
    if (!m_optionLine.empty() && m_optionLine.back() != kTab)
        m_optionLine.append("\t\t");
    m_optionLine.append(item);
    m_optionLine.append("\t\t");
}

std::string CDropKwdFileManager::FormatFile(const CDropKwdSetting& setting) {
    const CFavoriteSetting& favorite = setting.m_favorite;
    std::string out;
    out += std::to_string(favorite.m_nHeader1) + "\n";
    out += std::to_string(favorite.m_nHeader2) + "\n";
    out += std::to_string(favorite.m_nHeader3) + "\n";
    out += "Comment=";
    out += Flat(CutSafe(favorite.m_szComment, CFavoriteSetting::kCommentSize - 1));
    out += "\n";

    if (m_keys) {
        ddb::CPrintOption record;
        CopyPrintOptionRecord(record, favorite.m_option);
        for (const std::string& key : *m_keys) {
            // A key without a text of its own gets an empty value, never the text of the key before it.
            std::optional<std::string> value = ddb::GetPrintOptionValue(record, key, true);
            if (const ddb::OptionKeyInfo* byte = StreamOnlyByte(key))
                value = std::to_string(ddb::GetOptionNumber(record, *byte) & 0xFF);
            SetOptionItem(key, value ? CutSafe(*value, kOptionValueCapacity - 1) : std::string());
        }
    }
    if (!m_optionLine.empty() && m_optionLine.back() != kTab)
        m_optionLine.append("\t\t");
    // An empty option line is still a line, so that the sections never take its place.
    out += m_optionLine;
    out += "\n";

    const CPrintSetting& ps = setting.m_printSetting;
    out += "Settings\n";
    AppendKeyValue(out, "DEFAULT", FlagText(ps.m_nUseSettings), false);
    AppendKeyValue(out, "PROF", ps.GetProfileName().view(), false);
    AppendKeyValue(out, "NAME", ps.GetDestinationName().view(), false);
    AppendKeyValue(out, "FILESAVE", FlagText(ps.m_nOutputToFile), false);
    AppendKeyValue(out, "JOBNAME", ps.m_szJobName, false);
    out += "Switch\n";
    AppendKeyValue(out, "DIRECT", FlagText(ps.m_nDirect), false);
    AppendKeyValue(out, "ORDER", FlagText(ps.m_nOrder), false);

    for (INT_PTR i = 0; i < setting.m_destinations.GetSize(); ++i) {
        const CServerInfo& d = setting.m_destinations[i];
        out += "Server" + std::to_string(i) + "\n";
        AppendKeyValue(out, "NAME", d.GetDestinationName().view(), false);
        AppendKeyValue(out, "ADDRESS", d.GetServerAddress().view(), false);
        AppendKeyValue(out, "PRINTER", d.GetPrinterName().view(), false);
        if (!d.GetProxyHost().IsEmpty()) {
            AppendKeyValue(out, "PROXY", d.GetProxyHost().view(), false);
            AppendKeyValue(out, "PORT", std::to_string(d.GetProxyPort()), false);
            if (!d.GetUserName().IsEmpty()) {
                AppendKeyValue(out, "USERNAME", d.GetUserName().view(), false);
                AppendKeyValue(out, "PASSWORD", ScrambleDestinationPassword(d.GetPassword().view()), false);
            }
        }
        AppendKeyValue(out, "IOTNUM", std::to_string(d.GetPrinterCount()), false);
    }
    return out;
}

int CDropKwdFileManager::Save(CDropKwdSetting* setting, const char* path, int printSettings) {
    if (!setting || !path || !*path)
        return 0;
    if (hv::PathExists(path))
        ReadOldOptionLine(path);
    const std::string text = FormatFile(*setting);
    // A settings file may hold a destination's proxy login: only its owner may read it.
    if (hv::ReplaceFileContents(path, text, true))
        return 1;

    // Only a refused access says something about the user's rights; any other failure is a failed write.
    const DWORD error = GetLastError();
    UINT id = varnex::IDS_SETTINGS_WRITE_FAILED;
    if (error == ERROR_ACCESS_DENIED && !hv::IsUserAdministrator())
        id = printSettings ? varnex::IDS_SETTINGS_RESTRICTED_PRINT : varnex::IDS_SETTINGS_RESTRICTED_DESTINATIONS;
    CString message;
    message.LoadString(id);
    settings::ShowMessage(message, MB_ICONERROR);
    return 0;
}
