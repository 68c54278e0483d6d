/*
 * Carries the application object: the latest constructed CWinApp becomes the global app, and
 * AfxWinMain fills in its arguments and names, then runs InitInstance and Run. InitInstance looks
 * for a resource file named after the program plus three language letters, trying the user's and
 * then the system's UI language, and otherwise uses the program's own resources in Japanese. Such
 * a resource set is never loaded as a library; it is an entry in a process-wide list, and its
 * position plus one serves as its HINSTANCE. Run pumps messages and hands the main window to the
 * current driver as if it were modal, ending with the WM_QUIT code that ExitInstance returns.
 */
#include "platform/ui/winapp.h"

#include "platform/base/files.h"
#include "platform/base/module.h"
#include "platform/base/profile.h"
#include "platform/base/resources.h"
#include "platform/base/system.h"
#include "platform/ui/driver.h"
#include "platform/ui/window.h"
#include "platform/ui/wnd.h"

#include <deque>
#include <mutex>
#include <utility>

namespace {

CWinApp* g_app = nullptr;
// The wParam of WM_QUIT, and 0 when Run never received one; AfxWinMain resets it.
int g_quitCode = 0;

// A satellite is one module's resource set in one language; its handle is its place in this list
// plus one, kept for the life of the process like a library that is never unloaded.
struct Satellite {
    std::string module;
    std::string language;
};
std::mutex g_satelliteMutex;
std::deque<Satellite>& Satellites() {
    // The list lives on the heap and is never freed, so handles stay valid until the process ends.
    static auto* satellites = new std::deque<Satellite>;
    return *satellites;
}

// The same module and language always give the same handle; a new pair is appended and gets the
// new size, so the first satellite is handle 1.
HINSTANCE HandleOf(const Satellite& satellite) {
    std::lock_guard lock(g_satelliteMutex);
    auto& list = Satellites();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].module == satellite.module && list[i].language == satellite.language)
            return reinterpret_cast<HINSTANCE>(i + 1);
    list.push_back(satellite);
    return reinterpret_cast<HINSTANCE>(list.size());
}

bool SatelliteOf(HINSTANCE handle, Satellite& satellite) {
    std::lock_guard lock(g_satelliteMutex);
    const auto index = reinterpret_cast<std::uintptr_t>(handle);
    // Zero and any handle past the list are refused, so a real module handle or null never maps to
    // a satellite.
    if (index == 0 || index > Satellites().size())
        return false;
    satellite = Satellites()[index - 1];
    return true;
}

CString BaseNameOf(const CString& path) {
    const CString name = hv::GetPathFileName(path);
    const std::size_t dot = cp932::ReverseFindChar(name.view(), '.');
    // The name is cut at its last dot, so "app.exe" gives "app" and a name without a dot stays
    // whole.
    return dot == cp932::npos ? name : name.Left(int(dot));
}

} // namespace

void CCommandLineInfo::ParseParam(LPCTSTR param, BOOL flag, BOOL) {
    // Only the first parameter that is not a flag becomes the file to open; flags and later
    // parameters are ignored.
    if (flag || !param || !m_strFileName.IsEmpty())
        return;
    m_strFileName = param;
    m_nShellCommand = FileOpen;
}

CWinApp::CWinApp(LPCTSTR appName) {
    g_app = this;
    // A given name is marked so AfxWinMain does not replace it with the program's name.
    if (appName) {
        SetAppName(appName);
        m_bAppNameGiven = true;
    }
}

