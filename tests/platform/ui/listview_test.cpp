/*
 * Tests of the list view control: notification order on selection changes and a parent's veto, how
 * the selection mark shifts when rows are inserted or deleted and anchors Shift selection, and how
 * Page Up and Page Down move the focus. Each test creates a report-style list as a child of a
 * recording parent window and drives it with programmatic calls, synthetic mouse messages or
 * scripted keys. The tests then check the resulting state through the control's own queries.
 */
#include "uitest.h"

#include <functional>

namespace {

using ListViewTest = UiTest;

// A parent that refuses to let row 2 become selected, as a page that keeps its place does.
struct Refuser : Recorder {
    // One line per change notification, in arrival order, formatted as "changing|changed <row>
    // <old>-><new>" or "click <row>"; tests clear it before each step they check.
    std::vector<std::string> changes;
    // Installed as the parent's window procedure; it finds its object through GWLP_USERDATA, so
    // until that pointer is set every message goes straight to DefWindowProc.
    static LRESULT Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
        auto* self = reinterpret_cast<Refuser*>(GetWindowLongPtr(h, GWLP_USERDATA));
        if (self && m == WM_NOTIFY) {
            auto* nm = reinterpret_cast<NMLISTVIEW*>(l);
            // Both the veto request and the after-the-fact report are logged, so a refused change
            // shows up as a "changing" line with no matching "changed".
            if (nm->hdr.code == LVN_ITEMCHANGING || nm->hdr.code == LVN_ITEMCHANGED)
                self->changes.push_back(std::string(nm->hdr.code == LVN_ITEMCHANGING ? "changing " : "changed ") +
                                        std::to_string(nm->iItem) + " " + std::to_string(nm->uOldState) + "->" +
                                        std::to_string(nm->uNewState));
            // Returning TRUE from LVN_ITEMCHANGING refuses the change; only a change that would
            // add LVIS_SELECTED to row 2 is refused, so deselecting row 2 or focusing it still
            // passes.
            if (nm->hdr.code == LVN_ITEMCHANGING && nm->iItem == 2 && (nm->uNewState & LVIS_SELECTED))
                return TRUE;
            if (nm->hdr.code == NM_CLICK)
                self->changes.push_back("click " + std::to_string(nm->iItem));
        }
        return DefWindowProc(h, m, w, l);
    }
    // Replaces the recorder window's procedure so notifications from its children reach Proc.
    Refuser() { SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)); }
};

TEST_F(ListViewTest, StateChangesAreReportedAndCanBeRefused) {
    Refuser parent;
    auto& list = *static_cast<CListCtrl*>(CWnd::FromHandle(
        parent.Child(WC_LISTVIEW, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER, 16529)));
    list.InsertColumn(0, "page", LVCFMT_LEFT, 200);
    for (const char* row : {"basic", "paper", "layout"})
        list.InsertItem(list.GetItemCount(), row);
    list.SetItemData(1, 38);
    EXPECT_EQ(list.GetItemData(1), 38u);
    // Sub-item 1 is written and read back even though only column 0 was inserted.
    list.SetItemText(1, 1, "sub");
    EXPECT_EQ(list.GetItemText(1, 1), "sub");
    // Clears the notifications from inserting rows and setting data, so the checks below see only
    // selection changes.
    parent.changes.clear();

    // A program's selection is reported too.
    EXPECT_TRUE(list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
    // State 3 is LVIS_FOCUSED (1) plus LVIS_SELECTED (2), going from 0 on row 0.
    std::vector<std::string> expected = {"changing 0 0->3", "changed 0 0->3"};
    EXPECT_EQ(parent.changes, expected);

    parent.changes.clear();
    hv::ui::user::SelectItem(list.m_hWnd, 1);
    // A user selection in a single-selection list first clears the old row (0 loses 3) and only
    // then sets the new one, and NM_CLICK arrives after both state changes.
    expected = {"changing 0 3->0", "changed 0 3->0", "changing 1 0->3", "changed 1 0->3", "click 1"};
    EXPECT_EQ(parent.changes, expected);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);

    // The parent refuses row 2: the old row has already left, nothing is selected.
    parent.changes.clear();
    hv::ui::user::SelectItem(list.m_hWnd, 2);
    // Row 1 was deselected before row 2 was asked, so the refusal leaves no row selected rather
    // than keeping row 1.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_EQ(list.GetSelectedCount(), 0u);
    // A program's request goes through the same LVN_ITEMCHANGING veto, so SetItemState reports
    // failure for row 2.
    EXPECT_FALSE(list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED));

    // Deleting row 0 shifts the rest up, so "paper" moves from index 1 to 0 and the count drops
    // from 3 to 2.
    list.DeleteItem(0);
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 0), "paper");
}

// Rows selected as "0 1 ..." for a check in one line.
std::string Selected(CListCtrl& list) {
    std::string out;
    // Scans every row, so the string lists selected rows in ascending index order and is empty
    // when none is selected.
    for (int i = 0; i < list.GetItemCount(); ++i)
        if (list.GetItemState(i, LVIS_SELECTED))
            out += (out.empty() ? "" : " ") + std::to_string(i);
    return out;
}

