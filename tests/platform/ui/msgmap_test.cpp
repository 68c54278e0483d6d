/*
 * Tests of message-map dispatch in the window class library: commands, command ranges, control
 * notifications, WM_NOTIFY, user and registered messages, timer and destroy handlers, and lookup
 * in a derived map before its base's. Further tests check that a control's reflected handlers see
 * its notifications before the parent does, and how FromHandle maps handles to permanent or
 * temporary objects. A last test checks that a window refusing WM_CREATE is torn down again.
 */
#include "uitest.h"

namespace {

using MessageMapTest = UiTest;

// Registered once at static initialisation, so every test here sees the same message number.
UINT g_registered = RegisterWindowMessage("HV_MSGMAP_TEST");
// Unsigned wrap-around gives 1234 below zero, a value in the range of negative WM_NOTIFY codes.
constexpr UINT kNotifyCode = 0U - 1234U;

class CBaseWnd : public CWnd {
public:
    // Every handler in both classes appends one line here, so tests compare the order of calls.
    std::vector<std::string> log;
    void OnApply() { log.push_back("base apply"); }
    void OnHelp() { log.push_back("base help"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
ON_BN_CLICKED(100, &CBaseWnd::OnApply)
ON_BN_CLICKED(101, &CBaseWnd::OnHelp)
END_MESSAGE_MAP()

class CTestWnd : public CBaseWnd {
public:
    void OnApplyDerived() { log.push_back("derived apply"); }
    void OnRange(UINT id) { log.push_back("range " + std::to_string(id)); }
    void OnSel() { log.push_back("selchange"); }
    void OnNote(NMHDR* hdr, LRESULT* result) {
        log.push_back("notify " + std::to_string(hdr->idFrom));
        *result = 42;
    }
    LRESULT OnUser(WPARAM w, LPARAM l) {
        log.push_back("user " + std::to_string(w) + " " + std::to_string(l));
        return 7;
    }
    LRESULT OnRegistered(WPARAM w, LPARAM) {
        log.push_back("registered " + std::to_string(w));
        return 8;
    }
    void OnTimer(UINT_PTR id) { log.push_back("timer " + std::to_string(id)); }
    void OnDestroy() {
        log.push_back("destroy");
        CWnd::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestWnd, CBaseWnd)
ON_BN_CLICKED(100, &CTestWnd::OnApplyDerived)
ON_COMMAND_RANGE(200, 210, &CTestWnd::OnRange)
ON_CBN_SELCHANGE(300, &CTestWnd::OnSel)
ON_NOTIFY(kNotifyCode, 400, &CTestWnd::OnNote)
ON_MESSAGE(WM_USER + 52, &CTestWnd::OnUser)
ON_REGISTERED_MESSAGE(g_registered, &CTestWnd::OnRegistered)
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

// A button that handles its own clicks; FALSE from the handler lets the parent see them too.
class CReflectButton : public CButton {
public:
    int clicks = 0;
    BOOL passOn = FALSE;
    // Returning TRUE from a reflected ON_CONTROL_REFLECT_EX handler stops the notification; FALSE
    // lets it go on to the parent's map as well.
    BOOL OnClicked() {
        ++clicks;
        return passOn ? FALSE : TRUE;
    }
    // A reflected notification's result becomes the parent's WM_NOTIFY return value.
    void OnOwnNotify(NMHDR*, LRESULT* result) { *result = 5; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectButton, CButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, &CReflectButton::OnClicked)
ON_NOTIFY_REFLECT(kNotifyCode, &CReflectButton::OnOwnNotify)
END_MESSAGE_MAP()

HWND MakeParent(CWnd& w) {
    // A null class name is passed, and a failure is recorded in the test without stopping it.
    EXPECT_TRUE(w.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    return w.m_hWnd;
}

TEST_F(MessageMapTest, EntriesBindCommandsNotificationsAndMessagesMostDerivedFirst) {
    CTestWnd w;
    MakeParent(w);
    HWND button = CreateWindowEx(0, WC_BUTTON, "b", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, w.m_hWnd,
                                 reinterpret_cast<HMENU>(100), nullptr, nullptr);
    // A real button with ID 100 sends BN_CLICKED, which must reach the derived handler, not the
    // base one.
    hv::ui::user::Click(button);
    w.SendMessage(WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), 0);
    w.SendMessage(WM_COMMAND, MAKEWPARAM(205, BN_CLICKED), 0);
    // 211 is one past the range, so nothing is logged for it.
    w.SendMessage(WM_COMMAND, MAKEWPARAM(211, BN_CLICKED), 0); // outside the range: nobody
    w.SendMessage(WM_COMMAND, MAKEWPARAM(300, CBN_SELCHANGE), 0);
    w.SendMessage(WM_COMMAND, MAKEWPARAM(300, CBN_DROPDOWN), 0); // another code: nobody
    NMHDR hdr;
    hdr.hwndFrom = button;
    hdr.idFrom = 400;
    hdr.code = kNotifyCode;
    // OnNote stores 42 through its result pointer, and that value comes back as SendMessage's
    // result.
    EXPECT_EQ(w.SendMessage(WM_NOTIFY, 400, LPARAM(&hdr)), 42);
    EXPECT_EQ(w.SendMessage(WM_USER + 52, 3, 4), 7);
    EXPECT_EQ(w.SendMessage(g_registered, 9, 0), 8);
    std::vector<std::string> expected = {"derived apply", "base help", "range 205",   "selchange",
                                         "notify 400",    "user 3 4",  "registered 9"};
    EXPECT_EQ(w.log, expected);

    w.SetTimer(3, 10);
    // The timer fires only after the test clock advances by its 10 ms interval and the queued
    // WM_TIMER is dispatched.
    hv::ui::AdvanceClock(10);
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
    EXPECT_EQ(w.log.back(), "timer 3");
    w.DestroyWindow();
    EXPECT_EQ(w.log.back(), "destroy");
    // After WM_DESTROY the object is detached from its handle.
    EXPECT_EQ(w.m_hWnd, nullptr);
}

TEST_F(MessageMapTest, ReflectedNotificationsReachTheControlFirst) {
    CTestWnd parent;
    MakeParent(parent);
    CReflectButton button;
    ASSERT_TRUE(button.Create("b", BS_PUSHBUTTON | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 100));

    hv::ui::user::Click(button.m_hWnd);
    EXPECT_EQ(button.clicks, 1);
    // OnClicked returned TRUE, so the parent's ON_BN_CLICKED(100) entry never ran.
    EXPECT_TRUE(parent.log.empty()); // consumed by the control

    button.passOn = TRUE;
    hv::ui::user::Click(button.m_hWnd);
    EXPECT_EQ(button.clicks, 2);
    // With passOn set, the same click also reaches the parent's derived handler for ID 100.
    EXPECT_EQ(parent.log, std::vector<std::string>{"derived apply"});

    NMHDR hdr;
    hdr.hwndFrom = button.m_hWnd;
    hdr.idFrom = 400;
    hdr.code = kNotifyCode;
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 400, LPARAM(&hdr)), 5);
    // The reflected handler answered, so the parent's own OnNote for ID 400 did not add a line.
    EXPECT_EQ(parent.log.size(), 1u);
}

TEST_F(MessageMapTest, FromHandleGivesTheAttachedObjectOrAWrapperOfTheControlsClass) {
    CTestWnd parent;
    MakeParent(parent);
    HWND combo = CreateWindowEx(0, WC_COMBOBOX, "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 10, 10, parent.m_hWnd,
                                reinterpret_cast<HMENU>(5), nullptr, nullptr);
    EXPECT_EQ(CWnd::FromHandle(parent.m_hWnd), &parent);
    // The combo has no object attached, so GetDlgItem hands out a wrapper that is still of the
    // combo box class.
    auto* wrapper = dynamic_cast<CComboBox*>(parent.GetDlgItem(5));
    ASSERT_NE(wrapper, nullptr);
    wrapper->AddString("a");
    EXPECT_EQ(wrapper->GetCount(), 1);
    // That wrapper is temporary, so no permanent object is recorded for the handle.
    EXPECT_EQ(CWnd::FromHandlePermanent(combo), nullptr);

    CComboBox owned;
    // Subclassing attaches the object as the handle's permanent one, so later lookups return it.
    ASSERT_TRUE(owned.SubclassDlgItem(5, &parent));
    EXPECT_EQ(parent.GetDlgItem(5), &owned);
    // Unsubclassing returns the handle and removes the permanent mapping again.
    EXPECT_EQ(owned.UnsubclassWindow(), combo);
    EXPECT_EQ(CWnd::FromHandlePermanent(combo), nullptr);
}

} // namespace

namespace {

class CRefusingWnd : public CWnd {
public:
    bool destroyed = false;
    // Returning -1 from OnCreate makes creation fail.
    int OnCreate(LPCREATESTRUCT) { return -1; }
    void OnDestroy() { destroyed = true; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRefusingWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

TEST_F(MessageMapTest, CreateAnsweringMinusOneDestroysTheNewWindow) {
    CRefusingWnd w;
    int before = hv::ui::CountWindows();
    EXPECT_FALSE(w.CreateEx(0, nullptr, "refused", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_TRUE(w.destroyed);
    EXPECT_EQ(w.m_hWnd, nullptr);
    // The refused window is destroyed, so the count of live windows is back to what it was.
    EXPECT_EQ(hv::ui::CountWindows(), before);
}

} // namespace
