/*
 * Builds and runs the option sheet's page list: an owner-drawn list with one column, in which tabs
 * of the same group gather under a top-level row that expands and collapses. BuildFromTabs turns
 * each tab caption into a PageListRowData, InsertRow keeps each group's children right after their
 * head in m_rows, and ShowRows puts the rows into the list, storing each row's index as the item
 * data. ToggleGroup then inserts or deletes the children under the head, and RefreshListIndexes
 * writes each shown row's item position back into m_rows, which SelectPage and ExpandAllGroups
 * rely on. Icons come from matching captions against page-information entries.
 */
#include "controls/PageListCtrl.h"

#include "controls/PageTreeCtrl.h"
#include "helpers/PageInfoTable.h"
#include "helpers/StringHelpers.h"
#include "platform/base/resources.h"
#include "platform/ui/gdi.h"
#include "resources/VarnexDialogs_Controls.h"

#include <cstring>

namespace {

// When set, page information comes from this function instead of the page-information table.
controls::PageListInfoSource g_infoSource = nullptr;
constexpr DWORD kHeaderDragDrop = 0x0010;

// With no table for the path the list is empty, and every caption then gets the page-id-0 icon.
std::vector<controls::PageListInfoEntry> PageInfo(const CString& path) {
    if (g_infoSource)
        return g_infoSource(path);
    std::vector<controls::PageListInfoEntry> pages;
    if (const CPageInfoTable* table = GetPageInfoTable(path))
        for (int i = 0; i < table->GetPageCount(); ++i)
            pages.push_back({table->GetPageCaption(i), table->GetPageId(i)});
    return pages;
}

CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

// Page id 0, the value left when no entry matched, takes a fixed icon; any other id goes to
// PageIconOfPageId with -1 as its second argument, and a negative result leaves the row without an
// icon.
int IconOfPage(int pageId) {
    return pageId == 0 ? 16177 : controls::PageIconOfPageId(pageId, -1);
}

// The state image index sits in bits 12 to 15 of the item state: 0 for none, 1 for a collapsed
// group and 2 for an expanded one, as ShowRows and FlipStateImage set them.
UINT StateImageOf(const CListCtrl& list, int item) {
    return (list.GetItemState(item, LVIS_STATEIMAGEMASK) & LVIS_STATEIMAGEMASK) >> 12;
}

} // namespace

void controls::SetPageListInfoSource(PageListInfoSource source) {
    g_infoSource = source;
}

BEGIN_MESSAGE_MAP(CPageListHeader, CHeaderCtrl)
ON_MESSAGE(WM_SETCURSOR, &CPageListHeader::OnSetCursor)
ON_MESSAGE(WM_LBUTTONDBLCLK, &CPageListHeader::OnDoubleClick)
END_MESSAGE_MAP()

LRESULT CPageListHeader::OnSetCursor(WPARAM, LPARAM) {
    // Handled with TRUE and no default processing, so the header keeps the current cursor over its
    // dividers.
    return TRUE;
}
LRESULT CPageListHeader::OnDoubleClick(WPARAM, LPARAM) {
    // Swallowed, so a double click on the header does nothing.
    return 0;
}

BEGIN_MESSAGE_MAP(CCommonPageListCtrl, CListCtrl)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

const int* CCommonPageListCtrl::GetIconIdTable() const {
    // Zero ends the table; position here is not the image index, because CreateSmallImages records
    // which ids it really added.
    static const int kIcons[] = {19110, 19100, 19101, 19102, 19103, 19104, 19105, 19106, 19107, 19108,
                                 19109, 19123, 19111, 19112, 16178, 19126, 16177, 16212, 0};
    return kIcons;
}

void CCommonPageListCtrl::SetupColumns() {
    // Each style is added by reading the current extended style and writing it back with one more
    // bit, so styles already set stay.
    SetExtendedStyle(GetExtendedStyle() | kHeaderDragDrop);
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    // The caption and the width are field 0 of two comma-separated resource strings.
    InsertColumn(0, GetDelimitedField(LoadText(18599), 0, ','), LVCFMT_LEFT,
                 GetDelimitedFieldInt(LoadText(18598), 0, ','));
    // The header is subclassed only once, so later rebuilds keep the existing CPageListHeader in
    // place.
    if (!m_header.GetSafeHwnd())
        if (CHeaderCtrl* header = GetHeaderCtrl())
            m_header.SubclassWindow(header->GetSafeHwnd());
    CreateSmallImages();
    CreateStateImages();
}

