/*
 * Tests the page tree control, which builds a tree from tab captions and fills each page's branch
 * with leaves naming option values, read through a page-information file. Row and FileOf write
 * that file as tab-separated lines of 33 columns. Load writes the file to a temporary folder,
 * loads the table, and creates a dialog that owns a hidden tab control and the tree; the dialog
 * also answers the tree's two custom messages. Lines flattens the tree into indented text with
 * item params, and Edit reads the tree into a PageTreeModel, lets a test change it, and writes it
 * back.
 */
#include "ControlsTest.h"

#include "controls/PageTreeCtrl.h"
#include "optionmodel/OptionValueText.h"
#include "optionvalues/ValueLabels.h"
#include "tests/support/TempFolder.h"

namespace controls_test {
namespace {

constexpr UINT kTreeTabsId = 300;
constexpr UINT kTreeId = 16743;

// One row of the page-information file: the page columns, then an item (control 0: none).
struct Row {
    const char* name;
    int pageId;
    const char* caption;
    // 0 means the row has no item, and all item columns stay empty.
    int control = 0;
    const char* label = "";
    const char* key = "";
    const char* prefix = "";
    // Goes to column 23; several codes are joined with ::, as in the colour-mode test.
    const char* colorModes = "";
};

// Builds the file text, one line per row; unset columns stay empty between their tabs.
std::string FileOf(const std::vector<Row>& rows) {
    std::string text;
    int order = 10;
    for (const Row& r : rows) {
        std::vector<std::string> c(33);
        c[0] = "P";
        c[1] = cp932::FromUtf8(r.name);
        c[2] = std::to_string(r.pageId);
        c[3] = "0";
        c[4] = cp932::FromUtf8(r.caption);
        // Pre-incremented, so the order column reads 20, 30, 40 and on, following the order of the
        // rows.
        c[5] = std::to_string(order += 10);
        if (r.control) {
            c[7] = std::to_string(r.control);
            c[8] = cp932::FromUtf8(r.label);
            c[10] = cp932::FromUtf8(r.prefix);
            // Columns 19 and 22 are written as 1 on every item row. Texts go through cp932, while
            // the key and the colour codes are copied as they are.
            c[19] = "1";
            c[21] = r.key;
            c[22] = "1";
            c[23] = r.colorModes;
        }
        std::string line = c[0];
        for (std::size_t i = 1; i < c.size(); ++i)
            line += "\t" + c[i];
        // Every line, the last included, ends with a newline.
        text += line + "\n";
    }
    return text;
}

// The tree's parent: answers its questions and keeps the double-clicked items.
class TreeHost : public CDialog {
public:
    TreeHost() {
        CreateIndirect(&kHost);
        tabs.Create(WS_CHILD, CRect(0, 0, 10, 10), this, kTreeTabsId);
    }
    void MakeTree(const CString& path) {
        // The tree receives the path of the page-information file when it is constructed.
        tree = std::make_unique<CPageTreeCtrl>(path);
        tree->CreateEx(WS_EX_CLIENTEDGE, WC_TREEVIEW, "PageTree_Setting",
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                           TVS_SHOWSELALWAYS,
                       CRect(0, 0, 300, 400), this, kTreeId);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // A double-clicked item arrives as a handle in wParam and is kept for the test. The show
        // question is answered with showByRule, which is 1 unless a test changes it.
        if (message == WM_PAGETREE_ITEMDBLCLK) {
            doubleClicked.push_back(reinterpret_cast<HTREEITEM>(wParam));
            return 0;
        }
        if (message == WM_PAGETREE_ASKSHOWITEM)
            return showByRule;
        return CDialog::WindowProc(message, wParam, lParam);
    }
    CTabCtrl tabs;
    std::unique_ptr<CPageTreeCtrl> tree;
    std::vector<HTREEITEM> doubleClicked;
    LRESULT showByRule = 1;
};

class PageTreeTest : public ControlsTest {
protected:
    void TearDown() override {
        host.reset();
        // Deleting the table here keeps one test's rows from being read by the next test.
        DeletePageInfoTable();
        ControlsTest::TearDown();
    }
    void Load(const std::vector<Row>& rows) {
        // Drops the table of an earlier Load, since the case loops call Load more than once,
        // before reading the new file; the ASSERT stops the test if the file cannot be read.
        DeletePageInfoTable();
        path = CString(tmp.Write("pages", FileOf(rows)).c_str());
        ASSERT_NE(GetPageInfoTable(path), nullptr);
        host = std::make_unique<TreeHost>();
        host->MakeTree(path);
    }
    void Tabs(const std::vector<const char*>& captions) {
        int i = 0;
        for (const char* caption : captions)
            host->tabs.InsertItem(i++, Sjis(caption).c_str());
    }
    // The tree as lines: two blanks per level, the text, and "(param)".
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        Walk(host->tree->GetRootItem(), 0, out);
        return out;
    }
    // Depth-first over siblings: each item is written before its children, two spaces deeper per
    // level.
    void Walk(HTREEITEM item, int level, std::vector<std::string>& out) const {
        for (; item; item = host->tree->GetNextSiblingItem(item)) {
            out.push_back(std::string(std::size_t(level) * 2, ' ') + Utf8(host->tree->GetItemText(item)) + "(" +
                          std::to_string(int(host->tree->GetItemData(item))) + ")");
            Walk(host->tree->GetChildItem(item), level + 1, out);
        }
    }
    // The model of the tree after f edits it, written back.
    template <class F> void Edit(F f) {
        // The model starts from the control's current items, so f sees what earlier calls built;
        // nothing changes in the control until ApplyToControl.
        PageTreeModel model;
        model.ReadFromControl(host->tree->ModelView());
        f(model);
        model.ApplyToControl(host->tree->ModelView());
    }