CWinApp::~CWinApp() {
    // g_app is cleared only if it still points here, since a later app may have taken it.
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance() {
    m_hLangResourceDLL = LoadAppLangResourceDLL();
    // With no satellite, the program module's own resources are used in Japanese.
    if (m_hLangResourceDLL) {
        AfxSetResourceHandle(m_hLangResourceDLL);
    } else {
        const std::string module = hv::GetProgramModuleName();
        hv::SetModuleResourceLanguage(module, hv::kLanguageJapanese);
        hv::SetResourceModule(module);
    }
    return TRUE;
}

int CWinApp::ExitInstance() {
    return g_quitCode;
}

namespace {
HWND LiveWindow(const CWnd* wnd) {
    HWND main = wnd ? wnd->m_hWnd : nullptr;
    return main && ::IsWindow(main) ? main : nullptr;
}
} // namespace

int CWinApp::Run() {
    // The main window is served by the driver as a modal window is: its script or its user.
    HWND served = nullptr;
    // Tells the driver when the main window changes: the old one ends its modal loop before the
    // new one starts.
    auto follow = [&served](HWND main) {
        if (main == served)
            return;
        if (served)
            hv::ui::CurrentDriver().ModalLoopEnded(served);
        served = main;
        if (served)
            hv::ui::CurrentDriver().ModalLoopStarted(served);
    };
    for (;;) {
        MSG msg;
        if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // The loop ends only on WM_QUIT, keeping its code for ExitInstance.
            if (msg.message == WM_QUIT) {
                g_quitCode = int(msg.wParam);
                break;
            }
            hv::ui::TranslateAndDispatch(msg);
            // Any dispatched message may create or destroy the main window, so the served window
            // is checked after each one.
            follow(LiveWindow(m_pMainWnd));
            if (served)
                hv::ui::CurrentDriver().AfterDispatch(served, msg);
            continue;
        }
        // Without a main window only a posted message can move the program on.
        follow(LiveWindow(m_pMainWnd));
        if (served)
            hv::ui::CurrentDriver().Idle(served);
        else
            hv::ui::WaitForPostedMessage(1000);
    }
    // The main window stops being served before ExitInstance runs.
    follow(nullptr);
    return ExitInstance();
}

HINSTANCE CWinApp::LoadAppLangResourceDLL() {
    const CString program = hv::GetProgramPath();
    // For a program "app.exe" the pattern ends in "app%s.dll", which gives "appENU.dll" for
    // English (US).
    const CString pattern = hv::GetPathFolder(program) + BaseNameOf(program) + "%s.dll";
    return AfxLoadLangResourceDLL(pattern);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    for (std::size_t i = 0; i < m_arguments.size(); ++i) {
        const CString& argument = m_arguments[i];
        const BOOL last = i + 1 == m_arguments.size() ? TRUE : FALSE;
        BOOL flag = FALSE;
        LPCTSTR param = argument;
        // A leading '-' always marks a flag. A leading '/' marks one only when it matches a switch
        // name case-insensitively, and a name ending in '=' matches as a prefix: "out=" matches
        // "/OUT=x.txt".
        if (argument.GetLength() > 0 && argument[0] == '-') {
            flag = TRUE;
        } else if (argument.GetLength() > 0 && argument[0] == '/') {
            const std::string_view rest = argument.view().substr(1);
            for (const CString& name : info.m_slashSwitches) {
                const bool prefix = name.GetLength() > 0 && name[name.GetLength() - 1] == '=';
                const std::string_view head =
                    prefix ? rest.substr(0, std::min(rest.size(), std::size_t(name.GetLength()))) : rest;
                if (cp932::EqualNoCase(head, name.view())) {
                    flag = TRUE;
                    break;
                }
            }
        }
        // A flag reaches ParseParam without its leading '-' or '/'.
        if (flag)
            ++param;
        info.ParseParam(param, flag, last);
    }
}

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue) {
    return hv::GetAppProfileString(section, entry, defaultValue);
}

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) {
    return hv::GetAppProfileInt(section, entry, defaultValue);
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value) {
    return hv::WriteAppProfileString(section, entry, value);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value) {
    return hv::WriteAppProfileInt(section, entry, value);
}

void CWinApp::SetAppName(LPCTSTR name) {
    m_strAppName = name ? name : "";
    m_pszAppName = m_strAppName;
    hv::ui::SetAppName(m_strAppName);
}

void CWinApp::SetProfileName(LPCTSTR path, bool ownerOnly) {
    m_strProfileName = path ? path : "";
    // An empty path leaves m_pszProfileName null rather than pointing at an empty string.
    m_pszProfileName = m_strProfileName.IsEmpty() ? nullptr : static_cast<LPCTSTR>(m_strProfileName);
    hv::SetAppProfileFile(m_strProfileName, ownerOnly);
}

