#include "uitest.h"

namespace {

using TreeViewTest = UiTest;

TEST_F(TreeViewTest, ItemsNavigationSelectionAndExpansion) {
    Recorder parent;
    auto& tree = *static_cast<CTreeCtrl*>(
        CWnd::FromHandle(parent.Child(WC_TREEVIEW, TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS, 30)));
    HTREEITEM basic = tree.InsertItem("basic");
    HTREEITEM layout = tree.InsertItem("layout");
    HTREEITEM copies = tree.InsertItem("copies : 1", basic);
    HTREEITEM first = tree.InsertItem("duplex : on", basic, TVI_FIRST);
    tree.SetItemData(copies, 16581);
    EXPECT_EQ(tree.GetCount(), 4u);
    EXPECT_EQ(tree.GetRootItem(), basic);
    EXPECT_EQ(tree.GetNextSiblingItem(basic), layout);
    EXPECT_EQ(tree.GetChildItem(basic), first);
    EXPECT_EQ(tree.GetNextSiblingItem(first), copies);
    EXPECT_EQ(tree.GetParentItem(copies), basic);
    EXPECT_EQ(tree.GetItemData(copies), 16581u);
    EXPECT_EQ(tree.GetItemText(first), "duplex : on");

    // Collapsed children are not visible; TVM_EXPAND opens them without notifications.
    EXPECT_EQ(tree.GetNextVisibleItem(basic), layout);
    EXPECT_TRUE(tree.Expand(basic, TVE_EXPAND));
    EXPECT_EQ(tree.GetNextVisibleItem(basic), first);
    EXPECT_TRUE(tree.GetItemState(basic, TVIS_EXPANDED));
    EXPECT_TRUE(parent.notes.empty());

    // Selection is reported, by program and by user alike.
    tree.SelectItem(copies);
    EXPECT_EQ(parent.Codes(30), (std::vector<UINT>{TVN_SELCHANGING, TVN_SELCHANGED}));
    parent.notes.clear();
    hv::ui::user::DoubleClickTreeItem(tree.m_hWnd, layout);
    EXPECT_EQ(parent.Codes(30), (std::vector<UINT>{NM_SETFOCUS, TVN_SELCHANGING, TVN_SELCHANGED, NM_DBLCLK}));
    EXPECT_EQ(tree.GetSelectedItem(), layout);
    parent.notes.clear();
    hv::ui::user::ToggleTreeItem(tree.m_hWnd, basic);
    EXPECT_EQ(parent.Codes(30), (std::vector<UINT>{TVN_ITEMEXPANDING, TVN_ITEMEXPANDED}));
    EXPECT_FALSE(tree.GetItemState(basic, TVIS_EXPANDED));

    // Deleting a branch deletes its children; their handles stay invalid.
    parent.notes.clear();
    tree.DeleteItem(basic);
    EXPECT_EQ(parent.Codes(30), (std::vector<UINT>{TVN_DELETEITEM, TVN_DELETEITEM, TVN_DELETEITEM}));
    EXPECT_EQ(tree.GetCount(), 1u);
    EXPECT_EQ(tree.GetItemText(copies), "");
    EXPECT_FALSE(tree.SelectItem(copies));
    EXPECT_EQ(tree.GetSelectedItem(), layout);
}

// A tree of 20 collapsed groups of 15 leaves, ten rows high, with the keyboard focus.
class ScrollingTree {
public:
    explicit ScrollingTree(Recorder& parent, DWORD style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT) {
        hwnd = CreateWindowEx(0, WC_TREEVIEW, "", style | WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, parent.hwnd,
                              reinterpret_cast<HMENU>(intptr_t(31)), nullptr, nullptr);
        tree = static_cast<CTreeCtrl*>(CWnd::FromHandle(hwnd));
        for (int g = 0; g < 20; ++g) {
            groups.push_back(tree->InsertItem(("group " + std::to_string(g)).c_str()));
            for (int l = 0; l < 15; ++l)
                tree->InsertItem(("leaf " + std::to_string(g) + "." + std::to_string(l)).c_str(), groups.back());
        }
        CRect r;
        tree->GetItemRect(groups[0], &r, FALSE);
        rowHeight = r.Height();
        ::MoveWindow(hwnd, 0, 0, 200, rowHeight * 10 + rowHeight / 2, TRUE); // ten whole rows and a half
        hv::ui::user::Focus(hwnd);
    }
    HTREEITEM Leaf(int g, int l) const {
        HTREEITEM item = tree->GetChildItem(groups[std::size_t(g)]);
        while (l-- > 0)
            item = tree->GetNextSiblingItem(item);
        return item;
    }
    std::string Text(HTREEITEM item) const { return tree->GetItemText(item).str(); }
    std::string Selected() const { return Text(tree->GetSelectedItem()); }
    std::string Top() const { return Text(tree->GetFirstVisibleItem()); }
    void Key(int vk) const { ASSERT_TRUE(hv::ui::user::Key(hwnd, vk)); }

