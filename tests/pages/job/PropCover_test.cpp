#include "pages/job/PropCover.h"
#include "resources/VarnexPages_Cover.h"
#include "tests/pages/job/ShippedItems.h"

namespace pagetest {
namespace {

using namespace varnex;

class CoverPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropCover>(SheetPageSlot::Cover, ShippedItems(27), "表紙付け");
        SetPageValues();
    }
    // Both covers from tray 1, printed on, the inside of the back one blank.
    void SetPageValues() {
        SetNumber("BUILD_COVER_FRONT", 1);
        SetNumber("BUILD_PRINT_SETUP_F", 1);
        SetNumber("BUILD_NOT_INSIDE_F", 0);
        SetNumber("BUILD_COVER_TRAY_F", 1);
        SetNumber("BUILD_COVER_REVERSE", 1);
        SetNumber("BUILD_PRINT_SETUP_R", 1);
        SetNumber("BUILD_NOT_INSIDE_R", 1);
        SetNumber("BUILD_COVER_TRAY_R", 1);
    }
};

// Record value -> what the page shows -> what leaving it with OK stores.
TEST_F(CoverPageTest, RecordValuesShownAndStoredBack) {
    struct Case {
        const char* key;
        int record;
        int control;
        const char* shownUtf8; // a list's shown entry, or a check state as "0"/"1"
        int stored;
    };
    const Case cases[] = {
        {"BUILD_COVER_FRONT", 0, IDC_COVER_FRONT, "0", 0},
        {"BUILD_COVER_REVERSE", 0, IDC_COVER_BACK, "0", 0},
        {"BUILD_NOT_INSIDE_F", 1, IDC_COVER_FRONT_NOT_INSIDE, "1", 1},
        {"BUILD_NOT_INSIDE_R", 0, IDC_COVER_BACK_NOT_INSIDE, "0", 0},
        {"BUILD_PRINT_SETUP_F", 0, IDC_COVER_FRONT_PRINT, "表紙への印刷はしない", 0},
        {"BUILD_PRINT_SETUP_F", 1, IDC_COVER_FRONT_PRINT, "表紙へ印刷する", 1},
        // No entry shows a value outside the list (a byte the record may hold from elsewhere); it is
        // stored as printing on the cover.
        {"BUILD_PRINT_SETUP_R", 2, IDC_COVER_BACK_PRINT, "", 1},
        {"BUILD_PRINT_SETUP_R", 255, IDC_COVER_BACK_PRINT, "", 1},
        {"BUILD_COVER_TRAY_F", 7, IDC_COVER_FRONT_TRAY, "トレイ６", 7},
        {"BUILD_COVER_TRAY_F", 0, IDC_COVER_FRONT_TRAY, "自動選択", 0},
        // A tray the sheet lacks shows the first tray and stores its code.
        {"BUILD_COVER_TRAY_F", 99, IDC_COVER_FRONT_TRAY, "自動選択", 0},
        {"BUILD_COVER_TRAY_F", 9, IDC_COVER_FRONT_TRAY, "自動選択", 0},
        {"BUILD_COVER_TRAY_R", 5, IDC_COVER_BACK_TRAY, "手差しトレイ", 5},
        {"BUILD_COVER_TRAY_R", -1, IDC_COVER_BACK_TRAY, "自動選択", 0},
    };
    ui.StrictMessageBoxes();
    CheckRoundTrips(cases, {.load =
                                [&](const Case& c) {
                                    SetPageValues();
                                    SetNumber(c.key, c.record);
                                    if (std::string(c.key) == "BUILD_PRINT_SETUP_R")
                                        record.m_block.BUILD_PRINT_SETUP_R = std::uint8_t(c.record);
                                },
                            .shown =
                                [](hv::ui::ScriptedWindow& w, const Case& c) {
                                    const bool check = c.control == IDC_COVER_FRONT || c.control == IDC_COVER_BACK ||
                                                       c.control == IDC_COVER_FRONT_NOT_INSIDE ||
                                                       c.control == IDC_COVER_BACK_NOT_INSIDE;
                                    return check ? std::to_string(w.Check(c.control)) : w.TextUtf8(c.control);
                                },
                            .stored = [&](const Case& c) { return std::to_string(Number(c.key)); }});
}

// Both tray lists offer the sheet's trays with the automatic entry, in one order; a choice in each
// is stored for its cover.
TEST_F(CoverPageTest, TrayListsOfferTheSheetsTrays) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const HWND front = w.Item(IDC_COVER_FRONT_TRAY), back = w.Item(IDC_COVER_BACK_TRAY);
        const int count = int(::SendMessage(front, CB_GETCOUNT, 0, 0));
        EXPECT_EQ(count, 1 + int(sheet->GetTrayCodeList().size()) - 1) << "automatic first, tray 9 left out";
        EXPECT_EQ(::SendMessage(back, CB_GETCOUNT, 0, 0), count);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(ComboTextUtf8(front, i), ComboTextUtf8(back, i)) << i;
        EXPECT_EQ(ComboTextUtf8(front, 0), "自動選択");
        w.SelectText(IDC_COVER_FRONT_TRAY, "トレイ３");
        w.SelectText(IDC_COVER_BACK_TRAY, "手差しトレイ");
        w.Select(IDC_COVER_FRONT_PRINT, 0);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Number("BUILD_COVER_TRAY_F"), 3);
    EXPECT_EQ(Number("BUILD_COVER_TRAY_R"), 5);
    EXPECT_EQ(Number("BUILD_PRINT_SETUP_F"), 0);
}

// Ticking a cover enables its tray at once; clearing it disables the tray again.
TEST_F(CoverPageTest, CoverBoxesEnableTheirTrays) {
    SetNumber("BUILD_COVER_FRONT", 0);
    SetNumber("BUILD_COVER_REVERSE", 0);
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_FALSE(w.IsEnabled(IDC_COVER_FRONT_TRAY));
        EXPECT_FALSE(w.IsEnabled(IDC_COVER_BACK_TRAY));
        w.Click(IDC_COVER_FRONT);
        EXPECT_TRUE(w.IsEnabled(IDC_COVER_FRONT_TRAY));
        EXPECT_FALSE(w.IsEnabled(IDC_COVER_BACK_TRAY));
        w.Click(IDC_COVER_BACK);
        EXPECT_TRUE(w.IsEnabled(IDC_COVER_BACK_TRAY));
        w.Click(IDC_COVER_FRONT);
        EXPECT_FALSE(w.IsEnabled(IDC_COVER_FRONT_TRAY));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Number("BUILD_COVER_FRONT"), 0);
    EXPECT_EQ(Number("BUILD_COVER_REVERSE"), 1);
}

} // namespace
} // namespace pagetest
