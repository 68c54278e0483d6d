#include "platform/ui/driver.h"

#include "platform/base/CString.h"
#include "platform/base/cp932.h"
#include "platform/base/report.h"
#include "platform/base/sync.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/window.h"
#include "platform/ui/windowrow.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <string>
#include <mutex>

namespace hv::ui {
namespace {

struct NameState {
    std::mutex nameMutex;
    CString appName;
    CString helpFile;
};
NameState& St() {
    static NameState* s = new NameState; // never destroyed: used until the process ends
    return *s;
}

// Text for the terminal: control bytes (a file name may hold any) become "?", so that no escape
// sequence of a name reaches the terminal and no carriage return overwrites a line. Line ends and TABs
// of the program's own texts stay.
std::string ForTerminal(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) {
            text[i] = '?';
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            text.replace(i, 2, "?"); // a control character of the second set, in UTF-8
        }
    }
    return text;
}

// A window that shows a progress bar, told on the terminal: its caption, the texts of its named
// statics and the bar's percentage, one line when the percentage moves or (at most five times a
// second) when only a text does, and a closing line when its modal loop ends.
class ProgressPrinter {
public:
    void Report(HWND window, bool closing) {
        HWND bar = FindProgressBar(window);
        if (!bar)
            return;
        const int percent = int(::SendMessage(bar, PBM_GETPOS, 0, 0));
        std::string line = cp932::ToUtf8(WindowText(window)) + ":";
        ::EnumChildWindows(
            window,
            [](HWND child, LPARAM p) -> BOOL {
                WindowRow* row = Row(child);
                if (row && row->id > 0 && row->id != 0xFFFF && Lower(row->className) == "static" && !row->text.empty())
                    *reinterpret_cast<std::string*>(p) += "  " + cp932::ToUtf8(row->text);
                return TRUE;
            },
            LPARAM(&line));
        line += "  " + std::to_string(percent) + "%";
        State& state = states_[window];
        const ULONGLONG now = Now();
        const bool moved = percent != state.percent;
        const bool textOnly = line != state.line && now - state.printed >= 200;
        if (closing || moved || textOnly || state.printed == 0) {
            std::printf("%s%s\n", ForTerminal(line).c_str(), closing ? "  done" : "");
            std::fflush(stdout);
            state.line = line;
            state.percent = percent;
            state.printed = now ? now : 1;
        }
        if (closing)
            states_.erase(window);
    }

private:
    struct State {
        std::string line;
        int percent = -1;
        ULONGLONG printed = 0;
    };
    static std::string Lower(std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return text;
    }
    static std::string WindowText(HWND window) {
        WindowRow* row = Row(window);
        return row ? row->text : std::string();
    }
    static HWND FindProgressBar(HWND window) {
        HWND found = nullptr;
        ::EnumChildWindows(
            window,
            [](HWND child, LPARAM p) -> BOOL {
                WindowRow* row = Row(child);
                if (row && Lower(row->className) == Lower(PROGRESS_CLASS)) {
                    *reinterpret_cast<HWND*>(p) = child;
                    return FALSE;
                }
                return TRUE;
            },
            LPARAM(&found));
        return found;
    }
    std::map<HWND, State> states_;
};

// Without a display: boxes are printed and take their default button; the user never acts, so a
// modal loop waits only for posted messages, timers and running workers, and one that only a user
// could move on ends the session at once. Progress is printed (ProgressPrinter).
class ConsoleDriver : public Driver {
public:
    void ModalLoopStarted(HWND window) override { progress_.Report(window, false); }
    void ModalLoopEnded(HWND window) override { progress_.Report(window, true); }
    void AfterDispatch(HWND window, const MSG&) override { progress_.Report(window, false); }
    void Idle(HWND modalWindow) override {
        if (PostedMessageElseMarkIdle())
            return;
        if (hv::RunningWorkers() > 0) {
            WaitForWorkers();
            return;
        }
        ULONGLONG due = NextTimerDue();
        if (due != ~ULONGLONG(0)) {
            ULONGLONG now = Now();
            WaitForPostedMessage(due > now ? due - now : 0);
            return;
        }
        throw DriverError("modal loop on " + DescribeWindow(modalWindow) +
                          " waits for a user, but no display is available (DISPLAY, WAYLAND_DISPLAY and "
                          "QT_QPA_PLATFORM are not set); windows shown: " +
                          DescribeShownWindows());
    }
    int MessageBox(const MessageBoxRequest& r) override {
        std::fprintf(stderr, "[%s] %s\n", ForTerminal(cp932::ToUtf8(r.caption.view())).c_str(),
                     ForTerminal(cp932::ToUtf8(r.text.view())).c_str());
        return DefaultAnswer(r.type);
    }
    void Help(const HelpRequest& r) override {
        std::fprintf(stderr, "[help] no help is installed (%s, topic %lu)\n",
                     ForTerminal(cp932::ToUtf8(r.file.view())).c_str(), static_cast<unsigned long>(r.data));
    }
    bool FileDialog(FileDialogRequest&) override { return false; }
    bool FolderDialog(FolderDialogRequest&) override { return false; }
    bool ColorDialog(ColorDialogRequest&) override { return false; }

