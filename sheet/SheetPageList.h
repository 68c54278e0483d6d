#pragma once
// The list of pages on the sheet's left: one row per page title of the hidden tab control, titles
// made of group names and "::" placed under group rows, and pages that share one title (the layout
// family) shown as one row. A row keeps the tab index of the first page of its title. Groups can be
// collapsed; a collapsed group's rows leave the list view until it is expanded again.

#include "platform/ui/afxwin.h"
#include "platform/ui/listview.h"

#include <vector>

struct PageListRowData {
    int pagePosition = -1; // tab index of the row's page; -1 for a group row
    CString title;         // the row's own text
    CString caption;       // the whole title, groups included
};

class CSheetPageList : public CListCtrl {
public:
    // Rows from the tab titles in tab order. The flag is kept for the list's drawing.
    BOOL FillFromTabCtrl(CTabCtrl* tab, int flag);
    // Selects and focuses the row of a tab index, expanding its groups first; FALSE when no row has it.
    BOOL SelectPage(int tabIndex);
    // The tab index of the page row after the row of tabIndex in the whole tree (after the last: the
    // first); group rows are passed over, collapsed or not. 0 when no row has tabIndex.
    int GetNextPageId(int tabIndex) const;
    void ExpandAllGroups(BOOL expand);
    // The data of the row shown at row index; FALSE outside the list.
    BOOL GetPageEntry(int row, PageListRowData& out) const;
    // The row index shown for a tab index; -1 when hidden or absent.
    int FindRowOfPage(int tabIndex) const;
    int GetFlag() const { return m_flag; }

    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    struct Node {
        PageListRowData data;
        int depth = 0;
        int parent = -1; // node index of the group row above
        bool expanded = true;
        std::vector<int> tabs; // every tab index shown by the row
    };
    bool IsShown(int node) const;
    void Rebuild();
    int NodeOfTab(int tabIndex) const;

    std::vector<Node> m_nodes;
    std::vector<int> m_shown; // node index of each list row
    int m_flag = 0;
};
