#include "ColorSubstitution/common/HvLog.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr DWORD kLogPathLimit = MAX_PATH - 1;
constexpr int kTextLimit = 2047;
constexpr int kLogDirectorySize = 261;
constexpr DWORD kSettingsRefreshMs = 60000;
constexpr int kDefaultLogFileSize = 10 * 1024 * 1024;

using GetLogDirectoryFunction = int (*)(char*, int);

struct LevelName {
    const char* name;
    int group;
};
const LevelName kLevels[] = {
    {"", 0}, {"ERROR ", 1}, {"WARN  ", 1}, {"NOTICE", 2}, {"INFO  ", 2}, {"DEBUG ", 3}, {"TRACE ", 3},
};

// The rotation settings, read again at most once a minute.
struct RotationSettings {
    bool read = false;
    DWORD tick = 0;
    ULONGLONG fileSize = kDefaultLogFileSize;
    bool rotate = true;
    bool counter = false;
    LONGLONG frequency = 0;
};
RotationSettings g_rotation;

void RefreshRotationSettings() {
    const DWORD now = GetTickCount();
    if (g_rotation.read && DWORD(now - g_rotation.tick) < kSettingsRefreshMs)
        return;
    const CString file = GetLogSettingsFile();
    g_rotation.fileSize = ULONGLONG(UINT(GetPrivateProfileInt("HVSVR", "LOGFileSize", kDefaultLogFileSize, file)));
    g_rotation.rotate = GetPrivateProfileInt("HVSVR", "IsEraseOldLOGContents", 1, file) != 0;
    g_rotation.counter = GetPrivateProfileInt("HVSVR", "LOGPerformanceCounter", 0, file) != 0;
    if (g_rotation.counter && g_rotation.frequency == 0) {
        LARGE_INTEGER frequency{};
        if (QueryPerformanceFrequency(&frequency))
            g_rotation.frequency = frequency.QuadPart;
    }
    g_rotation.read = true;
    g_rotation.tick = now;
}

// Formats into at most kTextLimit bytes, cut at a character boundary.
CString FormatLimited(const char* format, va_list args) {
    va_list measure;
    va_copy(measure, args);
    const int n = std::vsnprintf(nullptr, 0, format ? format : "", measure);
    va_end(measure);
    if (n < 0)
        return CString();
    std::string text(std::size_t(n) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format ? format : "", args);
    text.resize(cp932::SafeCutLength(std::string_view(text.data(), std::size_t(n)), kTextLimit));
    return CString(std::move(text));
}

// Control bytes of the logged text as "\xNN": a line end in a document name must not start a line
// of its own, nor an escape sequence reach the terminal. A TAB stays.
CString EscapeControlBytes(const CString& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text.view()) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\t') || c == 0x7F) {
            out += "\\x";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        } else {
            out.push_back(ch);
        }
    }
    return CString(std::move(out));
}

class LastErrorKeeper {
public:
    LastErrorKeeper() : saved_(GetLastError()) {}
    ~LastErrorKeeper() { SetLastError(saved_); }

private:
    DWORD saved_;
};

CHvLog* g_log = nullptr;

} // namespace

CHvLog* CHvLog::GetInstance() {
    if (!g_log)
        g_log = new CHvLog;
    return g_log;
}

void CHvLog::DeleteInstance() {
    delete g_log;
    g_log = nullptr;
}

void CHvLog::Initialize(const CString& baseName) {
    m_directoryFound = false;
    m_logFilePath.Empty();
    HMODULE library =
        hv::LoadLibraryFromFolderOf(reinterpret_cast<const void*>(&CHvLog::GetInstance), "HVSVR_Path.dll");
    auto getLogDirectory =
        library ? reinterpret_cast<GetLogDirectoryFunction>(GetProcAddress(library, "HVSVR_GetLogDirectory")) : nullptr;
    if (!getLogDirectory)
        return;
    char folder[kLogDirectorySize] = {};
    if (getLogDirectory(folder, kLogDirectorySize) != 0)
        return;
    folder[kLogDirectorySize - 1] = '\0'; // an outside library's answer may fill the buffer
    m_directoryFound = true;
    const CString folderPath(folder);
    if (folderPath.IsEmpty() || (!hv::IsFolder(folderPath) && !hv::CreateFolderTree(folderPath)))
        return;
    m_logFilePath = folderPath + "\\" + baseName + ".log";
    colorsubst::LogFileWriter::Instance().OpenLogFile(m_logFilePath);
    if (colorsubst::LogFileWriter::Instance().GetPath().IsEmpty())
        m_logFilePath.Empty();
}

