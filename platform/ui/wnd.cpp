/*
 * Binds C++ window objects to rows of the window table and routes every message of a bound window
 * through them. A window becomes bound when CreateEx marks the object as pending in t_creating and
 * AttachCreatingObject, given the new handle, claims it, or through Attach and SubclassWindow.
 * Binding stores the object in the row and swaps the row's procedure for AfxWndProc, keeping the
 * previous procedure in m_pfnSuper. AfxWndProc records the current message per thread and calls
 * WindowProc, which tries the message maps (OnWndMsg, OnCommand, OnNotify, OnCmdMsg, reflection to
 * the child) before DefWindowProc. Unbound windows get heap wrappers from FromHandle, and
 * RunModalLoop pumps messages through TranslateAndDispatch until EndModalLoop clears
 * WF_CONTINUEMODAL.
 */
#include "platform/ui/wnd.h"
#include "platform/ui/paint.h"

#include "platform/ui/driver.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/windowrow.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace hv::ui {
namespace {

// Temporary wrappers keyed by window handle, each owned by its map slot; tempMutex guards the map
// because FromHandle and ForgetTemporaryWrapper can run on different threads.
struct WrapperState {
    std::mutex tempMutex;
    std::map<HWND, std::unique_ptr<CWnd>> temporary;
};
WrapperState& St() {
    static WrapperState* s = new WrapperState; // never destroyed: used until the process ends
    return *s;
}

// Object whose CreateEx is in progress on this thread. AttachCreatingObject clears it on first
// use, so child windows created while the parent handles its creation messages are not claimed by
// the parent's object.
thread_local CWnd* t_creating = nullptr;
// Message that AfxWndProc is delivering on this thread; Default and GetCurrentMessage read it.
// Static thread storage starts it zeroed.
thread_local MSG t_currentMessage;

} // namespace

CWnd* WndFromHandle(HWND hwnd) {
    return CWnd::FromHandle(hwnd);
}

// Hands the pending object the new handle. t_creating is cleared before the row lookup, so a
// failed lookup still cannot leave the object waiting for some later window. m_hWnd and
// row->object are set before PreSubclassWindow so the override can use the handle; the row's
// procedure is read after it, so whatever procedure the row then holds becomes the one
// DefWindowProc chains to.
void AttachCreatingObject(HWND hwnd) {
    CWnd* wnd = t_creating;
    if (!wnd)
        return;
    t_creating = nullptr;
    WindowRow* row = Row(hwnd);
    if (!row)
        return;
    wnd->m_hWnd = hwnd;
    row->object = wnd;
    wnd->PreSubclassWindow();
    wnd->m_pfnSuper = row->proc;
    row->proc = &AfxWndProc;
}

// Clears only the object's own fields; the row keeps whatever object and procedure it has.
void DetachObjectForReset(CWnd* object) {
    if (object) {
        object->m_hWnd = nullptr;
        object->m_pfnSuper = nullptr;
    }
}

// gone is declared before the lock, so it is destroyed after the lock is released and the
// wrapper's destructor runs without tempMutex held. Clearing m_hWnd first makes ~CWnd skip the row
// restore and ::DestroyWindow for a window that is already going away.
void ForgetTemporaryWrapper(HWND hwnd) {
    std::unique_ptr<CWnd> gone;
    std::lock_guard lock(St().tempMutex);
    auto it = St().temporary.find(hwnd);
    if (it != St().temporary.end()) {
        gone = std::move(it->second);
        gone->m_hWnd = nullptr;
        St().temporary.erase(it);
    }
}

// A window with no bound object goes to ::DefWindowProc, not to any procedure the row held before.
LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (!wnd)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    // The outer message is saved and put back by Restore's destructor, so a nested SendMessage
    // from a handler, or an exception, leaves Default working on the message that was being
    // handled before.
    MSG saved = t_currentMessage;
    t_currentMessage.hwnd = hwnd;
    t_currentMessage.message = message;
    t_currentMessage.wParam = wParam;
    t_currentMessage.lParam = lParam;
    struct Restore {
        MSG m;
        ~Restore() { t_currentMessage = m; }
    } restore{saved};
    return wnd->WindowProc(message, wParam, lParam);
}

// Offers msg to bound objects from the target window up through its parents, stopping after the
// first window without WS_CHILD. For an edit control in a dialog, the edit is asked first, then
// the dialog, and the walk ends. Windows without a bound object are skipped; no temporary wrapper
// is made.
bool PreTranslate(MSG& msg) {
    for (HWND h = msg.hwnd; h; h = ::GetParent(h)) {
        if (CWnd* wnd = CWnd::FromHandlePermanent(h); wnd && wnd->PreTranslateMessage(&msg))
            return true;
        if (!(::GetWindowLong(h, GWL_STYLE) & WS_CHILD))
            break;
    }
    return false;
}

