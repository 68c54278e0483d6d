/*
 * Emulates the Win32 window manager in one process. Windows live in a table of slots whose handles
 * pack a slot index and a generation, so a freed slot can be reused without old handles finding
 * the new window. Each thread has a ThreadQueue that other threads post into; PeekMessage drains
 * characters made by TranslateMessage first, then posted messages, then WM_QUIT, then due timers,
 * and DispatchMessage hands each one to SendMessage, which calls the window procedure directly.
 * Focus, activation, key state and screen size are process-wide, and every visible change is
 * reported to CurrentDriver() so a presenter can repaint.
 */
#include "platform/ui/window.h"

#include "platform/ui/gdi.h"

#include "platform/base/cp932.h"
#include "platform/base/sync.h"
#include "platform/ui/driver.h"
#include "platform/ui/windowrow.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <shared_mutex>

namespace hv::ui {

// Attaches the CWnd that CWnd::CreateEx is creating to the new window (wnd.cpp).
void AttachCreatingObject(HWND hwnd);
// Detaches a CWnd whose window is being freed without messages (wnd.cpp).
void DetachObjectForReset(CWnd* object);
// Deletes the temporary CWnd wrapper of a destroyed window (wnd.cpp).
void ForgetTemporaryWrapper(HWND hwnd);

namespace {

// Generation starts at 1 and FreeSlot increments it, so a handle made before the slot was freed no
// longer matches once the slot is reused.
struct Slot {
    std::uint32_t generation = 1;
    std::unique_ptr<WindowRow> row;
};

// `due` is an absolute time on the Now() clock. `proc` rides in the WM_TIMER lParam so that
// DispatchMessage can call it instead of the window procedure.
struct Timer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT elapse = 0;
    ULONGLONG due = 0;
    TIMERPROC proc = nullptr;
};

// One per thread, created on first use. Other threads hold it through shared_ptr, so a post can
// still reach a queue after QueueOf has handed it out.
struct ThreadQueue {
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<MSG> input; // characters TranslateMessage made: taken before anything posted
    // Posted by any thread, in order, under the lock. The owner takes them all at once into `taken` (its
    // own, read without the lock: from takenAt on still to come, older than anything in `posted`), one
    // lock for a burst; the two trade places and keep their room, so posting stops allocating.
    std::vector<MSG> posted;
    // When `taken` is empty PeekMessage swaps it with `posted`, so the two vectors trade their
    // capacity and neither is reallocated.
    std::vector<MSG> taken;
    // Messages before this index are already delivered. DropTaken advances it instead of erasing
    // the front, which keeps taking messages from the front O(1).
    std::size_t takenAt = 0;
    bool idle = true; // the owner found nothing posted and may sleep: the next post wakes it (under the lock)
    // Set by PostQuitMessage and reported by PeekMessage only when no other message matches and no
    // window filter is given; a PM_REMOVE peek clears it.
    bool quit = false;
    int quitCode = 0;
    // Timers of windows owned by this thread, and thread timers (null hwnd) made on it.
    std::vector<Timer> timers; // owning thread only
    UINT_PTR nextTimerId = 1;
    // Time of the last posted message PeekMessage returned; GetMessageTime reads it.
    DWORD lastMessageTime = 0;
    // Whether something posted waits, taken or not (or the quit); under the lock.
    bool Pending() const { return takenAt < taken.size() || !posted.empty() || quit; }
};

// Process-wide state behind St(): the window slots, window classes, registered message names and
// the per-thread queues, with one mutex for the table and another for the queue map.
struct TableState {
    // Shared by the lookups of any thread (Row, PostMessage), exclusive for changes of the table.
    std::shared_mutex tableMutex;
    // A deque keeps references to existing Slots valid while emplace_back appends new ones under
    // the lock.
    std::deque<Slot> slots;
    // Freed indices are reused last-in first-out by CreateWindowEx.
    std::vector<std::uint32_t> freeSlots;
    // Keyed by the Lower() form of the name, so class names compare case-insensitively for ASCII
    // letters.
    std::map<std::string, ClassInfo> classes;
    std::map<std::string, UINT> registeredMessages;
    // RegisterWindowMessage hands out consecutive ids from here and gives 0 once they pass 0xFFFF.
    UINT nextRegisteredMessage = WM_REGISTERED_FIRST;
    std::mutex queuesMutex;
    std::map<std::thread::id, std::shared_ptr<ThreadQueue>> queues;
};
// Every function in this file reaches the shared table through this accessor.
TableState& St() {
    static TableState* s = new TableState; // never destroyed: used until the process ends
    return *s;
}

// A worker that ends may leave a waiting loop with nothing more to wait for.
void WakeAllQueues() {
    // The queues are copied under queuesMutex and notified after it is released, so no queue lock
    // is taken while the map lock is held.
    std::vector<std::shared_ptr<ThreadQueue>> queues;
    {
        std::lock_guard lock(St().queuesMutex);
        for (auto& [thread, q] : St().queues)
            queues.push_back(q);
    }
    // Taking and releasing each queue's mutex before notifying means a waiter has either not
    // checked its predicate yet or is already blocked, so the wake-up cannot fall between its
    // check and its wait.
    for (auto& q : queues) {
        { std::lock_guard lock(q->mutex); }
        q->cv.notify_all();
    }
}
// The comma expression registers WakeAllQueues during static initialisation and gives the constant
// something to hold.
const bool g_workerObserver = (hv::SetWorkerEndObserver(&WakeAllQueues), true);

// Added to the steady clock by Now(); AdvanceClock raises it, which makes timers fall due without
// real waiting.
std::atomic<ULONGLONG> g_clockOffset{0};
// The window with the keyboard focus; readers check it with IsWindow, because a destroyed window
// can leave a stale handle here.
HWND g_focus = nullptr;
// The active top-level window, set by ShowWindow, SetFocus and SetActiveWindow and passed to the
// owner when it is destroyed.
HWND g_active = nullptr;
// Indexed by virtual key; PeekMessage sets an entry when it removes a WM_KEYDOWN or WM_SYSKEYDOWN
// and clears it on WM_KEYUP.
std::array<std::atomic<bool>, 256> g_keyDown{};

// The screen a presenter reports (until then a 1920 x 1080 one with a 40-pixel task bar below).
struct Screen {
    std::mutex mutex;
    RECT screen{0, 0, 1920, 1080};
    RECT workArea{0, 0, 1920, 1040};
};
Screen& TheScreen() {
    static Screen* s = new Screen; // used until the process ends
    return *s;
}

// The character the keyboard gives the key going down, when a driver knows it.
struct KeyCharacter {
    int virtualKey = 0;
    std::string bytes;
    bool set = false;
};
// Per thread; TranslateMessage uses it instead of the US layout when the key matches, then clears
// it.
thread_local KeyCharacter t_keyCharacter;

// Changes only the ASCII letters A to Z, so other bytes, such as the bytes of a double-byte name,
// stay as they are.
std::string Lower(std::string_view s) {
    std::string r(s);
    for (auto& c : r)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return r;
}

// The low 32 bits hold index + 1, so slot 0 never makes a null handle, and the generation goes in
// the high 32 bits: slot 0 with generation 1 gives 0x100000001.
HWND MakeHandle(std::uint32_t index, std::uint32_t generation) {
    return reinterpret_cast<HWND>((std::uintptr_t(generation) << 32) | std::uintptr_t(index + 1));
}

// A handle whose low half is zero, the null handle among them, names no slot.
bool SplitHandle(HWND hwnd, std::uint32_t& index, std::uint32_t& generation) {
    auto v = reinterpret_cast<std::uintptr_t>(hwnd);
    std::uint32_t low = std::uint32_t(v & 0xFFFFFFFFu);
    if (low == 0)
        return false;
    index = low - 1;
    generation = std::uint32_t(v >> 32);
    return true;
}

// The caller must hold tableMutex. It answers null for an index past the table, a generation that
// has moved on, or a slot that is empty.
WindowRow* RowLocked(HWND hwnd) {
    std::uint32_t index, generation;
    if (!SplitHandle(hwnd, index, generation) || index >= St().slots.size())
        return nullptr;
    Slot& slot = St().slots[index];
    if (slot.generation != generation || !slot.row)
        return nullptr;
    return slot.row.get();
}

// Creates the queue on first use, so posting to a thread that has never pumped messages still
// leaves the messages waiting for it.
std::shared_ptr<ThreadQueue> QueueOf(std::thread::id thread) {
    std::lock_guard lock(St().queuesMutex);
    auto& q = St().queues[thread];
    if (!q)
        q = std::make_shared<ThreadQueue>();
    return q;
}

// The thread_local copy means queuesMutex is taken only once per thread.
ThreadQueue& MyQueue() {
    thread_local std::shared_ptr<ThreadQueue> queue;
    if (!queue)
        queue = QueueOf(std::this_thread::get_id());
    return *queue;
}

// On the owning thread, under the queue's lock: whether something waits; when nothing does, marks the queue idle.
bool PendingElseMarkIdleLocked(ThreadQueue& q) {
    const bool pending = q.Pending();
    q.idle = q.idle || !pending;
    return pending;
}

// On the owning thread: the taken message at `at` leaves the batch; answers where to look next.
std::size_t DropTaken(ThreadQueue& q, std::size_t at) {
    if (at != q.takenAt) {
        q.taken.erase(q.taken.begin() + std::ptrdiff_t(at));
        return at;
    }
    if (++q.takenAt < q.taken.size())
        return q.takenAt;
    if (q.taken.capacity() > 16384) // the room of an unusual backlog is given back
        std::vector<MSG>().swap(q.taken);
    q.taken.clear();
    return q.takenAt = 0;
}

// Non-client widths on each side of a window, in pixels.
struct Insets {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// WS_CAPTION includes WS_DLGFRAME, so a captioned window without a thick frame gets the 3-pixel
// frame. For example, WS_THICKFRAME with WS_CAPTION gives frame 4 and caption 23, that is {4, 27,
// 4, 4}.
Insets NonClient(DWORD style, DWORD exStyle) {
    int frame = 0;
    if (style & WS_THICKFRAME)
        frame = 4;
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        frame = 3;
    else if (style & WS_BORDER)
        frame = 1;
    if (exStyle & WS_EX_CLIENTEDGE)
        frame += 2;
    else if (exStyle & WS_EX_STATICEDGE)
        frame += 1;
    int caption = (style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) : 0;
    return {frame, frame + caption, frame, frame};
}

// A child's rect is kept in its parent's client coordinates, so each level adds its rect origin
// and its non-client inset. The walk stops at the first top-level window, whose rect is already in
// screen coordinates.
POINT ClientOrigin(HWND hwnd) {
    POINT p{};
    for (WindowRow* row = Row(hwnd); row; row = Row(row->parent)) {
        Insets in = NonClient(row->style, row->exStyle);
        p.x += row->rect.left + in.left;
        p.y += row->rect.top + in.top;
        if (!(row->style & WS_CHILD))
            break;
    }
    return p;
}

// Only unlinks the handle from the parent's child list; the row keeps its parent field.
void Detach(HWND hwnd, WindowRow* row) {
    if (WindowRow* parent = Row(row->parent)) {
        auto& c = parent->children;
        c.erase(std::remove(c.begin(), c.end(), hwnd), c.end());
    }
}

// Counts the rows freed: a thread's remembered look-up (see Row) holds while it stays the same.
std::atomic<std::uint64_t> g_rowsFreed{0};

// The generation bump makes every outstanding copy of the handle invalid, and raising g_rowsFreed
// drops the look-ups that Row() remembers on every thread.
void FreeSlot(HWND hwnd) {
    std::uint32_t index, generation;
    std::lock_guard lock(St().tableMutex);
    if (!SplitHandle(hwnd, index, generation) || index >= St().slots.size())
        return;
    Slot& slot = St().slots[index];
    if (slot.generation != generation)
        return;
    slot.row.reset();
    ++slot.generation;
    St().freeSlots.push_back(index);
    g_rowsFreed.fetch_add(1, std::memory_order_release);
}

// Fills the list in z-order. A WS_EX_CONTROLPARENT container is never listed itself; its children
// are, and only while the container is visible and enabled.
void CollectTabOrder(HWND parent, std::vector<HWND>& out) {
    WindowRow* row = Row(parent);
    if (!row)
        return;
    for (HWND child : row->children) {
        WindowRow* c = Row(child);
        if (!c)
            continue;
        if (c->exStyle & WS_EX_CONTROLPARENT) {
            if ((c->style & WS_VISIBLE) && !(c->style & WS_DISABLED))
                CollectTabOrder(child, out);
        } else {
            out.push_back(child);
        }
    }
}

} // namespace

// A thread asks for the same window many times in a row (every message dispatched to it, every
// property read): the last answer is remembered until a row is freed, and the shared table lock is
// taken only for another window.
WindowRow* Row(HWND hwnd) {
    if (!hwnd)
        return nullptr;
    // The remembered answer holds only while no row has been freed anywhere since, which
    // g_rowsFreed tells. Only found rows are remembered, so a miss always goes back to the table.
    thread_local HWND lastHandle = nullptr;
    thread_local WindowRow* lastRow = nullptr;
    thread_local std::uint64_t lastFreed = 0;
    const std::uint64_t freed = g_rowsFreed.load(std::memory_order_acquire);
    if (hwnd == lastHandle && freed == lastFreed)
        return lastRow;
    std::shared_lock lock(St().tableMutex);
    WindowRow* row = RowLocked(hwnd);
    if (row) {
        lastHandle = hwnd;
        lastRow = row;
        lastFreed = freed;
    }
    return row;
}

// A class registered again under the same name, in any letter case, replaces the earlier entry.
void RegisterClassInfo(ClassInfo info) {
    std::lock_guard lock(St().tableMutex);
    std::string key = Lower(info.name);
    St().classes[key] = std::move(info);
}

// The pointer goes into a std::map node, which stays where it is when other classes are inserted
// after the lock is released.
const ClassInfo* FindClassInfo(const std::string& name) {
    std::lock_guard lock(St().tableMutex);
    auto it = St().classes.find(Lower(name));
    return it == St().classes.end() ? nullptr : &it->second;
}

// WM_COMMAND carries the control id in the low word of wParam and the notification code in the
// high word; the control's handle goes in lParam.
void NotifyParent(HWND control, UINT code) {
    WindowRow* row = Row(control);
    if (!row || !row->parent)
        return;
    SendMessage(row->parent, WM_COMMAND, MAKEWPARAM(WORD(row->id), WORD(code)), LPARAM(control));
}

// Fills the sender fields of the caller's NMHDR and answers the parent's result; it answers 0
// without sending for a window that has no parent.
LRESULT NotifyParent(HWND control, NMHDR& hdr, UINT code) {
    WindowRow* row = Row(control);
    if (!row || !row->parent)
        return 0;
    hdr.hwndFrom = control;
    hdr.idFrom = UINT_PTR(row->id);
    hdr.code = code;
    return SendMessage(row->parent, WM_NOTIFY, WPARAM(row->id), LPARAM(&hdr));
}

// Milliseconds on the steady clock plus the offset given by AdvanceClock, so timer dues follow
// test-driven time as well.
ULONGLONG Now() {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return ULONGLONG(ms) + g_clockOffset.load();
}

void AdvanceClock(ULONGLONG milliseconds) {
    g_clockOffset += milliseconds;
}

// Answers the largest ULONGLONG when the thread has no timers, which callers treat as "never".
ULONGLONG NextTimerDue() {
    ThreadQueue& q = MyQueue();
    ULONGLONG due = ~ULONGLONG(0);
    for (const Timer& t : q.timers)
        due = std::min(due, t.due);
    return due;
}

bool PostedMessageElseMarkIdle() {
    ThreadQueue& q = MyQueue();
    std::lock_guard lock(q.mutex);
    return PendingElseMarkIdleLocked(q);
}

// Answers true at once if a timer is already due; otherwise it waits for the smaller of the
// timeout and the time until the next timer. For example, a timeout of 500 with a timer due in 120
// waits at most 120 ms.
bool WaitForPostedMessage(ULONGLONG timeoutMs) {
    ThreadQueue& q = MyQueue();
    ULONGLONG now = Now();
    ULONGLONG due = NextTimerDue();
    if (due <= now)
        return true;
    ULONGLONG wait = std::min(timeoutMs, due - now);
    std::unique_lock lock(q.mutex);
    bool arrived = q.cv.wait_for(lock, std::chrono::milliseconds(wait), [&] { return PendingElseMarkIdleLocked(q); });
    return arrived || NextTimerDue() <= Now();
}

// With no timers it blocks until something is posted or no worker is running, and WakeAllQueues
// wakes it when a worker ends. With a timer it waits only until the timer is due.
bool WaitForWorkers() {
    ThreadQueue& q = MyQueue();
    ULONGLONG due = NextTimerDue();
    std::unique_lock lock(q.mutex);
    auto ready = [&] { return PendingElseMarkIdleLocked(q) || hv::RunningWorkers() == 0; };
    if (due == ~ULONGLONG(0)) {
        q.cv.wait(lock, ready);
    } else {
        ULONGLONG now = Now();
        if (due > now)
            q.cv.wait_for(lock, std::chrono::milliseconds(due - now), ready);
    }
    return PendingElseMarkIdleLocked(q) || NextTimerDue() <= Now();
}

// Counts only the windows owned by the calling thread.
int CountWindows() {
    std::lock_guard lock(St().tableMutex);
    int n = 0;
    for (const Slot& s : St().slots)
        if (s.row && s.row->thread == std::this_thread::get_id())
            ++n;
    return n;
}

// Handles are rebuilt from each slot's current generation, so they are the same as the ones
// CreateWindowEx gave out.
std::vector<HWND> TopLevelWindows() {
    std::lock_guard lock(St().tableMutex);
    std::vector<HWND> out;
    for (std::uint32_t i = 0; i < St().slots.size(); ++i) {
        const Slot& s = St().slots[i];
        if (s.row && s.row->thread == std::this_thread::get_id() && !(s.row->style & WS_CHILD))
            out.push_back(MakeHandle(i, s.generation));
    }
    return out;
}

UINT GetWindowTemplateId(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    return row ? row->templateId : 0;
}

void SetWindowTemplateId(HWND hwnd, UINT templateId) {
    if (WindowRow* row = Row(hwnd))
        row->templateId = templateId;
}

// TouchWindow increments this counter each time the window changes visibly, and it answers 0 for
// an unknown window.
unsigned GetWindowRevision(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    return row ? row->revision : 0;
}

// Both the revision increment and the driver's WindowChanged follow every visible change of the
// window.
void TouchWindow(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    if (!row)
        return;
    ++row->revision;
    CurrentDriver().WindowChanged(hwnd);
}

// Rows are taken out of the table under the lock and their objects detached after it is released,
// with no WM_DESTROY sent. A single g_rowsFreed increment drops every thread's remembered look-up.
// Only the calling thread's queue, timers, focus, active window and key states are reset.
void ResetWindowTableForTesting() {
    std::vector<std::unique_ptr<WindowRow>> rows;
    std::vector<HWND> handles;
    {
        std::lock_guard lock(St().tableMutex);
        for (std::uint32_t i = 0; i < St().slots.size(); ++i) {
            if (St().slots[i].row) {
                handles.push_back(MakeHandle(i, St().slots[i].generation));
                rows.push_back(std::move(St().slots[i].row));
                ++St().slots[i].generation;
                St().freeSlots.push_back(i);
            }
        }
        g_rowsFreed.fetch_add(1, std::memory_order_release);
    }
    for (auto& row : rows)
        if (row->object)
            DetachObjectForReset(row->object);
    for (HWND h : handles)
        ForgetTemporaryWrapper(h);
    ThreadQueue& q = MyQueue();
    {
        std::lock_guard lock(q.mutex);
        q.posted.clear();
        q.taken.clear();
        q.takenAt = 0;
        q.quit = false;
        q.idle = true;
    }
    q.timers.clear();
    q.input.clear();
    g_focus = nullptr;
    g_active = nullptr;
    for (auto& k : g_keyDown)
        k = false;
}

// WM_HELP about hwnd, as F1 and the context-help command ask for it.
void SendHelpRequest(HWND hwnd) {
    // The mouse position is left at zero, since the request comes from the keyboard or a command
    // rather than a click.
    HELPINFO info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = GetDlgCtrlID(hwnd);
    info.hItemHandle = hwnd;
    info.MousePos = POINT{};
    SendMessage(hwnd, WM_HELP, 0, LPARAM(&info));
}

} // namespace hv::ui

