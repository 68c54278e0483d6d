#include "controls/NumberEdits.h"
#include "optionrules/ConflictCheck.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "tests/sheet/SamplePage.h"

#include <cmath>
#include <functional>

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

// The sample page with a refresh step of its own: it notes the copies that its member held each time.
class CSteppedPage : public CSamplePage {
public:
    std::vector<int> steps;

protected:
    void RefreshPageStates() override { steps.push_back(BoundNumber(kCopies)); }
};

// A refresh reads the controls first. A control that refuses its text stops it there: neither the items
// nor the page's own step run on members older than what the controls show, and what the user set stays.
// The next refresh with a text the page takes runs both again.
TEST_F(PageBaseTest, RefusedTextStopsTheRefreshBeforeThePagesOwnStep) {
    UsePage<CSteppedPage>(SheetPageSlot::Spool, SampleItems());
    SetValue("PG_NUMBR", "2");
    SetValue("OUT_PAGI", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CSteppedPage>(*sheet);
        ASSERT_FALSE(page->steps.empty()) << "the first refresh runs the page's step";
        page->steps.clear();
        w.SetText(kCopies, "3");
        page->RefreshControlStates();
        EXPECT_FALSE(page->RefreshStopped());
        EXPECT_EQ(page->steps, std::vector<int>{3});

        const std::size_t boxes = ui.MessageBoxes().size();
        w.SetText(kCopies, "three");
        w.SetCheck(kPagination, 1);
        page->RefreshControlStates();
        EXPECT_TRUE(page->RefreshStopped());
        EXPECT_EQ(ui.MessageBoxes().size(), boxes + 1) << "one refusal";
        EXPECT_EQ(page->steps, std::vector<int>{3}) << "no step of the page after the refusal";
        EXPECT_FALSE(::IsWindowEnabled(w.Item(kStartNumber))) << "the items wait too";
        EXPECT_EQ(w.TextUtf8(kCopies), "three");
        EXPECT_EQ(w.Check(kPagination), 1);

        w.SetText(kCopies, "5");
        page->RefreshControlStates();
        EXPECT_FALSE(page->RefreshStopped());
        EXPECT_EQ(page->steps, (std::vector<int>{3, 5}));
        EXPECT_TRUE(::IsWindowEnabled(w.Item(kStartNumber)));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The sample page with an end-of-refresh step of its own, by the name of the refresh hook that only the
// multi-mode page base provides: it notes each time it runs.
class CLateStepPage : public CSamplePage {
public:
    int lateSteps = 0;

protected:
    void EndRefresh() { ++lateSteps; }
};

// Symptom: a page could declare the base's end-of-refresh hook as its own and do its work after a refresh
// that a refused text had stopped, on members older than the controls. Only the multi-mode page base
// provides that hook: the page's function of that name is never part of a refresh, stopped or not.
TEST_F(PageBaseTest, APagesOwnEndOfRefreshStepIsNoPartOfTheRefresh) {
    UsePage<CLateStepPage>(SheetPageSlot::Spool, SampleItems());
    SetValue("PG_NUMBR", "2");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CLateStepPage>(*sheet);
        w.SetText(kCopies, "three");
        page->RefreshControlStates();
        EXPECT_TRUE(page->RefreshStopped());
        EXPECT_EQ(page->lateSteps, 0);
        w.SetText(kCopies, "3");
        page->RefreshControlStates();
        EXPECT_FALSE(page->RefreshStopped());
        EXPECT_EQ(page->lateSteps, 0);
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

// The rules a page declares on a binding, each from a table. The rows name the pages that rely on them.
namespace pagetest {
namespace {

enum : int {
    kRuleBox = 17100,    // combo box of a bound code source
    kRuleLength = 17101, // float edit of a bounded length
    kRuleNumber = 17102, // edit of a converted number
    kRuleAbsent = 17199, // bound, but the page has no such control
};

// A page whose bindings each test declares before the sheet makes it.
class CBindingRulesPage : public CPrintOptionPropPage {
public:
    using Binder = std::function<void(CBindingRulesPage&)>;
    CBindingRulesPage() : CPrintOptionPropPage(&Template()) { NextBinder()(*this); }
    static Binder& NextBinder() {
        static Binder binder = [](CBindingRulesPage&) {};
        return binder;
    }
    using CPrintOptionPropPage::AllowedValuesSource;
    using CPrintOptionPropPage::AskConflict;
    using CPrintOptionPropPage::BindOption;
    using CPrintOptionPropPage::BoundNumber;
    using CPrintOptionPropPage::BoundText;
    using CPrintOptionPropPage::ColorMode;
    using CPrintOptionPropPage::FindBinding;
    using CPrintOptionPropPage::GetBoundCodes;
    using CPrintOptionPropPage::PositionsOf;
    using CPrintOptionPropPage::SetBoundNumber;
    using CPrintOptionPropPage::SetBoundText;
    using CPrintOptionPropPage::SheetMode;
    BOOL OnInitDialog() override {
        CPrintOptionPropPage::OnInitDialog();
        return InitControlsFromRecord();
    }
    CPrintOptFloatEdit m_lengthEdit;
    // The box held as the page's own control, as a page with DDX_Control holds it.
    CComboBox m_box;
    static bool& HoldsBox() {
        static bool holds = false;
        return holds;
    }
    static const hv::DialogTemplate& Template() {
        static const hv::DialogTemplate t = {
            16009,
            "規則",
            WS_CHILD | DS_CONTROL,
            0,
            0,
            295,
            239,
            "ＭＳ Ｐゴシック",
            9,
            {{kRuleBox, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 70, 10, 80, 60},
             {kRuleLength, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 30, 60, 12},
             {kRuleNumber, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 50, 60, 12}}};
        return t;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kRuleLength, m_lengthEdit);
        if (HoldsBox())
            DDX_Control(pDX, kRuleBox, m_box);
        CPrintOptionPropPage::DoDataExchange(pDX);
    }
};

class BindingRulesTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CBindingRulesPage>(SheetPageSlot::Spool, {});
    }
    void TearDown() override {
        CBindingRulesPage::NextBinder() = [](CBindingRulesPage&) {};
        PageTest::TearDown();
    }
    static void Bind(CBindingRulesPage::Binder binder) { CBindingRulesPage::NextBinder() = std::move(binder); }
    // One sheet run: what the user does, then OK.
    void RunSheet(const std::function<void(hv::ui::ScriptedWindow&, CBindingRulesPage&)>& user, int modelType = 20,
                  int unit = 1) {
        auto sheet = MakeSheet(0, modelType, unit);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            user(w, *PageOf<CBindingRulesPage>(*sheet));
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        DeletePageInfoTable();
        hv::ui::ResetWindowTableForTesting();
    }
};

std::string RuleEntryUtf8(HWND box, int index) {
    char text[256] = {};
    ::SendMessage(box, CB_GETLBTEXT, WPARAM(index), LPARAM(text));
    return cp932::ToUtf8(text);
}

OptionCodeSource NumberedFiles(int count) {
    return [count](std::vector<int>& codes, CStringList& labels) {
        for (int i = 1; i <= count; ++i) {
            CString text;
            text.Format("File %d", i);
            codes.push_back(i);
            labels.AddTail(text);
        }
    };
}

// Convert: the record holds a value other than the one shown; Bounds on a number: a value outside
// shows the fallback; StoreWhenUnselected: no selection stores the page's N.
TEST(OptionBindingRules, ConversionBoundsAndUnselectedValue) {
    const auto minusOne = [](int v) { return v - 1; };
    const auto plusOne = [](int v) { return v + 1; };
    static const std::vector<int> codes = {10, 20};
    struct Case {
        const char* page;
        std::function<void(OptionBinding&)> declare;
        OptionBindKind kind;
        int record, shown;  // a record value and what the control shows (an index for lists)
        int chosen, stored; // what the control holds and what goes into the record
    };
    const Case cases[] = {
        {"PropImposition OUT_IMTE: template n is entry n-1", [&](OptionBinding& b) { b.Convert(minusOne, plusOne); },
         OptionBindKind::Radio, 3, 2, 0, 1},
        {"PropBooklet OUT_BKLB: sides stored from 1", [&](OptionBinding& b) { b.Convert(minusOne, plusOne); },
         OptionBindKind::Radio, 1, 0, 1, 2},
        {"PropPage PG_NUMBR: copies from 1", [](OptionBinding& b) { b.Bounds(1, 9999, 1); }, OptionBindKind::Number, -1,
         1, 5, 5},
        {"PropPage PG_NUMBR: a count within bounds stays", [](OptionBinding& b) { b.Bounds(1, 9999, 1); },
         OptionBindKind::Number, 250, 250, 9999, 9999},
        {"PropBasic: a converted number is bounded as shown",
         [&](OptionBinding& b) { b.Convert(minusOne, plusOne).Bounds(0, 8, 0); }, OptionBindKind::Number, 12, 0, 3, 4},
        {"PropLayoutOutput tray: nothing selected stores automatic (0)",
         [](OptionBinding& b) { b.StoreWhenUnselected(0); }, OptionBindKind::CodeList, 20, 1, -1, 0},
        {"PropOutPut: a radio group without a choice stores 2", [](OptionBinding& b) { b.StoreWhenUnselected(2); },
         OptionBindKind::Radio, 1, 1, -1, 2},
        {"no rule: the list's own answer", [](OptionBinding&) {}, OptionBindKind::CodeList, 20, 1, -1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        OptionBinding binding;
        binding.kind = c.kind;
        binding.codes = c.kind == OptionBindKind::CodeList ? &codes : nullptr;
        c.declare(binding);
        const int shown = binding.Shown(c.record);
        EXPECT_EQ(c.kind == OptionBindKind::Number ? shown : binding.IndexOfValue(shown), c.shown);
        EXPECT_EQ(c.kind == OptionBindKind::Number ? binding.Stored(c.chosen)
                                                   : binding.Stored(binding.ValueOfIndex(c.chosen)),
                  c.stored);
    }
}

// PositionsOf: the entries of a source, each standing for its position (PropPaperSetting's preprinted,
// punched, bypass colour and bypass duplex lists).
TEST(OptionBindingRules, PositionsOfKeepsTheEntriesAndNumbersThem) {
    const OptionCodeSource positions = CBindingRulesPage::PositionsOf(NumberedFiles(3));
    std::vector<int> codes;
    CStringList labels;
    positions(codes, labels);
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(labels.GetCount(), 3);
    EXPECT_EQ(std::string(LPCTSTR(labels.GetHead())), "File 1");
    const OptionCodeSource labelsOnly = CBindingRulesPage::PositionsOf([](std::vector<int>&, CStringList& texts) {
        texts.AddTail("A");
        texts.AddTail("B");
    });
    codes.clear();
    CStringList twoLabels;
    labelsOnly(codes, twoLabels);
    EXPECT_EQ(codes, (std::vector<int>{0, 1})) << "PropOutPut's duplex, face and offset lists";
}

// A converted number round-trips through its edit.
TEST_F(BindingRulesTest, ConvertedNumberShowsAndStoresThroughTheEdit) {
    Bind([](CBindingRulesPage& p) {
        p.BindOption(kRuleNumber, "OUT_IMTE", OptionBindKind::Number)
            .Convert([](int v) { return v - 1; }, [](int v) { return v + 1; });
    });
    SetValue("OUT_IMTE", "4");
    RunSheet([](hv::ui::ScriptedWindow& w, CBindingRulesPage&) {
        EXPECT_EQ(w.TextUtf8(kRuleNumber), "3");
        w.SetText(kRuleNumber, "6");
    });
    EXPECT_EQ(Value("OUT_IMTE"), "7");
}

// The binding that BindOption answers is still the page's binding after many more are made, so a rule
// chained on it later still reaches the page. (It pointed into storage that the next binding could move.)
TEST_F(BindingRulesTest, BindingStaysValidWhileMoreAreBound) {
    CBindingRulesPage page;
    OptionBinding& first = page.BindOption(kRuleNumber, "OUT_IMTE", OptionBindKind::Number);
    for (int i = 0; i < 64; ++i)
        page.BindOption(20000 + i, "PG_NUMBR", OptionBindKind::Number);
    first.Bounds(1, 9, 5);
    first.number = 7;
    EXPECT_EQ(page.FindBinding(kRuleNumber), &first);
    EXPECT_EQ(page.BoundNumber(kRuleNumber), 7);
    EXPECT_EQ(page.GetBindings().front().Shown(12), 5);
    page.SetBoundNumber(kRuleNumber, 3);
    EXPECT_EQ(first.number, 3);

    OptionBinding& text = page.BindOption(kRuleNumber + 1, "PG_RTEXT", OptionBindKind::Text);
    page.SetBoundText(kRuleNumber + 1, "1-3");
    EXPECT_EQ(text.text, "1-3");
    page.SetBoundText(kRuleNumber + 1, 250);
    EXPECT_EQ(page.BoundText(kRuleNumber + 1), "250");
}

// An id without a binding is the page's mistake (a wrong id, a binding never made). With assertions
// each bound-value accessor stops on it and names the id; without them it answers -1 or an empty text
// and takes nothing. (The neutral answer let such a mistake pass unseen.)
TEST_F(BindingRulesTest, UnboundIdIsReportedInDebugBuilds) {
    CBindingRulesPage page;
    page.BindOption(kRuleNumber, "OUT_IMTE", OptionBindKind::Number).number = 7;
    page.BindOption(kRuleNumber + 1, "PG_RTEXT", OptionBindKind::Text).text = "1-3";
    constexpr int kUnbound = 12345;
#ifdef NDEBUG
    EXPECT_EQ(page.BoundNumber(kUnbound), -1);
    EXPECT_EQ(page.BoundText(kUnbound), "");
    page.SetBoundNumber(kUnbound, 4);
    page.SetBoundText(kUnbound, "x");
    page.SetBoundText(kUnbound, 250);
    EXPECT_EQ(page.BoundNumber(kUnbound), -1) << "takes nothing";
    EXPECT_EQ(page.BoundText(kUnbound), "") << "takes nothing";
#else
    const char* said = "no binding for the bound value of control 12345";
    EXPECT_DEATH(page.BoundNumber(kUnbound), said);
    EXPECT_DEATH(page.SetBoundNumber(kUnbound, 4), said);
    EXPECT_DEATH(page.BoundText(kUnbound), said);
    EXPECT_DEATH(page.SetBoundText(kUnbound, "x"), said);
    EXPECT_DEATH(page.SetBoundText(kUnbound, 250), said);
#endif
    EXPECT_EQ(page.BoundNumber(kRuleNumber), 7) << "the bound values stay";
    EXPECT_EQ(page.BoundText(kRuleNumber + 1), "1-3");
    EXPECT_EQ(page.GetBindings().size(), 2u);
}

// A code source fills the box and its codes together; FromCatalog puts the server's names in their
// place, at the first fill and again when the capabilities come in, keeping the selected position.
TEST_F(BindingRulesTest, CodeSourceAndCatalogueRefill) {
    struct Case {
        const char* page;
        const char* key;
        void (*allowed)(std::vector<int>&, int, int);
        CString (*label)(int, int);
        std::string catalogue;
        int entry;             // an entry the catalogue names
        const char* entryUtf8; // its text with the catalogue
        bool held = false;     // the page holds the box as its own control
    };
    const Case cases[] = {
        {"PropIndexPrint", "OUT_IDXSTF", &BuildAllowedValues_OUT_IDXSTF, &GetValueLabel_OUT_IDXSTF,
         "PrintIndex3=Chapter\n", 2, "1-Chapter"},
        {"PropPagination", "OUT_PGST", &BuildAllowedValues_OUT_PGST, &GetValueLabel_OUT_PGST, "Nombre2=Roman\n", 1,
         "1-Roman"},
        {"PropImpositionPagination", "OUT_IMPGS", &BuildAllowedValues_OUT_PGST, &GetValueLabel_OUT_PGST,
         "Nombre1=Other\nNombre4=Draft\n", 3, "2-Draft"},
        {"PropWaterMark: a box the page holds", "OUT_PGST", &BuildAllowedValues_OUT_PGST, &GetValueLabel_OUT_PGST,
         "Nombre2=Roman\n", 1, "1-Roman", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        CBindingRulesPage::HoldsBox() = c.held;
        Bind([&](CBindingRulesPage& p) {
            p.BindOption(kRuleBox, c.key, p.AllowedValuesSource(c.allowed, c.label), OutOfList::First).FromCatalog();
        });
        std::vector<int> codes;
        c.allowed(codes, 20, 0);
        SetValue(c.key, std::to_string(codes[1]).c_str());
        auto sheet = MakeSheet();
        UseCatalog(*sheet, c.catalogue);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            CBindingRulesPage* page = PageOf<CBindingRulesPage>(*sheet);
            const HWND box = w.Item(kRuleBox);
            EXPECT_EQ(page->GetBoundCodes(kRuleBox), codes);
            ASSERT_GT(codes.size(), 5u);
            EXPECT_EQ(::SendMessage(box, CB_GETCOUNT, 0, 0), LRESULT(codes.size()));
            EXPECT_EQ(::SendMessage(box, CB_GETCURSEL, 0, 0), 1);
            EXPECT_EQ(RuleEntryUtf8(box, 5), cp932::ToUtf8(LPCTSTR(c.label(codes[5], 20))));
            EXPECT_EQ(RuleEntryUtf8(box, c.entry), c.entryUtf8);
            w.Select(kRuleBox, 4);
            page->SendMessage(WM_OPTPAGE_PRINTERCHANGED);
            EXPECT_EQ(::SendMessage(box, CB_GETCURSEL, 0, 0), 4);
            EXPECT_EQ(RuleEntryUtf8(box, c.entry), c.entryUtf8);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value(c.key), std::to_string(codes[4]));
        DeletePageInfoTable();
        hv::ui::ResetWindowTableForTesting();
    }
    CBindingRulesPage::HoldsBox() = false;
}

// KeepWhenEmpty: an empty list or an absent control stores nothing; KeepWhenAbsent only the latter;
// without a rule the list's answer goes in.
TEST_F(BindingRulesTest, EmptyListOrAbsentControlKeepsTheRecordsValue) {
    enum Rule { kNone, kAbsent, kEmpty };
    struct Case {
        const char* page;
        int controlId;
        int entries;
        Rule rule;
        const char* stored;
    };
    const Case cases[] = {
        {"PropPage tray: a model type without trays", kRuleBox, 0, kEmpty, "7"},
        {"PropBasic tray: a template without the box", kRuleAbsent, 3, kEmpty, "7"},
        {"PropBasic printer mode: a template without the box", kRuleAbsent, 3, kAbsent, "7"},
        {"PropBasic printer mode: an empty list stores as without a rule", kRuleBox, 0, kAbsent, "-1"},
        {"without a rule an empty list stores -1", kRuleBox, 0, kNone, "-1"},
        {"with the rule a filled list stores the choice", kRuleBox, 3, kEmpty, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Bind([&](CBindingRulesPage& p) {
            OptionBinding& b =
                p.BindOption(c.controlId, "OUT_IDXTRY", NumberedFiles(c.entries), OutOfList::FirstOrUnset);
            if (c.rule == kEmpty)
                b.KeepWhenEmpty();
            else if (c.rule == kAbsent)
                b.KeepWhenAbsent();
        });
        SetValue("OUT_IDXTRY", "7");
        RunSheet([](hv::ui::ScriptedWindow&, CBindingRulesPage&) {});
        EXPECT_EQ(Value("OUT_IDXTRY"), c.stored);
    }
}

// RecordField: a key the option text leaves out is read and written as its record field; without the
// rule the binding shows the text's answer for it (-1) and stores nothing.
TEST_F(BindingRulesTest, RecordFieldMovesAKeyWithoutOptionText) {
    struct Case {
        const char* page;
        bool field;
        const char* shown;
        int stored; // after the user typed 0
    };
    const Case cases[] = {
        {"PropCover, PropBuildJob: the field is shown and stored", true, "1", 0},
        {"without the rule the field stays as it was", false, "-1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Bind([&](CBindingRulesPage& p) {
            OptionBinding& b = p.BindOption(kRuleNumber, "BUILD_PRINT_SETUP_F", OptionBindKind::Number);
            if (c.field)
                b.RecordField();
        });
        SetNumber("BUILD_PRINT_SETUP_F", 1);
        RunSheet([&](hv::ui::ScriptedWindow& w, CBindingRulesPage&) {
            EXPECT_EQ(w.TextUtf8(kRuleNumber), c.shown);
            w.SetText(kRuleNumber, "0");
        });
        EXPECT_EQ(Number("BUILD_PRINT_SETUP_F"), c.stored);
    }
}

// Bounds on a length: the float edit takes them as its range (rounded to the unit), a stored value
// outside them (also -1, not specified) shows the fallback, and a typed bound stores the limit itself.
TEST_F(BindingRulesTest, BoundedLengthShowsTheFallbackAndStoresExactLimits) {
    struct Case {
        const char* page;
        int unit;
        int stored;        // 0.01 mm in the record
        const char* shown; // the edit's text
        const char* typed;
        int back; // 0.01 mm after OK
    };
    const Case cases[] = {
        {"PropPage PG_CSIZX: within the bounds", 1, 21000, "210.00", "297", 29700},
        {"PropPage PG_CSIZX: not specified shows the fallback", 1, -1, "148.00", "150.5", 15050},
        {"PropLayoutOutput: below the bounds shows the fallback", 1, 5000, "148.00", "100.00", 10000},
        {"inch: a typed upper bound stores the limit", 3, 21000, "8.268", "12.992", 33000},
        {"inch: a typed lower bound stores the limit", 3, 21000, "8.268", "3.937", 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Bind([](CBindingRulesPage& p) {
            p.BindOption(kRuleLength, "PG_CSIZX", OptionBindKind::Length).Bounds(100, 330, 148);
        });
        SetNumber("PG_CSIZX", c.stored);
        RunSheet(
            [&](hv::ui::ScriptedWindow& w, CBindingRulesPage& page) {
                EXPECT_EQ(w.TextUtf8(kRuleLength), c.shown);
                EXPECT_DOUBLE_EQ(page.m_lengthEdit.m_dMin, c.unit == 1 ? 100.0 : 3.937);
                EXPECT_DOUBLE_EQ(page.m_lengthEdit.m_dMax, c.unit == 1 ? 330.0 : 12.992);
                w.SetText(kRuleLength, c.typed);
            },
            20, c.unit);
        EXPECT_EQ(Number("PG_CSIZX"), c.back);
    }
}

// AskConflict: the question about the page's shown values; OK copies the offered value into the page's
// record, Cancel and no conflict change nothing.
TEST_F(BindingRulesTest, AskConflictCopiesTheOfferedValueOnOk) {
    struct Case {
        const char* page;
        const char* keyA;
        const char* keyB;
        const char* typeBefore; // PG_PTYPE in the record
        int answer;             // the message box's answer, 0 for no question
        int result;
        const char* changedKey;
        const char* changedTo;
    };
    const Case cases[] = {
        {"PropPaperSetting: OK takes the template's paper type", "OUT_BOTH", "PG_PTYPE", "3", IDOK, 1, "PG_PTYPE", "1"},
        {"PropPaperSetting: Cancel keeps it", "OUT_BOTH", "PG_PTYPE", "3", IDCANCEL, 2, "PG_PTYPE", "3"},
        {"PropOutPut: the other order offers duplex off", "PG_PTYPE", "OUT_BOTH", "3", IDOK, 1, "OUT_BOTH", "0"},
        {"no conflict, no question", "OUT_BOTH", "PG_PTYPE", "1", 0, 0, "PG_PTYPE", "1"},
    };
    SetOptionValueText(&defaults, "1", "PG_PTYPE", 1);
    SetOptionValueText(&defaults, "0", "OUT_BOTH", 1);
    ui.StrictMessageBoxes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        SetValue("OUT_BOTH", "1");
        SetValue("PG_PTYPE", c.typeBefore);
        const std::size_t boxes = ui.MessageBoxes().size();
        RunSheet(
            [&](hv::ui::ScriptedWindow&, CBindingRulesPage& page) {
                if (c.answer)
                    ui.AnswerMessageBox(c.answer);
                EXPECT_EQ(page.AskConflict(c.keyA, c.keyB), c.result);
                EXPECT_EQ(Working(c.changedKey), c.changedTo);
                EXPECT_EQ(page.SheetMode(), 0);
            },
            13);
        EXPECT_EQ(ui.MessageBoxes().size(), boxes + (c.answer ? 1 : 0));
    }
    CBindingRulesPage alone;
    EXPECT_EQ(alone.AskConflict("OUT_BOTH", "PG_PTYPE"), optionrules::kConflictNone) << "without a sheet";
    EXPECT_EQ(alone.ColorMode(), -1);
}

// The record's number as held, by key.
TEST(OptionIntByKey, ReadsAndWritesTheHeldNumber) {
    ddb::CPrintOption record;
    SetOptionInt(&record, "PG_CSIZX", 21000);
    EXPECT_EQ(GetOptionInt(&record, "PG_CSIZX"), 21000) << "lengths as held, in 0.01 mm";
    SetOptionInt(&record, "PG_NUMBR", 3);
    EXPECT_EQ(GetOptionInt(&record, "PG_NUMBR"), 3);
    EXPECT_EQ(std::string(LPCTSTR(GetJobOptionValueText(&record, "PG_NUMBR"))), "3");
    EXPECT_EQ(GetOptionInt(nullptr, "PG_NUMBR"), -1);
    EXPECT_EQ(GetOptionInt(nullptr, "PG_NUMBR", 0), 0);
    EXPECT_EQ(GetOptionInt(&record, "NO_SUCH_KEY", 5), 5);
    SetOptionInt(nullptr, "PG_NUMBR", 4);
    SetOptionInt(&record, "NO_SUCH_KEY", 4);
    EXPECT_EQ(GetOptionInt(&record, "PG_NUMBR"), 3);
}

} // namespace
} // namespace pagetest
