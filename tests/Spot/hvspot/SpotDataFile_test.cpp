/*
 * Checks the hvspot record codec and its file handling: encoding and decoding a 256-byte header
 * followed by 296-byte records, in plain form or as packed tagged chunks; listing the main .dat
 * files and the User subfolder files; loading them into library, changed and added lists; and
 * saving the two user files. Hand-built byte streams let the packed tests set each chunk's tag,
 * payload and padding directly. Enumeration fills a SpotFileList that loading and saving then use,
 * so every file test enumerates first.
 */
#include "SpotTestSupport.h"
#include "WriteFailure.h"

#include "Spot/hvspot/SpotDataFile.h"

#include <cstdint>

using hvspot::SpotFileList;
using hvspot::SpotRecordList;
using namespace spottest;

namespace {

// Builds a zeroed 256-byte header with byte 0 set to 1 and the packing byte at offset 4; 0 selects
// plain form and 0xFF packed form in these tests.
std::vector<unsigned char> Header(unsigned char packing) {
    std::vector<unsigned char> bytes(256, 0);
    bytes[0] = 1;
    bytes[4] = packing;
    return bytes;
}

// Writes a 16-bit chunk tag low byte first, the order the decoder expects.
void PutTag(std::vector<unsigned char>& bytes, std::uint16_t tag) {
    bytes.push_back(std::uint8_t(tag & 0xFF));
    bytes.push_back(std::uint8_t(tag >> 8));
}

// Copies the record object's bytes as they lie in memory, 296 bytes per record as the size checks
// below require.
std::vector<unsigned char> RecordBytes(const dataLabCMYK_Spot_t& record) {
    const auto* p = reinterpret_cast<const unsigned char*>(&record);
    return std::vector<unsigned char>(p, p + sizeof record);
}

// Clears first because DecodeSpotData appends to the list rather than replacing it, as the refusal
// test shows with its pre-filled "kept" entry.
bool Decode(const std::vector<unsigned char>& bytes, SpotRecordList& records) {
    records.clear();
    return hvspot::DecodeSpotData(bytes, records);
}

} // namespace

TEST(SpotDataFile, PlainFormRoundTripsAndIgnoresATrailingPart) {
    const SpotRecordList records = {Record("DIC 1", 0, 1, 0, 50, 10, -20), Record("TOYO 7", 1, 7),
                                    Record(std::string(255, 'N'), 2, 3)};
    std::vector<unsigned char> bytes = hvspot::EncodeSpotData(records);
    // One 256-byte header plus three 296-byte records: 256 + 888 = 1144 bytes.
    ASSERT_EQ(bytes.size(), 256u + 3 * 296);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[4], 0);

    SpotRecordList read;
    ASSERT_TRUE(Decode(bytes, read));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(std::memcmp(read.data(), records.data(), 3 * 296), 0);
    // A 255-character name plus its NUL fills the 256-byte field exactly, so it survives
    // unchanged.
    EXPECT_EQ(std::string(read[2].name).size(), 255u);

    // In plain form, 100 trailing bytes are fewer than one record and are skipped without failing
    // the decode.
    bytes.resize(bytes.size() + 100, 0xAB);
    ASSERT_TRUE(Decode(bytes, read));
    EXPECT_EQ(read.size(), 3u);

    // An empty list still produces the full header.
    EXPECT_EQ(hvspot::EncodeSpotData({}).size(), 256u);
}

