#pragma once
// The dialog libraries' log. A library writes lines to a file named after the host program, in the
// log folder that the server installation's HVSVR_Path library names; levels, rotation size and the
// counter column come from "HVSVR.ini", section "HVSVR" (GetLogSettingsFile).
//
// Several processes of the user may write the same file. They take turns through an advisory lock
// on the log file itself, which only the user can open; the wait for it is short, so that a process
// that keeps the lock cannot freeze a dialog: a line that does not get the lock in time is lost.
// The log is the user's own regular file (made readable by the user alone, never opened through a
// link), in a folder no other user can rename it in; control bytes of a line are escaped. Logging
// never fails its caller.

#include "platform/base/afx.h"
#include "platform/base/sharedfile.h"

#include <cstdarg>
#include <memory>

// Levels of a line: 1 ERROR, 2 WARN, 3 NOTICE, 4 INFO, 5 DEBUG, 6 TRACE.
enum : int {
    HVLOG_ERROR = 1,
    HVLOG_WARN = 2,
    HVLOG_NOTICE = 3,
    HVLOG_INFO = 4,
    HVLOG_DEBUG = 5,
    HVLOG_TRACE = 6,
};

// The logger of a library: made on first use, deleted at the end of every entry-point call.
class CHvLog {
public:
    static CHvLog* GetInstance();
    static void DeleteInstance();

    // Finds the log folder through HVSVR_Path (beside this library, never on the search path),
    // makes it when missing and opens the log "<folder>\<baseName>.log". Without HVSVR_Path, or
    // when it names no folder, nothing is logged.
    void Initialize(const CString& baseName);
    // One line at level 1..6 when the log is set up and the configured level allows it.
    void Write(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));

    const CString& GetLogFilePath() const { return m_logFilePath; }

private:
    CHvLog() = default;
    virtual ~CHvLog() = default;

    bool m_directoryFound = false; // HVSVR_GetLogDirectory was found and answered 0
    CString m_logFilePath;
};

namespace colorsubst {

// The log file writer of a library (one static object): the file and the configured level stay from one OpenLogFile to
// the next, or until the library is unloaded.
class LogFileWriter {
public:
    static LogFileWriter& Instance();
    ~LogFileWriter();

    // Closes the previous file, keeps path (a path over 259 bytes gives no log) and reads "LogLevel".
    void OpenLogFile(const CString& path);
    // Writes one line of group 1..3 when the configured level allows it, rotating the file by size.
    void WriteLogLine(int group, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void WriteLogLineV(int group, const char* format, va_list args);
    void CloseLogFile();

    BYTE GetConfiguredLevel() const { return level_; }
    const CString& GetPath() const { return path_; }
    // Every line also goes to the standard output while this is on (the default).
    void SetConsoleOutput(bool on) { console_ = on; }
    // The longest wait for the lock on the log file.
    void SetLockWait(DWORD milliseconds) { lockWaitMs_ = milliseconds; }

private:
    LogFileWriter() = default;
    // Opens the file when needed and takes its lock, within the lock wait; false when that failed.
    bool LockFile();
    void Rotate();

    BYTE level_ = 0;
    CString path_;
    bool console_ = true;
    // Long enough for any writer that is only writing a line; a holder that keeps the lock longer
    // costs the line, not the dialog.
    DWORD lockWaitMs_ = 100;
    hv::SharedAppendFile file_;
};

// Forgets the rotation settings that the process keeps for a minute, so that the next line reads
// "HVSVR.ini" again.
void ResetLogRotationSettings();

} // namespace colorsubst
