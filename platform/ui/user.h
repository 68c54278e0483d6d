#pragma once
// What a user does, as calls on the window model. Drivers act through these (the scripted driver
// for tests, a presenter for real input), so every driver takes one code path: the same messages
// reach the controls and the same notifications reach their parents as when a user acts on a
// Win32 window.
//
// Each action answers false and does nothing when a user could not do it: the window is gone,
// hidden or disabled (or an ancestor is), or the item does not exist. Texts are CP932 bytes.

#include "platform/ui/winuser.h"

#include <string>
#include <string_view>
#include <vector>

namespace hv::ui {

// The window exists and it and all its ancestors are visible and enabled.
bool CanReach(HWND hwnd);

namespace user {

// Mouse click: the button takes the focus, WM_LBUTTONDOWN and WM_LBUTTONUP (BN_CLICKED, check and
// radio changes; a notifying static sends STN_CLICKED).
bool Click(HWND control);
// The left button pressed, released or double-clicked at a point of the window's client area,
// with keys (MK_CONTROL, MK_SHIFT) held: what the window's own procedure does with it (a presenter
// forwards the mouse this way).
bool MouseDown(HWND window, POINT point, UINT keys = 0);
bool MouseUp(HWND window, POINT point, UINT keys = 0);
bool MouseDoubleClick(HWND window, POINT point, UINT keys = 0);
// Moves the focus as a click or Tab would (WM_KILLFOCUS/WM_SETFOCUS, EN_KILLFOCUS ...). An edit
// reached this way has its whole text selected, as the dialog manager does.
bool Focus(HWND control);
// Types text (one WM_CHAR per byte; a double-byte character arrives as lead and trail byte) into
// the control, which takes the focus first.
bool Type(HWND control, std::string_view text);
// Selects the whole text of an edit (or of an editable combo box) and types text over it (the
// usual "set a field").
bool ReplaceText(HWND edit, std::string_view text);
// Puts text on the clipboard and pastes it (WM_PASTE) into the control.
bool Paste(HWND control, std::string_view text);
// A key press on the focus window (or on target when no window has the focus): WM_KEYDOWN and
// WM_KEYUP go through the PreTranslateMessage chain (a dialog turns Escape into IDCANCEL, Enter
// into its default button, Tab into a focus move), Control and Shift held as given.
bool Key(HWND target, int virtualKey, bool control = false, bool shift = false);
// The close box of a top-level window (WM_SYSCOMMAND SC_CLOSE).
bool Close(HWND window);
// Picks item index of a combo box (CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, then CBN_SELCHANGE
// when the selection changed), list box (LBN_SELCHANGE with LBS_NOTIFY; toggles in a
// multiple-selection list) or list view (state changes with LVN_ITEMCHANGING/LVN_ITEMCHANGED,
// then NM_CLICK).
bool SelectItem(HWND control, int index);
bool DoubleClickItem(HWND control, int index);
// Moves a trackbar's thumb to pos (WM_HSCROLL/WM_VSCROLL TB_THUMBTRACK, TB_THUMBPOSITION, then
// TB_ENDTRACK to the parent).
bool DragTrackbar(HWND trackbar, int pos);
// Clicks an up-down control's arrow (delta +1 up, -1 down): UDN_DELTAPOS (a non-zero answer
// cancels), the new position (and the buddy's text), then WM_VSCROLL/WM_HSCROLL.
bool ClickSpin(HWND updown, int delta);
// Clicks tab index of a tab control: TCN_SELCHANGING (a non-zero answer keeps the tab), then
// TCN_SELCHANGE.
bool SelectTab(HWND tab, int index);
// Drops files on a window that accepts them (WM_DROPFILES); paths in CP932.
bool DropFiles(HWND window, const std::vector<std::string>& paths);

} // namespace user
} // namespace hv::ui