using namespace hv::ui;

// ---- classes ----

ATOM RegisterClass(const WNDCLASS* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc)
        return 0;
    ClassInfo info;
    info.name = wc->lpszClassName;
    info.proc = wc->lpfnWndProc;
    RegisterClassInfo(std::move(info));
    return 1;
}

// Fills in only the procedure and the name the caller passed; every other WNDCLASS field is zero.
BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* wc) {
    EnsureBuiltinClasses();
    const ClassInfo* info = className ? FindClassInfo(className) : nullptr;
    if (!info)
        return FALSE;
    if (wc) {
        *wc = WNDCLASS{};
        wc->lpfnWndProc = info->proc;
        wc->lpszClassName = className;
    }
    return TRUE;
}

// The new window enters the table and its parent's child list before any message is sent, so
// WM_NCCREATE and WM_CREATE handlers can already use the handle. A failed creation is undone
// through DestroyWindow and answers null.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int cx, int cy,
                    HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    EnsureBuiltinClasses();
    const ClassInfo* info = className ? FindClassInfo(className) : nullptr;
    if (!info)
        return nullptr;
    // A child needs a live parent. A top-level window given a dead parent is created with no owner
    // instead.
    if ((style & WS_CHILD) && !IsWindow(parent))
        return nullptr;
    if (parent && !IsWindow(parent))
        parent = nullptr;

    auto row = std::make_unique<WindowRow>();
    row->className = info->name;
    row->style = style;
    row->exStyle = exStyle;
    row->rect = RECT{x, y, x + std::max(cx, 0), y + std::max(cy, 0)};
    row->thread = std::this_thread::get_id();
    row->proc = info->proc;
    if (info->makeData)
        row->data = info->makeData();
    if (style & WS_CHILD) {
        row->parent = parent;
        // For a child, the HMENU argument carries the control id.
        row->id = int(reinterpret_cast<std::intptr_t>(menuOrId));
    } else {
        row->owner = parent;
        // This count lets DestroyWindow skip searching the table for owned windows when a window
        // owns none.
        if (WindowRow* owner = Row(parent))
            ++owner->ownedWindows;
    }

    HWND hwnd;
    {
        std::lock_guard lock(St().tableMutex);
        std::uint32_t index;
        // A reused slot already had its generation raised when it was freed, so the new handle
        // differs from every earlier one for that slot.
        if (!St().freeSlots.empty()) {
            index = St().freeSlots.back();
            St().freeSlots.pop_back();
        } else {
            index = std::uint32_t(St().slots.size());
            St().slots.emplace_back();
        }
        Slot& slot = St().slots[index];
        slot.row = std::move(row);
        hwnd = MakeHandle(index, slot.generation);
    }
    if (WindowRow* p = Row(parent); p && (style & WS_CHILD))
        p->children.push_back(hwnd); // new children go to the bottom of the z-order

    // The creating CWnd is attached before the first message, so its procedure finds its object
    // from WM_NCCREATE on.
    AttachCreatingObject(hwnd);

    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = parent;
    cs.x = x;
    cs.y = y;
    cs.cx = cx;
    cs.cy = cy;
    cs.style = LONG(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    // The IsWindow check catches a handler that destroyed the window itself while answering.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, LPARAM(&cs)) || !IsWindow(hwnd)) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    CurrentDriver().WindowCreated(hwnd);
    if (SendMessage(hwnd, WM_CREATE, 0, LPARAM(&cs)) == -1 || !IsWindow(hwnd)) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (style & WS_VISIBLE)
        CurrentDriver().WindowShown(hwnd, true);
    return hwnd;
}

