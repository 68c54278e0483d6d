/*
 * Checks that a background a list erases itself survives the list's own painting. PanelList fills
 * its client area in a fixed colour on WM_ERASEBKGND while erases is true, and otherwise passes
 * the message on to CListCtrl. The test paints the list both ways, keeps only the fills covering
 * the whole 200 by 100 client area, and expects either that erased colour alone or the list's own
 * background colour alone.
 */
#include "uitest.h"

#include "platform/ui/paint.h"

namespace {

using hv::ui::DrawOp;

// A list that erases its own background in another colour, as a list in a coloured panel does.
class PanelList : public CListCtrl {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_ERASEBKGND && erases) {
            CRect client;
            GetClientRect(&client);
            CBrush back(RGB(95, 102, 127));
            ::FillRect(reinterpret_cast<HDC>(wParam), &client, back);
            // Returning TRUE reports the background as erased.
            return TRUE;
        }
        return CListCtrl::WindowProc(message, wParam, lParam);
    }
    bool erases = true;
};

class EraseTest : public UiTest {};

TEST_F(EraseTest, AWindowThatErasesItsBackgroundKeepsItUnderTheClassPainting) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    PanelList list;
    ASSERT_TRUE(list.Create(LVS_REPORT | LVS_NOCOLUMNHEADER | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 10));
    list.InsertColumn(0, "", LVCFMT_LEFT, 200);
    list.InsertItem(0, "row");
    for (bool erases : {true, false}) {
        list.erases = erases;
        std::vector<COLORREF> fills;
        for (const DrawOp& op : hv::ui::PaintWindow(list.m_hWnd))
            if (op.kind == DrawOp::Fill && CRect(op.rect) == CRect(0, 0, 200, 100))
                fills.push_back(op.color);
        const std::vector<COLORREF> expected{erases ? RGB(95, 102, 127) : list.GetBkColor()};
        EXPECT_EQ(fills, expected) << (erases ? "the list paints nothing over its erased background"
                                              : "the list's own background");
    }
    list.DestroyWindow();
    parent.DestroyWindow();
}

} // namespace
