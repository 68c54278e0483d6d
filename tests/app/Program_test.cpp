// HV_Varnex run whole, headless: the scripted driver is the user of every window it shows.

#include "AppTestSupport.h"

#include "app/FileInputDlg.h"
#include "app/PrintOptionSettingSheet.h"
#include "platform/base/files.h"
#include "platform/shell/droplist.h"
#include "resources/VarnexDialogs_JobWindow.h"

#include <sys/stat.h>

using app_test::ProgramTest;
using app_test::RecordingApp;
using hv::ui::ScriptedWindow;

namespace {

// Scripted answers for the job window: accept, cancel, or tick the same-settings box so one answer
// covers every file.
const auto kOk = [](ScriptedWindow& w) { w.Click(IDOK); };
const auto kCancel = [](ScriptedWindow& w) { w.Click(IDCANCEL); };
const auto kOkForAll = [](ScriptedWindow& w) {
    w.SetCheck(varnex::IDC_JOB_SAME_SETTINGS, BST_CHECKED);
    w.Click(IDOK);
};

// Gives the permission bits of a path, or 0 when stat fails.
unsigned Mode(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
}

} // namespace

TEST_F(ProgramTest, StartedWithFilesSendsThemAllWithTheSameSettingsAndEnds) {
    WriteUserFileWithDestination();
    const std::string a = Doc("a.ps"), b = Doc("b.pdf", "%PDF-1.4\n");
    // Only one job-window handler is registered. Ticking same settings there must lead to a single
    // sending of both files with no further job window.
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(varnex::IDC_PANEL_FILE_NAME), "a.ps");
        EXPECT_EQ(app_test::Utf8(CString(GetVarnexApp()->m_pszAppName)), "Varnex ZT-PW4410シリーズ");
        kOkForAll(w);
    });
    EXPECT_EQ(Run({a, b}), 0);
    ASSERT_EQ(app.sends.size(), 1u);
    EXPECT_EQ(app.sends[0].sameSettings, 1);
    EXPECT_EQ(app.sends[0].files, (std::vector<std::string>{a, b}));
    EXPECT_TRUE(ui.MessageBoxes().empty());
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST_F(ProgramTest, WithoutSameSettingsEachFileGetsTheJobWindowWithTheLoadedSettings) {
    WriteUserFileWithDestination("Settings\nJOBNAME=loaded\n");
    const std::string a = Doc("a.ps"), b = Doc("b.ps");
    // The job window's edits reach the first sending only; the second starts from the loaded settings.
    app.onSend = [](RecordingApp& self, int) {
        self.m_currentSettings.SetJobName("edited");
        self.m_fileList.RemoveAt(0);
        return TRUE;
    };
    ui.OnPropertySheet(kOk);
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(varnex::IDC_PANEL_FILE_NAME), "b.ps");
        // The second job window must see the job name loaded from the user file, not the edit made
        // during the first sending.
        EXPECT_STREQ(GetVarnexApp()->m_currentSettings.m_szJobName, "loaded");
        w.Click(IDOK);
    });
    Run({a, b});
    ASSERT_EQ(app.sends.size(), 2u);
    EXPECT_EQ(app.sends[0].files, (std::vector<std::string>{a, b}));
    EXPECT_EQ(app.sends[1].files, (std::vector<std::string>{b}));
    EXPECT_EQ(app.sends[1].jobName, "loaded");
    EXPECT_TRUE(ui.AllStepsUsed());
}

