/*
 * Reads and writes the dropped-items list format. EncodeItemIdList and DecodeItemIdList handle one
 * size-prefixed list of components. BuildIdListArray splits absolute paths, finds their common
 * folder and lays out the count, the offsets and the lists; ParseIdListArray reverses this,
 * checking every offset and list against the buffer. WriteDropListFile stores bytes in a newly
 * created temporary file, and ReadDropListFile parses a regular file back. IsDropListFilePlace
 * checks that a path has the handler's name pattern and resolves into the temporary folder.
 */
#include "platform/shell/droplist.h"

#include "platform/base/files.h"
#include "platform/base/report.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hv::shell {
namespace {

// This is the width of each item's size field, and the size counts these bytes too.
constexpr std::size_t kItemSizeBytes = 2;
// This is the width of the count and of each offset.
constexpr std::size_t kNumberBytes = 4;

bool IsValidComponent(std::string_view name) {
    // The size plus its two bytes must fit the 16-bit field, so a name is at most 65533 bytes.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos && name.size() + kItemSizeBytes <= 0xFFFF;
}

// Assembles a little-endian value; the caller keeps offset plus 4 within bytes. Bytes 01 02 00 00
// give 513.
std::uint32_t ReadNumber(std::string_view bytes, std::size_t offset) {
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < kNumberBytes; ++i)
        n |= std::uint32_t(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return n;
}

// Writes the low byte first, so 20 becomes 14 00 00 00.
void AppendNumber(std::string& bytes, std::uint32_t n) {
    for (std::size_t i = 0; i < kNumberBytes; ++i)
        bytes += char((n >> (8 * i)) & 0xFF);
}

// Components of an absolute path; false for a relative path or one that holds "." or "..".
bool SplitAbsolute(std::string_view path, std::vector<std::string>& components) {
    components.clear();
    if (path.empty() || path[0] != '/')
        return false;
    std::size_t start = 1;
    // The `<=` lets the last component after the final slash be taken. With "/a//b/", the empty
    // parts are skipped and the result is a and b.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (!part.empty()) {
            if (!IsValidComponent(part))
                return false;
            components.emplace_back(part);
        }
        start = end + 1;
    }
    return true;
}

std::string JoinComponents(const std::vector<std::string>& components, bool absolute) {
    // With absolute set and no components this gives "/", matching the empty absolute list.
    std::string path = absolute ? "/" : "";
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i > 0)
            path += '/';
        path += components[i];
    }
    return path;
}

bool IsHexDigit(char c) {
    // Only uppercase digits are accepted, as %X writes them.
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// The folder of a path with every link resolved; empty when it can't be had.
std::string RealFolder(const std::string& osFolder) {
    char resolved[PATH_MAX];
    // An empty folder stands for the current one. If realpath fails, the result is empty, which
    // IsDropListFilePlace treats as no match.
    if (!realpath(osFolder.empty() ? "." : osFolder.c_str(), resolved))
        return std::string();
    return resolved;
}

} // namespace

// The bytes are built locally, so list stays untouched on failure. For {"a","bc"} the result is 03
// 00 'a' 04 00 'b' 'c' 00 00.
bool EncodeItemIdList(const std::vector<std::string>& osComponents, std::string& list) {
    std::string bytes;
    for (const std::string& name : osComponents) {
        if (!IsValidComponent(name))
            return false;
        const std::size_t size = name.size() + kItemSizeBytes;
        bytes += char(size & 0xFF);
        bytes += char((size >> 8) & 0xFF);
        bytes += name;
    }
    bytes += std::string(kItemSizeBytes, '\0');
    list = std::move(bytes);
    return true;
}

bool DecodeItemIdList(std::string_view bytes, std::size_t offset, std::vector<std::string>& osComponents) {
    std::vector<std::string> components;
    std::size_t at = offset;
    for (;;) {
        // Testing at > size first keeps the subtraction from wrapping when offset lies past the
        // end.
        if (at > bytes.size() || bytes.size() - at < kItemSizeBytes)
            return false;
        const std::size_t size = std::size_t(static_cast<unsigned char>(bytes[at])) |
                                 (std::size_t(static_cast<unsigned char>(bytes[at + 1])) << 8);
        if (size == 0)
            break;
        // A size of 1 would point inside the size field and a size of 2 would name nothing, so
        // both are refused. Each accepted item advances at by at least 3, so the loop ends.
        if (size <= kItemSizeBytes || size > bytes.size() - at)
            return false;
        const std::string_view name = bytes.substr(at + kItemSizeBytes, size - kItemSizeBytes);
        if (!IsValidComponent(name))
            return false;
        components.emplace_back(name);
        at += size;
    }
    // The output is assigned only on success, so a failed decode leaves osComponents as it was.
    osComponents = std::move(components);
    return true;
}

