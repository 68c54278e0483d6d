#pragma once
// The process-wide log stream: a file stream buffer with a level filter and rotation by size.
// A message is written as: LogLock lock(level); WriteLogLinePrefix(LogOutputStream, lock) << text
// << '\n'; LogOutputStream.flush(); (the lock is released when it goes out of scope).

#include "platform/base/afx.h"

#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>

namespace tqlib {

template <class CharT, class Traits = std::char_traits<CharT>>
class basic_logbuf : public std::basic_filebuf<CharT, Traits> {
public:
    using base_type = std::basic_filebuf<CharT, Traits>;
    using int_type = typename Traits::int_type;

    basic_logbuf();
    ~basic_logbuf() override;

    // Output passes only while the threshold is not above the message level.
    int message_level() const { return level_; }
    void set_message_level(int level) { level_ = level; }
    int threshold() const { return threshold_; }
    void set_threshold(int threshold) { threshold_ = threshold; }
    // Numbered old files kept besides the first (".0"); 1 keeps ".0" and ".1".
    int rotation_count() const { return rotations_; }
    void set_rotation_count(int count) { rotations_ = count; }

    const std::string& file_name() const { return fileName_; }
    // Opens the log file (appending to what it holds); the name is kept for rotation.
    basic_logbuf* open_log(const std::string& fileName);

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const CharT* s, std::streamsize n) override;
    int sync() override;

private:
    bool Dropping() const { return threshold_ > level_; }
    void Rotate();

    int level_ = 0;
    int threshold_ = 1;
    std::string fileName_;
    int rotations_ = 1;
};

using logbuf = basic_logbuf<char>;

extern template class basic_logbuf<char>;

} // namespace tqlib

// The stream every log line goes to, and its buffer.
extern std::ostream LogOutputStream;
tqlib::logbuf& LogOutputBuffer();

// Holds the process-wide log lock for one line and keeps the thread's last error code unchanged.
class LogLock {
public:
    explicit LogLock(int level);
    ~LogLock();
    LogLock(const LogLock&) = delete;
    LogLock& operator=(const LogLock&) = delete;

    int Level() const { return level_; }

private:
    DWORD savedError_;
    int level_;
};

// Level 10 gives a "LOG_TIME=" item; other levels the time stamp and a six-character level tag.
std::ostream& WriteLogLinePrefix(std::ostream& out, const LogLock& lock);

// "LOGFileSize" of section "HVSVR" of the log settings file (GetLogSettingsFile, default 10 MiB); a value read is kept
// for a minute, a value of 0 is read again every time.
DWORD GetLogFileSizeLimit();
// Forgets the kept value, so that the next call reads the settings file again.
void ResetLogFileSizeLimitCache();
