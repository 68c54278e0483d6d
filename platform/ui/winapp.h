#pragma once
// The application object and the program's start.
//
//     class CMyApp : public CWinApp { BOOL InitInstance() override; ... };
//     int main(int argc, char** argv) {
//         hv::ui::InstallDefaultDriver(argc, argv);   // platform/qt: who the user is
//         CMyApp app;                                  // the one application object
//         return AfxWinMain(argc, argv);
//     }
//
// AfxWinMain keeps the arguments after the program's name (CP932, converted from the OS's UTF-8),
// sets m_pszExeName (the program's base name) and, when the constructor was given none,
// m_pszAppName (the same), then calls InitInstance. When that answers FALSE it calls ExitInstance
// at once; otherwise Run pumps the thread's messages until WM_QUIT and then calls ExitInstance. The
// program's exit code is ExitInstance's answer.
//
// Satellite resources: a module's resources in another language stand for the satellite library
// named after the module plus the language's three letters ("HV_VarnexENU.dll" is the "ENU" set
// of module "HV_Varnex", platform/base/resources.h). The base InitInstance calls
// LoadAppLangResourceDLL; the set it answers serves the program's resources, and without one the
// program's own (Japanese) set does, whatever the user-interface language.

#include "platform/base/CString.h"
#include "platform/base/wintypes.h"

#include <string>
#include <vector>

// What the command line asks for. ParseParam is called once per argument after the program's name,
// in order; flag tells that the argument began with "-" or with a "/" that starts a switch (see
// m_slashSwitches), which ParseCommandLine has removed.
class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen };

    CCommandLineInfo() = default;
    virtual ~CCommandLineInfo() = default;

    // The class library's own meaning: the first argument that is no switch is the file to open.
    virtual void ParseParam(LPCTSTR param, BOOL flag, BOOL last);

    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
    // Not of the class library: absolute paths begin with "/" here, so an argument that begins with
    // "/" is a switch only when the rest names one of these (case-insensitive; a name ending in "="
    // matches as the beginning of the rest). Empty: every "/" argument is a file name.
    std::vector<CString> m_slashSwitches;
};

class CWnd;

class CWinApp {
public:
    // appName: the application name; null takes the program's base name at start.
    explicit CWinApp(LPCTSTR appName = nullptr);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    // Loads the satellite resources (LoadAppLangResourceDLL); TRUE.
    virtual BOOL InitInstance();
    // 0 after a normal end (the WM_QUIT code after Run).
    virtual int ExitInstance();
    // The message loop of a program with a main window: until WM_QUIT, then ExitInstance.
    virtual int Run();
    // The satellite for the user's language: the program's path without extension and "%s.dll" as
    // the pattern of AfxLoadLangResourceDLL. Null: the program's own resources.
    virtual HINSTANCE LoadAppLangResourceDLL();

    // ParseParam for each argument (see CCommandLineInfo).
    void ParseCommandLine(CCommandLineInfo& info);

    // The profile: the INI file m_pszProfileName (platform/base/profile.h).
    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr);
    UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);

    // Not of the class library (whose programs replace the pointers by hand): the application name,
    // which is also the caption of AfxMessageBox; and the INI file of the profile functions, written
    // only by its owner (mode 0600) when ownerOnly is set, for a file that holds a login.
    void SetAppName(LPCTSTR name);
    void SetProfileName(LPCTSTR path, bool ownerOnly);

    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszExeName = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    HINSTANCE m_hLangResourceDLL = nullptr;
    // The program's main window: while it exists, Run waits through the driver as a modal loop does.
    CWnd* m_pMainWnd = nullptr;
    // The program's arguments after its name, CP932 (AfxWinMain fills them).
    std::vector<CString> m_arguments;

private:
    friend int AfxWinMain(int argc, char** argv);
    CString m_strAppName;
    CString m_strExeName;
    CString m_strProfileName;
    bool m_bAppNameGiven = false;
};

// The application object, null when none exists.
CWinApp* AfxGetApp();
LPCTSTR AfxGetAppName();
// Runs the application object (see the top of this header); -1 when there is none.
int AfxWinMain(int argc, char** argv);

// The satellite resources of a file name "<module><LANG>.dll" (any folder): a handle when module
// has registered resources in that language other than its own Japanese set, else null.
HINSTANCE AfxLoadResourceModule(LPCTSTR fileName);
// pattern holds one "%s" for the language letters: tries the user's interface language, then the
// system's; the first satellite found, or null.
HINSTANCE AfxLoadLangResourceDLL(LPCTSTR pattern);
// Makes a satellite serve its module's resources, and its module the first one looked at.
void AfxSetResourceHandle(HINSTANCE resources);
// The three letters of a language as satellite names use them ("JPN", "ENU" ...); empty for a
// language without a satellite name.
std::string GetLanguageLetters(LANGID language);
