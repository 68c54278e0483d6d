#pragma once
// Files and paths. Paths are CP932 text; "\" and "/" are both separators and the OS gets UTF-8
// with "/". There is no drive: splitting a path gives an empty drive. Paths that this layer
// hands back (module path, known folders, search results) use "/"; split them with
// hv::FindLastSeparator or _splitpath, never with ReverseFind('\\') alone.
//
// Sharing modes are honoured between the CFile objects of this process (a second open that the
// first one's share mode denies fails with sharingViolation, as on Windows; shareCompat counts as
// exclusive as in the class library); other processes are not restrained.
//
// Files that hold the user's data are written atomically: open them with
// CFile::modeCreate | CFile::modeWrite | CFile::modeAtomicReplace. The data goes to a temporary
// file in the same folder, and only Close() renames it over the target; a CFile destroyed
// without Close() (an exception while writing) or closed with Abort() leaves the old file as it
// was. hv::ReplaceFileContents does the same for a whole buffer. Each writer gets a temporary
// file of its own ("<target>.~" and six characters that no file of the folder had), so writers
// of one target never write into each other's temporary file; the last one to close wins.

#include "platform/base/CString.h"
#include "platform/base/report.h"
#include "platform/base/timeutil.h"
#include "platform/base/wintypes.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// The longest path the file system takes, its NUL included (far beyond MAX_PATH).
constexpr int kMaxPathBytes = 4096;

inline bool IsPathSeparator(char c) {
    return c == '\\' || c == '/';
}
// OS form of a path: UTF-8 with "/".
std::string ToOsPath(std::string_view path);
// Path from the OS (UTF-8) as CP932 text; names that CP932 cannot hold get '?' in place of the
// characters it lacks.
CString FromOsPath(std::string_view osPath);
// Position of the last "\" or "/" (multibyte-aware), -1 when there is none.
int FindLastSeparator(const CString& path);
// folder + "/" + name, with no doubled separator; an empty folder gives name.
CString CombinePath(const CString& folder, const CString& name);
// Part after the last separator / up to and including it.
CString GetPathFileName(const CString& path);
CString GetPathFolder(const CString& path);

// Existence tests (a path with a trailing separator names a folder).
bool PathExists(const CString& path);
bool IsFolder(const CString& path);
bool IsFile(const CString& path);
// A regular file (links followed), told without opening it: false for a folder, a FIFO, a device, a
// socket and a path that can't be examined.
bool IsRegularFile(const CString& path);
// Creates every missing level of a folder path; true when the folder exists at the end.
bool CreateFolderTree(const CString& path);
// 64-bit size and modification time; false when the file can't be examined (last error set).
bool GetFileSize64(const CString& path, ULONGLONG& size);
bool GetFileModificationTime(const CString& path, FILETIME& utc);

// Replaces path's contents atomically (temporary file in the same folder, then rename); the old
// file is left intact on any failure. false with the last error set on failure. With ownerOnly the
// new file can be read and written by its owner only (mode 0600), whatever the old one allowed.
bool ReplaceFileContents(const CString& path, std::string_view contents, bool ownerOnly = false);
// Whole file into bytes; false (last error set) when it can't be read. ReadRegularFile's rules,
// without a cap.
bool ReadFileContents(const CString& path, std::string& contents);
// The reader of every file a user or a server hands us: opens path once without blocking (a FIFO
// or a device never stalls it), refuses anything but a regular file (ERROR_BAD_FILE_TYPE; a folder
// ERROR_ACCESS_DENIED) and reads at most maxBytes from that descriptor (a longer file, or one that
// grows past the cap while read: ERROR_FILE_TOO_LARGE). Memory running out is a refusal
// (ERROR_NOT_ENOUGH_MEMORY), never an exception. On any refusal contents is empty and the last
// error set.
bool ReadRegularFile(const CString& path, ULONGLONG maxBytes, std::string& contents);
// Absolute form of path (GetFullPathName's rules) for paths of any length.
CString GetFullPath(const CString& path);

// Case-insensitive (ASCII) wildcard match of one name: "*" any run, "?" one character
// (a double-byte character counts once); "*.*" matches every name.
bool MatchWildcard(std::string_view pattern, std::string_view name);

} // namespace hv