void TranslateAndDispatch(MSG& msg) {
    if (PreTranslate(msg))
        return;
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
}

namespace {
// Count of live CWaitCursor objects across all threads.
std::atomic<int> g_waitCursor{0};
} // namespace

int WaitCursorDepth() {
    return g_waitCursor.load();
}

} // namespace hv::ui

using namespace hv::ui;

// The driver is told only on the 0 to 1 step here and the 1 to 0 step in the destructor, so nested
// wait cursors add no further notifications.
CWaitCursor::CWaitCursor() {
    if (++g_waitCursor == 1)
        CurrentDriver().CursorChanged();
}
CWaitCursor::~CWaitCursor() {
    if (--g_waitCursor == 0)
        CurrentDriver().CursorChanged();
}

// ---- CCmdTarget ----

const hv::ui::MsgMap* CCmdTarget::GetThisMessageMap() {
    // An empty table whose null base ends every map walk in OnCmdMsg, OnWndMsg and
    // ReflectChildNotify.
    static const MsgMapEntry entries[] = {{MapKind::End, 0, 0, 0, 0, nullptr, nullptr}};
    static const MsgMap map = {nullptr, entries};
    return &map;
}

const hv::ui::MsgMap* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

// Walks this class's map and then each base map. A notification matches a Notify entry on the low
// word of the code, and a command matches a Command entry on the whole code; in both cases the id
// must lie in the inclusive range idFirst..idLast. With pHandlerInfo the first match only reports
// this object. Otherwise the thunk runs, and an entry that leaves handled unset lets the search go
// on to later entries and base maps.
BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // OnNotify packs MAKELONG(code, WM_NOTIFY), so the high word marks a notification; a plain
    // command such as BN_CLICKED (code 0) has high word 0.
    bool notify = HIWORD(UINT(nCode)) == WM_NOTIFY;
    for (const MsgMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MsgMapEntry* e = map->entries; e->kind != MapKind::End; ++e) {
            bool match;
            if (notify)
                match = e->kind == MapKind::Notify && LOWORD(e->code) == LOWORD(UINT(nCode));
            else
                match = e->kind == MapKind::Command && e->code == UINT(nCode);
            if (!match || nID < e->idFirst || nID > e->idLast)
                continue;
            if (pHandlerInfo) {
                pHandlerInfo->pTarget = this;
                return TRUE;
            }
            MsgArgs args;
            args.id = nID;
            if (notify && pExtra) {
                auto* n = static_cast<AFX_NOTIFY*>(pExtra);
                args.nmhdr = n->pNMHDR;
                args.result = n->pResult;
            }
            // Thunks can always write through args.result; without a caller's slot the answer
            // lands in dummy and is dropped.
            LRESULT dummy = 0;
            if (!args.result)
                args.result = &dummy;
            e->thunk(this, args);
            if (args.handled)
                return TRUE;
        }
    }
    return FALSE;
}

// ---- CWnd ----

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CWnd::CWnd() = default;

// The object is unbound before the window is destroyed, so the destruction messages go to the
// restored procedure and not to this half-destroyed object. The procedure is put back only while
// the row still holds AfxWndProc, so a procedure installed over it later stays in place.
CWnd::~CWnd() {
    if (m_hWnd) {
        HWND hwnd = m_hWnd;
        if (WindowRow* row = Row(hwnd); row && row->object == this) {
            row->object = nullptr;
            if (row->proc == &AfxWndProc && m_pfnSuper)
                row->proc = m_pfnSuper;
        }
        m_hWnd = nullptr;
        ::DestroyWindow(hwnd);
    }
}

// Only a bound object is returned; no wrapper is ever created here.
CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    return row ? row->object : nullptr;
}

// Returns the bound object if there is one, else one wrapper per handle, created on first request.
// Its type comes from the class's makeWrapper, or plain CWnd. The wrapper is not stored in the
// row, so AfxWndProc never routes the window's messages through its map. Handles without a row
// give nullptr.
CWnd* CWnd::FromHandle(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    if (!row)
        return nullptr;
    if (row->object)
        return row->object;
    std::lock_guard lock(St().tempMutex);
    // operator[] inserts an empty slot on first use; the check below fills it.
    auto& slot = St().temporary[hwnd];
    if (!slot) {
        const ClassInfo* info = FindClassInfo(row->className);
        slot.reset(info && info->makeWrapper ? info->makeWrapper() : new CWnd);
        slot->m_hWnd = hwnd;
    }
    return slot.get();
}

