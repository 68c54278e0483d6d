#include "tests/sheet/SamplePage.h"

#include <cmath>

namespace pagetest {
namespace {

class PageBaseTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CSamplePage>(SheetPageSlot::Spool, SampleItems());
        SetValue("OUT_PRPS", "1"); // the position shift is only available with a print position
    }
};

// Each kind of binding loads what the record holds and stores what the user typed.
TEST_F(PageBaseTest, BindingsRoundTripEveryControlKind) {
    SetValue("PG_RTEXT", "old");
    SetValue("PG_NUMBR", "2");
    SetValue("OUT_PAGI", "1");
    SetValue("OUT_PGSTNUM", "5");
    SetValue("OUT_PPSW", "12.50"); // the option text is in millimetres
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(kTitle), "old");
        EXPECT_EQ(w.TextUtf8(kCopies), "2");
        EXPECT_EQ(w.Check(kPagination), 1);
        EXPECT_EQ(w.TextUtf8(kStartNumber), "5");
        EXPECT_EQ(std::stod(w.TextUtf8(kTrim)), 12.5);
        w.SetText(kTitle, "新しい");
        w.SetText(kCopies, "7");
        w.SetText(kStartNumber, "9");
        w.SetText(kTrim, "3.25");
        w.SetCheck(kPagination, 0);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("PG_RTEXT"), cp932::FromUtf8("新しい"));
    EXPECT_EQ(Value("PG_NUMBR"), "7");
    EXPECT_EQ(Value("OUT_PAGI"), "0");
    EXPECT_EQ(Value("OUT_PGSTNUM"), "9");
    EXPECT_EQ(Value("OUT_PPSW"), "325");
}

// A radio group (checked index = value) and a box beside a code list (index <-> code): what a record
// value shows and what comes back when the user touches nothing.
struct ListCase {
    const char* spopt;     // SP_SPOPT: radio group, -1 shows the first
    int checked;           // the radio shown checked; -1 none
    const char* impgs;     // OUT_IMPGS: codes 10, 20, 30, no selection stored as -1
    int selected;          // the entry shown; -1 none
    const char* spoptBack; // stored on OK
    const char* impgsBack;
};

TEST_F(PageBaseTest, RadioGroupAndCodeListShowAndStoreTheRecord) {
    const ListCase cases[] = {
        {"1", 1, "20", 1, "1", "20"},    // in the list
        {"0", 0, "30", 2, "0", "30"},    // first radio, last entry
        {"-1", 0, "-1", -1, "0", "-1"},  // not specified: the first radio; no entry, stored as -1
        {"7", -1, "25", -1, "-1", "-1"}, // outside: nothing shown, -1 stored
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(std::string(c.spopt) + " " + c.impgs);
        SetValue("PG_NUMBR", "1");
        SetValue("SP_SPOPT", c.spopt);
        SetValue("OUT_IMPGS", c.impgs);
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            const int radios[] = {kStoreNone, kStoreAfterPrint, kStoreOnly};
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(w.Check(radios[i]), i == c.checked ? 1 : 0) << i;
            EXPECT_EQ(::SendMessage(w.Item(kFile), CB_GETCOUNT, 0, 0), 3);
            EXPECT_EQ(::SendMessage(w.Item(kFile), CB_GETCURSEL, 0, 0), c.selected);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("SP_SPOPT"), c.spoptBack);
        EXPECT_EQ(Value("OUT_IMPGS"), c.impgsBack);
        DeletePageInfoTable();
        hv::ui::ResetWindowTableForTesting();
    }
}

TEST_F(PageBaseTest, RadioGroupAndCodeListStoreTheUsersChoice) {
    SetValue("PG_NUMBR", "1");
    SetValue("SP_SPOPT", "0");
    SetValue("OUT_IMPGS", "-1");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.Click(kStoreOnly);
        w.Select(kFile, 0);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("SP_SPOPT"), "2");
    EXPECT_EQ(Value("OUT_IMPGS"), "10");
}

