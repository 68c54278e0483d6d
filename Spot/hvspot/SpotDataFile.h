#pragma once
// Spot-colour data files: a 256-byte header, then 296-byte records, stored plain or packed.
// Library colours come from the "*.dat" files of the data folder; the user's colours from
// "UserSpot1.dat" (changed library colours) and "UserSpot2.dat" (added colours) in its user folder.

#include "Spot/hvspot/SpotRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hvspot {

constexpr std::size_t kHeaderSize = 256;
constexpr std::size_t kRecordSize = sizeof(dataLabCMYK_Spot_t);

// The user folder below the data folder; the same name as the download folder the program
// fills, so that both meet on a case-sensitive file system.
extern const char kUserFolder[];
extern const char kChangedColoursFile[];
extern const char kAddedColoursFile[];

struct SpotFileEntry {
    std::string name; // as listed, without folder
    std::string path; // data folder (+ user folder) + name
    std::uint64_t size = 0;
};

struct SpotFileList {
    std::string dataFolder; // with its trailing separator
    std::vector<SpotFileEntry> mainFiles;
    std::vector<SpotFileEntry> userFiles;
};

// Decodes the bytes of a data file (plain or packed) and appends its records. False, with
// nothing appended, when the bytes are no readable data file.
bool DecodeSpotData(const std::vector<unsigned char>& bytes, SpotRecordList& records);
// The plain form of the records.
std::vector<unsigned char> EncodeSpotData(const SpotRecordList& records);

// 0 done; 1 when the data folder holds no main data file or cannot be listed.
int EnumerateSpotDataFiles(const std::string& dataFolder, SpotFileList& files);
// 0 done; 1 when a file cannot be read (what was merged before stays).
int LoadSpotDataFiles(const SpotFileList& files, SpotRecordList& library, SpotRecordList& changed,
                      SpotRecordList& added);
// No spot-colour file comes near this; a larger one is refused unread (ERROR_FILE_TOO_LARGE).
constexpr std::uint64_t kMaxSpotFileSize = 4 * 1024 * 1024;
// 0 done; 1 when the file cannot be read, is refused or no data file (nothing appended; the last
// error tells which for a refused file).
int ReadSpotDataFile(const SpotFileEntry& entry, SpotRecordList& records);
// 0 written; 1 failed (the file at path is then unchanged).
int WriteSpotDataFile(const SpotRecordList& records, const std::string& path);
// 0 both written; 1 the first failure (the second file is then not written).
int SaveUserSpotDataFiles(const SpotFileList& files, const SpotRecordList& changed, const SpotRecordList& added);

} // namespace hvspot
