#include "platform/base/profile.h"

#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/base/report.h"
#include "platform/base/system.h"

#include <cstring>
#include <new>
#include <mutex>
#include <set>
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

struct Line {
    enum Kind { Other, Section, Key } kind = Other;
    std::string text;  // the line as it stands, without its line end
    std::string name;  // section or key name, trimmed
    std::string value; // key value, trimmed, quotes kept
};

struct Ini {
    std::vector<Line> lines;
    bool existed = false;
    // A file that is there but is refused (too large, no regular file, unreadable): reads give
    // their defaults and writes fail, so that nothing of it is lost.
    DWORD refusal = ERROR_SUCCESS;
};

Ini Parse(const CString& fileName) {
    Ini ini;
    std::string data;
    if (!hv::ReadRegularFile(fileName, hv::kMaxProfileFileSize, data)) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            ini.refusal = error;
        return ini;
    }
    ini.existed = true;
    std::size_t pos = 0;
    while (pos < data.size()) {
        std::size_t end = data.find('\n', pos);
        if (end == std::string::npos)
            end = data.size();
        std::string text = data.substr(pos, end - pos);
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        pos = end + 1;
        Line line;
        line.text = text;
        const std::string_view t = TrimBlanks(text);
        if (!t.empty() && t.front() == '[') {
            const std::size_t close = cp932::FindChar(t, ']');
            line.kind = Line::Section;
            line.name = TrimBlanks(t.substr(1, close == cp932::npos ? t.size() - 1 : close - 1));
        } else if (!t.empty() && t.front() != ';') {
            const std::size_t eq = cp932::FindChar(t, '=');
            line.kind = Line::Key;
            line.name = TrimBlanks(t.substr(0, eq));
            line.value = eq == cp932::npos ? std::string() : std::string(TrimBlanks(t.substr(eq + 1)));
        }
        ini.lines.push_back(std::move(line));
    }
    return ini;
}

