/*
 * Lists one folder's files and tests paths for a trailing separator. EndsWithSeparator steps
 * through the path as code page 932 text, and WithTrailingSeparator builds on it. ListFiles
 * collects matches into a local list and adds them to the caller's list only when at least one
 * file was found.
 */
#include "Spot/hvspot/SpotFiles.h"

#include "platform/base/cp932.h"
#include "platform/base/files.h"

#include <algorithm>

namespace hvspot {

bool EndsWithSeparator(const std::string& path) {
    // The last byte counts only when a character starts there. A separator-valued byte that is the
    // second byte of a double-byte character does not end the path.
    return !path.empty() && hv::IsPathSeparator(path.back()) && cp932::IsCharBoundary(path, path.size() - 1);
}

std::string WithTrailingSeparator(const std::string& folder) {
    if (folder.empty() || EndsWithSeparator(folder))
        return folder;
    return folder + "\\";
}

bool ListFiles(const std::string& folder, const std::string& pattern, std::vector<ListedFile>& files) {
    CFileFind finder;
    // FindNextFile runs before each read of the finder, and its result says whether another entry
    // follows. The last entry is therefore still read after it returns false.
    BOOL more = finder.FindFile(hv::CombinePath(CString(folder), CString(pattern)));
    std::vector<ListedFile> found;
    while (more) {
        more = finder.FindNextFile();
        if (!finder.IsDirectory())
            found.push_back({std::string(finder.GetFileName().view()), finder.GetLength()});
    }
    // With no match the caller's list is left exactly as it was. Otherwise the sorted files are
    // appended after what it already holds, without clearing it.
    if (found.empty())
        return false;
    std::sort(found.begin(), found.end(), [](const ListedFile& x, const ListedFile& y) { return x.name < y.name; });
    files.insert(files.end(), found.begin(), found.end());
    return true;
}

} // namespace hvspot