// The rules of a value outside the list, for both kinds, without a window.
TEST(OptionBindingRules, IndexOfValueAndValueOfIndex) {
    static const std::vector<int> codes = {10, 20, 30};
    static const std::vector<int> none;
    struct Case {
        OptionBindKind kind;
        OutOfList rule;
        const std::vector<int>* codes;
        int value, index;   // the record value and the index it shows
        int chosen, stored; // an index and the value it stores
    };
    const Case cases[] = {
        {OptionBindKind::CodeList, OutOfList::First, &codes, 20, 1, 2, 30},
        {OptionBindKind::CodeList, OutOfList::First, &codes, 25, 0, -1, 10},
        {OptionBindKind::CodeList, OutOfList::First, &codes, -1, 0, 3, 10},
        {OptionBindKind::CodeList, OutOfList::First, &none, 5, 0, 0, 0},
        {OptionBindKind::CodeList, OutOfList::FirstOrUnset, &codes, 25, 0, 7, 10},
        {OptionBindKind::CodeList, OutOfList::FirstOrUnset, &none, 5, 0, 0, -1},
        {OptionBindKind::CodeList, OutOfList::FirstOrUnset, &none, -1, 0, -1, -1},
        {OptionBindKind::CodeList, OutOfList::Unselected, &codes, 25, -1, -1, -1},
        {OptionBindKind::CodeList, OutOfList::Unselected, &codes, -1, -1, 0, 10},
        {OptionBindKind::CodeList, OutOfList::UnsetAsFirst, &codes, -1, 0, -1, -1},
        {OptionBindKind::CodeList, OutOfList::UnsetAsFirst, &codes, 25, -1, 3, -1},
        {OptionBindKind::CodeList, OutOfList::UnselectedStoresFirst, &codes, 25, -1, -1, 10},
        {OptionBindKind::CodeList, OutOfList::UnselectedStoresFirst, &none, 5, -1, -1, 0},
        {OptionBindKind::Radio, OutOfList::First, nullptr, -1, 0, -1, 0},
        {OptionBindKind::Radio, OutOfList::First, nullptr, 2, 2, 2, 2},
        {OptionBindKind::Radio, OutOfList::Unselected, nullptr, -1, -1, -1, -1},
        {OptionBindKind::Radio, OutOfList::UnsetAsFirst, nullptr, -1, 0, -1, -1},
        {OptionBindKind::Radio, OutOfList::UnsetAsFirst, nullptr, -3, -1, 1, 1},
    };
    for (const Case& c : cases) {
        OptionBinding binding;
        binding.kind = c.kind;
        binding.rule = c.rule;
        binding.codes = c.codes;
        SCOPED_TRACE(std::to_string(int(c.kind)) + "/" + std::to_string(int(c.rule)) + "/" + std::to_string(c.value));
        EXPECT_EQ(binding.IndexOfValue(c.value), c.index);
        EXPECT_EQ(binding.ValueOfIndex(c.chosen), c.stored);
    }
}

// A bound edit limited to its field shows and stores the loaded text cut to the limit.
TEST_F(PageBaseTest, LimitedEditCutsTheLoadedText) {
    SetValue("PG_NUMBR", "1");
    SetValue("PG_RTEXT", "0123456789ABCDEF");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(kTitle), "0123456789");
        EXPECT_EQ(::SendMessage(w.Item(kTitle), EM_GETLIMITTEXT, 0, 0), kTitleLimit);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("PG_RTEXT"), "0123456789");
}

// A refused page keeps the user on it with the input still shown, and names the control at fault.
TEST_F(PageBaseTest, RefusedLeaveKeepsThePageAndItsInput) {
    SetValue("PG_NUMBR", "2");
    auto sheet = MakeSheet();
    CSamplePage* page = nullptr;
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          page = PageOf<CSamplePage>(*sheet);
          w.SetText(kCopies, "0");
          LeavePage(w);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(sheet->GetActivePage(), page);
        EXPECT_EQ(w.TextUtf8(kCopies), "0");
        EXPECT_EQ(::GetFocus(), w.Item(kCopies));
        EXPECT_EQ(Working("PG_NUMBR"), "2");
        EXPECT_EQ(page->SendMessage(WM_OPTPAGE_VALIDATE), 0);
        EXPECT_FALSE(page->IsPageVisited());
        w.SetText(kCopies, "4");
        EXPECT_EQ(page->SendMessage(WM_OPTPAGE_VALIDATE), 1);
        EXPECT_EQ(Working("PG_NUMBR"), "4");
        EXPECT_TRUE(page->IsPageVisited());
        LeavePage(w);
        EXPECT_NE(sheet->GetActivePage(), page);
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    EXPECT_EQ(Value("PG_NUMBR"), "2") << "cancel leaves the caller's record alone";
}