// The document was not sent: the exit status says so.
TEST_F(ProgramTest, JobWindowCancelledEndsAProgramStartedWithFiles) {
    ui.OnPropertySheet(kCancel);
    EXPECT_EQ(Run({Doc("a.ps")}), CVarnexApp::kExitDocumentsNotSent);
    EXPECT_TRUE(app.sends.empty());
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST_F(ProgramTest, CancelledSendingKeepsTheEditsAndReopensTheJobWindowForTheSameFile) {
    WriteUserFileWithDestination();
    const std::string a = Doc("a.ps");
    // A FALSE return from the sending counts as cancelled. The job window then reopens for the
    // same file and keeps the edited job name.
    app.onSend = [](RecordingApp& self, int) {
        self.m_currentSettings.SetJobName("edited");
        return FALSE;
    };
    ui.OnPropertySheet(kOk);
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(varnex::IDC_PANEL_FILE_NAME), "a.ps");
        EXPECT_STREQ(GetVarnexApp()->m_currentSettings.m_szJobName, "edited");
        w.Click(IDCANCEL);
    });
    Run({a});
    EXPECT_EQ(app.sends.size(), 1u);
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST_F(ProgramTest, StartedEmptyShowsTheStartWindowWhoseExitEndsTheProgram) {
    ui.OnDialog(IDD_FILE_INPUT, [](ScriptedWindow& w) {
        char caption[128] = {};
        GetWindowText(w.Handle(), caption, sizeof caption);
        EXPECT_EQ(app_test::Utf8(caption), "Varnex ZT-PW4410シリーズ");
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(Run({}), 0);
    EXPECT_TRUE(app.sends.empty());
    EXPECT_TRUE(ui.MessageBoxes().empty());
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST_F(ProgramTest, StartedEmptyReturnsToTheStartWindowWithSettingsReadAgain) {
    WriteUserFileWithDestination("Settings\nJOBNAME=first\n");
    const std::string a = Doc("a.ps"), b = Doc("b.ps");
    // Three start windows follow each other: the first drops two files, the second checks the
    // reread settings after the sending, and the third is cancelled to end the program.
    ui.OnDialog(IDD_FILE_INPUT, [&](ScriptedWindow& w) { w.DropFiles({a, b}); });
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        // Changed on disk while the program runs: read again when the start window returns.
        WriteUserFileWithDestination("Settings\nJOBNAME=second\n");
        kOkForAll(w);
    });
    ui.OnDialog(IDD_FILE_INPUT, [&](ScriptedWindow& w) {
        EXPECT_STREQ(GetVarnexApp()->m_currentSettings.m_szJobName, "second");
        w.DropFiles({a});
    });
    // Cancelling this job window returns to the start window instead of ending the program.
    ui.OnPropertySheet(kCancel);
    ui.OnDialog(IDD_FILE_INPUT, kCancel);
    Run({});
    ASSERT_EQ(app.sends.size(), 1u);
    EXPECT_EQ(app.sends[0].files, (std::vector<std::string>{a, b}));
    EXPECT_EQ(app.sends[0].jobName, "first");
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST_F(ProgramTest, DirectSendsWithoutTheJobWindow) {
    // DIRECT=1 in the Switch section sends at once. No job-window handler is registered, and both
    // files go out in one sending.
    WriteUserFile("Settings\nDEFAULT=0\nSwitch\nDIRECT=1\nORDER=1\n");
    const std::string a = Doc("a.ps"), b = Doc("b.ps");
    EXPECT_EQ(Run({a, b}), 0);
    ASSERT_EQ(app.sends.size(), 1u);
    EXPECT_EQ(app.sends[0].sameSettings, 1);
    EXPECT_EQ(app.sends[0].files, (std::vector<std::string>{a, b}));
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

TEST_F(ProgramTest, DirectSendingCancelledEmptiesTheListAndEnds) {
    WriteUserFile("Switch\nDIRECT=1\nORDER=1\n");
    // In direct mode a cancelled sending empties the file list and ends the program instead of
    // showing any window.
    app.onSend = [](RecordingApp&, int) { return FALSE; };
    Run({Doc("a.ps"), Doc("b.ps")});
    EXPECT_EQ(app.sends.size(), 1u);
    EXPECT_EQ(GetVarnexApp()->m_fileList.GetSize(), 0);
}

TEST_F(ProgramTest, MissingDefaultFileIsReportedAndEndsBeforeAnyWindow) {
    // Without the default file, startup stops with one error box before any window and reports the
    // documents as not sent.
    std::filesystem::remove(tmp / "bin/default.vxC");
    EXPECT_EQ(Run({Doc("a.ps")}), CVarnexApp::kExitDocumentsNotSent);
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(),
              "デフォルトファイルが存在しません。\n[" + (tmp / "bin/default.vxC") + "]\nファイルを確認してください。");
    EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONERROR));
    EXPECT_EQ(ui.MessageBoxes()[0].CaptionUtf8(), "Varnex ZT-PW4410シリーズ");
    EXPECT_TRUE(app.sends.empty());
    // A folder of that name is no default file either.
    std::filesystem::create_directories(tmp / "bin/default.vxC");
    RecordingApp again;
    EXPECT_EQ(Run({Doc("a.ps")}), CVarnexApp::kExitDocumentsNotSent);
    EXPECT_EQ(ui.MessageBoxes().size(), 2u);
}