// Fails when the handle has no row, the row is already bound, or this object already has a window.
// Attach only binds: messages reach this object only if the row's procedure is already AfxWndProc,
// and SubclassWindow adds that step.
BOOL CWnd::Attach(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    if (!row || row->object || m_hWnd)
        return FALSE;
    row->object = this;
    m_hWnd = hwnd;
    return TRUE;
}

// Leaves the row's procedure untouched; returns the previous handle, or nullptr when none was
// bound.
HWND CWnd::Detach() {
    HWND hwnd = m_hWnd;
    if (WindowRow* row = Row(hwnd); row && row->object == this)
        row->object = nullptr;
    m_hWnd = nullptr;
    return hwnd;
}

// When the row already runs AfxWndProc, m_pfnSuper is left as it is, so DefWindowProc never chains
// AfxWndProc to itself.
BOOL CWnd::SubclassWindow(HWND hwnd) {
    if (!Attach(hwnd))
        return FALSE;
    PreSubclassWindow();
    // Attach succeeded, so the row exists.
    WindowRow* row = Row(hwnd);
    if (row->proc != &AfxWndProc) {
        m_pfnSuper = row->proc;
        row->proc = &AfxWndProc;
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!parent)
        return FALSE;
    HWND control = ::GetDlgItem(parent->m_hWnd, int(id));
    return control ? SubclassWindow(control) : FALSE;
}

// The previous procedure is restored only if the row still runs AfxWndProc and one was saved.
HWND CWnd::UnsubclassWindow() {
    if (WindowRow* row = Row(m_hWnd); row && row->proc == &AfxWndProc && m_pfnSuper)
        row->proc = m_pfnSuper;
    m_pfnSuper = nullptr;
    return Detach();
}

// WS_CHILD is forced, so the RECT overload of CreateEx always passes id as the control id.
BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) {
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

// A null class name means "AfxWnd". PreCreateWindow may edit cs, and FALSE aborts with no window
// made. The previous pending object is saved and restored, so a CreateEx nested inside another
// window's creation leaves the outer state as it was. TRUE means only that a handle came back;
// binding happens in AttachCreatingObject.
BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int cx, int cy,
                    HWND parent, HMENU idOrMenu, LPVOID param) {
    CREATESTRUCT cs;
    cs.dwExStyle = exStyle;
    cs.lpszClass = className ? className : "AfxWnd";
    cs.lpszName = windowName;
    cs.style = LONG(style);
    cs.x = x;
    cs.y = y;
    cs.cx = cx;
    cs.cy = cy;
    cs.hwndParent = parent;
    cs.hMenu = idOrMenu;
    cs.lpCreateParams = param;
    if (!PreCreateWindow(cs))
        return FALSE;
    CWnd* saved = t_creating;
    t_creating = this;
    HWND hwnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, DWORD(cs.style), cs.x, cs.y, cs.cx, cs.cy,
                                 cs.hwndParent, cs.hMenu, nullptr, cs.lpCreateParams);
    t_creating = saved;
    return hwnd != nullptr;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param) {
    // Only child windows carry the id in the HMENU slot; id 1001 becomes the HMENU value 1001.
    // Top-level windows get no menu.
    HMENU idOrMenu = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)) : nullptr;
    // The rectangle becomes position and size: {10, 20, 110, 70} gives x 10, y 20, cx 100, cy 50.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, idOrMenu, param);
}

