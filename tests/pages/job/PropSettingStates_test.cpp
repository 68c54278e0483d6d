#include "pages/job/PropSettingStates.h"

#include "optionmodel/OptionValueText.h"
#include "pages/job/PropBasic.h"
#include "platform/base/cp932.h"
#include "platform/ui/scripted.h"
#include "platform/ui/user.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPages_Basic.h"
#include "resources/VarnexStrings.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/SheetPages.h"
#include "tests/sheet/PageTestKit.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A page of the fixture file with its listed items (control id, UTF-8 label, key).
struct Item {
    int control;
    const char* label;
    const char* key;
    int flag = 1;   // column 19
    int listed = 1; // column 22: a leaf of the tree
};
struct Page {
    int id;
    const char* name;
    const char* caption;
    std::vector<Item> items;
};

const std::vector<Page>& FixturePages() {
    static const std::vector<Page> pages = {
        {0, "設定一覧", "オプション::設定一覧", {}},
        {36, "基本", "オプション::基本", {{16600, "部数：", "PG_NUMBR"}}},
        {3, "用紙/ページ", "オプション::用紙/ページ", {{16610, "ページ範囲：", "PG_PAGES"}}},
        {10, "出力方法", "オプション::出力方法", {{16620, "オフセット：", "OUT_OFST"}}},
        {40, "レイアウト", "オプション::レイアウト", {{16630, "割付：", "OUT_NUP"}}},
        {29, "面付け", "オプション::レイアウト", {{16640, "面付け：", "OUT_IMPO"}}},
        {11, "小冊子", "オプション::レイアウト", {{16650, "小冊子：", "OUT_BKLP"}}},
        {17, "リピート", "オプション::レイアウト", {}},
        {1, "ジョブ情報", "情報::ジョブ情報", {}},
    };
    return pages;
}

std::string FixtureFile(const std::vector<Page>& pages = FixturePages()) {
    std::string text;
    int order = 10;
    for (const Page& page : pages) {
        const std::string head = "P\t" + cp932::FromUtf8(page.name) + "\t" + std::to_string(page.id) + "\t0\t" +
                                 cp932::FromUtf8(page.caption) + "\t" + std::to_string(order += 10);
        if (page.items.empty())
            text += head + "\n";
        for (const Item& item : page.items) {
            std::vector<std::string> c(33);
            c[7] = std::to_string(item.control);
            c[8] = cp932::FromUtf8(item.label);
            c[19] = std::to_string(item.flag);
            c[21] = item.key;
            c[22] = std::to_string(item.listed);
            std::string row = head;
            for (std::size_t i = 6; i < c.size(); ++i)
                row += "\t" + c[i];
            text += row + "\n";
        }
    }
    return text;
}

class SettingStatesTest : public pagetest::SheetHarness {
protected:
    void SetUp() override {
        SheetHarness::SetUp();
        varnex::RegisterControlResources();
        SetSheetPageFactory(SheetPageSlot::SettingStates, &CPropSettingStates::Make);
        path = tmp.Write("pages", FixtureFile());
    }
    std::unique_ptr<CPrintOptionPropSheet> MakeSheet() {
        auto sheet = std::make_unique<CPrintOptionPropSheet>(cp932::FromUtf8("印刷設定").c_str(), 0, 1, path.c_str(),
                                                             nullptr, 0, 0);
        sheet->SetupForPrintOption(0, &record, &defaults, &job, 1, types, 1, nullptr, nullptr, 1, 0);
        return sheet;
    }
    static CPropSettingStates* SettingsPage(CPrintOptionPropSheet& sheet) {
        return dynamic_cast<CPropSettingStates*>(sheet.GetPage(0));
    }
    // The tree as lines: two blanks per level and the text.
    static std::vector<std::string> Lines(CTreeCtrl& tree) {
        std::vector<std::string> out;
        Walk(tree, tree.GetRootItem(), 0, out);
        return out;
    }
    static void Walk(CTreeCtrl& tree, HTREEITEM item, int level, std::vector<std::string>& out) {
        for (; item; item = tree.GetNextSiblingItem(item)) {
            out.push_back(std::string(std::size_t(level) * 2, ' ') + cp932::ToUtf8(tree.GetItemText(item).view()));
            Walk(tree, tree.GetChildItem(item), level + 1, out);
        }
    }
    static std::string FirstLeafOf(hv::ui::ScriptedWindow& w, CTreeCtrl& tree, const char* page) {
        const HTREEITEM branch = w.TreeItem(IDC_SETTING_STATES_TREE, {"オプション", page});
        return cp932::ToUtf8(tree.GetItemText(tree.GetChildItem(branch)).view());
    }
    static int ActivePageId(CPrintOptionPropSheet& sheet) {
        auto* page = dynamic_cast<CPrintOptionPropPage*>(sheet.GetActivePage());
        return page ? page->GetPageInfoEntry().pageId : -1;
    }
    void Set(const char* key, const char* value) { SetOptionValueText(&record, value, key, 1); }

