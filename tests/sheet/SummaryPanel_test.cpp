/*
 * Tests the summary panel that the option sheet shows above its page list in job modes. Open
 * builds a sheet through the fixture and captures what the user would see into a Seen value:
 * rectangles mapped into sheet coordinates, list texts, column widths, scroll-bar state and page
 * count. It then cancels the modal loop, so each test compares plain values after DoModal returns.
 * SetUp fills the job record that every test starts from, and parameterized cases change it
 * through a callback that must run before Open makes the sheet. A table test checks
 * GetJobStatusClass without any window.
 */
#include "tests/sheet/SheetFixture.h"

#include "optionmodel/JobRecordFields.h"
#include "optionvalues/JobTexts.h"
#include "platform/ui/gdi.h"
#include "resources/VarnexDialogs_SummaryPanel.h"
#include "sheet/PropStatusDialog.h"
#include "tests/support/Text.h"

#include <cstring>
#include <functional>

namespace sheettest {
namespace {

namespace f = ddb::jobfield;
using hv::testing::Utf8;

// Converts the child's screen rectangle into the sheet's client coordinates; MapWindowPoints with
// a null source treats the CRect as two POINTs, top-left and bottom-right, hence the count of 2.
CRect InSheet(HWND sheet, HWND child) {
    CRect r;
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, sheet, reinterpret_cast<LPPOINT>(&r), 2);
    return r;
}

// What the user sees of the sheet when it opens.
struct Seen {
    // Stays false when the sheet has no panel or the panel has no window, and every other panel
    // field then keeps its default.
    bool panelShown = false;
    // Panel and page list rectangles are in sheet coordinates, so they can be compared with each
    // other and across modes.
    CRect panel;
    CRect pageList;
    // Outer window height, compared between two modes by difference.
    int sheetHeight = 0;
    std::string status;
    std::vector<std::string> row; // the detail list's one row, column by column
    // Widths of the detail list's three columns, in the same order as row.
    std::vector<int> widths;
    // Client width of the detail list, the total that the column widths are checked against.
    int detailWidth = 0;
    std::string horizontalBar; // the panel's own horizontal scroll bar: shown or hidden, disabled arrows
    int pageCount = 0;         // as the sheet answers it
};

// A PDF job of 12 A4 pages held for its owner "yamada".
class SummaryPanelTest : public SheetTest {
public:
    using SheetTest::job;
    // Index 0 writes the record's user name and index n writes ownerCandidates[n - 1]; strncpy
    // copies at most 31 bytes, and an empty name fills those 31 bytes with zeros.
    void SetOwner(int index, const char* name) {
        char* field = index == 0 ? record.m_job.USR_NAME : record.m_job.ownerCandidates[index - 1];
        std::strncpy(field, name, 31);
    }

protected:
    // Runs after the base SetUp so that job and record exist; these values are the baseline that
    // the expected rows assume, such as the page count 12 and the A4 paper cell.
    void SetUp() override {
        SheetTest::SetUp();
        job.m_header.SetInt(f::kPageCount, 12);
        job.m_header.SetInt(f::kDocumentFormat, 2);
        job.m_header.SetInt(f::kOutputSize, -1);
        job.m_option.m_block.PG_PPSIZE = 3;
        SetOwner(0, "yamada");
    }
    // The callback given to OnPropertySheet reads the sheet while DoModal runs and must end with
    // the click on IDCANCEL, which is the result DoModal is expected to return; seen is filled by
    // reference before it is returned.
    Seen Open(int mode) {
        auto sheet = MakeSheet(mode);
        Seen seen;
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            CRect window;
            ::GetWindowRect(w.Handle(), &window);
            seen.sheetHeight = window.Height();
            seen.pageList = InSheet(w.Handle(), sheet->GetPageList()->m_hWnd);
            // A null panel and a panel object without a window both count as no panel, which is
            // how drop mode shows up in the first test.
            if (CPropStatusDialog* panel = sheet->GetSummaryPanel(); panel && panel->GetSafeHwnd()) {
                seen.panelShown = panel->IsWindowVisible();
                seen.panel = InSheet(w.Handle(), panel->m_hWnd);
                // Only item 0, column 0 of the status list is read.
                seen.status = Utf8(panel->GetStatusList().GetItemText(0, 0));
                CCommonPrinterStatusListCtrl& detail = panel->GetDetailList();
                // Three columns of row 0 are read: owner, page count and paper, in the order the
                // expected rows give them.
                for (int column = 0; column < 3; ++column) {
                    seen.row.push_back(Utf8(detail.GetItemText(0, column)));
                    seen.widths.push_back(detail.GetColumnWidth(column));
                }
                CRect client;
                detail.GetClientRect(&client);
                seen.detailWidth = client.Width();
                // The bar counts as shown only when the panel's style carries WS_HSCROLL; the
                // arrow state is appended so that one string compares both, for example hidden
                // followed by the value of ESB_DISABLE_BOTH.
                const bool shown = (::GetWindowLong(panel->m_hWnd, GWL_STYLE) & WS_HSCROLL) != 0;
                seen.horizontalBar = std::string(shown ? "shown" : "hidden") + " arrows " +
                                     std::to_string(hv::ui::GetScrollBarArrows(panel->m_hWnd, SB_HORZ));
            }
            // Read outside the panel branch, so every mode reports the sheet's own count.
            seen.pageCount = sheet->GetJobPageCount();
            w.Click(IDCANCEL);
        });
        EXPECT_EQ(sheet->DoModal(), IDCANCEL);
        return seen;
    }
};

