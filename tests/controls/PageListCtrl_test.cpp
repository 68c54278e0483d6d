/*
 * Tests the page list control, which turns tab captions of the form root::group::page into report
 * rows with expand triangles and page icons. SetUp installs SampleInfo as the source of page
 * information before the dialog exists, and TearDown removes it after the dialog is gone. Build
 * inserts captions into a hidden tab control and calls BuildFromTabs, and Shown reads the rows
 * back with their group marks. The tests cover row layout, the caption placeholder, icons,
 * toggling and selecting by mouse and keys, row lookup, next-page order, painting and the fixed
 * column.
 */
#include "ControlsTest.h"

#include "controls/PageListCtrl.h"
#include "platform/ui/paint.h"

namespace controls_test {
namespace {

constexpr UINT kTabsId = 300;
constexpr UINT kListId = 16529;

// Pages of the page-information table the tests' tabs come from.
std::vector<controls::PageListInfoEntry> SampleInfo(const CString&) {
    // Captions are converted to code page 932 so they match the tab texts, which Build converts
    // with Sjis.
    auto sjis = [](const char* utf8) { return CString(cp932::FromUtf8(utf8).c_str()); };
    return {{sjis("情報"), 1},         {sjis("基本::用紙"), 3},  {sjis("基本::レイアウト"), 4},
            {sjis("画質::カラー"), 8}, {sjis("画質::画像"), 45}, {sjis("仕上げ"), 10}};
}

class ListHost : public CDialog {
public:
    ListHost() {
        CreateIndirect(&kHost);
        // The tab control has no WS_VISIBLE; it only supplies captions.
        tabs.Create(WS_CHILD, CRect(0, 0, 10, 10), this, kTabsId);
        // LVS_OWNERDRAWFIXED makes the list draw its rows itself, and the paint test counts those
        // draws.
        list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                        LVS_OWNERDRAWFIXED | LVS_NOSORTHEADER,
                    CRect(0, 0, 240, 300), this, kListId);
    }
    CTabCtrl tabs;
    CPageListCtrl list;
};

class PageListTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        controls::SetPageListInfoSource(&SampleInfo);
        host = std::make_unique<ListHost>();
        ASSERT_NE(host->m_hWnd, nullptr);
    }
    void TearDown() override {
        host.reset();
        controls::SetPageListInfoSource(nullptr);
        ControlsTest::TearDown();
    }
    // Tabs with these captions (UTF-8), then the list built from them.
    void Build(std::initializer_list<const char*> captions, int state = 0) {
        int i = 0;
        for (const char* caption : captions)
            host->tabs.InsertItem(i++, Sjis(caption).c_str());
        ASSERT_TRUE(host->list.BuildFromTabs(&host->tabs, state));
    }
    // The captions the list shows, in order, with "+" before a collapsed group's, "-" before an
    // expanded one's.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        const CListCtrl& l = host->list;
        for (int i = 0; i < l.GetItemCount(); ++i) {
            // The state image index sits in bits 12 to 15 of the item state.
            const UINT state = (l.GetItemState(i, LVIS_STATEIMAGEMASK) & LVIS_STATEIMAGEMASK) >> 12;
            out.push_back(std::string(state == 1 ? "+" : state == 2 ? "-" : "") + Utf8(l.GetItemText(i, 0)));
        }
        return out;
    }
    // Index of the selected row, or -1 when no row is selected.
    int Selected() const { return host->list.GetNextItem(-1, LVNI_SELECTED); }
    void BuildSample() {
        // Eight tabs under R: two groups with two pages each, plus two plain pages, giving eight
        // rows while the groups are expanded.
        Build({"R::情報", "R::基本", "R::基本::用紙", "R::基本::レイアウト", "R::画質", "R::画質::カラー",
               "R::画質::画像", "R::仕上げ"});
    }
    std::unique_ptr<ListHost> host;
};

TEST_F(PageListTest, RowsFollowTheCaptionPaths) {
    struct Case {
        std::vector<const char*> tabs;
        std::vector<std::string> shown;
    } cases[] = {
        // A caption without "::" is a first-level row of its own.
        {{"単独"}, {"単独"}},
        // Two tokens: a first-level row; three: a child under the group's row.
        {{"R::A", "R::G", "R::G::P", "R::B"}, {"A", "-G", "P", "B"}},
        // Children go behind the last child of their group, after the group's row.
        {{"R::G", "R::H", "R::G::P", "R::G::Q"}, {"-G", "P", "Q", "H"}},
        // Two tabs ending in the same text: one row, the first.
        {{"R::A", "S::A"}, {"A"}},
        // A child filed before its group exists goes to the end, uncontrolled.
        {{"R::G::P", "R::G"}, {"P", "G"}},
    };
    for (const Case& c : cases) {
        // The tabs are cleared and the list is rebuilt for each case, so no row from one case may
        // outlive it.
        host->tabs.DeleteAllItems();
        int i = 0;
        for (const char* caption : c.tabs)
            host->tabs.InsertItem(i++, Sjis(caption).c_str());
        ASSERT_TRUE(host->list.BuildFromTabs(&host->tabs, 0));
        // The first caption names the failing case.
        EXPECT_EQ(Shown(), c.shown) << c.tabs.front();
    }
}

