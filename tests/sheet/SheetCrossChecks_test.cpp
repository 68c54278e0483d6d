// The sheet's checks across pages, on the fixture sheet whose layout family stands in front.

#include "tests/sheet/PageTestKit.h"
#include "tests/sheet/SheetFixture.h"

#include <cstdlib>

namespace {

using sheettest::SheetTest;

// Values go in and out of the record as decimal text under quantity 1.
class SheetCrossChecks : public SheetTest {
protected:
    void Set(const char* key, int value) {
        SetOptionValueText(&record, CString(std::to_string(value).c_str()), key, 1);
    }
    int Get(const char* key) const { return std::atoi(GetOptionValueText(&record, key)); }
};

TEST_F(SheetCrossChecks, CountingTheFunctionsThatExcludeEachOther) {
    auto sheet = MakeSheet(0);
    const struct {
        std::vector<std::pair<const char*, int>> values;
        int layoutMask;
        BOOL layoutAnswer;
        int divisionMask;
        BOOL divisionAnswer;
        int rangeMask;
        BOOL rangeAnswer;
    } cases[] = {
        {{}, 0, TRUE, 0, TRUE, 0, TRUE},
        {{{"OUT_BKLP", 1}, {"OUT_IMPO", 1}}, 5, FALSE, 5, FALSE, 0, TRUE},
        {{{"OUT_IMPO", 1}, {"PG_RECDV", 1}}, 4, TRUE, 68, TRUE, 0, TRUE},
        // Offset output takes the place of imposition beside record division.
        {{{"OUT_IMPO", 1}, {"PG_RECDV", 2}, {"OUT_IMOF", 1}}, 4, TRUE, 192, FALSE, 0, TRUE},
        {{{"PG_RANGE", 2}, {"OUT_IMSR", 1}}, 0, TRUE, 0, TRUE, 40, TRUE},
        {{{"PG_RECSPC", 1}, {"PG_RANGE", 3}}, 0, TRUE, 0, TRUE, 24, FALSE},
    };
    for (const auto& c : cases) {
        // The record is reset for each case, so no values carry over from the case before.
        record = ddb::CPrintOption();
        for (const auto& [key, value] : c.values)
            Set(key, value);
        int layout = 0, division = 0, range = 0;
        EXPECT_EQ(sheet->CountLayoutFlags(&record, &layout), c.layoutAnswer) << c.layoutMask;
        EXPECT_EQ(layout, c.layoutMask);
        EXPECT_EQ(sheet->CountRecordDivisionFlags(&record, &division), c.divisionAnswer) << c.divisionMask;
        EXPECT_EQ(division, c.divisionMask);
        EXPECT_EQ(sheet->CountPageRangeFlags(&record, &range), c.rangeAnswer) << c.rangeMask;
        EXPECT_EQ(range, c.rangeMask);
    }
    int mask = 0;
    // A null record answers FALSE.
    EXPECT_FALSE(sheet->CountLayoutFlags(nullptr, &mask));
}

TEST_F(SheetCrossChecks, BookletBesideImpositionTurnsImpositionOffOnOk) {
    auto sheet = MakeSheet(0);
    Set("OUT_BKLP", 1);
    Set("OUT_IMPO", 1);
    // The OK answer is queued before the call that shows the message box.
    ui.AnswerMessageBox(IDOK);
    EXPECT_TRUE(sheet->ResolveLayoutConflict(&record));
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(),
              "小冊子と面付けを同時に指定できません、面付けを「しない」に変更しますか？");
    EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONEXCLAMATION));
    EXPECT_EQ(Get("OUT_IMPO"), 0);
    EXPECT_EQ(Get("OUT_BKLP"), 1);
    // Page 29 is the fixture's imposition page, so the change visits it; page 17, the repeat page,
    // stays unvisited.
    EXPECT_TRUE(sheet->GetPage(29)->IsPageVisited());
    EXPECT_FALSE(sheet->GetPage(17)->IsPageVisited());

    // Cancel leaves the record as it was.
    Set("OUT_IMPO", 1);
    ui.AnswerMessageBox(IDCANCEL);
    EXPECT_FALSE(sheet->ResolveLayoutConflict(&record));
    EXPECT_EQ(Get("OUT_IMPO"), 1);
}

