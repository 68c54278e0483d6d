#pragma once
// List view ("SysListView32"): rows with sub-item texts, item data, image and state (selected,
// focused), columns with widths. Unlike combo and list boxes, a list view reports every change of
// an item's state, also one the program makes (LVM_SETITEMSTATE, SetItemState): LVN_ITEMCHANGING
// first - a non-zero answer keeps the item as it was - then LVN_ITEMCHANGED. A single-selection
// list deselects the old row (with its own pair of notifications) before it selects the new one.
// A user's click on a row (user::SelectItem) changes the states that way and then sends NM_CLICK.
// Inserting and deleting send LVN_INSERTITEM, LVN_DELETEITEM and LVN_DELETEALLITEMS (a non-zero
// answer to the last spares the per-row LVN_DELETEITEM).
//
// Geometry (report view): a header row of 20 pixels (none with LVS_NOCOLUMNHEADER), then rows of
// the font's height + 4 pixels (at least 17 with a small image list) from the top index on. In
// column 0 a row shows its state image (16 pixels, with a state image list), its small image (16
// pixels and a 3-pixel gap, with a small image list) and its label. A key press on the list sends
// LVN_KEYDOWN, then the arrows, Home and End move the selection. A press (WM_LBUTTONDOWN) selects
// the row under it (Control toggles it, Shift selects a range in a multiple-selection list; a
// plain press on a row of a multiple selection waits for the release, since it may start a drag);
// a double click (WM_LBUTTONDBLCLK) sends NM_DBLCLK. Painting (WM_PAINT) draws the rows
// with custom draw (NM_CUSTOMDRAW), or asks the parent to draw each row with LVS_OWNERDRAWFIXED
// (WM_DRAWITEM, which CListCtrl::DrawItem receives when the parent leaves it). The header is a
// child window made when first asked for; a user's drag of a column edge sends HDN_BEGINTRACK
// from it to the list (a non-zero answer refuses the drag).

#include "platform/ui/commctrl.h"
#include "platform/ui/paint.h"

#define WC_LISTVIEW "SysListView32"

constexpr DWORD LVS_ICON = 0x0000;
constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_SMALLICON = 0x0002;
constexpr DWORD LVS_LIST = 0x0003;
constexpr DWORD LVS_TYPEMASK = 0x0003;
constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr DWORD LVS_SORTASCENDING = 0x0010;
constexpr DWORD LVS_SORTDESCENDING = 0x0020;
constexpr DWORD LVS_SHAREIMAGELISTS = 0x0040;
constexpr DWORD LVS_OWNERDRAWFIXED = 0x0400;
constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
constexpr DWORD LVS_NOSORTHEADER = 0x8000;
constexpr DWORD LVS_EX_GRIDLINES = 0x0001;
constexpr DWORD LVS_EX_CHECKBOXES = 0x0004;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;

