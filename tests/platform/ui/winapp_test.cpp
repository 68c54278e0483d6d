/*
 * Tests the application object and the startup that AfxWinMain drives: the order of InitInstance,
 * Run and ExitInstance, command-line parsing with slash switches, language satellite resource
 * modules, and the profile file. RecordingApp logs each overridden call in order and lets a test
 * choose InitInstance's answer, while RecordingInfo logs each parameter the parser hands it. Main
 * turns a vector of strings into a null-terminated argv for AfxWinMain. WinAppTest's destructor
 * resets the program path, registered string tables and resource module that tests set, so none of
 * that carries into the next test.
 */
#include "platform/base/module.h"
#include "platform/base/profile.h"
#include "platform/base/resources.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "platform/ui/winapp.h"

#include "uitest.h"

#include <string>
#include <vector>

namespace {

// Records what the application object is asked, in order.
class RecordingApp : public CWinApp {
public:
    using CWinApp::CWinApp;
    BOOL InitInstance() override {
        calls.push_back("InitInstance");
        // The base InitInstance runs first and initAnswer then decides; with the default FALSE,
        // startup ends without Run, as the first test checks.
        return CWinApp::InitInstance() && initAnswer;
    }
    int ExitInstance() override {
        calls.push_back("ExitInstance");
        // 7 marks the exit code; tests expect Main or Run to return it, showing the result comes
        // from ExitInstance rather than from the quit codes 3 or 4.
        return 7;
    }
    int Run() override {
        calls.push_back("Run");
        return CWinApp::Run();
    }
    std::vector<std::string> calls;
    BOOL initAnswer = FALSE;
};

class RecordingInfo : public CCommandLineInfo {
public:
    // The parser passes switches without their leading "/" or "-", so "-x" arrives as "flag:x".
    void ParseParam(LPCTSTR param, BOOL flag, BOOL last) override {
        seen.push_back(std::string(flag ? "flag:" : "name:") + param + (last ? " (last)" : ""));
    }
    std::vector<std::string> seen;
};

int Main(std::vector<std::string> argv) {
    // The pointers refer to argv's own strings, which live until AfxWinMain returns because argv
    // is held by value; the trailing nullptr ends the list as a C argv does.
    std::vector<char*> pointers;
    for (std::string& a : argv)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    return AfxWinMain(int(argv.size()), pointers.data());
}

// Both tables use string id 96, so a test can tell from LoadString's result which language set
// answered.
const hv::StringResource kJapanese[] = {{96, "\xE5\x8D\xB0\xE5\x88\xB7"}};
const hv::StringResource kEnglish[] = {{96, "Print"}};

class WinAppTest : public UiTest {
protected:
    ~WinAppTest() override {
        hv::SetProgramPathForTesting("");
        hv::ClearResourcesForTesting();
        hv::SetResourceModule("");
    }
};

} // namespace

TEST_F(WinAppTest, InitInstanceFalseEndsAtOnceThroughExitInstance) {
    hv::SetProgramPathForTesting("/opt/varnex/HV_Varnex");
    RecordingApp app;
    EXPECT_EQ(AfxGetApp(), &app);
    // m_arguments keeps the arguments after the program path, so two file names give two entries.
    EXPECT_EQ(Main({"/opt/varnex/HV_Varnex", "a.pdf", "\xE5\xB8\xB3.ps"}), 7);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"InitInstance", "ExitInstance"}));
    EXPECT_STREQ(app.m_pszExeName, "HV_Varnex");
    EXPECT_STREQ(app.m_pszAppName, "HV_Varnex") << "the program's name when none was given";
    ASSERT_EQ(app.m_arguments.size(), 2u);
    EXPECT_EQ(app.m_arguments[1], CString("\x92\xA0.ps")) << "arguments become CP932";
}

TEST_F(WinAppTest, RunPumpsUntilQuitAndAnswersExitInstance) {
    RecordingApp app("Given");
    app.initAnswer = TRUE;
    // The quit message is posted before Main, so Run's loop ends at once; its code 3 is not what
    // Main returns.
    PostQuitMessage(3);
    EXPECT_EQ(Main({"prog"}), 7);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"InitInstance", "Run", "ExitInstance"}));
    EXPECT_STREQ(app.m_pszAppName, "Given");
    EXPECT_EQ(hv::ui::GetAppName(), CString("Given")) << "message boxes take the application name";
}

// A main window that keeps F5 to itself, as a program's accelerator table does.
class KeyKeepingWindow : public CWnd {
public:
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_F5) {
            ++kept;
            return TRUE;
        }
        return CWnd::PreTranslateMessage(msg);
    }
    int kept = 0;
};

// Symptom: the loop of the main window skipped PreTranslateMessage and polled once a second.
TEST_F(WinAppTest, RunServesTheMainWindowThroughPreTranslateMessageAndTheDriver) {
    RecordingApp app;
    KeyKeepingWindow main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    app.m_pMainWnd = &main;
    // The driver presses F5 on the main window, then posts a quit with code 4 to end Run.
    ui.OnClass("AfxWnd", [](auto& w) { w.Key(VK_F5); }).Then([](auto&) { PostQuitMessage(4); });
    EXPECT_EQ(app.Run(), 7);
    EXPECT_EQ(main.kept, 1);
    EXPECT_TRUE(ui.AllStepsUsed());
    main.DestroyWindow();
}

