/*
 * Keeps the sheet's page tree as linked nodes in memory, so that it can be built and changed
 * without touching the tree control and then written back in one pass. Each node holds text,
 * images, state bits and a param, and links to its parent, its first child and its next sibling;
 * top-level nodes chain from first and have a null parent. ReadFromControl empties the model and
 * copies the control's items depth-first, recording the selected one in selected. Edits go through
 * InsertNode, SetNode, ExpandNode, DeleteNode and SortChildren, and ApplyToControl then matches
 * the model to the control position by position. The handles MODEL_ROOT, MODEL_FIRST and
 * MODEL_LAST name positions rather than nodes, and each method rejects or special-cases them.
 */
#include "helpers/PageTreeModel.h"

#include <list>

namespace {

// Only the state bits a caller masks in reach the control; the node's int state is widened to UINT
// here.
TreeItemData DataOf(const PageTreeNode& node) {
    TreeItemData data;
    data.text = node.text;
    data.image = node.image;
    data.selectedImage = node.selectedImage;
    data.state = UINT(node.state);
    data.param = node.param;
    return data;
}

// Every ancestor must be expanded; a top-level node has none, so it is always visible, e.g. a node
// whose grandparent is collapsed is not.
bool IsVisibleNode(const PageTreeNode* node) {
    for (const PageTreeNode* up = node->parent; up; up = up->parent)
        if (!(up->state & kTreeStateExpanded))
            return false;
    return true;
}

} // namespace

// Returned by reference so that callers can relink the chain's head itself: first for the top
// level (MODEL_ROOT or null), otherwise the parent's firstChild.
PageTreeNode*& PageTreeModel::ChainHead(PageTreeNode* parent) {
    return parent == MODEL_ROOT || parent == nullptr ? first : parent->firstChild;
}

PageTreeNode* PageTreeModel::InsertNode(UINT mask, LPCTSTR text, int image, int selectedImage, int stateValue,
                                        int stateMask, int param, PageTreeNode* parent, PageTreeNode* insertAfter) {
    // A null parent is refused here although ChainHead would map it to the top level; callers name
    // the top level as MODEL_ROOT.
    if (parent == nullptr || parent == MODEL_FIRST || parent == MODEL_LAST)
        return nullptr;
    PageTreeNode*& head = ChainHead(parent);
    PageTreeNode* previous = nullptr;
    // previous ends at the node to link after: the last one when appending, none (the head) for
    // MODEL_FIRST or an empty chain.
    if (insertAfter == MODEL_LAST || insertAfter == nullptr || insertAfter == MODEL_ROOT) {
        for (PageTreeNode* n = head; n; n = n->nextSibling)
            previous = n;
    } else if (insertAfter != MODEL_FIRST) {
        // Only a child of this parent names a position; anything else appends.
        for (PageTreeNode* n = head; n; n = n->nextSibling) {
            previous = n;
            if (n == insertAfter)
                break;
        }
    }
    auto* node = new PageTreeNode;
    // Top-level nodes keep a null parent, which GetNextNode and DeleteNode read as belonging to
    // the first chain.
    node->parent = parent == MODEL_ROOT ? nullptr : parent;
    if (previous) {
        node->nextSibling = previous->nextSibling;
        previous->nextSibling = node;
    } else {
        node->nextSibling = head;
        head = node;
    }
    // A new node's state is 0, so merging the masked bits sets exactly them.
    SetNode(node, mask, text, image, selectedImage, stateValue, stateMask, param);
    return node;
}

PageTreeNode* PageTreeModel::InsertText(LPCTSTR text, PageTreeNode* parent, PageTreeNode* insertAfter) {
    return InsertNode(kTreeMaskText, text, 0, 0, 0, 0, 0, parent, insertAfter);
}

// Null and reserved nodes are ignored yet still answer TRUE. State merges under stateMask: state
// 0x22 with stateValue 0x3000 and mask 0xF000 becomes 0x3022. A null text is stored as an empty
// one.
BOOL PageTreeModel::SetNode(PageTreeNode* node, UINT mask, LPCTSTR text, int image, int selectedImage, int stateValue,
                            int stateMask, int param) {
    if (!node || IsReserved(node))
        return TRUE;
    if (mask & kTreeMaskText)
        node->text = text ? text : "";
    if (mask & kTreeMaskImage)
        node->image = image;
    if (mask & kTreeMaskSelectedImage)
        node->selectedImage = selectedImage;
    if (mask & kTreeMaskState)
        node->state = (node->state & ~stateMask) | (stateValue & stateMask);
    if (mask & kTreeMaskParam)
        node->param = param;
    return TRUE;
}

