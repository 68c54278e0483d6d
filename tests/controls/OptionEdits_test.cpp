/*
 * Drives the option edit boxes with simulated keystrokes and pastes, then checks their text,
 * selection and beep count. Limits are counted in bytes of the code-page text. The UTF-8 cases are
 * converted with Sjis before going into a box and with Utf8 when read back, so a two-byte
 * character takes two bytes of room and is never split. The tests also cover control keys at the
 * limit, a lone lead byte, read-only boxes, line feeds, the cutting of pastes, select-all on
 * focus, and the order of the character filter and the limit.
 */
#include "ControlsTest.h"

#include "controls/NumberEdits.h"
#include "controls/OptionEdits.h"

namespace controls_test {
namespace {

// Dialog holding the four kinds of edit under test; other() gives one more item, so focus can be
// moved away and back.
class EditHost : public CDialog {
public:
    EditHost() { CreateIndirect(&kHost); }
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_EDIT, edit);
        DDX_Control(pDX, IDC_EXTEND, extend);
        DDX_Control(pDX, IDC_FLOAT, number);
        DDX_Control(pDX, IDC_CHARS, chars);
    }
    CPrintOptionPropEdit edit;
    CExtendEdit extend;
    CPrintOptFloatEdit number;
    CCharacterEdit chars;
    HWND other() const { return ::GetDlgItem(m_hWnd, IDC_OTHER); }
};

class OptionEditsTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        host = std::make_unique<EditHost>();
        ASSERT_NE(host->m_hWnd, nullptr);
    }
    void TearDown() override {
        host.reset();
        ControlsTest::TearDown();
    }
    // Puts text and a selection into the box as a page would.
    static void Prepare(CEdit& box, int limit, const std::string& text, int selStart, int selEnd) {
        // The limit counts bytes, and the selection bounds are in the same byte units.
        box.SetLimitText(UINT(limit));
        box.SetWindowText(text.c_str());
        box.SetSel(selStart, selEnd);
    }
    std::unique_ptr<EditHost> host;
};

TEST_F(OptionEditsTest, TypedTextKeepsTheByteLimitWithoutSplittingACharacter) {
    struct Case {
        const char* what;
        int limit;
        const char* text; // UTF-8
        int selStart, selEnd;
        const char* typed;    // UTF-8
        const char* expected; // UTF-8
        bool beep;
    } cases[] = {
        {"a letter fills the last byte", 10, "123456789", 9, 9, "a", "123456789a", false},
        {"a double-byte character does not fit: neither byte gets in", 10, "123456789", 9, 9, "あ", "123456789", true},
        {"a double-byte character fits whole", 10, "12345678", 8, 8, "あ", "12345678あ", false},
        {"a second byte in the lead-byte range goes with its first", 10, "12345678", 8, 8, "亜", "12345678亜", false},
        {"the selection goes first, even when the character is then refused", 4, "abcd", 1, 2, "あ", "acd", true},
        {"typed over a selection within the limit", 4, "abcd", 0, 4, "xy", "xy", false},
        {"no limit at all", 0, "", 0, 0, "日本語text", "日本語text", false},
    };
    HWND box = host->edit.m_hWnd;
    // The first three cases leave a room of one or two bytes after nine or eight: a letter takes
    // one byte, and a two-byte character needs two. In the fifth case, deleting the selected b
    // leaves three of four bytes, which is one byte short for the character, so only the deletion
    // remains.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(host->edit, c.limit, Sjis(c.text), c.selStart, c.selEnd);
        ::SetFocus(box);
        // The selection is set again after SetFocus, because taking the focus selects the whole
        // text.
        host->edit.SetSel(c.selStart, c.selEnd);
        // Beeps are counted before typing, so each case checks only its own.
        const int beeps = ui.Beeps();
        hv::ui::user::TypeUtf8(box, c.typed);
        EXPECT_EQ(Utf8(TextOf(box)), c.expected);
        EXPECT_EQ(ui.Beeps() > beeps, c.beep);
    }
}

TEST_F(OptionEditsTest, ControlCharactersPassAFullBox) {
    HWND box = host->edit.m_hWnd;
    Prepare(host->edit, 3, "abc", 3, 3);
    ::SetFocus(box);
    host->edit.SetSel(3, 3);
    // The box is full at three bytes, yet backspace and the Ctrl shortcuts, which arrive as
    // control characters, all go through.
    hv::ui::user::Key(box, VK_BACK);
    EXPECT_EQ(TextOf(box), "ab");
    host->edit.SetSel(0, -1);
    hv::ui::user::Key(box, 'C', true); // copy
    hv::ui::user::Key(box, 'X', true); // cut
    EXPECT_EQ(TextOf(box), "");
    hv::ui::user::Key(box, 'V', true); // paste
    // The cut text fits the now empty box, so the paste returns it whole.
    EXPECT_EQ(TextOf(box), "ab");
    EXPECT_EQ(ui.Beeps(), 0);
}

