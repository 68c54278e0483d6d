/*
 * Runs `CSampleDlg` and dialogs derived from it under the scripted driver. `ui.OnDialog` queues a
 * callback for the next modal loop on a template; the callback acts as the user through
 * `ScriptedWindow`, and `DoModal` returns once the dialog is ended. `SetUp` registers the sample
 * templates and sets the application name that becomes the message-box caption. The tests cover
 * data exchange and validation on OK, keyboard handling, dialog-unit layout and the driver's
 * failure messages. They also cover posts from a worker reaching a window behind a nested loop,
 * timers run on the layer's clock, and modeless and child creation.
 */
#include "sampledlg.h"
#include "uitest.h"

#include "platform/base/report.h"
#include "platform/base/sync.h"
#include "tests/support/Waits.h"

#include <memory>

#include <optional>

namespace {

class DialogTest : public UiTest {
protected:
    void SetUp() override {
        RegisterSampleTemplates();
        hv::ui::SetAppName(Sjis("テスト"));
    }
};

TEST_F(DialogTest, ScriptedSessionFillsTheDialogAndOkStoresTheMembers) {
    CSampleDlg dlg;
    // The callback runs with the dialog shown, so it sees the values data exchange loaded and acts
    // before `DoModal` returns.
    ui.OnDialog(IDD_SAMPLE, [&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_NAME), "job");
        EXPECT_EQ(w.TextUtf8(IDC_TRAY), "Tray 1"); // DDX_CBIndex loaded m_tray without a notification
        EXPECT_EQ(dlg.m_selChanges, 0);
        w.SetText(IDC_NAME, "伝票A");
        w.SetText(IDC_COPIES, "12");
        w.Click(IDC_SIDE_TWO);
        w.Select(IDC_TRAY, 3);
        w.Click(IDC_COLLATE); // disables the tray list
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_TRAY)));
        w.Click(IDOK);
    });
    // OK exchanges the controls back into the members; `m_selChanges` is 1 from the single
    // `Select`, the load having sent none.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Utf8(dlg.m_name), "伝票A");
    EXPECT_EQ(dlg.m_copies, 12);
    EXPECT_EQ(dlg.m_side, 1);
    EXPECT_EQ(dlg.m_tray, 3);
    EXPECT_EQ(dlg.m_collate, BST_CHECKED);
    EXPECT_EQ(dlg.m_selChanges, 1);
    EXPECT_GT(dlg.m_nameChanges, 0);
    EXPECT_EQ(dlg.m_hWnd, nullptr); // DoModal destroyed the window
    EXPECT_TRUE(ui.AllStepsUsed());
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

TEST_F(DialogTest, RangeErrorShowsTheMessageAndKeepsTheDialogOpen) {
    CSampleDlg dlg;
    ui.OnDialog(IDD_SAMPLE, [&](hv::ui::ScriptedWindow& w) {
        w.SetText(IDC_COPIES, "100");
        // 100 is outside 1 to 99: OK shows the box, keeps the dialog open with focus on the copies
        // field, and the callback carries on in the same loop.
        w.Click(IDOK);
        EXPECT_TRUE(::IsWindowVisible(w.Handle()));
        EXPECT_EQ(::GetFocus(), w.Item(IDC_COPIES));
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        w.SetText(IDC_COPIES, "99");
        w.Click(IDOK);
    });
    // Only the first OK produced a message box; the second passed validation.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_copies, 99);
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    const auto& box = ui.MessageBoxes()[0];
    EXPECT_EQ(box.TextUtf8(), "1 から 99 までの整数を入力してください。");
    EXPECT_EQ(box.CaptionUtf8(), "テスト");
    EXPECT_EQ(box.Icon(), MB_ICONEXCLAMATION);
}

TEST_F(DialogTest, NonNumberAndTooLongNameAreRefusedWithTheirMessages) {
    CSampleDlg dlg;
    dlg.m_name = Sjis("あいうえおかき").c_str(); // 14 bytes: loaded as it stands, refused on OK
    ui.OnDialog(IDD_SAMPLE, [&](hv::ui::ScriptedWindow& w) {
        // The first OK fails the length check on the 14-byte name; the next fails the number check
        // on x1; Cancel then ends the dialog.
        w.Click(IDOK);
        w.SetText(IDC_NAME, "ab");
        ::SetWindowText(w.Item(IDC_COPIES), "x1");
        w.Click(IDOK);
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(ui.MessageBoxes().size(), 2u);
    EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), "10 文字以内で入力してください。");
    EXPECT_EQ(ui.MessageBoxes()[1].TextUtf8(), "整数を入力してください。");
}

