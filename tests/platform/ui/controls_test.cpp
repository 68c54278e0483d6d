/*
 * Exercises the layer's combo box, list box, button, static and edit controls through MFC wrappers
 * and raw messages, each created as a child of a `Recorder` window. The `Recorder` keeps the
 * `WM_COMMAND` notifications it receives in `notes`, and `Codes(id)` filters them by control.
 * Programmatic changes send no notification, except `SetWindowText` on an edit. Simulated user
 * actions from `hv::ui::user` send the control's notification sequence; `Click` and `SelectItem`
 * return false on a disabled control. Searching, sorting, text limits and selections are checked
 * on double-byte text built with `Sjis`, where a character must never be split.
 */
#include "uitest.h"

#include <cstring>

namespace {

using ControlsTest = UiTest;
using hv::ui::user::Click;

TEST_F(ControlsTest, ComboSelectionNotifiesOnlyForTheUser) {
    Recorder parent;
    // `Child` creates the control under the recorder with id 7; `FromHandle` wraps the HWND so the
    // `CComboBox` calls reach it.
    CComboBox& combo = *static_cast<CComboBox*>(CWnd::FromHandle(parent.Child(WC_COMBOBOX, CBS_DROPDOWNLIST, 7)));
    for (const char* s : {"A4", "A3", "B5"})
        combo.AddString(s);
    combo.SetItemData(1, 33);

    EXPECT_EQ(combo.SetCurSel(1), 1);
    // A start of -1 searches from the first item, matching a prefix case-blind: b finds B5 at
    // index 2.
    EXPECT_EQ(combo.SelectString(-1, "b"), 2);
    // On a drop-down list, setting the text selects the item with that text, A4 at index 0.
    combo.SetWindowText("A4");
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_TRUE(parent.notes.empty()); // programmatic changes send nothing

    // A user pick sends focus, drop-down, confirm and close-up, then `CBN_SELCHANGE` because the
    // selection moved from 0 to 1.
    ASSERT_TRUE(hv::ui::user::SelectItem(combo.m_hWnd, 1));
    std::vector<UINT> expected = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE};
    EXPECT_EQ(parent.Codes(7), expected);
    EXPECT_EQ(combo.GetCurSel(), 1);
    // Item data set earlier stays with item 1 across the selection.
    EXPECT_EQ(combo.GetItemData(1), 33u);
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, "A3");

    parent.notes.clear();
    hv::ui::user::SelectItem(combo.m_hWnd, 1); // the same item again: no CBN_SELCHANGE
    expected = {CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP};
    EXPECT_EQ(parent.Codes(7), expected);

    combo.EnableWindow(FALSE);
    // A disabled combo cannot be picked from, so `SelectItem` returns false.
    EXPECT_FALSE(hv::ui::user::SelectItem(combo.m_hWnd, 0));
}

