// The keyboard, the mouse and the clipboard as a user works an edit, a dialog and the other
// controls, through the window layer's one input path (the scripted driver's user).

#include "keycases.h"
#include "uitest.h"

#include <functional>
#include <string>

namespace {

using KeyboardTest = UiTest;
namespace user = hv::ui::user;

// Reads into a 256-byte buffer, so a longer text comes back cut to 255 bytes; the bytes are the
// CP932 the ANSI window holds.
std::string TextOf(HWND hwnd) {
    char buffer[256] = {};
    GetWindowText(hwnd, buffer, sizeof buffer);
    return buffer;
}

// EM_GETSEL fills both offsets through the pointers. They count bytes, so a double-byte character
// spans two, as in the click test where offset 5 starts the second kanji.
std::pair<int, int> SelOf(HWND edit) {
    DWORD s = 0, e = 0;
    SendMessage(edit, EM_GETSEL, WPARAM(&s), LPARAM(&e));
    return {int(s), int(e)};
}

POINT PosOf(HWND edit, int pos) {
    LRESULT p = SendMessage(edit, EM_POSFROMCHAR, WPARAM(pos), 0);
    // Each half is cast to short so that a character scrolled out at the left reports a negative
    // x, not a large positive one; the scrolling test relies on that sign.
    return POINT{short(LOWORD(p)), short(HIWORD(p))};
}

// A window that keeps the characters it receives.
struct CharSink {
    // Bytes in arrival order; a double-byte character adds its lead and trail byte as two
    // WM_CHARs.
    std::string chars;
    HWND hwnd = nullptr;
    // Finds its CharSink through GWLP_USERDATA and keeps only the low byte of each WM_CHAR; every
    // message still goes on to DefWindowProc.
    static LRESULT Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
        if (m == WM_CHAR)
            reinterpret_cast<CharSink*>(GetWindowLongPtr(h, GWLP_USERDATA))->chars += char(w);
        return DefWindowProc(h, m, w, l);
    }
    // Stores this in GWLP_USERDATA for Proc, so the CharSink must stay where it is while its
    // window gets messages; the focus sends keys its way.
    CharSink() {
        WNDCLASS wc;
        wc.lpfnWndProc = &Proc;
        wc.lpszClassName = "TestCharSink";
        RegisterClass(&wc);
        hwnd = CreateWindowEx(0, "TestCharSink", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                              nullptr);
        SetWindowLongPtr(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetFocus(hwnd);
    }
};

// Each row presses a key with its modifiers and compares what reached the sink. A row with a
// character plays a desktop layout, such as Shift+2 giving a double quote instead of "@". Control
// still turns 'C' into 0x03.
TEST_F(KeyboardTest, TranslateMessageGivesTheCharacterOfAKeyAsAUsKeyboardOrTheDesktopHasIt) {
    CharSink sink;
    struct Case {
        int vk;
        bool control, shift;
        const char* character; // what the desktop's layout says, nullptr: the layer's layout
        const char* chars;
    } cases[] = {
        {'A', false, false, nullptr, "a"},
        {'A', false, true, nullptr, "A"},
        {'A', true, false, nullptr, "\x01"},
        {'2', false, true, nullptr, "@"},
        {VK_OEM_2, false, true, nullptr, "?"},
        {VK_RETURN, false, false, nullptr, "\r"},
        {VK_RETURN, true, false, nullptr, "\n"}, // Ctrl+Return
        {VK_BACK, false, false, nullptr, "\b"},
        {VK_LEFT, false, false, nullptr, ""},
        {VK_NUMPAD0 + 7, false, false, nullptr, "7"},
        {'2', false, true, "\"", "\""},            // a keyboard whose Shift+2 is a double quote
        {'C', true, false, "c", "\x03"},           // Control makes the control character whatever the layout
        {VK_PACKET, false, false, "\xB1", "\xB1"}, // a half-width katakana from the keyboard
        {VK_PACKET, false, false, nullptr, ""},
    };
    for (const Case& c : cases) {
        // Names the row by the key's byte and its number, since keys such as VK_LEFT have no
        // printable character.
        SCOPED_TRACE(std::string(1, char(c.vk)) + " " + std::to_string(c.vk));
        // Cleared per row so each expectation sees only that key's characters.
        sink.chars.clear();
        // Modifiers go down before the key and come up after it, in reverse order, so the key sees
        // them held and the next row starts with none.
        if (c.control)
            user::KeyDown(sink.hwnd, VK_CONTROL);
        if (c.shift)
            user::KeyDown(sink.hwnd, VK_SHIFT);
        // Passes the row's desktop character, or an empty string when the row leaves the character
        // to the layer's layout.
        user::KeyDown(sink.hwnd, c.vk, c.character ? c.character : "");
        user::KeyUp(sink.hwnd, c.vk);
        if (c.shift)
            user::KeyUp(sink.hwnd, VK_SHIFT);
        if (c.control)
            user::KeyUp(sink.hwnd, VK_CONTROL);
        EXPECT_EQ(sink.chars, c.chars);
    }
    // A double-byte character from the input method reaches an ANSI window as lead and trail byte.
    sink.chars.clear();
    // Sjis gives the CP932 bytes, so the sink must hold the lead byte, then the trail byte.
    user::InputMethodText(sink.hwnd, "表");
    EXPECT_EQ(sink.chars, Sjis("表"));
}

// The table of keycases.h through the scripted driver; the presenter's tests play the same table
// through Qt and must end alike.
TEST_F(KeyboardTest, KeySequencesLeaveTheEditAsAUserExpects) {
    // Every case below runs inside this one dialog's modal loop.
    CDialog dialog;
    dialog.InitModalIndirect(&keycases::kDialog);
    // The script runs when dialog 610 appears during DoModal; it plays all cases on the live
    // edits, then ends the dialog.
    ui.OnDialog(keycases::kDialog.id, [&](hv::ui::ScriptedWindow& w) {
        for (const keycases::Case& c : keycases::Cases()) {
            SCOPED_TRACE(c.name);
            HWND edit = w.Item(c.edit);
            SendMessage(edit, EM_LIMITTEXT, keycases::kLimit, 0);
            // The table's start text is UTF-8; the ANSI edit takes its CP932 bytes.
            SetWindowText(edit, Sjis(c.start).c_str());
            w.Focus(c.edit);
            // Set after focusing, so each case starts from its own selection whatever taking the
            // focus did to it.
            SendMessage(edit, EM_SETSEL, WPARAM(c.selStart), LPARAM(c.selEnd));
            // Beeps add up over the whole test, so each case compares the difference from here.
            int beeps = ui.Beeps();
            for (const keycases::Step& step : c.steps) {
                if (step.text)
                    w.Type(c.edit, step.text);
                else
                    w.Key(step.vk, step.control, step.shift);
            }
            // Converted back to UTF-8 to compare with the table.
            EXPECT_EQ(cp932::ToUtf8(TextOf(edit)), c.text);
            EXPECT_EQ(SelOf(edit), std::make_pair(c.resultStart, c.resultEnd));
            EXPECT_EQ(ui.Beeps() - beeps, c.beeps);
        }
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Fails if a script registered with OnDialog was never used.
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST_F(KeyboardTest, ALeadByteWithoutItsTrailByteDoesNotSwallowTheNextKeystroke) {
    Recorder parent;
    HWND edit = parent.Child(WC_EDIT, ES_AUTOHSCROLL, 5);
    SetFocus(edit);
    // Symptom: a stray lead byte took the next typed letter as its trail byte and both were lost.
    SendMessage(edit, WM_CHAR, 0x82, 1);
    user::Key(edit, 'A');
    // The stray byte is dropped with a beep and the letter survives: text "a", one beep.
    EXPECT_EQ(TextOf(edit), "a");
    EXPECT_EQ(ui.Beeps(), 1);
    // A byte that cannot be a trail byte stands alone.
    SendMessage(edit, WM_CHAR, 0x82, 1);
    SendMessage(edit, WM_CHAR, ' ', 1);
    // A space cannot be a trail byte, so the lead byte is dropped again with a second beep and the
    // space kept.
    EXPECT_EQ(TextOf(edit), "a ");
    EXPECT_EQ(ui.Beeps(), 2);
}

TEST_F(KeyboardTest, OnlyTheUsersEditsNotifyAndTheCaretMovesSilently) {
    Recorder parent;
    HWND edit = parent.Child(WC_EDIT, ES_AUTOHSCROLL, 5, "abc");
    // Notes from creating and filling the child are cleared, so only the user's actions count.
    parent.notes.clear();
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, 2);
    // Shift+End, Left and Ctrl+A move the caret or the selection only; the sole code expected from
    // them is EN_SETFOCUS from SetFocus.
    user::Key(edit, VK_END, false, true);
    user::Key(edit, VK_LEFT);
    user::Key(edit, 'A', true); // Ctrl+A selects, changes nothing
    EXPECT_EQ(parent.Codes(5), (std::vector<UINT>{EN_SETFOCUS}));
    // Ctrl+A left all of "abc" selected, so the unshifted X key replaces it with "x" and sends
    // EN_UPDATE before EN_CHANGE.
    user::Key(edit, 'X');
    EXPECT_EQ(parent.Codes(5), (std::vector<UINT>{EN_SETFOCUS, EN_UPDATE, EN_CHANGE}));
    EXPECT_EQ(TextOf(edit), "x");
}

TEST_F(KeyboardTest, AClickPlacesTheCaretShiftClickSelectsADoubleClickTakesAWord) {
    Recorder parent;
    HWND edit = parent.Child(WC_EDIT, ES_AUTOHSCROLL, 5);
    SetWindowText(edit, Sjis("ab 漢字 cd").c_str());
    // Symptom: a click into an edit selected its whole text instead of placing the caret.
    ASSERT_TRUE(user::MouseDown(edit, PosOf(edit, 1)));
    user::MouseUp(edit, PosOf(edit, 1));
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(SelOf(edit), std::make_pair(1, 1));
    // In CP932, "ab 漢字 cd" has a at 0, b at 1, a space at 2, 漢 at 3–4, 字 at 5–6 and a space at 7;
    // offset 5 is where 字 begins.
    POINT inside = PosOf(edit, 5);
    inside.x += 3; // left half of the second double-byte character: before it
    // Shift extends the selection from the caret at 1 to the hit offset 5.
    user::MouseDown(edit, inside, MK_SHIFT);
    user::MouseUp(edit, inside, MK_SHIFT);
    EXPECT_EQ(SelOf(edit), std::make_pair(1, 5));
    // A drag selects from the press to where the mouse is.
    user::MouseDown(edit, PosOf(edit, 0));
    // The move goes to whichever window took capture on the press; capture must be gone after the
    // release.
    SendMessage(GetCapture(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(PosOf(edit, 2).x, PosOf(edit, 2).y));
    user::MouseUp(edit, PosOf(edit, 2));
    EXPECT_EQ(SelOf(edit), std::make_pair(0, 2));
    EXPECT_EQ(GetCapture(), nullptr);
    // Double-clicking inside 漢 selects both kanji, bytes 3 up to 7, without the spaces around
    // them.
    user::MouseDoubleClick(edit, PosOf(edit, 4));
    EXPECT_EQ(SelOf(edit), std::make_pair(3, 7));
}

TEST_F(KeyboardTest, ASingleLineEditScrollsSoThatTheCaretStaysInside) {
    Recorder parent;
    HWND edit = parent.Child(WC_EDIT, ES_AUTOHSCROLL | WS_BORDER, 5); // 100 pixels wide
    SetFocus(edit);
    // Forty digits, wider than the edit, so it must scroll to keep the caret at offset 40 visible.
    user::Type(edit, "0123456789012345678901234567890123456789");
    RECT client;
    GetClientRect(edit, &client);
    // Symptom: long text was cut at the right edge with the caret out of sight.
    POINT caret = PosOf(edit, 40);
    EXPECT_GE(caret.x, 0);
    EXPECT_LT(caret.x, client.right);
    EXPECT_LT(PosOf(edit, 0).x, 0); // the start is scrolled out at the left
    user::Key(edit, VK_HOME);
    // Home scrolls back, so the first character is at x 2 again, as in the unscrolled edit.
    EXPECT_EQ(PosOf(edit, 0).x, 2);
    // A click hits the character shown under it, scrolled or not.
    user::Key(edit, VK_END);
    POINT at = PosOf(edit, 38);
    // One pixel right of and two below the top-left of character 38 lies inside it, so the caret
    // lands at 38 despite the scroll.
    user::MouseDown(edit, POINT{at.x + 1, at.y + 2});
    user::MouseUp(edit, POINT{at.x + 1, at.y + 2});
    EXPECT_EQ(SelOf(edit), std::make_pair(38, 38));
}

// A dialog of the controls whose keys the dialog manager shares with them.
const hv::DialogTemplate kKeysDialog = {611,
                                        "キー",
                                        DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                        0,
                                        0,
                                        200,
                                        100,
                                        "MS UI Gothic",
                                        9,
                                        {{101, WC_EDIT, "name", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 7, 100, 12},
                                         {102, WC_EDIT, "note", ES_MULTILINE | WS_BORDER | WS_TABSTOP, 7, 24, 100, 30},
                                         {103, WC_BUTTON, "強調", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 60, 60, 10},
                                         {104, WC_BUTTON, "適用", BS_PUSHBUTTON | WS_TABSTOP, 7, 75, 50, 14},
                                         {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 140, 7, 50, 14},
                                         {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 140, 24, 50, 14}}};

// Built from dialog 611; the message map sends each click of button 104 to OnApply, which counts
// it in applied.
class CKeysDlg : public CDialog {
public:
    CKeysDlg() { InitModalIndirect(&kKeysDialog); }
    void OnApply() { ++applied; }
    int applied = 0;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CKeysDlg, CDialog)
ON_BN_CLICKED(104, &CKeysDlg::OnApply)
END_MESSAGE_MAP()

TEST_F(KeyboardTest, TabSpaceReturnAndEscapeInADialog) {
    struct Case {
        const char* name;
        std::function<void(hv::ui::ScriptedWindow&)> act;
        INT_PTR result;
        // Read only if the dialog window still exists after act; otherwise note stays empty and
        // check stays -1.
        const char* note; // the multi-line edit's text afterwards
        int check;
        int applied;
    } cases[] = {
        {"Tab leaves a multi-line edit, Shift+Tab comes back",
         [](hv::ui::ScriptedWindow& w) {
             // One Tab from the starting focus reaches the note edit and selects all four bytes of
             // "note".
             w.Key(VK_TAB);
             EXPECT_EQ(GetFocus(), w.Item(102));
             EXPECT_EQ(SelOf(w.Item(102)), std::make_pair(0, 4)); // reached by Tab: all selected
             w.Key(VK_TAB);
             EXPECT_EQ(GetFocus(), w.Item(103));
             w.Key(VK_TAB, false, true);
             EXPECT_EQ(GetFocus(), w.Item(102));
             w.Escape();
         },
         IDCANCEL, "note", BST_UNCHECKED, 0},
        {"Return in a multi-line edit without ES_WANTRETURN presses the default button",
         [](hv::ui::ScriptedWindow& w) {
             w.Focus(102);
             // This note edit lacks ES_WANTRETURN, so Return goes to the default button OK and the
             // text stays "note".
             w.Key(VK_RETURN);
         },
         IDOK, "note", BST_UNCHECKED, 0},
        {"Control+Return and Control+Tab put a line break and a tab into it",
         [](hv::ui::ScriptedWindow& w) {
             w.Focus(102);
             w.Key(VK_END);
             // After End, the line break and the tab land after "note", and the focus stays in the
             // edit.
             w.Key(VK_RETURN, true);
             w.Key(VK_TAB, true);
             EXPECT_EQ(GetFocus(), w.Item(102));
             w.Click(IDOK);
         },
         IDOK, "note\r\n\t", BST_UNCHECKED, 0},
        {"Space toggles the focused check box and presses the focused button",
         [](hv::ui::ScriptedWindow& w) {
             w.Focus(103);
             w.Key(VK_SPACE);
             w.Key(VK_TAB);
             EXPECT_EQ(GetFocus(), w.Item(104));
             // The first Space checked 103; these two Spaces on 104 call OnApply twice.
             w.Key(VK_SPACE);
             w.Key(VK_SPACE);
             w.Escape();
         },
         IDCANCEL, "note", BST_CHECKED, 2},
        {"Return on a focused push button presses it, not the default button",
         [](hv::ui::ScriptedWindow& w) {
             w.Focus(104);
             // Return presses 104 once and leaves the dialog open, so Escape ends it with
             // IDCANCEL.
             w.Enter();
             w.Escape();
         },
         IDCANCEL, "note", BST_UNCHECKED, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog per case, so applied starts at zero each time.
        CKeysDlg dlg;
        std::string note;
        int check = -1;
        ui.OnDialog(611, [&](hv::ui::ScriptedWindow& w) {
            c.act(w);
            if (IsWindow(w.Handle())) {
                note = TextOf(w.Item(102));
                check = w.Check(103);
            }
        });
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(note, c.note);
        EXPECT_EQ(check, c.check);
        EXPECT_EQ(dlg.applied, c.applied);
    }
    // One script per case was registered; each must have run.
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST_F(KeyboardTest, AnEditableComboBoxTypesOverItsSelectionAndArrowsPickItems) {
    Recorder parent;
    // Without CBS_SORT the items keep their order: A4 at 0, A3 at 1, B5 at 2.
    HWND combo = parent.Child(WC_COMBOBOX, CBS_DROPDOWN, 7);
    for (const char* s : {"A4", "A3", "B5"})
        SendMessage(combo, CB_ADDSTRING, 0, LPARAM(s));
    SendMessage(combo, CB_LIMITTEXT, 4, 0);
    SendMessage(combo, CB_SETCURSEL, 1, 0);
    SetFocus(combo);
    parent.notes.clear();
    SendMessage(combo, CB_SETEDITSEL, 0, MAKELPARAM(1, 2));
    user::Type(combo, "x"); // replaces the selected "3"
    EXPECT_EQ(TextOf(combo), "Ax");
    // "Ax" plus "yz" is four bytes; '!' would make five, so it is refused with the test's first
    // beep.
    user::Type(combo, "yz!"); // the limit takes two, refuses the third
    EXPECT_EQ(TextOf(combo), "Axyz");
    EXPECT_EQ(ui.Beeps(), 1);
    user::Key(combo, VK_HOME);
    user::Key(combo, VK_DELETE);
    EXPECT_EQ(TextOf(combo), "xyz");
    parent.notes.clear();
    // The current item is still index 1 after the edits, so Down picks index 2 and its text,
    // offsets 0 to 2, comes up selected.
    user::Key(combo, VK_DOWN); // picks the next item: B5
    EXPECT_EQ(TextOf(combo), "B5");
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(LOWORD(SendMessage(combo, CB_GETEDITSEL, 0, 0)), 0); // its text selected
    EXPECT_EQ(HIWORD(SendMessage(combo, CB_GETEDITSEL, 0, 0)), 2);
    user::Key(combo, VK_DOWN); // the last item: no change, no notification
    // Only the first Down changed the selection, so exactly one CBN_SELCHANGE.
    EXPECT_EQ(parent.Codes(7), (std::vector<UINT>{CBN_SELCHANGE}));

    // The drop-down list of a presenter: opened, then closed with or without a pick.
    parent.notes.clear();
    ASSERT_TRUE(user::OpenDropDown(combo));
    EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    // -1 closes with no pick and returns false, sending SELENDCANCEL then CLOSEUP; picking 0 adds
    // a SELCHANGE, since the selection moves from 2 to 0.
    EXPECT_FALSE(user::CloseDropDown(combo, -1));
    ASSERT_TRUE(user::OpenDropDown(combo));
    EXPECT_TRUE(user::CloseDropDown(combo, 0));
    EXPECT_EQ(parent.Codes(7), (std::vector<UINT>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_DROPDOWN,
                                                  CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(TextOf(combo), "A4");
}

TEST_F(KeyboardTest, ADropDownListTakesUpDownAndTheFirstLetter) {
    Recorder parent;
    // Unsorted: Tray 1 at 0, Tray 2 at 1, Bypass at 2.
    HWND combo = parent.Child(WC_COMBOBOX, CBS_DROPDOWNLIST, 7);
    for (const char* s : {"Tray 1", "Tray 2", "Bypass"})
        SendMessage(combo, CB_ADDSTRING, 0, LPARAM(s));
    SetFocus(combo);
    parent.notes.clear();
    // Down, the letter b (to Bypass) and Home (back to 0) each change the selection, giving three
    // CBN_SELCHANGE.
    user::Key(combo, VK_DOWN);
    user::Type(combo, "b");
    user::Key(combo, VK_HOME);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(parent.Codes(7), (std::vector<UINT>{CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELCHANGE}));
}

TEST_F(KeyboardTest, ShiftArrowsExtendAListViewsSelectionAndTheWheelScrollsAListBox) {
    Recorder parent;
    CListCtrl& list =
        *static_cast<CListCtrl*>(CWnd::FromHandle(parent.Child(WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS, 8)));
    list.InsertColumn(0, "name", LVCFMT_LEFT, 80);
    for (int i = 0; i < 5; ++i)
        list.InsertItem(i, std::to_string(i).c_str());
    // Anchor on row 1: two Shift+Down reach rows 1 to 3, and Shift+Up shrinks that to rows 1 and
    // 2.
    ASSERT_TRUE(user::SelectItem(list.m_hWnd, 1));
    user::Key(list.m_hWnd, VK_DOWN, false, true);
    user::Key(list.m_hWnd, VK_DOWN, false, true);
    EXPECT_EQ(list.GetSelectedCount(), 3u);
    user::Key(list.m_hWnd, VK_UP, false, true);
    EXPECT_EQ(list.GetSelectedCount(), 2u);
    EXPECT_TRUE(list.GetItemState(1, LVIS_SELECTED) && list.GetItemState(2, LVIS_SELECTED));
    user::Key(list.m_hWnd, VK_DOWN); // without Shift: one row again
    EXPECT_EQ(list.GetSelectedCount(), 1u);

    HWND box = parent.Child(WC_LISTBOX, LBS_NOTIFY, 9);
    for (int i = 0; i < 20; ++i)
        SendMessage(box, LB_ADDSTRING, 0, LPARAM(std::to_string(i).c_str()));
    // The signed delta sits in the high word of wParam; one notch down moves the top index from 0
    // to 3, three lines per notch.
    SendMessage(box, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(-WHEEL_DELTA))), 0);
    EXPECT_EQ(SendMessage(box, LB_GETTOPINDEX, 0, 0), 3);
    // Two notches up would go to -3; the top index stops at 0.
    SendMessage(box, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(2 * WHEEL_DELTA))), 0);
    EXPECT_EQ(SendMessage(box, LB_GETTOPINDEX, 0, 0), 0);
}

// A resizable window that keeps a minimum size.
class CSizedWnd : public CWnd {
public:
    // Sizing below 300 by 200 is held at this minimum; the resize test expects the width of 300
    // from here.
    void OnGetMinMaxInfo(MINMAXINFO* info) { info->ptMinTrackSize = POINT{300, 200}; }
    void OnMove(int x, int y) { moves.push_back(POINT{x, y}); }
    void OnSize(UINT, int cx, int cy) { sizes.push_back(SIZE{cx, cy}); }
    // What WM_MOVE and WM_SIZE carried, in arrival order, for comparison with the window's
    // rectangles.
    std::vector<POINT> moves;
    std::vector<SIZE> sizes;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CSizedWnd, CWnd)
ON_WM_GETMINMAXINFO()
ON_WM_MOVE()
ON_WM_SIZE()
END_MESSAGE_MAP()

TEST_F(KeyboardTest, AUsersMoveAndResizeReachTheWindowWithinItsLimits) {
    CSizedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "AfxWnd", "sized", WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE, 10, 10, 400, 300,
                             nullptr, nullptr));
    ASSERT_TRUE(user::MoveWindowTo(wnd.m_hWnd, POINT{50, 60}));
    CRect r;
    wnd.GetWindowRect(&r);
    EXPECT_EQ(r.TopLeft(), CPoint(50, 60));
    POINT client{0, 0};
    wnd.ClientToScreen(&client);
    // One user move gives exactly one WM_MOVE.
    ASSERT_EQ(wnd.moves.size(), 1u);
    EXPECT_EQ(wnd.moves[0].x, client.x); // WM_MOVE carries the client area's origin
    EXPECT_EQ(wnd.moves[0].y, client.y);
    // 100 is below the 300 minimum while 500 is above 200, so the window should end 300 wide and
    // 500 high.
    ASSERT_TRUE(user::ResizeWindow(wnd.m_hWnd, SIZE{100, 500}));
    wnd.GetWindowRect(&r);
    EXPECT_EQ(r.Width(), 300); // kept to the window's minimum
    EXPECT_EQ(r.Height(), 500);
    CRect c;
    wnd.GetClientRect(&c);
    ASSERT_FALSE(wnd.sizes.empty());
    // The last WM_SIZE carries the client width, not the outer window width.
    EXPECT_EQ(wnd.sizes.back().cx, c.Width());

    CWnd fixed;
    ASSERT_TRUE(
        fixed.CreateEx(0, "AfxWnd", "fixed", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    // Without WS_THICKFRAME the window has no sizing frame, so ResizeWindow reports false.
    EXPECT_FALSE(user::ResizeWindow(fixed.m_hWnd, SIZE{300, 300})); // no sizing frame
}

TEST_F(KeyboardTest, DialogsCentreOnTheWorkAreaOfTheScreenThePresenterReports) {
    // The work area starts 30 below the screen's top and is 770 high.
    RECT screen{0, 0, 1280, 800}, work{0, 30, 1280, 800};
    hv::ui::SetScreen(screen, work);
    // A copy with DS_CENTER, so keycases::kDialog stays unchanged; OnDialog still keys on its id
    // 610.
    hv::DialogTemplate centred = keycases::kDialog;
    centred.style |= DS_CENTER;
    CDialog dlg;
    dlg.InitModalIndirect(&centred);
    CRect r;
    ui.OnDialog(keycases::kDialog.id, [&](hv::ui::ScriptedWindow& w) {
        GetWindowRect(w.Handle(), &r);
        w.Escape();
    });
    dlg.DoModal();
    // The usual screen is put back before the checks; the metric confirms the restore took effect.
    hv::ui::SetScreen(RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040});
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    // For a 400 by 200 dialog, left is (1280 - 400) / 2 = 440 and top is 30 + (770 - 200) / 2 =
    // 315.
    EXPECT_EQ(r.left, (1280 - r.Width()) / 2);
    EXPECT_EQ(r.top, 30 + (770 - r.Height()) / 2);
}

TEST_F(KeyboardTest, ClipboardTextGoesToTheDesktopsClipboardWhenAPresenterLendsIt) {
    std::string desktop = "from the desktop\r\n2";
    // The setter stores copied text in desktop; the getter hands desktop back and reports success.
    hv::ui::SetDesktopClipboard([&](const std::string& text) { desktop = text; },
                                [&](std::string& text) {
                                    text = desktop;
                                    return true;
                                });
    Recorder parent;
    HWND edit = parent.Child(WC_EDIT, ES_AUTOHSCROLL, 5);
    SetFocus(edit);
    // Only the text before "\r\n" goes in, so the "2" is left out.
    user::Key(edit, 'V', true); // a single-line edit takes the first line
    EXPECT_EQ(TextOf(edit), "from the desktop");
    SendMessage(edit, EM_SETSEL, 0, 4);
    user::Key(edit, 'C', true);
    EXPECT_EQ(desktop, "from");
    SendMessage(edit, EM_SETPASSWORDCHAR, '*', 0);
    SendMessage(edit, EM_SETSEL, 0, -1);
    // With a password character set, Ctrl+C leaves desktop unchanged.
    user::Key(edit, 'C', true); // a password never leaves its field
    EXPECT_EQ(desktop, "from");
    // Both callbacks capture the local desktop, so they are cleared before it goes out of scope.
    hv::ui::SetDesktopClipboard(nullptr, nullptr);
}

} // namespace
