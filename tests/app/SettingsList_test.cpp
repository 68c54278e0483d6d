// The job window's settings list (設定一覧) on a job nobody changed, with every page of the program:
// visiting pages changes no stored value, so the list marks nothing.

#include "AppTestSupport.h"

#include "optionmodel/OptionValueText.h"
#include "pages/color/ColorPages.h"
#include "pages/job/JobPages.h"
#include "pages/job/PropSettingStates.h"
#include "resources/VarnexPages_Basic.h"
#include "sheet/PageInfoTable.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/SheetMessages.h"
#include "tests/sheet/PageTestKit.h"

#include <string>
#include <vector>

using app_test::ProgramTest;
using hv::ui::ScriptedWindow;

namespace {

class SettingsListTest : public ProgramTest {
protected:
    SettingsListTest() {
        RegisterJobPages();
        RegisterColorPages();
    }
    ~SettingsListTest() override {
        pagetest::ClearPageFactories();
        DeletePageInfoTable();
    }

    static CPrintOptionPropSheet& Sheet() { return *g_pPrintOptionSheet; }
    static int ActivePageId() {
        auto* page = dynamic_cast<CPrintOptionPropPage*>(Sheet().GetActivePage());
        return page ? page->GetPageInfoEntry().pageId : -1;
    }
    static void GoToPage(ScriptedWindow& w, int pageId) {
        const int index = GetPageInfoTable(CString())->FindPageIndex(pageId, 0);
        ASSERT_GE(index, 0) << pageId;
        ::SendMessage(w.Handle(), WM_OPTSHEET_GOTOOPTION, WPARAM(index), 0);
        ASSERT_EQ(ActivePageId(), pageId);
    }
    // Every row of the page list; answers the page ids shown on the way.
    static std::vector<int> WalkEveryPage(ScriptedWindow& w) {
        std::vector<int> seen;
        for (int row = 0; row < w.ItemCount(IDC_SHEET_PAGE_LIST); ++row) {
            w.ClickRow(IDC_SHEET_PAGE_LIST, row);
            seen.push_back(ActivePageId());
        }
        return seen;
    }
    // The leaves of the settings list as "page::leaf", the settings page shown.
    static std::vector<std::string> Leaves(ScriptedWindow& w) {
        GoToPage(w, 0);
        auto* tree = static_cast<CTreeCtrl*>(w.Wnd(IDC_SETTING_STATES_TREE));
        std::vector<std::string> leaves;
        Collect(*tree, tree->GetRootItem(), "", leaves);
        return leaves;
    }
    static void Collect(CTreeCtrl& tree, HTREEITEM item, const std::string& parent, std::vector<std::string>& out) {
        for (; item; item = tree.GetNextSiblingItem(item)) {
            const std::string text = app_test::Utf8(tree.GetItemText(item));
            const HTREEITEM child = tree.GetChildItem(item);
            if (child)
                Collect(tree, child, text, out);
            else
                out.push_back(parent + "::" + text);
        }
    }
    static std::vector<std::string> Marked(const std::vector<std::string>& leaves) {
        std::vector<std::string> marked;
        for (const std::string& leaf : leaves)
            if (leaf.find("::*") != std::string::npos)
                marked.push_back(leaf);
        return marked;
    }
    static std::string Stored(const char* key) {
        return app_test::Utf8(GetJobOptionValueText(Sheet().GetWorkingRecord(), key));
    }
};

// Symptoms: on a job nobody changed the list marked the copies with an empty value ("*部数 : ") and the
// printer mode; after a walk through the pages it also marked paper types, the output tray and the user
// adjustments, though nothing had been changed.
TEST_F(SettingsListTest, AWalkThroughEveryPageOfAnUntouchedJobMarksNothing) {
    std::vector<std::string> before, after;
    std::vector<int> seen;
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        before = Leaves(w);
        seen = WalkEveryPage(w);
        after = Leaves(w);
        w.Click(IDCANCEL);
    });
    Run({Doc("a.ps")});
    EXPECT_TRUE(ui.AllStepsUsed());
    for (int pageId : {36, 3, 38, 8, 4, 19})
        EXPECT_NE(std::find(seen.begin(), seen.end(), pageId), seen.end()) << "page " << pageId << " not visited";
    EXPECT_EQ(Marked(before), std::vector<std::string>{});
    EXPECT_EQ(Marked(after), std::vector<std::string>{});
    // The copies left unspecified read as the common settings' number.
    EXPECT_NE(std::find(after.begin(), after.end(), "基本::部数 : 1"), after.end());
    EXPECT_EQ(before, after);
}