TEST_F(ControlsTest, FindAndSelectStringSearchAfterTheStartIndexAndWrap) {
    Recorder parent;
    CComboBox& combo = *static_cast<CComboBox*>(CWnd::FromHandle(parent.Child(WC_COMBOBOX, CBS_DROPDOWNLIST, 7)));
    CListBox& list = *static_cast<CListBox*>(CWnd::FromHandle(parent.Child(WC_LISTBOX, LBS_NOTIFY, 8)));
    for (const char* s : {"Tray 1", "tray 2", "Bypass", "TRAY 3", "Tray"}) {
        combo.AddString(s);
        list.AddString(s);
    }
    // `start` is the index searched after, -1 meaning from item 0; `prefix` and `exact` are the
    // expected `FindString` and `FindStringExact` results, -1 being `CB_ERR`/`LB_ERR`. Trace for
    // {0, "tray"}: the first prefix match after item 0 is "tray 2" at 1, and the only exact match
    // is "Tray" at 4.
    struct Case {
        int start;
        const char* key;
        int prefix;
        int exact;
    } cases[] = {
        {-1, "tray", 0, 4},     // from the first item
        {0, "tray", 1, 4},      // after item 0
        {3, "TRAY", 4, 4},      // after item 3
        {4, "tray 1", 0, 0},    // after the last item: wraps round
        {1, "tray 2", 1, 1},    // only the start item itself matches: found last
        {-1, "by", 2, -1},      // prefix only
        {-1, "Tray 9", -1, -1}, // nothing
        {7, "bypass", 2, 2},    // a start beyond the end counts from the first item
    };
    // Each case runs on the combo and the list box alike, so both controls must share the search
    // rules.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " after " + std::to_string(c.start));
        EXPECT_EQ(combo.FindString(c.start, c.key), c.prefix);
        EXPECT_EQ(list.FindString(c.start, c.key), c.prefix);
        EXPECT_EQ(combo.FindStringExact(c.start, c.key), c.exact);
        EXPECT_EQ(list.FindStringExact(c.start, c.key), c.exact);
    }
    combo.SetCurSel(2);
    EXPECT_EQ(combo.SelectString(0, "zzz"), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), 2); // a failed search keeps the selection
    // After item 3 the next prefix match for tray is Tray at 4; the list box gives the same result
    // and its selection moves there.
    EXPECT_EQ(combo.SelectString(3, "tray"), 4);
    EXPECT_EQ(list.SelectString(3, "tray"), 4);
    EXPECT_EQ(list.GetCurSel(), 4);
    // None of the searches or programmatic selections notified the parent.
    EXPECT_TRUE(parent.notes.empty());

    // A double-byte prefix never matches half a character.
    combo.ResetContent();
    combo.AddString(Sjis("表紙").c_str());
    EXPECT_EQ(combo.FindString(-1, Sjis("表").c_str()), 0);
    // The key is only the lead byte of 表, half of a double-byte character, so it must not match
    // the first byte of 表紙.
    EXPECT_EQ(combo.FindString(-1, std::string(Sjis("表"), 0, 1).c_str()), CB_ERR);
}

TEST_F(ControlsTest, ComboAndListItemsFollowInsertionsAndDeletions) {
    Recorder parent;
    CComboBox& combo =
        *static_cast<CComboBox*>(CWnd::FromHandle(parent.Child(WC_COMBOBOX, CBS_DROPDOWNLIST | CBS_SORT, 7)));
    // `CBS_SORT` orders case-blind, so after b, A, c the items are A, b, c.
    combo.AddString("b");
    combo.AddString("A");
    combo.AddString("c");
    CString t;
    combo.GetLBText(0, t);
    EXPECT_EQ(t, "A");
    combo.SetCurSel(2);
    // `InsertString` ignores the sort order; z goes to 0 and pushes the selected c from 2 to 3.
    EXPECT_EQ(combo.InsertString(0, "z"), 0); // insert keeps the position asked for
    EXPECT_EQ(combo.GetCurSel(), 3);
    // The list is z, A, b, c; deleting the selected item returns the 3 items left, clears the
    // selection and empties the edit text.
    EXPECT_EQ(combo.DeleteString(3), 3);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.GetWindowTextLength(), 0);
    // Index 9 lies past the end, so insert, text length and selection each give `CB_ERR`.
    EXPECT_EQ(combo.InsertString(9, "x"), CB_ERR);
    EXPECT_EQ(combo.GetLBTextLen(9), CB_ERR);
    EXPECT_EQ(combo.SetCurSel(9), CB_ERR);

    CListBox& list = *static_cast<CListBox*>(CWnd::FromHandle(parent.Child(WC_LISTBOX, LBS_NOTIFY, 8)));
    list.AddString("one");
    list.AddString("two");
    // A user click on a list box sends only `LBN_SETFOCUS` and `LBN_SELCHANGE`, with no drop-down
    // codes.
    ASSERT_TRUE(hv::ui::user::SelectItem(list.m_hWnd, 1));
    EXPECT_EQ(parent.Codes(8), (std::vector<UINT>{LBN_SETFOCUS, LBN_SELCHANGE}));
    EXPECT_EQ(list.GetCurSel(), 1);
}

