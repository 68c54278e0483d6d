#include "optionmodel/OptionKeyTable.h"
#include "pages/job/PropOutPut.h"
#include "resources/VarnexPages_OutPut.h"
#include "sheet/SheetMessages.h"
#include "tests/pages/job/ShippedItems.h"

#include <string>
#include <vector>

namespace pagetest {
namespace {

using namespace varnex;

class OutPutPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropOutPut>(SheetPageSlot::OutPut, ShippedItems(8), "排出/フィニッシング/両面");
    }
    static std::vector<int> Marks(hv::ui::ScriptedWindow& w, int id) { return ComboImages(w.Item(id)); }
    CPropOutPut* Page(CPrintOptionPropSheet& sheet) { return PageOf<CPropOutPut>(sheet); }
};

// Record value -> what the control shows (a combo box's selection, or an edit's text) -> stored value.
struct ValueCase {
    const char* key;
    const char* recordValue;
    int control;
    const char* shown;
    const char* stored;
};

TEST_F(OutPutPageTest, RecordToControlToRecord) {
    CheckRoundTrips(
        std::vector<ValueCase>{ValueCase{"OUT_FLDN", "0", IDC_OUT_FOLD_COUNT, "1", "1"},
                               ValueCase{"OUT_FLDN", "9", IDC_OUT_FOLD_COUNT, "1", "1"},
                               ValueCase{"OUT_FLDN", "4", IDC_OUT_FOLD_COUNT, "4", "4"},
                               ValueCase{"OUT_OFSTUT", "0", IDC_OUT_OFFSET_UNIT, "1", "1"},
                               ValueCase{"OUT_OFSTUT", "10000", IDC_OUT_OFFSET_UNIT, "1", "1"},
                               ValueCase{"OUT_OFSTUT", "250", IDC_OUT_OFFSET_UNIT, "250", "250"},
                               ValueCase{"OUT_BOTH", "4", IDC_OUT_DUPLEX, "4", "4"},
                               ValueCase{"OUT_BOTH", "9", IDC_OUT_DUPLEX, "-1", "-1"},
                               ValueCase{"OUT_FACE", "1", IDC_OUT_FACE, "1", "1"},
                               ValueCase{"OUT_TRAY", "22", IDC_OUT_TRAY, "4", "22"},
                               ValueCase{"OUT_TRAY", "5", IDC_OUT_TRAY, "0", "2"},
                               ValueCase{"OUT_OFST", "2", IDC_OUT_OFFSET, "2", "2"},
                               ValueCase{"OUT_STPL", "36", IDC_OUT_STAPLE, "16", "36"},
                               ValueCase{"OUT_STPL", "31", IDC_OUT_STAPLE, "11", "31"},
                               ValueCase{"OUT_STPL", "20", IDC_OUT_STAPLE, "0", "0"}, // not offered to model type 20
                               ValueCase{"OUT_PNCH", "10", IDC_OUT_PUNCH, "7", "10"},
                               ValueCase{"OUT_PNCH", "13", IDC_OUT_PUNCH, "5", "13"},
                               ValueCase{"OUT_PNCHL", "2", IDC_OUT_PUNCH_HOLES, "2", "2"},
                               ValueCase{"OUT_FOLD", "12", IDC_OUT_FOLD, "8", "12"},
                               ValueCase{"OUT_FOLD", "1", IDC_OUT_FOLD, "0", "0"}, // not offered to model type 20
                               ValueCase{"OUT_DFAS", "5", IDC_OUT_EXT_FINISHER, "4", "5"},
                               ValueCase{"OUT_DFAS", "0", IDC_OUT_EXT_FINISHER, "0", "1"},
                               ValueCase{"OUT_SQFS", "3", IDC_OUT_SQUARE_STRENGTH, "3", "3"}});
}