    hv::testing::TempFolder tmp;
    CString path;
    std::unique_ptr<TreeHost> host;
};

// Four pages, of which only 基本 has an item, with a label and the key PG_NUMBR.
const std::vector<Row> kPages = {
    {"設定一覧", 0, "R::設定一覧"},
    {"基本", 36, "R::基本", 16600, "部数：", "PG_NUMBR"},
    {"用紙", 3, "R::用紙"},
    {"用紙設定", 38, "R::用紙::用紙設定"},
};

TEST_F(PageTreeTest, BranchesFollowTheCaptionPaths) {
    struct Case {
        int mode;
        bool removeInfo;
        std::vector<const char*> tabs;
        std::vector<std::string> lines;
    } cases[] = {
        {-1, false, {"xxx::ジョブ::基本"}, {"ジョブ(-1)", "  基本(0)"}},
        {0, false, {"xxx::ジョブ::基本"}, {"現在の設定(-1)", "  ジョブ(-1)", "    基本(0)"}},
        // Captions sharing their first segment share its node.
        {-1, false, {"ジョブ::基本", "ジョブ::用紙"}, {"ジョブ(-1)", "  基本(0)", "  用紙(1)"}},
        {-1, true, {"xxx::ジョブ情報::A"}, {"A(0)"}},
    };
    // Group nodes carry param -1, and page nodes carry their tab index. The xxx segment follows
    // the mode: with -1 it leaves no node, and with 0 it becomes a node of its own text above ジョブ.
    // With info-group removal, the ジョブ情報 group disappears and its page moves to the top.
    for (const Case& c : cases) {
        Load(kPages);
        Tabs(c.tabs);
        if (c.removeInfo)
            host->tree->EnableInfoGroupRemoval();
        ASSERT_TRUE(host->tree->BuildFromTabs(&host->tabs, c.mode));
        EXPECT_EQ(Lines(), c.lines) << c.tabs[0];
    }
    Load(kPages);
    // Without tabs there is nothing to build from, so the call fails.
    EXPECT_FALSE(host->tree->BuildFromTabs(nullptr, -1));
}

TEST_F(PageTreeTest, TextKeysAndMarks) {
    Load(kPages);
    CPageTreeCtrl& tree = *host->tree;
    // The key drops the leading * and everything from the spaced colon on.
    EXPECT_EQ(Utf8(tree.GetTextKey(Sjis("*ページ : 1-3").c_str())), "ページ");
    EXPECT_EQ(Utf8(tree.GetTextKey("A")), "A");
    // Marking prefixes a *; unmarking leaves the text as given.
    EXPECT_EQ(Utf8(tree.MarkText("A", TRUE)), "*A");
    EXPECT_EQ(Utf8(tree.MarkText("A", FALSE)), "A");
}

TEST_F(PageTreeTest, LeavesOfAPageStandBeforeItsSubPagesAndMarkDifferences) {
    Load(kPages);
    Tabs({"R::設定一覧", "R::基本", "R::用紙", "R::用紙::用紙設定"});
    ASSERT_TRUE(host->tree->BuildFromTabs(&host->tabs, -1));
    ddb::CPrintOption record, common;
    // The job record holds 2 for the item's key and the common record holds 1; the differing
    // values mark the leaf.
    SetOptionValueText(&record, "2", "PG_NUMBR", 1);
    SetOptionValueText(&common, "1", "PG_NUMBR", 1);
    host->tree->SetJobRecord(&record);
    host->tree->SetCommonRecord(&common);
    host->tree->SetModelType(20);
    std::vector<PageTreeLeaf> leaves;
    ASSERT_TRUE(host->tree->BuildPageContent(Sjis("基本").c_str(), &leaves));
    ASSERT_EQ(leaves.size(), 1u);
    // The label's trailing full-width colon gives way to a spaced colon, followed by the job
    // value.
    EXPECT_EQ(Utf8(leaves[0].text), "部数 : 2");
    EXPECT_TRUE(leaves[0].differs);
    EXPECT_EQ(leaves[0].controlId, 16600);
    // A page name that is not in the file builds nothing.
    EXPECT_FALSE(host->tree->BuildPageContent(Sjis("無い").c_str(), &leaves));

    // Leaves go in front of the sub-page branches, which keep their place and param.
    const std::vector<PageTreeLeaf> paper = {{"A : 1", FALSE, 16700}, {"B : 2", TRUE, 16701}};
    Edit([&](PageTreeModel& m) { EXPECT_TRUE(host->tree->ApplyPageContent(m, Sjis("用紙").c_str(), &paper)); });
    // Applying the same leaves a second time replaces the first set, so each leaf shows once
    // below.
    Edit([&](PageTreeModel& m) { EXPECT_TRUE(host->tree->ApplyPageContent(m, Sjis("用紙").c_str(), &paper)); });
    // The leaf marked as differing shows with a *, and both leaves take their control id as param.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"R(-1)", "  設定一覧(0)", "  基本(1)", "  用紙(2)", "    A : 1(16700)",
                                                 "    *B : 2(16701)", "    用紙設定(3)"}));
    // The marked leaf opened the branches above it.
    EXPECT_TRUE(host->tree->GetItemState(host->tree->GetRootItem(), TVIS_EXPANDED) & TVIS_EXPANDED);
}