BOOL CWnd::DestroyWindow() {
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}
LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(::GetDlgItem(m_hWnd, id), message, wParam, lParam);
}
// Each direct child gets the message in GW_HWNDNEXT order. With deep set, a child that has
// children of its own is reached through FromHandle, which may create a temporary wrapper for it.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) {
    for (HWND c = ::GetWindow(m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
        ::SendMessage(c, message, wParam, lParam);
        if (deep && ::GetWindow(c, GW_CHILD))
            FromHandle(c)->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

void CWnd::SetWindowText(LPCTSTR text) {
    ::SetWindowText(m_hWnd, text);
}
int CWnd::GetWindowText(LPTSTR buffer, int size) const {
    return ::GetWindowText(m_hWnd, buffer, size);
}
// The buffer is sized for the text plus its terminator.
void CWnd::GetWindowText(CString& text) const {
    int n = ::GetWindowTextLength(m_hWnd);
    char* p = text.GetBuffer(n + 1);
    ::GetWindowText(m_hWnd, p, n + 1);
    text.ReleaseBuffer();
}
int CWnd::GetWindowTextLength() const {
    return ::GetWindowTextLength(m_hWnd);
}
void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    ::SetWindowText(::GetDlgItem(m_hWnd, id), text);
}
// An absent item leaves text empty and returns 0.
int CWnd::GetDlgItemText(int id, CString& text) const {
    text.Empty();
    if (CWnd* item = GetDlgItem(id))
        item->GetWindowText(text);
    return text.GetLength();
}
int CWnd::GetDlgItemText(int id, LPTSTR buffer, int size) const {
    return ::GetWindowText(::GetDlgItem(m_hWnd, id), buffer, size);
}

// Accepts optional spaces (not tabs), an optional '-' only when isSigned, at least one digit, and
// optional trailing spaces. Anything else, including an empty text, returns 0 with *translated
// FALSE.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    CString text;
    GetDlgItemText(id, text);
    const char* p = text;
    while (*p == ' ')
        ++p;
    bool negative = false;
    if (isSigned && *p == '-') {
        negative = true;
        ++p;
    }
    unsigned long long v = 0;
    bool digits = false;
    while (*p >= '0' && *p <= '9') {
        v = v * 10 + unsigned(*p - '0');
        digits = true;
        // Once the value passes 32 bits the loop stops on that digit, so v cannot overflow; *p is
        // then that digit, not 0, and the check below fails. "4294967296" ends with v = 4294967296
        // and fails.
        if (v > 0xFFFFFFFFull)
            break;
        ++p;
    }
    while (*p == ' ')
        ++p;
    // Signed values must lie in -2147483648..2147483647 and unsigned ones in 0..4294967295. "-5"
    // read unsigned fails because '-' is not a digit.
    bool ok = digits && *p == 0 && (isSigned ? v <= (negative ? 2147483648ull : 2147483647ull) : v <= 0xFFFFFFFFull);
    if (translated)
        *translated = ok ? TRUE : FALSE;
    if (!ok)
        return 0;
    // Negation gives the two's complement bits: "-12" returns 4294967284, and "-2147483648"
    // returns 0x80000000.
    return negative ? UINT(-static_cast<long long>(v)) : UINT(v);
}

// Signed printing reinterprets the bits, so 4294967295 shows as "-1". The longest text,
// "-2147483648", needs 12 bytes including the terminator.
void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    char buffer[16];
    if (isSigned)
        std::snprintf(buffer, sizeof buffer, "%d", int(value));
    else
        std::snprintf(buffer, sizeof buffer, "%u", value);
    SetDlgItemText(id, buffer);
}

void CWnd::CheckDlgButton(int id, UINT check) {
    SendDlgItemMessage(id, BM_SETCHECK, check);
}
UINT CWnd::IsDlgButtonChecked(int id) const {
    return UINT(SendDlgItemMessage(id, BM_GETCHECK));
}
// Missing ids are skipped; a check id outside first..last unchecks every button present.
void CWnd::CheckRadioButton(int first, int last, int check) {
    for (int id = first; id <= last; ++id)
        if (::GetDlgItem(m_hWnd, id))
            CheckDlgButton(id, id == check ? BST_CHECKED : BST_UNCHECKED);
}
// Returns the first checked id in the range, or 0 when none is checked.
int CWnd::GetCheckedRadioButton(int first, int last) {
    for (int id = first; id <= last; ++id)
        if (::GetDlgItem(m_hWnd, id) && IsDlgButtonChecked(id) == BST_CHECKED)
            return id;
    return 0;
}

// Returns the bound object, a temporary wrapper, or nullptr as FromHandle decides.
CWnd* CWnd::GetDlgItem(int id) const {
    return FromHandle(::GetDlgItem(m_hWnd, id));
}
int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}
int CWnd::SetDlgCtrlID(int id) {
    return int(::SetWindowLong(m_hWnd, GWL_ID, id));
}
CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}
CWnd* CWnd::GetOwner() const {
    return FromHandle(::GetParent(m_hWnd));
}
CWnd* CWnd::GetWindow(UINT cmd) const {
    return FromHandle(::GetWindow(m_hWnd, cmd));
}
CWnd* CWnd::GetTopWindow() const {
    return FromHandle(::GetTopWindow(m_hWnd));
}
CWnd* CWnd::GetNextWindow(UINT flag) const {
    return FromHandle(::GetWindow(m_hWnd, flag));
}
// Climbs while the window has WS_CHILD; the first window without it is the result.
CWnd* CWnd::GetTopLevelParent() const {
    HWND h = m_hWnd;
    while (h && (::GetWindowLong(h, GWL_STYLE) & WS_CHILD))
        h = ::GetParent(h);
    return FromHandle(h);
}
CWnd* CWnd::SetParent(CWnd* parent) {
    return FromHandle(::SetParent(m_hWnd, parent ? parent->m_hWnd : nullptr));
}
BOOL CWnd::IsChild(const CWnd* wnd) const {
    return wnd ? ::IsChild(m_hWnd, wnd->m_hWnd) : FALSE;
}
CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
    return FromHandle(::GetNextDlgTabItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}
CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const {
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}
CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}
CWnd* CWnd::SetFocus() {
    return FromHandle(::SetFocus(m_hWnd));
}
CWnd* CWnd::GetActiveWindow() {
    return FromHandle(::GetActiveWindow());
}
CWnd* CWnd::GetDesktopWindow() {
    return nullptr;
}
CWnd* CWnd::GetForegroundWindow() {
    return FromHandle(::GetForegroundWindow());
}
CWnd* CWnd::SetActiveWindow() {
    return FromHandle(::SetActiveWindow(m_hWnd));
}
BOOL CWnd::SetForegroundWindow() {
    return ::SetForegroundWindow(m_hWnd);
}

DWORD CWnd::GetStyle() const {
    return DWORD(::GetWindowLong(m_hWnd, GWL_STYLE));
}
DWORD CWnd::GetExStyle() const {
    return DWORD(::GetWindowLong(m_hWnd, GWL_EXSTYLE));
}
// Bits are removed before they are added, so a bit in both masks ends up set. When nothing
// changes, nothing is written and the result is FALSE: style 0x3 with remove 0x1 and add 0x1 gives
// FALSE. The flags argument is not used.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    DWORD style = GetStyle();
    DWORD next = (style & ~remove) | add;
    if (next == style)
        return FALSE;
    ::SetWindowLong(m_hWnd, GWL_STYLE, LONG(next));
    return TRUE;
}
// Same rule as ModifyStyle, on the extended style.
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
    DWORD style = GetExStyle();
    DWORD next = (style & ~remove) | add;
    if (next == style)
        return FALSE;
    ::SetWindowLong(m_hWnd, GWL_EXSTYLE, LONG(next));
    return TRUE;
}
BOOL CWnd::EnableWindow(BOOL enable) {
    return ::EnableWindow(m_hWnd, enable);
}
BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}
BOOL CWnd::ShowWindow(int cmd) {
    return ::ShowWindow(m_hWnd, cmd);
}
BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}

void CWnd::GetWindowRect(LPRECT rect) const {
    ::GetWindowRect(m_hWnd, rect);
}
void CWnd::GetClientRect(LPRECT rect) const {
    ::GetClientRect(m_hWnd, rect);
}
void CWnd::ClientToScreen(LPPOINT point) const {
    ::ClientToScreen(m_hWnd, point);
}
void CWnd::ClientToScreen(LPRECT rect) const {
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}
void CWnd::ScreenToClient(LPPOINT point) const {
    ::ScreenToClient(m_hWnd, point);
}
void CWnd::ScreenToClient(LPRECT rect) const {
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(rect), 2);
}
void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const {
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, points, count);
}
void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const {
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}
void CWnd::MoveWindow(int x, int y, int cx, int cy, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, cx, cy, repaint);
}
void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    HWND after = insertAfter ? insertAfter->m_hWnd : nullptr;
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags);
}
// A child is centred in its parent's client area, or over the alternate's window rectangle mapped
// into that client area, with no clamping. A top-level window is centred over the centre window if
// it is visible, else over the work area, and then clamped to the work area.
void CWnd::CenterWindow(CWnd* alternate) {
    CRect work;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    CRect area = work;
    bool child = (GetStyle() & WS_CHILD) != 0;
    HWND center = alternate ? alternate->m_hWnd : ::GetParent(m_hWnd);
    if (child) {
        HWND parent = ::GetParent(m_hWnd);
        ::GetClientRect(parent, &area);
        if (center && center != parent) {
            CRect r;
            ::GetWindowRect(center, &r);
            ::MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&r), 2);
            area = r;
        }
    } else if (center && ::IsWindowVisible(center)) {
        ::GetWindowRect(center, &area);
    }
    CRect me;
    ::GetWindowRect(m_hWnd, &me);
    // Work area {0, 0, 1000, 800} and a 200x100 window give x 400 and y 350.
    int x = area.left + (area.Width() - me.Width()) / 2;
    int y = area.top + (area.Height() - me.Height()) / 2;
    // min keeps the right and bottom edges inside, then max keeps the left and top edges inside,
    // so a window wider than the work area is aligned to its left edge.
    if (!child) {
        x = std::max<int>(work.left, std::min<int>(x, work.right - me.Width()));
        y = std::max<int>(work.top, std::min<int>(y, work.bottom - me.Height()));
    }
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::Invalidate(BOOL erase) {
    ::InvalidateRect(m_hWnd, nullptr, erase);
}
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
    ::InvalidateRect(m_hWnd, rect, erase);
}
void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}
BOOL CWnd::RedrawWindow(LPCRECT rect, void* region, UINT flags) {
    return ::RedrawWindow(m_hWnd, rect, region, flags);
}
void CWnd::SetRedraw(BOOL redraw) {
    SendMessage(WM_SETREDRAW, WPARAM(redraw));
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) {
    return ::SetTimer(m_hWnd, id, elapse, proc);
}
BOOL CWnd::KillTimer(UINT_PTR id) {
    return ::KillTimer(m_hWnd, id);
}

