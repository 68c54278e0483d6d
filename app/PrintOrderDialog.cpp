/*
 * Runs a dialog that lets the user order the files to send. SetFileList and GetFileList move paths
 * in and out of a CSortableObArray of CFileDetail entries. RefreshList rebuilds the list view from
 * those entries, and each row's item data holds its entry index. UpdateSelection turns the
 * selected rows into sorted entry indices, which the add, delete, up, down, sort and drag handlers
 * work from; each handler ends by refreshing the list, the selection and the buttons. A drag takes
 * the selected entries out into a buffer while the mouse moves. FinishDrag inserts them at the
 * drop row, or returns them to their old places when capture is lost.
 */
#include "app/PrintOrderDialog.h"

#include "app/FileInputDlg.h"
#include "app/FileTypeChecker.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/ui/ddx.h"
#include "platform/ui/shellinfo.h"
#include "resources/VarnexDialogs_Sending.h"

#include <algorithm>

using namespace varnex;

namespace {

// One list column: heading string, starting width in pixels and alignment.
struct ColumnRow {
    UINT textId;
    int width;
    int format;
};
const ColumnRow kColumns[] = {
    {IDS_COLUMN_NAME, 100, LVCFMT_LEFT}, {IDS_COLUMN_TIME, 100, LVCFMT_LEFT},   {IDS_COLUMN_TYPE, 100, LVCFMT_LEFT},
    {IDS_COLUMN_SIZE, 60, LVCFMT_RIGHT}, {IDS_COLUMN_FOLDER, 300, LVCFMT_LEFT},
};

// A blank and the mark: three bytes in code page 932.
const std::string kAscendingMarker = cp932::FromUtf8(" △");
// OnColumnClick strips three bytes from a heading to remove a marker, so each marker must stay
// exactly three bytes.
const std::string kDescendingMarker = cp932::FromUtf8(" ▽");

constexpr int kMargin = 8;

// Maps any comparison to -1, 0 or 1, so CompareNoCase results and plain numbers share one scale.
template <class T> int Order(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

// Stores a copy of entry in its own allocation; the index is clamped to 0..size, so an index past
// the end appends.
void CSortableObArray::InsertAt(INT_PTR i, const CFileDetail& entry) {
    i = std::clamp<INT_PTR>(i, 0, GetSize());
    m_entries.insert(m_entries.begin() + i, std::make_unique<CFileDetail>(entry));
}

// Out-of-range indices are ignored.
void CSortableObArray::RemoveAt(INT_PTR i) {
    if (i >= 0 && i < GetSize())
        m_entries.erase(m_entries.begin() + i);
}

// Name, type and folder compare without case; time and size compare numerically. An unknown column
// treats all entries as equal, which leaves the order unchanged.
int CSortableObArray::Compare(const CFileDetail& a, const CFileDetail& b, int column) {
    switch (column) {
    case kName:
        return Order(a.m_strDisplayName.CompareNoCase(b.m_strDisplayName), 0);
    case kTime:
        return Order(a.m_nTime, b.m_nTime);
    case kType:
        return Order(a.m_strTypeName.CompareNoCase(b.m_strTypeName), 0);
    case kSize:
        return Order(a.m_nSize, b.m_nSize);
    case kFolder:
        return Order(a.m_strFolder.CompareNoCase(b.m_strFolder), 0);
    default:
        return 0;
    }
}

// Descending order negates each comparison. The sort is stable, so entries that compare equal keep
// their current relative order.
void CSortableObArray::Sort() {
    const int column = m_nSortColumn;
    const int sign = m_bDescending ? -1 : 1;
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [&](const auto& a, const auto& b) { return sign * Compare(*a, *b, column) < 0; });
}

BEGIN_MESSAGE_MAP(CPrintOrderDialog, CDialog)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_ORDER_LIST, &CPrintOrderDialog::OnSelectionChanged)
ON_NOTIFY(LVN_KEYDOWN, IDC_ORDER_LIST, &CPrintOrderDialog::OnListKeyDown)
ON_NOTIFY(LVN_COLUMNCLICK, IDC_ORDER_LIST, &CPrintOrderDialog::OnColumnClick)
ON_NOTIFY(LVN_BEGINDRAG, IDC_ORDER_LIST, &CPrintOrderDialog::OnBeginDrag)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_CAPTURECHANGED()
ON_WM_SIZE()
ON_BN_CLICKED(IDC_ORDER_ADD, &CPrintOrderDialog::OnAdd)
ON_BN_CLICKED(IDC_ORDER_DELETE, &CPrintOrderDialog::OnDelete)
ON_BN_CLICKED(IDC_ORDER_UP, &CPrintOrderDialog::OnUp)
ON_BN_CLICKED(IDC_ORDER_DOWN, &CPrintOrderDialog::OnDown)
END_MESSAGE_MAP()

