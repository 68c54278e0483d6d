// HV_Varnex sends to the stand-in print server: the program run whole with the scripted driver as
// its user, the communication library speaking HTTP to a server on a loopback address of the test.

#include "app/PrintOptionSettingSheet.h"
#include "app/VarnexApp.h"
#include "platform/base/cp932.h"
#include "platform/base/module.h"
#include "platform/base/resources.h"
#include "platform/ui/scripted.h"
#include "platform/ui/window.h"
#include "resources/VarnexDialogs_JobWindow.h"
#include "resources/VarnexDialogs_Sending.h"
#include "resources/VarnexStrings.h"
#include "settings/ProfileManager.h"
#include "tests/comm/CommFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using hv::ui::ScriptedWindow;

// Converts a CP932 CString to UTF-8, so the checks can compare dialog values with the UTF-8
// literals written in this file.
std::string Utf8(const CString& text) {
    return cp932::ToUtf8(text.view());
}

// Each test gets a fresh temporary folder with bin, docs and spool. StartServer starts a server
// that spools into spool. Settings writes a settings file pointing at that server's address. Run
// then drives the whole program through AfxWinMain, with the scripted driver answering its
// windows.
class SendingTest : public ::testing::Test {
protected:
    // Copies the default settings and the page-information file into bin, and sets the program
    // path to a file in that same folder.
    SendingTest() {
        fs::create_directories(tmp / "bin");
        fs::create_directories(tmp / "docs");
        fs::create_directories(tmp / "spool");
        fs::copy_file(std::string(HV_SOURCE_DIR) + "/data/default.vxC", tmp / "bin/default.vxC");
        // One source file is copied under both names, so whichever of the two names is looked up
        // yields the same contents.
        for (const char* name : {"POptUI_PageInfo_Drop", "POptUI_PageInfo_Drop_W8"})
            fs::copy_file(std::string(HV_SOURCE_DIR) + "/data/POptUI_PageInfo_Drop",
                          tmp / ("bin/" + std::string(name)));
        hv::SetProgramPathForTesting(CString((tmp / "bin/HV_Varnex").c_str()));
        hv::SetProgramModuleName(varnex::kModuleName);
    }
    // Undoes the constructor's process-wide state (profile singleton, window table, program path)
    // so that the next test starts from nothing.
    ~SendingTest() override {
        CProfileManager::ReleaseInstance();
        hv::ui::ResetWindowTableForTesting();
        hv::SetProgramPathForTesting(CString());
    }

    // Each fault text, such as "QR_IMAGE#2:delay=300", is parsed before the server starts. A text
    // that does not parse fails the test with the parser's error. Because ASSERT returns only from
    // this helper, the test itself keeps running, with server left empty.
    void StartServer(std::vector<std::string> faults = {}) {
        hv::printserver::Options options;
        options.spool = tmp / "spool";
        for (const std::string& text : faults) {
            hv::printserver::Fault fault;
            std::string error;
            ASSERT_TRUE(hv::printserver::ParseFault(text, fault, error)) << error;
            options.faults.push_back(fault);
        }
        server = hv::test::StartStandIn(options);
        ASSERT_TRUE(server);
    }

    // A settings file with the destination "Demo" on the stand-in server and the given lines.
    std::string Settings(const std::string& lines, const std::string& printer = "ZT-PW4410-1",
                         const std::string& destinationName = "Demo") {
        // Falls back to a loopback address when no server has started, so the file can still be
        // written.
        const std::string address = server ? server->GetOptions().address : "127.0.0.1";
        // The caller's lines go between the destination's NAME and the Server0 section. For
        // example, Direct() yields "NAME=Demo\nSwitch\nDIRECT=1\nORDER=1\nServer0\n…". A
        // destinationName other than "Demo" names a destination that has no server entry.
        return tmp.Write("settings.vxC", "2\n20\n0\nComment=\nPG_NUMBR=1\t\t\nSettings\nDEFAULT=0\nNAME=" +
                                             destinationName + "\n" + lines + "Server0\nNAME=Demo\nADDRESS=" + address +
                                             "\nPRINTER=" + printer + "\nIOTNUM=1\n");
    }
    // DIRECT=1 sends without the job window; DIRECT=0 shows the property sheet, which the tests
    // then script with OnPropertySheet.
    std::string Direct() { return Settings("Switch\nDIRECT=1\nORDER=1\n"); }
    std::string WithJobWindow() { return Settings("Switch\nDIRECT=0\nORDER=1\n"); }

