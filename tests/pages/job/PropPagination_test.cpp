/*
 * Tests of the pagination page: the fixture installs it from item table 14 and loads a baseline
 * where numbering is on with its own start number 1, the first settings file, the range at its
 * first entry and an empty sheet list. Tests then check how record values are shown and stored
 * back, the order and effect of the input checks, how the check boxes and range list enable the
 * other controls, and how server catalogue names relabel the settings-file list.
 */
#include "pages/job/PropPagination.h"
#include "resources/VarnexPages_Pagination.h"
#include "sheet/SheetMessages.h"
#include "tests/pages/job/ShippedItems.h"

namespace pagetest {
namespace {

using namespace varnex;

class PaginationPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropPagination>(SheetPageSlot::Pagination, ShippedItems(14), "ページ番号");
        // The baseline is set after installing the page so every test starts from the same six
        // values.
        SetPageValues();
    }
    // Numbers on all sheets from the start number 1 of the first settings file.
    void SetPageValues() {
        SetValue("OUT_PAGI", "1");
        SetValue("OUT_PGOWSTN", "1");
        SetValue("OUT_PGSTNUM", "1");
        SetValue("OUT_PGST", "0");
        // Range 0 is the list's first entry, under which the sheet list is not in force and any
        // text passes.
        SetValue("OUT_PGSR", "0");
        SetValue("OUT_PGSS", "");
    }
};

// Record value -> what the page shows -> what leaving it with OK stores.
TEST_F(PaginationPageTest, RecordValuesShownAndStoredBack) {
    struct Case {
        const char* key;
        const char* record;
        int control;
        const char* shownUtf8; // a list's shown entry, an edit's text, or a check state as "0"/"1"
        const char* stored;
    };
    // Start numbers 0, -5 and 1000000000 all show and store 1, while 999999999 is kept. A settings
    // file n shows an entry numbered n+1 (5 shows 6, 99 shows 100); -1 and 100 have no entry, show
    // nothing and store -1.
    const Case cases[] = {
        {"OUT_PAGI", "1", IDC_PAGINATION_PRINT, "1", "1"},
        {"OUT_PAGI", "-1", IDC_PAGINATION_PRINT, "0", "0"},
        {"OUT_PGOWSTN", "0", IDC_PAGINATION_OWN_START, "0", "0"},
        {"OUT_PGSTNUM", "0", IDC_PAGINATION_START, "1", "1"},
        {"OUT_PGSTNUM", "-5", IDC_PAGINATION_START, "1", "1"},
        {"OUT_PGSTNUM", "1000000000", IDC_PAGINATION_START, "1", "1"},
        {"OUT_PGSTNUM", "999999999", IDC_PAGINATION_START, "999999999", "999999999"},
        {"OUT_PGSTNUM", "42", IDC_PAGINATION_START, "42", "42"},
        {"OUT_PGST", "5", IDC_PAGINATION_FILE, "設定ファイル6", "5"},
        {"OUT_PGST", "99", IDC_PAGINATION_FILE, "設定ファイル100", "99"},
        {"OUT_PGST", "-1", IDC_PAGINATION_FILE, "", "-1"},
        {"OUT_PGST", "100", IDC_PAGINATION_FILE, "", "-1"},
        {"OUT_PGSR", "0", IDC_PAGINATION_RANGE, "すべて", "0"},
        {"OUT_PGSR", "-1", IDC_PAGINATION_RANGE, "", "-1"},
        // With all sheets numbered, any list passes and is kept as it is.
        {"OUT_PGSS", ",,", IDC_PAGINATION_SHEETS, ",,", ",,"},
        {"OUT_PGSS", "1,3-5", IDC_PAGINATION_SHEETS, "1,3-5", "1,3-5"},
    };
    ui.StrictMessageBoxes();
    // Each load restores the baseline first so a key set by one case does not leak into the next.
    CheckRoundTrips(cases, {.load =
                                [&](const Case& c) {
                                    SetPageValues();
                                    SetValue(c.key, c.record);
                                },
                            .shown =
                                [](hv::ui::ScriptedWindow& w, const Case& c) {
                                    // Only the two check boxes are read as their state; combos and
                                    // edits are read as their shown text.
                                    const bool check =
                                        c.control == IDC_PAGINATION_PRINT || c.control == IDC_PAGINATION_OWN_START;
                                    return check ? std::to_string(w.Check(c.control)) : w.TextUtf8(c.control);
                                }});
}

