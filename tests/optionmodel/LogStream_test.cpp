/*
 * Exercises the log stream. A `tqlib::logbuf` keeps or drops text by comparing its message level
 * with its threshold, writes the kept text to a file, and rotates that file by a size limit. The
 * size limit comes from the HVSVR section of the log settings file. `GetLogFileSizeLimit` caches
 * the limit it read, so the fixture resets that cache around each test and after each settings
 * write. Messages pass through `LogLock` and `WriteLogLinePrefix`, which put a timestamp and a
 * level tag before the text.
 */
#include "optionmodel/LogStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionStream.h"
#include "optionmodel/PersistentOption.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using hv::testing::ReadBytes;
using hv::testing::WriteBytes;

// The log settings live in the common application-data folder: a HOME of the test's own.
class LogStreamTest : public ::testing::Test {
protected:
    // Creating the application-data folder lets the settings file be written there, and resetting
    // the cache discards a limit read by an earlier test.
    void SetUp() override {
        fs::create_directories(m_dir / "home/.local/share");
        ResetLogFileSizeLimitCache();
    }
    void TearDown() override { ResetLogFileSizeLimitCache(); }

    // Writing the value and resetting the cache makes the next `GetLogFileSizeLimit` reread the
    // file. A failing ASSERT here returns only from this helper.
    void SetSizeLimit(const char* value) {
        ASSERT_TRUE(WritePrivateProfileString("HVSVR", "LOGFileSize", value, GetLogSettingsFile()));
        ResetLogFileSizeLimitCache();
    }
    // With a suffix such as ".0" or ".1", this names a rotated copy beside app.log.
    std::string Path(const char* suffix = "") const { return (m_dir / "app.log").string() + suffix; }

    hv::testing::TempFolder m_home{true};
    const fs::path m_dir = m_home.Path();
};

// A complete message as the program writes one.
void Message(std::ostream& out, int level, const char* text) {
    // The lock carries the level that `WriteLogLinePrefix` turns into the tag. The flush pushes
    // the whole line through the buffer while the lock is held.
    LogLock lock(level);
    WriteLogLinePrefix(out, lock) << text << '\n';
    out.flush();
}

// With no file opened, the global buffer has level 0 and threshold 1. A level-0 message is
// therefore dropped, the stream stays good, and the folder stays empty.
TEST_F(LogStreamTest, DefaultStateDropsEverything) {
    EXPECT_EQ(LogOutputBuffer().message_level(), 0);
    EXPECT_EQ(LogOutputBuffer().threshold(), 1);
    EXPECT_TRUE(LogOutputBuffer().file_name().empty());
    Message(LogOutputStream, 0, "dropped");
    EXPECT_TRUE(LogOutputStream.good());
    EXPECT_TRUE(fs::is_empty(m_dir / "home/.local/share"));
}

// Levels 0 to 4 get a tag after a four-digit and nine-digit timestamp, and -1 falls back to LOG.
// Level 10 switches to the `LOG_TIME=` key form with two tabs, like the `KEY=value\t\t` lines of
// the option stream.
TEST_F(LogStreamTest, LinePrefixPerLevel) {
    struct Row {
        int level;
        const char* pattern;
    };
    const Row rows[] = {
        {0, R"(\d{4}\.\d{9} ERR  text\n)"},         {1, R"(\d{4}\.\d{9} log  text\n)"},
        {2, R"(\d{4}\.\d{9} lg2  text\n)"},         {3, R"(\d{4}\.\d{9} lg3  text\n)"},
        {4, R"(\d{4}\.\d{9} LOG  text\n)"},         {-1, R"(\d{4}\.\d{9} LOG  text\n)"},
        {10, R"(LOG_TIME=\d{4}\.\d{9}\t\ttext\n)"},
    };
    for (const Row& r : rows) {
        std::ostringstream out;
        Message(out, r.level, "text");
        EXPECT_TRUE(std::regex_match(out.str(), std::regex(r.pattern))) << r.level << ": " << out.str();
    }
}

// The buffer's level stays 0, so text reaches the file only while the threshold is 0. Dropped text
// still leaves the stream good.
TEST_F(LogStreamTest, FilterKeepsDroppedTextOutOfTheFile) {
    tqlib::logbuf buffer;
    ASSERT_NE(buffer.open_log(Path()), nullptr);
    std::ostream out(&buffer);
    out << "dropped" << 'x';
    out.flush();
    EXPECT_TRUE(out.good());
    buffer.set_threshold(0);
    out << "kept";
    out.flush();
    buffer.set_threshold(1);
    out << "dropped";
    out.flush();
    EXPECT_EQ(ReadBytes(Path()), "kept");
}

