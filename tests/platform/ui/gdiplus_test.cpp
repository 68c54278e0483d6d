/*
 * Covers screen device capabilities and MulDiv rounding, Gdiplus image decoding with its recorded
 * DrawImage calls, and Gdiplus startup with and without its background thread. Further tests load
 * strip bitmaps into image lists and settle control colours between a parent and a control that
 * answers its own. The last two check a click on a button whose focus is taken back, and which
 * invalidations reach the scripted driver. Png builds the test images as solid-colour PNG bytes,
 * and each test that registers image resources clears them at its end.
 */
#include "uitest.h"

#include "platform/base/images.h"
#include "platform/ui/gdiplus.h"
#include "platform/ui/paint.h"

#include <climits>
#include <memory>

namespace {

using hv::ui::DrawOp;

std::vector<unsigned char> Png(int width, int height, std::uint32_t argb) {
    hv::Image image;
    image.width = width;
    image.height = height;
    // The pixel count is multiplied in std::size_t.
    image.pixels.assign(std::size_t(width) * std::size_t(height), argb);
    std::vector<unsigned char> out;
    hv::EncodePng(image, out);
    return out;
}

TEST(DeviceCaps, ScreenOf96PixelsPerInchAndMulDivRounding) {
    HDC dc = ::GetDC(nullptr);
    // An unknown index such as 9999 reports 0, and the screen size caps match the system metrics.
    struct Cap {
        int index;
        int value;
    } caps[] = {{LOGPIXELSX, 96},
                {LOGPIXELSY, 96},
                {BITSPIXEL, 32},
                {PLANES, 1},
                {TECHNOLOGY, DT_RASDISPLAY},
                {HORZRES, ::GetSystemMetrics(SM_CXSCREEN)},
                {VERTRES, ::GetSystemMetrics(SM_CYSCREEN)},
                {9999, 0}};
    for (const Cap& c : caps)
        EXPECT_EQ(::GetDeviceCaps(dc, c.index), c.value) << c.index;
    EXPECT_EQ(CDC::FromHandle(dc)->GetDeviceCaps(LOGPIXELSY), 96);
    ::ReleaseDC(nullptr, dc);
    EXPECT_EQ(::GetDeviceCaps(dc, LOGPIXELSY), 0); // a released DC

    // MulDiv rounds the exact quotient half away from zero: 14 * 96 / 72 = 18.67 gives 19, 1/2
    // gives 1 and -1/2 gives -1, 3/2 gives 2, 5/4 gives 1 and 7/4 gives 2; the sign follows the
    // three operands. A zero denominator and a result beyond int both give -1, while 100000 *
    // 100000 / 1000 fits although the product alone does not.
    struct Case {
        int number, numerator, denominator, result;
    } cases[] = {
        {14, 96, 72, 19},
        {12, 96, 72, 16},
        {-14, 96, 72, -19},
        {14, -96, 72, -19},
        {14, 96, -72, -19},
        {-14, -96, 72, 19},
        {1, 1, 2, 1},
        {-1, 1, 2, -1},
        {3, 1, 2, 2},
        {5, 1, 4, 1},
        {7, 1, 4, 2},
        {0, 5, 3, 0},
        {1, 1, 0, -1},
        {INT_MAX, 2, 1, -1},
        {INT_MAX, 2, 2, INT_MAX},
        {INT_MIN, 1, 1, INT_MIN},
        {100000, 100000, 1000, 10000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(::MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST(GdiPlus, ImagesDecodeFromPngDataAndDrawScaledIntoTheirRectangle) {
    // A 4 by 3 PNG of one colour.
    std::vector<unsigned char> png = Png(4, 3, 0xFF102030u);
    std::unique_ptr<Gdiplus::Image> image(Gdiplus::Image::FromPngData(png.data(), png.size()));
    ASSERT_EQ(image->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(image->GetWidth(), 4u);
    EXPECT_EQ(image->GetHeight(), 3u);

    std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromPngData(png.data(), png.size()));
    DWORD argb = 0;
    EXPECT_EQ(bitmap->GetPixel(3, 2, &argb), Gdiplus::Ok);
    EXPECT_EQ(argb, 0xFF102030u);
    // x 4 is one past the last column of the 4-wide image.
    EXPECT_EQ(bitmap->GetPixel(4, 0, &argb), Gdiplus::InvalidParameter);

    const unsigned char junk[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Data that is not PNG still yields an object, carrying the error status and a zero size.
    std::unique_ptr<Gdiplus::Image> bad(Gdiplus::Image::FromPngData(junk, sizeof junk));
    EXPECT_EQ(bad->GetLastStatus(), Gdiplus::UnknownImageFormat);
    EXPECT_EQ(bad->GetWidth(), 0u);
    // Null data with zero length gives InvalidParameter.
    std::unique_ptr<Gdiplus::Image> none(Gdiplus::Image::FromPngData(nullptr, 0));
    EXPECT_EQ(none->GetLastStatus(), Gdiplus::InvalidParameter);

    // The clip is set on the DC before the Graphics object is made and shows on the recorded
    // image.
    HDC dc = ::GetDC(nullptr);
    ::IntersectClipRect(dc, 0, 0, 50, 50);
    Gdiplus::Graphics graphics(dc);
    // Width and height stretch the 4 by 3 image over 400 by 300 at (10, 20).
    EXPECT_EQ(graphics.DrawImage(image.get(), 10, 20, 400, 300), Gdiplus::Ok);
    EXPECT_EQ(graphics.DrawImage(image.get(), Gdiplus::Rect(1, 2, 8, 6)), Gdiplus::Ok);
    EXPECT_EQ(graphics.DrawImage(image.get(), 5, 5), Gdiplus::Ok);
    // Draws of the failed image or of no image return InvalidParameter and record nothing, leaving
    // three ops.
    EXPECT_EQ(graphics.DrawImage(bad.get(), 0, 0, 10, 10), Gdiplus::InvalidParameter);
    EXPECT_EQ(graphics.DrawImage(nullptr, 0, 0), Gdiplus::InvalidParameter);
    std::vector<DrawOp> ops = hv::ui::DrawnOps(dc);
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].kind, DrawOp::Image);
    EXPECT_EQ(CRect(ops[0].rect), CRect(10, 20, 410, 320));
    ASSERT_NE(ops[0].pixels, nullptr);
    EXPECT_EQ(ops[0].pixels->width, 4);
    // The op keeps the decoded pixels, so the colour can be read back from it.
    EXPECT_EQ(ops[0].pixels->At(0, 0), 0xFF102030u);
    EXPECT_EQ(CRect(ops[0].clip), CRect(0, 0, 50, 50));
    EXPECT_EQ(CRect(ops[1].rect), CRect(1, 2, 9, 8));
    EXPECT_EQ(CRect(ops[2].rect), CRect(5, 5, 9, 8)); // its own size
    ::ReleaseDC(nullptr, dc);
}

TEST(GdiPlus, StartupHandsBackTheHookPairOnlyWhenTheBackgroundThreadIsSuppressed) {
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartupOutput output;
    // With default input, startup hands back a token and no notification hook.
    ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, &output), Gdiplus::Ok);
    EXPECT_NE(token, 0u);
    EXPECT_EQ(output.NotificationHook, nullptr);
    Gdiplus::GdiplusShutdown(token);

    input.SuppressBackgroundThread = TRUE;
    // With the background thread suppressed the output is required, so a null output is rejected.
    EXPECT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::InvalidParameter);
    ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, &output), Gdiplus::Ok);
    ASSERT_NE(output.NotificationHook, nullptr);
    ULONG_PTR hookToken = 0;
    // The hook fills in a token that the matching unhook takes back.
    EXPECT_EQ(output.NotificationHook(&hookToken), Gdiplus::Ok);
    output.NotificationUnhook(hookToken);
    Gdiplus::GdiplusShutdown(token);
}

