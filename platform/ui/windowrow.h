#pragma once
// The row of one window in the window table. Used inside the window layer (controls, dialogs,
// drivers); system code goes through the window functions and CWnd.

#include "platform/ui/window.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

class CWnd;

namespace hv::ui {

// A control's own state (combo items, edit text limit ...), owned by its row.
struct ControlData {
    virtual ~ControlData() = default;
};

struct WindowRow {
    std::string className; // as registered
    int id = 0;            // control id of a child
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text; // CP932
    RECT rect;        // parent client coordinates (child) or screen (top-level)
    HWND parent = nullptr;
    HWND owner = nullptr;
    int ownedWindows = 0;       // live top-level windows that this one owns
    std::vector<HWND> children; // z-order, topmost first
    HFONT font = nullptr;
    unsigned revision = 0;
    WNDPROC proc = nullptr;
    std::thread::id thread;
    std::unique_ptr<ControlData> data;
    CWnd* object = nullptr; // the permanent CWnd attached to the window
    LONG_PTR userData = 0;
    LONG_PTR msgResult = 0; // DWLP_MSGRESULT of a dialog
    UINT templateId = 0;
    UINT scrollArrows[2] = {}; // ESB_ bits of the disabled arrows: horizontal, vertical bar
    bool destroying = false;
};

// The row of a live window, or nullptr. Valid until the window is destroyed.
WindowRow* Row(HWND hwnd);

// Class registration with the control's state factory and the CWnd type that wraps a window of
// the class temporarily (so that casting CWnd::FromHandle to the control's class is sound).
struct ClassInfo {
    std::string name;
    WNDPROC proc = nullptr;
    std::unique_ptr<ControlData> (*makeData)() = nullptr;
    CWnd* (*makeWrapper)() = nullptr;
};
void RegisterClassInfo(ClassInfo info);
const ClassInfo* FindClassInfo(const std::string& name);

// Sends a WM_COMMAND notification with code from control to its parent.
void NotifyParent(HWND control, UINT code);
// Sends a WM_NOTIFY with hdr filled from control to its parent; answers the parent's result.
LRESULT NotifyParent(HWND control, NMHDR& hdr, UINT code);

// The keyboard as the window functions see it (window.cpp): the state GetKeyState answers, the
// character the keyboard gives the key going down (TranslateMessage takes it for that key's
// WM_KEYDOWN instead of the layer's US layout), and the characters TranslateMessage queued.
void SetKeyDown(int virtualKey, bool down);
void SetKeyCharacter(int virtualKey, std::string bytes);
void ForgetKeyCharacter();
bool TakeTranslatedMessage(MSG& msg);

// Sends WM_HELP about hwnd, as F1 and the context-help command ask for it (window.cpp).
void SendHelpRequest(HWND hwnd);

// Registers the built-in control classes once.
void EnsureBuiltinClasses();

} // namespace hv::ui
