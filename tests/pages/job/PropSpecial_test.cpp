#include "pages/job/PoSpecialDialog.h"
#include "pages/job/PropSpecial.h"
#include "platform/ui/listview.h"
#include "resources/VarnexPages_Special.h"
#include "tests/pages/job/ShippedItems.h"

namespace pagetest {
namespace {

using namespace varnex;
using hv::ui::ScriptedWindow;

constexpr const char* kConflictText = "は同時に指定できません";

class SpecialPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropSpecial>(SheetPageSlot::Special, ShippedItems(35), "特殊ページ");
        SetValue("BUILD_COVER_FRONT", "1");
        SetValue("BUILD_COVER_REVERSE", "1");
    }
    static std::string Shown(ScriptedWindow& w, int combo) { return ComboTextUtf8(w.Item(combo), w.Selection(combo)); }
};

// Record value -> shown entry -> stored value of the print and tray lists and the boxes.
TEST_F(SpecialPageTest, RecordToControlsToRecord) {
    struct Case {
        const char* key;
        const char* value;
        int control;
        const char* shown; // the entry's text, or "1"/"0" for a box
        const char* stored;
    } cases[] = {
        {"BUILD_PFCS_TAG", "2", IDC_SPECIAL_FRONT_PRINT, "外側へ印刷する", "2"},
        {"BUILD_PBCS_TAG", "3", IDC_SPECIAL_BACK_PRINT, "両面に印刷する", "3"},
        {"BUILD_PFCS_TAG", "-1", IDC_SPECIAL_FRONT_PRINT, "", "-1"},
        {"BUILD_COVER_TRAY_F", "3", IDC_SPECIAL_FRONT_TRAY, "トレイ３", "3"},
        {"BUILD_COVER_TRAY_R", "20", IDC_SPECIAL_BACK_TRAY, "ジョブ設定を使用", "20"},
        // A tray the list lacks (automatic, tray 8 on this model) shows the first entry and stores it.
        {"BUILD_COVER_TRAY_F", "0", IDC_SPECIAL_FRONT_TRAY, "ジョブ設定を使用", "20"},
        {"BUILD_COVER_TRAY_R", "9", IDC_SPECIAL_BACK_TRAY, "ジョブ設定を使用", "20"},
        {"BUILD_COVER_FRONT", "0", IDC_SPECIAL_FRONT_COVER, "0", "0"},
        {"BUILD_COVER_REVERSE", "1", IDC_SPECIAL_BACK_COVER, "1", "1"},
        {"BUILD_EXPG", "1", IDC_SPECIAL_SLIP_SHEETS, "1", "1"},
        {"BUILD_EXPG", "0", IDC_SPECIAL_SLIP_SHEETS, "0", "0"},
    };
    CheckRoundTrips(cases, {.shown = [](ScriptedWindow& w, const Case& c) {
                        const bool box = c.control == IDC_SPECIAL_FRONT_COVER || c.control == IDC_SPECIAL_BACK_COVER ||
                                         c.control == IDC_SPECIAL_SLIP_SHEETS;
                        return box ? std::to_string(w.Check(c.control)) : Shown(w, c.control);
                    }});
}

// Tray 8 takes no printing: whatever print choice is shown, 0 is stored.
TEST_F(SpecialPageTest, FrontTrayEightStoresNoPrinting) {
    SetValue("BUILD_PFCS_TAG", "3");
    SetValue("BUILD_COVER_TRAY_F", "9");
    SetValue("BUILD_PBCS_TAG", "2");
    SetValue("BUILD_COVER_TRAY_R", "9");
    auto sheet = MakeSheet(0, 13); // a model with tray 8
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        EXPECT_EQ(Shown(w, IDC_SPECIAL_FRONT_TRAY), "トレイ８");
        EXPECT_EQ(Shown(w, IDC_SPECIAL_FRONT_PRINT), "両面に印刷する");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("BUILD_PFCS_TAG"), "0");
    EXPECT_EQ(Value("BUILD_COVER_TRAY_F"), "9");
    EXPECT_EQ(Value("BUILD_PBCS_TAG"), "0");
}

// With imposition on, ticking the front cover asks; OK turns the imposition off in the record,
// Cancel unticks the box again.
TEST_F(SpecialPageTest, FrontCoverAgainstImposition) {
    SetValue("BUILD_COVER_REVERSE", "0");
    for (const int answer : {IDCANCEL, IDOK}) {
        SetValue("BUILD_COVER_FRONT", "0");
        SetValue("OUT_IMPO", "1");
        SetOptionValueText(&defaults, "0", "OUT_IMPO", 1);
        ui.OnMessageBox(kConflictText, answer);
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](ScriptedWindow& w) {
            w.Click(IDC_SPECIAL_FRONT_COVER);
            EXPECT_EQ(w.Check(IDC_SPECIAL_FRONT_COVER), answer == IDOK ? 1 : 0);
            EXPECT_EQ(Working("OUT_IMPO"), answer == IDOK ? "0" : "1");
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("BUILD_COVER_FRONT"), answer == IDOK ? "1" : "0");
        EXPECT_EQ(Value("OUT_IMPO"), answer == IDOK ? "0" : "1");
    }
    EXPECT_TRUE(ui.AllStepsUsed());
}

