/*
 * Tests of owner-drawn combo boxes: the parent answers WM_MEASUREITEM and WM_DRAWITEM, and the box
 * keeps the heights and item data it is given. OwnerParent records which item IDs it measured and
 * the item state of each draw. OwnerDrawTest creates that parent before each test and makes combo
 * children of it with extra styles. A second test shows a subclassed box measuring its own items
 * once the parent stops answering.
 */
#include "uitest.h"

#include "platform/ui/paint.h"

namespace {

using hv::ui::DrawOp;

// A parent that measures the field 24 high and item i 16 + 4 i high, and writes "item <data>".
class OwnerParent : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // With measures false the message falls through to the base class, which is what lets a
        // box measure itself.
        if (message == WM_MEASUREITEM && measures) {
            auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            measured.push_back(int(m->itemID));
            // Item -1 is the selection field; item i gets 16 + 4i, for example item 2 is 24 high.
            m->itemHeight = m->itemID == UINT(-1) ? 24 : 16 + 4 * m->itemID;
            return TRUE;
        }
        if (message == WM_DRAWITEM) {
            auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            states.push_back(d->itemState);
            CString text;
            // The item's data value is printed, not its string, so boxes without CBS_HASSTRINGS
            // still draw something readable.
            text.Format("item %d", int(d->itemData));
            ::DrawText(d->hDC, text, text.GetLength(), &d->rcItem, DT_SINGLELINE | DT_VCENTER);
            return TRUE;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    bool measures = true;
    std::vector<int> measured;
    std::vector<UINT> states;
};

// A box that measures its own items when its parent does not.
class SelfMeasuringCombo : public CComboBox {
public:
    // A fixed 30 for every item, used only when the parent leaves measuring to the control.
    void MeasureItem(MEASUREITEMSTRUCT* m) override { m->itemHeight = 30; }
};

class OwnerDrawTest : public UiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    }
    HWND Combo(DWORD style, int id) {
        return ::CreateWindowEx(0, WC_COMBOBOX, "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | style, 10, 10, 150, 200,
                                parent.m_hWnd, reinterpret_cast<HMENU>(INT_PTR(id)), nullptr, nullptr);
    }
    OwnerParent parent;
};

TEST_F(OwnerDrawTest, TheParentMeasuresAndDrawsTheItems) {
    HWND variable = Combo(CBS_OWNERDRAWVARIABLE, 50);
    // A variable box measures its field when it is created, before any item exists.
    EXPECT_EQ(parent.measured, std::vector<int>{-1});
    for (LPARAM data : {7, 8, 9})
        ::SendMessage(variable, CB_ADDSTRING, 0, data);
    // Each added item is measured on its own, with its index as the ID.
    EXPECT_EQ(parent.measured, (std::vector<int>{-1, 0, 1, 2}));
    EXPECT_EQ(::SendMessage(variable, CB_GETITEMHEIGHT, WPARAM(-1), 0), 24);
    // Item 2 measures 16 + 4 * 2 = 24, the same as the field.
    EXPECT_EQ(::SendMessage(variable, CB_GETITEMHEIGHT, 2, 0), 24);
    EXPECT_EQ(::SendMessage(variable, CB_GETITEMDATA, 1, 0), 8); // no strings: the value is the data

    // Asks the box to draw item 1 into a given rectangle and returns the text the parent drew.
    std::vector<DrawOp> ops = hv::ui::PaintComboItem(variable, 1, CRect(0, 0, 120, 20), ODS_COMBOBOXEDIT);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].text, "item 8");
    EXPECT_EQ(CRect(ops[0].rect), CRect(0, 0, 120, 20));
    EXPECT_EQ(parent.states.back(), UINT(ODS_COMBOBOXEDIT));
    ::EnableWindow(variable, FALSE);
    hv::ui::PaintComboItem(variable, 0, CRect(0, 0, 120, 20), 0);
    // A disabled box reports ODS_DISABLED in the item state even when the caller passes no flags.
    EXPECT_EQ(parent.states.back(), UINT(ODS_DISABLED));

    // A fixed box is measured once, for all its items; one with strings keeps its texts.
    parent.measured.clear();
    HWND fixed = Combo(CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 51);
    // A fixed box measures the field and item 0 once at creation; that height then serves every
    // item.
    EXPECT_EQ(parent.measured, (std::vector<int>{-1, 0}));
    ::SendMessage(fixed, CB_ADDSTRING, 0, LPARAM("text"));
    // Adding an item to a fixed box asks the parent for nothing more.
    EXPECT_EQ(parent.measured.size(), 2u);
    // Item 0's height is 16 + 4 * 0 = 16, the value measured at creation.
    EXPECT_EQ(::SendMessage(fixed, CB_GETITEMHEIGHT, 0, 0), 16);
    CString text;
    static_cast<CComboBox*>(CWnd::FromHandle(fixed))->GetLBText(0, text);
    EXPECT_EQ(std::string(text.view()), "text");

    // Other boxes draw themselves.
    HWND plain = Combo(0, 52);
    // A box without an owner-draw style is not counted as owner drawn and yields no draw
    // operations.
    EXPECT_FALSE(hv::ui::IsOwnerDrawnCombo(plain));
    EXPECT_TRUE(hv::ui::PaintComboItem(plain, 0, CRect(0, 0, 10, 10), 0).empty());
}

TEST_F(OwnerDrawTest, ABoxMeasuresItsOwnItemsWhenItsParentDoesNot) {
    parent.measures = false;
    SelfMeasuringCombo combo;
    ASSERT_TRUE(combo.SubclassWindow(Combo(CBS_OWNERDRAWVARIABLE, 53)));
    combo.SendMessage(CB_ADDSTRING, 0, 5);
    // The parent declined, so the subclassed box's own MeasureItem supplied the height.
    EXPECT_EQ(combo.GetItemHeight(0), 30);
}

} // namespace
