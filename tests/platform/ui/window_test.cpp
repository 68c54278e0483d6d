/*
 * Exercises the emulated window layer through its Win32-style calls: handle lifetime, child order
 * and destruction messages, visibility and enabled state, scroll-bar arrows, coordinate mapping,
 * registered message numbers, the posted-message queue and its wake-ups, timers, tab order and
 * help requests. Most tests create windows whose procedure, LogProc, appends to the shared g_log,
 * then compare g_log with an expected sequence, so each test that reads it clears it first. Pump
 * drains the thread's queue by dispatching. ActingProc wraps LogProc with the per-case hook
 * g_onPosted. Tests destroy their windows at the end, which the first test's check of the
 * top-level list depends on.
 */
#include "tests/support/Waits.h"
#include "uitest.h"

#include <atomic>
#include <functional>

namespace {

using WindowTest = UiTest;

// One string per message LogProc chose to log, in the order the messages reached it; it is shared
// by every test in the file.
std::vector<std::string> g_log;

// Logs only WM_DESTROY, WM_NCDESTROY, WM_USER + 1 and WM_TIMER, naming the window by its text, and
// hands every message to DefWindowProc. WM_USER is 0x400, so a post of WM_USER + 1 with wParam 2
// to window "a" logs "a 1025 2"; WM_TIMER is 0x113, so timer 7 logs "a 275 7".
LRESULT LogProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    // The zero fill leaves the name empty for messages that don't read the text; the 32 bytes
    // bound what GetWindowText copies.
    char name[32] = {};
    if (m == WM_DESTROY || m == WM_NCDESTROY || m == WM_USER + 1 || m == WM_TIMER)
        GetWindowText(h, name, sizeof name);
    if (m == WM_DESTROY)
        g_log.push_back(std::string("destroy ") + name);
    if (m == WM_NCDESTROY)
        g_log.push_back(std::string("ncdestroy ") + name);
    if (m == WM_USER + 1 || m == WM_TIMER)
        g_log.push_back(std::string(name) + " " + std::to_string(m) + " " + std::to_string(w));
    return DefWindowProc(h, m, w, l);
}

// Registers the LogWindow class on every call, then creates a visible popup when there is no
// parent, or else a visible child whose id goes in the menu-handle slot as Win32 expects for
// children. All windows share the rectangle 10,20 200x100.
HWND MakeLogWindow(const char* name, HWND parent = nullptr, int id = 0) {
    WNDCLASS wc;
    wc.lpfnWndProc = &LogProc;
    wc.lpszClassName = "LogWindow";
    RegisterClass(&wc);
    DWORD style = parent ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_VISIBLE;
    return CreateWindowEx(0, "LogWindow", name, style, 10, 20, 200, 100, parent,
                          reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
}

// Removes and dispatches every queued message for any window and returns the last one taken. It
// stops only when a peek finds the queue empty, so messages the procedures post while it runs are
// dispatched in the same call.
MSG Pump() {
    MSG msg, last;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessage(&msg);
        last = msg;
    }
    return last;
}

// A destroyed handle must not come to name the next window. Calls through it answer as they would
// for no window: a text length of 0, both directly and through SendMessage.
TEST_F(WindowTest, DestroyedHandleStaysInvalidWhenItsSlotIsReused) {
    HWND a = MakeLogWindow("a");
    ASSERT_TRUE(IsWindow(a));
    DestroyWindow(a);
    HWND b = MakeLogWindow("b");
    EXPECT_TRUE(IsWindow(b));
    EXPECT_FALSE(IsWindow(a));
    EXPECT_NE(a, b);
    EXPECT_EQ(GetWindowTextLength(a), 0);
    EXPECT_EQ(SendMessage(a, WM_GETTEXTLENGTH, 0, 0), 0);
    // This holds only if no earlier test left a top-level window behind.
    EXPECT_EQ(hv::ui::TopLevelWindows(), std::vector<HWND>{b});
    DestroyWindow(b);
}