TEST_F(ProgramTest, AnUnknownNameAmongFilesIsReportedOnceAndTheOthersGoOn) {
    WriteUserFileWithDestination();
    // The missing path gets one error box, and only the existing file reaches the sending.
    const std::string a = Doc("a.ps"), missing = tmp / "docs/missing.ps";
    ui.OnPropertySheet(kOk);
    Run({a, missing});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{missing + " が見つかりませんでした"});
    EXPECT_EQ(ui.MessageBoxes().at(0).Icon(), UINT(MB_ICONERROR));
    ASSERT_EQ(app.sends.size(), 1u);
    EXPECT_EQ(app.sends[0].files, std::vector<std::string>{a});
}

TEST_F(ProgramTest, ManyUnknownNamesAreListedUpToTheLimitAndCounted) {
    std::vector<std::string> names;
    std::string expected;
    // None of the 120 names exists. The message joins the first names with the separator, leaves
    // out the 120th name and ends with the total count.
    for (int i = 0; i < 120; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "zq%06d", i);
        names.push_back(tmp / ("docs/" + std::string(name)));
    }
    // With no file left, the start window appears and is cancelled.
    ui.OnDialog(IDD_FILE_INPUT, kCancel);
    Run(names);
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    const std::string text = ui.MessageBoxes()[0].TextUtf8();
    EXPECT_NE(text.find(names[0] + "、" + names[1] + "、"), std::string::npos);
    EXPECT_EQ(text.find(names[119]), std::string::npos);
    EXPECT_NE(text.find(" ...(120 files) が見つかりませんでした"), std::string::npos) << text;
}

TEST_F(ProgramTest, SettingsFolderNameFollowsTheVersionAndTheCodePage) {
    const struct {
        UINT codePage;
        const char* last;
    } cases[] = {{932, "70"}, {1252, "70E"}, {936, "70C"}};
    for (const auto& c : cases) {
        hv::SetAnsiCodePage(c.codePage);
        hv::ui::ScriptedDriver user;
        user.OnDialog(IDD_FILE_INPUT, kCancel);
        RecordingApp program;
        Run({});
        const std::string folder = tmp / "home/.local/share/Halvern/Tarnet/ZT-PW4410/" + c.last;
        EXPECT_EQ(std::string(program.m_pszProfileName), folder + "/HV_Varnex.INI") << c.codePage;
        EXPECT_EQ(program.m_strUserFilePath.str(), folder + "/HV_Varnex.vxC") << c.codePage;
        EXPECT_EQ(program.m_strDefaultFilePath.str(), tmp / "bin/default.vxC");
        EXPECT_EQ(program.m_nSettingsFolder, 1);
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << c.codePage;
        EXPECT_TRUE(user.AllStepsUsed());
    }
}

TEST_F(ProgramTest, DownloadFoldersLieBelowTheDocumentsFolder) {
    // Startup creates the profile and spot-color folders below the Documents folder, including
    // SpotColor/User.
    ui.OnDialog(IDD_FILE_INPUT, kCancel);
    Run({});
    const std::string base = tmp / "home/Documents/Halvern/Tarnet/ZT-PW4410";
    EXPECT_EQ(app.m_strProfileFolder.str(), base + "/profile");
    EXPECT_EQ(app.m_strSpotColorFolder.str(), base + "/SpotColor");
    EXPECT_EQ(app.m_strUserSpotColorFolder.str(), base + "/SpotColor/User");
    EXPECT_TRUE(std::filesystem::is_directory(base + "/SpotColor/User"));
    EXPECT_TRUE(std::filesystem::is_directory(base + "/profile"));
}