TEST_F(ControlsTest, SortedListsPlaceEachTextAfterItsEqualsAndBeforeLargerOnes) {
    // The case-blind order of the double-byte set; equal texts stay in the order they came; a
    // list box and a combo box agree.
    Recorder parent;
    CListBox& list = *static_cast<CListBox*>(CWnd::FromHandle(parent.Child(WC_LISTBOX, LBS_SORT, 8)));
    CComboBox& combo =
        *static_cast<CComboBox*>(CWnd::FromHandle(parent.Child(WC_COMBOBOX, CBS_DROPDOWNLIST | CBS_SORT, 9)));
    // The expected order is not the arrival order: the empty text sorts first and the double-byte
    // text last. Equal texts keep arrival order, so a precedes A and B precedes b, and c10
    // precedes c2 because comparison is character by character.
    const std::vector<std::string> added = {"m", "B", "a", "b", "A", "", "z", Sjis("表"), "Ab", "c10", "c2", "M"};
    const std::vector<std::string> sorted = {"", "a", "A", "Ab", "B", "b", "c10", "c2", "m", "M", "z", Sjis("表")};
    for (const std::string& s : added) {
        list.AddString(s.c_str());
        combo.AddString(s.c_str());
    }
    std::vector<std::string> inList, inCombo;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString t;
        list.GetText(i, t);
        inList.emplace_back(t);
        combo.GetLBText(i, t);
        inCombo.emplace_back(t);
    }
    EXPECT_EQ(inList, sorted);
    EXPECT_EQ(inCombo, sorted);
    // A third b goes after "", a, A, Ab, B and b, at index 6.
    EXPECT_EQ(list.AddString("b"), 6);   // after both b
    EXPECT_EQ(list.AddString("0"), 1);   // after the empty text
    EXPECT_EQ(list.AddString("zz"), 13); // before the double-byte text

    // A long list fills in order.
    CListBox& names = *static_cast<CListBox*>(CWnd::FromHandle(parent.Child(WC_LISTBOX, LBS_SORT, 10)));
    // 7919 and 2000 share no factor, so (i * 7919) % 2000 visits each of 0 to 1999 once in
    // scattered order, giving 2000 distinct unsorted texts.
    for (int i = 0; i < 2000; ++i)
        names.AddString(("P" + std::to_string((i * 7919) % 2000)).c_str());
    CString prev, cur;
    names.GetText(0, prev);
    for (int i = 1; i < names.GetCount(); ++i) {
        names.GetText(i, cur);
        // Only neighbours are compared, case-blind and as text, so P10 sorting before P2 is
        // correct here.
        ASSERT_LE(prev.CompareNoCase(cur), 0) << i;
        prev = cur;
    }
    EXPECT_EQ(names.GetCount(), 2000);
}

