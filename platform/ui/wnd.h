#pragma once
// CCmdTarget and CWnd: C++ objects over windows of the window table.
//
// A CWnd is attached to a window when it creates it (Create/CreateEx), subclasses it
// (SubclassWindow, SubclassDlgItem, DDX_Control) or attaches it (Attach). Every message of an
// attached window goes through WindowProc: the class's message map first (OnWndMsg), then
// DefWindowProc, which calls the window class's own behaviour (a button's click becomes
// BN_CLICKED to its parent, a combo box keeps its items ...).
//
// FromHandle gives the attached object, or else a temporary wrapper whose type follows the
// window's class (a combo box gives a CComboBox), valid until that window is destroyed.
//
// Destroying a CWnd object that still has its window detaches the object first and then destroys
// the window, so no message reaches a half-destroyed object.

#include "platform/base/CString.h"
#include "platform/ui/geometry.h"
#include "platform/ui/msgmap.h"
#include "platform/ui/window.h"

#include <functional>

class CDataExchange;
class CDC;
class CFont;

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Routes a command (nCode = notification code) or a notification (nCode =
    // MAKELONG(code, WM_NOTIFY), pExtra = AFX_NOTIFY*) to the message map. With pHandlerInfo it only
    // tells whether a handler exists.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    static const ::hv::ui::MsgMap* GetThisMessageMap();
    virtual const ::hv::ui::MsgMap* GetMessageMap() const;
    friend class CWnd;
};

// Flags of CWnd::m_nFlags and RunModalLoop.
constexpr UINT WF_MODALLOOP = 0x0008;
constexpr UINT WF_CONTINUEMODAL = 0x0010;
constexpr DWORD MLF_NOIDLEMSG = 0x0001;
constexpr DWORD MLF_NOKICKIDLE = 0x0002;
constexpr DWORD MLF_SHOWONIDLE = 0x0004;

