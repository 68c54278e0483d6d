/*
 * Tests of pixel-level drawing helpers: locking GDI+ bitmaps in 24-bit and 32-bit formats, the
 * recorded draw operations for bitmaps and text, and where trackbar ticks fall along the channel.
 * Draw calls on a screen DC are captured and read back with DrawnOps, so tests compare rectangles,
 * texts and pixels rather than the screen. The bitmap test builds a PNG, registers it as a
 * resource and loads it through CBitmap.
 */
#include "uitest.h"

#include "platform/base/images.h"
#include "platform/ui/gdiplus.h"
#include "platform/ui/paint.h"

#include <cstring>

namespace {

using hv::ui::DrawOp;

TEST(PixelBitmaps, LockedPixelsReadAndWriteInBothFormats) {
    Gdiplus::Bitmap bitmap(3, 2, Gdiplus::PixelFormat24bppRGB);
    ASSERT_EQ(bitmap.GetLastStatus(), Gdiplus::Ok);
    DWORD argb = 0;
    ASSERT_EQ(bitmap.GetPixel(2, 1, &argb), Gdiplus::Ok);
    // GetPixel always reports ARGB, so a new 24-bit bitmap reads as alpha 0xFF with black colour.
    EXPECT_EQ(argb, 0xFF000000u); // opaque black when made

    // 32-bit ARGB words, written back on unlock.
    Gdiplus::BitmapData data;
    ASSERT_EQ(bitmap.LockBits(nullptr, Gdiplus::ImageLockModeWrite, Gdiplus::PixelFormat32bppARGB, &data), Gdiplus::Ok);
    EXPECT_EQ(data.Width, 3u);
    // The stride is 3 pixels * 4 bytes = 12 for 32-bit rows.
    EXPECT_EQ(data.Stride, 12);
    Gdiplus::BitmapData second;
    EXPECT_EQ(bitmap.LockBits(nullptr, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat32bppARGB, &second),
              Gdiplus::WrongState); // one lock at a time
    // One stride past Scan0 is row 1, so index 2 is pixel (2, 1).
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(data.Scan0) + data.Stride);
    row[2] = 0x80123456u;
    // The written pixel reaches the bitmap only on unlock, with its alpha kept.
    ASSERT_EQ(bitmap.UnlockBits(&data), Gdiplus::Ok);
    bitmap.GetPixel(2, 1, &argb);
    EXPECT_EQ(argb, 0x80123456u);

    // 24-bit rows are blue, green, red bytes padded to four bytes; reading changes nothing.
    Gdiplus::Rect area(1, 1, 2, 1);
    ASSERT_EQ(bitmap.LockBits(&area, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat24bppRGB, &data), Gdiplus::Ok);
    // Area (1, 1, 2, 1) is two pixels on row 1: 2 * 3 = 6 bytes, padded up to 8.
    EXPECT_EQ(data.Stride, 8);
    const auto* bytes = static_cast<unsigned char*>(data.Scan0);
    // Bytes 3 to 5 are the second pixel in the area, x = 2, stored blue, green, red: 0x56, 0x34,
    // 0x12.
    EXPECT_EQ(bytes[3], 0x56);
    EXPECT_EQ(bytes[4], 0x34);
    EXPECT_EQ(bytes[5], 0x12);
    // Writing into a read-only lock must not reach the bitmap, as the next GetPixel shows.
    const_cast<unsigned char*>(bytes)[3] = 0;
    ASSERT_EQ(bitmap.UnlockBits(&data), Gdiplus::Ok);
    bitmap.GetPixel(2, 1, &argb);
    EXPECT_EQ(argb, 0x80123456u);

    // A rectangle starting at x = 2 and 2 wide runs past the 3-pixel width, so the lock is
    // refused.
    Gdiplus::Rect outside(2, 0, 2, 1);
    EXPECT_EQ(bitmap.LockBits(&outside, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat24bppRGB, &data),
              Gdiplus::InvalidParameter);
    // A zero width leaves the bitmap in an error state from construction.
    EXPECT_EQ(Gdiplus::Bitmap(0, 5, Gdiplus::PixelFormat24bppRGB).GetLastStatus(), Gdiplus::InvalidParameter);
}

TEST_F(UiTest, PixelsDrawnBeforeALockKeepWhatWasDrawn) {
    Gdiplus::Bitmap bitmap(2, 2, Gdiplus::PixelFormat32bppARGB);
    HDC dc = ::GetDC(nullptr);
    Gdiplus::Graphics(dc).DrawImage(&bitmap, 5, 6);
    Gdiplus::BitmapData data;
    bitmap.LockBits(nullptr, Gdiplus::ImageLockModeWrite, Gdiplus::PixelFormat32bppARGB, &data);
    // Overwrites all of both 2-pixel rows after the draw has been recorded.
    std::memset(data.Scan0, 0xFF, std::size_t(data.Stride) * 2);
    bitmap.UnlockBits(&data);
    std::vector<DrawOp> ops = hv::ui::DrawnOps(dc);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(CRect(ops[0].rect), CRect(5, 6, 7, 8)); // its own size
    // The recorded draw kept the pixels as they were at draw time, opaque black, not the later
    // 0xFF fill.
    EXPECT_EQ(ops[0].pixels->At(0, 0), 0xFF000000u);
    ::ReleaseDC(nullptr, dc);
}

