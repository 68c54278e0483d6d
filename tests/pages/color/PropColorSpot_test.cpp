#include "pages/color/PropColorSpot.h"
#include "resources/VarnexPages_ColorSpot.h"
#include "tests/pages/job/ShippedItems.h"
#include "tests/support/TempFolder.h"

#include <string>

namespace pagetest {
namespace {

using namespace varnex;

class SpotPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropColorSpot>(SheetPageSlot::ColorSpot, ShippedItems(31), "カラー詳細 (特色設定)");
        SetOptionValueText(&defaults, "1", "CL_SPOTM", 1);
        SetOptionValueText(&defaults, "1", "CL_SCNU", 1);
        // Both on: no conflict unless a test makes one.
        SetValue("CL_SPOTM", "1");
        SetValue("CL_SCNU", "1");
    }
    static HWND Control(hv::ui::ScriptedWindow& w, int id) {
        return ::GetDlgItem(::GetParent(w.Item(IDC_SPOT_RIP_TYPE)), id);
    }
    // Also of a hidden control.
    static std::string Text(hv::ui::ScriptedWindow& w, int id) {
        char buffer[1024] = {};
        ::GetWindowText(Control(w, id), buffer, int(sizeof(buffer)));
        return cp932::ToUtf8(buffer);
    }
    hv::testing::TempFolder profiles;
};

struct SpotCase {
    const char* what;
    const char* key;
    const char* recordValue;
    int control; // a combo box (shown = its selection) or a check box (its state)
    int shown;
    const char* stored;
};

TEST_F(SpotPageTest, RecordToControlToRecord) {
    ui.StrictMessageBoxes();
    CheckRoundTrips(
        std::vector<SpotCase>{SpotCase{"profile 5", "CL_SCCPRF", "5", IDC_SPOT_PROFILE, 5, "5"},
                              SpotCase{"profile beyond the list", "CL_SCCPRF", "102", IDC_SPOT_PROFILE, 0, "0"},
                              SpotCase{"profile not specified", "CL_SCCPRF", "-1", IDC_SPOT_PROFILE, 0, "0"},
                              SpotCase{"last profile", "CL_SCCPRF", "101", IDC_SPOT_PROFILE, 101, "101"},
                              SpotCase{"intent 2", "CL_SCCINT", "2", IDC_SPOT_INTENT, 2, "2"},
                              SpotCase{"intent beyond the list", "CL_SCCINT", "4", IDC_SPOT_INTENT, -1, "-1"},
                              SpotCase{"intent not specified", "CL_SCCINT", "-1", IDC_SPOT_INTENT, -1, "-1"},
                              SpotCase{"composite off", "CL_SPOTM", "0", IDC_SPOT_COMPOSITE, 0, "0"},
                              SpotCase{"composite not specified", "CL_SPOTM", "-1", IDC_SPOT_COMPOSITE, 0, "0"},
                              SpotCase{"CMYK adjustment off", "CL_SCNU", "0", IDC_SPOT_APPLY_CMYK, 0, "0"},
                              SpotCase{"CMYK adjustment on", "CL_SCNU", "1", IDC_SPOT_APPLY_CMYK, 1, "1"}});
}

TEST_F(SpotPageTest, ListsAndTexts) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const HWND profiles = w.Item(IDC_SPOT_PROFILE);
        ASSERT_EQ(::SendMessage(profiles, CB_GETCOUNT, 0, 0), 102);
        EXPECT_EQ(ComboTextUtf8(profiles, 0), "デフォルト");
        EXPECT_EQ(ComboTextUtf8(profiles, 5), "設定ファイル4");
        EXPECT_EQ(ComboTextUtf8(profiles, 101), "設定ファイル100");
        const HWND intents = w.Item(IDC_SPOT_INTENT);
        ASSERT_EQ(::SendMessage(intents, CB_GETCOUNT, 0, 0), 4);
        EXPECT_EQ(ComboTextUtf8(intents, 3), "絶対カラリメトリック");
        // No colour mode known yet: the one the colour page shows then.
        EXPECT_EQ(Text(w, IDC_SPOT_COLOR_MODE), "選択されているカラーモード：フルカラー1(RGB/CMYK)");
        EXPECT_EQ(Text(w, IDC_SPOT_GRAYSCALE_NOTICE),
                  "選択されているカラーモード：グレースケール(K)のときには\n設定できるオプションはありません。");
        EXPECT_EQ(Text(w, IDC_SPOT_DESCRIPTION).rfind("[特色にCMYK色調整を適用]のチェックを外すと", 0), 0u);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The second profile entry is worded after the current colour mode, and follows it the next time the
// page is shown, keeping the selection; the colour-mode line follows too.
TEST_F(SpotPageTest, ProfileWordingFollowsTheColourMode) {
    SetValue("CL_CMODE", "3");
    SetValue("CL_SCCPRF", "1");
    auto sheet = MakeSheet();
    sheet->SetCatalogFlag(1);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const HWND profiles = w.Item(IDC_SPOT_PROFILE);
        EXPECT_EQ(ComboTextUtf8(profiles, 1), "プリンタプロファイルを使用する");
        EXPECT_EQ(Text(w, IDC_SPOT_COLOR_MODE), "選択されているカラーモード：フルカラー2(RGB/CMYK)");
        LeavePage(w);
        sheet->SetColorMode(1);
        w.ClickRow(IDC_SHEET_PAGE_LIST, 0);
        EXPECT_EQ(ComboTextUtf8(profiles, 1), "RGB出力プロファイルを使用する");
        EXPECT_EQ(ComboSelection(profiles), 1);
        EXPECT_EQ(Text(w, IDC_SPOT_COLOR_MODE), "選択されているカラーモード：フルカラー1(RGB/CMYK)");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("CL_SCCPRF"), "1");
}

