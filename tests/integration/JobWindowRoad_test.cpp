// The whole road of a job through the job window: the program started with a PDF, the user at the
// job panel and on an option page, the options arriving at the stand-in print server.

#include "app/VarnexApp.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/base/module.h"
#include "platform/ui/scripted.h"
#include "platform/ui/window.h"
#include "resources/VarnexDialogs_Destinations.h"
#include "resources/VarnexDialogs_JobWindow.h"
#include "resources/VarnexDialogs_Sending.h"
#include "resources/VarnexStrings.h"
#include "settings/ProfileManager.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/SheetPages.h"
#include "tests/comm/CommFixture.h"
#include "tests/sheet/SamplePage.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using hv::ui::ScriptedWindow;

// The sample page stands in the spool page's slot; the page-information file beside the program
// lists it with its items, so that its keys make the option list.
constexpr SheetPageSlot kSlot = SheetPageSlot::Spool;
constexpr int kPageId = 10;

class JobWindowRoadTest : public ::testing::Test {
protected:
    JobWindowRoadTest() {
        fs::create_directories(tmp / "bin");
        fs::create_directories(tmp / "docs");
        fs::create_directories(tmp / "spool");
        fs::copy_file(std::string(HV_SOURCE_DIR) + "/data/default.vxC", tmp / "bin/default.vxC");
        const std::string pages = pagetest::PageInfoFile(kPageId, "出力方法", pagetest::SampleItems());
        for (const char* name : {"bin/POptUI_PageInfo_Drop", "bin/POptUI_PageInfo_Drop_W8"})
            tmp.Write(name, pages);
        hv::SetProgramPathForTesting(CString((tmp / "bin/HV_Varnex").c_str()));
        hv::SetProgramModuleName(varnex::kModuleName);
        SetSheetPageFactory(kSlot, [](const SheetPageSlotInfo&) -> std::unique_ptr<CPrintOptionPropPage> {
            return std::make_unique<pagetest::CSamplePage>();
        });
        hv::printserver::Options options;
        options.spool = tmp / "spool";
        server = hv::test::StartStandIn(options);
    }
    ~JobWindowRoadTest() override {
        SetSheetPageFactory(kSlot, nullptr);
        DeletePageInfoTable();
        CProfileManager::ReleaseInstance();
        hv::ui::ResetWindowTableForTesting();
        hv::SetProgramPathForTesting(CString());
    }

    // A settings file with two destinations, the second on the stand-in server, and the first chosen.
    std::string Settings(const std::string& name = "settings.vxC") {
        return tmp.Write(name,
                         "2\n20\n0\nComment=\nPG_NUMBR=1\t\t\nSettings\nDEFAULT=0\nNAME=Nowhere\nSwitch\nDIRECT=0\n"
                         "ORDER=1\nServer0\nNAME=Nowhere\nADDRESS=127.0.0.1\nPRINTER=ZT-PW4410-1\nIOTNUM=1\n"
                         "Server1\nNAME=Demo\nADDRESS=" +
                             server->GetOptions().address + "\nPRINTER=ZT-PW4410-1\nIOTNUM=1\n");
    }
    std::string Pdf() { return tmp.Write("docs/a.pdf", "%PDF-1.4\n" + std::string(2000, 'x')); }

