/*
 * Builds, for each class that declares one, a static table of entries, and each entry pairs a
 * match key with a thunk. The key is a message number, a registered-message variable, or a
 * notification code with a control id range. The thunk unpacks the message's arguments from a
 * MsgArgs and calls the class's member. DECLARE_MESSAGE_MAP goes in the class body, and
 * BEGIN_MESSAGE_MAP and END_MESSAGE_MAP wrap the entry macros in the source file, defining the two
 * functions it declares. Both the entry array and the map are function-local statics, and each map
 * reaches its base class's map through a function pointer rather than a data pointer.
 */
#pragma once
// Message maps: tables that bind messages, WM_COMMAND codes and WM_NOTIFY codes to member handlers.
//
//     class CMyDlg : public CDialog {
//         ...
//         void OnClickedApply();
//         void OnSelChangeTray();
//         void OnItemChanging(NMHDR* hdr, LRESULT* result);
//         LRESULT OnFocusControl(WPARAM wParam, LPARAM lParam);
//         DECLARE_MESSAGE_MAP()
//     };
//
//     BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//         ON_BN_CLICKED(IDC_APPLY, &CMyDlg::OnClickedApply)
//         ON_CBN_SELCHANGE(IDC_TRAY, &CMyDlg::OnSelChangeTray)
//         ON_NOTIFY(LVN_ITEMCHANGING, IDC_LIST, &CMyDlg::OnItemChanging)
//         ON_MESSAGE(WM_USER + 52, &CMyDlg::OnFocusControl)
//         ON_REGISTERED_MESSAGE(g_uploadMessage, &CMyDlg::OnUpload)  // a UINT variable
//         ON_WM_DESTROY()                                            // binds OnDestroy
//     END_MESSAGE_MAP()
//
// Lookup walks the class's map and then its base classes' maps; the first matching entry handles
// the message. Handler signatures are checked by the compiler:
//   ON_COMMAND, ON_BN_/ON_CBN_/ON_EN_/ON_LBN_/ON_STN_..., ON_CONTROL      void ()
//   ON_COMMAND_RANGE, ON_CONTROL_RANGE                                    void (UINT id)
//   ON_NOTIFY                                                             void (NMHDR*, LRESULT*)
//   ON_NOTIFY_RANGE                                                       void (UINT id, NMHDR*, LRESULT*)
//   ON_MESSAGE, ON_REGISTERED_MESSAGE                                     LRESULT (WPARAM, LPARAM)
//   ON_CONTROL_REFLECT (in the control's own map)                         void ()
//   ON_CONTROL_REFLECT_EX                                                 BOOL () - FALSE lets the parent see it too
//   ON_NOTIFY_REFLECT                                                     void (NMHDR*, LRESULT*)
//   ON_NOTIFY_REFLECT_EX                                                  BOOL (NMHDR*, LRESULT*)
//   ON_WM_xxx: the class library's handler names and signatures (see CWnd).

#include "platform/base/wintypes.h"
#include "platform/ui/geometry.h"
#include "platform/ui/winuser.h"

// Forward declarations only: the thunks and handler arguments name these classes through pointers,
// so their full definitions aren't needed here.
class CCmdTarget;
class CDC;
class CWnd;
class CScrollBar;

namespace hv::ui {

// Selects how an entry is matched. End marks the table's last entry (END_MESSAGE_MAP writes it).
// Message compares the message number, and Registered compares the value of the variable whose
// address the entry keeps. Command and Notify compare a notification code and an id range. The two
// Reflect kinds carry only a code, since they sit in the control's own map.
enum class MapKind : unsigned char {
    End,
    Message,
    Registered,
    Command,
    Notify,
    CommandReflect,
    NotifyReflect,
};

// The arguments a thunk works on: the raw message, the sending control's id (which only the range
// thunks pass on), and for notifications the header and the slot the handler writes its answer
// through.
struct MsgArgs {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT id = 0;
    NMHDR* nmhdr = nullptr;
    LRESULT* result = nullptr;
    bool handled = true; // an _EX handler that answers FALSE clears it
};

using MsgThunk = LRESULT (*)(CCmdTarget*, MsgArgs&);

// A kind leaves the fields it doesn't use at 0 or null. For example ON_MESSAGE stores only the
// message number, and ON_CONTROL(code, 7, fn) stores code with idFirst = idLast = 7.
struct MsgMapEntry {
    MapKind kind;
    UINT message;
    UINT code;
    // idFirst and idLast bound the ids an entry takes, both ends included, which is why a
    // single-id entry stores its id twice.
    UINT idFirst;
    UINT idLast;
    // The address ON_REGISTERED_MESSAGE takes of its variable. The table lives as long as the
    // program, so the variable must too (a namespace-scope or static variable, not a local).
    const UINT* registered;
    MsgThunk thunk;
};

// entries runs up to its End entry. base is a function rather than a pointer to the base's table,
// because that table is a function-local static reachable only through the base's
// GetThisMessageMap.
struct MsgMap {
    const MsgMap* (*base)();
    const MsgMapEntry* entries;
};

// Turns a CWnd handle argument of a message into a CWnd* (wnd.cpp).
CWnd* WndFromHandle(HWND hwnd);

} // namespace hv::ui