// The finished size, held in 0.01 mm: a size outside 119.7-226.6 mm (or none) shows 202.00 mm.
TEST_F(OutPutPageTest, FinishedSizeShowsMillimetresAndFallsBackTo202) {
    struct Case {
        long stored;
        const char* shown;
        const char* typed;
        long result;
    } cases[] = {{10000, "202.00", nullptr, 20200}, {-1, "202.00", nullptr, 20200},
                 {15055, "150.55", nullptr, 15055}, {11970, "119.70", nullptr, 11970},
                 {22661, "202.00", nullptr, 20200}, {20200, "202.00", "226.6", 22660}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ddb::SetOptionNumber(record, *ddb::FindOptionKey("OUT_TRMF"), c.stored);
        SetValue("OUT_STPL", "9");
        SetValue("OUT_TRM", "1");
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.TextUtf8(IDC_OUT_TRIM_SIZE), c.shown);
            if (c.typed)
                w.SetText(IDC_OUT_TRIM_SIZE, c.typed);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(long(ddb::GetOptionNumber(record, *ddb::FindOptionKey("OUT_TRMF"))), c.result);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The duplex list has its two extra entries, and the punch list its portrait punches, only for a
// record that holds one of them when the page is first shown.
TEST_F(OutPutPageTest, ListsWidenForTheValuesTheRecordHolds) {
    struct Case {
        const char* duplex;
        const char* punch;
        int duplexCount;
        int punchCount;
    } cases[] = {{"3", "11", 5, 10}, {"1", "1", 3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duplex);
        SetValue("OUT_BOTH", c.duplex);
        SetValue("OUT_PNCH", c.punch);
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.ItemCount(IDC_OUT_DUPLEX), c.duplexCount);
            EXPECT_EQ(w.ItemCount(IDC_OUT_PUNCH), c.punchCount);
            EXPECT_EQ(w.ItemCount(IDC_OUT_STAPLE), 18);
            EXPECT_EQ(w.ItemCount(IDC_OUT_FOLD), 9);
            EXPECT_EQ(w.ItemCount(IDC_OUT_TRAY), 5);
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The rules of the page's keys follow each change at once.
TEST_F(OutPutPageTest, DependentControlsFollowFoldStapleTrayAndOffset) {
    SetValue("OUT_STPL", "0");
    SetValue("OUT_PNCH", "0");
    SetValue("OUT_FOLD", "0");
    SetValue("OUT_TRAY", "2");
    SetValue("OUT_OFST", "0");
    SetValue("OUT_TRM", "1");
    SetValue("OUT_SQF", "1");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        struct Case {
            int foldIndex; // 3 "内三折り(内側に印字)", 1 "二つ折り" (11); 0 "しない"
            bool count, trim, square, face, reverse;
        } cases[] = {{3, false, false, false, false, false},
                     {1, true, true, true, true, true},
                     {0, false, false, false, true, true}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.foldIndex);
            w.Select(IDC_OUT_FOLD, c.foldIndex);
            EXPECT_EQ(w.IsEnabled(IDC_OUT_FOLD_COUNT), c.count);
            EXPECT_EQ(w.IsEnabled(IDC_OUT_TRIM), c.trim);
            EXPECT_EQ(w.IsEnabled(IDC_OUT_TRIM_SIZE), c.trim);
            EXPECT_EQ(w.IsEnabled(IDC_OUT_SQUARE_BACK), c.square);
            EXPECT_EQ(w.IsEnabled(IDC_OUT_SQUARE_STRENGTH), c.square);
            EXPECT_EQ(w.IsEnabled(IDC_OUT_FACE), c.face);
            EXPECT_EQ(w.IsEnabled(IDC_OUT_REVERSE), c.reverse);
        }
        // Saddle stitch opens trimming and square back and closes the face and reverse order.
        w.Select(IDC_OUT_STAPLE, 10); // 30 "中とじ(開始面が内側)"
        EXPECT_TRUE(w.IsEnabled(IDC_OUT_TRIM));
        EXPECT_FALSE(w.IsEnabled(IDC_OUT_FACE));
        EXPECT_FALSE(w.IsEnabled(IDC_OUT_REVERSE));

        EXPECT_FALSE(w.IsEnabled(IDC_OUT_EXT_FINISHER)) << "automatic tray";
        w.Select(IDC_OUT_TRAY, 1); // 17
        EXPECT_TRUE(w.IsEnabled(IDC_OUT_EXT_FINISHER));
        EXPECT_FALSE(w.IsEnabled(IDC_OUT_OFFSET_UNIT));
        w.Select(IDC_OUT_OFFSET, 1);
        EXPECT_TRUE(w.IsEnabled(IDC_OUT_OFFSET_UNIT));
        w.SetText(IDC_OUT_OFFSET_UNIT, "0");
        w.Select(IDC_OUT_OFFSET, 2);
        EXPECT_FALSE(w.IsEnabled(IDC_OUT_OFFSET_UNIT));
        w.Click(IDOK); // the unit is not checked while it is disabled
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_STPL"), "30");
    EXPECT_EQ(Value("OUT_TRAY"), "17");
    EXPECT_EQ(Value("OUT_OFST"), "2");
}

// Values a user cannot leave the page with: the message names the range, the edit gets the focus.
TEST_F(OutPutPageTest, InvalidNumbersKeepTheUserOnThePage) {
    SetValue("OUT_OFST", "1");
    SetValue("OUT_STPL", "9");
    SetValue("OUT_FOLD", "0");
    SetValue("OUT_TRM", "1");
    struct Case {
        int control;
        const char* text;
        const char* message;
    } cases[] = {
        {IDC_OUT_OFFSET_UNIT, "0", "単位は1～9999を指定してください。"},
        {IDC_OUT_TRIM_SIZE, "", "仕上がりサイズは119.70mm～226.60mmを指定してください。"},
        {IDC_OUT_TRIM_SIZE, "300", "仕上がりサイズは119.70mm～226.60mmを指定してください。"},
    };
    ui.StrictMessageBoxes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto sheet = MakeSheet();
        CPropOutPut* page = nullptr;
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
              page = Page(*sheet);
              w.SetText(c.control, c.text);
              ui.AnswerMessageBox(IDOK);
              LeavePage(w);
          }).Then([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(sheet->GetActivePage(), page);
            ASSERT_FALSE(ui.MessageBoxes().empty());
            EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), c.message);
            EXPECT_EQ(ui.MessageBoxes().back().Icon(), UINT(MB_ICONSTOP));
            EXPECT_EQ(::GetFocus(), w.Item(c.control));
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        sheet.reset();
        DeletePageInfoTable();
    }
}

