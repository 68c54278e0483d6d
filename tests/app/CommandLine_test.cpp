// The command line read into the application's lists, without running the program.

#include "AppTestSupport.h"

#include "app/AppFolders.h"
#include "app/CommandLine.h"

#include <filesystem>

using app_test::ProgramTest;

namespace {

// CommandLineTest runs the application's own parser on chosen arguments and reads back its two
// lists as UTF-8. Parse stores each argument through app_test::Sjis as a CString, which is how
// ParseCommandLine receives it. It then lists m_fileList. Unmatched lists m_unmatchedNames, the
// names the parser could not find.
class CommandLineTest : public ProgramTest {
protected:
    // Parses arguments (UTF-8) as the program does; answers the file list (UTF-8).
    std::vector<std::string> Parse(const std::vector<std::string>& arguments) {
        // Cleared first because several tests call Parse in a loop, and arguments left from an
        // earlier call would be parsed again.
        app.m_arguments.clear();
        for (const std::string& a : arguments)
            app.m_arguments.push_back(CString(app_test::Sjis(a)));
        // A fresh CMyCommandLineInfo for each call. The tests never look at it and judge only the
        // application's lists and fields.
        CMyCommandLineInfo info;
        app.ParseCommandLine(info);
        std::vector<std::string> files;
        for (INT_PTR i = 0; i < app.m_fileList.GetSize(); ++i)
            files.push_back(app_test::Utf8(app.m_fileList[i]));
        return files;
    }
    std::vector<std::string> Unmatched() const {
        std::vector<std::string> names;
        for (INT_PTR i = 0; i < app.m_unmatchedNames.GetSize(); ++i)
            names.push_back(app_test::Utf8(app.m_unmatchedNames[i]));
        return names;
    }
};

} // namespace

// A switch that is taken as a switch adds no file. The five spellings cover both lead characters
// and mixed case. The checks after the loop show these switches leave the unmatched list and the
// settings path untouched.
TEST_F(CommandLineTest, SwitchesDirectAndOrderAreAcceptedInAnyCaseAndChangeNothing) {
    for (const char* s : {"/Direct", "-DIRECT", "/order", "-Order", "/dIrEcT"})
        EXPECT_TRUE(Parse({s}).empty()) << s;
    EXPECT_TRUE(Unmatched().empty());
    EXPECT_TRUE(app.m_strUserFilePath.IsEmpty());
}

// The cases cover a quoted value with a space (both quotes go), an unquoted value, a value with
// only an opening quote (that quote goes), and an empty value.
TEST_F(CommandLineTest, SettingSwitchTakesThePathWithoutItsQuotes) {
    const struct {
        const char* argument;
        const char* path;
    } cases[] = {
        {"/Setting=\"/home/u/my settings.vxC\"", "/home/u/my settings.vxC"},
        {"-setting=/home/u/a.vxC", "/home/u/a.vxC"},
        {"/SETTING=\"/home/u/b.vxC", "/home/u/b.vxC"},
        {"/Setting=", ""},
    };
    for (const auto& c : cases) {
        // Reset before each case, so an empty expected path proves that "/Setting=" overwrote the
        // field rather than left it alone.
        app.m_strUserFilePath = "unchanged";
        EXPECT_TRUE(Parse({c.argument}).empty()) << c.argument;
        EXPECT_EQ(app.m_strUserFilePath.str(), c.path) << c.argument;
    }
}

// The working folder is moved to the documents folder so "-a.ps" can be found by name there.
// "-a.ps" and the full path both give a, and both copies are kept. "-nothing" is reported as
// "nothing" without its dash, while "/nothing" is reported whole.
TEST_F(CommandLineTest, OtherSwitchesAreNamesToSearchForAndSlashPathsStayPaths) {
    const std::string a = Doc("a.ps");
    std::filesystem::current_path(tmp / "docs");
    // "-x" is searched as a file named x; "/x" is an absolute path on this platform.
    EXPECT_EQ(Parse({"-a.ps", a, "-nothing", "/nothing"}), (std::vector<std::string>{a, a}));
    EXPECT_EQ(Unmatched(), (std::vector<std::string>{"nothing", "/nothing"}));
}