void CCommonPageListCtrl::CreateSmallImages() {
    varnex::RegisterControlResources();
    m_imageList.DeleteImageList();
    m_iconIds.clear();
    m_imageList.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
    SetImageList(&m_imageList, LVSIL_SMALL);
    // An id goes into m_iconIds only when its icon loaded and was added, so m_iconIds[i] is the id
    // of image i; GetImageIndexOfCaption relies on this.
    for (const int* id = GetIconIdTable(); *id != 0; ++id)
        if (HICON icon = ::LoadIcon(nullptr, MAKEINTRESOURCE(WORD(*id))))
            if (m_imageList.Add(icon) >= 0)
                m_iconIds.push_back(*id);
}

void CCommonPageListCtrl::CreateStateImages() {
    m_stateImageList.DeleteImageList();
    // Pure red pixels in the bitmap become transparent; each image is 16 pixels wide.
    m_stateImageList.Create(IDB_PAGELIST_STATE, 16, 0, RGB(255, 0, 0));
    SetImageList(&m_stateImageList, LVSIL_STATE);
}

// Only top-level rows are examined. A row of group G goes just before the first top-level row of
// another group that follows G's head, which puts it after G's existing children, and meeting the
// head marks it as having children. Example: rows A, A1, B and a new A2 give A, A1, A2, B. With no
// head of that group, or with that head last, the row goes to the end.
void CCommonPageListCtrl::InsertRow(controls::PageListRowData row) {
    bool found = false;
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
        if (!it->topLevel)
            continue;
        if (it->group == row.group) {
            it->hasChildren = 1;
            found = true;
        } else if (found) {
            m_rows.insert(it, std::move(row));
            return;
        }
    }
    m_rows.push_back(std::move(row));
}

// Each row's rowIndex becomes its position in m_rows and is stored as the item's lParam, the link
// every later lookup follows. Groups get state image 1, flipped to 2 when expanded; with expandAll
// FALSE only top-level rows are shown.
void CCommonPageListCtrl::ShowRows(BOOL expandAll) {
    int item = 0;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        controls::PageListRowData& row = m_rows[i];
        row.rowIndex = int(i);
        if (expandAll)
            row.expanded = 1;
        // A child of a collapsed group stays out of the list; the next shown row takes its place.
        if (!expandAll && !row.topLevel)
            continue;
        LVITEM lv;
        lv.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE;
        lv.iItem = item;
        lv.pszText = const_cast<LPSTR>(row.caption.GetString());
        lv.iImage = row.image;
        lv.lParam = LPARAM(row.rowIndex);
        lv.state = row.hasChildren ? INDEXTOSTATEIMAGEMASK(1) : 0;
        lv.stateMask = LVIS_STATEIMAGEMASK;
        const int at = InsertItem(&lv);
        if (at >= 0 && row.expanded && row.hasChildren)
            FlipStateImage(at);
        ++item;
    }
    RefreshListIndexes();
}

// Items without a state image (0) are left alone; 1 and 2 swap.
void CCommonPageListCtrl::FlipStateImage(int itemIndex) {
    const UINT state = StateImageOf(*this, itemIndex);
    if (state == 0 || itemIndex >= GetItemCount())
        return;
    SetItemState(itemIndex, INDEXTOSTATEIMAGEMASK(state == 1 ? 2 : 1), LVIS_STATEIMAGEMASK);
}

// Rows not in the list keep their old itemIndex, which is why SelectPage checks the item's data
// before trusting it.
void CCommonPageListCtrl::RefreshListIndexes() {
    for (int i = 0; i < GetItemCount(); ++i) {
        const auto row = std::size_t(GetItemData(i));
        if (row < m_rows.size())
            m_rows[row].itemIndex = i;
    }
}

