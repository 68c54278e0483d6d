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
};

class MultiModePageTest : public PageTest {};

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

TEST(MultiModePage, SingleTemplateStateAnswersThePageItself) {
    CTwoModePage page;
    page.SetHostWindow(1);
    EXPECT_EQ(page.GetModeChild(0), &page);
    EXPECT_EQ(page.GetModeChild(5), &page);
}

} // namespace
} // namespace pagetest