// A catalogue that knows the finishers: choices whose unit is missing carry the warning mark.
TEST_F(OutPutPageTest, CatalogueMarksWhatIsNotInstalled) {
    auto sheet = MakeSheet();
    UseCatalog(*sheet, "HasOption_HVStaple=false\nHasOption_HVPunch=true\nHasOption_CHFinisher=true\n");
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const std::vector<int> staples = Marks(w, IDC_OUT_STAPLE);
        ASSERT_EQ(staples.size(), 18u);
        EXPECT_EQ(staples[0], -1) << "しない";
        for (std::size_t i = 1; i < staples.size(); ++i)
            EXPECT_EQ(staples[i], 0) << i;
        EXPECT_EQ(Marks(w, IDC_OUT_PUNCH), std::vector<int>(6, -1));
        // Trays 2, 17, 18, 21, 22: inner and side trays missing, the finisher reported.
        EXPECT_EQ(Marks(w, IDC_OUT_TRAY), (std::vector<int>{-1, 0, 0, -1, -1}));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

TEST_F(OutPutPageTest, NoCatalogueNoMarks) {
    auto sheet = MakeSheet();
    sheet->SetCatalogFlag(1); // no profile chosen: the catalogue cannot be read
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        for (int id : {IDC_OUT_STAPLE, IDC_OUT_PUNCH, IDC_OUT_FOLD, IDC_OUT_TRAY})
            for (int mark : Marks(w, id))
                EXPECT_EQ(mark, -1) << id;
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// A new catalogue refills the finishing lists in place: the marks follow it, the selected position stays.
TEST_F(OutPutPageTest, CatalogueRefreshKeepsThePositions) {
    SetValue("OUT_STPL", "3");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(Marks(w, IDC_OUT_STAPLE), std::vector<int>(18, -1));
        UseCatalog(*sheet, "HasOption_HVStaple=false\n");
        Page(*sheet)->SendMessage(WM_OPTPAGE_PRINTERCHANGED);
        EXPECT_EQ(Marks(w, IDC_OUT_STAPLE)[3], 0);
        EXPECT_EQ(w.Selection(IDC_OUT_STAPLE), 3);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_STPL"), "3");
}

class FinishingConflictTest : public OutPutPageTest {
protected:
    void SetUp() override {
        OutPutPageTest::SetUp();
        SetValue("OUT_STPL", "0");
        SetValue("OUT_PNCH", "0");
        SetValue("OUT_FOLD", "0");
        SetValue("OUT_BOTH", "0");
        SetValue("OUT_PNCHL", "0");
        ui.StrictMessageBoxes();
    }
    // Staple, punch and fold values shown.
    static std::vector<std::string> Shown(hv::ui::ScriptedWindow& w) {
        return {ComboTextUtf8(w.Item(IDC_OUT_STAPLE), w.Selection(IDC_OUT_STAPLE)),
                ComboTextUtf8(w.Item(IDC_OUT_PUNCH), w.Selection(IDC_OUT_PUNCH)),
                ComboTextUtf8(w.Item(IDC_OUT_FOLD), w.Selection(IDC_OUT_FOLD))};
    }
};

// The changed box keeps its choice, the other one of the pair is offered its first entry.
TEST_F(FinishingConflictTest, TheOtherOptionOfAPairIsReset) {
    SetValue("OUT_STPL", "1");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = Page(*sheet);
        w.Select(IDC_OUT_FOLD, 7); // "Z 折り（左とじ/下とじ）" goes with a top-left staple
        EXPECT_TRUE(ui.MessageBoxes().empty());
        EXPECT_EQ(page->GetPreviewLayers(), (std::vector<int>{16080, 16113, 16158}));

        ui.AnswerMessageBox(IDOK);
        w.Select(IDC_OUT_FOLD, 1); // "二つ折り" (11)
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(),
                  "ホチキス「左上１ヵ所」と紙折り「二つ折り」を同時に指定できません。\n"
                  "ホチキス「左上１ヵ所」を「しない」に変更しますか？");
        EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONEXCLAMATION));
        EXPECT_EQ(Shown(w), (std::vector<std::string>{"しない", "しない", "二つ折り"}));
        EXPECT_EQ(page->GetPreviewLayers(), (std::vector<int>{16080, 16108}));

        ui.AnswerMessageBox(IDOK);
        w.Select(IDC_OUT_STAPLE, 1); // the staple changed: the fold goes
        EXPECT_EQ(ui.MessageBoxes()[1].TextUtf8(),
                  "ホチキス「左上１ヵ所」と紙折り「二つ折り」を同時に指定できません。\n"
                  "紙折り「二つ折り」を「しない」に変更しますか？");
        EXPECT_EQ(Shown(w), (std::vector<std::string>{"左上１ヵ所", "しない", "しない"}));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_STPL"), "1");
    EXPECT_EQ(Value("OUT_FOLD"), "0");
}