    int Run(const std::vector<std::string>& arguments, bool sends = true) {
        if (sends)
            ui.OnDialog(varnex::IDD_PROGRESS).Repeat();
        std::vector<std::string> argv{tmp / "bin/HV_Varnex"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return Main(argv);
    }
    // The program's main on a full command line.
    static int Main(std::vector<std::string> argv) {
        std::vector<char*> pointers;
        for (std::string& a : argv)
            pointers.push_back(a.data());
        pointers.push_back(nullptr);
        return AfxWinMain(int(argv.size()), pointers.data());
    }
    // Copies: the server's log is handed out by value.
    std::vector<hv::printserver::LogEntry> Starts() const {
        std::vector<hv::printserver::LogEntry> starts;
        for (const auto& entry : server->Log())
            if (entry.command == "QR_START")
                starts.push_back(entry);
        return starts;
    }

    hv::testing::TempFolder tmp;
    hv::ui::ScriptedDriver ui;
    std::unique_ptr<hv::printserver::PrintServer> server;
};

TEST_F(JobWindowRoadTest, AnOptionChangedOnAPageReachesTheServerWithTheChosenDestination) {
    ASSERT_TRUE(server);
    CVarnexApp app;
    ui.OnPropertySheet([](ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(varnex::IDC_PANEL_FILE_NAME), "a.pdf");
        EXPECT_EQ(w.TextUtf8(varnex::IDC_PANEL_TYPE), "PDF");
        EXPECT_EQ(w.TextUtf8(varnex::IDC_PANEL_SIZE), "2.0 KB");
        EXPECT_EQ(w.TextUtf8(varnex::IDC_PANEL_DESTINATION), "Nowhere");
        w.SelectText(varnex::IDC_PANEL_DESTINATION, "Demo");
        w.SetText(pagetest::kCopies, "7");
        w.Click(IDOK);
    });
    EXPECT_EQ(Run({"/Setting=" + Settings(), Pdf()}), 0);
    const auto starts = Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].Field("PG_NUMBR"), "7");
    EXPECT_TRUE(ui.MessageBoxes().empty());
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST_F(JobWindowRoadTest, CancelSendsNothingAndStoresNothing) {
    ASSERT_TRUE(server);
    CVarnexApp app;
    const std::string settings = Settings();
    const std::string before = hv::testing::ReadBytes(settings);
    ui.OnPropertySheet([](ScriptedWindow& w) {
        w.SelectText(varnex::IDC_PANEL_DESTINATION, "Demo");
        w.SetText(pagetest::kCopies, "7");
        w.Click(IDCANCEL);
    });
    // The document was not sent: the exit status says so.
    EXPECT_EQ(Run({"/Setting=" + settings, Pdf()}, false), CVarnexApp::kExitDocumentsNotSent);
    EXPECT_TRUE(server->Log().empty());
    EXPECT_EQ(hv::testing::ReadBytes(settings), before);
    EXPECT_TRUE(ui.AllStepsUsed());
}

// Symptom: a document removed after the job window had opened went out as three requests and came back
// as "ネットワーク異常が発生しました。". It is told as not found, before any request.
TEST_F(JobWindowRoadTest, ADocumentRemovedBeforePrintIsToldAsNotFoundWithoutARequest) {
    ASSERT_TRUE(server);
    CVarnexApp app;
    const std::string pdf = Pdf();
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        w.SelectText(varnex::IDC_PANEL_DESTINATION, "Demo");
        fs::remove(pdf);
        w.Click(IDOK);
    });
    EXPECT_EQ(Run({"/Setting=" + Settings(), pdf}, false), CVarnexApp::kExitDocumentsNotSent);
    EXPECT_TRUE(server->Log().empty());
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), pdf + " が見つかりません。");
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST_F(JobWindowRoadTest, SettingsSavedFromTheWindowAreReadBackAtTheNextStart) {
    ASSERT_TRUE(server);
    const std::string settings = Settings();
    const std::string favourite = tmp / "docs/favourite.vxC";
    {
        CVarnexApp app;
        ui.AnswerFileDialog({favourite});
        ui.OnPropertySheet([](ScriptedWindow& w) {
            w.SelectText(varnex::IDC_PANEL_DESTINATION, "Demo");
            w.SetText(pagetest::kCopies, "5");
            w.Click(varnex::IDC_JOB_SETTINGS_FILE);
            w.SetText(pagetest::kCopies, "4");
            w.Click(varnex::IDC_JOB_SAVE_SETTINGS);
            w.Click(IDCANCEL);
        });
        Run({"/Setting=" + settings, Pdf()}, false);
        EXPECT_TRUE(server->Log().empty());
        EXPECT_TRUE(ui.AllStepsUsed());
    }
    CProfileManager::ReleaseInstance();
    DeletePageInfoTable();
    hv::ui::ResetWindowTableForTesting();
    for (const auto& run : {std::pair{favourite, "5"}, std::pair{settings, "4"}}) {
        const auto& file = run.first;
        const char* const title = run.second;
        hv::ui::ScriptedDriver user;
        user.OnDialog(varnex::IDD_PROGRESS).Repeat();
        user.OnPropertySheet([&, title = std::string(title)](ScriptedWindow& w) {
            EXPECT_EQ(w.TextUtf8(varnex::IDC_PANEL_DESTINATION), "Demo") << file;
            EXPECT_EQ(w.TextUtf8(pagetest::kCopies), title) << file;
            w.Click(IDOK);
        });
        CVarnexApp app;
        Main({tmp / "bin/HV_Varnex", "/Setting=" + file, Pdf()});
        const auto starts = Starts();
        ASSERT_FALSE(starts.empty());
        EXPECT_EQ(starts.back().Field("PG_NUMBR"), title) << file;
        CProfileManager::ReleaseInstance();
        DeletePageInfoTable();
        hv::ui::ResetWindowTableForTesting();
    }
}

