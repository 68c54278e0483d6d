/*
 * Checks the insert-paper page: separator sheets after a unit, front and back sheets, their trays
 * and their stock labels. The fixture writes raw numbers into the record through the option key
 * table and opens a sheet for kModelType. Shown reads a control by its kind: text for the unit and
 * stock labels, check state for boxes, list position for the rest. CheckRoundTrips carries each
 * case from record to control and back to record. The other cases drive single rules: the shared
 * tray list, the unit's range check, which separator box is stored, and what the stock edit
 * buttons leave in the name keys.
 */
#include "optionmodel/OptionKeyTable.h"
#include "pages/job/PropInsertPaper.h"
#include "resources/VarnexPages_InsertPaper.h"
#include "tests/pages/job/ShippedItems.h"

#include <string>
#include <vector>

namespace pagetest {
namespace {

using namespace varnex;

class InsertPaperPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropInsertPaper>(SheetPageSlot::InsertPaper, ShippedItems(9), "用紙挿入");
    }
    // SetRaw and Raw dereference the result of FindOptionKey, so every key named here must be in
    // the table. Raw casts to a signed 32-bit number so that a stored -1 prints as -1.
    void SetRaw(const char* key, int value) { ddb::SetOptionNumber(record, *ddb::FindOptionKey(key), value); }
    std::string Raw(const char* key) const {
        return std::to_string(std::int32_t(ddb::GetOptionNumber(record, *ddb::FindOptionKey(key))));
    }
    // The per-unit box is looked up by id under the per-set box's parent, because the scripted
    // user only finds shown controls.
    static HWND PerUnitBox(hv::ui::ScriptedWindow& w) {
        return ::GetDlgItem(::GetParent(w.Item(IDC_INSERT_PER_SET)), IDC_INSERT_PER_UNIT);
    }
    static std::string Shown(hv::ui::ScriptedWindow& w, int id) {
        switch (id) {
        case IDC_INSERT_UNIT:
        case IDC_INSERT_STOCK_NAME:
        case IDC_INSERT_FRONT_STOCK_NAME:
        case IDC_INSERT_BACK_STOCK_NAME:
            return w.TextUtf8(id);
        case IDC_INSERT_PER_UNIT: // hidden: out of the scripted user's reach
            return std::to_string(::SendMessage(PerUnitBox(w), BM_GETCHECK, 0, 0));
        case IDC_INSERT_PER_SET:
        case IDC_INSERT_FRONT:
        case IDC_INSERT_BACK:
            return std::to_string(w.Check(id));
        // A control of 0 marks a case with nothing to read, such as the stock sizes, so only the
        // stored value is compared.
        case 0:
            return "";
        default:
            return std::to_string(w.Selection(id));
        }
    }
};

// record lists the raw key values written before the sheet opens. shown and stored are the
// expected control reading and the expected value of key after OK.
struct InsertCase {
    const char* what;
    std::vector<std::pair<const char*, int>> record;
    const char* key;
    int control;
    std::string shown;
    std::string stored;
};

