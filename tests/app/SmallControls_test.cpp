/*
 * Tests several small controls against the window model, each made a child of an 800×600 popup and
 * fed text, a font, an image list, a bitmap or a PNG from resources registered in memory. Painting
 * goes through hv::ui::PaintWindow, which returns the draw operations one paint produced.
 * Positions, clips and colour keys are therefore checked as numbers rather than as pixels. The
 * image resources are solid-colour pictures, encoded at run time and registered under a module
 * name and id before the control loads them.
 */
#include "AppDialogTest.h"

#include "app/CustomDropBmp.h"
#include "app/FontChangeStatic.h"
#include "app/ImageListView.h"
#include "controls/PngImages.h"
#include "controls/PngStatic.h"
#include "platform/base/images.h"
#include "platform/ui/paint.h"

#include <cstring>
#include <memory>

namespace {

using hv::ui::DrawOp;

// Encodes a width × height picture filled with the single colour argb as PNG bytes; the pixel
// count is multiplied in size_t so it cannot overflow int.
std::vector<unsigned char> Png(int width, int height, std::uint32_t argb) {
    hv::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(std::size_t(width) * std::size_t(height), argb);
    std::vector<unsigned char> out;
    hv::EncodePng(image, out);
    return out;
}

class SmallControlsTest : public AppDialogTest {
protected:
    void SetUp() override {
        AppDialogTest::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr));
    }
    CWnd parent;
};

TEST_F(SmallControlsTest, FontChangeStaticSizesItsFontByTheParentsPixelsPerInch) {
    CFontChangeStatic line;
    LOGFONT gui;
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui);
    // Before any window exists, the font starts as the stock GUI font and the text colour as the
    // system window-text colour.
    EXPECT_STREQ(line.m_logFont.lfFaceName, gui.lfFaceName);
    EXPECT_EQ(line.m_logFont.lfHeight, gui.lfHeight);
    EXPECT_EQ(line.m_crText, ::GetSysColor(COLOR_WINDOWTEXT));

    // Before the control has a window the text waits; the window takes it when it is attached.
    line.SetText("Version 1", TRUE);
    EXPECT_STREQ(line.m_strPendingText, "Version 1");
    HWND control = ::CreateWindowEx(0, WC_STATIC, "", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, 30, 40, 60, 10,
                                    parent.m_hWnd, reinterpret_cast<HMENU>(200), nullptr, nullptr);
    // Subclassing attaches the object to a static control that already exists; the pending text is
    // written into it then, as the next two checks show.
    ASSERT_TRUE(line.SubclassWindow(control));
    CString text;
    line.GetWindowText(text);
    EXPECT_STREQ(text, "Version 1");
    EXPECT_TRUE(line.m_strPendingText.IsEmpty());

    // The heights match minus points × 96 / 72, rounded to the nearest pixel: 14 points gives
    // 18.67, so −19; 8 gives 10.67, so −11; 0 stays 0.
    struct Case {
        int points;
        LONG height;
    } cases[] = {{14, -19}, {12, -16}, {10, -13}, {9, -12}, {8, -11}, {0, 0}, {72, -96}};
    for (const Case& c : cases) {
        line.SetFontSize(c.points);
        EXPECT_EQ(line.m_logFont.lfHeight, c.height) << c.points;
    }
    line.SetBold(TRUE);
    EXPECT_EQ(line.m_logFont.lfWeight, FW_BOLD);
    line.SetBold(FALSE);
    EXPECT_EQ(line.m_logFont.lfWeight, FW_NORMAL);

    line.SetFontSize(14);
    std::strcpy(line.m_logFont.lfFaceName, "Arial");
    // ApplyFont builds a font from m_logFont as it stands, including a face name copied straight
    // into the struct; WM_GETFONT reads that font back from the window.
    line.ApplyFont();
    LOGFONT applied;
    ASSERT_TRUE(::GetObject(reinterpret_cast<HFONT>(line.SendMessage(WM_GETFONT)), sizeof applied, &applied));
    EXPECT_EQ(applied.lfHeight, -19);
    EXPECT_STREQ(applied.lfFaceName, "Arial");

    // Sized to the text in that font (the model's average width of 10 pixels), top-left kept.
    line.SetText(Sjis("版 1.2").c_str(), FALSE);
    // The text is six bytes in its double-byte form, the first character taking two, so the width
    // is 6 × 10 = 60; the height 19 is the size of the 14-point lfHeight.
    line.FitToText();
    EXPECT_EQ(PlaceInParent(line.m_hWnd), CRect(30, 40, 30 + 6 * 10, 40 + 19));

    line.m_crText = RGB(255, 255, 255);
    // The colours are queried after m_crText is changed directly; hollow and transparent mean the
    // control paints no background of its own behind its text.
    hv::ui::ControlColors colors = hv::ui::QueryControlColors(line.m_hWnd);
    EXPECT_EQ(colors.text, RGB(255, 255, 255));
    EXPECT_TRUE(colors.hollow);
    EXPECT_TRUE(colors.transparent);
}

