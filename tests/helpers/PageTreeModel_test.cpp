/*
 * Tests PageTreeModel, a tree of linked nodes (parent, firstChild, nextSibling) with one selected
 * node, which can be read from and applied to a tree control through IPageTreeControl.
 * CountingTree implements that interface in memory as a map of items with a top-level list, and
 * counts inserts, sets, deletes and selects so the apply tests can check how little of the control
 * is touched. The first tests drive the model alone: insert positions and navigation, state masks
 * and state images, deletion moving the selection, visible walks and sorting. The later ones read
 * a fixed control into a model, change the model and apply it back.
 */
#include "helpers/PageTreeModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

// A tree control kept in memory that counts what is done to it.
class CountingTree : public IPageTreeControl {
public:
    // Parent 0 marks a top-level item; children lists ids in display order.
    struct Item {
        TreeItemId parent = 0;
        std::vector<TreeItemId> children;
        TreeItemData data;
    };

    // Answers the first id in the item's list, or 0 when it has none.
    TreeItemId GetChildItem(TreeItemId item) override {
        const auto& list = Children(item);
        return list.empty() ? 0 : list.front();
    }
    TreeItemId GetNextSiblingItem(TreeItemId item) override { return Neighbour(item, +1); }
    TreeItemId GetPrevSiblingItem(TreeItemId item) override { return Neighbour(item, -1); }
    TreeItemId GetSelectedItem() override { return selection; }
    // Copies only the fields named in mask, and the state only through stateMask; at() throws on
    // an unknown id.
    BOOL GetItem(TreeItemId item, UINT mask, UINT stateMask, TreeItemData& data) override {
        const Item& it = items.at(item);
        if (mask & kTreeMaskText)
            data.text = it.data.text;
        if (mask & kTreeMaskImage)
            data.image = it.data.image;
        if (mask & kTreeMaskSelectedImage)
            data.selectedImage = it.data.selectedImage;
        if (mask & kTreeMaskParam)
            data.param = it.data.param;
        if (mask & kTreeMaskState)
            data.state = it.data.state & stateMask;
        return TRUE;
    }
    // Ids are handed out from nextId upward; insertAfter puts the item first, last, or right after
    // the named sibling.
    TreeItemId InsertItem(TreeItemId parent, TreeItemId insertAfter, UINT, const TreeItemData& data,
                          UINT stateMask) override {
        ++inserts;
        const TreeItemId id = nextId++;
        Item item;
        // Top-level items store parent 0; Children maps both 0 and kTreeItemRoot to roots.
        item.parent = parent == kTreeItemRoot ? 0 : parent;
        item.data = data;
        item.data.state = data.state & stateMask;
        auto& list = Children(parent);
        if (insertAfter == kTreeItemFirst)
            list.insert(list.begin(), id);
        else if (insertAfter == kTreeItemLast)
            list.push_back(id);
        else
            list.insert(std::find(list.begin(), list.end(), insertAfter) + 1, id);
        items[id] = item;
        return id;
    }
    BOOL SetItem(TreeItemId item, UINT, const TreeItemData& data, UINT stateMask) override {
        ++sets;
        Item& it = items.at(item);
        // Bits outside stateMask stay and the rest come from data: old 0x0022, new 0x1000, mask
        // 0xF000 give 0x1022.
        const UINT state = (it.data.state & ~stateMask) | (data.state & stateMask);
        it.data = data;
        it.data.state = state;
        return TRUE;
    }
    BOOL DeleteItem(TreeItemId item) override {
        ++deletes;
        // Deleting the root clears every item and the selection.
        if (item == kTreeItemRoot) {
            items.clear();
            roots.clear();
            selection = 0;
            return TRUE;
        }
        // Unlinks the id from its parent's list, then erases its whole subtree.
        auto& list = Children(items.at(item).parent ? items.at(item).parent : kTreeItemRoot);
        list.erase(std::find(list.begin(), list.end(), item));
        Erase(item);
        return TRUE;
    }
    BOOL SelectItem(TreeItemId item) override {
        ++selects;
        selection = item;
        return TRUE;
    }