void CHvLog::Write(int level, const char* format, ...) {
    if (!m_directoryFound || level <= 0 || level > HVLOG_TRACE || m_logFilePath.IsEmpty())
        return;
    LastErrorKeeper keeper;
    va_list args;
    va_start(args, format);
    const CString message = FormatLimited(format, args);
    va_end(args);
    colorsubst::LogFileWriter::Instance().WriteLogLine(kLevels[level].group, "%s %s", kLevels[level].name,
                                                       message.GetString());
}

namespace colorsubst {

LogFileWriter& LogFileWriter::Instance() {
    static LogFileWriter writer;
    return writer;
}

LogFileWriter::~LogFileWriter() {
    CloseLogFile();
}

void LogFileWriter::OpenLogFile(const CString& path) {
    CloseLogFile();
    path_.Empty();
    if (path.IsEmpty() || DWORD(path.GetLength()) > kLogPathLimit)
        return;
    // In a folder where another user could rename or replace the log, the log could become another
    // file of the user's: no log there.
    if (!hv::IsFolderSafeForUserFiles(hv::GetPathFolder(path)))
        return;
    path_ = path;

    level_ = 1;
    char text[8] = {};
    GetPrivateProfileString("HVSVR", "LogLevel", "0xFF", text, sizeof text, GetLogSettingsFile());
    if (std::strcmp(text, "0xFF") != 0)
        level_ = BYTE(std::atoi(text));
}

void LogFileWriter::CloseLogFile() {
    file_.Close();
}

void LogFileWriter::WriteLogLine(int group, const char* format, ...) {
    va_list args;
    va_start(args, format);
    WriteLogLineV(group, format, args);
    va_end(args);
}

void LogFileWriter::WriteLogLineV(int group, const char* format, va_list args) {
    if (level_ == 0 || level_ < group || path_.IsEmpty())
        return;
    LastErrorKeeper keeper;
    const CString text = EscapeControlBytes(FormatLimited(format, args));
    if (!LockFile())
        return;
    RefreshRotationSettings();

    SYSTEMTIME now{};
    GetLocalTime(&now);
    CString line;
    line.Format("%02d%02d.%02d%02d%02d%03d ", now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond,
                now.wMilliseconds);
    LARGE_INTEGER count{};
    if (g_rotation.counter && g_rotation.frequency > 0 && QueryPerformanceCounter(&count))
        line.AppendFormat("%08.6f ", std::fmod(double(count.QuadPart) / double(g_rotation.frequency), 10.0));
    line += text;
    line += "\r\n";

    if (console_) {
        std::fwrite(line.GetString(), 1, std::size_t(line.GetLength()), stdout);
        std::fflush(stdout);
    }
    ULONGLONG size = 0;
    if (file_.Append(line.view()) && g_rotation.rotate && file_.GetSize(size) && size >= g_rotation.fileSize)
        Rotate();
    file_.Unlock();
}

bool LogFileWriter::LockFile() {
    // Another process may have rotated the file since this one opened it: its lines belong in the
    // new file, not in the one that now has the rotated name. The check counts only under the lock,
    // which a rotating writer holds until the file has its new name.
    const ULONGLONG deadline = GetTickCount64() + lockWaitMs_;
    for (;;) {
        if (!file_.IsOpen() && !file_.Open(path_))
            return false;
        const ULONGLONG now = GetTickCount64();
        if (!file_.Lock(DWORD(deadline > now ? deadline - now : 0)))
            return false;
        if (!file_.IsStale())
            return true;
        file_.Close();
        if (GetTickCount64() >= deadline)
            return false;
    }
}

void LogFileWriter::Rotate() {
    // Only a rename: it replaces whatever has the rotated name, a link included, and writes into
    // nothing but the log itself. When it fails the log goes on growing. Closing the old file gives
    // its lock back; the new one starts empty.
    if (!MoveFileEx(path_, path_ + ".bak", MOVEFILE_REPLACE_EXISTING))
        return;
    file_.Close();
    file_.Open(path_);
}

void ResetLogRotationSettings() {
    g_rotation = RotationSettings{};
}

} // namespace colorsubst
