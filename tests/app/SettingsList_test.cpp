// The job window's settings list (設定一覧) on a job nobody changed, with every page of the program:
// visiting pages changes no stored value, so the list marks nothing.

#include "AppTestSupport.h"

#include "optionmodel/OptionValueText.h"
#include "pages/color/ColorPages.h"
#include "pages/job/JobPages.h"
#include "pages/job/PropSettingStates.h"
#include "platform/ui/user.h"
#include "resources/VarnexDialogs_JobWindow.h"
#include "resources/VarnexPages_Basic.h"
#include "resources/VarnexPages_ColorDetail.h"
#include "resources/VarnexPages_RIP.h"
#include "sheet/PageInfoTable.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/SheetMessages.h"
#include "tests/sheet/PageTestKit.h"

#include <functional>
#include <random>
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
    static CPropSettingStates& SettingsPage() { return *dynamic_cast<CPropSettingStates*>(Sheet().GetPage(0)); }
    // Every row of the tree, branches and leaves, as the path of texts from the top ("a/b/c"), in order.
    static std::vector<std::string> Rows(CTreeCtrl& tree) {
        std::vector<std::string> rows;
        std::function<void(HTREEITEM, const std::string&)> walk = [&](HTREEITEM item, const std::string& above) {
            for (; item; item = tree.GetNextSiblingItem(item)) {
                rows.push_back(above + app_test::Utf8(tree.GetItemText(item)));
                walk(tree.GetChildItem(item), rows.back() + "/");
            }
        };
        walk(tree.GetRootItem(), "");
        return rows;
    }
    // The list as the user sees it when coming to the settings page.
    static std::vector<std::string> Shown(ScriptedWindow& w) {
        GoToPage(w, 0);
        return Rows(*SettingsPage().GetTree());
    }
    // The list built from nothing on the record as it is now: the settings page shown with its tree made
    // anew, as at its first showing.
    static std::vector<std::string> FromScratch(ScriptedWindow& w) {
        GoToPage(w, 0);
        SettingsPage().SetCheckReloadFlag(1);
        SettingsPage().OnSetActive();
        return Rows(*SettingsPage().GetTree());
    }
    // Empty when the list shown now equals the list built from nothing; else what differs.
    static std::string Difference(ScriptedWindow& w) {
        const std::vector<std::string> shown = Shown(w), built = FromScratch(w);
        std::string text;
        auto onlyIn = [&text](const std::vector<std::string>& rows, const std::vector<std::string>& other,
                              const char* label) {
            for (const std::string& row : rows)
                if (std::find(other.begin(), other.end(), row) == other.end())
                    text += label + row;
        };
        onlyIn(shown, built, " shown only: ");
        onlyIn(built, shown, " built only: ");
        return text.empty() && shown != built ? " the same rows in another order" : text;
    }
    // The drop-down lists, check boxes and radio buttons of the page shown that a user could change now.
    static std::vector<HWND> Changeable() {
        std::vector<HWND> found;
        auto* page = dynamic_cast<CPrintOptionPropPage*>(Sheet().GetActivePage());
        ::EnumChildWindows(
            page->m_hWnd,
            [](HWND c, LPARAM p) -> BOOL {
                const LONG style = ::GetWindowLong(c, GWL_STYLE);
                const LONG kind = style & BS_TYPEMASK;
                const bool list =
                    IsList(c) && (style & 3) == CBS_DROPDOWNLIST && ::SendMessage(c, CB_GETCOUNT, 0, 0) > 1;
                const bool box = ClassOf(c) == WC_BUTTON &&
                                 (kind == BS_AUTOCHECKBOX || kind == BS_AUTORADIOBUTTON || kind == BS_AUTO3STATE);
                if ((list || box) && hv::ui::CanReach(c))
                    reinterpret_cast<std::vector<HWND>*>(p)->push_back(c);
                return TRUE;
            },
            LPARAM(&found));
        return found;
    }
    static std::string ClassOf(HWND c) {
        char cls[32] = {};
        ::GetClassName(c, cls, sizeof cls);
        return cls;
    }
    static bool IsList(HWND c) { return ClassOf(c) == WC_COMBOBOX; }
    static bool LeaveForTheList(ScriptedWindow& w) {
        ::SendMessage(w.Handle(), WM_OPTSHEET_GOTOOPTION, WPARAM(GetPageInfoTable(CString())->FindPageIndex(0, 0)), 0);
        return ActivePageId() == 0;
    }
    // Picks entry pick of list c, or clicks box c, among the page's controls, and goes to the settings
    // page; a page that keeps the user after the change gets it taken back first, as a user would.
    // Answers 1 when the user could make the change.
    static int Change(ScriptedWindow& w, const std::vector<HWND>& controls, HWND c, int pick, const std::string& what,
                      std::vector<std::string>& failures) {
        const int before = int(::SendMessage(c, CB_GETCURSEL, 0, 0));
        std::vector<LRESULT> states;
        for (HWND control : controls)
            states.push_back(::SendMessage(control, BM_GETCHECK, 0, 0));
        const bool changed = IsList(c) ? hv::ui::user::SelectItem(c, pick) : hv::ui::user::Click(c);
        if (LeaveForTheList(w))
            return changed ? 1 : 0;
        if (IsList(c))
            hv::ui::user::SelectItem(c, before);
        else
            for (std::size_t i = 0; i < controls.size(); ++i)
                for (int clicks = 0; clicks < 2 && ::SendMessage(controls[i], BM_GETCHECK, 0, 0) != states[i] &&
                                     hv::ui::CanReach(controls[i]);
                     ++clicks)
                    hv::ui::user::Click(controls[i]);
        // The page may also refuse what other pages left (a cover ticked while mixed sizes print): its
        // boxes are unticked one by one, as the message tells the user, until it lets the user go.
        const std::vector<HWND> boxes = Changeable();
        for (std::size_t i = 0; i < boxes.size() && !LeaveForTheList(w); ++i)
            if (!IsList(boxes[i]) && ::SendMessage(boxes[i], BM_GETCHECK, 0, 0) != BST_UNCHECKED)
                hv::ui::user::Click(boxes[i]);
        if (!LeaveForTheList(w))
            failures.push_back(what + " the page could not be left");
        return changed ? 1 : 0;
    }
    // A change that conflicts with another option asks whether to change that one too: yes or no at random.
    void AnswerBoxesAtRandom(std::mt19937& random) {
        ui.AnswerOtherBoxes([&random](const hv::ui::MessageBoxRecord& box) {
            const bool yes = random() % 2;
            switch (box.Buttons()) {
            case MB_YESNO:
            case MB_YESNOCANCEL:
                return yes ? IDYES : IDNO;
            case MB_OKCANCEL:
                return yes ? IDOK : IDCANCEL;
            default:
                return IDOK;
            }
        });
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

// Changes that reach a page by another road than its own items: a rule of the page reads a key another
// page shows, a store writes keys of other pages, the copies box, the settings the panel says to use.
// Symptoms: after APPE on the RIP page the list kept items the rules hide for that RIP (差込印刷,
// グラフィックス, 特殊ページ ...) until each of those pages was visited; after 白黒ページ優先生成設定 on
// カラー詳細 it read "画像墨置換 : しない" under カラー詳細 (RGB), unmarked, while the job carried
// グレースケール置換.
TEST_F(SettingsListTest, EveryShowingListsWhatTheJobCarriesWhateverChangedIt) {
    using varnex::IDC_BASIC_COLOR_MODE;
    const struct {
        const char* what;
        std::function<void(ScriptedWindow&)> change;
    } steps[] = {
        {"APPE on the RIP page", [](ScriptedWindow& w) { GoToPage(w, 43), w.Click(varnex::IDC_RIP_APPE); }},
        {"back to CPSI", [](ScriptedWindow& w) { GoToPage(w, 43), w.Click(varnex::IDC_RIP_CPSI); }},
        {"フルカラー2 on 基本",
         [](ScriptedWindow& w) { GoToPage(w, 36), w.SelectText(IDC_BASIC_COLOR_MODE, "フルカラー2(RGB/CMYK)"); }},
        {"白黒ページ優先生成設定 on カラー詳細",
         [](ScriptedWindow& w) { GoToPage(w, 5), w.Click(varnex::IDC_CD_MONO_PRIORITY); }},
        {"the copies box ticked",
         [](ScriptedWindow& w) { GoToPage(w, 36), w.SetCheck(varnex::IDC_BASIC_COPIES_SPECIFIED, 1); }},
        {"the panel's settings switch ticked on 基本",
         [](ScriptedWindow& w) { GoToPage(w, 36), w.SetCheck(varnex::IDC_PANEL_USE_SETTINGS, 1); }},
        {"the panel's settings switch unticked on 設定一覧",
         [](ScriptedWindow& w) { GoToPage(w, 0), w.SetCheck(varnex::IDC_PANEL_USE_SETTINGS, 0); }},
        {"the copies box unticked",
         [](ScriptedWindow& w) { GoToPage(w, 36), w.SetCheck(varnex::IDC_BASIC_COPIES_SPECIFIED, 0); }},
        {"フルカラー1 on 基本",
         [](ScriptedWindow& w) { GoToPage(w, 36), w.SelectText(IDC_BASIC_COLOR_MODE, "フルカラー1(RGB/CMYK)"); }},
    };
    std::vector<std::string> failures;
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        Shown(w);
        for (const auto& step : steps) {
            step.change(w);
            if (const std::string difference = Difference(w); !difference.empty())
                failures.push_back(std::string(step.what) + ":" + difference);
        }
        w.Click(IDCANCEL);
    });
    Run({Doc("a.ps")});
    EXPECT_TRUE(ui.AllStepsUsed());
    for (const std::string& failure : failures)
        ADD_FAILURE() << failure;
}

