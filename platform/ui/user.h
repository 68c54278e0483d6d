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
// Types text into the control, which takes the focus first, as a user at a keyboard with an input
// method does: an ASCII character, Tab, Return (a CR LF pair is one Return) and Backspace are
// key presses of a US keyboard (Key), every other character is committed input-method text
// (InputMethodText). Everything goes through the loop's key path.
bool Type(HWND control, std::string_view text);
// The same with UTF-8 text; a character that CP932 cannot hold is refused with a beep.
bool TypeUtf8(HWND control, std::string_view utf8);
// Selects the whole text of an edit (or of an editable combo box) and types text over it (the
// usual "set a field").
bool ReplaceText(HWND edit, std::string_view text);
// Puts text on the clipboard and pastes it (WM_PASTE) into the control.
bool Paste(HWND control, std::string_view text);
// A key going down on the focus window (or on target when no window has the focus), as the loop
// takes it: WM_KEYDOWN through the PreTranslateMessage chain (a dialog turns Escape into IDCANCEL,
// Enter into its default button, Tab into a focus move), then TranslateMessage and the WM_CHAR
// messages it makes. character is the CP932 character the keyboard's layout gives the key (a
// presenter knows it from the desktop); empty, or while Control is held, the layer's US layout
// decides from the key and the Shift and Control keys held. repeat marks an auto-repeated press.
bool KeyDown(HWND target, int virtualKey, std::string_view character = {}, bool repeat = false);
bool KeyUp(HWND target, int virtualKey);
// A whole key press: Control and Shift go down as given, the key goes down and up, they come up.
bool Key(HWND target, int virtualKey, bool control = false, bool shift = false);
// Text an input method commits (UTF-8, as the desktop gives it), to the focus window (or target):
// each character that CP932 can hold arrives as WM_IME_CHAR, which DefWindowProc turns into one
// WM_CHAR per byte; a character that CP932 cannot hold is refused with a beep, not replaced.
bool InputMethodText(HWND target, std::string_view utf8);
// The user moves a top-level window (its outer top-left corner to topLeft, screen coordinates) or
// resizes one that has a sizing frame (WS_THICKFRAME; its outer size, kept within the limits of
// its WM_GETMINMAXINFO): the model's rectangle follows, with WM_MOVE or WM_SIZE.
bool MoveWindowTo(HWND window, POINT topLeft);
bool ResizeWindow(HWND window, SIZE size);
// The close box of a top-level window (WM_SYSCOMMAND SC_CLOSE).
bool Close(HWND window);
// Picks item index of a combo box (CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, then CBN_SELCHANGE
// when the selection changed), list box (LBN_SELCHANGE with LBS_NOTIFY; toggles in a
// multiple-selection list) or list view (state changes with LVN_ITEMCHANGING/LVN_ITEMCHANGED,
// then NM_CLICK).
bool SelectItem(HWND control, int index);
// The drop-down list of a combo box as a presenter shows it: opened (the focus, CBN_DROPDOWN - the
// parent may fill the list now), then closed with a pick of index or without one (-1):
// CBN_SELENDOK or CBN_SELENDCANCEL, CBN_CLOSEUP, and CBN_SELCHANGE when the selection changed.
// CloseDropDown answers whether an item was picked.
bool OpenDropDown(HWND combo);
bool CloseDropDown(HWND combo, int index);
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