TEST_F(PageTreeTest, LeafPathsKeepValuesWholeAndCutLongTexts) {
    Load(kPages);
    PageTreeModel model;
    // A bare model whose one page node, with param 1, sits under the root; the tree control is
    // used only for its methods.
    PageTreeNode* page = model.InsertText("P", MODEL_ROOT, MODEL_LAST);
    model.SetNodeParam(page, 1);
    CPageTreeCtrl& tree = *host->tree;
    // A value that holds "::" stays one leaf; a prefix with "::" makes group nodes.
    PageTreeNode* leaf = tree.AddMarkedPath(model, "F : C::\\a::b", page, FALSE, FALSE, FALSE, MODEL_LAST);
    EXPECT_EQ(Utf8(leaf->text), "F : C::\\a::b");
    EXPECT_EQ(leaf->parent, page);
    // The three TRUE flags give the leaf its * mark and bit 0x2000 of its state, while the group
    // node G made from the prefix keeps its top four state bits clear.
    PageTreeNode* grouped = tree.AddMarkedPath(model, "G::H : 1", page, TRUE, TRUE, TRUE, MODEL_LAST);
    EXPECT_EQ(Utf8(grouped->text), "*H : 1");
    EXPECT_EQ(Utf8(grouped->parent->text), "G");
    EXPECT_EQ(grouped->parent->state & 0xF000, 0);
    EXPECT_EQ(grouped->state & 0xF000, 0x2000); // force-write flag on
    const std::string longText(300, 'y');
    PageTreeNode* cut = tree.AddMarkedPath(model, longText.c_str(), page, FALSE, FALSE, FALSE, MODEL_LAST);
    // A text of 300 characters is cut to 257 and followed by three dots, 260 in all.
    EXPECT_EQ(std::string(cut->text.view()), std::string(257, 'y') + "...");
}

