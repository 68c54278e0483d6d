#pragma once
// What the shell tells of a file for a list of files: its display name, its type name and a small
// icon of its kind. Type names come from a table of the document kinds this system meets ("PDF
// ドキュメント"), else "<EXT> ファイル" as the shell says of an extension it does not know; the
// icons are drawn pages (a folder for a folder) with a band in the colour of the kind.

#include "platform/base/CString.h"
#include "platform/ui/winuser.h"

struct SHFILEINFO {
    HICON hIcon = nullptr;
    int iIcon = 0;
    DWORD dwAttributes = 0;
    char szDisplayName[MAX_PATH] = {};
    char szTypeName[80] = {};
};

constexpr UINT SHGFI_LARGEICON = 0x0000;
constexpr UINT SHGFI_SMALLICON = 0x0001;
constexpr UINT SHGFI_ICON = 0x0100;
constexpr UINT SHGFI_DISPLAYNAME = 0x0200;
constexpr UINT SHGFI_TYPENAME = 0x0400;
constexpr UINT SHGFI_USEFILEATTRIBUTES = 0x0010;

// Non-zero when the file exists (or SHGFI_USEFILEATTRIBUTES is given) and info was filled.
DWORD_PTR SHGetFileInfo(LPCSTR path, DWORD attributes, SHFILEINFO* info, UINT size, UINT flags);