TEST_F(WindowTest, ChildrenKeepCreationOrderAndDestructionNotifiesParentFirst) {
    g_log.clear();
    HWND top = MakeLogWindow("top");
    HWND one = MakeLogWindow("one", top, 11);
    HWND two = MakeLogWindow("two", top, 12);
    EXPECT_EQ(GetWindow(top, GW_CHILD), one);
    EXPECT_EQ(GetWindow(one, GW_HWNDNEXT), two);
    EXPECT_EQ(GetWindow(two, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetDlgItem(top, 12), two);
    EXPECT_EQ(GetDlgCtrlID(two), 12);
    EXPECT_EQ(GetParent(two), top);
    EXPECT_TRUE(IsChild(top, two));

    // The parent gets WM_DESTROY before its children. Each child then gets destroy and ncdestroy
    // in creation order, and the parent's WM_NCDESTROY comes last.
    DestroyWindow(top);
    std::vector<std::string> expected = {"destroy top", "destroy one",   "ncdestroy one",
                                         "destroy two", "ncdestroy two", "ncdestroy top"};
    EXPECT_EQ(g_log, expected);
    EXPECT_FALSE(IsWindow(one));
    EXPECT_FALSE(IsWindow(two));
}

TEST_F(WindowTest, VisibilityAndEnabledStateFollowAncestors) {
    HWND top = MakeLogWindow("top");
    HWND child = MakeLogWindow("child", top, 1);
    EXPECT_TRUE(IsWindowVisible(child));
    // The child reports invisible while its own WS_VISIBLE bit stays set, because IsWindowVisible
    // looks at the ancestors as well.
    ShowWindow(top, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(child));
    EXPECT_TRUE(GetWindowLong(child, GWL_STYLE) & WS_VISIBLE);
    // EnableWindow answers whether the window was disabled before the call, not its new state.
    EXPECT_FALSE(EnableWindow(child, FALSE)); // was enabled
    EXPECT_FALSE(IsWindowEnabled(child));
    EXPECT_TRUE(EnableWindow(child, TRUE)); // was disabled
    DestroyWindow(top);
}

TEST_F(WindowTest, ScrollBarArrowsAreDisabledPerBarAndAnswerWhetherTheyChanged) {
    HWND window = MakeLogWindow("scrolled");
    // Each step makes one EnableScrollBar call and states the arrows disabled on each bar
    // afterwards. The steps build on one another, so their order matters. For example, SB_BOTH
    // with ESB_DISABLE_RTDN replaces the horizontal bar's ESB_DISABLE_BOTH rather than adding to
    // it.
    const struct {
        UINT bar;
        UINT arrows;
        BOOL changed;
        UINT horizontal, vertical; // disabled arrows afterwards
    } kSteps[] = {
        {SB_HORZ, ESB_DISABLE_BOTH, TRUE, ESB_DISABLE_BOTH, 0},
        {SB_HORZ, ESB_DISABLE_BOTH, FALSE, ESB_DISABLE_BOTH, 0}, // already so
        {SB_VERT, ESB_DISABLE_LTUP, TRUE, ESB_DISABLE_BOTH, ESB_DISABLE_LTUP},
        {SB_BOTH, ESB_DISABLE_RTDN, TRUE, ESB_DISABLE_RTDN, ESB_DISABLE_RTDN},
        {SB_BOTH, ESB_ENABLE_BOTH, TRUE, 0, 0},
        {2, ESB_DISABLE_BOTH, FALSE, 0, 0}, // no such bar
    };
    for (const auto& step : kSteps) {
        SCOPED_TRACE(testing::Message() << "bar " << step.bar << " arrows " << step.arrows);
        EXPECT_EQ(EnableScrollBar(window, step.bar, step.arrows), step.changed);
        EXPECT_EQ(hv::ui::GetScrollBarArrows(window, SB_HORZ), step.horizontal);
        EXPECT_EQ(hv::ui::GetScrollBarArrows(window, SB_VERT), step.vertical);
    }
    // The bar's arrows and its being shown are two things.
    EnableScrollBar(window, SB_HORZ, ESB_DISABLE_BOTH);
    // Hiding the bar clears WS_HSCROLL, but the disabled arrows stay recorded for it.
    ShowScrollBar(window, SB_HORZ, FALSE);
    EXPECT_FALSE(GetWindowLong(window, GWL_STYLE) & WS_HSCROLL);
    EXPECT_EQ(hv::ui::GetScrollBarArrows(window, SB_HORZ), ESB_DISABLE_BOTH);
    DestroyWindow(window);
    // A destroyed window reports no change.
    EXPECT_FALSE(EnableScrollBar(window, SB_HORZ, ESB_ENABLE_BOTH));
}

// Expects a 3-pixel frame on each side of a captioned popup, plus a caption of SM_CYCAPTION
// height. The 300x200 window thus has a client area 294 wide, and the child at 10,20 lands at
// screen x 100 + 3 + 10 = 113.
TEST_F(WindowTest, ChildRectanglesMapThroughTheParentClientArea) {
    HWND top = CreateWindowEx(0, "AfxWnd", "t", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 50, 300, 200, nullptr, nullptr,
                              nullptr, nullptr);
    HWND child =
        CreateWindowEx(0, "AfxWnd", "c", WS_CHILD | WS_VISIBLE, 10, 20, 30, 40, top, nullptr, nullptr, nullptr);
    RECT client;
    GetClientRect(top, &client);
    EXPECT_EQ(client.right, 300 - 2 * 3);
    EXPECT_EQ(client.bottom, 200 - 2 * 3 - GetSystemMetrics(SM_CYCAPTION));
    RECT r;
    GetWindowRect(child, &r);
    EXPECT_EQ(r.left, 100 + 3 + 10);
    EXPECT_EQ(r.top, 50 + 3 + GetSystemMetrics(SM_CYCAPTION) + 20);
    POINT p{0, 0};
    ClientToScreen(child, &p);
    EXPECT_EQ(p.x, r.left);
    // Mapping the child's origin to the screen and back into the parent's client area gives back
    // the child's creation offset.
    ScreenToClient(top, &p);
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 20);
    // The child has no frame, so the size MoveWindow gives is also its client size.
    MoveWindow(child, 5, 6, 70, 80, TRUE);
    GetClientRect(child, &r);
    EXPECT_EQ(r.right, 70);
    EXPECT_EQ(r.bottom, 80);
    DestroyWindow(top);
}

