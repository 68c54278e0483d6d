#include "controls/OptionCheckBoxes.h"
#include "sheet/PropMultiModePage.h"
#include "tests/sheet/PageTestKit.h"

namespace pagetest {
namespace {

constexpr int kFirstEdit = 17100;
constexpr int kSecondCheck = 17200;

hv::DialogTemplate ChildTemplate(UINT id, hv::DialogItemTemplate item) {
    return {id, "", WS_CHILD | DS_CONTROL, 0, 0, 295, 239, "ＭＳ Ｐゴシック", 9, {item}};
}

// Two modes chosen by the copies count: one copy shows an edit, more show a check box.
class CTwoModePage : public CPropMultiModePage {
public:
    CTwoModePage() : CPropMultiModePage(&Frame()) {
        static const hv::DialogTemplate first =
            ChildTemplate(16901, {kFirstEdit, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 10, 60, 12});
        static const hv::DialogTemplate second =
            ChildTemplate(16902, {kSecondCheck, WC_BUTTON, "二番目", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 10, 80, 12});
        SetModeTemplates({&first, &second});
    }
    int GetModeIndex() override {
        return g_pPrintOptionSheet &&
                       atoi(GetJobOptionValueText(g_pPrintOptionSheet->GetWorkingRecord(), "PG_NUMBR")) > 1
                   ? 1
                   : 0;
    }
    void OnModeShown() override { ++shown; }
    BOOL IsModeCapabilityDependent(int index) override { return capabilityModes & (1 << index) ? TRUE : FALSE; }
    CMultiModeDialog* Child(int index) { return static_cast<CMultiModeDialog*>(GetModeChild(index)); }
    using CPrintOptionPropPage::GetBoxColumnCaption;
    using CPrintOptionPropPage::GetBoxColumnFrame;
    using CPrintOptionPropPage::GetNoteBand;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_OPTPAGE_CHECKCLICKED)
            ++checkNotes;
        return CPropMultiModePage::WindowProc(message, wParam, lParam);
    }
    static const hv::DialogTemplate& Frame() {
        static const hv::DialogTemplate t = {16026, "",  WS_CHILD | DS_CONTROL, 0, 0,
                                             295,   239, "ＭＳ Ｐゴシック",     9, {}};
        return t;
    }
    int shown = 0;
    int checkNotes = 0;
    int capabilityModes = 0; // bit i: mode i follows the printer capabilities
};

// The second child's control sits lower than the first's, so the box column differs between modes.
class CLowSecondModePage : public CTwoModePage {
public:
    CLowSecondModePage() {
        static const hv::DialogTemplate first =
            ChildTemplate(16903, {kFirstEdit, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 20, 60, 12});
        static const hv::DialogTemplate second =
            ChildTemplate(16904, {kSecondCheck, WC_BUTTON, "二番目", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 120, 80, 12});
        SetModeTemplates({&first, &second});
    }
};

constexpr UINT kOwnTemplate = 16951;
constexpr int kOwnEdit = 17300;

// A page that takes one mode's template as its own and makes no children.
class CSingleTemplatePage : public CPropMultiModePage {
public:
    CSingleTemplatePage() : CPropMultiModePage(&CTwoModePage::Frame()) {
        missingLoaded = LoadModeTemplate(16952);
        ownLoaded = LoadModeTemplate(kOwnTemplate);
        SetHostWindow(1);
    }
    int GetModeIndex() override { return 1; }
    void InitModeChild(int index) override { initialised.push_back(index); }
    void AttachModeControls() override { ++attached; }
    void DetachModeControls() override { ++detached; }
    BOOL missingLoaded = TRUE;
    BOOL ownLoaded = FALSE;
    std::vector<int> initialised;
    int attached = 0;
    int detached = 0;
};

// The two-mode page with a binding in each child.
class CBoundTwoModePage : public CTwoModePage {
public:
    CBoundTwoModePage() {
        BindOption(kFirstEdit, "PG_RTEXT", OptionBindKind::Text);
        BindOption(kSecondCheck, "OUT_PAGI", OptionBindKind::Check);
    }
};