TEST_F(WinAppTest, SlashStartsASwitchOnlyForTheNamedSwitches) {
    RecordingApp app;
    // Only switches named in m_slashSwitches start with a slash; matching ignores case, as
    // "/FILES=x" shows, and "/filesx" stays a name because it lacks the "=" of "files=". A "-"
    // starts a switch whatever follows.
    app.m_arguments = {"/Direct", "-x", "/home/u/a.pdf", "/files=\"/tmp/vxC1.tmp\"", "/FILES=x", "/filesx", "b.ps"};
    RecordingInfo info;
    info.m_slashSwitches = {"Direct", "files="};
    app.ParseCommandLine(info);
    EXPECT_EQ(info.seen,
              (std::vector<std::string>{"flag:Direct", "flag:x", "name:/home/u/a.pdf", "flag:files=\"/tmp/vxC1.tmp\"",
                                        "flag:FILES=x", "name:/filesx", "name:b.ps (last)"}));
}

TEST_F(WinAppTest, BaseCommandLineTakesTheFirstNameAsTheFileToOpen) {
    RecordingApp app;
    // "-p" is taken as a switch, so the first name, a.pdf, becomes the file to open and b.pdf is
    // not kept.
    app.m_arguments = {"-p", "a.pdf", "b.pdf"};
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_EQ(info.m_strFileName, CString("a.pdf"));
}

TEST_F(WinAppTest, SatelliteIsTheModulesSetOfThatLanguage) {
    hv::RegisterStringTable("HV_Varnex", "JPN", kJapanese);
    // A satellite is found from the module name followed by a language code and ".dll"; until a
    // table for that code is registered, loading gives null.
    EXPECT_EQ(AfxLoadResourceModule("/opt/varnex/HV_VarnexENU.dll"), nullptr) << "no English set yet";
    hv::RegisterStringTable("HV_Varnex", "ENU", kEnglish);
    HINSTANCE english = AfxLoadResourceModule("/opt/varnex/HV_VarnexENU.dll");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(AfxLoadResourceModule("HV_Varnexenu.DLL"), english);
    EXPECT_EQ(AfxLoadResourceModule("/opt/varnex/HV_VarnexJPN.dll"), nullptr) << "the module's own set";
    EXPECT_EQ(AfxLoadResourceModule("/opt/varnex/OtherENU.dll"), nullptr);
    EXPECT_EQ(AfxLoadResourceModule("/opt/varnex/HV_VarnexENU.so"), nullptr);

    hv::SetUiLanguage(MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT));
    // With the Japanese language set, the filled path names no satellite, so the result is null.
    EXPECT_EQ(AfxLoadLangResourceDLL("/opt/%s/HV_Varnex%s.dll"), nullptr);
    hv::SetUiLanguage(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    EXPECT_EQ(AfxLoadLangResourceDLL("/opt/%s/HV_Varnex%s.dll"), english) << "only the last %s is filled";
    hv::SetUiLanguage(MAKELANGID(LANG_ENGLISH, 0x02));
    EXPECT_EQ(AfxLoadLangResourceDLL("/opt/HV_Varnex%s.dll"), nullptr) << "no ENG set";

    hv::SetResourceModule("");
    // Setting the resource handle to the satellite makes its module the resource module again
    // after it was cleared.
    AfxSetResourceHandle(english);
    EXPECT_EQ(hv::GetResourceModule(), "HV_Varnex");
    hv::SetUiLanguage(MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT));
    CString text;
    text.LoadString(96);
    EXPECT_EQ(text, CString("Print")) << "the satellite serves whatever the language setting says";
}

TEST_F(WinAppTest, WithoutSatelliteTheProgramsOwnSetServes) {
    hv::SetProgramPathForTesting("/opt/varnex/HV_Varnex");
    hv::RegisterStringTable("HV_Varnex", "JPN", kJapanese);
    hv::RegisterStringTable("HV_Varnex", "ENU", kEnglish);
    // With a language that has no satellite, startup keeps no satellite handle and the module
    // answers in JPN; the second run, in US English, loads the ENU satellite.
    hv::SetUiLanguage(MAKELANGID(LANG_ENGLISH, 0x02));
    RecordingApp app;
    Main({"/opt/varnex/HV_Varnex"});
    EXPECT_EQ(app.m_hLangResourceDLL, nullptr);
    EXPECT_EQ(hv::GetModuleResourceLanguage("HV_Varnex"), "JPN");
    EXPECT_EQ(hv::GetResourceModule(), "HV_Varnex");

    hv::SetUiLanguage(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    RecordingApp english;
    Main({"/opt/varnex/HV_Varnex"});
    EXPECT_NE(english.m_hLangResourceDLL, nullptr);
    EXPECT_EQ(hv::GetModuleResourceLanguage("HV_Varnex"), "ENU");
}

TEST_F(WinAppTest, ProfileNameIsTheFileOfTheProfileFunctions) {
    hv::testing::TempFolder tmp;
    RecordingApp app;
    // Before a profile name is set, GetProfileString gives the default.
    EXPECT_EQ(app.GetProfileString("Settings", "FILEPATH", "none"), CString("none"));
    const std::string ini = tmp / "HV_Varnex.INI";
    app.SetProfileName(ini.c_str(), true);
    EXPECT_STREQ(app.m_pszProfileName, ini.c_str());
    EXPECT_TRUE(app.WriteProfileInt("Settings", "DIRECT", 1));
    EXPECT_EQ(app.GetProfileInt("Settings", "DIRECT", 0), 1u);
    // The profile file is written with a section header and CRLF line ends.
    EXPECT_EQ(hv::testing::ReadBytes(ini), "[Settings]\r\nDIRECT=1\r\n");
    app.SetProfileName(nullptr, false);
    EXPECT_EQ(app.m_pszProfileName, nullptr);
}
