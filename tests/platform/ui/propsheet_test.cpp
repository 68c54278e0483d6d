/*
 * Tests of a property sheet with three pages (general, paper and note), driven by scripted
 * sessions that run inside DoModal. Each page appends activation, deactivation, apply and reset
 * events to a shared log, and the SampleRecord is what apply writes into. Tests then check the
 * order of those events, validation vetoes, Apply and OK buttons, command routing, page placement
 * and help requests. Callbacks given to ui.OnPropertySheet run once the sheet is showing, and must
 * end the dialog themselves.
 */
#include "samplesheet.h"
#include "uitest.h"

namespace {

class PropertySheetTest : public UiTest {
protected:
    // Page templates must be registered before any sheet is built.
    void SetUp() override { RegisterSampleSheetTemplates(); }
    SampleRecord record;
    std::vector<std::string> log;
};

int TabOf(HWND sheet) {
    // Asks the tab control itself, so this catches a tab row that moved while the page did not.
    return int(::SendMessage(::GetDlgItem(sheet, AFX_IDC_TAB_CONTROL), TCM_GETCURSEL, 0, 0));
}

TEST_F(PropertySheetTest, ScriptedSessionWalksThePagesValidatesAndAppliesTheCreatedOnes) {
    CSampleSheet sheet(record, log);
    // Before the window exists this only chooses the first page to show.
    EXPECT_TRUE(sheet.SetActivePage(1)); // before the window exists: the page shown first
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_paper);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // The initial page must already be active when the sheet's OnInitDialog runs.
        EXPECT_EQ(sheet.m_activeAtInit, 1);
        EXPECT_EQ(log, (std::vector<std::string>{"paper setactive"}));
        EXPECT_EQ(w.TextUtf8(IDC_PG_TRAY), "Auto");
        w.Select(IDC_PG_TRAY, 2);
        w.SelectTab(AFX_IDC_TAB_CONTROL, 0);
        EXPECT_EQ(sheet.GetActivePage(), &sheet.m_general);
        w.SetText(IDC_PG_COPIES, "0");
        // The copies field is out of range, so leaving the page is vetoed, a message box appears
        // and the tab row stays on 0.
        w.SelectTab(AFX_IDC_TAB_CONTROL, 1); // the range check refuses: the page stays
        EXPECT_EQ(sheet.GetActivePage(), &sheet.m_general);
        EXPECT_EQ(TabOf(w.Handle()), 0);
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), "1 から 99 までの整数を入力してください。");
        w.SetText(IDC_PG_COPIES, "5");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    std::vector<std::string> expected = {"paper setactive",    "paper killactive",   "general setactive",
                                         "general killactive", "general killactive", "general apply",
                                         "paper apply"};
    EXPECT_EQ(log, expected); // the note page was never created, so it is never applied
    EXPECT_EQ(record.copies, 5);
    EXPECT_EQ(record.tray, 2);
    // After DoModal returns, the sheet and its pages are detached from their windows.
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(sheet.m_general.m_hWnd, nullptr);
}

TEST_F(PropertySheetTest, KillActiveVetoKeepsThePageAgainstEveryWayOfLeavingIt) {
    CSampleSheet sheet(record, log);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        sheet.m_general.m_veto = TRUE;
        // Each of these four ways to leave the page asks it first, and the veto refuses all of
        // them.
        EXPECT_FALSE(sheet.SetActivePage(2)); // PSM_SETCURSEL
        w.Key(VK_TAB, true);                  // Ctrl+Tab
        w.SelectTab(AFX_IDC_TAB_CONTROL, 1);  // the tab row
        w.Click(IDOK);                        // OK
        EXPECT_EQ(sheet.GetActivePage(), &sheet.m_general);
        EXPECT_TRUE(::IsWindowVisible(w.Handle()));
        sheet.m_general.m_veto = FALSE;
        w.Key(VK_TAB, true);
        EXPECT_EQ(sheet.GetActivePage(), &sheet.m_paper);
        // The note page is created on first activation.
        EXPECT_TRUE(sheet.SetActivePage(2)); // the in-memory page
        EXPECT_TRUE(::IsWindowVisible(w.Item(IDC_PG_NOTE)));
        w.SetText(IDC_PG_NOTE, "memo");
        w.Escape();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // Four vetoed attempts plus the successful Ctrl+Tab give five deactivations.
    EXPECT_EQ(std::count(log.begin(), log.end(), "general killactive"), 5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "general apply"), 0);
    // Cancel resets every created page.
    EXPECT_EQ(std::count(log.begin(), log.end(), "general reset"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "note reset"), 1);
    // The note text typed before cancelling never reaches the record.
    EXPECT_EQ(record.note, "");
}

TEST_F(PropertySheetTest, ProgrammaticButtonsApplyAndTabCaptions) {
    CSampleSheet sheet(record, log);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* tab = sheet.GetTabControl();
        ASSERT_EQ(tab->GetItemCount(), 3);
        char text[64];
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        std::vector<std::string> captions;
        for (int i = 0; i < 3; ++i) {
            tab->GetItem(i, &item);
            // The captions are stored in code page 932 and converted here for comparison.
            captions.push_back(cp932::ToUtf8(text));
        }
        EXPECT_EQ(captions, (std::vector<std::string>{"基本", "用紙::トレイ", "メモ"}));

        EXPECT_FALSE(::IsWindowEnabled(w.Item(ID_APPLY_NOW)));
        // The page marks itself modified, which enables Apply.
        w.Click(IDC_PG_DUPLEX); // SetModified enables Apply
        EXPECT_TRUE(::IsWindowEnabled(w.Item(ID_APPLY_NOW)));
        w.Click(ID_APPLY_NOW);
        EXPECT_EQ(record.duplex, 1);
        // Apply writes the record, disables the button again and keeps the sheet open.
        EXPECT_FALSE(::IsWindowEnabled(w.Item(ID_APPLY_NOW)));
        EXPECT_TRUE(::IsWindowVisible(w.Handle()));
        sheet.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // Apply ran once for the Apply button and once more for OK.
    EXPECT_EQ(std::count(log.begin(), log.end(), "general apply"), 2);
}

