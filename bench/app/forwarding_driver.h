/*
 * Each of the driver's calls is passed straight to the wrapped driver, with its arguments and its
 * answer unchanged, so a derived class changes only the calls it overrides; the wrapped driver is
 * held by reference and is neither owned nor released here.
 */
#pragma once
// A driver that hands every call on to another (the Qt presenter): a probe or a bench derives from it
// and overrides only the calls it watches or answers itself.

#include "platform/ui/driver.h"

class ForwardingDriver : public hv::ui::Driver {
public:
    // The wrapped driver must outlive this object, since only a reference to it is kept.
    explicit ForwardingDriver(hv::ui::Driver& inner) : inner_(inner) {}

    void WindowCreated(HWND hwnd) override { inner_.WindowCreated(hwnd); }
    void WindowShown(HWND hwnd, bool visible) override { inner_.WindowShown(hwnd, visible); }
    void WindowChanged(HWND hwnd) override { inner_.WindowChanged(hwnd); }
    void WindowDestroyed(HWND hwnd) override { inner_.WindowDestroyed(hwnd); }
    void ModalLoopStarted(HWND hwnd) override { inner_.ModalLoopStarted(hwnd); }
    void ModalLoopEnded(HWND hwnd) override { inner_.ModalLoopEnded(hwnd); }
    void Idle(HWND modalWindow) override { inner_.Idle(modalWindow); }
    void AfterDispatch(HWND modalWindow, const MSG& msg) override { inner_.AfterDispatch(modalWindow, msg); }
    int MessageBox(const hv::ui::MessageBoxRequest& request) override { return inner_.MessageBox(request); }
    bool FileDialog(hv::ui::FileDialogRequest& request) override { return inner_.FileDialog(request); }
    bool FolderDialog(hv::ui::FolderDialogRequest& request) override { return inner_.FolderDialog(request); }
    bool ColorDialog(hv::ui::ColorDialogRequest& request) override { return inner_.ColorDialog(request); }
    void Help(const hv::ui::HelpRequest& request) override { inner_.Help(request); }
    void Beep(UINT type) override { inner_.Beep(type); }
    void Wake() override { inner_.Wake(); }
    void CursorChanged() override { inner_.CursorChanged(); }

protected:
    // An override that only watches a call, and does not answer it, calls the same method on
    // Inner() to keep the wrapped driver's behaviour.
    hv::ui::Driver& Inner() { return inner_; }

private:
    hv::ui::Driver& inner_;
};