TEST(SpotDataFile, PackedChunksOfEveryTag) {
    const dataLabCMYK_Spot_t raw = Record("RAW", 1, 2);
    std::vector<unsigned char> bytes = Header(0xFF);
    // Raw chunk: the 2-byte tag and 296 record bytes make 298, so 2 zero bytes pad it to 300, a
    // multiple of 4.
    PutTag(bytes, 0x10);
    const auto rawBytes = RecordBytes(raw);
    bytes.insert(bytes.end(), rawBytes.begin(), rawBytes.end());
    bytes.insert(bytes.end(), 2, 0);
    // Fill chunk: one byte repeated over all 296 record bytes; tag, byte and 5 pad bytes make 8.
    PutTag(bytes, 0x40);
    bytes.push_back(0x5A);
    bytes.insert(bytes.end(), 5, 0);
    // Runs: 74 pairs of 4 bytes fill the record; the chunk is 150 bytes, rounded up to 152.
    PutTag(bytes, 0x20);
    for (int i = 0; i < 74; ++i) {
        bytes.push_back(std::uint8_t(i));
        bytes.push_back(4);
    }
    bytes.insert(bytes.end(), 2, 0);
    // The next chunk starts 152 bytes after the runs chunk's tag: its pairs begin with a count-0
    // pair that adds nothing, then one run that overshoots the record and is cut.
    PutTag(bytes, 0x20);
    // Trace: (0x11, 0) writes nothing, (0x22, 200) fills bytes 0–199, and (0x33, 200) would reach
    // byte 399, so only 96 bytes of it are used.
    bytes.insert(bytes.end(), {0x11, 0, 0x22, 200, 0x33, 200});
    bytes.insert(bytes.end(), 0, 0); // 2 + 6 = 8, already a multiple of 4

    SpotRecordList read;
    ASSERT_TRUE(Decode(bytes, read));
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(std::memcmp(&read[0], &raw, 296), 0);
    const auto* fill = reinterpret_cast<const unsigned char*>(&read[1]);
    const auto* runs = reinterpret_cast<const unsigned char*>(&read[2]);
    const auto* cut = reinterpret_cast<const unsigned char*>(&read[3]);
    // Names without a NUL in their 256 bytes are cut to 255 bytes.
    for (int i = 0; i < 296; ++i) {
        EXPECT_EQ(fill[i], i == 255 ? 0 : 0x5A) << i;
        // Here byte 255 is 63 and is kept, because bytes 0–3 are 0 and the name already ends at
        // byte 0.
        EXPECT_EQ(runs[i], i / 4) << i;
        EXPECT_EQ(cut[i], i == 255 ? 0 : i < 200 ? 0x22 : 0x33) << i;
    }
}

TEST(SpotDataFile, UnreadableFilesAreRefusedWithNothingAppended) {
    std::vector<unsigned char> lastChunkOnlyTag = Header(0xFF);
    // A fill chunk that stops right after its tag lacks its byte and padding.
    PutTag(lastChunkOnlyTag, 0x40);
    std::vector<unsigned char> tail = Header(0xFF);
    PutTag(tail, 0x40);
    // The 8-byte fill chunk is complete; the single 0x10 after it fails the packed decode,
    // although a trailing part is ignored in plain form.
    tail.insert(tail.end(), 6, 0);
    tail.push_back(0x10);
    std::vector<unsigned char> shortRaw = Header(0xFF);
    PutTag(shortRaw, 0x10);
    // After the tag, 297 of the needed 298 bytes (record plus 2 padding).
    shortRaw.insert(shortRaw.end(), 297, 0);
    std::vector<unsigned char> incompleteRuns = Header(0xFF);
    PutTag(incompleteRuns, 0x20);
    // Runs cover 200 of 296 bytes before the file ends.
    incompleteRuns.insert(incompleteRuns.end(), {1, 100, 2, 100});
    std::vector<unsigned char> runsPastEnd = Header(0xFF);
    PutTag(runsPastEnd, 0x20);
    // The runs cover the record, but the chunk needs 2 padding bytes that the file lacks.
    runsPastEnd.insert(runsPastEnd.end(), {1, 200, 2, 200}); // 6 bytes, rounded to 8: 2 missing
    std::vector<unsigned char> unknownTag = Header(0xFF);
    PutTag(unknownTag, 0x30);
    unknownTag.insert(unknownTag.end(), 6, 0);
    std::vector<unsigned char> shortHeader = Header(0);
    shortHeader.resize(100);
    std::vector<unsigned char> wrongVersion = hvspot::EncodeSpotData({Record("A", 0, 1)});
    wrongVersion[0] = 2;
    std::vector<unsigned char> wrongHighHalf = hvspot::EncodeSpotData({Record("A", 0, 1)});
    // Byte 0 still says 1, yet a nonzero byte 2 is refused as well.
    wrongHighHalf[2] = 1;
    std::vector<unsigned char> wrongPacking = hvspot::EncodeSpotData({Record("A", 0, 1)});
    wrongPacking[4] = 1;

    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"empty file", {}},
        {"four bytes", {1, 0, 0, 0}},
        {"header cut short", shortHeader},
        {"last chunk stops after its tag", lastChunkOnlyTag},
        {"one byte after the last chunk", tail},
        {"raw chunk without its padding", shortRaw},
        {"runs that never fill the record", incompleteRuns},
        {"runs chunk longer than the file", runsPastEnd},
        {"unknown tag", unknownTag},
        {"wrong version", wrongVersion},
        {"wrong version high half", wrongHighHalf},
        {"packing neither plain nor packed", wrongPacking},
    };
    for (const auto& c : cases) {
        // The pre-filled entry shows a failed decode appends nothing and keeps what the list held.
        SpotRecordList read = {Record("kept", 0, 0)};
        EXPECT_FALSE(hvspot::DecodeSpotData(c.bytes, read)) << c.what;
        EXPECT_EQ(Names(read), std::vector<std::string>{"kept"}) << c.what;
    }
}

