/*
 * Checks the text checks and password encodings of jobpages: each test runs a table of inputs
 * through one function, so a failing case names its input. A check returns an empty text when it
 * accepts the value and otherwise a message loaded from the string resources. The fixture
 * registers those resources before every test and converts the messages from CP932 to UTF-8 for
 * comparison. The encoding pairs are tested by output format, by round trip and on the empty text.
 */
#include "pages/job/PageTextChecks.h"

#include "platform/base/cp932.h"
#include "platform/base/resources.h"
#include "resources/VarnexStrings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using namespace jobpages;

class PageTextChecks : public ::testing::Test {
protected:
    // Runs before each test, so that every message a check returns can be loaded from the
    // registered strings of the named module.
    void SetUp() override {
        varnex::RegisterVarnexStrings();
        hv::SetResourceModule(varnex::kModuleName);
    }
    // An accepted value comes back as an empty CString, so it compares equal to an empty literal
    // in the tables.
    static std::string Utf8(const CString& text) { return cp932::ToUtf8(LPCTSTR(text)); }
};

// The five-character minimum holds whether the option is on or off; only the empty password is let
// through, and only while the option is off.
TEST_F(PageTextChecks, SecurityPasswordNeedsFiveCharactersUnlessEmptyWhileOff) {
    struct Case {
        const char* password;
        BOOL on;
        const char* messageUtf8;
    } cases[] = {
        {"abcd", TRUE, "5文字以上入力してください。"},
        {"abcd", FALSE, "5文字以上入力してください。"},
        {"abcde", TRUE, ""},
        {"abcde", FALSE, ""},
        {"", FALSE, ""},
        {"", TRUE, "5文字以上入力してください。"},
        {"a", TRUE, "5文字以上入力してください。"},
        {"abcdefghijklmnopqrstuvwxyz01234", TRUE, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(CheckSecurityPassword(c.password, c.on)), c.messageUtf8) << c.password << " on=" << c.on;
}

// A list is split at ';', ',' and tab, and empty pieces are skipped. At least one piece must
// remain, and each piece may hold only printable single-byte characters.
TEST_F(PageTextChecks, MailAddressListPiecesAreSkippedOrRefused) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"a;;b", true},               // the empty piece between two separators is skipped
        {"a; ;b", false},             // a piece of spaces only
        {"x", true},                  // nothing but the pieces is checked: no at sign needed
        {";", false},                 // no piece at all
        {"", false},                  //
        {"a@b.jp,c@d.jp\te@f", true}, // the three separators
        {";a@b.jp", true},            // a separator at the start
        {"a@b.jp;", true},            // and at the end
        {" a@b.jp ", true},           // blanks around an address are printable
        {"a\x01@b", false},           // a control character
        {"a\x7f", false},             // DEL
        {"\x83\x65@b", false},        // a double-byte character
        {",,\t", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsMailAddressListValid(c.text), c.valid) << "[" << c.text << "]";
}

// An empty id is refused only while the option is on and the source is other than 0; both 1 and -1
// refuse.
TEST_F(PageTextChecks, UserIdAndAuthPassword) {
    struct IdCase {
        const char* id;
        BOOL on;
        int source;
        bool accepted;
    } ids[] = {
        {"", FALSE, 1, true},  {"", TRUE, 1, false},   {"", TRUE, 0, true},
        {"u1", TRUE, 1, true}, {"u1", FALSE, 1, true}, {"", TRUE, -1, false},
    };
    for (const IdCase& c : ids)
        EXPECT_EQ(IsUserIdAccepted(c.id, c.on, c.source), c.accepted) << c.id << c.on << c.source;
    // An authentication password is accepted empty or from four characters up: 'abc' is refused,
    // 'abcd' passes.
    struct PasswordCase {
        const char* password;
        bool accepted;
    } passwords[] = {{"", true}, {"a", false}, {"abc", false}, {"abcd", true}, {"abcdefghijkl", true}};
    for (const PasswordCase& c : passwords)
        EXPECT_EQ(IsAuthPasswordAccepted(c.password), c.accepted) << c.password;
}