// Symptom: "設定ファイルの作成" saved over the program's own settings file with "設定ウィンドウを出さずに印刷"
// ticked, and every later start sent at once without the job window.
TEST_F(JobWindowRoadTest, CreatingASettingsFileLeavesTheProgramsOwnFileAlone) {
    ASSERT_TRUE(server);
    // A first start finds where the program's own settings file lies; it then holds the destinations.
    std::string own;
    {
        CVarnexApp app;
        hv::ui::ScriptedDriver user;
        user.OnPropertySheet([&](ScriptedWindow& w) {
            own = hv::ToOsPath(GetVarnexApp()->m_strOwnSettingsFilePath.view());
            w.Click(IDCANCEL);
        });
        Main({tmp / "bin/HV_Varnex", Pdf()});
    }
    ASSERT_FALSE(own.empty());
    CProfileManager::ReleaseInstance();
    DeletePageInfoTable();
    hv::ui::ResetWindowTableForTesting();
    fs::create_directories(fs::path(own).parent_path());
    fs::copy_file(Settings(), own, fs::copy_options::overwrite_existing);
    const std::string before = hv::testing::ReadBytes(own);

    const std::string direct = tmp / "docs/direct.vxC";
    CVarnexApp app;
    ui.AnswerFileDialog({own}, 0, [](ScriptedWindow& e) {
        if (e.Check(varnex::IDC_KWDSAVE_DIRECT) != BST_CHECKED)
            e.Click(varnex::IDC_KWDSAVE_DIRECT);
    });
    ui.AnswerFileDialog({direct});
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        w.Click(varnex::IDC_JOB_SETTINGS_FILE);
        w.Click(IDCANCEL);
    });
    Run({Pdf()}, false);
    EXPECT_TRUE(ui.AllStepsUsed());
    EXPECT_EQ(hv::testing::ReadBytes(own), before);
    EXPECT_NE(hv::testing::ReadBytes(direct).find("DIRECT=1"), std::string::npos);
    // The refusal comes before any question whether to overwrite the file, and alone.
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    const std::string text = ui.MessageBoxes()[0].TextUtf8();
    EXPECT_EQ(text.rfind(own + " は起動時に読み込まれる設定ファイル", 0), 0u) << text;
}