// A user who goes from page to page changing what can be changed: after each round the list shown
// equals the list built from nothing on the same record. Each round changes a drop-down list, a check
// box or a radio button on one to three pages picked at random (seeded, so a failure repeats); a box
// that asks whether to change a conflicting option is answered yes or no at random.
TEST_F(SettingsListTest, AfterChangesOnPagesPickedAtRandomTheListIsTheOneBuiltFromNothing) {
    std::mt19937 random;
    AnswerBoxesAtRandom(random);
    std::vector<std::string> failures;
    int changes = 0;
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        for (unsigned seed : {1u, 2u, 3u}) {
            random.seed(seed);
            for (int round = 0; round < 40; ++round) {
                std::string what = std::to_string(seed) + "/" + std::to_string(round);
                for (int n = 1 + int(random() % 3); n > 0; --n) {
                    w.ClickRow(IDC_SHEET_PAGE_LIST, int(random() % unsigned(w.ItemCount(IDC_SHEET_PAGE_LIST))));
                    const std::vector<HWND> controls = Changeable();
                    if (ActivePageId() <= 2 || controls.empty())
                        continue;
                    const HWND c = controls[random() % controls.size()];
                    const int pick = IsList(c) ? int(random() % unsigned(::SendMessage(c, CB_GETCOUNT, 0, 0))) : 0;
                    what += " " + std::to_string(ActivePageId()) + ":" + std::to_string(::GetDlgCtrlID(c));
                    changes += Change(w, controls, c, pick, what, failures);
                }
                if (const std::string difference = Difference(w); !difference.empty())
                    failures.push_back(what + difference);
            }
        }
        w.Click(IDCANCEL);
    });
    Run({Doc("a.ps")});
    EXPECT_TRUE(ui.AllStepsUsed());
    EXPECT_GT(changes, 150);
    for (const std::string& failure : failures)
        ADD_FAILURE() << failure;
}