// The files are created out of order and with mixed case. The expected a, B, c shows the order
// ignores case. d.ps does not fit the pattern and is left out. The link comes last and under its
// own path, not as a's path.
TEST_F(CommandLineTest, WildcardsAddEveryMatchInNameOrder) {
    const std::string c = Doc("c.pdf"), a = Doc("a.pdf"), b = Doc("B.pdf");
    Doc("d.ps");
    std::filesystem::create_symlink(a, tmp / "docs/link.pdf");
    // The matches of a pattern are added as they are, shortcut files included.
    EXPECT_EQ(Parse({tmp / "docs/*.pdf"}), (std::vector<std::string>{a, b, c, tmp / "docs/link.pdf"}));
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

// Named directly, only the link to a file yields an entry, and that entry is the target's path.
// The links to a folder, to the root and to a missing file give nothing, no unmatched name and no
// box. The non-ASCII target name also tests the Sjis/UTF-8 round trip.
TEST_F(CommandLineTest, ShortcutsNamedDirectlyStandForUsableTargetsOnly) {
    const std::string a = Doc("帳票.pdf");
    std::filesystem::create_directories(tmp / "docs/folder");
    std::filesystem::create_symlink(a, tmp / "docs/to-file");
    std::filesystem::create_symlink(tmp / "docs/folder", tmp / "docs/to-folder");
    std::filesystem::create_symlink("/", tmp / "docs/to-root");
    std::filesystem::create_symlink(tmp / "docs/gone.pdf", tmp / "docs/dangling");
    EXPECT_EQ(Parse({tmp / "docs/to-file", tmp / "docs/to-folder", tmp / "docs/to-root", tmp / "docs/dangling"}),
              std::vector<std::string>{a});
    EXPECT_TRUE(Unmatched().empty());
    EXPECT_TRUE(ui.MessageBoxes().empty()) << "unusable targets are skipped silently";
}

// A real folder gets a box with no icon, and parsing still goes on to the next argument, a.
TEST_F(CommandLineTest, FolderNamedOnTheCommandLineIsReportedWithoutIcon) {
    std::filesystem::create_directories(tmp / "docs/folder");
    const std::string a = Doc("a.ps");
    EXPECT_EQ(Parse({tmp / "docs/folder", a}), std::vector<std::string>{a});
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), tmp / "docs/folder" + " はフォルダです。印刷できません。");
    EXPECT_EQ(ui.MessageBoxes()[0].Icon(), 0u);
}

// The existing comment's figures work out as follows. 51 names take 51×8 + 50×2 = 508 bytes. The
// 52nd brings the total to 518, which passes 512, so it is still listed and then the list stops.
// The tail appears only when names were left out or the limit was passed, and it shows the full
// count, 120 for the last case.
TEST_F(CommandLineTest, MissingFilesMessageStopsAfterTheNameThatPassesTheLimit) {
    // Names of 8 bytes with a 2-byte separator: 51 fit in 512 bytes, the 52nd passes the limit.
    const struct {
        int count;
        int listed;
        const char* tail;
    } cases[] = {{1, 1, ""}, {51, 51, ""}, {52, 52, " ...(52 files)"}, {120, 52, " ...(120 files)"}};
    for (const auto& c : cases) {
        // A new driver for each case, so exactly one box is expected per case.
        hv::ui::ScriptedDriver user;
        // Cleared so the names of the previous case are not shown again.
        app.m_unmatchedNames.RemoveAll();
        std::string names;
        for (int i = 0; i < c.count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "name%04d", i);
            app.AddUnmatchedName(name);
            if (i < c.listed)
                names += (i ? "、" : "") + std::string(name);
        }
        app.ShowMissingFiles();
        ASSERT_EQ(user.MessageBoxes().size(), 1u) << c.count;
        EXPECT_EQ(user.MessageBoxes()[0].TextUtf8(), names + c.tail + " が見つかりませんでした") << c.count;
        EXPECT_EQ(user.MessageBoxes()[0].Icon(), UINT(MB_ICONERROR));
    }
}

// The first two numbers are joined with no separator: "12.3.4" gives "12" and "3", that is "123".
// Spaces, dots and commas around the numbers are ignored. A single number stands alone, and an
// empty version gives an empty name.
TEST(AppFolders, VersionFolderIsTheFirstTwoNumbers) {
    const struct {
        const char* version;
        const char* folder;
    } cases[] = {{"7. 0. 0. 22", "70"},
                 {"7,0,0,22", "70"},
                 {"7.0.0.22", "70"},
                 {"12.3.4", "123"},
                 {"  8 .1", "81"},
                 {"7", "7"},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(VersionFolderName(c.version).str(), c.folder) << c.version;
}

// The backslash in the second argument becomes a slash in the result. Code page 1252 appends E and
// 936 appends C to the version folder, while 932 and 949 append nothing. With an empty version and
// 932, the last segment disappears entirely.
TEST(AppFolders, SettingsFolderTakesTheCodePageLetter) {
    const struct {
        const char* version;
        UINT codePage;
        const char* folder;
    } cases[] = {
        {"7. 0. 0. 22", 932, "/d/Halvern/Tarnet/ZT-PW4410/70"},
        {"7. 0. 0. 22", 1252, "/d/Halvern/Tarnet/ZT-PW4410/70E"},
        {"7. 0. 0. 22", 936, "/d/Halvern/Tarnet/ZT-PW4410/70C"},
        {"7. 0. 0. 22", 949, "/d/Halvern/Tarnet/ZT-PW4410/70"},
        {"", 1252, "/d/Halvern/Tarnet/ZT-PW4410/E"},
        {"", 932, "/d/Halvern/Tarnet/ZT-PW4410"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormSettingsFolder("/d", "Halvern\\Tarnet", c.version, c.codePage).str(), c.folder)
            << c.version << " " << c.codePage;
}
