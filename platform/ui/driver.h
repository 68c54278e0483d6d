#pragma once
// The driver decides who the user is. Modal loops, message boxes and common dialogs go through it,
// and it is told about every window that is created, shown, changed or destroyed.
//
// - ScriptedDriver (scripted.h): tests script what the user does.
// - The console driver (the default): message boxes are printed to stderr and answered with their
//   default button, common dialogs are cancelled, modal loops wait for posted messages, timers and
//   running workers; a loop that only a user could move on fails with DriverError.
// - A presenter (real windows) implements the same interface and turns real input into the calls of
//   user.h, so that every driver exercises one code path.

#include "platform/base/CString.h"
#include "platform/ui/winuser.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hv::ui {

// A driver's way to fail the session: an unexpected window, a loop that can make no progress, a
// scripted action that a user could not do. It unwinds out of the modal loops to the test.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MessageBoxRequest {
    HWND owner = nullptr;
    CString text;      // CP932
    CString caption;   // CP932
    UINT type = 0;     // MB_ buttons | icon | default button
    UINT promptId = 0; // the string resource of the text, when the box was asked for by id
};

// A call for context help (WinHelp): the help files are not part of the system, so a driver
// only shows or records what was asked.
struct HelpRequest {
    HWND window = nullptr;
    CString file; // CP932
    UINT command = 0;
    ULONG_PTR data = 0; // the topic (context id) for HELP_CONTEXT and HELP_CONTEXTPOPUP
};

struct FileDialogRequest {
    bool open = true; // open or save
    HWND owner = nullptr;
    DWORD flags = 0; // OFN_ flags
    CString title;
    CString initialDir;
    CString fileName; // initial file name
    // Filter pairs (description, patterns separated by ';') and the 1-based chosen filter.
    std::vector<std::pair<CString, CString>> filters;
    int filterIndex = 1;
    CString defaultExt;
    HWND extension = nullptr; // the window of the dialog's extension template, if any
    // Set by the layer when a save dialog asks before overwriting: asks about a choice (full paths as
    // the dialog hands them out) and answers whether it stands. A driver whose dialog stays open
    // meanwhile calls it before it ends, so that the question comes over the dialog and No goes on in
    // it; a choice it has not put to the question is asked about once the dialog has ended.
    std::function<bool(const std::vector<CString>& paths)> confirm;
    // Answer: full paths (one unless OFN_ALLOWMULTISELECT), the filter chosen.
    std::vector<CString> paths;
};

struct FolderDialogRequest {
    HWND owner = nullptr;
    CString title;
    CString initialFolder;
    CString folder; // answer
};

struct ColorDialogRequest {
    HWND owner = nullptr;
    DWORD flags = 0;
    COLORREF color = 0; // initial colour in, chosen colour out
    COLORREF customColors[16] = {};
};

class Driver {
public:
    virtual ~Driver() = default;

    virtual void WindowCreated(HWND) {}
    virtual void WindowShown(HWND, bool /*visible*/) {}
    virtual void WindowChanged(HWND) {}
    virtual void WindowDestroyed(HWND) {}

    virtual void ModalLoopStarted(HWND) {}
    virtual void ModalLoopEnded(HWND) {}
    // The modal loop of window has nothing to dispatch: act for the user, or wait until a
    // message is posted, a timer is due or a worker (hv::RunningWorkers) ends. Throws DriverError
    // when nothing can happen any more.
    virtual void Idle(HWND modalWindow) = 0;
    // The modal loop of window has dispatched a posted message (or a timer) and goes on.
    virtual void AfterDispatch(HWND /*modalWindow*/, const MSG& /*msg*/) {}

    virtual int MessageBox(const MessageBoxRequest& request) = 0;
    // TRUE when the user confirmed; the answer is in the request.
    virtual bool FileDialog(FileDialogRequest& request) = 0;
    virtual bool FolderDialog(FolderDialogRequest& request) = 0;
    virtual bool ColorDialog(ColorDialogRequest& request) = 0;

    virtual void Help(const HelpRequest& /*request*/) {}
    virtual void Beep(UINT /*type*/) {}
    // Called from any thread after a message was posted (to wake a waiting event loop).
    virtual void Wake() {}
    // The wait cursor (hv::ui::WaitCursorDepth above 0) came or went.
    virtual void CursorChanged() {}
};

// The installed driver (the console driver when none is installed).
Driver& CurrentDriver();
// Installs driver (nullptr: the console driver); answers the previous one.
Driver* SetDriver(Driver* driver);

// Application name: the caption of AfxMessageBox boxes (a setting of the layer).
void SetAppName(const CString& name);
CString GetAppName();
// The application's help file, which CWnd::WinHelp names (a setting of the layer).
void SetAppHelpFile(const CString& path);
CString GetAppHelpFile();
// "template 541 \"caption\"" for messages about a window.
std::string DescribeWindow(HWND hwnd);
// The visible top-level windows, described, for messages about a session that went wrong.
std::string DescribeShownWindows();

} // namespace hv::ui
