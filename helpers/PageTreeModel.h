#pragma once
// An off-screen copy of a tree control's items. The settings tree reads the control into a model,
// edits the model (adds paths, replaces leaves, sorts, expands) and writes it back in one pass that
// keeps the control's existing items wherever their expanded state allows, so a refresh neither
// flickers nor collapses branches.

#include "platform/base/afx.h"

#include <cstdint>

// Item attributes selected by a mask, and the item state bits that matter here (tree-view values).
enum : UINT {
    kTreeMaskText = 0x01,
    kTreeMaskImage = 0x02,
    kTreeMaskParam = 0x04,
    kTreeMaskState = 0x08,
    kTreeMaskSelectedImage = 0x20,
    kTreeMaskAll = 0x2F,
    kTreeStateSelected = 0x02,
    kTreeStateExpanded = 0x20,
    kTreeStateImageMask = 0xF000,
    // The state bits copied from the control: everything but focused, expanded-once and
    // expand-partial.
    kTreeStateCopyMask = 0xFF3E,
    // The same without the expanded bit, for overwriting an item in place.
    kTreeStateKeepExpandedMask = 0xFF1E,
};

// What the model needs of a tree control. Items are opaque non-zero ids; 0 is "none".
using TreeItemId = std::uintptr_t;
inline constexpr TreeItemId kTreeItemRoot = TreeItemId(-0x10000);  // the invisible root
inline constexpr TreeItemId kTreeItemFirst = TreeItemId(-0x0FFFF); // insert as the first child
inline constexpr TreeItemId kTreeItemLast = TreeItemId(-0x0FFFE);  // insert as the last child

struct TreeItemData {
    CString text;
    int image = 0;
    int selectedImage = 0;
    UINT state = 0;
    LPARAM param = 0;
};

class IPageTreeControl {
public:
    virtual ~IPageTreeControl() = default;
    // First child of item; for kTreeItemRoot the first top-level item.
    virtual TreeItemId GetChildItem(TreeItemId item) = 0;
    virtual TreeItemId GetNextSiblingItem(TreeItemId item) = 0;
    virtual TreeItemId GetPrevSiblingItem(TreeItemId item) = 0;
    virtual TreeItemId GetSelectedItem() = 0;
    // Reads the attributes mask selects; the state comes as (item state AND stateMask).
    virtual BOOL GetItem(TreeItemId item, UINT mask, UINT stateMask, TreeItemData& data) = 0;
    // Inserts under parent (kTreeItemRoot) after insertAfter (kTreeItemFirst, kTreeItemLast or a child).
    virtual TreeItemId InsertItem(TreeItemId parent, TreeItemId insertAfter, UINT mask, const TreeItemData& data,
                                  UINT stateMask) = 0;
    // Writes the attributes mask selects; the state merges under stateMask.
    virtual BOOL SetItem(TreeItemId item, UINT mask, const TreeItemData& data, UINT stateMask) = 0;
    // Deletes the item with its children; kTreeItemRoot deletes every item.
    virtual BOOL DeleteItem(TreeItemId item) = 0;
    // Selects the item; 0 clears the selection.
    virtual BOOL SelectItem(TreeItemId item) = 0;
};

struct PageTreeNode {
    PageTreeNode* parent = nullptr;
    PageTreeNode* firstChild = nullptr;
    PageTreeNode* nextSibling = nullptr;
    CString text;
    int image = 0;
    int selectedImage = 0;
    int state = 0;
    int param = 0;
};

// Reserved node values: the invisible root above the top-level nodes, and the two insertion
// positions. They can never be a node's address.
inline PageTreeNode* const MODEL_ROOT = reinterpret_cast<PageTreeNode*>(std::uintptr_t(0x20));
inline PageTreeNode* const MODEL_FIRST = reinterpret_cast<PageTreeNode*>(std::uintptr_t(0x20 + 64));
inline PageTreeNode* const MODEL_LAST = reinterpret_cast<PageTreeNode*>(std::uintptr_t(0x20 + 96));

