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
    path_ = path;
    lock_ = std::make_unique<hv::FileLock>(hv::GetPathFolder(path_));

    level_ = 1;
    char text[8] = {};
    GetPrivateProfileString("HVSVR", "LogLevel", "0xFF", text, sizeof text, GetLogSettingsFile());
    if (std::strcmp(text, "0xFF") != 0)
        level_ = BYTE(std::atoi(text));
}

void LogFileWriter::CloseLogFile() {
    file_.Close();
    lock_.reset();
}

void LogFileWriter::WriteLogLine(int group, const char* format, ...) {
    va_list args;
    va_start(args, format);
    WriteLogLineV(group, format, args);
    va_end(args);
}

void LogFileWriter::WriteLogLineV(int group, const char* format, va_list args) {
    if (level_ == 0 || level_ < group || path_.IsEmpty() || !lock_)
        return;
    LastErrorKeeper keeper;
    const CString text = FormatLimited(format, args);
    if (!lock_->Lock(lockWaitMs_))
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
    if (OpenFile() && file_.Append(line.view())) {
        ULONGLONG size = 0;
        if (g_rotation.rotate && file_.GetSize(size) && size >= g_rotation.fileSize)
            Rotate();
    }
    lock_->Unlock();
}

bool LogFileWriter::OpenFile() {
    // Another process may have rotated the file since this one last wrote: its lines belong in
    // the new file, not in the one that now has the rotated name.
    if (file_.IsOpen() && file_.IsStale())
        file_.Close();
    return file_.IsOpen() || file_.Open(path_);
}

void LogFileWriter::Rotate() {
    const CString rotated = path_ + ".bak";
    file_.Close();
    const bool renamed = MoveFileEx(path_, rotated, MOVEFILE_REPLACE_EXISTING) != FALSE;
    if (!file_.Open(path_))
        return;
    if (!renamed) {
        CopyFile(path_, rotated, FALSE);
        file_.Truncate();
    }
}

void ResetLogRotationSettings() {
    g_rotation = RotationSettings{};
}

} // namespace colorsubst