    hv::testing::TempFolder tmp;
    std::string path;
    ddb::CPrintOption record;
    ddb::CPrintOptionTemplate defaults;
    ddb::CJobInfo job;
    int types[1] = {20};
    hv::ui::ScriptedDriver ui;
};

// The summary of a record with options set on several pages, shown the first time the page opens.
TEST_F(SettingStatesTest, FirstShowingListsEveryPageWithItsLeaves) {
    Set("PG_NUMBR", "3");
    Set("OUT_OFST", "1");
    Set("OUT_IMPO", "1");
    Set("OUT_NUP", "2");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CPageTreeCtrl* tree = SettingsPage(*sheet)->GetTree();
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(::GetDlgCtrlID(tree->m_hWnd), int(IDC_SETTING_STATES_TREE));
        // With imposition chosen, the layout branch shows the imposition page's leaves only.
        EXPECT_EQ(Lines(*tree),
                  (std::vector<std::string>{"オプション", "  設定一覧", "  基本", "    *部数 : 3", "  用紙/ページ",
                                            "    ページ範囲 : ", "  出力方法", "    *オフセット : １部ごと",
                                            "  レイアウト", "    *面付け : する", "情報"}));
        // A branch with a changed leaf is open.
        const HTREEITEM basic = w.TreeItem(IDC_SETTING_STATES_TREE, {"オプション", "基本"});
        EXPECT_TRUE(tree->GetItemState(basic, TVIS_EXPANDED) & TVIS_EXPANDED);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// Coming back shows the record as it is on every page: the values a page stored and a value set
// without any page (as a rule or another page's store sets it).
// Symptom: the output page, which stored nothing, kept its old leaf until it was visited or the list reloaded.
TEST_F(SettingStatesTest, ComingBackShowsTheRecordAsItIsOnEveryPage) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CPageTreeCtrl* tree = SettingsPage(*sheet)->GetTree();
        ddb::CPrintOption* working = sheet->GetWorkingRecord();
        auto leafOf = [&](const char* page) {
            const HTREEITEM branch = w.TreeItem(IDC_SETTING_STATES_TREE, {"オプション", page});
            return cp932::ToUtf8(tree->GetItemText(tree->GetChildItem(branch)).view());
        };
        const std::string copies = leafOf("基本");
        const std::string offset = leafOf("出力方法");
        ::SendMessage(w.Handle(), WM_OPTSHEET_GOTOOPTION, 1, 0); // the basic page
        ASSERT_EQ(ActivePageId(*sheet), 36);
        SetOptionValueText(working, "5", "PG_NUMBR", 1);
        SetOptionValueText(working, "1", "OUT_OFST", 1); // not through its page: not stored
        ::SendMessage(w.Handle(), WM_OPTSHEET_GOTOOPTION, 0, 0);
        ASSERT_EQ(ActivePageId(*sheet), 0);
        EXPECT_EQ(leafOf("基本"), "*部数 : 5");
        EXPECT_NE(leafOf("基本"), copies);
        EXPECT_EQ(leafOf("出力方法"), "*オフセット : １部ごと");
        EXPECT_NE(leafOf("出力方法"), offset);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// A value stored on one page is brought up to date under every page that shows its key, whichever
// page stored it, and so is a value changed behind the back of every page.
// Symptoms: 両面 changed on the basic page still read as before under the output page, marked, until
// the output page was visited; changed on the output page, the basic page kept the old value; a page
// that shows none of the keys a page stored kept values changed behind its back.
TEST_F(SettingStatesTest, AStoredValueIsRefreshedUnderEveryPageThatShowsItsKey) {
    std::vector<Page> pages = FixturePages();
    pages[1].items = {{16600, "部数：", "PG_NUMBR"}, {16544, "両面：", "OUT_BOTH"}};
    pages[2].items = {{16627, "回転：", "OUT_R180"}};
    pages[3].items = {{16620, "オフセット：", "OUT_OFST"}, {16544, "両面：", "OUT_BOTH"}};
    path = tmp.Write("pages", FixtureFile(pages));
    for (const char* key : {"OUT_BOTH", "OUT_OFST", "OUT_R180"}) {
        Set(key, "0");
        SetOptionValueText(&defaults, "0", key, 1);
    }
    auto sheet = MakeSheet();
    struct Step {
        int pageIndex; // in the page list: 1 the basic page, 3 the output page
        const char* duplex;
        const char* offset;
        const char* rotation;
        std::vector<std::string> leaves; // 基本, 出力方法, 用紙/ページ, each in item order
    };
    const Step steps[] = {
        {1,
         "1",
         "1",
         "1",
         {"部数 : ", "*両面 : 長辺とじ", "*オフセット : １部ごと", "*両面 : 長辺とじ", "*回転 : する"}},
        {3, "0", "0", "0", {"部数 : ", "両面 : しない", "オフセット : しない", "両面 : しない", "回転 : しない"}},
        {3,
         "2",
         "1",
         "1",
         {"部数 : ", "*両面 : 短辺とじ", "*オフセット : １部ごと", "*両面 : 短辺とじ", "*回転 : する"}},
    };
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CPageTreeCtrl* tree = SettingsPage(*sheet)->GetTree();
        ddb::CPrintOption* working = sheet->GetWorkingRecord();
        auto leavesOf = [&](std::vector<std::string>& out, const char* page) {
            const HTREEITEM branch = w.TreeItem(IDC_SETTING_STATES_TREE, {"オプション", page});
            for (HTREEITEM leaf = tree->GetChildItem(branch); leaf; leaf = tree->GetNextSiblingItem(leaf))
                out.push_back(cp932::ToUtf8(tree->GetItemText(leaf).view()));
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(std::to_string(step.pageIndex) + " " + step.duplex);
            ::SendMessage(w.Handle(), WM_OPTSHEET_GOTOOPTION, WPARAM(step.pageIndex), 0);
            // The page's own store leaves the record as the test sets it; the rotation is shown by a
            // page that stores nothing and shows no key the visited page shows.
            SetOptionValueText(working, step.duplex, "OUT_BOTH", 1);
            SetOptionValueText(working, step.offset, "OUT_OFST", 1);
            SetOptionValueText(working, step.rotation, "OUT_R180", 1);
            ::SendMessage(w.Handle(), WM_OPTSHEET_GOTOOPTION, 0, 0);
            ASSERT_EQ(ActivePageId(*sheet), 0);
            std::vector<std::string> leaves;
            for (const char* page : {"基本", "出力方法", "用紙/ページ"})
                leavesOf(leaves, page);
            EXPECT_EQ(leaves, step.leaves);
        }
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The copies leaves follow what the job carries. With the copies box in play (column 19 of its item
// set) and unticked, storing the sheet writes -1 for the copies: the job has no number of its own, and
// the leaves show the common settings' number, unmarked; ticked, or without the box in play, they show
// the job's number. Ticking the box on the basic page also brings the paper page's leaf up to date,
// though that page stored nothing.
// Symptoms: after a restart (the box starts unticked) the list showed "*部数 : 3" while the job went
// out with the copies unspecified; then an untouched job showed them as "*部数 : ", marked and empty.
TEST_F(SettingStatesTest, CopiesLeavesFollowWhatTheJobCarries) {
    varnex::RegisterBasicPageResources();
    SetSheetPageFactory(SheetPageSlot::Basic, [](const SheetPageSlotInfo&) -> std::unique_ptr<CPrintOptionPropPage> {
        return std::make_unique<CPropBasic>();
    });
    struct Case {
        int boxFlag;
        bool tick;
        const char* leaf;
        int stored;
    };
    const Case cases[] = {
        {1, false, "部数 : 1", -1},
        {1, true, "*部数 : 3", 3},
        {0, false, "*部数 : 3", 3},
        {0, true, "*部数 : 3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.boxFlag) + (c.tick ? " ticked" : " unticked"));
        std::vector<Page> pages = FixturePages();
        pages[1].items = {{int(varnex::IDC_BASIC_COPIES), "部数：", "PG_NUMBR"},
                          {int(varnex::IDC_BASIC_COPIES_SPECIFIED), "部数を指定する", "", c.boxFlag, 0}};
        pages[2].items = {{int(varnex::IDC_BASIC_COPIES), "部数：", "PG_NUMBR"}};
        path = tmp.Write("pages", FixtureFile(pages));
        DeletePageInfoTable();
        record = ddb::CPrintOption();
        defaults.m_block.PG_NUMBR = 1;
        Set("PG_NUMBR", "3");
        Set("CL_CMODE", "0"); // as the basic page stores it
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            CPageTreeCtrl* tree = SettingsPage(*sheet)->GetTree();
            // The box starts unticked.
            const std::string first = c.boxFlag ? "部数 : 1" : "*部数 : 3";
            EXPECT_EQ(FirstLeafOf(w, *tree, "基本"), first);
            EXPECT_EQ(FirstLeafOf(w, *tree, "用紙/ページ"), first);
            ::SendMessage(w.Handle(), WM_OPTSHEET_GOTOOPTION, 1, 0); // the basic page
            ASSERT_EQ(ActivePageId(*sheet), 36);
            // Without its item's flag the page hides the box; the sheet's state is set as a tick would.
            if (c.tick && c.boxFlag)
                w.Click(varnex::IDC_BASIC_COPIES_SPECIFIED);
            else if (c.tick)
                sheet->SetCopiesSpecified(1);
            ::SendMessage(w.Handle(), WM_OPTSHEET_GOTOOPTION, 0, 0);
            ASSERT_EQ(ActivePageId(*sheet), 0);
            EXPECT_EQ(FirstLeafOf(w, *tree, "基本"), c.leaf);
            EXPECT_EQ(FirstLeafOf(w, *tree, "用紙/ページ"), c.leaf);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(record.m_block.PG_NUMBR, c.stored);
    }
}

// The user's place in the tree (selection, open and closed branches) outlives a refresh.
TEST_F(SettingStatesTest, KeyboardSelectionAndFoldedBranchesSurviveARefresh) {
    Set("PG_NUMBR", "3");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CPageTreeCtrl* tree = SettingsPage(*sheet)->GetTree();
        const HTREEITEM leaf = w.TreeItem(IDC_SETTING_STATES_TREE, {"オプション", "基本", "*部数 : 3"});
        w.SelectTreeItem(IDC_SETTING_STATES_TREE, {"オプション", "基本"});
        w.KeyTo(IDC_SETTING_STATES_TREE, VK_DOWN);
        EXPECT_EQ(tree->GetSelectedItem(), leaf);
        w.KeyTo(IDC_SETTING_STATES_TREE, VK_DOWN);
        w.KeyTo(IDC_SETTING_STATES_TREE, VK_RIGHT); // opens 用紙/ページ
        const HTREEITEM paper = w.TreeItem(IDC_SETTING_STATES_TREE, {"オプション", "用紙/ページ"});
        EXPECT_EQ(tree->GetSelectedItem(), paper);
        EXPECT_TRUE(tree->GetItemState(paper, TVIS_EXPANDED) & TVIS_EXPANDED);
        ::SendMessage(w.Handle(), WM_OPTSHEET_GOTOOPTION, 1, 0);
        ::SendMessage(w.Handle(), WM_OPTSHEET_GOTOOPTION, 0, 0);
        ASSERT_EQ(ActivePageId(*sheet), 0);
        EXPECT_EQ(tree->GetSelectedItem(), paper);
        EXPECT_TRUE(tree->GetItemState(paper, TVIS_EXPANDED) & TVIS_EXPANDED);
        EXPECT_EQ(w.TreeItem(IDC_SETTING_STATES_TREE, {"オプション", "基本", "*部数 : 3"}), leaf);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// A double-click on a leaf goes to its page and control, on a page branch to the page; a group
// branch above every page goes nowhere.
TEST_F(SettingStatesTest, DoubleClicksGoToTheOptionsPage) {
    Set("PG_NUMBR", "3");
    auto sheet = MakeSheet();
    std::vector<int> pages;
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.DoubleClickTreeItem(IDC_SETTING_STATES_TREE, {"オプション", "基本", "*部数 : 3"});
        pages.push_back(ActivePageId(*sheet));
        ::SendMessage(w.Handle(), WM_OPTSHEET_GOTOOPTION, 0, 0);
        w.DoubleClickTreeItem(IDC_SETTING_STATES_TREE, {"オプション", "出力方法"});
        pages.push_back(ActivePageId(*sheet));
        ::SendMessage(w.Handle(), WM_OPTSHEET_GOTOOPTION, 0, 0);
        // Symptom: the walk up from a top-level group branch ran past the top.
        w.DoubleClickTreeItem(IDC_SETTING_STATES_TREE, {"オプション"});
        pages.push_back(ActivePageId(*sheet));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
    EXPECT_EQ(pages, (std::vector<int>{36, 10, 0}));
}

} // namespace

namespace {

size_t ChoiceTextCount(const CPageTreeCtrl& tree) {
    size_t count = 0;
    for (int list = 0; list < kTreeChoiceListCount; ++list)
        count += size_t(tree.GetChoiceTexts(TreeChoiceList(list)).GetCount());
    return count;
}

} // namespace

// A change of the sheet's profile reaches the tree through the sheet's hook: a catalogue fills the
// choice texts, no profile empties them.
TEST_F(SettingStatesTest, ProfileChangeRefillsTheChoiceTextsThroughTheSheet) {
    auto sheet = MakeSheet();
    for (int value : sheet->GetFourValues().values)
        EXPECT_EQ(value, 0);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CPageTreeCtrl* tree = SettingsPage(*sheet)->GetTree();
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(ChoiceTextCount(*tree), 0u);
        sheet->SetCatalogFlag(1);
        sheet->SetProfile("FullOptions", (std::string(HV_SOURCE_DIR) + "/data/samples/").c_str());
        EXPECT_GT(ChoiceTextCount(*tree), 0u);
        sheet->SetProfile(cp932::FromUtf8("なし").c_str(), "");
        EXPECT_EQ(ChoiceTextCount(*tree), 0u);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}