bool BuildIdListArray(const std::vector<std::string>& osPaths, std::string& bytes) {
    // The upper bound keeps the count within the 32-bit field.
    if (osPaths.empty() || osPaths.size() >= 0xFFFFFFFFu / kNumberBytes)
        return false;
    std::vector<std::vector<std::string>> split(osPaths.size());
    for (std::size_t i = 0; i < osPaths.size(); ++i)
        if (!SplitAbsolute(osPaths[i], split[i]) || split[i].empty())
            return false;
    // The deepest folder that holds every item: the common leading components, each item keeping
    // at least its own name.
    std::size_t common = split[0].size() - 1;
    for (const auto& components : split) {
        std::size_t n = 0;
        // For "/a/b/x" and "/a/c", common starts at 2 and drops to 1 at "/a/c", because n + 1 < 2
        // stops it. The folder is "/a" and the items are "b/x" and "c".
        while (n < common && n + 1 < components.size() && components[n] == split[0][n])
            ++n;
        common = n;
    }
    std::vector<std::string> lists;
    std::string list;
    // The first list is the folder: the leading common components, taken from the first path.
    if (!EncodeItemIdList(std::vector<std::string>(split[0].begin(), split[0].begin() + long(common)), list))
        return false;
    lists.push_back(list);
    for (const auto& components : split) {
        if (!EncodeItemIdList(std::vector<std::string>(components.begin() + long(common), components.end()), list))
            return false;
        lists.push_back(list);
    }

    // The header is the count plus one offset per list. Two items give three lists and 4 × 4 = 16
    // bytes.
    const std::size_t header = kNumberBytes * (1 + lists.size());
    std::size_t total = header;
    for (const std::string& l : lists)
        total += l.size();
    // The writer enforces the reader's size limit, so a file it builds is never refused as too
    // large; the limit also keeps every offset within 32 bits.
    if (total > kMaxDropListFileSize)
        return false;
    std::string out;
    out.reserve(total);
    AppendNumber(out, std::uint32_t(osPaths.size()));
    std::size_t offset = header;
    for (const std::string& l : lists) {
        // Offsets follow the order of the lists: the folder first, then the items in path order.
        AppendNumber(out, std::uint32_t(offset));
        offset += l.size();
    }
    for (const std::string& l : lists)
        out += l;
    bytes = std::move(out);
    return true;
}

IdListArrayError ParseIdListArray(std::string_view bytes, DroppedItems& items) {
    if (bytes.size() < kNumberBytes)
        return IdListArrayError::TooShort;
    // 64-bit arithmetic: a count near 2^32 must not wrap the header size.
    const std::uint64_t count = ReadNumber(bytes, 0);
    // The value count + 2 covers the count field plus n + 1 offsets. A count of 0xFFFFFFFF gives a
    // header larger than any buffer, so the result is TooShort.
    const std::uint64_t header = kNumberBytes * (count + 2);
    if (header > bytes.size())
        return IdListArrayError::TooShort;

    DroppedItems parsed;
    for (std::uint64_t i = 0; i <= count; ++i) {
        // Every offset slot lies inside the header, which was already checked against the size.
        const std::uint32_t offset = ReadNumber(bytes, std::size_t(kNumberBytes * (i + 1)));
        if (offset < header || offset >= bytes.size())
            return IdListArrayError::OffsetOutsideFile;
        std::vector<std::string> components;
        if (!DecodeItemIdList(bytes, offset, components))
            return IdListArrayError::BadList;
        if (i == 0) {
            // An empty folder list becomes "/".
            parsed.folder = JoinComponents(components, true);
        } else {
            // An item with no components would name the folder itself, so it is refused.
            if (components.empty())
                return IdListArrayError::ItemIsEmpty;
            parsed.items.push_back(JoinComponents(components, false));
        }
    }
    // items is written only when the whole array has parsed.
    items = std::move(parsed);
    return IdListArrayError::None;
}

