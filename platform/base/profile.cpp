#include "platform/base/profile.h"

#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/base/report.h"
#include "platform/base/system.h"

#include <cstring>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace {

std::mutex g_profileMutex;
// The application's profile; both guarded by g_profileMutex.
CString g_appProfile;
bool g_appProfileOwnerOnly = false;

// Called with g_profileMutex held.
bool IsOwnerOnlyProfile(const CString& fileName) {
    return g_appProfileOwnerOnly && !g_appProfile.IsEmpty() && fileName == g_appProfile;
}

std::string_view TrimBlanks(std::string_view s) {
    const auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The file is kept as the bytes read and walked line by line for every question, so that memory
// stays at the file's size and every call is one pass, whatever the file holds.
struct Line {
    enum Kind { Other, Section, Key } kind = Other;
    std::string_view text;  // the line as it stands, without its line end
    std::string_view name;  // section or key name, trimmed
    std::string_view value; // key value, trimmed, quotes kept
};

// Reads the line that starts at pos; answers where the next one starts.
std::size_t ReadLine(std::string_view data, std::size_t pos, Line& line) {
    std::size_t end = data.find('\n', pos);
    const std::size_t next = end == std::string_view::npos ? data.size() : end + 1;
    if (end == std::string_view::npos)
        end = data.size();
    line = Line{};
    line.text = data.substr(pos, end - pos);
    if (!line.text.empty() && line.text.back() == '\r')
        line.text.remove_suffix(1);
    const std::string_view t = TrimBlanks(line.text);
    if (!t.empty() && t.front() == '[') {
        const std::size_t close = cp932::FindChar(t, ']');
        line.kind = Line::Section;
        line.name = TrimBlanks(t.substr(1, close == cp932::npos ? t.size() - 1 : close - 1));
    } else if (!t.empty() && t.front() != ';') {
        const std::size_t eq = cp932::FindChar(t, '=');
        line.kind = Line::Key;
        line.name = TrimBlanks(t.substr(0, eq));
        line.value = eq == cp932::npos ? std::string_view() : TrimBlanks(t.substr(eq + 1));
    }
    return next;
}

struct Ini {
    std::string data;
    bool existed = false;
    // A file that is there but is refused (too large, no regular file, unreadable): reads give
    // their defaults and writes fail, so that nothing of it is lost.
    DWORD refusal = ERROR_SUCCESS;
};

// The file's bytes; running out of memory refuses the file like any other reason.
Ini Load(const CString& fileName) {
    Ini ini;
    try {
        ini.existed = hv::ReadRegularFile(fileName, hv::kMaxProfileFileSize, ini.data);
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        ini.existed = false;
    }
    if (!ini.existed) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            ini.refusal = error;
        ini.data.clear();
    }
    return ini;
}

// Load, and a refused file reported once to the user (with the lock let go meanwhile: the message may
// run a loop that reads the profile again).
Ini LoadReported(const CString& fileName, std::unique_lock<std::mutex>& lock) {
    static std::set<std::string> reported; // guarded by g_profileMutex
    Ini ini = Load(fileName);
    if (ini.refusal == ERROR_SUCCESS || !reported.insert(std::string(fileName.view())).second)
        return ini;
    char text[1024];
    CFileException(CFileException::OsErrorToException(LONG(ini.refusal)), LONG(ini.refusal), fileName)
        .GetErrorMessage(text, sizeof text);
    lock.unlock();
    hv::ReportMessage(text, 0x10); // the stop icon of a message box
    lock.lock();
    return ini;
}

// Where the first section of that name lies: its header line [header, body) and its lines up to end.
struct SectionSpan {
    std::size_t header = std::string_view::npos;
    std::size_t body = 0;
    std::size_t end = 0;
    bool Found() const { return header != std::string_view::npos; }
};