constexpr UINT LVM_FIRST = 0x1000;
constexpr UINT LVM_GETIMAGELIST = LVM_FIRST + 2;
constexpr UINT LVM_SETIMAGELIST = LVM_FIRST + 3;
constexpr UINT LVM_GETBKCOLOR = LVM_FIRST + 0;
constexpr UINT LVM_SETBKCOLOR = LVM_FIRST + 1;
constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
constexpr UINT LVM_GETITEM = LVM_FIRST + 5;
constexpr UINT LVM_SETITEM = LVM_FIRST + 6;
constexpr UINT LVM_INSERTITEM = LVM_FIRST + 7;
constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
constexpr UINT LVM_GETNEXTITEM = LVM_FIRST + 12;
constexpr UINT LVM_GETITEMRECT = LVM_FIRST + 14;
constexpr UINT LVM_HITTEST = LVM_FIRST + 18;
constexpr UINT LVM_ENSUREVISIBLE = LVM_FIRST + 19;
constexpr UINT LVM_SCROLL = LVM_FIRST + 20;
constexpr UINT LVM_GETTEXTCOLOR = LVM_FIRST + 35;
constexpr UINT LVM_SETTEXTCOLOR = LVM_FIRST + 36;
constexpr UINT LVM_GETTEXTBKCOLOR = LVM_FIRST + 37;
constexpr UINT LVM_SETTEXTBKCOLOR = LVM_FIRST + 38;
constexpr UINT LVM_GETCOLUMN = LVM_FIRST + 25;
constexpr UINT LVM_SETCOLUMN = LVM_FIRST + 26;
constexpr UINT LVM_INSERTCOLUMN = LVM_FIRST + 27;
constexpr UINT LVM_DELETECOLUMN = LVM_FIRST + 28;
constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
constexpr UINT LVM_GETTOPINDEX = LVM_FIRST + 39;
constexpr UINT LVM_GETCOUNTPERPAGE = LVM_FIRST + 40;
constexpr UINT LVM_CREATEDRAGIMAGE = LVM_FIRST + 33;
constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
constexpr UINT LVM_GETITEMSTATE = LVM_FIRST + 44;
constexpr UINT LVM_GETITEMTEXT = LVM_FIRST + 45;
constexpr UINT LVM_SETITEMTEXT = LVM_FIRST + 46;
constexpr UINT LVM_SORTITEMS = LVM_FIRST + 48;
constexpr UINT LVM_GETSELECTEDCOUNT = LVM_FIRST + 50;
constexpr UINT LVM_GETSUBITEMRECT = LVM_FIRST + 56;
constexpr UINT LVM_SUBITEMHITTEST = LVM_FIRST + 57;
constexpr UINT LVM_GETHEADER = LVM_FIRST + 31;
// The selection mark: the row a Shift selection (click or arrow key) runs from. A plain or Control
// click and a plain arrow key move it; it follows its row when rows are inserted or deleted before it
// and is gone (-1) when its row is deleted.
constexpr UINT LVM_GETSELECTIONMARK = LVM_FIRST + 66;
constexpr UINT LVM_SETSELECTIONMARK = LVM_FIRST + 67;
constexpr UINT LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54;
constexpr UINT LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55;

constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_IMAGE = 0x0002;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;
constexpr UINT LVIF_INDENT = 0x0010;
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index) {
    return index << 12;
}
constexpr int LVSIL_NORMAL = 0;
constexpr int LVSIL_SMALL = 1;
constexpr int LVSIL_STATE = 2;
constexpr int LVIR_BOUNDS = 0;
constexpr int LVIR_ICON = 1;
constexpr int LVIR_LABEL = 2;
constexpr int LVIR_SELECTBOUNDS = 3;
constexpr UINT LVHT_NOWHERE = 0x0001;
constexpr UINT LVHT_ONITEMICON = 0x0002;
constexpr UINT LVHT_ONITEMLABEL = 0x0004;
constexpr UINT LVHT_ONITEMSTATEICON = 0x0008;
constexpr UINT LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;
constexpr UINT LVNI_ALL = 0x0000;
constexpr UINT LVNI_FOCUSED = 0x0001;
constexpr UINT LVNI_SELECTED = 0x0002;
constexpr UINT LVCF_FMT = 0x0001;
constexpr UINT LVCF_WIDTH = 0x0002;
constexpr UINT LVCF_TEXT = 0x0004;
constexpr UINT LVCF_SUBITEM = 0x0008;
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;

constexpr UINT LVN_FIRST = 0U - 100U;
constexpr UINT LVN_ITEMCHANGING = LVN_FIRST - 0;
constexpr UINT LVN_ITEMCHANGED = LVN_FIRST - 1;
constexpr UINT LVN_INSERTITEM = LVN_FIRST - 2;
constexpr UINT LVN_DELETEITEM = LVN_FIRST - 3;
constexpr UINT LVN_DELETEALLITEMS = LVN_FIRST - 4;
constexpr UINT LVN_COLUMNCLICK = LVN_FIRST - 8;
constexpr UINT LVN_BEGINDRAG = LVN_FIRST - 9;
constexpr UINT LVN_KEYDOWN = LVN_FIRST - 55;

#define WC_HEADER "SysHeader32"
constexpr UINT HDN_FIRST = 0U - 300U;
constexpr UINT HDN_ITEMCHANGEDA = HDN_FIRST - 1;
constexpr UINT HDN_BEGINTRACKA = HDN_FIRST - 6;
constexpr UINT HDN_ENDTRACKA = HDN_FIRST - 7;
constexpr UINT HDN_ITEMCHANGEDW = HDN_FIRST - 21;
constexpr UINT HDN_BEGINTRACKW = HDN_FIRST - 26;
constexpr UINT HDN_ENDTRACKW = HDN_FIRST - 27;
constexpr UINT HDI_WIDTH = 0x0001;
constexpr UINT HDM_GETITEMCOUNT = 0x1200;
struct HDITEM {
    UINT mask = 0;
    int cxy = 0;
};
struct NMHEADER {
    NMHDR hdr;
    int iItem = 0;
    int iButton = 0;
    HDITEM* pitem = nullptr;
};

