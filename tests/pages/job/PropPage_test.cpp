/*
 * Tests of the paper and page property page: each test puts raw numbers into the option record,
 * builds a property sheet for a model type, drives the page's controls once the sheet window is
 * up, and checks what the page shows, which message boxes it raises and what the record holds
 * after DoModal returns. The fixture installs the page from shipped item table 3, and
 * UseCopiesItem can reinstall it with the copies box's row edited or dropped. Conflict tests set
 * four defaults and queue each message-box answer before the action that asks. Looping tests drop
 * the sheet and call DeletePageInfoTable at the end of each case, so the next case builds its
 * sheet anew.
 */
#include "optionmodel/OptionKeyTable.h"
#include "optionvalues/ValueDomains.h"
#include "pages/job/PropPage.h"
#include "resources/VarnexPages_Page.h"
#include "tests/pages/job/ShippedItems.h"

#include <string>
#include <vector>

namespace pagetest {
namespace {

using namespace varnex;

class PaperPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // The page goes in the Page slot with item table 3; UseCopiesItem later replaces this
        // installation when a test needs another copies-box row.
        UsePage<CPropPage>(SheetPageSlot::Page, ShippedItems(3), "用紙/ページ");
    }
    // The copies box's item with another column 19, or without the item.
    void UseCopiesItem(int showState, bool present = true) {
        // Each row of table 3 is copied unchanged except the copies-specified row, whose show
        // state is overwritten or which is left out.
        std::vector<ItemRow> rows;
        for (ItemRow row : ShippedItems(3)) {
            if (row.controlId == IDC_PAGE_COPIES_SPECIFIED) {
                // With present false the row is skipped entirely, so the page sees no item for the
                // copies box at all.
                if (!present)
                    continue;
                row.showState = showState;
            }
            rows.push_back(row);
        }
        // Reinstalling replaces what SetUp installed, so it must run before MakeSheet for the
        // change to reach the page.
        UsePage<CPropPage>(SheetPageSlot::Page, rows, "用紙/ページ");
    }
    // A field as it is stored, whatever its kind (sizes and lengths in 0.01 mm).
    void SetRaw(const char* key, int value) { ddb::SetOptionNumber(record, *ddb::FindOptionKey(key), value); }
    // The key must be known, since FindOptionKey's result is dereferenced unchecked; narrowing to
    // std::int32_t makes stored negatives print as "-1" to match the case tables.
    std::string Raw(const char* key) const {
        return std::to_string(std::int32_t(ddb::GetOptionNumber(record, *ddb::FindOptionKey(key))));
    }
    // What a control shows: an edit its text, a combo box its selection, a check box its state.
    static std::string Shown(hv::ui::ScriptedWindow& w, int id) {
        // An id not listed below is read as a combo selection index, so a new edit or check box
        // has to be added to the matching list.
        switch (id) {
        case IDC_PAGE_COPIES:
        case IDC_PAGE_RECORD_PAGES:
        case IDC_PAGE_WIDTH:
        case IDC_PAGE_LENGTH:
        case IDC_PAGE_PAGE_LIST:
        case IDC_PAGE_STOCK_NAME:
            return w.TextUtf8(id);
        case IDC_PAGE_CENTRE:
        case IDC_PAGE_RECORD_SELECTION:
            return std::to_string(w.Check(id));
        // Id 0 stands for cases where no control shows the key, giving the empty text those cases
        // expect.
        case 0:
            return "";
        default:
            return std::to_string(w.Selection(id));
        }
    }
};

// One round-trip case: the raw number loaded into the record, the control that should show it with
// the expected text, and the raw text OK should leave.
struct PaperCase {
    const char* what;
    const char* key;
    int recordValue;
    int control; // 0: no control shows the key
    std::string shown;
    std::string stored;
};