SectionSpan FindSection(std::string_view data, std::string_view section) {
    SectionSpan span;
    Line line;
    for (std::size_t pos = 0, next = 0; pos < data.size(); pos = next) {
        next = ReadLine(data, pos, line);
        if (line.kind != Line::Section)
            continue;
        if (span.Found()) {
            span.end = pos;
            return span;
        }
        if (cp932::EqualNoCase(line.name, section)) {
            span.header = pos;
            span.body = next;
        }
    }
    span.end = data.size();
    return span;
}

// Calls visit(line, pos, next) for each key line of the span until it answers false.
template <class Visit> void ForEachKey(std::string_view data, const SectionSpan& span, Visit visit) {
    Line line;
    for (std::size_t pos = span.body, next = 0; pos < span.end; pos = next) {
        next = ReadLine(data, pos, line);
        if (line.kind == Line::Key && !visit(line, pos, next))
            return;
    }
}

std::string Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return std::string(value.substr(1, value.size() - 2));
    return std::string(value);
}

// The lines of part (which starts and ends at line starts) as written back: each ended by CRLF.
void AppendLines(std::string& out, std::string_view part) {
    Line line;
    for (std::size_t pos = 0; pos < part.size();) {
        pos = ReadLine(part, pos, line);
        out += line.text;
        out += "\r\n";
    }
}

std::string_view LastLine(std::string_view data) {
    if (!data.empty() && data.back() == '\n')
        data.remove_suffix(1);
    const std::size_t start = data.rfind('\n');
    std::string_view last = start == std::string_view::npos ? data : data.substr(start + 1);
    if (!last.empty() && last.back() == '\r')
        last.remove_suffix(1);
    return last;
}

// The file with the lines [from, to) replaced by inserted (whole CRLF-ended lines).
std::string Spliced(std::string_view data, std::size_t from, std::size_t to, std::string_view inserted) {
    std::string out;
    out.reserve(data.size() + inserted.size() + data.size() / 8);
    AppendLines(out, data.substr(0, from));
    out += inserted;
    AppendLines(out, data.substr(to));
    return out;
}

bool Save(const CString& fileName, const std::string& data) {
    return hv::ReplaceFileContents(fileName, data, IsOwnerOnlyProfile(fileName));
}

// Copies '\0'-ended names into buffer one by one, the list ended by one more '\0'; Windows' count
// rules.
class ListCopier {
public:
    ListCopier(LPTSTR buffer, DWORD size) : buffer_(buffer), size_(size) {}
    // false once the buffer is full: further names are of no use.
    bool Add(std::string_view name) {
        if (!buffer_ || size_ < 2 || full_)
            return false;
        if (used_ + name.size() + 1 > size_ - 1) {
            // Cut the last name to fit.
            const std::size_t room = size_ - 1 - used_;
            if (room > 0) {
                const std::size_t n = cp932::SafeCutLength(name, room - 1);
                std::memcpy(buffer_ + used_, name.data(), n);
                std::memset(buffer_ + used_ + n, 0, room - n);
            }
            full_ = true;
            return false;
        }
        std::memcpy(buffer_ + used_, name.data(), name.size());
        buffer_[used_ + name.size()] = '\0';
        used_ += DWORD(name.size() + 1);
        return true;
    }
    DWORD Finish() {
        if (!buffer_ || size_ == 0)
            return 0;
        if (size_ == 1) {
            buffer_[0] = '\0';
            return 0;
        }
        if (full_) {
            // Windows answers size - 2 for a list that did not fit.
            buffer_[size_ - 1] = '\0';
            return size_ - 2;
        }
        buffer_[used_] = '\0';
        return used_;
    }

private:
    LPTSTR buffer_;
    DWORD size_;
    DWORD used_ = 0;
    bool full_ = false;
};

// A name whose last byte is a lone lead byte would take the "]" or "=" written after it as its
// second byte: such a name could be written but never found again.
bool EndsInLoneLeadByte(std::string_view name) {
    if (name.empty())
        return false;
    std::size_t pos = 0;
    while (cp932::CharNext(name, pos) < name.size())
        pos = cp932::CharNext(name, pos);
    return pos + 1 == name.size() && cp932::IsLeadByte(static_cast<unsigned char>(name[pos]));
}