// Items: availability judged on what the controls show, show state 2, rules, unit labels.
TEST_F(PageBaseTest, ItemsDriveEnabledAndShownStates) {
    SetValue("PG_NUMBR", "1");
    SetValue("OUT_PAGI", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CSamplePage>(*sheet);
        EXPECT_FALSE(::IsWindowEnabled(w.Item(kStartNumber))) << "pagination off";
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page->m_hWnd, kPaginationNote)));
        EXPECT_FALSE(::IsWindowEnabled(w.Item(kFixed)));
        EXPECT_FALSE(page->IsLayoutPending());
        w.SetCheck(kPagination, 1);
        page->RefreshControlStates();
        EXPECT_TRUE(::IsWindowEnabled(w.Item(kStartNumber))) << "judged on the ticked box, before any store";
        EXPECT_FALSE(::IsWindowEnabled(w.Item(kFixed)));
        page->SendMessage(WM_OPTPAGE_VALIDATE);
        page->RefreshControlStates();
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(page->m_hWnd, kPaginationNote)));
        EXPECT_EQ(w.TextUtf8(kTrimLabel), "裁ち落とし (mm):");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

struct UnitCase {
    int unit;
    const char* shown; // 12.7 mm in the unit
    const char* typed;
    const char* stored; // hundredths of a millimetre
    const char* label;
};

class PageUnits : public PageBaseTest, public ::testing::WithParamInterface<UnitCase> {};

// Lengths show in the sheet's unit and come back in hundredths of a millimetre.
TEST_P(PageUnits, LengthsInBothDirections) {
    const UnitCase c = GetParam();
    SetValue("PG_NUMBR", "1");
    SetValue("OUT_PPSW", "12.70");
    auto sheet = MakeSheet(0, 20, c.unit);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(std::stod(w.TextUtf8(kTrim)), std::stod(c.shown));
        EXPECT_EQ(w.TextUtf8(kTrimLabel), c.label);
        w.SetText(kTrim, c.typed);
        w.Click(IDOK);
    });
    sheet->DoModal();
    EXPECT_EQ(Value("OUT_PPSW"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Units, PageUnits,
                         ::testing::Values(UnitCase{1, "12.7", "10", "1000", "裁ち落とし (mm):"},
                                           UnitCase{2, "36", "72", "2540", "裁ち落とし (pt):"},
                                           UnitCase{3, "0.5", "1", "2540", "裁ち落とし (inch):"},
                                           UnitCase{4, "50.8", "4", "100", "裁ち落とし (級):"}),
                         [](const auto& info) { return "Unit" + std::to_string(info.param.unit); });

TEST_F(PageBaseTest, RoundingAndLengthTexts) {
    auto mm = MakeSheet(0, 20, 1);
    CPrintOptionPropPage* page = PageOf<CSamplePage>(*mm);
    EXPECT_EQ(CPrintOptionPropPage::RoundHalfAway(2.5), 3);
    EXPECT_EQ(CPrintOptionPropPage::RoundHalfAway(-2.5), -3);
    EXPECT_FALSE(std::signbit(CPrintOptionPropPage::RoundHalfAway(-0.4)));
    EXPECT_DOUBLE_EQ(page->RoundToUnitPrecision(1.0625), 1.06);
    EXPECT_EQ(page->RoundToUnitPrecision(0), 0);
    CString text;
    page->FormatLengthText(text, 10, 1);
    EXPECT_EQ(std::string(LPCTSTR(text)), "10.00mm");
    mm.reset();
    DeletePageInfoTable();
    auto inch = MakeSheet(0, 20, 3);
    EXPECT_DOUBLE_EQ(PageOf<CSamplePage>(*inch)->RoundToUnitPrecision(1.0625), 1.063);
}

TEST(PageLists, JobKindColourModeAndModelTypeLists) {
    // Without a sheet the job kind is 0, the colour mode -1 and the model type 0.
    CSamplePage page;
    EXPECT_FALSE(page.IsJobKindListed(""));
    EXPECT_TRUE(page.IsJobKindListed(":: 0 ::3"));
    EXPECT_FALSE(page.IsJobKindListed("1::2"));
    EXPECT_TRUE(page.IsColorModeListed(""));
    EXPECT_TRUE(page.IsColorModeListed("5"));
    EXPECT_FALSE(page.IsColorModeListed("::5"));
    EXPECT_FALSE(page.IsColorModeListed("1::2::3::4::6"));
    EXPECT_TRUE(page.IsModelTypeListed(""));
    EXPECT_TRUE(page.IsModelTypeListed("3::0"));
    EXPECT_FALSE(page.IsModelTypeListed("::0"));
}

} // namespace
} // namespace pagetest

