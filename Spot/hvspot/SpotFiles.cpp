#include "Spot/hvspot/SpotFiles.h"

#include "platform/base/cp932.h"
#include "platform/base/files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace hvspot {

std::string ToOsPath(const std::string& path) {
    return hv::ToOsPath(path);
}

bool EndsWithSeparator(const std::string& path) {
    return !path.empty() && hv::IsPathSeparator(path.back()) && cp932::IsCharBoundary(path, path.size() - 1);
}

std::string WithTrailingSeparator(const std::string& folder) {
    if (folder.empty() || EndsWithSeparator(folder))
        return folder;
    return folder + "\\";
}

bool ListFiles(const std::string& folder, const std::string& pattern, std::vector<ListedFile>& files) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(ToOsPath(folder)), ec);
    if (ec)
        return false;
    std::vector<ListedFile> found;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            return false;
        std::string name = std::string(hv::FromOsPath(it->path().filename().string()).view());
        if (!hv::MatchWildcard(pattern, name) || it->is_directory(ec))
            continue;
        std::uint64_t size = it->file_size(ec);
        if (ec)
            size = 0;
        found.push_back({name, size});
    }
    if (found.empty())
        return false;
    std::sort(found.begin(), found.end(), [](const ListedFile& x, const ListedFile& y) { return x.name < y.name; });
    files.insert(files.end(), found.begin(), found.end());
    return true;
}

bool PathExists(const std::string& path) {
    return !path.empty() && hv::PathExists(CString(path.c_str()));
}

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes) {
    bytes.clear();
    std::error_code ec;
    if (fs::is_directory(ToOsPath(path), ec))
        return false;
    FILE* file = std::fopen(ToOsPath(path).c_str(), "rb");
    if (!file)
        return false;
    unsigned char block[65536];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

bool ReplaceFileContent(const std::string& path, const void* data, std::size_t size) {
    const std::string target = ToOsPath(path);
    const std::string temporary = target + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
    bool ok = true;
    while (ok && left > 0) {
        ssize_t written = ::write(fd, p, left);
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        if (ok) {
            p += written;
            left -= std::size_t(written);
        }
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

bool CreateFolder(const std::string& path) {
    std::error_code ec;
    const fs::path os(ToOsPath(path));
    fs::create_directories(os, ec);
    return fs::is_directory(os, ec);
}

} // namespace hvspot
