/*
 * Keeps one process-wide message reporter behind a mutex and calls a copy of it outside the lock,
 * with stderr when none is installed. Also maps errno values to Win32 error codes and keeps a
 * per-thread last error for GetLastError and SetLastError.
 */
#include "platform/base/report.h"

#include <cerrno>
#include <cstdio>
#include <mutex>

namespace hv {

namespace {

std::mutex g_reporterMutex;
MessageReporter& Reporter() {
    // Allocated once and never freed, so it stays usable however late in shutdown a message is
    // reported.
    static MessageReporter* reporter = new MessageReporter;
    return *reporter;
}
thread_local DWORD t_lastError = 0;

} // namespace

MessageReporter SetMessageReporter(MessageReporter reporter) {
    std::lock_guard lock(g_reporterMutex);
    // Moving the current reporter out first is what lets the caller get back the one it replaced.
    MessageReporter old = std::move(Reporter());
    Reporter() = std::move(reporter);
    return old;
}

int ReportMessage(const CString& text, UINT type) {
    MessageReporter reporter;
    {
        std::lock_guard lock(g_reporterMutex);
        // Copied under the lock and called after the lock is released, so a reporter that blocks
        // in a message box, or installs another reporter, never holds or re-takes the mutex.
        reporter = Reporter();
    }
    if (reporter)
        return reporter(text, type);
    std::fprintf(stderr, "%s\n", cp932::ToUtf8(text.view()).c_str());
    return IDOK;
}

DWORD ErrnoToWin32(int error) {
    switch (error) {
    case 0:
        return ERROR_SUCCESS;
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case EEXIST:
        return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    case ENOSPC:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case EMFILE:
    case ENFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EBUSY:
    case ETXTBSY:
        return ERROR_SHARING_VIOLATION;
    case EXDEV:
        return 17; // ERROR_NOT_SAME_DEVICE
    default:
        // Any errno not listed above becomes ERROR_INVALID_FUNCTION.
        return ERROR_INVALID_FUNCTION;
    }
}

} // namespace hv

DWORD GetLastError() {
    return hv::t_lastError;
}
void SetLastError(DWORD error) {
    hv::t_lastError = error;
}
