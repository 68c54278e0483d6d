#pragma once
// The window functions of the user interface, over the in-memory window table.
//
// Every window is a row of the table: class, control id, style, text, rectangle, parent, children in
// z-order, enabled/visible, font and the control's own state. An HWND carries the row's slot and a
// generation count, so a handle of a destroyed window stays invalid for good (IsWindow is FALSE,
// messages posted to it are dropped) even when the slot is reused.
//
// Windows belong to the thread that created them. SendMessage calls the window procedure at once
// (call it on the owning thread); PostMessage may be called from any thread and queues the message
// for the owning thread's loop. Coordinates: a child's rectangle is kept in its parent's client
// coordinates, a top-level window's in screen coordinates. The screen and its work area are what a
// presenter reports (hv::ui::SetScreen); without one, 1920 x 1080 with a 40-pixel task bar below.

#include "platform/base/wintypes.h"
#include "platform/ui/winuser.h"

#include <vector>

// ---- creation, destruction, classes ----
struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    void* hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    LPCSTR lpszMenuName = nullptr;
    LPCSTR lpszClassName = nullptr;
};
ATOM RegisterClass(const WNDCLASS* wc);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* wc);
// For a child (WS_CHILD), menuOrId is the control id. Sends WM_NCCREATE, WM_CREATE (a -1 answer
// destroys the window and gives nullptr), and WM_PARENTNOTIFY is not modelled.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int cx, int cy,
                    HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param);
inline HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int cx, int cy, HWND parent,
                         HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    return CreateWindowEx(0, className, windowName, style, x, y, cx, cy, parent, menuOrId, instance, param);
}
// WM_DESTROY to the window, then its owned windows and children are destroyed, then WM_NCDESTROY.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
int GetClassName(HWND hwnd, LPSTR buffer, int size);

// ---- relations ----
HWND GetParent(HWND hwnd); // the parent of a child, the owner of a top-level window
HWND SetParent(HWND child, HWND newParent);
HWND GetWindow(HWND hwnd, UINT cmd);
HWND GetTopWindow(HWND parent);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
HWND GetDesktopWindow(); // nullptr: top-level windows have no parent row
HWND GetActiveWindow();
HWND SetActiveWindow(HWND hwnd);
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND hwnd);
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam); // depth first, z-order

// ---- attributes ----
LONG GetWindowLong(HWND hwnd, int index);
LONG SetWindowLong(HWND hwnd, int index, LONG value);
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_BOTH = 3;
// Shows or hides a window's standard scroll bars: their WS_HSCROLL and WS_VSCROLL style bits.
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);
constexpr UINT ESB_ENABLE_BOTH = 0x0000;
constexpr UINT ESB_DISABLE_LTUP = 0x0001; // the left or the up arrow
constexpr UINT ESB_DISABLE_RTDN = 0x0002; // the right or the down arrow
constexpr UINT ESB_DISABLE_BOTH = 0x0003;
// Enables or disables the arrows of a window's standard scroll bars (SB_HORZ, SB_VERT or SB_BOTH);
// arrows holds the ESB_ bits of the arrows to disable. Answers FALSE when the arrows already were so
// or the window or bar is unknown.
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows);
BOOL SetWindowText(HWND hwnd, LPCSTR text);
int GetWindowText(HWND hwnd, LPSTR buffer, int size);
int GetWindowTextLength(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable); // answers whether it was disabled before
BOOL IsWindowEnabled(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int cmd); // answers whether it was visible before
BOOL IsWindowVisible(HWND hwnd);     // the window and all its ancestors have WS_VISIBLE

// ---- geometry ----
BOOL GetWindowRect(HWND hwnd, LPRECT rect); // screen coordinates
BOOL GetClientRect(HWND hwnd, LPRECT rect); // (0, 0, width, height) of the client area
BOOL ClientToScreen(HWND hwnd, LPPOINT point);
BOOL ScreenToClient(HWND hwnd, LPPOINT point);
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;
constexpr int SM_CXMINTRACK = 34;
constexpr int SM_CYMINTRACK = 35;
int GetSystemMetrics(int index);
// SPI_GETWORKAREA: the screen less the desktop's panels, in screen coordinates (param: RECT*).
constexpr UINT SPI_GETWORKAREA = 0x0030;
BOOL SystemParametersInfo(UINT action, UINT uiParam, PVOID param, UINT winIni);

