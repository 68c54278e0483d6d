/*
 * Tests the owner-drawn substitution list and the arrow picture window by painting them with the
 * platform's paint recorder and checking the draw operations it records. SetUp makes a visible 600
 * by 300 popup that serves as parent. MakeList parses a substitution text into the fixture's
 * entries, creates a report-style owner-drawn list view inside that parent, and subclasses it with
 * CSubstitutionList before initialising it. RowOps then narrows one full paint of the list to a
 * single row, so each test can check that row's swatches, texts and lines.
 */
#include "ColorSubstTestSupport.h"
#include "FakeSpotColors.h"

#include "ColorSubstitution/HV_SpotColorSubstUI/BMPDisplayWnd.h"
#include "ColorSubstitution/HV_SpotColorSubstUI/SubstitutionList.h"
#include "ColorSubstitution/common/SampleColor.h"
#include "ColorSubstitution/common/SubstStringParser.h"
#include "platform/base/images.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/paint.h"
#include "platform/ui/window.h"

using namespace colorsubsttest;
using hv::ui::DrawOp;

namespace {

class SpotDialogControlsTest : public ColorSubstTest {
protected:
    void SetUp() override {
        ColorSubstTest::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 600, 300, nullptr, nullptr));
    }
    // Clears the platform's window table so that windows from one test never reach the next.
    void TearDown() override { hv::ui::ResetWindowTableForTesting(); }

    void MakeList(const char* text) {
        // The parse must succeed before the list exists, because Initialize is handed the address
        // of this fixture member and the list reads its rows from there.
        ASSERT_TRUE(::CSubstStringParser(kJapanese).Parse(Sjis(text).c_str(), entries));
        // LVS_OWNERDRAWFIXED makes the list's own paint draw every row, and that paint is what
        // RowOps records.
        HWND hwnd = ::CreateWindowEx(0, WC_LISTVIEW, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED, 0, 0,
                                     560, 200, parent.m_hWnd, reinterpret_cast<HMENU>(INT_PTR(1026)), nullptr, nullptr);
        ASSERT_TRUE(list.SubclassWindow(hwnd));
        ASSERT_TRUE(list.Initialize(&entries, kJapanese, &colors));
    }
    // What row draws, with the window's own paint.
    std::vector<DrawOp> RowOps(int row) {
        std::vector<DrawOp> ops = hv::ui::PaintWindow(list.m_hWnd);
        CRect bounds;
        // The row's full bounds span both columns, so a single vertical range is enough to select
        // the row's operations.
        list.GetItemRect(row, &bounds, LVIR_BOUNDS);
        std::vector<DrawOp> out;
        for (const DrawOp& op : ops)
            if (op.rect.top >= bounds.top && op.rect.top < bounds.bottom)
                out.push_back(op);
        return out;
    }

    CWnd parent;
    // Two spot colours, RED and BLUE, whose swatches the test below expects to be pure red and
    // pure blue.
    FakeSpotColors colors{{{"RED", 0, 100, 100, 0}, {"BLUE", 100, 100, 0, 0}}};
    CParameterInformation entries;
    CSubstitutionList list;
};

