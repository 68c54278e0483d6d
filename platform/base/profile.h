#pragma once
// INI profile functions with the Windows semantics: section and key names ignore ASCII case;
// values are CP932 bytes, trimmed of blanks, with one pair of enclosing quotes removed; a missing
// file, section or key gives the default (trailing blanks of the default removed). Writes keep
// every other line of the file as it was (comments, unknown keys, their order and case), write
// new lines with CRLF and replace the file atomically, so a failed write leaves the old file.
// A file name without a folder is taken relative to the working folder.

#include "platform/base/CString.h"
#include "platform/base/report.h"
#include "platform/base/wintypes.h"

// Returns the number of bytes copied without the terminator. With section null: every section
// name, each ended by '\0', the list ended by another '\0'; with key null: every key of section
// likewise. A value longer than the buffer is cut (at a character boundary) to size - 1 bytes.
DWORD GetPrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue, LPTSTR buffer, DWORD size,
                              LPCTSTR fileName);
// The value read as a number (blanks, sign, decimal or "0x" hex, up to the first other
// character; a value without digits reads 0); the default when the key is missing or empty.
UINT GetPrivateProfileInt(LPCTSTR section, LPCTSTR key, INT defaultValue, LPCTSTR fileName);
// value null deletes the key, key null deletes the section. FALSE (last error set) when the file
// can't be written, or when a name or value holds a line break (ERROR_INVALID_PARAMETER); the
// file is then unchanged.
BOOL WritePrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR value, LPCTSTR fileName);
// Every "key=value" line of section, each ended by '\0', the list ended by another '\0'.
DWORD GetPrivateProfileSection(LPCTSTR section, LPTSTR buffer, DWORD size, LPCTSTR fileName);

namespace hv {

// No profile comes near this; a larger file (or one that is no regular file) is refused: reads give
// their defaults, writes fail with its error, and the user is told once.
inline constexpr ULONGLONG kMaxProfileFileSize = 1024 * 1024;

// Whole-text forms of the same functions.
CString GetProfileStringFromFile(const CString& fileName, const CString& section, const CString& key,
                                 const CString& defaultValue);
bool WriteProfileStringToFile(const CString& fileName, const CString& section, const CString& key, const char* value);

// The application's profile: one INI file that the application chooses at start-up; the
// application object's GetProfileString/GetProfileInt/WriteProfileString/WriteProfileInt
// forward here. Without a file the reads give their defaults and the writes fail. With ownerOnly
// every write leaves the file readable and writable by its owner only (it holds a login).
void SetAppProfileFile(const CString& fileName, bool ownerOnly = false);
CString GetAppProfileFile();
CString GetAppProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue = nullptr);
UINT GetAppProfileInt(LPCTSTR section, LPCTSTR key, int defaultValue);
BOOL WriteAppProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR value);
BOOL WriteAppProfileInt(LPCTSTR section, LPCTSTR key, int value);

} // namespace hv

// "HVSVR.ini", the logs' settings file, which Windows programs look for in the Windows folder: in
// the common application-data folder, where this port keeps settings files that have no folder of
// their own ("HVSVR.ini" in the working folder when there is no home folder).
CString GetLogSettingsFile();

// The "A" (code-page) names of the same functions.
inline DWORD GetPrivateProfileStringA(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue, LPTSTR buffer, DWORD size,
                                      LPCTSTR fileName) {
    return GetPrivateProfileString(section, key, defaultValue, buffer, size, fileName);
}
inline UINT GetPrivateProfileIntA(LPCTSTR section, LPCTSTR key, INT defaultValue, LPCTSTR fileName) {
    return GetPrivateProfileInt(section, key, defaultValue, fileName);
}
inline BOOL WritePrivateProfileStringA(LPCTSTR section, LPCTSTR key, LPCTSTR value, LPCTSTR fileName) {
    return WritePrivateProfileString(section, key, value, fileName);
}
