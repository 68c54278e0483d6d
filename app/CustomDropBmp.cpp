#include "app/CustomDropBmp.h"

#include "platform/base/images.h"

BEGIN_MESSAGE_MAP(CCustomDropBmp, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CCustomDropBmp::LoadBitmap(UINT bitmapId) {
    m_bitmap.DeleteObject();
    BOOL loaded = m_bitmap.LoadBitmap(bitmapId);
    if (m_hWnd)
        Invalidate();
    return loaded;
}

// What lies behind a control always shows through it here, so the parent need not paint that part
// first; the bitmap is drawn with its transparent colour left out.
void CCustomDropBmp::OnPaint() {
    CPaintDC dc(this);
    const UINT id = hv::ui::BitmapResourceId(static_cast<HBITMAP>(m_bitmap.GetSafeHandle()));
    hv::Image pixels;
    if (!id || !hv::ui::LoadResourceImage(id, pixels))
        return;
    CRect client;
    GetClientRect(&client);
    const int x = (client.Width() - pixels.width) / 2;
    const int y = (client.Height() - pixels.height) / 2;
    dc.IntersectClipRect(&client);
    hv::ui::DrawOp op;
    op.kind = hv::ui::DrawOp::Image;
    op.rect = CRect(x, y, x + pixels.width, y + pixels.height);
    op.resource = id;
    op.hasKey = true;
    op.key = m_crTransparent;
    hv::ui::RecordDrawOp(dc, op);
}