// The owner becomes its top-level window. The result starts at -1, so when create returns FALSE
// the answer is -1. The owner is disabled only if it was enabled, and only then re-enabled in
// cleanup. cleanup runs once, on normal return or before an exception is rethrown.
INT_PTR CWnd::RunModalWindow(HWND owner, const std::function<BOOL(HWND owner)>& create,
                             const std::function<void()>& destroyed) {
    while (owner && (::GetWindowLong(owner, GWL_STYLE) & WS_CHILD))
        owner = ::GetParent(owner);
    m_nModalResult = -1;
    // A stale pending end from an earlier run is dropped; an EndModalLoop called inside create
    // still sets it again, and RunModalLoop then returns at once.
    m_bModalEndPending = false;
    bool reenable = false;
    // The IsWindow checks cover an owner destroyed while the loop ran.
    auto cleanup = [&] {
        if (reenable && ::IsWindow(owner))
            ::EnableWindow(owner, TRUE);
        if (m_hWnd) {
            ::ShowWindow(m_hWnd, SW_HIDE);
            DestroyWindow();
        }
        if (owner && ::IsWindow(owner))
            ::SetActiveWindow(owner);
        if (destroyed)
            destroyed();
    };
    try {
        if (create(owner)) {
            if (owner && ::IsWindowEnabled(owner)) {
                ::EnableWindow(owner, FALSE);
                reenable = true;
            }
            RunModalLoop(MLF_SHOWONIDLE);
        }
    } catch (...) {
        cleanup();
        throw;
    }
    cleanup();
    return m_nModalResult;
}

// A pending end returns its result without pumping. A window that is already gone gives -1 and
// leaves m_nModalResult as it is.
int CWnd::RunModalLoop(DWORD flags) {
    if (m_bModalEndPending) {
        m_bModalEndPending = false;
        return m_nModalResult;
    }
    HWND hwnd = m_hWnd;
    if (!::IsWindow(hwnd))
        return -1;
    m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
    // The window is shown once, when the queue first runs empty, and only if it started hidden.
    bool showOnIdle = (flags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    try {
        CurrentDriver().ModalLoopStarted(hwnd);
        while (::IsWindow(hwnd) && ContinueModal()) { // the object may be gone with its window
            MSG msg;
            if (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
                // WM_QUIT is posted again so an outer loop also sees it and ends.
                if (msg.message == WM_QUIT) {
                    ::PostQuitMessage(int(msg.wParam));
                    break;
                }
                TranslateAndDispatch(msg);
                // AfterDispatch runs only while the loop is still going after the dispatch.
                if (::IsWindow(hwnd) && ContinueModal())
                    CurrentDriver().AfterDispatch(hwnd, msg);
                continue;
            }
            if (showOnIdle) {
                showOnIdle = false;
                ::ShowWindow(hwnd, SW_SHOWNORMAL);
                continue;
            }
            CurrentDriver().Idle(hwnd);
        }
    } catch (...) {
        // The flags are cleared only if this object is still bound to hwnd. ModalLoopEnded is
        // called on both the normal and the exception exit.
        if (FromHandlePermanent(hwnd) == this)
            m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
        CurrentDriver().ModalLoopEnded(hwnd);
        throw;
    }
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
    m_bModalEndPending = false;
    CurrentDriver().ModalLoopEnded(hwnd);
    return m_nModalResult;
}

BOOL CWnd::ContinueModal() {
    return (m_nFlags & WF_CONTINUEMODAL) ? TRUE : FALSE;
}

// During a loop this only clears the flag, and the loop ends at its next check. With no loop
// running the end is remembered, and the next RunModalLoop returns result at once.
void CWnd::EndModalLoop(int result) {
    m_nModalResult = result;
    if (m_nFlags & WF_CONTINUEMODAL)
        m_nFlags &= ~WF_CONTINUEMODAL;
    else
        m_bModalEndPending = true;
}

// A null caption uses GetAppName().
int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
    return ::MessageBox(m_hWnd, text, caption ? caption : static_cast<LPCTSTR>(GetAppName()), type);
}

