#pragma once
// Common controls: up-down with buddy, trackbar, progress bar, tab control, extended combo box and
// image lists. As the basic controls, they keep their own state, change silently when the program
// sets them, and notify their parent when the user acts (user.h):
//   up-down    UDN_DELTAPOS (non-zero answer cancels), then WM_VSCROLL/WM_HSCROLL SB_THUMBPOSITION
//              and SB_ENDSCROLL; with UDS_SETBUDDYINT the buddy's text follows the position
//   trackbar   WM_HSCROLL/WM_VSCROLL: TB_THUMBTRACK while the thumb is dragged, TB_THUMBPOSITION at
//              its release; TB_PAGEUP/TB_PAGEDOWN for a press in the channel; TB_LINEUP/TB_LINEDOWN
//              (arrows), TB_PAGEUP/TB_PAGEDOWN, TB_TOP/TB_BOTTOM (Home, End) for keys; TB_ENDTRACK
//              at the end of each (the mouse's release, the key's release)
//   tab        TCN_SELCHANGING (non-zero answer keeps the tab), TCN_SELCHANGE
//   combo ex   the combo box's CBN_ codes; CBEN_INSERTITEM/CBEN_DELETEITEM on item changes
// Up-down defaults to the range 100 (lower) to 0 (upper), as Win32 does.

#include "platform/ui/controls.h"
#include "platform/ui/gdi.h"

#include <string_view>

constexpr UINT CBEN_FIRST = 0U - 800U;
constexpr UINT CBEN_INSERTITEM = CBEN_FIRST - 1;
constexpr UINT CBEN_DELETEITEM = CBEN_FIRST - 2;
struct NMCOMBOBOXEX {
    NMHDR hdr;
    COMBOBOXEXITEM ceItem;
};

// Image lists hold icons by resource handle and cells of strip bitmaps (a cell is as wide as the
// list's images; pixels of a key colour are transparent). Drawing records an image operation on
// the DC (gdi.h) that names the list entry and its resource; the presenter paints the pixels.
constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
int ImageList_AddIcon(HIMAGELIST list, HICON icon);
int ImageList_GetImageCount(HIMAGELIST list);
HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT flags);
BOOL ImageList_Remove(HIMAGELIST list, int index);
int ImageList_Add(HIMAGELIST list, HBITMAP bitmap, HBITMAP mask);
int ImageList_AddMasked(HIMAGELIST list, HBITMAP bitmap, COLORREF key);
// index -1 adds the icon.
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
// A list of the cells of a strip bitmap resource, cx wide and as high as the bitmap; pixels of key
// are transparent (CLR_NONE: none). nullptr when the bitmap's pixels cannot be found.
HIMAGELIST ImageList_LoadBitmap(UINT bitmapId, int cx, int grow, COLORREF key);
struct IMAGEINFO {
    HBITMAP hbmImage = nullptr;
    HBITMAP hbmMask = nullptr;
    int Unused1 = 0;
    int Unused2 = 0;
    RECT rcImage; // the image's place in the list's bitmap: cx by cy
};
BOOL ImageList_GetImageInfo(HIMAGELIST list, int index, IMAGEINFO* info);

namespace hv {
struct Image;
}
namespace hv::ui {
// Modules whose image resources (PNG, base layer) icons and bitmaps are looked up in, in order.
void AddImageModule(std::string_view module);
// The decoded image of an icon or bitmap resource id; false (image emptied) when none has it.
bool LoadResourceImage(UINT id, hv::Image& image);
// The calling thread's drag image, for a presenter to show: active between BeginDrag and EndDrag.
struct DragImageState {
    bool active = false;
    bool visible = false;
    HIMAGELIST list = nullptr;
    int index = -1;
    POINT hotSpot{};
    HWND window = nullptr; // DragEnter's window; point in its window coordinates
    POINT point{};
};
DragImageState CurrentDragImage();
// A horizontal trackbar's channel runs between the thumb's half widths at the two ends; the client x
// at which value lies (TBM_GETTICPOS answers it for ticks, a presenter draws thumb and ticks there).
constexpr int kTrackbarThumbHalf = 5;
int TrackbarValueX(HWND trackbar, int value);
} // namespace hv::ui

class CImageList {
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    ~CImageList() { DeleteImageList(); }
    HIMAGELIST m_hImageList = nullptr;
    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // The cells of a strip bitmap resource (ImageList_LoadBitmap).
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF key);
    BOOL DeleteImageList();
    BOOL GetImageInfo(int index, IMAGEINFO* info) const;
    int Add(HICON icon);
    int Add(CBitmap* bitmap, COLORREF key); // every cell of a strip bitmap
    int Add(CBitmap* bitmap, CBitmap* mask);
    int Replace(int index, HICON icon);
    BOOL Draw(CDC* dc, int index, POINT point, UINT style);
    // The drag image (one per thread): an entry of a list that follows the mouse over a window.
    BOOL BeginDrag(int index, CPoint hotSpot);
    static BOOL DragEnter(CWnd* lock, CPoint point);
    static BOOL DragMove(CPoint point);
    static BOOL DragShowNolock(BOOL show);
    static BOOL DragLeave(CWnd* lock);
    static void EndDrag();
    int GetImageCount() const;
    BOOL Remove(int index);
    static CImageList* FromHandle(HIMAGELIST list);
};

class CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const;
    int SetPos(int pos);
    int GetPos() const; // HIWORD non-zero when the buddy's text is no number
    int SetPos32(int pos);
    int GetPos32(BOOL* error = nullptr) const;
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
    int SetBase(int base);
    UINT GetBase() const;
};

class CSliderCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
    void GetRange(int& minimum, int& maximum) const;
    void SetRangeMin(int minimum, BOOL redraw = FALSE);
    void SetRangeMax(int maximum, BOOL redraw = FALSE);
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetPos(int pos);
    int GetPos() const;
    int SetPageSize(int size);
    int GetPageSize() const;
    int SetLineSize(int size);
    int GetLineSize() const;
    BOOL SetTic(int pos);
    void ClearTics(BOOL redraw = FALSE);
    UINT GetNumTics() const;
    void SetTicFreq(int frequency);
    // The client x of tick index (the ticks between the ends); -1 for no such tick.
    int GetTicPos(int index) const;
};

class CProgressCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos);
    int GetPos() const;
    int OffsetPos(int delta);
    int SetStep(int step);
    int StepIt();
};

class CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    LONG InsertItem(int index, LPCTSTR text);
    LONG InsertItem(int index, TCITEM* item);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL GetItem(int index, TCITEM* item) const;
    BOOL SetItem(int index, TCITEM* item);
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetCurFocus() const;
    void SetCurFocus(int index);
};

class CComboBoxEx : public CComboBox {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int InsertItem(const COMBOBOXEXITEM* item);
    int DeleteItem(int index);
    BOOL GetItem(COMBOBOXEXITEM* item);
    BOOL SetItem(const COMBOBOXEXITEM* item);
    CImageList* SetImageList(CImageList* list);
    CImageList* GetImageList() const;
    CComboBox* GetComboBoxCtrl();
};
