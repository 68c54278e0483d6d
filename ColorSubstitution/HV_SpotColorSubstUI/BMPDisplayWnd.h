#pragma once
// A static control that shows bitmap 1003 of the current resource module at its own size in its
// top-left corner, the pixels of a transparent colour left out.

#include "platform/ui/afxwin.h"
#include "platform/ui/gdi.h"

#include <memory>

class CBMPDisplayWnd : public CStatic {
public:
    CBMPDisplayWnd() = default;
    ~CBMPDisplayWnd() override = default;

    // Replaces the picture by bitmap 1003 and redraws the part of the parent the control covers.
    void LoadDisplayBitmap();
    void SetTransparentColor(COLORREF color) { m_transparent = color; }
    COLORREF GetTransparentColor() const { return m_transparent; }
    CBitmap* GetBitmap() const { return m_pBitmap.get(); }

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

    std::unique_ptr<CBitmap> m_pBitmap;
    COLORREF m_transparent = RGB(255, 255, 255);
};

namespace spotsubst {

enum : UINT { IDB_ARROW = 1003 };

// Registers bitmap 1003, the green arrow on a background of RGB(255, 0, 255), with the library's
// images.
void RegisterArrowBitmap();

} // namespace spotsubst