// The `destroying` flag makes any nested call for the same window answer FALSE, so each window is
// torn down once. The order is focus, hiding, owned windows, WM_DESTROY, children, timers,
// WM_NCDESTROY, the driver, and then the slot.
BOOL DestroyWindow(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    if (!row || row->destroying)
        return FALSE;
    row->destroying = true;
    if (g_focus && (g_focus == hwnd || IsChild(hwnd, g_focus)))
        g_focus = nullptr;
    if (!(row->style & WS_CHILD) && (row->style & WS_VISIBLE)) {
        row->style &= ~WS_VISIBLE;
        CurrentDriver().WindowShown(hwnd, false);
    }
    // Owned top-level windows go first (the table is searched only for a window that owns some, so
    // that destroying a dialog of many controls costs no more than the controls).
    std::vector<HWND> owned;
    if (row->ownedWindows > 0) {
        std::lock_guard lock(St().tableMutex);
        for (std::uint32_t i = 0; i < St().slots.size(); ++i)
            if (St().slots[i].row && St().slots[i].row->owner == hwnd && !(St().slots[i].row->style & WS_CHILD))
                owned.push_back(MakeHandle(i, St().slots[i].generation));
    }
    for (HWND o : owned)
        DestroyWindow(o);

    SendMessage(hwnd, WM_DESTROY, 0, 0);
    if ((row = Row(hwnd)) != nullptr) {
        // The children are copied first, because each child's own DestroyWindow removes it from
        // this list through Detach.
        std::vector<HWND> children = row->children;
        for (HWND c : children)
            DestroyWindow(c);
    }
    ThreadQueue& q = MyQueue();
    q.timers.erase(std::remove_if(q.timers.begin(), q.timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
                   q.timers.end());
    // By now the window's children and timers are gone, so WM_NCDESTROY is the last message the
    // procedure receives.
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    CurrentDriver().WindowDestroyed(hwnd);
    // The row is looked up again after the messages instead of the earlier pointer being reused.
    if ((row = Row(hwnd)) != nullptr) {
        Detach(hwnd, row);
        if (g_active == hwnd)
            g_active = row->owner;
        if (WindowRow* owner = (row->style & WS_CHILD) ? nullptr : Row(row->owner))
            --owner->ownedWindows;
    }
    FreeSlot(hwnd);
    ForgetTemporaryWrapper(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    return Row(hwnd) ? TRUE : FALSE;
}

// Copies the class name as it was registered, cut to size - 1 bytes with a terminating null, and
// answers the number of bytes copied.
int GetClassName(HWND hwnd, LPSTR buffer, int size) {
    WindowRow* row = Row(hwnd);
    if (!row || !buffer || size <= 0)
        return 0;
    int n = std::min<int>(int(row->className.size()), size - 1);
    std::memcpy(buffer, row->className.data(), std::size_t(n));
    buffer[n] = 0;
    return n;
}

// ---- relations ----

HWND GetParent(HWND hwnd) {
    // Like Win32, a child answers its parent and a top-level window answers its owner.
    WindowRow* row = Row(hwnd);
    if (!row)
        return nullptr;
    return (row->style & WS_CHILD) ? row->parent : row->owner;
}

// The child is appended at the bottom of the new parent's z-order and its WS_CHILD style is left
// unchanged; the old parent is returned.
HWND SetParent(HWND child, HWND newParent) {
    WindowRow* row = Row(child);
    if (!row)
        return nullptr;
    HWND old = row->parent;
    Detach(child, row);
    row->parent = newParent;
    if (WindowRow* p = Row(newParent))
        p->children.push_back(child);
    TouchWindow(child);
    return old;
}

// GW_CHILD gives the top of the z-order. The sibling commands need a parent, so for a top-level
// window they answer null.
HWND GetWindow(HWND hwnd, UINT cmd) {
    WindowRow* row = Row(hwnd);
    if (!row)
        return nullptr;
    if (cmd == GW_CHILD)
        return row->children.empty() ? nullptr : row->children.front();
    if (cmd == GW_OWNER)
        return row->owner;
    WindowRow* parent = Row(row->parent);
    if (!parent)
        return nullptr;
    const auto& sib = parent->children;
    auto it = std::find(sib.begin(), sib.end(), hwnd);
    if (it == sib.end())
        return nullptr;
    switch (cmd) {
    case GW_HWNDFIRST:
        return sib.front();
    case GW_HWNDLAST:
        return sib.back();
    case GW_HWNDNEXT:
        return (it + 1 == sib.end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV:
        return it == sib.begin() ? nullptr : *(it - 1);
    default:
        return nullptr;
    }
}

HWND GetTopWindow(HWND parent) {
    return GetWindow(parent, GW_CHILD);
}

// Searches only direct children, in z-order, and answers the first one whose id matches.
HWND GetDlgItem(HWND dialog, int id) {
    WindowRow* row = Row(dialog);
    if (!row)
        return nullptr;
    for (HWND c : row->children)
        if (WindowRow* cr = Row(c); cr && cr->id == id)
            return c;
    return nullptr;
}

// Top-level windows answer 0, because their id field is not a control id.
int GetDlgCtrlID(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    return row && (row->style & WS_CHILD) ? row->id : 0;
}

// True for a descendant at any depth joined through WS_CHILD links; false when hwnd equals parent.
BOOL IsChild(HWND parent, HWND hwnd) {
    WindowRow* row = Row(hwnd);
    while (row && (row->style & WS_CHILD)) {
        if (row->parent == parent)
            return TRUE;
        row = Row(row->parent);
    }
    return FALSE;
}

// There is no desktop window, so screen coordinates are the ones relative to null.
HWND GetDesktopWindow() {
    return nullptr;
}
HWND GetActiveWindow() {
    return IsWindow(g_active) ? g_active : nullptr;
}
// An invalid handle leaves the active window as it was, but the previous one is still returned.
HWND SetActiveWindow(HWND hwnd) {
    HWND old = GetActiveWindow();
    if (IsWindow(hwnd))
        g_active = hwnd;
    return old;
}
HWND GetForegroundWindow() {
    return GetActiveWindow();
}
BOOL SetForegroundWindow(HWND hwnd) {
    // The comma operator discards SetActiveWindow's answer and returns whether hwnd is a window.
    return SetActiveWindow(hwnd), IsWindow(hwnd);
}

// Walks depth-first, each window before its own children, over a copy of each child list, and
// skips windows the callback destroyed.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
    WindowRow* row = Row(parent);
    if (!row || !proc)
        return FALSE;
    std::vector<HWND> children = row->children;
    for (HWND c : children) {
        if (!IsWindow(c))
            continue;
        if (!proc(c, lParam))
            return FALSE;
        // A nested FALSE also comes back when c has been destroyed, so it stops the walk only
        // while c still exists and has children.
        if (!EnumChildWindows(c, proc, lParam) && Row(c) && !Row(c)->children.empty())
            return FALSE;
    }
    return TRUE;
}

// ---- attributes ----

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
    WindowRow* row = Row(hwnd);
    if (!row)
        return 0;
    switch (index) {
    case GWL_STYLE:
        // Styles pass through LONG, so high style bits show up sign-extended in the LONG_PTR as
        // Win32 returns them.
        return LONG_PTR(LONG(row->style));
    case GWL_EXSTYLE:
        return LONG_PTR(LONG(row->exStyle));
    case GWL_ID:
        return row->id;
    case GWLP_USERDATA:
        return row->userData;
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(row->proc);
    case DWLP_MSGRESULT:
        return row->msgResult;
    default:
        return 0;
    }
}

// Style, extended style and id changes mark the window changed, and a change of WS_VISIBLE is also
// reported to the driver. User data, the procedure and the dialog result return early without
// touching the window.
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
    WindowRow* row = Row(hwnd);
    if (!row)
        return 0;
    LONG_PTR old = GetWindowLongPtr(hwnd, index);
    switch (index) {
    case GWL_STYLE: {
        DWORD before = row->style;
        row->style = DWORD(value);
        if ((before ^ row->style) & WS_VISIBLE)
            CurrentDriver().WindowShown(hwnd, (row->style & WS_VISIBLE) != 0);
        break;
    }
    case GWL_EXSTYLE:
        row->exStyle = DWORD(value);
        break;
    case GWL_ID:
        row->id = int(value);
        break;
    case GWLP_USERDATA:
        row->userData = value;
        return old;
    case GWLP_WNDPROC:
        row->proc = reinterpret_cast<WNDPROC>(value);
        return old;
    case DWLP_MSGRESULT:
        row->msgResult = value;
        return old;
    default:
        return 0;
    }
    TouchWindow(hwnd);
    return old;
}

