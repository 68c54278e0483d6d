/*
 * Resolves a symbolic link to the absolute path it names and reports what kind of target that is.
 * ResolveShortcut reads the link text with ReadLinkText, joins a relative text to the link's
 * folder, normalizes the result with GetFullPathName and converts it back from the OS path form;
 * IsShortcut only asks lstat.
 */
#include "platform/shell/shortcut.h"

#include "platform/base/files.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The link's text as the OS holds it; false when path is no symbolic link.
bool ReadLinkText(const std::string& osPath, std::string& text) {
    struct stat st {};
    if (lstat(osPath.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return false;
    // lstat's size is the link text's length, and one byte more lets readlink show that it did not
    // truncate; a reported size of 0 starts the buffer at 256 bytes.
    std::vector<char> buffer(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1);
    for (;;) {
        const ssize_t n = readlink(osPath.c_str(), buffer.data(), buffer.size());
        if (n < 0)
            return false;
        // readlink adds no terminator and fills the whole buffer when the text is as long as the
        // buffer or longer, so only a shorter result is known to be complete.
        if (std::size_t(n) < buffer.size()) {
            text.assign(buffer.data(), std::size_t(n));
            return true;
        }
        // The link changed between lstat and readlink: grow and read again.
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

bool ResolveShortcut(LPCTSTR path, CString& target, BOOL& isFolder, BOOL& isDriveRoot, BOOL& reserved) {
    target.Empty();
    isFolder = FALSE;
    isDriveRoot = FALSE;
    reserved = FALSE;
    if (!path || !*path)
        return false;
    const std::string osPath = hv::ToOsPath(path);
    std::string text;
    if (!ReadLinkText(osPath, text) || text.empty())
        return false;
    // A relative text counts from the link's folder: link "/a/b/ln" holding "c/d" gives
    // "/a/b/c/d"; a link path without a slash keeps the text as it is.
    if (text[0] != '/') {
        const std::size_t slash = osPath.find_last_of('/');
        text = (slash == std::string::npos ? std::string() : osPath.substr(0, slash + 1)) + text;
    }
    const CString named = hv::FromOsPath(text);
    char full[4096];
    const DWORD n = GetFullPathName(named, sizeof full, full, nullptr);
    // When GetFullPathName fails or needs more than the buffer, the unnormalized name is used.
    target = (n > 0 && n < sizeof full) ? CString(full) : named;
    if (target.IsEmpty())
        return false;

    const DWORD attributes = GetFileAttributes(target);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        isFolder = TRUE;
    const bool root = target == "/";
    const bool driveForm = target.GetLength() == 3 && target[1] == ':' && target[2] == '\\';
    if (root || driveForm)
        isDriveRoot = TRUE;
    return true;
}

bool IsShortcut(LPCTSTR path) {
    struct stat st {};
    return path && *path && lstat(hv::ToOsPath(path).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}
