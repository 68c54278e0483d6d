#pragma once
// The program's command line: document names and wildcard patterns, shortcuts, the drop handler's
// list file ("files=") and a settings file to use instead of the user settings file ("Setting=").
// What is found goes to the application's file list, names that match nothing to its unmatched
// names, in command-line order.

#include "platform/ui/winapp.h"

class CMyCommandLineInfo : public CCommandLineInfo {
public:
    // The switches "Direct", "Order", "Setting=" and "files=", which may also follow a "/".
    CMyCommandLineInfo();
    // Replaces the class library's meaning entirely: its own switches mean nothing here.
    void ParseParam(LPCTSTR param, BOOL flag, BOOL last) override;
};

// The files named in the drop handler's list file. Each item is the exact path it names (all its
// components below the list's folder), tested as it is and never searched for as a pattern; an item
// that code page 932 cannot hold exactly or that holds a "\" goes to the unmatched names. The file is
// deleted afterwards only when it was read as a list, lies in the temporary folder and has the drop
// handler's name; a damaged one is reported, adds nothing and stays.
void ReadDroppedFileList(LPCTSTR path);

// The files that name (a path or a wildcard pattern) matches: a shortcut named directly stands for
// its target, a folder is reported with message 4010 (with icon) and skipped; no match adds name to
// the unmatched names.
void AddMatchingFiles(const CString& name, UINT folderIcon);
