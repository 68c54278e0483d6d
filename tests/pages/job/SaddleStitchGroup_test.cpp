/*
 * Tests the saddle-stitch finishing group in two ways: its static helpers are called directly, and
 * its behaviour on a page is checked through a small page that hosts only the group. The helpers
 * cover the row and value mapping, the conflict sequence, and the labels with their warning marks.
 * On the page, each page hook passes to the group in a fixed order: choice lists from
 * InitControls, then Load after the base load and Store after the base store, then validation
 * (finished size first, conflicts second). The fixture puts the page in the imposition slot with
 * imposition, finishing value 3 and trimming set, so the finished-size edit starts enabled.
 */
#include "pages/job/SaddleStitchGroup.h"

#include "optionmodel/OptionKeyTable.h"
#include "resources/VarnexPages_SaddleStitch.h"
#include "tests/pages/job/ShippedItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pagetest {
namespace {

using namespace varnex;

// A page that holds nothing but the group, as the imposition page wires it.
class CSaddleStitchTestPage : public CPrintOptionPropPage {
public:
    CSaddleStitchTestPage() : CPrintOptionPropPage(&Template()) {}
    // The base initialisation runs first, and the page's result is whatever InitControlsFromRecord
    // returns.
    BOOL OnInitDialog() override {
        CPrintOptionPropPage::OnInitDialog();
        return InitControlsFromRecord();
    }
    void FillChoiceLists() override { group.InitControls(*this); }
    void LoadControlsFromRecord() override {
        CPrintOptionPropPage::LoadControlsFromRecord();
        // With no record attached the group loads nothing, and the controls keep what the base put
        // there.
        if (m_record)
            group.Load(*m_record, *this);
    }
    void StoreControlsToRecord(ddb::CPrintOption* record) override {
        CPrintOptionPropPage::StoreControlsToRecord(record);
        group.Store(record, *this);
    }
    BOOL Validate() override {
        // The && short-circuits, so the conflict questions are only asked once the finished size
        // has passed. The group is handed RefreshStates as the callback it may call during the
        // conflict check.
        return group.ValidateFinishedSize(*this) && group.CheckFinishingConflicts(*this, [this] { RefreshStates(); });
    }
    static const hv::DialogTemplate& Template() {
        static const hv::DialogTemplate t = {
            16046, "面付け", WS_CHILD | DS_CONTROL, 0, 0,
            287,   90,       "ＭＳ Ｐゴシック",     9, SaddleStitchGroupItems(false, 10)};
        return t;
    }

    // Public so the tests can reach the group's own calls and its finishing combo's marked names.
    CSaddleStitchGroup group{kImpositionSaddleStitch};

protected:
    // The group exchanges its controls before the base page does.
    void DoDataExchange(CDataExchange* pDX) override {
        group.DoDataExchange(pDX);
        CPrintOptionPropPage::DoDataExchange(pDX);
    }
};

// Seven rows. The two icon rows carry no key; each other row ties a group control to the record
// key it loads and stores.
std::vector<ItemRow> GroupItems() {
    return {Item(IDC_SADDLE_FINISHING, "OUT_IMFN"), Item(IDC_IMPO_TRIM_ICON),   Item(IDC_IMPO_TRIM, "OUT_ITRM"),
            Item(IDC_IMPO_SIZE, "OUT_ITRMF"),       Item(IDC_IMPO_SQUARE_ICON), Item(IDC_IMPO_SQUARE, "OUT_ISQF"),
            Item(IDC_IMPO_STRENGTH, "OUT_ISQFS")};
}

class SaddleStitchTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CSaddleStitchTestPage>(SheetPageSlot::Imposition, GroupItems(), "面付け");
        SetValue("OUT_IMPO", "1");
        SetValue("OUT_IMFN", "3");
        SetValue("OUT_ITRM", "1");
    }
    // Lengths in 0.01 mm, as the record holds them.
    long Stored(const char* key) const { return long(ddb::GetOptionNumber(record, *ddb::FindOptionKey(key))); }
    void SetStored(const char* key, long hundredths) {
        ddb::SetOptionNumber(record, *ddb::FindOptionKey(key), hundredths);
    }
    CSaddleStitchTestPage* Page(CPrintOptionPropSheet& sheet) const { return PageOf<CSaddleStitchTestPage>(sheet); }
};

