/*
 * Reads and writes spot-colour data files and gathers the library and user colours of a data
 * folder. Decoding checks the header's version and packing byte, unpacks a packed body in memory
 * into plain 296-byte records, and copies each record as a memory image. Encoding always writes
 * the plain form. EnumerateSpotDataFiles fills a SpotFileList, which LoadSpotDataFiles then uses
 * to read the records and SaveUserSpotDataFiles uses to write the user files.
 */
#include "Spot/hvspot/SpotDataFile.h"

#include "Spot/hvspot/SpotFiles.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"

#include <bit>
#include <new>
#include <cstring>
#include <string_view>

namespace hvspot {

// Records are copied byte for byte between file and struct, so the file's little-endian fields are
// read correctly only on a little-endian machine.
static_assert(std::endian::native == std::endian::little, "records are stored in memory order");

const char kUserFolder[] = "User";
const char kChangedColoursFile[] = "UserSpot1.dat";
const char kAddedColoursFile[] = "UserSpot2.dat";

namespace {

// Header byte kPackingOffset tells the body's form: 0x00 for plain records, 0xFF for chunks.
constexpr unsigned char kPlain = 0x00;
constexpr unsigned char kPacked = 0xFF;
constexpr std::size_t kPackingOffset = 4;

// Every chunk starts with a 16-bit little-endian tag. A raw chunk holds one record's bytes, a fill
// chunk one repeated byte, and a runs chunk value/count pairs.
enum ChunkTag : std::uint16_t { kRawChunk = 0x0010, kRunsChunk = 0x0020, kFillChunk = 0x0040 };

std::uint16_t ReadU16(const unsigned char* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

// A record whose name has no NUL in its field keeps the longest whole-character prefix of 255 bytes.
dataLabCMYK_Spot_t ToRecord(const unsigned char* bytes) {
    // When the name field holds no NUL, the name is cut to whole characters within one byte less
    // than the field and the rest is zeroed, so it always ends in a NUL and no double-byte
    // character is split.
    dataLabCMYK_Spot_t record;
    std::memcpy(&record, bytes, kRecordSize);
    if (::strnlen(record.name, kNameField) == kNameField) {
        std::size_t cut = cp932::SafeCutLength(std::string_view(record.name, kNameField), kNameField - 1);
        std::memset(record.name + cut, 0, kNameField - cut);
    }
    return record;
}

// Walks the chunks of a packed file and gives the 296 bytes of every record.
bool UnpackRecords(const std::vector<unsigned char>& bytes, std::vector<unsigned char>& plain) {
    // Chunks start right after the header and must end exactly at the end of the bytes; a short or
    // unknown chunk fails the whole file.
    std::size_t pos = kHeaderSize;
    const std::size_t size = bytes.size();
    while (pos < size) {
        if (size - pos < 2)
            return false;
        const unsigned char* chunk = bytes.data() + pos;
        const std::size_t left = size - pos;
        switch (ReadU16(chunk)) {
        case kRawChunk:
            // A raw chunk is 300 bytes: the tag, the 296 record bytes and 2 more bytes that are
            // skipped.
            if (left < 2 + kRecordSize + 2)
                return false;
            plain.insert(plain.end(), chunk + 2, chunk + 2 + kRecordSize);
            pos += 2 + kRecordSize + 2;
            break;
        case kFillChunk:
            // A fill chunk is 8 bytes; byte 2 fills all 296 bytes of the record and the other
            // bytes are skipped.
            if (left < 8)
                return false;
            plain.insert(plain.end(), kRecordSize, chunk[2]);
            pos += 8;
            break;
        case kRunsChunk: {
            std::size_t filled = 0;
            std::size_t length = 2;
            while (filled < kRecordSize) {
                // Each pair is bounds-checked before it is read; a count of 0 adds nothing but
                // still uses up its pair.
                if (left < length + 2)
                    return false;
                const unsigned char value = chunk[length];
                const std::size_t count = chunk[length + 1];
                // A last run that overshoots the record is cut at the record's end.
                const std::size_t take = std::min(count, kRecordSize - filled);
                plain.insert(plain.end(), take, value);
                filled += take;
                length += 2;
            }
            // The chunk is rounded up to a multiple of 4 bytes: the tag plus 148 pairs of count 2
            // make 298 bytes, so the chunk takes 300.
            length = (length + 3) / 4 * 4;
            if (left < length)
                return false;
            pos += length;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

} // namespace

bool DecodeSpotData(const std::vector<unsigned char>& bytes, SpotRecordList& records) {
    if (bytes.size() < kHeaderSize)
        return false;
    // The first two 16-bit fields must be 1 and 0; any other version is refused.
    if (ReadU16(bytes.data()) != 1 || ReadU16(bytes.data() + 2) != 0)
        return false;
    const unsigned char packing = bytes[kPackingOffset];
    // Unpacking goes into a separate buffer, so a file that fails leaves records as it was.
    std::vector<unsigned char> unpacked;
    const unsigned char* body = bytes.data() + kHeaderSize;
    std::size_t bodySize = bytes.size() - kHeaderSize;
    if (packing == kPacked) {
        if (!UnpackRecords(bytes, unpacked))
            return false;
        body = unpacked.data();
        bodySize = unpacked.size();
    } else if (packing != kPlain) {
        return false;
    }
    // Bytes beyond the last whole record are ignored.
    const std::size_t count = bodySize / kRecordSize;
    records.reserve(records.size() + count);
    for (std::size_t i = 0; i < count; ++i)
        records.push_back(ToRecord(body + i * kRecordSize));
    return true;
}

std::vector<unsigned char> EncodeSpotData(const SpotRecordList& records) {
    std::vector<unsigned char> bytes(kHeaderSize + records.size() * kRecordSize, 0);
    bytes[0] = 1; // format version 1, high half 0, packing 0
    // records.data() may be null for an empty list, so the copy runs only when there are records.
    if (!records.empty())
        std::memcpy(bytes.data() + kHeaderSize, records.data(), records.size() * kRecordSize);
    return bytes;
}

int EnumerateSpotDataFiles(const std::string& dataFolder, SpotFileList& files) {
    files.dataFolder = WithTrailingSeparator(dataFolder);
    std::vector<ListedFile> listed;
    // When ListFiles reports false for the data folder, the result is 1; the file lists are
    // appended to, never cleared.
    if (!ListFiles(files.dataFolder, "*.dat", listed))
        return 1;
    for (const auto& file : listed)
        files.mainFiles.push_back({file.name, files.dataFolder + file.name, file.size});
    // The user folder path is built with a backslash separator after kUserFolder.
    const std::string userFolder = files.dataFolder + kUserFolder + "\\";
    listed.clear();
    // No user folder or no user file: nothing to add.
    if (ListFiles(userFolder, "*.dat", listed))
        for (const auto& file : listed)
            files.userFiles.push_back({file.name, userFolder + file.name, file.size});
    return 0;
}

int LoadSpotDataFiles(const SpotFileList& files, SpotRecordList& library, SpotRecordList& changed,
                      SpotRecordList& added) {
    for (const auto& entry : files.mainFiles) {
        SpotRecordList work;
        if (ReadSpotDataFile(entry, work) != 0)
            return 1;
        // Each main file's records are sorted by key before they are merged into the library; user
        // files are merged in the order read.
        SortByKey(work);
        MergeInto(library, work);
    }
    for (const auto& entry : files.userFiles) {
        SpotRecordList work;
        if (ReadSpotDataFile(entry, work) != 0)
            return 1;
        // A user file with any other name must still be read successfully, but its records are
        // dropped.
        if (entry.name == kChangedColoursFile)
            MergeInto(changed, work);
        else if (entry.name == kAddedColoursFile)
            MergeInto(added, work);
    }
    return 0;
}

int ReadSpotDataFile(const SpotFileEntry& entry, SpotRecordList& records) {
    // Packed files are unpacked in memory; the data folder is never written while reading.
    std::string contents;
    // A file above kMaxSpotFileSize is refused by the read itself, before any decoding.
    if (!hv::ReadRegularFile(CString(entry.path), kMaxSpotFileSize, contents))
        return 1;
    try {
        return DecodeSpotData(std::vector<unsigned char>(contents.begin(), contents.end()), records) ? 0 : 1;
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 1;
    }
}

int WriteSpotDataFile(const SpotRecordList& records, const std::string& path) {
    const std::vector<unsigned char> bytes = EncodeSpotData(records);
    const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return hv::ReplaceFileContents(CString(path), contents) ? 0 : 1;
}

int SaveUserSpotDataFiles(const SpotFileList& files, const SpotRecordList& changed, const SpotRecordList& added) {
    const std::string userFolder = files.dataFolder + kUserFolder + "\\";
    // A user folder that cannot be created shows up as a failed write below.
    hv::CreateFolderTree(CString(userFolder));
    // A user file listed by EnumerateSpotDataFiles is rewritten at its listed path; otherwise the
    // file is created directly in the user folder.
    auto pathOf = [&](const char* name) {
        for (const auto& entry : files.userFiles)
            if (entry.name == name)
                return entry.path;
        return userFolder + name;
    };
    // changed is written first, and a failure there returns before added is written.
    if (WriteSpotDataFile(changed, pathOf(kChangedColoursFile)) != 0)
        return 1;
    return WriteSpotDataFile(added, pathOf(kAddedColoursFile));
}

} // namespace hvspot