// Redraw requests: accepted and ignored (the model has no pixels).
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
BOOL RedrawWindow(HWND hwnd, const RECT* rect, void* region, UINT flags);

// ---- focus and keyboard ----
HWND SetFocus(HWND hwnd); // WM_KILLFOCUS to the old window, WM_SETFOCUS to the new; answers the old
HWND GetFocus();
// Next (or previous) visible, enabled WS_TABSTOP control of dialog after control, wrapping.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
// High bit set while the key is down (as the messages taken from the queue so far say).
SHORT GetKeyState(int virtualKey);
// Mouse capture of the calling thread: a presenter sends mouse messages to the capture window.
HWND SetCapture(HWND hwnd);
HWND GetCapture();
BOOL ReleaseCapture();
SHORT GetAsyncKeyState(int virtualKey);

// ---- messages ----
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Safe from any thread and for any handle: a message for a window that is gone by the time it
// is taken from the queue is dropped. FALSE when the window is already gone.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// One number per name per process (case-insensitive), from 0xC000 up; 0 for an empty name.
UINT RegisterWindowMessage(LPCSTR name);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;
// Posted messages of the calling thread first (in order), then due timers (WM_TIMER).
BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
void PostQuitMessage(int exitCode);
DWORD GetMessageTime();
// A timer posts WM_TIMER (or calls proc) every elapse milliseconds of the layer's clock. The same
// id on the same window replaces the timer.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
BOOL MessageBeep(UINT type); // reported to the driver
// Context help: the request goes to the driver's help hook (no help file is opened); TRUE.
BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, ULONG_PTR data);

namespace hv::ui {

// PostMessage of count messages that differ only in lParam, in that order, with one wake-up of the
// receiving thread: a burst of progress messages does not wake it once for each.
BOOL PostMessages(HWND hwnd, UINT message, WPARAM wParam, const LPARAM* lParams, std::size_t count);

// The layer's clock in milliseconds: real time plus what the scripted driver skipped ahead.
ULONGLONG Now();
void AdvanceClock(ULONGLONG milliseconds);
// Due time of the calling thread's next timer, or ~0 when it has none.
ULONGLONG NextTimerDue();
// Whether the calling thread has a posted message waiting; when it has none, also marks its queue idle,
// so that the next post, from any thread, wakes the thread through the driver's Wake (a post to a queue
// not marked idle wakes nobody). A loop calls it last before it waits for that wake-up (a presenter in
// its toolkit's event loop): a post made before the call is answered here, one made after it ends the
// wait. WaitForPostedMessage and WaitForWorkers look the same way themselves.
bool PostedMessageElseMarkIdle();
// Waits until a message is posted to the calling thread or timeoutMs of real time passed, or a
// timer of the thread is due; answers whether something arrived.
bool WaitForPostedMessage(ULONGLONG timeoutMs);
// Waits until a message is posted to the calling thread, a timer of the thread is due or no
// worker thread (hv::RunningWorkers) runs any more; answers whether a message or a timer is there
// to dispatch. Answers at once when no worker runs: then only a user could move the loop on.
bool WaitForWorkers();
// Number of live windows of the calling thread (for tests).
int CountWindows();
// The calling thread's live top-level windows in slot order (for a presenter).
std::vector<HWND> TopLevelWindows();
// The ESB_ bits of the disabled arrows of a window's standard scroll bar (SB_HORZ or SB_VERT).
UINT GetScrollBarArrows(HWND hwnd, int bar);
// The dialog template id a window was made from (0 for others).
UINT GetWindowTemplateId(HWND hwnd);
void SetWindowTemplateId(HWND hwnd, UINT templateId);
// The screen and its work area as the desktop has them (a presenter reports them).
void SetScreen(const RECT& screen, const RECT& workArea);
// The limits of a top-level window when the user resizes it: the defaults of the screen, changed
// by the window's own WM_GETMINMAXINFO.
MINMAXINFO GetMinMaxInfo(HWND hwnd);
// Revision counter of a window: grows with every change that a presenter would show.
unsigned GetWindowRevision(HWND hwnd);
// Marks a window changed (revision + 1) and tells the driver.
void TouchWindow(HWND hwnd);
// Forgets every window, timer, queued message and registered class of the calling process
// (tests only; destroys the windows without messages).
void ResetWindowTableForTesting();

} // namespace hv::ui