BOOL PageTreeModel::SetNodeText(PageTreeNode* node, LPCTSTR text) {
    return SetNode(node, kTreeMaskText, text, 0, 0, 0, 0, 0);
}

BOOL PageTreeModel::SetNodeImages(PageTreeNode* node, int image, int selectedImage) {
    return SetNode(node, kTreeMaskImage | kTreeMaskSelectedImage, nullptr, image, selectedImage, 0, 0, 0);
}

BOOL PageTreeModel::SetNodeParam(PageTreeNode* node, int param) {
    return SetNode(node, kTreeMaskParam, nullptr, 0, 0, 0, 0, param);
}

// Null and reserved handles read as an empty text, and as param 0 below.
CString PageTreeModel::GetNodeText(const PageTreeNode* node) const {
    return node && !IsReserved(node) ? node->text : CString();
}

int PageTreeModel::GetNodeParam(const PageTreeNode* node) const {
    return node && !IsReserved(node) ? node->param : 0;
}

BOOL PageTreeModel::HasChildren(const PageTreeNode* node) const {
    // MODEL_ROOT has children exactly when any top-level node exists.
    if (node == MODEL_ROOT)
        return first != nullptr;
    return node && !IsReserved(node) && node->firstChild ? TRUE : FALSE;
}

PageTreeNode* PageTreeModel::GetChild(PageTreeNode* node) const {
    return GetNextNode(node, kNodeChild);
}
PageTreeNode* PageTreeModel::GetParentNode(PageTreeNode* node) const {
    return GetNextNode(node, kNodeParent);
}
PageTreeNode* PageTreeModel::GetNextSibling(PageTreeNode* node) const {
    return GetNextNode(node, kNodeNext);
}
PageTreeNode* PageTreeModel::GetPrevSibling(PageTreeNode* node) const {
    return GetNextNode(node, kNodePrevious);
}

// From MODEL_ROOT only the child code answers, giving the first top-level node.
PageTreeNode* PageTreeModel::GetNextNode(PageTreeNode* node, int code) const {
    if (node == MODEL_ROOT)
        return code == kNodeChild ? first : nullptr;
    if (!node || IsReserved(node))
        return nullptr;
    switch (code) {
    case kNodeTopLevel: {
        PageTreeNode* top = node;
        while (top->parent)
            top = top->parent;
        return top;
    }
    case kNodeNext:
        return node->nextSibling;
    case kNodePrevious: {
        // Links run forward only, so the previous sibling is found by walking the chain from its
        // start up to node.
        PageTreeNode* previous = nullptr;
        for (PageTreeNode* n = node->parent ? node->parent->firstChild : first; n && n != node; n = n->nextSibling)
            previous = n;
        return previous;
    }
    case kNodeParent:
        return node->parent;
    case kNodeChild:
        return node->firstChild;
    case kNodeNextVisible:
    case kNodePreviousVisible: {
        PageTreeNode* from = node;
        // A hidden node climbs to its nearest visible ancestor; a top-level node is always
        // visible, so the climb ends.
        while (!IsVisibleNode(from))
            from = from->parent;
        // The previous visible node is taken to be the previous sibling itself, or the parent when
        // there is none.
        if (code == kNodePreviousVisible) {
            PageTreeNode* previous = GetNextNode(from, kNodePrevious);
            return previous ? previous : from->parent;
        }
        if ((from->state & kTreeStateExpanded) && from->firstChild)
            return from->firstChild;
        // Without an expanded child the next visible node is the next sibling of from or of its
        // nearest ancestor that has one; null after the last.
        for (PageTreeNode* up = from; up; up = up->parent)
            if (up->nextSibling)
                return up->nextSibling;
        return nullptr;
    }
    default:
        return nullptr;
    }
}

// 1 collapses, 2 expands, 3 toggles, any other action changes nothing; only the model's flag moves
// until ApplyToControl.
BOOL PageTreeModel::ExpandNode(PageTreeNode* node, int action) {
    if (!node || IsReserved(node))
        return TRUE;
    switch (action) {
    case 1:
        node->state &= ~int(kTreeStateExpanded);
        break;
    case 2:
        node->state |= int(kTreeStateExpanded);
        break;
    case 3:
        node->state ^= int(kTreeStateExpanded);
        break;
    default:
        break;
    }
    return TRUE;
}