LONG GetWindowLong(HWND hwnd, int index) {
    return LONG(GetWindowLongPtr(hwnd, index));
}
LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    // Style values pass through DWORD, so a negative LONG such as WS_POPUP's bit does not fill the
    // upper half of the LONG_PTR.
    return LONG(SetWindowLongPtr(
        hwnd, index, index == GWL_STYLE || index == GWL_EXSTYLE ? LONG_PTR(DWORD(value)) : LONG_PTR(value)));
}

// Only the WS_HSCROLL and WS_VSCROLL style bits change, through SetWindowLong, which marks the
// window changed. An unknown bar value answers FALSE.
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    DWORD bits = 0;
    if (bar == SB_HORZ || bar == SB_BOTH)
        bits |= WS_HSCROLL;
    if (bar == SB_VERT || bar == SB_BOTH)
        bits |= WS_VSCROLL;
    if (!bits || !IsWindow(hwnd))
        return FALSE;
    const DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    const DWORD wanted = show ? (style | bits) : (style & ~bits);
    if (wanted != style)
        SetWindowLong(hwnd, GWL_STYLE, LONG(wanted));
    return TRUE;
}

BOOL SetWindowText(HWND hwnd, LPCSTR text) {
    // A null text is sent as an empty string; the window procedure stores the text when it handles
    // WM_SETTEXT.
    return IsWindow(hwnd) ? BOOL(SendMessage(hwnd, WM_SETTEXT, 0, LPARAM(text ? text : ""))) : FALSE;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
    if (!buffer || size <= 0)
        return 0;
    // The buffer is emptied first, so a procedure that writes nothing still leaves a valid empty
    // string.
    buffer[0] = 0;
    return IsWindow(hwnd) ? int(SendMessage(hwnd, WM_GETTEXT, WPARAM(size), LPARAM(buffer))) : 0;
}

