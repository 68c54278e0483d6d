/*
 * Tests the owner-drawn colour controls the dialogs share: the channel rounding of
 * colorsubst::ToColorRef, the CSampleColor swatch, and CSpotColorComboBox filled from a
 * FakeSpotColors list. Each fixture test has a visible popup parent made in SetUp. Child creates
 * controls on that parent, and the test subclasses them into the control classes. It then reads
 * what they drew as DrawOp records through hv::ui::PaintWindow or PaintComboItem, and compares
 * rectangles, colours and text.
 */
#include "ColorSubstTestSupport.h"
#include "FakeSpotColors.h"

#include "ColorSubstitution/common/SampleColor.h"
#include "ColorSubstitution/common/SpotColorComboBox.h"
#include "platform/ui/paint.h"
#include "platform/ui/user.h"
#include "platform/ui/window.h"

using namespace colorsubsttest;
using hv::ui::DrawOp;

namespace {

class ColourControlsTest : public ColorSubstTest {
protected:
    void SetUp() override {
        ColorSubstTest::SetUp();
        // The parent is made visible so that children created with WS_VISIBLE also report
        // IsWindowVisible as true, which the sample test relies on.
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    }
    void TearDown() override { hv::ui::ResetWindowTableForTesting(); }

    HWND Child(const char* cls, DWORD style, int id, const RECT& rect) {
        // The rectangle is turned into a position and a size, so CRect(10, 10, 75, 84) gives a 65
        // x 74 window whose client frame is the 0,0,65,74 rectangle the sample test expects; the
        // control id travels in the HMENU argument, as it does for child windows.
        return ::CreateWindowEx(0, cls, "", WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.right - rect.left,
                                rect.bottom - rect.top, parent.m_hWnd, reinterpret_cast<HMENU>(INT_PTR(id)), nullptr,
                                nullptr);
    }
    HWND SpotCombo(CSpotColorComboBox& combo, int id) {
        // The variable owner-draw style with CBS_HASSTRINGS keeps each item's text readable
        // through GetLBText while the control draws the items itself; CBS_DROPDOWN gives the
        // editable field whose length limit is checked below.
        HWND hwnd = Child(WC_COMBOBOX, CBS_DROPDOWN | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | CBS_AUTOHSCROLL, id,
                          CRect(10, 10, 160, 200));
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(combo.SubclassWindow(hwnd));
        return hwnd;
    }