// The record's value, what the page shows of it and what OK stores, with the copies specified.
TEST_F(PaperPageTest, RecordToControlToRecord) {
    // The combo position can differ from the stored code: fit 4 shows position 2 and stores 4.
    // Sizes are in 0.01 mm, so width 25050 shows "250.50"; a missing width -1 shows "297.00" and
    // stores 29700, and a stock width of 2105 stores 2100, cut down to a whole 0.1 mm. Direction
    // has no control, so only its stored value is checked: -1 becomes 2, while 0 and 1 are kept.
    CheckRoundTrips(
        std::vector<PaperCase>{
            PaperCase{"copies 0 show 1", "PG_NUMBR", 0, IDC_PAGE_COPIES, "1", "1"},
            PaperCase{"copies not specified show 1", "PG_NUMBR", -1, IDC_PAGE_COPIES, "1", "1"},
            PaperCase{"copies", "PG_NUMBR", 12, IDC_PAGE_COPIES, "12", "12"},
            PaperCase{"pages per record 0 show 1", "PG_RECPG", 0, IDC_PAGE_RECORD_PAGES, "1", "1"},
            PaperCase{"page range not specified", "PG_RANGE", -1, IDC_PAGE_RANGE, "-1", "-1"},
            PaperCase{"page range", "PG_RANGE", 2, IDC_PAGE_RANGE, "2", "2"},
            PaperCase{"record division not specified", "PG_RECDV", -1, IDC_PAGE_DIVISION, "-1", "-1"},
            PaperCase{"orientation not specified", "DOCOR_TAG", -1, IDC_PAGE_ORIENTATION, "-1", "-1"},
            PaperCase{"orientation", "DOCOR_TAG", 2, IDC_PAGE_ORIENTATION, "2", "2"},
            PaperCase{"fit not specified stores 0", "PG_FITTN", -1, IDC_PAGE_FIT, "0", "0"},
            PaperCase{"fit reduce only", "PG_FITTN", 4, IDC_PAGE_FIT, "2", "4"},
            PaperCase{"paper size the model lacks stores no change", "PG_PSIZE", 9999, IDC_PAGE_PAPER_SIZE, "0", "0"},
            PaperCase{"centre", "PG_CENTR", 1, IDC_PAGE_CENTRE, "1", "1"},
            PaperCase{"direction not specified stores 2", "GR_DIRCT", -1, 0, "", "2"},
            PaperCase{"direction 0 stays", "GR_DIRCT", 0, 0, "", "0"},
            PaperCase{"direction 1 stays", "GR_DIRCT", 1, 0, "", "1"},
            PaperCase{"width not specified shows 297", "PG_CSIZX", -1, IDC_PAGE_WIDTH, "297.00", "29700"},
            PaperCase{"length below the limits shows 210", "PG_CSIZY", 5, IDC_PAGE_LENGTH, "210.00", "21000"},
            PaperCase{"width within the limits", "PG_CSIZX", 25050, IDC_PAGE_WIDTH, "250.50", "25050"},
            PaperCase{"stock width down to whole 0.1 mm", "ST_PPSIZEX", 2105, 0, "", "2100"},
            PaperCase{"stock tray labels the stock", "ST_TRAY", 10, IDC_PAGE_STOCK_NAME, "#Tray5", "10"}},
        {.load = [&](const PaperCase& c) { SetRaw(c.key, c.recordValue); },
         .sheet = [&](const PaperCase&) { return MakeSheet(0, kModelType); },
         .shown =
             [](hv::ui::ScriptedWindow& w, const PaperCase& c) {
                 // The copies box is ticked before reading so the copies edit counts; with it
                 // unticked, OK would store -1 for PG_NUMBR instead of the copies.
                 w.SetCheck(IDC_PAGE_COPIES_SPECIFIED, 1);
                 return Shown(w, c.control);
             },
         .stored = [&](const PaperCase& c) { return Raw(c.key); }});
}