struct DRAWITEMSTRUCT;
struct MEASUREITEMSTRUCT;
class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    static CWnd* FromHandle(HWND hwnd);
    static CWnd* FromHandlePermanent(HWND hwnd);
    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }
    BOOL Attach(HWND hwnd);
    HWND Detach();
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();

    // Creation: className nullptr means a plain window with the default behaviour.
    virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                        void* context = nullptr);
    virtual BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int cx,
                          int cy, HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, LPVOID param = nullptr);
    virtual BOOL DestroyWindow();

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);

    // Text and dialog items.
    void SetWindowText(LPCTSTR text);
    int GetWindowText(LPTSTR buffer, int size) const;
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;
    int GetDlgItemText(int id, LPTSTR buffer, int size) const;
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int first, int last, int check);
    int GetCheckedRadioButton(int first, int last);

    // Relations.
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetParent() const;
    CWnd* GetOwner() const;
    CWnd* GetWindow(UINT cmd) const;
    CWnd* GetTopWindow() const;
    CWnd* GetNextWindow(UINT flag = GW_HWNDNEXT) const;
    CWnd* GetTopLevelParent() const;
    CWnd* SetParent(CWnd* parent);
    BOOL IsChild(const CWnd* wnd) const;
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* control, BOOL previous = FALSE) const;
    static CWnd* GetFocus();
    CWnd* SetFocus();
    static CWnd* GetActiveWindow();
    static CWnd* GetDesktopWindow();
    static CWnd* GetForegroundWindow();
    CWnd* SetActiveWindow();
    BOOL SetForegroundWindow();

    // Style and state.
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int cmd);
    BOOL IsWindowVisible() const;

    // Geometry.
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const;
    void MapWindowPoints(CWnd* to, LPRECT rect) const;
    void MoveWindow(int x, int y, int cx, int cy, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    // Centres on alternate (or the owner/parent, or the screen).
    void CenterWindow(CWnd* alternate = nullptr);

    // Fonts (values of the font table, see gdi.h).
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;
    // A DC of the window with its font selected (gdi.h); give it back with ReleaseDC.
    CDC* GetDC();
    int ReleaseDC(CDC* dc);

    // An invalidated window is marked changed (a presenter paints it again); the region is not kept.
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT rect = nullptr, void* region = nullptr, UINT flags = RDW_INVALIDATE);
    void SetRedraw(BOOL redraw = TRUE);

    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
    BOOL KillTimer(UINT_PTR id);

    // Modal loop on this window: dispatches posted messages and timers, asks the driver for the
    // user's next action when idle, until EndModalLoop. An EndModalLoop that came while no loop
    // ran makes the next RunModalLoop return at once with its result.
    int RunModalLoop(DWORD flags = 0);
    // Runs this window modally over the top-level window of owner: create makes the window (FALSE:
    // nothing runs), the owner is disabled while the loop runs, then the window is destroyed, the
    // owner reactivated and destroyed() called - also when the loop throws. Answers m_nModalResult.
    INT_PTR RunModalWindow(HWND owner, const std::function<BOOL(HWND owner)>& create,
                           const std::function<void()>& destroyed = {});
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int result);

    // A message box owned by this window; the caption defaults to the application name.
    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);
    // Context help from the application's help file (SetAppHelpFile) for this window.
    virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);

    // Data exchange: DoDataExchange with a CDataExchange; FALSE when a control refused (the
    // failing control has the focus and the user was told).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // Overridables of message handling.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A notification of this control to its parent, offered to the control's own map first.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Owner draw of this control (WM_DRAWITEM its parent does not handle itself).
    virtual void DrawItem(DRAWITEMSTRUCT*) {}
    // Owner draw measuring of this control (WM_MEASUREITEM its parent does not handle itself).
    virtual void MeasureItem(MEASUREITEMSTRUCT*) {}
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Called for every message the modal loop takes from the queue, from the target window up to
    // its top-level window; TRUE consumes the message.
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual void PostNcDestroy();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PreSubclassWindow();
    // The current message, passed to DefWindowProc.
    LRESULT Default();
    static const MSG* GetCurrentMessage();

    // Handlers that ON_WM_xxx entries bind; the defaults pass the message on (Default()).
    int OnCreate(LPCREATESTRUCT cs);
    void OnDestroy();
    void OnNcDestroy();
    void OnClose();
    void OnPaint();
    void OnTimer(UINT_PTR id);
    void OnSysCommand(UINT id, LPARAM lParam);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnDropFiles(HDROP drop);
    void OnSetFocus(CWnd* old);
    void OnKillFocus(CWnd* next);
    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    void OnKeyUp(UINT ch, UINT repeat, UINT flags);
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    void OnSize(UINT type, int cx, int cy);
    void OnMove(int x, int y);
    // WM_GETMINMAXINFO: a window that sets a minimum size when the user resizes it changes info.
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnShowWindow(BOOL show, UINT status);
    void OnEnable(BOOL enable);
    UINT OnGetDlgCode();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnContextMenu(CWnd* wnd, CPoint point);
    // WM_CTLCOLORxxx: nCtlColor is CTLCOLOR_EDIT ...; the answer is the background brush.
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    CWnd* SetCapture();
    static CWnd* GetCapture();
    // WM_DRAWITEM: the default hands the item to the control's own DrawItem.
    void OnDrawItem(int id, DRAWITEMSTRUCT* item);

    UINT m_nFlags = 0;
    WNDPROC m_pfnSuper = nullptr;
    int m_nModalResult = 0;
    bool m_bModalEndPending = false;

    DECLARE_MESSAGE_MAP()
};

class CScrollBar : public CWnd {};

// The wait cursor is shown while at least one CWaitCursor lives (a presenter reads the depth).
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore() {}
};

namespace hv::ui {
// The window procedure of windows attached to a CWnd.
LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
int WaitCursorDepth();
// Runs the PreTranslateMessage chain for msg; true when a window consumed it.
bool PreTranslate(MSG& msg);
// Takes msg through the PreTranslateMessage chain and, unless consumed, TranslateMessage and
// DispatchMessage (as the modal loop does with every message it takes).
void TranslateAndDispatch(MSG& msg);
// The temporary wrapper type of a window class (used by class registration).
template <class T> CWnd* MakeWrapper() {
    return new T;
}
} // namespace hv::ui