    // Setup helper; resets inserts so items built for a fixture do not count as changes made by an
    // apply.
    TreeItemId Add(TreeItemId parent, const char* text, UINT state = 0, int param = 0) {
        TreeItemData data;
        data.text = text;
        data.state = state;
        data.param = param;
        const TreeItemId id = InsertItem(parent ? parent : kTreeItemRoot, kTreeItemLast, kTreeMaskAll, data, 0xFFFF);
        inserts = 0;
        return id;
    }
    // The tree as text: item (children) ..., with "*" after the selected one.
    std::string Shape(TreeItemId parent = kTreeItemRoot) {
        std::string out;
        // The Fixture's tree reads "A(A1(A11*) A2) B".
        for (TreeItemId id : Children(parent)) {
            out += items.at(id).data.text.str();
            if (id == selection)
                out += "*";
            if (!Children(id).empty())
                out += "(" + Shape(id) + ")";
            out += " ";
        }
        if (!out.empty())
            out.pop_back();
        return out;
    }

    std::map<TreeItemId, Item> items;
    std::vector<TreeItemId> roots;
    TreeItemId selection = 0;
    TreeItemId nextId = 1;
    int inserts = 0, sets = 0, deletes = 0, selects = 0;

private:
    // Both 0 and kTreeItemRoot name the top-level list.
    std::vector<TreeItemId>& Children(TreeItemId item) {
        return item == kTreeItemRoot || item == 0 ? roots : items.at(item).children;
    }
    // The item's position in its parent's list moved by step; a position off either end answers 0.
    TreeItemId Neighbour(TreeItemId item, int step) {
        const auto& list = Children(items.at(item).parent ? items.at(item).parent : kTreeItemRoot);
        auto it = std::find(list.begin(), list.end(), item);
        const auto pos = (it - list.begin()) + step;
        return pos < 0 || pos >= std::ptrdiff_t(list.size()) ? 0 : list[std::size_t(pos)];
    }
    // Recurses through the children first and clears the selection if it lay in the erased
    // subtree.
    void Erase(TreeItemId item) {
        for (TreeItemId child : items.at(item).children)
            Erase(child);
        if (selection == item)
            selection = 0;
        items.erase(item);
    }
};

// Joins the texts of a parent's children with spaces; MODEL_ROOT starts at model.first.
std::string Texts(const PageTreeModel& model, PageTreeNode* parent) {
    std::string out;
    for (PageTreeNode* n = parent == MODEL_ROOT ? model.first : parent->firstChild; n; n = n->nextSibling)
        out += n->text.str() + (n->nextSibling ? " " : "");
    return out;
}

TEST(PageTreeModel, InsertPositions) {
    PageTreeModel model;
    PageTreeNode* a = model.InsertText("a", MODEL_ROOT, MODEL_LAST);
    PageTreeNode* first = model.InsertText("x", a, MODEL_FIRST);
    EXPECT_EQ(Texts(model, a), "x");
    PageTreeNode* b = model.InsertText("b", MODEL_ROOT, MODEL_LAST);
    PageTreeNode* last = model.InsertText("y", b, MODEL_LAST);
    EXPECT_EQ(Texts(model, b), "y");
    EXPECT_EQ(first->parent, a);
    EXPECT_EQ(last->parent, b);

    // c goes last, a2 right after a and 0 first, so the top level reads "0 a a2 b c".
    model.InsertText("c", MODEL_ROOT, MODEL_LAST);
    model.InsertText("a2", MODEL_ROOT, a);
    model.InsertText("0", MODEL_ROOT, MODEL_FIRST);
    EXPECT_EQ(Texts(model, MODEL_ROOT), "0 a a2 b c");
    // From y, kNodeTopLevel answers b; b has no parent, and the unknown code 5 and a null node
    // both answer null.
    EXPECT_EQ(model.GetNextNode(a, kNodeNext)->text, "a2");
    EXPECT_EQ(model.GetPrevSibling(a)->text, "0");
    EXPECT_EQ(model.GetChild(MODEL_ROOT)->text, "0");
    EXPECT_EQ(model.GetNextNode(last, kNodeTopLevel), b);
    EXPECT_EQ(model.GetNextNode(b, kNodeParent), nullptr);
    EXPECT_EQ(model.GetNextNode(b, 5), nullptr);
    EXPECT_EQ(model.GetNextNode(nullptr, kNodeNext), nullptr);
}