// Drop mode is the baseline whose page list position and height are subtracted. The panel at (7,
// 10) plus a 10-pixel gap must account exactly for how far the page list moves and the sheet
// grows: a panel 80 pixels high moves the list down by 90 and makes the sheet 90 taller.
TEST_F(SummaryPanelTest, OnlyJobModesShowThePanelAboveThePagesWhichMoveDownForIt) {
    const Seen drop = Open(SheetModeDrop);
    EXPECT_FALSE(drop.panelShown);
    EXPECT_TRUE(drop.row.empty());

    const Seen edit = Open(SheetModeJobEdit);
    ASSERT_TRUE(edit.panelShown);
    EXPECT_EQ(edit.panel.TopLeft(), CPoint(7, 10));
    EXPECT_EQ(edit.pageList.top - drop.pageList.top, edit.panel.Height() + 10);
    EXPECT_EQ(edit.sheetHeight - drop.sheetHeight, edit.panel.Height() + 10);
    EXPECT_LE(edit.panel.bottom, edit.pageList.top) << "the panel covers the page list";

    // The status cell is a fixed prefix followed by GetJobStatusText for this job with the
    // arguments 1 and 20.
    EXPECT_EQ(edit.status, "ジョブ状態：" + Utf8(GetJobStatusText(job, 1, 20)));
    // Columns split the client width 2:1:2. With a client width of 400, u is 80 and the widths are
    // 160, 80 and 160; integer division drops any remainder, so the three need not add up to the
    // full width.
    const int u = edit.detailWidth / 5;
    EXPECT_EQ(edit.widths, (std::vector<int>{2 * u, u, 2 * u}));
    EXPECT_EQ(edit.horizontalBar, "hidden arrows " + std::to_string(ESB_DISABLE_BOTH));
    EXPECT_EQ(edit.pageCount, 12);
}