// Names match without regard to case, numbers start at 0xC000 as in Win32, and an empty name gets
// 0.
TEST_F(WindowTest, RegisteredMessagesHaveOneNumberPerName) {
    UINT a = RegisterWindowMessage("HV_TEST_MESSAGE");
    UINT b = RegisterWindowMessage("hv_test_message");
    UINT c = RegisterWindowMessage("HV_OTHER_MESSAGE");
    EXPECT_GE(a, 0xC000u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

TEST_F(WindowTest, PostedMessagesArriveInOrderAndThoseForDestroyedWindowsAreDropped) {
    g_log.clear();
    HWND a = MakeLogWindow("a");
    HWND b = MakeLogWindow("b");
    // All six posts come from another thread, alternating between a and b; a's three must come out
    // in the order they were posted.
    hv::testing::TestThread worker([&] {
        for (int i = 0; i < 3; ++i) {
            PostMessage(a, WM_USER + 1, WPARAM(i), 0);
            PostMessage(b, WM_USER + 1, WPARAM(i), 0);
        }
    });
    ASSERT_TRUE(worker.Join());
    DestroyWindow(b); // its queued messages must never reach a proc
    // Posting to the destroyed handle fails at once rather than queueing.
    EXPECT_FALSE(PostMessage(b, WM_USER + 1, 9, 0));
    // Dropping the destroy entries leaves only the dispatched posts to compare.
    g_log.clear();
    Pump();
    std::vector<std::string> expected = {"a 1025 0", "a 1025 1", "a 1025 2"};
    EXPECT_EQ(g_log, expected);
    DestroyWindow(a);
}

// What the log windows' procedure does after logging a posted message (the cases below).
std::function<void(HWND, WPARAM)> g_onPosted;

// LogProc runs first, so whatever the hook does is logged after the message that triggered it.
// Outside the case loop below, g_onPosted is null and the procedure only logs.
LRESULT ActingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    LRESULT result = LogProc(h, m, w, l);
    if (m == WM_USER + 1 && g_onPosted)
        g_onPosted(h, w);
    return result;
}

// Messages the loop has already taken from the queue in one go still keep their order with what is posted
// later, and still go nowhere once their window is gone.
TEST_F(WindowTest, PostedMessagesTakenInOneGoKeepTheirOrderAndAreDroppedWithTheirWindow) {
    // post fills the queue before the loop. onPosted runs after each logged WM_USER + 1, with both
    // windows passed in. expected is g_log once the loop has drained the queue.
    struct Case {
        const char* name;
        std::function<void(HWND a, HWND b)> post; // before the loop runs
        std::function<void(HWND a, HWND b, HWND h, WPARAM w)> onPosted;
        std::vector<std::string> expected;
    };
    auto post = [](HWND h, WPARAM w) { PostMessage(h, WM_USER + 1, w, 0); };
    const Case cases[] = {
        {"a window destroyed while earlier messages are dispatched gets none of its own",
         [&](HWND a, HWND b) { post(a, 1), post(b, 1), post(a, 2), post(b, 2); },
         [](HWND, HWND b, HWND, WPARAM w) {
             if (w == 1)
                 DestroyWindow(b);
         },
         {"a 1025 1", "destroy b", "ncdestroy b", "a 1025 2"}},
        {"what a procedure posts comes after everything posted before it",
         [&](HWND a, HWND b) { post(a, 1), post(b, 1), post(a, 2); },
         [&](HWND a, HWND b, HWND h, WPARAM w) {
             if (h == a && w == 1)
                 post(b, 7), post(a, 8);
         },
         {"a 1025 1", "b 1025 1", "a 1025 2", "b 1025 7", "a 1025 8"}},
        {"a peek for one window takes its message from among the others, which keep their order",
         [&](HWND a, HWND b) {
             post(a, 1), post(b, 1), post(a, 2), post(b, 2);
             MSG msg;
             ASSERT_TRUE(PeekMessage(&msg, b, 0, 0, PM_REMOVE));
             DispatchMessage(&msg);
         },
         nullptr,
         {"b 1025 1", "a 1025 1", "a 1025 2", "b 1025 2"}},
        {"a peek for one window that finds nothing leaves the rest, and finds what comes after them",
         [&](HWND a, HWND b) {
             post(a, 1), post(a, 2);
             MSG msg;
             ASSERT_FALSE(PeekMessage(&msg, b, 0, 0, PM_REMOVE));
             post(b, 3), post(a, 4);
             ASSERT_TRUE(PeekMessage(&msg, b, 0, 0, PM_REMOVE));
             DispatchMessage(&msg);
         },
         nullptr,
         {"b 1025 3", "a 1025 1", "a 1025 2", "a 1025 4"}},
        {"the quit comes after every posted message, even one posted after it",
         [&](HWND a, HWND) { post(a, 1), PostQuitMessage(3), post(a, 2); },
         nullptr,
         {"a 1025 1", "a 1025 2", "quit 3"}},
    };
    // The class is registered once. Each case creates fresh windows a and b, so no state carries
    // over between cases.
    WNDCLASS wc;
    wc.lpfnWndProc = &ActingProc;
    wc.lpszClassName = "ActingWindow";
    RegisterClass(&wc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND a = CreateWindowEx(0, "ActingWindow", "a", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        HWND b = CreateWindowEx(0, "ActingWindow", "b", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        g_log.clear();
        c.post(a, b);
        // The hook is set only after post has run, so dispatches made inside post (the peek cases)
        // trigger nothing.
        g_onPosted = [&](HWND h, WPARAM w) {
            if (c.onPosted)
                c.onPosted(a, b, h, w);
        };
        MSG msg;
        // WM_QUIT has no window, so it is logged as "quit" and its exit code instead of being
        // dispatched. The loop ends only when the queue is empty, not at the quit.
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                g_log.push_back("quit " + std::to_string(msg.wParam));
            else
                DispatchMessage(&msg);
        }
        // Cleared before the next iteration, because the lambda refers to this iteration's a, b
        // and c.
        g_onPosted = nullptr;
        EXPECT_EQ(g_log, c.expected);
        DestroyWindow(a);
        DestroyWindow(b);
    }
}

// The scripted driver that counts the wake-ups that posts give the thread (a presenter's wait ends on one).
class WakeCountingDriver : public hv::ui::ScriptedDriver {
public:
    // Counts the calls to Wake. It is atomic because the poster thread's post can call Wake while
    // the main thread reads the count.
    std::atomic<int> wakes{0};
    void Wake() override { ++wakes; }
};

// The look a loop takes last before it waits for a wake-up: when it finds nothing, a post made right after
// it wakes the thread, also when the message the thread was last woken for was taken with no look since
// that found the queue empty. A look that only asked would leave the queue counted as awake, the post from
// another thread would wake nobody, and a presenter's loop would sleep on with the message in its queue.
TEST_F(WindowTest, APostAfterTheLookBeforeAWaitWakesTheThread) {
    g_log.clear();
    HWND a = MakeLogWindow("a");
    struct Case {
        const char* name;
        HWND peekFor; // the window the loop's peek is for (none: any)
    } cases[] = {
        {"the loop took the message", nullptr},
        {"a peek for its window took the message", a},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WakeCountingDriver driver;
        // Each case starts with a new driver, so this first post's wake counts as 1.
        PostMessage(a, WM_USER + 1, 1, 0);
        EXPECT_EQ(driver.wakes, 1) << "a post to a thread that found nothing wakes it";
        MSG msg;
        ASSERT_TRUE(PeekMessage(&msg, c.peekFor, 0, 0, PM_REMOVE));
        DispatchMessage(&msg);
        // The queue is now empty, so this returns false and marks the thread idle, which lets the
        // next post wake it.
        EXPECT_FALSE(hv::ui::PostedMessageElseMarkIdle());
        hv::testing::TestThread poster([a] { PostMessage(a, WM_USER + 1, 2, 0); });
        ASSERT_TRUE(poster.Join());
        EXPECT_EQ(driver.wakes, 2) << "the post after the look";
        // Now a message is waiting, so it answers true.
        EXPECT_TRUE(hv::ui::PostedMessageElseMarkIdle());
        Pump();
    }
    // Each of the two cases logs wParam 1, then 2.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a 1025 1", "a 1025 2", "a 1025 1", "a 1025 2"}));
    DestroyWindow(a);
}

TEST_F(WindowTest, TimersFireWhenTheClockReachesThemAndStopWhenKilled) {
    g_log.clear();
    HWND a = MakeLogWindow("a");
    // Timer 7 is due 500 ms ahead on the test clock. Nothing fires until AdvanceClock moves the
    // clock by 500; then one WM_TIMER with wParam 7 is logged.
    SetTimer(a, 7, 500, nullptr);
    Pump();
    EXPECT_TRUE(g_log.empty());
    hv::ui::AdvanceClock(500);
    Pump();
    EXPECT_EQ(g_log, std::vector<std::string>{"a 275 7"});
    hv::ui::AdvanceClock(500);
    // The clock has reached the timer's second due time, but killing it before the pump means
    // nothing is dispatched.
    KillTimer(a, 7);
    Pump();
    EXPECT_EQ(g_log.size(), 1u);
    SetTimer(a, 8, 100, nullptr);
    DestroyWindow(a); // a destroyed window's timers go with it
    hv::ui::AdvanceClock(100);
    // All bits set means no timer is pending, so destroying the window removed timer 8.
    EXPECT_EQ(hv::ui::NextTimerDue(), ~ULONGLONG(0));
}

// The label lacks WS_TABSTOP, e2 is disabled and e4 is hidden, so only e1 and e3 take part.
// Forward from e3 wraps to e1, and backward from e1 wraps to e3.
TEST_F(WindowTest, TabOrderSkipsHiddenDisabledAndNonTabStopControlsAndWraps) {
    Recorder parent;
    HWND e1 = parent.Child(WC_EDIT, WS_TABSTOP, 1);
    HWND label = parent.Child(WC_STATIC, 0, 2);
    HWND e2 = parent.Child(WC_EDIT, WS_TABSTOP | WS_DISABLED, 3);
    HWND e3 = parent.Child(WC_EDIT, WS_TABSTOP, 4);
    HWND e4 = parent.Child(WC_EDIT, WS_TABSTOP, 5);
    ShowWindow(e4, SW_HIDE);
    (void)label;
    (void)e2;
    EXPECT_EQ(GetNextDlgTabItem(parent.hwnd, nullptr, FALSE), e1);
    EXPECT_EQ(GetNextDlgTabItem(parent.hwnd, e1, FALSE), e3);
    EXPECT_EQ(GetNextDlgTabItem(parent.hwnd, e3, FALSE), e1);
    EXPECT_EQ(GetNextDlgTabItem(parent.hwnd, e1, TRUE), e3);

    SetFocus(e1);
    SetFocus(e3);
    EXPECT_EQ(GetFocus(), e3);
    // Only control 1's codes are checked: it gains focus, then loses it when focus moves to e3.
    std::vector<UINT> expected = {EN_SETFOCUS, EN_KILLFOCUS};
    EXPECT_EQ(parent.Codes(1), expected);
    DestroyWindow(parent.hwnd);
}

} // namespace

// The help requests are recorded in call order; the second request's null file name is recorded as
// an empty string.
TEST_F(WindowTest, HelpCallsReachTheDriversHelpHookAndOpenNothing) {
    EXPECT_TRUE(WinHelp(nullptr, "/opt/app/HELP.HLP", HELP_CONTEXTPOPUP, 5203));
    EXPECT_TRUE(WinHelp(nullptr, nullptr, HELP_CONTEXT, 7));
    ASSERT_EQ(ui.HelpRequests().size(), 2u);
    EXPECT_EQ(ui.HelpRequests()[0].fileUtf8, "/opt/app/HELP.HLP");
    EXPECT_EQ(ui.HelpRequests()[0].command, HELP_CONTEXTPOPUP);
    EXPECT_EQ(ui.HelpRequests()[0].topic, 5203u);
    EXPECT_EQ(ui.HelpRequests()[1].fileUtf8, "");
}