constexpr int kSharedEdit = 17400;

// What the next CShownModePage asks for.
struct ShownModeRules {
    bool shownOnly = false;
    bool tickOnlyForOne = false;
} nextShownModeRules;

// Both children hold an edit of one id; the first child an edit of its own, the second a check box.
// The page stores only the shown child's keys, or every binding (the base's store), and ticks its
// check box for 1 only, or as the exchange shows the value.
class CShownModePage : public CTwoModePage {
public:
    CShownModePage() {
        static const hv::DialogTemplate first = {
            16905,
            "",
            WS_CHILD | DS_CONTROL,
            0,
            0,
            295,
            239,
            "ＭＳ Ｐゴシック",
            9,
            {{kFirstEdit, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 10, 60, 12},
             {kSharedEdit, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 40, 60, 12}}};
        static const hv::DialogTemplate second = {
            16906,
            "",
            WS_CHILD | DS_CONTROL,
            0,
            0,
            295,
            239,
            "ＭＳ Ｐゴシック",
            9,
            {{kSecondCheck, WC_BUTTON, "二番目", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 10, 80, 12},
             {kSharedEdit, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 40, 60, 12}}};
        SetModeTemplates({&first, &second});
        BindOption(kFirstEdit, "PG_RTEXT", OptionBindKind::Text);
        BindOption(kSecondCheck, "OUT_PAGI",
                   nextShownModeRules.tickOnlyForOne ? OptionBindKind::CheckOnOne : OptionBindKind::Check);
        BindOption(kSharedEdit, "OUT_IMSN", OptionBindKind::Text);
        if (nextShownModeRules.shownOnly)
            StoreShownModeOnly();
    }
};

class MultiModePageTest : public PageTest {};

// A binding reaches its control inside a mode child: the current child shows and stores the user's
// choice, the hidden child's control is loaded too and gives its value back unchanged.
TEST_F(MultiModePageTest, BindingsExchangeWithTheChildThatHoldsTheControl) {
    UsePage<CBoundTwoModePage>(SheetPageSlot::ColorDetail, {Item(kFirstEdit), Item(kSecondCheck)});
    struct Case {
        const char* copies; // 1: the edit's mode, 3: the check box's mode
        const char* typed;  // into the edit, when it shows
        int tick;           // the check box, when it shows
        const char* text;   // PG_RTEXT stored
        const char* pagi;   // OUT_PAGI stored
    };
    const Case cases[] = {{"1", "typed", -1, "typed", "1"}, {"3", nullptr, 0, "kept", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copies);
        SetValue("PG_NUMBR", c.copies);
        SetValue("PG_RTEXT", "kept");
        SetValue("OUT_PAGI", "1");
        auto sheet = MakeSheet();
        sheet->SetStartPage(PageId());
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            auto* page = PageOf<CBoundTwoModePage>(*sheet);
            ASSERT_NE(page, nullptr);
            page->SendMessage(WM_OPTPAGE_RELOAD); // shows the mode the record asks for
            CString hiddenText;
            page->GetModeChild(0)->GetDlgItem(kFirstEdit)->GetWindowText(hiddenText);
            EXPECT_EQ(hiddenText, "kept");
            EXPECT_EQ(::SendMessage(page->GetModeChild(1)->GetDlgItem(kSecondCheck)->m_hWnd, BM_GETCHECK, 0, 0),
                      BST_CHECKED);
            if (c.typed)
                w.SetText(kFirstEdit, c.typed);
            if (c.tick >= 0)
                w.SetCheck(kSecondCheck, c.tick);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("PG_RTEXT"), c.text);
        EXPECT_EQ(Value("OUT_PAGI"), c.pagi);
        DeletePageInfoTable();
        hv::ui::ResetWindowTableForTesting();
    }
}