// Every page in the list's order, every control on it that a user could change, every entry of a
// drop-down list (of a long list its first, middle and last entries) and every check box and radio
// button once: after each change the list shown equals the list built from nothing.
TEST_F(SettingsListTest, AfterEachChangeOfEveryControlOnEveryPageTheListIsTheOneBuiltFromNothing) {
    std::mt19937 random(7);
    AnswerBoxesAtRandom(random);
    std::vector<std::string> failures;
    int changes = 0;
    ui.OnPropertySheet([&](ScriptedWindow& w) {
        for (int row = 0; row < w.ItemCount(IDC_SHEET_PAGE_LIST); ++row) {
            w.ClickRow(IDC_SHEET_PAGE_LIST, row);
            const int pageId = ActivePageId();
            if (pageId <= 2)
                continue;
            for (std::size_t i = 0;; ++i) {
                w.ClickRow(IDC_SHEET_PAGE_LIST, row);
                const std::vector<HWND> controls = Changeable();
                if (ActivePageId() != pageId || i >= controls.size())
                    break;
                const HWND c = controls[i];
                // A list of a hundred levels is tried at its ends and its middle.
                const int count = IsList(c) ? int(::SendMessage(c, CB_GETCOUNT, 0, 0)) : 1;
                std::vector<int> picks;
                for (int pick = 0; pick < count; ++pick)
                    if (count <= 12 || pick < 2 || pick == count / 2 || pick >= count - 2)
                        picks.push_back(pick);
                for (int pick : picks) {
                    if (pick > 0)
                        w.ClickRow(IDC_SHEET_PAGE_LIST, row);
                    const std::string what =
                        std::to_string(pageId) + ":" + std::to_string(::GetDlgCtrlID(c)) + "/" + std::to_string(pick);
                    if (!hv::ui::CanReach(c))
                        break;
                    changes += Change(w, Changeable(), c, pick, what, failures);
                    if (const std::string difference = Difference(w); !difference.empty())
                        failures.push_back(what + difference);
                }
            }
        }
        w.Click(IDCANCEL);
    });
    Run({Doc("a.ps")});
    EXPECT_TRUE(ui.AllStepsUsed());
    EXPECT_GT(changes, 300);
    for (const std::string& failure : failures)
        ADD_FAILURE() << failure;
}

} // namespace