// Only the ancestors are expanded, which is what makes IsVisibleNode true; node's own state is
// left as it is.
void PageTreeModel::EnsureNodeVisible(PageTreeNode* node) {
    if (!node || IsReserved(node))
        return;
    for (PageTreeNode* up = node->parent; up; up = up->parent)
        up->state |= int(kTreeStateExpanded);
}

// Recursion goes as deep as the tree does.
void PageTreeModel::DestroySubtree(PageTreeNode* node) {
    // Children before their parent; iterative over siblings so long chains cost no stack.
    PageTreeNode* child = node->firstChild;
    while (child) {
        PageTreeNode* next = child->nextSibling;
        DestroySubtree(child);
        child = next;
    }
    delete node;
}

// True when node is the selected node or one of its ancestors.
bool PageTreeModel::ContainsSelected(const PageTreeNode* node) const {
    for (const PageTreeNode* n = selected; n; n = n->parent)
        if (n == node)
            return true;
    return false;
}

BOOL PageTreeModel::DeleteNode(PageTreeNode* node) {
    if (!node || IsReserved(node))
        return TRUE;
    // A node missing from its parent's chain is left alone and still answers TRUE.
    PageTreeNode*& head = node->parent ? node->parent->firstChild : first;
    if (head == node) {
        head = node->nextSibling;
    } else {
        PageTreeNode* previous = head;
        while (previous && previous->nextSibling != node)
            previous = previous->nextSibling;
        if (!previous)
            return TRUE; // not a node of this model
        previous->nextSibling = node->nextSibling;
    }
    // Deleting the selected node moves the selection to its parent (null at top level); deleting
    // an ancestor of it clears it.
    if (selected == node)
        selected = node->parent;
    else if (ContainsSelected(node))
        selected = nullptr;
    DestroySubtree(node);
    return TRUE;
}

// Frees every top-level subtree and resets both first and the selection, leaving an empty model.
void PageTreeModel::DeleteAll() {
    PageTreeNode* node = first;
    while (node) {
        PageTreeNode* next = node->nextSibling;
        DestroySubtree(node);
        node = next;
    }
    first = nullptr;
    selected = nullptr;
}

// Each item is appended with MODEL_LAST, so children keep the control's order; only the
// kTreeStateCopyMask bits of state are taken.
void PageTreeModel::ReadChildren(IPageTreeControl& control, TreeItemId parentItem, PageTreeNode* parent,
                                 TreeItemId selectedItem) {
    for (TreeItemId item = control.GetChildItem(parentItem); item; item = control.GetNextSiblingItem(item)) {
        TreeItemData data;
        control.GetItem(item, kTreeMaskAll, kTreeStateCopyMask, data);
        PageTreeNode* node = InsertNode(kTreeMaskAll, data.text, data.image, data.selectedImage, int(data.state),
                                        kTreeStateCopyMask, int(data.param), parent, MODEL_LAST);
        if (item == selectedItem)
            selected = node;
        ReadChildren(control, item, node, selectedItem);
    }
}

BOOL PageTreeModel::ReadFromControl(IPageTreeControl& control) {
    DeleteAll();
    // The selected item is read before the walk so that ReadChildren can set selected on the node
    // made for it.
    const TreeItemId selectedItem = control.GetSelectedItem();
    ReadChildren(control, kTreeItemRoot, MODEL_ROOT, selectedItem);
    return TRUE;
}

