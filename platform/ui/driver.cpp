#include "platform/ui/driver.h"

#include "platform/base/CString.h"
#include "platform/base/cp932.h"
#include "platform/base/report.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/window.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace hv::ui {
namespace {

struct NameState {
    std::mutex nameMutex;
    CString appName;
};
NameState& St() {
    static NameState* s = new NameState; // never destroyed: used until the process ends
    return *s;
}

// Without a display: boxes are printed and take their default button; the user never acts, so a
// modal loop only waits for posted messages and timers.
class ConsoleDriver : public Driver {
public:
    void Idle(HWND) override { WaitForPostedMessage(1000); }
    int MessageBox(const MessageBoxRequest& r) override {
        std::fprintf(stderr, "[%s] %s\n", cp932::ToUtf8(r.caption.view()).c_str(),
                     cp932::ToUtf8(r.text.view()).c_str());
        return DefaultAnswer(r.type);
    }
    void Help(const HelpRequest& r) override {
        std::fprintf(stderr, "[help] no help is installed (%s, topic %lu)\n", cp932::ToUtf8(r.file.view()).c_str(),
                     static_cast<unsigned long>(r.data));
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

} // namespace hv::ui

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    hv::ui::MessageBoxRequest request;
    request.owner = owner;
    request.text = text ? text : "";
    request.caption = caption ? CString(caption) : CString(cp932::FromUtf8("エラー")); // the system's default caption
    request.type = type;
    return hv::ui::CurrentDriver().MessageBox(request);
}

int AfxMessageBox(LPCSTR text, UINT type, UINT) {
    return MessageBox(GetActiveWindow(), text, hv::ui::GetAppName(), type);
}

int AfxMessageBox(UINT idPrompt, UINT type, UINT) {
    CString text;
    text.LoadString(idPrompt);
    return AfxMessageBox(text, type, 0);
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
