#pragma once
// Folder listing as the spot-colour library needs it. Paths are the system's texts: "\" and "/" both
// separate folders. Everything else the library does with files goes straight to platform/base/files.h.

#include <cstdint>
#include <string>
#include <vector>

namespace hvspot {

struct ListedFile {
    std::string name; // as listed, without folder
    std::uint64_t size = 0;
};

bool EndsWithSeparator(const std::string& path);
// The folder with a "\" appended unless it ends with a separator; an empty folder stays empty.
std::string WithTrailingSeparator(const std::string& folder);

// Files (not folders) of folder whose names match the wildcard pattern (ASCII letters in any
// case), sorted by name byte for byte so that the order never depends on the file system. False
// when the folder cannot be listed or no file matches.
bool ListFiles(const std::string& folder, const std::string& pattern, std::vector<ListedFile>& files);

} // namespace hvspot
