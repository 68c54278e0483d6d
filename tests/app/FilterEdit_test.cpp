/*
 * Tests CFilterEdit, an edit control that refuses typed characters through IsCharAllowed. When the
 * focus leaves it, it checks its whole text through IsTextValid, a decimal limit and an empty-text
 * rule. Each test attaches the filter to the first edit of an in-memory dialog and scripts typing,
 * focus moves and clicks from ui.OnDialog while DoModal runs. It then reads the beeps, message
 * boxes and selection that the refusals leave behind.
 */
#include "AppDialogTest.h"

#include "app/FilterEdit.h"

#include <utility>

namespace {

// IDS_TEST_LABEL is registered in SetUp as the label that the decimal message starts with.
enum : int { IDC_FILTERED = 100, IDC_OTHER = 101, IDS_TEST_LABEL = 7001 };

// 9901 is the id ui.OnDialog waits for; the second edit lets the focus leave the filtered one, and
// OK and Cancel end DoModal.
const hv::DialogTemplate kHost = {9901,
                                  "host",
                                  DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                  0,
                                  0,
                                  200,
                                  80,
                                  "MS UI Gothic",
                                  9,
                                  {{IDC_FILTERED, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 7, 80, 13},
                                   {IDC_OTHER, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 25, 80, 13},
                                   {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 60, 40, 14},
                                   {IDCANCEL, WC_BUTTON, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 150, 60, 40, 14}}};

// Refuses the letter x as it is typed and any text of odd length when the focus leaves.
class CEvenEdit : public CFilterEdit {
public:
    // 0 refuses and 1 accepts; only x is refused as typed, and "abc" fails the text test while
    // "abcd" passes.
    int IsCharAllowed(UINT ch, UINT, UINT) override { return ch == 'x' ? 0 : 1; }
    int IsTextValid(const CString& text) override { return text.GetLength() % 2 == 0 ? 1 : 0; }
};

template <class Edit> class CHostDlg : public CDialog {
public:
    CHostDlg() { InitModalIndirect(&kHost); }
    // DDX_Control attaches edit to the IDC_FILTERED window, so the filter's handlers see its keys
    // and focus changes.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_FILTERED, edit); }
    Edit edit;
};

class FilterEditTest : public AppDialogTest {
protected:
    void SetUp() override {
        AppDialogTest::SetUp();
        static const hv::StringResource kLabel[] = {{IDS_TEST_LABEL, "倍率"}};
        hv::RegisterStringTable(varnex::kModuleName, hv::kLanguageJapanese, kLabel);
    }
    // EM_GETSEL writes the start and end of the selection into the two DWORDs.
    static std::pair<int, int> Selection(HWND edit) {
        DWORD start = 0, end = 0;
        ::SendMessage(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
        return {int(start), int(end)};
    }
};

// Digits are counted after the first point up to the first non-digit: "12.3x45" gives 1, and
// "1.2.34" stops at the second point and gives 1. One leading sign is allowed, but "+-1.23", "
// 1.23" and "1e5.12" give 0.
TEST(FilterEditDecimals, DigitsAfterThePointUpToTheFirstCharacterThatBreaksTheNumber) {
    struct Case {
        const char* text;
        int digits;
    } cases[] = {{"", 0},      {"12", 0},     {"12.", 0},   {"12.3", 1},   {"12.34", 2},   {"-5", 0},
                 {"+0.5", 1},  {"-1.05", 2},  {".25", 2},   {"1.2.34", 1}, {"12.3x45", 1}, {"abc", 0},
                 {"x.123", 0}, {"+-1.23", 0}, {" 1.23", 0}, {"1e5.12", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CFilterEdit::CountDecimals(c.text), c.digits) << '"' << c.text << '"';
}

// With one decimal allowed, "1.2.34" and "7." pass because they count as 1 and 0, while ".25" and
// "-1.05" are refused.
TEST_F(FilterEditTest, MoreDecimalsThanAllowedKeepTheFocusWithTheMessage) {
    const std::string message = "倍率は小数点以下第一位までの数値を入力してください。";
    struct Case {
        const char* text;
        bool refused;
    } cases[] = {{"12.34", true}, {"12.3", false},   {"-5", false},   {"7.", false},
                 {".25", true},   {"1.2.34", false}, {"-1.05", true}, {"", false}};
    CHostDlg<CFilterEdit> dlg;
    dlg.edit.SetDecimals(1, IDS_TEST_LABEL);
    ui.OnDialog(9901, [&](hv::ui::ScriptedWindow& w) {
        HWND edit = w.Item(IDC_FILTERED);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            const std::size_t boxes = ui.MessageBoxes().size();
            const int beeps = ui.Beeps();
            w.SetText(IDC_FILTERED, c.text);
            w.Focus(IDC_OTHER);
            if (c.refused) {
                EXPECT_EQ(::GetFocus(), edit);
                ASSERT_EQ(ui.MessageBoxes().size(), boxes + 1);
                EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), message);
                EXPECT_EQ(ui.MessageBoxes().back().Icon(), 0u); // a plain box
                EXPECT_EQ(ui.Beeps(), beeps + 1);
                // A refused text is selected whole, from 0 to its length.
                EXPECT_EQ(Selection(edit), std::make_pair(0, int(std::string(c.text).size())));
            } else {
                EXPECT_EQ(::GetFocus(), w.Item(IDC_OTHER));
                EXPECT_EQ(ui.MessageBoxes().size(), boxes);
            }
        }
        // Without a label string the text is refused all the same, without a message.
        dlg.edit.SetDecimals(1, -1);
        const std::size_t boxes = ui.MessageBoxes().size();
        w.SetText(IDC_FILTERED, "0.125");
        w.Focus(IDC_OTHER);
        EXPECT_EQ(::GetFocus(), edit);
        EXPECT_EQ(ui.MessageBoxes().size(), boxes);
        w.SetText(IDC_FILTERED, "0.1");
        // The text is made valid so OK can end DoModal with IDOK.
        w.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(FilterEditTest, ExemptControlsTakeTheFocusFromARefusedTextAndOthersDoNot) {
    CHostDlg<CFilterEdit> dlg;
    dlg.edit.SetDecimals(1, IDS_TEST_LABEL);
    const int exempt[] = {IDCANCEL};
    // Only Cancel may take the focus from a refused text without a check.
    dlg.edit.SetExemptControls(exempt, 1);
    ui.OnDialog(9901, [&](hv::ui::ScriptedWindow& w) {
        w.SetText(IDC_FILTERED, "12.34");
        // OK is pressed, but the edit takes the focus back, so the button is never clicked.
        w.Click(IDOK);
        EXPECT_TRUE(::IsWindowVisible(w.Handle()));
        EXPECT_EQ(::GetFocus(), w.Item(IDC_FILTERED));
        EXPECT_EQ(ui.MessageBoxes().size(), 1u);
        // Cancel is exempt, so it ends the dialog with no second message.
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(ui.MessageBoxes().size(), 1u);
}

TEST_F(FilterEditTest, EmptyTextAndOwnTestsKeepTheFocusWithTheirMessages) {
    CHostDlg<CEvenEdit> dlg;
    // Empty text is refused; both message texts are converted to CP932 by Sjis.
    dlg.edit.SetAllowEmpty(FALSE);
    dlg.edit.SetCharMessage(Sjis("x は入力できません。").c_str());
    dlg.edit.SetTextMessage(Sjis("偶数の長さにしてください。").c_str());
    ui.OnDialog(9901, [&](hv::ui::ScriptedWindow& w) {
        HWND edit = w.Item(IDC_FILTERED);
        // Typed characters: x is dropped with a sound and the character message.
        w.Focus(IDC_FILTERED);
        w.Type(IDC_FILTERED, "axb");
        EXPECT_EQ(w.TextUtf8(IDC_FILTERED), "ab");
        EXPECT_EQ(ui.Beeps(), 1);
        ASSERT_EQ(BoxTexts(), std::vector<std::string>{"x は入力できません。"});
        // Character and text messages carry the exclamation icon, unlike the plain box of the
        // decimal rule.
        EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONEXCLAMATION));

        // Empty: a sound, no message, the focus stays.
        w.SetText(IDC_FILTERED, "");
        w.Focus(IDC_OTHER);
        EXPECT_EQ(::GetFocus(), edit);
        EXPECT_EQ(ui.Beeps(), 2);
        EXPECT_EQ(ui.MessageBoxes().size(), 1u);

        // The edit's own test refuses an odd length with the text message.
        w.SetText(IDC_FILTERED, "abc");
        w.Focus(IDC_OTHER);
        EXPECT_EQ(::GetFocus(), edit);
        EXPECT_EQ(ui.Beeps(), 3);
        ASSERT_EQ(ui.MessageBoxes().size(), 2u);
        EXPECT_EQ(ui.MessageBoxes()[1].TextUtf8(), "偶数の長さにしてください。");
        EXPECT_EQ(ui.MessageBoxes()[1].Icon(), UINT(MB_ICONEXCLAMATION));
        // After the refusal the whole three-character text is selected.
        EXPECT_EQ(Selection(edit), std::make_pair(0, 3));

        w.SetText(IDC_FILTERED, "abcd");
        w.Focus(IDC_OTHER);
        EXPECT_EQ(::GetFocus(), w.Item(IDC_OTHER));
        w.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// Without overrides or settings, every character and an empty text pass with no beep or box.
TEST_F(FilterEditTest, TheBaseAcceptsEveryCharacterAndText) {
    CHostDlg<CFilterEdit> dlg;
    ui.OnDialog(9901, [&](hv::ui::ScriptedWindow& w) {
        w.Type(IDC_FILTERED, "x.12345 印刷");
        w.Focus(IDC_OTHER);
        EXPECT_EQ(::GetFocus(), w.Item(IDC_OTHER));
        w.SetText(IDC_FILTERED, "");
        w.Focus(IDC_OTHER);
        EXPECT_EQ(::GetFocus(), w.Item(IDC_OTHER));
        w.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ui.Beeps(), 0);
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

} // namespace
