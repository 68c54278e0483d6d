/*
 * Tests the recording paint layer: code paints through device contexts, image lists and owner-draw
 * or custom-draw callbacks, and hv::ui::PaintWindow or hv::ui::DrawnOps hand back the DrawOp
 * records, which the tests compare field by field. Canvas plugs test lambdas into a window's
 * WM_PAINT and into the notify, draw-item and control-colour messages a parent gets from its
 * children. A child painted through PaintWindow therefore calls back into the test. Other tests
 * drive list, tree and toolbar controls through the hv::ui::user helpers and check selection, hit
 * testing, notifications and drag-image state.
 */
#include "uitest.h"

#include "platform/base/images.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

using DrawingTest = UiTest;
using hv::ui::DrawOp;

// Keeps the ops of one kind in their recorded order, so index 0 is the first of that kind drawn.
std::vector<DrawOp> OfKind(const std::vector<DrawOp>& ops, DrawOp::Kind kind) {
    std::vector<DrawOp> out;
    for (const auto& op : ops)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

// Returns the first Text op whose string matches exactly, or nullptr when none does; the pointer
// points into ops and lives only as long as that vector.
const DrawOp* FindText(const std::vector<DrawOp>& ops, const std::string& text) {
    for (const auto& op : ops)
        if (op.kind == DrawOp::Text && op.text == text)
            return &op;
    return nullptr;
}

// A window whose WM_PAINT and parent messages run a test's lambdas.
struct Canvas : Recorder {
    // Called with the window handle on each WM_PAINT; while it is empty, WM_PAINT goes on to
    // Recorder::Proc.
    std::function<void(HWND)> paint;
    // Sees notify, draw-item and control-colour messages; it must set the bool to true to have its
    // result returned, otherwise the message falls through to Recorder::Proc.
    std::function<LRESULT(UINT, WPARAM, LPARAM, bool&)> parent;
    static LRESULT Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
        // The object pointer is read from GWLP_USERDATA; while it is null, every message falls
        // through to Recorder::Proc.
        auto* self = reinterpret_cast<Canvas*>(GetWindowLongPtr(h, GWLP_USERDATA));
        if (self && m == WM_PAINT && self->paint) {
            self->paint(h);
            return 0;
        }
        // The range from WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC takes in every control-colour
        // message, so one check serves statics, edits, buttons, list boxes, scroll bars and
        // dialogs alike.
        if (self && self->parent &&
            (m == WM_NOTIFY || m == WM_DRAWITEM || (m >= WM_CTLCOLORMSGBOX && m <= WM_CTLCOLORSTATIC))) {
            bool handled = false;
            LRESULT r = self->parent(m, w, l, handled);
            if (handled)
                return r;
        }
        return Recorder::Proc(h, m, w, l);
    }
    // Points the window Recorder created at Proc, which still ends in Recorder::Proc for anything
    // the lambdas leave.
    Canvas() { SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)); }
};