TEST_F(PageTreeTest, ClearingAPageWithoutABranchKeepsEveryGroupBranch) {
    Load(kPages);
    Tabs({"R::設定一覧", "R::基本", "R::用紙", "R::用紙::用紙設定"});
    ASSERT_TRUE(host->tree->BuildFromTabs(&host->tabs, -1));
    const std::vector<std::string> before = Lines();
    // Symptom: clearing a page whose branch was missing deleted the top-level group branches with
    // every page below them.
    Edit([&](PageTreeModel& m) { host->tree->ClearPageContent(m, Sjis("無いページ").c_str(), FALSE); });
    // The tree is unchanged, line for line.
    EXPECT_EQ(Lines(), before);
}

TEST_F(PageTreeTest, ValueTextsThroughTheCatalogueLists) {
    Load(kPages);
    CStringList two;
    two.AddTail(Sjis("1-甲").c_str());
    two.AddTail(Sjis("2-乙").c_str());
    const CStringList empty;
    struct Case {
        const CStringList* list;
        const char* value;
        const char* shown;
    } cases[] = {
        {&two, "2", "2-乙"},
        {&two, "3", "3"},
        {&empty, "2", "2"},
        {&two, "フォーム1", "1-甲"},
        // Symptom: every digit of the label was gathered, so "A4用 2" asked for entry 42 and kept
        // its text; the label's number is 2.
        {&two, "A4用 2", "2-乙"},
        {&two, "0", "0"},
    };
    // A numeric value picks the entry that starts with that number. With no such entry, with an
    // empty list, or with 0, the value stays as it was. A label holding text and a number uses
    // that one number.
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(host->tree->GetListEntryOfValue(*c.list, Sjis(c.value).c_str())), c.shown) << c.value;
    // Control 16838 shows its value through the SP_FMNUM list.
    host->tree->SetChoiceTexts(TreeChoiceList::SP_FMNUM, &two);
    // MapValueThroughList rewrites the text in place.
    CString text = "2";
    host->tree->MapValueThroughList(text, 16838);
    EXPECT_EQ(Utf8(text), "2-乙");
}

TEST_F(PageTreeTest, LayoutKindsComeFirstAndKeepTheirParams) {
    Load(kPages);
    PageTreeModel model;
    PageTreeNode* layout = model.InsertText(Sjis("レイアウト").c_str(), MODEL_ROOT, MODEL_LAST);
    const char* children[] = {"リピート : する", "その他 : 1", "面付け : する", "別 : 2"};
    int param = 17000;
    for (const char* text : children)
        model.SetNodeParam(model.InsertText(Sjis(text).c_str(), layout, MODEL_LAST), param++);
    // 面付け moves in front of リピート, and the other children keep their order after them.
    host->tree->OrderLayoutKinds(model);
    std::vector<std::string> order;
    for (PageTreeNode* n = layout->firstChild; n; n = n->nextSibling)
        order.push_back(Utf8(n->text) + "(" + std::to_string(n->param) + ")");
    EXPECT_EQ(order, (std::vector<std::string>{"面付け : する(17002)", "リピート : する(17000)", "その他 : 1(17001)",
                                               "別 : 2(17003)"}));
}