// White text straight on the panel for its statics; the panel itself on its own background.
TEST_F(SummaryPanelTest, StaticsDrawWhiteOnThePanelsBackground) {
    // Both colour messages are sent by hand with a DC from GetDC, so the handler's changes to that
    // DC (text colour, background mode) can be read back before the DC is released.
    auto sheet = MakeSheet(SheetModeJobEdit);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CPropStatusDialog* panel = sheet->GetSummaryPanel();
        ASSERT_NE(panel, nullptr);
        HWND frame = ::GetDlgItem(panel->m_hWnd, varnex::IDC_SUMMARY_ICON_FRAME);
        ASSERT_NE(frame, nullptr);
        HDC dc = ::GetDC(frame);
        const auto staticBrush =
            reinterpret_cast<HBRUSH>(panel->SendMessage(WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(frame)));
        // The null stock brush leaves the static's background unpainted, so the panel's own
        // background shows behind the white text.
        EXPECT_EQ(staticBrush, static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH)));
        EXPECT_EQ(::GetTextColor(dc), RGB(255, 255, 255));
        EXPECT_EQ(::GetBkMode(dc), TRANSPARENT);
        ::ReleaseDC(frame, dc);
        HDC own = ::GetDC(panel->m_hWnd);
        const auto back =
            reinterpret_cast<HBRUSH>(panel->SendMessage(WM_CTLCOLORDLG, WPARAM(own), LPARAM(panel->m_hWnd)));
        // The dialog brush must exist and must differ from the static's, which rules out both a
        // null result and the stock null brush.
        EXPECT_NE(back, nullptr);
        EXPECT_NE(back, staticBrush);
        ::ReleaseDC(panel->m_hWnd, own);
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
}

// The job state's class from a table of status records; the second field stands for the class the
// record holds.
TEST(JobStatusClass, StatesTwoToFourHaveTheirOwnClassOthersKeepTheRecords) {
    // The cases show state 2 giving class 1 and states 3 and 4 giving class 2, whatever the record
    // holds. Any other state, negative ones included, returns the record's class unchanged, even
    // -2.
    struct Case {
        int state;
        int recordClass;
        int expected;
    } const cases[] = {
        {2, 7, 1}, {3, 7, 2}, {4, 0, 2}, {0, 7, 7}, {1, 5, 5}, {5, 3, 3}, {-1, 0, 0}, {1, -2, -2},
    };
    for (const Case& c : cases) {
        ddb::CJobStatus status;
        // m_first carries the state, and field 0 of m_state carries the class that the result
        // falls back to.
        status.m_first = c.state;
        status.m_state.SetInt(0, c.recordClass);
        EXPECT_EQ(GetJobStatusClass(status), c.expected) << "state " << c.state;
    }
}

// A panel whose status text the test sets.
class WidthPanel : public CPropStatusDialog {
public:
    using CPropStatusDialog::CPropStatusDialog;
    // Sets the protected status text directly, so CheckStatusWidth can be fed a text of any
    // length.
    void SetStatus(const char* text) { m_strStatus = text; }
};

// The width check of a panel whose template has the wide status field: a status text that does
// not fit the field and 210 pixels more is marked too wide; one that fits hides 17123 and 17124.
// Our own template has no such field, and the check leaves that panel alone.
TEST_F(SummaryPanelTest, StatusWidthCheckMarksAWideTextOrHidesTheTwoControls) {
    auto sheet = MakeSheet(SheetModeJobEdit);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CPropStatusDialog* own = sheet->GetSummaryPanel();
        ASSERT_NE(own, nullptr);
        // The sheet's own panel must come out of the check unmarked.
        own->CheckStatusWidth();
        EXPECT_FALSE(own->IsStatusTooWide());
        const std::string wide(400, 'W');
        struct Case {
            const char* status;
            bool tooWide;
        } const cases[] = {{"ab", false}, {wide.c_str(), true}};
        // Case "ab" stands for a text that fits and the 400 'W' string for one that cannot.
        for (const Case& c : cases) {
            WidthPanel panel(sheet.get());
            // A fresh panel for each case, so a control hidden in one case is not carried into the
            // next.
            ASSERT_TRUE(panel.Create(varnex::IDD_SUMMARY_PANEL, sheet.get()));
            const int ids[] = {17122, 17123, 17124};
            HWND made[3];
            // Three statics with the ids the check looks up are added by hand, all visible at
            // first. Only 17123 and 17124 are checked afterwards: they stay visible when the text
            // is marked too wide and are hidden when it fits.
            for (int i = 0; i < 3; ++i)
                made[i] = ::CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, panel.m_hWnd,
                                           reinterpret_cast<HMENU>(INT_PTR(ids[i])), nullptr, nullptr);
            panel.SetStatus(c.status);
            panel.CheckStatusWidth();
            EXPECT_EQ(bool(panel.IsStatusTooWide()), c.tooWide) << c.status;
            for (int i = 1; i < 3; ++i)
                EXPECT_EQ((::GetWindowLong(made[i], GWL_STYLE) & WS_VISIBLE) != 0, c.tooWide) << c.status;
            // The window is destroyed while panel is still in scope, so it never outlives the
            // object.
            panel.DestroyWindow();
        }
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
}