TEST_F(DrawingTest, DeviceContextRecordsWhatIsDrawnWithItsPensBrushesFontsAndClip) {
    Canvas canvas;
    CFont bold;
    LOGFONT lf;
    lf.lfHeight = -16;
    lf.lfWeight = FW_BOLD;
    std::strcpy(lf.lfFaceName, "Gothic");
    bold.CreateFontIndirect(&lf);
    // Each call below either records one op or changes DC state that later ops carry; SaveDC and
    // RestoreDC bracket the clip, font and colour changes, so "x" is drawn with the state from
    // before them.
    canvas.paint = [&](HWND h) {
        CPaintDC dc(CWnd::FromHandle(h));
        CBrush red(RGB(255, 0, 0));
        dc.FillRect(CRect(0, 0, 10, 10), &red);
        dc.FillSolidRect(1, 2, 3, 4, RGB(0, 0, 255));
        CPen pen(PS_SOLID, 2, RGB(0, 128, 0));
        dc.SelectObject(&pen);
        dc.MoveTo(5, 5);
        dc.LineTo(50, 5);
        int saved = dc.SaveDC();
        dc.SelectStockObject(NULL_BRUSH);
        dc.RoundRect(CRect(0, 0, 40, 20), CPoint(6, 6));
        dc.IntersectClipRect(0, 0, 30, 30);
        dc.SelectObject(&bold);
        dc.SetTextColor(RGB(1, 2, 3));
        dc.SetBkMode(TRANSPARENT);
        dc.DrawText(CString("Abc"), CRect(0, 0, 100, 20), DT_SINGLELINE | DT_END_ELLIPSIS);
        dc.RestoreDC(saved);
        dc.TextOut(0, 40, CString("x"));
        dc.SelectStockObject(NULL_PEN);
        dc.LineTo(0, 0); // the null pen leaves no line
        dc.DrawFocusRect(CRect(1, 1, 9, 9));
    };
    std::vector<DrawOp> ops = hv::ui::PaintWindow(canvas.hwnd);
    // Seven ops: two fills, the green line, the round rect, the two texts and the focus rect;
    // MoveTo, selections, clipping, SaveDC and the null-pen LineTo record nothing.
    ASSERT_EQ(ops.size(), 7u);
    EXPECT_EQ(ops[0].kind, DrawOp::Fill);
    EXPECT_EQ(ops[0].color, RGB(255, 0, 0));
    // FillSolidRect takes x, y, width and height, so (1, 2, 3, 4) becomes the rectangle from (1,
    // 2) to (4, 6).
    EXPECT_EQ(CRect(ops[1].rect), CRect(1, 2, 4, 6));
    EXPECT_EQ(ops[2].kind, DrawOp::Line);
    EXPECT_EQ(CRect(ops[2].rect), CRect(5, 5, 50, 5));
    EXPECT_EQ(ops[2].penWidth, 2);
    EXPECT_EQ(ops[3].kind, DrawOp::RoundRect);
    // NULL_BRUSH was selected before RoundRect, so the shape is recorded unfilled; the corner
    // ellipse keeps its 6 by 6 size.
    EXPECT_FALSE(ops[3].filled);
    EXPECT_EQ(ops[3].ellipse.cx, 6);
    const DrawOp* abc = FindText(ops, "Abc");
    ASSERT_TRUE(abc);
    EXPECT_EQ(abc->color, RGB(1, 2, 3));
    EXPECT_FALSE(abc->opaque);
    EXPECT_EQ(abc->font.lfWeight, FW_BOLD);
    // The clip set after SaveDC is stored on the text op drawn under it.
    EXPECT_EQ(CRect(abc->clip), CRect(0, 0, 30, 30));
    // RestoreDC brought back the colour, mode, font and clip of before.
    const DrawOp* x = FindText(ops, "x");
    ASSERT_TRUE(x);
    // Black opaque text is the DC's starting state, so matching it shows RestoreDC undid
    // SetTextColor and SetBkMode.
    EXPECT_EQ(x->color, RGB(0, 0, 0));
    EXPECT_TRUE(x->opaque);
    EXPECT_NE(x->font.lfWeight, FW_BOLD);
    EXPECT_TRUE(CRect(x->clip).IsRectEmpty());
    EXPECT_EQ(ops[6].kind, DrawOp::FocusRect);

    // Text extents come from the fixed metrics: half the height per single-byte character.
    CClientDC dc(CWnd::FromHandle(canvas.hwnd));
    dc.SelectObject(&bold);
    // lfHeight -16 makes characters 16 high; each single-byte character is 8 wide, so four give
    // 32.
    EXPECT_EQ(dc.GetTextExtent(CString("abcd")).cx, 4 * 8);
    // Each of the two double-byte characters counts the full 16, giving 32.
    EXPECT_EQ(dc.GetTextExtent(CString(Sjis("日本").c_str())).cx, 2 * 16);
    CRect calc(0, 0, 0, 0);
    dc.DrawText(CString("ab"), &calc, DT_CALCRECT);
    // DT_CALCRECT grows the rectangle to the text: two characters of 8 make it 16 wide, one line
    // of the font makes it 16 high.
    EXPECT_EQ(calc, CRect(0, 0, 16, 16));
    EXPECT_TRUE(hv::ui::DrawnOps(dc.m_hDC).empty()); // measuring draws nothing
}