    HWND hwnd = nullptr;
    CTreeCtrl* tree = nullptr;
    std::vector<HTREEITEM> groups;
    int rowHeight = 0;
};

TEST_F(TreeViewTest, KeysMoveTheSelectionAndTheViewFollowsIt) {
    Recorder parent;
    ScrollingTree t(parent);
    EXPECT_EQ(t.tree->GetCount(), 320u);
    EXPECT_EQ(t.tree->GetVisibleCount(), 10u);
    struct Step {
        int key;
        const char* selected;
        const char* top;
        bool expanded12; // whether group 12 is open afterwards
    } steps[] = {
        {VK_HOME, "group 0", "group 0", false},   {VK_DOWN, "group 1", "group 0", false},
        {VK_END, "group 19", "group 10", false},  {VK_HOME, "group 0", "group 0", false},
        {VK_NEXT, "group 9", "group 0", false},  // to the bottom of the page first
        {VK_NEXT, "group 18", "group 9", false}, // then a page on
        {VK_PRIOR, "group 9", "group 9", false}, // to the top of the page
        {VK_DOWN, "group 10", "group 9", false},  {VK_DOWN, "group 11", "group 9", false},
        {VK_DOWN, "group 12", "group 9", false},  {VK_RIGHT, "group 12", "group 9", true}, // a collapsed branch opens
        {VK_RIGHT, "leaf 12.0", "group 9", true}, // an open one goes to its first child
        {VK_NEXT, "leaf 12.5", "group 9", true},  {VK_NEXT, "leaf 12.14", "leaf 12.5", true},
        {VK_DOWN, "group 13", "leaf 12.6", true}, {VK_UP, "leaf 12.14", "leaf 12.6", true},
        {VK_LEFT, "group 12", "group 12", true},  // a leaf goes to its parent, scrolled into view
        {VK_LEFT, "group 12", "group 10", false}, // an open branch closes; the view keeps its end
        {VK_ADD, "group 12", "group 10", true},   {VK_SUBTRACT, "group 12", "group 10", false},
        {VK_UP, "group 11", "group 10", false},   {VK_HOME, "group 0", "group 0", false},
        {VK_UP, "group 0", "group 0", false}, // nothing above the first item
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.key) + " to " + s.selected);
        t.Key(s.key);
        EXPECT_EQ(t.Selected(), s.selected);
        EXPECT_EQ(t.Top(), s.top);
        EXPECT_EQ(t.tree->GetItemState(t.groups[12], TVIS_EXPANDED) != 0, s.expanded12);
        // The selection is always on screen.
        CRect r;
        ASSERT_TRUE(t.tree->GetItemRect(t.tree->GetSelectedItem(), &r, FALSE));
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.bottom, t.rowHeight * 10);
    }

    // Every key reaches the parent first; a move is a selection change by keyboard.
    parent.notes.clear();
    t.Key(VK_DOWN);
    EXPECT_EQ(parent.Codes(31), (std::vector<UINT>{TVN_KEYDOWN, TVN_SELCHANGING, TVN_SELCHANGED}));
    parent.notes.clear();
    t.Key(VK_MULTIPLY); // "*" opens the group below the selection
    EXPECT_EQ(parent.Codes(31), (std::vector<UINT>{TVN_KEYDOWN, TVN_ITEMEXPANDING, TVN_ITEMEXPANDED}));
    EXPECT_TRUE(t.tree->GetItemState(t.groups[1], TVIS_EXPANDED));

    // A parent that refuses the expansion keeps the branch closed.
    parent.answers[TVN_ITEMEXPANDING] = TRUE;
    t.Key(VK_DOWN);
    t.Key(VK_DOWN);
    ASSERT_EQ(t.Selected(), "leaf 1.1");
    t.Key(VK_END);
    t.Key(VK_RIGHT);
    EXPECT_EQ(t.Selected(), "group 19");
    EXPECT_FALSE(t.tree->GetItemState(t.groups[19], TVIS_EXPANDED));
}

