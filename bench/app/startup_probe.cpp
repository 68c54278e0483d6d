// HV_Varnex as it starts, with one difference: when the first modal window of the program has been
// shown (or the main window, which the program serves as it serves a modal one, and which may be shown
// before its loop begins), it writes the microseconds since main began (a 64-bit number) to the file descriptor named
// by HV_BENCH_FD and leaves at once. Every other call goes to the driver the program would use (the
// Qt presenter, offscreen in the bench).

#include "app/VarnexApp.h"
#include "platform/qt/presenter.h"
#include "platform/ui/driver.h"
#include "platform/ui/window.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

std::chrono::steady_clock::time_point g_mainStart;

class FirstWindowProbe : public hv::ui::Driver {
public:
    FirstWindowProbe(hv::ui::Driver& inner, int fd) : m_inner(inner), m_fd(fd) {}

    void WindowCreated(HWND hwnd) override { m_inner.WindowCreated(hwnd); }
    void WindowShown(HWND hwnd, bool visible) override {
        m_inner.WindowShown(hwnd, visible);
        if (visible && hwnd == m_modal)
            Report();
    }
    void WindowChanged(HWND hwnd) override { m_inner.WindowChanged(hwnd); }
    void WindowDestroyed(HWND hwnd) override { m_inner.WindowDestroyed(hwnd); }
    void ModalLoopStarted(HWND hwnd) override {
        m_modal = hwnd;
        m_inner.ModalLoopStarted(hwnd);
        if (::IsWindowVisible(hwnd))
            Report();
    }
    void ModalLoopEnded(HWND hwnd) override { m_inner.ModalLoopEnded(hwnd); }
    void Idle(HWND modalWindow) override { m_inner.Idle(modalWindow); }
    int MessageBox(const hv::ui::MessageBoxRequest& request) override { return m_inner.MessageBox(request); }
    bool FileDialog(hv::ui::FileDialogRequest& request) override { return m_inner.FileDialog(request); }
    bool FolderDialog(hv::ui::FolderDialogRequest& request) override { return m_inner.FolderDialog(request); }
    bool ColorDialog(hv::ui::ColorDialogRequest& request) override { return m_inner.ColorDialog(request); }
    void Beep(UINT type) override { m_inner.Beep(type); }
    void Wake() override { m_inner.Wake(); }

private:
    void Report() {
        const std::int64_t micros =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - g_mainStart)
                .count();
        (void)!write(m_fd, &micros, sizeof micros);
        _exit(0);
    }

    hv::ui::Driver& m_inner;
    int m_fd;
    HWND m_modal = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    g_mainStart = std::chrono::steady_clock::now();
    hv::ui::InstallDefaultDriver(argc, argv);
    const char* fd = std::getenv("HV_BENCH_FD");
    FirstWindowProbe probe(hv::ui::CurrentDriver(), fd ? std::atoi(fd) : 1);
    hv::ui::SetDriver(&probe);
    CVarnexApp app;
    return AfxWinMain(argc, argv);
}