// A visit to a page stores what it shows; a value that it shows as loaded is stored as loaded.
TEST_F(SettingsListTest, AVisitStoresTheValuesAsTheyWereLoaded) {
    const struct {
        int pageId;
        const char* key;
    } cases[] = {
        {36, "CL_PMODE"}, {38, "PG_PTYPE"}, {38, "PG_PTYPEB"}, {8, "OUT_TRAY"},
        {4, "CL_ADUSRI"}, {4, "CL_ADUSR"},  {19, "CL_PMODE"},
    };
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        const ddb::CPrintOption* loaded = &GetVarnexApp()->m_currentSettings.m_option;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.pageId) + " " + c.key);
            GoToPage(w, c.pageId);
            GoToPage(w, 0);
            EXPECT_EQ(Stored(c.key), app_test::Utf8(GetJobOptionValueText(loaded, c.key)));
        }
        w.Click(IDCANCEL);
    });
    Run({Doc("a.ps")});
    EXPECT_TRUE(ui.AllStepsUsed());
}

// Symptom: 両面 set to 長辺とじ on 基本 and then back to しない left "*両面 : 長辺とじ" under 出力方法 and
// 排出/フィニッシング/両面 until those pages were visited; set on one of those pages, 基本 kept the old value.
// Each of the three pages stores 両面; every page that shows it follows.
TEST_F(SettingsListTest, DuplexChangedOnOnePageIsShownUnderEveryPageThatShowsIt) {
    const char* const shownUnder[] = {"基本", "出力方法", "排出/フィニッシング/両面"};
    auto duplexLeaves = [&](ScriptedWindow& w) {
        std::vector<std::string> found;
        for (const std::string& leaf : Leaves(w))
            for (const char* page : shownUnder)
                if (leaf.rfind(std::string(page) + "::", 0) == 0 && leaf.find("両面 : ") != std::string::npos)
                    found.push_back(leaf);
        return found;
    };
    auto everywhere = [&](const char* leaf) {
        std::vector<std::string> all;
        for (const char* page : shownUnder)
            all.push_back(std::string(page) + "::" + leaf);
        return all;
    };
    std::vector<std::string> first;
    std::vector<std::vector<std::string>> set, unset;
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        first = duplexLeaves(w);
        for (int pageId : {36, 10, 8}) {
            GoToPage(w, pageId);
            w.SelectText(IDC_BASIC_DUPLEX, "長辺とじ");
            set.push_back(duplexLeaves(w));
            GoToPage(w, pageId);
            w.SelectText(IDC_BASIC_DUPLEX, "しない");
            unset.push_back(duplexLeaves(w));
        }
        w.Click(IDCANCEL);
    });
    Run({Doc("a.ps")});
    EXPECT_TRUE(ui.AllStepsUsed());
    EXPECT_EQ(first, everywhere("両面 : しない"));
    const std::vector<std::vector<std::string>> same(3, everywhere("*両面 : 長辺とじ"));
    EXPECT_EQ(set, same) << "set on 基本, 出力方法, 排出/フィニッシング/両面 in turn";
    EXPECT_EQ(unset, std::vector<std::vector<std::string>>(3, everywhere("両面 : しない")));
}

} // namespace
