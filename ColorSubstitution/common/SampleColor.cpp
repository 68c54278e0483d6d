/*
 * Draws a colour sample. SetColor stores the R, G and B channels and the valid flag. Refresh shows
 * the window only while m_valid is 1. DrawItem paints a window-coloured rounded frame, then the
 * colour as a rounded swatch one pixel inside it.
 */
#include "ColorSubstitution/common/SampleColor.h"

#include "ColorSubstitution/common/HvLog.h"

namespace colorsubst {

COLORREF ToColorRef(double r, double g, double b) {
    // Rounds half up, then keeps the low 8 bits: 127.5 gives 128, and 255.6 gives 256, which wraps
    // to 0.
    auto channel = [](double value) { return BYTE(static_cast<long long>(value + 0.5) & 0xFF); };
    return RGB(channel(r), channel(g), channel(b));
}

} // namespace colorsubst

void CSampleColor::SetColor(double r, double g, double b, int valid) {
    m_r = r;
    m_g = g;
    m_b = b;
    m_valid = valid;
    Refresh();
}

void CSampleColor::Refresh() {
    // The members may be set before the window exists; then only the stored values change.
    if (!::IsWindow(m_hWnd))
        return;
    ShowWindow(m_valid == 1 ? SW_SHOW : SW_HIDE);
    Invalidate(TRUE);
}

void CSampleColor::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item)
        return;
    // Only 0 skips drawing here, while Refresh hides the window for every value other than 1.
    if (m_valid == 0) {
        CHvLog::GetInstance()->Write(HVLOG_WARN, "CSampleColor not Draw");
        return;
    }
    CDC* dc = CDC::FromHandle(item->hDC);
    CRect rect(item->rcItem);
    CBrush frame(::GetSysColor(COLOR_WINDOW));
    CPen noPen(PS_NULL, 0, 0);
    CBrush* oldBrush = dc->SelectObject(&frame);
    CPen* oldPen = dc->SelectObject(&noPen);
    dc->RoundRect(rect.left, rect.top, rect.right, rect.bottom, 4, 4);

    // The swatch sits one pixel inside the frame, so the frame shows as a one-pixel border. The
    // null pen is still selected, so neither shape gets an outline.
    rect.DeflateRect(1, 1);
    CBrush colour(colorsubst::ToColorRef(m_r, m_g, m_b));
    dc->SelectObject(&colour);
    dc->RoundRect(rect.left, rect.top, rect.right, rect.bottom, 2, 2);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}