// A half fold against both a staple and a punch: the punch goes in the first test, the staple in the
// second, the message names the last; Cancel puts all three back.
TEST_F(FinishingConflictTest, OneQuestionForSeveralPairsAndCancelRestoresAll) {
    SetValue("OUT_STPL", "1");
    SetValue("OUT_PNCH", "1");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = Page(*sheet);
        ui.AnswerMessageBox(IDCANCEL);
        w.Select(IDC_OUT_FOLD, 2); // "内三折り(内側に印字)"
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(),
                  "ホチキス「左上１ヵ所」と紙折り「内三折り(内側に印字)」を同時に指定できません。\n"
                  "ホチキス「左上１ヵ所」を「しない」に変更しますか？");
        EXPECT_EQ(Shown(w), (std::vector<std::string>{"左上１ヵ所", "左", "しない"}));
        EXPECT_EQ(page->GetPreviewLayers(), (std::vector<int>{16080, 16112, 16132, 16127}));
        EXPECT_FALSE(page->IsConflictNoticeShown());

        ui.AnswerMessageBox(IDOK);
        w.Select(IDC_OUT_FOLD, 2);
        EXPECT_EQ(Shown(w), (std::vector<std::string>{"しない", "しない", "内三折り(内側に印字)"}));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_STPL"), "0");
    EXPECT_EQ(Value("OUT_PNCH"), "0");
    EXPECT_EQ(Value("OUT_FOLD"), "3");
}

