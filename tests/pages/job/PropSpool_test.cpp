/*
 * Tests the spool page (CPropSpool): how record values show in its duplex list, store radios and
 * boxes and come back out on OK, how the duplex list is built, how the radios behave, and the
 * duplex-versus-paper questions. Each test sets record values, builds a sheet with MakeSheet,
 * drives the page through a script given to ui.OnPropertySheet, runs DoModal, then reads the
 * stored record with Value or the working record with Working. Message-box answers must be queued
 * before the action that raises the box.
 */
#include "pages/job/PropSpool.h"
#include "resources/VarnexPages_Spool.h"
#include "tests/pages/job/ShippedItems.h"

namespace pagetest {
namespace {

using namespace varnex;

// Registers CPropSpool in the Spool slot with the shipped items for page 10 before each test, so
// every MakeSheet in a test shows this page.
class SpoolPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropSpool>(SheetPageSlot::Spool, ShippedItems(10), "出力方法");
    }
};

// One round-trip row: the record value under the key, what the control shows, and the value stored
// after OK. For the combo, "shown" is the selected index and -1 means no entry; for a button it is
// the check state.
struct SpoolCase {
    const char* what;
    const char* key;
    const char* recordValue;
    int control; // the combo box (shown = its selection) or a button (shown = its check state)
    int shown;
    const char* stored;
};

// The rows also pin down normalisation: duplex 9 shows no entry and stores -1, spool 7 leaves 'do
// not store' unticked and stores -1, spool -1 ticks it and stores 0, and SP_RCVCS 2 ticks the
// two-state box and stores 1.
TEST_F(SpoolPageTest, RecordToControlToRecord) {
    CheckRoundTrips(std::vector<SpoolCase>{
        SpoolCase{"duplex not specified shows no entry", "OUT_BOTH", "-1", IDC_SPOOL_DUPLEX, -1, "-1"},
        SpoolCase{"duplex off", "OUT_BOTH", "0", IDC_SPOOL_DUPLEX, 0, "0"},
        SpoolCase{"duplex short edge", "OUT_BOTH", "2", IDC_SPOOL_DUPLEX, 2, "2"},
        SpoolCase{"duplex variant offered at first show", "OUT_BOTH", "4", IDC_SPOOL_DUPLEX, 4, "4"},
        SpoolCase{"duplex out of the list", "OUT_BOTH", "9", IDC_SPOOL_DUPLEX, -1, "-1"},
        SpoolCase{"spool not specified", "SP_SPOPT", "-1", IDC_SPOOL_DONT_STORE, 1, "0"},
        SpoolCase{"store after printing", "SP_SPOPT", "1", IDC_SPOOL_STORE_AFTER_PRINT, 1, "1"},
        SpoolCase{"store without printing", "SP_SPOPT", "2", IDC_SPOOL_STORE_ONLY, 1, "2"},
        SpoolCase{"spool out of the list", "SP_SPOPT", "7", IDC_SPOOL_DONT_STORE, 0, "-1"},
        SpoolCase{"ripped data stored", "SP_SPRIP", "1", IDC_SPOOL_STORE_RIPPED, 1, "1"},
        SpoolCase{"ripped data not specified", "SP_SPRIP", "-1", IDC_SPOOL_STORE_RIPPED, 0, "0"},
        SpoolCase{"rip after receiving", "SP_RCVCS", "1", IDC_SPOOL_RIP_AFTER_RECEIVE, 1, "1"},
        SpoolCase{"rip after receiving given 2 (a two-state box ticks)", "SP_RCVCS", "2", IDC_SPOOL_RIP_AFTER_RECEIVE,
                  1, "1"},
        SpoolCase{"rotated", "OUT_R180", "1", IDC_SPOOL_ROTATE_180, 1, "1"},
        SpoolCase{"rotation not specified", "OUT_R180", "-1", IDC_SPOOL_ROTATE_180, 0, "0"},
        SpoolCase{"mirrored", "OUT_MIRRIMG", "1", IDC_SPOOL_MIRROR, 1, "1"},
        SpoolCase{"mirror not specified", "OUT_MIRRIMG", "-1", IDC_SPOOL_MIRROR, 0, "0"}});
}

// The two duplex variants are offered for the page's life only when the record held one of them at
// the first show; a later reload does not rebuild the list.
TEST_F(SpoolPageTest, DuplexListIsBuiltOnceFromTheFirstValue) {
    // first is the OUT_BOTH value at the first show, count the duplex entries it should build and
    // selection the entry shown. "3" is a variant and gives five entries; "1" gives the plain
    // three.
    struct Case {
        const char* first;
        int count;
        int selection;
    } cases[] = {{"3", 5, 3}, {"1", 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        SetValue("OUT_BOTH", c.first);
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.ItemCount(IDC_SPOOL_DUPLEX), c.count);
            EXPECT_EQ(w.Selection(IDC_SPOOL_DUPLEX), c.selection);
            // A reload with 4 shows which list survived: the five-entry list selects index 4, but
            // the three-entry list is not rebuilt, so 4 is out of range and nothing (-1) is
            // selected.
            SetOptionValueText(g_pPrintOptionSheet->GetWorkingRecord(), "4", "OUT_BOTH", 1);
            PageOf<CPropSpool>(*sheet)->SendMessage(WM_OPTPAGE_RELOAD);
            EXPECT_EQ(w.ItemCount(IDC_SPOOL_DUPLEX), c.count);
            EXPECT_EQ(w.Selection(IDC_SPOOL_DUPLEX), c.count == 5 ? 4 : -1);
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        // The sheet and page-info table are dropped before the next case, so the next case starts
        // from a new sheet and a new first show.
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Clicking a store radio while "store without printing" is disabled leaves that radio unchecked.
TEST_F(SpoolPageTest, StoreRadioClearsTheDisabledStoreOnlyRadio) {
    SetValue("SP_SPOPT", "2");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.Check(IDC_SPOOL_STORE_ONLY), 1);
        ::EnableWindow(w.Item(IDC_SPOOL_STORE_ONLY), FALSE);
        w.Click(IDC_SPOOL_DONT_STORE);
        EXPECT_EQ(w.Check(IDC_SPOOL_STORE_ONLY), 0);
        EXPECT_EQ(w.Check(IDC_SPOOL_DONT_STORE), 1);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("SP_SPOPT"), "0");
}