CPrintOrderDialog::CPrintOrderDialog(CWnd* parent) : CDialog(IDD_PRINT_ORDER, parent) {
    RegisterSendingResources();
}

void CPrintOrderDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ORDER_LIST, m_list);
}

// Up to 1023 bytes shows bytes, up to 1048575 shows whole KB rounded down, and above that MB with
// two decimals: 1536 gives "1 KB" and 1572864 gives "1.50 MB".
CString CPrintOrderDialog::FormatSize(ULONGLONG size) {
    CString text;
    if (size <= 1023)
        text.Format("%ld Byte", long(size));
    else if (size <= 1048575)
        text.Format("%ld KB", long(size >> 10));
    else
        text.Format("%.2lf MB", double(size) / 1024 / 1024);
    return text;
}

// Text before the last separator, or empty when the path has none: "C:\a\b.txt" gives "C:\a".
CString CPrintOrderDialog::ParentFolder(const CString& path) {
    const int separator = hv::FindLastSeparator(path);
    return separator < 0 ? CString() : path.Left(separator);
}

// Only paths are stored; names, icons, sizes and times are filled in by RefreshList when the list
// is shown.
void CPrintOrderDialog::SetFileList(const CStringArray& paths) {
    m_entries.RemoveAll();
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        CFileDetail entry;
        entry.m_strPath = paths[i];
        m_entries.Add(entry);
    }
}

// Paths come back in the current entry order, after any moves, sorting or drags; a null entry
// yields an empty string.
void CPrintOrderDialog::GetFileList(CStringArray& paths) const {
    paths.RemoveAll();
    for (INT_PTR i = 0; i < m_entries.GetSize(); ++i)
        paths.Add(m_entries.GetAt(i) ? m_entries.GetAt(i)->m_strPath : CString());
}

BOOL CPrintOrderDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int c = 0; c < int(std::size(kColumns)); ++c) {
        CString heading;
        heading.LoadString(kColumns[c].textId);
        m_list.InsertColumn(c, heading, kColumns[c].format, kColumns[c].width);
    }
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    RefreshList();
    UpdateButtons();
    CRect client;
    GetClientRect(&client);
    // Layout runs first because WidenForColumns measures the list's laid-out width; any widening
    // sends WM_SIZE, which lays the controls out again.
    LayoutControls(client.Width(), client.Height());
    WidenForColumns();
    return TRUE;
}

