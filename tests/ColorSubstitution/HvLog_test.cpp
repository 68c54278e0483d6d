#include "ColorSubstTestSupport.h"

#include "ColorSubstitution/common/HvLog.h"
#include "tests/support/Files.h"
#include "platform/base/sharedfile.h"

#include <filesystem>
#include <regex>
#include <sstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace colorsubsttest;
using colorsubst::LogFileWriter;

namespace {

// A clean settings folder, the HVSVR_Path stand-in pointed at a log folder that does not exist
// yet, and the rotation settings read anew.
class HvLogTest : public ColorSubstTest {
protected:
    void SetUp() override {
        ColorSubstTest::SetUp();
        std::filesystem::create_directories(tmp / "home/.local/share");
        logFolder = tmp / "server/log/dialogs";
        setenv("HVSVR_LOG_FOLDER", logFolder.c_str(), 1);
        colorsubst::ResetLogRotationSettings();
        LogFileWriter::Instance().SetConsoleOutput(false);
        LogFileWriter::Instance().SetLockWait(1000);
    }
    void TearDown() override {
        CHvLog::DeleteInstance();
        LogFileWriter::Instance().CloseLogFile();
        LogFileWriter::Instance().SetConsoleOutput(true);
        unsetenv("HVSVR_LOG_FOLDER");
    }

    static void Setting(const char* key, const char* value) {
        ASSERT_TRUE(WritePrivateProfileString("HVSVR", key, value, GetLogSettingsFile()));
    }
    // A logger set up for the host program "HV_Varnex".
    static CHvLog* Log() {
        CHvLog::DeleteInstance();
        CHvLog* log = CHvLog::GetInstance();
        log->Initialize("HV_Varnex");
        LogFileWriter::Instance().SetConsoleOutput(false);
        return log;
    }
    std::string LogPath() const { return logFolder + "/HV_Varnex.log"; }
    // The lines of the log; a log that was never written has none.
    static std::vector<std::string> Lines(const std::string& path) {
        const std::string bytes = std::filesystem::exists(path) ? hv::testing::ReadBytes(path) : std::string();
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(bytes.substr(start, end - start));
        EXPECT_EQ(start, bytes.size()) << "a line without its line end";
        return lines;
    }

    std::string logFolder;
};

const std::regex kLine(R"(\d{4}\.\d{9} (ERROR |WARN  |NOTICE|INFO  |DEBUG |TRACE ) .*)");

} // namespace

TEST_F(HvLogTest, TheConfiguredLevelChoosesTheGroupsWritten) {
    const struct {
        const char* logLevel; // null: missing
        std::vector<int> written;
    } cases[] = {
        {nullptr, {1, 2}},         {"0xFF", {1, 2}}, {"1", {1, 2}}, {"2", {1, 2, 3, 4}}, {"3", {1, 2, 3, 4, 5, 6}},
        {"9", {1, 2, 3, 4, 5, 6}}, {"0", {}},        {"0xff", {}},  {"abc", {}},         {"256", {}},
    };
    for (const auto& c : cases) {
        Setting("LogLevel", c.logLevel);
        std::filesystem::remove(LogPath());
        CHvLog* log = Log();
        for (int level = 0; level <= 7; ++level)
            log->Write(level, "level %d", level);
        std::vector<int> written;
        for (const std::string& line : Lines(LogPath()))
            written.push_back(line.back() - '0');
        EXPECT_EQ(written, c.written) << (c.logLevel ? c.logLevel : "(missing)");
    }
}