// The listed sheets are stored with the range that asks for them.
TEST_F(PaginationPageTest, ListedSheetsStored) {
    SetValue("OUT_PGSR", "1");
    SetValue("OUT_PGSS", "2,4-6");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // Range 1 is the entry that puts the sheet list in force.
        EXPECT_EQ(w.TextUtf8(IDC_PAGINATION_RANGE), "用紙指定");
        EXPECT_TRUE(w.IsEnabled(IDC_PAGINATION_SHEETS));
        w.SetText(IDC_PAGINATION_SHEETS, "1,3-9");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_PGSR"), "1");
    EXPECT_EQ(Value("OUT_PGSS"), "1,3-9");
}

// The checks in their order: the first failure alone shows its message, keeps the page and takes
// the focus; nothing is stored until both pass.
TEST_F(PaginationPageTest, ChecksInTheirOrder) {
    struct Case {
        const char* start;
        const char* sheets;
        const char* messageUtf8;
        int focus;
    };
    // The start number is checked first: "0" and "" fail it whatever the sheet list holds. With a
    // valid start, an empty list, a descending "5-3" and a "0" each fail the sheet-list check.
    const Case cases[] = {
        {"0", "", "単位は1～999999999を指定してください。", IDC_PAGINATION_START},
        {"", "1", "単位は1～999999999を指定してください。", IDC_PAGINATION_START},
        {"7", "", "用紙指定を入力してください。", IDC_PAGINATION_SHEETS},
        {"7", "5-3", "用紙指定の指定が正しくありません。", IDC_PAGINATION_SHEETS},
        {"7", "0", "用紙指定の指定が正しくありません。", IDC_PAGINATION_SHEETS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + "/" + c.sheets);
        SetPageValues();
        // Range 1 puts the sheet list in force, and start 3 is the value that must survive a
        // failed check.
        SetValue("OUT_PGSR", "1");
        SetValue("OUT_PGSTNUM", "3");
        auto sheet = MakeSheet();
        ui.StrictMessageBoxes();
        const size_t before = ui.MessageBoxes().size();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
              w.SetText(IDC_PAGINATION_START, c.start);
              w.SetText(IDC_PAGINATION_SHEETS, c.sheets);
              // The answer is queued for the error box the failing OK raises.
              ui.AnswerMessageBox(IDOK);
              w.Click(IDOK);
          }).Then([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(ui.MessageBoxes().size(), before + 1);
            EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), c.messageUtf8);
            EXPECT_EQ(ui.MessageBoxes().back().Icon(), UINT(MB_ICONSTOP));
            EXPECT_EQ(::GetFocus(), w.Item(c.focus));
            // After a failed check the working start number still holds the loaded 3.
            EXPECT_EQ(Working("OUT_PGSTNUM"), "3") << "nothing stored";
            w.SetText(IDC_PAGINATION_START, "12");
            w.SetText(IDC_PAGINATION_SHEETS, "2");
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        // The corrected values pass without another message.
        EXPECT_EQ(ui.MessageBoxes().size(), before + 1);
        EXPECT_EQ(Value("OUT_PGSTNUM"), "12");
        EXPECT_EQ(Value("OUT_PGSS"), "2");
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The start number takes nine digits and nothing else; a disabled start number or sheet list never
// fails a check, and the loaded start number is what is stored.
TEST_F(PaginationPageTest, StartNumberEditAndDisabledControls) {
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.SetText(IDC_PAGINATION_START, "");
        // Typed into an emptied edit, only the first nine digits are kept: "100000000".
        w.Type(IDC_PAGINATION_START, "1000000000");
        EXPECT_EQ(w.TextUtf8(IDC_PAGINATION_START), "100000000");
        w.SetText(IDC_PAGINATION_START, "0");
        // Start "0" would fail, but unticking the own-start box disables both edits so neither is
        // checked.
        w.Click(IDC_PAGINATION_OWN_START);
        EXPECT_FALSE(w.IsEnabled(IDC_PAGINATION_START));
        EXPECT_FALSE(w.IsEnabled(IDC_PAGINATION_SHEETS));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_TRUE(ui.MessageBoxes().empty());
    EXPECT_EQ(Value("OUT_PGOWSTN"), "0");
    // The loaded start number 1 is stored, not the typed 0.
    EXPECT_EQ(Value("OUT_PGSTNUM"), "1");
}