// Only a top-level row with children toggles. Children are found by group across all of m_rows, in
// order: expanding inserts them one after another below the head, and collapsing deletes the item
// just below the head once per child. Example: a head at item 3 with two children puts them at 4
// and 5 when expanding, and deletes item 4 twice when collapsing.
BOOL CCommonPageListCtrl::ToggleGroup(int itemIndex, BOOL lockUpdates) {
    if (itemIndex < 0 || itemIndex >= GetItemCount())
        return FALSE;
    const auto rowIndex = std::size_t(GetItemData(itemIndex));
    if (rowIndex >= m_rows.size() || !m_rows[rowIndex].topLevel || !m_rows[rowIndex].hasChildren)
        return FALSE;
    controls::PageListRowData& head = m_rows[rowIndex];
    const CString group = head.group;
    head.expanded = head.expanded ? 0 : 1;
    const bool expand = head.expanded != 0;
    if (lockUpdates)
        SetRedraw(FALSE);
    int next = itemIndex + 1;
    for (controls::PageListRowData& row : m_rows) {
        if (row.topLevel || row.group != group)
            continue;
        if (expand) {
            LVITEM lv;
            lv.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
            lv.iItem = next++;
            lv.pszText = const_cast<LPSTR>(row.caption.GetString());
            lv.iImage = row.image;
            lv.lParam = LPARAM(row.rowIndex);
            InsertItem(&lv);
        } else {
            DeleteItem(itemIndex + 1);
        }
    }
    RefreshListIndexes();
    if (lockUpdates) {
        SetRedraw(TRUE);
        Invalidate();
    }
    // The head's own item index is unchanged, because only items below it moved.
    FlipStateImage(itemIndex);
    return TRUE;
}

// The first row with this page index wins. For a child, the nearest top-level row above it is
// taken as its head, and that group is expanded only when it is collapsed and is really the
// child's group.
void CCommonPageListCtrl::SelectPage(int pageIndex) {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].pageIndex != pageIndex)
            continue;
        if (!m_rows[i].topLevel) {
            for (std::size_t up = i; up-- > 0;) {
                if (!m_rows[up].topLevel)
                    continue;
                if (!m_rows[up].expanded && m_rows[up].group == m_rows[i].group)
                    ToggleGroup(m_rows[up].itemIndex, TRUE);
                break;
            }
        }
        const int item = m_rows[i].itemIndex;
        // A row that is not shown may carry a stale itemIndex, so the item's data must point back
        // at this row before the item is selected.
        if (item >= 0 && item < GetItemCount() && std::size_t(GetItemData(item)) == i) {
            SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            EnsureVisible(item, FALSE);
        }
        return;
    }
}

void CCommonPageListCtrl::ExpandAllGroups(BOOL expand) {
    SetRedraw(FALSE);
    // Each toggle refreshes every itemIndex, so row.itemIndex is current for the rows still to
    // come; redraw is locked once around the whole loop.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const controls::PageListRowData& row = m_rows[i];
        if (row.topLevel && row.hasChildren && (row.expanded != 0) != (expand != FALSE))
            ToggleGroup(row.itemIndex, FALSE);
    }
    SetRedraw(TRUE);
    Invalidate();
    // When nothing is selected, the first item is selected and focused.
    if (GetItemCount() > 0 && GetNextItem(-1, LVNI_SELECTED) < 0)
        SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

BOOL CCommonPageListCtrl::HasGroups() const {
    for (const controls::PageListRowData& row : m_rows)
        if (row.topLevel && row.hasChildren)
            return TRUE;
    return FALSE;
}

// Goes by row order, not page order, and wraps from the last row to the first. Example: rows with
// page indexes 0, 2, 1 give 1 for 2 and 0 for 1. An unknown page index gives 0.
int CCommonPageListCtrl::GetNextPageId(int pageIndex) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].pageIndex == pageIndex)
            return m_rows[(i + 1) % m_rows.size()].pageIndex;
    return 0;
}

BOOL CCommonPageListCtrl::GetPageEntry(controls::PageListRowData& out, int rowIndex) const {
    if (rowIndex < 0 || std::size_t(rowIndex) >= m_rows.size())
        return FALSE;
    out = m_rows[std::size_t(rowIndex)];
    return TRUE;
}

void CCommonPageListCtrl::OnLButtonDown(UINT flags, CPoint point) {
    LVHITTESTINFO hit;
    hit.pt = point;
    const int item = HitTest(&hit);
    // A click on a row's state icon toggles its group only when it lands more than 19 pixels left
    // of the label; with label.left at 40, x must be below 21. The default handling still runs for
    // the selection.
    if (item >= 0 && (hit.flags & LVHT_ONITEMSTATEICON)) {
        CRect label;
        GetItemRect(item, &label, LVIR_LABEL);
        if (point.x + 3 < label.left - 16)
            ToggleGroup(item, TRUE);
    }
    Default();
    (void)flags;
}