// The file's lines; running out of memory refuses the file like any other reason.
Ini Load(const CString& fileName) {
    try {
        return Parse(fileName);
    } catch (const std::bad_alloc&) {
        Ini refused;
        refused.refusal = ERROR_NOT_ENOUGH_MEMORY;
        return refused;
    }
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

std::string Unquote(const std::string& value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Index of the section's header line, or -1.
int FindSection(const Ini& ini, std::string_view section) {
    for (std::size_t i = 0; i < ini.lines.size(); ++i)
        if (ini.lines[i].kind == Line::Section && cp932::EqualNoCase(ini.lines[i].name, section))
            return int(i);
    return -1;
}

// [first, end) of the lines that belong to the section whose header is at header.
std::size_t SectionEnd(const Ini& ini, int header) {
    std::size_t i = std::size_t(header) + 1;
    while (i < ini.lines.size() && ini.lines[i].kind != Line::Section)
        ++i;
    return i;
}

const Line* FindKey(const Ini& ini, std::string_view section, std::string_view key) {
    const int header = FindSection(ini, section);
    if (header < 0)
        return nullptr;
    const std::size_t end = SectionEnd(ini, header);
    for (std::size_t i = std::size_t(header) + 1; i < end; ++i)
        if (ini.lines[i].kind == Line::Key && cp932::EqualNoCase(ini.lines[i].name, key))
            return &ini.lines[i];
    return nullptr;
}

bool Save(const CString& fileName, const Ini& ini) {
    std::string data;
    for (const Line& line : ini.lines) {
        data += line.text;
        data += "\r\n";
    }
    return hv::ReplaceFileContents(fileName, data, IsOwnerOnlyProfile(fileName));
}

// Copies a list of '\0'-ended names into buffer, ended by one more '\0'; Windows' count rules.
DWORD CopyList(const std::vector<std::string>& names, LPTSTR buffer, DWORD size) {
    if (!buffer || size == 0)
        return 0;
    if (size == 1) {
        buffer[0] = '\0';
        return 0;
    }
    DWORD used = 0;
    for (const std::string& name : names) {
        if (used + name.size() + 1 > size - 1) {
            // Cut the last name to fit and answer size - 2 as Windows does.
            const std::size_t room = size - 1 - used;
            if (room > 0) {
                const std::size_t n = cp932::SafeCutLength(name, room - 1);
                std::memcpy(buffer + used, name.data(), n);
                std::memset(buffer + used + n, 0, room - n);
            }
            buffer[size - 1] = '\0';
            return size - 2;
        }
        std::memcpy(buffer + used, name.c_str(), name.size() + 1);
        used += DWORD(name.size() + 1);
    }
    buffer[used] = '\0';
    return used;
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
    if (!section) {
        std::vector<std::string> names;
        for (const Line& l : ini.lines)
            if (l.kind == Line::Section)
                names.push_back(l.name);
        return CopyList(names, buffer, size);
    }
    if (!key) {
        std::vector<std::string> names;
        const int header = FindSection(ini, section);
        if (header >= 0)
            for (std::size_t i = std::size_t(header) + 1; i < SectionEnd(ini, header); ++i)
                if (ini.lines[i].kind == Line::Key)
                    names.push_back(ini.lines[i].name);
        return CopyList(names, buffer, size);
    }
    const Line* line = FindKey(ini, section, TrimBlanks(key));
    if (!line) {
        SetLastError(ini.refusal != ERROR_SUCCESS ? ini.refusal : ini.existed ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
        return CopyValue(DefaultText(defaultValue), buffer, size);
    }
    return CopyValue(Unquote(line->value), buffer, size);
}

DWORD GetPrivateProfileSection(LPCTSTR section, LPTSTR buffer, DWORD size, LPCTSTR fileName) {
    std::unique_lock lock(g_profileMutex);
    const Ini ini = LoadReported(fileName ? fileName : "", lock);
    std::vector<std::string> lines;
    const int header = section ? FindSection(ini, section) : -1;
    if (header >= 0)
        for (std::size_t i = std::size_t(header) + 1; i < SectionEnd(ini, header); ++i)
            if (ini.lines[i].kind == Line::Key)
                lines.push_back(std::string(TrimBlanks(ini.lines[i].text)));
    return CopyList(lines, buffer, size);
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
    if (!section || !fileName || !*fileName || breaksLines(section) || breaksLines(key) || breaksLines(value)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::unique_lock lock(g_profileMutex);
    Ini ini = LoadReported(fileName, lock);
    if (ini.refusal != ERROR_SUCCESS) {
        SetLastError(ini.refusal);
        return FALSE;
    }
    const std::string sectionName(TrimBlanks(section));
    int header = FindSection(ini, sectionName);
    if (!key) {
        if (header < 0)
            return TRUE;
        ini.lines.erase(ini.lines.begin() + header, ini.lines.begin() + long(SectionEnd(ini, header)));
        return Save(fileName, ini) ? TRUE : FALSE;
    }
    const std::string keyName(TrimBlanks(key));
    if (header < 0) {
        if (!value)
            return TRUE;
        if (!ini.lines.empty() && !TrimBlanks(ini.lines.back().text).empty())
            ini.lines.push_back(Line{Line::Other, "", "", ""});
        ini.lines.push_back(Line{Line::Section, "[" + sectionName + "]", sectionName, ""});
        header = int(ini.lines.size()) - 1;
    }
    const std::size_t end = SectionEnd(ini, header);
    std::size_t lastKey = std::size_t(header);
    for (std::size_t i = std::size_t(header) + 1; i < end; ++i) {
        Line& line = ini.lines[i];
        if (line.kind != Line::Key)
            continue;
        lastKey = i;
        if (!cp932::EqualNoCase(line.name, keyName))
            continue;
        if (!value)
            ini.lines.erase(ini.lines.begin() + long(i));
        else {
            line.value = value;
            line.text = line.name + "=" + value;
        }
        return Save(fileName, ini) ? TRUE : FALSE;
    }
    if (!value)
        return TRUE;
    ini.lines.insert(ini.lines.begin() + long(lastKey) + 1, Line{Line::Key, keyName + "=" + value, keyName, value});
    return Save(fileName, ini) ? TRUE : FALSE;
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