// Writing the option stream with `PG_PTRAY` at 20 or 21 logs an ERR line that names the tray,
// while 5 logs nothing. The file is closed before it is read, and the record's own stream still
// carries the value 20.
TEST_F(LogStreamTest, SpecialTrayOfTheOptionStreamIsLogged) {
    tqlib::logbuf& global = LogOutputBuffer();
    ASSERT_NE(global.open_log(Path()), nullptr);
    global.set_threshold(0);
    ddb::CPrintOption record;
    ddb::SetOptionNumber(record, *ddb::FindOptionKey("PG_PTRAY"), 20);
    std::ostringstream stream;
    WriteOptionStream(record, stream);
    ddb::SetOptionNumber(record, *ddb::FindOptionKey("PG_PTRAY"), 21);
    WriteOptionStream(record, stream);
    ddb::SetOptionNumber(record, *ddb::FindOptionKey("PG_PTRAY"), 5);
    WriteOptionStream(record, stream);
    global.set_threshold(1);
    global.close();
    EXPECT_TRUE(std::regex_match(
        ReadBytes(Path()),
        std::regex(R"(\d{4}\.\d{9} ERR  ddb::WritePrintOptionStream\(\) Tray\(\)=TRAY_JOBSAME_TRAY\n)"
                   R"(\d{4}\.\d{9} ERR  ddb::WritePrintOptionStream\(\) Tray\(\)=TRAY_MOST_LARGE_TRYE\n)")))
        << ReadBytes(Path());
    EXPECT_NE(stream.str().find("PG_PTRAY=20\t\t"), std::string::npos);
}

// With a limit of 10, the 4 old bytes plus "short\n" make 10, so the sync rotates: app.log becomes
// .0, the old .0 becomes .1, and the old .1 is gone. The next 5 bytes stay below the limit, and no
// .2 appears.
TEST_F(LogStreamTest, RotationBySize) {
    SetSizeLimit("10");
    WriteBytes(Path(), "old\n");
    WriteBytes(Path(".0"), "old0\n");
    WriteBytes(Path(".1"), "old1\n");
    tqlib::logbuf buffer;
    buffer.set_threshold(0);
    ASSERT_NE(buffer.open_log(Path()), nullptr);
    std::ostream out(&buffer);
    out << "short\n" << std::flush; // 10 bytes reached: rotate
    EXPECT_EQ(ReadBytes(Path()), "");
    EXPECT_EQ(ReadBytes(Path(".0")), "old\nshort\n");
    EXPECT_EQ(ReadBytes(Path(".1")), "old0\n");
    out << "next\n" << std::flush; // below the limit: stays
    EXPECT_EQ(ReadBytes(Path()), "next\n");
    EXPECT_FALSE(fs::exists(Path(".2")));
}

// A limit of 0 rotates at every flush. With a rotation count of 2, copies .0 to .2 hold the last
// three lines, newest first, and app.log ends empty.
TEST_F(LogStreamTest, SizeLimitZeroRotatesAtEverySync) {
    SetSizeLimit("0");
    tqlib::logbuf buffer;
    buffer.set_threshold(0);
    buffer.set_rotation_count(2);
    ASSERT_NE(buffer.open_log(Path()), nullptr);
    std::ostream out(&buffer);
    for (const char* line : {"a\n", "b\n", "c\n"}) {
        out << line << std::flush;
    }
    EXPECT_EQ(ReadBytes(Path()), "");
    EXPECT_EQ(ReadBytes(Path(".0")), "c\n");
    EXPECT_EQ(ReadBytes(Path(".1")), "b\n");
    EXPECT_EQ(ReadBytes(Path(".2")), "a\n");
}

// Without a setting the limit is 10485760 bytes, which is 10 × 1024 × 1024. A value written
// without a cache reset stays unseen until the reset.
TEST_F(LogStreamTest, SizeLimitIsKeptForAMinute) {
    EXPECT_EQ(GetLogFileSizeLimit(), 10485760u);
    SetSizeLimit("4096");
    EXPECT_EQ(GetLogFileSizeLimit(), 4096u);
    ASSERT_TRUE(WritePrivateProfileString("HVSVR", "LOGFileSize", "8192", GetLogSettingsFile()));
    EXPECT_EQ(GetLogFileSizeLimit(), 4096u);
    ResetLogFileSizeLimitCache();
    EXPECT_EQ(GetLogFileSizeLimit(), 8192u);
}

// `LogLock` restores the last-error value it found at construction, so the 7 set inside the lock
// is undone on exit.
TEST_F(LogStreamTest, LockKeepsTheLastError) {
    SetLastError(5);
    {
        LogLock lock(0);
        SetLastError(7);
    }
    EXPECT_EQ(GetLastError(), 5u);
}

} // namespace
