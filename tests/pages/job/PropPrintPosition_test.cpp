/*
 * Tests the print position page and its one-bit TIFF variant through a scripted property sheet.
 * Each test fills the record with numeric option values, opens a sheet, reads or types into the
 * page's controls, leaves with OK and checks what was stored. SetPageValues puts the record back
 * to a neutral state before each table row, because every row reuses the same record and would
 * otherwise inherit an earlier row's key. Rows that open their own sheet release it and delete the
 * page info table before the next MakeSheet. Each expected message box is answered with
 * AnswerMessageBox before the click that raises it.
 */
#include "pages/job/Prop1BitTiffPrintPosition.h"
#include "pages/job/PropPrintPosition.h"
#include "resources/VarnexPages_PrintPosition.h"
#include "tests/pages/job/ShippedItems.h"

namespace pagetest {
namespace {

using namespace varnex;

const int kShiftEdits[] = {IDC_PRINTPOS_FRONT_X, IDC_PRINTPOS_FRONT_Y, IDC_PRINTPOS_BACK_X, IDC_PRINTPOS_BACK_Y};
// Range captions in the same front X, front Y, back X, back Y order as the shift edits; every one
// is expected to show the same text.
const int kRangeLabels[] = {IDC_PRINTPOS_FRONT_X_RANGE, IDC_PRINTPOS_FRONT_Y_RANGE, IDC_PRINTPOS_BACK_X_RANGE,
                            IDC_PRINTPOS_BACK_Y_RANGE};
// The four shifts followed by the four magnifications, all zeroed by SetPageValues.
const char* const kValueKeys[] = {"OUT_PPSW",  "OUT_PPSL",  "OUT_PPRW",  "OUT_PPRL",
                                  "OUT_PPSWM", "OUT_PPSLM", "OUT_PPRWM", "OUT_PPRLM"};

class PrintPositionPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // Installs the page in its slot with the shipped items and the page title before any
        // values are set.
        UsePage<CPropPrintPosition>(SheetPageSlot::PrintPosition, ShippedItems(16), "プリント位置/倍率の調整");
        // Every test starts from the neutral values and then overrides only the keys it is about.
        SetPageValues();
    }
    // The adjustment on, from the paper, nothing shifted or scaled.
    void SetPageValues() {
        SetNumber("OUT_PRPS", 1);
        SetNumber("OUT_PRPSB", 1);
        for (const char* key : kValueKeys)
            SetNumber(key, 0);
    }
    // Shifts are held in 0.01 mm, magnifications in 0.1 %.
    static int NumberIn(const ddb::CPrintOption& from, const char* key) {
        // Reads any record, not only the caller's, so a test can look at the sheet's working
        // record while the page is still open. The key must exist, since the found key is
        // dereferenced unchecked.
        return int(ddb::GetOptionNumber(from, *ddb::FindOptionKey(key)));
    }
    // Also a hidden control of the shown page.
    static bool Visible(CPrintOptionPropSheet& sheet, int id) {
        // Looks the control up in the active page's window, so only controls of the page currently
        // shown can be found.
        return ::IsWindowVisible(::GetDlgItem(sheet.GetActivePage()->m_hWnd, id)) != FALSE;
    }
};