TEST_F(SpotDialogControlsTest, TheListShowsEachSideAsTextAndSwatch) {
    // Three rows: spot to spot, spot to a CMYK value written after a double equals sign, and a
    // known spot to a name the fake colours lack.
    MakeList("RED=BLUE,Other==c11 m0 y100 k0,BLUE=Unknown");
    EXPECT_EQ(list.GetExtendedStyle(), DWORD(LVS_EX_FULLROWSELECT));
    EXPECT_EQ(list.GetColumnWidth(0), 236);
    EXPECT_EQ(list.GetColumnWidth(1), 236);
    ASSERT_EQ(list.GetItemCount(), 3);
    const char* const kTexts[][2] = {
        {"(特色) = (RED)", "(特色) = (BLUE)"},
        {"(特色) = (Other)", "(C,M,Y,K) = (11,0,100,0)"},
        {"(特色) = (BLUE)", "(特色) = (Unknown)"},
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            EXPECT_EQ(Utf8(list.GetItemText(row, column)), kTexts[row][column]);

    CRect bounds, column1;
    list.GetItemRect(0, &bounds, LVIR_BOUNDS);
    list.GetSubItemRect(0, 1, LVIR_BOUNDS, column1);
    std::vector<DrawOp> swatches = OfKind(RowOps(0), DrawOp::RoundRect);
    ASSERT_EQ(swatches.size(), 2u);
    // Each swatch is 30 by 10 pixels, inset one pixel from the top-left of its cell, so in column
    // 0 it runs from left+1 to left+31.
    EXPECT_EQ(CRect(swatches[0].rect), CRect(bounds.left + 1, bounds.top + 1, bounds.left + 31, bounds.top + 11));
    EXPECT_EQ(swatches[0].back, RGB(255, 0, 0));
    EXPECT_EQ(CRect(swatches[1].rect), CRect(column1.left + 1, bounds.top + 1, column1.left + 31, bounds.top + 11));
    EXPECT_EQ(swatches[1].back, RGB(0, 0, 255));
    std::vector<DrawOp> texts = OfKind(RowOps(0), DrawOp::Text);
    ASSERT_EQ(texts.size(), 2u);
    // The text starts at left+36, five pixels after the swatch's right edge at left+31; column 1
    // uses the same offsets from its own left edge.
    EXPECT_EQ(texts[0].rect.left, bounds.left + 36);
    EXPECT_EQ(texts[1].rect.left, column1.left + 36);
    std::vector<DrawOp> lines = OfKind(RowOps(0), DrawOp::Line);
    ASSERT_FALSE(lines.empty());
    // Only the last line the row draws is checked; it must use the button-face system colour.
    EXPECT_EQ(lines.back().color, ::GetSysColor(COLOR_BTNFACE));

    // A CMYK destination draws its converted colour; a side that is no spot colour has no swatch
    // but keeps its text.
    swatches = OfKind(RowOps(1), DrawOp::RoundRect);
    ASSERT_EQ(swatches.size(), 1u);
    // For c11 m0 y100 k0, red is 255 × (1 − 0.11) while green stays at 255 and blue drops to 0,
    // because yellow is at 100.
    EXPECT_EQ(swatches[0].back, colorsubst::ToColorRef(255 * 0.89, 255, 0));
    // In row 1 the source "Other" is not a known spot colour, so it draws no swatch, yet both
    // columns still draw their text.
    EXPECT_EQ(OfKind(RowOps(1), DrawOp::Text).size(), 2u);
    // In row 2 only BLUE has a swatch, because "Unknown" is not among the fake colours.
    EXPECT_EQ(OfKind(RowOps(2), DrawOp::RoundRect).size(), 1u);
}

TEST_F(SpotDialogControlsTest, ANarrowFirstColumnCutsTheSourceSwatchAtTheSecondColumn) {
    MakeList("RED=BLUE");
    // With column 0 only 20 pixels wide, the source swatch would end at left+31, past the start of
    // column 1.
    list.SetColumnWidth(0, 20);
    CRect column1;
    list.GetSubItemRect(0, 1, LVIR_BOUNDS, column1);
    std::vector<DrawOp> swatches = OfKind(RowOps(0), DrawOp::RoundRect);
    ASSERT_EQ(swatches.size(), 2u);
    // The swatch is cut so that it ends one pixel before column 1 begins, rather than spilling
    // into it.
    EXPECT_EQ(swatches[0].rect.right, column1.left - 1);
}

TEST_F(SpotDialogControlsTest, TheArrowDrawsAtItsOwnSizeWithoutItsKeyColour) {
    // The arrow bitmap resource is registered before the window loads it.
    spotsubst::RegisterArrowBitmap();
    CBMPDisplayWnd arrow;
    // The static control is 66 by 83 pixels; the drawn image below keeps its own 75 by 75 size
    // rather than the window's.
    HWND hwnd = ::CreateWindowEx(0, WC_STATIC, "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 10, 10, 66, 83, parent.m_hWnd,
                                 reinterpret_cast<HMENU>(INT_PTR(1049)), nullptr, nullptr);
    ASSERT_TRUE(arrow.SubclassWindow(hwnd));
    EXPECT_TRUE(OfKind(hv::ui::PaintWindow(hwnd), DrawOp::Image).empty()) << "nothing before the picture is loaded";

    arrow.LoadDisplayBitmap();
    arrow.SetTransparentColor(RGB(255, 0, 255));
    std::vector<DrawOp> images = OfKind(hv::ui::PaintWindow(hwnd), DrawOp::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(CRect(images[0].rect), CRect(0, 0, 75, 75));
    EXPECT_EQ(images[0].resource, UINT(spotsubst::IDB_ARROW));
    // The image is drawn with a colour key, so pixels of the key colour are left out.
    EXPECT_TRUE(images[0].hasKey);
    EXPECT_EQ(images[0].key, RGB(255, 0, 255));
    hv::Image pixels;
    ASSERT_TRUE(hv::ui::LoadResourceImage(spotsubst::IDB_ARROW, pixels));
    // The resource's top-left pixel holds the same colour that SetTransparentColor set as the key.
    EXPECT_EQ(pixels.At(0, 0), 0xFFFF00FFu) << "the background is the key colour";
}

} // namespace