TEST(SpotDataFile, NameWithoutTerminatorIsCutAtAWholeCharacter) {
    dataLabCMYK_Spot_t record = Record("", 0, 1);
    // All 256 name bytes are 'A', with no NUL, so the decoder must cut the name.
    std::memset(record.name, 'A', 256);
    dataLabCMYK_Spot_t dbcs = Record("", 0, 2);
    std::memset(dbcs.name, 'B', 256);
    // A double-byte character across bytes 254 and 255 is dropped whole.
    dbcs.name[254] = char(0x88);
    dbcs.name[255] = char(0x9F);
    std::vector<unsigned char> bytes = Header(0);
    for (const auto& r : {record, dbcs}) {
        auto rb = RecordBytes(r);
        bytes.insert(bytes.end(), rb.begin(), rb.end());
    }
    SpotRecordList read;
    ASSERT_TRUE(Decode(bytes, read));
    ASSERT_EQ(read.size(), 2u);
    // Without a NUL the name is cut to 255 bytes; the second record loses one more byte because
    // cutting at 255 would leave the character's first byte alone at 254.
    EXPECT_EQ(std::string(read[0].name), std::string(255, 'A'));
    EXPECT_EQ(std::string(read[1].name), std::string(254, 'B'));
}

TEST(SpotDataFile, EnumerationListsMainAndUserFilesSorted) {
    TempFolder folder;
    // An empty list writes a header-only file of 256 bytes, the size checked below.
    WriteRecords(folder / "b.dat", {});
    WriteRecords(folder / "a.DAT", {});
    WriteRecords(folder / "notes.txt", {});
    // A directory whose name ends in .dat is not listed.
    fs::create_directories(folder / "sub.dat");
    WriteRecords(UserFile(folder, "UserSpot2.dat"), {});
    WriteRecords(UserFile(folder, "UserSpot1.dat"), {});

    SpotFileList files;
    ASSERT_EQ(hvspot::EnumerateSpotDataFiles(folder.Path(), files), 0);
    // The data folder is stored with a trailing backslash, and file paths are built from it.
    EXPECT_EQ(files.dataFolder, folder.Path() + "\\");
    ASSERT_EQ(files.mainFiles.size(), 2u);
    // The .dat extension matches in any letter case; notes.txt is left out, and "a.DAT" sorts
    // before "b.dat".
    EXPECT_EQ(files.mainFiles[0].name, "a.DAT");
    EXPECT_EQ(files.mainFiles[1].name, "b.dat");
    EXPECT_EQ(files.mainFiles[1].path, folder.Path() + "\\b.dat");
    EXPECT_EQ(files.mainFiles[1].size, 256u);
    ASSERT_EQ(files.userFiles.size(), 2u);
    EXPECT_EQ(files.userFiles[0].name, "UserSpot1.dat");
    EXPECT_EQ(files.userFiles[0].path, folder.Path() + "\\User\\UserSpot1.dat");

    // Only user files, or no folder at all: nothing to load.
    TempFolder onlyUser;
    WriteRecords(UserFile(onlyUser, "UserSpot1.dat"), {});
    SpotFileList none;
    // A folder with only user files, or a missing folder, returns 1.
    EXPECT_EQ(hvspot::EnumerateSpotDataFiles(onlyUser.Folder(), none), 1);
    EXPECT_EQ(hvspot::EnumerateSpotDataFiles(onlyUser / "missing", none), 1);
}