TEST_F(DrawingTest, ParentColoursControlsThroughCtlColor) {
    Canvas canvas;
    HWND label = canvas.Child(WC_STATIC, SS_LEFT, 10, "label");
    HWND edit = canvas.Child(WC_EDIT, 0, 11);
    CBrush slate(RGB(95, 102, 127));
    // Answers only WM_CTLCOLORSTATIC; returning the slate brush with handled set makes
    // Canvas::Proc pass it back as the control's colour answer.
    canvas.parent = [&](UINT m, WPARAM w, LPARAM, bool& handled) -> LRESULT {
        if (m != WM_CTLCOLORSTATIC)
            return 0;
        handled = true;
        SetTextColor(reinterpret_cast<HDC>(w), RGB(255, 255, 255));
        SetBkMode(reinterpret_cast<HDC>(w), TRANSPARENT);
        return reinterpret_cast<LRESULT>(HBRUSH(slate));
    };
    // Reports the text colour, mode and brush colour the parent's answer left; set tells whether
    // any handler answered.
    hv::ui::ControlColors c = hv::ui::QueryControlColors(label);
    EXPECT_TRUE(c.set);
    EXPECT_EQ(c.text, RGB(255, 255, 255));
    EXPECT_EQ(c.brush, RGB(95, 102, 127));
    EXPECT_TRUE(c.transparent);
    EXPECT_FALSE(hv::ui::QueryControlColors(edit).set); // an editable edit asks WM_CTLCOLOREDIT
}

// The owner draws a button (through the parent) and list rows (through the list's own DrawItem).
class COwnerList : public CListCtrl {
public:
    // Keeps a copy of each DRAWITEMSTRUCT before painting so the test can check ids, states and
    // rectangles; selected rows are filled dark, others white, and the label is the column 0 text.
    void DrawItem(DRAWITEMSTRUCT* dis) override {
        items.push_back(*dis);
        CDC* dc = CDC::FromHandle(dis->hDC);
        dc->FillSolidRect(&dis->rcItem, (dis->itemState & ODS_SELECTED) ? RGB(0, 0, 128) : RGB(255, 255, 255));
        dc->DrawText(GetItemText(int(dis->itemID), 0), &dis->rcItem, DT_SINGLELINE);
    }
    std::vector<DRAWITEMSTRUCT> items;
};

TEST_F(DrawingTest, OwnerDrawnButtonsAndListRowsDrawThroughDrawItem) {
    Canvas canvas;
    HWND button = canvas.Child(WC_BUTTON, BS_OWNERDRAW, 20, "swatch");
    std::vector<UINT> drawn;
    // Answers draw-item only for buttons; leaving handled false sends the list's draw-item
    // messages on to Recorder::Proc.
    canvas.parent = [&](UINT m, WPARAM, LPARAM l, bool& handled) -> LRESULT {
        if (m != WM_DRAWITEM)
            return 0;
        auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(l);
        if (dis->CtlType != ODT_BUTTON)
            return 0; // the list's rows go to the list itself
        handled = true;
        drawn.push_back(dis->CtlID);
        // The op records the fill colour when FillRect runs, so deleting the brush afterwards does
        // not change it.
        HBRUSH b = CreateSolidBrush(RGB(10, 20, 30));
        FillRect(dis->hDC, &dis->rcItem, b);
        DeleteObject(b);
        return TRUE;
    };
    std::vector<DrawOp> ops = hv::ui::PaintWindow(button);
    // The parent was asked exactly once, for control id 20.
    EXPECT_EQ(drawn, std::vector<UINT>{20});
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].color, RGB(10, 20, 30));
    // The fill covers the whole rcItem the button passed in.
    EXPECT_EQ(CRect(ops[0].rect), CRect(0, 0, 100, 20));

    // A class-library parent leaves the list's rows to the list's own DrawItem.
    CWnd owner;
    // Subclassing the canvas with a CWnd gives it class-library message handling, through which
    // the list's draw-item messages reach COwnerList::DrawItem.
    ASSERT_TRUE(owner.SubclassWindow(canvas.hwnd));
    COwnerList list;
    ASSERT_TRUE(list.Create(LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SINGLESEL | LVS_NOCOLUMNHEADER | WS_VISIBLE,
                            CRect(0, 0, 200, 100), CWnd::FromHandle(canvas.hwnd), 21));
    list.InsertColumn(0, "", LVCFMT_LEFT, 200);
    for (const char* t : {"one", "two", "three"})
        list.InsertItem(list.GetItemCount(), t);
    // Only row 1 is selected, so only its itemState carries ODS_SELECTED.
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    ops = hv::ui::PaintWindow(list.m_hWnd);
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[1].itemID, 1u);
    EXPECT_EQ(list.items[1].itemState & ODS_SELECTED, ODS_SELECTED);
    EXPECT_EQ(list.items[0].itemState & ODS_SELECTED, 0u);
    // Fixed-height rows are stacked with no gap: row 1 starts where row 0 ends.
    EXPECT_EQ(list.items[1].rcItem.top, list.items[0].rcItem.bottom);
    ASSERT_TRUE(FindText(ops, "three"));
    list.DestroyWindow();
    owner.UnsubclassWindow();
}