// A portrait punch of an older job goes with no fold but the flat ones: choosing a Z-fold offers to
// drop the punch (the picture never draws a portrait punch over a fold).
TEST_F(FinishingConflictTest, PortraitPunchGoesWithNoFold) {
    SetValue("OUT_PNCH", "9");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = Page(*sheet);
        EXPECT_EQ(page->GetPreviewLayers(), (std::vector<int>{16080, 16112, 16127}));
        ui.AnswerMessageBox(IDOK);
        w.Select(IDC_OUT_FOLD, 7); // Z-fold 8
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(Shown(w)[1], "しない");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_PNCH"), "0");
    EXPECT_EQ(Value("OUT_FOLD"), "8");
}

// A staple against the imposition's finishing: Cancel puts the previous staple back and leaves the
// picture as it was; OK takes the offered finishing of the imposition.
TEST_F(FinishingConflictTest, StapleAgainstTheLayoutFinishing) {
    SetValue("OUT_IMPO", "1");
    SetValue("OUT_IMFN", "1");
    SetOptionValueText(&defaults, "0", "OUT_IMFN", 1);
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = Page(*sheet);
        const std::vector<int> before = page->GetPreviewLayers();
        ui.AnswerMessageBox(IDCANCEL);
        w.Select(IDC_OUT_STAPLE, 1);
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(w.Selection(IDC_OUT_STAPLE), 0);
        EXPECT_EQ(page->GetPendingFocus(), int(IDC_OUT_STAPLE));
        EXPECT_EQ(page->GetPreviewLayers(), before);
        EXPECT_EQ(Working("OUT_IMFN"), "1");

        ui.AnswerMessageBox(IDOK);
        w.Select(IDC_OUT_STAPLE, 1);
        EXPECT_EQ(w.Selection(IDC_OUT_STAPLE), 1);
        EXPECT_EQ(Working("OUT_IMFN"), "0");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_STPL"), "1");
}

// A record that already holds an impossible combination shows the notice and the impossible layer.
TEST_F(FinishingConflictTest, LoadedImpossibleCombinationShowsTheNotice) {
    SetValue("OUT_STPL", "9");
    SetValue("OUT_PNCH", "3");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = Page(*sheet);
        EXPECT_TRUE(page->IsConflictNoticeShown());
        EXPECT_EQ(page->GetPreviewLayers(), (std::vector<int>{16080, 16201}));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

class OutPutDuplexTest : public OutPutPageTest {
protected:
    void SetUp() override {
        OutPutPageTest::SetUp();
        SetValue("OUT_BOTH", "0");
        SetValue("PG_PTYPE", "3");
        SetValue("PG_MTWT", "5");
        SetOptionValueText(&defaults, "0", "PG_PTYPE", 1);
        SetOptionValueText(&defaults, "2", "PG_MTWT", 1);
        ui.StrictMessageBoxes();
    }
};

// Duplex against the front paper, as on the spool page: Cancel puts the previous entry back.
TEST_F(OutPutDuplexTest, ChoosingDuplexAsksAboutThePaper) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = Page(*sheet);
        ui.AnswerMessageBox(IDCANCEL);
        w.Select(IDC_OUT_DUPLEX, 1);
        EXPECT_EQ(w.Selection(IDC_OUT_DUPLEX), 0);
        EXPECT_EQ(page->GetPendingFocus(), int(IDC_OUT_DUPLEX));
        ui.AnswerMessageBox(IDOK);
        w.Select(IDC_OUT_DUPLEX, 1);
        EXPECT_EQ(Working("PG_PTYPE"), "0");
        EXPECT_EQ(Working("PG_MTWT"), "2");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_BOTH"), "1");
}

} // namespace
} // namespace pagetest