// Colour-mode codes of the page-information file: 1 full colour, 2 and 3 the two-colour kinds, 4
// black and white (the colour modes 1, 3, 4 and 0); 5 stands for every mode.
TEST_F(PageTreeTest, PerColorModeViewRepeatsAnItemUnderEachOfItsColourModes) {
    // Item 16600 names two colour-mode codes, 16601 the every-mode code 5, 16602 only code 3, and
    // 16603 none.
    Load({
        {"設定一覧", 0, "R::設定一覧"},
        {"基本", 36, "R::基本", 16600, "部数：", "PG_NUMBR", "", "4::1"},
        {"基本", 36, "R::基本", 16601, "丁合い：", "OUT_COLT", "", "5"},
        {"基本", 36, "R::基本", 16602, "面：", "OUT_FACE", "", "3"},
        {"基本", 36, "R::基本", 16603, "両面：", "OUT_BOTH"},
    });
    Tabs({"R::設定一覧", "R::基本"});
    ASSERT_TRUE(host->tree->BuildFromTabs(&host->tabs, -1));
    ddb::CPrintOption record;
    SetOptionValueText(&record, "2", "PG_NUMBR", 1);
    // The record's colour mode is 1, and the one record serves as both the job and the common
    // record.
    SetOptionValueText(&record, "1", "CL_CMODE", 1);
    host->tree->SetJobRecord(&record);
    host->tree->SetCommonRecord(&record);
    host->tree->SetModelType(20);
    // True when text begins with head.
    const auto starts = [](const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; };
    const CString mode0 = GetValueLabel_CL_CMODE(0, 20), mode1 = GetValueLabel_CL_CMODE(1, 20),
                  mode4 = GetValueLabel_CL_CMODE(4, 20);
    // The expected prefixes below are built from these labels, so the labels must hold text.
    ASSERT_FALSE(mode0.IsEmpty());
    ASSERT_FALSE(mode4.IsEmpty());

    // With the switch off only the record's colour mode counts: the black-and-white item is left out.
    std::vector<PageTreeLeaf> leaves;
    ASSERT_TRUE(host->tree->BuildPageContent(Sjis("基本").c_str(), &leaves));
    std::vector<int> controls;
    for (const PageTreeLeaf& leaf : leaves)
        controls.push_back(leaf.controlId);
    // With the record in mode 1, item 16602, which is tied only to another mode, is left out; the
    // items for every mode or for no mode stay.
    EXPECT_EQ(controls, (std::vector<int>{16600, 16601, 16603}));

    // The second switch turns on the view that repeats an item for each of its colour modes.
    host->tree->SetItemSwitches(FALSE, TRUE);
    ASSERT_TRUE(host->tree->BuildPageContent(Sjis("基本").c_str(), &leaves));
    std::vector<std::string> texts;
    for (const PageTreeLeaf& leaf : leaves)
        texts.push_back(Utf8(leaf.text) + "(" + std::to_string(leaf.controlId) + ")");
    const std::string m0 = Utf8(mode0), m1 = Utf8(mode1), m4 = Utf8(mode4);
    // 16600 appears twice, under the labels of modes 0 and 1, and 16602 once, under mode 4; each
    // of these texts is prefixed by the mode label and ::. 16601 and 16603 stay plain.
    EXPECT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], m0 + "::部数 : 2(16600)");
    EXPECT_EQ(texts[1], m1 + "::部数 : 2(16600)");
    EXPECT_TRUE(starts(texts[2], "丁合い : ")) << texts[2];
    EXPECT_TRUE(starts(texts[3], m4 + "::面 : ")) << texts[3];
    EXPECT_TRUE(starts(texts[4], "両面 : ")) << texts[4];

    // The groups stand in the model type's order of colour modes (1, 3, 4, 0), before the plain leaves.
    Edit([&](PageTreeModel& m) { EXPECT_TRUE(host->tree->ApplyPageContent(m, Sjis("基本").c_str(), &leaves)); });
    std::vector<std::string> lines = Lines();
    // Eleven lines: the root, two pages, three mode groups with one leaf each, and two plain
    // leaves.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[2], "  基本(1)");
    EXPECT_EQ(lines[3], "    " + m1 + "(-1)");
    EXPECT_EQ(lines[4], "      部数 : 2(16600)");
    EXPECT_EQ(lines[5], "    " + m4 + "(-1)");
    EXPECT_EQ(lines[7], "    " + m0 + "(-1)");
    EXPECT_EQ(lines[8], "      部数 : 2(16600)");
    EXPECT_TRUE(starts(lines[9], "    丁合い : ")) << lines[9];
    EXPECT_TRUE(starts(lines[10], "    両面 : ")) << lines[10];
}

