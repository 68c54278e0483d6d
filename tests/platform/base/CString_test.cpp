/*
 * Checks the CString class in the style of the well-known class library: substrings clamp
 * out-of-range arguments, and searches, replacements, case changes and reversal work on CP932
 * character boundaries, so a trail byte equal to a backslash or a letter is never matched alone.
 * It also covers tokenizing, trimming, formatting that takes the string's own text as an argument,
 * buffer access and concatenation.
 */
#include "platform/base/CString.h"

#include <gtest/gtest.h>

namespace {
const char* const kHyo = "\x95\x5C"; // "表": trail byte '\\'
} // namespace

TEST(CString, SubstringsClampLikeTheClassLibrary) {
    const CString s("abcdef");
    struct Case {
        int first, count;
        const char* expected;
    } mids[] = {{0, 3, "abc"}, {4, 10, "ef"}, {6, 1, ""}, {7, 1, ""}, {-2, 2, "ab"}, {2, -1, ""}, {3, 0, ""}};
    for (const auto& c : mids)
        EXPECT_STREQ(s.Mid(c.first, c.count), c.expected) << c.first << "," << c.count;
    EXPECT_STREQ(s.Mid(4), "ef");
    EXPECT_STREQ(s.Mid(9), "");
    EXPECT_STREQ(s.Mid(-1), "abcdef");
    EXPECT_STREQ(s.Left(10), "abcdef");
    EXPECT_STREQ(s.Left(-1), "");
    EXPECT_STREQ(s.Right(2), "ef");
    EXPECT_STREQ(s.Right(10), "abcdef");
}

TEST(CString, FindHonoursStartAndCharacterBoundaries) {
    const CString path = CString("C:\\") + kHyo + "\\a.txt";
    EXPECT_EQ(path.Find('\\'), 2);
    EXPECT_EQ(path.Find('\\', 3), 5); // not the trail byte of "表" at 4
    EXPECT_EQ(path.ReverseFind('\\'), 5);
    EXPECT_EQ(path.Find(".txt"), 7);
    EXPECT_EQ(path.Find("a", 7), -1);
    EXPECT_EQ(path.Find('C', 100), -1);
    EXPECT_EQ(path.Find('C', -1), -1);
    EXPECT_EQ(path.Find("", 3), 3);
    EXPECT_EQ(path.FindOneOf(".\\"), 2);
    EXPECT_EQ(CString(kHyo).ReverseFind('\\'), -1);
}

TEST(CString, ReplaceRemoveInsertDelete) {
    CString s = CString("a\\b") + kHyo + "\\";
    // Only the two real backslashes change, and the trail byte inside kHyo is left untouched.
    EXPECT_EQ(s.Replace('\\', '/'), 2);
    EXPECT_EQ(s, CString("a/b") + kHyo + "/");

    CString t("aaXaa");
    EXPECT_EQ(t.Replace("aa", "b"), 2);
    EXPECT_STREQ(t, "bXb");
    // An empty search string replaces nothing and leaves the string as it was.
    EXPECT_EQ(t.Replace("", "z"), 0);
    EXPECT_EQ(t.Replace("X", ""), 1);
    EXPECT_STREQ(t, "bb");

    CString r = CString("x\\") + kHyo;
    EXPECT_EQ(r.Remove('\\'), 1);
    EXPECT_EQ(r, CString("x") + kHyo);

    CString u("abc");
    // Insert clamps its index: 10 becomes the end and -5 becomes 0, and it returns the new length
    // (4, then 5).
    EXPECT_EQ(u.Insert(10, 'd'), 4);
    EXPECT_EQ(u.Insert(-5, "_"), 5);
    EXPECT_STREQ(u, "_abcd");
    EXPECT_EQ(u.Delete(1, 2), 3);
    EXPECT_STREQ(u, "_cd");
    // Delete clamps its count to the end, and a start past the end deletes nothing, so the length
    // stays 2.
    EXPECT_EQ(u.Delete(2, 100), 2);
    EXPECT_EQ(u.Delete(5), 2);
    EXPECT_STREQ(u, "_c");
}

