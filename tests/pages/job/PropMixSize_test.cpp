#include "optionmodel/PrintOptionBlock.h"
#include "pages/job/PropMixSize.h"
#include "resources/VarnexPages_MixSize.h"
#include "tests/pages/job/ShippedItems.h"

#include <string>

namespace pagetest {
namespace {

using namespace varnex;

class MixSizePageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropMixSize>(SheetPageSlot::MixSize, ShippedItems(45), "サイズ混在原稿");
    }
    // Mixed sizes on, with nothing set that excludes them (a key not specified counts as set).
    void MixedSizesOnWithoutConflicts() {
        SetValue("OUT_SMX", "1");
        for (const char* key : CPropMixSize::kConflictKeys)
            SetValue(key, "0");
    }
};

// A word of all ones (nothing specified) shows an unticked box and the first entry of every list;
// OK writes what was shown.
TEST_F(MixSizePageTest, UnsetWordLoadsTheFirstEntries) {
    record.m_block.MixedSizeSettingWord = 0xFFFFFFFFu;
    auto sheet = MakeSheet(0, kModelType);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.Check(IDC_MIX_ON), 0);
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_MIX_FIRST_SIZE), w.Selection(IDC_MIX_FIRST_SIZE)), "A3");
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_MIX_FIRST_ORIENTATION), w.Selection(IDC_MIX_FIRST_ORIENTATION)), "たて原稿");
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_MIX_OTHER_ORIENTATION), w.Selection(IDC_MIX_OTHER_ORIENTATION)), "たて原稿");
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_MIX_ROTATION), w.Selection(IDC_MIX_ROTATION)), "しない");
        EXPECT_EQ(w.TextUtf8(IDC_MIX_OTHER_SIZE), "A4");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_SMX"), "0");
    EXPECT_EQ(Value("OUT_SMXFSZ"), "1");
    EXPECT_EQ(Value("OUT_SMXFOR"), "1");
    EXPECT_EQ(Value("OUT_SMXMOR"), "1");
    EXPECT_EQ(Value("OUT_SMXROT"), "0");
}

// Each field goes to its own bits and back.
TEST_F(MixSizePageTest, FieldsKeepTheirBits) {
    MixedSizesOnWithoutConflicts();
    SetValue("OUT_SMXFSZ", "16");
    SetValue("OUT_SMXFOR", "2");
    SetValue("OUT_SMXMOR", "1");
    SetValue("OUT_SMXROT", "3");
    auto sheet = MakeSheet(0, kModelType);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.Check(IDC_MIX_ON), 1);
        EXPECT_EQ(w.TextUtf8(IDC_MIX_OTHER_SIZE), "8.5x11");
        w.Select(IDC_MIX_OTHER_ORIENTATION, 1);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_SMX"), "1");
    EXPECT_EQ(Value("OUT_SMXFSZ"), "16");
    EXPECT_EQ(Value("OUT_SMXFOR"), "2");
    EXPECT_EQ(Value("OUT_SMXMOR"), "2");
    EXPECT_EQ(Value("OUT_SMXROT"), "3");
}

// Choosing the first page's size shows its partner as the other pages' size.
TEST_F(MixSizePageTest, OtherSizeFollowsTheFirst) {
    MixedSizesOnWithoutConflicts();
    auto sheet = MakeSheet(0, kModelType);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const struct {
            const char* first;
            const char* other;
        } cases[] = {{"B5", "B4"}, {"8.5x11", "11x17"}, {"A4", "A3"}, {"11x17", "8.5x11"}, {"B4", "B5"}};
        for (const auto& c : cases) {
            w.SelectText(IDC_MIX_FIRST_SIZE, c.first);
            EXPECT_EQ(w.TextUtf8(IDC_MIX_OTHER_SIZE), c.other) << c.first;
        }
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_SMXFSZ"), "5");
    EXPECT_EQ(CPropMixSize::PartnerSize(3), -1);
}

class MixSizeConflictTest : public MixSizePageTest {
protected:
    void SetUp() override {
        MixSizePageTest::SetUp();
        SetOptionValueText(&defaults, "0", "OUT_STPL", 1);
        SetOptionValueText(&defaults, "0", "OUT_PNCH", 1);
        SetOptionValueText(&defaults, "0", "PG_PSIZE", 1);
        ui.StrictMessageBoxes();
    }
};

// Turning the option on asks about stapling first: accepting changes stapling and goes on to
// punching, whose refusal puts the box back and stops the chain.
TEST_F(MixSizeConflictTest, ClickAsksInTurnAndARefusalStops) {
    MixedSizesOnWithoutConflicts();
    SetValue("OUT_SMX", "0");
    SetValue("OUT_STPL", "1");
    SetValue("OUT_PNCH", "1");
    SetValue("PG_PSIZE", "3");
    auto sheet = MakeSheet(0, kModelType);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CPropMixSize>(*sheet);
        ui.AnswerMessageBox(IDOK).AnswerMessageBox(IDCANCEL);
        w.Click(IDC_MIX_ON);
        EXPECT_EQ(ui.MessageBoxes().size(), 2u) << "stapling, then punching; the paper size is not asked";
        EXPECT_EQ(w.Check(IDC_MIX_ON), 0);
        EXPECT_EQ(page->GetPendingFocusId(), int(IDC_MIX_ON));
        EXPECT_EQ(Working("OUT_STPL"), "0");
        EXPECT_EQ(Working("OUT_PNCH"), "1");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_SMX"), "0");
    EXPECT_EQ(Value("OUT_STPL"), "0");
    EXPECT_EQ(Value("OUT_PNCH"), "1");
}

// Leaving the page runs the same chain: a refusal keeps the user on the page, accepting lets go.
TEST_F(MixSizeConflictTest, LeavingRunsTheChain) {
    MixedSizesOnWithoutConflicts();
    SetValue("PG_PSIZE", "3");
    auto sheet = MakeSheet(0, kModelType);
    CPropMixSize* page = nullptr;
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          page = PageOf<CPropMixSize>(*sheet);
          ui.AnswerMessageBox(IDCANCEL);
          LeavePage(w);
          EXPECT_EQ(sheet->GetActivePage(), page);
          EXPECT_EQ(ui.MessageBoxes().size(), 1u);
          EXPECT_EQ(w.Check(IDC_MIX_ON), 1);
          ui.AnswerMessageBox(IDOK);
          LeavePage(w);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        EXPECT_NE(sheet->GetActivePage(), page);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_SMX"), "1");
    EXPECT_EQ(Value("PG_PSIZE"), "0");
}

} // namespace
} // namespace pagetest