TEST_F(SmallControlsTest, ImageListViewDrawsItsImageCentredAndCutWhenLarger) {
    std::vector<unsigned char> strip = Png(48, 16, 0xFF00FF00u);
    hv::RegisterImageResource(varnex::kModuleName, 19060, strip.data(), strip.size());
    CImageListView view;
    ASSERT_TRUE(view.Create("", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 10, 12), &parent, 201));
    EXPECT_TRUE(hv::ui::PaintWindow(view.m_hWnd).empty()); // no image list yet

    // Id 19061 was never registered, so that load fails; the 48×16 strip cut into 16-pixel cells
    // gives the three images counted below.
    EXPECT_FALSE(view.LoadImageList(19061, 16, RGB(255, 0, 255), 1));
    ASSERT_TRUE(view.LoadImageList(19060, 16, RGB(255, 0, 255), 1));
    EXPECT_EQ(view.m_wState, 65535);
    EXPECT_EQ(view.m_imageList.GetImageCount(), 3);
    // Each rectangle is the 16×16 cell shifted by half the size difference in int division: 10×12
    // gives (10−16)/2 = −3 and (12−16)/2 = −2; 19×17 gives 1 and 0; 9×9 gives −7/2 = −3, because
    // C++ truncates toward zero rather than to −4.
    struct Case {
        int index;
        CRect client;
        CRect drawn;
    } cases[] = {
        {0, CRect(0, 0, 10, 12), CRect(-3, -2, 13, 14)}, // larger than the control: its edges are cut
        {0, CRect(0, 0, 40, 30), CRect(12, 7, 28, 23)},
        {2, CRect(0, 0, 19, 17), CRect(1, 0, 17, 16)}, // halves with the remainder dropped
        {0, CRect(0, 0, 9, 9), CRect(-3, -3, 13, 13)},
    };
    for (const Case& c : cases) {
        view.m_nImageIndex = c.index;
        view.MoveWindow(0, 0, c.client.Width(), c.client.Height());
        std::vector<DrawOp> ops = hv::ui::PaintWindow(view.m_hWnd);
        // One paint makes one draw operation, which names the resource, the cell and the magenta
        // key instead of carrying pixels.
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(CRect(ops[0].rect), c.drawn) << c.index << " in " << c.client.Width() << "x" << c.client.Height();
        EXPECT_EQ(ops[0].resource, 19060u);
        EXPECT_EQ(ops[0].cell, c.index);
        EXPECT_TRUE(ops[0].hasKey);
        EXPECT_EQ(ops[0].key, RGB(255, 0, 255));
    }
    // Index −1 selects no image, so nothing is drawn even though the list is loaded.
    view.m_nImageIndex = -1;
    EXPECT_TRUE(hv::ui::PaintWindow(view.m_hWnd).empty());
}

TEST_F(SmallControlsTest, CustomDropBmpDrawsItsBitmapCentredCutAndKeyed) {
    std::vector<unsigned char> bitmap = Png(20, 10, 0xFF0000FFu);
    hv::RegisterImageResource(varnex::kModuleName, 19062, bitmap.data(), bitmap.size());
    CCustomDropBmp drop;
    EXPECT_EQ(drop.m_nReserved, 0);
    EXPECT_EQ(drop.m_crTransparent, 0u);
    ASSERT_TRUE(drop.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 202));
    EXPECT_TRUE(hv::ui::PaintWindow(drop.m_hWnd).empty());
    ASSERT_TRUE(drop.LoadBitmap(19062));
    drop.SetTransparentColor(RGB(0, 0, 255));
    std::vector<DrawOp> ops = hv::ui::PaintWindow(drop.m_hWnd);
    ASSERT_EQ(ops.size(), 1u);
    // The 20×10 bitmap in a 10×10 control starts at (10−20)/2 = −5 across and 0 down; the clip
    // keeps the drawing inside the client area.
    EXPECT_EQ(CRect(ops[0].rect), CRect(-5, 0, 15, 10));
    EXPECT_EQ(CRect(ops[0].clip), CRect(0, 0, 10, 10));
    EXPECT_EQ(ops[0].resource, 19062u);
    EXPECT_TRUE(ops[0].hasKey);
    EXPECT_EQ(ops[0].key, RGB(0, 0, 255));
}

