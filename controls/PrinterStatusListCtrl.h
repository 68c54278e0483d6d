#pragma once
// An owner-drawn list in one colour scheme: every row and the area below them on one background,
// every text in one colour and an optional font, an icon per row, and a two-line mode in which the
// only row's text wraps over two row heights. The job summary panel shows its status line in it.

#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/listview.h"

class CCommonPrinterStatusListCtrl : public CListCtrl {
public:
    CCommonPrinterStatusListCtrl() = default;

    // subItem 0 inserts a row at item (with state image 1 when stateFlag is set) and answers its
    // index; another subItem sets that subitem's text of row item.
    virtual int InsertOrSetItem(int item, int subItem, LPARAM data, int image, LPCTSTR text, BOOL stateFlag);
    // By the height of row 0.
    virtual void ScrollOneRow(BOOL up);
    virtual void SetTwoLineMode(BOOL twoLine);

    void DrawItem(DRAWITEMSTRUCT* item) override;

    COLORREF m_crBack = RGB(255, 255, 255);
    COLORREF m_crText = RGB(0, 0, 0);
    CFont* m_pFont = nullptr; // not owned
    BOOL m_bTwoLine = FALSE;

protected:
    LRESULT OnEraseBkgnd(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT type, int cx, int cy);
    LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
