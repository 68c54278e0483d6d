// HV_Varnex as it starts (the same start: app/main/ProgramMain.cpp, the Qt presenter loaded from the
// program's folder), with one difference: once the loop of its first window (a modal window, or the
// main window, which the program serves as it serves a modal one) comes to rest with the window
// visible, the presenter has built and shown the window's widgets and the window system has exposed
// them (Qt paints as it exposes), it writes the microseconds since main began (a 64-bit number) to the
// file descriptor named by HV_BENCH_FD and leaves at once. A message box or a file dialog before that
// window writes -1 instead: the start did not reach its window. Every driver call goes on to the
// driver the program installed (the Qt presenter, offscreen or on an X server).

#include "app/main/ProgramMain.h"
#include "bench/app/forwarding_driver.h"
#include "platform/ui/driver.h"
#include "platform/ui/window.h"

#include <QGuiApplication>
#include <QWindow>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

std::chrono::steady_clock::time_point g_mainStart;

bool ShownWindowsExposed();

class FirstWindowProbe : public ForwardingDriver {
public:
    FirstWindowProbe(hv::ui::Driver& inner, int fd) : ForwardingDriver(inner), m_fd(fd) {}

    // The first loop at rest with its window visible (a modal window's, or the main window's): the
    // presenter builds and shows the window's widgets in its Idle. A wake posted first makes that Idle
    // handle what is pending (the widgets' creation and showing among it) and come back instead of
    // waiting for the user; then Qt's events are handled until the window system has exposed every
    // shown window (Qt paints a window as it is exposed).
    void Idle(HWND modalWindow) override {
        const bool first = ::IsWindowVisible(modalWindow);
        if (first)
            Inner().Wake();
        Inner().Idle(modalWindow);
        if (!first)
            return;
        while (!ShownWindowsExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        Report(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - g_mainStart)
                   .count());
    }
    int MessageBox(const hv::ui::MessageBoxRequest&) override { return Report(-1); }
    bool FileDialog(hv::ui::FileDialogRequest&) override { return Report(-1); }
    bool FolderDialog(hv::ui::FolderDialogRequest&) override { return Report(-1); }
    bool ColorDialog(hv::ui::ColorDialogRequest&) override { return Report(-1); }

private:
    [[noreturn]] int Report(std::int64_t micros) {
        (void)!write(m_fd, &micros, sizeof micros);
        _exit(micros < 0 ? 3 : 0);
    }

    int m_fd;
};

// There is a shown window, and the window system has exposed each one.
bool ShownWindowsExposed() {
    bool shown = false;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible())
            continue;
        if (!window->isExposed())
            return false;
        shown = true;
    }
    return shown;
}

void WrapDriver() {
    const char* fd = std::getenv("HV_BENCH_FD");
    static FirstWindowProbe probe(hv::ui::CurrentDriver(), fd ? std::atoi(fd) : 1);
    hv::ui::SetDriver(&probe);
}

} // namespace

int main(int argc, char** argv) {
    g_mainStart = std::chrono::steady_clock::now();
    return varnex::ProgramMain(argc, argv, WrapDriver);
}
