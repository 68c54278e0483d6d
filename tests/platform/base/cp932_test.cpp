#include "platform/base/cp932.h"

#include <gtest/gtest.h>

namespace {
// "表" is 0x95 0x5C and "ソ" is 0x83 0x5C: their trail byte is '\\'. "ア" is 0x83 0x41: trail 'A'.
const std::string kHyoBytes = "\x95\x5C";
const std::string kA = "\x83\x41";
const std::string kHiraganaA = "\x82\xA0"; // "あ"
} // namespace

TEST(Cp932, CutNeverSplitsADoubleByteCharacter) {
    const std::string text = "a" + kHiraganaA + "b";
    EXPECT_EQ(cp932::SafeCutLength(text, 0), 0u);
    EXPECT_EQ(cp932::SafeCutLength(text, 1), 1u);
    EXPECT_EQ(cp932::SafeCutLength(text, 2), 1u); // would end inside "あ"
    EXPECT_EQ(cp932::SafeCutLength(text, 3), 3u);
    EXPECT_EQ(cp932::SafeCutLength(text, 10), 4u);
    // A lead byte at the very end stands alone and may be kept.
    EXPECT_EQ(cp932::SafeCutLength("ab\x82", 3), 3u);
}

TEST(Cp932, LeadByteSetIsFixed) {
    struct Case {
        unsigned char byte;
        bool lead;
    } cases[] = {{0x80, false}, {0x81, true}, {0x9F, true},  {0xA0, false}, {0xDF, false},
                 {0xE0, true},  {0xFC, true}, {0xFD, false}, {'\\', false}, {'A', false}};
    for (const auto& c : cases)
        EXPECT_EQ(cp932::IsLeadByte(c.byte), c.lead) << int(c.byte);
}

TEST(Cp932, CharacterStepsAndCounts) {
    const std::string text = "x" + kHyoBytes + "\xB1" + kA; // half-width katakana 0xB1 is one byte
    EXPECT_EQ(cp932::CharCount(text), 4u);
    EXPECT_EQ(cp932::CharNext(text, 0), 1u);
    EXPECT_EQ(cp932::CharNext(text, 1), 3u);
    EXPECT_EQ(cp932::CharNext(text, 3), 4u);
    EXPECT_TRUE(cp932::IsCharBoundary(text, 3));
    EXPECT_FALSE(cp932::IsCharBoundary(text, 2));
    EXPECT_EQ(cp932::CharCount("\x82"), 1u);
}

TEST(Cp932, SearchesNeverMatchATrailByte) {
    const std::string path = "C:\\" + kHyoBytes + "\\" + kHyoBytes; // "C:\表\表"
    EXPECT_EQ(cp932::FindChar(path, '\\'), 2u);
    EXPECT_EQ(cp932::FindChar(path, '\\', 3), 5u);
    EXPECT_EQ(cp932::ReverseFindChar(path, '\\'), 5u);
    EXPECT_EQ(cp932::ReverseFindChar(kHyoBytes, '\\'), cp932::npos);
    EXPECT_EQ(cp932::FindString(kA + "A", "A"), 2u);
    EXPECT_EQ(cp932::FindOneOf(kA + "xA", "Ax"), 2u);
    EXPECT_EQ(cp932::FindOneOf("ab" + kHyoBytes, kHyoBytes), 2u);
    EXPECT_EQ(cp932::SpanIncluding(kHyoBytes + kHyoBytes + "x", kHyoBytes), 4u);
    EXPECT_EQ(cp932::SpanExcluding("ab" + kA + "A", "A"), 4u);
}

TEST(Cp932, CaseFoldingTouchesAsciiLettersOnly) {
    std::string text = "ab" + kA + "z\x82\x81"; // trail 'A' and full-width 'ａ' stay as they are
    cp932::MakeUpperAscii(text);
    EXPECT_EQ(text, "AB" + kA + "Z\x82\x81");
    std::string lower = "AB" + kA;
    cp932::MakeLowerAscii(lower);
    EXPECT_EQ(lower, "ab" + kA);

    EXPECT_EQ(cp932::CompareNoCase("Settings", "SETTINGS"), 0);
    EXPECT_LT(cp932::CompareNoCase("abc", "ABD"), 0);
    EXPECT_GT(cp932::CompareNoCase("abcd", "ABC"), 0);
    // "ア" (trail 'A') must not equal "\x83" + 'a'.
    EXPECT_NE(cp932::CompareNoCase(kA, "\x83"
                                       "a"),
              0);
    EXPECT_EQ(cp932::CompareNoCase("x" + kA, "X" + kA), 0);
    // Folding goes to lower case: '_' sorts before letters.
    EXPECT_LT(cp932::CompareNoCase("_", "A"), 0);
}

TEST(Cp932, ConvertsToAndFromUtf8) {
    bool ok = false;
    EXPECT_EQ(cp932::ToUtf8(kHiraganaA + "1" + kHyoBytes, &ok), "\xE3\x81\x82"
                                                                "1\xE8\xA1\xA8");
    EXPECT_TRUE(ok);
    EXPECT_EQ(cp932::FromUtf8("\xE3\x81\x82"
                              "1\xE8\xA1\xA8",
                              &ok),
              kHiraganaA + "1" + kHyoBytes);
    EXPECT_TRUE(ok);
    // Characters without a CP932 form become one '?' each and are reported.
    EXPECT_EQ(cp932::FromUtf8("a\xF0\x9F\x98\x80"
                              "b",
                              &ok),
              "a?b");
    EXPECT_FALSE(ok);
    EXPECT_EQ(cp932::ToUtf8("a\x82", &ok), "a?");
    EXPECT_FALSE(ok);
    EXPECT_EQ(cp932::ToUtf8(""), "");
}

TEST(Cp932, AnsiCodePageIsASetting) {
    EXPECT_EQ(GetACP(), 932u);
    hv::SetAnsiCodePage(1252);
    EXPECT_EQ(GetACP(), 1252u);
    EXPECT_TRUE(IsDBCSLeadByte(0x82)); // byte rules stay CP932
    hv::SetAnsiCodePage(932);
}