TEST_F(MultiModePageTest, ShowsOnlyTheCurrentModesChildAndSwitchesOnReload) {
    UsePage<CTwoModePage>(SheetPageSlot::ColorDetail, {Item(kFirstEdit), Item(kSecondCheck)});
    SetValue("PG_NUMBR", "1");
    auto sheet = MakeSheet();
    sheet->SetStartPage(PageId());
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow&) {
          auto* page = PageOf<CTwoModePage>(*sheet);
          ASSERT_NE(page, nullptr);
          ASSERT_EQ(page->GetModeCount(), 2);
          EXPECT_EQ(page->GetModeChild(2), nullptr);
          page->SendMessage(WM_OPTPAGE_RELOAD);
          EXPECT_EQ(page->GetCurrentMode(), 0);
          EXPECT_NE(page->GetModeDlgItem(kFirstEdit), nullptr);
          EXPECT_EQ(page->GetModeDlgItem(kSecondCheck), nullptr);
          EXPECT_TRUE(page->GetModeChild(0)->IsWindowVisible());
          EXPECT_FALSE(page->GetModeChild(1)->IsWindowVisible());

          SetOptionValueText(sheet->GetWorkingRecord(), "3", "PG_NUMBR", 1);
          const int shownBefore = page->shown;
          page->SendMessage(WM_OPTPAGE_RELOAD);
          EXPECT_EQ(page->GetCurrentMode(), 1);
          EXPECT_EQ(page->shown, shownBefore + 1);
          EXPECT_EQ(page->GetModeDlgItem(kFirstEdit), nullptr);
          EXPECT_NE(page->GetModeDlgItem(kSecondCheck), nullptr);
          EXPECT_FALSE(page->GetModeChild(0)->IsWindowVisible());
          EXPECT_TRUE(page->GetModeChild(1)->IsWindowVisible());
          EXPECT_EQ(page->GetControlHost(), page->GetModeChild(1));
          EXPECT_EQ(page->GetControlOwner(kSecondCheck), page->GetModeChild(1));

          // Every other check-box notice from a child goes on to the page.
          for (int i = 0; i < 3; ++i)
              page->GetModeChild(1)->SendMessage(WM_OPTPAGE_CHECKCLICKED);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(PageOf<CTwoModePage>(*sheet)->checkNotes, 2);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// In the template mode each child carries the boxes of its own items; the page finds a box only
// while its child is current, and Ctrl+Tab from a control inside a child still changes pages.
TEST_F(MultiModePageTest, ChildrenCarryTheirOwnBoxes) {
    ItemRow first = Item(kFirstEdit, "PG_NUMBR");
    first.templateBox = 1;
    ItemRow second = Item(kSecondCheck, "OUT_PAGI");
    second.templateBox = 1;
    UsePage<CTwoModePage>(SheetPageSlot::ColorDetail, {first, second});
    SetValue("PG_NUMBR", "1");
    ddb::SetForceWriteFlag(&record, "PG_NUMBR", 2);
    auto sheet = MakeSheet(3);
    sheet->SetPageCheckFlag(1);
    sheet->SetStartPage(PageId());
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          auto* page = PageOf<CTwoModePage>(*sheet);
          ASSERT_NE(page, nullptr);
          page->SendMessage(WM_OPTPAGE_RELOAD);
          EXPECT_EQ(page->GetCurrentMode(), 0);
          CForceWriteCheckBoxManager* box = page->FindForceWriteBox(kFirstEdit + 200);
          ASSERT_NE(box, nullptr);
          EXPECT_EQ(box->GetParentWindow()->m_hWnd, page->GetModeChild(0)->m_hWnd);
          EXPECT_EQ(w.Check(kFirstEdit + 200), 1);
          EXPECT_EQ(page->FindForceWriteBox(kSecondCheck + 200), nullptr) << "the other child's box is not current";
          w.KeyTo(kFirstEdit, VK_TAB, true);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        EXPECT_NE(sheet->GetActivePage(), PageOf<CTwoModePage>(*sheet));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// A mode that follows the printer capabilities is reloaded when the model changes while it shows;
// a child that is not current then is marked and reloaded when the page is next shown with it.
TEST_F(MultiModePageTest, CapabilityDependentModesReloadOnModelChange) {
    UsePage<CTwoModePage>(SheetPageSlot::ColorDetail, {Item(kFirstEdit), Item(kSecondCheck)});
    SetValue("PG_NUMBR", "1");
    auto sheet = MakeSheet();
    sheet->SetStartPage(PageId());
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow&) {
          auto* page = PageOf<CTwoModePage>(*sheet);
          ASSERT_NE(page, nullptr);
          page->capabilityModes = 0b11;
          page->SendMessage(WM_OPTPAGE_RELOAD);
          ASSERT_EQ(page->GetCurrentMode(), 0);
          SetOptionValueText(sheet->GetWorkingRecord(), "3", "PG_NUMBR", 1);
          const int shownBefore = page->shown;
          page->SetModelChangedPending(TRUE);
          page->SendMessage(WM_OPTPAGE_MODELCHANGED);
          EXPECT_EQ(page->GetCurrentMode(), 1) << "the mode follows the record again";
          EXPECT_EQ(page->shown, shownBefore + 1);
          EXPECT_TRUE(page->GetModeChild(1)->IsWindowVisible());
          EXPECT_FALSE(page->GetModeChild(0)->IsWindowVisible());
          EXPECT_EQ(page->Child(1)->m_capabilityRefresh, 0);
          EXPECT_EQ(page->Child(0)->m_capabilityRefresh, 1);
      })
        .Then([&](hv::ui::ScriptedWindow& w) { LeavePage(w); })
        .Then([&](hv::ui::ScriptedWindow& w) {
            auto* page = PageOf<CTwoModePage>(*sheet);
            SetOptionValueText(sheet->GetWorkingRecord(), "1", "PG_NUMBR", 1);
            page->SelectMode(0);
            const int shownBefore = page->shown;
            w.ClickRow(IDC_SHEET_PAGE_LIST, 0);
            EXPECT_EQ(sheet->GetActivePage(), page);
            EXPECT_EQ(page->shown, shownBefore + 1);
            EXPECT_EQ(page->Child(0)->m_capabilityRefresh, 0);
            EXPECT_TRUE(page->GetModeChild(0)->IsWindowVisible());
            w.Click(IDCANCEL);
        });
    sheet->DoModal();
}

