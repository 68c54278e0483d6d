/*
 * Answers Win32 system queries from POSIX sources: known folders from XDG variables or the home
 * folder, user and host names from the account database and gethostname, and the Windows version
 * from settable values. Home and FromEnvOr produce a folder path that GetKnownFolder tidies,
 * checks and creates on request. SHGetFolderPath maps shell ids onto that and copies it into a
 * MAX_PATH buffer. The name queries share CopyName's buffer-size protocol.
 */
#include "platform/base/system.h"

#include "platform/base/files.h"
#include "platform/base/report.h"
#include "platform/base/resources.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <vector>
#include <unistd.h>

namespace {

// The reported version, 10.0 build 19045 until SetOsVersion changes it; each number is atomic on
// its own.
std::atomic<DWORD> g_major{10}, g_minor{0}, g_build{19045};

BOOL CopyName(const CString& name, LPTSTR buffer, LPDWORD size) {
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The buffer must hold the name and its terminator: for "ABC" a size of 3 fails and asks for
    // 4, and a size of 4 copies 4 bytes and reports 3. A null buffer only asks for the size.
    if (!buffer || *size <= DWORD(name.GetLength())) {
        *size = DWORD(name.GetLength() + 1);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(buffer, name.GetString(), std::size_t(name.GetLength()) + 1);
    *size = DWORD(name.GetLength());
    return TRUE;
}

// The effective user's account entry; reentrant, because worker threads ask for the user name at once.
bool OwnAccount(passwd& entry, std::vector<char>& storage) {
    // The entry's strings point into storage, so callers keep storage alive while reading them; a
    // failed lookup or a missing entry gives false.
    storage.assign(16384, '\0');
    passwd* found = nullptr;
    return getpwuid_r(geteuid(), &entry, storage.data(), storage.size(), &found) == 0 && found;
}

CString Home() {
    const char* home = std::getenv("HOME");
    // A non-empty HOME wins over the account's home folder; with neither, the result is empty.
    if (home && *home)
        return hv::FromOsPath(home);
    passwd entry{};
    std::vector<char> storage;
    if (OwnAccount(entry, storage) && entry.pw_dir)
        return hv::FromOsPath(entry.pw_dir);
    return CString();
}

CString FromEnvOr(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    // Only an absolute value is taken: an empty or relative variable falls back to the folder
    // under home, and no home gives an empty path.
    if (value && *value == '/')
        return hv::FromOsPath(value);
    const CString home = Home();
    return home.IsEmpty() ? CString() : hv::CombinePath(home, underHome);
}

} // namespace

namespace hv {

bool GetKnownFolder(KnownFolder folder, bool create, CString& path) {
    path = folder == KnownFolder::CommonAppData ? FromEnvOr("XDG_DATA_HOME", ".local/share")
                                                : FromEnvOr("XDG_DOCUMENTS_DIR", "Documents");
    // Drops trailing separators but keeps a lone root: "/data//" becomes "/data", and "/" stays.
    while (path.GetLength() > 1 && FindLastSeparator(path) == path.GetLength() - 1)
        path.Truncate(path.GetLength() - 1);
    if (path.IsEmpty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    // An existing folder is enough; create matters only when it is missing.
    if (IsFolder(path))
        return true;
    if (!create) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    return CreateFolderTree(path);
}

void SetOsVersion(DWORD major, DWORD minor, DWORD build) {
    g_major = major;
    g_minor = minor;
    g_build = build;
}

bool IsUserAdministrator() {
    return geteuid() == 0;
}

} // namespace hv

HRESULT SHGetFolderPath(void*, int csidl, HANDLE, DWORD, LPTSTR path) {
    // Cleared first, so a failed call leaves an empty string.
    if (path)
        path[0] = '\0';
    hv::KnownFolder folder;
    // The low byte is the folder id and flags such as CSIDL_FLAG_CREATE sit above it: 0x8023 is
    // common application data, created when missing.
    switch (csidl & 0xFF) {
    case CSIDL_COMMON_APPDATA:
    case CSIDL_APPDATA:
    case CSIDL_LOCAL_APPDATA:
        folder = hv::KnownFolder::CommonAppData;
        break;
    case CSIDL_COMMON_DOCUMENTS:
    case CSIDL_PERSONAL:
        folder = hv::KnownFolder::CommonDocuments;
        break;
    default:
        return E_INVALIDARG;
    }
    CString result;
    // A path of MAX_PATH bytes or more leaves no room for the terminator.
    if (!hv::GetKnownFolder(folder, (csidl & CSIDL_FLAG_CREATE) != 0, result) || result.GetLength() >= MAX_PATH)
        return E_FAIL;
    if (path)
        std::memcpy(path, result.GetString(), std::size_t(result.GetLength()) + 1);
    return S_OK;
}

BOOL GetVersionEx(LPOSVERSIONINFO info) {
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    info->dwMajorVersion = g_major;
    info->dwMinorVersion = g_minor;
    info->dwBuildNumber = g_build;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    info->szCSDVersion[0] = '\0';
    return TRUE;
}

BOOL GetUserName(LPTSTR buffer, LPDWORD size) {
    CString name;
    passwd entry{};
    std::vector<char> storage;
    // The reentrant account lookup comes first, then $USER; with neither, the empty name is copied
    // with a size of 0.
    if (OwnAccount(entry, storage) && entry.pw_name)
        name = hv::FromOsPath(entry.pw_name);
    else if (const char* user = std::getenv("USER"))
        name = hv::FromOsPath(user);
    return CopyName(name, buffer, size);
}

BOOL GetComputerName(LPTSTR buffer, LPDWORD size) {
    char host[256] = {};
    // One byte less than the buffer, so the zeroed last byte ends the string even when the name is
    // cut.
    gethostname(host, sizeof host - 1);
    // The short name as Windows gives it: the first label, upper case, at most 15 bytes.
    std::string name(host, std::strcspn(host, "."));
    name.resize(std::min<std::size_t>(name.size(), MAX_COMPUTERNAME_LENGTH));
    cp932::MakeUpperAscii(name);
    return CopyName(CString(name), buffer, size);
}

LANGID GetUserDefaultLangID() {
    return hv::GetUiLanguage();
}
LANGID GetSystemDefaultLangID() {
    return hv::GetUiLanguage();
}