// Symptom: a double-byte first byte refused at the limit whose second byte never came made the
// next typed letter of any such box be refused as well.
TEST_F(OptionEditsTest, ARefusedFirstByteNeverSwallowsTheNextKeystroke) {
    HWND box = host->edit.m_hWnd;
    Prepare(host->edit, 5, "abcd", 4, 4);
    ::SetFocus(box);
    host->edit.SetSel(4, 4);
    // Only one byte of room is left: the lead byte must be refused and forgotten, so that the
    // following letter can fill that byte.
    hv::ui::user::KeyDown(box, 'A', "\x82"); // a lone first byte from the keyboard layout
    hv::ui::user::KeyUp(box, 'A');
    EXPECT_EQ(TextOf(box), "abcd");
    hv::ui::user::Type(box, "e");
    EXPECT_EQ(TextOf(box), "abcde");

    // The same for the single-byte filter that the user-information pages give their boxes.
    host->chars.m_pfnCharTest = &RejectDoubleByteChar;
    ::SetFocus(host->chars.m_hWnd);
    // The filter box starts empty, so after the refused byte only f should be in it.
    hv::ui::user::KeyDown(host->chars.m_hWnd, 'A', "\x82");
    hv::ui::user::KeyUp(host->chars.m_hWnd, 'A');
    hv::ui::user::Type(host->chars.m_hWnd, "f");
    EXPECT_EQ(TextOf(host->chars.m_hWnd), "f");
}

TEST_F(OptionEditsTest, ReadOnlyBoxesDropEveryCharacterSilently) {
    HWND box = host->edit.m_hWnd;
    Prepare(host->edit, 10, "abc", 3, 3);
    // Read-only is set after the text, so Prepare's text is what must survive.
    host->edit.SetReadOnly(TRUE);
    ::SetFocus(box);
    // Neither the characters nor the backspace change the text, and nothing beeps.
    hv::ui::user::TypeUtf8(box, "xあ");
    hv::ui::user::Key(box, VK_BACK);
    EXPECT_EQ(TextOf(box), "abc");
    EXPECT_EQ(ui.Beeps(), 0);
}

TEST_F(OptionEditsTest, ALineFeedIsRefusedWhenThePageSaysSo) {
    // A multiline box made at run time with ES_WANTRETURN, so Enter reaches it as text. Its limit
    // of 64 is far above the four bytes typed, so only the line-feed flag can refuse a key.
    CPrintOptionPropEdit memo;
    ASSERT_TRUE(
        memo.Create(ES_MULTILINE | ES_WANTRETURN | WS_BORDER | WS_VISIBLE, CRect(10, 150, 200, 190), host.get(), 120));
    memo.SetLimitText(64);
    ::SetFocus(memo.m_hWnd);
    hv::ui::user::Type(memo.m_hWnd, "ab");
    hv::ui::user::Key(memo.m_hWnd, VK_RETURN, true); // Ctrl+Enter types a line feed
    EXPECT_EQ(TextOf(memo.m_hWnd), "ab\r\n");
    // Zero turns the flag off: the next Ctrl+Enter is dropped with a beep, and the text keeps its
    // one line break.
    memo.m_bAllowLineFeed = 0;
    const int beeps = ui.Beeps();
    hv::ui::user::Key(memo.m_hWnd, VK_RETURN, true);
    EXPECT_EQ(TextOf(memo.m_hWnd), "ab\r\n");
    EXPECT_GT(ui.Beeps(), beeps);
}

TEST_F(OptionEditsTest, PastesAreCutToTheRoomLeftWithoutSplittingACharacter) {
    struct Case {
        const char* what;
        int limit;
        const char* text;
        int selStart, selEnd;
        const char* clip;
        const char* expected;
    } cases[] = {
        {"eight letters into a room of four", 10, "abcdef", 6, 6, "ABCDEFGH", "abcdefABCD"},
        {"five letters over two selected bytes (room six)", 10, "abcdef", 0, 2, "12345", "12345cdef"},
        {"room of three: a letter and one pair", 9, "abcdef", 6, 6, "xああ", "abcdefxあ"},
        {"room of four: the fourth byte would split a pair", 10, "abcdef", 6, 6, "xああ", "abcdefxあ"},
        {"a box already full takes nothing", 6, "abcdef", 6, 6, "xyz", "abcdef"},
        {"what fits is pasted as it is", 20, "ab", 2, 2, "cdあ", "abcdあ"},
    };
    HWND box = host->edit.m_hWnd;
    // The room is the limit less the bytes left once the selection is removed: 10 - 6 = 4 in the
    // first case, and 10 - (6 - 2) = 6 in the second. With room three, x and one two-byte
    // character fill it. With room four, the second character would need bytes four and five, so
    // the same three bytes go in.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(host->edit, c.limit, Sjis(c.text), c.selStart, c.selEnd);
        ::SetFocus(box);
        host->edit.SetSel(c.selStart, c.selEnd);
        hv::ui::user::Paste(box, Sjis(c.clip));
        EXPECT_EQ(Utf8(TextOf(box)), c.expected);
    }
    // Cutting a paste to fit never beeps, not even when nothing fits.
    EXPECT_EQ(ui.Beeps(), 0);
    // The cut paste can be undone.
    Prepare(host->edit, 8, "abcdef", 6, 6);
    hv::ui::user::Paste(box, "XYZ");
    EXPECT_EQ(TextOf(box), "abcdefXY");
    EXPECT_TRUE(host->edit.CanUndo());
    // One undo removes the whole cut paste.
    host->edit.Undo();
    EXPECT_EQ(TextOf(box), "abcdef");
}

