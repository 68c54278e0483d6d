#pragma once
// A static text with a font and a text colour of its own, drawn over whatever lies behind it. The
// owner sets the face name (m_logFont) and the colour (m_crText) directly, the size and weight
// through the setters, then ApplyFont.

#include "platform/ui/afxwin.h"

class CFontChangeStatic : public CStatic {
public:
    CFontChangeStatic();

    // Font height for points at the vertical pixels per inch of the parent's window.
    void SetFontSize(int points);
    void SetBold(BOOL bold);
    // Replaces the control's font by one made from the description, and redraws.
    void ApplyFont();
    // Sets the control's text (redrawn at once with redraw), or keeps it until the control has a
    // window.
    void SetText(LPCTSTR text, BOOL redraw);
    // Resizes the control to its text as drawn in its font; the top-left corner stays.
    void FitToText();

    CFont m_font;
    LOGFONT m_logFont;
    COLORREF m_crText;
    CString m_strPendingText;

protected:
    void PreSubclassWindow() override;
    HBRUSH CtlColor(CDC* dc, UINT ctlColor);
    DECLARE_MESSAGE_MAP()
};