// Pairs a notification's answer slot with its header, the same two pointers MsgArgs carries as
// result and nmhdr.
struct AFX_NOTIFY {
    LRESULT* pResult = nullptr;
    NMHDR* pNMHDR = nullptr;
};

struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
};

// Put it inside the class body. It ends in protected:, so members written after it are protected
// unless another access label follows. GetMessageMap is an override, so a base class must declare
// it virtual. GetThisMessageMap is static, so a derived class's END_MESSAGE_MAP can call it
// through TheBaseClass.
#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const ::hv::ui::MsgMap* GetThisMessageMap();                                                                \
    const ::hv::ui::MsgMap* GetMessageMap() const override;

// Opens GetThisMessageMap and the brace of its entries array; every entry macro after it expands
// to one initialiser of that array ending in a comma. ThisClass is the type HV_SELF casts to, so
// entry macros compile only between this and END_MESSAGE_MAP. baseClass is the class whose map
// lookup falls back to.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const ::hv::ui::MsgMap* theClass::GetMessageMap() const {                                                          \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    const ::hv::ui::MsgMap* theClass::GetThisMessageMap() {                                                            \
        using ThisClass [[maybe_unused]] = theClass;                                                                   \
        using TheBaseClass = baseClass;                                                                                \
        static const ::hv::ui::MsgMapEntry entries[] = {

// Appends the End entry that stops a walk of the table, closes the array, and builds the map that
// links it to TheBaseClass's map. The base named in BEGIN_MESSAGE_MAP therefore needs a
// GetThisMessageMap of its own that this class can call.
#define END_MESSAGE_MAP()                                                                                              \
    { ::hv::ui::MapKind::End, 0, 0, 0, 0, nullptr, nullptr }                                                           \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const ::hv::ui::MsgMap map = {&TheBaseClass::GetThisMessageMap, entries};                                   \
    return &map;                                                                                                       \
    }

// The leading + turns the capture-free lambda into a plain function pointer, which is the MsgThunk
// type the entry's constant initialiser needs. t_ is the object the message is for, and a_ holds
// its arguments.
#define HV_MSG_THUNK(body) +[](CCmdTarget* t_, ::hv::ui::MsgArgs& a_) -> LRESULT { body }
// A static_cast is valid only when t_ really is a ThisClass or derives from it. That holds when
// the entry was reached through that object's own map chain.
#define HV_SELF static_cast<ThisClass*>(t_)

// ---- generic entries ----
#define ON_MESSAGE(msg, fn)                                                                                            \
    {                                                                                                                  \
        ::hv::ui::MapKind::Message, UINT(msg), 0, 0, 0, nullptr,                                                       \
            HV_MSG_THUNK(return LRESULT((HV_SELF->*(fn))(a_.wParam, a_.lParam));)                                      \
    }                                                                                                                  \
    ,
// Same thunk as ON_MESSAGE, but the message field stays 0 and the number is read through &(var).
// So var must be an addressable variable, not a constant expression such as WM_USER + 52.
#define ON_REGISTERED_MESSAGE(var, fn)                                                                                 \
    {                                                                                                                  \
        ::hv::ui::MapKind::Registered, 0, 0, 0, 0, &(var),                                                             \
            HV_MSG_THUNK(return LRESULT((HV_SELF->*(fn))(a_.wParam, a_.lParam));)                                      \
    }                                                                                                                  \
    ,
