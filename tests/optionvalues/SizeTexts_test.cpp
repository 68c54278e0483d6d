/*
 * Checks how lengths and paper sizes are turned into text. Each table case calls one formatter,
 * converts its result to UTF-8 and compares it with the expected text. A second test checks when
 * two paper sizes count as the same. Sizes are given in hundredths of a millimetre, so 21000 x
 * 29700 reads as 210 x 297 mm, except for FormatPaperSizeTenthMm, which takes tenths.
 */
#include "optionvalues/SizeTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/Text.h"

namespace {

using hv::testing::Utf8;

// Every bit of the DWORD is set. The paper-size formatters treat this as an unset dimension and
// answer with an empty text.
constexpr DWORD kUnset = 0xFFFFFFFFu;

// One formatter call, a name that is printed on a mismatch, and the text the call must produce.
struct TextCase {
    const char* what;
    std::function<CString()> text;
    const char* expected; // UTF-8
};

// Worked values: 25.4 mm is one inch, so it reads as 72 points. 2.5 mm at a quarter millimetre per
// 級 reads as 10. 1e30 taken whole is clamped to 2147483647. 29880 x 41820 is 1.8 mm off 297 x 420
// on each side and still matches A3. The last flag of FormatPaperSize adds 160 mm to the length,
// so 50 mm becomes 210 mm.
const TextCase kCases[] = {
    {"length mm", [] { return FormatLength(12.5, 1, 1, 0); }, "12.50mm"},
    {"length inch bare", [] { return FormatLength(1.25, 3, 0, 0); }, "1.250"},
    {"length inch", [] { return FormatLength(1.25, 3, 1, 0); }, "1.250inch"},
    {"length whole", [] { return FormatLength(12.9, 1, 1, 1); }, "12mm"},
    {"length whole negative", [] { return FormatLength(-0.5, 1, 0, 1); }, "0"},
    {"length no unit", [] { return FormatLength(5, 0, 1, 0); }, "5.00"},
    {"length whole huge", [] { return FormatLength(1e30, 1, 0, 1); }, "2147483647"},
    {"label point", [] { return GetLengthLabel(25.4, 2, 1, 0); }, "72.00pt"},
    {"label 級", [] { return GetLengthLabel(2.5, 4, 1, 0); }, "10.00級"},
    {"label unknown unit", [] { return GetLengthLabel(25.4, 7, 1, 0); }, "0.00"},
    {"label unknown unit whole", [] { return GetLengthLabel(25.4, 0, 1, 1); }, "0"},

    {"custom frame mm", [] { return FormatPaperSize(21000, 29700, 1, 0, 1, 0, 0); }, "カスタム(210.00x297.00mm)"},
    {"custom frame inch", [] { return FormatPaperSize(21000, 29700, 3, 0, 1, 0, 0); }, "カスタム(8.268x11.693inch)"},
    {"custom frame whole", [] { return FormatPaperSize(21000, 29700, 1, 1, 1, 0, 0); }, "カスタム(210x297mm)"},
    {"width alone", [] { return FormatPaperSize(21000, 0, 1, 0, 0, 0, 0); }, "210.00mm"},
    {"length alone", [] { return FormatPaperSize(0, 29700, 1, 0, 0, 0, 0); }, "297.00mm"},
    {"both zero", [] { return FormatPaperSize(0, 0, 1, 0, 1, 0, 0); }, ""},
    {"width unset", [] { return FormatPaperSize(kUnset, 29700, 1, 0, 0, 0, 0); }, ""},
    {"look-up A3", [] { return FormatPaperSize(29700, 42000, 1, 0, 1, 1, 0); }, "A3"},
    {"look-up within 1.8 mm", [] { return FormatPaperSize(29880, 41820, 1, 0, 0, 1, 0); }, "A3"},
    {"look-up no match", [] { return FormatPaperSize(12300, 45600, 1, 0, 0, 1, 0); }, "123.00x456.00mm"},
    {"add 160 mm", [] { return FormatPaperSize(10000, 5000, 1, 1, 0, 0, 1); }, "100x210mm"},
    {"tenths", [] { return FormatPaperSizeTenthMm(2100, 2970, 1, 0, 0, 1, 0); }, "A4"},
    // An unset dimension in tenths read as a sheet some 430 km long.
    {"tenths unset", [] { return FormatPaperSizeTenthMm(2100, kUnset, 1, 0, 0, 0, 0); }, ""},

    {"text custom style 2", [] { return GetPaperSizeText(20, 1, 2, 1, 2, 0); }, "カスタム"},
    {"text custom style 1", [] { return GetPaperSizeText(20, 21000, 29700, 1, 1, 1); }, "210x297mm"},
    {"text custom style 0", [] { return GetPaperSizeText(20, 21000, 29700, 1, 0, 1); }, "カスタム(210x297mm)"},
    {"text A4", [] { return GetPaperSizeText(3, 1, 2, 1, 0, 0); }, "A4"},
    {"text 0", [] { return GetPaperSizeText(0, 1, 2, 1, 0, 0); }, ""},
    {"text -1", [] { return GetPaperSizeText(-1, 1, 2, 1, 0, 0); }, ""},
    {"text 96", [] { return GetPaperSizeText(96, 1, 2, 1, 0, 0); }, ""},
};

TEST(SizeTexts, FormatsAsTheSystemWritesThem) {
    // The lambdas run one at a time, so a failing case shows only its own name.
    for (const TextCase& c : kCases)
        EXPECT_EQ(Utf8(c.text()), c.expected) << c.what;
}

// Only the custom code 20 compares width and length. Two sizes with code 3 match whatever their
// dimensions, while codes 3 and 4 differ even when their dimensions are equal.
TEST(SizeTexts, CustomSizesCompareTheirDimensions) {
    EXPECT_TRUE(IsSamePaperSize(3, 1, 2, 3, 5, 6));
    EXPECT_FALSE(IsSamePaperSize(3, 1, 2, 4, 1, 2));
    EXPECT_TRUE(IsSamePaperSize(20, 1, 2, 20, 1, 2));
    EXPECT_FALSE(IsSamePaperSize(20, 1, 2, 20, 1, 3));
    EXPECT_FALSE(IsSamePaperSize(20, 1, 2, 20, 9, 2));
}

} // namespace
