#include "optionmodel/PasswordScrambler.h"

#include <string>

#include <gtest/gtest.h>

using namespace ddb;

namespace {

class PasswordScramblerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetScrambleTickSource([this] { return tick; });
    }
    void TearDown() override {
        SetScrambleTickSource({});
        SetPasswordScrambleKey(DefaultPasswordScrambleKey());
    }
    // The start value of the next scramble: an empty password scrambles to just its start value, which
    // is also the chaining value the next call adds.
    unsigned NextStartAfterEmpty() {
        const std::string empty = *ScramblePassword("");
        EXPECT_EQ(empty.size(), 2u);
        return (tick + std::stoul(empty, nullptr, 16)) % 255u;
    }
    std::uint32_t tick = 1000;
};

} // namespace

TEST_F(PasswordScramblerTest, KnownTextForAKnownStartValue) {
    const unsigned start = NextStartAfterEmpty();
    const std::string text = *ScramblePassword("AB");
    const std::string key(DefaultPasswordScrambleKey());
    unsigned v = start;
    char expected[16];
    std::string want;
    std::snprintf(expected, sizeof(expected), "%02x", v);
    want += expected;
    for (std::size_t i = 0; i < 2; ++i) {
        v = ((v + static_cast<unsigned char>("AB"[i])) % 255u) ^ static_cast<unsigned char>(key[i]);
        std::snprintf(expected, sizeof(expected), "%02x", v);
        want += expected;
    }
    EXPECT_EQ(text, want);
    EXPECT_EQ(UnscramblePassword(text), "AB");
}

TEST_F(PasswordScramblerTest, EveryByteRoundTripsAndRepeatedScramblesDiffer) {
    for (int first = 1; first < 256; first += 31) {
        std::string plain;
        for (int c = first; c < first + 31 && c < 256; ++c)
            plain += static_cast<char>(c);
        const std::string a = *ScramblePassword(plain);
        const std::string b = *ScramblePassword(plain);
        EXPECT_NE(a, b) << "the chaining value must vary the start";
        EXPECT_EQ(a.size(), 2 + 2 * plain.size());
        EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos) << a;
        EXPECT_EQ(UnscramblePassword(a), plain);
        EXPECT_EQ(UnscramblePassword(b), plain);
    }
}

TEST_F(PasswordScramblerTest, LengthLimitOfThePasswordFields) {
    EXPECT_EQ(ScramblePassword(std::string(31, 'p'))->size(), 64u);
    // A 32-byte password used to scramble to 66 characters, which the 65-byte field cut silently.
    EXPECT_FALSE(IsStorablePassword(std::string(32, 'p')));
    EXPECT_EQ(ScramblePassword(std::string(32, 'p')), std::nullopt);
    EXPECT_EQ(ScramblePassword(static_cast<const char*>(nullptr)), std::nullopt);
    EXPECT_EQ(UnscramblePassword(static_cast<const char*>(nullptr)), std::nullopt);
}

TEST_F(PasswordScramblerTest, UnscrambleNeedsOnlyTheTextAndTheKey) {
    const std::string text = *ScramblePassword("secret");
    tick = 77;
    ScramblePassword("something else"); // moves the chaining value
    EXPECT_EQ(UnscramblePassword(text), "secret");

    for (const char* shortText : {"", "a", "ab"})
        EXPECT_EQ(UnscramblePassword(std::string_view(shortText)), "") << shortText;

    ASSERT_TRUE(SetPasswordScrambleKey("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_NE(UnscramblePassword(text), "secret");
    const std::string other = *ScramblePassword("secret");
    EXPECT_EQ(UnscramblePassword(other), "secret");
}

TEST_F(PasswordScramblerTest, KeySettingAcceptsOnlyTwentyPrintableCharacters) {
    EXPECT_FALSE(SetPasswordScrambleKey("short"));
    EXPECT_FALSE(SetPasswordScrambleKey(std::string(21, 'k')));
    EXPECT_FALSE(SetPasswordScrambleKey(std::string(19, 'k') + "\t"));
    EXPECT_EQ(PasswordScrambleKey(), DefaultPasswordScrambleKey());
    EXPECT_TRUE(SetPasswordScrambleKey(std::string(20, '~')));
    EXPECT_EQ(PasswordScrambleKey(), std::string(20, '~'));
}

TEST_F(PasswordScramblerTest, DamagedTextsReadLikeTheirHexDigits) {
    // Pairs are base-16 numbers that stop at the first non-digit; a trailing single digit counts.
    ASSERT_TRUE(SetPasswordScrambleKey("qqqqqqqqqqqqqqqqqqqq"));
    struct Case {
        const char* text;
        const char* plain;
    };
    const Case cases[] = {
        {"003", "r"},     // '3' read with the terminator: 0x03 ^ 'q' = 0x72
        {"003z", "r"},    // '3' then a non-digit
        {"00z1", "q"},    // a pair that starts with a non-digit reads 0
        {"0071", "\xff"}, // x equal to the previous value stands for the byte 255
        {"zz71", "\xff"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnscramblePassword(std::string_view(c.text)), c.plain) << c.text;
}
