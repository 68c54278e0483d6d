#include "optionmodel/JobRecordFields.h"
#include "optionmodel/OptionKeyTable.h"
#include "pages/job/PropRepeatPrint.h"
#include "resources/VarnexPages_Layout.h"
#include "resources/VarnexPages_RepeatPrint.h"
#include "tests/pages/job/ShippedItems.h"

namespace pagetest {
namespace {

using namespace varnex;

class RepeatPrintPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropRepeatPrint>(SheetPageSlot::RepeatPrint, ShippedItems(17), "リピート");
        SetValue("RPT_RPTP", "1");
        SetValue("RPT_OPSZ", "20"); // the custom size, so that its edits are enabled
    }
    // The caller's record after OK, a length in 0.01 mm.
    long Stored(const char* key) const {
        const ddb::OptionKeyInfo* info = ddb::FindOptionKey(key);
        return long(ddb::GetOptionNumber(record, *info));
    }
    void SetStored(const char* key, long hundredths) {
        ddb::SetOptionNumber(record, *ddb::FindOptionKey(key), hundredths);
    }
};

struct RepeatLengthCase {
    const char* key;
    long record; // 0.01 mm
    int control;
    int unit;
    const char* shown;
    long stored;
};

// A length out of its range loads as its substitute and is stored back as shown.
TEST_F(RepeatPrintPageTest, RecordToEditToRecord) {
    CheckRoundTrips(
        std::vector<RepeatLengthCase>{RepeatLengthCase{"RPT_OPSX", 0, IDC_REPEAT_CUSTOM_X, 1, "297.00", 29700},
                                      RepeatLengthCase{"RPT_OPSY", 0, IDC_REPEAT_CUSTOM_Y, 1, "420.00", 42000},
                                      RepeatLengthCase{"RPT_OPSX", 21000, IDC_REPEAT_CUSTOM_X, 1, "210.00", 21000},
                                      RepeatLengthCase{"RPT_OPSX", -1, IDC_REPEAT_CUSTOM_X, 3, "11.693", 29700},
                                      RepeatLengthCase{"RPT_BPTX", 30000, IDC_REPEAT_ORIGIN_X, 1, "0.00", 0},
                                      RepeatLengthCase{"RPT_BPTX", 24400, IDC_REPEAT_ORIGIN_X, 1, "244.00", 24400},
                                      RepeatLengthCase{"RPT_MGNY", 1250, IDC_REPEAT_MARGIN_Y, 4, "50.00", 1250},
                                      RepeatLengthCase{"RPT_MGNX", -1, IDC_REPEAT_MARGIN_X, 2, "0.00", 0}},
        {.load = [&](const RepeatLengthCase& c) { SetStored(c.key, c.record); },
         .sheet = [&](const RepeatLengthCase& c) { return MakeSheet(0, 20, c.unit); },
         .shown = [](hv::ui::ScriptedWindow& w, const RepeatLengthCase& c) { return w.TextUtf8(c.control); },
         .stored = [&](const RepeatLengthCase& c) { return std::to_string(Stored(c.key)); }});
}

// The repeat area, the switches and the paper size, each loaded and stored back.
TEST_F(RepeatPrintPageTest, ChoicesAndSwitchesRoundTrip) {
    struct Case {
        const char* key;
        const char* value;
        int control;
        int shown; // the control's check state after loading
        const char* stored;
    } cases[] = {
        {"RPT_RIPS", "-1", IDC_REPEAT_AREA_PRINTABLE, BST_CHECKED, "0"},
        {"RPT_RIPS", "1", IDC_REPEAT_AREA_PAPER, BST_CHECKED, "1"},
        {"RPT_R180", "1", IDC_REPEAT_ROTATE_180, BST_CHECKED, "1"},
        {"RPT_BLNK", "-1", IDC_REPEAT_EVEN_MARGINS, BST_UNCHECKED, "0"},
    };
    CheckRoundTrips(cases);
    // A paper size the model's list lacks selects the first entry and is stored as that entry's code.
    SetValue("RPT_OPSZ", "999");
    auto sheet = MakeSheet();
    int first = 0;
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.Selection(IDC_REPEAT_SIZE), 0);
        first = PageOf<CPropRepeatPrint>(*sheet)->GetSizeCodes().at(0);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("RPT_OPSZ"), std::to_string(first));
}

