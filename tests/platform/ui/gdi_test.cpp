/*
 * Checks that a window keeps its font as a LOGFONT value, that text extents follow that font's
 * height, and that WM_CTLCOLORSTATIC sent to a class-library window reaches its OnCtlColor through
 * the message map, which sets the DC colours and returns the brush.
 */
#include "uitest.h"

namespace {

using GdiTest = UiTest;

class CColourWnd : public CWnd {
public:
    CBrush grey{RGB(130, 130, 130)};
    UINT lastKind = 99;
    // Records the kind of every call; for the child with id 17287 it sets white transparent text
    // and returns the grey brush, and any other child gets the base class's answer.
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind) {
        lastKind = kind;
        if (wnd && wnd->GetDlgCtrlID() == 17287) {
            dc->SetTextColor(RGB(255, 255, 255));
            dc->SetBkMode(TRANSPARENT);
            return grey;
        }
        return CWnd::OnCtlColor(dc, wnd, kind);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColourWnd, CWnd)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST_F(GdiTest, FontsAreValuesAndTextIsMeasuredFromTheirHeight) {
    CColourWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "w", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, "MS UI Gothic"));
    w.SetFont(&font);
    LOGFONT lf;
    ASSERT_TRUE(w.GetFont()->GetLogFont(&lf));
    // 90 tenths of a point at 96 pixels per inch is 12 pixels, stored as a negative character
    // height.
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_STREQ(lf.lfFaceName, "MS UI Gothic");

    CDC* dc = w.GetDC();
    CSize size = dc->GetTextExtent(CString(Sjis("ab表")));
    EXPECT_EQ(size.cx, 6 + 6 + 12); // a double-byte character is two average widths
    EXPECT_EQ(size.cy, 12);
    TEXTMETRIC tm;
    dc->GetTextMetrics(&tm);
    // The average width is half the 12-pixel height.
    EXPECT_EQ(tm.tmAveCharWidth, 6);
    w.ReleaseDC(dc);

    HWND note = CreateWindowEx(0, WC_STATIC, "", WS_CHILD, 0, 0, 10, 10, w.m_hWnd, reinterpret_cast<HMENU>(17287),
                               nullptr, nullptr);
    HDC hdc = GetDC(note);
    auto brush = reinterpret_cast<HBRUSH>(w.SendMessage(WM_CTLCOLORSTATIC, WPARAM(hdc), LPARAM(note)));
    EXPECT_EQ(brush, static_cast<HBRUSH>(w.grey));
    EXPECT_EQ(w.lastKind, CTLCOLOR_STATIC);
    EXPECT_EQ(GetTextColor(hdc), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(hdc), TRANSPARENT);
    ReleaseDC(note, hdc);
}

} // namespace