TEST_F(PageListTest, BuildingWithoutTabsFailsWithAnEmptyList) {
    // Without a tab control, building fails and no row is added.
    EXPECT_FALSE(host->list.BuildFromTabs(nullptr, 0));
    EXPECT_EQ(host->list.GetItemCount(), 0);
}

TEST_F(PageListTest, PlaceholderFollowsTheCaptionState) {
    struct Case {
        int state;
        const char* shown;
    } cases[] = {{-1, "a   b"}, {0, "a 現在の設定 b"}, {1, "a 共通の設定 b"}, {5, "a  b"}};
    // The placeholder xxx becomes one space for state -1, one of two fixed texts for states 0 and
    // 1, and nothing at all for state 5.
    for (const Case& c : cases) {
        host->tabs.DeleteAllItems();
        host->tabs.InsertItem(0, "R::a xxx b");
        ASSERT_TRUE(host->list.BuildFromTabs(&host->tabs, c.state));
        EXPECT_EQ(Utf8(host->list.GetItemText(0, 0)), c.shown) << c.state;
    }
    CString empty;
    // An empty caption has nothing to replace, so the call reports FALSE and leaves the string
    // empty.
    EXPECT_FALSE(host->list.ReplaceCaptionPlaceholder(empty));
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(PageListTest, IconsComeFromThePageIds) {
    BuildSample();
    struct Case {
        const char* caption;
        int icon; // 0: no image
    } cases[] = {{"情報", 19100}, {"用紙", 19101},   {"カラー", 19103},
                 {"画像", 0},     {"仕上げ", 19104}, {"どこにもない", 16177}};
    // The image index of a caption is a position in this table of icon ids.
    const int* table = host->list.GetIconIdTable();
    // Captions reach their icon through SampleInfo's page ids. 画像 has a page but no image, while a
    // caption absent from SampleInfo still gets the image of the last case.
    for (const Case& c : cases) {
        const int image = host->list.GetImageIndexOfCaption(CString(Sjis(c.caption).c_str()));
        if (c.icon == 0) {
            EXPECT_EQ(image, -1) << c.caption;
            continue;
        }
        ASSERT_GE(image, 0) << c.caption;
        EXPECT_EQ(table[image], c.icon) << c.caption;
    }
}

TEST_F(PageListTest, ClickOnTheTriangleTogglesOnlyGroups) {
    BuildSample();
    ASSERT_EQ(Shown(),
              (std::vector<std::string>{"情報", "-基本", "用紙", "レイアウト", "-画質", "カラー", "画像", "仕上げ"}));
    CRect label;
    host->list.GetItemRect(1, &label, LVIR_LABEL);
    // A point 28 pixels left of the label is taken to be on the group's triangle. Clicking it
    // collapses the group, dropping its two child rows, and leaves the group's row selected.
    ASSERT_TRUE(hv::ui::user::ClickAt(host->list.m_hWnd, CPoint(label.left - 28, label.CenterPoint().y)));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"情報", "+基本", "-画質", "カラー", "画像", "仕上げ"}));
    EXPECT_EQ(Selected(), 1);
    ASSERT_TRUE(hv::ui::user::ClickAt(host->list.m_hWnd, CPoint(label.left - 28, label.CenterPoint().y)));
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"情報", "-基本", "用紙", "レイアウト", "-画質", "カラー", "画像", "仕上げ"}));
    // A click on the label selects without toggling.
    ASSERT_TRUE(hv::ui::user::ClickAt(host->list.m_hWnd, CPoint(label.left + 10, label.CenterPoint().y)));
    // All eight rows are still shown.
    EXPECT_EQ(Shown().size(), 8u);
}

TEST_F(PageListTest, KeyboardMovesTheSelectionAndItemDataNamesTheRow) {
    BuildSample();
    // Page 0 selects row 0, and two down keys then reach row 2.
    host->list.SelectPage(0);
    host->list.SetFocus();
    ASSERT_TRUE(hv::ui::user::Key(host->list.m_hWnd, VK_DOWN));
    ASSERT_TRUE(hv::ui::user::Key(host->list.m_hWnd, VK_DOWN));
    const int item = Selected();
    ASSERT_EQ(item, 2);
    controls::PageListRowData row;
    // The item data is the row's index into Rows(), which GetPageEntry reads.
    ASSERT_TRUE(host->list.GetPageEntry(row, int(host->list.GetItemData(item))));
    EXPECT_EQ(Utf8(row.caption), "用紙");
    // 用紙 is the third tab, so its page index is 2; as a child, it is not top level.
    EXPECT_EQ(row.pageIndex, 2);
    EXPECT_FALSE(row.topLevel);
}