// Symptom: with no destination name stored, the panel selected the second destination (a prefix search
// with an empty name that starts after the first entry) and the job went to a printer the user never
// chose; a stored "AB" selected "ABC" in the same way.
TEST_F(JobWindowRoadTest, ThePanelSelectsTheStoredDestinationByOneRuleAndTheJobGoesThere) {
    ASSERT_TRUE(server);
    hv::printserver::Options options;
    fs::create_directories(tmp / "spool2");
    options.spool = tmp / "spool2";
    const std::unique_ptr<hv::printserver::PrintServer> other = hv::test::StartStandIn(options);
    ASSERT_TRUE(other);
    hv::printserver::PrintServer* servers[] = {server.get(), other.get()};
    auto jobsAt = [](hv::printserver::PrintServer& s) {
        int count = 0;
        for (const auto& entry : s.Log())
            count += entry.command == "QR_START" ? 1 : 0;
        return count;
    };
    const struct {
        const char* name;
        const char* stored;
        std::vector<std::pair<std::string, int>> destinations; // name and the server it sends to
        const char* selected;                                  // the panel's entry when it opens
        const char* pick;                                      // what the user selects then
        int server;                                            // the server that receives the job
    } kCases[] = {
        {"empty name", "", {{"Office", 0}, {"Home", 1}}, "", "Home", 1},
        {"exact", "Home", {{"Office", 0}, {"Home", 1}}, "Home", nullptr, 1},
        {"prefix only", "hom", {{"Office", 0}, {"Home", 1}}, "Home", nullptr, 1},
        {"exact and a longer name sharing the prefix", "AB", {{"AB", 0}, {"ABC", 1}}, "AB", nullptr, 0},
        {"the longer name", "ABC", {{"AB", 0}, {"ABC", 1}}, "ABC", nullptr, 1},
        {"two destinations, the first stored", "Office", {{"Office", 0}, {"Home", 1}}, "Office", nullptr, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string text = "2\n20\n0\nComment=\nPG_NUMBR=1\t\t\nSettings\nDEFAULT=0\n";
        if (*c.stored)
            text += std::string("NAME=") + c.stored + "\n";
        text += "Switch\nDIRECT=0\nORDER=1\n";
        for (std::size_t i = 0; i < c.destinations.size(); ++i)
            text += "Server" + std::to_string(i) + "\nNAME=" + c.destinations[i].first +
                    "\nADDRESS=" + servers[c.destinations[i].second]->GetOptions().address +
                    "\nPRINTER=ZT-PW4410-1\nIOTNUM=1\n";
        const std::string settings = tmp.Write("choice.vxC", text);
        const int before[] = {jobsAt(*servers[0]), jobsAt(*servers[1])};

        hv::ui::ScriptedDriver user;
        user.OnDialog(varnex::IDD_PROGRESS).Repeat();
        std::string shown;
        bool okAtFirst = false, okAfterPick = false;
        user.OnPropertySheet([&](ScriptedWindow& w) {
            shown = w.TextUtf8(varnex::IDC_PANEL_DESTINATION);
            okAtFirst = ::IsWindowEnabled(w.Item(IDOK)) != FALSE;
            if (c.pick) {
                w.SelectText(varnex::IDC_PANEL_DESTINATION, c.pick);
                okAfterPick = ::IsWindowEnabled(w.Item(IDOK)) != FALSE;
            }
            w.Click(IDOK);
        });
        {
            CVarnexApp app;
            EXPECT_EQ(Main({tmp / "bin/HV_Varnex", "/Setting=" + settings, Pdf()}), 0);
        }
        EXPECT_EQ(shown, c.selected);
        EXPECT_EQ(okAtFirst, c.pick == nullptr) << "OK waits for a destination";
        if (c.pick) {
            EXPECT_TRUE(okAfterPick);
        }
        EXPECT_EQ(jobsAt(*servers[c.server]) - before[c.server], 1);
        EXPECT_EQ(jobsAt(*servers[1 - c.server]) - before[1 - c.server], 0);
        EXPECT_TRUE(user.MessageBoxes().empty()) << user.MessageBoxes().front().TextUtf8();
        EXPECT_TRUE(user.AllStepsUsed());
        CProfileManager::ReleaseInstance();
        DeletePageInfoTable();
        hv::ui::ResetWindowTableForTesting();
    }
}

} // namespace