void CWnd::WinHelp(DWORD_PTR data, UINT command) {
    ::WinHelp(m_hWnd, GetAppHelpFile(), command, data);
}

void CWnd::DoDataExchange(CDataExchange*) {}

// The message map answers first; DefWindowProc runs only when OnWndMsg reports the message
// unhandled.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// WM_COMMAND and WM_NOTIFY use their own routing and never reach the map walk below. A handled
// command answers 1. A notification without a header or sender is left to DefWindowProc.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    LRESULT r = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *result = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        if (!hdr || !hdr->hwndFrom)
            return FALSE;
        if (!OnNotify(wParam, lParam, &r))
            return FALSE;
        *result = r;
        return TRUE;
    }
    for (const MsgMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MsgMapEntry* e = map->entries; e->kind != MapKind::End; ++e) {
            // A Registered entry matches the value its pointer holds at dispatch time; message 0
            // never matches, so an entry whose registration gave 0 stays inert.
            bool match = (e->kind == MapKind::Message && e->message == message) ||
                         (e->kind == MapKind::Registered && e->registered && *e->registered == message && message);
            if (!match)
                continue;
            MsgArgs args;
            args.message = message;
            args.wParam = wParam;
            args.lParam = lParam;
            args.result = &r;
            // The thunk's return value becomes the answer only when it sets handled.
            r = e->thunk(this, args);
            if (args.handled) {
                *result = r;
                return TRUE;
            }
        }
    }
    // A colour question the parent's map does not answer goes to the control's own CtlColor.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC && lParam) {
        // lParam is the control's handle; child != this keeps a window from being offered its own
        // colour message.
        if (CWnd* child = FromHandlePermanent(reinterpret_cast<HWND>(lParam));
            child && child != this && child->OnChildNotify(message, wParam, lParam, &r)) {
            *result = r;
            return TRUE;
        }
    }
    // Measuring not handled by the parent goes to the control's own MeasureItem.
    if (message == WM_MEASUREITEM && lParam) {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        // The child is found by CtlID; once a bound child is found the message always counts as
        // handled with TRUE, whatever MeasureItem does.
        if (CWnd* child = FromHandlePermanent(::GetDlgItem(m_hWnd, int(measure->CtlID))); child && child != this) {
            child->MeasureItem(measure);
            *result = TRUE;
            return TRUE;
        }
    }
    // Owner draw not handled by the parent goes to the control's own DrawItem.
    if (message == WM_DRAWITEM && lParam) {
        // The item window comes from hwndItem; any bound control gets the message through
        // OnChildNotify.
        HWND item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
        if (CWnd* child = FromHandlePermanent(item); child && child->OnChildNotify(message, wParam, lParam, &r)) {
            *result = r;
            return TRUE;
        }
    }
    return FALSE;
}

// An unbound object answers 0. A subclassed window chains to its saved procedure, and any other
// window goes to ::DefWindowProc.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_hWnd)
        return 0;
    if (m_pfnSuper)
        return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// A control notification from this window itself returns FALSE. The control is offered its
// reflected command first, with no result slot. A control with id 0 is not routed further, while
// menus and accelerators (lParam 0) go straight to OnCmdMsg.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    int code = HIWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    if (control) {
        if (control == m_hWnd)
            return FALSE;
        if (CWnd* child = FromHandlePermanent(control);
            child && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
        if (id == 0)
            return FALSE;
    }
    return OnCmdMsg(id, code, nullptr, nullptr);
}

// The control is offered the notification first with the caller's result slot. Otherwise it is
// routed by idFrom with the code's low word packed under WM_NOTIFY, the form OnCmdMsg recognises.
BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (CWnd* child = FromHandlePermanent(hdr->hwndFrom); child && child->OnChildNotify(WM_NOTIFY, 0, lParam, result))
        return TRUE;
    AFX_NOTIFY notify;
    notify.pResult = result;
    notify.pNMHDR = hdr;
    return OnCmdMsg(UINT(hdr->idFrom), int(MAKELONG(LOWORD(hdr->code), WM_NOTIFY)), &notify, nullptr);
}