// Path tests and parts with the shell's light-weight names. PathFindFileName points after the
// last separator; PathFindExtension at the last "." of the name, or at the terminating '\0'.
inline BOOL PathFileExists(LPCTSTR path) {
    return path && hv::PathExists(path) ? TRUE : FALSE;
}
inline BOOL PathIsDirectory(LPCTSTR path) {
    return path && hv::IsFolder(path) ? TRUE : FALSE;
}
LPCTSTR PathFindFileName(LPCTSTR path);
LPCTSTR PathFindExtension(LPCTSTR path);

// Win32-style file functions over CP932 paths; failures set GetLastError().
DWORD GetFileAttributes(LPCTSTR path);
BOOL SetFileAttributes(LPCTSTR path, DWORD attributes);
BOOL DeleteFile(LPCTSTR path);
BOOL MoveFile(LPCTSTR from, LPCTSTR to);
// MOVEFILE_REPLACE_EXISTING replaces an existing target (never a folder); without it an existing
// target fails with ERROR_ALREADY_EXISTS.
BOOL MoveFileEx(LPCTSTR from, LPCTSTR to, DWORD flags);
BOOL CopyFile(LPCTSTR from, LPCTSTR to, BOOL failIfExists);
BOOL CreateDirectory(LPCTSTR path, void* securityAttributes = nullptr);
BOOL RemoveDirectory(LPCTSTR path);
// The temporary folder ($TMPDIR, else /tmp) with a trailing "/"; answers the length.
DWORD GetTempPath(DWORD bufferLength, LPTSTR buffer);
// Creates a new empty file "<prefix of 3><hex>.tmp" in folder (unique 0: chosen and created;
// otherwise only the name is formed); answers the number used, 0 on failure. buffer: MAX_PATH.
UINT GetTempFileName(LPCTSTR folder, LPCTSTR prefix, UINT unique, LPTSTR buffer);
// Absolute form of path (relative paths against the working folder); no long/short names here.
DWORD GetFullPathName(LPCTSTR path, DWORD bufferLength, LPTSTR buffer, LPTSTR* filePart);
DWORD GetLongPathName(LPCTSTR shortPath, LPTSTR buffer, DWORD bufferLength);
// The working folder of the process; 0 (last error set) when it can't be told.
DWORD GetCurrentDirectory(DWORD bufferLength, LPTSTR buffer);
// Makes path the working folder of the process (every thread's); FALSE with the last error set when
// it is missing or no folder.
BOOL SetCurrentDirectory(LPCTSTR path);

// Split a path into drive (always empty), folder (with its trailing separator), base name and
// extension (with its "."); any out pointer may be null; parts are cut to the buffer sizes below.
constexpr int _MAX_DRIVE = 3;
constexpr int _MAX_DIR = 256;
constexpr int _MAX_FNAME = 256;
constexpr int _MAX_EXT = 256;
void _splitpath(LPCTSTR path, LPTSTR drive, LPTSTR dir, LPTSTR fname, LPTSTR ext);
// The reverse: folder gets a "/" when it ends without a separator, ext a "." when it lacks one.
// path holds MAX_PATH bytes; a longer result is cut at a character boundary.
void _makepath(LPTSTR path, LPCTSTR drive, LPCTSTR dir, LPCTSTR fname, LPCTSTR ext);

struct WIN32_FIND_DATA {
    DWORD dwFileAttributes = 0;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh = 0;
    DWORD nFileSizeLow = 0;
    char cFileName[MAX_PATH] = {};
    char cAlternateFileName[14] = {};
};
using LPWIN32_FIND_DATA = WIN32_FIND_DATA*;
// Matches of a pattern "folder/name-with-wildcards" in name order (case-insensitive, then
// bytes); "." and ".." are never returned. No match: INVALID_HANDLE_VALUE with
// ERROR_FILE_NOT_FOUND (ERROR_PATH_NOT_FOUND when the folder is missing).
HANDLE FindFirstFile(LPCTSTR pattern, LPWIN32_FIND_DATA data);
BOOL FindNextFile(HANDLE find, LPWIN32_FIND_DATA data);
BOOL FindClose(HANDLE find);