TEST_F(PageTreeTest, ColorModeGroupsOrderedInPlaceKeepTheirParams) {
    Load(kPages);
    host->tree->SetModelType(20);
    PageTreeModel model;
    PageTreeNode* page = model.InsertText(Sjis("基本").c_str(), MODEL_ROOT, MODEL_LAST);
    model.SetNodeParam(page, 1);
    // Params 100 to 104 go, in order, to mode 0, a plain leaf, mode 4, mode 1 and a second mode 0.
    const CString names[] = {GetValueLabel_CL_CMODE(0, 20), Sjis("部数 : 1"), GetValueLabel_CL_CMODE(4, 20),
                             GetValueLabel_CL_CMODE(1, 20), GetValueLabel_CL_CMODE(0, 20)};
    int param = 100;
    for (const CString& text : names)
        model.SetNodeParam(model.InsertText(text, page, MODEL_LAST), param++);
    // Reorders the page's children in place; the nodes themselves move, so their params travel
    // with them.
    host->tree->OrderColorModeGroups(model);
    std::vector<int> order;
    for (PageTreeNode* n = page->firstChild; n; n = n->nextSibling)
        order.push_back(n->param);
    // Mode 1, mode 4, mode 0; then the others in their order, a second group of mode 0 among them.
    EXPECT_EQ(order, (std::vector<int>{103, 102, 100, 101, 104}));
}

TEST_F(PageTreeTest, EveryItemViewPutsALayoutPageUnderItsOwnBranch) {
    // A layout page, and a page whose own caption is a marked label under it.
    Load({
        {"設定一覧", 0, "R::設定一覧"},
        {"レイアウト", 10, "R::レイアウト"},
        {"面付け", 29, "R::レイアウト::*面付け : する"},
    });
    PageTreeModel model;
    PageTreeNode* layout = model.InsertText(Sjis("レイアウト").c_str(), MODEL_ROOT, MODEL_LAST);
    model.SetNodeParam(layout, 1);
    PageTreeNode* own = model.InsertText(Sjis("*面付け : する").c_str(), layout, MODEL_LAST);
    model.SetNodeParam(own, 2);
    // The search by label matches the key of *面付け : する, while the search by text needs the whole
    // text and finds nothing.
    EXPECT_EQ(host->tree->FindNodeByLabel(model, Sjis("面付け").c_str(), nullptr), own);
    EXPECT_EQ(host->tree->FindNodeByText(model, Sjis("面付け").c_str(), nullptr), nullptr);
    EXPECT_EQ(host->tree->FindNodeByLabel(model, Sjis("小冊子").c_str(), nullptr), nullptr);

    const std::vector<PageTreeLeaf> leaves = {{"A : 1", FALSE, 16700}};
    // With the default switches, the leaves go to the layout branch, in front of the page's own
    // node.
    ASSERT_TRUE(host->tree->ApplyPageContent(model, Sjis("面付け").c_str(), &leaves));
    EXPECT_EQ(Utf8(layout->firstChild->text), "A : 1");
    host->tree->SetItemSwitches(TRUE, FALSE);
    // With the first switch on, the same leaves go under the page's own node.
    ASSERT_TRUE(host->tree->ApplyPageContent(model, Sjis("面付け").c_str(), &leaves));
    EXPECT_EQ(Utf8(own->firstChild->text), "A : 1");
}

