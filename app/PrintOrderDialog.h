#pragma once
// The order in which several files are printed: a detailed list (name, modification time, type,
// size, folder) with small icons, sortable by any column, with buttons to add, delete, move up and
// move down, and reordering by dragging.

#include "platform/base/collections.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/dialog.h"
#include "platform/ui/listview.h"

#include <memory>
#include <vector>

class CFileDetail : public CObject {
public:
    CString m_strPath;
    CString m_strDisplayName;
    LONGLONG m_nTime = -1;
    CString m_strTimeText;
    CString m_strTypeName;
    ULONGLONG m_nSize = ULONGLONG(-1);
    CString m_strSizeText;
    CString m_strFolder;
    int m_nIconIndex = -1;
};

// The entries of the list in order, owned; with the column and the direction of the last sort.
class CSortableObArray {
public:
    enum Column { kName = 0, kTime = 1, kType = 2, kSize = 3, kFolder = 4 };

    INT_PTR GetSize() const { return INT_PTR(m_entries.size()); }
    CFileDetail* GetAt(INT_PTR i) const { return m_entries[std::size_t(i)].get(); }
    void Add(const CFileDetail& entry) { m_entries.push_back(std::make_unique<CFileDetail>(entry)); }
    void InsertAt(INT_PTR i, const CFileDetail& entry);
    void RemoveAt(INT_PTR i);
    void RemoveAll() { m_entries.clear(); }
    // A stable sort by the sort column, descending when the flag is set.
    void Sort();
    // -1, 0 or 1 by column: names, types and folders case-insensitively, times and sizes by number.
    static int Compare(const CFileDetail& a, const CFileDetail& b, int column);

    int m_bDescending = 0;
    int m_nSortColumn = -1;

private:
    std::vector<std::unique_ptr<CFileDetail>> m_entries;
};

class CPrintOrderDialog : public CDialog {
public:
    explicit CPrintOrderDialog(CWnd* parent = nullptr);

    void SetFileList(const CStringArray& paths);
    void GetFileList(CStringArray& paths) const;

    BOOL OnInitDialog() override;

    // "%ld Byte" up to 1023, "%ld KB" up to 1 MiB less one, else "%.2lf MB".
    static CString FormatSize(ULONGLONG size);
    // The folder that holds path (without the separator before the file's name).
    static CString ParentFolder(const CString& path);

    void RefreshList();
    void UpdateSelection();
    void UpdateButtons();
    void OnAdd();
    void OnDelete();
    void OnUp();
    void OnDown();
    void OnSelectionChanged(NMHDR* nm, LRESULT* result);
    void OnListKeyDown(NMHDR* nm, LRESULT* result);
    void OnColumnClick(NMHDR* nm, LRESULT* result);
    void OnBeginDrag(NMHDR* nm, LRESULT* result);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnCaptureChanged(CWnd* taker);
    void OnSize(UINT type, int cx, int cy);

    const CSortableObArray& Entries() const { return m_entries; }
    bool IsDragging() const { return m_bDragging != 0; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    int FindDropTarget(CPoint point) const;
    void SelectRow(int row);
    // Ends a drag: the dragged entries go in at the drop target, or back where they came from.
    void FinishDrag(bool dropped, CPoint point);
    void LayoutControls(int cx, int cy);
    void WidenForColumns();

    int m_bDragging = 0;
    CPoint m_dragPosition;
    std::unique_ptr<CImageList> m_pDragImage;
    int m_nDropTarget = -1;
    CSortableObArray m_dragBuffer;
    // Where each dragged entry stood, to put it back when the drag is interrupted.
    std::vector<INT_PTR> m_dragOrigins;
    CUIntArray m_selection;
    CImageList m_smallIcons;
    CSortableObArray m_entries;
    CListCtrl m_list;
};
