/*
 * Drives an owner-drawn, header-less report list through a scripted paint and checks the recorded
 * drawing operations, item state and layout. SetUp creates a visible popup frame. Each test then
 * calls Make to create the list inside it, fills rows with InsertOrSetItem, and calls Paint.
 * OfKind filters the recorded operations by kind, and the tests compare their positions with the
 * row rectangles from Row. TearDown destroys the list before the frame and resets the window
 * table, so no window outlives its test.
 */
#include "ControlsTest.h"

#include "controls/PrinterStatusListCtrl.h"
#include "platform/ui/gdi.h"
#include "platform/ui/paint.h"

namespace controls_test {
namespace {

using hv::ui::DrawOp;

// Make sets these as the list's background and text colours, and the paint test compares every
// fill and every text colour against them.
constexpr COLORREF kSlate = RGB(95, 102, 127);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class PrinterStatusListTest : public ::testing::Test {
protected:
    void SetUp() override {
        varnex::RegisterVarnexStrings();
        varnex::RegisterControlResources();
        hv::SetResourceModule(varnex::kModuleName);
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "panel", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
    }
    void TearDown() override {
        // The list window exists only if Make got far enough to create it, so the destroy is
        // guarded.
        if (list.GetSafeHwnd())
            list.DestroyWindow();
        frame.DestroyWindow();
        hv::ui::ResetWindowTableForTesting();
    }
    // A list as the summary panel makes it, with the given columns and an image list when asked.
    void Make(std::vector<int> widths, bool withImages) {
        // Call this once per test, after SetUp, because it creates the list as a child of the
        // frame; each element of widths becomes one column of that width.
        ASSERT_TRUE(list.Create(LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | WS_VISIBLE,
                                CRect(0, 0, 300, 60), &frame, 17256));
        for (std::size_t i = 0; i < widths.size(); ++i)
            list.InsertColumn(int(i), "", LVCFMT_LEFT, widths[i]);
        if (withImages) {
            images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
            images.Add(::LoadIcon(nullptr, MAKEINTRESOURCE(varnex::IDI_WARNING_MARK)));
            list.SetImageList(&images, LVSIL_SMALL);
        }
        // The colours are set after creation, on the members the control's painting reads.
        list.m_crBack = kSlate;
        list.m_crText = kWhite;
    }
    // The operations come back in drawing order, so the tests can index them, for example fills[0]
    // is the first erase.
    std::vector<DrawOp> Paint() { return hv::ui::PaintWindow(list.m_hWnd); }
    static std::vector<DrawOp> OfKind(const std::vector<DrawOp>& ops, DrawOp::Kind kind) {
        std::vector<DrawOp> out;
        for (const DrawOp& op : ops)
            if (op.kind == kind)
                out.push_back(op);
        return out;
    }
    CRect Row(int index) {
        CRect rect;
        // LVIR_BOUNDS gives the whole row, so its top-left corner is where that row's icon is
        // expected.
        list.GetItemRect(index, &rect, LVIR_BOUNDS);
        return rect;
    }

    CWnd frame;
    CCommonPrinterStatusListCtrl list;
    CImageList images;
};

TEST_F(PrinterStatusListTest, RowsAndTheAreaBelowThemTakeOneColourScheme) {
    Make({300}, true);
    list.InsertOrSetItem(0, 0, 1, 0, "ZT-PW4410-1", FALSE);
    // This row has an image but no text, so it must add a fill and an icon but no text operation.
    list.InsertOrSetItem(1, 0, 2, 0, "", FALSE); // background and icon, no text
    const std::vector<DrawOp> ops = Paint();
    const std::vector<DrawOp> fills = OfKind(ops, DrawOp::Fill);
    ASSERT_GE(fills.size(), 3u);
    CRect client;
    list.GetClientRect(&client);
    // The first fill is the background erase over the whole client area; the per-row fills follow
    // it, which is why two rows need at least three fills.
    EXPECT_EQ(CRect(fills[0].rect), client) << "the erase covers the whole client area";
    for (const DrawOp& fill : fills)
        EXPECT_EQ(fill.color, kSlate);
    const std::vector<DrawOp> icons = OfKind(ops, DrawOp::Image);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(CPoint(icons[0].rect.left, icons[0].rect.top), Row(0).TopLeft());
    EXPECT_EQ(CPoint(icons[1].rect.left, icons[1].rect.top), Row(1).TopLeft());
    const std::vector<DrawOp> texts = OfKind(ops, DrawOp::Text);
    ASSERT_EQ(texts.size(), 1u) << "the empty row draws no text";
    EXPECT_EQ(texts[0].text, "ZT-PW4410-1");
    EXPECT_EQ(texts[0].color, kWhite);
    EXPECT_FALSE(texts[0].opaque);
    // Text starts 5 pixels from the left and 2 pixels below the row top; it is drawn transparently
    // over the row fill.
    EXPECT_EQ(texts[0].rect.left, 5);
    EXPECT_EQ(texts[0].rect.top, Row(0).top + 2);
    EXPECT_TRUE(texts[0].format & DT_SINGLELINE);
    EXPECT_TRUE(texts[0].format & DT_END_ELLIPSIS);
}

TEST_F(PrinterStatusListTest, ColumnsLayTheirTextsSideBySideWithoutAnImageList) {
    Make({120, 100}, false);
    list.InsertOrSetItem(0, 0, 1, 0, "first", FALSE);
    // Column 1 of the existing item 0 is set rather than a new row inserted.
    EXPECT_TRUE(list.InsertOrSetItem(0, 1, 0, 0, "second", FALSE));
    const std::vector<DrawOp> ops = Paint();
    EXPECT_TRUE(OfKind(ops, DrawOp::Image).empty());
    const std::vector<DrawOp> texts = OfKind(ops, DrawOp::Text);
    ASSERT_EQ(texts.size(), 2u);
    // Without an image list no icon space is reserved: the first column's text runs from 5 to its
    // 120 width, and the second starts at 120 + 5 = 125 and ends at 120 + 100 = 220.
    EXPECT_EQ(texts[0].rect.left, 5);
    EXPECT_EQ(texts[0].rect.right, 120);
    EXPECT_EQ(texts[1].text, "second");
    EXPECT_EQ(texts[1].rect.left, 125);
    EXPECT_EQ(texts[1].rect.right, 220);
}

TEST_F(PrinterStatusListTest, TwoLineModeWrapsTheOnlyRowOverTwoRowHeights) {
    Make({300}, true);
    list.SetTwoLineMode(TRUE);
    const std::string status =
        cp932::FromUtf8("出力中 ZT-PW4410-1 用紙切れのため停止しています。トレイ2に用紙を補給してください。");
    list.InsertOrSetItem(0, 0, 1, 0, status.c_str(), FALSE);
    const std::vector<DrawOp> texts = OfKind(Paint(), DrawOp::Text);
    ASSERT_FALSE(texts.empty());
    const CRect row = Row(0);
    EXPECT_EQ(texts[0].rect.left, row.left + 5);
    EXPECT_EQ(texts[0].rect.top, row.top + 2);
    EXPECT_EQ(texts[0].rect.right, row.right);
    // The bottom is twice the row height less the 2-pixel top margin, e.g. a 16-pixel row gives 2
    // * 14 = 28, so the single row's text can wrap over two row heights.
    EXPECT_EQ(texts[0].rect.bottom, 2 * (row.Height() - 2));
    EXPECT_TRUE(texts[0].format & DT_WORDBREAK);
    EXPECT_FALSE(texts[0].format & DT_SINGLELINE);
}

TEST_F(PrinterStatusListTest, InsertingSetsImageDataAndTheOptionalStateImage) {
    Make({300}, true);
    EXPECT_EQ(list.InsertOrSetItem(0, 0, 7, 0, "a", FALSE), 0);
    // Passing TRUE as the last argument inserts at the front and gives the item state image 1, so
    // both calls return index 0.
    EXPECT_EQ(list.InsertOrSetItem(0, 0, 9, 0, "b", TRUE), 0) << "inserted in front";
    EXPECT_EQ(list.GetItemText(0, 0), "b");
    EXPECT_EQ(list.GetItemData(0), 9u);
    EXPECT_EQ(list.GetItemState(0, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(1));
    EXPECT_EQ(list.GetItemState(1, LVIS_STATEIMAGEMASK), 0u);
    LVITEM item;
    item.mask = LVIF_IMAGE;
    item.iItem = 1;
    list.GetItem(&item);
    // The first item, now at index 1, keeps the image index 0 it was inserted with.
    EXPECT_EQ(item.iImage, 0);
}

TEST_F(PrinterStatusListTest, ResizingAndFrameChangesKeepTheScrollBarsAsTheModeWants) {
    Make({300}, false);
    ::ShowScrollBar(list.m_hWnd, SB_BOTH, TRUE);
    list.MoveWindow(0, 0, 100, 40);
    // The column is kept 8 pixels narrower than the 100-pixel window, and the horizontal bar is
    // removed on resize.
    EXPECT_EQ(list.GetColumnWidth(0), 92);
    EXPECT_FALSE(list.GetStyle() & WS_HSCROLL);

    list.SendMessage(WM_NCCALCSIZE, 0, 0);
    // A frame recalculation in one-line mode drops both bars, and two-line mode brings the
    // vertical bar back.
    EXPECT_FALSE(list.GetStyle() & (WS_HSCROLL | WS_VSCROLL));
    list.SetTwoLineMode(TRUE);
    list.SendMessage(WM_NCCALCSIZE, 0, 0);
    EXPECT_TRUE(list.GetStyle() & WS_VSCROLL);

    // Narrower than the margin: no column width wrapped round to a huge one.
    list.MoveWindow(0, 0, 4, 40);
    // At 4 pixels the width minus the 8-pixel margin would be negative, so the width is held at 0.
    EXPECT_EQ(list.GetColumnWidth(0), 0);
}

TEST_F(PrinterStatusListTest, ScrollingMovesByOneRow) {
    Make({300}, false);
    for (int i = 0; i < 20; ++i)
        list.InsertOrSetItem(i, 0, i, 0, "row", FALSE);
    EXPECT_EQ(list.GetTopIndex(), 0);
    // FALSE scrolls down one row and TRUE scrolls up one row, so down, down, up leaves the top
    // index at 1.
    list.ScrollOneRow(FALSE);
    EXPECT_EQ(list.GetTopIndex(), 1);
    list.ScrollOneRow(FALSE);
    list.ScrollOneRow(TRUE);
    EXPECT_EQ(list.GetTopIndex(), 1);
}

} // namespace
} // namespace controls_test