CWinApp* AfxGetApp() {
    return g_app;
}

LPCTSTR AfxGetAppName() {
    return g_app ? g_app->m_pszAppName : nullptr;
}

int AfxWinMain(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    // Without an app there is nothing to run and the answer is -1. argv[0] is skipped, and a null
    // argument becomes an empty one.
    g_quitCode = 0;
    app->m_arguments.clear();
    for (int i = 1; i < argc; ++i)
        app->m_arguments.push_back(hv::FromOsPath(argv[i] ? argv[i] : ""));
    app->m_strExeName = BaseNameOf(hv::GetProgramPath());
    app->m_pszExeName = app->m_strExeName;
    if (!app->m_bAppNameGiven)
        app->SetAppName(app->m_strExeName);
    // When InitInstance fails, Run is skipped and the exit code is still returned.
    if (!app->InitInstance())
        return app->ExitInstance();
    return app->Run();
}

std::string GetLanguageLetters(LANGID language) {
    static const std::pair<LANGID, const char*> kLetters[] = {
        {MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT), "JPN"},
        {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), "ENU"},
        {MAKELANGID(LANG_ENGLISH, 0x02), "ENG"},
        {MAKELANGID(LANG_CHINESE, 0x02), "CHS"},
        {MAKELANGID(LANG_CHINESE, 0x01), "CHT"},
        {MAKELANGID(LANG_KOREAN, SUBLANG_DEFAULT), "KOR"},
    };
    for (const auto& [id, letters] : kLetters)
        if (id == language)
            return letters;
    // A language missing from the table gives no letters, and AfxLoadLangResourceDLL then tries
    // the next language.
    return std::string();
}

HINSTANCE AfxLoadResourceModule(LPCTSTR fileName) {
    if (!fileName)
        return nullptr;
    CString name = hv::GetPathFileName(fileName);
    // The name must end in ".dll" in any case and leave more than three characters before it. The
    // last three become the language, upper-cased, and the rest the module: "appenu.dll" gives
    // module "app" and language "ENU".
    if (name.GetLength() <= 4 || name.Right(4).CompareNoCase(".dll") != 0)
        return nullptr;
    name = name.Left(name.GetLength() - 4);
    if (name.GetLength() <= 3)
        return nullptr;
    Satellite satellite{name.Left(name.GetLength() - 3).str(), name.Right(3).str()};
    cp932::MakeUpperAscii(satellite.language);
    // Japanese is refused because it is the fallback built into the module; so is a language with
    // no string table.
    if (satellite.language == hv::kLanguageJapanese || !hv::HasStringTable(satellite.module, satellite.language))
        return nullptr;
    return HandleOf(satellite);
}

HINSTANCE AfxLoadLangResourceDLL(LPCTSTR pattern) {
    if (!pattern)
        return nullptr;
    // The user's UI language is tried before the system's, and the first one with resources wins.
    for (LANGID language : {GetUserDefaultUILanguage(), GetSystemDefaultUILanguage()}) {
        const std::string letters = GetLanguageLetters(language);
        if (letters.empty())
            continue;
        // The pattern comes from a path, which may hold "%" of its own: only its "%s" is filled.
        std::string name = pattern;
        const std::size_t at = name.rfind("%s");
        // A pattern without "%s" cannot name any language, so the search ends.
        if (at == std::string::npos)
            return nullptr;
        name.replace(at, 2, letters);
        if (HINSTANCE found = AfxLoadResourceModule(name.c_str()))
            return found;
    }
    return nullptr;
}

void AfxSetResourceHandle(HINSTANCE resources) {
    Satellite satellite;
    // A handle that names no satellite changes nothing.
    if (!SatelliteOf(resources, satellite))
        return;
    hv::SetModuleResourceLanguage(satellite.module, satellite.language);
    hv::SetResourceModule(satellite.module);
}