// id fills both ends of the range. The handler takes no arguments, so a_ is cast to void to
// silence an unused-parameter warning, and the thunk answers 0.
#define ON_CONTROL(code, id, fn)                                                                                       \
    {                                                                                                                  \
        ::hv::ui::MapKind::Command, 0, UINT(code), UINT(id), UINT(id), nullptr,                                        \
            HV_MSG_THUNK((void)a_; (HV_SELF->*(fn))(); return 0;)                                                      \
    }                                                                                                                  \
    ,
// The only command form that passes the id on, since one handler serves every id from first
// through last. For example ON_CONTROL_RANGE(code, 100, 104, fn) takes ids 100 to 104 and calls
// fn(102) for id 102.
#define ON_CONTROL_RANGE(code, first, last, fn)                                                                        \
    {                                                                                                                  \
        ::hv::ui::MapKind::Command, 0, UINT(code), UINT(first), UINT(last), nullptr,                                   \
            HV_MSG_THUNK((HV_SELF->*(fn))(a_.id); return 0;)                                                           \
    }                                                                                                                  \
    ,
// Code 0 is the notification code a menu item's WM_COMMAND carries in the high word of wParam.
#define ON_COMMAND(id, fn) ON_CONTROL(0, id, fn)
#define ON_COMMAND_RANGE(first, last, fn) ON_CONTROL_RANGE(0, first, last, fn)
// The code is cast to UINT, so codes defined as wrapped negatives, such as LVN_FIRST - 1, compare
// as the same values. The handler answers through result while the thunk itself returns 0.
#define ON_NOTIFY(code, id, fn)                                                                                        \
    {                                                                                                                  \
        ::hv::ui::MapKind::Notify, 0, UINT(code), UINT(id), UINT(id), nullptr,                                         \
            HV_MSG_THUNK((HV_SELF->*(fn))(a_.nmhdr, a_.result); return 0;)                                             \
    }                                                                                                                  \
    ,
// The handler gets the sending control's id first, then the header and the answer slot, because a
// single entry covers the whole id range.
#define ON_NOTIFY_RANGE(code, first, last, fn)                                                                         \
    {                                                                                                                  \
        ::hv::ui::MapKind::Notify, 0, UINT(code), UINT(first), UINT(last), nullptr,                                    \
            HV_MSG_THUNK((HV_SELF->*(fn))(a_.id, a_.nmhdr, a_.result); return 0;)                                      \
    }                                                                                                                  \
    ,
// Both ids stay 0 because the entry lives in the control's own map, where only the notification
// code needs to match.
#define ON_CONTROL_REFLECT(code, fn)                                                                                   \
    {                                                                                                                  \
        ::hv::ui::MapKind::CommandReflect, 0, UINT(code), 0, 0, nullptr,                                               \
            HV_MSG_THUNK((void)a_; (HV_SELF->*(fn))(); return 0;)                                                      \
    }                                                                                                                  \
    ,
// handled stays true only for a non-zero answer: a handler returning FALSE clears it, and the
// thunk's own return value is 0 either way.
#define ON_CONTROL_REFLECT_EX(code, fn)                                                                                \
    {                                                                                                                  \
        ::hv::ui::MapKind::CommandReflect, 0, UINT(code), 0, 0, nullptr,                                               \
            HV_MSG_THUNK(a_.handled = (HV_SELF->*(fn))() != 0; return 0;)                                              \
    }                                                                                                                  \
    ,
// Matched by code alone in the control's own map; the handler answers through result as with
// ON_NOTIFY.
#define ON_NOTIFY_REFLECT(code, fn)                                                                                    \
    {                                                                                                                  \
        ::hv::ui::MapKind::NotifyReflect, 0, UINT(code), 0, 0, nullptr,                                                \
            HV_MSG_THUNK((HV_SELF->*(fn))(a_.nmhdr, a_.result); return 0;)                                             \
    }                                                                                                                  \
    ,