TEST_F(SheetCrossChecks, CancelInTheRecordDivisionCheckStopsAtTheFirstConflict) {
    auto sheet = MakeSheet(0);
    Set("PG_RECDV", 1);
    Set("OUT_BKLP", 1);
    Set("RPT_RPTP", 1);
    // The first box, for record division, is answered OK, and the second is cancelled. This stops
    // the check after two boxes.
    ui.AnswerMessageBox(IDOK);
    ui.AnswerMessageBox(IDCANCEL);
    EXPECT_FALSE(sheet->ResolveRecordDivisionConflict(&record, 36, 17000));
    EXPECT_EQ(ui.MessageBoxes().size(), 2u);
    // The first conflict (record division itself, on page 3) was turned off; booklet and repeat stay.
    EXPECT_EQ(Get("PG_RECDV"), 0);
    EXPECT_TRUE(sheet->GetPage(3)->IsPageVisited());
    EXPECT_EQ(Get("OUT_BKLP"), 1);
    EXPECT_EQ(Get("RPT_RPTP"), 1);
    // Without record division there is nothing to resolve.
    EXPECT_TRUE(sheet->ResolveRecordDivisionConflict(&record, 36, 17000));
    EXPECT_EQ(ui.MessageBoxes().size(), 2u);
}

TEST_F(SheetCrossChecks, DuplexTestsWithoutThePaperPageAnswerNo) {
    auto sheet = MakeSheet(0);
    Set("OUT_BOTH", 1);
    Set("PG_PTYPE", 4);
    // No page on the fixture sheet has controls 16583 or 17051, so each query answers FALSE, even
    // with a null record.
    EXPECT_FALSE(sheet->IsPaperTypeDuplexAllowed(&record, 0));
    EXPECT_FALSE(sheet->IsPaperWeightDuplexAllowed(&record, 0));
    EXPECT_FALSE(sheet->IsPaperTypeDuplexAllowed(nullptr, 0));
    EXPECT_FALSE(sheet->IsDuplexPaperTypeAllowed(0, -1));
    EXPECT_FALSE(sheet->IsPageControlEnabled(16583, 38));
}

// A paper page with the two controls the duplex tests ask about.
class CPaperTestPage : public CPrintOptionPropPage {
public:
    // The page binds nothing itself; the item rows given to UsePage tie 16583 to PG_PTYPE and
    // 17051 to PG_MTWT.
    CPaperTestPage() : CPrintOptionPropPage(&Template()) {}
    static const hv::DialogTemplate& Template() {
        static const hv::DialogTemplate t = {
            16058,
            "用紙設定",
            WS_CHILD | DS_CONTROL,
            0,
            0,
            295,
            239,
            "ＭＳ Ｐゴシック",
            9,
            {{16583, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 10, 60, 12},
             {17051, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 30, 60, 12}}};
        return t;
    }
};

class DuplexChecks : public pagetest::PageTest {};

TEST_F(DuplexChecks, PaperTypeAndWeightRefuseDuplexOnlyWhileTheirControlIsEnabled) {
    UsePage<CPaperTestPage>(SheetPageSlot::PaperSetting,
                            {pagetest::Item(16583, "PG_PTYPE"), pagetest::Item(17051, "PG_MTWT")});
    auto sheet = MakeSheet();
    // The checks run while the sheet is open, so the page controls exist and their enabled state
    // is real.
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        ddb::CPrintOption r;
        auto set = [&r](const char* key, int value) {
            SetOptionValueText(&r, CString(std::to_string(value).c_str()), key, 1);
        };
        set("OUT_BOTH", 1);
        set("PG_PTYPE", 4);
        // With duplex on, paper type 4 is refused.
        EXPECT_FALSE(sheet->IsPaperTypeDuplexAllowed(&r, 0));
        set("PG_PTYPE", 34);
        set("PG_MTWT", 2);
        // Type 34 with weight 2 is allowed, weight 3 is refused, and duplex set to 0 allows it
        // again.
        EXPECT_TRUE(sheet->IsPaperWeightDuplexAllowed(&r, 0));
        set("PG_MTWT", 3);
        EXPECT_FALSE(sheet->IsPaperWeightDuplexAllowed(&r, 0));
        set("OUT_BOTH", 0);
        EXPECT_TRUE(sheet->IsPaperWeightDuplexAllowed(&r, 0));
        set("OUT_BOTH", 2);
        // A control the page has disabled leaves the choice to the page.
        ::EnableWindow(w.Item(17051), FALSE);
        EXPECT_TRUE(sheet->IsPaperWeightDuplexAllowed(&r, 0));
        set("PG_PTYPE", 4);
        ::EnableWindow(w.Item(16583), FALSE);
        EXPECT_TRUE(sheet->IsPaperTypeDuplexAllowed(&r, 0));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
    // This confirms the scripted callback ran.
    EXPECT_TRUE(ui.AllStepsUsed());
}

} // namespace