TEST_F(PageListTest, GetPageEntryIsBoundedBothWays) {
    BuildSample();
    controls::PageListRowData row;
    // Valid indices run from 0 to Rows().size() - 1, and both ends are checked.
    EXPECT_FALSE(host->list.GetPageEntry(row, -1));
    // Symptom: an index past the rows read beyond the array.
    EXPECT_FALSE(host->list.GetPageEntry(row, int(host->list.Rows().size())));
    EXPECT_TRUE(host->list.GetPageEntry(row, int(host->list.Rows().size()) - 1));
}

TEST_F(PageListTest, NextPageWalksEveryRowWhileGroupsAreCollapsed) {
    BuildSample();
    // Collapsing hides the pages under both groups, yet GetNextPageId goes by page index over
    // every row.
    host->list.ExpandAllGroups(FALSE);
    // Symptom: after a collapsed group, the pages past the shown count were not found (answer 0).
    struct Case {
        int page, next;
    } cases[] = {{0, 1}, {2, 3}, {3, 4}, {5, 6}, {6, 7}, {7, 0}, {17, 0}};
    // Each page leads to the next one; 0 comes back for the last page, 7, and for the unknown 17.
    for (const Case& c : cases)
        EXPECT_EQ(host->list.GetNextPageId(c.page), c.next) << c.page;
}

TEST_F(PageListTest, ExpandAndCollapseAllAndSelectInsideACollapsedGroup) {
    BuildSample();
    host->list.SelectPage(3);
    ASSERT_EQ(Selected(), 3);
    // Collapsing removes the selected row 3, so the selection falls back to row 0.
    host->list.ExpandAllGroups(FALSE);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"情報", "+基本", "+画質", "仕上げ"}));
    EXPECT_EQ(Selected(), 0); // the selected row left the list
    // Page 5 lies under the collapsed second group, so that group opens and its first child, now
    // row 3, is selected.
    host->list.SelectPage(5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"情報", "+基本", "-画質", "カラー", "画像", "仕上げ"}));
    EXPECT_EQ(Selected(), 3);
    host->list.ExpandAllGroups(TRUE);
    EXPECT_EQ(Shown().size(), 8u);
}

TEST_F(PageListTest, EveryPaintDrawsTheTrianglesAndIcons) {
    // Symptom: the images were drawn only when the clip region came out complex, so a plain paint
    // showed rows without their triangle or icon.
    BuildSample();
    const HIMAGELIST triangles = host->list.GetImageList(LVSIL_STATE)->GetSafeHandle();
    const HIMAGELIST icons = host->list.GetImageList(LVSIL_SMALL)->GetSafeHandle();
    int wantTriangles = 0;
    int wantIcons = 0;
    for (int i = 0; i < host->list.GetItemCount(); ++i) {
        // Rows with a nonzero state image need a triangle, and rows with an image index of 0 or
        // more need an icon.
        wantTriangles += (host->list.GetItemState(i, LVIS_STATEIMAGEMASK) & LVIS_STATEIMAGEMASK) != 0;
        LVITEM lv;
        lv.mask = LVIF_IMAGE;
        lv.iItem = i;
        host->list.GetItem(&lv);
        wantIcons += lv.iImage >= 0;
    }
    ASSERT_GT(wantTriangles, 0);
    ASSERT_GT(wantIcons, 0);
    // Painting twice checks that a repeated paint draws the same images as the first.
    for (int paint = 0; paint < 2; ++paint) {
        int gotTriangles = 0;
        int gotIcons = 0;
        for (const hv::ui::DrawOp& op : hv::ui::PaintWindow(host->list.m_hWnd)) {
            gotTriangles += op.kind == hv::ui::DrawOp::Image && op.list == triangles;
            gotIcons += op.kind == hv::ui::DrawOp::Image && op.list == icons;
        }
        EXPECT_EQ(gotTriangles, wantTriangles) << paint;
        EXPECT_EQ(gotIcons, wantIcons) << paint;
    }
}

TEST_F(PageListTest, TheColumnWidthCannotBeDragged) {
    BuildSample();
    const int width = host->list.GetColumnWidth(0);
    // The column is fixed at 225 pixels, and a drag to 300 is refused.
    EXPECT_EQ(width, 225);
    EXPECT_FALSE(hv::ui::user::DragColumnWidth(host->list.m_hWnd, 0, 300));
    EXPECT_EQ(host->list.GetColumnWidth(0), width);
}

} // namespace
} // namespace controls_test