// Both outcomes at once: the handler may write *result and, by answering FALSE, also clear
// handled.
#define ON_NOTIFY_REFLECT_EX(code, fn)                                                                                 \
    {                                                                                                                  \
        ::hv::ui::MapKind::NotifyReflect, 0, UINT(code), 0, 0, nullptr,                                                \
            HV_MSG_THUNK(a_.handled = (HV_SELF->*(fn))(a_.nmhdr, a_.result) != 0; return 0;)                           \
    }                                                                                                                  \
    ,

// ---- control notifications ----
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
// Each of these wraps ON_CONTROL with one control-notification code, binding that code from a
// single control id to a no-argument handler.
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_BN_SETFOCUS(id, fn) ON_CONTROL(BN_SETFOCUS, id, fn)
#define ON_BN_KILLFOCUS(id, fn) ON_CONTROL(BN_KILLFOCUS, id, fn)
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)
#define ON_STN_DBLCLK(id, fn) ON_CONTROL(STN_DBLCLK, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_MAXTEXT(id, fn) ON_CONTROL(EN_MAXTEXT, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_CBN_SELENDCANCEL(id, fn) ON_CONTROL(CBN_SELENDCANCEL, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_EDITUPDATE(id, fn) ON_CONTROL(CBN_EDITUPDATE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_DBLCLK(id, fn) ON_CONTROL(CBN_DBLCLK, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_LBN_SETFOCUS(id, fn) ON_CONTROL(LBN_SETFOCUS, id, fn)
#define ON_LBN_KILLFOCUS(id, fn) ON_CONTROL(LBN_KILLFOCUS, id, fn)

// ---- window messages with the class library's handler names ----
#define HV_ON_WM(msg, call)                                                                                            \
    { ::hv::ui::MapKind::Message, UINT(msg), 0, 0, 0, nullptr, HV_MSG_THUNK((void)a_; call) }                          \
    ,
// Each HV_ON_WM entry is a Message entry that unpacks wParam and lParam into the handler's
// parameter types. OnCreate's int becomes the LRESULT, so a -1 answer reaches the sender
// unchanged.
#define ON_WM_CREATE()                                                                                                 \
    HV_ON_WM(WM_CREATE, return LRESULT(HV_SELF->OnCreate(reinterpret_cast<LPCREATESTRUCT>(a_.lParam)));)
#define ON_WM_DESTROY() HV_ON_WM(WM_DESTROY, HV_SELF->OnDestroy(); return 0;)
#define ON_WM_NCDESTROY() HV_ON_WM(WM_NCDESTROY, HV_SELF->OnNcDestroy(); return 0;)
#define ON_WM_CLOSE() HV_ON_WM(WM_CLOSE, HV_SELF->OnClose(); return 0;)
#define ON_WM_PAINT() HV_ON_WM(WM_PAINT, HV_SELF->OnPaint(); return 0;)
// Answers TRUE whatever OnDrawItem did, and passes the control id from wParam as an int.
#define ON_WM_DRAWITEM()                                                                                               \
    HV_ON_WM(WM_DRAWITEM, HV_SELF->OnDrawItem(int(a_.wParam), reinterpret_cast<DRAWITEMSTRUCT*>(a_.lParam));           \
             return TRUE;)
// wParam is the timer's id.
#define ON_WM_TIMER() HV_ON_WM(WM_TIMER, HV_SELF->OnTimer(UINT_PTR(a_.wParam)); return 0;)
// lParam passes through untouched; for a system command chosen with the mouse it holds the cursor
// position.
#define ON_WM_SYSCOMMAND() HV_ON_WM(WM_SYSCOMMAND, HV_SELF->OnSysCommand(UINT(a_.wParam), a_.lParam); return 0;)
#define ON_WM_HELPINFO() HV_ON_WM(WM_HELP, return LRESULT(HV_SELF->OnHelpInfo(reinterpret_cast<HELPINFO*>(a_.lParam)));)
#define ON_WM_DROPFILES() HV_ON_WM(WM_DROPFILES, HV_SELF->OnDropFiles(reinterpret_cast<HDROP>(a_.wParam)); return 0;)
// For WM_SETFOCUS, wParam is the window that lost the focus; WndFromHandle turns it into a CWnd*.
#define ON_WM_SETFOCUS()                                                                                               \
    HV_ON_WM(WM_SETFOCUS, HV_SELF->OnSetFocus(::hv::ui::WndFromHandle(reinterpret_cast<HWND>(a_.wParam))); return 0;)
