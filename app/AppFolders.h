#pragma once
// The folders of the program: the settings folder that holds the INI file and the user settings
// file, and the download folders of profiles and spot-colour data.

#include "platform/base/CString.h"
#include "platform/base/wintypes.h"

// The model folder below the company folder.
inline constexpr const char* kModelFolderName = "ZT-PW4410";

// The first two numbers of a version text joined ("7. 0. 0. 22" and "7,0,0,22" give "70"); the
// text is split at ".", "," and blanks. Empty for an empty text.
CString VersionFolderName(const CString& fileVersion);

// base/company/ZT-PW4410/<version folder><code-page letter>: "C" under code page 936, "E" under
// 1252, nothing under any other. company may hold "\" between its levels; the result uses "/".
CString FormSettingsFolder(const CString& base, const CString& company, const CString& fileVersion, UINT codePage);

// base/company/ZT-PW4410/leaf (leaf "profile", "SpotColor" or "SpotColor\User"); empty when base
// is empty.
CString FormDownloadFolder(const CString& base, const CString& company, const CString& leaf);

// Creates every missing level of a folder path; failures are not reported.
void CreateFolderPath(const CString& path);

// "\" as "/" (never a trail byte of a double-byte character).
CString WithForwardSlashes(const CString& path);