TEST_F(UiTest, BitmapsDrawAtTheirSizeOrScaledWithAKeyColour) {
    hv::Image image;
    image.width = 6;
    image.height = 4;
    // 6 * 4 = 24 pixels, all one colour.
    image.pixels.assign(24, 0xFF0000FFu);
    // Static so the encoded bytes outlive the test for as long as the resource table may point at
    // them.
    static std::vector<unsigned char> png;
    hv::EncodePng(image, png);
    hv::RegisterImageResource("pixeltest", 19070, png.data(), png.size());
    hv::ui::AddImageModule("pixeltest");
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(19070));
    SIZE size;
    ASSERT_TRUE(hv::ui::BitmapSize(bitmap, size));
    EXPECT_EQ(size.cx, 6);
    EXPECT_EQ(size.cy, 4);
    HDC dc = ::GetDC(nullptr);
    // A width and height of 0 draws at the bitmap's own size, 6 by 4 from (1, 2) to (7, 6), with
    // the colour key recorded.
    EXPECT_TRUE(hv::ui::DrawBitmap(dc, bitmap, 1, 2, 0, 0, true, RGB(0, 0, 255)));
    // An explicit 12 by 8 scales the bitmap, and no key is recorded.
    EXPECT_TRUE(hv::ui::DrawBitmap(dc, bitmap, 0, 0, 12, 8, false, 0));
    std::vector<DrawOp> ops = hv::ui::DrawnOps(dc);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(CRect(ops[0].rect), CRect(1, 2, 7, 6));
    EXPECT_TRUE(ops[0].hasKey);
    EXPECT_EQ(ops[0].key, RGB(0, 0, 255));
    EXPECT_EQ(CRect(ops[1].rect), CRect(0, 0, 12, 8));
    EXPECT_FALSE(ops[1].hasKey);
    CBitmap none;
    // A CBitmap with no loaded bitmap draws nothing and reports failure.
    EXPECT_FALSE(hv::ui::DrawBitmap(dc, none, 0, 0, 0, 0, false, 0));
    ::ReleaseDC(nullptr, dc);
}

TEST_F(UiTest, DrawTextExNarrowsTheRectangleByItsMargins) {
    HDC dc = ::GetDC(nullptr);
    char text[] = "margins";
    RECT r{10, 10, 110, 30};
    DRAWTEXTPARAMS params;
    params.iLeftMargin = 4;
    params.iRightMargin = 6;
    // The margins trim the rectangle only horizontally: left 10 + 4 = 14, right 110 - 6 = 104.
    EXPECT_GT(::DrawTextEx(dc, text, -1, &r, DT_SINGLELINE | DT_VCENTER, &params), 0);
    // A length of -1 draws the whole null-terminated string, all 7 characters.
    EXPECT_EQ(params.uiLengthDrawn, 7u);
    std::vector<DrawOp> ops = hv::ui::DrawnOps(dc);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(CRect(ops[0].rect), CRect(14, 10, 104, 30));
    EXPECT_EQ(ops[0].text, "margins");
    EXPECT_EQ(ops[0].format, UINT(DT_SINGLELINE | DT_VCENTER));
    ::ReleaseDC(nullptr, dc);
}

TEST_F(UiTest, TickPositionsLieAlongTheChannel) {
    Recorder parent;
    CSliderCtrl slider;
    ASSERT_TRUE(
        slider.Create(WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS, CRect(0, 0, 111, 20), CWnd::FromHandle(parent.hwnd), 5));
    slider.SetRange(-2, 2);
    // The channel runs from the thumb's half width to the other end less it: 5 to 105.
    struct Case {
        int index;
        int x;
        int value;
    } cases[] = {{0, 30, -1}, {1, 55, 0}, {2, 80, 1}, {3, -1, -1}, {-1, -1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(slider.GetTicPos(c.index), c.x) << c.index;
        EXPECT_EQ(int(slider.SendMessage(TBM_GETTIC, WPARAM(c.index))), c.value) << c.index;
    }
    EXPECT_EQ(hv::ui::TrackbarValueX(slider.m_hWnd, -2), 5);
    // The range ends map to the channel ends, 5 and 105.
    EXPECT_EQ(hv::ui::TrackbarValueX(slider.m_hWnd, 2), 105);
    // Ticks set by the program, in value order, without automatic ones.
    CSliderCtrl manual;
    ASSERT_TRUE(manual.Create(WS_CHILD | WS_VISIBLE, CRect(0, 30, 111, 50), CWnd::FromHandle(parent.hwnd), 6));
    manual.SetRange(0, 100);
    manual.SetTic(75);
    manual.SetTic(25);
    // Ticks are kept in value order whatever order they were added, so index 0 is 25 at 5 + 25 =
    // 30 and index 1 is 75.
    EXPECT_EQ(manual.GetTicPos(0), 30);
    EXPECT_EQ(int(manual.SendMessage(TBM_GETTIC, 1)), 75);
}

} // namespace