TEST(CString, TokenizeSkipsEmptyTokensAndEnds) {
    const CString s(",,one,two;;three,");
    int pos = 0;
    std::vector<std::string> tokens;
    // Empty tokens between separators are skipped, and the call that finds no more tokens sets pos
    // to -1. The loop tests pos before pushing, so that last empty result is never stored.
    for (CString tok = s.Tokenize(",;", pos); pos != -1; tok = s.Tokenize(",;", pos))
        tokens.push_back(tok.str());
    EXPECT_EQ(tokens, (std::vector<std::string>{"one", "two", "three"}));
    int start = 0;
    EXPECT_STREQ(CString(",,,").Tokenize(",", start), "");
    EXPECT_EQ(start, -1);
}

TEST(CString, TrimAndCase) {
    CString s(" \t x y \r\n");
    EXPECT_STREQ(s.Trim(), "x y");
    CString t("--a-b--");
    EXPECT_STREQ(t.TrimLeft('-'), "a-b--");
    EXPECT_STREQ(t.TrimRight("-"), "a-b");
    CString u = CString("ab") + "\x83\x41" + "c"; // "ア" has trail byte 'A'
    // The trail byte 0x41 of the double-byte character is not lowered, and later not raised, so
    // only the plain letters change case.
    u.MakeLower();
    EXPECT_EQ(u, CString("ab\x83\x41"
                         "c"));
    u.MakeUpper();
    EXPECT_EQ(u, CString("AB\x83\x41"
                         "C"));
    CString v = CString(kHyo) + "ab";
    EXPECT_EQ(v.MakeReverse(), CString("ba") + kHyo);
}

TEST(CString, CompareNoCaseFoldsAsciiOnly) {
    EXPECT_EQ(CString("FilePath").CompareNoCase("FILEPATH"), 0);
    // Differ only in a trail byte versus a lowercase letter. The trail byte is not folded, so the
    // compare is not equal.
    EXPECT_NE(CString("\x83\x41")
                  .CompareNoCase("\x83"
                                 "a"),
              0);
    EXPECT_LT(CString("a").Compare("b"), 0);
    EXPECT_TRUE(CString("abc") == "abc");
    EXPECT_TRUE(CString("abc") != CString("abd"));
    EXPECT_TRUE(CString("abc") < CString("abd"));
}

TEST(CString, FormatAndBuffers) {
    CString name("job");
    CString s;
    s.Format("%s-%03d-%.2f-%c", name, 7, 1.5, 'x'); // a CString argument is passed as its text
    EXPECT_STREQ(s, "job-007-1.50-x");
    s.AppendFormat("%s", std::string(300, 'z').c_str());
    EXPECT_EQ(s.GetLength(), 14 + 300);
    // The string's own text as an argument.
    CString self("ab");
    // The arguments are read before the result is stored, so the old text "ab" is used for both
    // and then for the AppendFormat.
    self.Format("[%s|%s]", self, self);
    EXPECT_STREQ(self, "[ab|ab]");
    self.AppendFormat("%s", self);
    EXPECT_STREQ(self, "[ab|ab][ab|ab]");

    CString b;
    char* p = b.GetBuffer(10);
    strcpy(p, "hello");
    // ReleaseBuffer with no length uses the NUL written into the buffer, so the length becomes 5.
    b.ReleaseBuffer();
    EXPECT_EQ(b.GetLength(), 5);
    EXPECT_STREQ(b, "hello");
    p = b.GetBuffer(0);
    p[1] = 'a';
    // An explicit length of 2 truncates "hallo" to "ha".
    b.ReleaseBuffer(2);
    EXPECT_STREQ(b, "ha");
    // Index 2 equals the length and returns the terminator. Only an index past that throws.
    EXPECT_EQ(b.GetAt(2), '\0');
    EXPECT_THROW(b.GetAt(3), std::out_of_range);
}

TEST(CString, ConcatenationAndSpans) {
    CString s = "a" + CString("b") + 'c';
    s += "d";
    s += 'e';
    s += CString("f");
    EXPECT_STREQ(s, "abcdef");
    EXPECT_STREQ(CString("123abc").SpanIncluding("0123456789"), "123");
    EXPECT_STREQ(CString("abc;def").SpanExcluding(";"), "abc");
    // A null pointer constructs an empty string.
    EXPECT_STREQ(CString(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(CString('x', 3), "xxx");
}
