/*
 * Tests CProfileManager: escaping option values for form text, building key=value lists from the
 * current record, loading a user settings file over a default file, saving and reading it back,
 * reporting malformed or overlong files, and the singleton. File tests copy fixtures into a
 * temporary folder, so loads and saves never touch the source tree. MessageCatcher collects the
 * messages the manager raises, so their text and icon can be checked.
 */
#include "optionmodel/OptionKeyCodec.h"
#include "settings/ProfileManager.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace settings_test;
namespace fs = std::filesystem;

namespace {

// Read-only originals of the settings files; tests always work on copies.
const fs::path kFixtures = fs::path(HV_SOURCE_DIR) / "tests" / "settings" / "fixtures";

// Overwrites any earlier copy, so a loop can reuse one folder.
fs::path CopyFixture(const fs::path& folder, const char* name) {
    const fs::path to = folder / name;
    fs::copy_file(kFixtures / name, to, fs::copy_options::overwrite_existing);
    return to;
}

} // namespace

// Escaping works byte by byte and follows Shift JIS lead bytes. A lead byte is percent-encoded.
// The trail byte after it is copied when in 0x40..0x7E, except for &, =, + and %. Control bytes,
// 0x7F and NUL are encoded, while space, ~ and ! stay as they are.
TEST(OptionList, EscapeFormValueByteByByte) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"a b&c=d+e%f", "a b%26c%3Dd%2Be%25f"},
        {"\x95\x5C", "%95\\"},  // trail byte 0x5C stays a backslash
        {"\x82\x60", "%82`"},   // trail bytes in 0x40..0x7E are copied
        {"\x81\x3D", "%81%3D"}, // ... unless they are one of the four named bytes
        {"\t\n\x7F", "%09%0A%7F"},
        {std::string("\0", 1), "%00"},
        {"~ !", "~ !"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CProfileManager::EscapeFormValue(c.in), c.out) << c.in;
}

TEST(OptionList, GoldenTextOfASmallRecord) {
    CProfileManager manager;
    ddb::CPrintOption& record = manager.m_currentSettings.m_option;
    ASSERT_EQ(ddb::SetPrintOptionValue(record, "PG_NUMBR", "2", true), ddb::OptionCodecResult::Stored);
    ASSERT_EQ(ddb::SetPrintOptionValue(record, "PG_RANGE", "1", true), ddb::OptionCodecResult::Stored);
    ASSERT_EQ(ddb::SetPrintOptionValue(record, "PG_RTEXT", "1-3&5", true), ddb::OptionCodecResult::Stored);
    ASSERT_EQ(ddb::SetPrintOptionValue(record, "MEMO_CMT", Sjis("表 a").c_str(), true), ddb::OptionCodecResult::Stored);
    ASSERT_EQ(ddb::SetPrintOptionValue(record, "OUT_TRMF", "12.5", true), ddb::OptionCodecResult::Stored);
    manager.m_currentSettings.SetJobName("a b&c");
    // PG_SIZEX has no text and NOT_A_KEY is unknown: both get an empty value, never the one before them.
    const std::vector<std::string> keys = {"PG_NUMBR", "PG_RANGE", "PG_RTEXT", "MEMO_CMT",
                                           "OUT_TRMF", "PG_SIZEX", "NOT_A_KEY"};
    std::vector<std::string> list = {"stale"};
    // "stale" shows the list is replaced, not appended to. Keys come out in the given order, with
    // JOB_NAME added last. Argument 1 escapes the values; 0 leaves them as stored. OUT_TRMF,
    // stored as "12.5", comes back as "12.50". The escaped MEMO_CMT shows that Sjis("表 a") begins
    // with the bytes 0x95 0x5C.
    manager.BuildOptionList(list, keys, 1);
    const std::vector<std::string> escaped = {
        "PG_NUMBR=2",     "PG_RANGE=1", "PG_RTEXT=1-3%265", "MEMO_CMT=%95\\ a",
        "OUT_TRMF=12.50", "PG_SIZEX=",  "NOT_A_KEY=",       "JOB_NAME=a b%26c",
    };
    EXPECT_EQ(list, escaped);

    manager.BuildOptionList(list, keys, 0);
    const std::vector<std::string> plain = {
        "PG_NUMBR=2",     "PG_RANGE=1", "PG_RTEXT=1-3&5", "MEMO_CMT=" + Sjis("表 a"),
        "OUT_TRMF=12.50", "PG_SIZEX=",  "NOT_A_KEY=",     "JOB_NAME=a b&c",
    };
    EXPECT_EQ(list, plain);

    manager.m_currentSettings.SetJobName("");
    // With no keys, only the JOB_NAME entry is produced.
    manager.BuildOptionList(list, {}, 1);
    EXPECT_EQ(list, std::vector<std::string>{"JOB_NAME="});
}

