#pragma once
// A static control that draws a bitmap over whatever lies behind it, leaving out the pixels of its
// transparent colour; a bitmap larger than the control is centred and cut.

#include "platform/ui/afxwin.h"

class CCustomDropBmp : public CStatic {
public:
    CCustomDropBmp() = default;

    BOOL LoadBitmap(UINT bitmapId);
    void SetTransparentColor(COLORREF color) { m_crTransparent = color; }

    CBitmap m_bitmap;
    int m_nReserved = 0;
    COLORREF m_crTransparent = 0;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