// Mixed-size originals are only reported: the box goes back and the page keeps the covers off.
TEST_F(SpecialPageTest, CoversAgainstMixedSizeOriginals) {
    SetValue("BUILD_COVER_FRONT", "0");
    SetValue("BUILD_COVER_REVERSE", "0");
    SetValue("OUT_SMX", "1");
    ui.OnMessageBox("サイズ混在原稿", IDOK);
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        w.Click(IDC_SPECIAL_BACK_COVER);
        EXPECT_EQ(w.Check(IDC_SPECIAL_BACK_COVER), 0);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("BUILD_COVER_REVERSE"), "0");
    EXPECT_EQ(Value("OUT_SMX"), "1");
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].Buttons(), UINT(MB_OK));
}

// Leaving the page with a cover that conflicts with the layout asks; Cancel keeps the page.
TEST_F(SpecialPageTest, LeavingWithAConflictingCoverAsksAgain) {
    SetValue("OUT_BKLP", "1");
    ui.OnMessageBox(kConflictText, IDCANCEL);
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](ScriptedWindow& w) { LeavePage(w); }).Then([&](ScriptedWindow& w) {
        EXPECT_EQ(sheet->GetActivePage(), PageOf<CPropSpecial>(*sheet));
        EXPECT_EQ(w.Check(IDC_SPECIAL_FRONT_COVER), 1);
        EXPECT_EQ(::GetFocus(), w.Item(IDC_SPECIAL_FRONT_COVER));
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
}

// The job window gives the sheet no special-page lists: the box and its button stay off, and the
// option is still loaded and stored.
TEST_F(SpecialPageTest, WithoutTheListsTheSlipSheetsStayOff) {
    SetValue("BUILD_EXPG", "1");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        EXPECT_EQ(w.Check(IDC_SPECIAL_SLIP_SHEETS), 1);
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SPECIAL_SLIP_SHEETS)));
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SPECIAL_SLIP_SHEETS_EDIT)));
        // A refresh from the job window (its panel's server-settings box) keeps it off.
        PageOf<CPropSpecial>(*sheet)->RefreshControlStates();
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SPECIAL_SLIP_SHEETS)));
        PageOf<CPropSpecial>(*sheet)->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SPECIAL_SLIP_SHEETS_EDIT, BN_CLICKED),
                                                  LPARAM(w.Item(IDC_SPECIAL_SLIP_SHEETS_EDIT)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("BUILD_EXPG"), "1");
}

// Stocks: "#属性指定" for a stock with neither name nor tray, "#Tray<n>" for one with a tray only;
// lengths to whole 0.1 mm. Each stock row follows the rules of its stock name: off while its cover is
// off and while its cover comes from a tray of its own (the rows were always on).
TEST_F(SpecialPageTest, CoverStocks) {
    SetValue("BUILD_COVER_REVERSE", "0");
    SetValue("ST_FCTRAY", "3");
    SetValue("ST_FCPPSIZEX", "21.05"); // millimetres in the text: 2105 stored
    // The back cover's stock keeps the record's "not specified" tray (-1): no tray either.
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_SPECIAL_FRONT_STOCK), "#Tray3");
        EXPECT_EQ(w.TextUtf8(IDC_SPECIAL_BACK_STOCK), "#属性指定");
        for (int id : {IDC_SPECIAL_FRONT_STOCK, IDC_SPECIAL_FRONT_STOCK_EDIT, IDC_SPECIAL_BACK_STOCK,
                       IDC_SPECIAL_BACK_STOCK_EDIT})
            EXPECT_FALSE(::IsWindowEnabled(w.Item(id))) << id;
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("ST_FCTRAY"), "3");
    EXPECT_EQ(Value("ST_FCPPSIZEX"), "2100");
    EXPECT_EQ(Value("ST_FCNAME"), "");
    EXPECT_EQ(Value("ST_BCNAME"), "");
}

// A sheet that holds both lists: the button follows the box and opens the editor on the lists.
TEST_F(SpecialPageTest, EditorOnTheSheetsLists) {
    SetValue("BUILD_EXPG", "0");
    std::vector<ddb::SlipSheetRecord> slips;
    std::vector<ddb::ExceptionPageRecord> exceptions(1);
    exceptions[0].Reset();
    exceptions[0].pageRange = "1-10";
    auto sheet = MakeSheet();
    sheet->SetSpecialPageLists(&slips, &exceptions);
    ui.OnDialog(IDD_SPECIAL_EDITOR, [](ScriptedWindow& w) {
        EXPECT_EQ(::SendMessage(w.Item(IDC_SPECIAL_LIST), LVM_GETITEMCOUNT, 0, 0), 1);
        w.ClickToolButton(IDC_SPECIAL_TOOLBAR, IDC_SPECIAL_ADD_EXCEPTION);
        w.Click(IDOK);
    });
    ui.OnDialog(IDD_EXCEPTION_PAGE, [](ScriptedWindow& w) {
        w.SetText(IDC_EXCEPTION_RANGE, "5");
        w.Click(IDOK);
    });
    ui.OnMessageBox(IDS_SPECIAL_EXCEPTION_OVERWRITE, IDYES);
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_SPECIAL_SLIP_SHEETS)));
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SPECIAL_SLIP_SHEETS_EDIT)));
        w.Click(IDC_SPECIAL_SLIP_SHEETS);
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_SPECIAL_SLIP_SHEETS_EDIT)));
        w.Click(IDC_SPECIAL_SLIP_SHEETS_EDIT);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("BUILD_EXPG"), "1");
    ASSERT_EQ(exceptions.size(), 3u);
    EXPECT_EQ(exceptions[1].pageRange.str(), "5");
    EXPECT_TRUE(ui.AllStepsUsed());
}

} // namespace
} // namespace pagetest