int GetWindowTextLength(HWND hwnd) {
    return IsWindow(hwnd) ? int(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

// Answers whether the window was disabled before. When the state does not change, no WM_ENABLE is
// sent. The focus is taken away before WM_ENABLE, so the handler never sees a disabled focus
// window.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    WindowRow* row = Row(hwnd);
    if (!row)
        return FALSE;
    BOOL wasDisabled = (row->style & WS_DISABLED) ? TRUE : FALSE;
    if (bool(enable) == !wasDisabled)
        return wasDisabled;
    if (enable)
        row->style &= ~WS_DISABLED;
    else
        row->style |= WS_DISABLED;
    if (!enable && g_focus == hwnd)
        SetFocus(nullptr);
    SendMessage(hwnd, WM_ENABLE, WPARAM(enable ? TRUE : FALSE), 0);
    TouchWindow(hwnd);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    return row && !(row->style & WS_DISABLED) ? TRUE : FALSE;
}

// Every command except SW_HIDE shows the window. WM_SHOWWINDOW goes out before the style changes,
// and the row is looked up again in case the handler destroyed the window. Showing a top-level
// window activates it, except with SW_SHOWNA and SW_SHOWNOACTIVATE.
BOOL ShowWindow(HWND hwnd, int cmd) {
    WindowRow* row = Row(hwnd);
    if (!row)
        return FALSE;
    BOOL wasVisible = (row->style & WS_VISIBLE) ? TRUE : FALSE;
    bool show = cmd != SW_HIDE;
    if (show == bool(wasVisible))
        return wasVisible;
    SendMessage(hwnd, WM_SHOWWINDOW, WPARAM(show ? TRUE : FALSE), 0);
    if ((row = Row(hwnd)) == nullptr)
        return wasVisible;
    if (show)
        row->style |= WS_VISIBLE;
    else
        row->style &= ~WS_VISIBLE;
    if (!show && g_focus && (g_focus == hwnd || IsChild(hwnd, g_focus)))
        g_focus = nullptr;
    ++row->revision;
    CurrentDriver().WindowShown(hwnd, show);
    if (show && !(row->style & WS_CHILD) && cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE)
        g_active = hwnd;
    return wasVisible;
}

// Visible only when the window and every parent up to its top-level window have WS_VISIBLE.
BOOL IsWindowVisible(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    while (row) {
        if (!(row->style & WS_VISIBLE))
            return FALSE;
        if (!(row->style & WS_CHILD))
            return TRUE;
        row = Row(row->parent);
    }
    return FALSE;
}

// ---- geometry ----

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    // A child's stored rect is shifted by its parent's client origin into screen coordinates; a
    // top-level rect is already in them.
    WindowRow* row = Row(hwnd);
    if (!row || !rect)
        return FALSE;
    POINT origin{};
    if (row->style & WS_CHILD)
        origin = ClientOrigin(row->parent);
    *rect = RECT{row->rect.left + origin.x, row->rect.top + origin.y, row->rect.right + origin.x,
                 row->rect.bottom + origin.y};
    return TRUE;
}