TEST_F(PaperPageTest, TrayTheListLacksIsStoredAsTheFirstTray) {
    // 77 is expected to be absent from the page's tray list, so the page falls back to the list's
    // first entry.
    SetRaw("PG_PTRAY", 77);
    auto sheet = MakeSheet(0, kModelType);
    std::string first;
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // Read while the sheet is shown, so the code taken is the one at the combo's position 0.
        const CodeList& trays = PageOf<CPropPage>(*sheet)->GetTrayCodes();
        ASSERT_FALSE(trays.empty());
        first = std::to_string(trays.front());
        // Position 0 is selected even though the record held a tray the list lacks.
        EXPECT_EQ(Shown(w, IDC_PAGE_TRAY), "0");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // OK writes the first tray's code, not the loaded 77.
    EXPECT_EQ(Raw("PG_PTRAY"), first);
}

// The copies box is the sheet's; its item's column 19 and the panel's "use the file's or the
// server's settings" decide whether the copies edit follows it and whether OK leaves the copies
// to the printer (-1).
TEST_F(PaperPageTest, CopiesRuleTable) {
    // itemPresent and column19 shape the copies-box row, panelFlag goes to SetUseSettings, ticked
    // says whether the box is clicked, and the rest are the expected edit state, IsCopiesBoxUnset
    // answer and stored PG_NUMBR. For example, a hidden box (column 0) with the panel flag
    // disables the edit yet is not unset, so 7 is stored.
    struct Case {
        const char* what;
        bool itemPresent;
        int column19;
        int panelFlag;
        int ticked;
        BOOL editEnabled;
        BOOL unset;
        const char* stored;
    } cases[] = {
        {"shown box unticked", true, 1, 0, 0, FALSE, TRUE, "-1"},
        {"shown box ticked", true, 1, 0, 1, TRUE, FALSE, "7"},
        {"shown box unticked, panel flag", true, 1, 1, 0, FALSE, TRUE, "-1"},
        {"hidden box: the edit is always open", true, 0, 0, 0, TRUE, FALSE, "7"},
        {"hidden box with the panel flag follows the box", true, 0, 1, 0, FALSE, FALSE, "7"},
        {"no item", false, 0, 0, 0, TRUE, FALSE, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reinstalling per case gives the sheet this case's copies row before it is built.
        UseCopiesItem(c.column19, c.itemPresent);
        // Copies 7 is set each time because the record is not cleared between cases and an earlier
        // case may have stored -1.
        SetRaw("PG_NUMBR", 7);
        auto sheet = MakeSheet(0, kModelType);
        sheet->SetUseSettings(c.panelFlag);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            auto* page = PageOf<CPropPage>(*sheet);
            // The box starts unticked, so it is clicked only when the case wants it ticked.
            if (c.ticked)
                w.Click(IDC_PAGE_COPIES_SPECIFIED);
            // The sheet's copies flag must follow the box at once, before OK.
            EXPECT_EQ(sheet->GetCopiesSpecified(), c.ticked);
            EXPECT_EQ(::IsWindowEnabled(w.Item(IDC_PAGE_COPIES)), c.editEnabled);
            EXPECT_EQ(::IsWindowEnabled(w.Item(IDC_PAGE_COPIES_SPIN)), c.editEnabled);
            EXPECT_EQ(page->IsCopiesBoxUnset(), c.unset);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Raw("PG_NUMBR"), c.stored);
        // The sheet is released before DeletePageInfoTable so the next case's MakeSheet starts
        // fresh.
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The sheet asks the page before its window exists: only the item and the sheet's flag count.
TEST_F(PaperPageTest, CopiesUnsetBeforeThePageWasShown) {
    auto sheet = MakeSheet(0, kModelType);
    auto* page = PageOf<CPropPage>(*sheet);
    ASSERT_NE(page, nullptr);
    // No window yet: the answer below can come only from the copies-box row and the sheet's copies
    // flag.
    EXPECT_EQ(page->m_hWnd, nullptr);
    EXPECT_TRUE(page->IsCopiesBoxUnset());
    // Setting the sheet's flag alone turns the answer to false, with no control involved.
    sheet->SetCopiesSpecified(1);
    EXPECT_FALSE(page->IsCopiesBoxUnset());
}

// A field that fails keeps the user on the page with its message and the focus on it.
TEST_F(PaperPageTest, FieldsOutOfRangeKeepTheUserOnThePage) {
    // record holds the keys that put the failing edit in force; edit and text are what is typed,
    // and message is the expected error text.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> record;
        int edit;
        const char* text;
        const char* message;
    } cases[] = {
        {"custom length",
         {{"PG_PSIZE", 20}},
         IDC_PAGE_LENGTH,
         "5",
         "用紙の長さは10.00mm～1200.00mmを指定してください。"},
        {"copies 0", {}, IDC_PAGE_COPIES, "0", "部数は1～999を指定してください。"},
        {"copies empty", {}, IDC_PAGE_COPIES, "", "部数は1～999を指定してください。"},
        {"pages per record", {{"PG_RECDV", 1}}, IDC_PAGE_RECORD_PAGES, "1000", "ページ数は1～999を指定してください。"},
        {"empty page list", {{"PG_RANGE", 3}}, IDC_PAGE_PAGE_LIST, "", "原稿ページ指定を入力してください。"},
        {"wrong page list", {{"PG_RANGE", 3}}, IDC_PAGE_PAGE_LIST, "0,", "原稿ページ指定の指定が正しくありません。"},
        {"wrong record list",
         {{"PG_RECDV", 1}, {"PG_RECSPC", 1}},
         IDC_PAGE_RECORD_NUMBERS,
         "0-",
         "レコード番号の指定が正しくありません。"},
        {"custom width", {{"PG_PSIZE", 20}}, IDC_PAGE_WIDTH, "5", "用紙の幅は10.00mm～320.00mmを指定してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These keys enable the edit under test, e.g. PG_PSIZE 20 selects a custom size, which
        // enables width and length, and PG_RANGE 3 enables the page list.
        for (const auto& [key, value] : c.record)
            SetRaw(key, value);
        // Valid copies, so only the edit under test can fail when copies are not the subject.
        SetRaw("PG_NUMBR", 2);
        const std::size_t before = ui.MessageBoxes().size();
        auto sheet = MakeSheet(0, kModelType);
        CPropPage* page = nullptr;
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
              page = PageOf<CPropPage>(*sheet);
              // Ticking the copies box puts the copies edit in force, which the copies cases need
              // to fail.
              w.SetCheck(IDC_PAGE_COPIES_SPECIFIED, 1);
              w.SetText(c.edit, c.text);
              LeavePage(w);
          }).Then([&](hv::ui::ScriptedWindow& w) {
            // Runs after the attempt to leave: the page must still be the active one.
            EXPECT_EQ(sheet->GetActivePage(), page);
            ASSERT_EQ(ui.MessageBoxes().size(), before + 1);
            EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), c.message);
            EXPECT_EQ(ui.MessageBoxes().back().Icon(), UINT(MB_ICONSTOP));
            EXPECT_EQ(::GetFocus(), w.Item(c.edit));
            // Cancel closes the sheet without another check, so each case sees one message only.
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        sheet.reset();
        DeletePageInfoTable();
        // Clearing the record stops keys such as PG_RECDV or PG_PSIZE from carrying into the next
        // case.
        record = ddb::CPrintOption();
    }
}