TEST_F(PageTreeTest, DoubleClicksOnALabelReportAndOnAButtonToggle) {
    Load(kPages);
    Tabs({"R::設定一覧", "R::用紙", "R::用紙::用紙設定"});
    ASSERT_TRUE(host->tree->BuildFromTabs(&host->tabs, -1));
    host->tree->EnableDoubleClick();
    CTreeCtrl& tree = *host->tree;
    const HTREEITEM root = tree.GetRootItem();
    // The root is expanded so that 用紙's row is shown; paper is the root's second child.
    tree.Expand(root, TVE_EXPAND);
    const HTREEITEM paper = tree.GetNextSiblingItem(tree.GetChildItem(root));
    ASSERT_TRUE(hv::ui::user::DoubleClickTreeItem(tree.m_hWnd, paper));
    // A double-click on the label is reported to the parent once and does not expand the item.
    EXPECT_EQ(host->doubleClicked, std::vector<HTREEITEM>{paper});
    EXPECT_FALSE(tree.GetItemState(paper, TVIS_EXPANDED) & TVIS_EXPANDED);
    // On the button the tree's own handling runs and nothing is reported.
    CRect row;
    tree.GetItemRect(paper, &row, TRUE);
    UINT flags = 0;
    CPoint button(row.left - 1, row.CenterPoint().y);
    // Moves left from the row's edge, one pixel at a time, until the hit test reports the expand
    // button or x reaches 0.
    for (; button.x > 0 && (tree.HitTest(button, &flags), !(flags & TVHT_ONITEMBUTTON)); --button.x) {
    }
    ASSERT_TRUE(flags & TVHT_ONITEMBUTTON);
    ASSERT_TRUE(hv::ui::user::DoubleClickTreeAt(tree.m_hWnd, button));
    // The double-click on the button adds no report.
    EXPECT_EQ(host->doubleClicked.size(), 1u);
}

TEST_F(PageTreeTest, MarkedLeavesDrawOnLightBlueUnlessSelectedInFocus) {
    Load(kPages);
    host->tree->EnableCustomDraw();
    const HTREEITEM marked = host->tree->InsertItem("*A : 1");
    const HTREEITEM plain = host->tree->InsertItem("B : 1");
    // Sends one item-prepaint custom-draw notice for the item through the parent and returns the
    // background colour left in it; RGB(1, 2, 3) only shows whether anything changed it.
    auto backOf = [&](HTREEITEM item, UINT state) {
        NMTVCUSTOMDRAW draw;
        draw.nmcd.hdr.hwndFrom = host->tree->m_hWnd;
        draw.nmcd.hdr.idFrom = kTreeId;
        draw.nmcd.hdr.code = NM_CUSTOMDRAW;
        draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        draw.nmcd.dwItemSpec = DWORD_PTR(item);
        draw.nmcd.uItemState = state;
        draw.clrTextBk = RGB(1, 2, 3);
        host->SendMessage(WM_NOTIFY, kTreeId, LPARAM(&draw));
        return draw.clrTextBk;
    };
    // The marked leaf, whose text starts with a *, gets a fixed light background, while the plain
    // leaf keeps the incoming colour.
    EXPECT_EQ(backOf(marked, 0), RGB(0xDE, 0xEC, 0xFF));
    EXPECT_EQ(backOf(plain, 0), RGB(1, 2, 3));
    host->tree->SetFocus();
    // Selected while the tree has the focus, the marked leaf uses the highlight colour instead.
    EXPECT_EQ(backOf(marked, CDIS_SELECTED), ::GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(PageTreeTest, GreyedLookKeepsTheFirstSavedColour) {
    Load(kPages);
    host->tree->SetBkColor(RGB(10, 20, 30));
    // Greying twice must not save the grey as the colour to return to.
    host->tree->SetGreyedLook(TRUE);
    host->tree->SetGreyedLook(TRUE);
    // While greyed, the tree shows the scroll-bar system colour; ungreying restores the first
    // saved RGB(10, 20, 30).
    EXPECT_EQ(host->tree->GetBkColor(), ::GetSysColor(COLOR_SCROLLBAR));
    host->tree->SetGreyedLook(FALSE);
    EXPECT_EQ(host->tree->GetBkColor(), RGB(10, 20, 30));
}

} // namespace
} // namespace controls_test