class CException {
public:
    virtual ~CException() = default;
    // Message text for the user (CP932); FALSE when there is none.
    virtual BOOL GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT* helpContext = nullptr) const;
    // Shows the message through hv::ReportMessage.
    virtual int ReportError(UINT type = 0, UINT messageId = 0) const;
    // Exceptions are thrown as pointers made with new; the catcher calls Delete().
    void Delete() { delete this; }
};

class CFileException : public CException {
public:
    enum {
        none = 0,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };
    explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
    BOOL GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT* helpContext = nullptr) const override;
    static int OsErrorToException(LONG osError);
    static void ThrowOsError(LONG osError, LPCTSTR fileName = nullptr);

    int m_cause;
    LONG m_lOsError; // Win32 error code
    CString m_strFileName;
};
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = nullptr);

struct CFileStatus {
    CTime m_ctime;
    CTime m_mtime;
    CTime m_atime;
    ULONGLONG m_size = 0;
    BYTE m_attribute = 0;
    char m_szFullName[MAX_PATH] = {};
};

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        osNoBuffer = 0x10000,
        osWriteThrough = 0x20000,
        // Not a class-library flag: write to a temporary file and rename it over the target on
        // Close() only (see the top of this header).
        modeAtomicReplace = 0x100000,
        // Not a class-library flag either: a file that this open creates (or, in atomic mode,
        // the replacement) gets mode 0600, for files that hold a login.
        modeOwnerOnly = 0x200000,
        // Nor this: reading only; the open never blocks and refuses anything but a regular file
        // (hv::ReadRegularFile's rules). SetReadLimit adds its cap.
        modeRegularOnly = 0x400000,
        // With modeAtomicReplace only: the new file takes the name given, and a symbolic link of that
        // name is replaced, never followed (files written into a folder that others may write).
        modeReplaceLink = 0x800000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };
    static inline HANDLE const hFileNull = INVALID_HANDLE_VALUE;

    CFile() = default;
    // Opens or throws CFileException*.
    CFile(LPCTSTR fileName, UINT openFlags);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    // FALSE on failure, with error (when given) filled in.
    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    // Closes (and, in atomic mode, commits); throws CFileException* when that fails.
    virtual void Close();
    // Closes without throwing; in atomic mode the target stays as it was.
    virtual void Abort();
    // Bytes read (0 at the end); throws on a read error.
    virtual UINT Read(void* buffer, UINT count);
    // Writes all or throws (diskFull ...).
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG newLength);
    virtual void Flush();
    // A Read that would pass limit bytes from the start of the file throws CFileException* with
    // ERROR_FILE_TOO_LARGE instead; no byte beyond limit + 1 is read from the file.
    void SetReadLimit(ULONGLONG limit) { m_readLimit = limit; }
    BOOL GetStatus(CFileStatus& status) const;
    static BOOL GetStatus(LPCTSTR fileName, CFileStatus& status);
    // Throw CFileException* on failure.
    static void Rename(LPCTSTR oldName, LPCTSTR newName);
    static void Remove(LPCTSTR fileName);

    CString GetFileName() const;  // name with extension
    CString GetFileTitle() const; // name without extension
    CString GetFilePath() const { return m_path; }
    void SetFilePath(LPCTSTR path) { m_path = path; }
    bool IsOpen() const { return m_fd >= 0; }

    HANDLE m_hFile = hFileNull;

protected:
    int Descriptor() const { return m_fd; }

private:
    void CloseImpl(bool commit, bool throwOnError);
    int m_fd = -1;
    UINT m_flags = 0;
    ULONGLONG m_readLimit = ~0ull;
    CString m_path;
    std::string m_tempPath;      // atomic mode: the file being written
    std::string m_replaceTarget; // atomic mode: the file it replaces (a link's target, not the link)
    std::shared_ptr<void> m_shareEntry;
};