TEST_F(DrawingTest, CustomDrawColoursListRowsAndTreeItems) {
    Canvas canvas;
    HWND listWnd = canvas.Child(WC_LISTVIEW, LVS_REPORT, 30);
    MoveWindow(listWnd, 0, 0, 200, 100, FALSE);
    // FromHandle wraps the raw list window so CListCtrl calls can fill it; the two columns are 60
    // and 40 wide, the second right-aligned.
    auto& list = *static_cast<CListCtrl*>(CWnd::FromHandle(listWnd));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 60);
    list.InsertColumn(1, "Value", LVCFMT_RIGHT, 40);
    list.InsertItem(0, "a");
    list.SetItemText(0, 1, "1");
    list.InsertItem(1, "b");
    HWND treeWnd = canvas.Child(WC_TREEVIEW, TVS_HASBUTTONS | TVS_LINESATROOT, 31);
    MoveWindow(treeWnd, 0, 0, 200, 100, FALSE);
    auto& tree = *static_cast<CTreeCtrl*>(CWnd::FromHandle(treeWnd));
    HTREEITEM root = tree.InsertItem("root");
    tree.InsertItem("leaf", root);
    tree.Expand(root, TVE_EXPAND);
    canvas.parent = [&](UINT m, WPARAM, LPARAM l, bool& handled) -> LRESULT {
        auto* cd = reinterpret_cast<NMCUSTOMDRAW*>(l);
        // cd is read only once m is WM_NOTIFY: the || stops before cd->hdr.code for any other
        // message, whose lParam is no notify header.
        if (m != WM_NOTIFY || cd->hdr.code != NM_CUSTOMDRAW)
            return 0;
        handled = true;
        // Answering CDRF_NOTIFYITEMDRAW at prepaint makes the control send one notification per
        // item; without it no item stage reaches the code below.
        if (cd->dwDrawStage == CDDS_PREPAINT)
            return CDRF_NOTIFYITEMDRAW;
        // dwItemSpec is the row index for the list and the item handle for the tree; row 1 ("b")
        // turns red and the tree item "leaf" grey.
        if (cd->hdr.hwndFrom == listWnd && cd->dwItemSpec == 1)
            reinterpret_cast<NMLVCUSTOMDRAW*>(l)->clrText = RGB(200, 0, 0);
        if (cd->hdr.hwndFrom == treeWnd && tree.GetItemText(HTREEITEM(cd->dwItemSpec)) == "leaf")
            reinterpret_cast<NMTVCUSTOMDRAW*>(l)->clrText = RGB(128, 128, 128);
        // CDRF_DODEFAULT lets the control draw the item itself with the changed text colour.
        return CDRF_DODEFAULT;
    };
    std::vector<DrawOp> ops = hv::ui::PaintWindow(listWnd);
    ASSERT_TRUE(FindText(ops, "Name") && FindText(ops, "a") && FindText(ops, "b") && FindText(ops, "1"));
    EXPECT_EQ(FindText(ops, "a")->color, RGB(0, 0, 0));
    EXPECT_EQ(FindText(ops, "b")->color, RGB(200, 0, 0));
    // The Value column is right-aligned and begins after the 60-pixel Name column.
    EXPECT_EQ(FindText(ops, "1")->format & DT_RIGHT, DT_RIGHT);
    EXPECT_GE(FindText(ops, "1")->rect.left, 60);

    ops = hv::ui::PaintWindow(treeWnd);
    ASSERT_TRUE(FindText(ops, "root") && FindText(ops, "leaf"));
    EXPECT_EQ(FindText(ops, "leaf")->color, RGB(128, 128, 128));
    EXPECT_GT(FindText(ops, "leaf")->rect.left, FindText(ops, "root")->rect.left); // indented
}

