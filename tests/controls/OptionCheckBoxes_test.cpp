/*
 * Tests the companion check boxes and bitmap markers placed beside option controls. A popup page
 * records each WM_OPTPAGE_CHECKCLICKED message with its control id. Draining the page's queue with
 * Pump between checks separates posted messages from sent ones. Bulk-edit boxes write their keys
 * to the fake sheet. The force-write managers keep a state that Toggle flips and Refresh shows.
 * Painting is observed as the list of draw operations PaintWindow returns.
 */
#include "ControlsTest.h"

#include "controls/OptionCheckBoxes.h"
#include "platform/ui/paint.h"

namespace controls_test {
namespace {

using hv::ui::DrawOp;

// A page that records the companions' messages. A sent message is there when the click returns; a
// posted one only once the page's queue has run.
class Page : public CWnd {
public:
    // The message is consumed and its wParam recorded as the clicked control's id; every other
    // message takes the default path.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_OPTPAGE_CHECKCLICKED) {
            clicks.push_back(int(wParam));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<int> clicks;
};

class OptionCheckBoxesTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // Created after the base setup, so the sheet is installed before any box on the page reads
        // it.
        ASSERT_TRUE(page.CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    }
    // Runs what has been posted to the page.
    void Pump() {
        // Dispatches everything queued on the thread until PeekMessage finds nothing left.
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
    }
    Page page;
};

TEST_F(OptionCheckBoxesTest, ABulkEditBoxSetsItsKeysAndPostsItsClick) {
    struct Case {
        const char* what;
        std::vector<const char*> further;
        std::vector<std::pair<std::string, int>> changes;
    } cases[] = {
        {"no further keys: its own key only", {}, {{"OUT_STPL", 1}}},
        {"the layout-kind box moves the three kinds with it",
         {"OUT_IMPO", "OUT_BKLP", "RPT_RPTP"},
         {{"LAYOUT_KIND", 1}, {"OUT_IMPO", 1}, {"OUT_BKLP", 1}, {"RPT_RPTP", 1}}},
    };
    // Each case's box gets a fresh id from 300 upward, so the recorded click names the box that
    // sent it.
    int id = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sheet.changes.clear();
        page.clicks.clear();
        CLumpCheckButton box;
        ASSERT_TRUE(box.Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, CRect(5, 40, 50, 55), &page,
                               UINT(id)));
        // The box's own key is written first, then each further key in list order, all with state
        // 1, as the expected changes show.
        box.SetKey(c.further.empty() ? "OUT_STPL" : "LAYOUT_KIND");
        CStringList keys;
        for (const char* key : c.further)
            keys.AddTail(key);
        box.SetKeys(keys);
        ASSERT_TRUE(hv::ui::user::Click(box.m_hWnd));
        EXPECT_EQ(box.GetCheck(), BST_CHECKED);
        EXPECT_EQ(sheet.changes, c.changes);
        // Posted: the page hears of it only when its queue runs.
        EXPECT_TRUE(page.clicks.empty());
        Pump();
        EXPECT_EQ(page.clicks, std::vector<int>{id});
        // The second click unchecks the box and writes state 0. Its posted click is pumped here;
        // otherwise it would surface in the next case's Pump and add a second id.
        hv::ui::user::Click(box.m_hWnd);
        EXPECT_EQ(sheet.changes.back().second, 0);
        Pump();
        box.DestroyWindow();
        ++id;
    }
}

TEST_F(OptionCheckBoxesTest, AForceWriteBoxFollowsItsManagersStateAndSendsItsClick) {
    CForceWriteCheckBoxManager manager;
    // Column 0 at offset 20 gives the rectangle (5, 58, 50, 73).
    const CRect place = controls::CompanionRect(0, 20);
    EXPECT_EQ(place, CRect(5, 58, 50, 73));
    ASSERT_TRUE(manager.Create(Sjis("する").c_str(), 0x5000010e, place, &page, 417, "PG_PTYPE", 0));
    CWnd* box = page.GetDlgItem(417);
    ASSERT_NE(box, nullptr);
    // Only the high word and the lowest four bits of the style are compared.
    EXPECT_EQ(box->GetStyle() & 0xFFFF000Fu, DWORD(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX));
    EXPECT_EQ(manager.GetId(), 417);
    EXPECT_EQ(std::string(manager.GetKey().view()), "PG_PTYPE");
    EXPECT_EQ(manager.GetParentWindow()->m_hWnd, page.m_hWnd);
    EXPECT_EQ(manager.GetRect(), place);

    manager.SetTransparentColor(TRUE, RGB(0, 0, 255));
    // State 1 is shown as a checked box once the manager is shown.
    manager.SetState(1);
    manager.SetImages(nullptr); // only refreshes; not shown yet
    EXPECT_FALSE(box->IsWindowVisible());
    manager.Show(TRUE);
    EXPECT_TRUE(box->IsWindowVisible());
    EXPECT_EQ(manager.m_checkBox.GetCheck(), BST_CHECKED);

    // The click is sent: the page has it before the click returns, and toggles the manager.
    ASSERT_TRUE(hv::ui::user::Click(box->m_hWnd));
    // Present before Pump, so the click was sent rather than posted. Toggle then flips state 1 to
    // 0, and Refresh carries it to the box.
    EXPECT_EQ(page.clicks, std::vector<int>{417});
    EXPECT_EQ(manager.Toggle(), 0);
    manager.Refresh();
    EXPECT_EQ(manager.m_checkBox.GetCheck(), BST_UNCHECKED);
    manager.Show(FALSE);
    EXPECT_FALSE(box->IsWindowVisible());
}