TEST_F(SpoolPageTest, SpoolOptionRadiosAreEnabledTogether) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CPropSpool>(*sheet);
        const int radios[] = {IDC_SPOOL_DONT_STORE, IDC_SPOOL_STORE_AFTER_PRINT, IDC_SPOOL_STORE_ONLY};
        // The radios are toggled in both directions, and each one is checked after each call.
        page->EnableSpoolOptionRadios(FALSE);
        for (int id : radios)
            EXPECT_FALSE(::IsWindowEnabled(w.Item(id))) << id;
        page->EnableSpoolOptionRadios(TRUE);
        for (int id : radios)
            EXPECT_TRUE(::IsWindowEnabled(w.Item(id))) << id;
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// Sets up a conflict: duplex is off and the front paper is type 3 with weight 5, while the
// defaults give paper 0 for both sides and weight 2, the values the page takes on OK.
class SpoolConflictTest : public SpoolPageTest {
protected:
    void SetUp() override {
        SpoolPageTest::SetUp();
        // A front paper type that cannot be printed on both sides; the defaults offer plain paper.
        SetValue("OUT_BOTH", "0");
        SetValue("PG_PTYPE", "3");
        SetValue("PG_MTWT", "5");
        SetOptionValueText(&defaults, "0", "PG_PTYPE", 1);
        SetOptionValueText(&defaults, "0", "PG_PTYPEB", 1);
        SetOptionValueText(&defaults, "2", "PG_MTWT", 1);
        ui.StrictMessageBoxes();
    }
};

// Choosing long-edge duplex against the front paper: OK takes the offered paper and the default
// weight; Cancel puts the previous entry back.
TEST_F(SpoolConflictTest, ChoosingDuplexAsksAboutTheFrontPaper) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CPropSpool>(*sheet);
        // Cancel on choosing long edge (entry 1): one exclamation box, the selection returns to 0,
        // focus is queued for the combo and the paper is left at 3.
        ui.AnswerMessageBox(IDCANCEL);
        w.Select(IDC_SPOOL_DUPLEX, 1);
        EXPECT_EQ(w.Selection(IDC_SPOOL_DUPLEX), 0) << "the previous entry is back";
        EXPECT_EQ(page->GetPendingFocusId(), int(IDC_SPOOL_DUPLEX));
        EXPECT_EQ(Working("PG_PTYPE"), "3");
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONEXCLAMATION));

        // OK on the second try keeps entry 1 and takes the default paper 0 and weight 2, so two
        // boxes have been shown in all.
        ui.AnswerMessageBox(IDOK);
        w.Select(IDC_SPOOL_DUPLEX, 1);
        EXPECT_EQ(w.Selection(IDC_SPOOL_DUPLEX), 1);
        EXPECT_EQ(Working("PG_PTYPE"), "0");
        EXPECT_EQ(Working("PG_MTWT"), "2");
        EXPECT_EQ(ui.MessageBoxes().size(), 2u);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_BOTH"), "1");
    EXPECT_EQ(Value("PG_PTYPE"), "0");
}

// Leaving the page checks the front and then the back side; a cancel on the front skips the back
// and keeps the user on the page.
TEST_F(SpoolConflictTest, LeavingChecksBothSidesAndStopsAtTheFirstCancel) {
    SetValue("OUT_BOTH", "1");
    SetValue("PG_PTYPEB", "3");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          auto* page = PageOf<CPropSpool>(*sheet);
          // Cancel on the front question: only one box appears, the back side is not asked and the
          // page stays active.
          ui.AnswerMessageBox(IDCANCEL);
          LeavePage(w);
          EXPECT_EQ(sheet->GetActivePage(), page);
          EXPECT_EQ(ui.MessageBoxes().size(), 1u) << "no back-side question after a cancel";
          EXPECT_EQ(Working("PG_PTYPE"), "3");

          // Two OKs are queued, one for the front and one for the back question. After them, both
          // sides hold paper 0 and three boxes have been shown.
          ui.AnswerMessageBox(IDOK).AnswerMessageBox(IDOK);
          LeavePage(w);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(ui.MessageBoxes().size(), 3u);
        EXPECT_EQ(Working("PG_PTYPE"), "0");
        EXPECT_EQ(Working("PG_PTYPEB"), "0");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_BOTH"), "1");
}

} // namespace
} // namespace pagetest
