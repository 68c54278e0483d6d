#pragma once
// What kind of document a file is: by its extension (".zip") or by its first 100 bytes.

#include "platform/base/CString.h"
#include "platform/base/collections.h"

#include <string_view>

enum FileTypeBits : int {
    kFileTypePostScript = 1,
    kFileTypePdf = 2,
    kFileTypeEps = 4,
    kFileTypeTiff = 8,
    kFileTypeSunRaster = 16,
    kFileTypeXwd = 32,
    kFileTypeUnknown = 64,
    kFileTypeJpeg = 512,
    kFileTypeZip = 2048,
};

class CFileTypeChecker {
public:
    static constexpr int kHeaderSize = 100;

    // The caller keeps path alive while the checker is used.
    explicit CFileTypeChecker(const char* path) : m_path(path) {}

    // One file-type bit. A file that is no regular file (CheckDocumentFile) or can't be opened throws
    // CFileException* (the caller deletes it).
    int GetFileType() const;

    // The type of a file's first bytes (at most kHeaderSize are looked at; bytes past the end of a short
    // file are never looked at).
    static int GetHeaderType(std::string_view header);

    // 1 when header begins with text that matches pattern, else -1: "*" matches one or more digits,
    // every other character itself; the match never reads past the end of header.
    static int MatchHeaderPattern(std::string_view header, std::string_view pattern);

private:
    const char* m_path;
};

// Refuses, before anything opens it, a document that is missing or not a regular file: a folder, or a
// FIFO, a device or a socket, whose reading could wait for ever. Throws CFileException* with the
// refusal's message (the caller reports and deletes it). A path that can't be examined for another
// reason passes: the open that follows reports its own error.
void CheckDocumentFile(const CString& path);

// Sum of the sizes of the files in files. A file whose size can't be read is reported with the file
// exception's standard report and removed from the list; the sum goes on with the next file.
ULONGLONG GetTotalFileSize(CStringArray& files);