TEST_F(TreeViewTest, TheViewScrollsByMessagesAndKeepsItsTopItemAcrossChanges) {
    Recorder parent;
    ScrollingTree t(parent);
    auto vscroll = [&](UINT code, int pos = 0) {
        ::SendMessage(t.hwnd, WM_VSCROLL, MAKEWPARAM(WORD(code), WORD(pos)), 0);
    };
    vscroll(SB_LINEDOWN);
    EXPECT_EQ(t.Top(), "group 1");
    vscroll(SB_PAGEDOWN);
    EXPECT_EQ(t.Top(), "group 10"); // the last page is full: no further
    vscroll(SB_THUMBPOSITION, 4);
    EXPECT_EQ(t.Top(), "group 4");
    vscroll(SB_LINEUP);
    EXPECT_EQ(t.Top(), "group 3");

    // An item above the top that changes does not move the view; the top item stays on top.
    t.tree->Expand(t.groups[0], TVE_EXPAND);
    t.tree->InsertItem("new", TVI_ROOT, TVI_FIRST);
    EXPECT_EQ(t.Top(), "group 3");
    CRect r;
    ASSERT_TRUE(t.tree->GetItemRect(t.groups[0], &r, FALSE)); // above the view: a rectangle above it
    EXPECT_EQ(r.top, -t.rowHeight * 18);
    ASSERT_FALSE(t.tree->GetItemRect(t.Leaf(5, 0), &r, FALSE)); // in a collapsed branch: none

    // EnsureVisible opens the branches above an item and scrolls it to the bottom row.
    ASSERT_TRUE(t.tree->EnsureVisible(t.Leaf(17, 8)));
    EXPECT_TRUE(t.tree->GetItemState(t.groups[17], TVIS_EXPANDED));
    EXPECT_EQ(t.Top(), "group 17");
    ASSERT_TRUE(t.tree->GetItemRect(t.Leaf(17, 8), &r, FALSE));
    EXPECT_EQ(r.top, t.rowHeight * 9);
    // ... and up to the top row when it lies above.
    ASSERT_TRUE(t.tree->EnsureVisible(t.groups[2]));
    EXPECT_EQ(t.Top(), "group 2");
    // A program's selection scrolls it into view too.
    HTREEITEM last = t.Leaf(0, 14);
    t.tree->SelectItem(last);
    EXPECT_EQ(t.Top(), "leaf 0.14");
    // Deleting the top item leaves the view at the same row.
    t.tree->DeleteItem(last);
    EXPECT_EQ(t.Top(), "group 1");
    vscroll(SB_BOTTOM);
    ASSERT_TRUE(t.tree->GetItemRect(t.tree->GetLastVisibleItem(), &r, FALSE));
    EXPECT_EQ(r.top, t.rowHeight * 9);
    vscroll(SB_TOP);
    EXPECT_EQ(t.Top(), "new");
}

TEST_F(TreeViewTest, DoubleClickGoesThroughTheTreesWindowProcedure) {
    Recorder parent;
    ScrollingTree t(parent);
    CRect label;
    // On a branch's label: the press selects, NM_DBLCLK, then the branch opens.
    parent.notes.clear();
    ASSERT_TRUE(hv::ui::user::DoubleClickTreeItem(t.hwnd, t.groups[3]));
    EXPECT_EQ(parent.Codes(31),
              (std::vector<UINT>{TVN_SELCHANGING, TVN_SELCHANGED, NM_DBLCLK, TVN_ITEMEXPANDING, TVN_ITEMEXPANDED}));
    EXPECT_TRUE(t.tree->GetItemState(t.groups[3], TVIS_EXPANDED));
    // A parent that answers NM_DBLCLK non-zero keeps the branch as it is.
    parent.answers[NM_DBLCLK] = TRUE;
    ASSERT_TRUE(hv::ui::user::DoubleClickTreeItem(t.hwnd, t.groups[3]));
    EXPECT_TRUE(t.tree->GetItemState(t.groups[3], TVIS_EXPANDED));
    parent.answers.clear();
    // On a button: the press toggles, the double click only reports.
    ASSERT_TRUE(t.tree->GetItemRect(t.groups[1], &label, TRUE));
    POINT button{label.left - 19 + 9, label.CenterPoint().y};
    UINT flags = 0;
    ASSERT_EQ(t.tree->HitTest(CPoint(button), &flags), t.groups[1]);
    ASSERT_EQ(flags, TVHT_ONITEMBUTTON);
    parent.notes.clear();
    ASSERT_TRUE(hv::ui::user::ClickTreeAt(t.hwnd, button));
    ASSERT_TRUE(hv::ui::user::DoubleClickTreeAt(t.hwnd, button));
    EXPECT_EQ(parent.Codes(31), (std::vector<UINT>{TVN_ITEMEXPANDING, TVN_ITEMEXPANDED, NM_DBLCLK}));
    EXPECT_TRUE(t.tree->GetItemState(t.groups[1], TVIS_EXPANDED));
}