// For WM_KILLFOCUS, wParam is the window receiving the focus.
#define ON_WM_KILLFOCUS()                                                                                              \
    HV_ON_WM(WM_KILLFOCUS, HV_SELF->OnKillFocus(::hv::ui::WndFromHandle(reinterpret_cast<HWND>(a_.wParam))); return 0;)
// LOWORD of lParam is the repeat count and HIWORD the flags word, as Windows packs keystroke
// messages; the key-down and key-up entries split it the same way.
#define ON_WM_CHAR()                                                                                                   \
    HV_ON_WM(WM_CHAR, HV_SELF->OnChar(UINT(a_.wParam), LOWORD(a_.lParam), HIWORD(a_.lParam)); return 0;)
#define ON_WM_KEYDOWN()                                                                                                \
    HV_ON_WM(WM_KEYDOWN, HV_SELF->OnKeyDown(UINT(a_.wParam), LOWORD(a_.lParam), HIWORD(a_.lParam)); return 0;)
#define ON_WM_KEYUP()                                                                                                  \
    HV_ON_WM(WM_KEYUP, HV_SELF->OnKeyUp(UINT(a_.wParam), LOWORD(a_.lParam), HIWORD(a_.lParam)); return 0;)
// LOWORD of wParam is the scroll code and HIWORD the thumb position. The scroll bar handle in
// lParam becomes a CWnd* that is reinterpreted as a CScrollBar*.
#define ON_WM_HSCROLL()                                                                                                \
    HV_ON_WM(WM_HSCROLL, HV_SELF->OnHScroll(LOWORD(a_.wParam), HIWORD(a_.wParam),                                      \
                                            reinterpret_cast<CScrollBar*>(                                             \
                                                ::hv::ui::WndFromHandle(reinterpret_cast<HWND>(a_.lParam))));          \
             return 0;)
#define ON_WM_VSCROLL()                                                                                                \
    HV_ON_WM(WM_VSCROLL, HV_SELF->OnVScroll(LOWORD(a_.wParam), HIWORD(a_.wParam),                                      \
                                            reinterpret_cast<CScrollBar*>(                                             \
                                                ::hv::ui::WndFromHandle(reinterpret_cast<HWND>(a_.lParam))));          \
             return 0;)
// The short casts sign-extend each 16-bit half: lParam 0x00C80140 gives cx = 320 and cy = 200.
#define ON_WM_SIZE()                                                                                                   \
    HV_ON_WM(WM_SIZE, HV_SELF->OnSize(UINT(a_.wParam), short(LOWORD(a_.lParam)), short(HIWORD(a_.lParam))); return 0;)
// Sign extension matters here because a window's position can be negative: a low word of 0xFFF6
// gives x = -10 rather than 65526.
#define ON_WM_MOVE() HV_ON_WM(WM_MOVE, HV_SELF->OnMove(short(LOWORD(a_.lParam)), short(HIWORD(a_.lParam))); return 0;)
// lParam points at the MINMAXINFO the handler fills in.
#define ON_WM_GETMINMAXINFO()                                                                                          \
    HV_ON_WM(WM_GETMINMAXINFO, HV_SELF->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(a_.lParam)); return 0;)
#define ON_WM_SHOWWINDOW() HV_ON_WM(WM_SHOWWINDOW, HV_SELF->OnShowWindow(BOOL(a_.wParam), UINT(a_.lParam)); return 0;)
#define ON_WM_ENABLE() HV_ON_WM(WM_ENABLE, HV_SELF->OnEnable(BOOL(a_.wParam)); return 0;)
// OnGetDlgCode's answer becomes the message's result.
#define ON_WM_GETDLGCODE() HV_ON_WM(WM_GETDLGCODE, return LRESULT(HV_SELF->OnGetDlgCode());)
// wParam carries the MK_ key flags, and lParam the client coordinates as two signed 16-bit halves.
// For example lParam 0x0014FFFB gives CPoint(-5, 20), a point left of the client area, which a
// captured mouse can report.
#define HV_ON_WM_MOUSE(msg, fn)                                                                                        \
    HV_ON_WM(msg, HV_SELF->fn(UINT(a_.wParam), CPoint(short(LOWORD(a_.lParam)), short(HIWORD(a_.lParam)))); return 0;)