TEST_F(InsertPaperPageTest, RecordToControlToRecord) {
    // OUT_SSET 1000 and 0 both show and store 1, while 999 is kept as is. ST_BFPPSIZEY 2979 comes
    // back as 2970 and ST_SPPSIZEX 2105 as 2100. ST_BBTRAY 9 labels the back stock #Tray8 and
    // stores 9.
    CheckRoundTrips(
        std::vector<InsertCase>{
            InsertCase{"unit above the range shows 1",
                       {{"OUT_SPRT", 1}, {"OUT_SSET", 1000}},
                       "OUT_SSET",
                       IDC_INSERT_UNIT,
                       "1",
                       "1"},
            InsertCase{"unit below the range shows 1",
                       {{"OUT_SPRT", 1}, {"OUT_SSET", 0}},
                       "OUT_SSET",
                       IDC_INSERT_UNIT,
                       "1",
                       "1"},
            InsertCase{"unit", {{"OUT_SPRT", 1}, {"OUT_SSET", 999}}, "OUT_SSET", IDC_INSERT_UNIT, "999", "999"},
            InsertCase{"separators tick both boxes", {{"OUT_SPRT", 1}}, "OUT_SPRT", IDC_INSERT_PER_UNIT, "1", "1"},
            InsertCase{"separators off", {{"OUT_SPRT", 0}}, "OUT_SPRT", IDC_INSERT_PER_SET, "0", "0"},
            InsertCase{"position not specified", {{"OUT_SPOS", -1}}, "OUT_SPOS", IDC_INSERT_POSITION, "-1", "-1"},
            InsertCase{"position after", {{"OUT_SPOS", 1}}, "OUT_SPOS", IDC_INSERT_POSITION, "1", "1"},
            InsertCase{"front sheet", {{"OUT_BLPF", 1}}, "OUT_BLPF", IDC_INSERT_FRONT, "1", "1"},
            InsertCase{"back sheet", {{"OUT_BLPB", 1}}, "OUT_BLPB", IDC_INSERT_BACK, "1", "1"},
            InsertCase{
                "front stock length down to whole 0.1 mm", {{"ST_BFPPSIZEY", 2979}}, "ST_BFPPSIZEY", 0, "", "2970"},
            InsertCase{"separator stock width", {{"ST_SPPSIZEX", 2105}}, "ST_SPPSIZEX", 0, "", "2100"},
            InsertCase{"back stock tray labels it",
                       {{"ST_BBTRAY", 9}},
                       "ST_BBTRAY",
                       IDC_INSERT_BACK_STOCK_NAME,
                       "#Tray8",
                       "9"},
            InsertCase{"separator stock by attributes",
                       {{"ST_STRAY", 0}},
                       "ST_STRAY",
                       IDC_INSERT_STOCK_NAME,
                       "#属性指定",
                       "0"},
            // A tray that is not specified has no number to show.
            InsertCase{"separator stock tray not specified", {}, "ST_STRAY", IDC_INSERT_STOCK_NAME, "#属性指定", "-1"}},
        {.load =
             [&](const InsertCase& c) {
                 // Only the listed keys are written. The last case lists none, so its separator
                 // tray stays unspecified and is stored as -1.
                 for (const auto& [key, value] : c.record)
                     SetRaw(key, value);
             },
         .sheet = [&](const InsertCase&) { return MakeSheet(0, kModelType); },
         .shown = [](hv::ui::ScriptedWindow& w, const InsertCase& c) { return Shown(w, c.control); },
         .stored = [&](const InsertCase& c) { return Raw(c.key); }});
}

// The three tray boxes offer the same codes, without the automatic entry; a tray the list lacks shows
// the first entry and is stored as its code.
TEST_F(InsertPaperPageTest, TraysShareOneListAndAnUnknownTrayIsTheFirst) {
    SetRaw("OUT_SPRT", 1);
    SetRaw("OUT_BLPF", 1);
    SetRaw("OUT_BLPB", 1);
    // 77 is not in the tray list, so the separator tray shows position 0 and OK stores
    // trays.front(). The back tray's 0 is missing too, because the list has no automatic entry, so
    // it also becomes the first code. Tray 3 is kept.
    SetRaw("OUT_STRAY", 77);
    SetRaw("OUT_BPFT", 3);
    SetRaw("OUT_BPBT", 0);
    auto sheet = MakeSheet(0, kModelType);
    CodeList trays;
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        trays = PageOf<CPropInsertPaper>(*sheet)->GetTrayCodes();
        ASSERT_FALSE(trays.empty());
        EXPECT_EQ(std::count(trays.begin(), trays.end(), 0), 0) << "no automatic entry";
        for (int id : {IDC_INSERT_TRAY, IDC_INSERT_FRONT_TRAY, IDC_INSERT_BACK_TRAY})
            EXPECT_EQ(int(::SendMessage(w.Item(id), CB_GETCOUNT, 0, 0)), int(trays.size()));
        EXPECT_EQ(Shown(w, IDC_INSERT_TRAY), "0");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Raw("OUT_STRAY"), std::to_string(trays.front()));
    EXPECT_EQ(Raw("OUT_BPFT"), "3");
    EXPECT_EQ(Raw("OUT_BPBT"), std::to_string(trays.front()));
}

// Without trays to choose from (a page whose boxes were never filled), the three trays keep the
// record's codes.
TEST_F(InsertPaperPageTest, EmptyTrayListKeepsTheTrays) {
    // A page never shown has no tray codes. StoreControlsToRecord is called directly, without a
    // sheet, and the three tray keys come back as loaded, even 77 and -1.
    CPropInsertPaper page;
    ASSERT_TRUE(page.GetTrayCodes().empty());
    SetRaw("OUT_STRAY", 4);
    SetRaw("OUT_BPFT", 77);
    SetRaw("OUT_BPBT", -1);
    page.StoreControlsToRecord(&record);
    EXPECT_EQ(Raw("OUT_STRAY"), "4");
    EXPECT_EQ(Raw("OUT_BPFT"), "77");
    EXPECT_EQ(Raw("OUT_BPBT"), "-1");
}

