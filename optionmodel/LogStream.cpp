/*
 * Provides the process-wide log: a file stream buffer that drops output while the threshold is
 * above the message level, and rotates the file once its size reaches a limit read from the
 * settings file and kept for a minute. LogLock serialises writers on one critical section and
 * keeps the thread's last error code. WriteLogLinePrefix writes the time stamp and level tag for a
 * line.
 */
#include "optionmodel/LogStream.h"

#include "platform/base/afx.h"

#include <cstdio>

namespace {

constexpr DWORD kDefaultLogFileSize = 10 * 1024 * 1024;
constexpr DWORD kLogSizeCacheMs = 60000;

// A function-local static is constructed on first use, so the section exists whenever a lock is
// taken.
CCriticalSection& LogCriticalSection() {
    static CCriticalSection section;
    return section;
}

struct LogSizeCache {
    bool read = false;
    DWORD value = 0;
    DWORD tick = 0;
};

LogSizeCache g_logSizeCache;

} // namespace

void ResetLogFileSizeLimitCache() {
    g_logSizeCache = LogSizeCache{};
}

namespace tqlib {

// Unbuffered, so that the level filter sees every character: nothing written while output is dropped
// can linger in a buffer and reach the file later.
template <class CharT, class Traits> basic_logbuf<CharT, Traits>::basic_logbuf() {
    this->pubsetbuf(nullptr, 0);
}

template <class CharT, class Traits> basic_logbuf<CharT, Traits>::~basic_logbuf() = default;

template <class CharT, class Traits>
basic_logbuf<CharT, Traits>* basic_logbuf<CharT, Traits>::open_log(const std::string& fileName) {
    if (this->is_open()) {
        this->close();
    }
    fileName_ = fileName;
    // Opening in append mode keeps what earlier runs wrote.
    if (this->open(hv::ToOsPath(fileName), std::ios_base::out | std::ios_base::app) == nullptr) {
        return nullptr;
    }
    return this;
}

template <class CharT, class Traits>
typename basic_logbuf<CharT, Traits>::int_type basic_logbuf<CharT, Traits>::overflow(int_type c) {
    if (Dropping()) {
        // While dropping, success is reported without writing: an end-of-file argument returns 0
        // and any other character returns itself, neither of which is eof.
        return Traits::eq_int_type(c, Traits::eof()) ? int_type(0) : c;
    }
    return base_type::overflow(c);
}

template <class CharT, class Traits>
std::streamsize basic_logbuf<CharT, Traits>::xsputn(const CharT* s, std::streamsize n) {
    if (Dropping()) {
        // Claims all n characters were written so the stream does not enter a failed state.
        return n;
    }
    return base_type::xsputn(s, n);
}

template <class CharT, class Traits> int basic_logbuf<CharT, Traits>::sync() {
    if (Dropping()) {
        return 0;
    }
    const int result = base_type::sync() == -1 ? -1 : 0;
    if (!this->is_open()) {
        return result;
    }
    // The current output offset is the file size in append mode. A failed seek (-1) skips
    // rotation.
    const auto position = this->pubseekoff(0, std::ios_base::cur, std::ios_base::out);
    if (position < 0 || std::streamoff(position) < std::streamoff(GetLogFileSizeLimit())) {
        return result;
    }
    Rotate();
    return result;
}

template <class CharT, class Traits> void basic_logbuf<CharT, Traits>::Rotate() {
    this->close();
    // With rotations_ = 1: name.0 moves to name.1, then name becomes name.0, and a truncated name
    // is reopened.
    for (int k = rotations_ - 1; k >= 0; --k) {
        const std::string from = fileName_ + "." + std::to_string(k);
        const std::string to = fileName_ + "." + std::to_string(k + 1);
        ::MoveFileEx(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    if (rotations_ >= 0) {
        ::MoveFileEx(fileName_.c_str(), (fileName_ + ".0").c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    // Failures of the moves and of the reopening are not reported: logging never fails its caller.
    this->open(hv::ToOsPath(fileName_), std::ios_base::out | std::ios_base::trunc);
}

template class basic_logbuf<char>;

} // namespace tqlib

namespace {
tqlib::logbuf g_logBuffer;
} // namespace

std::ostream LogOutputStream(&g_logBuffer);

tqlib::logbuf& LogOutputBuffer() {
    return g_logBuffer;
}

// The error code is captured before locking, so the lock calls cannot change what is restored.
LogLock::LogLock(int level) : savedError_(::GetLastError()), level_(level) {
    LogCriticalSection().Lock();
}

LogLock::~LogLock() {
    LogCriticalSection().Unlock();
    ::SetLastError(savedError_);
}

std::ostream& WriteLogLinePrefix(std::ostream& out, const LogLock& lock) {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    char stamp[32];
    // MMDD.HHMMSSmmm: 7 March at 14:05:09.042 gives "0307.140509042".
    std::snprintf(stamp, sizeof stamp, "%.2d%.2d.%.2d%.2d%.2d%.3d", now.wMonth, now.wDay, now.wHour, now.wMinute,
                  now.wSecond, now.wMilliseconds);
    if (lock.Level() == 10) {
        return out << "LOG_TIME=" << stamp << "\t\t";
    }
    const char* tag;
    switch (lock.Level()) {
    case 0:
        tag = " ERR  ";
        break;
    case 1:
        tag = " log  ";
        break;
    case 2:
        tag = " lg2  ";
        break;
    case 3:
        tag = " lg3  ";
        break;
    default:
        tag = " LOG  ";
        break;
    }
    return out << stamp << tag;
}

DWORD GetLogFileSizeLimit() {
    const DWORD now = ::GetTickCount();
    // Unsigned subtraction keeps the elapsed time right across tick-count wraparound. A value of 0
    // is never served from the cache.
    if (g_logSizeCache.read && g_logSizeCache.value != 0 && DWORD(now - g_logSizeCache.tick) < kLogSizeCacheMs) {
        return g_logSizeCache.value;
    }
    g_logSizeCache.value =
        DWORD(::GetPrivateProfileInt("HVSVR", "LOGFileSize", INT(kDefaultLogFileSize), GetLogSettingsFile()));
    g_logSizeCache.tick = now;
    g_logSizeCache.read = true;
    return g_logSizeCache.value;
}