// For example, a 400 x 300 window with a thick frame and caption (insets 4, 27, 4, 4) has a 392 x
// 269 client area; a window too small for its frame gets 0 instead of a negative size.
BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    WindowRow* row = Row(hwnd);
    if (!row || !rect)
        return FALSE;
    Insets in = NonClient(row->style, row->exStyle);
    LONG w = std::max<LONG>(0, row->rect.right - row->rect.left - in.left - in.right);
    LONG h = std::max<LONG>(0, row->rect.bottom - row->rect.top - in.top - in.bottom);
    *rect = RECT{0, 0, w, h};
    return TRUE;
}

// Adds the client origin that ClientOrigin builds from the whole parent chain.
BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
    if (!IsWindow(hwnd) || !point)
        return FALSE;
    POINT o = ClientOrigin(hwnd);
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
    if (!IsWindow(hwnd) || !point)
        return FALSE;
    POINT o = ClientOrigin(hwnd);
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

// A null window stands for screen coordinates. The answer packs dx into the low word and dy into
// the high word: from origin (10, 20) to origin (4, 5) moves every point by (6, 15).
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    POINT a = from ? ClientOrigin(from) : POINT{};
    POINT b = to ? ClientOrigin(to) : POINT{};
    LONG dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    return int(MAKELONG(WORD(dx), WORD(dy)));
}

// A move keeps the size and a resize keeps the left and top edges. The z-order changes only for a
// window that has a parent, and an insertAfter that is not found puts the window at the bottom.
// WM_MOVE and WM_SIZE go out only when the position or size really changed.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    WindowRow* row = Row(hwnd);
    if (!row)
        return FALSE;
    RECT old = row->rect;
    RECT r = old;
    if (!(flags & SWP_NOMOVE)) {
        r.right = x + (r.right - r.left);
        r.bottom = y + (r.bottom - r.top);
        r.left = x;
        r.top = y;
    }
    if (!(flags & SWP_NOSIZE)) {
        r.right = r.left + std::max(cx, 0);
        r.bottom = r.top + std::max(cy, 0);
    }
    row->rect = r;
    if (!(flags & SWP_NOZORDER)) {
        if (WindowRow* parent = Row(row->parent)) {
            auto& c = parent->children;
            c.erase(std::remove(c.begin(), c.end(), hwnd), c.end());
            if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST)
                c.insert(c.begin(), hwnd);
            else if (insertAfter == HWND_BOTTOM)
                c.push_back(hwnd);
            else {
                auto it = std::find(c.begin(), c.end(), insertAfter);
                c.insert(it == c.end() ? c.end() : it + 1, hwnd);
            }
        }
    }
    if (old.left != r.left || old.top != r.top) {
        // The client area's origin, in the parent's client coordinates (screen ones for a top-level window).
        Insets in = NonClient(row->style, row->exStyle);
        // The client origin's coordinates pass through short before WORD, so a negative position
        // keeps its sign when read back from lParam.
        SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(WORD(short(r.left + in.left)), WORD(short(r.top + in.top))));
    }
    if (old.right - old.left != r.right - r.left || old.bottom - old.top != r.bottom - r.top) {
        RECT client;
        GetClientRect(hwnd, &client);
        SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(client.right), WORD(client.bottom)));
    }
    // SWP_SHOWWINDOW shows with SW_SHOWNA, so it never activates the window.
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(hwnd, SW_SHOWNA);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(hwnd, SW_HIDE);
    TouchWindow(hwnd);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL) {
    return SetWindowPos(hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The menu argument is not used. For example, the client rect {0, 0, 392, 269} with a thick frame
// and caption becomes {-4, -27, 396, 273}, a 400 x 300 window.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle) {
    if (!rect)
        return FALSE;
    Insets in = NonClient(style, exStyle);
    rect->left -= in.left;
    rect->top -= in.top;
    rect->right += in.right;
    rect->bottom += in.bottom;
    return TRUE;
}

// Screen size comes from SetScreen, and the other values are fixed; an index that is not handled
// gives 0.
int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN: {
        std::lock_guard lock(TheScreen().mutex);
        return TheScreen().screen.right - TheScreen().screen.left;
    }
    case SM_CYSCREEN: {
        std::lock_guard lock(TheScreen().mutex);
        return TheScreen().screen.bottom - TheScreen().screen.top;
    }
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return 17;
    case SM_CYCAPTION:
        return 23;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXMINTRACK:
        return 136;
    case SM_CYMINTRACK:
        return 39;
    default:
        return 0;
    }
}

// Only SPI_GETWORKAREA is answered; any other action answers FALSE.
BOOL SystemParametersInfo(UINT action, UINT, PVOID param, UINT) {
    if (action != SPI_GETWORKAREA || !param)
        return FALSE;
    std::lock_guard lock(TheScreen().mutex);
    *static_cast<RECT*>(param) = TheScreen().workArea;
    return TRUE;
}

namespace hv::ui {

// Called with a presenter's screen and work area; later GetSystemMetrics and SPI_GETWORKAREA calls
// answer these.
void SetScreen(const RECT& screen, const RECT& workArea) {
    std::lock_guard lock(TheScreen().mutex);
    TheScreen().screen = screen;
    TheScreen().workArea = workArea;
}

// Defaults follow the work area and screen, for example a maximum track size of 1932 x 1092 on the
// default screen, and the window may change them through WM_GETMINMAXINFO before they are
// returned.
MINMAXINFO GetMinMaxInfo(HWND hwnd) {
    MINMAXINFO info;
    RECT work{};
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    info.ptMaxSize = POINT{work.right - work.left, work.bottom - work.top};
    info.ptMaxPosition = POINT{work.left, work.top};
    info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXSCREEN) + 12, GetSystemMetrics(SM_CYSCREEN) + 12};
    if (IsWindow(hwnd))
        SendMessage(hwnd, WM_GETMINMAXINFO, 0, LPARAM(&info));
    return info;
}

} // namespace hv::ui

// An invalidated window is marked changed so that a presenter paints it again; not while it is
// being painted, where that would ask for the same paint without end.
BOOL InvalidateRect(HWND hwnd, const RECT*, BOOL) {
    // The rect and erase arguments are ignored; the whole window is marked changed.
    if (!hwnd)
        return TRUE;
    if (!IsWindow(hwnd))
        return FALSE;
    if (!hv::ui::IsPaintingWindow(hwnd))
        TouchWindow(hwnd);
    return TRUE;
}
// Painting is left to the presenter, so this only reports whether the window exists.
BOOL UpdateWindow(HWND hwnd) {
    return IsWindow(hwnd);
}
BOOL RedrawWindow(HWND hwnd, const RECT* rect, void*, UINT flags) {
    if (hwnd && (flags & RDW_INVALIDATE))
        return InvalidateRect(hwnd, rect, (flags & RDW_ERASE) != 0);
    // Without RDW_INVALIDATE nothing is marked changed.
    return IsWindow(hwnd) || !hwnd;
}

// ---- focus and keyboard ----

HWND SetFocus(HWND hwnd) {
    // g_focus is set before the messages go out, so WM_KILLFOCUS and WM_SETFOCUS handlers already
    // see the new focus.
    HWND old = IsWindow(g_focus) ? g_focus : nullptr;
    if (hwnd && !IsWindow(hwnd))
        return nullptr;
    if (hwnd == old)
        return old;
    g_focus = hwnd;
    if (old)
        SendMessage(old, WM_KILLFOCUS, WPARAM(hwnd), 0);
    // The recheck after WM_KILLFOCUS skips WM_SETFOCUS when that handler moved the focus
    // elsewhere. Otherwise the window's top-level ancestor becomes active.
    if (hwnd && g_focus == hwnd) {
        HWND top = hwnd;
        while (WindowRow* r = Row(top)) {
            if (!(r->style & WS_CHILD))
                break;
            top = r->parent;
        }
        g_active = top;
        SendMessage(hwnd, WM_SETFOCUS, WPARAM(old), 0);
    }
    return old;
}

