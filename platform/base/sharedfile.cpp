#include "platform/base/sharedfile.h"

#include "platform/base/files.h"
#include "platform/base/report.h"
#include "platform/base/timeutil.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hv {

FileLock::FileLock(const CString& path) : path_(path) {}

FileLock::~FileLock() {
    Unlock();
    if (fd_ >= 0 && pid_ == getpid())
        ::close(fd_);
}

bool FileLock::Open() {
    if (fd_ >= 0 && pid_ == getpid())
        return true;
    // A descriptor inherited through fork() shares its lock with the parent: this process needs
    // one of its own (closing the inherited copy leaves the parent's lock alone).
    if (fd_ >= 0)
        ::close(fd_);
    locked_ = false;
    fd_ = ::open(ToOsPath(path_.view()).c_str(), O_RDONLY | O_CLOEXEC);
    pid_ = getpid();
    if (fd_ < 0) {
        SetLastError(ErrnoToWin32(errno));
        return false;
    }
    return true;
}

namespace {

// Takes the exclusive lock of an open file, trying again with growing pauses (at most maxPause ms)
// until timeoutMs have passed; ERROR_TIMEOUT then.
bool LockWithin(int fd, DWORD timeoutMs, DWORD maxPause) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (DWORD pause = 1;; pause = std::min<DWORD>(pause * 2, maxPause)) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            SetLastError(ErrnoToWin32(errno));
            return false;
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) {
            SetLastError(ERROR_TIMEOUT);
            return false;
        }
        ::Sleep(DWORD(std::min<ULONGLONG>(pause, deadline - now)));
    }
}

} // namespace

bool FileLock::Lock(DWORD timeoutMs) {
    if (locked_ && pid_ == getpid())
        return true;
    if (!Open())
        return false;
    locked_ = LockWithin(fd_, timeoutMs, 20);
    return locked_;
}

void FileLock::Unlock() {
    if (locked_ && fd_ >= 0 && pid_ == getpid())
        ::flock(fd_, LOCK_UN);
    locked_ = false;
}

SharedAppendFile::~SharedAppendFile() {
    Close();
}

bool SharedAppendFile::Open(const CString& path) {
    Close();
    // Never through a link, never into a file another user planted or a device or pipe: what is
    // opened is checked on the descriptor, not on the name.
    fd_ = ::open(ToOsPath(path.view()).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                 0600);
    if (fd_ < 0) {
        SetLastError(errno == ELOOP ? ERROR_ACCESS_DENIED : ErrnoToWin32(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd_);
        fd_ = -1;
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    path_ = path;
    return true;
}

void SharedAppendFile::Close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    locked_ = false;
}

bool SharedAppendFile::Lock(DWORD timeoutMs) {
    if (fd_ < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    if (locked_)
        return true;
    locked_ = LockWithin(fd_, timeoutMs, 10);
    return locked_;
}

void SharedAppendFile::Unlock() {
    if (locked_ && fd_ >= 0)
        ::flock(fd_, LOCK_UN);
    locked_ = false;
}

bool SharedAppendFile::IsStale() const {
    if (fd_ < 0)
        return false;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd_, &opened) != 0 || ::stat(ToOsPath(path_.view()).c_str(), &named) != 0)
        return true;
    return opened.st_dev != named.st_dev || opened.st_ino != named.st_ino;
}

bool SharedAppendFile::Append(std::string_view bytes) {
    if (fd_ < 0)
        return false;
    // O_APPEND moves to the end and writes in one step; a short write (a full disk) is finished
    // with further writes.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            SetLastError(n < 0 ? ErrnoToWin32(errno) : ERROR_DISK_FULL);
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

bool SharedAppendFile::GetSize(ULONGLONG& size) const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0)
        return false;
    size = ULONGLONG(st.st_size);
    return true;
}

bool SharedAppendFile::Truncate() {
    if (fd_ < 0 || ::ftruncate(fd_, 0) != 0) {
        SetLastError(fd_ < 0 ? ERROR_INVALID_HANDLE : ErrnoToWin32(errno));
        return false;
    }
    return true;
}

bool IsFolderSafeForUserFiles(const CString& path) {
    struct stat st {};
    if (::stat(ToOsPath(path.view()).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    if (st.st_uid != ::geteuid() && st.st_uid != 0)
        return false;
    return (st.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (st.st_mode & S_ISVTX) != 0;
}

} // namespace hv