// A disabled field is not checked: the page list only counts for "原稿ページ指定", the custom size
// only for the custom paper sizes.
TEST_F(PaperPageTest, FieldsNotInForceAreNotChecked) {
    // Range 0 and paper size 0 keep the page list and the custom size out of force, so both edits
    // start disabled.
    SetRaw("PG_RANGE", 0);
    SetRaw("PG_PSIZE", 0);
    auto sheet = MakeSheet(0, kModelType);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_PAGE_PAGE_LIST)));
          EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_PAGE_WIDTH)));
          ::SetWindowText(w.Item(IDC_PAGE_PAGE_LIST), "");
          ::SetWindowText(w.Item(IDC_PAGE_WIDTH), "5");
          LeavePage(w);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        // The page was left despite the empty list and width 5, and no message was raised.
        EXPECT_NE(sheet->GetActivePage(), PageOf<CPropPage>(*sheet));
        EXPECT_TRUE(ui.MessageBoxes().empty());
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
}

// A custom width typed as the shown minimum stores the exact limit.
TEST_F(PaperPageTest, TypedMinimumStoresTheLimit) {
    // Paper size 20 is a custom size, so width and length are in force.
    SetRaw("PG_PSIZE", 20);
    auto sheet = MakeSheet(0, kModelType);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.SetText(IDC_PAGE_WIDTH, "10.00");
        w.SetText(IDC_PAGE_LENGTH, "1200");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // Typed millimetres times 100: "10.00" gives 1000 and "1200" with no decimals gives 120000.
    EXPECT_EQ(Raw("PG_CSIZX"), "1000");
    EXPECT_EQ(Raw("PG_CSIZY"), "120000");
}

