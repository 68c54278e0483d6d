/*
 * Owner-drawn list of status rows painted in one background and one text colour. InsertOrSetItem
 * inserts a row through column 0 and fills later columns by text. DrawItem paints each row itself,
 * and the erase, size and non-client handlers keep the background filled, column 0 as wide as the
 * list less 8 pixels and the scroll bars as the mode requires. SetTwoLineMode only sets the flag
 * that both DrawItem and OnNcCalcSize read.
 */
#include "controls/PrinterStatusListCtrl.h"

#include "platform/ui/gdi.h"
#include "platform/ui/paint.h"

#include <algorithm>

namespace {

constexpr int kTextBytes = 260;
constexpr int kTextInset = 5;
constexpr int kTextTop = 2;

} // namespace

BEGIN_MESSAGE_MAP(CCommonPrinterStatusListCtrl, CListCtrl)
ON_MESSAGE(WM_ERASEBKGND, &CCommonPrinterStatusListCtrl::OnEraseBkgnd)
ON_WM_SIZE()
ON_MESSAGE(WM_NCCALCSIZE, &CCommonPrinterStatusListCtrl::OnNcCalcSize)
END_MESSAGE_MAP()

int CCommonPrinterStatusListCtrl::InsertOrSetItem(int item, int subItem, LPARAM data, int image, LPCTSTR text,
                                                  BOOL stateFlag) {
    // A non-zero subItem only sets text on a row that must already exist, and the answer is
    // SetItemText's success flag, not a row index; image, data and stateFlag are then ignored.
    if (subItem != 0)
        return SetItemText(item, subItem, text);
    LVITEM row;
    row.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    row.iItem = item;
    row.iSubItem = 0;
    row.pszText = const_cast<LPSTR>(text);
    row.iImage = image;
    row.lParam = data;
    // INDEXTOSTATEIMAGEMASK(1) selects the first image of the list's state image list for the new
    // row.
    if (stateFlag) {
        row.mask |= LVIF_STATE;
        row.state = INDEXTOSTATEIMAGEMASK(1);
        row.stateMask = LVIS_STATEIMAGEMASK;
    }
    return InsertItem(&row);
}

void CCommonPrinterStatusListCtrl::ScrollOneRow(BOOL up) {
    CRect row;
    // Row 0's height stands for every row; with no rows GetItemRect fails and nothing scrolls.
    if (!GetItemRect(0, &row, LVIR_BOUNDS))
        return;
    Scroll(CSize(0, up ? -row.Height() : row.Height()));
}

void CCommonPrinterStatusListCtrl::SetTwoLineMode(BOOL twoLine) {
    m_bTwoLine = twoLine;
}

void CCommonPrinterStatusListCtrl::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item)
        return;
    CDC* dc = CDC::FromHandle(item->hDC);
    // The context is restored at the end so the font, colours and background mode chosen here do
    // not carry over into the list's other drawing.
    const int saved = dc->SaveDC();
    const int index = int(item->itemID);
    LVITEM row;
    row.mask = LVIF_IMAGE | LVIF_STATE;
    row.iItem = index;
    row.stateMask = 0xFFFF;
    GetItem(&row);

    const CRect rect(item->rcItem);
    dc->SetBkColor(m_crBack);
    CBrush back(m_crBack);
    dc->FillRect(&rect, &back);

    CImageList* images = GetImageList(LVSIL_SMALL);
    CHeaderCtrl* header = GetHeaderCtrl();
    const int columns = header ? header->GetItemCount() : 1;
    int offset = rect.left;
    for (int column = 0; column < columns; ++column) {
        if (images)
            images->Draw(dc, row.iImage, rect.TopLeft(), ILD_TRANSPARENT);
        CString text = GetItemText(index, column);
        if (text.GetLength() > kTextBytes)
            text = text.Left(kTextBytes);
        const int width = GetColumnWidth(column);
        if (text.IsEmpty()) {
            // An empty column draws nothing, but in one-line mode the next column still starts
            // after its width.
            if (!m_bTwoLine)
                offset += width;
            continue;
        }
        if (m_pFont)
            dc->SelectObject(m_pFont);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(m_crText);
        if (m_bTwoLine) {
            // The bottom is counted from the client area's top: the only row may use two row heights.
            CRect box(rect.left + kTextInset, rect.top + kTextTop, rect.right, 2 * (rect.bottom - rect.top - kTextTop));
            dc->DrawText(text, &box, DT_LEFT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_END_ELLIPSIS);
        } else {
            CRect box(offset + kTextInset, rect.top + kTextTop, offset + width, rect.bottom);
            dc->DrawText(text, &box, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
            offset += width;
        }
    }
    dc->RestoreDC(saved);
}

// Answering TRUE tells the list the background is already erased, so only the m_crBack fill shows
// around and below the rows.
LRESULT CCommonPrinterStatusListCtrl::OnEraseBkgnd(WPARAM wParam, LPARAM) {
    CRect client;
    GetClientRect(&client);
    CBrush back(m_crBack);
    ::FillRect(reinterpret_cast<HDC>(wParam), &client, HBRUSH(back));
    return TRUE;
}

void CCommonPrinterStatusListCtrl::OnSize(UINT type, int cx, int cy) {
    // For example, cx 200 gives column 0 a width of 192; the horizontal bar is hidden again after
    // every resize.
    CListCtrl::OnSize(type, cx, cy);
    // A list narrower than the margin gets a column of no width, not a wrapped 16-bit one.
    SetColumnWidth(0, std::max(0, int(short(cx - 8))));
    ::ShowScrollBar(m_hWnd, SB_HORZ, FALSE);
}

LRESULT CCommonPrinterStatusListCtrl::OnNcCalcSize(WPARAM, LPARAM) {
    // Default then lets the list work out its client area with the scroll bars as shown or hidden
    // here.
    if (m_bTwoLine) {
        ::ShowScrollBar(m_hWnd, SB_VERT, TRUE);
    } else {
        ::ShowScrollBar(m_hWnd, SB_HORZ, FALSE);
        ::ShowScrollBar(m_hWnd, SB_VERT, FALSE);
    }
    return Default();
}
