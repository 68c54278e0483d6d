#pragma once
// The Qt presenter: a driver that shows the model's windows as real Qt windows.
//
// Every visible top-level window of the model becomes a Qt window of its client size, and every
// child a widget at its rectangle inside its parent's widget, painted from the model: the window's
// own drawing (hv::ui::PaintWindow: list and tree views, owner and custom draw, WM_PAINT) or the
// standard look of its class, in the colours WM_CTLCOLORxxx gives; CP932 text is shown as UTF-8.
// Edits and editable combo boxes show their text where the model places each character, with the
// selection, the caret and the input method's pre-edit text.
//
// Qt input becomes the calls of platform/ui/user.h, so a real user takes the scripted driver's
// code path: every key goes down and up as WM_KEYDOWN and WM_KEYUP through the loop's
// TranslateMessage (the character the desktop's layout gives the key rides along), committed
// input-method text arrives as CP932 characters (a character CP932 cannot hold is refused with a
// beep), and the mouse reaches edits, buttons, lists, tabs, sliders, spin buttons and toolbars as
// the messages or actions of a Win32 user; the close box, moving and resizing a window and files
// dropped from the desktop too. A combo box's drop-down list is a popup that leaves the model's
// loop running. CF_TEXT is the desktop's clipboard while the presenter lives, the model knows the
// real screen's work area, and the wait cursor shows while the model asks for it.
//
// The model's modal loops sleep inside Qt's event loop until input, a posted message (also from a
// worker thread) or a timer comes; after each, only what changed is brought in line: the widgets
// whose window's revision moved on are repainted, newly shown ones raised. Message boxes and common
// dialogs are Qt's own, and the model's loop goes on while they are open; a help request shows a
// note that no help is installed.

#include "platform/qt/painting.h" // ModelFont, for the programs that show the model
#include "platform/ui/driver.h"

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include <QString>

class QDialog;
class QWidget;
class QObject;
class QFont;
class QLocale;

namespace hv::qt {

// The language the user's programs speak (the platform's user-interface language) as a Qt locale.
QLocale UserInterfaceLocale();
// Makes Qt's own texts (the buttons and labels of its file, folder and colour dialogs and message
// boxes) speak locale's language, in place of those installed before; false when Qt has no
// translation for it (English stays).
bool InstallQtTranslations(const QLocale& locale);

class ModelWidget;
class DropList;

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
    void Help(const hv::ui::HelpRequest& request) override;
    void Beep(UINT type) override;
    void Wake() override;
    void CursorChanged() override;

    // Brings the widgets in line with the model now: creates, moves, shows, hides, deletes and
    // repaints what changed.
    void Sync();
    // The widget that shows a window (nullptr while it has none).
    QWidget* WidgetFor(HWND hwnd) const;
    // The open drop-down list of a combo box (nullptr while none is open).
    QWidget* DropDownList() const;

private:
    friend class ModelWidget;
    friend class DropList;
    void ScheduleSync();
    ModelWidget* Ensure(HWND hwnd, ModelWidget* parent);
    void UpdateCursor();
    // Gives a top-level window the frame its style asks for and makes it transient for its owner.
    void Decorate(HWND hwnd, QWidget& widget);
    // Makes a top-level widget transient for the window of owner (or of its top-level parent).
    void MakeTransient(QWidget& widget, HWND owner);
    // Opens the drop-down list of a combo box under it; the model's loop goes on meanwhile.
    void OpenDropList(HWND combo);
    // Shows a Qt dialog (a message box, a file dialog ...) until its user ends it, dispatching the
    // model's posted messages and timers meanwhile; answers the dialog's result.
    int RunDialog(QDialog& dialog, HWND owner);
    // The folder a file or folder dialog opens in: the program's, when it names one that is there,
    // else the folder used last, else the user's documents folder.
    QString StartFolder(const CString& named) const;
    // Takes the hosted extension window's widget out of its host before the host goes.
    void Unhost();
    // Sleeps in Qt's event loop until input, a posted message or the model's next timer.
    void WaitForWork();

    std::map<HWND, ModelWidget*> widgets_;
    // A file dialog's extension window, shown inside the dialog (in host_) rather than beside it, so
    // that its controls take the user's clicks while the dialog is modal.
    HWND hostedWindow_ = nullptr;
    QWidget* host_ = nullptr;
    // The folder of what the user last chose in a file or folder dialog: where the next one opens
    // when the program names no folder of its own.
    QString lastFolder_;
    std::unique_ptr<QWidget> notes_; // the parent of the help notes, which go with the presenter
    std::unique_ptr<QObject> waker_;
    std::unique_ptr<DropList> dropList_;
    std::vector<std::future<void>> preparingPixels_; // new windows' pixels mapped during a Sync (windowpixels.h)
    bool syncScheduled_ = false;
    bool dirty_ = true;     // the model changed since the last Sync
    bool painting_ = false; // a window paints itself: what it touches meanwhile changes nothing shown
    bool waitCursor_ = false;
    HWND focus_ = nullptr;      // the model's focus as the input method last heard of it
    HWND focusShown_ = nullptr; // the model's focus as the widgets last showed it
    HWND preeditWindow_ = nullptr;
    QString preedit_; // the input method's text being composed in preeditWindow_
};

} // namespace hv::qt

namespace hv::ui {

// A display is available: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set (and not empty).
bool DisplayAvailable();
// Installs the Qt presenter (making the QApplication when there is none) when a display is
// available, else the console driver; answers whether the presenter was installed. The presenter
// lives until the process ends.
bool InstallDefaultDriver(int& argc, char** argv);
// Gives every window the program shows (the model's and Qt's own dialogs) the program's icon: one
// picture as PNG bytes at several sizes. Nothing happens without a Qt application; false when no
// size could be read.
bool SetProgramIcon(const std::vector<std::vector<unsigned char>>& pngs);
// Runs work from the event loop once a top-level window has first been shown and painted (queued at
// once when one already has been): for what no window needs before the user sees it. Nothing happens
// without a Qt application.
void AfterFirstPaint(std::function<void()> work);

} // namespace hv::ui