// Navigation codes of GetNextNode (tree-view values).
enum : int {
    kNodeTopLevel = 0,
    kNodeNext = 1,
    kNodePrevious = 2,
    kNodeParent = 3,
    kNodeChild = 4,
    kNodeNextVisible = 6,
    kNodePreviousVisible = 7,
};

// The comparison of SortChildren: negative, zero or positive for two params and the context.
using PageTreeCompare = int (*)(LPARAM paramA, LPARAM paramB, LPARAM context);
struct PageTreeSortSpec {
    PageTreeNode* parent;
    PageTreeCompare compare;
    LPARAM context;
};

class PageTreeModel {
public:
    PageTreeModel() = default;
    ~PageTreeModel() { DeleteAll(); }
    PageTreeModel(const PageTreeModel&) = delete;
    PageTreeModel& operator=(const PageTreeModel&) = delete;

    PageTreeNode* InsertNode(UINT mask, LPCTSTR text, int image, int selectedImage, int stateValue, int stateMask,
                             int param, PageTreeNode* parent, PageTreeNode* insertAfter);
    PageTreeNode* InsertText(LPCTSTR text, PageTreeNode* parent, PageTreeNode* insertAfter);
    // The state merges: (old AND NOT stateMask) OR (stateValue AND stateMask). MODEL_ROOT is ignored.
    BOOL SetNode(PageTreeNode* node, UINT mask, LPCTSTR text, int image, int selectedImage, int stateValue,
                 int stateMask, int param);
    BOOL SetNodeText(PageTreeNode* node, LPCTSTR text);
    BOOL SetNodeImages(PageTreeNode* node, int image, int selectedImage);
    BOOL SetNodeParam(PageTreeNode* node, int param);

    CString GetNodeText(const PageTreeNode* node) const;
    int GetNodeParam(const PageTreeNode* node) const;
    BOOL HasChildren(const PageTreeNode* node) const;
    PageTreeNode* GetChild(PageTreeNode* node) const;
    PageTreeNode* GetParentNode(PageTreeNode* node) const;
    PageTreeNode* GetNextSibling(PageTreeNode* node) const;
    PageTreeNode* GetPrevSibling(PageTreeNode* node) const;
    PageTreeNode* GetNextNode(PageTreeNode* node, int code) const;

    // action 1 collapses, 2 expands, 3 toggles; others do nothing.
    BOOL ExpandNode(PageTreeNode* node, int action);
    // Expands every ancestor of node (not node itself).
    void EnsureNodeVisible(PageTreeNode* node);
    BOOL DeleteNode(PageTreeNode* node);
    void DeleteAll();

    BOOL ReadFromControl(IPageTreeControl& control);
    BOOL ApplyToControl(IPageTreeControl& control);
    BOOL SortChildren(const PageTreeSortSpec& spec);

    // State-image index of a marked node: 2 or 4 (first or not), less 1 when not second; 0 unmarked.
    static int StateImageIndex(BOOL marked, BOOL first, BOOL second);
    PageTreeNode* InsertWithStateImage(LPCTSTR text, BOOL marked, BOOL first, BOOL second, PageTreeNode* parent,
                                       PageTreeNode* insertAfter);
    void SetTextAndStateImage(PageTreeNode* node, LPCTSTR text, BOOL marked, BOOL first, BOOL second);

    PageTreeNode* first = nullptr;
    PageTreeNode* selected = nullptr;

private:
    static bool IsReserved(const PageTreeNode* node) {
        return node == MODEL_ROOT || node == MODEL_FIRST || node == MODEL_LAST;
    }
    static void DestroySubtree(PageTreeNode* node);
    bool ContainsSelected(const PageTreeNode* node) const;
    PageTreeNode*& ChainHead(PageTreeNode* parent);
    void ReadChildren(IPageTreeControl& control, TreeItemId item, PageTreeNode* parent, TreeItemId selectedItem);
    void ApplyNode(IPageTreeControl& control, PageTreeNode* node, TreeItemId item, TreeItemId parentItem,
                   TreeItemId& toSelect);
};
