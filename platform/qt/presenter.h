#pragma once
// The Qt presenter: a driver that shows the model's windows as real Qt windows.
//
// Every visible top-level window of the model becomes a Qt window of its client size, and every
// child a widget at its rectangle inside its parent's widget, painted from the model: the window's
// own drawing (hv::ui::PaintWindow: list and tree views, owner and custom draw, WM_PAINT) or the
// standard look of its class, in the colours WM_CTLCOLORxxx gives; CP932 text is shown as UTF-8.
// Qt input becomes the calls of platform/ui/user.h, so a real user takes the scripted driver's
// code path: clicks, row and item selection, typing and keys (Escape, Enter, Tab ...), the close
// box, files dropped from the desktop. The model's modal loops wait inside Qt's event loop; posted
// messages (also from worker threads) and timers wake it. Widgets whose window's revision changed
// are repainted after each event. Message boxes and common dialogs are Qt's own.

#include "platform/ui/driver.h"

#include <map>
#include <memory>

class QWidget;
class QObject;

namespace hv::qt {

class ModelWidget;

class Presenter : public hv::ui::Driver {
public:
    // A QApplication must exist.
    Presenter();
    ~Presenter() override;
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    void WindowCreated(HWND hwnd) override;
    void WindowShown(HWND hwnd, bool visible) override;
    void WindowChanged(HWND hwnd) override;
    void WindowDestroyed(HWND hwnd) override;
    void Idle(HWND modalWindow) override;
    int MessageBox(const hv::ui::MessageBoxRequest& request) override;
    bool FileDialog(hv::ui::FileDialogRequest& request) override;
    bool FolderDialog(hv::ui::FolderDialogRequest& request) override;
    bool ColorDialog(hv::ui::ColorDialogRequest& request) override;
    void Beep(UINT type) override;
    void Wake() override;

    // Brings the widgets in line with the model now: creates, moves, shows, hides, deletes and
    // repaints what changed.
    void Sync();
    // The widget that shows a window (nullptr while it has none).
    QWidget* WidgetFor(HWND hwnd) const;

private:
    void ScheduleSync();
    ModelWidget* Ensure(HWND hwnd, ModelWidget* parent);

    std::map<HWND, ModelWidget*> widgets_;
    std::unique_ptr<QObject> waker_;
    bool syncScheduled_ = false;
};

} // namespace hv::qt

namespace hv::ui {

// A display is available: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set (and not empty).
bool DisplayAvailable();
// Installs the Qt presenter (making the QApplication when there is none) when a display is
// available, else the console driver; answers whether the presenter was installed. The presenter
// lives until the process ends.
bool InstallDefaultDriver(int& argc, char** argv);

} // namespace hv::ui