bool WriteDropListFile(std::string_view bytes, CString& path) {
    char folder[MAX_PATH] = {};
    const DWORD n = GetTempPath(MAX_PATH, folder);
    // Zero or a length that does not fit the buffer counts as failure.
    if (n == 0 || n >= MAX_PATH)
        return false;
    // A name of 64 random bits, made by this call alone (never an existing file or a link someone put
    // there), and written through the descriptor that made it.
    std::string osPath;
    int fd = -1;
    // Each attempt draws a new name, and only EEXIST leads to another try.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        std::uint64_t number = 0;
        if (::getrandom(&number, sizeof number, 0) != ssize_t(sizeof number)) {
            SetLastError(ErrnoToWin32(errno));
            return false;
        }
        char name[40];
        // "vxC", 16 digits and ".tmp" make 23 characters plus NUL, which fits the 40-byte buffer.
        std::snprintf(name, sizeof name, "%s%016llX.tmp", kDropListFilePrefix, static_cast<unsigned long long>(number));
        osPath = ToOsPath(CombinePath(CString(folder), CString(name)).view());
        // O_CREAT with O_EXCL fails if anything already exists at the name, and O_NOFOLLOW refuses
        // a link; 0600 gives only the owner access.
        fd = ::open(osPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) {
            SetLastError(ErrnoToWin32(errno));
            return false;
        }
    }
    if (fd < 0) {
        // This is reached when sixteen names in a row already existed.
        SetLastError(ERROR_FILE_EXISTS);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that returns zero bytes is reported as a full disk.
            SetLastError(written < 0 ? ErrnoToWin32(errno) : ERROR_DISK_FULL);
            ::close(fd);
            ::unlink(osPath.c_str());
            return false;
        }
        done += std::size_t(written);
    }
    // close can report a late write error, so its failure also removes the file.
    if (::close(fd) != 0) {
        SetLastError(ErrnoToWin32(errno));
        ::unlink(osPath.c_str());
        return false;
    }
    path = FromOsPath(osPath);
    return true;
}

DropListRead ReadDropListFile(const CString& path, DroppedItems& items) {
    // Only a regular file is read: a pipe or a device named here must not hold the program.
    const int fd = ::open(ToOsPath(path.view()).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return DropListRead::Unreadable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return DropListRead::Unreadable;
    }
    // The size is checked before anything is allocated.
    if (std::uint64_t(st.st_size) > kMaxDropListFileSize) {
        ::close(fd);
        return DropListRead::Damaged;
    }
    std::string bytes(std::size_t(st.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return DropListRead::Unreadable;
        }
        if (got == 0)
            break;
        done += std::size_t(got);
    }
    ::close(fd);
    // If the file shrank while being read, only the bytes actually read are parsed.
    bytes.resize(done);
    return ParseIdListArray(bytes, items) == IdListArrayError::None ? DropListRead::Read : DropListRead::Damaged;
}

bool IsDropListFilePlace(const CString& path) {
    const CString name = GetPathFileName(path);
    const std::string_view n = name.view();
    const std::size_t prefix = std::strlen(kDropListFilePrefix);
    const std::string_view suffix = ".tmp";
    // The name must be longer than the prefix and suffix, so at least one digit is present.
    if (n.size() <= prefix + suffix.size() || n.substr(0, prefix) != kDropListFilePrefix ||
        n.substr(n.size() - suffix.size()) != suffix)
        return false;
    const std::string_view digits = n.substr(prefix, n.size() - prefix - suffix.size());
    if (digits.empty() || digits.size() > 16)
        return false;
    for (char c : digits)
        if (!IsHexDigit(c))
            return false;

    char temp[MAX_PATH] = {};
    const DWORD length = GetTempPath(MAX_PATH, temp);
    if (length == 0 || length >= MAX_PATH)
        return false;
    // Comparing resolved folders means a path through a link to the temporary folder matches,
    // while a file in one of its subfolders does not.
    const std::string tempFolder = RealFolder(ToOsPath(temp));
    const std::string fileFolder = RealFolder(ToOsPath(GetPathFolder(path).view()));
    return !tempFolder.empty() && tempFolder == fileFolder;
}

} // namespace hv::shell