DWORD CopyValue(std::string_view value, LPTSTR buffer, DWORD size) {
    if (!buffer || size == 0)
        return 0;
    const std::size_t n = cp932::SafeCutLength(value, size - 1);
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return DWORD(n);
}

std::string DefaultText(LPCTSTR defaultValue) {
    std::string d = defaultValue ? defaultValue : "";
    while (!d.empty() && (d.back() == ' ' || d.back() == '\t'))
        d.pop_back();
    return d;
}

} // namespace

DWORD GetPrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue, LPTSTR buffer, DWORD size,
                              LPCTSTR fileName) {
    std::unique_lock lock(g_profileMutex);
    const Ini ini = LoadReported(fileName ? fileName : "", lock);
    const std::string_view data = ini.data;
    if (!section) {
        ListCopier list(buffer, size);
        Line line;
        for (std::size_t pos = 0; pos < data.size();) {
            pos = ReadLine(data, pos, line);
            if (line.kind == Line::Section && !list.Add(line.name))
                break;
        }
        return list.Finish();
    }
    const SectionSpan span = FindSection(data, section);
    if (!key) {
        ListCopier list(buffer, size);
        if (span.Found())
            ForEachKey(data, span, [&](const Line& line, std::size_t, std::size_t) { return list.Add(line.name); });
        return list.Finish();
    }
    const std::string_view keyName = TrimBlanks(key);
    std::optional<std::string> value;
    if (span.Found())
        ForEachKey(data, span, [&](const Line& line, std::size_t, std::size_t) {
            if (cp932::EqualNoCase(line.name, keyName))
                value = Unquote(line.value);
            return !value;
        });
    if (!value) {
        SetLastError(ini.refusal != ERROR_SUCCESS ? ini.refusal : ini.existed ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
        return CopyValue(DefaultText(defaultValue), buffer, size);
    }
    return CopyValue(*value, buffer, size);
}

DWORD GetPrivateProfileSection(LPCTSTR section, LPTSTR buffer, DWORD size, LPCTSTR fileName) {
    std::unique_lock lock(g_profileMutex);
    const Ini ini = LoadReported(fileName ? fileName : "", lock);
    ListCopier list(buffer, size);
    const SectionSpan span = section ? FindSection(ini.data, section) : SectionSpan();
    if (span.Found())
        ForEachKey(ini.data, span,
                   [&](const Line& line, std::size_t, std::size_t) { return list.Add(TrimBlanks(line.text)); });
    return list.Finish();
}

UINT GetPrivateProfileInt(LPCTSTR section, LPCTSTR key, INT defaultValue, LPCTSTR fileName) {
    char buffer[256];
    const DWORD n = GetPrivateProfileString(section, key, "", buffer, sizeof buffer, fileName);
    if (n == 0)
        return UINT(defaultValue);
    const char* p = buffer;
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';
    unsigned base = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    }
    UINT value = 0;
    for (;; ++p) {
        unsigned digit;
        if (*p >= '0' && *p <= '9')
            digit = unsigned(*p - '0');
        else if (base == 16 && *p >= 'a' && *p <= 'f')
            digit = unsigned(*p - 'a' + 10);
        else if (base == 16 && *p >= 'A' && *p <= 'F')
            digit = unsigned(*p - 'A' + 10);
        else
            break;
        value = value * base + digit;
    }
    return negative ? UINT(0u - value) : value;
}