namespace pagetest {
namespace {

struct ConfirmCase {
    BOOL (CPrintOptionPropPage::*confirm)(int);
    const char* otherKey;
    const char* otherValue;
    int chosen;
    bool asks;
};

class PageConfirmations : public PageBaseTest, public ::testing::WithParamInterface<ConfirmCase> {};

// A conflicting choice asks; OK clears the other option, Cancel leaves it; no conflict, no question.
TEST_P(PageConfirmations, AskOnlyOnConflictAndChangeOnlyOnOk) {
    const ConfirmCase c = GetParam();
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CPrintOptionPropPage* page = PageOf<CSamplePage>(*sheet);
        SetOptionValueText(page->GetRecord(), c.otherValue, c.otherKey, 1);
        if (c.asks) {
            ui.AnswerMessageBox(IDCANCEL);
            EXPECT_FALSE((page->*c.confirm)(c.chosen));
            EXPECT_EQ(Working(c.otherKey), c.otherValue);
            ui.AnswerMessageBox(IDOK);
            EXPECT_TRUE((page->*c.confirm)(c.chosen));
            EXPECT_EQ(Working(c.otherKey), "0");
            EXPECT_EQ(ui.MessageBoxes().size(), 2u);
        } else {
            EXPECT_TRUE((page->*c.confirm)(c.chosen));
            EXPECT_EQ(Working(c.otherKey), c.otherValue);
            EXPECT_TRUE(ui.MessageBoxes().empty());
        }
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

using P = CPrintOptionPropPage;
INSTANTIATE_TEST_SUITE_P(Confirmations, PageConfirmations,
                         ::testing::Values(ConfirmCase{&P::ConfirmColorModeRip, "BS_RIPMODE", "1", 3, true},
                                           ConfirmCase{&P::ConfirmColorModeRip, "BS_RIPMODE", "1", 1, false},
                                           ConfirmCase{&P::ConfirmPrinterModeRip, "BS_RIPMODE", "1", 5, true},
                                           ConfirmCase{&P::ConfirmRgbModeRip, "BS_RIPMODE", "1", 6, true},
                                           ConfirmCase{&P::ConfirmRgbModeRip, "BS_RIPMODE", "1", 3, false},
                                           ConfirmCase{&P::ConfirmNoiseReductionRip, "BS_RIPMODE", "1", 2, true},
                                           ConfirmCase{&P::ConfirmNoiseReductionRip, "BS_RIPMODE", "0", 2, false},
                                           ConfirmCase{&P::ConfirmAuthenticationOff, "OT_USEICC", "1", 2, true},
                                           ConfirmCase{&P::ConfirmMergePrintOff, "SP_VARIA", "2", 1, true},
                                           ConfirmCase{&P::ConfirmMergePrintOff, "SP_VARIA", "1", 1, false}));

} // namespace
} // namespace pagetest