// A mode that does not follow the capabilities keeps its child on a model change.
TEST_F(MultiModePageTest, ModelChangeLeavesOtherModesAlone) {
    UsePage<CTwoModePage>(SheetPageSlot::ColorDetail, {Item(kFirstEdit), Item(kSecondCheck)});
    SetValue("PG_NUMBR", "1");
    auto sheet = MakeSheet();
    sheet->SetStartPage(PageId());
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CTwoModePage>(*sheet);
        ASSERT_NE(page, nullptr);
        page->capabilityModes = 0b10;
        page->SendMessage(WM_OPTPAGE_RELOAD);
        SetOptionValueText(sheet->GetWorkingRecord(), "3", "PG_NUMBR", 1);
        page->SetModelChangedPending(TRUE);
        page->SendMessage(WM_OPTPAGE_MODELCHANGED);
        EXPECT_EQ(page->GetCurrentMode(), 0);
        EXPECT_EQ(page->Child(0)->m_capabilityRefresh, 0);
        EXPECT_EQ(page->Child(1)->m_capabilityRefresh, 1);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The frame of the box column ends just below the lowest option of the mode shown.
TEST_F(MultiModePageTest, BoxColumnFrameEndsBelowTheLowestOptionOfTheMode) {
    ItemRow first = Item(kFirstEdit, "PG_NUMBR");
    first.templateBox = 1;
    ItemRow second = Item(kSecondCheck, "OUT_PAGI");
    second.templateBox = 1;
    UsePage<CLowSecondModePage>(SheetPageSlot::ColorDetail, {first, second});
    SetValue("PG_NUMBR", "1");
    auto sheet = MakeSheet(3);
    sheet->SetPageCheckFlag(1);
    sheet->SetStartPage(PageId());
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow&) {
          auto* page = PageOf<CLowSecondModePage>(*sheet);
          ASSERT_NE(page, nullptr);
          auto bottomIn = [&](CWnd* wnd, CWnd* of) {
              CRect r;
              wnd->GetWindowRect(&r);
              of->ScreenToClient(&r);
              return int(r.bottom);
          };
          for (int mode : {0, 1}) {
              SCOPED_TRACE(mode);
              SetOptionValueText(sheet->GetWorkingRecord(), mode ? "3" : "1", "PG_NUMBR", 1);
              page->SendMessage(WM_OPTPAGE_RELOAD);
              ASSERT_EQ(page->GetCurrentMode(), mode);
              CStatic* frame = page->GetBoxColumnFrame();
              ASSERT_NE(frame, nullptr);
              const int lowest = bottomIn(page->GetModeDlgItem(mode ? kSecondCheck : kFirstEdit), page);
              EXPECT_EQ(bottomIn(frame, frame->GetParent()), lowest + 2);
          }
      }).Then([&](hv::ui::ScriptedWindow& w) { w.Click(IDCANCEL); });
    sheet->DoModal();
}

