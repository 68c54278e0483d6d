#pragma once
// The little file-system access the spot-colour library needs. Paths are the system's texts:
// "\" and "/" both separate folders.

#include <cstdint>
#include <string>
#include <vector>

namespace hvspot {

struct ListedFile {
    std::string name; // as listed, without folder
    std::uint64_t size = 0;
};

// The path as the OS takes it.
std::string ToOsPath(const std::string& path);

bool EndsWithSeparator(const std::string& path);
// The folder with a "\" appended unless it ends with a separator; an empty folder stays empty.
std::string WithTrailingSeparator(const std::string& folder);

// Files (not folders) of folder whose names match the wildcard pattern (ASCII letters in any
// case), sorted by name byte for byte so that the order never depends on the file system. False
// when the folder cannot be listed or no file matches.
bool ListFiles(const std::string& folder, const std::string& pattern, std::vector<ListedFile>& files);

bool PathExists(const std::string& path);
bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes);
// Writes a temporary file beside path and renames it over path, so that path holds either its
// old or its new content, never a part. The temporary file is removed on failure.
bool ReplaceFileContent(const std::string& path, const void* data, std::size_t size);
// Creates the folder and missing parents; an existing folder is fine.
bool CreateFolder(const std::string& path);

} // namespace hvspot