// item is the control's item at the node's position, or 0 when the control has fewer items there,
// in which case a new one is appended.
void PageTreeModel::ApplyNode(IPageTreeControl& control, PageTreeNode* node, TreeItemId item, TreeItemId parentItem,
                              TreeItemId& toSelect) {
    const TreeItemData data = DataOf(*node);
    if (item) {
        TreeItemData current;
        control.GetItem(item, kTreeMaskState, kTreeStateExpanded, current);
        if ((current.state & kTreeStateExpanded) != (UINT(node->state) & kTreeStateExpanded)) {
            // A tree control cannot change an item's expanded state without drawing the change, so
            // the item is made anew in its place.
            const TreeItemId previous = control.GetPrevSiblingItem(item);
            control.DeleteItem(item);
            // The new item goes after the previous sibling, or first when there is none.
            item = control.InsertItem(parentItem, previous ? previous : kTreeItemFirst, kTreeMaskAll, data,
                                      kTreeStateCopyMask);
        } else {
            control.SetItem(item, kTreeMaskAll, data, kTreeStateKeepExpandedMask);
        }
    } else {
        item = control.InsertItem(parentItem, kTreeItemLast, kTreeMaskAll, data, kTreeStateCopyMask);
    }
    if (node == selected)
        toSelect = item;

    // A recreated item has no children, so childItem is 0 and every child below is inserted anew.
    TreeItemId childItem = control.GetChildItem(item);
    for (PageTreeNode* child = node->firstChild; child; child = child->nextSibling) {
        // The next item is read before ApplyNode, which may delete and recreate childItem.
        const TreeItemId nextItem = childItem ? control.GetNextSiblingItem(childItem) : 0;
        ApplyNode(control, child, childItem, item, toSelect);
        childItem = nextItem;
    }
    // Control children beyond the model's are removed: a model with 2 children against 3 items
    // deletes the third.
    while (childItem) {
        const TreeItemId nextItem = control.GetNextSiblingItem(childItem);
        control.DeleteItem(childItem);
        childItem = nextItem;
    }
}

BOOL PageTreeModel::ApplyToControl(IPageTreeControl& control) {
    if (!first) {
        // An empty model clears the control entirely.
        control.DeleteItem(kTreeItemRoot);
        return TRUE;
    }
    TreeItemId toSelect = 0;
    TreeItemId item = control.GetChildItem(kTreeItemRoot);
    for (PageTreeNode* node = first; node; node = node->nextSibling) {
        const TreeItemId nextItem = item ? control.GetNextSiblingItem(item) : 0;
        ApplyNode(control, node, item, kTreeItemRoot, toSelect);
        item = nextItem;
    }
    // The control's selection changes only when it differs, and is cleared when the model has
    // none.
    if (toSelect) {
        if (control.GetSelectedItem() != toSelect)
            control.SelectItem(toSelect);
    } else if (control.GetSelectedItem()) {
        control.SelectItem(0);
    }
    return TRUE;
}

BOOL PageTreeModel::SortChildren(const PageTreeSortSpec& spec) {
    // The parent is checked as in InsertNode, and nothing is sorted without a comparison; every
    // path answers TRUE.
    if (!spec.compare || !spec.parent || spec.parent == MODEL_FIRST || spec.parent == MODEL_LAST)
        return TRUE;
    PageTreeNode*& head = ChainHead(spec.parent);
    // A list's merge sort stays within its nodes whatever the comparison answers; an array sort
    // may walk past its ends when the caller's comparison is not a consistent order.
    std::list<PageTreeNode*> children;
    for (PageTreeNode* n = head; n; n = n->nextSibling)
        children.push_back(n);
    if (children.empty())
        return TRUE;
    children.sort([&spec](const PageTreeNode* a, const PageTreeNode* b) {
        // Nodes are ordered by their params through the caller's comparison and context; list sort
        // keeps equal nodes in their old order.
        return spec.compare(a->param, b->param, spec.context) < 0;
    });
    PageTreeNode* next = nullptr;
    // The chain is relinked from its back, so that each node points to the one sorted after it and
    // the last points to null.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->nextSibling = next;
        next = *it;
    }
    head = children.front();
    return TRUE;
}

// 0 when unmarked; when marked, first and second give 2, first alone 1, second alone 4, neither 3.
int PageTreeModel::StateImageIndex(BOOL marked, BOOL first, BOOL second) {
    if (!marked)
        return 0;
    return (first ? 2 : 4) - (second ? 0 : 1);
}

PageTreeNode* PageTreeModel::InsertWithStateImage(LPCTSTR text, BOOL marked, BOOL first, BOOL second,
                                                  PageTreeNode* parent, PageTreeNode* insertAfter) {
    // The index is shifted by 12 into the state-image bits, and kTreeStateImageMask keeps the
    // node's other state bits as they are.
    return InsertNode(kTreeMaskText | kTreeMaskState, text, 0, 0, StateImageIndex(marked, first, second) << 12,
                      kTreeStateImageMask, 0, parent, insertAfter);
}

void PageTreeModel::SetTextAndStateImage(PageTreeNode* node, LPCTSTR text, BOOL marked, BOOL first, BOOL second) {
    SetNode(node, kTreeMaskText | kTreeMaskState, text, 0, 0, StateImageIndex(marked, first, second) << 12,
            kTreeStateImageMask, 0);
}