// Record value -> what the page shows -> what leaving it with OK stores.
TEST_F(PrintPositionPageTest, RecordValuesShownAndStoredBack) {
    struct Case {
        const char* key;
        int record;
        int control;
        const char* shownUtf8; // an edit's text, the list's entry, or the check state as "0"/"1"
        int stored;
    };
    // Worked rows: a shift of 30000 lies outside ±24400, so it shows 0.00 and stores 0, while
    // -24400 sits on the bound and is kept. Magnification 25 shows 2.5, but 101 lies beyond ±100
    // and becomes 0.0. Any reference other than 2 shows the paper entry and stores 1, and an
    // adjustment of -1 shows unticked and stores 0.
    const Case cases[] = {
        {"OUT_PRPS", 0, IDC_PRINTPOS_ADJUST, "0", 0},
        {"OUT_PRPS", -1, IDC_PRINTPOS_ADJUST, "0", 0},
        {"OUT_PRPSB", 2, IDC_PRINTPOS_BASE, "原稿基準", 2},
        {"OUT_PRPSB", 1, IDC_PRINTPOS_BASE, "用紙基準", 1},
        {"OUT_PRPSB", 7, IDC_PRINTPOS_BASE, "用紙基準", 1},
        {"OUT_PRPSB", -1, IDC_PRINTPOS_BASE, "用紙基準", 1},
        {"OUT_PPSW", 30000, IDC_PRINTPOS_FRONT_X, "0.00", 0},
        {"OUT_PPSW", -1, IDC_PRINTPOS_FRONT_X, "-0.01", -1},
        {"OUT_PPSW", -24400, IDC_PRINTPOS_FRONT_X, "-244.00", -24400},
        {"OUT_PPSL", 24401, IDC_PRINTPOS_FRONT_Y, "0.00", 0},
        {"OUT_PPRW", 12345, IDC_PRINTPOS_BACK_X, "123.45", 12345},
        {"OUT_PPRL", -500, IDC_PRINTPOS_BACK_Y, "-5.00", -500},
        {"OUT_PPSWM", 25, IDC_PRINTPOS_FRONT_X_SCALE, "2.5", 25},
        {"OUT_PPSLM", -100, IDC_PRINTPOS_FRONT_Y_SCALE, "-10.0", -100},
        {"OUT_PPRWM", 101, IDC_PRINTPOS_BACK_X_SCALE, "0.0", 0},
        {"OUT_PPRLM", -1, IDC_PRINTPOS_BACK_Y_SCALE, "-0.1", -1},
    };
    ui.StrictMessageBoxes();
    CheckRoundTrips(cases, {.load =
                                [&](const Case& c) {
                                    SetPageValues();
                                    // Only the row's own key differs from the neutral values, so
                                    // the stored value comes from this row alone.
                                    SetNumber(c.key, c.record);
                                },
                            .shown =
                                [](hv::ui::ScriptedWindow& w, const Case& c) {
                                    // The adjustment box is compared by its check state as a
                                    // number; every other control is compared by its text.
                                    const std::string shown = c.control == IDC_PRINTPOS_ADJUST
                                                                  ? std::to_string(w.Check(c.control))
                                                                  : w.TextUtf8(c.control);
                                    // Unticking the adjustment leaves the edits enabled for the rest of the table.
                                    if (c.control == IDC_PRINTPOS_ADJUST)
                                        w.Click(IDC_PRINTPOS_ADJUST), w.Click(IDC_PRINTPOS_ADJUST);
                                    return shown;
                                },
                            .stored = [&](const Case& c) { return std::to_string(Number(c.key)); }});
}

