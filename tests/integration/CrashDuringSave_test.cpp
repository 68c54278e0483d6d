// Saves that survive a crash: a child process saves a file over and over, switching between two
// versions, and is killed at a random moment; afterwards the file must read whole as one of the two.
// The child tells each finished save through a pipe, so the kills land all over the save without the
// test waiting for any time to pass.

#include "Spot/hvspot/SpotDataFile.h"
#include "comm/QuorilJob.h"
#include "comm/QuorilPlatform.h"
#include "platform/base/profile.h"
#include "settings/DropKwdFileManager.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>

namespace {

using hv::testing::ReadBytes;
using hv::testing::TempFolder;

// The two callbacks must work on the same path. version() runs in the parent once the child is
// dead.
struct SaveKind {
    // Writes version 0 or 1.
    std::function<void(int version)> save;
    // Which version the file reads as whole: 0 or 1; -1 for anything else.
    std::function<int()> version;
};

// Kills a saving child `rounds` times; the number of rounds whose file read as neither version.
int CountTornSaves(const SaveKind& kind, int rounds, unsigned seed) {
    // A fixed seed per test makes the kill points of each run repeat exactly.
    std::mt19937 random(seed);
    // The file holds version 0 before the first child starts, so a kill before any save still
    // leaves a whole file.
    kind.save(0);
    int torn = 0;
    for (int round = 0; round < rounds; ++round) {
        int channel[2];
        if (::pipe(channel) != 0)
            return -1;
        const pid_t pid = ::fork();
        if (pid < 0)
            return -1;
        // The child saves versions 1, 0, 1, … without end. If the parent has closed the pipe the
        // write fails and the child leaves with _exit, so no exit handlers of the forked copy run.
        if (pid == 0) {
            ::close(channel[0]);
            for (int version = 1;; version ^= 1) {
                kind.save(version);
                const char done = 1;
                if (::write(channel[1], &done, 1) != 1)
                    ::_exit(0);
            }
        }
        ::close(channel[1]);
        // Between 0 and 3 finished saves are awaited. With 0, the kill can land before or inside
        // the first save.
        const int saves = int(random() % 4);
        char done;
        for (int i = 0; i < saves && ::read(channel[0], &done, 1) == 1; ++i) {
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(channel[0]);
        // A result of -1 means the file read as neither version, which counts as torn. A failed
        // pipe or fork returns -1 instead, which also fails the expectation of 0.
        if (kind.version() < 0)
            ++torn;
    }
    return torn;
}

// Each test runs 80 kills with its own seed, from 1 to 4.
constexpr int kRounds = 80;

TEST(CrashDuringSave, SettingsFilesReadAsTheOldOrTheNewOne) {
    TempFolder tmp;
    const std::string path = tmp / "user.vxC";
    SaveKind kind;
    kind.save = [&](int version) {
        CDropKwdSetting setting;
        // Version 0 has 1 destination and version 1 has 41, so the count alone tells the two
        // apart.
        for (int i = 0; i < 1 + 40 * version; ++i) {
            CServerInfo destination;
            destination.SetDestinationName(("destination " + std::to_string(i)).c_str());
            destination.SetPrinterName("ZT-PW4410-1");
            setting.m_destinations.Add(destination);
        }
        CDropKwdFileManager manager(nullptr);
        manager.Save(&setting, path.c_str(), 0);
    };
    kind.version = [&] {
        CDropKwdSetting setting;
        CDropKwdFileManager reader(nullptr);
        // A file that fails to load or is refused by the reader counts as torn.
        if (!reader.LoadFromBytes(&setting, ReadBytes(path)) || reader.GetReport().refused)
            return -1;
        const INT_PTR count = setting.m_destinations.GetSize();
        return count == 1 ? 0 : count == 41 ? 1 : -1;
    };
    EXPECT_EQ(CountTornSaves(kind, kRounds, 1), 0);
}

TEST(CrashDuringSave, IniFilesReadAsTheOldOrTheNewOne) {
    TempFolder tmp;
    const std::string path = tmp / "HV_Varnex.INI";
    // The two value lengths differ widely, so a save that stops partway leaves a length that
    // matches neither.
    const std::string values[2] = {std::string(100, 'a'), std::string(60000, 'b')};
    SaveKind kind;
    kind.save = [&](int version) {
        WritePrivateProfileString("Settings", "Keep", "1", path.c_str());
        WritePrivateProfileString("Settings", "Value", values[version].c_str(), path.c_str());
    };
    kind.version = [&] {
        // 65536 bytes hold the 60000-byte value and its terminator, so the longer version is never
        // cut short when read back.
        std::vector<char> buffer(65536);
        GetPrivateProfileString("Settings", "Value", "", buffer.data(), DWORD(buffer.size()), path.c_str());
        // Keep is written before Value on every save, so losing it shows the file was rewritten
        // only in part.
        if (GetPrivateProfileInt("Settings", "Keep", 0, path.c_str()) != 1)
            return -1;
        return buffer.data() == values[0] ? 0 : buffer.data() == values[1] ? 1 : -1;
    };
    EXPECT_EQ(CountTornSaves(kind, kRounds, 2), 0);
}

TEST(CrashDuringSave, UserSpotColourFilesReadAsTheOldOrTheNewOne) {
    TempFolder tmp;
    const std::string path = tmp / "spot_user.dat";
    SaveKind kind;
    kind.save = [&](int version) {
        // Each save writes 2 or 302 records, and that record count is what version() checks.
        hvspot::SpotRecordList records(std::size_t(2 + 300 * version));
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i] = {};
            std::snprintf(records[i].name, sizeof records[i].name, "USER %zu", i);
            records[i].kind = 2;
            records[i].group = 15;
            records[i].order = int(i);
        }
        hvspot::WriteSpotDataFile(records, path);
    };
    kind.version = [&] {
        const std::string bytes = ReadBytes(path);
        hvspot::SpotRecordList records;
        if (!hvspot::DecodeSpotData(std::vector<unsigned char>(bytes.begin(), bytes.end()), records))
            return -1;
        return records.size() == 2 ? 0 : records.size() == 302 ? 1 : -1;
    };
    EXPECT_EQ(CountTornSaves(kind, kRounds, 3), 0);
}

