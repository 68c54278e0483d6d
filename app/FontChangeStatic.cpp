/*
 * Keeps a LOGFONT description that the setters edit and that ApplyFont turns into the control's
 * font, so size or weight changes show only after ApplyFont. Text set before the control has a
 * window waits in m_strPendingText until PreSubclassWindow writes it. The reflected colour message
 * draws the text in m_crText over a transparent background.
 */
#include "app/FontChangeStatic.h"

BEGIN_MESSAGE_MAP(CFontChangeStatic, CStatic)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CFontChangeStatic::CFontChangeStatic() : m_crText(::GetSysColor(COLOR_WINDOWTEXT)) {
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof m_logFont, &m_logFont);
}

void CFontChangeStatic::SetFontSize(int points) {
    CClientDC dc(GetParent());
    // A negative height asks for the character height; example: 12 points at 96 pixels per inch
    // gives -MulDiv(12, 96, 72) = -16.
    m_logFont.lfHeight = -::MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72);
}

void CFontChangeStatic::SetBold(BOOL bold) {
    m_logFont.lfWeight = bold ? FW_BOLD : FW_NORMAL;
}

void CFontChangeStatic::ApplyFont() {
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&m_logFont);
    if (m_hWnd)
        SetFont(&m_font, TRUE);
}

void CFontChangeStatic::SetText(LPCTSTR text, BOOL redraw) {
    if (!m_hWnd) {
        m_strPendingText = text;
        return;
    }
    SetWindowText(text);
    if (redraw)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CFontChangeStatic::FitToText() {
    if (!m_hWnd)
        return;
    CString text;
    GetWindowText(text);
    CClientDC dc(this);
    CRect extent(0, 0, 0, 0);
    dc.DrawText(text, &extent, DT_CALCRECT | DT_NOCLIP);
    SetWindowPos(nullptr, 0, 0, extent.Width(), extent.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFontChangeStatic::PreSubclassWindow() {
    CStatic::PreSubclassWindow();
    if (!m_strPendingText.IsEmpty()) {
        SetWindowText(m_strPendingText);
        m_strPendingText.Empty();
    }
}

// Text in the control's colour straight onto what lies behind it: no background of its own.
HBRUSH CFontChangeStatic::CtlColor(CDC* dc, UINT) {
    dc->SetTextColor(m_crText);
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}