TEST(SpotDataFile, LoadOrdersEqualKeysByFileListingAndRoutesUserFiles) {
    TempFolder folder;
    // Each main file is sorted by key on its own, then merged: equal keys keep the earlier file first.
    WriteRecords(folder / "1first.dat", {Record("F-0-2", 0, 2), Record("F-0-1", 0, 1), Record("F-1-1", 1, 1)});
    WriteRecords(folder / "2second.dat", {Record("S-1-1", 1, 1), Record("S-0-1", 0, 1)});
    WriteRecords(UserFile(folder, "UserSpot1.dat"), {Record("M1", 0, 9, 1)});
    WriteRecords(UserFile(folder, "UserSpot2.dat"), {Record("A1", 15, 0, 2)});
    // other.dat and the lower-case userspot1.dat are loaded into neither changed nor added.
    WriteRecords(UserFile(folder, "other.dat"), {Record("X", 0, 0)});
    WriteRecords(UserFile(folder, "userspot1.dat"), {Record("Y", 0, 0)});

    SpotFileList files;
    ASSERT_EQ(hvspot::EnumerateSpotDataFiles(folder.Folder(), files), 0);
    SpotRecordList library, changed, added;
    ASSERT_EQ(hvspot::LoadSpotDataFiles(files, library, changed, added), 0);
    // Ordering by Record's second then third argument gives F-0-1, F-0-2, F-1-1 and S-0-1, S-1-1;
    // merging puts S-0-1 after F-0-1 because their keys are equal and F's file is listed first.
    EXPECT_EQ(Names(library), (std::vector<std::string>{"F-0-1", "S-0-1", "F-0-2", "F-1-1", "S-1-1"}));
    EXPECT_EQ(Names(changed), std::vector<std::string>{"M1"});
    EXPECT_EQ(Names(added), std::vector<std::string>{"A1"});
}

TEST(SpotDataFile, LoadStopsAtAnUnreadableFileKeepingWhatWasRead) {
    TempFolder folder;
    WriteRecords(folder / "a.dat", {Record("A", 0, 1)});
    // Five bytes are too short for a header, so b.dat cannot be read.
    WriteBytes(folder / "b.dat", {1, 0, 0, 0, 7});
    WriteRecords(folder / "c.dat", {Record("C", 0, 1)});
    SpotFileList files;
    ASSERT_EQ(hvspot::EnumerateSpotDataFiles(folder.Folder(), files), 0);
    SpotRecordList library, changed, added;
    // c.dat is readable, but the load stops at b.dat, so only a.dat's record reaches the library.
    EXPECT_EQ(hvspot::LoadSpotDataFiles(files, library, changed, added), 1);
    EXPECT_EQ(Names(library), std::vector<std::string>{"A"});

    // An unreadable user file fails the load whatever its name.
    TempFolder user;
    WriteRecords(user / "a.dat", {Record("A", 0, 1)});
    WriteBytes(UserFile(user, "junk.dat"), {1});
    SpotFileList userFiles;
    ASSERT_EQ(hvspot::EnumerateSpotDataFiles(user.Folder(), userFiles), 0);
    EXPECT_EQ(hvspot::LoadSpotDataFiles(userFiles, library, changed, added), 1);
}