TEST_F(HvLogTest, LinesCarryTimeStampLevelNameAndMessage) {
    CHvLog* log = Log();
    EXPECT_EQ(std::string(log->GetLogFilePath()), logFolder + "\\HV_Varnex.log");
    EXPECT_TRUE(std::filesystem::is_directory(logFolder)); // made with its parents
    log->Write(HVLOG_ERROR, "CSpotColor::Initialize() Initialize Failed.(ErrCode=%d)", 2);
    log->Write(HVLOG_WARN, "%s", "100% kept");
    const auto lines = Lines(LogPath());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(std::regex_match(lines[0], kLine)) << lines[0];
    EXPECT_EQ(lines[0].substr(15), "ERROR  CSpotColor::Initialize() Initialize Failed.(ErrCode=2)");
    EXPECT_EQ(lines[1].substr(15), "WARN   100% kept");

    SYSTEMTIME now{};
    GetLocalTime(&now);
    char month[8];
    std::snprintf(month, sizeof month, "%02d", now.wMonth);
    EXPECT_EQ(lines[0].substr(0, 2), month);

    // A message is cut at 2,047 characters with its level name, never inside a double-byte character.
    log->Write(HVLOG_ERROR, "%s", ("x" + Repeat(Sjis("色"), 1100)).c_str());
    const std::string longLine = Lines(LogPath()).at(2).substr(15);
    EXPECT_EQ(longLine.size(), 2046u);
    EXPECT_EQ(longLine.substr(longLine.size() - 2), Sjis("色"));
}

TEST_F(HvLogTest, TheCounterColumnStandsBetweenTimeStampAndLevel) {
    Setting("LOGPerformanceCounter", "1");
    CHvLog* log = Log();
    log->Write(HVLOG_WARN, "with counter");
    const auto lines = Lines(LogPath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\d{4}\.\d{9} \d\.\d{6} WARN   with counter)"))) << lines[0];
}

TEST_F(HvLogTest, TheFileMovesToItsBakNameOnceItReachesTheRotationSize) {
    Setting("LOGFileSize", "1000");
    CHvLog* log = Log();
    const std::string message = Repeat("m", 80); // lines of 104 bytes
    for (int i = 0; i < 9; ++i)
        log->Write(HVLOG_ERROR, "%s", message.c_str());
    EXPECT_FALSE(std::filesystem::exists(LogPath() + ".bak"));
    log->Write(HVLOG_ERROR, "%s", message.c_str()); // 1,040 bytes: rotated
    EXPECT_EQ(std::filesystem::file_size(LogPath() + ".bak"), 1040u);
    EXPECT_EQ(std::filesystem::file_size(LogPath()), 0u);
    log->Write(HVLOG_ERROR, "next");
    EXPECT_EQ(Lines(LogPath()).size(), 1u);
    for (int i = 0; i < 10; ++i)
        log->Write(HVLOG_ERROR, "%s", message.c_str()); // the second rotation replaces the first
    EXPECT_EQ(Lines(LogPath() + ".bak").front().substr(15), "ERROR  next");

    Setting("IsEraseOldLOGContents", "0");
    colorsubst::ResetLogRotationSettings();
    for (int i = 0; i < 20; ++i)
        log->Write(HVLOG_ERROR, "%s", message.c_str());
    EXPECT_EQ(Lines(LogPath()).size(), 20u);
}

TEST_F(HvLogTest, ALineAfterAnotherProcessRotatedTheFileGoesToTheNewFile) {
    // Symptom: a writer whose file another process had rotated went on writing into the ".bak" file,
    // whose lines the next rotation then threw away.
    CHvLog* log = Log();
    log->Write(HVLOG_ERROR, "before the rotation");
    ASSERT_TRUE(MoveFileEx(LogPath().c_str(), (LogPath() + ".bak").c_str(), MOVEFILE_REPLACE_EXISTING));
    log->Write(HVLOG_ERROR, "after the rotation");
    ASSERT_EQ(Lines(LogPath()).size(), 1u);
    EXPECT_EQ(Lines(LogPath()).at(0).substr(15), "ERROR  after the rotation");
    EXPECT_EQ(Lines(LogPath() + ".bak").size(), 1u);
}

TEST_F(HvLogTest, RotationSettingsAreKeptForAMinute) {
    Setting("LOGFileSize", "1000");
    CHvLog* log = Log();
    log->Write(HVLOG_ERROR, "first");
    Setting("LOGFileSize", "10");
    log->Write(HVLOG_ERROR, "second"); // the size read a moment ago still holds
    EXPECT_FALSE(std::filesystem::exists(LogPath() + ".bak"));
    colorsubst::ResetLogRotationSettings();
    log->Write(HVLOG_ERROR, "third");
    EXPECT_TRUE(std::filesystem::exists(LogPath() + ".bak"));
}