TEST(CrashDuringSave, JobFilesReadAsTheOldOrTheNewOne) {
    TempFolder tmp;
    const std::string documents[2] = {tmp.Write("small.ps", std::string(1000, 's')),
                                      tmp.Write("large.ps", std::string(300000, 'l'))};
    const std::string path = tmp / "job.jbf";
    // The stubbed post reports success without sending any message to a window.
    hv::comm::SetPostFunction([](HWND, UINT, WPARAM, LPARAM) { return TRUE; });
    // The library posts to windows again after this test, for the tests that follow in this process.
    struct RestorePost {
        // The destructor also runs when an ASSERT ends the test early.
        ~RestorePost() { hv::comm::SetPostFunction(nullptr); }
    } restorePost;
    SaveKind kind;
    kind.save = [&](int version) {
        QuorilServer server{};
        std::strncpy(server.printerName, "ZT-PW4410-1", sizeof server.printerName - 1);
        auto job = hv::comm::CreateJob(&server, nullptr, nullptr, documents[version].c_str());
        job->jobFilePath = path;
        hv::comm::JobSaveWorker(job.get());
    };
    std::string saved[2];
    // Both versions are saved once up front to record their exact bytes. Saving 1 before 0 leaves
    // the file at version 0.
    for (int version : {1, 0}) {
        kind.save(version);
        saved[version] = ReadBytes(path);
    }
    // If the two versions were the same, a torn file could not be told apart from a whole one.
    ASSERT_NE(saved[0], saved[1]);
    kind.version = [&] {
        const std::string bytes = ReadBytes(path);
        return bytes == saved[0] ? 0 : bytes == saved[1] ? 1 : -1;
    };
    EXPECT_EQ(CountTornSaves(kind, kRounds, 4), 0);
}

} // namespace
