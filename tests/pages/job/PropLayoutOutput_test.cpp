#include "optionmodel/OptionKeyTable.h"
#include "pages/job/PropLayoutOutput.h"
#include "resources/VarnexPages_LayoutOutput.h"
#include "tests/pages/job/ShippedItems.h"

namespace pagetest {
namespace {

using namespace varnex;

class LayoutOutputPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropLayoutOutput>(SheetPageSlot::LayoutOutput, ShippedItems(41), "レイアウト出力");
    }
    void UseKind(int kind) {
        SetValue("OUT_IMPO", kind == 1 ? "1" : "0");
        SetValue("OUT_BKLP", kind == 2 ? "1" : "0");
        SetValue("RPT_RPTP", kind == 3 ? "1" : "0");
    }
    long Stored(const char* key) const { return long(ddb::GetOptionNumber(record, *ddb::FindOptionKey(key))); }
    void SetStored(const char* key, long value) { ddb::SetOptionNumber(record, *ddb::FindOptionKey(key), value); }
};

// What the working record holds for the case's key just before OK; no case stores it.
constexpr long kNotStored = 777;

struct OutputCase {
    const char* what;
    int kind;
    int modelType;
    int unit;
    const char* key;
    long value;
    int control;
    const char* shownUtf8; // an edit's text or a list's shown entry; "" for no selection
    long stored;
};

TEST_F(LayoutOutputPageTest, RecordToControlToRecord) {
    CheckRoundTrips(
        std::vector<OutputCase>{
            OutputCase{"range not specified", 1, 20, 1, "OUT_IMSR", -1, IDC_LOUT_IMP_RANGE, "すべて", 0},
            OutputCase{"range the list lacks", 1, 20, 1, "OUT_IMSR", 2, IDC_LOUT_IMP_RANGE, "すべて", 0},
            OutputCase{"fit: shrink only", 1, 20, 1, "OUT_IMFI", 4, IDC_LOUT_IMP_FIT, "縮小のみ", 4},
            OutputCase{"width unset, mm", 1, 20, 1, "OUT_IMPSIZEX", -1, IDC_LOUT_IMP_WIDTH, "297.00", 29700},
            OutputCase{"length unset, mm", 1, 20, 1, "OUT_IMPSIZEY", -1, IDC_LOUT_IMP_LENGTH, "420.00", 42000},
            OutputCase{"width unset, pt", 1, 20, 2, "OUT_IMPSIZEX", -1, IDC_LOUT_IMP_WIDTH, "841.89", 29700},
            OutputCase{"width unset, inch", 1, 20, 3, "OUT_IMPSIZEX", -1, IDC_LOUT_IMP_WIDTH, "11.693", 29700},
            OutputCase{"width unset, Q", 1, 20, 4, "OUT_IMPSIZEX", -1, IDC_LOUT_IMP_WIDTH, "1188.00", 29700},
            OutputCase{"booklet width", 2, 20, 1, "OUT_BKLX", 21000, IDC_LOUT_BKL_WIDTH, "210.00", 21000},
            OutputCase{"booklet part outside the list", 2, 20, 1, "OUT_BKLA", 5, IDC_LOUT_BKL_RANGE, "", -1},
            OutputCase{"booklet part unset", 2, 20, 1, "OUT_BKLA", -1, IDC_LOUT_BKL_RANGE, "", -1},
            OutputCase{"booklet cover only", 2, 20, 1, "OUT_BKLA", 1, IDC_LOUT_BKL_RANGE, "表紙のみ", 1},
            OutputCase{"feed side 0 where not offered", 2, 1, 1, "OUT_BKLF", 0, IDC_LOUT_BKL_FEED_SIDE, "おもて面のみ",
                       1},
            OutputCase{"feed side 0 offered", 2, 20, 1, "OUT_BKLF", 0, IDC_LOUT_BKL_FEED_SIDE, "自動両面", 0},
            OutputCase{"body tray the list lacks", 2, 20, 1, "OUT_BKLOT", 99, IDC_LOUT_BKL_BODY_TRAY, "自動選択", 0}},
        {.load =
             [&](const OutputCase& c) {
                 UseKind(c.kind);
                 SetValue("OUT_IMPSIZE", "20"); // custom sizes, so that their edits are enabled
                 SetValue("OUT_BKLZ", "20");
                 SetStored(c.key, c.value);
             },
         .sheet = [&](const OutputCase& c) { return MakeSheet(0, c.modelType, c.unit); },
         .shown =
             [](hv::ui::ScriptedWindow& w, const OutputCase& c) {
                 char className[32] = {};
                 ::GetClassName(w.Item(c.control), className, sizeof className);
                 const bool list = std::string(className).find("Combo") != std::string::npos;
                 const bool unselected = list && w.Selection(c.control) < 0;
                 // No selection ("") says something only of a list that offers entries.
                 if (unselected) {
                     EXPECT_GT(w.ItemCount(c.control), 0) << "the list is empty";
                 }
                 // The loaded value leaves the working record, so that what OK stores can only come from
                 // the control: a case whose stored value equals the record's passes on nothing otherwise.
                 ddb::SetOptionNumber(*g_pPrintOptionSheet->GetWorkingRecord(), *ddb::FindOptionKey(c.key), kNotStored);
                 return unselected ? std::string() : w.TextUtf8(c.control);
             },
         .stored = [&](const OutputCase& c) { return std::to_string(Stored(c.key)); }});
}

