// The test scaffolding keeps its promises: a HOME of the process's own, whole-file bytes, texts in
// CP932, and waits that end at their bound.

#include "tests/support/Files.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Text.h"
#include "tests/support/Waits.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace hv::testing {
namespace {

namespace fs = std::filesystem;

// An unset variable reads as "", which the tests compare against like any other value.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

TEST(TestHome, EachProcessHasAnEmptyHomeOfItsOwnWithTheXdgFoldersInside) {
    const fs::path home = Env("HOME");
    ASSERT_FALSE(home.empty());
    EXPECT_TRUE(fs::is_directory(home));
    // Holds because main gives each process its own TempFolder, and CTest runs each case in a
    // process of its own.
    EXPECT_TRUE(fs::is_empty(home)) << "nothing ran before this test in its process";
    const char* base = std::getenv("HV_TEST_TMP");
    if (base && *base) {
        // HOME is <base>/hvtest.XXXXXX/home, so its grandparent is the base.
        EXPECT_EQ(home.parent_path().parent_path(), fs::path(base));
    }
    EXPECT_EQ(Env("XDG_DATA_HOME"), home.string() + "/.local/share");
    EXPECT_EQ(Env("XDG_CONFIG_HOME"), home.string() + "/.config");
    EXPECT_EQ(Env("XDG_DOCUMENTS_DIR"), home.string() + "/Documents");
    EXPECT_EQ(Env("XDG_CACHE_HOME"), home.string() + "/.cache");
}

TEST(TestFolders, AreUniqueAndRemovedAndGiveTheOldHomeBack) {
    const std::string before = Env("HOME");
    std::string kept;
    {
        TempFolder a;
        TempFolder b(true);
        EXPECT_NE(a.Path(), b.Path());
        // b was made last, so its home is the one set.
        EXPECT_EQ(Env("HOME"), b / "home");
        EXPECT_EQ(a.Folder(), a.Path() + "/");
        // A NUL, CR LF and a byte above 0x7F; any change made by text handling or string
        // truncation would show in the comparison.
        kept = a.Write("sub/bytes.bin", std::string("A\0\r\n\x81", 5));
        EXPECT_EQ(ReadBytes(kept), std::string("A\0\r\n\x81", 5));
    }
    // b goes first and restores HOME to a's home; a then restores the value from before.
    EXPECT_FALSE(fs::exists(kept));
    EXPECT_EQ(Env("HOME"), before);
}

TEST(TestFiles, AMissingFileFailsTheTestInsteadOfReadingAsEmpty) {
    TempFolder tmp;
    // ReadBytes must report a missing file as a failure; EXPECT_NONFATAL_FAILURE takes that
    // failure in and checks its message.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(ReadBytes(tmp / "missing"), ""), "cannot read");
    WriteBytes(tmp / "a/b/c.dat", std::vector<unsigned char>{1, 0, 0xFF});
    EXPECT_EQ(ReadBytes(tmp / "a/b/c.dat"), std::string("\x01\x00\xFF", 3));
}

TEST(TestTexts, ConvertBothWaysAndRefuseWhatCp932CannotHold) {
    EXPECT_EQ(Sjis("表a"), "\x95\x5C"
                           "a");
    EXPECT_EQ(Utf8(CString("\x95\x5C")), "表");
    EXPECT_EQ(Utf8(Sjis("半角ｶﾅと全角")), "半角ｶﾅと全角");
    EXPECT_NONFATAL_FAILURE(Sjis("😀"), "CP932 cannot hold");
}

TEST(TestThreads, AHungThreadFailsAtTheBoundAndIsLeftRunning) {
    auto gate = std::make_shared<std::atomic<bool>>(false);
    {
        TestThread hung([gate] {
            while (!gate->load())
                std::this_thread::yield();
        });
        // A bound of 0 gives up at once, and the thread is detached.
        EXPECT_FALSE(hung.Join(std::chrono::milliseconds(0)));
        EXPECT_FALSE(hung.Join()) << "a thread given up stays given up";
    }
    // The gate outlives the scope through the lambda's shared_ptr, so the detached thread can
    // still read it and end.
    gate->store(true);
    TestThread quick([] {});
    EXPECT_TRUE(quick.Join());
}

TEST(TestProcesses, OutputAndExitCodeAndAHungProcessIsKilledAtTheBound) {
    // "three" has no newline, so ReadAll must return it as it stands once the output ends.
    ChildProcess child({"sh", "-c", "echo one; printf 'two\\nthree'; exit 3"});
    ASSERT_TRUE(child.Started());
    EXPECT_EQ(child.ReadLine(), "one");
    EXPECT_EQ(child.ReadAll(), "two\nthree");
    EXPECT_EQ(child.Wait(), 3);

    ChildProcess hung({"sleep", "60"});
    ASSERT_TRUE(hung.Started());
    std::optional<int> code = 0;
    // With a bound of 0 the poll finds the sleeper still running, so Wait kills it and answers
    // nullopt.
    EXPECT_NONFATAL_FAILURE(code = hung.Wait(std::chrono::milliseconds(0)), "did not end");
    EXPECT_FALSE(code.has_value());
}

} // namespace
} // namespace hv::testing