TEST_F(DrawingTest, ListHitTestFindsStateImageIconAndLabel) {
    Recorder parent;
    // A report list with columns 150 and 50 wide and two 16-pixel image lists, small and state, so
    // each row starts with two icons.
    auto& list = *static_cast<CListCtrl*>(CWnd::FromHandle(parent.Child(WC_LISTVIEW, LVS_REPORT, 40)));
    list.InsertColumn(0, "", LVCFMT_LEFT, 150);
    list.InsertColumn(1, "", LVCFMT_LEFT, 50);
    CImageList small, state;
    small.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
    state.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
    list.SetImageList(&small, LVSIL_SMALL);
    list.SetImageList(&state, LVSIL_STATE);
    for (const char* t : {"a", "b", "c"})
        list.InsertItem(list.GetItemCount(), t);
    CRect label;
    ASSERT_TRUE(list.GetItemRect(1, &label, LVIR_LABEL));
    // 16 for the state image plus 16 for the small image plus 3 gives 35.
    EXPECT_EQ(label.left, 35); // state image, small image and gap before the label
    // x 5 falls on the state icon, x 20 on the small icon and x 60 on the label; y 5 is the
    // header, x 300 lies past both columns (150 + 50 = 200) and 200 pixels down lies below the
    // three rows, so each of those three gives -1 and LVHT_NOWHERE.
    struct Case {
        CPoint point;
        int item;
        UINT flags;
    } cases[] = {
        {{5, label.top + 2}, 1, LVHT_ONITEMSTATEICON}, {{20, label.top + 2}, 1, LVHT_ONITEMICON},
        {{60, label.top + 2}, 1, LVHT_ONITEMLABEL},    {{60, 5}, -1, LVHT_NOWHERE}, // the header
        {{300, label.top + 2}, -1, LVHT_NOWHERE},      {{60, label.top + 200}, -1, LVHT_NOWHERE},
    };
    for (const auto& c : cases) {
        UINT flags = 0;
        // The point is streamed so that a failing case names itself.
        EXPECT_EQ(list.HitTest(c.point, &flags), c.item) << c.point.x << "," << c.point.y;
        EXPECT_EQ(flags, c.flags) << c.point.x << "," << c.point.y;
    }
    // A click at a point selects the row under it.
    EXPECT_TRUE(hv::ui::user::ClickAt(list.m_hWnd, CPoint(60, label.top + 2)));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
}

// A list that keeps its column width: it refuses the header's begin-track notification.
class CFixedList : public CListCtrl {
public:
    // Refuses only the begin-track notification for column 0, by setting the result to 1 and
    // reporting it handled; all else returns FALSE for normal handling, so column 1 can still be
    // resized.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        auto* hdr = reinterpret_cast<NMHEADER*>(lParam);
        if (hdr->hdr.code == HDN_BEGINTRACKW && hdr->iItem == 0) {
            *result = 1;
            return TRUE;
        }
        return FALSE;
    }
};

