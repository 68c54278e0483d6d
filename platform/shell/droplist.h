#pragma once
// The list of dropped items and its file. When files are dropped on the program's icon, the drop
// handler writes the shell's "Shell IDList Array" into a new file of the temporary folder and names
// that file to the program, which reads it, turns it into paths and deletes it. Both sides use this
// one reader and writer.
//
// Byte layout (all numbers unsigned 32-bit little-endian): the count n of items at offset 0; from
// offset 4, n + 1 offsets measured from the start of the file, the first to the absolute item-ID
// list of the folder that holds the items, each further one to an item's item-ID list relative to
// that folder; then the lists.
//
// Item-ID lists of this platform: each item is a 16-bit little-endian size (its own two bytes
// included) followed by one path component as the file system spells it (UTF-8, never empty, "."
// or "..", never holding "/" or NUL); a size of 0 ends the list. An absolute list holds the
// components of a folder from the root (the empty list is "/"); a relative list the components
// below a folder.
//
// The reader trusts nothing of the file: every count, offset and list is checked against the
// file's size, so a damaged file is refused whole and nothing outside it is ever read.

#include "platform/base/CString.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hv::shell {

inline constexpr const char* kShellIdListArrayFormat = "Shell IDList Array";
// The drop handler's list files: "vxC", a hexadecimal number (16 random digits; up to 16 are read as
// the handler's) and ".tmp" in the temporary folder.
inline constexpr const char* kDropListFilePrefix = "vxC";
// No list of dropped items comes near this; a larger file is refused unread.
inline constexpr std::uint64_t kMaxDropListFileSize = 64u * 1024 * 1024;

// false (list untouched) when a component is not one the encoding can hold.
bool EncodeItemIdList(const std::vector<std::string>& osComponents, std::string& list);
// The list that starts at offset; false when it reaches past the end of bytes or holds an item that
// is not a valid component.
bool DecodeItemIdList(std::string_view bytes, std::size_t offset, std::vector<std::string>& osComponents);

// Dropped items in OS form (UTF-8, "/").
struct DroppedItems {
    std::string folder;             // absolute
    std::vector<std::string> items; // each relative to folder
};

// The array for absolute paths: their deepest common folder and each path below it. false for an
// empty list, a relative path, a path that is the root itself or a name the encoding cannot hold.
bool BuildIdListArray(const std::vector<std::string>& osPaths, std::string& bytes);

enum class IdListArrayError {
    None,
    TooShort,          // shorter than the count and its offsets
    OffsetOutsideFile, // an offset points into the header or past the end
    BadList,           // a list runs past the end or holds an invalid item
    ItemIsEmpty,       // an item's relative list names nothing
};
IdListArrayError ParseIdListArray(std::string_view bytes, DroppedItems& items);

// Writes bytes into a new list file of a random name in the temporary folder, readable by the user
// alone; path gets its name (CP932). false (last error set) when the file can't be made or written;
// a half-made file is removed.
bool WriteDropListFile(std::string_view bytes, CString& path);

enum class DropListRead {
    Read,       // items hold the list
    Unreadable, // the file can't be opened or read, or is no regular file (it is left as it is)
    Damaged,    // it is no valid list (too large, or a check failed)
};
DropListRead ReadDropListFile(const CString& path, DroppedItems& items);

// The file lies directly in the temporary folder and its name has the drop handler's pattern.
bool IsDropListFilePlace(const CString& path);

} // namespace hv::shell