// A read-only sheet shows the box column's caption and the note band greyed out with the rest.
TEST_F(MultiModePageTest, ReadOnlySheetDisablesTheBoxDecorations) {
    ItemRow first = Item(kFirstEdit, "PG_NUMBR");
    first.templateBox = 1;
    UsePage<CTwoModePage>(SheetPageSlot::ColorDetail, {first, Item(kSecondCheck)});
    SetValue("PG_NUMBR", "1");
    auto sheet = MakeSheet(3, 20, 1, 1, 1);
    sheet->SetPageCheckFlag(1);
    sheet->SetStartPage(PageId());
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          PageOf<CTwoModePage>(*sheet)->SendMessage(WM_OPTPAGE_RELOAD);
          LeavePage(w);
      })
        .Then([&](hv::ui::ScriptedWindow& w) { w.ClickRow(IDC_SHEET_PAGE_LIST, 0); })
        .Then([&](hv::ui::ScriptedWindow& w) {
            auto* page = PageOf<CTwoModePage>(*sheet);
            ASSERT_EQ(sheet->GetActivePage(), page);
            for (CWnd* decoration :
                 {static_cast<CWnd*>(page->GetBoxColumnCaption()), static_cast<CWnd*>(page->GetNoteBand())}) {
                ASSERT_NE(decoration, nullptr);
                EXPECT_TRUE(::IsWindowVisible(decoration->m_hWnd));
                EXPECT_FALSE(decoration->IsWindowEnabled());
            }
            w.Click(IDCANCEL);
        });
    sheet->DoModal();
}

// The page's own template is one mode's: its controls are the page's, no child is made, and the
// mode of the sheet's state is initialised once.
TEST_F(MultiModePageTest, SingleTemplatePageUsesItsOwnControls) {
    static const hv::DialogTemplate own[] = {
        ChildTemplate(kOwnTemplate, {kOwnEdit, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 10, 60, 12})};
    hv::RegisterDialogTemplates("mmtest", "JPN", own);
    UsePage<CSingleTemplatePage>(SheetPageSlot::ColorDetail, {Item(kOwnEdit)});
    auto sheet = MakeSheet();
    sheet->SetStartPage(PageId());
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CSingleTemplatePage>(*sheet);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->missingLoaded);
        EXPECT_TRUE(page->ownLoaded);
        EXPECT_EQ(page->initialised, std::vector<int>{1});
        EXPECT_EQ(page->attached, 0);
        CWnd* edit = page->GetModeDlgItem(kOwnEdit);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->GetParent(), page);
        EXPECT_EQ(page->GetControlHost(), page);
        EXPECT_EQ(page->GetControlOwner(kOwnEdit), page);
        EXPECT_EQ(::GetWindow(page->m_hWnd, GW_CHILD), edit->m_hWnd) << "no child dialog";
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