// The child follows the sheet's layout kind; only the shown child's keys are written.
TEST_F(LayoutOutputPageTest, OnlyTheShownChildsKeysAreStored) {
    struct Case {
        int kind;
        int shown;   // a control of the child that shows
        int labelId; // the child's layout label
        const char* labelUtf8;
    } cases[] = {
        {0, IDC_LOUT_NONE_NOTE, IDC_LOUT_NONE_LABEL, "選択されているレイアウト：しない"},
        {3, IDC_LOUT_NONE_NOTE, IDC_LOUT_NONE_LABEL, "選択されているレイアウト：リピート"},
        {1, IDC_LOUT_IMP_RANGE, IDC_LOUT_LAYOUT_LABEL, "選択されているレイアウト：面付け"},
        {2, IDC_LOUT_BKL_RANGE, IDC_LOUT_LAYOUT_LABEL, "選択されているレイアウト：小冊子"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        UseKind(c.kind);
        SetValue("OUT_IMSR", "2"); // both values load as the first entry where they are shown
        SetValue("OUT_BKLA", "7");
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_NE(w.Item(c.shown), nullptr);
            EXPECT_EQ(w.TextUtf8(c.labelId), c.labelUtf8);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("OUT_IMSR"), c.kind == 1 ? "0" : "2");
        EXPECT_EQ(Value("OUT_BKLA"), c.kind == 2 ? "-1" : "7");
        sheet.reset();
        DeletePageInfoTable();
    }
}

// "用紙指定" needs a readable sheet list; with "すべて" any text passes.
TEST_F(LayoutOutputPageTest, SheetListIsCheckedOnlyForSheetsSpecified) {
    UseKind(1);
    SetValue("OUT_IMSR", "3");
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        ASSERT_TRUE(::IsWindowEnabled(w.Item(IDC_LOUT_IMP_SHEETS)));
        w.SetText(IDC_LOUT_IMP_SHEETS, "");
        ui.AnswerMessageBox(IDOK);
        w.Click(IDOK);
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), "用紙指定を入力してください。");
        EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONSTOP));
        EXPECT_EQ(::GetFocus(), w.Item(IDC_LOUT_IMP_SHEETS));
        w.SetText(IDC_LOUT_IMP_SHEETS, "0");
        ui.AnswerMessageBox(IDOK);
        w.Click(IDOK);
        ASSERT_EQ(ui.MessageBoxes().size(), 2u);
        EXPECT_EQ(ui.MessageBoxes()[1].TextUtf8(), "用紙指定の指定が正しくありません。");
        w.Select(IDC_LOUT_IMP_RANGE, 0); // "すべて"
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_IMSR"), "0");
    EXPECT_EQ(Value("OUT_IMSN"), "0");
}

// An empty custom width refuses with its message; the length is not tested then.
TEST_F(LayoutOutputPageTest, EmptyCustomWidthRefusesFirst) {
    UseKind(2);
    SetValue("OUT_BKLZ", "20");
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        ASSERT_TRUE(::IsWindowEnabled(w.Item(IDC_LOUT_BKL_WIDTH)));
        w.SetText(IDC_LOUT_BKL_WIDTH, "");
        w.SetText(IDC_LOUT_BKL_LENGTH, "");
        ui.AnswerMessageBox(IDOK);
        w.Click(IDOK);
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8().rfind("用紙の幅は", 0), 0u) << ui.MessageBoxes()[0].TextUtf8();
        EXPECT_EQ(::GetFocus(), w.Item(IDC_LOUT_BKL_WIDTH));
        w.SetText(IDC_LOUT_BKL_WIDTH, "200");
        w.SetText(IDC_LOUT_BKL_LENGTH, "300");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Stored("OUT_BKLX"), 20000);
    EXPECT_EQ(Stored("OUT_BKLY"), 30000);
}

// Choosing "用紙指定" against a record range asks; Cancel puts the previous entry back, OK changes the
// other option.
TEST_F(LayoutOutputPageTest, OutputRangeAgainstRecordRange) {
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        UseKind(1);
        SetValue("OUT_IMSR", "0");
        SetValue("PG_RECSPC", "1");
        SetValue("OUT_IMSN", "1");
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
              ui.OnMessageBox("", answer);
              w.Select(IDC_LOUT_IMP_RANGE, 1);
          }).Then([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.Selection(IDC_LOUT_IMP_RANGE), answer == IDOK ? 1 : 0);
            EXPECT_EQ(Working("PG_RECSPC") == "1", answer == IDCANCEL);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("OUT_IMSR"), answer == IDOK ? "3" : "0");
        sheet.reset();
        DeletePageInfoTable();
    }
}

} // namespace
} // namespace pagetest