// The 12-character password gives 24 upper-case hexadecimal digits, two per byte, and reading back
// also accepts lower-case digits.
TEST_F(PageTextChecks, AuthPasswordIsStoredAsUpperCaseHexAndReadBack) {
    const CString stored = EncipherAuthPassword("Pass-word123");
    ASSERT_EQ(stored.GetLength(), 24);
    for (char c : std::string(LPCTSTR(stored)))
        EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::islower(static_cast<unsigned char>(c)))
            << stored.str();
    EXPECT_EQ(std::string(LPCTSTR(DecipherAuthPassword(stored))), "Pass-word123");
    CString lower = stored;
    lower.MakeLower();
    EXPECT_EQ(std::string(LPCTSTR(DecipherAuthPassword(lower))), "Pass-word123") << "either case";
    EXPECT_EQ(EncipherAuthPassword(""), "");
    EXPECT_EQ(DecipherAuthPassword(""), "");
    EXPECT_EQ(std::string(LPCTSTR(DecipherAuthPassword(EncipherAuthPassword("abcd")))), "abcd");
}

// A damaged stored text once left the deciphered length unset or read past the 12-byte buffer; it
// now reads as the empty password.
TEST_F(PageTextChecks, DamagedAuthPasswordReadsAsEmpty) {
    // Each case must come back as the empty password: a wrong length, a character that is no
    // hexadecimal digit, or 26 digits that would make 13 bytes.
    const std::string good(LPCTSTR(EncipherAuthPassword("abcdef")));
    const std::string cases[] = {
        good.substr(0, good.size() - 1),                                   // odd length
        "G" + good.substr(1),                                              // a character that is no hexadecimal digit
        good.substr(0, 4) + "  " + good.substr(6),                         // blanks
        std::string(LPCTSTR(EncipherAuthPassword("abcdefghijkl"))) + "41", // 26 digits: 13 bytes
        std::string(64, 'A'),                                              // far too long
        "A",
    };
    for (const std::string& text : cases)
        EXPECT_EQ(DecipherAuthPassword(text.c_str()), "") << text;
}

// Two scrambles of the same text differ, yet both read back. The stored text has 2 + 2 × length
// characters, so 7 characters give 16 and 31 give 64, and a 32nd character is dropped.
TEST_F(PageTextChecks, FieldPasswordScrambleDiffersFromStoreToStoreAndReadsBack) {
    const CString first = ScrambleFieldPassword("secret1");
    const CString second = ScrambleFieldPassword("secret1");
    EXPECT_NE(first, second);
    EXPECT_EQ(first.GetLength(), 2 + 2 * 7);
    EXPECT_EQ(UnscrambleFieldPassword(first), "secret1");
    EXPECT_EQ(UnscrambleFieldPassword(second), "secret1");
    const std::string longest(31, 'p');
    EXPECT_EQ(ScrambleFieldPassword(longest.c_str()).GetLength(), 64);
    EXPECT_EQ(std::string(LPCTSTR(UnscrambleFieldPassword(ScrambleFieldPassword((longest + "q").c_str())))), longest)
        << "cut to the field";
    EXPECT_EQ(UnscrambleFieldPassword(""), "");
}

// While enabled, the form password needs five characters and no control characters, for choice 1
// or 2; an empty one passes, and nothing is checked while disabled.
TEST_F(PageTextChecks, FormPasswordAndNumber) {
    struct Case {
        const char* password;
        BOOL enabled;
        int choice;
        const char* messageUtf8;
    } cases[] = {
        {"", TRUE, 1, ""},
        {"", TRUE, 0, ""},
        {"abcd", TRUE, 1, "5文字以上入力してください。"},
        {"abcd", FALSE, 1, ""},
        {"abcde", TRUE, 1, ""},
        {"abc\x01z", TRUE, 1, "無効な文字があります。"},
        {"abcd", TRUE, 2, "5文字以上入力してください。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(CheckFormPassword(c.password, c.enabled, c.choice)), c.messageUtf8) << c.password;
    // ParseFormNumber reads the leading digits, so '12a' gives 12 and the empty text gives 0; the
    // accepted range is 1 to 500.
    struct Number {
        const char* text;
        int value;
        bool inRange;
    } numbers[] = {{"", 0, false},     {"0", 0, false},     {"1", 1, true},
                   {"500", 500, true}, {"501", 501, false}, {"12a", 12, true}};
    for (const Number& n : numbers) {
        EXPECT_EQ(ParseFormNumber(n.text), n.value) << n.text;
        EXPECT_EQ(IsFormNumberInRange(ParseFormNumber(n.text)), n.inRange) << n.text;
    }
}

} // namespace
