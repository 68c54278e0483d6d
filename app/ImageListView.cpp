/*
 * Paints image m_nImageIndex of m_imageList centred in the client area, sized from the image's own
 * rectangle.
 */
#include "app/ImageListView.h"

BEGIN_MESSAGE_MAP(CImageListView, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CImageListView::LoadImageList(UINT bitmapId, int imageWidth, COLORREF transparent, int grow) {
    m_imageList.DeleteImageList();
    BOOL created = m_imageList.Create(bitmapId, imageWidth, grow, transparent);
    m_wState = 65535;
    return created;
}

void CImageListView::OnPaint() {
    CPaintDC dc(this);
    if (m_nImageIndex < 0)
        return;
    CPoint at(0, 0);
    IMAGEINFO info;
    if (m_imageList.GetImageInfo(m_nImageIndex, &info)) {
        CRect client;
        GetClientRect(&client);
        const CRect image(info.rcImage);
        // An image larger than the control is centred too: its edges are cut.
        at.x = (client.Width() - image.Width()) / 2;
        at.y = (client.Height() - image.Height()) / 2;
    }
    m_imageList.Draw(&dc, m_nImageIndex, at, ILD_TRANSPARENT);
}