    std::string Doc(const std::string& name, std::size_t size = 100) {
        // The header is 15 bytes and is padded with 'x' up to size, so size 100 gives the header
        // plus 85 'x'. Because of std::max, a smaller size keeps the header whole.
        std::string bytes = "%!PS-Adobe-3.0\n";
        bytes.resize(std::max(size, bytes.size()), 'x');
        return tmp.Write("docs/" + name, bytes);
    }

    int Run(const std::vector<std::string>& arguments) {
        // The progress dialog waits for its jobs unless the test acts in it.
        if (!actsInProgress)
            ui.OnDialog(varnex::IDD_PROGRESS).Repeat();
        // argv[0] is the program path in bin, as the constructor set it.
        std::vector<std::string> argv{tmp / "bin/HV_Varnex"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        // The char pointers point into argv's strings, which are not changed again before
        // AfxWinMain returns. The array ends with a null entry, as argv does in C.
        std::vector<char*> pointers;
        for (std::string& a : argv)
            pointers.push_back(a.data());
        pointers.push_back(nullptr);
        return AfxWinMain(int(argv.size()), pointers.data());
    }

    // The documents the server stored, by name.
    std::vector<std::string> StoredDocuments() const {
        // The spool holds one folder per job. The option list (options.txt) and files ending in
        // .part are skipped, and the names are sorted so that the result does not depend on
        // directory order.
        std::vector<std::string> names;
        for (const auto& job : fs::directory_iterator(tmp / "spool"))
            for (const auto& file : fs::directory_iterator(job.path()))
                if (file.path().filename() != "options.txt" && file.path().extension() != ".part")
                    names.push_back(file.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Counts the logged requests with this command; each comparison adds 0 or 1.
    int Count(const std::string& command) const {
        int n = 0;
        for (const auto& entry : server->Log())
            n += entry.command == command;
        return n;
    }
    // Collects the message box texts as UTF-8, used mainly to print them when a check fails.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : ui.MessageBoxes())
            texts.push_back(box.TextUtf8());
        return texts;
    }

    // Members are built in declaration order and destroyed in reverse. The folder therefore exists
    // before the app object, and the server, declared last, stops before the folder is removed.
    hv::testing::TempFolder tmp;
    hv::ui::ScriptedDriver ui;
    CVarnexApp app;
    // When set, Run adds no repeating handler for the progress dialog, and the test scripts that
    // dialog itself.
    bool actsInProgress = false;
    std::unique_ptr<hv::printserver::PrintServer> server;
};

TEST_F(SendingTest, TwoFilesWithTheSameSettingsAreBothStoredWithTheirOptionLists) {
    // With DIRECT=1 both files go without the job window. Both are stored, there is one QR_START
    // each, the file list ends empty, no message box appears, and every QR_START carries an
    // OUT_DEVC field.
    StartServer();
    const std::string settings = Direct();
    EXPECT_EQ(Run({"/Setting=" + settings, Doc("a.ps"), Doc("b.ps", 5000)}), 0);
    EXPECT_EQ(StoredDocuments(), (std::vector<std::string>{"a.ps", "b.ps"}));
    EXPECT_EQ(Count("QR_START"), 2);
    EXPECT_EQ(GetVarnexApp()->m_fileList.GetSize(), 0);
    EXPECT_TRUE(ui.MessageBoxes().empty()) << testing::PrintToString(BoxTexts());
    for (const auto& entry : server->Log()) {
        if (entry.command == "QR_START") {
            EXPECT_FALSE(entry.Field("OUT_DEVC").empty());
        }
    }
}

// The cover stocks of the special pages page go with the job: all fifteen fields of each cover's stock
// are in the option list (none was, for want of rows in the page-information file).
TEST_F(SendingTest, TheCoverStocksOfTheSpecialPagesPageAreSent) {
    StartServer();
    // Written in full rather than through Settings because the cover fields sit on the PG_NUMBR
    // line. The server's address is read directly, so StartServer must come first.
    const std::string settings = tmp.Write(
        "settings.vxC", "2\n20\n0\nComment=\nPG_NUMBR=1\t\tBUILD_COVER_FRONT=1\t\tST_FCNAME=Gloss\t\tST_FCTRAY=3\t\t"
                        "ST_FCPPSIZEX=21.05\t\tST_BCCTTYP=2\t\t\nSettings\nDEFAULT=0\nNAME=Demo\nSwitch\nDIRECT=0\n"
                        "ORDER=1\nServer0\nNAME=Demo\nADDRESS=" +
                            server->GetOptions().address + "\nPRINTER=ZT-PW4410-1\nIOTNUM=1\n");
    // DIRECT=0 opens the job window once; OK sends the single document.
    ui.OnPropertySheet([](ScriptedWindow& w) { w.Click(IDOK); });
    EXPECT_EQ(Run({"/Setting=" + settings, Doc("a.ps")}), 0);
    ASSERT_EQ(Count("QR_START"), 1);
    for (const auto& entry : server->Log()) {
        if (entry.command != "QR_START")
            continue;
        EXPECT_EQ(entry.Field("ST_FCNAME"), "Gloss");
        EXPECT_EQ(entry.Field("ST_FCTRAY"), "3");
        EXPECT_EQ(entry.Field("ST_FCPPSIZEX"), "21.05");
        EXPECT_EQ(entry.Field("ST_BCCTTYP"), "2");
        // Only four fields are checked by value. The names are checked by presence alone: two
        // prefixes times fifteen fields, thirty names in all.
        for (const char* prefix : {"ST_FC", "ST_BC"})
            for (const char* field : {"NAME", "FNAME", "TRAY", "PPSIZE", "PPSIZEX", "PPSIZEY", "PPCLR", "PPCCLR",
                                      "PPTYP", "CPPTYP", "ORDER", "DRILLED", "WIGHT", "COAT", "CTTYP"})
                EXPECT_TRUE(std::any_of(entry.fields.begin(), entry.fields.end(),
                                        [&](const auto& f) { return f.first == std::string(prefix) + field; }))
                    << prefix << field;
    }
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST_F(SendingTest, WithoutTheSameSettingsOnlyTheFirstFileGoesAndTheJobWindowOpensForTheSecond) {
    // The first sheet's OK sends a.ps. The second sheet must show b.ps and is cancelled, so only
    // a.ps is stored, and AllStepsUsed shows that both sheets appeared.
    StartServer();
    const std::string settings = WithJobWindow();
    const std::string a = Doc("a.ps"), b = Doc("b.ps");
    ui.OnPropertySheet([](ScriptedWindow& w) { w.Click(IDOK); });
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(varnex::IDC_PANEL_FILE_NAME), "b.ps");
        w.Click(IDCANCEL);
    });
    Run({"/Setting=" + settings, a, b});
    EXPECT_EQ(StoredDocuments(), (std::vector<std::string>{"a.ps"}));
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST_F(SendingTest, EachFailureIsReportedWithItsMessageAndTheNextFileStillGoes) {
    struct Case {
        std::string fault;
        std::string message;
    };
    // Faults on the HTTP status expect the network message, and faults on the result field expect
    // the server message. Each fault hits the first document only, since second.ps is still
    // expected in the spool.
    const Case cases[] = {
        {"WEBPATH#1:status=404", "ネットワーク異常が発生しました。"},
        {"QR_ISSTART#1:status=500", "ネットワーク異常が発生しました。"},
        {"QR_START#1:result=1", "サーバー異常が発生しました。"},
        {"QR_IMAGE#1:result=1", "サーバー異常が発生しました。"},
        {"QR_END#1:status=500", "ネットワーク異常が発生しました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Each case starts from an empty spool, a new server, a released profile singleton and a
        // driver of its own. The app object's startup settings and file list are cleared, so one
        // run's state does not reach the next.
        fs::remove_all(tmp / "spool");
        fs::create_directories(tmp / "spool");
        StartServer({c.fault});
        CProfileManager::ReleaseInstance();
        hv::ui::ScriptedDriver user;
        user.OnDialog(varnex::IDD_PROGRESS).Repeat();
        hv::ui::SetDriver(&user);
        CVarnexApp* self = GetVarnexApp();
        self->m_pStartupSettings.reset();
        self->m_fileList.RemoveAll();
        // A single failure is enough for the exit code to report documents not sent, even though
        // second.ps went.
        EXPECT_EQ(Run({"/Setting=" + Direct(), Doc("first.ps"), Doc("second.ps")}), CVarnexApp::kExitDocumentsNotSent);
        // The fixture's driver is put back before the assertions, so an ASSERT that returns early
        // does not leave the local driver installed after it is destroyed.
        hv::ui::SetDriver(&ui);
        ASSERT_EQ(user.MessageBoxes().size(), 1u);
        EXPECT_EQ(user.MessageBoxes()[0].TextUtf8(), c.message);
        EXPECT_EQ(user.MessageBoxes()[0].Icon(), UINT(MB_ICONEXCLAMATION));
        EXPECT_EQ(StoredDocuments(), (std::vector<std::string>{"second.ps"}));
        // Stops this case's server before the next case starts another one.
        server.reset();
    }
}

TEST_F(SendingTest, APrinterTheServerRefusesIsReported) {
    // The settings name printer ZT-PW4410-9 while the server is set up for ZT-PW4410-1. One box
    // reports the mismatch, and nothing is stored.
    StartServer();
    EXPECT_EQ(Run({"/Setting=" + Settings("Switch\nDIRECT=1\nORDER=1\n", "ZT-PW4410-9"), Doc("a.ps")}),
              CVarnexApp::kExitDocumentsNotSent);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"プリンタ名がサーバーの接続プリンタと一致しません。"}));
    EXPECT_TRUE(StoredDocuments().empty());
}