// One parameterized case: the mode to open, an optional change applied to the fixture before the
// sheet is made, and the expected cells of the detail row.
struct LinesCase {
    const char* name;
    int mode;
    std::function<void(SummaryPanelTest&)> change;
    std::vector<std::string> row;
};

class SummaryPanelLines : public SummaryPanelTest, public ::testing::WithParamInterface<LinesCase> {};

// The change must run before Open, because Open builds the sheet from the fixture's job and
// record.
TEST_P(SummaryPanelLines, RowShowsOwnerPagesAndPaper) {
    const LinesCase& c = GetParam();
    if (c.change)
        c.change(*this);
    const Seen seen = Open(c.mode);
    EXPECT_EQ(seen.row, c.row);
    // Compared with the job record after any change, so in the negative case the sheet must answer
    // -1 while its row shows the unknown text.
    EXPECT_EQ(seen.pageCount, job.m_header.Int(f::kPageCount)) << "the sheet answers the job record's count";
}

// The last argument names each instance by its case name, so a failure reads as
// Jobs/SummaryPanelLines.RowShowsOwnerPagesAndPaper/NothingKnown.
INSTANTIATE_TEST_SUITE_P(
    Jobs, SummaryPanelLines,
    ::testing::Values(
        LinesCase{"Whole", SheetModeJobEdit, nullptr, {"所有者：yamada", "ページ数：12", "用紙サイズ：A4"}},
        LinesCase{"BulkEditToo", SheetModeJobBulkEdit, nullptr, {"所有者：yamada", "ページ数：12", "用紙サイズ：A4"}},
        LinesCase{"NegativePageCount",
                  SheetModeJobEdit,
                  [](SummaryPanelTest& t) { t.job.m_header.SetInt(f::kPageCount, -1); },
                  {"所有者：yamada", "ページ数：<不明>", "用紙サイズ：A4"}},
        LinesCase{"BuildOptionHasNoPaperLine", SheetModeBuildOption, nullptr, {"所有者：yamada", "ページ数：12", ""}},
        LinesCase{"OwnerFromTheFirstFilledCandidate",
                  SheetModeJobEdit,
                  [](SummaryPanelTest& t) {
                      // With the user name cleared, candidates 2 and 3 are filled; the row expects
                      // sato from index 2, the earlier of the two filled fields.
                      t.SetOwner(0, "");
                      t.SetOwner(2, "sato");
                      t.SetOwner(3, "kato");
                  },
                  {"所有者：sato", "ページ数：12", "用紙サイズ：A4"}},
        LinesCase{"NothingKnown",
                  SheetModeOneBit,
                  [](SummaryPanelTest& t) {
                      // No owner and a format without a size of its own give the unknown text in
                      // both the owner and paper cells, while the page count of 12 still shows.
                      t.SetOwner(0, "");
                      t.job.m_header.SetInt(f::kDocumentFormat, 3); // EPS: no size of its own
                  },
                  {"所有者：<不明>", "ページ数：12", "用紙サイズ：<不明>"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sheettest
