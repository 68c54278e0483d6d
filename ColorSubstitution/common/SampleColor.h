#pragma once
// A colour sample: an owner-drawn static that shows one colour as a rounded swatch inside a
// window-coloured frame, or nothing while the colour is marked invalid.

#include "platform/ui/afxwin.h"
#include "platform/ui/paint.h"

namespace colorsubst {

// The drawing colour of R, G, B in 0..255: each channel rounded half up, low 8 bits kept.
COLORREF ToColorRef(double r, double g, double b);

} // namespace colorsubst

class CSampleColor : public CStatic {
public:
    CSampleColor() = default;
    ~CSampleColor() override = default;

    // Stores the colour and whether it is drawn (1) or not (anything else); an existing window is
    // shown or hidden to match and redrawn.
    void SetColor(double r, double g, double b, int valid);
    // Shows or hides and redraws the window after the members were written directly.
    void Refresh();

    void DrawItem(DRAWITEMSTRUCT* item) override;

    double m_r = 255;
    double m_g = 255;
    double m_b = 255;
    int m_valid = 1;
};