TEST(PageTreeModel, StateMasks) {
    PageTreeModel model;
    PageTreeNode* n =
        model.InsertNode(kTreeMaskAll, "n", 1, 2, 0x0020 | 0x0001 | 0x0040, 0xFF3E, 7, MODEL_ROOT, MODEL_LAST);
    EXPECT_EQ(n->state, 0x0020);
    EXPECT_EQ(n->param, 7);
    n->state = 0x0022;
    // The new bit 0x1000 goes in under mask 0xF000 while 0x0022 stays, giving 0x1022.
    model.SetNode(n, kTreeMaskState, nullptr, 0, 0, 0x1000, 0xF000, 0);
    EXPECT_EQ(n->state, 0x1022);
    EXPECT_TRUE(model.SetNode(MODEL_ROOT, kTreeMaskAll, "x", 1, 1, 1, 1, 1));

    // As shown here, code 1 clears bit 0x20, code 3 sets it again from clear, and code 4 leaves it
    // set.
    model.ExpandNode(n, 1);
    EXPECT_EQ(n->state & 0x20, 0);
    model.ExpandNode(n, 3);
    EXPECT_EQ(n->state & 0x20, 0x20);
    model.ExpandNode(n, 4);
    EXPECT_EQ(n->state & 0x20, 0x20);

    // Marked nodes give 2 with both flags, 1 with the first only, 4 with the second only and 3
    // with neither; both unmarked rows give 0.
    const struct {
        BOOL marked, first, second;
        int index;
    } images[] = {{TRUE, TRUE, TRUE, 2},   {TRUE, TRUE, FALSE, 1}, {TRUE, FALSE, TRUE, 4},
                  {TRUE, FALSE, FALSE, 3}, {FALSE, TRUE, TRUE, 0}, {FALSE, FALSE, FALSE, 0}};
    for (const auto& c : images)
        EXPECT_EQ(PageTreeModel::StateImageIndex(c.marked, c.first, c.second), c.index);
    // Marked with only the second flag gives image 4, stored from bit 12: 4 << 12.
    PageTreeNode* marked = model.InsertWithStateImage("m", TRUE, FALSE, TRUE, MODEL_ROOT, MODEL_LAST);
    EXPECT_EQ(marked->state, 4 << 12);
    marked->state |= 0x20;
    // Only the image bits change, to 1 << 12; the expansion bit 0x20 set above stays.
    model.SetTextAndStateImage(marked, "m2", TRUE, TRUE, FALSE);
    EXPECT_EQ(marked->state, (1 << 12) | 0x20);
    EXPECT_EQ(marked->text, "m2");
}

TEST(PageTreeModel, DeletionMovesTheSelection) {
    PageTreeModel model;
    PageTreeNode* a = model.InsertText("a", MODEL_ROOT, MODEL_LAST);
    PageTreeNode* b = model.InsertText("b", MODEL_ROOT, MODEL_LAST);
    PageTreeNode* b1 = model.InsertText("b1", b, MODEL_LAST);
    PageTreeNode* b11 = model.InsertText("b11", b1, MODEL_LAST);
    model.selected = b1;
    // Deleting the selected b1 takes b11 with it and moves the selection to the parent, b.
    model.DeleteNode(b1);
    EXPECT_EQ(model.selected, b) << "the deleted node's parent";
    model.DeleteNode(a);
    EXPECT_EQ(model.first, b);
    // The selection x lies under c under b, so deleting b clears it and leaves the model empty.
    model.selected = model.InsertText("x", model.InsertText("c", b, MODEL_LAST), MODEL_LAST);
    model.DeleteNode(b);
    EXPECT_EQ(model.selected, nullptr) << "the selection was inside the deleted subtree";
    EXPECT_EQ(model.first, nullptr);
    (void)b11;
}

