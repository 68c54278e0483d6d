#include "pages/job/PropBuildJob.h"
#include "resources/VarnexPages_BuildJob.h"
#include "tests/pages/job/ShippedItems.h"

#include <cstdlib>

namespace pagetest {
namespace {

using namespace varnex;
using hv::ui::ScriptedWindow;

// The conflict question: the two options cannot be set together; change the second?
constexpr const char* kConflictText = "は同時に指定できません";

class BuildJobPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropBuildJob>(SheetPageSlot::BuildJob, ShippedItems(28), "ビルドジョブ");
    }
};

TEST_F(BuildJobPageTest, RecordToBoxesToRecord) {
    struct Case {
        const char* newSheet;
        const char* back;
        int shownNewSheet, shownBack;
        const char* storedNewSheet;
        const char* storedBack;
    } cases[] = {
        {"1", "1", 1, 1, "1", "1"},
        {"0", "1", 0, 1, "0", "1"},
        {"0", "0", 0, 0, "0", "0"},
    };
    for (const Case& c : cases) {
        SetValue("BUILD_NEW_SHEET", c.newSheet);
        // Not an option of the codec: the field is set as the settings file's record would hold it.
        record.m_block.BUILD_NEW_SHEET_BACK = std::uint8_t(std::atoi(c.back));
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](ScriptedWindow& w) {
            EXPECT_EQ(w.Check(IDC_BUILD_NEW_SHEET), c.shownNewSheet) << c.newSheet;
            EXPECT_EQ(w.Check(IDC_BUILD_NEW_SHEET_BACK), c.shownBack) << c.back;
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("BUILD_NEW_SHEET"), c.storedNewSheet);
        EXPECT_EQ(Value("BUILD_NEW_SHEET_BACK"), c.storedBack);
    }
}

// The back-side box is stored exactly as shown, with no check of its own; it is offered while the
// new sheet is ticked.
TEST_F(BuildJobPageTest, BackSideIsStoredAsShown) {
    SetValue("BUILD_NEW_SHEET", "0");
    ui.StrictMessageBoxes();
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_BUILD_NEW_SHEET_BACK)));
        w.Click(IDC_BUILD_NEW_SHEET);
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_BUILD_NEW_SHEET_BACK)));
        w.Click(IDC_BUILD_NEW_SHEET_BACK);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("BUILD_NEW_SHEET"), "1");
    EXPECT_EQ(Value("BUILD_NEW_SHEET_BACK"), "1");
}

// With the booklet on, ticking the new sheet asks; Cancel unticks it, OK turns the booklet off.
TEST_F(BuildJobPageTest, NewSheetAgainstTheBookletOnAClick) {
    for (const int answer : {IDCANCEL, IDOK}) {
        SetValue("OUT_BKLP", "1");
        SetValue("BUILD_NEW_SHEET", "0");
        SetOptionValueText(&defaults, "0", "OUT_BKLP", 1);
        ui.OnMessageBox(kConflictText, answer);
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](ScriptedWindow& w) {
            w.Click(IDC_BUILD_NEW_SHEET);
            EXPECT_EQ(w.Check(IDC_BUILD_NEW_SHEET), answer == IDOK ? 1 : 0);
            EXPECT_EQ(Working("OUT_BKLP"), answer == IDOK ? "0" : "1");
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("BUILD_NEW_SHEET"), answer == IDOK ? "1" : "0");
        EXPECT_EQ(Value("OUT_BKLP"), answer == IDOK ? "0" : "1");
        EXPECT_EQ(ui.MessageBoxes().back().Buttons(), UINT(MB_OKCANCEL));
    }
    EXPECT_TRUE(ui.AllStepsUsed());
}

// Leaving the page with the box ticked while the booklet is on asks again; Cancel keeps the box
// ticked and the page open with the box focused.
TEST_F(BuildJobPageTest, NewSheetAgainstTheBookletOnLeaving) {
    SetValue("OUT_BKLP", "1");
    SetValue("BUILD_NEW_SHEET", "1");
    ui.OnMessageBox(kConflictText, IDCANCEL);
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](ScriptedWindow& w) { LeavePage(w); }).Then([&](ScriptedWindow& w) {
        EXPECT_EQ(sheet->GetActivePage(), PageOf<CPropBuildJob>(*sheet));
        EXPECT_EQ(w.Check(IDC_BUILD_NEW_SHEET), 1);
        EXPECT_EQ(::GetFocus(), w.Item(IDC_BUILD_NEW_SHEET));
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    EXPECT_EQ(ui.MessageBoxes().size(), 1u);
}

} // namespace
} // namespace pagetest