struct LVHITTESTINFO {
    POINT pt;
    UINT flags = 0;
    int iItem = -1;
    int iSubItem = 0;
};
struct NMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};
using PFNLVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);

struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
    int iIndent = 0;
};

struct LVCOLUMN {
    UINT mask = 0;
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
};

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
};
using NMITEMACTIVATE = NMLISTVIEW;

class CHeaderCtrl : public CWnd {
public:
    int GetItemCount() const;
};

namespace hv::ui {
// The height of the column header a report-view list shows at the top of its client area (0 when
// it shows none), where a presenter takes column clicks and edge drags.
int ListViewHeaderHeight(HWND list);
} // namespace hv::ui

namespace hv::ui::user {
// A click on a column's header: LVN_COLUMNCLICK.
bool ClickColumn(HWND list, int column);
// A drag of a column's right edge in the header to width: HDN_BEGINTRACK (non-zero refuses, false),
// the width, HDN_ENDTRACK and HDN_ITEMCHANGED.
bool DragColumnWidth(HWND list, int column, int width);
// A press at a point of the list's client area (WM_LBUTTONDOWN then WM_LBUTTONUP): the list
// selects the row under it, as SelectItem does; false when no row is there.
bool ClickAt(HWND list, POINT point);
// The user starts dragging a row: it is selected as by a click, then LVN_BEGINDRAG.
bool BeginDragItem(HWND list, int index);
// The pressed row starts to move (the press has already selected it): LVN_BEGINDRAG with the point.
bool StartDragItem(HWND list, int index, POINT at);
// The row actions scroll the row into view first, as a user would.
// A press on a row with keys held (MK_CONTROL toggles the row in a multiple selection, MK_SHIFT
// selects the range from the last clicked row), then the release.
bool ClickRow(HWND list, int index, UINT keys = 0);
// A double click on a row: the press selects it, then WM_LBUTTONDBLCLK (NM_DBLCLK).
bool DoubleClickRow(HWND list, int index);
// WM_LBUTTONDBLCLK and WM_LBUTTONUP at a point of the client area (NM_DBLCLK with the row hit).
bool DoubleClickAt(HWND list, POINT point);
// A mouse drag: a press on row from (a row of a multiple selection keeps the selection),
// LVN_BEGINDRAG, moves to row to and the release. to counts the rows as the list shows them once
// the drag has begun (the parent may have taken the dragged rows out); to at or past the last row
// ends just below the last row. The mouse messages go to the window that captured the mouse at
// LVN_BEGINDRAG (in its client coordinates), else to the list.
bool DragRows(HWND list, int from, int to);
} // namespace hv::ui::user

class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    BOOL DeleteColumn(int column);
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    int InsertItem(int index, LPCTSTR text);
    int InsertItem(const LVITEM* item);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL GetItem(LVITEM* item) const;
    BOOL SetItem(const LVITEM* item);
    CString GetItemText(int index, int subItem) const;
    BOOL SetItemText(int index, int subItem, LPCTSTR text);
    DWORD_PTR GetItemData(int index) const;
    BOOL SetItemData(int index, DWORD_PTR data);
    UINT GetItemState(int index, UINT mask) const;
    BOOL SetItemState(int index, UINT state, UINT mask);
    int GetNextItem(int start, int flags) const;
    UINT GetSelectedCount() const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;
    BOOL EnsureVisible(int index, BOOL partialOk);
    int GetSelectionMark() const;
    int SetSelectionMark(int index); // the previous mark
    DWORD SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const;
    CImageList* SetImageList(CImageList* list, int kind);
    CImageList* GetImageList(int kind) const;
    BOOL GetItemRect(int index, LPRECT rect, UINT code) const;
    BOOL GetSubItemRect(int index, int subItem, int code, CRect& rect) const;
    int HitTest(LVHITTESTINFO* info) const;
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL Scroll(CSize size);
    BOOL SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    BOOL SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    BOOL SetTextBkColor(COLORREF color);
    COLORREF GetTextBkColor() const;
    CHeaderCtrl* GetHeaderCtrl() const;
    CImageList* CreateDragImage(int index, LPPOINT upLeft);
    BOOL GetColumn(int column, LVCOLUMN* info) const;
    BOOL SetColumn(int column, const LVCOLUMN* info);
};