    CWnd parent;
};

// Half rounds up, and the result keeps only its low byte: 255.5 rounds to 256, whose low eight
// bits are 0. Red and blue are both checked so that a carry into a neighbouring channel would
// show.
TEST(SubstColour, ChannelsRoundHalfUpAndKeepTheirLowEightBits) {
    const struct {
        double value;
        int channel;
    } kCases[] = {{0, 0}, {127.4, 127}, {127.5, 128}, {254.5, 255}, {255.4, 255}, {255.5, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(colorsubst::ToColorRef(c.value, 0, 0), RGB(c.channel, 0, 0));
        EXPECT_EQ(colorsubst::ToColorRef(0, 0, c.value), RGB(0, 0, c.channel));
    }
}

// A new sample starts valid and white. SetColor(10.5, 127.5, 200) rounds to (11, 128, 200) and
// draws two outline-less rounded rectangles: a window-coloured frame over the whole client area
// with 4 x 4 corners, then the colour inset by one pixel with 2 x 2 corners.
TEST_F(ColourControlsTest, ASampleDrawsItsColourInAFrameAndNothingWhileInvalid) {
    CSampleColor sample;
    EXPECT_EQ(sample.m_valid, 1);
    EXPECT_EQ(colorsubst::ToColorRef(sample.m_r, sample.m_g, sample.m_b), RGB(255, 255, 255));
    ASSERT_TRUE(sample.SubclassWindow(Child(WC_STATIC, SS_OWNERDRAW, 1050, CRect(10, 10, 75, 84))));

    sample.SetColor(10.5, 127.5, 200, 1);
    std::vector<DrawOp> ops = OfKind(hv::ui::PaintWindow(sample.m_hWnd), DrawOp::RoundRect);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(CRect(ops[0].rect), CRect(0, 0, 65, 74));
    EXPECT_EQ(ops[0].back, ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(ops[0].ellipse, CSize(4, 4));
    EXPECT_EQ(CRect(ops[1].rect), CRect(1, 1, 64, 73));
    EXPECT_EQ(ops[1].back, RGB(11, 128, 200));
    EXPECT_EQ(ops[1].ellipse, CSize(2, 2));
    for (const DrawOp& op : ops)
        EXPECT_EQ(op.penWidth, 0) << "drawn without an outline";

    // Invalid: hidden, and drawing nothing even when the window is shown again.
    sample.SetColor(0, 0, 0, 0);
    // Marking the colour invalid hides the window; showing it again by hand still paints nothing,
    // so the paint itself checks the valid flag, not only visibility.
    EXPECT_FALSE(::IsWindowVisible(sample.m_hWnd));
    sample.ShowWindow(SW_SHOW);
    EXPECT_TRUE(hv::ui::PaintWindow(sample.m_hWnd).empty());
    sample.SetColor(0, 0, 0, 1);
    EXPECT_TRUE(::IsWindowVisible(sample.m_hWnd));
}

TEST_F(ColourControlsTest, TheSpotComboListsEveryColourWithItsSwatch) {
    // The double-byte name checks that the cp932 text survives the round trip, and the long name
    // is the widest one, which sets the width of the drop-down list.
    FakeSpotColors colors({{"DIC 1", 100, 0, 0, 0}, {"金赤", 0, 100, 100, 0}, {"A long spot colour name", 0, 0, 0, 0}});
    CSpotColorComboBox combo;
    SpotCombo(combo, 1024);
    combo.Initialize(&colors);

    ASSERT_EQ(combo.GetCount(), 3);
    CString text;
    combo.GetLBText(1, text);
    EXPECT_EQ(Utf8(text), "金赤");
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(combo.GetItemHeight(2), 14);
    CDC* dc = combo.GetDC();
    // The width is measured with the combo's own DC, so the dropped width is the widest name plus
    // 10 pixels, whatever the font.
    const int widest = int(dc->GetTextExtent(CString(Sjis("A long spot colour name").c_str())).cx);
    combo.ReleaseDC(dc);
    EXPECT_EQ(combo.GetDroppedWidth(), widest + 10);

    // The field takes 254 characters, more than a name may have when it is added.
    const std::string name(260, 'x');
    // The 260 typed characters are cut to the field's limit of 254.
    hv::ui::user::ReplaceText(combo.m_hWnd, name);
    CString typed;
    combo.GetWindowText(typed);
    EXPECT_EQ(typed.GetLength(), 254);

    const CRect item(0, 0, 150, 14);
    // Item 1 (CMYK 0,100,100,0) is painted unselected in a 150 x 14 rectangle. The first operation
    // fills with the window colour. The swatch is pure red, inset one pixel from the top, bottom
    // and left, and 30 pixels wide. The text starts at x = 36, five pixels past the swatch's right
    // edge.
    std::vector<DrawOp> ops = hv::ui::PaintComboItem(combo.m_hWnd, 1, item, 0);
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].kind, DrawOp::Fill);
    EXPECT_EQ(ops[0].color, ::GetSysColor(COLOR_WINDOW));
    std::vector<DrawOp> swatches = OfKind(ops, DrawOp::RoundRect);
    ASSERT_EQ(swatches.size(), 1u);
    EXPECT_EQ(CRect(swatches[0].rect), CRect(1, 1, 31, 13));
    EXPECT_EQ(swatches[0].back, RGB(255, 0, 0));
    std::vector<DrawOp> texts = OfKind(ops, DrawOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, Sjis("金赤"));
    EXPECT_EQ(texts[0].rect.left, 36);
    EXPECT_EQ(texts[0].color, ::GetSysColor(COLOR_WINDOWTEXT));

    // With ODS_SELECTED, both the background fill and the text switch to the highlight colours.
    ops = hv::ui::PaintComboItem(combo.m_hWnd, 0, item, ODS_SELECTED);
    EXPECT_EQ(ops[0].color, ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(OfKind(ops, DrawOp::Text).at(0).color, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
}

// With no colours, there is no selection (CB_ERR), and painting the edit field for index -1
// produces one background fill and no swatch or text.
TEST_F(ColourControlsTest, AnEmptySpotComboDrawsOnlyTheBackgroundOfItsField) {
    FakeSpotColors none({});
    CSpotColorComboBox combo;
    SpotCombo(combo, 1025);
    combo.Initialize(&none);
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    std::vector<DrawOp> ops = hv::ui::PaintComboItem(combo.m_hWnd, -1, CRect(0, 0, 150, 14), ODS_COMBOBOXEDIT);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, DrawOp::Fill);
}

TEST_F(ColourControlsTest, PaintingAnItemDoesNotAskForTheBoxToBePaintedAgain) {
    FakeSpotColors colors({{"S1", 0, 0, 100, 0}, {"S2", 0, 0, 0, 100}});
    CSpotColorComboBox combo;
    SpotCombo(combo, 1024);
    combo.Initialize(&colors);
    // An item paint that invalidated the whole box made the box repaint its items without end.
    const unsigned before = hv::ui::GetWindowRevision(combo.m_hWnd);
    for (int index : {-1, 0, 1})
        hv::ui::PaintComboItem(combo.m_hWnd, index, CRect(0, 0, 150, 14), 0);
    EXPECT_EQ(hv::ui::GetWindowRevision(combo.m_hWnd), before);
}

} // namespace