TEST_F(SendingTest, NoDestinationOfTheNameIsToldOnceAndNothingIsSent) {
    // "Elsewhere" matches no destination, whose server entry is named Demo. There is one box
    // naming it, and no request reaches the server. The file list ends empty, though two files
    // were given.
    StartServer();
    EXPECT_EQ(Run({"/Setting=" + Settings("Switch\nDIRECT=1\nORDER=1\n", "ZT-PW4410-1", "Elsewhere"), Doc("a.ps"),
                   Doc("b.ps")}),
              CVarnexApp::kExitDocumentsNotSent);
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_NE(ui.MessageBoxes()[0].TextUtf8().find("Elsewhere"), std::string::npos);
    EXPECT_TRUE(server->Log().empty());
    EXPECT_EQ(GetVarnexApp()->m_fileList.GetSize(), 0);
}

TEST_F(SendingTest, CancelDuringTheSecondChunkStopsTheSendingAndStoresNothing) {
    // 3 << 20 is 3,145,728 bytes, large enough for a second QR_IMAGE, and the fault delays that
    // second request. The progress step waits for the bar to reach 1 and then clicks Cancel.
    // Neither document is stored, no QR_END is sent, and next.ps does not go either.
    StartServer({"QR_IMAGE#2:delay=300"});
    actsInProgress = true;
    ui.OnDialog(varnex::IDD_PROGRESS).WaitForProgress(varnex::IDC_PROGRESS_BAR, 1).Then([](ScriptedWindow& w) {
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(Run({"/Setting=" + Direct(), Doc("big.ps", 3 << 20), Doc("next.ps")}), CVarnexApp::kExitDocumentsNotSent);
    EXPECT_TRUE(StoredDocuments().empty());
    EXPECT_EQ(Count("QR_END"), 0);
    // Under DIRECT a cancelled sending ends the program with an empty list.
    EXPECT_EQ(GetVarnexApp()->m_fileList.GetSize(), 0);
}

TEST_F(SendingTest, AJobSavedIntoAFolderHoldsTheDocumentAndTheFolderIsKept) {
    // FILESAVE=1 opens a save dialog, which is answered with jobs/saved, a name without an
    // extension.
    StartServer();
    fs::create_directories(tmp / "jobs");
    const std::string doc = Doc("a.ps", 10000);
    ui.AnswerFileDialog({tmp / "jobs/saved"});
    Run({"/Setting=" + Settings("FILESAVE=1\nSwitch\nDIRECT=1\nORDER=1\n"), doc});
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    const auto& dialog = ui.FileDialogs()[0];
    // The dialog must be a save dialog, not an open one; its default extension is "job" and the
    // proposed name's last four characters are ".jbf".
    EXPECT_FALSE(dialog.open);
    EXPECT_EQ(Utf8(dialog.defaultExt), "job");
    EXPECT_EQ(Utf8(dialog.fileName).substr(Utf8(dialog.fileName).size() - 4), ".jbf");
    // A name typed without an extension gets ".job".
    const std::string bytes = hv::testing::ReadBytes(tmp / "jobs/saved.job");
    // The saved job has a 53-byte text at offset 12 and ends with the document's 10000 bytes. The
    // server gets no request, and JOBSAVEPATH keeps the folder with a trailing slash.
    ASSERT_GT(bytes.size(), 10000u);
    EXPECT_EQ(bytes.substr(12, 53), "I am Quoril(win). SaveJob method (format version=3.0)");
    EXPECT_EQ(bytes.substr(bytes.size() - 10000), hv::testing::ReadBytes(doc));
    EXPECT_TRUE(server->Log().empty());
    EXPECT_EQ(Utf8(GetVarnexApp()->GetProfileString("Settings", "JOBSAVEPATH", "")), tmp / "jobs/");
}

TEST_F(SendingTest, ARefusedJobSaveStopsTheSendingWithoutCancellingAnyJob) {
    // Cancelling the save dialog ends the run as not sent, without any message box or any request
    // to the server.
    StartServer();
    ui.CancelFileDialog();
    EXPECT_EQ(Run({"/Setting=" + Settings("FILESAVE=1\nSwitch\nDIRECT=1\nORDER=1\n"), Doc("a.ps")}),
              CVarnexApp::kExitDocumentsNotSent);
    EXPECT_EQ(ui.FileDialogs().size(), 1u);
    EXPECT_TRUE(ui.MessageBoxes().empty());
    EXPECT_TRUE(server->Log().empty());
}

// A document that vanishes or stops being a regular file after the job window looked at it is reported
// and the next one goes. Symptoms: a FIFO put in its place held the sending for ever; a vanished one
// was asked for at the server and came back as a network failure.
TEST_F(SendingTest, ADocumentThatVanishesOrIsReplacedBeforeSendingIsReportedAndTheNextOneGoes) {
    struct Case {
        const char* what;
        void (*replace)(const std::string& path);
        bool namesThePath; // the message begins with the document's path
        std::string lastMessage;
    } cases[] = {
        {"vanished", [](const std::string& path) { fs::remove(path); }, true, " が見つかりません。"},
        {"a FIFO",
         [](const std::string& path) {
             fs::remove(path);
             ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
         },
         true, " は通常のファイルではないため読み込めません。"},
        {"a folder",
         [](const std::string& path) {
             fs::remove(path);
             fs::create_directory(path);
         },
         true, " はフォルダです。印刷できません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(tmp / "spool");
        // docs is emptied too, because a.ps may now be a FIFO or a folder, and Doc must write a
        // regular file again.
        fs::remove_all(tmp / "docs");
        fs::create_directories(tmp / "spool");
        // Unlike the failure test, this loop stops the previous case's server at the start of each
        // case.
        server.reset();
        StartServer();
        CProfileManager::ReleaseInstance();
        hv::ui::ScriptedDriver user;
        user.OnDialog(varnex::IDD_PROGRESS).Repeat();
        hv::ui::SetDriver(&user);
        CVarnexApp* self = GetVarnexApp();
        self->m_pStartupSettings.reset();
        self->m_fileList.RemoveAll();
        const std::string a = Doc("a.ps"), b = Doc("b.ps");
        // Inside the sheet, "same settings" is checked and a.ps is replaced before OK. The job
        // window has therefore seen a regular file, and b.ps goes with the same settings without a
        // sheet of its own.
        user.OnPropertySheet([&](ScriptedWindow& w) {
            w.SetCheck(varnex::IDC_JOB_SAME_SETTINGS, BST_CHECKED);
            c.replace(a);
            w.Click(IDOK);
        });
        EXPECT_EQ(Run({"/Setting=" + WithJobWindow(), a, b}), CVarnexApp::kExitDocumentsNotSent);
        hv::ui::SetDriver(&ui);
        ASSERT_FALSE(user.MessageBoxes().empty());
        // Only the last box is compared. In all three cases the message begins with a.ps's path.
        EXPECT_EQ(user.MessageBoxes().back().TextUtf8(), (c.namesThePath ? a : "") + c.lastMessage);
        EXPECT_EQ(StoredDocuments(), (std::vector<std::string>{"b.ps"}));
    }
}

} // namespace