// The finishing rows hold 0, 3 and 4; every other record value loads as row 0, and a row stores its
// value (no selection: -1).
TEST(SaddleStitchRows, ValueToRowToValue) {
    // A value with no row of its own falls to row 0 and stores back as 0. For example, 2 gives row
    // 0, which stores 0, so that record value is rewritten on OK.
    const struct {
        int value;
        int row;
        int stored;
    } cases[] = {{0, 0, 0}, {3, 1, 3}, {4, 2, 4}, {1, 0, 0}, {2, 0, 0}, {-1, 0, 0}, {5, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const int row = CSaddleStitchGroup::FinishingRowOfValue(c.value);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(CSaddleStitchGroup::FinishingValueOfRow(row), c.stored);
    }
    // With no selection the row is -1, and that maps to the value -1 rather than to a finishing
    // value.
    EXPECT_EQ(CSaddleStitchGroup::FinishingValueOfRow(-1), -1);
}

// Stops at the first refusal; keys before it were checked (and kept what the user accepted).
TEST(SaddleStitchRows, ConflictSequenceStopsAtFirstRefusal) {
    // Keys are asked in the order stapling, punching, folding. Refusing punching asks two keys and
    // returns FALSE; refusing none asks all three and returns TRUE.
    const struct {
        std::vector<std::string> refused;
        BOOL result;
        std::vector<std::string> asked;
    } cases[] = {
        {{}, TRUE, {"OUT_STPL", "OUT_PNCH", "OUT_FOLD"}},
        {{"OUT_STPL"}, FALSE, {"OUT_STPL"}},
        {{"OUT_PNCH"}, FALSE, {"OUT_STPL", "OUT_PNCH"}},
        {{"OUT_FOLD"}, FALSE, {"OUT_STPL", "OUT_PNCH", "OUT_FOLD"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> asked;
        const BOOL result = CSaddleStitchGroup::RunConflictSequence([&](const char* key) {
            asked.push_back(key);
            // The callback accepts every key that is not in the case's refused list.
            return std::find(c.refused.begin(), c.refused.end(), key) == c.refused.end() ? TRUE : FALSE;
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(asked, c.asked);
    }
}

// The saddle-stitch label follows the finisher query; the warning marks every row but "none" once
// the folding unit is listed as missing.
TEST(SaddleStitchRows, LabelsAndWarningMarks) {
    // The strings and the resource module have to be in place before any label is loaded.
    RegisterVarnexStrings();
    hv::SetResourceModule(kModuleName);
    const auto utf8 = [](const std::vector<CString>& texts) {
        std::vector<std::string> out;
        for (const CString& t : texts)
            out.push_back(cp932::ToUtf8(LPCTSTR(t)));
        return out;
    };
    const std::vector<std::string> with = {"しない", "中とじ（2-16枚）", "中折り（1-5枚）"};
    const std::vector<std::string> without = {"しない", "中とじ（2-15枚）", "中折り（1-5枚）"};
    // The second argument selects between the 2-16 sheet and the 2-15 sheet saddle-stitch label;
    // the other two labels do not change.
    EXPECT_EQ(utf8(CSaddleStitchGroup::FinishingLabels(20, TRUE)), with);
    EXPECT_EQ(utf8(CSaddleStitchGroup::FinishingLabels(20, FALSE)), without);
    const std::vector<CString> labels = CSaddleStitchGroup::FinishingLabels(20, TRUE);
    // Marks appear only for the flag pair TRUE, FALSE. In that case every label but the first
    // ("none") is marked; both other pairs shown give no marks.
    EXPECT_TRUE(CSaddleStitchGroup::MarkedLabels(labels, FALSE, FALSE).empty());
    EXPECT_TRUE(CSaddleStitchGroup::MarkedLabels(labels, TRUE, TRUE).empty());
    EXPECT_EQ(utf8(CSaddleStitchGroup::MarkedLabels(labels, TRUE, FALSE)),
              (std::vector<std::string>{"中とじ（2-16枚）", "中折り（1-5枚）"}));
}

// The finished size in every unit: what a stored size shows and what OK stores back.
TEST_F(SaddleStitchTest, FinishedSizeRecordToShownToStored) {
    // A stored size outside 11970 to 22660, including -1 and 0, shows the default of 202.00 mm. In
    // inches the shown bounds 4.713 and 8.921, typed back, store the bounds 11970 and 22660
    // exactly. The default instead gives 20200/2540 = 7.9527, shown as 7.953, and 7.953 × 2540 =
    // 20200.62, which stores 20201.
    const struct {
        long stored;
        int unit;
        const char* shown;
        const char* typed; // nullptr: left as shown
        long result;
    } cases[] = {
        {15000, 1, "150.00", nullptr, 15000},
        {-1, 1, "202.00", nullptr, 20200},
        {0, 1, "202.00", nullptr, 20200},
        {30000, 1, "202.00", nullptr, 20200},
        {11969, 1, "202.00", nullptr, 20200},
        {11970, 1, "119.70", nullptr, 11970},
        {22660, 1, "226.60", nullptr, 22660},
        {11970, 3, "4.713", "4.713", 11970},
        {22660, 3, "8.921", "8.921", 22660},
        {-1, 4, "808.00", nullptr, 20200},
        // The default is shown, not stored: 202 mm shows as 7.953 inch, which reads back a hundredth more.
        {-1, 3, "7.953", nullptr, 20201},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " unit " + std::to_string(c.unit));
        SetStored("OUT_ITRMF", c.stored);
        // The third argument is the unit the sheet runs in, taken from the case.
        auto sheet = MakeSheet(0, 20, c.unit);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.TextUtf8(IDC_IMPO_SIZE), c.shown);
            if (c.typed)
                w.SetText(IDC_IMPO_SIZE, c.typed);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Stored("OUT_ITRMF"), c.result);
        sheet.reset();
        // The sheet and the page-info table are reset before the next case makes its sheet.
        DeletePageInfoTable();
    }
}

// Rows, switches and strength, loaded and stored back.
TEST_F(SaddleStitchTest, ChoicesRecordToShownToStored) {
    // Finishing values 1, 2 and -1 load as row 0 and store "0"; values 3 and 4 keep their rows 1
    // and 2.
    const struct {
        const char* finishing;
        int row;
        const char* stored;
    } cases[] = {{"1", 0, "0"}, {"2", 0, "0"}, {"-1", 0, "0"}, {"4", 2, "4"}, {"3", 1, "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finishing);
        SetValue("OUT_IMFN", c.finishing);
        SetValue("OUT_ISQF", "1");
        SetValue("OUT_ISQFS", "1");
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.Selection(IDC_SADDLE_FINISHING), c.row);
            // The expected strength entry text ends in a space.
            EXPECT_EQ(ComboTextUtf8(w.Item(IDC_IMPO_STRENGTH), 1), "やや弱く ");
            EXPECT_EQ(w.Selection(IDC_IMPO_STRENGTH), 1);
            EXPECT_EQ(w.Check(IDC_IMPO_SQUARE), BST_CHECKED);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("OUT_IMFN"), c.stored);
        EXPECT_EQ(Value("OUT_ISQFS"), "1");
        sheet.reset();
        DeletePageInfoTable();
    }
}

// An empty or out-of-range size on the enabled edit keeps the page with the range message.
TEST_F(SaddleStitchTest, FinishedSizeOutOfRangeIsRefused) {
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        ASSERT_TRUE(::IsWindowEnabled(w.Item(IDC_IMPO_SIZE)));
        // An empty text and the values just outside 119.70 to 226.60 each give one stop-icon range
        // message, and focus returns to the size edit.
        for (const char* typed : {"", "119.69", "226.61"}) {
            SCOPED_TRACE(typed);
            const std::size_t before = ui.MessageBoxes().size();
            w.SetText(IDC_IMPO_SIZE, typed);
            // Each message box is answered in advance, before the click that shows it.
            ui.AnswerMessageBox(IDOK);
            w.Click(IDOK);
            ASSERT_EQ(ui.MessageBoxes().size(), before + 1);
            EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), "仕上がりサイズは119.70mm～226.60mmを指定してください。");
            EXPECT_EQ(ui.MessageBoxes().back().Icon(), UINT(MB_ICONSTOP));
            EXPECT_EQ(::GetFocus(), w.Item(IDC_IMPO_SIZE));
        }
        // 150 mm stores 15000 hundredths and lets the sheet close with OK.
        w.SetText(IDC_IMPO_SIZE, "150");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Stored("OUT_ITRMF"), 15000);
}

