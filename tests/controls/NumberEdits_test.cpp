/*
 * Tests the number edits and the page-list parsing functions. A modeless dialog built from kHost
 * attaches a float edit and a page-list edit through DoDataExchange. Each test sets the edit's
 * limit fields directly, puts text in with SetWindowText or simulated typing, and checks what the
 * checks, parsers or filters return. The host is created after the base fixture has installed
 * resources and the sheet, and is destroyed before the base clears the window table.
 */
#include "ControlsTest.h"

#include "controls/NumberEdits.h"

#include <climits>

namespace controls_test {
namespace {

// The members work only once the dialog creation has run DoDataExchange and attached them to
// IDC_FLOAT and IDC_PAGES.
class NumberHost : public CDialog {
public:
    NumberHost() { CreateIndirect(&kHost); }
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_FLOAT, number);
        DDX_Control(pDX, IDC_PAGES, pages);
    }
    CPrintOptFloatEdit number;
    CPrintOptPageEdit pages;
};

class NumberEditsTest : public ControlsTest {
protected:
    // Base setup comes first so the sheet and resources exist when the dialog creates its
    // controls.
    void SetUp() override {
        ControlsTest::SetUp();
        host = std::make_unique<NumberHost>();
        ASSERT_NE(host->m_hWnd, nullptr);
    }
    // The dialog goes before the base TearDown clears the window table and the sheet pointer.
    void TearDown() override {
        host.reset();
        ControlsTest::TearDown();
    }
    std::unique_ptr<NumberHost> host;
};

// With the range 0 to 100 and 2 decimals: "12.345" fails on decimals, "101" and "-1" fail on
// range, and "5a", "." and "1.2.3" fail to parse. Empty text and text padded with spaces or a tab
// pass.
TEST_F(NumberEditsTest, NumberTextsAreJudgedByDecimalsAndRange) {
    // Symptom: ".0", "+0" and "-0" were refused although they read as the number 0.
    struct Case {
        const char* text;
        bool invalid;
    } cases[] = {{"12.345", true}, {"12.34", false}, {"101", true},   {"", false},   {" 5 ", false}, {"5a", true},
                 {"0", false},     {".5", false},    {".0", false},   {"+0", false}, {"-0", false},  {"0.0", false},
                 {"\t7", false},   {".", true},      {"1.2.3", true}, {"-1", true},  {"100", false}, {"abc", true}};
    host->number.m_dMin = 0;
    host->number.m_dMax = 100;
    host->number.m_nMaxDecimals = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host->number.SetWindowText(c.text);
        EXPECT_EQ(host->number.HasInvalidValue() != FALSE, c.invalid);
    }
    // Too many decimals: the box takes the focus with its text selected.
    host->number.SetWindowText("1.234");
    EXPECT_TRUE(host->number.HasInvalidValue());
    EXPECT_EQ(::GetFocus(), host->number.m_hWnd);
    EXPECT_EQ(Selection(host->number.m_hWnd), std::make_pair(0, 5));
    // A disabled box never fails.
    host->number.EnableWindow(FALSE);
    EXPECT_FALSE(host->number.HasInvalidValue());
}

// While enabled, text equal to the minimum or maximum reads back as the substitute value, e.g.
// "0.3" gives 0.2998. A leading number is read from "7.25x", and "x" gives 0. Once the edit is
// disabled, "0.3" reads back as 0.3.
TEST_F(NumberEditsTest, GetValueAnswersTheExactSubstitutesAtTheEndsWhileEnabled) {
    host->number.m_dMin = 0.3;
    host->number.m_dMax = 12.5;
    host->number.m_dValueAtMin = 0.2998;
    host->number.m_dValueAtMax = 12.4999;
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"0.3", 0.2998}, {"12.5", 12.4999}, {"5", 5.0}, {"7.25x", 7.25}, {"x", 0.0}};
    for (const Case& c : cases) {
        host->number.SetWindowText(c.text);
        EXPECT_DOUBLE_EQ(host->number.GetValue(), c.value) << c.text;
    }
    host->number.SetWindowText("0.3");
    host->number.EnableWindow(FALSE);
    EXPECT_DOUBLE_EQ(host->number.GetValue(), 0.3);
}

