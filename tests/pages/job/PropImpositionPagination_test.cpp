#include "pages/job/PropImpositionPagination.h"
#include "resources/VarnexPages_ImpositionPagination.h"
#include "sheet/SheetMessages.h"
#include "tests/pages/job/ShippedItems.h"

namespace pagetest {
namespace {

using namespace varnex;

class PropImpositionPaginationTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropImpositionPagination>(SheetPageSlot::ImpositionPagination, ShippedItems(30), "面付け(ページ番号)");
        SetValue("OUT_IMPO", "1"); // page numbers on imposed sheets need imposition
    }
};

// Record value -> what the page shows -> what leaving it with OK stores.
TEST_F(PropImpositionPaginationTest, RecordValuesShownAndStoredBack) {
    struct Case {
        const char* pageNumbers;
        const char* file;
        int shownCheck;
        int shownFile; // combo position, -1 none
        bool fileEnabled;
        const char* storedPageNumbers;
        const char* storedFile;
    };
    const Case cases[] = {
        {"1", "0", 1, 0, true, "1", "0"},     {"1", "99", 1, 99, true, "1", "99"},
        {"1", "-1", 1, -1, true, "1", "-1"},  // not specified selects nothing
        {"1", "150", 1, -1, true, "1", "-1"}, // beyond the list: nothing selected, stored as not specified
        {"0", "3", 0, 3, false, "0", "3"},    // no page numbers: no settings file to choose
        {"-1", "3", 0, 3, false, "0", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pageNumbers) + "/" + c.file);
        SetValue("OUT_IMPG", c.pageNumbers);
        SetValue("OUT_IMPGS", c.file);
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.Check(IDC_IMPO_PAGINATION_CHECK), c.shownCheck);
            EXPECT_EQ(w.Selection(IDC_IMPO_PAGINATION_FILE), c.shownFile);
            EXPECT_TRUE(w.IsEnabled(IDC_IMPO_PAGINATION_CHECK));
            EXPECT_EQ(w.IsEnabled(IDC_IMPO_PAGINATION_FILE), c.fileEnabled);
            EXPECT_EQ(w.IsEnabled(IDC_IMPO_PAGINATION_FILE_LABEL), c.fileEnabled);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("OUT_IMPG"), c.storedPageNumbers);
        EXPECT_EQ(Value("OUT_IMPGS"), c.storedFile);
    }
}

// The list holds the hundred settings files, named by number from 1.
TEST_F(PropImpositionPaginationTest, DefaultSettingsFileNames) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const HWND combo = w.Item(IDC_IMPO_PAGINATION_FILE);
        EXPECT_EQ(::SendMessage(combo, CB_GETCOUNT, 0, 0), 100);
        EXPECT_EQ(ComboTextUtf8(combo, 0), "設定ファイル1");
        EXPECT_EQ(ComboTextUtf8(combo, 99), "設定ファイル100");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// Ticking the box makes the settings file choosable at once, judged on what the page shows, before
// anything is stored; the choice is stored when the page is left.
TEST_F(PropImpositionPaginationTest, TickingEnablesTheSettingsFileAtOnce) {
    SetValue("OUT_IMPG", "0");
    SetValue("OUT_IMPGS", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_FALSE(w.IsEnabled(IDC_IMPO_PAGINATION_FILE));
        w.Click(IDC_IMPO_PAGINATION_CHECK);
        EXPECT_TRUE(w.IsEnabled(IDC_IMPO_PAGINATION_FILE));
        EXPECT_EQ(Working("OUT_IMPG"), "0");
        w.Select(IDC_IMPO_PAGINATION_FILE, 4);
        w.Click(IDC_IMPO_PAGINATION_CHECK);
        EXPECT_FALSE(w.IsEnabled(IDC_IMPO_PAGINATION_FILE));
        w.Click(IDC_IMPO_PAGINATION_CHECK);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_IMPG"), "1");
    EXPECT_EQ(Value("OUT_IMPGS"), "4");
}

// Without imposition the page's options are unavailable, whatever the box shows.
TEST_F(PropImpositionPaginationTest, WithoutImpositionNothingIsAvailable) {
    SetValue("OUT_IMPO", "0");
    SetValue("OUT_IMPG", "1");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_FALSE(w.IsEnabled(IDC_IMPO_PAGINATION_CHECK));
        EXPECT_FALSE(w.IsEnabled(IDC_IMPO_PAGINATION_FILE));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The page's own second pass of availability never enables what the page base disabled.
TEST_F(PropImpositionPaginationTest, UseSettingsAndReadOnlyKeepControlsDisabled) {
    SetValue("OUT_IMPG", "1");
    for (int readOnly : {0, 1}) {
        SCOPED_TRACE(readOnly);
        auto sheet = MakeSheet(0, 20, 1, 1, readOnly);
        // Symptom: with the job panel's use-settings box ticked, or in a read-only sheet, this page
        // alone stayed editable.
        sheet->SetUseSettings(readOnly ? 0 : 1);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_FALSE(w.IsEnabled(IDC_IMPO_PAGINATION_CHECK));
            EXPECT_FALSE(w.IsEnabled(IDC_IMPO_PAGINATION_FILE));
            if (!readOnly) {
                PageOf<CPropImpositionPagination>(*sheet)->RefreshControlStates();
                EXPECT_FALSE(w.IsEnabled(IDC_IMPO_PAGINATION_FILE));
            }
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
    }
}

// The server's catalogue names settings files: those entries show its names, numbered; a later
// refresh keeps the selected position.
TEST_F(PropImpositionPaginationTest, CatalogueNamesReplaceDefaultNames) {
    SetValue("OUT_IMPG", "1");
    SetValue("OUT_IMPGS", "4");
    auto sheet = MakeSheet();
    UseCatalog(*sheet, "Nombre3=Chapter\nNombre5=Appendix\nWatermark1=Draft\n");
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const HWND combo = w.Item(IDC_IMPO_PAGINATION_FILE);
        EXPECT_EQ(ComboTextUtf8(combo, 1), "設定ファイル2");
        EXPECT_EQ(ComboTextUtf8(combo, 2), "1-Chapter");
        EXPECT_EQ(ComboTextUtf8(combo, 4), "2-Appendix");
        EXPECT_EQ(ComboSelection(combo), 4);
        w.Select(IDC_IMPO_PAGINATION_FILE, 2);
        PageOf<CPropImpositionPagination>(*sheet)->SendMessage(WM_OPTPAGE_PRINTERCHANGED);
        EXPECT_EQ(ComboSelection(combo), 2);
        EXPECT_EQ(ComboTextUtf8(combo, 2), "1-Chapter");
        EXPECT_EQ(::SendMessage(combo, CB_GETCOUNT, 0, 0), 100);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_IMPGS"), "2");
}

} // namespace
} // namespace pagetest