    static int DefaultAnswer(UINT type) {
        static const int buttons[][3] = {
            {IDOK, 0, 0},     {IDOK, IDCANCEL, 0},   {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
            {IDYES, IDNO, 0}, {IDRETRY, IDCANCEL, 0}};
        UINT kind = type & MB_TYPEMASK;
        if (kind > 5)
            kind = 0;
        UINT index = (type & MB_DEFMASK) >> 8;
        if (index > 2 || buttons[kind][index] == 0)
            index = 0;
        return buttons[kind][index];
    }

private:
    ProgressPrinter progress_;
};

ConsoleDriver g_console;

// Messages of the base layer (file exception reports) become message boxes of the driver.
const bool g_reporterInstalled = [] {
    hv::SetMessageReporter([](const CString& text, UINT type) { return AfxMessageBox(text, type); });
    return true;
}();
std::atomic<Driver*> g_driver{nullptr};

} // namespace

Driver& CurrentDriver() {
    Driver* d = g_driver.load();
    return d ? *d : g_console;
}

Driver* SetDriver(Driver* driver) {
    return g_driver.exchange(driver);
}

void SetAppName(const CString& name) {
    std::lock_guard lock(St().nameMutex);
    St().appName = name;
}

CString GetAppName() {
    std::lock_guard lock(St().nameMutex);
    return St().appName;
}

void SetAppHelpFile(const CString& path) {
    std::lock_guard lock(St().nameMutex);
    St().helpFile = path;
}

CString GetAppHelpFile() {
    std::lock_guard lock(St().nameMutex);
    return St().helpFile;
}

std::string DescribeWindow(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    if (!row)
        return "a destroyed window";
    std::string d = row->templateId ? "template " + std::to_string(row->templateId) : "class " + row->className;
    return d + " \"" + cp932::ToUtf8(row->text) + "\"";
}

std::string DescribeShownWindows() {
    std::string out;
    for (HWND top : TopLevelWindows()) {
        if (!::IsWindowVisible(top))
            continue;
        out += (out.empty() ? "" : "; ") + DescribeWindow(top);
        // Child dialogs (property pages) tell which page the user looks at.
        std::string pages;
        ::EnumChildWindows(
            top,
            [](HWND child, LPARAM p) -> BOOL {
                if (GetWindowTemplateId(child) && ::IsWindowVisible(child)) {
                    auto& s = *reinterpret_cast<std::string*>(p);
                    s += (s.empty() ? "" : ", ") + DescribeWindow(child);
                }
                return TRUE;
            },
            LPARAM(&pages));
        if (!pages.empty())
            out += " showing " + pages;
        if (HWND focus = ::GetFocus(); focus && (focus == top || ::IsChild(top, focus)))
            out += " (focus on control " + std::to_string(::GetDlgCtrlID(focus)) + ")";
    }
    return out.empty() ? "none" : out;
}

} // namespace hv::ui

namespace {
int ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type, UINT promptId) {
    hv::ui::MessageBoxRequest request;
    request.owner = owner;
    request.text = text ? text : "";
    request.caption = caption ? CString(caption) : CString(cp932::FromUtf8("エラー")); // the system's default caption
    request.type = type;
    request.promptId = promptId;
    return hv::ui::CurrentDriver().MessageBox(request);
}
} // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    return ShowMessageBox(owner, text, caption, type, 0);
}

int AfxMessageBox(LPCSTR text, UINT type, UINT) {
    return ShowMessageBox(GetActiveWindow(), text, hv::ui::GetAppName(), type, 0);
}

int AfxMessageBox(UINT idPrompt, UINT type, UINT) {
    CString text;
    text.LoadString(idPrompt);
    return ShowMessageBox(GetActiveWindow(), text, hv::ui::GetAppName(), type, idPrompt);
}

BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, ULONG_PTR data) {
    hv::ui::HelpRequest request;
    request.window = window;
    request.file = helpFile ? helpFile : "";
    request.command = command;
    request.data = data;
    hv::ui::CurrentDriver().Help(request);
    return TRUE;
}
