#pragma once
// A static control (owner-drawn) that shows one PNG resource, scaled to its client area.

#include "platform/ui/afxwin.h"
#include "platform/ui/gdiplus.h"

#include <memory>

class CPngStatic : public CStatic {
public:
    CPngStatic();
    ~CPngStatic() override;

    // Drops the picture shown so far and loads the PNG resource id of the current resource module;
    // the control is redrawn. FALSE (and nothing shown) when the resource is missing or no PNG.
    BOOL LoadPng(UINT id);
    // Gives the control the picture's size in pixels, its top-left corner staying where it is;
    // nothing without a picture.
    void SizeToContent();
    Gdiplus::Image* GetImage() const { return m_pImage.get(); }

    void DrawItem(DRAWITEMSTRUCT* item) override;

protected:
    std::unique_ptr<Gdiplus::Image> m_pImage;
};
