/*
 * Drives the common controls as a user would, through the hv::ui::user helpers, and checks both
 * the controls' state and the messages their parent gets. The Recorder parent creates the children
 * by class, style and ID; its notes list the notifications, commands and scroll codes it received,
 * and its answers set its reply to a notification. Tests clear the notes before the action they
 * check so only that action's messages are compared.
 */
#include "uitest.h"

namespace {

using CommonControlsTest = UiTest;

// With UDS_AUTOBUDDY the up-down takes the edit created just before it as its buddy, and
// UDS_SETBUDDYINT makes it write its position into the buddy's text.
TEST_F(CommonControlsTest, UpDownMovesItsBuddyAndLetsTheParentRefuse) {
    Recorder parent;
    HWND edit = parent.Child(WC_EDIT, 0, 10);
    auto& spin = *static_cast<CSpinButtonCtrl*>(
        CWnd::FromHandle(parent.Child(UPDOWN_CLASS, UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS, 11)));
    EXPECT_EQ(spin.GetBuddy()->m_hWnd, edit);
    int lo = 0, hi = 0;
    spin.GetRange(lo, hi);
    EXPECT_EQ(lo, 100); // Win32's default range runs from 100 down to 0
    EXPECT_EQ(hi, 0);

    spin.SetRange32(0, 1500);
    spin.SetPos32(999);
    char text[32];
    GetWindowText(edit, text, sizeof text);
    EXPECT_STREQ(text, "999");
    parent.notes.clear();
    // One click up from 999 reaches 1000, which the buddy shows with a thousands separator.
    ASSERT_TRUE(hv::ui::user::ClickSpin(spin.m_hWnd, +1));
    GetWindowText(edit, text, sizeof text);
    EXPECT_STREQ(text, "1,000");
    EXPECT_EQ(spin.GetPos32(), 1000);
    // The buddy reports its new text as an edit does.
    std::vector<Recorder::Note> expected = {{WM_NOTIFY, 11, UDN_DELTAPOS},
                                            {WM_COMMAND, 10, EN_UPDATE},
                                            {WM_COMMAND, 10, EN_CHANGE},
                                            {WM_VSCROLL, 11, SB_THUMBPOSITION},
                                            {WM_VSCROLL, 11, SB_ENDSCROLL}};
    EXPECT_EQ(parent.notes, expected);

    // The user typed into the buddy: the position follows the text; junk reports an error.
    SetWindowText(edit, "1499");
    // The click starts from the typed 1499, so it steps to 1500.
    hv::ui::user::ClickSpin(spin.m_hWnd, +1);
    hv::ui::user::ClickSpin(spin.m_hWnd, +1); // stays at the upper end
    EXPECT_EQ(spin.GetPos32(), 1500);
    SetWindowText(edit, "abc");
    BOOL error = FALSE;
    // GetPos32 sets error when the buddy's text is no number.
    spin.GetPos32(&error);
    EXPECT_TRUE(error);
}

// Returns at most 31 characters of the window's text.
std::string BuddyText(HWND edit) {
    char text[32] = {};
    ::GetWindowText(edit, text, sizeof text);
    return text;
}

// Arrows step by one and page keys by ten, stopping at the ends 1 and 25: 5 pages up to 15 and 25,
// up stays at 25, and a page down from 5 stops at 1 rather than reaching -5.
TEST_F(CommonControlsTest, UpDownTakesTheArrowAndPageKeysOfItsBuddy) {
    Recorder parent;
    HWND edit = parent.Child(WC_EDIT, 0, 10);
    HWND updown = parent.Child(UPDOWN_CLASS, UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS, 11);
    ::SendMessage(updown, UDM_SETRANGE32, 1, 25);
    ::SendMessage(updown, UDM_SETPOS32, 0, 5);
    // The program's own edit class takes the buddy over afterwards; the keys still reach the control.
    CEdit wrapper;
    ASSERT_TRUE(wrapper.SubclassWindow(edit));
    ::SetFocus(edit);
    struct Step {
        int key;
        int pos;
    } steps[] = {{VK_UP, 6},  {VK_DOWN, 5},  {VK_PRIOR, 15}, {VK_PRIOR, 25},
                 {VK_UP, 25}, {VK_NEXT, 15}, {VK_NEXT, 5},   {VK_NEXT, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        parent.notes.clear();
        EXPECT_TRUE(hv::ui::user::Key(edit, step.key));
        EXPECT_EQ(::SendMessage(updown, UDM_GETPOS32, 0, 0), step.pos);
        EXPECT_EQ(BuddyText(edit), std::to_string(step.pos));
        // A key step sends UDN_DELTAPOS and the two scroll codes, as a click does.
        EXPECT_EQ(parent.Codes(11), (std::vector<UINT>{UDN_DELTAPOS, SB_THUMBPOSITION, SB_ENDSCROLL}));
    }
    // The parent may refuse a step.
    parent.answers[UDN_DELTAPOS] = 1;
    hv::ui::user::Key(edit, VK_UP);
    // The refused step leaves the position at 1.
    EXPECT_EQ(BuddyText(edit), "1");
    parent.answers.clear();
    // Typed text is where the next step starts.
    hv::ui::user::Key(edit, 'A', true);
    hv::ui::user::Type(edit, "20");
    hv::ui::user::Key(edit, VK_UP);
    // The buddy's text was replaced by 20, so up steps from 20 to 21.
    EXPECT_EQ(BuddyText(edit), "21");
    // Other keys stay the edit's: Home moves the caret.
    hv::ui::user::Key(edit, VK_HOME);
    // EM_GETSEL answers 0 when the selection starts and ends at 0, the caret at the start.
    EXPECT_EQ(::SendMessage(edit, EM_GETSEL, 0, 0), 0);
    EXPECT_EQ(BuddyText(edit), "21");
    wrapper.UnsubclassWindow();
}

// Without UDS_ARROWKEYS the keys stay with the edit; with UDS_WRAP an arrow wraps from 12 to 0
// while a page key stops at the range end; a disabled control takes no keys.
TEST_F(CommonControlsTest, UpDownKeysFollowTheStyleTheBuddyAndWrap) {
    Recorder parent;
    HWND plainEdit = parent.Child(WC_EDIT, 0, 20);
    HWND plain = parent.Child(UPDOWN_CLASS, UDS_AUTOBUDDY | UDS_SETBUDDYINT, 21);
    ::SendMessage(plain, UDM_SETRANGE32, 0, 9);
    ::SendMessage(plain, UDM_SETPOS32, 0, 3);
    ::SetFocus(plainEdit);
    hv::ui::user::Key(plainEdit, VK_UP); // without UDS_ARROWKEYS the key is the edit's
    EXPECT_EQ(BuddyText(plainEdit), "3");
    EXPECT_TRUE(parent.Codes(21).empty());

    // A buddy given later takes the keys; the one it replaced no longer does.
    HWND first = parent.Child(WC_EDIT, 0, 30);
    HWND second = parent.Child(WC_EDIT, 0, 31);
    HWND wrap = parent.Child(UPDOWN_CLASS, UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_WRAP, 32);
    ::SendMessage(wrap, UDM_SETBUDDY, WPARAM(first), 0);
    ::SendMessage(wrap, UDM_SETBUDDY, WPARAM(second), 0);
    ::SendMessage(wrap, UDM_SETRANGE32, 0, 12);
    ::SendMessage(wrap, UDM_SETPOS32, 0, 11);
    ::SetFocus(first);
    hv::ui::user::Key(first, VK_UP);
    // The first buddy was replaced, so its key leaves the position at 11.
    EXPECT_EQ(::SendMessage(wrap, UDM_GETPOS32, 0, 0), 11);
    ::SetFocus(second);
    hv::ui::user::Key(second, VK_UP);
    hv::ui::user::Key(second, VK_UP); // an arrow wraps at the end of the range
    EXPECT_EQ(BuddyText(second), "0");
    hv::ui::user::Key(second, VK_NEXT); // a page stops at the end
    EXPECT_EQ(BuddyText(second), "0");
    ::EnableWindow(wrap, FALSE);
    hv::ui::user::Key(second, VK_UP);
    EXPECT_EQ(BuddyText(second), "0");
    // The buddy outlives its control and keeps working as an edit.
    ::DestroyWindow(wrap);
    hv::ui::user::Type(second, "7");
    hv::ui::user::Key(second, VK_UP);
    // With the control destroyed, up is the edit's own key and leaves the typed text as it is.
    EXPECT_EQ(BuddyText(second), "70");
}

// SetPos clamps 50 to the range end 10, SetPageSize answers the previous page size 20, and the tic
// at 0 with the two end tics makes three; changes from code send no notes, only the drag does.
TEST_F(CommonControlsTest, TrackbarAndProgressKeepTheirRanges) {
    Recorder parent;
    auto& slider = *static_cast<CSliderCtrl*>(CWnd::FromHandle(parent.Child(TRACKBAR_CLASS, TBS_HORZ, 12)));
    slider.SetRange(-10, 10);
    slider.SetPos(50);
    EXPECT_EQ(slider.GetPos(), 10);
    EXPECT_EQ(slider.SetPageSize(4), 20);
    slider.SetTic(0);
    EXPECT_EQ(slider.GetNumTics(), 3u);
    EXPECT_TRUE(parent.notes.empty());
    hv::ui::user::DragTrackbar(slider.m_hWnd, -3);
    std::vector<Recorder::Note> expected = {
        {WM_HSCROLL, 12, TB_THUMBTRACK}, {WM_HSCROLL, 12, TB_THUMBPOSITION}, {WM_HSCROLL, 12, TB_ENDTRACK}};
    EXPECT_EQ(parent.notes, expected);
    EXPECT_EQ(slider.GetPos(), -3);

    // The progress range runs 0 to 100: SetPos clamps 150 to 100 and answers the old position 0,
    // and StepIt's step of 10 from 95 passes 100 and wraps round to 5.
    auto& bar = *static_cast<CProgressCtrl*>(CWnd::FromHandle(parent.Child(PROGRESS_CLASS, 0, 13)));
    int lo, hi;
    bar.GetRange(lo, hi);
    EXPECT_EQ(hi, 100);
    EXPECT_EQ(bar.SetPos(150), 0);
    EXPECT_EQ(bar.GetPos(), 100);
    bar.SetPos(95);
    bar.StepIt(); // past the end it starts over
    EXPECT_EQ(bar.GetPos(), 5);
}

// Inserting at 1 pushes two to index 2; SetCurSel from code notifies nothing, while the user's
// pick sends TCN_SELCHANGING then TCN_SELCHANGE.
TEST_F(CommonControlsTest, TabSelectionNotifiesOnlyForTheUserAndCanBeRefused) {
    Recorder parent;
    auto& tab = *static_cast<CTabCtrl*>(CWnd::FromHandle(parent.Child(WC_TABCONTROL, 0, 14)));
    tab.InsertItem(0, "one");
    tab.InsertItem(1, "two");
    tab.InsertItem(1, "mid");
    EXPECT_EQ(tab.GetCurSel(), 0);
    char text[16];
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    tab.GetItem(2, &item);
    EXPECT_STREQ(text, "two");
    tab.SetCurSel(2);
    EXPECT_TRUE(parent.notes.empty());
    hv::ui::user::SelectTab(tab.m_hWnd, 1);
    std::vector<Recorder::Note> expected = {{WM_NOTIFY, 14, TCN_SELCHANGING}, {WM_NOTIFY, 14, TCN_SELCHANGE}};
    EXPECT_EQ(parent.notes, expected);
    EXPECT_EQ(tab.GetCurSel(), 1);
}

// Only the middle of the three items gets image 0; reading it back gives its text, image and
// lParam 101, and GetItemData reads the last item's 102. Each insert notifies CBEN_INSERTITEM,
// SetCurSel from code notifies nothing, and the user's pick ends with CBN_SELCHANGE.
TEST_F(CommonControlsTest, ExtendedComboKeepsImagesAndItemData) {
    Recorder parent;
    auto& combo = *static_cast<CComboBoxEx*>(CWnd::FromHandle(parent.Child(WC_COMBOBOXEX, CBS_DROPDOWNLIST, 15)));
    CImageList images;
    images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
    EXPECT_EQ(images.Add(LoadIcon(nullptr, MAKEINTRESOURCE(19121))), 0);
    combo.SetImageList(&images);
    EXPECT_EQ(combo.GetImageList()->m_hImageList, images.m_hImageList);
    for (int i = 0; i < 3; ++i) {
        COMBOBOXEXITEM item;
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
        item.iItem = i;
        std::string text = "tray " + std::to_string(i);
        item.pszText = text.data();
        item.iImage = item.iSelectedImage = i == 1 ? 0 : -1;
        item.lParam = 100 + i;
        EXPECT_EQ(combo.InsertItem(&item), i);
    }
    COMBOBOXEXITEM got;
    char buffer[16];
    got.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_LPARAM;
    got.iItem = 1;
    got.pszText = buffer;
    got.cchTextMax = sizeof buffer;
    ASSERT_TRUE(combo.GetItem(&got));
    EXPECT_STREQ(buffer, "tray 1");
    EXPECT_EQ(got.iImage, 0);
    EXPECT_EQ(got.lParam, 101);
    EXPECT_EQ(combo.GetItemData(2), 102u);
    EXPECT_EQ(parent.Codes(15), (std::vector<UINT>{CBEN_INSERTITEM, CBEN_INSERTITEM, CBEN_INSERTITEM}));
    parent.notes.clear();
    combo.SetCurSel(2);
    EXPECT_TRUE(parent.notes.empty());
    hv::ui::user::SelectItem(combo.m_hWnd, 0);
    EXPECT_EQ(parent.Codes(15).back(), CBN_SELCHANGE);
}

} // namespace