TEST(PageTreeModel, VisibleNavigation) {
    PageTreeModel model;
    PageTreeNode* a = model.InsertText("a", MODEL_ROOT, MODEL_LAST);
    PageTreeNode* a1 = model.InsertText("a1", a, MODEL_LAST);
    PageTreeNode* a11 = model.InsertText("a11", a1, MODEL_LAST);
    PageTreeNode* b = model.InsertText("b", MODEL_ROOT, MODEL_LAST);
    // Collapsed: from a hidden node the walk starts at its visible ancestor.
    EXPECT_EQ(model.GetNextNode(a, kNodeNextVisible), b);
    EXPECT_EQ(model.GetNextNode(a11, kNodeNextVisible), b);
    // Expands every ancestor of a11, here a and a1, but not a11 itself.
    model.EnsureNodeVisible(a11);
    EXPECT_EQ(a->state & kTreeStateExpanded, kTreeStateExpanded);
    EXPECT_EQ(a11->state & kTreeStateExpanded, 0);
    EXPECT_EQ(model.GetNextNode(a, kNodeNextVisible), a1);
    EXPECT_EQ(model.GetNextNode(a11, kNodeNextVisible), b);
    EXPECT_EQ(model.GetNextNode(b, kNodeNextVisible), nullptr);
    EXPECT_EQ(model.GetNextNode(a11, kNodePreviousVisible), a1);
    EXPECT_EQ(model.GetNextNode(b, kNodePreviousVisible), a);
}

TEST(PageTreeModel, SortChildren) {
    PageTreeModel model;
    PageTreeNode* parent = model.InsertText("p", MODEL_ROOT, MODEL_LAST);
    // Children inserted with params 3, 1, 2 and texts equal to their params.
    for (int param : {3, 1, 2}) {
        PageTreeNode* n = model.InsertText(std::to_string(param).c_str(), parent, MODEL_LAST);
        n->param = param;
    }
    // Answers context x (a - b), so context 1 sorts ascending and -1 descending.
    auto ascending = [](LPARAM a, LPARAM b, LPARAM context) -> int { return int(context * (a - b)); };
    model.SortChildren({parent, ascending, 1});
    EXPECT_EQ(Texts(model, parent), "1 2 3");
    model.SortChildren({parent, ascending, -1});
    EXPECT_EQ(Texts(model, parent), "3 2 1");
    // A parent with one child, and the root with one top-level node, keep their order.
    PageTreeNode* only = model.InsertText("only", parent->firstChild, MODEL_LAST);
    model.SortChildren({parent->firstChild, ascending, 1});
    EXPECT_EQ(parent->firstChild->firstChild, only);
    model.SortChildren({MODEL_ROOT, ascending, 1});
    EXPECT_EQ(model.first, parent);
}

TEST(PageTreeModel, SortChildrenSurvivesAnInconsistentComparison) {
    // Symptom: a comparison that says "less" both ways made the sort read before the start of its
    // array, so the relinked chain held foreign pointers or lost nodes.
    PageTreeModel model;
    PageTreeNode* parent = model.InsertText("p", MODEL_ROOT, MODEL_LAST);
    std::vector<PageTreeNode*> children;
    // 64 children whose params repeat 0, 1, 2.
    for (int param = 0; param < 64; ++param) {
        children.push_back(model.InsertText("c", parent, MODEL_LAST));
        children.back()->param = param % 3;
    }
    auto alwaysLess = [](LPARAM, LPARAM, LPARAM) -> int { return -1; };
    EXPECT_TRUE(model.SortChildren({parent, alwaysLess, 0}));
    std::vector<PageTreeNode*> after;
    // The walk stops after children.size() + 1 nodes so a cycle cannot run on; both lists are
    // sorted and compared as sets of pointers, so every node must appear exactly once.
    for (PageTreeNode* n = parent->firstChild; n && after.size() <= children.size(); n = n->nextSibling)
        after.push_back(n);
    std::sort(children.begin(), children.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, children);
}