TEST_F(ProgramTest, WithoutTheSettingsFolderAMissingUserFileIsReported) {
    // Under this OS version the INI lies beside the binary, m_nSettingsFolder is 0, and the
    // missing user file is reported in a box with no icon.
    hv::SetOsVersion(5, 1);
    ui.OnDialog(IDD_FILE_INPUT, kCancel);
    Run({});
    EXPECT_EQ(std::string(app.m_pszProfileName), tmp / "bin/HV_Varnex.INI");
    EXPECT_EQ(app.m_nSettingsFolder, 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Varnex設定ファイル（" + (tmp / "bin/HV_Varnex.vxC") +
                                                   "）が見つかりません。デフォルト設定を適用します。"});
    EXPECT_EQ(ui.MessageBoxes().at(0).Icon(), 0u);
}

TEST_F(ProgramTest, TheUserFileAddsItsDestinationsToTheDefaults) {
    // The Server0 section gives the only destination, found by its name together with its address.
    WriteUserFile("Settings\nNAME=Office\nServer0\nNAME=Office\nADDRESS=10.0.0.7\nIOTNUM=1\n");
    ui.OnPropertySheet([](ScriptedWindow& w) {
        CVarnexApp* self = GetVarnexApp();
        EXPECT_EQ(self->Destinations().GetSize(), 1);
        CServerInfo office;
        EXPECT_TRUE(self->FindDestination("Office", office));
        EXPECT_EQ(office.GetServerAddress().str(), "10.0.0.7");
        // The default file's options are in place where the user file names none.
        EXPECT_EQ(self->m_currentSettings.m_option.m_block.PG_PPSIZE,
                  self->m_defaultSettings.m_option.m_block.PG_PPSIZE);
        w.Click(IDCANCEL);
    });
    Run({Doc("a.ps")});
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST_F(ProgramTest, SettingSwitchNamesTheUserFile) {
    // The /setting= switch, with a quoted path, replaces the user file path, and the job window
    // shows the job name read from that file.
    const std::string mine = tmp.Write("mine.vxC", "2\n20\n0\nComment=\n\nSettings\nJOBNAME=mine\n");
    ui.OnPropertySheet([](ScriptedWindow& w) {
        EXPECT_STREQ(GetVarnexApp()->m_currentSettings.m_szJobName, "mine");
        w.Click(IDCANCEL);
    });
    Run({"/setting=\"" + mine + "\"", Doc("a.ps")});
    EXPECT_EQ(app.m_strUserFilePath.str(), mine);
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST_F(ProgramTest, FilesThatHoldTheProxyLoginAreTheUsersAlone) {
    WriteUserFile(
        "Server0\nNAME=Office\nADDRESS=10.0.0.7\nPROXY=proxy\nPORT=8080\nUSERNAME=u\nPASSWORD=!!\nIOTNUM=1\n");
    // The user file starts at 0644. After a profile write and a settings save, both the INI and
    // the user file must be at 0600, and the settings folder must lie under the test home folder.
    std::filesystem::permissions(UserFile(), std::filesystem::perms(0644));
    ui.OnPropertySheet([](ScriptedWindow& w) {
        CVarnexApp* self = GetVarnexApp();
        EXPECT_TRUE(self->WriteProfileString("Settings", "FILEPATH", "/tmp"));
        CProfileManager::GetInstance()->SaveSettingsFile(self->m_strUserFilePath, {}, 1);
        w.Click(IDCANCEL);
    });
    Run({Doc("a.ps")});
    EXPECT_EQ(Mode(SettingsFolder() + "/HV_Varnex.INI"), 0600u);
    EXPECT_EQ(Mode(UserFile()), 0600u) << "tightened on the first save";
    EXPECT_EQ(SettingsFolder().rfind(tmp / "home/", 0), 0u) << "in the user's own folder";
}

TEST_F(ProgramTest, LanguageOfTheTextsFollowsTheCodePageAndTheUserLanguage) {
    const struct {
        UINT codePage;
        LANGID language;
        const char* title;
    } cases[] = {
        {932, MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT), "Varnex ZT-PW4410シリーズ"},
        {932, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), "Varnex ZT-PW4410シリーズ"},
        {1252, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), "Varnex ZT-PW4410 Series"},
        {1252, MAKELANGID(LANG_ENGLISH, 0x02), "Varnex ZT-PW4410 Series"},
        {1252, MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT), "Varnex ZT-PW4410シリーズ"},
    };
    for (const auto& c : cases) {
        hv::SetAnsiCodePage(c.codePage);
        hv::SetUiLanguage(c.language);
        hv::ui::ScriptedDriver user;
        user.OnDialog(IDD_FILE_INPUT, kCancel);
        RecordingApp program;
        Run({});
        EXPECT_EQ(app_test::Utf8(CString(program.m_pszAppName)), c.title) << c.codePage << " " << c.language;
    }
}