TEST_F(DrawingTest, ListReportsKeysColumnsDragsAndSortsAndItsHeaderCanRefuseResizing) {
    Recorder parent;
    CFixedList list;
    ASSERT_TRUE(
        list.Create(LVS_REPORT | LVS_SINGLESEL | WS_VISIBLE, CRect(0, 0, 200, 200), CWnd::FromHandle(parent.hwnd), 50));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    list.InsertColumn(1, "Size", LVCFMT_LEFT, 60);
    // Each row carries its value both as text and as item data, so the order the sort makes shows
    // in the text.
    int data[] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
        list.InsertItem(i, std::to_string(data[i]).c_str());
        list.SetItemData(i, DWORD_PTR(data[i]));
    }
    // The comparator receives the item data and returns a - b, sorting ascending: 3, 1, 2 become
    // 1, 2, 3.
    ASSERT_TRUE(list.SortItems([](LPARAM a, LPARAM b, LPARAM) { return int(a - b); }, 0));
    EXPECT_EQ(list.GetItemText(0, 0), "1");
    EXPECT_EQ(list.GetItemText(2, 0), "3");

    // Drops the notes from creating and filling the list, so the counts below see only the actions
    // that follow.
    parent.notes.clear();
    EXPECT_TRUE(hv::ui::user::SelectItem(list.m_hWnd, 0));
    // VK_DOWN from row 0 moves both selection and focus to row 1.
    EXPECT_TRUE(hv::ui::user::Key(list.m_hWnd, VK_DOWN));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 1);
    EXPECT_TRUE(hv::ui::user::Key(list.m_hWnd, VK_END));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_TRUE(hv::ui::user::ClickColumn(list.m_hWnd, 1));
    EXPECT_TRUE(hv::ui::user::BeginDragItem(list.m_hWnd, 0));
    std::vector<UINT> codes = parent.Codes(50);
    auto count = [&](UINT code) { return std::count(codes.begin(), codes.end(), code); };
    // One LVN_KEYDOWN each for VK_DOWN and VK_END.
    EXPECT_EQ(count(LVN_KEYDOWN), 2);
    EXPECT_EQ(count(LVN_COLUMNCLICK), 1);
    EXPECT_EQ(count(LVN_BEGINDRAG), 1);
    // The drag is the last action, so its notification comes last.
    EXPECT_EQ(codes.back(), LVN_BEGINDRAG);

    // Column 0 keeps its width; column 1 follows the drag.
    EXPECT_FALSE(hv::ui::user::DragColumnWidth(list.m_hWnd, 0, 40));
    EXPECT_EQ(list.GetColumnWidth(0), 100);
    EXPECT_TRUE(hv::ui::user::DragColumnWidth(list.m_hWnd, 1, 80));
    EXPECT_EQ(list.GetColumnWidth(1), 80);
    ASSERT_NE(list.GetHeaderCtrl(), nullptr);
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);

    // State images live in the state bits, reported like any state change.
    list.SetItemState(0, INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK);
    // The state-image index sits in the bits from 12 upward, so shifting right by 12 gives back 2.
    EXPECT_EQ(list.GetItemState(0, LVIS_STATEIMAGEMASK) >> 12, 2u);

    // Ensure visible scrolls a row below the page into view.
    for (int i = 3; i < 40; ++i)
        list.InsertItem(i, "x");
    // The rows added above make 40, more than the 200-pixel list shows at once.
    EXPECT_TRUE(list.EnsureVisible(39, FALSE));
    // With partial FALSE the list scrolls until row 39 is the last whole row of the page: top
    // index plus rows per page minus one.
    EXPECT_EQ(list.GetTopIndex() + list.GetCountPerPage() - 1, 39);
}