BOOL CCommonPageListCtrl::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHEADER*>(lParam);
    // Refusing the start of tracking on column 0 keeps the column's width fixed; all other
    // notifications go unhandled here.
    if (header && header->hdr.code == HDN_BEGINTRACKW && header->iItem == 0) {
        *result = 1;
        return TRUE;
    }
    return FALSE;
}

void CCommonPageListCtrl::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item || int(item->itemID) >= GetItemCount())
        return;
    const bool focused = ::GetFocus() == GetSafeHwnd();
    const int index = int(item->itemID);
    CDC* dc = CDC::FromHandle(item->hDC);
    const CRect rect(item->rcItem);
    const UINT state = GetItemState(index, LVIS_SELECTED | LVIS_FOCUSED | LVIS_STATEIMAGEMASK);
    LVITEM lv;
    lv.mask = LVIF_IMAGE;
    lv.iItem = index;
    GetItem(&lv);

    COLORREF text = ::GetSysColor(COLOR_WINDOWTEXT);
    COLORREF back = ::GetSysColor(COLOR_WINDOW);
    // A selected row keeps the highlight colours only while the list has the focus; otherwise it
    // is drawn white on dark grey.
    if (state & LVIS_SELECTED) {
        text = focused ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : RGB(255, 255, 255);
        back = focused ? ::GetSysColor(COLOR_HIGHLIGHT) : RGB(100, 100, 100);
    }
    dc->FillSolidRect(&rect, back);
    const COLORREF oldText = dc->SetTextColor(text);
    const COLORREF oldBack = dc->SetBkColor(back);

    // The triangle and the icon tell a group's state and a page's kind: both are drawn on every
    // paint, whatever shape the clip region takes.
    CRect label;
    GetItemRect(index, &label, LVIR_LABEL);
    const UINT stateImage = (state & LVIS_STATEIMAGEMASK) >> 12;
    // The state image is drawn 35 pixels left of the label and the page icon 19 pixels left of it;
    // state index 1 draws image 0.
    if (stateImage > 0)
        m_stateImageList.Draw(dc, int(stateImage) - 1, CPoint(label.left - 35, label.top), ILD_TRANSPARENT);
    if (lv.iImage >= 0 && lv.iImage < m_imageList.GetImageCount())
        m_imageList.Draw(dc, lv.iImage, CPoint(label.left - 19, label.top), ILD_TRANSPARENT);

    const CString caption = GetItemText(index, 0);
    if (!caption.IsEmpty()) {
        LVCOLUMN column;
        column.mask = LVCF_FMT;
        GetColumn(0, &column);
        UINT align = DT_LEFT;
        // The low two bits of the column format give the alignment.
        if ((column.fmt & 3) == LVCFMT_RIGHT)
            align = DT_RIGHT;
        else if ((column.fmt & 3) == LVCFMT_CENTER)
            align = DT_CENTER;
        CRect textRect = label;
        textRect.DeflateRect(4, 0);
        const int oldMode = dc->SetBkMode(TRANSPARENT);
        dc->DrawText(caption, &textRect, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        dc->SetBkMode(oldMode);
    }
    dc->SetTextColor(oldText);
    dc->SetBkColor(oldBack);
    // A one-pixel line in the button-face colour runs along the bottom of every row.
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNFACE));
    CPen* oldPen = dc->SelectObject(&pen);
    dc->MoveTo(rect.left, rect.bottom - 1);
    dc->LineTo(rect.right, rect.bottom - 1);
    dc->SelectObject(oldPen);
    if (focused && (state & LVIS_FOCUSED))
        dc->DrawFocusRect(&rect);
}

