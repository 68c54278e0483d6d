#pragma once
// Files that several processes use at the same time.
//
// FileLock is an advisory lock on a file or a folder that cooperating processes take around their
// work on something they share (a log file and its rotation). Each FileLock opens the path on its
// own, so two of them exclude each other in one process as between processes; a copy inherited
// by a child process is opened anew there. The wait is bounded: a process that holds the lock and
// hangs cannot stop the others for ever.
//
// SharedAppendFile is a file of the user that several of the user's processes append to: every
// Append is one write at the end of the file as it is at that moment, so the bytes of one call stay
// together. Another process may rename or remove the file under it (a rotation); IsStale tells, and
// the owner opens the path again. The processes take turns through a lock on the open file itself,
// which only those who may open the file can hold.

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

    // Opens path for appending, creating it (readable and writable by its owner alone) when missing;
    // false (last error set) when it cannot, when path is a symbolic link, or when what it names is
    // no regular file of the process's user.
    bool Open(const CString& path);
    // Takes the lock on the open file, waiting at most timeoutMs milliseconds (0: only tries); false
    // when another holder keeps it that long.
    bool Lock(DWORD timeoutMs);
    void Unlock();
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
    bool locked_ = false;
};

// A folder where files of the user cannot be renamed, removed or replaced by another user: it belongs
// to the user or to the system administrator, and when others may write in it, it has the sticky bit.
bool IsFolderSafeForUserFiles(const CString& path);

} // namespace hv
