// The user's spot-colour files and the PostScript export against planted links, modes, writers side
// by side and files that are no data file at all.

#include "SpotTestSupport.h"
#include "WriteFailure.h"

#include "Spot/hvspot/SpotPostScript.h"
#include "platform/base/report.h"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <thread>

using namespace spottest;

namespace {

unsigned Mode(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

bool IsLink(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Writes one user file or the export; 0 on success.
using Save = std::function<int(const TempFolder&, const std::string& path)>;

struct Target {
    const char* what;
    const char* name;
    Save save;
};

const Target kTargets[] = {
    {"user file", "User/UserSpot1.dat",
     [](const TempFolder&, const std::string& path) {
         return hvspot::WriteSpotDataFile({Record("M", 0, 1, 1)}, path);
     }},
    {"PostScript export", "spot.ps",
     [](const TempFolder& folder, const std::string& path) {
         return hvspot::WriteSpotPostScript(folder.Folder(), path);
     }},
};

} // namespace

TEST(SpotFileSafety, PlantedLinksModesAndTheFilesALinkNames) {
    // Symptom: saves went through a fixed "<name>.tmp" opened with truncation, so a symbolic link
    // planted at that name made a save overwrite another file, and the saved file lost its mode
    // (0600 became 0644).
    for (const Target& t : kTargets) {
        TempFolder folder(false);
        WriteRecords(folder / "lib.dat", {Record("L", 0, 1)});
        const std::string target = folder.Write(t.name, "old");
        ASSERT_EQ(chmod(target.c_str(), 0600), 0);
        const std::string victim = folder.Write("victim", "untouched");
        fs::create_symlink(victim, target + ".tmp");

        ASSERT_EQ(t.save(folder, target), 0) << t.what;
        EXPECT_EQ(ReadBytes(victim), "untouched") << t.what;
        EXPECT_NE(ReadBytes(target), "old") << t.what;
        EXPECT_EQ(Mode(target), 0600u) << t.what;

        // The user's own link at the name stays a link, and the file it names gets the data.
        const std::string elsewhere = folder.Write("elsewhere", "old");
        fs::remove(target);
        fs::create_symlink(elsewhere, target);
        ASSERT_EQ(t.save(folder, target), 0) << t.what;
        EXPECT_TRUE(IsLink(target)) << t.what;
        EXPECT_NE(ReadBytes(elsewhere), "old") << t.what;
    }
}

TEST(SpotFileSafety, WritersSideBySideEachLeaveAWholeFile) {
    // Symptom: two writers shared one temporary file, and a save could rename a mixture of both.
    TempFolder folder(false);
    fs::create_directory(folder / "User");
    const std::string path = folder / "User/UserSpot2.dat";
    hvspot::SpotRecordList one, two;
    for (int i = 0; i < 200; ++i) {
        one.push_back(Record("one " + std::to_string(i), 15, i, 2));
        two.push_back(Record("two " + std::to_string(i), 15, i, 2));
    }
    const std::vector<unsigned char> oneBytes = hvspot::EncodeSpotData(one), twoBytes = hvspot::EncodeSpotData(two);
    const std::string wholeOne(oneBytes.begin(), oneBytes.end()), wholeTwo(twoBytes.begin(), twoBytes.end());
    for (int round = 0; round < 20; ++round) {
        std::thread first([&] { EXPECT_EQ(hvspot::WriteSpotDataFile(one, path), 0); });
        std::thread second([&] { EXPECT_EQ(hvspot::WriteSpotDataFile(two, path), 0); });
        first.join();
        second.join();
        const std::string bytes = ReadBytes(path);
        EXPECT_TRUE(bytes == wholeOne || bytes == wholeTwo) << "round " << round;
        EXPECT_EQ(EntriesOf(fs::path(folder / "User")), std::vector<std::string>{"UserSpot2.dat"});
    }
}

TEST(SpotFileSafety, SpecialAndOversizedFilesAreRefusedUnread) {
    // Symptom: the spot-colour reader read a data file whole by its path: a FIFO blocked it, and a huge
    // file was taken into memory.
    TempFolder folder(false);
    const std::string fifo = folder / "pipe.dat";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = folder / "big.dat";
    WriteRecords(big, {Record("A", 0, 1)});
    ASSERT_EQ(truncate(big.c_str(), off_t(hvspot::kMaxSpotFileSize + 1)), 0);
    const struct {
        std::string path;
        DWORD error;
    } cases[] = {{fifo, ERROR_BAD_FILE_TYPE}, {big, ERROR_FILE_TOO_LARGE}, {"/dev/zero", ERROR_BAD_FILE_TYPE}};
    for (const auto& c : cases) {
        hvspot::SpotRecordList records = {Record("kept", 0, 0)};
        EXPECT_EQ(hvspot::ReadSpotDataFile({"x.dat", c.path, 0}, records), 1) << c.path;
        EXPECT_EQ(GetLastError(), c.error) << c.path;
        EXPECT_EQ(Names(records), std::vector<std::string>{"kept"}) << c.path;
    }
}