TEST(SpotDataFile, SaveWritesBothUserFilesAndAFailureKeepsTheOldFile) {
    TempFolder folder;
    WriteRecords(folder / "lib.dat", {Record("L", 0, 1)});
    SpotFileList files;
    ASSERT_EQ(hvspot::EnumerateSpotDataFiles(folder.Folder(), files), 0);

    // No user folder yet: both files go to their default paths.
    ASSERT_EQ(hvspot::SaveUserSpotDataFiles(files, {}, {Record("A", 15, 0, 2)}), 0);
    // An empty changed list still writes UserSpot1.dat as a 256-byte header.
    EXPECT_EQ(ReadBytes(UserFile(folder, "UserSpot1.dat")).size(), 256u);
    SpotRecordList added;
    const std::string addedBytes = ReadBytes(UserFile(folder, "UserSpot2.dat"));
    ASSERT_TRUE(hvspot::DecodeSpotData({addedBytes.begin(), addedBytes.end()}, added));
    EXPECT_EQ(Names(added), std::vector<std::string>{"A"});

    // Saving once failed by deleting the old file before a rename that could fail; now a failed
    // save leaves the old file whole and stops before the second file.
    const auto before1 = ReadBytes(UserFile(folder, "UserSpot1.dat"));
    const auto before2 = ReadBytes(UserFile(folder, "UserSpot2.dat"));
    {
        // Room for an empty second file (256 bytes), not for the first with its colour (552 bytes).
        FileSizeLimit full(300);
        // before2 holds one record; the empty added list would fit as 256 bytes, so the second
        // file is unchanged only because saving stops after the first write fails.
        EXPECT_EQ(hvspot::SaveUserSpotDataFiles(files, {Record("M", 0, 1, 1)}, {}), 1);
        EXPECT_EQ(ReadBytes(UserFile(folder, "UserSpot1.dat")), before1);
        EXPECT_EQ(ReadBytes(UserFile(folder, "UserSpot2.dat")), before2);
        EXPECT_EQ(hvspot::WriteSpotDataFile({Record("M", 0, 1, 1)}, UserFile(folder, "UserSpot1.dat")), 1);
        EXPECT_EQ(ReadBytes(UserFile(folder, "UserSpot1.dat")), before1);
    }
    // The failed writes leave no extra files in the User folder.
    EXPECT_EQ(EntriesOf(std::filesystem::path(folder / "User")),
              (std::vector<std::string>{"UserSpot1.dat", "UserSpot2.dat"}));
}

TEST(SpotDataFile, UserFileInOtherLetterCaseIsNeitherLoadedNorOverwritten) {
    TempFolder folder;
    WriteRecords(folder / "lib.dat", {Record("L", 0, 1)});
    WriteRecords(UserFile(folder, "USERSPOT1.DAT"), {Record("M", 0, 1, 1)});
    SpotFileList files;
    ASSERT_EQ(hvspot::EnumerateSpotDataFiles(folder.Folder(), files), 0);
    SpotRecordList library, changed, added;
    ASSERT_EQ(hvspot::LoadSpotDataFiles(files, library, changed, added), 0);
    EXPECT_TRUE(changed.empty());
    ASSERT_EQ(hvspot::SaveUserSpotDataFiles(files, {}, {}), 0);
    EXPECT_TRUE(fs::exists(UserFile(folder, "UserSpot1.dat")));
    // 256 + 296 = 552 bytes: the file in other letter case keeps its record.
    EXPECT_EQ(ReadBytes(UserFile(folder, "USERSPOT1.DAT")).size(), 256u + 296u);
}

TEST(SpotDataFile, FolderNamesInCodePage932) {
    // "表" ends in the byte '\\' in code page 932: it is no separator, and the name reaches the
    // file system as UTF-8.
    TempFolder root;
    const fs::path onDisk = fs::path(root.Path()) / fs::u8path("\xE8\xA1\xA8");
    WriteRecords((onDisk / "a.dat").string(), {Record("A", 0, 1)});
    WriteRecords((onDisk / "User" / "UserSpot2.dat").string(), {Record("U", 15, 1, 2)});
    // The folder is passed as code page 932 bytes with a '/' separator; dataFolder keeps those
    // bytes and appends a backslash.
    const std::string cp932Folder = root.Path() + "/\x95\x5C";

    SpotFileList files;
    ASSERT_EQ(hvspot::EnumerateSpotDataFiles(cp932Folder, files), 0);
    EXPECT_EQ(files.dataFolder, cp932Folder + "\\");
    SpotRecordList library, changed, added;
    ASSERT_EQ(hvspot::LoadSpotDataFiles(files, library, changed, added), 0);
    EXPECT_EQ(Names(library), std::vector<std::string>{"A"});
    EXPECT_EQ(Names(added), std::vector<std::string>{"U"});
    // The save resolves the same code page 932 folder and writes into the UTF-8 named folder on
    // disk.
    ASSERT_EQ(hvspot::SaveUserSpotDataFiles(files, {Record("M", 0, 1, 1)}, added), 0);
    EXPECT_TRUE(fs::exists(onDisk / "User" / "UserSpot1.dat"));
}