// By default the filter drops letters, the minus sign and non-ASCII input, so "1a-2.5あ" leaves
// "12.5".
TEST_F(NumberEditsTest, TheNumberFilterTakesDigitsPointAndTheMinusOnlyWhenAllowed) {
    HWND box = host->number.m_hWnd;
    ::SetFocus(box);
    hv::ui::user::TypeUtf8(box, "1a-2.5あ");
    EXPECT_EQ(TextOf(box), "12.5");
    // With negatives allowed the minus passes the filter, but the new range -2 to 2 still rejects
    // the typed -3.
    host->number.m_bAllowNegative = 1;
    host->number.SetWindowText("");
    hv::ui::user::Type(box, "-3");
    EXPECT_EQ(TextOf(box), "-3");
    host->number.m_dMin = -2;
    host->number.m_dMax = 2;
    EXPECT_TRUE(host->number.HasInvalidValue()); // the range judges what the filter let in
}

// The same steps run on both edits. Ctrl+A selects all four characters so "12" replaces them.
// Ctrl+Z changes the text back. An unchanged beep count shows that neither filter refused a key.
TEST_F(NumberEditsTest, TheEditingKeysPassBothFilters) {
    // Ctrl+A selects the old text so the next digits replace it; Ctrl+Z reaches the edit too.
    for (CEdit* edit : {static_cast<CEdit*>(&host->number), static_cast<CEdit*>(&host->pages)}) {
        HWND box = edit->m_hWnd;
        edit->SetWindowText("2957");
        ::SetFocus(box);
        edit->SetSel(2, 2);
        int beeps = ui.Beeps();
        EXPECT_TRUE(hv::ui::user::Key(box, 'A', true));
        int start = -1, end = -1;
        edit->GetSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 4);
        hv::ui::user::Type(box, "12");
        EXPECT_EQ(TextOf(box), "12");
        hv::ui::user::Key(box, 'Z', true); // reaches the edit, which takes typing back
        EXPECT_NE(TextOf(box), "12");
        EXPECT_EQ(ui.Beeps(), beeps);
    }
}

// The decimals are written even when the text is rejected: "1.2.3" reports 1 and "" reports 0,
// never leaving the -1. "." and "12." count as numeric with 0 decimals.
TEST_F(NumberEditsTest, IsNumericTextCountsTheDecimals) {
    struct Case {
        const char* text;
        bool numeric;
        int decimals;
    } cases[] = {{"12", true, 0},     {"-1.25", true, 2}, {"+.5", true, 1}, {".", true, 0},   {"12.", true, 0},
                 {"1.2.3", false, 1}, {"", false, 0},     {"-", false, 0},  {"1a", false, 0}, {"3.14159", true, 5}};
    for (const Case& c : cases) {
        int decimals = -1;
        EXPECT_EQ(IsNumericText(c.text, &decimals), c.numeric) << c.text;
        EXPECT_EQ(decimals, c.decimals) << c.text;
    }
    EXPECT_TRUE(IsNumericText("7", nullptr));
}