// "編集..." takes the label as the stock's name ("#Tray5" is stored as the name); the attribute
// label empties it.
TEST_F(PaperPageTest, StockEditStoresTheShownLabel) {
    // tray is the loaded ST_TRAY, label the expected stock-name text and storedName the ST_NAME
    // expected after OK.
    struct Case {
        int tray;
        const char* label;
        const char* storedName;
    } cases[] = {{10, "#Tray5", "#Tray5"}, {0, "#属性指定", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from an empty record so one case's stock name cannot leak into the
        // next.
        record = ddb::CPrintOption();
        SetRaw("ST_TRAY", c.tray);
        SetRaw("PG_PTRAY", 25);
        auto sheet = MakeSheet(0, kModelType);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.TextUtf8(IDC_PAGE_STOCK_NAME), c.label);
            ::EnableWindow(w.Item(IDC_PAGE_STOCK_EDIT), TRUE);
            // The button is enabled by hand just before so the click reaches it whatever state the
            // page gave it.
            w.Click(IDC_PAGE_STOCK_EDIT);
            // The label is unchanged after the click; only what OK stores differs.
            EXPECT_EQ(w.TextUtf8(IDC_PAGE_STOCK_NAME), c.label);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        // ST_NAME is converted from CP932 before comparing with the UTF-8 expectation.
        EXPECT_EQ(cp932::ToUtf8(Value("ST_NAME")), c.storedName);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Gives PG_RANGE, PG_RECSPC, OUT_IMSR and OUT_BKLP the default "0", and uses strict message boxes,
// so each test queues its answer before the action that asks.
class PaperPageConflictTest : public PaperPageTest {
protected:
    void SetUp() override {
        PaperPageTest::SetUp();
        SetOptionValueText(&defaults, "0", "PG_RANGE", 1);
        SetOptionValueText(&defaults, "0", "PG_RECSPC", 1);
        SetOptionValueText(&defaults, "0", "OUT_IMSR", 1);
        SetOptionValueText(&defaults, "0", "OUT_BKLP", 1);
        ui.StrictMessageBoxes();
    }
};

// A page range against the record selection: Cancel puts the range back and marks the combo for the
// focus; OK clears the record selection.
TEST_F(PaperPageConflictTest, PageRangeAgainstRecordSelection) {
    // Record division with record selection on, range at its first entry, so picking another range
    // conflicts.
    SetRaw("PG_RECDV", 1);
    SetRaw("PG_RECSPC", 1);
    SetRaw("PG_RANGE", 0);
    auto sheet = MakeSheet(0, kModelType);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CPropPage>(*sheet);
        ui.AnswerMessageBox(IDCANCEL);
        // The Cancel answer was queued above, so this selection raises exactly one question and is
        // refused.
        w.Select(IDC_PAGE_RANGE, 1);
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(Shown(w, IDC_PAGE_RANGE), "0");
        // A refusal leaves the focus pending on the range combo while the record selection stays
        // ticked.
        EXPECT_EQ(page->GetPendingFocusId(), int(IDC_PAGE_RANGE));
        EXPECT_EQ(w.Check(IDC_PAGE_RECORD_SELECTION), 1);

        ui.AnswerMessageBox(IDOK);
        // With OK the new range stays and the record selection is cleared on screen.
        w.Select(IDC_PAGE_RANGE, 2);
        EXPECT_EQ(Shown(w, IDC_PAGE_RANGE), "2");
        EXPECT_EQ(w.Check(IDC_PAGE_RECORD_SELECTION), 0);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Raw("PG_RANGE"), "2");
    // OK stored the accepted clearing of the record selection.
    EXPECT_EQ(Raw("PG_RECSPC"), "0");
}

// The record selection against the page range, then against the imposition's output range: a
// refusal of the first question skips the second.
TEST_F(PaperPageConflictTest, RecordSelectionAsksTwiceUnlessTheFirstIsRefused) {
    SetRaw("PG_RECDV", 1);
    SetRaw("PG_RECSPC", 0);
    // The record selection needs a number list; range 2 and imposition output range 2 set up both
    // conflicts.
    SetOptionValueText(&record, "1", "PG_RECSPN", 1);
    SetRaw("PG_RANGE", 2);
    SetRaw("OUT_IMPO", 1);
    SetRaw("OUT_IMSR", 2);
    auto sheet = MakeSheet(0, kModelType);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        ui.AnswerMessageBox(IDCANCEL);
        // Cancel refuses the first question; the second is never asked, so only one box appears.
        w.Click(IDC_PAGE_RECORD_SELECTION);
        EXPECT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(w.Check(IDC_PAGE_RECORD_SELECTION), 0);
        EXPECT_EQ(Shown(w, IDC_PAGE_RANGE), "2");

        // Two OK answers are queued for the two questions this click raises, making three boxes in
        // all.
        ui.AnswerMessageBox(IDOK).AnswerMessageBox(IDOK);
        w.Click(IDC_PAGE_RECORD_SELECTION);
        EXPECT_EQ(ui.MessageBoxes().size(), 3u);
        EXPECT_EQ(w.Check(IDC_PAGE_RECORD_SELECTION), 1);
        EXPECT_EQ(Shown(w, IDC_PAGE_RANGE), "0");
        // The accepted second question reset the imposition output range in the working values.
        EXPECT_EQ(Working("OUT_IMSR"), "0");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Raw("PG_RECSPC"), "1");
    EXPECT_EQ(Raw("PG_RANGE"), "0");
}