TEST_F(ControlsTest, ButtonsChangeStateAndNotifyOnlyOnClicks) {
    Recorder parent;
    HWND push = parent.Child(WC_BUTTON, BS_PUSHBUTTON, 1);
    HWND check = parent.Child(WC_BUTTON, BS_AUTOCHECKBOX, 2);
    HWND tri = parent.Child(WC_BUTTON, BS_AUTO3STATE, 3);
    // `WS_GROUP` on r1 starts the group r1, r2, r3; `other` starts a second group that clicks in
    // the first leave alone.
    HWND r1 = parent.Child(WC_BUTTON, BS_AUTORADIOBUTTON | WS_GROUP, 4);
    HWND r2 = parent.Child(WC_BUTTON, BS_AUTORADIOBUTTON, 5);
    HWND r3 = parent.Child(WC_BUTTON, BS_AUTORADIOBUTTON, 6);
    HWND other = parent.Child(WC_BUTTON, BS_AUTORADIOBUTTON | WS_GROUP, 7);
    HWND group = parent.Child(WC_BUTTON, BS_GROUPBOX, 8);
    HWND manual = parent.Child(WC_BUTTON, BS_CHECKBOX, 9);

    // `BM_SETCHECK` changes state without `BN_CLICKED`.
    SendMessage(check, BM_SETCHECK, BST_CHECKED, 0);
    SendMessage(tri, BM_SETCHECK, BST_INDETERMINATE, 0);
    SendMessage(other, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_TRUE(parent.notes.empty());

    Click(push);
    Click(check);
    Click(tri);
    Click(r1);
    Click(r3);
    // The group box is clicked as well, but the expected list has nothing from id 8.
    Click(group);
    Click(manual);
    std::vector<Recorder::Note> expected = {{WM_COMMAND, 1, BN_CLICKED}, {WM_COMMAND, 2, BN_CLICKED},
                                            {WM_COMMAND, 3, BN_CLICKED}, {WM_COMMAND, 4, BN_CLICKED},
                                            {WM_COMMAND, 6, BN_CLICKED}, {WM_COMMAND, 9, BN_CLICKED}};
    EXPECT_EQ(parent.notes, expected);
    EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessage(tri, BM_GETCHECK, 0, 0), BST_UNCHECKED); // indeterminate -> unchecked
    // An auto three-state box cycles unchecked, checked, indeterminate, as the clicks from here
    // show.
    Click(tri);
    EXPECT_EQ(SendMessage(tri, BM_GETCHECK, 0, 0), BST_CHECKED);
    Click(tri);
    EXPECT_EQ(SendMessage(tri, BM_GETCHECK, 0, 0), BST_INDETERMINATE);
    // Clicking r3 after r1 unchecked r1; r2 was never checked.
    EXPECT_EQ(SendMessage(r1, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessage(r2, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessage(r3, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessage(other, BM_GETCHECK, 0, 0), BST_CHECKED);    // another group
    EXPECT_EQ(SendMessage(manual, BM_GETCHECK, 0, 0), BST_UNCHECKED); // the owner checks it
    SendMessage(manual, BM_SETCHECK, BST_INDETERMINATE, 0);
    EXPECT_EQ(SendMessage(manual, BM_GETCHECK, 0, 0), BST_CHECKED); // two-state box

    parent.notes.clear();
    // On a disabled button `Click` returns false, and even a direct `BM_CLICK` sends no
    // notification.
    EnableWindow(push, FALSE);
    EXPECT_FALSE(Click(push));
    SendMessage(push, BM_CLICK, 0, 0);
    EXPECT_TRUE(parent.notes.empty());
}

TEST_F(ControlsTest, StaticNotifiesClicksOnlyWithSsNotify) {
    Recorder parent;
    HWND plain = parent.Child(WC_STATIC, SS_LEFT, 1, "label");
    HWND notify = parent.Child(WC_STATIC, SS_LEFT | SS_NOTIFY, 2, "link");
    Click(plain);
    Click(notify);
    EXPECT_EQ(parent.notes, (std::vector<Recorder::Note>{{WM_COMMAND, 2, STN_CLICKED}}));
    // The same static takes an icon; `IconResourceId` gives back the id the icon was loaded with.
    CStatic& icon = *static_cast<CStatic*>(CWnd::FromHandle(plain));
    HICON h = LoadIcon(nullptr, MAKEINTRESOURCE(528));
    icon.SetIcon(h);
    EXPECT_EQ(icon.GetIcon(), h);
    EXPECT_EQ(hv::ui::IconResourceId(h), 528u);
}

TEST_F(ControlsTest, EditLimitCountsCp932BytesAndNeverSplitsACharacter) {
    Recorder parent;
    CEdit& edit = *static_cast<CEdit*>(CWnd::FromHandle(parent.Child(WC_EDIT, ES_AUTOHSCROLL, 5)));
    // The limit counts bytes of the double-byte text, not characters.
    edit.LimitText(10);
    EXPECT_EQ(edit.GetLimitText(), 10u);

    hv::ui::user::Type(edit.m_hWnd, Sjis("あいうえおか")); // 12 bytes offered, 10 fit
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(Utf8(text), "あいうえお");
    // Typed text marks the edit modified.
    EXPECT_TRUE(edit.GetModify());

    hv::ui::user::ReplaceText(edit.m_hWnd, "abcdefghi"); // 9 bytes
    hv::ui::user::Type(edit.m_hWnd, Sjis("表"));         // a two-byte character does not fit
    // The one byte still free takes j, making ten.
    hv::ui::user::Type(edit.m_hWnd, "j");
    edit.GetWindowText(text);
    EXPECT_EQ(text, "abcdefghij");

    // A paste is cut to the room left, before a character that would be split.
    hv::ui::user::ReplaceText(edit.m_hWnd, "abcdefg");
    // Seven bytes used leave three: x takes one and あ two, so い is dropped whole; the cut sends
    // `EN_MAXTEXT`.
    hv::ui::user::Paste(edit.m_hWnd, Sjis("xあい"));
    edit.GetWindowText(text);
    EXPECT_EQ(Utf8(text), "abcdefgxあ");
    auto codes = parent.Codes(5);
    EXPECT_NE(std::find(codes.begin(), codes.end(), EN_MAXTEXT), codes.end());

    // SetWindowText is not limited, sends EN_UPDATE and EN_CHANGE, and clears the modify flag.
    parent.notes.clear();
    // 13 bytes, past the limit of 10.
    edit.SetWindowText("0123456789ABC");
    EXPECT_EQ(edit.GetWindowTextLength(), 13);
    EXPECT_FALSE(edit.GetModify());
    EXPECT_EQ(parent.Codes(5), (std::vector<UINT>{EN_UPDATE, EN_CHANGE}));
}

TEST_F(ControlsTest, EditSelectionReplaceAndStyles) {
    Recorder parent;
    CEdit& edit = *static_cast<CEdit*>(CWnd::FromHandle(parent.Child(WC_EDIT, 0, 5)));
    edit.SetWindowText(Sjis("ab漢字cd").c_str());
    // Trace: a and b are bytes 0 and 1, 漢 bytes 2-3, 字 bytes 4-5, so 3 moves to 2 and 5 moves to
    // 4, selecting only 漢.
    edit.SetSel(3, 5); // inside a character: moves to its start
    int s = 0, e = 0;
    edit.GetSel(s, e);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(e, 4);
    // With TRUE the replacement can be undone, which `Undo` then does.
    edit.ReplaceSel("XY", TRUE);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(Utf8(text), "abXY字cd");
    EXPECT_TRUE(edit.CanUndo());
    edit.Undo();
    edit.GetWindowText(text);
    EXPECT_EQ(Utf8(text), "ab漢字cd");

    // `beeps` counts typed characters the edit refused: `ES_NUMBER` refuses only a, `ES_READONLY`
    // all three.
    struct Case {
        DWORD style;
        const char* typed;
        const char* result;
        int beeps;
    } cases[] = {
        {ES_NUMBER, "1a2", "12", 1},
        {ES_READONLY, "abc", "", 3},
        {ES_UPPERCASE, "abc", "ABC", 0},
        {ES_PASSWORD, "pw", "pw", 0},
    };
    // Ids start at 21, so the fourth case, `ES_PASSWORD`, gets id 24, which the password-character
    // check below reads.
    int id = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        HWND h = parent.Child(WC_EDIT, c.style, ++id);
        int before = ui.Beeps();
        hv::ui::user::Type(h, c.typed);
        char buffer[32];
        GetWindowText(h, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.result);
        EXPECT_EQ(ui.Beeps() - before, c.beeps);
    }
    EXPECT_EQ(SendMessage(GetDlgItem(parent.hwnd, 24), EM_GETPASSWORDCHAR, 0, 0), '*');
}

} // namespace

namespace {

TEST_F(ControlsTest, ClipboardTextTravelsBetweenEditsAndTheClipboardFunctions) {
    Recorder parent;
    CEdit& edit = *static_cast<CEdit*>(CWnd::FromHandle(parent.Child(WC_EDIT, 0, 5)));
    edit.SetWindowText(Sjis("複写").c_str());
    // Start 0 and end -1 select all the text for `Copy`.
    edit.SetSel(0, -1);
    edit.Copy();
    ASSERT_TRUE(OpenClipboard(edit.m_hWnd));
    ASSERT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    // The clipboard holds the text as `CF_TEXT` in the edit's double-byte form; `Utf8` converts it
    // for comparison.
    HANDLE h = GetClipboardData(CF_TEXT);
    EXPECT_EQ(Utf8(CString(static_cast<const char*>(GlobalLock(h)))), "複写");
    GlobalUnlock(h);
    EmptyClipboard();
    // Four bytes: new and its terminating zero.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
    std::memcpy(GlobalLock(block), "new", 4);
    GlobalUnlock(block);
    // After `SetClipboardData` the clipboard owns the block, so it is not freed here.
    SetClipboardData(CF_TEXT, block);
    // The clipboard is closed before the edit pastes from it.
    CloseClipboard();
    edit.SetSel(0, -1);
    edit.Paste();
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "new");
}

} // namespace