// Without a mode, "5-3", "01" and ",5" are accepted. Mode 1 rejects the reversed range "5-3", and
// with largest 10 it rejects 11. Mode 2 with count 4 accepts "3" and "2-" but rejects "4".
TEST_F(NumberEditsTest, PageListsFollowTheirGrammar) {
    struct Case {
        const char* text;
        int mode; // 0: no mode
        int largest;
        int count;
        const char* message; // "" when accepted
    } cases[] = {
        {"1,3,5-12", 0, 0, 0, ""},
        {"", 0, 0, 0, "部数を入力してください。"},
        {"0", 0, 0, 0, "部数の指定が正しくありません。"},
        {"-", 0, 0, 0, "部数の指定が正しくありません。"},
        {",", 0, 0, 0, "部数の指定が正しくありません。"},
        {"00", 0, 0, 0, "部数の指定が正しくありません。"},
        {"0-3", 0, 0, 0, "部数の指定が正しくありません。"},
        {"0,2", 0, 0, 0, "部数の指定が正しくありません。"},
        {"1,,2", 0, 0, 0, "部数の指定が正しくありません。"},
        {"1-2-3", 0, 0, 0, "部数の指定が正しくありません。"},
        {"a", 0, 0, 0, "部数の指定が正しくありません。"},
        {"5-3", 0, 0, 0, ""},
        {"5-3", 1, 0, 0, "部数の指定が正しくありません。"},
        {"01", 0, 0, 0, ""},
        {",5", 0, 0, 0, ""},
        {"2,11", 1, 10, 0, "部数の指定が正しくありません。"},
        {"2-10", 1, 10, 0, ""},
        {"3", 2, 10, 4, ""},
        {"4", 2, 10, 4, "部数の指定が正しくありません。"},
        {"2-", 2, 10, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host->pages.SetWindowText(c.text);
        // Goes in as the subject "部数" and, on failure, comes back holding the whole message
        // compared below.
        CString subject = Sjis("部数").c_str();
        int largest = c.largest, mode = c.mode, count = c.count;
        // A mode of 0 passes a null pointer, which is how a case asks for no mode.
        BOOL ok = host->pages.CheckPageList(subject, &largest, c.mode ? &mode : nullptr, &count);
        EXPECT_EQ(ok != FALSE, std::string(c.message).empty());
        if (!ok) {
            EXPECT_EQ(Utf8(subject), c.message);
        }
    }
    // The syntax alone.
    for (auto [text, valid] : std::vector<std::pair<const char*, bool>>{
             {"1,3,5-12", true}, {"", false}, {"0", false}, {"1-2-3", false}, {"5-3", true}, {"x", false}}) {
        // Syntax only: "5-3" passes here although mode 1 refuses it above.
        host->pages.SetWindowText(text);
        EXPECT_EQ(host->pages.IsValidPageText() != FALSE, valid) << text;
    }
}

// An open end "3-" becomes INT_MAX, or the largest page when one is given (12). "-4" starts at 1,
// and "0-2" starts at 1. "0-0", "-" and the reversed "5-3" fail.
TEST_F(NumberEditsTest, PageTokensAndListsAndUnitCounts) {
    struct Case {
        const char* token;
        int largest; // 0: none
        bool ok;
        int first, last;
    } cases[] = {{"3-", 0, true, 3, INT_MAX}, {"3-", 12, true, 3, 12}, {"-4", 0, true, 1, 4},   {"7", 0, true, 7, 7},
                 {"-", 0, false, 0, 0},       {"5-3", 0, false, 0, 0}, {"0-0", 0, false, 0, 0}, {"0-2", 0, true, 1, 2}};
    for (const Case& c : cases) {
        int first = 0, last = 0, largest = c.largest;
        EXPECT_EQ(ParsePageToken(c.token, &first, &last, c.largest ? &largest : nullptr), c.ok) << c.token;
        if (c.ok) {
            EXPECT_EQ(first, c.first) << c.token;
            EXPECT_EQ(last, c.last) << c.token;
        }
    }
    // A space separates entries like a comma; with largest 10, page 11 fails. A null largest with
    // empty text is accepted.
    int largest = 10;
    EXPECT_TRUE(ParsePageList(&largest, "1 2,3-10"));
    EXPECT_FALSE(ParsePageList(&largest, "1,11"));
    EXPECT_TRUE(ParsePageList(nullptr, ""));
    // With 10 pages, "1-3" passes with 4 but "4" fails with 4. A count of 0 fails, and so does
    // null text. With no page count, "400" passes.
    int pages = 10;
    EXPECT_TRUE(CheckPageCount(&pages, "1-3", 4));
    EXPECT_FALSE(CheckPageCount(&pages, "4", 4));
    EXPECT_FALSE(CheckPageCount(&pages, "1", 0));
    EXPECT_FALSE(CheckPageCount(&pages, nullptr, 4));
    EXPECT_TRUE(CheckPageCount(nullptr, "400", 4));
}

// The filter judges only the segment after the last comma. A second comma right after a comma is
// dropped. A minus is dropped when that segment already has one ("1-2"), but kept after "1-2,"
// where the segment is empty. Non-digits are dropped.
TEST_F(NumberEditsTest, ThePageFilterJudgesCommaAndMinusByTheLastSegment) {
    struct Case {
        const char* text;
        const char* typed;
        const char* expected;
    } cases[] = {{"1,", ",", "1,"}, {"1", ",", "1,"},   {"1-2,", "-", "1-2,-"}, {"1-2", "-", "1-2"}, {"", "x", ""},
                 {"3", "あ", "3"},  {"12", "4", "124"}, {"1-", ",", "1-,"},     {"1-5", ",", "1-5,"}};
    HWND box = host->pages.m_hWnd;
    host->pages.SetLimitText(255);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " + " + c.typed);
        host->pages.SetWindowText(c.text);
        ::SetFocus(box);
        // The caret goes to the end so each typed character would append to the existing text.
        int end = int(std::string(c.text).size());
        host->pages.SetSel(end, end);
        hv::ui::user::TypeUtf8(box, c.typed);
        EXPECT_EQ(TextOf(box), c.expected);
    }
}

} // namespace
} // namespace controls_test