TEST_F(DialogTest, EscapeCloseBoxAndEnterEndTheDialog) {
    struct Case {
        const char* name;
        std::function<void(hv::ui::ScriptedWindow&)> act;
        INT_PTR result;
    } cases[] = {
        {"escape", [](hv::ui::ScriptedWindow& w) { w.Escape(); }, IDCANCEL},
        {"close box", [](hv::ui::ScriptedWindow& w) { w.Close(); }, IDCANCEL},
        {"enter in an edit", [](hv::ui::ScriptedWindow& w) { w.Focus(IDC_NAME), w.Enter(); }, IDOK},
        {"enter on cancel", [](hv::ui::ScriptedWindow& w) { w.Focus(IDCANCEL), w.Enter(); }, IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog and a fresh queued script for each case.
        CSampleDlg dlg;
        ui.OnDialog(IDD_SAMPLE, c.act);
        EXPECT_EQ(dlg.DoModal(), c.result);
    }
}

TEST_F(DialogTest, TabMovesTheFocusInTemplateOrderAndSelectsEditText) {
    CSampleDlg dlg;
    ui.OnDialog(IDD_SAMPLE, [&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(::GetFocus(), w.Item(IDC_NAME)); // OnInitDialog answered TRUE
        w.Key(VK_TAB);
        EXPECT_EQ(::GetFocus(), w.Item(IDC_COPIES));
        DWORD start = 0, end = 0;
        ::SendMessage(w.Item(IDC_COPIES), EM_GETSEL, WPARAM(&start), LPARAM(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, 1u);
        // The extra arguments make this a reverse Tab, as the focus returning to `IDC_NAME` shows.
        w.Key(VK_TAB, false, true);
        EXPECT_EQ(::GetFocus(), w.Item(IDC_NAME));
        // Arrows move through a radio group and check the button they reach.
        w.Click(IDC_SIDE_ONE);
        w.Key(VK_DOWN);
        EXPECT_EQ(::GetFocus(), w.Item(IDC_SIDE_TWO));
        EXPECT_EQ(w.Check(IDC_SIDE_TWO), BST_CHECKED);
        EXPECT_EQ(w.Check(IDC_SIDE_ONE), BST_UNCHECKED);
        // From `IDC_SIDE_TWO`, the first Up reaches `IDC_SIDE_ONE` and the second wraps to
        // `IDC_SIDE_BOOK`, the last button of the group.
        w.Key(VK_UP);
        w.Key(VK_UP); // wraps round inside the group
        EXPECT_EQ(::GetFocus(), w.Item(IDC_SIDE_BOOK));
        w.Escape();
    });
    dlg.DoModal();
}

TEST_F(DialogTest, DialogUnitsUseTheTemplateFontBaseUnits) {
    CSampleDlg dlg;
    ui.OnDialog(IDD_SAMPLE, [&](hv::ui::ScriptedWindow& w) {
        CRect r(0, 0, 4, 8);
        dlg.MapDialogRect(&r);
        EXPECT_EQ(r, CRect(0, 0, 6, 12)); // 9 pt: base units 6 x 12
        CRect client;
        ::GetClientRect(w.Handle(), &client);
        // Horizontal values scale by 6/4 and vertical ones by 12/8, so a 300 x 180 pixel client
        // area corresponds to 200 x 120 dialog units.
        EXPECT_EQ(client.Width(), 300);
        EXPECT_EQ(client.Height(), 180);
        CRect copies;
        ::GetWindowRect(w.Item(IDC_COPIES), &copies);
        ::MapWindowPoints(nullptr, w.Handle(), reinterpret_cast<LPPOINT>(&copies), 2);
        EXPECT_EQ(copies, CRect(75, 32, 75 + 60, 32 + 18));
        w.Escape();
    });
    dlg.DoModal();
}

TEST_F(DialogTest, UnexpectedWindowAndStalledLoopFailWithAClearMessage) {
    {
        CSampleDlg dlg;
        try {
            // With no script queued, the driver throws as soon as the modal window appears, naming
            // its template, and the window is still destroyed.
            dlg.DoModal();
            ADD_FAILURE() << "no failure";
        } catch (const hv::ui::DriverError& e) {
            EXPECT_NE(std::string(e.what()).find("unexpected modal window: template 9001"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(dlg.m_hWnd, nullptr);
    }
    {
        // A script mistake fails at once (no waiting for real time), saying where the script
        // stood and what the user saw.
        CSampleDlg dlg;
        // The script returns without ending the dialog; with nothing left to run, the driver
        // throws at once instead of waiting.
        ui.OnDialog(IDD_SAMPLE, [](hv::ui::ScriptedWindow& w) { w.SetText(IDC_NAME, "x"); });
        try {
            dlg.DoModal();
            ADD_FAILURE() << "no failure";
        } catch (const hv::ui::DriverError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("can make no progress"), std::string::npos) << what;
            EXPECT_NE(what.find("step 1 (modal loop on template 9001), its script done"), std::string::npos) << what;
            EXPECT_NE(what.find("windows shown: template 9001"), std::string::npos) << what;
        }
    }
    {
        CSampleDlg dlg;
        // A click on a disabled OK does nothing, so this script also ends with the dialog open and
        // `DoModal` throws.
        ui.OnDialog(IDD_SAMPLE, [](hv::ui::ScriptedWindow& w) {
            ::EnableWindow(w.Item(IDOK), FALSE);
            w.Click(IDOK);
        });
        EXPECT_THROW(dlg.DoModal(), hv::ui::DriverError);
    }
}

TEST_F(DialogTest, EndModalLoopBeforeTheLoopStartsReturnsAtOnce) {
    CWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "modeless", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // A result set before the loop is returned without entering it, and this can be repeated with
    // a new value.
    w.EndModalLoop(5);
    EXPECT_EQ(w.RunModalLoop(), 5); // no driver step: the loop never asked for the user
    w.EndModalLoop(6);
    EXPECT_EQ(w.RunModalLoop(), 6);

    // Ending a dialog from OnInitDialog: DoModal returns that result without a loop.
    struct CEndAtInit : CSampleDlg {
        BOOL OnInitDialog() override {
            CSampleDlg::OnInitDialog();
            EndDialog(IDABORT);
            return TRUE;
        }
    } dlg;
    EXPECT_EQ(dlg.DoModal(), IDABORT);
}

// The outer dialog counts posted messages; the nested one ends when the last has arrived.
class COuterDlg : public CSampleDlg {
public:
    std::vector<int> received;
    CSampleDlg* nested = nullptr;
    int total = 50;
    // Records each posted wParam; once `total` have arrived while a nested dialog runs, that
    // dialog is ended with `IDOK`.
    LRESULT OnProgress(WPARAM w, LPARAM) {
        received.push_back(int(w));
        if (int(received.size()) == total && nested)
            nested->EndDialog(IDOK);
        return 0;
    }
    // `nested` points at the inner dialog only while its `DoModal` runs, so `OnProgress` never
    // ends a dialog that is gone; the outer dialog then ends with `IDRETRY`.
    void OnOpenNested() {
        CSampleDlg inner(this);
        nested = &inner;
        nestedResult = int(inner.DoModal());
        nested = nullptr;
        EndDialog(IDRETRY);
    }
    int nestedResult = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COuterDlg, CSampleDlg)
ON_MESSAGE(WM_APP + 1, &COuterDlg::OnProgress)
ON_BN_CLICKED(IDC_OPEN_NESTED, &COuterDlg::OnOpenNested)
END_MESSAGE_MAP()

TEST_F(DialogTest, PostsFromAWorkerReachTheOuterWindowInOrderWhileANestedLoopRuns) {
    COuterDlg outer;
    std::optional<hv::testing::TestThread> worker;
    // Both scripts are for `IDD_SAMPLE` and are used in order: the first belongs to the outer
    // dialog and opens the nested one, which takes the second.
    ui.OnDialog(IDD_SAMPLE, [](hv::ui::ScriptedWindow& w) { w.Click(IDC_OPEN_NESTED); });
    ui.OnDialog(IDD_SAMPLE, [&](hv::ui::ScriptedWindow& w) {
        EXPECT_FALSE(::IsWindowEnabled(outer.m_hWnd)); // the owner is disabled while the nested dialog runs
        (void)w;
        HWND target = outer.m_hWnd;
        // The worker counts as running from here on, so the loop waits for its posts.
        worker.emplace([target, running = std::make_shared<hv::WorkerActivity>()] {
            for (int i = 0; i < 50; ++i)
                PostMessage(target, WM_APP + 1, WPARAM(i), 0);
        });
    });
    // The scripted driver ends a loop that waits longer than its stall timeout for the worker's posts.
    EXPECT_EQ(outer.DoModal(), IDRETRY);
    ASSERT_TRUE(worker);
    EXPECT_TRUE(worker->Join());
    EXPECT_EQ(outer.nestedResult, IDOK);
    ASSERT_EQ(outer.received.size(), 50u);
    // All 50 posts reached the outer window through the nested loop, in the order they were sent.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(outer.received[std::size_t(i)], i);
}

} // namespace

namespace {

// A dialog that closes itself on its third timer tick.
class CTickingDlg : public CSampleDlg {
public:
    int ticks = 0;
    BOOL OnInitDialog() override {
        CSampleDlg::OnInitDialog();
        SetTimer(1, 60000, nullptr); // a minute per tick: the session must not wait for it
        return TRUE;
    }
    // `EndDialog` is called on the third `WM_TIMER`.
    void OnTimer(UINT_PTR) {
        if (++ticks == 3)
            EndDialog(IDOK);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTickingDlg, CSampleDlg)
ON_WM_TIMER()
END_MESSAGE_MAP()

TEST_F(DialogTest, TimersOfAModalLoopFireWithoutWaitingForRealTime) {
    CTickingDlg dlg;
    ui.OnDialog(IDD_SAMPLE); // the user does nothing
    ULONGLONG before = hv::ui::Now();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.ticks, 3);
    // Three ticks of 60000 ms move the layer's clock on by at least 180000.
    EXPECT_GE(hv::ui::Now() - before, 180000u); // the layer's clock moved on, the test did not wait
}

TEST_F(DialogTest, ModelessAndChildDialogsComeFromTheirTemplates) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, 100, 100, 800, 600, nullptr, nullptr));
    CSampleDlg modeless(&owner);
    ASSERT_TRUE(modeless.Create(IDD_SAMPLE, &owner));
    EXPECT_TRUE(modeless.IsWindowVisible());
    EXPECT_EQ(modeless.GetParent(), &owner);
    EXPECT_EQ(static_cast<CEdit*>(modeless.GetDlgItem(IDC_NAME))->GetLimitText(), 10u); // DDV_MaxChars on load
    // `CenterWindow` centres on the owner, so the horizontal centres match.
    modeless.CenterWindow();
    CRect o, m;
    owner.GetWindowRect(&o);
    modeless.GetWindowRect(&m);
    EXPECT_EQ(m.CenterPoint().x, o.CenterPoint().x);
    modeless.DestroyWindow();

    // An inline child template at (10, 5) dialog units, 80 x 40, holding one edit with id
    // `IDC_NAME`.
    static const hv::DialogTemplate kChild = {
        0,  "", WS_CHILD | DS_CONTROL, 10, 5,
        80, 40, "MS UI Gothic",        9,  {{IDC_NAME, WC_EDIT, "", WS_TABSTOP | WS_BORDER, 0, 0, 60, 12}}};
    CSampleDlg child;
    ASSERT_TRUE(child.CreateIndirect(&kChild, &owner));
    EXPECT_TRUE(child.GetStyle() & WS_CHILD);
    EXPECT_TRUE(::IsChild(owner.m_hWnd, child.GetDlgItem(IDC_NAME)->m_hWnd));
    CRect r;
    child.GetWindowRect(&r);
    owner.ScreenToClient(&r);
    // 10 * 6 / 4 = 15 and 5 * 12 / 8 = 7.5, rounded to 8.
    EXPECT_EQ(r.TopLeft(), CPoint(15, 8)); // (10, 5) dialog units of a 9 pt font, rounded
}

} // namespace

namespace {

TEST_F(DialogTest, BaseLayerReportsBecomeMessageBoxesOfTheDriver) {
    // A report from the base layer reaches the driver as a message box captioned with the name set
    // in `SetUp`.
    hv::ReportMessage(Sjis("ファイルが開けません。").c_str(), MB_ICONEXCLAMATION);
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), "ファイルが開けません。");
    EXPECT_EQ(ui.MessageBoxes()[0].CaptionUtf8(), "テスト");
}

} // namespace
