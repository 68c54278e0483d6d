#pragma once
// Known folders and system information. Known folders follow the per-user XDG folders:
//   CommonAppData  -> $XDG_DATA_HOME, else $HOME/.local/share
//   CommonDocuments-> $XDG_DOCUMENTS_DIR, else $HOME/Documents
// (also asked for as the user's own application-data and documents folders). Tests point
// HOME / XDG_* at a temporary folder.
// The operating-system version is a setting (default: Windows NT 10.0), so that behaviours tied
// to older versions can be exercised; it answers platform NT always.

#include "platform/base/CString.h"
#include "platform/base/report.h"
#include "platform/base/wintypes.h"

namespace hv {

enum class KnownFolder { CommonAppData, CommonDocuments };
// The folder (without a trailing separator); with create, missing levels are made. false when
// there is no home folder or the folder can't be made.
bool GetKnownFolder(KnownFolder folder, bool create, CString& path);

void SetOsVersion(DWORD major, DWORD minor, DWORD build = 0);
// The effective user is the administrator when it is root.
bool IsUserAdministrator();

} // namespace hv

// Shell folder ids in the Win32 numbering, for code written against SHGetFolderPath.
constexpr int CSIDL_PERSONAL = 0x0005;
constexpr int CSIDL_APPDATA = 0x001A;
constexpr int CSIDL_LOCAL_APPDATA = 0x001C;
constexpr int CSIDL_COMMON_APPDATA = 0x0023;
constexpr int CSIDL_COMMON_DOCUMENTS = 0x002E;
constexpr int CSIDL_FLAG_CREATE = 0x8000;
// path holds MAX_PATH bytes. E_FAIL when the folder is unknown, missing (without
// CSIDL_FLAG_CREATE) or longer than MAX_PATH - 1.
HRESULT SHGetFolderPath(void* owner, int csidl, HANDLE token, DWORD flags, LPTSTR path);

struct OSVERSIONINFO {
    DWORD dwOSVersionInfoSize = sizeof(OSVERSIONINFO);
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwBuildNumber = 0;
    DWORD dwPlatformId = 0;
    char szCSDVersion[128] = {};
};
using LPOSVERSIONINFO = OSVERSIONINFO*;
BOOL GetVersionEx(LPOSVERSIONINFO info);

// size: in, the buffer size; out, the length copied without (success) or the size needed with
// the terminator (failure, ERROR_INSUFFICIENT_BUFFER). The names are CP932.
BOOL GetUserName(LPTSTR buffer, LPDWORD size);
// The host's short name as Windows gives a computer name: first label, upper case, at most
// MAX_COMPUTERNAME_LENGTH (15) bytes.
BOOL GetComputerName(LPTSTR buffer, LPDWORD size);
// The user-interface language setting of resources.h.
LANGID GetUserDefaultLangID();
LANGID GetSystemDefaultLangID();

// The "A" (code-page) names of the same functions.
using OSVERSIONINFOA = OSVERSIONINFO;
inline HRESULT SHGetFolderPathA(void* owner, int csidl, HANDLE token, DWORD flags, LPTSTR path) {
    return SHGetFolderPath(owner, csidl, token, flags, path);
}
inline BOOL GetVersionExA(LPOSVERSIONINFO info) {
    return GetVersionEx(info);
}
inline BOOL GetUserNameA(LPTSTR buffer, LPDWORD size) {
    return GetUserName(buffer, size);
}
inline BOOL GetComputerNameA(LPTSTR buffer, LPDWORD size) {
    return GetComputerName(buffer, size);
}