// Marker 0 holds the on picture. At state 0 only marker 1 (off) is visible; after Toggle to 1 only
// marker 0 is. The visible marker paints one draw of its resource keyed with the transparent
// colour, and a click on it reaches the page.
TEST_F(OptionCheckBoxesTest, BitmapMarkersShowTheOnOrTheOffPicture) {
    CForceWriteBmpManager manager;
    ASSERT_TRUE(manager.Create("", SS_NOTIFY, CRect(5, 40, 50, 55), &page, 420, "OUT_STPL", 0));
    CBitmap images[2];
    images[0].LoadBitmap(varnex::IDB_FORCE_WRITE_ON);
    images[1].LoadBitmap(varnex::IDB_FORCE_WRITE_OFF);
    manager.SetTransparentColor(TRUE, RGB(0, 0, 255));
    manager.SetImages(images);
    EXPECT_EQ(HBITMAP(*manager.m_markers[0].m_pBitmap), HBITMAP(images[0]));
    manager.Show(TRUE);
    EXPECT_FALSE(manager.m_markers[0].IsWindowVisible());
    EXPECT_TRUE(manager.m_markers[1].IsWindowVisible());
    EXPECT_EQ(manager.Toggle(), 1);
    manager.Refresh();
    EXPECT_TRUE(manager.m_markers[0].IsWindowVisible());
    EXPECT_FALSE(manager.m_markers[1].IsWindowVisible());
    std::vector<DrawOp> ops = hv::ui::PaintWindow(manager.m_markers[0].m_hWnd);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].resource, UINT(varnex::IDB_FORCE_WRITE_ON));
    EXPECT_TRUE(ops[0].hasKey);
    EXPECT_EQ(ops[0].key, RGB(0, 0, 255));
    // A click on the marker is sent to the page.
    hv::ui::user::Click(manager.m_markers[0].m_hWnd);
    EXPECT_EQ(page.clicks, std::vector<int>{420});
}

// The picture is 15 by 15 and is offset by half the size difference. A 25x21 control gives (5, 3),
// drawing (5, 3, 20, 18). A 9x11 control gives (-3, -2), so the draw hangs over every edge. The
// clip is always the whole client area.
TEST_F(OptionCheckBoxesTest, CustomBitmapsAreCentredCutAndKeyed) {
    struct Case {
        const char* what;
        CRect control;
        CRect drawn;
    } cases[] = {
        {"a larger control centres the picture", CRect(0, 0, 25, 21), CRect(5, 3, 20, 18)},
        {"a smaller control cuts the picture to its centre", CRect(0, 0, 9, 11), CRect(-3, -2, 12, 13)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCustomBmp picture;
        ASSERT_TRUE(picture.Create("", 0, c.control, &page, 430));
        ASSERT_TRUE(picture.LoadBitmap(varnex::IDB_FORCE_WRITE_OFF));
        // With draw off the control paints nothing at all.
        EXPECT_TRUE(hv::ui::PaintWindow(picture.m_hWnd).empty());
        picture.SetTransparentColor(TRUE, RGB(0, 0, 255));
        std::vector<DrawOp> ops = hv::ui::PaintWindow(picture.m_hWnd);
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(CRect(ops[0].rect), c.drawn);
        EXPECT_EQ(CRect(ops[0].clip), CRect(0, 0, c.control.Width(), c.control.Height()));
        picture.DestroyWindow();
    }
    CForceWriteBmp marker;
    // A marker that was never created answers null for a null image.
    EXPECT_EQ(marker.SetImage(nullptr), nullptr);
}

} // namespace
} // namespace controls_test