HWND GetFocus() {
    return IsWindow(g_focus) ? g_focus : nullptr;
}

// Steps around the tab order with wrap-around. A control that is not in the list starts just
// before the first entry, or just after the last when previous is set. For example, with three
// entries, previous and start 0, the first step gives ((0 - 1) % 3 + 3) % 3 = 2. When no entry is
// usable, control itself is returned.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> order;
    CollectTabOrder(dialog, order);
    if (order.empty())
        return nullptr;
    auto usable = [](HWND h) {
        WindowRow* r = Row(h);
        return r && (r->style & WS_TABSTOP) && (r->style & WS_VISIBLE) && !(r->style & WS_DISABLED);
    };
    int n = int(order.size());
    int start = previous ? n : -1;
    auto it = std::find(order.begin(), order.end(), control);
    if (it != order.end())
        start = int(it - order.begin());
    for (int step = 1; step <= n; ++step) {
        int i = previous ? ((start - step) % n + n) % n : (start + step) % n;
        if (usable(order[std::size_t(i)]))
            return order[std::size_t(i)];
    }
    return control;
}

// Moves within the control's group among direct children, wrapping at the group's ends, and skips
// hidden or disabled members without looking at WS_TABSTOP. For example, with children A
// (WS_GROUP), B, C and D (WS_GROUP), from C forward gives first 0, last 3, count 3, and then A.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    WindowRow* row = Row(dialog);
    if (!row || row->children.empty())
        return nullptr;
    const auto& c = row->children;
    auto it = std::find(c.begin(), c.end(), control);
    if (it == c.end())
        return nullptr;
    // The group runs from the previous WS_GROUP control up to the next one.
    std::size_t pos = std::size_t(it - c.begin());
    std::size_t first = pos;
    while (first > 0 && !(Row(c[first])->style & WS_GROUP))
        --first;
    std::size_t last = pos + 1;
    while (last < c.size() && !(Row(c[last])->style & WS_GROUP))
        ++last;
    std::size_t count = last - first;
    for (std::size_t step = 1; step < count; ++step) {
        std::size_t i = previous ? first + (pos - first + count - step) % count : first + (pos - first + step) % count;
        WindowRow* r = Row(c[i]);
        if (r && (r->style & WS_VISIBLE) && !(r->style & WS_DISABLED))
            return c[i];
    }
    return control;
}

// Only the down bit 0x8000 is reported, never the toggle bit, and codes outside 0 to 255 answer 0.
SHORT GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 255)
        return 0;
    return g_keyDown[std::size_t(virtualKey)] ? SHORT(0x8000) : SHORT(0);
}

SHORT GetAsyncKeyState(int virtualKey) {
    // Reads the same table as GetKeyState, which PeekMessage keeps up to date.
    return GetKeyState(virtualKey);
}

namespace hv::ui {
// Lets a driver set key state directly; codes outside 0 to 255 are ignored.
void SetKeyDown(int virtualKey, bool down) {
    if (virtualKey >= 0 && virtualKey <= 255)
        g_keyDown[std::size_t(virtualKey)] = down;
}

// Holds one character per thread, replaced by the next call, and taken by the next
// TranslateMessage of the same key.
void SetKeyCharacter(int virtualKey, std::string bytes) {
    t_keyCharacter = KeyCharacter{virtualKey, std::move(bytes), true};
}

void ForgetKeyCharacter() {
    t_keyCharacter = KeyCharacter{};
}

// Hands out the characters TranslateMessage queued, oldest first.
bool TakeTranslatedMessage(MSG& msg) {
    ThreadQueue& q = MyQueue();
    std::lock_guard lock(q.mutex);
    if (q.input.empty())
        return false;
    msg = q.input.front();
    q.input.pop_front();
    return true;
}
} // namespace hv::ui

// ---- messages ----

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Synchronous: the procedure runs on the caller's thread, whatever thread owns the window. An
    // unknown window, or one without a procedure, answers 0.
    WindowRow* row = Row(hwnd);
    if (!row || !row->proc)
        return 0;
    return row->proc(hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return hv::ui::PostMessages(hwnd, message, wParam, &lParam, 1);
}

// Each lParam becomes one MSG with the same window, message, wParam and time. A null window posts
// to the caller's own queue. The answer is FALSE only for an unknown window, and a count of 0
// wakes nothing.
BOOL hv::ui::PostMessages(HWND hwnd, UINT message, WPARAM wParam, const LPARAM* lParams, std::size_t count) {
    std::thread::id thread = std::this_thread::get_id();
    if (hwnd) {
        std::shared_lock lock(St().tableMutex);
        WindowRow* row = RowLocked(hwnd);
        if (!row)
            return FALSE;
        thread = row->thread;
    }
    auto q = QueueOf(thread);
    bool wake = false;
    const DWORD time = DWORD(Now());
    {
        std::lock_guard lock(q->mutex);
        // Only an owner that found its queue empty (before every wait) can be asleep: one post wakes it.
        wake = q->idle && count > 0;
        if (wake)
            q->idle = false;
        for (std::size_t i = 0; i < count; ++i)
            q->posted.push_back(MSG{hwnd, message, wParam, lParams[i], time, {}});
    }
    if (wake) {
        q->cv.notify_all();
        // The driver is woken as well as the condition variable, so an owner waiting in the
        // driver's own loop sees the post too.
        CurrentDriver().Wake();
    }
    return TRUE;
}

// Names compare case-insensitively, and the same name always gets the same id. An empty or null
// name answers 0, and so does any new name once the ids are used up.
UINT RegisterWindowMessage(LPCSTR name) {
    if (!name || !*name)
        return 0;
    std::lock_guard lock(St().tableMutex);
    std::string key = Lower(name);
    auto it = St().registeredMessages.find(key);
    if (it != St().registeredMessages.end())
        return it->second;
    if (St().nextRegisteredMessage > 0xFFFF)
        return 0;
    UINT id = St().nextRegisteredMessage++;
    St().registeredMessages.emplace(key, id);
    return id;
}