// The catalogue names registered correction profiles under the key of the colour mode: full colour 1
// and greyscale read one pattern, full colour 2 and 3 another.
TEST_F(SpotPageTest, CatalogueNamesFollowTheColourMode) {
    profiles.Write("Office.cps", "SpotColor3=Proof\nQMPrinterProfile1=Press\n");
    for (const char* mode : {"1", "3"}) {
        SCOPED_TRACE(mode);
        SetValue("CL_CMODE", mode);
        SetValue("CL_SCCPRF", "4");
        auto sheet = MakeSheet();
        sheet->SetCatalogFlag(1);
        sheet->SetProfile("Office", profiles.Path().c_str());
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            const HWND box = w.Item(IDC_SPOT_PROFILE);
            const bool full1 = mode[0] == '1';
            EXPECT_EQ(ComboTextUtf8(box, 4), full1 ? "1-Proof" : "設定ファイル3");
            EXPECT_EQ(ComboTextUtf8(box, 2), full1 ? "設定ファイル1" : "1-Press");
            EXPECT_EQ(ComboSelection(box), 4);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("CL_SCCPRF"), "4");
        sheet.reset();
        DeletePageInfoTable();
    }
}

// In greyscale the page shows only its notice; otherwise its options and the colour-mode line.
TEST_F(SpotPageTest, GreyscaleShowsTheNoticeOnly) {
    for (const char* mode : {"0", "1"}) {
        SCOPED_TRACE(mode);
        SetValue("CL_CMODE", mode);
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            const bool grey = mode[0] == '0';
            EXPECT_EQ(w.IsVisible(IDC_SPOT_GRAYSCALE_NOTICE), grey);
            for (int id : {IDC_SPOT_COLOR_MODE, IDC_SPOT_COMPOSITE, IDC_SPOT_APPLY_CMYK, IDC_SPOT_PROFILE,
                           IDC_SPOT_INTENT, IDC_SPOT_DESCRIPTION})
                EXPECT_EQ(w.IsVisible(id), !grey) << id;
            EXPECT_TRUE(w.IsVisible(IDC_SPOT_RIP_TYPE));
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Both boxes off is a conflict: unticking one while the other is clear offers the other's default.
// OK takes it (and ticks its box when it is 1); Cancel ticks the clicked box again.
TEST_F(SpotPageTest, UntickingIntoTheConflict) {
    struct Case {
        int clicked;
        int answer;
        int compositeShown, cmykShown;
        const char* storedComposite;
        const char* storedCmyk;
    } cases[] = {
        {IDC_SPOT_APPLY_CMYK, IDOK, 1, 0, "1", "0"},
        {IDC_SPOT_APPLY_CMYK, IDCANCEL, 0, 1, "0", "1"},
        {IDC_SPOT_COMPOSITE, IDOK, 0, 1, "0", "1"},
        {IDC_SPOT_COMPOSITE, IDCANCEL, 1, 0, "1", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.clicked) + "/" + std::to_string(c.answer));
        const bool cmykClicked = c.clicked == IDC_SPOT_APPLY_CMYK;
        SetValue("CL_SPOTM", cmykClicked ? "0" : "1");
        SetValue("CL_SCNU", cmykClicked ? "1" : "0");
        auto sheet = MakeSheet();
        const std::size_t before = ui.MessageBoxes().size();
        ui.AnswerMessageBox(c.answer);
        ui.StrictMessageBoxes();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            w.Click(c.clicked);
            EXPECT_EQ(w.Check(IDC_SPOT_COMPOSITE), c.compositeShown);
            EXPECT_EQ(w.Check(IDC_SPOT_APPLY_CMYK), c.cmykShown);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        ASSERT_EQ(ui.MessageBoxes().size(), before + 1);
        EXPECT_NE(ui.MessageBoxes()[before].TextUtf8().find("コンポジット特色補正"), std::string::npos);
        EXPECT_EQ(Value("CL_SPOTM"), c.storedComposite);
        EXPECT_EQ(Value("CL_SCNU"), c.storedCmyk);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Under APPE the CMYK-adjustment box is unavailable and the pair is not checked.
TEST_F(SpotPageTest, NoConflictUnderAppe) {
    SetValue("BS_RIPMODE", "1");
    SetValue("CL_SPOTM", "1");
    SetValue("CL_SCNU", "0");
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SPOT_APPLY_CMYK)));
        w.Click(IDC_SPOT_COMPOSITE);
        EXPECT_EQ(w.Check(IDC_SPOT_COMPOSITE), 0);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_TRUE(ui.MessageBoxes().empty());
    EXPECT_EQ(Value("CL_SPOTM"), "0");
}

// A record that holds both off is caught when the page is left: Cancel keeps the user on the page.
TEST_F(SpotPageTest, LeavingWithBothOffAsks) {
    SetValue("CL_SPOTM", "0");
    SetValue("CL_SCNU", "0");
    auto sheet = MakeSheet();
    ui.AnswerMessageBox(IDCANCEL);
    ui.AnswerMessageBox(IDOK);
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        LeavePage(w);
        EXPECT_EQ(sheet->GetActivePage(), PageOf<CPropColorSpot>(*sheet));
        LeavePage(w);
        EXPECT_NE(sheet->GetActivePage(), PageOf<CPropColorSpot>(*sheet));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(ui.MessageBoxes().size(), 2u);
    EXPECT_EQ(Value("CL_SPOTM"), "1");
    EXPECT_EQ(Value("CL_SCNU"), "0");
}

} // namespace
} // namespace pagetest