// WM_DRAWITEM always counts as handled, even when DrawItem is the empty default.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        if (result)
            *result = TRUE;
        return TRUE;
    }
    return ReflectChildNotify(message, wParam, lParam, result);
}

// Commands match CommandReflect entries on HIWORD(wParam), and notifications match NotifyReflect
// entries on the full hdr->code. Any other message outside the colour range returns FALSE.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    MapKind kind;
    UINT code;
    NMHDR* hdr = nullptr;
    if (message == WM_COMMAND) {
        kind = MapKind::CommandReflect;
        code = HIWORD(wParam);
    } else if (message == WM_NOTIFY) {
        kind = MapKind::NotifyReflect;
        hdr = reinterpret_cast<NMHDR*>(lParam);
        code = hdr->code;
    } else if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        // The first entry for WM_REFLECT_BASE + WM_CTLCOLOR decides: a zero brush returns FALSE
        // without trying later entries or base maps.
        for (const MsgMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
            for (const MsgMapEntry* e = map->entries; e->kind != MapKind::End; ++e) {
                if (e->kind != MapKind::Message || e->message != WM_REFLECT_BASE + WM_CTLCOLOR)
                    continue;
                MsgArgs args;
                args.message = e->message;
                args.wParam = wParam;
                // The colour message becomes an index from WM_CTLCOLORMSGBOX, so WM_CTLCOLOREDIT
                // gives 1, CTLCOLOR_EDIT.
                args.lParam = LPARAM(message - WM_CTLCOLORMSGBOX);
                LRESULT brush = e->thunk(this, args);
                if (!brush)
                    return FALSE;
                if (result)
                    *result = brush;
                return TRUE;
            }
        }
        return FALSE;
    } else {
        return FALSE;
    }
    // Gives thunks a slot to write to when the caller passed no result.
    LRESULT dummy = 0;
    for (const MsgMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MsgMapEntry* e = map->entries; e->kind != MapKind::End; ++e) {
            if (e->kind != kind || e->code != code)
                continue;
            MsgArgs args;
            args.message = message;
            args.wParam = wParam;
            args.lParam = lParam;
            args.nmhdr = hdr;
            args.result = result ? result : &dummy;
            e->thunk(this, args);
            if (args.handled)
                return TRUE;
        }
    }
    return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}
void CWnd::PostNcDestroy() {}
BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}
void CWnd::PreSubclassWindow() {}

// Uses this thread's current message, which is meaningful only while AfxWndProc is delivering one;
// outside that, the fields are zero.
LRESULT CWnd::Default() {
    const MSG& m = t_currentMessage;
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

const MSG* CWnd::GetCurrentMessage() {
    return &t_currentMessage;
}

int CWnd::OnCreate(LPCREATESTRUCT) {
    return int(Default());
}
void CWnd::OnDestroy() {
    Default();
}
// Default runs first so the previous procedure also sees WM_NCDESTROY. The row is then unbound and
// its procedure restored if it still runs AfxWndProc. PostNcDestroy runs after every field is
// cleared, so it is the last use of the object here.
void CWnd::OnNcDestroy() {
    Default();
    HWND hwnd = m_hWnd;
    if (WindowRow* row = Row(hwnd); row && row->object == this) {
        row->object = nullptr;
        if (row->proc == &AfxWndProc && m_pfnSuper)
            row->proc = m_pfnSuper;
    }
    m_hWnd = nullptr;
    m_pfnSuper = nullptr;
    PostNcDestroy();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
// A bound control whose OnChildNotify handles the item suppresses Default; otherwise the message
// passes on.
void CWnd::OnDrawItem(int id, DRAWITEMSTRUCT* item) {
    LRESULT result = 0;
    if (item)
        if (CWnd* child = FromHandlePermanent(item->hwndItem);
            child && child->OnChildNotify(WM_DRAWITEM, WPARAM(id), reinterpret_cast<LPARAM>(item), &result))
            return;
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}
BOOL CWnd::OnHelpInfo(HELPINFO*) {
    return BOOL(Default());
}
void CWnd::OnDropFiles(HDROP) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMove(int, int) {
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
void CWnd::OnEnable(BOOL) {
    Default();
}
UINT CWnd::OnGetDlgCode() {
    return UINT(Default());
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint) {
    Default();
}