// A tree class that takes double clicks on labels for itself and leaves the rest to the tree, as
// the settings tree does.
class CLabelTree : public CTreeCtrl {
public:
    HTREEITEM taken = nullptr;
    void OnLButtonDblClk(UINT flags, CPoint point) {
        UINT hit = 0;
        HTREEITEM item = HitTest(point, &hit);
        if (item && (hit & TVHT_ONITEMLABEL) && !(hit & TVHT_ONITEMBUTTON)) {
            taken = item;
            return;
        }
        CTreeCtrl::OnLButtonDblClk(flags, point);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLabelTree, CTreeCtrl)
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

TEST_F(TreeViewTest, ATreeClassMayTakeTheDoubleClickBeforeTheTreeDoes) {
    Recorder parent;
    CLabelTree tree;
    ASSERT_TRUE(tree.Create(TVS_HASBUTTONS | TVS_LINESATROOT | WS_VISIBLE, CRect(0, 0, 200, 200),
                            CWnd::FromHandle(parent.hwnd), 32));
    HTREEITEM group = tree.InsertItem("group");
    tree.InsertItem("leaf", group);
    ASSERT_TRUE(hv::ui::user::DoubleClickTreeItem(tree.m_hWnd, group));
    EXPECT_EQ(tree.taken, group);
    EXPECT_FALSE(tree.GetItemState(group, TVIS_EXPANDED)); // the label's double click toggles nothing
    EXPECT_EQ(parent.Codes(32), (std::vector<UINT>{NM_SETFOCUS, TVN_SELCHANGING, TVN_SELCHANGED}));
    // On the button the default runs: the press opened the branch, the double click reports.
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(group, &label, TRUE));
    POINT button{label.left - 10, label.CenterPoint().y};
    parent.notes.clear();
    tree.taken = nullptr;
    ASSERT_TRUE(hv::ui::user::ClickTreeAt(tree.m_hWnd, button));
    ASSERT_TRUE(hv::ui::user::DoubleClickTreeAt(tree.m_hWnd, button));
    EXPECT_EQ(tree.taken, nullptr);
    EXPECT_TRUE(tree.GetItemState(group, TVIS_EXPANDED));
    EXPECT_EQ(parent.Codes(32), (std::vector<UINT>{TVN_ITEMEXPANDING, TVN_ITEMEXPANDED, NM_DBLCLK}));
}

TEST_F(TreeViewTest, PaintDrawsOnlyTheRowsShownWithDottedLinesAndButtons) {
    using hv::ui::DrawOp;
    Recorder parent;
    ScrollingTree t(parent);
    for (HTREEITEM g : t.groups)
        t.tree->Expand(g, TVE_EXPAND);
    t.tree->SelectSetFirstVisible(t.Leaf(4, 13));
    std::vector<DrawOp> ops = hv::ui::PaintWindow(t.hwnd);
    std::vector<std::string> texts;
    int dotted = 0, frames = 0;
    for (const DrawOp& op : ops) {
        if (op.kind == DrawOp::Text)
            texts.push_back(op.text);
        if (op.kind == DrawOp::Line && op.penStyle == PS_DOT)
            ++dotted;
        if (op.kind == DrawOp::Frame)
            ++frames;
    }
    // Ten whole rows and the half row below them, from the top item on.
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts.front(), "leaf 4.13");
    EXPECT_EQ(texts[2], "group 5");
    EXPECT_EQ(texts.back(), "leaf 5.7");
    EXPECT_EQ(frames, 1);  // the one group row shows its button
    EXPECT_GT(dotted, 11); // each row its own lines, and the lines passing through
    // Without TVS_HASLINES there is no line.
    Recorder plain;
    ScrollingTree bare(plain, TVS_HASBUTTONS);
    for (const DrawOp& op : hv::ui::PaintWindow(bare.hwnd))
        EXPECT_FALSE(op.kind == DrawOp::Line && op.penStyle == PS_DOT);
}

} // namespace
