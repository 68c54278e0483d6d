/*
 * Owner-drawn static control that keeps one decoded PNG, taken from the current resource module,
 * and paints it stretched over its whole client rectangle.
 */
#include "controls/PngStatic.h"

#include "controls/PngImages.h"
#include "platform/base/resources.h"

CPngStatic::CPngStatic() = default;

CPngStatic::~CPngStatic() = default;

BOOL CPngStatic::LoadPng(UINT id) {
    // The old picture is freed before the new one is decoded, so a failed load leaves the control
    // empty rather than showing the previous picture.
    m_pImage.reset();
    m_pImage.reset(LoadPngImage(hv::GetResourceModule(), id));
    // Loading may happen before the window exists; the picture then shows at the first paint.
    if (m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    return m_pImage ? TRUE : FALSE;
}

void CPngStatic::SizeToContent() {
    if (!m_pImage || !m_hWnd)
        return;
    SetWindowPos(nullptr, 0, 0, int(m_pImage->GetWidth()), int(m_pImage->GetHeight()),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPngStatic::DrawItem(DRAWITEMSTRUCT* item) {
    if (!m_pImage || !item)
        return;
    CRect client;
    GetClientRect(&client);
    Gdiplus::Graphics graphics(item->hDC);
    graphics.DrawImage(m_pImage.get(), client.left, client.top, client.Width(), client.Height());
}