// A unit outside 1..999 keeps the user on the page while the edit is enabled; while it is disabled
// the number typed is stored as it stands.
TEST_F(InsertPaperPageTest, UnitIsCheckedOnlyWhileEnabled) {
    struct Case {
        int separators;
        const char* text;
        bool refused;
        const char* stored;
    } cases[] = {{1, "0", true, ""}, {1, "12", false, "12"}, {0, "0", false, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.separators) + " " + c.text);
        // The record is reset for each case so the separators and units of earlier cases do not
        // carry over.
        record = ddb::CPrintOption();
        SetRaw("OUT_SPRT", c.separators);
        const std::size_t before = ui.MessageBoxes().size();
        auto sheet = MakeSheet(0, kModelType);
        CPropInsertPaper* page = nullptr;
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
              page = PageOf<CPropInsertPaper>(*sheet);
              EXPECT_EQ(::IsWindowEnabled(w.Item(IDC_INSERT_UNIT)), c.separators ? TRUE : FALSE);
              ::SetWindowText(w.Item(IDC_INSERT_UNIT), c.text);
              LeavePage(w);
          }).Then([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(sheet->GetActivePage() == page, c.refused);
            if (c.refused) {
                ASSERT_EQ(ui.MessageBoxes().size(), before + 1);
                EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), "単位は1～999を指定してください。");
                EXPECT_EQ(ui.MessageBoxes().back().Icon(), UINT(MB_ICONSTOP));
                EXPECT_EQ(::GetFocus(), w.Item(IDC_INSERT_UNIT));
            }
            // A refused case closes with Cancel, so only cases that were let through check the OK
            // result and the stored unit.
            w.Click(c.refused ? IDCANCEL : IDOK);
        });
        const INT_PTR result = sheet->DoModal();
        if (!c.refused) {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(Raw("OUT_SSET"), c.stored);
        }
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Shown by the page-information file, the per-unit box decides OUT_SPRT; hidden, the per-set box does.
TEST_F(InsertPaperPageTest, TheVisibleSeparatorBoxIsStored) {
    for (const bool perUnitShown : {false, true}) {
        SCOPED_TRACE(perUnitShown);
        record = ddb::CPrintOption();
        SetRaw("OUT_SPRT", 0);
        auto sheet = MakeSheet(0, kModelType);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            if (perUnitShown) {
                ::ShowWindow(PerUnitBox(w), SW_SHOW);
                ::ShowWindow(w.Item(IDC_INSERT_PER_SET), SW_HIDE);
                w.Click(IDC_INSERT_PER_UNIT);
            } else {
                w.Click(IDC_INSERT_PER_SET);
            }
            EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_INSERT_TRAY))) << "the separator's tray follows the box";
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        // In both layouts, ticking the visible box stores 1.
        EXPECT_EQ(Raw("OUT_SPRT"), "1");
        sheet.reset();
        DeletePageInfoTable();
    }
}

// "編集..." of each stock takes its label as the name; the attribute label empties it. The statics
// show the labels.
TEST_F(InsertPaperPageTest, StockEditPerRow) {
    struct Case {
        int button;
        int label;
        const char* insertKey;
        const char* trayKey;
        const char* nameKey;
        int tray;
        const char* shown;
        const char* storedName;
    } cases[] = {
        {IDC_INSERT_BACK_STOCK_EDIT, IDC_INSERT_BACK_STOCK_NAME, "OUT_BLPB", "ST_BBTRAY", "ST_BBNAME", 0, "#属性指定",
         ""},
        {IDC_INSERT_BACK_STOCK_EDIT, IDC_INSERT_BACK_STOCK_NAME, "OUT_BLPB", "ST_BBTRAY", "ST_BBNAME", 4, "#Tray4",
         "#Tray4"},
        {IDC_INSERT_FRONT_STOCK_EDIT, IDC_INSERT_FRONT_STOCK_NAME, "OUT_BLPF", "ST_BFTRAY", "ST_BFNAME", 10, "#Tray5",
         "#Tray5"},
        {IDC_INSERT_STOCK_EDIT, IDC_INSERT_STOCK_NAME, "OUT_SPRT", "ST_STRAY", "ST_SNAME", 7, "#Tray6", "#Tray6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        record = ddb::CPrintOption();
        SetRaw(c.insertKey, 1);
        SetRaw(c.trayKey, c.tray);
        SetOptionValueText(&record, "Old", c.nameKey, 1);
        // Writing Old and then empty text leaves the name key empty, so any non-empty stored name
        // can only come from the button.
        SetOptionValueText(&record, "", c.nameKey, 1);
        auto sheet = MakeSheet(0, kModelType);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.TextUtf8(c.label), c.shown);
            ::EnableWindow(w.Item(c.button), TRUE);
            w.Click(c.button);
            EXPECT_EQ(w.TextUtf8(c.label), c.shown);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value(c.nameKey), c.storedName);
        sheet.reset();
        DeletePageInfoTable();
    }
}

} // namespace
} // namespace pagetest