using ImageListTest = UiTest;

TEST_F(ImageListTest, AStripBitmapResourceBecomesAListOfItsCells) {
    std::vector<unsigned char> strip = Png(48, 16, 0xFFFF00FFu);
    hv::RegisterImageResource("striptest", 19050, strip.data(), strip.size());
    hv::ui::AddImageModule("striptest");
    CImageList list;
    // Creates the list from resource 19050 cut into 16-wide cells, so the 48-pixel strip gives
    // three.
    ASSERT_TRUE(list.Create(19050, 16, 1, RGB(255, 0, 255)));
    EXPECT_EQ(list.GetImageCount(), 3);
    IMAGEINFO info;
    ASSERT_TRUE(list.GetImageInfo(2, &info));
    // Cell 2 spans x 32 to 48 of the strip.
    EXPECT_EQ(CRect(info.rcImage), CRect(32, 0, 48, 16));
    // The bitmap handle maps back to the resource it was loaded from.
    EXPECT_EQ(hv::ui::BitmapResourceId(info.hbmImage), 19050u);
    EXPECT_FALSE(list.GetImageInfo(3, &info));

    Recorder parent;
    CClientDC dc(CWnd::FromHandle(parent.hwnd));
    // A negative x is allowed: the 16-pixel cell drawn at (-3, 2) reaches (13, 18).
    ASSERT_TRUE(list.Draw(&dc, 1, CPoint(-3, 2), ILD_TRANSPARENT));
    std::vector<DrawOp> ops = hv::ui::DrawnOps(dc.m_hDC);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].cell, 1);
    EXPECT_TRUE(ops[0].hasKey);
    EXPECT_EQ(ops[0].key, RGB(255, 0, 255));
    EXPECT_EQ(CRect(ops[0].rect), CRect(-3, 2, 13, 18));

    // Cells as wide as the strip: one image; no pixels or no width: no list.
    ASSERT_TRUE(list.Create(19050, 48, 1, CLR_NONE));
    EXPECT_EQ(list.GetImageCount(), 1);
    // Resource 19051 was never registered; the failed Create leaves no image list behind.
    EXPECT_FALSE(list.Create(19051, 16, 1, CLR_NONE));
    EXPECT_EQ(list.m_hImageList, nullptr);
    // A cell width of 0 fails too.
    EXPECT_FALSE(list.Create(19050, 0, 1, CLR_NONE));
    hv::ClearImagesForTesting();
}

