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

} // namespace