// Everything is rebuilt from scratch. Without a tab control the list is left empty with only its
// column, and a tab whose text cannot be read stops the build with the rows gathered so far not
// shown.
BOOL CPageListCtrl::BuildFromTabs(CTabCtrl* tabs, int captionState) {
    m_nCaptionState = captionState;
    PageInfo(m_strPageInfoPath);
    DeleteColumn(0);
    DeleteAllItems();
    m_rows.clear();
    m_listedCaptions.clear();
    SetupColumns();
    if (!tabs || !tabs->GetSafeHwnd())
        return FALSE;
    const int count = tabs->GetItemCount();
    for (int i = 0; i < count; ++i) {
        char buffer[260] = {};
        TCITEM tab;
        tab.mask = TCIF_TEXT;
        tab.pszText = buffer;
        tab.cchTextMax = int(sizeof(buffer));
        if (!tabs->GetItem(i, &tab))
            return FALSE;
        CString caption(buffer);
        ReplaceCaptionPlaceholder(caption);
        const CString root = CutFirstToken(caption, "::");
        controls::PageListRowData row;
        row.topLevel = 1;
        // With nothing after the first token, that token is a top-level row; with one token more,
        // that one is; with more still, the second token is the group and the rest is the child's
        // caption. Example: "X::Y" gives top-level "Y", and "X::Y::Z" gives child "Z" of group
        // "Y".
        if (caption.IsEmpty()) {
            row.caption = row.group = root;
        } else {
            const CString group = CutFirstToken(caption, "::");
            if (caption.IsEmpty()) {
                row.caption = row.group = group;
            } else {
                row.topLevel = 0;
                row.caption = caption;
                row.group = group;
            }
        }
        row.image = GetImageIndexOfCaption(row.caption);
        row.pageIndex = i;
        // Only the first tab with a given caption is listed, so a later duplicate is dropped
        // together with its page index.
        if (IsCaptionNew(row.caption)) {
            m_listedCaptions.push_back(row.caption);
            InsertRow(row);
        }
    }
    // Every group starts expanded.
    ShowRows(TRUE);
    return TRUE;
}

void CPageListCtrl::SetPageInfoPath(const CString& path) {
    m_strPageInfoPath = path;
}

int CPageListCtrl::GetImageIndexOfCaption(const CString& caption) const {
    int pageId = 0;
    CString separator = LoadText(18561);
    if (separator.IsEmpty())
        separator = "::";
    for (const controls::PageListInfoEntry& entry : PageInfo(m_strPageInfoPath)) {
        // A caption that does not even end with the one asked for is passed over without splitting it.
        if (!entry.caption.view().ends_with(caption.view()))
            continue;
        CString tail = entry.caption;
        int last = -1;
        for (int at = tail.Find(separator); at >= 0; at = tail.Find(separator, at + 1))
            last = at;
        if (last >= 0)
            tail = tail.Mid(last + separator.GetLength());
        // The first entry whose text after its last separator equals the caption decides, and page
        // ids above 44 get no icon at all. Example: for caption "Staple", "Finish::Staple"
        // matches, while "Finish::Restaple" passes the ends-with test but not this one.
        if (tail == caption) {
            if (entry.pageId > 44)
                return -1;
            pageId = entry.pageId;
            break;
        }
    }
    // With no matching entry, pageId stays 0 and the row gets the fixed icon from IconOfPage.
    const int icon = IconOfPage(pageId);
    if (icon < 0)
        return -1;
    // An icon whose id is not among the loaded ones falls back to image 0.
    for (std::size_t i = 0; i < m_iconIds.size(); ++i)
        if (m_iconIds[i] == icon)
            return int(i);
    return 0;
}

BOOL CPageListCtrl::IsCaptionNew(const CString& caption) const {
    for (const CString& listed : m_listedCaptions)
        if (listed == caption)
            return FALSE;
    return TRUE;
}

BOOL CPageListCtrl::ReplaceCaptionPlaceholder(CString& caption) const {
    if (caption.IsEmpty())
        return FALSE;
    CString by;
    // Caption state -1 puts a blank in place of the placeholder, 0 and 1 put resource strings, and
    // any other value an empty string. Returns TRUE when at least one placeholder was replaced.
    if (m_nCaptionState == -1)
        by = " ";
    else if (m_nCaptionState == 0)
        by = LoadText(18517);
    else if (m_nCaptionState == 1)
        by = LoadText(18518);
    CString placeholder = LoadText(18519);
    if (placeholder.IsEmpty())
        placeholder = "xxx";
    return caption.Replace(placeholder, by) > 0 ? TRUE : FALSE;
}