TEST_F(DrawingTest, TreeHitTestTellsButtonFromLabel) {
    Recorder parent;
    auto& tree = *static_cast<CTreeCtrl*>(
        CWnd::FromHandle(parent.Child(WC_TREEVIEW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 60)));
    // group holds one child and starts collapsed; "other" is a second root item.
    HTREEITEM group = tree.InsertItem("group");
    HTREEITEM child = tree.InsertItem("child", group);
    tree.InsertItem("other");
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(group, &label, TRUE));
    UINT flags = 0;
    EXPECT_EQ(tree.HitTest(CPoint(label.left + 2, label.top + 2), &flags), group);
    EXPECT_EQ(flags, TVHT_ONITEMLABEL);
    // Nine pixels left of the label at its vertical middle lands on the expand button, not on the
    // label.
    EXPECT_EQ(tree.HitTest(CPoint(label.left - 9, (label.top + label.bottom) / 2), &flags), group);
    EXPECT_EQ(flags, TVHT_ONITEMBUTTON);
    EXPECT_FALSE(tree.GetItemRect(child, &label, TRUE)); // collapsed: not shown
    tree.Expand(group, TVE_EXPAND);
    ASSERT_TRUE(tree.GetItemRect(child, &label, TRUE));
    EXPECT_EQ(tree.HitTest(CPoint(label.left + 2, label.top + 2), &flags), child);
    // A point below every item gives no item and TVHT_NOWHERE.
    EXPECT_EQ(tree.HitTest(CPoint(5, 1000), &flags), nullptr);
    EXPECT_EQ(flags, TVHT_NOWHERE);
}

// A 3-cell strip, 48 x 16 pixels.
const unsigned char* StripPng(std::size_t& size) {
    // Built on the first call only; the returned pointer refers to this static vector and stays
    // valid for the whole run.
    static std::vector<unsigned char> png = [] {
        hv::Image image;
        image.width = 48;
        image.height = 16;
        image.pixels.assign(48 * 16, 0xFFFF0000u);
        std::vector<unsigned char> out;
        hv::EncodePng(image, out);
        return out;
    }();
    size = png.size();
    return png.data();
}

TEST_F(DrawingTest, ImageListsTakeStripCellsAndIconsAndDrawTheChosenEntry) {
    std::size_t size = 0;
    const unsigned char* png = StripPng(size);
    // Registers the PNG as resource 19001 under "drawtest" so the LoadBitmap below can resolve it.
    hv::RegisterImageResource("drawtest", 19001, png, size);
    hv::ui::AddImageModule("drawtest");
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1));
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(19001));
    // Adding the strip splits it into 16-pixel cells: the first gets index 0, the count becomes 3,
    // and red is the transparent key.
    EXPECT_EQ(list.Add(&strip, RGB(255, 0, 0)), 0);
    EXPECT_EQ(list.GetImageCount(), 3);
    // The icon follows the three cells, at index 3.
    EXPECT_EQ(list.Add(LoadIcon(nullptr, MAKEINTRESOURCE(19113))), 3);
    // Replace returns the index it replaced, or -1 for an index past the end.
    EXPECT_EQ(list.Replace(0, LoadIcon(nullptr, MAKEINTRESOURCE(19114))), 0);
    EXPECT_EQ(list.Replace(9, LoadIcon(nullptr, MAKEINTRESOURCE(19114))), -1);

    Recorder parent;
    CClientDC dc(CWnd::FromHandle(parent.hwnd));
    EXPECT_TRUE(list.Draw(&dc, 2, CPoint(4, 6), ILD_TRANSPARENT));
    EXPECT_TRUE(list.Draw(&dc, 0, CPoint(0, 0), ILD_NORMAL));
    // Entry 7 does not exist, so Draw fails and records nothing, leaving two image ops.
    EXPECT_FALSE(list.Draw(&dc, 7, CPoint(0, 0), ILD_NORMAL));
    std::vector<DrawOp> images = OfKind(hv::ui::DrawnOps(dc.m_hDC), DrawOp::Image);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].resource, 19001u);
    EXPECT_EQ(images[0].cell, 2);
    EXPECT_TRUE(images[0].hasKey);
    EXPECT_EQ(images[0].key, RGB(255, 0, 0));
    // A 16-pixel cell drawn at (4, 6) covers (4, 6) to (20, 22).
    EXPECT_EQ(CRect(images[0].rect), CRect(4, 6, 20, 22));
    EXPECT_EQ(images[1].resource, 19114u); // the replaced entry is an icon
    // Removes the registered image resources so later tests start without them.
    hv::ClearImagesForTesting();
}

