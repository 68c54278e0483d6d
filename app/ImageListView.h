#pragma once
// A static control that shows one image of an image list, centred in its client area.

#include "platform/ui/afxwin.h"

class CImageListView : public CStatic {
public:
    CImageListView() = default;

    // Replaces the image list by the cells of a strip bitmap resource, imageWidth wide, whose
    // pixels of transparent are not drawn.
    BOOL LoadImageList(UINT bitmapId, int imageWidth, COLORREF transparent, int grow);

    CImageList m_imageList;
    WORD m_wState = 0;     // set by loading; read by nothing
    int m_nImageIndex = 0; // the image drawn; below 0: none

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