TEST_F(PropertySheetTest, EndDialogFromOnInitDialogEndsWithThatResult) {
    CSampleSheet sheet(record, log);
    sheet.m_endAtInit = IDABORT;
    // The sheet ends inside OnInitDialog, so the scripted session is never invoked.
    EXPECT_EQ(sheet.DoModal(), IDABORT); // no scripted step: the loop never ran
    EXPECT_EQ(log, std::vector<std::string>{"general setactive"});
}

} // namespace

namespace {

// A sheet that refuses OK through its command routing, as a sheet checking a name before OK does.
class CGuardedSheet : public CSampleSheet {
public:
    using CSampleSheet::CSampleSheet;
    int refusals = 0;
    BOOL allow = FALSE;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override {
        // A null info means a real dispatch, not a query for a handler, so only an actual OK click
        // is refused.
        if (id == IDOK && code == BN_CLICKED && !info && !allow) {
            ++refusals;
            return TRUE; // swallowed: the class library's OK never runs
        }
        return CSampleSheet::OnCmdMsg(id, code, extra, info);
    }
};

TEST_F(PropertySheetTest, CommandRoutingCanSwallowOk) {
    CGuardedSheet sheet(record, log);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.Click(IDOK);
        w.Enter();
        // The Enter key routes to IDOK too, so both attempts are refused.
        EXPECT_EQ(sheet.refusals, 2);
        EXPECT_TRUE(::IsWindowVisible(w.Handle()));
        sheet.allow = TRUE;
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // Only the allowed OK applied the general page.
    EXPECT_EQ(std::count(log.begin(), log.end(), "general apply"), 1);
}

} // namespace

namespace {

CRect InParent(HWND hwnd) {
    CRect r;
    ::GetWindowRect(hwnd, &r);
    ::MapWindowPoints(nullptr, ::GetParent(hwnd), reinterpret_cast<LPPOINT>(&r), 2);
    return r;
}

TEST_F(PropertySheetTest, PageMadeAfterTheTabControlMovedLiesInsideItsNewPlace) {
    // Symptom: pages were placed by the tab rectangle of the sheet's creation, so a page made after
    // a sheet moved its tab control landed where the control had been.
    CSampleSheet sheet(record, log);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        HWND tab = w.Item(AFX_IDC_TAB_CONTROL);
        const CRect before = InParent(tab);
        const CRect first = InParent(sheet.m_general.m_hWnd);
        ::MoveWindow(tab, before.left + 230, before.top + 20, before.Width(), before.Height(), FALSE);
        EXPECT_TRUE(sheet.SetActivePage(1));
        const CRect second = InParent(sheet.m_paper.m_hWnd);
        // The page created after the move is offset by the same 230 and 20 as the control.
        EXPECT_EQ(second.left - first.left, 230);
        EXPECT_EQ(second.top - first.top, 20);
        w.Escape();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(PropertySheetTest, HelpButtonF1AndContextHelpReachTheHelpHook) {
    hv::ui::SetAppHelpFile("/opt/varnex/HV_Varnex.hlp");
    CSampleSheet sheet(record, log);
    sheet.m_psh.dwFlags |= PSH_HASHELP;
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.Click(IDHELP);
        w.KeyTo(IDC_PG_COPIES, VK_F1);
        ::SendMessage(w.Handle(), WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
        w.Escape();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    const auto& help = ui.HelpRequests();
    ASSERT_EQ(help.size(), 3u);
    EXPECT_EQ(help[0].command, UINT(HELP_CONTEXT));
    // The Help button asks for a context topic from the active page, with the help file set above.
    EXPECT_EQ(help[0].topic, ULONG_PTR(0x20000 + IDD_PAGE_GENERAL));
    EXPECT_EQ(help[0].fileUtf8, "/opt/varnex/HV_Varnex.hlp");
    // F1 on a control and the context-help command climb to the sheet, which leaves them to the hook.
    EXPECT_EQ(help[1].command, UINT(HELP_CONTEXTPOPUP));
    EXPECT_EQ(help[2].command, UINT(HELP_CONTEXTPOPUP));
    // Clears the application help file again.
    hv::ui::SetAppHelpFile("");
}

} // namespace

namespace {

TEST_F(PropertySheetTest, EveryPageTakesTheSizeOfTheLargest) {
    CSampleSheet sheet(record, log);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_TRUE(sheet.SetActivePage(1));
        EXPECT_TRUE(sheet.SetActivePage(2));
        CRect a, b, c;
        ::GetWindowRect(sheet.m_general.m_hWnd, &a);
        ::GetWindowRect(sheet.m_paper.m_hWnd, &b);
        ::GetWindowRect(sheet.m_note.m_hWnd, &c);
        EXPECT_EQ(a.Size(), b.Size());
        // Pages created later take the same size as the first one.
        EXPECT_EQ(a.Size(), c.Size());
        w.Escape();
    });
    sheet.DoModal();
}

} // namespace