TEST_F(SmallControlsTest, PngLoadersAnswerNothingForAMissingEmptyOrBrokenResource) {
    std::vector<unsigned char> good = Png(3, 2, 0xFF123456u);
    // Nothing may come back for bytes that are not a whole PNG, a zero-length resource, an id
    // never registered, or a module lacking the id; module names match regardless of case.
    const unsigned char junk[] = {0x89, 'P', 'N', 'G', 0, 0, 0, 0, 1, 2, 3};
    hv::RegisterImageResource("PngTest", 1, good.data(), good.size());
    hv::RegisterImageResource("PngTest", 2, junk, sizeof junk);
    hv::RegisterImageResource("PngTest", 3, good.data(), 0);
    struct Case {
        const char* module;
        UINT id;
        bool loads;
    } cases[] = {{"PngTest", 1, true},  {"pngtest", 1, true},  {"PngTest", 2, false},
                 {"PngTest", 3, false}, {"PngTest", 4, false}, {"Other", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.module) + " " + std::to_string(c.id));
        std::unique_ptr<Gdiplus::Image> image(LoadPngImage(c.module, c.id));
        std::unique_ptr<Gdiplus::Bitmap> bitmap(LoadPngBitmap(c.module, c.id));
        EXPECT_EQ(image != nullptr, c.loads);
        EXPECT_EQ(bitmap != nullptr, c.loads);
        if (c.loads) {
            EXPECT_EQ(image->GetWidth(), 3u);
            EXPECT_EQ(image->GetHeight(), 2u);
            DWORD argb = 0;
            // Pixel (2, 1) is the bottom-right of the 3×2 picture and must keep the exact colour
            // it was encoded with.
            EXPECT_EQ(bitmap->GetPixel(2, 1, &argb), Gdiplus::Ok);
            EXPECT_EQ(argb, 0xFF123456u);
        }
    }
}

TEST_F(SmallControlsTest, PngStaticShowsItsPictureScaledAndSizesItselfToIt) {
    CPngStatic picture;
    ASSERT_TRUE(picture.Create("", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, CRect(5, 7, 55, 37), &parent, 203));
    picture.SizeToContent(); // nothing to size to
    EXPECT_EQ(PlaceInParent(picture.m_hWnd), CRect(5, 7, 55, 37));
    EXPECT_TRUE(hv::ui::PaintWindow(picture.m_hWnd).empty());

    ASSERT_TRUE(picture.LoadPng(varnex::IDP_ABOUT_PICTURE));
    std::vector<DrawOp> ops = hv::ui::PaintWindow(picture.m_hWnd);
    ASSERT_EQ(ops.size(), 1u);
    // The 640-pixel-wide picture goes into the 50×30 client rectangle whole, so it is scaled down
    // rather than cut.
    EXPECT_EQ(CRect(ops[0].rect), CRect(0, 0, 50, 30)); // the whole picture in the control as it is
    ASSERT_NE(ops[0].pixels, nullptr);
    EXPECT_EQ(ops[0].pixels->width, 640);

    picture.SizeToContent();
    EXPECT_EQ(PlaceInParent(picture.m_hWnd), CRect(5, 7, 645, 497));
    ops = hv::ui::PaintWindow(picture.m_hWnd);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(CRect(ops[0].rect), CRect(0, 0, 640, 490));

    // A resource the current module lacks drops the old picture.
    EXPECT_FALSE(picture.LoadPng(4242));
    EXPECT_EQ(picture.GetImage(), nullptr);
    EXPECT_TRUE(hv::ui::PaintWindow(picture.m_hWnd).empty());
    hv::SetResourceModule("SomeLibrary");
    EXPECT_FALSE(picture.LoadPng(varnex::IDP_ABOUT_PICTURE));
    hv::SetResourceModule(varnex::kModuleName);
    EXPECT_TRUE(picture.LoadPng(varnex::IDP_ABOUT_PICTURE));
}

} // namespace