TEST_F(DrawingTest, DragImageFollowsTheMouseBetweenBeginAndEnd) {
    Recorder parent;
    CImageList list;
    list.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
    list.Add(LoadIcon(nullptr, MAKEINTRESOURCE(19113)));
    // Only index 0 exists.
    EXPECT_FALSE(list.BeginDrag(1, CPoint(0, 0))); // no such entry
    // DragMove fails while no drag is under way.
    EXPECT_FALSE(CImageList::DragMove(CPoint(1, 1)));
    ASSERT_TRUE(list.BeginDrag(0, CPoint(3, 4)));
    EXPECT_FALSE(list.BeginDrag(0, CPoint(0, 0))); // one drag at a time
    CWnd* window = CWnd::FromHandle(parent.hwnd);
    // DragEnter ties the drag image to the window; DragMove then places it.
    EXPECT_TRUE(CImageList::DragEnter(window, CPoint(10, 10)));
    EXPECT_TRUE(CImageList::DragMove(CPoint(20, 30)));
    hv::ui::DragImageState s = hv::ui::CurrentDragImage();
    EXPECT_TRUE(s.active && s.visible);
    EXPECT_EQ(s.window, parent.hwnd);
    EXPECT_EQ(CPoint(s.point), CPoint(20, 30));
    // The hot spot is the offset given to BeginDrag.
    EXPECT_EQ(CPoint(s.hotSpot), CPoint(3, 4));
    // Hiding the image keeps the drag active; only EndDrag ends it.
    EXPECT_TRUE(CImageList::DragShowNolock(FALSE));
    EXPECT_FALSE(hv::ui::CurrentDragImage().visible);
    CImageList::EndDrag();
    EXPECT_FALSE(hv::ui::CurrentDragImage().active);

    // The capture goes with its window.
    window->SetCapture();
    EXPECT_EQ(GetCapture(), parent.hwnd);
    DestroyWindow(parent.hwnd);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DrawingTest, ToolbarButtonsSendTheirCommandWhileEnabled) {
    Recorder parent;
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(CWnd::FromHandle(parent.hwnd), TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                             CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR));
    UINT ids[] = {32771, 32772};
    bar.SetButtons(ids, 2);
    // Buttons 60 by 60 holding 32 by 32 images.
    bar.SetSizes(CSize(60, 60), CSize(32, 32));
    EXPECT_TRUE(bar.SetButtonText(1, "Next"));
    EXPECT_EQ(bar.CommandToIndex(32772), 1);
    EXPECT_EQ(bar.GetState(32772) & TBSTATE_ENABLED, TBSTATE_ENABLED);
    EXPECT_EQ(bar.GetState(999), -1);
    // Two 60-pixel buttons side by side give the width of 120.
    EXPECT_EQ(bar.CalcFixedLayout(FALSE, TRUE), CSize(120, 66));

    EXPECT_TRUE(hv::ui::user::ClickToolButton(bar.m_hWnd, 32772));
    // Clearing TBSTATE_ENABLED makes the next click fail and send nothing.
    EXPECT_TRUE(bar.SetState(32772, bar.GetState(32772) & ~TBSTATE_ENABLED));
    EXPECT_FALSE(hv::ui::user::ClickToolButton(bar.m_hWnd, 32772));
    EXPECT_FALSE(hv::ui::user::ClickToolButton(bar.m_hWnd, 999));
    // Only the first click, made while the button was enabled, reached the parent.
    ASSERT_EQ(parent.notes.size(), 1u);
    EXPECT_EQ(parent.notes[0].id, 32772);
    // ToolButtons is indexed by position, and position 1 holds the text set earlier.
    EXPECT_EQ(hv::ui::ToolButtons(bar.m_hWnd)[1].text, "Next");
}

} // namespace