TEST_F(HvLogTest, WithoutALogFolderNothingIsWrittenAndTheCallerSeesNoDifference) {
    const auto writeSomething = [] {
        CHvLog* log = Log();
        SetLastError(1234);
        log->Write(HVLOG_ERROR, "lost");
        EXPECT_EQ(GetLastError(), 1234u);
        return std::string(log->GetLogFilePath());
    };
    unsetenv("HVSVR_LOG_FOLDER"); // HVSVR_Path answers that it knows no folder
    EXPECT_EQ(writeSomething(), "");

    tmp.Write("blocked", "a file where the folder should be");
    setenv("HVSVR_LOG_FOLDER", (tmp / "blocked/log").c_str(), 1);
    EXPECT_EQ(writeSomething(), "");

    // A path longer than 259 bytes is not cut to another file's name: no log.
    // The folder has 250 bytes, the log file's path 264.
    const std::string deep = tmp / Repeat("d", 250 - int(tmp.Path().size()) - 1);
    ASSERT_EQ(deep.size(), 250u);
    setenv("HVSVR_LOG_FOLDER", deep.c_str(), 1);
    EXPECT_EQ(writeSomething(), "");
    EXPECT_TRUE(std::filesystem::is_empty(deep));

    // A logger that was never set up writes nowhere, whatever an earlier set-up opened.
    setenv("HVSVR_LOG_FOLDER", logFolder.c_str(), 1);
    Log()->Write(HVLOG_ERROR, "set up");
    CHvLog::DeleteInstance();
    CHvLog::GetInstance()->Write(HVLOG_ERROR, "not set up");
    EXPECT_EQ(Lines(LogPath()).size(), 1u);

    SetLastError(99);
    LogFileWriter::Instance().WriteLogLine(1, "%s", "writer keeps the error");
    EXPECT_EQ(GetLastError(), 99u);
}

TEST_F(HvLogTest, ALockThatIsNotGivenBackCostsTheLineNotTheCaller) {
    CHvLog* log = Log();
    log->Write(HVLOG_ERROR, "before");
    // Symptom: the writers took turns through a lock on the log folder, which any user who can read
    // the folder can take and keep: every line then waited a second and was lost.
    hv::FileLock folderLock(logFolder.c_str());
    ASSERT_TRUE(folderLock.Lock(0));
    LogFileWriter::Instance().SetLockWait(0);
    log->Write(HVLOG_ERROR, "while someone holds the folder");
    folderLock.Unlock();

    // Another writer of the user's that keeps the file's own lock costs the line.
    hv::SharedAppendFile holder;
    ASSERT_TRUE(holder.Open(LogPath().c_str()));
    ASSERT_TRUE(holder.Lock(0));
    log->Write(HVLOG_ERROR, "while another writer holds the lock");
    holder.Unlock();
    log->Write(HVLOG_ERROR, "after");
    const auto lines = Lines(LogPath());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(15), "ERROR  while someone holds the folder");
    EXPECT_EQ(lines[2].substr(15), "ERROR  after");
}