// In each length unit the shift ranges are named in that unit, and a typed bound stores the bound
// itself: the rounded maximum the edit shows stands for the exact 244 mm.
TEST_F(PrintPositionPageTest, ShiftRangesInEachUnit) {
    struct Case {
        int unit;
        const char* labelUtf8;
        const char* typedMaximum;
        const char* typedMinimum;
    };
    // Each row's bound is the same 244 mm in that unit. In the last unit, 244 × 4 = 976.
    const Case cases[] = {
        {1, "(-244.00～244.00mm)", "244", "-244.00"},
        {2, "(-691.65～691.65pt)", "691.65", "-691.65"},
        {3, "(-9.606～9.606inch)", "9.606", "-9.606"},
        {4, "(-976.00～976.00級)", "976", "-976"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        SetPageValues();
        // Sheet mode 0; the third argument is the row's length unit.
        auto sheet = MakeSheet(0, 20, c.unit);
        ui.StrictMessageBoxes();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            for (int label : kRangeLabels)
                EXPECT_EQ(w.TextUtf8(label), c.labelUtf8) << label;
            // The maximum goes into front X and the minimum into back Y, which must store 24400
            // and -24400 whatever the unit's rounding.
            w.SetText(IDC_PRINTPOS_FRONT_X, c.typedMaximum);
            w.SetText(IDC_PRINTPOS_BACK_Y, c.typedMinimum);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Number("OUT_PPSW"), 24400);
        EXPECT_EQ(Number("OUT_PPRL"), -24400);
        // The sheet is released before the page info table is deleted, so the next row builds a
        // fresh sheet.
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Typed values are stored rounded half away from zero: shifts in 0.01 mm, magnifications in 0.1 %.
TEST_F(PrintPositionPageTest, TypedValuesRoundHalfAwayFromZero) {
    struct Case {
        int control;
        const char* key;
        const char* typed;
        int stored;
    };
    // Worked: 0.125 mm × 100 = 12.5, which gives 13, and -0.125 gives -13. Likewise 1.234 gives
    // 123.4, which gives 123. For magnifications, -0.05 % × 10 = -0.5, which gives -1, and 10
    // gives 100.
    const Case cases[] = {
        {IDC_PRINTPOS_FRONT_X, "OUT_PPSW", "0.125", 13},       {IDC_PRINTPOS_FRONT_Y, "OUT_PPSL", "-0.125", -13},
        {IDC_PRINTPOS_BACK_X, "OUT_PPRW", "1.234", 123},       {IDC_PRINTPOS_FRONT_X_SCALE, "OUT_PPSWM", "2.5", 25},
        {IDC_PRINTPOS_BACK_Y_SCALE, "OUT_PPRLM", "-0.05", -1}, {IDC_PRINTPOS_BACK_X_SCALE, "OUT_PPRWM", "10", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetPageValues();
        auto sheet = MakeSheet();
        ui.StrictMessageBoxes();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            w.SetText(c.control, c.typed);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Number(c.key), c.stored);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The checks in their order (front shifts, front magnifications, back shifts, back magnifications):
// the first failure alone shows its message, keeps the page and takes the focus; nothing is stored.
TEST_F(PrintPositionPageTest, ChecksInTheirOrder) {
    struct Case {
        std::vector<std::pair<int, const char*>> typed;
        const char* messageUtf8;
        int focus;
    };
    // Each row puts a bad value in the control checked first and often a second bad one in a later
    // control, so a message for the later control would show that the order was broken.
    const Case cases[] = {
        {{{IDC_PRINTPOS_FRONT_X, "244.01"}, {IDC_PRINTPOS_FRONT_Y, "-300"}},
         "幅方向(X)は-244.00mm～244.00mmを指定してください。",
         IDC_PRINTPOS_FRONT_X},
        {{{IDC_PRINTPOS_FRONT_Y, ""}, {IDC_PRINTPOS_FRONT_X_SCALE, "11"}},
         "長さ方向(Y)は-244.00mm～244.00mmを指定してください。",
         IDC_PRINTPOS_FRONT_Y},
        {{{IDC_PRINTPOS_FRONT_X_SCALE, "10.1"}, {IDC_PRINTPOS_BACK_X, "-245"}},
         "幅方向(X)倍率は-10.0%～10.0%を指定してください。",
         IDC_PRINTPOS_FRONT_X_SCALE},
        {{{IDC_PRINTPOS_FRONT_Y_SCALE, "-"}, {IDC_PRINTPOS_BACK_X, "-245"}},
         "長さ方向(Y)倍率は-10.0%～10.0%を指定してください。",
         IDC_PRINTPOS_FRONT_Y_SCALE},
        {{{IDC_PRINTPOS_BACK_X, "-245"}, {IDC_PRINTPOS_BACK_X_SCALE, "12"}},
         "幅方向(X)は-244.00mm～244.00mmを指定してください。",
         IDC_PRINTPOS_BACK_X},
        {{{IDC_PRINTPOS_BACK_Y, "1.2.3"}}, "長さ方向(Y)は-244.00mm～244.00mmを指定してください。", IDC_PRINTPOS_BACK_Y},
        {{{IDC_PRINTPOS_BACK_X_SCALE, ""}},
         "幅方向(X)倍率は-10.0%～10.0%を指定してください。",
         IDC_PRINTPOS_BACK_X_SCALE},
        {{{IDC_PRINTPOS_BACK_Y_SCALE, "-10.5"}},
         "長さ方向(Y)倍率は-10.0%～10.0%を指定してください。",
         IDC_PRINTPOS_BACK_Y_SCALE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messageUtf8);
        SetPageValues();
        // A loaded shift of 700 lets the open page prove that the refused OK left the working
        // record untouched.
        SetNumber("OUT_PPSW", 700);
        auto sheet = MakeSheet();
        ui.StrictMessageBoxes();
        const size_t before = ui.MessageBoxes().size();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
              // Front X first gets a valid 1, so a row that does not touch front X fails only on
              // its own control.
              w.SetText(IDC_PRINTPOS_FRONT_X, "1");
              for (const auto& [id, text] : c.typed)
                  w.SetText(id, text);
              // The answer is queued before the click that raises the stop message.
              ui.AnswerMessageBox(IDOK);
              w.Click(IDOK);
          }).Then([&](hv::ui::ScriptedWindow& w) {
            // Exactly one new box, so no check after the first failure showed its message.
            EXPECT_EQ(ui.MessageBoxes().size(), before + 1);
            EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), c.messageUtf8);
            EXPECT_EQ(ui.MessageBoxes().back().Icon(), UINT(MB_ICONSTOP));
            EXPECT_EQ(::GetFocus(), w.Item(c.focus));
            EXPECT_EQ(NumberIn(*g_pPrintOptionSheet->GetWorkingRecord(), "OUT_PPSW"), 700) << "nothing stored";
            // Setting every typed control to 3 makes the second OK pass without another message.
            for (const auto& [id, text] : c.typed)
                w.SetText(id, "3");
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(ui.MessageBoxes().size(), before + 1);
        // Worked: a row that typed into front X ends with 3 mm there, giving 300. Any other row
        // keeps the 1 typed earlier, giving 100.
        EXPECT_EQ(Number("OUT_PPSW"), c.typed.front().first == IDC_PRINTPOS_FRONT_X ? 300 : 100);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The adjustment box enables the reference and the edits at once; while it is off no edit blocks
// leaving, whatever its text, and the loaded values are stored as they were.
TEST_F(PrintPositionPageTest, AdjustmentBoxAndDisabledEdits) {
    // The adjustment is loaded off, with a front X shift of 1250 that must survive.
    SetNumber("OUT_PRPS", 0);
    SetNumber("OUT_PPSW", 1250);
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const int controls[] = {IDC_PRINTPOS_BASE, IDC_PRINTPOS_FRONT_X, IDC_PRINTPOS_FRONT_Y_SCALE,
                                IDC_PRINTPOS_BACK_Y, IDC_PRINTPOS_BACK_X_SCALE};
        for (int id : controls)
            EXPECT_FALSE(w.IsEnabled(id)) << id;
        w.Click(IDC_PRINTPOS_ADJUST);
        for (int id : controls)
            EXPECT_TRUE(w.IsEnabled(id)) << id;
        // Invalid texts are typed while the edits are enabled, and the next click disables them
        // again.
        w.SetText(IDC_PRINTPOS_FRONT_Y, "999");
        w.SetText(IDC_PRINTPOS_BACK_X_SCALE, "abc");
        w.Click(IDC_PRINTPOS_ADJUST);
        EXPECT_FALSE(w.IsEnabled(IDC_PRINTPOS_FRONT_Y));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // No box appeared, so the disabled edits were not checked.
    EXPECT_TRUE(ui.MessageBoxes().empty());
    EXPECT_EQ(Number("OUT_PRPS"), 0);
    // The loaded 1250 is stored, not the text that was typed.
    EXPECT_EQ(Number("OUT_PPSW"), 1250);
}

// The paper reference shows the sheet, the exit arrow and its caption; the document reference the
// page with a letter alone.
TEST_F(PrintPositionPageTest, PicturesFollowTheReference) {
    // The document reference is loaded, so the paper-side pictures start hidden.
    SetNumber("OUT_PRPSB", 2);
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const int paperSide[] = {IDC_PRINTPOS_PAPER_PICTURE, IDC_PRINTPOS_EXIT_ARROW, IDC_PRINTPOS_EXIT_CAPTION};
        for (int id : paperSide)
            EXPECT_FALSE(Visible(*sheet, id)) << id;
        EXPECT_TRUE(Visible(*sheet, IDC_PRINTPOS_PAGE_PICTURE));
        // Index 0 is the paper reference, which is stored as 1.
        w.Select(IDC_PRINTPOS_BASE, 0);
        for (int id : paperSide)
            EXPECT_TRUE(Visible(*sheet, id)) << id;
        EXPECT_FALSE(Visible(*sheet, IDC_PRINTPOS_PAGE_PICTURE));
        EXPECT_EQ(w.TextUtf8(IDC_PRINTPOS_EXIT_CAPTION), "用紙の排出方向");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Number("OUT_PRPSB"), 1);
}

// The one-bit TIFF page (sheet mode 9): front shifts from 0 to 244 mm, back shifts as before; the
// reference list stays disabled and keeps a stored document reference.
class OneBitPrintPositionPageTest : public PrintPositionPageTest {
protected:
    void SetUp() override {
        // Calls PageTest::SetUp directly, skipping the base fixture's SetUp, so only the one-bit
        // page is installed.
        PageTest::SetUp();
        UsePage<CProp1BitTiffPrintPosition>(SheetPageSlot::OneBitPrintPosition, ShippedItems(16),
                                            "プリント位置/倍率の調整");
        SetPageValues();
    }
};

TEST_F(OneBitPrintPositionPageTest, FrontShiftsFromTheCorner) {
    SetNumber("OUT_PRPSB", 2);
    // -100 lies below this page's front minimum of 0 and loads as 0.00, while 2500 shows 25.00.
    SetNumber("OUT_PPSW", -100);
    SetNumber("OUT_PPSL", 2500);
    // Sheet mode 9 selects the one-bit page.
    auto sheet = MakeSheet(9);
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          ASSERT_NE(PageOf<CProp1BitTiffPrintPosition>(*sheet), nullptr);
          EXPECT_EQ(w.TextUtf8(IDC_PRINTPOS_FRONT_X_RANGE), "(0.00～244.00mm)");
          EXPECT_EQ(w.TextUtf8(IDC_PRINTPOS_BACK_X_RANGE), "(-244.00～244.00mm)");
          EXPECT_EQ(w.TextUtf8(IDC_PRINTPOS_FRONT_X), "0.00");
          EXPECT_EQ(w.TextUtf8(IDC_PRINTPOS_FRONT_Y), "25.00");
          EXPECT_EQ(w.TextUtf8(IDC_PRINTPOS_BASE), "原稿基準");
          EXPECT_FALSE(w.IsEnabled(IDC_PRINTPOS_BASE));
          EXPECT_FALSE(w.IsEnabled(IDC_PRINTPOS_BASE_LABEL));
          w.SetText(IDC_PRINTPOS_FRONT_X, "-1");
          // -1 is within the back range, so only front X fails.
          w.SetText(IDC_PRINTPOS_BACK_X, "-1");
          ui.AnswerMessageBox(IDOK);
          w.Click(IDOK);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), "幅方向(X)は0.00mm～244.00mmを指定してください。");
        EXPECT_EQ(::GetFocus(), w.Item(IDC_PRINTPOS_FRONT_X));
        w.SetText(IDC_PRINTPOS_FRONT_X, "244");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(Number("OUT_PPSW"), 24400);
    EXPECT_EQ(Number("OUT_PPSL"), 2500);
    // The -1 mm typed into back X is stored as -100.
    EXPECT_EQ(Number("OUT_PPRW"), -100);
    // The disabled list still stores the loaded document reference.
    EXPECT_EQ(Number("OUT_PRPSB"), 2);
}

} // namespace
} // namespace pagetest