// A static that answers its own colours, and parents with and without a colour handler.
class CSelfColouredStatic : public CStatic {
public:
    // Answers the reflected control-colour message: records the kind asked, sets white transparent
    // text and returns the null stock brush, or nullptr while answerNull is set.
    HBRUSH CtlColor(CDC* dc, UINT ctlColor) {
        asked = ctlColor;
        dc->SetTextColor(RGB(255, 255, 255));
        dc->SetBkMode(TRANSPARENT);
        return answerNull ? nullptr : static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    }
    // 0xFFFF marks that the control was never asked.
    UINT asked = 0xFFFF;
    bool answerNull = false;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CSelfColouredStatic, CStatic)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class CPlainParent : public CWnd {};

class CColouringParent : public CWnd {
public:
    // Answers only for the control whose id is ownId; any other goes to CWnd::OnCtlColor, which
    // the test shows asking the control itself.
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
        if (control && control->GetDlgCtrlID() == ownId) {
            dc->SetTextColor(RGB(1, 2, 3));
            return own;
        }
        return CWnd::OnCtlColor(dc, control, ctlColor);
    }
    int ownId = 0;
    CBrush own{RGB(10, 20, 30)};
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CColouringParent, CWnd)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

using ColourTest = UiTest;

TEST_F(ColourTest, AControlAnswersItsOwnColoursUnlessItsParentDoes) {
    CPlainParent plain;
    ASSERT_TRUE(plain.CreateEx(0, nullptr, "plain", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    CSelfColouredStatic label;
    ASSERT_TRUE(label.Create("Version", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(5, 5, 80, 20), &plain, 10));
    hv::ui::ControlColors colors = hv::ui::QueryControlColors(label.m_hWnd);
    EXPECT_EQ(label.asked, UINT(CTLCOLOR_STATIC));
    EXPECT_TRUE(colors.set);
    EXPECT_TRUE(colors.hollow); // the null brush: nothing is filled behind the text
    EXPECT_TRUE(colors.transparent);
    EXPECT_EQ(colors.text, RGB(255, 255, 255));

    label.answerNull = true; // a control that answers nothing leaves the parent's default
    EXPECT_FALSE(hv::ui::QueryControlColors(label.m_hWnd).set);
    label.answerNull = false;

    CColouringParent colouring;
    ASSERT_TRUE(colouring.CreateEx(0, nullptr, "colouring", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    CSelfColouredStatic first, second;
    ASSERT_TRUE(first.Create("a", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(5, 5, 80, 20), &colouring, 11));
    ASSERT_TRUE(second.Create("b", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(5, 25, 80, 40), &colouring, 12));
    colouring.ownId = 11;
    colors = hv::ui::QueryControlColors(first.m_hWnd);
    EXPECT_EQ(first.asked, 0xFFFFu); // the parent's handler answered first
    EXPECT_EQ(colors.brush, RGB(10, 20, 30));
    EXPECT_EQ(colors.text, RGB(1, 2, 3));
    EXPECT_FALSE(colors.hollow);
    colors = hv::ui::QueryControlColors(second.m_hWnd); // the parent's default asks the control
    EXPECT_EQ(second.asked, UINT(CTLCOLOR_STATIC));
    EXPECT_TRUE(colors.hollow);
}

// An edit that takes the focus back whenever it loses it, as a field refusing its text does.
class CStubbornEdit : public CEdit {
public:
    // While stubborn, losing the focus sets it straight back; otherwise Default gives the message
    // its usual handling.
    void OnKillFocus(CWnd*) {
        if (stubborn)
            SetFocus();
        else
            Default();
    }
    bool stubborn = true;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CStubbornEdit, CEdit)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

using FocusTest = UiTest;

TEST_F(FocusTest, AButtonWhoseFocusIsTakenBackWhilePressedIsReleasedWithoutAClick) {
    Recorder parent;
    CStubbornEdit edit;
    ASSERT_TRUE(
        edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 5, 100, 25), CWnd::FromHandle(parent.hwnd), 20));
    HWND button = parent.Child(WC_BUTTON, BS_PUSHBUTTON, 21, "OK");
    ::SetFocus(edit.m_hWnd);
    // Symptom: the click went through although the edit had kept the focus.
    ASSERT_TRUE(hv::ui::user::Click(button));
    // The click call succeeds, yet the edit still holds the focus and no BN_CLICKED reaches the
    // parent.
    EXPECT_EQ(::GetFocus(), edit.m_hWnd);
    EXPECT_TRUE(parent.Codes(21).empty());

    edit.stubborn = false;
    ASSERT_TRUE(hv::ui::user::Click(button));
    EXPECT_EQ(::GetFocus(), button);
    EXPECT_EQ(parent.Codes(21), std::vector<UINT>{BN_CLICKED});
}

// Counts the changes the window layer reports for one window.
class ChangeCounter : public hv::ui::ScriptedDriver {
public:
    // Counts changes for the watched window only; changes to any other window, the parent
    // included, are ignored.
    void WindowChanged(HWND hwnd) override {
        if (hwnd == watched)
            ++changes;
    }
    HWND watched = nullptr;
    int changes = 0;
};

TEST(Invalidate, AnInvalidatedWindowIsReportedChangedExceptWhileItIsPainted) {
    ChangeCounter driver;
    Recorder parent;
    HWND label = parent.Child(WC_STATIC, SS_LEFT, 30, "text");
    driver.watched = label;
    CWnd* wnd = CWnd::FromHandle(label);
    // Invalidate reports the window changed once.
    wnd->Invalidate();
    EXPECT_EQ(driver.changes, 1);
    wnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(driver.changes, 2);
    wnd->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW); // nothing invalidated
    EXPECT_EQ(driver.changes, 2);
    HDC dc = ::GetDC(label);
    // While a paint DC is set for the label it counts as being painted, and invalidating it then
    // is not reported.
    hv::ui::SetPaintDc(label, dc);
    EXPECT_TRUE(hv::ui::IsPaintingWindow(label));
    wnd->Invalidate();
    EXPECT_EQ(driver.changes, 2);
    // Clearing the paint DC ends the painting state before the DC is released.
    hv::ui::SetPaintDc(label, nullptr);
    ::ReleaseDC(label, dc);
    EXPECT_FALSE(::InvalidateRect(reinterpret_cast<HWND>(0x7777), nullptr, TRUE));
    hv::ui::ResetWindowTableForTesting();
}

} // namespace
