#pragma once
// Files that several processes use at the same time.
//
// FileLock is an advisory lock on a file or a folder that cooperating processes take around their
// work on something they share (a log file and its rotation). Each FileLock opens the path on its
// own, so two of them exclude each other in one process as between processes; a copy inherited
// by a child process is opened anew there. The wait is bounded: a process that holds the lock and
// hangs cannot stop the others for ever.
//
// SharedAppendFile is a file that several processes append to: every Append is one write at the
// end of the file as it is at that moment, so the bytes of one call stay together. Another process
// may rename or remove the file under it (a rotation); IsStale tells, and the owner opens the path
// again.

#include "platform/base/CString.h"
#include "platform/base/wintypes.h"

#include <string_view>

namespace hv {

class FileLock {
public:
    explicit FileLock(const CString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock, waiting at most timeoutMs milliseconds (0: only tries). false when another
    // holder keeps it that long or the path cannot be opened.
    bool Lock(DWORD timeoutMs);
    void Unlock();
    bool IsLocked() const { return locked_; }

private:
    bool Open();

    CString path_;
    int fd_ = -1;
    int pid_ = 0; // the process that opened fd_
    bool locked_ = false;
};

class SharedAppendFile {
public:
    SharedAppendFile() = default;
    ~SharedAppendFile();
    SharedAppendFile(const SharedAppendFile&) = delete;
    SharedAppendFile& operator=(const SharedAppendFile&) = delete;

    // Opens path for appending, creating it when missing; false (last error set) when it cannot.
    bool Open(const CString& path);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    // The path no longer names the open file: another process renamed or removed it.
    bool IsStale() const;
    // Writes all of bytes at the end of the file in one write; false when that fails.
    bool Append(std::string_view bytes);
    // Size of the open file; false when it cannot be read.
    bool GetSize(ULONGLONG& size) const;
    // Cuts the open file to length 0.
    bool Truncate();

private:
    CString path_;
    int fd_ = -1;
};

} // namespace hv