// The list has no horizontal bar: the window opens wide enough for every column and the vertical bar
// beside them, as far as the work area lets it (the layout follows the new size).
void CPrintOrderDialog::WidenForColumns() {
    // For example, columns totalling 677 px with a list 500 px wide in a 560 px window ask for 737
    // px, capped at the work area's width. The window only ever grows here.
    int columns = ::GetSystemMetrics(SM_CXVSCROLL);
    for (int c = 0; c < int(std::size(kColumns)); ++c)
        columns += m_list.GetColumnWidth(c);
    CRect list;
    m_list.GetClientRect(&list);
    if (list.Width() >= columns)
        return;
    CRect window, work;
    GetWindowRect(&window);
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    const int width = std::min(window.Width() + columns - list.Width(), work.Width());
    if (width > window.Width())
        SetWindowPos(nullptr, 0, 0, width, window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Redraw stays off during the rebuild. Shell information and file status are fetched only for
// fields still missing, so each entry's icon is added to the image list once. Entries with an
// empty path get no row, and each row's item data is its entry index.
void CPrintOrderDialog::RefreshList() {
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    if (!m_smallIcons.m_hImageList) {
        m_smallIcons.Create(16, 16, ILC_COLOR24, 0, 1);
        m_list.SetImageList(&m_smallIcons, LVSIL_SMALL);
    }
    for (INT_PTR i = 0; i < m_entries.GetSize(); ++i) {
        CFileDetail* entry = m_entries.GetAt(i);
        if (!entry || entry->m_strPath.IsEmpty())
            continue;
        if (entry->m_strDisplayName.IsEmpty() || entry->m_strFolder.IsEmpty() || entry->m_strTypeName.IsEmpty() ||
            entry->m_nIconIndex == -1) {
            SHFILEINFO info;
            if (SHGetFileInfo(entry->m_strPath, 0, &info, sizeof info,
                              SHGFI_ICON | SHGFI_SMALLICON | SHGFI_DISPLAYNAME | SHGFI_TYPENAME)) {
                entry->m_nIconIndex = m_smallIcons.Add(info.hIcon);
                entry->m_strDisplayName = info.szDisplayName;
                // The folder that holds the file, not the text before the first place where its name
                // happens to occur in the path.
                entry->m_strFolder = ParentFolder(entry->m_strPath);
                entry->m_strTypeName = info.szTypeName;
            }
        }
        if (entry->m_strSizeText.IsEmpty() || entry->m_strTimeText.IsEmpty()) {
            CFileStatus status;
            if (CFile::GetStatus(entry->m_strPath, status)) {
                entry->m_nTime = LONGLONG(status.m_mtime.GetTime());
                entry->m_strTimeText = status.m_mtime.Format("%Y/%m/%d %H:%M");
                entry->m_nSize = status.m_size;
                entry->m_strSizeText = FormatSize(status.m_size);
            }
        }
        LVITEM item;
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
        item.iItem = m_list.GetItemCount();
        item.pszText = const_cast<LPSTR>(static_cast<LPCTSTR>(entry->m_strDisplayName));
        item.iImage = entry->m_nIconIndex;
        item.lParam = LPARAM(i);
        const int row = m_list.InsertItem(&item);
        m_list.SetItemText(row, 1, entry->m_strTimeText);
        m_list.SetItemText(row, 2, entry->m_strTypeName);
        m_list.SetItemText(row, 3, entry->m_strSizeText);
        m_list.SetItemText(row, 4, entry->m_strFolder);
    }
    // A drop after the last entry needs a row to point at.
    if (m_bDragging) {
        const int row = m_list.InsertItem(m_list.GetItemCount(), "");
        // An item data of -1 marks this placeholder, which UpdateSelection skips because it is
        // negative.
        m_list.SetItemData(row, DWORD_PTR(-1));
    }
    m_list.SetRedraw(TRUE);
}

// Selected rows become entry indices in ascending order; placeholder and out-of-range data are
// dropped. The delete and drag handlers rely on that ordering.
void CPrintOrderDialog::UpdateSelection() {
    m_selection.RemoveAll();
    std::vector<UINT> indices;
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED)) {
        const auto data = INT_PTR(m_list.GetItemData(row));
        if (data >= 0 && data < m_entries.GetSize())
            indices.push_back(UINT(data));
    }
    std::sort(indices.begin(), indices.end());
    for (UINT index : indices)
        m_selection.Add(index);
}

// Up needs exactly one selected entry that is not first; Down needs one that is not on the last
// row. If the focused button becomes disabled, focus moves to the list so it does not rest on a
// dead control.
void CPrintOrderDialog::UpdateButtons() {
    const INT_PTR selected = m_selection.GetSize();
    const INT_PTR entries = m_entries.GetSize();
    const INT_PTR first = selected > 0 ? INT_PTR(m_selection[0]) : -1;
    const BOOL up = selected == 1 && first > 0 && entries > 0;
    const BOOL down = selected == 1 && first != m_list.GetItemCount() - 1 && first < entries;
    CWnd* focus = GetFocus();
    GetDlgItem(IDC_ORDER_ADD)->EnableWindow(TRUE);
    GetDlgItem(IDC_ORDER_DELETE)->EnableWindow(selected > 0);
    CWnd* upButton = GetDlgItem(IDC_ORDER_UP);
    CWnd* downButton = GetDlgItem(IDC_ORDER_DOWN);
    upButton->EnableWindow(up);
    downButton->EnableWindow(down);
    if (focus && ((!up && focus->m_hWnd == upButton->m_hWnd) || (!down && focus->m_hWnd == downButton->m_hWnd)))
        m_list.SetFocus();
}