TEST_F(ProgramTest, DroppedListFileAddsItsFilesAndIsDeleted) {
    WriteUserFileWithDestination();
    const std::string a = Doc("a.ps"), b = Doc("b.pdf", "%PDF-1.4\n");
    std::filesystem::create_directories(tmp / "docs/folder");
    std::string bytes;
    // The list holds a folder and two files. The folder is reported once as not printable, both
    // files go out in one sending, and the list file is deleted afterwards.
    ASSERT_TRUE(hv::shell::BuildIdListArray({tmp / "docs/folder", a, b}, bytes));
    CString list;
    ASSERT_TRUE(hv::shell::WriteDropListFile(bytes, list));
    ui.OnPropertySheet(kOkForAll);
    Run({"/files=\"" + list.str() + "\""});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{tmp / "docs/folder" + " はフォルダです。印刷できません。"});
    EXPECT_EQ(ui.MessageBoxes().at(0).Icon(), UINT(MB_ICONERROR));
    ASSERT_EQ(app.sends.size(), 1u);
    EXPECT_EQ(app.sends[0].files, (std::vector<std::string>{a, b}));
    EXPECT_FALSE(std::filesystem::exists(list.str()));
}

TEST_F(ProgramTest, DamagedListFileIsReportedAddsNothingAndStays) {
    std::string bytes;
    ASSERT_TRUE(hv::shell::BuildIdListArray({Doc("a.ps")}, bytes));
    bytes[0] = char(200); // a count far beyond the file
    CString list;
    ASSERT_TRUE(hv::shell::WriteDropListFile(bytes, list));
    ui.OnDialog(IDD_FILE_INPUT, kCancel);
    // The dash form without quotes is accepted too. The damaged list adds nothing, is reported
    // with an error icon and stays on disk.
    Run({"-files=" + list.str()});
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), "ドロップされたファイルの一覧（" + list.str() +
                                                   "）が壊れているため、ファイルを追加できませんでした。\n"
                                                   "一覧のファイルは削除していません。");
    EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONERROR));
    EXPECT_TRUE(app.sends.empty());
    EXPECT_TRUE(std::filesystem::exists(list.str()));
}

TEST_F(ProgramTest, ListFileOutsideTheTemporaryFolderOrOtherwiseNamedIsReadButNotDeleted) {
    const std::string a = Doc("a.ps");
    std::string bytes;
    ASSERT_TRUE(hv::shell::BuildIdListArray({a}, bytes));
    // Each place misses one condition for deletion: it lies outside the temp folder, has a name
    // unlike vxC1A.tmp, or has that name with an extra ending. The list is still read, giving one
    // file, and the file stays in place.
    for (const std::string& place : {tmp / "docs/vxC1A.tmp", tmp / "temp/list.bin", tmp / "temp/vxC1A.tmp.keep"}) {
        std::ofstream(place, std::ios::binary) << bytes;
        hv::ui::ScriptedDriver user;
        user.OnPropertySheet(kCancel);
        RecordingApp program;
        Run({"/files=" + place});
        EXPECT_EQ(program.m_fileList.GetSize(), 1) << place;
        EXPECT_TRUE(std::filesystem::exists(place)) << place;
        EXPECT_TRUE(user.AllStepsUsed()) << place;
    }
}

TEST_F(ProgramTest, MissingListFileIsIgnored) {
    ui.OnDialog(IDD_FILE_INPUT, kCancel);
    // A list file that does not exist adds nothing and raises no message. The start window then
    // appears and is cancelled.
    Run({"/files=" + (tmp / "temp/vxC99.tmp")});
    EXPECT_TRUE(ui.MessageBoxes().empty());
}