TEST(MultiModePage, SingleTemplateStateAnswersThePageItself) {
    CTwoModePage page;
    page.SetHostWindow(1);
    EXPECT_EQ(page.GetModeChild(0), &page);
    EXPECT_EQ(page.GetModeChild(5), &page);
}

// While the page is away another page changes the hidden child's key in the record: with the rule the
// page keeps that value; storing every binding writes back what the hidden control still shows. A key
// whose control both children hold is stored from the shown child.
TEST_F(MultiModePageTest, StoreShownModeOnlyKeepsTheHiddenChildsKeys) {
    struct Case {
        bool shownOnly;
        const char* copies; // 1: the first child shows, 3: the second
        const char* typed;  // into the shared edit of the shown child
        const char* text;   // PG_RTEXT stored (the first child's edit shows "kept")
        const char* pagi;   // OUT_PAGI stored (the second child's box shows ticked)
    };
    const Case cases[] = {
        {true, "1", "one", "kept", "0"},
        {true, "3", "three", "changed", "1"},
        {false, "1", "one", "kept", "1"},
        {false, "3", "three", "kept", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shownOnly ? "shown only " : "every binding ") + c.copies);
        nextShownModeRules = {c.shownOnly, false};
        UsePage<CShownModePage>(SheetPageSlot::ColorDetail, {Item(kFirstEdit), Item(kSecondCheck), Item(kSharedEdit)});
        SetValue("PG_NUMBR", c.copies);
        SetValue("PG_RTEXT", "kept");
        SetValue("OUT_PAGI", "1");
        SetValue("OUT_IMSN", "1-2");
        auto sheet = MakeSheet();
        sheet->SetStartPage(PageId());
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            auto* page = PageOf<CShownModePage>(*sheet);
            ASSERT_NE(page, nullptr);
            page->SendMessage(WM_OPTPAGE_RELOAD);
            // Another page's change of the hidden child's key.
            SetOptionValueText(page->GetRecord(), c.copies[0] == '1' ? "0" : "changed",
                               c.copies[0] == '1' ? "OUT_PAGI" : "PG_RTEXT", 1);
            w.SetText(kSharedEdit, c.typed);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("PG_RTEXT"), c.text);
        EXPECT_EQ(Value("OUT_PAGI"), c.pagi);
        EXPECT_EQ(Value("OUT_IMSN"), c.typed);
        sheet.reset();
        DeletePageInfoTable();
        hv::ui::ResetWindowTableForTesting();
    }
}

// A two-state box bound as Check shows 2 ticked as the exchange gives it; bound as CheckOnOne, cleared.
TEST_F(MultiModePageTest, CheckOnOneClearsTheBoxForOtherValues) {
    struct Case {
        bool tickOnlyForOne;
        const char* value;
        int shown;
    };
    const Case cases[] = {{true, "1", 1}, {true, "2", 0}, {true, "-1", 0}, {false, "2", 1}, {false, "-1", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tickOnlyForOne ? "for one " : "exchanged ") + c.value);
        nextShownModeRules = {true, c.tickOnlyForOne};
        UsePage<CShownModePage>(SheetPageSlot::ColorDetail, {Item(kFirstEdit), Item(kSecondCheck), Item(kSharedEdit)});
        SetValue("PG_NUMBR", "3");
        SetValue("OUT_PAGI", c.value);
        auto sheet = MakeSheet();
        sheet->SetStartPage(PageId());
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            PageOf<CShownModePage>(*sheet)->SendMessage(WM_OPTPAGE_RELOAD);
            EXPECT_EQ(w.Check(kSecondCheck), c.shown);
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        sheet.reset();
        DeletePageInfoTable();
        hv::ui::ResetWindowTableForTesting();
    }
}

} // namespace
} // namespace pagetest