// The boxes and the range list enable what depends on them at once.
TEST_F(PaginationPageTest, BoxesAndRangeDriveTheOtherControls) {
    SetValue("OUT_PAGI", "0");
    SetValue("OUT_PGOWSTN", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        for (int id : {IDC_PAGINATION_FILE, IDC_PAGINATION_OWN_START, IDC_PAGINATION_START, IDC_PAGINATION_RANGE,
                       IDC_PAGINATION_SHEETS})
            EXPECT_FALSE(w.IsEnabled(id)) << id;
        // Numbering on enables file, own-start box and range; start and sheet list still wait for
        // their own conditions.
        w.Click(IDC_PAGINATION_PRINT);
        EXPECT_TRUE(w.IsEnabled(IDC_PAGINATION_FILE));
        EXPECT_TRUE(w.IsEnabled(IDC_PAGINATION_OWN_START));
        EXPECT_TRUE(w.IsEnabled(IDC_PAGINATION_RANGE));
        EXPECT_FALSE(w.IsEnabled(IDC_PAGINATION_START));
        EXPECT_FALSE(w.IsEnabled(IDC_PAGINATION_SHEETS));
        w.Click(IDC_PAGINATION_OWN_START);
        EXPECT_TRUE(w.IsEnabled(IDC_PAGINATION_START));
        // Range position 1 is the entry that enables the sheet list.
        w.Select(IDC_PAGINATION_RANGE, 1);
        EXPECT_TRUE(w.IsEnabled(IDC_PAGINATION_SHEETS));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The server's catalogue names settings files: those entries show its names, numbered; a later
// refresh keeps the selected position.
TEST_F(PaginationPageTest, CatalogueNamesReplaceDefaultNames) {
    SetValue("OUT_PGST", "4");
    auto sheet = MakeSheet();
    // Nombre entries rename settings files; the Watermark line is not a settings-file name.
    UseCatalog(*sheet, "Nombre3=Chapter\nNombre5=Appendix\nWatermark1=Draft\n");
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const HWND combo = w.Item(IDC_PAGINATION_FILE);
        EXPECT_EQ(::SendMessage(combo, CB_GETCOUNT, 0, 0), 100);
        EXPECT_EQ(ComboTextUtf8(combo, 1), "設定ファイル2");
        // Nombre3 lands at position 2 and Nombre5 at position 4, each prefixed with its order
        // among the named files; position 1 keeps its default name.
        EXPECT_EQ(ComboTextUtf8(combo, 2), "1-Chapter");
        EXPECT_EQ(ComboTextUtf8(combo, 4), "2-Appendix");
        EXPECT_EQ(ComboSelection(combo), 4);
        w.Select(IDC_PAGINATION_FILE, 2);
        // After the refresh the selection stays at position 2 and the catalogue name is still
        // shown.
        PageOf<CPropPagination>(*sheet)->SendMessage(WM_OPTPAGE_PRINTERCHANGED);
        EXPECT_EQ(ComboSelection(combo), 2);
        EXPECT_EQ(ComboTextUtf8(combo, 2), "1-Chapter");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // The stored value is the combo position selected.
    EXPECT_EQ(Value("OUT_PGST"), "2");
}

} // namespace
} // namespace pagetest