// A control: A (A1 (A11*) A2) B, A and A1 expanded.
struct Fixture {
    // Add resets inserts, so every counter starts at 0 when a test begins.
    CountingTree tree;
    TreeItemId a, a1, a11, a2, b;
    Fixture() {
        a = tree.Add(0, "A", kTreeStateExpanded);
        a1 = tree.Add(a, "A1", kTreeStateExpanded);
        a11 = tree.Add(a1, "A11");
        a2 = tree.Add(a, "A2");
        b = tree.Add(0, "B");
        tree.selection = a11;
    }
};

TEST(PageTreeModel, ReadAndApplyUnchangedKeepsEveryItem) {
    Fixture f;
    PageTreeModel model;
    // Builds the model from the control: A11 is selected and its grandparent A is the first node.
    model.ReadFromControl(f.tree);
    ASSERT_NE(model.selected, nullptr);
    EXPECT_EQ(model.selected->text, "A11");
    EXPECT_EQ(model.selected->parent->parent, model.first);
    const auto before = f.tree.items;
    // An unchanged model sets each of the five items once and inserts, deletes and selects
    // nothing.
    model.ApplyToControl(f.tree);
    EXPECT_EQ(f.tree.inserts, 0);
    EXPECT_EQ(f.tree.deletes, 0);
    EXPECT_EQ(f.tree.selects, 0) << "already selected";
    EXPECT_EQ(f.tree.sets, 5);
    EXPECT_EQ(f.tree.Shape(), "A(A1(A11*) A2) B");
    for (const auto& [id, item] : before)
        EXPECT_EQ(f.tree.items.at(id).data.state, item.data.state) << item.data.text.str();
}

TEST(PageTreeModel, ApplyRecreatesOnlyAnItemWhoseExpansionChanged) {
    Fixture f;
    PageTreeModel model;
    model.ReadFromControl(f.tree);
    // Collapsing A changes its expansion, so applying deletes A with its subtree in one call and
    // inserts A, A1, A11 and A2 anew while B keeps its id.
    model.ExpandNode(model.first, 1); // collapse A
    model.ApplyToControl(f.tree);
    EXPECT_EQ(f.tree.Shape(), "A(A1(A11*) A2) B");
    EXPECT_EQ(f.tree.items.count(f.a), 0u) << "A is made anew";
    EXPECT_EQ(f.tree.items.count(f.b), 1u) << "B keeps its identity";
    // Ids go out in insertion order, so A's new id is nextId - 4, followed by A1, A11 and A2.
    EXPECT_EQ(f.tree.roots.front(), f.tree.nextId - 4) << "A again first, then its three descendants";
    EXPECT_EQ(f.tree.inserts, 4);
    EXPECT_EQ(f.tree.deletes, 1);
    EXPECT_EQ(f.tree.items.at(f.tree.roots.front()).data.state & kTreeStateExpanded, 0u);
    EXPECT_EQ(f.tree.selects, 1) << "the selection follows the re-created A11";
}

TEST(PageTreeModel, ApplyDeletesSurplusAndAddsMissingItems) {
    Fixture f;
    PageTreeModel model;
    model.ReadFromControl(f.tree);
    PageTreeNode* a = model.first;
    // A2 and A11 go, B1 comes under B, and the selection moves to A1: two deletes, one insert, A1
    // keeps its id.
    model.DeleteNode(a->firstChild->nextSibling); // A2
    model.InsertText("B1", a->nextSibling, MODEL_LAST);
    model.DeleteNode(a->firstChild->firstChild); // A11, the selected node: A1 becomes selected
    model.ApplyToControl(f.tree);
    EXPECT_EQ(f.tree.Shape(), "A(A1*) B(B1)");
    EXPECT_EQ(f.tree.deletes, 2);
    EXPECT_EQ(f.tree.inserts, 1);
    EXPECT_EQ(f.tree.items.count(f.a1), 1u);

    // A model without a selection clears the control's.
    model.selected = nullptr;
    // A model with no selection sets the control's selection to 0.
    model.ApplyToControl(f.tree);
    EXPECT_EQ(f.tree.selection, 0u);

    // An empty model empties the control.
    model.DeleteAll();
    // After DeleteAll, applying leaves the control with no top-level items.
    model.ApplyToControl(f.tree);
    EXPECT_TRUE(f.tree.roots.empty());
}

} // namespace