TEST(ProfileManager, UserFileOverlaysTheDefaultFile) {
    MessageCatcher messages;
    const TempFolder tmp;
    const fs::path folder = tmp.Path();
    const fs::path defaults = CopyFixture(folder, "default.vxC");
    const fs::path user = CopyFixture(folder, "only_prof.vxC");
    CProfileManager manager;
    // 1 means the user file was read. The profile and destination names come from it, while the
    // job name and PG_NUMBR come from the default file.
    EXPECT_EQ(manager.LoadSettings(user.c_str(), defaults.c_str()), 1);
    EXPECT_EQ(manager.m_currentSettings.GetProfileName().str(), "mine");
    EXPECT_EQ(manager.m_currentSettings.GetDestinationName().str(), "Office");
    EXPECT_STREQ(manager.m_currentSettings.m_szJobName, "default job");
    EXPECT_EQ(manager.m_currentSettings.m_option.m_block.PG_NUMBR, 1);
    EXPECT_EQ(manager.m_defaultSettings.GetProfileName().str(), "base");
    EXPECT_EQ(manager.m_destinations.GetSize(), 0); // destinations come from the user file alone

    // A missing user file: the default settings and no destinations, without a message of its own.
    messages.Clear();
    // 0 means the user file was not read: the current settings fall back to the defaults' profile
    // "base".
    EXPECT_EQ(manager.LoadSettings((folder / "none.vxC").c_str(), defaults.c_str()), 0);
    EXPECT_EQ(manager.m_currentSettings.GetProfileName().str(), "base");
    EXPECT_EQ(manager.m_destinations.GetSize(), 0);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST(ProfileManager, SaveWritesHeaderNumbersAndAnEmptyCommentAndReadsBack) {
    MessageCatcher messages;
    const TempFolder tmp;
    const fs::path folder = tmp.Path();
    const fs::path defaults = CopyFixture(folder, "default.vxC");
    const fs::path user = folder / "user.vxC";
    // The header numbers 7, 8 and 9, an old comment, and one destination, Server0, with IOTNUM=3.
    WriteBytes(user, "7\n8\n9\nComment=old comment\n\nSettings\nSwitch\nServer0\nNAME=A\nIOTNUM=3\n");
    CProfileManager manager;
    ASSERT_EQ(manager.LoadSettings(user.c_str(), defaults.c_str()), 1);
    ASSERT_EQ(manager.m_destinations.GetSize(), 1);
    manager.m_currentSettings.m_nDirect = 1;
    EXPECT_EQ(manager.SaveSettingsFile(user.c_str(), {"PG_NUMBR"}, 1), 1);
    const std::string text = ReadBytes(user);
    // The first 24 characters: the header rewritten as 2, 20 and 0, an empty Comment line, then
    // the first option key.
    EXPECT_EQ(text.substr(0, 24), "2\n20\n0\nComment=\nPG_NUMBR");

    CProfileManager again;
    ASSERT_EQ(again.LoadSettings(user.c_str(), defaults.c_str()), 1);
    EXPECT_EQ(again.m_currentSettings.m_nDirect, 1);
    ASSERT_EQ(again.m_destinations.GetSize(), 1);
    // The destination's IOTNUM of 3 survives the save as its printer count.
    EXPECT_EQ(again.m_destinations[0].GetPrinterCount(), 3);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST(ProfileManager, MalformedFilesGetAClearMessageAndStayUntouched) {
    const struct {
        const char* fixture;
        int result;
        // Result 0 means the file was refused and the message carries an error icon. Result 1
        // means it was partly read and the message carries a warning. In both cases, issue lines
        // follow the first line of the message.
        const char* message; // after the path line
    } cases[] = {
        {"empty.vxC", 0, "\n先頭の2行に番号がありません。"},
        {"one_line.vxC", 0, "\n先頭の2行に番号がありません。"},
        {"bad_header.vxC", 0, "\n1行目: 先頭の番号が数字ではありません。"},
        {"invalid_cp932.vxC", 1, "\n7行目: 「JOBNAME」にシフトJISではない文字があります。"},
        {"missing_sections.vxC", 1, "\n「Settings」セクションがありません。\n「Switch」セクションがありません。"},
        {"unknown_destination_keys.vxC", 1,
         "\n10行目: 不明な項目「COLOR」を無視しました。\n12行目: 不明な項目「PASSWD」を無視しました。"},
    };
    const TempFolder tmp;
    const fs::path folder = tmp.Path();
    const fs::path defaults = CopyFixture(folder, "default.vxC");
    for (const auto& c : cases) {
        MessageCatcher messages;
        const fs::path user = CopyFixture(folder, c.fixture);
        const std::string before = ReadBytes(user);
        // Comparing both the bytes and the write time shows that loading never rewrites the file.
        const auto stamp = fs::last_write_time(user);
        CProfileManager manager;
        EXPECT_EQ(manager.LoadSettings(user.c_str(), defaults.c_str()), c.result) << c.fixture;
        ASSERT_EQ(messages.Texts().size(), 1u) << c.fixture;
        const std::string head =
            c.result ? "設定ファイル（%s）の一部を読み込めませんでした。\n読み込めなかった内容は無視しました。"
                     : "設定ファイル（%s）を読み込めませんでした。\nファイルは変更していません。";
        std::string expected = Sjis(head.c_str());
        // The headline's %s is replaced by the file's path.
        expected.replace(expected.find("%s"), 2, user.string());
        EXPECT_EQ(messages.Texts()[0], expected + Sjis(c.message)) << c.fixture;
        EXPECT_EQ(messages.Icons()[0], UINT(c.result ? MB_ICONWARNING : MB_ICONERROR)) << c.fixture;
        EXPECT_EQ(ReadBytes(user), before) << c.fixture;
        EXPECT_EQ(fs::last_write_time(user), stamp) << c.fixture;
        if (c.result == 0) {
            // Refused: the defaults apply, nothing of the file is taken.
            EXPECT_EQ(manager.m_currentSettings.GetProfileName().str(), "base") << c.fixture;
            EXPECT_EQ(manager.m_destinations.GetSize(), 0) << c.fixture;
        }
    }
}

TEST(ProfileManager, OverlongLinesAreCutAndReported) {
    const TempFolder tmp;
    const fs::path folder = tmp.Path();
    const fs::path defaults = CopyFixture(folder, "default.vxC");
    // Each case puts a 1 MiB line at a different point. Lines after the header are cut and the
    // file is still read, while an overlong first line fails as a bad header and the file is
    // refused.
    const std::string megabyte(1 << 20, 'x');
    const struct {
        const char* name;
        std::string text;
        int result;
        SettingsFileIssueKind kind;
    } cases[] = {
        {"1 MB job name", "2\n20\n0\nComment=\n\nSettings\nJOBNAME=" + megabyte + "\nSwitch\n", 1,
         SettingsFileIssueKind::LineCut},
        {"1 MB option value", "2\n20\n0\nComment=\nPG_RTEXT=" + megabyte + "\t\t\nSettings\nSwitch\n", 1,
         SettingsFileIssueKind::LineCut},
        {"1 MB first line", megabyte + "\n20\n", 0, SettingsFileIssueKind::BadHeader},
        {"1 MB comment", "2\n20\nComment=" + megabyte + "\n\nSettings\nSwitch\n", 1, SettingsFileIssueKind::LineCut},
    };
    for (const auto& c : cases) {
        MessageCatcher messages;
        const fs::path user = folder / "long.vxC";
        WriteBytes(user, c.text);
        CProfileManager manager;
        EXPECT_EQ(manager.LoadSettings(user.c_str(), defaults.c_str()), c.result) << c.name;
        EXPECT_TRUE(manager.GetUserFileReport().Has(c.kind)) << c.name;
        EXPECT_EQ(messages.Texts().size(), 1u) << c.name;
        EXPECT_EQ(ReadBytes(user), c.text) << c.name;
        // The job name buffer holds at most 255 characters, however long the line was.
        EXPECT_LE(std::strlen(manager.m_currentSettings.m_szJobName), 255u);
    }
}

TEST(ProfileManager, SingletonIsCreatedOnceAndReleased) {
    CProfileManager* first = CProfileManager::GetInstance();
    EXPECT_EQ(CProfileManager::GetInstance(), first);
    CProfileManager::ReleaseInstance();
    // A second call to GetInstance after the release must still give an instance.
    CProfileManager::ReleaseInstance(); // a second release is harmless
    CProfileManager* second = CProfileManager::GetInstance();
    EXPECT_NE(second, nullptr);
    CProfileManager::ReleaseInstance();
}
