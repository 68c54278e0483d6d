#pragma once
// The list of pages beside the job window's option pages: one owner-drawn row per page, pages
// whose caption names a group filed as child rows under that group's row, groups collapsed and
// expanded by a click on the triangle in front of them.

#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/listview.h"

#include <vector>

namespace controls {

struct PageListRowData {
    int expanded = 0;
    int image = -1;
    int topLevel = 0;
    CString caption;
    int hasChildren = 0;
    CString group;
    int pageIndex = 0;
    int rowIndex = 0;
    int itemIndex = 0;
};

// One page of the page-information table as the page list needs it, in table order.
struct PageListInfoEntry {
    CString caption; // the list caption, "group::title"
    int pageId = -1;
};
// Where the page list takes the pages of its page-information table from (path as for the table:
// empty means the table already loaded). Without a source of its own it reads the table.
using PageListInfoSource = std::vector<PageListInfoEntry> (*)(const CString& path);
void SetPageListInfoSource(PageListInfoSource source);

} // namespace controls

class CPageListHeader : public CHeaderCtrl {
protected:
    LRESULT OnSetCursor(WPARAM, LPARAM);
    LRESULT OnDoubleClick(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

class CCommonPageListCtrl : public CListCtrl {
public:
    void SelectPage(int pageIndex);
    void ExpandAllGroups(BOOL expand);
    // TRUE when a first-level row heads child rows, so that expanding or collapsing changes the list.
    BOOL HasGroups() const;
    // The page after pageIndex in list order, collapsed groups included; the first after the last;
    // 0 when no row has pageIndex.
    int GetNextPageId(int pageIndex) const;
    // FALSE outside the rows.
    BOOL GetPageEntry(controls::PageListRowData& out, int rowIndex) const;
    virtual const int* GetIconIdTable() const;

    void DrawItem(DRAWITEMSTRUCT* item) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    const std::vector<controls::PageListRowData>& Rows() const { return m_rows; }
    BOOL ToggleGroup(int itemIndex, BOOL lockUpdates);

protected:
    void SetupColumns();
    void InsertRow(controls::PageListRowData row);
    void ShowRows(BOOL expandAll);
    void FlipStateImage(int itemIndex);
    void RefreshListIndexes();

    void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

    std::vector<controls::PageListRowData> m_rows;
    std::vector<int> m_iconIds;
    CImageList m_imageList;
    CImageList m_stateImageList;
    CPageListHeader m_header;

private:
    void CreateSmallImages();
    void CreateStateImages();
};

class CPageListCtrl : public CCommonPageListCtrl {
public:
    // FALSE without the tab control's window.
    virtual BOOL BuildFromTabs(CTabCtrl* tabs, int captionState);
    virtual void SetPageInfoPath(const CString& path);
    virtual int GetImageIndexOfCaption(const CString& caption) const;
    virtual BOOL IsCaptionNew(const CString& caption) const;
    virtual BOOL ReplaceCaptionPlaceholder(CString& caption) const;

protected:
    int m_nCaptionState = 0;
    CString m_strPageInfoPath;
    std::vector<CString> m_listedCaptions;
};

// The bitmap of the two group triangles, and the page icons.
constexpr UINT IDB_PAGELIST_STATE = 16052;
