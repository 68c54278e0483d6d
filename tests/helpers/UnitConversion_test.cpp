/*
 * Checks unit conversion, the classification of bytes in code page 932 text, file name validation
 * with its reason codes, folder browsing through a scripted UI driver, and the tray kind mappings.
 * Each test is a table of inputs and expected results that are checked one by one.
 */
#include "helpers/UnitConversion.h"
#include "platform/ui/scripted.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hv::testing::Sjis;

// From the table, 25.4 in unit 1 equals 1 in unit 3, 72 in unit 2 and 101.6 in unit 4. Codes 0 and
// 5 give 0.0, and a value converted to its own unit comes back unchanged.
TEST(ConvertUnit, EveryPairOfUnits) {
    struct Case {
        double value;
        int from, to;
        double expected;
    } cases[] = {
        {25.4, 1, 3, 1.0}, {1, 3, 2, 72.0}, {4, 4, 1, 1.0},      {100, 4, 3, 100 * 0.25 / 25.4},
        {1, 0, 1, 0.0},    {1, 1, 5, 0.0},  {7.5, 2, 2, 7.5},    {25.4, 1, 2, 72.0},
        {72, 2, 1, 25.4},  {72, 2, 3, 1.0}, {72, 2, 4, 101.6},   {1, 3, 1, 25.4},
        {1, 3, 4, 101.6},  {1, 1, 4, 4.0},  {101.6, 4, 2, 72.0},
    };
    // Worked case: 100 in unit 4 becomes 100 * 0.25 / 25.4 in unit 3, or about 0.984.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ConvertUnit(c.value, c.from, c.to), c.expected) << c.from << "->" << c.to;
}

// In "a表", byte 0 is single, byte 1 starts the pair and byte 2 ends it. Index 3, just past the
// end, and index -1 both give 0, the same as a single byte.
TEST(DbcsByteKind, LeadTrailAndSingle) {
    const CString text = Sjis("a表");
    EXPECT_EQ(DbcsByteKind(text, 0), 0);
    EXPECT_EQ(DbcsByteKind(text, 1), 1);
    EXPECT_EQ(DbcsByteKind(text, 2), 3);
    EXPECT_EQ(DbcsByteKind(text, 3), 0);
    EXPECT_EQ(DbcsByteKind(text, -1), 0);
}

TEST(ValidateFileName, Reasons) {
    struct Case {
        CString name;
        BOOL whole;
        int code;
    } cases[] = {
        {"report.pdf", TRUE, 0},
        {"name.", TRUE, 6},
        {" name", TRUE, 5},
        {"name ", FALSE, 5},
        {"a:b", TRUE, 2},
        {"a\tb", TRUE, 2},
        {"a\x7f", TRUE, 2},
        {"a|b", FALSE, 2},
        {"con.txt", TRUE, 3},
        {"LPT10.log", TRUE, 3},
        {"aUx", TRUE, 3},
        {"AUX", FALSE, 3},
        {"console.txt", TRUE, 0},
        {".profile", TRUE, 4},
        {"", TRUE, 4},
        {"   .txt", TRUE, 5},
        {"\xb1\xb2\xb3", TRUE, 0},   // half-width katakana pass
        {Sjis("表示.txt"), TRUE, 0}, // 表 ends in 0x5C, which is no backslash there
        {CString('x', 300), TRUE, 1},
        {CString('x', 300), FALSE, 1},
    };
    // code is reset to -1 before each call, so a case expecting 0 also proves that success writes
    // its code.
    for (const Case& c : cases) {
        int code = -1;
        EXPECT_EQ(ValidateFileName(c.name, c.whole, &code), c.code == 0 ? TRUE : FALSE) << c.name.str();
        EXPECT_EQ(code, c.code) << c.name.str();
    }
    // A null code pointer is accepted and only the result is returned.
    EXPECT_TRUE(ValidateFileName("ok.txt", TRUE, nullptr));
}

// TRUE checks the whole name's length as well as its parts, while FALSE checks only the parts. A
// 257-byte base fails even with FALSE.
TEST(ValidateFileName, LengthLimitsOfNameAndParts) {
    int code = -1;
    const CString fits = CString('b', 200) + "." + CString('e', 54);
    EXPECT_TRUE(ValidateFileName(fits, FALSE, &code));
    EXPECT_TRUE(ValidateFileName(fits, TRUE, &code));
    // A 200-byte base and a 100-byte extension are within the part limits; as one name, 301 bytes
    // are too long.
    const CString parts = CString('b', 200) + "." + CString('e', 100);
    EXPECT_FALSE(ValidateFileName(parts, TRUE, &code));
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(ValidateFileName(parts, FALSE, &code));
    EXPECT_FALSE(ValidateFileName(CString('b', 257), FALSE, &code));
    EXPECT_EQ(code, 1);
}

// The names are the print server's: 256 bytes of code page 932 pass however long they would be in
// this machine's UTF-8 (a folder of 86 double-byte characters was refused).
TEST(ValidateFileName, TwoHundredFiftySixBytesOfDoubleByteCharacters) {
    // Each あ becomes two bytes after Sjis, so 128 of them are 256 bytes and pass, while 129 are
    // 258 bytes and fail with code 1.
    const struct {
        int kana;
        BOOL accepted;
    } cases[] = {{86, TRUE}, {128, TRUE}, {129, FALSE}};
    for (const auto& c : cases) {
        std::string kana;
        for (int i = 0; i < c.kana; ++i)
            kana += "あ";
        int code = -1;
        EXPECT_EQ(ValidateFileName(Sjis(kana.c_str()), TRUE, &code), c.accepted) << c.kana;
        EXPECT_EQ(code, c.accepted ? 0 : 1) << c.kana;
    }
}

// The driver plays its scripted steps in order: first a cancelled dialog, then one answered with a
// UTF-8 path.
TEST(BrowseForFolder, ThroughTheDriver) {
    hv::ui::ScriptedDriver ui;
    CString folder = "/home/user/jobs";
    ui.CancelFolderDialog();
    // A cancelled dialog returns FALSE and leaves folder as it was.
    EXPECT_FALSE(BrowseForFolder(nullptr, "title", folder));
    EXPECT_EQ(folder, "/home/user/jobs");
    ui.AnswerFolderDialog("/data/出力");
    EXPECT_TRUE(BrowseForFolder(nullptr, "title", folder));
    // The answered path comes back in code page 932, as Sjis gives it.
    EXPECT_EQ(folder, Sjis("/data/出力"));
    // Both scripted steps must have been consumed by the two calls.
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST(TrayNames, NumbersAndTexts) {
    // Kinds 6 and 11 give 0, and kinds 4 and 10 both give 5.
    const int expected[] = {0, 1, 2, 3, 4, 5, 0, 6, 7, 8, 5, 0};
    for (int code = 0; code <= 11; ++code)
        EXPECT_EQ(TrayKindToNumber(code), expected[code]) << code;
    EXPECT_EQ(TrayKindToNumber(-1), 0);
    // The names match the numbers above for 7, 10 and 6. Kind 20 lies outside the table and gives
    // no name.
    EXPECT_EQ(FormatTrayName(7), "#Tray6");
    EXPECT_EQ(FormatTrayName(10), "#Tray5");
    EXPECT_EQ(FormatTrayName(6), "");
    EXPECT_EQ(FormatTrayName(20), "");
}

} // namespace
