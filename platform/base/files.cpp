/*
 * Maps the Win32 file, path and folder calls and the CFile family onto POSIX. Paths arrive as
 * CP932 with either separator and reach the system through ToOsPath (UTF-8, backslashes made
 * slashes); names that come back pass through FromOsPath, and errno values become Win32 codes kept
 * by SetLastError or carried by a CFileException. FindFirstFile and CFileFind share Search, which
 * reads a whole folder at once into a sorted list. CFile::Open takes one of three routes: an
 * atomic replace that writes a locked temporary beside the target and renames it on Close, a
 * reader of regular files only, and a plain open; the last two register in a process-wide share
 * table that enforces share modes between CFile objects. CStdioFile adds a read buffer and CR LF
 * handling over CFile.
 */
#include "platform/base/files.h"

#include "platform/base/cp932.h"
#include "platform/base/resources.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

// Keeps buffers sized by kMaxPathBytes in step with the system's path limit.
static_assert(hv::kMaxPathBytes == PATH_MAX);
namespace {

// Records an errno value as the equivalent Win32 last error.
void SetErrno(int error) {
    SetLastError(hv::ErrnoToWin32(error));
}

// ENOENT means a missing file when its folder exists, otherwise a missing path.
DWORD OpenError(int error, const std::string& osPath) {
    // E.g. opening "a/b.txt" gives ERROR_PATH_NOT_FOUND when "a" is missing or not a folder and
    // ERROR_FILE_NOT_FOUND when it exists; a name with no folder part, or one directly under "/",
    // is always a missing file.
    if (error == ENOENT) {
        const std::size_t slash = osPath.find_last_of('/');
        if (slash != std::string::npos && slash > 0) {
            struct stat st {};
            if (stat(osPath.substr(0, slash).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
                return ERROR_PATH_NOT_FOUND;
        }
        return ERROR_FILE_NOT_FOUND;
    }
    return hv::ErrnoToWin32(error);
}

// Copies text into a buffer of size bytes, cut at a character boundary.
void CopyCut(char* buffer, std::size_t size, std::string_view text) {
    // A null or zero-size buffer gets nothing; otherwise the text always ends with a NUL, e.g.
    // size 4 keeps at most 3 bytes, fewer when the third would be a lead byte.
    if (!buffer || size == 0)
        return;
    const std::size_t n = cp932::SafeCutLength(text, size - 1);
    if (n)
        std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

// Read-only means the owner has no write bit; a name starting with a dot, other than "." and "..",
// counts as hidden; with no attribute set the result is FILE_ATTRIBUTE_NORMAL alone.
DWORD AttributesOf(const struct stat& st, std::string_view name) {
    DWORD attributes = 0;
    if (S_ISDIR(st.st_mode))
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (!(st.st_mode & S_IWUSR))
        attributes |= FILE_ATTRIBUTE_READONLY;
    if (name.size() > 1 && name[0] == '.' && name != "..")
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

FILETIME ToFileTime(const timespec& ts) {
    return hv::TimeTToFileTime(ts.tv_sec, ts.tv_nsec);
}

// The creation time is filled from st_ctim, the status-change time; a folder reports size zero,
// and the size is split into its two 32-bit halves.
void FillFindData(const struct stat& st, const CString& name, WIN32_FIND_DATA& data) {
    data = WIN32_FIND_DATA();
    data.dwFileAttributes = AttributesOf(st, name.view());
    data.ftCreationTime = ToFileTime(st.st_ctim);
    data.ftLastAccessTime = ToFileTime(st.st_atim);
    data.ftLastWriteTime = ToFileTime(st.st_mtim);
    const ULONGLONG size = S_ISDIR(st.st_mode) ? 0 : ULONGLONG(st.st_size);
    data.nFileSizeHigh = DWORD(size >> 32);
    data.nFileSizeLow = DWORD(size & 0xFFFFFFFFu);
    CopyCut(data.cFileName, sizeof data.cFileName, name.view());
}

// All matches of pattern, sorted; false with the last error set when there are none.
bool Search(LPCTSTR pattern, std::vector<WIN32_FIND_DATA>& found, CString* root) {
    found.clear();
    // The pattern is split at its last separator into a folder, kept with that separator, and a
    // name pattern; e.g. "data\*.ini" gives "data\" and "*.ini", and a bare "*.ini" searches ".".
    const CString text = pattern ? pattern : "";
    const int sep = hv::FindLastSeparator(text);
    const CString folder = sep >= 0 ? text.Left(sep + 1) : CString();
    const CString namePattern = text.Mid(sep + 1);
    std::string osFolder = hv::ToOsPath(folder.IsEmpty() ? std::string_view(".") : folder.view());
    // root gets the folder's full path without a trailing separator, except a lone "/", for
    // joining with the names found.
    if (root) {
        *root = hv::GetFullPath(folder.IsEmpty() ? CString(".") : folder);
        if (root->GetLength() > 1 && hv::IsPathSeparator(root->GetAt(root->GetLength() - 1)))
            root->Truncate(root->GetLength() - 1);
    }
    DIR* dir = opendir(osFolder.c_str());
    if (!dir) {
        // A folder that is missing or not a folder is ERROR_PATH_NOT_FOUND; other failures keep
        // their mapped errno.
        SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : hv::ErrnoToWin32(errno));
        return false;
    }
    if (osFolder.back() != '/')
        osFolder += '/';
    std::vector<std::pair<CString, WIN32_FIND_DATA>> matches;
    while (dirent* entry = readdir(dir)) {
        const std::string_view osName = entry->d_name;
        // "." and ".." are never listed, and an empty name pattern matches no entry.
        if (osName == "." || osName == ".." || namePattern.IsEmpty())
            continue;
        const CString name = hv::FromOsPath(osName);
        if (!hv::MatchWildcard(namePattern.view(), name.view()))
            continue;
        struct stat st {};
        // stat follows links; when it fails, as for a dangling link, lstat describes the link
        // itself, and an entry neither can read is left out.
        if (stat((osFolder + std::string(osName)).c_str(), &st) != 0 &&
            lstat((osFolder + std::string(osName)).c_str(), &st) != 0)
            continue;
        WIN32_FIND_DATA data;
        FillFindData(st, name, data);
        matches.emplace_back(name, data);
    }
    closedir(dir);
    // Sorted case-insensitively with a case-sensitive compare breaking ties, so the order does not
    // depend on what readdir returns first.
    std::sort(matches.begin(), matches.end(), [](const auto& a, const auto& b) {
        const int c = a.first.CompareNoCase(b.first);
        return c != 0 ? c < 0 : a.first.Compare(b.first) < 0;
    });
    for (auto& m : matches)
        found.push_back(m.second);
    // No match is an error with ERROR_FILE_NOT_FOUND, which FindFirstFile and FindFile pass on.
    if (found.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    return true;
}

// A temporary name is the target's full name plus ".~" and six characters from kTemporaryTagChars;
// RemoveLeftoverTemporaries recognises exactly this shape.
constexpr char kTemporaryMark[] = ".~";
constexpr std::size_t kTemporaryTagLength = 6;
constexpr char kTemporaryTagChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Creates a new empty file "<target>.~XXXXXX" beside the target under a name no file of the folder
// had, for one writer's atomic replace. The mode goes through the umask as any new file's does. The
// writer holds a lock on it for as long as it writes, which tells its file from one that an
// interrupted save left behind. Its descriptor (and name in temporary), or -1 with errno set.
int CreateTemporaryBeside(const std::string& osTarget, mode_t mode, std::string& temporary) {
    // Up to 64 names are tried; a name that already exists only moves on to a new random one,
    // while any other open failure ends at once.
    for (int attempt = 0; attempt < 64; ++attempt) {
        unsigned char random[kTemporaryTagLength];
        // A short read from getrandom ends the attempt with its errno.
        if (getrandom(random, sizeof random, 0) != ssize_t(sizeof random))
            return -1;
        // Each random byte picks one of the 62 tag characters by remainder.
        std::string name = osTarget + kTemporaryMark;
        for (unsigned char r : random)
            name += kTemporaryTagChars[r % (sizeof kTemporaryTagChars - 1)];
        // O_EXCL makes creation fail rather than open an existing file, and O_NOFOLLOW refuses a
        // link put at the name.
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            return -1;
        if (fd < 0)
            continue;
        // Another save's clean-up may have taken the new file between its creation and the lock
        // (it unlinks only what it holds locked): then the name is given up for a new one.
        struct stat mine {
        }, named{};
        // The file is kept only when the non-blocking lock was taken, it still has a link, and the
        // name still leads to this same inode.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &mine) == 0 && mine.st_nlink > 0 &&
            lstat(name.c_str(), &named) == 0 && named.st_ino == mine.st_ino && named.st_dev == mine.st_dev) {
            temporary = std::move(name);
            return fd;
        }
        close(fd);
    }
    // 64 names that all existed end as EEXIST.
    errno = EEXIST;
    return -1;
}

// Removes the temporary files that interrupted saves of target left beside it (they may hold a
// secret). A file some writer holds locked is left alone; a writer locks its file before it writes and
// keeps the lock until its rename.
void RemoveLeftoverTemporaries(const std::string& osTarget) {
    // The folder of "/x" is "/", and of a bare name ".".
    const std::size_t slash = osTarget.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : osTarget.substr(0, slash));
    const std::string prefix = osTarget.substr(slash == std::string::npos ? 0 : slash + 1) + kTemporaryMark;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    while (dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        // Only names of exactly the prefix plus six tag characters are touched, so other files
        // beginning with the same prefix stay.
        if (name.size() != prefix.size() + kTemporaryTagLength || name.substr(0, prefix.size()) != prefix ||
            name.substr(prefix.size()).find_first_not_of(kTemporaryTagChars) != std::string_view::npos)
            continue;
        // O_NONBLOCK keeps the open from hanging on a FIFO at that name, and O_NOFOLLOW skips
        // links.
        const int fd = openat(dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {
        }, named{};
        // Removed only when it is a regular file, no writer holds its lock, and the name still
        // leads to the inode that was locked.
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            fstatat(dirfd(dir), entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_ino == st.st_ino &&
            named.st_dev == st.st_dev)
            unlinkat(dirfd(dir), entry->d_name, 0);
        close(fd);
    }
    closedir(dir);
}

// The file a save of osPath replaces: osPath itself, or the file its chain of symbolic links names
// (created when missing), so that a link stays a link and its target gets the data. false (errno
// set) for a chain that does not end.
bool ResolveSaveTarget(const std::string& osPath, std::string& target) {
    target = osPath;
    // At most 40 links are followed; a longer chain fails with ELOOP.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        // A missing file or a name that is not a link ends the walk, and that name is the target.
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        // The buffer is one byte longer than the link's reported length (255 when that is zero),
        // so a full buffer shows a link that grew; a failed or overflowing readlink keeps the
        // current name.
        std::string link(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = readlink(target.c_str(), link.data(), link.size());
        if (n <= 0 || std::size_t(n) >= link.size())
            return true;
        link.resize(std::size_t(n));
        const std::size_t slash = target.find_last_of('/');
        // A relative link is resolved against the folder of the link itself, e.g. "dir/a" pointing
        // to "b" leads to "dir/b".
        target = link.front() == '/' || slash == std::string::npos ? link : target.substr(0, slash + 1) + link;
    }
    errno = ELOOP;
    return false;
}

// Opens a file for reading without blocking on a FIFO or device and refuses anything that is not a
// regular file; the descriptor (in blocking mode again), or -1 with the Win32 error in error.
int OpenRegularForReading(const std::string& osPath, DWORD& error) {
    const int fd = open(osPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = OpenError(errno, osPath);
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // A folder gives ERROR_ACCESS_DENIED; anything else that is not a regular file, such as a
        // FIFO or device, gives ERROR_BAD_FILE_TYPE.
        error = S_ISDIR(st.st_mode) ? ERROR_ACCESS_DENIED : ERROR_BAD_FILE_TYPE;
        close(fd);
        return -1;
    }
    // Blocking mode is restored so later reads wait for data as ordinary reads do.
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// next starts at 1 because FindFirstFile has already handed out entry 0.
struct FindHandle {
    std::vector<WIN32_FIND_DATA> found;
    std::size_t next = 1;
};

// Sharing between the CFile objects of this process.
struct ShareEntry {
    bool read, write, allowRead, allowWrite;
};
struct ShareTable {
    std::mutex mutex;
    // Keyed by device and inode, so different paths to one file share one list.
    std::map<std::pair<dev_t, ino_t>, std::list<ShareEntry>> files;
};
ShareTable& Shares() {
    // Allocated once and never freed, so releases from CFile objects destroyed at exit still find
    // the table.
    static ShareTable* table = new ShareTable;
    return *table;
}

std::shared_ptr<void> AcquireShare(int fd, UINT flags, bool* violation) {
    *violation = false;
    struct stat st {};
    // A descriptor that cannot be stat'ed gets no share entry and no violation.
    if (fstat(fd, &st) != 0)
        return nullptr;
    // The access mode is the low two bits of the open flags; the share mode is bits 4 to 6.
    const UINT access = flags & 3;
    ShareEntry mine{access == CFile::modeRead || access == CFile::modeReadWrite,
                    access == CFile::modeWrite || access == CFile::modeReadWrite, false, false};
    switch (flags & 0x70) {
    case CFile::shareDenyWrite:
        mine.allowRead = true;
        break;
    case CFile::shareDenyRead:
        mine.allowWrite = true;
        break;
    case CFile::shareDenyNone:
        mine.allowRead = mine.allowWrite = true;
        break;
    default: // shareCompat and shareExclusive deny everything
        break;
    }
    ShareTable& table = Shares();
    std::lock_guard lock(table.mutex);
    const auto key = std::make_pair(st.st_dev, st.st_ino);
    auto& list = table.files[key];
    // Two opens conflict when either uses an access the other does not allow, e.g. a
    // shareDenyWrite reader against any writer.
    for (const ShareEntry& other : list)
        if ((mine.read && !other.allowRead) || (mine.write && !other.allowWrite) || (other.read && !mine.allowRead) ||
            (other.write && !mine.allowWrite)) {
            *violation = true;
            if (list.empty())
                table.files.erase(key);
            return nullptr;
        }
    // The returned pointer holds nothing; its deleter removes this entry, found again by key and
    // list iterator, when the last copy goes, so resetting m_shareEntry is what releases the
    // share.
    auto it = list.insert(list.end(), mine);
    return std::shared_ptr<void>(nullptr, [key, it](void*) {
        ShareTable& t = Shares();
        std::lock_guard l(t.mutex);
        auto f = t.files.find(key);
        if (f == t.files.end())
            return;
        f->second.erase(it);
        if (f->second.empty())
            t.files.erase(f);
    });
}

// In each text %1 is replaced with the file name by FormatInserts.
struct ErrorText {
    int cause;
    const char* japanese;
    const char* english;
};
// Entry 1 (genericException) is the fallback for a cause not listed.
const ErrorText kErrorTexts[] = {
    {CFileException::none, "%1 へのアクセス中に予期しないエラーが発生しました。",
     "An unexpected error occurred while accessing %1."},
    {CFileException::genericException, "%1 へのアクセス中に予期しないエラーが発生しました。",
     "An unexpected error occurred while accessing %1."},
    {CFileException::fileNotFound, "%1 が見つかりません。", "%1 was not found."},
    {CFileException::badPath, "%1 のパスが正しくありません。", "%1 contains an incorrect path."},
    {CFileException::tooManyOpenFiles, "開いているファイルが多すぎるため %1 を開けません。",
     "%1 could not be opened because there are too many open files."},
    {CFileException::accessDenied, "%1 へのアクセスが拒否されました。", "Access to %1 was denied."},
    {CFileException::invalidFile, "%1 に無効なファイル ハンドルが使われました。",
     "An invalid file handle was associated with %1."},
    {CFileException::removeCurrentDir, "%1 は現在のフォルダーのため削除できません。",
     "%1 could not be removed because it is the current folder."},
    {CFileException::directoryFull, "フォルダーがいっぱいのため %1 を作成できません。",
     "%1 could not be created because the folder is full."},
    {CFileException::badSeek, "%1 のシークに失敗しました。", "Seek failed on %1."},
    {CFileException::hardIO, "%1 へのアクセス中に入出力エラーが発生しました。",
     "A hardware I/O error was reported while accessing %1."},
    {CFileException::sharingViolation, "%1 へのアクセス中に共有違反が発生しました。",
     "A sharing violation occurred while accessing %1."},
    {CFileException::lockViolation, "%1 へのアクセス中にロック違反が発生しました。",
     "A locking violation occurred while accessing %1."},
    {CFileException::diskFull, "%1 へのアクセス中にディスクがいっぱいになりました。", "Disk full while accessing %1."},
    {CFileException::endOfFile, "%1 の終わりを越えてアクセスしようとしました。",
     "An attempt was made to access %1 past its end."},
};

} // namespace

namespace hv {

// Converting first matters: in UTF-8 each byte of a multibyte character is 0x80 or above, so only
// real backslashes are replaced, never the trail byte of a double-byte character.
std::string ToOsPath(std::string_view path) {
    std::string os = cp932::ToUtf8(path);
    std::replace(os.begin(), os.end(), '\\', '/');
    return os;
}

// Bytes that have no CP932 form come back as '?'.
CString FromOsPath(std::string_view osPath) {
    return CString(cp932::FromUtf8(osPath));
}

// Both separators are looked for at character boundaries and the later one wins; -1 when there is
// none.
int FindLastSeparator(const CString& path) {
    const std::size_t a = cp932::ReverseFindChar(path.view(), '\\');
    const std::size_t b = cp932::ReverseFindChar(path.view(), '/');
    if (a == cp932::npos && b == cp932::npos)
        return -1;
    if (a == cp932::npos)
        return int(b);
    if (b == cp932::npos)
        return int(a);
    return int(std::max(a, b));
}

// Adds one '/' unless folder already ends with a separator and strips leading separators from
// name, so ("a\", "\b") gives "a\b" and ("a", "b") gives "a/b"; an empty folder returns name as it
// is.
CString CombinePath(const CString& folder, const CString& name) {
    if (folder.IsEmpty())
        return name;
    CString result = folder;
    if (FindLastSeparator(result) != result.GetLength() - 1)
        result += '/';
    CString rest = name;
    while (!rest.IsEmpty() && IsPathSeparator(rest[0]))
        rest.Delete(0);
    return result + rest;
}

// With no separator the whole path is the name and the folder is empty.
CString GetPathFileName(const CString& path) {
    return path.Mid(FindLastSeparator(path) + 1);
}

CString GetPathFolder(const CString& path) {
    return path.Left(FindLastSeparator(path) + 1);
}

// These three go through GetFileAttributes, so links are followed and a missing path sets the last
// error.
bool PathExists(const CString& path) {
    return GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const CString& path) {
    const DWORD a = GetFileAttributes(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsFile(const CString& path) {
    const DWORD a = GetFileAttributes(path);
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// Follows links; a link to a regular file counts as one.
bool IsRegularFile(const CString& path) {
    struct stat st {};
    return !path.IsEmpty() && stat(ToOsPath(path.view()).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Tries to create each prefix that ends before a '/' and does not exist, then the whole path; the
// final stat alone decides success. Starting at 1 keeps an absolute path from trying the empty
// prefix.
bool CreateFolderTree(const CString& path) {
    const std::string os = ToOsPath(path.view());
    for (std::size_t pos = 1; pos <= os.size(); ++pos) {
        if (pos < os.size() && os[pos] != '/')
            continue;
        const std::string level = os.substr(0, pos);
        struct stat st {};
        if (stat(level.c_str(), &st) != 0)
            mkdir(level.c_str(), 0777);
    }
    struct stat st {};
    if (stat(os.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    return true;
}

// A folder reports size zero.
bool GetFileSize64(const CString& path, ULONGLONG& size) {
    struct stat st {};
    if (stat(ToOsPath(path.view()).c_str(), &st) != 0) {
        SetErrno(errno);
        return false;
    }
    size = S_ISDIR(st.st_mode) ? 0 : ULONGLONG(st.st_size);
    return true;
}

bool GetFileModificationTime(const CString& path, FILETIME& utc) {
    struct stat st {};
    if (stat(ToOsPath(path.view()).c_str(), &st) != 0) {
        SetErrno(errno);
        return false;
    }
    utc = ToFileTime(st.st_mtim);
    return true;
}

// Writes through an atomic-replace CFile, so the target holds either the old contents or all of
// the new; chunks are at most 1 GiB because Write takes a UINT count.
bool ReplaceFileContents(const CString& path, std::string_view contents, bool ownerOnly) {
    CFile file;
    CFileException error;
    const UINT flags =
        CFile::modeCreate | CFile::modeWrite | CFile::modeAtomicReplace | (ownerOnly ? UINT(CFile::modeOwnerOnly) : 0u);
    if (!file.Open(path, flags, &error)) {
        SetLastError(DWORD(error.m_lOsError));
        return false;
    }
    try {
        std::size_t done = 0;
        while (done < contents.size()) {
            const UINT n = UINT(std::min<std::size_t>(contents.size() - done, 1u << 30));
            file.Write(contents.data() + done, n);
            done += n;
        }
        file.Close();
    } catch (CFileException* e) {
        SetLastError(DWORD(e->m_lOsError));
        e->Delete();
        // Abort removes the temporary file and leaves the target as it was.
        file.Abort();
        return false;
    }
    return true;
}

// ReadRegularFile with no size cap.
bool ReadFileContents(const CString& path, std::string& contents) {
    return ReadRegularFile(path, ~0ull, contents);
}

// Reads a regular file whole, refusing one larger than maxBytes; on failure contents is empty and
// the last error is set.
bool ReadRegularFile(const CString& path, ULONGLONG maxBytes, std::string& contents) {
    contents.clear();
    DWORD error = ERROR_SUCCESS;
    const int fd = OpenRegularForReading(ToOsPath(path.view()), error);
    if (fd < 0) {
        SetLastError(error);
        return false;
    }
    try {
        struct stat st {};
        // A file already larger than maxBytes is refused before any read; otherwise its size only
        // guides the reservation.
        if (fstat(fd, &st) == 0 && ULONGLONG(st.st_size) > maxBytes)
            error = ERROR_FILE_TOO_LARGE;
        else
            contents.reserve(std::size_t(st.st_size));
        char buffer[65536];
        while (error == ERROR_SUCCESS) {
            // One byte past the cap tells a file that grew while read.
            const ULONGLONG room = maxBytes - contents.size();
            // E.g. maxBytes 10 with 10 bytes read leaves room 0, so one more byte is asked for;
            // getting it means the file is over the cap.
            const std::size_t want = room < sizeof buffer ? std::size_t(room) + 1 : sizeof buffer;
            const ssize_t n = read(fd, buffer, want);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                error = hv::ErrnoToWin32(errno);
            else if (n == 0)
                break;
            else if (ULONGLONG(n) > room)
                error = ERROR_FILE_TOO_LARGE;
            else
                contents.append(buffer, std::size_t(n));
        }
    } catch (const std::bad_alloc&) {
        // Memory that cannot be had for the data ends as ERROR_NOT_ENOUGH_MEMORY instead of an
        // exception.
        error = ERROR_NOT_ENOUGH_MEMORY;
    }
    close(fd);
    if (error != ERROR_SUCCESS) {
        // On failure the partial data is released, not only cleared.
        std::string().swap(contents);
        SetLastError(error);
        return false;
    }
    return true;
}

// Relative paths are joined to the current folder and "." and ".." parts collapsed lexically,
// without asking the file system; a trailing separator stays only if the input had one, e.g.
// "a/./b/" under "/w" gives "/w/a/b/".
CString GetFullPath(const CString& path) {
    std::filesystem::path p(ToOsPath(path.view()));
    std::error_code ec;
    if (p.is_relative())
        p = std::filesystem::current_path(ec) / p;
    std::string text = p.lexically_normal().string();
    if (text.size() > 1 && text.back() == '/' && !(!path.IsEmpty() && IsPathSeparator(path[path.GetLength() - 1])))
        text.pop_back();
    return FromOsPath(text);
}

// Matches by characters and ignoring ASCII case, with '?' one character (a double-byte one counts
// once) and '*' any run; "*.*" matches every name, even one without a dot.
bool MatchWildcard(std::string_view pattern, std::string_view name) {
    if (pattern == "*.*" || pattern == "*")
        return true;
    auto chars = [](std::string_view s) {
        std::vector<unsigned> out;
        for (std::size_t i = 0; i < s.size();) {
            const std::size_t next = cp932::CharNext(s, i);
            unsigned c = static_cast<unsigned char>(s[i]);
            if (next - i == 2)
                c = (c << 8) | static_cast<unsigned char>(s[i + 1]);
            else if (c >= 'A' && c <= 'Z')
                c += 'a' - 'A';
            out.push_back(c);
            i = next;
        }
        return out;
    };
    const std::vector<unsigned> p = chars(pattern), n = chars(name);
    // starP and starN remember the last '*' and where its run began; on a mismatch that star takes
    // one more character and matching resumes after it.
    std::size_t pi = 0, ni = 0, starP = std::string_view::npos, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            starP = pi++;
            starN = ni;
        } else if (starP != std::string_view::npos) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end of the pattern match the empty rest of the name.
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

} // namespace hv

// Points into path itself, just past the last separator, or at its start when there is none.
LPCTSTR PathFindFileName(LPCTSTR path) {
    if (!path)
        return nullptr;
    return path + hv::FindLastSeparator(path) + 1;
}

// Points at the last '.' of the file name, or at its terminating NUL when there is none; a dot in
// a folder name is never taken.
LPCTSTR PathFindExtension(LPCTSTR path) {
    if (!path)
        return nullptr;
    LPCTSTR name = PathFindFileName(path);
    const std::string_view view(name);
    const std::size_t dot = cp932::ReverseFindChar(view, '.');
    return dot == cp932::npos ? name + view.size() : name + dot;
}

// An empty or null path is ERROR_INVALID_NAME; links are followed.
DWORD GetFileAttributes(LPCTSTR path) {
    if (!path || !*path) {
        SetLastError(ERROR_INVALID_NAME);
        return INVALID_FILE_ATTRIBUTES;
    }
    const std::string os = hv::ToOsPath(path);
    struct stat st {};
    if (stat(os.c_str(), &st) != 0) {
        SetLastError(OpenError(errno, os));
        return INVALID_FILE_ATTRIBUTES;
    }
    return AttributesOf(st, hv::GetPathFileName(path).view());
}

BOOL SetFileAttributes(LPCTSTR path, DWORD attributes) {
    const std::string os = hv::ToOsPath(path ? path : "");
    struct stat st {};
    if (stat(os.c_str(), &st) != 0) {
        SetLastError(OpenError(errno, os));
        return FALSE;
    }
    // Only the read-only attribute is applied: setting it clears every write bit, clearing it adds
    // only the owner's write bit.
    mode_t mode = st.st_mode & 07777;
    mode = (attributes & FILE_ATTRIBUTE_READONLY) ? (mode & ~mode_t(0222)) : (mode | S_IWUSR);
    if (chmod(os.c_str(), mode) != 0) {
        SetErrno(errno);
        return FALSE;
    }
    return TRUE;
}

// lstat, so a link to a folder is unlinked like a file while a real folder is refused.
BOOL DeleteFile(LPCTSTR path) {
    const std::string os = hv::ToOsPath(path ? path : "");
    struct stat st {};
    if (lstat(os.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (unlink(os.c_str()) != 0) {
        SetLastError(OpenError(errno, os));
        return FALSE;
    }
    return TRUE;
}

BOOL MoveFile(LPCTSTR from, LPCTSTR to) {
    return MoveFileEx(from, to, 0);
}

// An existing target needs MOVEFILE_REPLACE_EXISTING and may not be a folder; rename then replaces
// it in one step.
BOOL MoveFileEx(LPCTSTR from, LPCTSTR to, DWORD flags) {
    const std::string src = hv::ToOsPath(from ? from : "");
    const std::string dst = hv::ToOsPath(to ? to : "");
    struct stat target {};
    const bool targetExists = lstat(dst.c_str(), &target) == 0;
    if (targetExists) {
        if (!(flags & MOVEFILE_REPLACE_EXISTING)) {
            SetLastError(ERROR_ALREADY_EXISTS);
            return FALSE;
        }
        if (S_ISDIR(target.st_mode)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
    }
    if (rename(src.c_str(), dst.c_str()) == 0)
        return TRUE;
    // Across file systems rename fails with EXDEV; with MOVEFILE_COPY_ALLOWED the file is copied
    // and then the source deleted.
    if (errno == EXDEV && (flags & MOVEFILE_COPY_ALLOWED)) {
        if (!CopyFile(from, to, FALSE))
            return FALSE;
        return DeleteFile(from);
    }
    SetLastError(OpenError(errno, src));
    return FALSE;
}

// The new file gets the source's permission bits; failIfExists adds O_EXCL, so an existing target
// gives ERROR_FILE_EXISTS.
BOOL CopyFile(LPCTSTR from, LPCTSTR to, BOOL failIfExists) {
    const std::string src = hv::ToOsPath(from ? from : "");
    const std::string dst = hv::ToOsPath(to ? to : "");
    const int in = open(src.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        SetLastError(OpenError(errno, src));
        return FALSE;
    }
    struct stat st {};
    fstat(in, &st);
    if (S_ISDIR(st.st_mode)) {
        close(in);
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    const int out =
        open(dst.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (failIfExists ? O_EXCL : 0), st.st_mode & 0777);
    if (out < 0) {
        const int error = errno;
        close(in);
        SetLastError(error == EEXIST ? ERROR_FILE_EXISTS : OpenError(error, dst));
        return FALSE;
    }
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        // Writes the block in as many parts as write accepts; a write that makes no progress
        // counts as failure.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = write(out, buffer + done, std::size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok)
            break;
    }
    const int error = errno;
    close(in);
    if (close(out) != 0)
        ok = false;
    if (!ok) {
        SetErrno(error);
        return FALSE;
    }
    return TRUE;
}

// A missing parent folder is reported as ERROR_PATH_NOT_FOUND whatever OpenError decided.
BOOL CreateDirectory(LPCTSTR path, void*) {
    const std::string os = hv::ToOsPath(path ? path : "");
    if (mkdir(os.c_str(), 0777) != 0) {
        SetLastError(OpenError(errno, os) == ERROR_FILE_NOT_FOUND ? ERROR_PATH_NOT_FOUND : OpenError(errno, os));
        return FALSE;
    }
    return TRUE;
}

// A path that is not a folder gives ERROR_DIRECTORY.
BOOL RemoveDirectory(LPCTSTR path) {
    const std::string os = hv::ToOsPath(path ? path : "");
    if (rmdir(os.c_str()) != 0) {
        SetLastError(errno == ENOTDIR ? ERROR_DIRECTORY : OpenError(errno, os));
        return FALSE;
    }
    return TRUE;
}

// TMPDIR is used when set and not empty, and the result always ends with a separator. Without a
// buffer big enough the return is the length needed with the NUL, otherwise the length without it:
// "/tmp/" needs 6 and returns 5.
DWORD GetTempPath(DWORD bufferLength, LPTSTR buffer) {
    const char* env = std::getenv("TMPDIR");
    CString folder = hv::FromOsPath(env && *env ? env : "/tmp");
    if (hv::FindLastSeparator(folder) != folder.GetLength() - 1)
        folder += '/';
    if (!buffer || bufferLength <= DWORD(folder.GetLength()))
        return DWORD(folder.GetLength() + 1);
    std::memcpy(buffer, folder.GetString(), std::size_t(folder.GetLength()) + 1);
    return DWORD(folder.GetLength());
}

// A name is up to three prefix bytes, cut at a character boundary, then the number in hex and
// ".tmp". A nonzero unique only builds the name; zero searches from a start mixed from the tick
// count and a counter and creates the first free name with O_EXCL.
UINT GetTempFileName(LPCTSTR folder, LPCTSTR prefix, UINT unique, LPTSTR buffer) {
    const std::string_view pre = prefix ? prefix : "";
    const CString prefix3(pre.substr(0, cp932::SafeCutLength(pre, 3)));
    const CString dir = folder ? folder : "";
    auto name = [&](UINT n) {
        CString file;
        file.Format("%s%X.tmp", prefix3, n & 0xFFFF);
        return hv::CombinePath(dir, file);
    };
    if (unique != 0) {
        CopyCut(buffer, MAX_PATH, name(unique).view());
        return unique & 0xFFFF;
    }
    static std::atomic<UINT> counter{0};
    UINT start = (GetTickCount() + counter.fetch_add(1)) & 0xFFFF;
    for (UINT i = 0; i < 0x10000; ++i) {
        // Number 0 is never used, since a return of 0 means failure; it becomes 1.
        const UINT n = ((start + i) & 0xFFFF) ? ((start + i) & 0xFFFF) : 1;
        const CString path = name(n);
        const int fd = open(hv::ToOsPath(path.view()).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            close(fd);
            CopyCut(buffer, MAX_PATH, path.view());
            return n;
        }
        if (errno != EEXIST) {
            SetLastError(OpenError(errno, hv::ToOsPath(path.view())));
            return 0;
        }
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}

// filePart points at the name inside buffer, or is null when the full path ends with a separator.
DWORD GetFullPathName(LPCTSTR path, DWORD bufferLength, LPTSTR buffer, LPTSTR* filePart) {
    const CString full = hv::GetFullPath(path ? path : "");
    if (!buffer || bufferLength <= DWORD(full.GetLength()))
        return DWORD(full.GetLength() + 1);
    std::memcpy(buffer, full.GetString(), std::size_t(full.GetLength()) + 1);
    if (filePart) {
        const int sep = hv::FindLastSeparator(full);
        *filePart = sep + 1 < full.GetLength() ? buffer + sep + 1 : nullptr;
    }
    return DWORD(full.GetLength());
}

// An existing path is copied unchanged; memmove allows buffer to be shortPath itself.
DWORD GetLongPathName(LPCTSTR shortPath, LPTSTR buffer, DWORD bufferLength) {
    if (GetFileAttributes(shortPath) == INVALID_FILE_ATTRIBUTES)
        return 0;
    const std::size_t n = std::strlen(shortPath);
    if (!buffer || bufferLength <= n)
        return DWORD(n + 1);
    std::memmove(buffer, shortPath, n + 1);
    return DWORD(n);
}

DWORD GetCurrentDirectory(DWORD bufferLength, LPTSTR buffer) {
    std::error_code ec;
    const std::filesystem::path os = std::filesystem::current_path(ec);
    if (ec) {
        SetErrno(ec.value());
        return 0;
    }
    const CString current = hv::FromOsPath(os.string());
    if (!buffer || bufferLength <= DWORD(current.GetLength()))
        return DWORD(current.GetLength() + 1);
    std::memcpy(buffer, current.GetString(), std::size_t(current.GetLength()) + 1);
    return DWORD(current.GetLength());
}

// A path naming an existing file that is not a folder gives ERROR_DIRECTORY.
BOOL SetCurrentDirectory(LPCTSTR path) {
    if (!path || !*path) {
        SetLastError(ERROR_INVALID_NAME);
        return FALSE;
    }
    const std::string os = hv::ToOsPath(path);
    if (chdir(os.c_str()) != 0) {
        const int error = errno;
        struct stat st {};
        const bool isFile = error == ENOTDIR && stat(os.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
        SetLastError(isFile ? ERROR_DIRECTORY : OpenError(error, os));
        return FALSE;
    }
    return TRUE;
}

// drive is always set empty; dir keeps its trailing separator and ext its dot, e.g. "a\b.c.txt"
// gives "a\", "b.c" and ".txt".
void _splitpath(LPCTSTR path, LPTSTR drive, LPTSTR dir, LPTSTR fname, LPTSTR ext) {
    const CString p = path ? path : "";
    const int sep = hv::FindLastSeparator(p);
    const CString name = p.Mid(sep + 1);
    const std::size_t dot = cp932::ReverseFindChar(name.view(), '.');
    CopyCut(drive, _MAX_DRIVE, "");
    CopyCut(dir, _MAX_DIR, p.Left(sep + 1).view());
    CopyCut(fname, _MAX_FNAME, dot == cp932::npos ? name.view() : name.view().substr(0, dot));
    CopyCut(ext, _MAX_EXT, dot == cp932::npos ? std::string_view() : name.view().substr(dot));
}

// The drive argument is ignored; '/' follows dir unless it ends with a separator, and '.' comes
// before ext unless ext begins with one.
void _makepath(LPTSTR path, LPCTSTR, LPCTSTR dir, LPCTSTR fname, LPCTSTR ext) {
    CString result = dir ? dir : "";
    if (!result.IsEmpty() && hv::FindLastSeparator(result) != result.GetLength() - 1)
        result += '/';
    result += fname ? fname : "";
    if (ext && *ext) {
        if (*ext != '.')
            result += '.';
        result += ext;
    }
    CopyCut(path, MAX_PATH, result.view());
}

// The handle is a heap FindHandle holding every match; it reaches the caller only on success and
// FindClose frees it.
HANDLE FindFirstFile(LPCTSTR pattern, LPWIN32_FIND_DATA data) {
    auto handle = std::make_unique<FindHandle>();
    if (!Search(pattern, handle->found, nullptr))
        return INVALID_HANDLE_VALUE;
    if (data)
        *data = handle->found[0];
    return handle.release();
}

// Hands out the stored matches in order, then ERROR_NO_MORE_FILES.
BOOL FindNextFile(HANDLE find, LPWIN32_FIND_DATA data) {
    if (!find || find == INVALID_HANDLE_VALUE) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    auto* handle = static_cast<FindHandle*>(find);
    if (handle->next >= handle->found.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    if (data)
        *data = handle->found[handle->next];
    ++handle->next;
    return TRUE;
}

// Frees the FindHandle; the handle must not be used afterwards.
BOOL FindClose(HANDLE find) {
    if (!find || find == INVALID_HANDLE_VALUE) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    delete static_cast<FindHandle*>(find);
    return TRUE;
}

// Exceptions.

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT* helpContext) const {
    // The base exception has no text: it empties the buffer and returns FALSE, so ReportError
    // falls back to messageId or a generic sentence.
    if (helpContext)
        *helpContext = 0;
    if (buffer && maxLength)
        buffer[0] = '\0';
    return FALSE;
}

int CException::ReportError(UINT type, UINT messageId) const {
    // A plain OK box gets the error icon, which the program's other messages about a file that cannot
    // be used (not found, a folder) carry; a caller that names a type or an icon gets its own.
    constexpr UINT kTypeMask = 0x0F, kIconMask = 0xF0, kIconError = 0x10;
    if ((type & (kTypeMask | kIconMask)) == 0)
        type |= kIconError;
    char text[1024];
    CString message;
    // Fallbacks in order: the exception's own text, the resource string messageId, then a generic
    // sentence in the UI language.
    if (GetErrorMessage(text, sizeof text))
        message = text;
    else if (messageId == 0 || !hv::LoadResourceString(messageId, message))
        message = PRIMARYLANGID(hv::GetUiLanguage()) == LANG_JAPANESE
                      ? CString(cp932::FromUtf8("エラーが発生しました。"))
                      : CString("An error occurred.");
    return hv::ReportMessage(message, type);
}

// Always TRUE, so ReportError shows this text for every file exception.
BOOL CFileException::GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT* helpContext) const {
    if (helpContext)
        *helpContext = 0;
    // The last entry with a matching cause wins; an unknown cause keeps the generic text of entry
    // 1.
    const ErrorText* entry = &kErrorTexts[1];
    for (const auto& t : kErrorTexts)
        if (t.cause == m_cause)
            entry = &t;
    // Refusals of the bounded reader, which no cause of the class library names.
    static const ErrorText kTooLarge{genericException, "%1 は大きすぎるため読み込めません。",
                                     "%1 is too large to be read."};
    static const ErrorText kNotRegular{genericException, "%1 は通常のファイルではないため読み込めません。",
                                       "%1 is not a regular file and cannot be read."};
    // The OS error decides over the cause for these two refusals, which are thrown with
    // genericException.
    if (DWORD(m_lOsError) == ERROR_FILE_TOO_LARGE)
        entry = &kTooLarge;
    else if (DWORD(m_lOsError) == ERROR_BAD_FILE_TYPE)
        entry = &kNotRegular;
    const bool japanese = PRIMARYLANGID(hv::GetUiLanguage()) == LANG_JAPANESE;
    const CString format = japanese ? CString(cp932::FromUtf8(entry->japanese)) : CString(entry->english);
    const CString unknown = japanese ? CString(cp932::FromUtf8("不明なファイル")) : CString("an unnamed file");
    // A missing file name is shown as a placeholder in the UI language.
    const char* inserts[] = {m_strFileName.IsEmpty() ? unknown.GetString() : m_strFileName.GetString()};
    CopyCut(buffer, maxLength, hv::FormatInserts(format.view(), inserts, 1).view());
    return TRUE;
}

// Several Win32 codes fold into one cause; e.g. ERROR_FILE_EXISTS becomes accessDenied, and any
// code not listed becomes genericException.
int CFileException::OsErrorToException(LONG osError) {
    switch (DWORD(osError)) {
    case ERROR_SUCCESS:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    default:
        return genericException;
    }
}

// An error of zero throws nothing.
void CFileException::ThrowOsError(LONG osError, LPCTSTR fileName) {
    if (osError != 0)
        AfxThrowFileException(OsErrorToException(osError), osError, fileName);
}

void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName) {
    // Thrown by pointer, so the catcher frees it with Delete.
    throw new CFileException(cause, osError, fileName);
}

// CFile.

CFile::CFile(LPCTSTR fileName, UINT openFlags) {
    // A failed open throws the cause, OS error and name the CFileException was filled with.
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

// An object still open when destroyed is aborted, so a pending atomic replace is dropped, not
// committed.
CFile::~CFile() {
    if (m_fd >= 0)
        CloseImpl(false, false);
}

// On failure every route leaves m_fd closed and fills error, when given, with the cause, OS error
// and file name.
BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
    auto fail = [&](DWORD osError) {
        SetLastError(osError);
        if (error) {
            error->m_cause = CFileException::OsErrorToException(LONG(osError));
            error->m_lOsError = LONG(osError);
            error->m_strFileName = fileName;
        }
        return FALSE;
    };
    // Opening a CFile that is already open first aborts the earlier file.
    if (m_fd >= 0)
        Abort();
    if (!fileName || !*fileName)
        return fail(ERROR_INVALID_NAME);
    const UINT access = openFlags & 3;
    const std::string os = hv::ToOsPath(fileName);
    const bool atomic = (openFlags & modeAtomicReplace) != 0;
    // An atomic replace needs write access, modeCreate and truncation, since the new file starts
    // empty.
    if (atomic && (access == modeRead || !(openFlags & modeCreate) || (openFlags & modeNoTruncate)))
        return fail(ERROR_INVALID_PARAMETER);
    const bool regularOnly = (openFlags & modeRegularOnly) != 0;
    // modeRegularOnly is only for reading a file that exists.
    if (regularOnly && (access != modeRead || (openFlags & modeCreate)))
        return fail(ERROR_INVALID_PARAMETER);

    int flags = O_CLOEXEC | (access == modeWrite ? O_WRONLY : access == modeReadWrite ? O_RDWR : O_RDONLY);
    int fd = -1;
    const bool replaceLink = (openFlags & modeReplaceLink) != 0;
    // modeReplaceLink only has a meaning with an atomic replace.
    if (replaceLink && !atomic)
        return fail(ERROR_INVALID_PARAMETER);
    if (atomic) {
        std::string target = os;
        // Without modeReplaceLink a link is followed and its final target replaced; with it the
        // link itself is replaced.
        if (!replaceLink && !ResolveSaveTarget(os, target))
            return fail(ERROR_BAD_PATHNAME);
        struct stat old {};
        bool hadOld = (replaceLink ? lstat(target.c_str(), &old) : stat(target.c_str(), &old)) == 0;
        // A link that is replaced gives the new file nothing of its own or of what it names.
        if (hadOld && S_ISLNK(old.st_mode))
            hadOld = false;
        else if (hadOld && !S_ISREG(old.st_mode))
            return fail(S_ISDIR(old.st_mode) ? ERROR_ACCESS_DENIED : ERROR_BAD_FILE_TYPE);
        // Leftovers of interrupted saves of this target are cleared before this save makes its own
        // temporary.
        RemoveLeftoverTemporaries(target);
        const bool ownerOnly = (openFlags & modeOwnerOnly) != 0;
        // modeOwnerOnly makes the temporary readable only by its owner from its creation on.
        fd = CreateTemporaryBeside(target, ownerOnly ? 0600 : 0666, m_tempPath);
        if (fd < 0)
            return fail(OpenError(errno, target));
        if (hadOld) {
            // The replacement keeps the old file's group where this user may give it (a group the
            // user is no member of stays the user's own), then its mode, which a change of group may
            // have cut.
            if (old.st_gid != getegid())
                (void)!fchown(fd, uid_t(-1), old.st_gid);
            fchmod(fd, ownerOnly ? 0600 : (old.st_mode & 07777));
        }
        // A non-empty m_tempPath and m_replaceTarget mark the file as an atomic replace for
        // CloseImpl; this route takes no share entry.
        m_replaceTarget = std::move(target);
    } else if (regularOnly) {
        DWORD osError = ERROR_SUCCESS;
        fd = OpenRegularForReading(os, osError);
        if (fd < 0)
            return fail(osError);
        bool violation = false;
        m_shareEntry = AcquireShare(fd, openFlags, &violation);
        if (violation) {
            close(fd);
            return fail(ERROR_SHARING_VIOLATION);
        }
    } else {
        if (openFlags & modeCreate)
            flags |= O_CREAT;
        // O_CREAT without O_TRUNC, so truncation waits for the share check below; without
        // modeCreate a missing file fails.
        fd = open(os.c_str(), flags, (openFlags & modeOwnerOnly) ? 0600 : 0666);
        if (fd < 0)
            return fail(OpenError(errno, os));
        struct stat st {};
        if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            close(fd);
            return fail(ERROR_ACCESS_DENIED);
        }
        bool violation = false;
        m_shareEntry = AcquireShare(fd, openFlags, &violation);
        if (violation) {
            close(fd);
            return fail(ERROR_SHARING_VIOLATION);
        }
        // Truncate only once sharing allowed the open.
        if ((openFlags & modeCreate) && !(openFlags & modeNoTruncate) && ftruncate(fd, 0) != 0) {
            const int e = errno;
            m_shareEntry.reset();
            close(fd);
            return fail(hv::ErrnoToWin32(e));
        }
    }
    // The members are set only after a successful open; the handle is the descriptor itself cast
    // to HANDLE.
    m_fd = fd;
    m_hFile = reinterpret_cast<HANDLE>(static_cast<intptr_t>(fd));
    m_flags = openFlags;
    m_path = fileName;
    return TRUE;
}

// With commit an atomic file is synced, renamed over the target and its folder synced; without
// commit, or after any failure, the temporary is unlinked and the target keeps its old contents.
// The members are reset before anything can throw, so a failed Close still leaves the object
// closed.
void CFile::CloseImpl(bool commit, bool throwOnError) {
    if (m_fd < 0)
        return;
    DWORD osError = 0;
    // The data is synced before the rename, so the target is replaced only by data already on
    // disk.
    if (!m_tempPath.empty() && commit && fsync(m_fd) != 0)
        osError = hv::ErrnoToWin32(errno);
    // The temporary file is renamed (or removed) while still open: its lock keeps another save's
    // clean-up away from it until then.
    const int fd = m_fd;
    const bool atomic = !m_tempPath.empty();
    m_fd = -1;
    m_hFile = hFileNull;
    m_shareEntry.reset();
    if (!m_tempPath.empty()) {
        const std::string temp = std::move(m_tempPath);
        m_tempPath.clear();
        const std::string target = std::move(m_replaceTarget);
        m_replaceTarget.clear();
        if (commit && !osError && rename(temp.c_str(), target.c_str()) != 0)
            osError = hv::ErrnoToWin32(errno);
        if (commit && !osError) {
            // Make the rename itself durable, not only the data.
            const std::size_t slash = target.find_last_of('/');
            const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
            const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dir >= 0) {
                fsync(dir);
                close(dir);
            }
        }
        if (!commit || osError)
            unlink(temp.c_str());
    }
    // In atomic mode fsync has already reported what close could.
    if (close(fd) != 0 && !osError && !atomic)
        osError = hv::ErrnoToWin32(errno);
    // The error is thrown only after the descriptor is closed and the members cleared.
    if (osError && throwOnError)
        CFileException::ThrowOsError(LONG(osError), m_path);
}

// Close commits and throws on failure; Abort discards and never throws.
void CFile::Close() {
    CloseImpl(true, true);
}

void CFile::Abort() {
    CloseImpl(false, false);
}

// With a read limit, count is cut to one byte past the limit at the current position; receiving
// that byte, or starting beyond the limit, throws ERROR_FILE_TOO_LARGE. E.g. limit 100 at position
// 90 allows 11 bytes, and getting all 11 means the file is longer than 100.
UINT CFile::Read(void* buffer, UINT count) {
    if (m_fd < 0)
        AfxThrowFileException(CFileException::invalidFile, LONG(ERROR_INVALID_HANDLE), m_path);
    ULONGLONG position = 0;
    if (m_readLimit != ~0ull) {
        const off_t at = lseek(m_fd, 0, SEEK_CUR);
        position = at < 0 ? 0 : ULONGLONG(at);
        // One byte past the limit tells a longer file from one that ends there.
        const ULONGLONG allowed = position > m_readLimit ? 0 : m_readLimit - position + 1;
        if (allowed == 0)
            AfxThrowFileException(CFileException::genericException, LONG(ERROR_FILE_TOO_LARGE), m_path);
        count = UINT(std::min<ULONGLONG>(count, allowed));
    }
    UINT done = 0;
    // Loops until count bytes or end of file, so a short return means the end was reached.
    while (done < count) {
        const ssize_t n = read(m_fd, static_cast<char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            CFileException::ThrowOsError(LONG(hv::ErrnoToWin32(errno)), m_path);
        if (n == 0)
            break;
        done += UINT(n);
    }
    if (m_readLimit != ~0ull && position + done > m_readLimit)
        AfxThrowFileException(CFileException::genericException, LONG(ERROR_FILE_TOO_LARGE), m_path);
    return done;
}

void CFile::Write(const void* buffer, UINT count) {
    if (m_fd < 0)
        AfxThrowFileException(CFileException::invalidFile, LONG(ERROR_INVALID_HANDLE), m_path);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = write(m_fd, static_cast<const char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that makes no progress is reported as a full disk.
        if (n <= 0)
            CFileException::ThrowOsError(LONG(n < 0 ? hv::ErrnoToWin32(errno) : ERROR_DISK_FULL), m_path);
        done += UINT(n);
    }
}

// from is begin, current, or anything else for the end; a failure throws badSeek.
ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    const int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
    const off_t r = lseek(m_fd, off_t(offset), whence);
    if (r < 0)
        AfxThrowFileException(CFileException::badSeek, LONG(hv::ErrnoToWin32(errno)), m_path);
    return ULONGLONG(r);
}

ULONGLONG CFile::GetPosition() const {
    const off_t r = lseek(m_fd, 0, SEEK_CUR);
    if (r < 0)
        AfxThrowFileException(CFileException::badSeek, LONG(hv::ErrnoToWin32(errno)), m_path);
    return ULONGLONG(r);
}

ULONGLONG CFile::GetLength() const {
    struct stat st {};
    if (fstat(m_fd, &st) != 0)
        CFileException::ThrowOsError(LONG(hv::ErrnoToWin32(errno)), m_path);
    return ULONGLONG(st.st_size);
}

void CFile::SetLength(ULONGLONG newLength) {
    if (ftruncate(m_fd, off_t(newLength)) != 0)
        CFileException::ThrowOsError(LONG(hv::ErrnoToWin32(errno)), m_path);
}

// EINVAL from fsync, given for a descriptor that cannot be synced such as a pipe, is ignored.
void CFile::Flush() {
    if (m_fd >= 0 && fsync(m_fd) != 0 && errno != EINVAL)
        CFileException::ThrowOsError(LONG(hv::ErrnoToWin32(errno)), m_path);
}

// Stats the stored path again rather than the open descriptor.
BOOL CFile::GetStatus(CFileStatus& status) const {
    if (m_fd < 0)
        return FALSE;
    if (!GetStatus(m_path, status))
        return FALSE;
    return TRUE;
}

// Times are whole seconds; the attribute keeps only the low byte of AttributesOf; m_szFullName is
// the full path cut to fit.
BOOL CFile::GetStatus(LPCTSTR fileName, CFileStatus& status) {
    status = CFileStatus();
    const std::string os = hv::ToOsPath(fileName ? fileName : "");
    struct stat st {};
    if (os.empty() || stat(os.c_str(), &st) != 0) {
        SetLastError(os.empty() ? ERROR_INVALID_NAME : OpenError(errno, os));
        return FALSE;
    }
    status.m_ctime = CTime(st.st_ctim.tv_sec);
    status.m_mtime = CTime(st.st_mtim.tv_sec);
    status.m_atime = CTime(st.st_atim.tv_sec);
    status.m_size = S_ISDIR(st.st_mode) ? 0 : ULONGLONG(st.st_size);
    status.m_attribute = BYTE(AttributesOf(st, hv::GetPathFileName(fileName).view()) & 0xFF);
    CopyCut(status.m_szFullName, sizeof status.m_szFullName, hv::GetFullPath(fileName).view());
    return TRUE;
}

// Rename and Remove throw with whatever last error MoveFile or DeleteFile left.
void CFile::Rename(LPCTSTR oldName, LPCTSTR newName) {
    if (!MoveFile(oldName, newName))
        CFileException::ThrowOsError(LONG(GetLastError()), oldName);
}

void CFile::Remove(LPCTSTR fileName) {
    if (!DeleteFile(fileName))
        CFileException::ThrowOsError(LONG(GetLastError()), fileName);
}

CString CFile::GetFileName() const {
    return hv::GetPathFileName(m_path);
}

// The title is the name up to its last dot, e.g. "a.b.txt" gives "a.b".
CString CFile::GetFileTitle() const {
    const CString name = GetFileName();
    const std::size_t dot = cp932::ReverseFindChar(name.view(), '.');
    return dot == cp932::npos ? name : name.Left(int(dot));
}

// CStdioFile.

CStdioFile::CStdioFile(LPCTSTR fileName, UINT openFlags) {
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

// Text mode is the default; typeText and typeBinary are stripped before CFile sees the flags.
BOOL CStdioFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
    m_buffer.clear();
    m_bufferPos = 0;
    m_text = !(openFlags & typeBinary);
    return CFile::Open(fileName, openFlags & ~UINT(typeText | typeBinary), error);
}

// Refills only when every buffered byte is consumed, reading up to 8 KiB; false at end of file.
bool CStdioFile::FillBuffer() {
    if (m_bufferPos < m_buffer.size())
        return true;
    m_buffer.resize(8192);
    m_bufferPos = 0;
    const UINT n = CFile::Read(m_buffer.data(), UINT(m_buffer.size()));
    m_buffer.resize(n);
    return n > 0;
}

// Seeks back over the unread buffered bytes so the descriptor's position matches what the caller
// has consumed, which Write and Seek rely on.
void CStdioFile::DropBuffer() {
    const std::size_t unread = m_buffer.size() - m_bufferPos;
    m_buffer.clear();
    m_bufferPos = 0;
    if (unread && IsOpen())
        CFile::Seek(-LONGLONG(unread), current);
}

// In text mode CR followed by LF yields one '\n' and a lone CR is kept; the refill lets a pair
// split across two fills still join. -1 at end of file.
int CStdioFile::NextByte() {
    if (!FillBuffer())
        return -1;
    const char c = m_buffer[m_bufferPos++];
    if (m_text && c == '\r') {
        if (FillBuffer() && m_buffer[m_bufferPos] == '\n') {
            ++m_bufferPos;
            return '\n';
        }
    }
    return static_cast<unsigned char>(c);
}

// The line is returned without its '\n'; FALSE only when end of file comes before any byte.
BOOL CStdioFile::ReadString(CString& line) {
    std::string text;
    int c = NextByte();
    if (c < 0) {
        line.Empty();
        return FALSE;
    }
    while (c >= 0 && c != '\n') {
        text += char(c);
        c = NextByte();
    }
    line = CString(std::move(text));
    return TRUE;
}

// Keeps the '\n' and stops once maxLength - 1 bytes are stored; null when nothing was read.
LPTSTR CStdioFile::ReadString(LPTSTR buffer, UINT maxLength) {
    if (!buffer || maxLength == 0)
        return nullptr;
    UINT n = 0;
    while (n + 1 < maxLength) {
        const int c = NextByte();
        if (c < 0)
            break;
        buffer[n++] = char(c);
        if (c == '\n')
            break;
    }
    buffer[n] = '\0';
    return n ? buffer : nullptr;
}

// In text mode each '\n' is written as CR LF; binary mode writes the bytes as given.
void CStdioFile::WriteString(LPCTSTR text) {
    if (!text)
        return;
    if (!m_text) {
        Write(text, UINT(std::strlen(text)));
        return;
    }
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (*p == '\n')
            out += '\r';
        out += *p;
    }
    Write(out.data(), UINT(out.size()));
}

// Buffered bytes are served first so reads mixed with ReadString keep their order, then the rest
// comes straight from the file.
UINT CStdioFile::Read(void* buffer, UINT count) {
    UINT done = 0;
    while (done < count && m_bufferPos < m_buffer.size())
        static_cast<char*>(buffer)[done++] = m_buffer[m_bufferPos++];
    if (done < count)
        done += CFile::Read(static_cast<char*>(buffer) + done, count - done);
    return done;
}

void CStdioFile::Write(const void* buffer, UINT count) {
    DropBuffer();
    CFile::Write(buffer, count);
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from) {
    DropBuffer();
    return CFile::Seek(offset, from);
}

// The descriptor is ahead of the caller by the unread buffered bytes, which are subtracted.
ULONGLONG CStdioFile::GetPosition() const {
    return CFile::GetPosition() - (m_buffer.size() - m_bufferPos);
}

void CStdioFile::Close() {
    m_buffer.clear();
    m_bufferPos = 0;
    CFile::Close();
}

void CStdioFile::Abort() {
    m_buffer.clear();
    m_bufferPos = 0;
    CFile::Abort();
}

// CFileFind.

BOOL CFileFind::FindFile(LPCTSTR pattern, DWORD) {
    // Any earlier search is dropped first.
    Close();
    // Only a missing pattern means every file; an empty one matches nothing, as in the class library.
    const CString p = pattern ? pattern : "*.*";
    return Search(p, m_found, &m_root) ? TRUE : FALSE;
}

// m_next counts the entries handed out and FindFile hands out none, so the first call selects
// entry 0. FALSE comes when the selected entry is the last one, yet that entry stays current, so a
// loop must still use it after a FALSE return.
BOOL CFileFind::FindNextFile() {
    if (m_next >= m_found.size())
        return FALSE;
    ++m_next;
    return m_next < m_found.size() ? TRUE : FALSE;
}

void CFileFind::Close() {
    m_found.clear();
    m_next = 0;
    m_root.Empty();
}

// Null before the first FindNextFile and after Close.
const WIN32_FIND_DATA* CFileFind::Current() const {
    if (m_next == 0 || m_next > m_found.size())
        return nullptr;
    return &m_found[m_next - 1];
}

CString CFileFind::GetFileName() const {
    const WIN32_FIND_DATA* d = Current();
    return d ? CString(d->cFileName) : CString();
}

// Joins the search folder's full path with the name, so the path is absolute even for a relative
// pattern.
CString CFileFind::GetFilePath() const {
    const WIN32_FIND_DATA* d = Current();
    return d ? hv::CombinePath(m_root, d->cFileName) : CString();
}

CString CFileFind::GetFileTitle() const {
    const CString name = GetFileName();
    const std::size_t dot = cp932::ReverseFindChar(name.view(), '.');
    return dot == cp932::npos ? name : name.Left(int(dot));
}

ULONGLONG CFileFind::GetLength() const {
    const WIN32_FIND_DATA* d = Current();
    return d ? (ULONGLONG(d->nFileSizeHigh) << 32) | d->nFileSizeLow : 0;
}

BOOL CFileFind::GetLastWriteTime(FILETIME* time) const {
    const WIN32_FIND_DATA* d = Current();
    if (!d || !time)
        return FALSE;
    *time = d->ftLastWriteTime;
    return TRUE;
}

BOOL CFileFind::GetLastWriteTime(CTime& time) const {
    FILETIME ft;
    if (!GetLastWriteTime(&ft))
        return FALSE;
    time = CTime(ft);
    return TRUE;
}

// Search never lists "." or "..", so this is FALSE for every entry it returns.
BOOL CFileFind::IsDots() const {
    const CString name = GetFileName();
    return (name == "." || name == "..") ? TRUE : FALSE;
}

// TRUE when any bit of mask is set in the current entry's attributes.
BOOL CFileFind::MatchesMask(DWORD mask) const {
    const WIN32_FIND_DATA* d = Current();
    return d && (d->dwFileAttributes & mask) ? TRUE : FALSE;
}