// Splitting into records against the booklet: Cancel puts the division back.
TEST_F(PaperPageConflictTest, RecordDivisionAgainstTheLayout) {
    SetRaw("PG_RECDV", 0);
    SetRaw("OUT_BKLP", 1);
    auto sheet = MakeSheet(0, kModelType);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        ui.AnswerMessageBox(IDCANCEL);
        // Cancel puts the division back at 0 with booklet still on.
        w.Select(IDC_PAGE_DIVISION, 1);
        EXPECT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(Shown(w, IDC_PAGE_DIVISION), "0");
        ui.AnswerMessageBox(IDOK);
        w.Select(IDC_PAGE_DIVISION, 1);
        // Accepting the division turns the booklet off in the working values, and OK stores both.
        EXPECT_EQ(Working("OUT_BKLP"), "0");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Raw("PG_RECDV"), "1");
    EXPECT_EQ(Raw("OUT_BKLP"), "0");
}

// A paper size change while mixed-size originals are on is only explained and put back.
TEST_F(PaperPageConflictTest, PaperSizeAgainstMixedSizeOriginals) {
    SetRaw("PG_PSIZE", 0);
    SetOptionValueText(&record, "1", "OUT_SMX", 1);
    auto sheet = MakeSheet(0, kModelType);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // OK is the only button, so the change is just explained: the combo returns to position 0
        // and takes the focus.
        ui.AnswerMessageBox(IDOK);
        w.Select(IDC_PAGE_PAPER_SIZE, 3);
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(ui.MessageBoxes().back().Buttons(), UINT(MB_OK));
        EXPECT_EQ(Shown(w, IDC_PAGE_PAPER_SIZE), "0");
        EXPECT_EQ(::GetFocus(), w.Item(IDC_PAGE_PAPER_SIZE));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Raw("PG_PSIZE"), "0");
}

} // namespace
} // namespace pagetest