// Symptoms: the log followed links, took files and folders of other users, rotated by copying through
// a planted ".bak" link, was made readable by everyone, and wrote line ends of a message raw.
TEST_F(HvLogTest, TheLogWritesNothingButTheUsersOwnLogFile) {
    namespace fs = std::filesystem;
    const std::string victim = tmp.Write("victim.txt", "precious\n");
    const uid_t otherUser = 65534;
    struct Case {
        const char* what;
        std::function<void()> prepare;
        bool logged;
    } cases[] = {
        {"the log is a link to another file", [&] { fs::create_symlink(victim, LogPath()); }, false},
        {"the log is another user's file",
         [&] {
             tmp.Write("server/log/dialogs/HV_Varnex.log", "");
             ASSERT_EQ(::chown(LogPath().c_str(), otherUser, otherUser), 0);
         },
         false},
        {"the log is a pipe", [&] { ASSERT_EQ(::mkfifo(LogPath().c_str(), 0600), 0); }, false},
        {"others may write in the folder", [&] { fs::permissions(logFolder, fs::perms(0777)); }, false},
        {"the folder is another user's", [&] { ASSERT_EQ(::chown(logFolder.c_str(), otherUser, otherUser), 0); },
         false},
        {"others may write in the folder, which has the sticky bit",
         [&] { fs::permissions(logFolder, fs::perms(01777)); }, true},
        {"a planted .bak link", [&] { fs::create_symlink(victim, LogPath() + ".bak"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(logFolder);
        fs::create_directories(logFolder);
        fs::permissions(logFolder, fs::perms(0755));
        c.prepare();
        Setting("LOGFileSize", "50"); // the first line rotates the file, the second stays
        colorsubst::ResetLogRotationSettings();
        CHvLog* log = Log();
        log->Write(HVLOG_ERROR, "a document named %s", "x.ps\r\n0101.000000000 ERROR  forged");
        log->Write(HVLOG_ERROR, "second");
        EXPECT_EQ(hv::testing::ReadBytes(victim), "precious\n");
        if (!c.logged) {
            EXPECT_TRUE(!fs::is_regular_file(fs::symlink_status(LogPath())) || fs::is_empty(LogPath()));
            continue;
        }
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(LogPath() + ".bak")));
        const auto rotated = Lines(LogPath() + ".bak");
        ASSERT_EQ(rotated.size(), 1u);
        EXPECT_EQ(rotated[0].substr(15), "ERROR  a document named x.ps\\x0D\\x0A0101.000000000 ERROR  forged");
        EXPECT_EQ(Lines(LogPath()).size(), 1u);
        EXPECT_EQ(fs::status(LogPath()).permissions(), fs::perms(0600));
    }
}

TEST_F(HvLogTest, EveryLineAlsoGoesToTheStandardOutput) {
    CHvLog* log = Log();
    LogFileWriter::Instance().SetConsoleOutput(true);
    ::testing::internal::CaptureStdout();
    log->Write(HVLOG_WARN, "on the console");
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("WARN   on the console\r\n"), std::string::npos) << out;
}

// Each writer writes numbered lines; at the end every line is whole and each writer's lines stand in
// their order.
class TwoProcesses : public HvLogTest {
protected:
    static constexpr int kLines = 400;

    void RunWriters() {
        std::vector<pid_t> children;
        for (int writer = 0; writer < 2; ++writer) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                CHvLog* log = Log();
                const std::string padding = Repeat(writer ? "b" : "a", 150);
                for (int i = 0; i < kLines; ++i)
                    log->Write(HVLOG_ERROR, "writer %d line %04d %s", writer, i, padding.c_str());
                _exit(0);
            }
            children.push_back(child);
        }
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }

    // Checks the lines of one file; answers the count per writer.
    static std::vector<int> CheckLines(const std::vector<std::string>& lines) {
        const std::regex line(R"(\d{4}\.\d{9} ERROR  writer ([01]) line (\d{4}) (a{150}|b{150}))");
        std::vector<int> count(2, 0), last(2, -1);
        for (const std::string& text : lines) {
            std::smatch match;
            if (!std::regex_match(text, match, line)) {
                ADD_FAILURE() << "not a whole line: " << text.substr(0, 80);
                continue;
            }
            const int writer = std::stoi(match[1]);
            const int number = std::stoi(match[2]);
            EXPECT_EQ(match[3].str()[0], writer ? 'b' : 'a');
            EXPECT_GT(number, last[std::size_t(writer)]);
            last[std::size_t(writer)] = number;
            ++count[std::size_t(writer)];
        }
        return count;
    }
};

TEST_F(TwoProcesses, WriteWholeLinesNeverInterleaved) {
    Log(); // the folder exists before the writers start
    RunWriters();
    EXPECT_EQ(CheckLines(Lines(LogPath())), std::vector<int>({kLines, kLines}));
}

TEST_F(TwoProcesses, RotateTheSameFileInWholeLines) {
    Setting("LOGFileSize", "20000");
    Log();
    RunWriters();
    CheckLines(Lines(LogPath()));
    const auto rotated = CheckLines(Lines(LogPath() + ".bak"));
    EXPECT_GT(rotated[0] + rotated[1], 0);
    EXPECT_LT(std::filesystem::file_size(LogPath()), 20000u);
    EXPECT_LT(std::filesystem::file_size(LogPath() + ".bak"), 20000u + 200u);
}