void CPrintOrderDialog::SelectRow(int row) {
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CPrintOrderDialog::OnSelectionChanged(NMHDR*, LRESULT* result) {
    UpdateSelection();
    UpdateButtons();
    *result = 0;
}

// Rejected files are reported and skipped, and the rest are appended. The folder remembered is
// that of the last chosen file, even if that file was rejected.
void CPrintOrderDialog::OnAdd() {
    CStringArray chosen;
    if (!ChooseDocuments(this, chosen) || chosen.GetSize() == 0)
        return;
    for (INT_PTR i = 0; i < chosen.GetSize(); ++i) {
        // What is no regular file (a FIFO would hold the sending) is told as the job panel tells it
        // and never joins the list.
        try {
            CheckDocumentFile(chosen[i]);
        } catch (CFileException* e) {
            e->ReportError();
            e->Delete();
            continue;
        }
        CFileDetail entry;
        entry.m_strPath = chosen[i];
        m_entries.Add(entry);
    }
    RememberDocumentFolder(chosen[chosen.GetSize() - 1]);
    RefreshList();
    UpdateSelection();
    UpdateButtons();
}

// Selection indices are ascending, so removing from the highest down keeps the lower ones valid.
// With five entries and {1,3} selected, three remain and row 1 gets selected.
void CPrintOrderDialog::OnDelete() {
    if (m_selection.GetSize() == 0)
        return;
    const INT_PTR smallest = INT_PTR(m_selection[0]);
    for (INT_PTR k = m_selection.GetSize() - 1; k >= 0; --k)
        m_entries.RemoveAt(INT_PTR(m_selection[k]));
    RefreshList();
    if (m_entries.GetSize() > 0) {
        const int row = int(std::clamp<INT_PTR>(smallest, 0, m_entries.GetSize() - 1));
        SelectRow(row);
        m_list.EnsureVisible(row, FALSE);
    }
    UpdateSelection();
    UpdateButtons();
}

// The copy goes in above the entry, which pushes the original to a+1, where it is removed. With a
// = 2, the copy lands at 1 and the old entry at 3 goes.
void CPrintOrderDialog::OnUp() {
    if (m_selection.GetSize() != 1)
        return;
    const INT_PTR a = INT_PTR(m_selection[0]);
    if (a <= 0 || a >= m_entries.GetSize())
        return;
    m_entries.InsertAt(a - 1, *m_entries.GetAt(a));
    m_entries.RemoveAt(a + 1);
    RefreshList();
    SelectRow(int(a - 1));
    m_list.EnsureVisible(int(a - 1), FALSE);
    UpdateSelection();
    UpdateButtons();
}

// The copy goes in after the next entry, then the original is removed. With a = 2 and five
// entries, the copy goes to 4 and ends at 3 once index 2 is removed. The last entry cannot move
// down.
void CPrintOrderDialog::OnDown() {
    if (m_selection.GetSize() != 1)
        return;
    const INT_PTR a = INT_PTR(m_selection[0]);
    if (a + 1 >= m_entries.GetSize())
        return;
    m_entries.InsertAt(a + 2, *m_entries.GetAt(a));
    m_entries.RemoveAt(a);
    RefreshList();
    SelectRow(int(a + 1));
    m_list.EnsureVisible(int(a + 1), FALSE);
    UpdateSelection();
    UpdateButtons();
}

// The high bit of GetKeyState means Ctrl is held while A is pressed; Ctrl+A selects every row.
void CPrintOrderDialog::OnListKeyDown(NMHDR* nm, LRESULT* result) {
    const auto* key = reinterpret_cast<NMLVKEYDOWN*>(nm);
    if (key->wVKey == 'A' && (::GetKeyState(VK_CONTROL) & 0x8000)) {
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        UpdateSelection();
        UpdateButtons();
    } else if (key->wVKey == VK_DELETE) {
        OnDelete();
    }
    *result = 0;
}

// The previous sort column's heading loses its three-byte marker. The entries are sorted with the
// current direction, the clicked heading gets that direction's marker, and then the direction
// flips. The flip happens whichever column is clicked next.
void CPrintOrderDialog::OnColumnClick(NMHDR* nm, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(nm)->iSubItem;
    auto headerText = [&](int c) {
        char buffer[256] = {};
        LVCOLUMN info;
        info.mask = LVCF_TEXT;
        info.pszText = buffer;
        info.cchTextMax = int(sizeof buffer);
        m_list.GetColumn(c, &info);
        return std::string(buffer);
    };
    auto setHeaderText = [&](int c, std::string text) {
        LVCOLUMN info;
        info.mask = LVCF_TEXT;
        info.pszText = text.data();
        m_list.SetColumn(c, &info);
    };
    if (m_entries.m_nSortColumn >= 0) {
        std::string old = headerText(m_entries.m_nSortColumn);
        old.resize(old.size() >= 3 ? old.size() - 3 : 0);
        setHeaderText(m_entries.m_nSortColumn, old);
    }
    m_entries.m_nSortColumn = column;
    m_entries.Sort();
    setHeaderText(column, headerText(column) + (m_entries.m_bDescending ? kDescendingMarker : kAscendingMarker));
    m_entries.m_bDescending = !m_entries.m_bDescending;
    RefreshList();
    *result = 0;
}

// A drag starts only on a real row with a selection and a drag image. m_bDragging is set before
// the refresh so the list gets its placeholder row for drops after the end.
void CPrintOrderDialog::OnBeginDrag(NMHDR* nm, LRESULT* result) {
    *result = 0;
    const auto* view = reinterpret_cast<NMLISTVIEW*>(nm);
    UpdateSelection();
    m_bDragging = 0;
    m_dragPosition = CPoint(view->ptAction);
    const int row = view->iItem;
    if (row < 0 || row >= m_list.GetItemCount() || m_selection.GetSize() == 0)
        return;
    CPoint upLeft;
    m_pDragImage.reset(m_list.CreateDragImage(row, &upLeft));
    if (!m_pDragImage)
        return;
    const CPoint hotSpot(m_dragPosition.x - upLeft.x, m_dragPosition.y - upLeft.y);
    m_pDragImage->BeginDrag(0, hotSpot);
    CImageList::DragEnter(&m_list, m_dragPosition);
    SetCapture();
    m_bDragging = 1;
    m_nDropTarget = row;

    m_dragBuffer.RemoveAll();
    m_dragOrigins.clear();
    // Entries are taken out from the highest index down so the remaining indices stay valid. With
    // {1,3} selected, the buffer holds [e3, e1] and the origins are [3, 1].
    for (INT_PTR k = m_selection.GetSize() - 1; k >= 0; --k) {
        const INT_PTR index = INT_PTR(m_selection[k]);
        m_dragBuffer.Add(*m_entries.GetAt(index));
        m_dragOrigins.push_back(index);
        m_entries.RemoveAt(index);
    }
    RefreshList();
}

// Above the list means the top. The hit test uses x = 1, so any horizontal position on a row
// counts; a row past the entries, such as the placeholder, means the end. Above the first row also
// means the top, empty space below the rows means the end, and anything else keeps the previous
// target.
int CPrintOrderDialog::FindDropTarget(CPoint point) const {
    CRect listRect;
    m_list.GetWindowRect(&listRect);
    ScreenToClient(&listRect);
    const int count = int(m_entries.GetSize());
    if (point.y < listRect.top)
        return 0;
    CPoint inList = point;
    ::MapWindowPoints(m_hWnd, m_list.m_hWnd, &inList, 1);
    LVHITTESTINFO hit;
    hit.pt = CPoint(1, inList.y);
    const int row = m_list.HitTest(&hit);
    if (row >= 0)
        return std::min(row, count);
    CRect first;
    if (m_list.GetItemCount() > 0 && m_list.GetItemRect(0, &first, LVIR_BOUNDS) && inList.y < first.top)
        return 0;
    if (hit.flags & LVHT_NOWHERE)
        return count;
    return std::clamp(m_nDropTarget, 0, count);
}

// The image is hidden while the old target row is deselected and the new one selected, so it does
// not smear the repaint. It keeps the drag's starting x and follows the mouse's y.
void CPrintOrderDialog::OnMouseMove(UINT, CPoint point) {
    if (!m_bDragging)
        return;
    CPoint inList = point;
    ::MapWindowPoints(m_hWnd, m_list.m_hWnd, &inList, 1);
    CImageList::DragShowNolock(FALSE);
    if (m_nDropTarget >= 0 && m_nDropTarget < m_list.GetItemCount())
        m_list.SetItemState(m_nDropTarget, 0, LVIS_SELECTED);
    m_nDropTarget = FindDropTarget(point);
    SelectRow(m_nDropTarget);
    m_list.UpdateWindow();
    CImageList::DragShowNolock(TRUE);
    CImageList::DragMove(CPoint(m_dragPosition.x, inList.y));
}

void CPrintOrderDialog::OnLButtonUp(UINT, CPoint point) {
    if (m_bDragging)
        FinishDrag(true, point);
}

// A capture change that keeps this window as the taker is not treated as the end of a drag.
void CPrintOrderDialog::OnCaptureChanged(CWnd* taker) {
    // The mouse went elsewhere (Escape, another window, a release): the drag did not end in a drop,
    // and the entries it holds return to their places.
    if (m_bDragging && (!taker || taker->m_hWnd != m_hWnd))
        FinishDrag(false, CPoint());
}

// The target is found while the placeholder row still exists. m_bDragging is cleared before
// ReleaseCapture, so the WM_CAPTURECHANGED that release sends does not call FinishDrag again.
void CPrintOrderDialog::FinishDrag(bool dropped, CPoint point) {
    int target = 0;
    if (dropped)
        target = FindDropTarget(point);
    m_bDragging = 0;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    CImageList::DragLeave(&m_list);
    CImageList::EndDrag();
    m_pDragImage.reset();

    std::vector<INT_PTR> rows;
    if (dropped) {
        // Inserting the reversed buffer at one index restores the original order: [e3, e1]
        // inserted at t gives e1, e3 at t and t+1.
        target = std::clamp(target, 0, int(m_entries.GetSize()));
        for (INT_PTR k = 0; k < m_dragBuffer.GetSize(); ++k)
            m_entries.InsertAt(target, *m_dragBuffer.GetAt(k));
        for (INT_PTR k = 0; k < m_dragBuffer.GetSize(); ++k)
            rows.push_back(target + k);
    } else {
        // Taken out from the last to the first: put back from the first.
        for (INT_PTR k = m_dragBuffer.GetSize() - 1; k >= 0; --k) {
            m_entries.InsertAt(m_dragOrigins[std::size_t(k)], *m_dragBuffer.GetAt(k));
            rows.push_back(m_dragOrigins[std::size_t(k)]);
        }
    }
    m_dragBuffer.RemoveAll();
    m_dragOrigins.clear();
    RefreshList();
    for (INT_PTR row : rows) {
        SelectRow(int(row));
        m_list.EnsureVisible(int(row), FALSE);
    }
    m_list.UpdateWindow();
    UpdateSelection();
    UpdateButtons();
}

// A size of zero (minimized) is skipped, and so is WM_SIZE sent before the list control is
// attached.
void CPrintOrderDialog::OnSize(UINT, int cx, int cy) {
    if (cx != 0 && cy != 0 && m_list.m_hWnd)
        LayoutControls(cx, cy);
}

// The buttons sit in a column 8 px from the right edge, with Up 28 px below Delete to form a
// separate group; OK sits 4 px above Cancel at the bottom. With cx 600 and buttons 75 px wide, the
// buttons start at 517 and the list runs from 8 to 501.
void CPrintOrderDialog::LayoutControls(int cx, int cy) {
    auto sizeOf = [&](int id) {
        CRect r;
        GetDlgItem(id)->GetWindowRect(&r);
        return CSize(r.Width(), r.Height());
    };
    auto place = [&](int id, int left, int top) {
        const CSize size = sizeOf(id);
        GetDlgItem(id)->MoveWindow(left, top, size.cx, size.cy);
        return top + size.cy;
    };
    const CSize button = sizeOf(IDC_ORDER_ADD);
    const int left = cx - kMargin - button.cx;
    int bottom = place(IDC_ORDER_ADD, left, kMargin);
    bottom = place(IDC_ORDER_DELETE, left, bottom + 4);
    bottom = place(IDC_ORDER_UP, left, bottom + 28);
    place(IDC_ORDER_DOWN, left, bottom + 4);
    const int cancelTop = cy - kMargin - sizeOf(IDCANCEL).cy;
    place(IDCANCEL, cx - kMargin - sizeOf(IDCANCEL).cx, cancelTop);
    place(IDOK, cx - kMargin - sizeOf(IDOK).cx, cancelTop - 4 - sizeOf(IDOK).cy);
    m_list.MoveWindow(kMargin, kMargin, std::max(0, cx - 24 - button.cx - kMargin), std::max(0, cy - 2 * kMargin));
}