#define ON_WM_LBUTTONDOWN() HV_ON_WM_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() HV_ON_WM_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() HV_ON_WM_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() HV_ON_WM_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() HV_ON_WM_MOUSE(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEMOVE() HV_ON_WM_MOUSE(WM_MOUSEMOVE, OnMouseMove)
// lParam is the window gaining the capture; this entry resolves it through CWnd::FromHandle, not
// the WndFromHandle the other handle arguments use.
#define ON_WM_CAPTURECHANGED()                                                                                         \
    HV_ON_WM(WM_CAPTURECHANGED, HV_SELF->OnCaptureChanged(CWnd::FromHandle(HWND(a_.lParam))); return 0;)
// These follow the order of WM_CTLCOLORMSGBOX through WM_CTLCOLORSTATIC, so HV_ON_CTLCOLOR derives
// the kind by subtraction: WM_CTLCOLORSTATIC minus WM_CTLCOLORMSGBOX gives 6, CTLCOLOR_STATIC.
// This holds only while those messages are numbered consecutively in that order, as in Windows.
constexpr UINT CTLCOLOR_MSGBOX = 0;
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC = 6;
namespace hv::ui {
// Turns the device-context handle a colour message carries in wParam into the CDC* that OnCtlColor
// and CtlColor take.
CDC* DcFromHandle(void* dc); // gdi.cpp
}
// Returns OnCtlColor's brush as the result. The control handle in lParam becomes the CWnd*
// argument, and the kind comes from the message number.
#define HV_ON_CTLCOLOR(msg)                                                                                            \
    HV_ON_WM(msg, return reinterpret_cast<LRESULT>(HV_SELF->OnCtlColor(                                                \
                      ::hv::ui::DcFromHandle(reinterpret_cast<void*>(a_.wParam)),                                      \
                      ::hv::ui::WndFromHandle(reinterpret_cast<HWND>(a_.lParam)), a_.message - WM_CTLCOLORMSGBOX));)
// Binds OnCtlColor for every WM_CTLCOLORxxx message.
#define ON_WM_CTLCOLOR()                                                                                               \
    HV_ON_CTLCOLOR(WM_CTLCOLORMSGBOX)                                                                                  \
    HV_ON_CTLCOLOR(WM_CTLCOLOREDIT)                                                                                    \
    HV_ON_CTLCOLOR(WM_CTLCOLORLISTBOX)                                                                                 \
    HV_ON_CTLCOLOR(WM_CTLCOLORBTN)                                                                                     \
    HV_ON_CTLCOLOR(WM_CTLCOLORDLG)                                                                                     \
    HV_ON_CTLCOLOR(WM_CTLCOLORSCROLLBAR)                                                                               \
    HV_ON_CTLCOLOR(WM_CTLCOLORSTATIC)
// A control's own colours (in the control's map): HBRUSH CtlColor(CDC* dc, UINT ctlColor) answers
// the parent's WM_CTLCOLORxxx for it unless the parent's map handles the message itself; a null
// brush answer leaves the question to the parent.
constexpr UINT WM_REFLECT_BASE = 0xBC00;
// Matched at WM_REFLECT_BASE + WM_CTLCOLOR. Here lParam carries the CTLCOLOR_ kind itself rather
// than a window handle, so CtlColor gets UINT(lParam) as its second argument.
#define ON_WM_CTLCOLOR_REFLECT()                                                                                       \
    HV_ON_WM(WM_REFLECT_BASE + WM_CTLCOLOR,                                                                            \
             return reinterpret_cast<LRESULT>(                                                                         \
                 HV_SELF->CtlColor(::hv::ui::DcFromHandle(reinterpret_cast<void*>(a_.wParam)), UINT(a_.lParam)));)
// wParam is the window the menu was asked for in. lParam's halves are read as signed, so screen
// points left of or above the primary monitor stay negative.
#define ON_WM_CONTEXTMENU()                                                                                            \
    HV_ON_WM(WM_CONTEXTMENU, HV_SELF->OnContextMenu(::hv::ui::WndFromHandle(reinterpret_cast<HWND>(a_.wParam)),        \
                                                    CPoint(short(LOWORD(a_.lParam)), short(HIWORD(a_.lParam))));       \
             return 0;)