TEST_F(OptionEditsTest, TheBoxSelectsItsWholeTextWhenItTakesTheFocus) {
    host->edit.SetWindowText("some text");
    host->edit.SetSel(2, 2);
    ::SetFocus(host->other());
    ::SetFocus(host->edit.m_hWnd);
    // All nine characters are selected, from 0 to 9, instead of the caret staying at 2.
    EXPECT_EQ(Selection(host->edit.m_hWnd), std::make_pair(0, 9));
}

TEST_F(OptionEditsTest, ClipToLimitCutsOnlyTextsLongerThanAPositiveLimit) {
    host->edit.SetLimitText(4);
    CString text = "abcdef";
    // ClipToLimit works on the string passed in, cutting it to the box's byte limit of 4.
    host->edit.ClipToLimit(text);
    EXPECT_EQ(std::string(text.view()), "abcd");
    text = "ab";
    host->edit.ClipToLimit(text);
    EXPECT_EQ(std::string(text.view()), "ab");
    // The box's own text is untouched; it was never set and stays empty.
    EXPECT_EQ(std::string(host->edit.GetText().view()), "");
    // Mended: a limit in the middle of a double-byte character kept its lead byte alone.
    text = "abc\x95\x5C"; // "abc表"
    host->edit.ClipToLimit(text);
    // Cutting at 4 would keep only the first byte of the two-byte character, so the whole
    // character goes and three bytes remain.
    EXPECT_EQ(std::string(text.view()), "abc");
}

TEST_F(OptionEditsTest, TheFilterRunsBeforeTheLimitSoARefusedCharacterKeepsTheSelection) {
    HWND box = host->number.m_hWnd;
    // The whole text is selected. The float box refuses the letter, and because its filter runs
    // before the limit handling, the selection is not deleted.
    Prepare(host->number, 10, "12.5", 0, 4);
    ::SetFocus(box);
    host->number.SetSel(0, 4);
    hv::ui::user::Type(box, "a");
    EXPECT_EQ(TextOf(box), "12.5");
    EXPECT_EQ(Selection(box), std::make_pair(0, 4));
    EXPECT_GT(ui.Beeps(), 0);

    // A character edit with a test that takes only digits; the base family accepts everything.
    host->chars.m_pfnCharTest = [](UINT ch, UINT, UINT) { return ch >= '0' && ch <= '9' ? 1 : 0; };
    ::SetFocus(host->chars.m_hWnd);
    // The test returns 1 only for ASCII digits, so the letter and the two-byte character are
    // dropped.
    hv::ui::user::TypeUtf8(host->chars.m_hWnd, "1a2あ3");
    EXPECT_EQ(TextOf(host->chars.m_hWnd), "123");
    ::SetFocus(host->extend.m_hWnd);
    // CExtendEdit has no filter: x, one two-byte character, y and z make five bytes, within the
    // limit of 6.
    host->extend.SetLimitText(6);
    hv::ui::user::TypeUtf8(host->extend.m_hWnd, "xあyz");
    EXPECT_EQ(Utf8(TextOf(host->extend.m_hWnd)), "xあyz");
}

TEST_F(OptionEditsTest, RejectDoubleByteCharLetsOnlySingleByteCharactersThrough) {
    host->chars.m_pfnCharTest = &RejectDoubleByteChar;
    ::SetFocus(host->chars.m_hWnd);
    // Both two-byte characters are refused and the letters pass.
    hv::ui::user::TypeUtf8(host->chars.m_hWnd, "aあbｱ亜c");
    // The half-width katakana is one byte and passes.
    EXPECT_EQ(Utf8(TextOf(host->chars.m_hWnd)), "abｱc");
    // Backspace is not a two-byte character, so the filter lets it remove the c.
    hv::ui::user::Key(host->chars.m_hWnd, VK_BACK);
    EXPECT_EQ(Utf8(TextOf(host->chars.m_hWnd)), "abｱ");
}

} // namespace
} // namespace controls_test