// Centre folding against the output page's folding: OK takes the offered folding value, Cancel puts
// the finishing list back on its row and makes it the pending focus.
TEST_F(SaddleStitchTest, FoldingConflictOkAndCancel) {
    // Starting from no finishing and output folding set to 1, row 2 (value 4) conflicts with that
    // folding.
    for (const int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        SetValue("OUT_IMFN", "0");
        SetValue("OUT_FOLD", "1");
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            w.Select(IDC_SADDLE_FINISHING, 2);
            ui.AnswerMessageBox(answer);
            // The conflict check is called directly with no refresh callback, so its answer can be
            // read without validating the page.
            const BOOL passed = Page(*sheet)->group.CheckFinishingConflicts(*Page(*sheet), nullptr);
            EXPECT_EQ(passed, answer == IDOK ? TRUE : FALSE);
            EXPECT_EQ(w.Selection(IDC_SADDLE_FINISHING), answer == IDOK ? 2 : 0);
            if (answer == IDCANCEL) {
                EXPECT_EQ(Page(*sheet)->GetPendingFocusId(), int(IDC_SADDLE_FINISHING));
                // Cancel leaves the working folding value at 1, while OK replaces it with the
                // value the message offered.
                EXPECT_EQ(Working("OUT_FOLD"), "1");
            } else {
                EXPECT_NE(Working("OUT_FOLD"), "1");
            }
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        EXPECT_GE(ui.MessageBoxes().size(), 1u);
        sheet.reset();
        DeletePageInfoTable();
    }
}

} // namespace
} // namespace pagetest

namespace pagetest {
namespace {

// The labels and marks follow the catalogue as it was when the page was made.
TEST_F(SaddleStitchTest, CatalogueGivesLabelsAndMarks) {
    // With both options reported missing, the label is the 2-15 sheet one and two entries are
    // marked. With the fold unit present, the label is the 2-16 sheet one and nothing is marked.
    const struct {
        const char* lines;
        const char* saddleLabel;
        std::size_t marked;
    } cases[] = {
        {"HasOption_CHFinisher=false\nHasOption_HVFold=false\n", "中とじ（2-15枚）", 2},
        {"HasOption_HVFold=true\n", "中とじ（2-16枚）", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        auto sheet = MakeSheet();
        // The catalogue is applied after the sheet is made but before it is shown.
        UseCatalog(*sheet, c.lines);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(ComboTextUtf8(w.Item(IDC_SADDLE_FINISHING), 1), c.saddleLabel);
            EXPECT_EQ(Page(*sheet)->group.m_finishingCombo.m_markedNames.size(), c.marked);
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        sheet.reset();
        DeletePageInfoTable();
    }
}

} // namespace
} // namespace pagetest