// A window filter also accepts the window's descendants, and a range of 0 to 0 accepts every
// message. WM_QUIT ignores the range but needs a null window filter. Key state changes only when a
// key message is removed.
BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove) {
    if (!msg)
        return FALSE;
    ThreadQueue& q = MyQueue();
    auto matches = [&](const MSG& m) {
        if (hwnd && m.hwnd != hwnd && !IsChild(hwnd, m.hwnd))
            return false;
        if (filterMin == 0 && filterMax == 0)
            return true;
        return m.message >= filterMin && m.message <= filterMax;
    };
    // The characters TranslateMessage made are the owner's own, like the batch taken.
    for (auto it = q.input.begin(); it != q.input.end(); ++it) {
        if (!matches(*it))
            continue;
        *msg = *it;
        if (remove & PM_REMOVE)
            q.input.erase(it);
        return TRUE;
    }
    // Posted messages in their order: the batch taken before, then all that came since, taken in one go.
    // A message whose window is gone by now is dropped, never delivered.
    auto takeFrom = [&](std::size_t at) {
        while (at < q.taken.size()) {
            const MSG& m = q.taken[at];
            if (m.hwnd && !IsWindow(m.hwnd)) {
                at = DropTaken(q, at);
            } else if (!matches(m)) {
                ++at;
            } else {
                *msg = m;
                if (remove & PM_REMOVE)
                    DropTaken(q, at);
                return true;
            }
        }
        return false;
    };
    bool found = takeFrom(q.takenAt);
    if (!found) {
        std::lock_guard lock(q.mutex);
        // The batch had no match from takenAt on, so new messages are appended after it and the
        // search begins at them. An empty batch is swapped instead, which keeps the old capacity
        // for later posts.
        const std::size_t from = q.taken.size(); // what the batch still holds did not match
        if (from == 0)
            q.taken.swap(q.posted);
        else
            q.taken.insert(q.taken.end(), q.posted.begin(), q.posted.end());
        q.posted.clear();
        found = takeFrom(from);
        // The Pending check also marks the queue idle when nothing at all waits, before the loop
        // goes to sleep.
        if (!found && PendingElseMarkIdleLocked(q) && q.quit && !hwnd) {
            *msg = MSG{};
            msg->message = WM_QUIT;
            msg->wParam = WPARAM(q.quitCode);
            if (remove & PM_REMOVE)
                q.quit = false;
            return TRUE;
        }
    }
    if (found) {
        q.lastMessageTime = msg->time;
        if (remove & PM_REMOVE) {
            if (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN)
                SetKeyDown(int(msg->wParam), true);
            else if (msg->message == WM_KEYUP)
                SetKeyDown(int(msg->wParam), false);
        }
        return TRUE;
    }
    // With nothing posted, the earliest due timer that passes the window filter is considered. If
    // it falls outside the message range, the answer is FALSE and no other timer is tried.
    // Removing it sets its next due to now plus its elapse, at least 1 ms.
    ULONGLONG now = Now();
    Timer* best = nullptr;
    for (Timer& t : q.timers) {
        if (t.due > now || (hwnd && t.hwnd != hwnd && !IsChild(hwnd, t.hwnd)))
            continue;
        if (!best || t.due < best->due)
            best = &t;
    }
    if (best) {
        MSG m;
        m.hwnd = best->hwnd;
        m.message = WM_TIMER;
        m.wParam = best->id;
        m.lParam = reinterpret_cast<LPARAM>(best->proc);
        m.time = DWORD(now);
        if (!matches(m))
            return FALSE;
        *msg = m;
        if (remove & PM_REMOVE)
            best->due = now + std::max<UINT>(best->elapse, 1);
        return TRUE;
    }
    return FALSE;
}

namespace {

bool Held(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// What a US keyboard layout gives a key with the Shift and Control keys as they are held.
std::string LayoutCharacter(int vk) {
    bool shift = Held(VK_SHIFT), control = Held(VK_CONTROL);
    switch (vk) {
    case VK_BACK:
        return std::string(1, control ? '\x7F' : '\b');
    case VK_TAB:
        return "\t";
    case VK_RETURN:
        return control ? "\n" : "\r";
    case VK_ESCAPE:
        return "\x1B";
    case VK_SPACE:
        return " ";
    default:
        break;
    }
    if (vk >= 'A' && vk <= 'Z') {
        if (control)
            return std::string(1, char(vk - 'A' + 1));
        return std::string(1, char(shift ? vk : vk - 'A' + 'a'));
    }
    if (control)
        return {};
    if (vk >= '0' && vk <= '9')
        return std::string(1, shift ? ")!@#$%^&*("[vk - '0'] : char(vk));
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
        return std::string(1, char('0' + vk - VK_NUMPAD0));
    // Number-pad operators and the US punctuation keys, each with its unshifted and shifted
    // character.
    struct Key {
        int vk;
        char plain, shifted;
    };
    static const Key keys[] = {
        {VK_MULTIPLY, '*', '*'},  {VK_ADD, '+', '+'},        {VK_SUBTRACT, '-', '-'}, {VK_DECIMAL, '.', '.'},
        {VK_DIVIDE, '/', '/'},    {VK_OEM_1, ';', ':'},      {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'},
        {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},    {VK_OEM_3, '`', '~'},
        {VK_OEM_4, '[', '{'},     {VK_OEM_5, '\\', '|'},     {VK_OEM_6, ']', '}'},    {VK_OEM_7, '\'', '"'}};
    for (const Key& k : keys)
        if (k.vk == vk)
            return std::string(1, shift ? k.shifted : k.plain);
    return {};
}

} // namespace

// The characters go to the front of the queue, so that the loop takes them next, one WM_CHAR per
// byte as an ANSI window receives a double-byte character.
BOOL TranslateMessage(const MSG* msg) {
    // F1 with neither Control nor Shift held sends help instead of producing characters. A
    // character the driver set for this key wins over the US layout, and VK_PACKET produces
    // characters only through the driver.
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    int vk = int(msg->wParam);
    // F1 asks for help on the window with the focus, whatever window the key went to.
    if (vk == VK_F1 && msg->message == WM_KEYDOWN && !(GetKeyState(VK_CONTROL) & 0x8000) &&
        !(GetKeyState(VK_SHIFT) & 0x8000)) {
        HWND focus = GetFocus();
        SendHelpRequest(focus ? focus : msg->hwnd);
        return TRUE;
    }
    std::string bytes;
    if (t_keyCharacter.set && t_keyCharacter.virtualKey == vk) {
        bytes = std::move(t_keyCharacter.bytes);
        t_keyCharacter = KeyCharacter{};
    } else if (vk != VK_PACKET) {
        bytes = LayoutCharacter(vk);
    }
    if (bytes.empty())
        return FALSE;
    ThreadQueue& q = MyQueue();
    std::lock_guard lock(q.mutex);
    auto at = q.input.begin();
    // Each byte is inserted after the one before it, all ahead of older input. For two bytes b1
    // and b2 the queue begins b1, b2 and then what was already there.
    for (char b : bytes) {
        MSG m = *msg;
        m.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
        m.wParam = WPARAM(static_cast<unsigned char>(b));
        at = q.input.insert(at, m) + 1;
    }
    return TRUE;
}

// A WM_TIMER that carries a procedure calls that procedure with the message time instead of the
// window procedure. Any other message without a window is dropped.
LRESULT DispatchMessage(const MSG* msg) {
    if (!msg)
        return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    if (!msg->hwnd)
        return 0;
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// Affects only the calling thread's queue; a second call before the quit is taken replaces the
// exit code.
void PostQuitMessage(int exitCode) {
    ThreadQueue& q = MyQueue();
    {
        std::lock_guard lock(q.mutex);
        q.quit = true;
        q.quitCode = exitCode;
    }
    q.cv.notify_all();
}

// Only messages from the posted batch update this, not characters or timers.
DWORD GetMessageTime() {
    return MyQueue().lastMessageTime;
}

// A null window always gets a new id from the counter plus 0x7000, and the given id is not used.
// The same window and id replace the timer's interval and procedure. An elapse of 0 still waits 1
// ms, and an id of 0 is answered as 1.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    if (hwnd && !IsWindow(hwnd))
        return 0;
    ThreadQueue& q = MyQueue();
    if (!hwnd)
        id = q.nextTimerId++ + 0x7000;
    for (Timer& t : q.timers) {
        if (t.hwnd == hwnd && t.id == id) {
            t.elapse = elapse;
            t.due = Now() + std::max<UINT>(elapse, 1);
            t.proc = proc;
            return id ? id : 1;
        }
    }
    q.timers.push_back(Timer{hwnd, id, elapse, Now() + std::max<UINT>(elapse, 1), proc});
    return id ? id : 1;
}

// Only the calling thread's timers are searched, matching both window and id.
BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    ThreadQueue& q = MyQueue();
    auto it =
        std::find_if(q.timers.begin(), q.timers.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == q.timers.end())
        return FALSE;
    q.timers.erase(it);
    return TRUE;
}

// The sound is left to the driver, whatever the type.
BOOL MessageBeep(UINT type) {
    CurrentDriver().Beep(type);
    return TRUE;
}