TEST_F(ListViewTest, TheSelectionMarkFollowsItsRowAndAnchorsShiftSelection) {
    Recorder parent;
    auto& list = *static_cast<CListCtrl*>(
        CWnd::FromHandle(parent.Child(WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER, 16530)));
    list.InsertColumn(0, "colour", LVCFMT_LEFT, 200);
    // Rebuilds the six rows "a" to "f"; DeleteAllItems also clears the selection mark, which is
    // why each case below starts from a mark of -1.
    auto fill = [&] {
        list.DeleteAllItems();
        for (const char* row : {"a", "b", "c", "d", "e", "f"})
            list.InsertItem(list.GetItemCount(), row);
    };
    fill();
    // A new list has no selection mark.
    EXPECT_EQ(list.GetSelectionMark(), -1);
    // What happens to a mark on row 3.
    const struct {
        const char* change;
        std::function<void()> apply;
        // The mark expected after apply, starting from a mark on row 3 of six rows.
        int mark;
    } kCases[] = {
        {"delete a row after it", [&] { list.DeleteItem(5); }, 3},
        {"delete a row before it", [&] { list.DeleteItem(1); }, 2},
        {"delete its row", [&] { list.DeleteItem(3); }, -1},
        {"insert a row before it", [&] { list.InsertItem(0, "new"); }, 4},
        {"insert a row at it", [&] { list.InsertItem(3, "new"); }, 4},
        {"insert a row after it", [&] { list.InsertItem(4, "new"); }, 3},
        {"delete every row", [&] { list.DeleteAllItems(); }, -1},
        {"select a row by program", [&] { list.SetItemState(5, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED); }, 3},
        {"set it out of range", [&] { list.SetSelectionMark(6); }, -1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.change);
        fill();
        // SetSelectionMark returns the previous mark, here -1 because fill() cleared it.
        EXPECT_EQ(list.SetSelectionMark(3), -1);
        EXPECT_EQ(list.GetSelectionMark(), 3);
        c.apply();
        // SCOPED_TRACE tags any failure with the case's description.
        EXPECT_EQ(list.GetSelectionMark(), c.mark);
    }

    // A Shift click and Shift arrow keys select from the mark that the program set.
    fill();
    list.SetItemState(4, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Row 4 is both focused and the mark, so the Shift click below selects a range from it.
    list.SetSelectionMark(4);
    CRect row;
    ASSERT_TRUE(list.GetItemRect(1, &row, LVIR_BOUNDS));
    // The click point is 2 pixels inside row 1's bounds, so it hits row 1 whatever the row height.
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(row.left + 2, row.top + 2));
    list.SendMessage(WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(row.left + 2, row.top + 2));
    // The range runs from the mark (4) to the clicked row (1), and the mark itself does not move.
    EXPECT_EQ(Selected(list), "1 2 3 4");
    EXPECT_EQ(list.GetSelectionMark(), 4);
    hv::ui::ScriptedWindow w(parent.hwnd);
    // With Shift held, focus moves from the clicked row 1 to 2 and then 3, so the range from mark
    // 4 shrinks to 3 and 4.
    w.KeyTo(16530, VK_DOWN, false, true);
    w.KeyTo(16530, VK_DOWN, false, true);
    EXPECT_EQ(Selected(list), "3 4");
    w.KeyTo(16530, VK_DOWN, false, true);
    w.KeyTo(16530, VK_DOWN, false, true);
    // Two more steps take focus to 5, past the mark, so the range becomes 4 and 5.
    EXPECT_EQ(Selected(list), "4 5");
    EXPECT_EQ(list.GetSelectionMark(), 4);
    // A plain arrow key moves the mark with the selection.
    w.KeyTo(16530, VK_UP);
    w.KeyTo(16530, VK_UP);
    EXPECT_EQ(Selected(list), "3");
    EXPECT_EQ(list.GetSelectionMark(), 3);
}

// Checks that Page Down selects the last fully shown row before scrolling a page, and Page Up the
// first shown row, with the list sized to exactly five rows.
TEST_F(ListViewTest, PageKeysGoToTheEdgeOfTheRowsShownThenAPageFurther) {
    Recorder parent;
    auto& list = *static_cast<CListCtrl*>(CWnd::FromHandle(
        parent.Child(WC_LISTVIEW, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER, 16531)));
    list.InsertColumn(0, "page", LVCFMT_LEFT, 200);
    for (int i = 0; i < 20; ++i)
        list.InsertItem(i, std::to_string(i).c_str());
    CRect row;
    ASSERT_TRUE(list.GetItemRect(0, &row, LVIR_BOUNDS));
    CRect frame;
    list.GetWindowRect(&frame);
    CRect client;
    list.GetClientRect(&client);
    // The difference between frame and client heights is the non-client border, so this leaves a
    // client area exactly five rows tall.
    list.SetWindowPos(nullptr, 0, 0, frame.Width(), frame.Height() - client.Height() + 5 * row.Height(),
                      SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_EQ(list.GetCountPerPage(), 5);
    list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    hv::ui::ScriptedWindow w(parent.hwnd);
    // Symptom: Page Up and Page Down left the selection where it was.
    const struct {
        int key;
        int selected, top;
    } kSteps[] = {{VK_NEXT, 4, 0},  {VK_NEXT, 8, 4},  {VK_NEXT, 12, 8}, {VK_PRIOR, 8, 8},  {VK_PRIOR, 4, 4},
                  {VK_PRIOR, 0, 0}, {VK_PRIOR, 0, 0}, {VK_END, 19, 15}, {VK_NEXT, 19, 15}, {VK_PRIOR, 15, 15}};
    int step = 0;
    for (const auto& s : kSteps) {
        w.KeyTo(16531, s.key);
        EXPECT_EQ(Selected(list), std::to_string(s.selected)) << "step " << step;
        EXPECT_EQ(list.GetTopIndex(), s.top) << "step " << step;
        // Focus must follow the selection, otherwise the next page key would start from the old
        // row.
        EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), s.selected) << "step " << step;
        ++step;
    }
}

} // namespace
