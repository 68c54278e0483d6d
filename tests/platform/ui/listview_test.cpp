#include "uitest.h"

namespace {

using ListViewTest = UiTest;

// A parent that refuses to let row 2 become selected, as a page that keeps its place does.
struct Refuser : Recorder {
    std::vector<std::string> changes;
    static LRESULT Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
        auto* self = reinterpret_cast<Refuser*>(GetWindowLongPtr(h, GWLP_USERDATA));
        if (self && m == WM_NOTIFY) {
            auto* nm = reinterpret_cast<NMLISTVIEW*>(l);
            if (nm->hdr.code == LVN_ITEMCHANGING || nm->hdr.code == LVN_ITEMCHANGED)
                self->changes.push_back(std::string(nm->hdr.code == LVN_ITEMCHANGING ? "changing " : "changed ") +
                                        std::to_string(nm->iItem) + " " + std::to_string(nm->uOldState) + "->" +
                                        std::to_string(nm->uNewState));
            if (nm->hdr.code == LVN_ITEMCHANGING && nm->iItem == 2 && (nm->uNewState & LVIS_SELECTED))
                return TRUE;
            if (nm->hdr.code == NM_CLICK)
                self->changes.push_back("click " + std::to_string(nm->iItem));
        }
        return DefWindowProc(h, m, w, l);
    }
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
    list.SetItemText(1, 1, "sub");
    EXPECT_EQ(list.GetItemText(1, 1), "sub");
    parent.changes.clear();

    // A program's selection is reported too.
    EXPECT_TRUE(list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
    std::vector<std::string> expected = {"changing 0 0->3", "changed 0 0->3"};
    EXPECT_EQ(parent.changes, expected);

    parent.changes.clear();
    hv::ui::user::SelectItem(list.m_hWnd, 1);
    expected = {"changing 0 3->0", "changed 0 3->0", "changing 1 0->3", "changed 1 0->3", "click 1"};
    EXPECT_EQ(parent.changes, expected);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);

    // The parent refuses row 2: the old row has already left, nothing is selected.
    parent.changes.clear();
    hv::ui::user::SelectItem(list.m_hWnd, 2);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_EQ(list.GetSelectedCount(), 0u);
    EXPECT_FALSE(list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED));

    list.DeleteItem(0);
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 0), "paper");
}

} // namespace