BOOL WritePrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR value, LPCTSTR fileName) {
    // A line break inside a name or value (a Linux file name may hold one) would add lines of its
    // own to the file, such as a forged section or key: refused.
    const auto breaksLines = [](LPCTSTR text) { return text && std::strpbrk(text, "\r\n") != nullptr; };
    if (!section || !fileName || !*fileName || breaksLines(section) || breaksLines(key) || breaksLines(value) ||
        EndsInLoneLeadByte(TrimBlanks(section)) || (key && EndsInLoneLeadByte(TrimBlanks(key)))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::unique_lock lock(g_profileMutex);
    const Ini ini = LoadReported(fileName, lock);
    if (ini.refusal != ERROR_SUCCESS) {
        SetLastError(ini.refusal);
        return FALSE;
    }
    const std::string_view data = ini.data;
    const std::string_view sectionName = TrimBlanks(section);
    const SectionSpan span = FindSection(data, sectionName);
    if (!key) {
        if (!span.Found())
            return TRUE;
        return Save(fileName, Spliced(data, span.header, span.end, "")) ? TRUE : FALSE;
    }
    const std::string_view keyName = TrimBlanks(key);
    if (!span.Found()) {
        if (!value)
            return TRUE;
        std::string added;
        if (!data.empty() && !TrimBlanks(LastLine(data)).empty())
            added = "\r\n";
        added.append("[").append(sectionName).append("]\r\n").append(keyName).append("=").append(value);
        added += "\r\n";
        return Save(fileName, Spliced(data, data.size(), data.size(), added)) ? TRUE : FALSE;
    }
    std::size_t afterLastKey = span.body;
    std::optional<std::string> replaced;
    ForEachKey(data, span, [&](const Line& line, std::size_t pos, std::size_t next) {
        afterLastKey = next;
        if (!cp932::EqualNoCase(line.name, keyName))
            return true;
        const std::string text = value ? std::string(line.name) + "=" + value + "\r\n" : std::string();
        replaced = Spliced(data, pos, next, text);
        return false;
    });
    if (replaced)
        return Save(fileName, *replaced) ? TRUE : FALSE;
    if (!value)
        return TRUE;
    const std::string text = std::string(keyName) + "=" + value + "\r\n";
    return Save(fileName, Spliced(data, afterLastKey, afterLastKey, text)) ? TRUE : FALSE;
}

namespace hv {

CString GetProfileStringFromFile(const CString& fileName, const CString& section, const CString& key,
                                 const CString& defaultValue) {
    std::vector<char> buffer(65536);
    const DWORD n = GetPrivateProfileString(section, key, defaultValue, buffer.data(), DWORD(buffer.size()), fileName);
    return CString(buffer.data(), int(n));
}

bool WriteProfileStringToFile(const CString& fileName, const CString& section, const CString& key, const char* value) {
    return WritePrivateProfileString(section, key, value, fileName) != FALSE;
}

void SetAppProfileFile(const CString& fileName, bool ownerOnly) {
    std::lock_guard lock(g_profileMutex);
    g_appProfile = fileName;
    g_appProfileOwnerOnly = ownerOnly;
}

CString GetAppProfileFile() {
    std::lock_guard lock(g_profileMutex);
    return g_appProfile;
}

CString GetAppProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue) {
    const CString file = GetAppProfileFile();
    if (file.IsEmpty())
        return CString(DefaultText(defaultValue));
    std::vector<char> buffer(4096);
    const DWORD n = GetPrivateProfileString(section, key, defaultValue ? defaultValue : "", buffer.data(),
                                            DWORD(buffer.size()), file);
    return CString(buffer.data(), int(n));
}

UINT GetAppProfileInt(LPCTSTR section, LPCTSTR key, int defaultValue) {
    const CString file = GetAppProfileFile();
    return file.IsEmpty() ? UINT(defaultValue) : GetPrivateProfileInt(section, key, defaultValue, file);
}

BOOL WriteAppProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR value) {
    const CString file = GetAppProfileFile();
    if (file.IsEmpty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return WritePrivateProfileString(section, key, value, file);
}

BOOL WriteAppProfileInt(LPCTSTR section, LPCTSTR key, int value) {
    CString text;
    text.Format("%d", value);
    return WriteAppProfileString(section, key, text);
}

} // namespace hv

CString GetLogSettingsFile() {
    CString folder;
    if (!hv::GetKnownFolder(hv::KnownFolder::CommonAppData, false, folder))
        return CString("HVSVR.ini");
    return hv::CombinePath(folder, "HVSVR.ini");
}