// Leaving checks the pairs in their order, width before length, and puts the focus on the edit.
TEST_F(RepeatPrintPageTest, LengthsAreCheckedInOrder) {
    const struct {
        int control;
        const char* messageUtf8;
        const char* typed;
    } order[] = {
        {IDC_REPEAT_CUSTOM_X, "用紙の幅は", "200"},
        {IDC_REPEAT_CUSTOM_Y, "用紙の長さは", "300"},
        {IDC_REPEAT_ORIGIN_X, "開始原点の幅方向は0.00mm～244.00mmを指定してください。", "10"},
        {IDC_REPEAT_ORIGIN_Y, "開始原点の長さ方向は", "10"},
        {IDC_REPEAT_MARGIN_X, "マージンの幅方向は", "10"},
        {IDC_REPEAT_MARGIN_Y, "マージンの長さ方向は", "10"},
    };
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        for (const auto& o : order) {
            ASSERT_TRUE(::IsWindowEnabled(w.Item(o.control))) << o.control;
            w.SetText(o.control, "");
        }
        for (std::size_t i = 0; i < std::size(order); ++i) {
            ui.AnswerMessageBox(IDOK);
            w.Click(IDOK);
            ASSERT_EQ(ui.MessageBoxes().size(), i + 1);
            EXPECT_NE(ui.MessageBoxes()[i].TextUtf8().find(order[i].messageUtf8), std::string::npos)
                << ui.MessageBoxes()[i].TextUtf8();
            EXPECT_EQ(ui.MessageBoxes()[i].Icon(), UINT(MB_ICONSTOP));
            EXPECT_EQ(::GetFocus(), w.Item(order[i].control));
            w.SetText(order[i].control, order[i].typed);
        }
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Stored("RPT_OPSX"), 20000);
    EXPECT_EQ(Stored("RPT_MGNY"), 1000);
}

// The repeat count needs job information: the job window shows none and keeps the rotation switch
// disabled with its value; a sheet that holds a job shows the count and enables the switch.
TEST_F(RepeatPrintPageTest, RepeatCountOnlyWithAJob) {
    SetValue("RPT_PROT", "1");
    SetValue("RPT_OPSZ", "1");
    SetValue("PG_PSIZE", "5");
    job.m_header.SetInt(ddb::jobfield::kOutputSize, 5);
    struct Case {
        int mode;
        bool shown;
    } cases[] = {{SheetModeDrop, false}, {SheetModeJobEdit, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto sheet = MakeSheet(c.mode);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            const std::string text = w.TextUtf8(IDC_REPEAT_COUNT);
            EXPECT_EQ(!text.empty(), c.shown) << text;
            if (c.shown) {
                EXPECT_NE(text.find("リピート回数は"), std::string::npos) << text;
            }
            EXPECT_EQ(::IsWindowEnabled(w.Item(IDC_REPEAT_ALLOW_ROTATION)) != FALSE, c.shown);
            w.Click(IDC_REPEAT_EVEN_MARGINS);
            EXPECT_EQ(::IsWindowEnabled(w.Item(IDC_REPEAT_ALLOW_ROTATION)) != FALSE, c.shown) << "after a refresh";
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("RPT_PROT"), "1");
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Without an image size the count says that it cannot be computed.
TEST_F(RepeatPrintPageTest, UnknownImageSizeIsSaid) {
    SetValue("RPT_OPSZ", "1");
    SetValue("PG_PSIZE", "0");
    SetValue("PG_PPSIZE", "0");
    job.m_header.SetInt(ddb::jobfield::kOutputSize, 0);
    auto sheet = MakeSheet(SheetModeJobEdit);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_REPEAT_COUNT), "イメージサイズが不明のため、リピート回数が計算できません。");
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_REPEAT_ALLOW_ROTATION)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
}

} // namespace
} // namespace pagetest