// Text file. In text mode (the default) ReadString turns CRLF into LF and WriteString writes
// LF as CRLF; with typeBinary no byte is changed.
class CStdioFile : public CFile {
public:
    CStdioFile() = default;
    CStdioFile(LPCTSTR fileName, UINT openFlags);

    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    // Next line without its line end; FALSE at the end of the file.
    BOOL ReadString(CString& line);
    // Up to maxLength-1 bytes of the next line, its "\n" kept; nullptr at the end of the file.
    LPTSTR ReadString(LPTSTR buffer, UINT maxLength);
    void WriteString(LPCTSTR text);

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    void Close() override;
    void Abort() override;

private:
    bool FillBuffer();
    void DropBuffer();
    int NextByte();
    std::vector<char> m_buffer;
    std::size_t m_bufferPos = 0;
    bool m_text = true;
};

// Wildcard search with the class library's protocol:
//     BOOL more = finder.FindFile(pattern);
//     while (more) { more = finder.FindNextFile(); ... finder.GetFilePath() ... }
class CFileFind {
public:
    CFileFind() = default;
    virtual ~CFileFind() = default;
    // nullptr searches "*.*"; an empty pattern finds nothing.
    BOOL FindFile(LPCTSTR pattern = nullptr, DWORD flags = 0);
    // Moves to the next match; FALSE when the one it moved to is the last.
    BOOL FindNextFile();
    void Close();

    CString GetFileName() const;
    CString GetFilePath() const;
    CString GetFileTitle() const;
    CString GetRoot() const { return m_root; }
    ULONGLONG GetLength() const;
    BOOL GetLastWriteTime(FILETIME* time) const;
    BOOL GetLastWriteTime(CTime& time) const;
    BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
    BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }
    BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
    BOOL IsDots() const;
    BOOL MatchesMask(DWORD mask) const;

private:
    const WIN32_FIND_DATA* Current() const;
    std::vector<WIN32_FIND_DATA> m_found;
    std::size_t m_next = 0; // index of the match FindNextFile moves to
    CString m_root;
};

// The "A" (code-page) names of the same functions.
using WIN32_FIND_DATAA = WIN32_FIND_DATA;
inline DWORD GetFileAttributesA(LPCTSTR path) {
    return GetFileAttributes(path);
}
inline BOOL DeleteFileA(LPCTSTR path) {
    return DeleteFile(path);
}
inline BOOL MoveFileA(LPCTSTR from, LPCTSTR to) {
    return MoveFile(from, to);
}
inline BOOL MoveFileExA(LPCTSTR from, LPCTSTR to, DWORD flags) {
    return MoveFileEx(from, to, flags);
}
inline BOOL CopyFileA(LPCTSTR from, LPCTSTR to, BOOL failIfExists) {
    return CopyFile(from, to, failIfExists);
}
inline BOOL CreateDirectoryA(LPCTSTR path, void* security = nullptr) {
    return CreateDirectory(path, security);
}
inline BOOL RemoveDirectoryA(LPCTSTR path) {
    return RemoveDirectory(path);
}
inline DWORD GetTempPathA(DWORD length, LPTSTR buffer) {
    return GetTempPath(length, buffer);
}
inline UINT GetTempFileNameA(LPCTSTR folder, LPCTSTR prefix, UINT unique, LPTSTR buffer) {
    return GetTempFileName(folder, prefix, unique, buffer);
}
inline DWORD GetFullPathNameA(LPCTSTR path, DWORD length, LPTSTR buffer, LPTSTR* filePart) {
    return GetFullPathName(path, length, buffer, filePart);
}
inline DWORD GetLongPathNameA(LPCTSTR path, LPTSTR buffer, DWORD length) {
    return GetLongPathName(path, buffer, length);
}
inline DWORD GetCurrentDirectoryA(DWORD length, LPTSTR buffer) {
    return GetCurrentDirectory(length, buffer);
}
inline BOOL SetCurrentDirectoryA(LPCTSTR path) {
    return SetCurrentDirectory(path);
}
inline HANDLE FindFirstFileA(LPCTSTR pattern, LPWIN32_FIND_DATA data) {
    return FindFirstFile(pattern, data);
}
inline BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATA data) {
    return FindNextFile(find, data);
}
