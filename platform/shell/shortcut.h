#pragma once
// Shortcuts. On this platform a shortcut is a symbolic link: resolving it answers the path it
// points to, made absolute against the link's folder (a link that points to another link answers
// that link, as a shortcut answers the path it holds).

#include "platform/base/CString.h"
#include "platform/base/wintypes.h"

// TRUE when path is a shortcut whose target is not empty; target then holds it (CP932). The flags
// are set for the target: isFolder when it is a folder or its attributes can't be read (a dangling
// link), isDriveRoot when it is the root of the file system ("/") or a drive root of the form
// "X:\"; reserved is always 0. A target is usable only when all three flags are 0.
bool ResolveShortcut(LPCTSTR path, CString& target, BOOL& isFolder, BOOL& isDriveRoot, BOOL& reserved);
// path itself is a shortcut (whatever its target is); a shortcut to a folder is a file, not a folder.
bool IsShortcut(LPCTSTR path);
