#include "optionmodel/LogStream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionStream.h"
#include "optionmodel/PersistentOption.h"

namespace fs = std::filesystem;

namespace {

class LogStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("HV_TEST_TMP");
        m_dir = fs::path(base != nullptr ? base : fs::temp_directory_path().string()) /
                ("log_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "data");
        setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1);
        ResetLogFileSizeLimitCache();
    }
    void TearDown() override {
        ResetLogFileSizeLimitCache();
        fs::remove_all(m_dir);
    }

    void SetSizeLimit(const char* value) {
        ASSERT_TRUE(WritePrivateProfileString("HVSVR", "LOGFileSize", value, GetLogSettingsFile()));
        ResetLogFileSizeLimitCache();
    }
    std::string Path(const char* suffix = "") const { return (m_dir / "app.log").string() + suffix; }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return in ? text.str() : std::string("<missing>");
    }
    static void Write(const std::string& path, const char* text) { std::ofstream(path, std::ios::binary) << text; }

    fs::path m_dir;
};

// A complete message as the program writes one.
void Message(std::ostream& out, int level, const char* text) {
    LogLock lock(level);
    WriteLogLinePrefix(out, lock) << text << '\n';
    out.flush();
}

TEST_F(LogStreamTest, DefaultStateDropsEverything) {
    EXPECT_EQ(LogOutputBuffer().message_level(), 0);
    EXPECT_EQ(LogOutputBuffer().threshold(), 1);
    EXPECT_TRUE(LogOutputBuffer().file_name().empty());
    Message(LogOutputStream, 0, "dropped");
    EXPECT_TRUE(LogOutputStream.good());
    EXPECT_TRUE(fs::is_empty(m_dir / "data"));
}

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
    EXPECT_EQ(Read(Path()), "kept");
}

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
        Read(Path()),
        std::regex(R"(\d{4}\.\d{9} ERR  ddb::WritePrintOptionStream\(\) Tray\(\)=TRAY_JOBSAME_TRAY\n)"
                   R"(\d{4}\.\d{9} ERR  ddb::WritePrintOptionStream\(\) Tray\(\)=TRAY_MOST_LARGE_TRYE\n)")))
        << Read(Path());
    EXPECT_NE(stream.str().find("PG_PTRAY=20\t\t"), std::string::npos);
}

TEST_F(LogStreamTest, RotationBySize) {
    SetSizeLimit("10");
    Write(Path(), "old\n");
    Write(Path(".0"), "old0\n");
    Write(Path(".1"), "old1\n");
    tqlib::logbuf buffer;
    buffer.set_threshold(0);
    ASSERT_NE(buffer.open_log(Path()), nullptr);
    std::ostream out(&buffer);
    out << "short\n" << std::flush; // 10 bytes reached: rotate
    EXPECT_EQ(Read(Path()), "");
    EXPECT_EQ(Read(Path(".0")), "old\nshort\n");
    EXPECT_EQ(Read(Path(".1")), "old0\n");
    out << "next\n" << std::flush; // below the limit: stays
    EXPECT_EQ(Read(Path()), "next\n");
    EXPECT_FALSE(fs::exists(Path(".2")));
}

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
    EXPECT_EQ(Read(Path()), "");
    EXPECT_EQ(Read(Path(".0")), "c\n");
    EXPECT_EQ(Read(Path(".1")), "b\n");
    EXPECT_EQ(Read(Path(".2")), "a\n");
}

TEST_F(LogStreamTest, SizeLimitIsKeptForAMinute) {
    EXPECT_EQ(GetLogFileSizeLimit(), 10485760u);
    SetSizeLimit("4096");
    EXPECT_EQ(GetLogFileSizeLimit(), 4096u);
    ASSERT_TRUE(WritePrivateProfileString("HVSVR", "LOGFileSize", "8192", GetLogSettingsFile()));
    EXPECT_EQ(GetLogFileSizeLimit(), 4096u);
    ResetLogFileSizeLimitCache();
    EXPECT_EQ(GetLogFileSizeLimit(), 8192u);
}

TEST_F(LogStreamTest, LockKeepsTheLastError) {
    SetLastError(5);
    {
        LogLock lock(0);
        SetLastError(7);
    }
    EXPECT_EQ(GetLastError(), 5u);
}

} // namespace
