/*
 * Pins the paper-size functions through tables of rows: the size table and its bounds, the alias
 * and oversize code classes, support per model type, the nearest-size search, custom size limits
 * and clamping, margins, printable area and the repeat layout. Each test walks its rows and checks
 * every one, so a new case is one more row. The model type is a plain int passed to each call. The
 * search, margin and area rows rely on the code order and the support answers that the first two
 * tests pin.
 */
#include "optionmodel/PaperSizes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// After spot-checking rows by code, the test checks every code below kPaperSizeCodeCount.
// GetPaperSizeOfCode returns a zero size for -1 and for 96.
TEST(PaperSizeTable, HoldsTheTransferredDimensions) {
    struct Row {
        int code;
        LONG width;
        LONG length;
    };
    // Code 55 is stored wider than long, so the width and length in the table are not sorted.
    const Row rows[] = {
        {0, 0, 0},        {1, 2970, 4200}, {3, 2100, 2970}, {20, 0, 0},      {25, 11890, 16820}, {48, 13716, 18288},
        {55, 5140, 3640}, {86, 0, 0},      {87, 0, 0},      {92, 900, 2050}, {95, 2970, 12000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(PaperSizeTable[r.code].cx, r.width);
        EXPECT_EQ(PaperSizeTable[r.code].cy, r.length);
    }
    // Every code other than the four empty ones has a real sheet.
    for (int code = 0; code < kPaperSizeCodeCount; ++code) {
        // A zero width marks an empty entry. This loop ties that to exactly these four codes, so a
        // real size in one of them, or an empty entry anywhere else, fails here.
        const bool empty = code == 0 || code == 20 || code == 86 || code == 87;
        EXPECT_EQ(PaperSizeTable[code].cx == 0, empty) << code;
    }
    EXPECT_EQ(GetPaperSizeOfCode(-1).cx, 0);
    EXPECT_EQ(GetPaperSizeOfCode(96).cy, 0);
}

// Alias and oversize are separate predicates, checked on a few codes each. IsPaperSizeSupported
// answers false for types 0 and 21 and for codes -1 and 96, even under type 17, which supports 95.
TEST(PaperSizeCodes, ClassesAndSupportPerModelType) {
    for (int code : {49, 50, 51, 52, 71, 72, 73}) {
        EXPECT_TRUE(IsAliasPaperSizeCode(code)) << code;
    }
    EXPECT_FALSE(IsAliasPaperSizeCode(53));
    for (int code : {30, 38, 54, 55, 66, 91}) {
        EXPECT_TRUE(IsOversizePaperSizeCode(code)) << code;
    }
    EXPECT_FALSE(IsOversizePaperSizeCode(1));

    struct Row {
        int code;
        int type;
        bool supported;
    };
    // The answer for one code can change with the type: 91 is supported by types 16 and 18 but not
    // 17, and 9 by type 1 but not 7.
    const Row rows[] = {
        {8, 1, false},  {9, 1, true},    {79, 9, true},   {78, 9, false}, {26, 2, true},   {48, 2, true},
        {4, 2, false},  {61, 4, true},   {62, 4, false},  {64, 6, true},  {63, 6, false},  {75, 7, true},
        {9, 7, false},  {65, 11, true},  {4, 12, false},  {91, 16, true}, {85, 16, false}, {81, 15, true},
        {4, 15, false}, {95, 17, true},  {91, 17, false}, {91, 18, true}, {1, 19, false},  {1, 0, false},
        {1, 21, false}, {-1, 17, false}, {96, 17, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IsPaperSizeSupported(r.code, r.type), r.supported) << "code " << r.code << " type " << r.type;
    }
}

// The rows show a search in ascending code order that returns the first code matching within the
// tolerance. It skips alias codes and, when anyModel is false, codes the type lacks. With no match
// it returns 20, and a zero width or length gives -1.
TEST(PaperSizeSearch, FirstMatchInCodeOrderWithinTolerance) {
    struct Row {
        LONG width;
        LONG length;
        int tolerance;
        int type;
        bool anyModel;
        int excludeEnvelopes;
        int expected;
    };
    // Tolerance example: 2105x2960 is 5 and 10 away from code 3 and matches with tolerance 18,
    // while 2119 is 19 away in width, so that row falls through to 20.
    const Row rows[] = {
        {2100, 2970, 0, 0, true, 0, 3},
        {2970, 2100, 0, 0, true, 0, 2}, // never the booklet alias 49
        {2105, 2960, 18, 0, true, 0, 3},
        {2119, 2970, 18, 0, true, 0, 20},
        {0, 2970, 18, 0, true, 0, -1},
        {2100, 0, 18, 0, true, 0, -1},
        {2100, 2970, 0, 20, false, 0, 20}, // type 20 supports no standard size
        {3280, 4530, 0, 0, true, 0, 56},   // 56 comes before its twin 64
        {3280, 4530, 0, 6, false, 0, 64},  // type 6 lacks 56
        {2100, 1480, 0, 0, true, 0, 53},   // alias 51 skipped
        {2290, 3240, 0, 0, true, 0, 69},
        {2290, 3240, 0, 0, true, 2, 88},    // envelopes left out: the next code with
                                            // that size
        {1480, 1050, 0, 17, false, 0, 85},  // alias 71 skipped
        {3200, 4880, 18, 17, false, 0, 20}, // 65 is not a type 17 size
        {3210, 4870, 18, 8, false, 0, 65},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(FindNearestPaperSize(SIZE{r.width, r.length}, r.tolerance, r.type, r.anyModel, r.excludeEnvelopes),
                  r.expected)
            << r.width << "x" << r.length << " type " << r.type;
    }
}

// Either out-pointer may be null and only the other is filled. Type 99 still yields limits, a
// minimum width of 1480 and a maximum width of 2970.
TEST(CustomPaperSize, LimitsAndFitting) {
    SIZE minSize;
    SIZE maxSize;
    GetCustomSizeLimits(&minSize, &maxSize, 8, true);
    EXPECT_EQ(minSize.cx, 1820);
    EXPECT_EQ(maxSize.cy, 4880);
    GetCustomSizeLimits(&minSize, nullptr, 2, false);
    EXPECT_EQ(minSize.cx, 1000);
    EXPECT_EQ(minSize.cy, 1480);
    GetCustomSizeLimits(nullptr, &maxSize, 17, true);
    EXPECT_EQ(maxSize.cy, 12000);
    GetCustomSizeLimits(&minSize, &maxSize, 99, true);
    EXPECT_EQ(minSize.cx, 1480);
    EXPECT_EQ(maxSize.cx, 2970);
    GetCustomSizeLimitsHundredths(&minSize, &maxSize, 4, true);
    EXPECT_EQ(minSize.cx, 9000);
    EXPECT_EQ(minSize.cy, 13970);
    EXPECT_EQ(maxSize.cy, 45720);

    struct Row {
        int type;
        SIZE in;
        bool clamp;
        bool fits;
        SIZE out;
    };
    // On custom code 20, a size fits when it is at most 18 outside the type's limits. For type 8,
    // 1802 and 1805 against a minimum of 1820 fit, and so does 4898 against a maximum of 4880.
    // 1801 and 4899, each 19 out, fail. With clamp set, a fitting size is written back at the
    // limits; without it the size is left as given, and a size that does not fit is never changed.
    const Row rows[] = {
        {8, {1805, 4890}, true, true, {1820, 4880}},  {8, {1805, 4890}, false, true, {1805, 4890}},
        {8, {1801, 3000}, true, false, {1801, 3000}}, {8, {1802, 4898}, true, true, {1820, 4880}},
        {8, {2000, 4899}, true, false, {2000, 4899}}, {17, {890, 12018}, true, true, {890, 12000}},
    };
    for (const Row& r : rows) {
        SIZE size = r.in;
        EXPECT_EQ(IsPaperSizeUsable(20, size, r.clamp, r.type), r.fits) << r.in.cx << "x" << r.in.cy;
        EXPECT_EQ(size.cx, r.out.cx);
        EXPECT_EQ(size.cy, r.out.cy);
    }
    // For a standard code the size is neither read nor changed: {1,1} passes for code 3 on type 8,
    // and only the code and the type decide.
    SIZE ignored{1, 1};
    EXPECT_TRUE(IsPaperSizeUsable(3, ignored, true, 8));
    EXPECT_FALSE(IsPaperSizeUsable(4, ignored, true, 8));
    EXPECT_EQ(ignored.cx, 1);
}

// The rows show the branches: some types pass the given margins through, type 7 zeroes them, and
// oversize codes are centred or get double the side margin. For a wide custom sheet on type 13,
// 3300 gives 35 on each side and 3301 gives 35 and 36, so the odd unit goes to the right. Type 9
// changes its margins between widths 3054 and 3055.
TEST(PaperMargins, PerModelTypeAndCode) {
    struct Row {
        const char* what;
        int code;
        SIZE size;
        int type;
        int side;
        int top;
        bool longSheet;
        RECT expected;
    };
    const Row rows[] = {
        {"type 2 keeps the given margins", 30, {}, 2, 40, 50, false, {40, 50, 40, 50}},
        {"type 7 has none", 1, {}, 7, 40, 50, false, {0, 0, 0, 0}},
        {"A3x2 centres 450 x 330 mm", 30, {}, 1, 40, 50, false, {720, 450, 720, 450}},
        {"B4x2 centres 450 x 330 mm", 38, {}, 13, 40, 50, false, {325, 170, 325, 170}},
        {"other oversize doubles the side", 55, {}, 1, 40, 50, false, {80, 50, 80, 50}},
        {"type 8 keeps the given margins", 17, {}, 8, 40, 50, false, {40, 50, 40, 50}},
        {"type 13 A3 fits", 1, {}, 13, 40, 50, false, {40, 50, 40, 50}},
        {"type 13 wide custom splits the excess", 20, {3300, 4000}, 13, 30, 50, false, {35, 50, 35, 50}},
        {"odd excess goes right", 20, {3301, 4000}, 13, 30, 50, false, {35, 50, 36, 50}},
        {"type 17 long sheet widest", 20, {3200, 4000}, 17, 10, 50, true, {75, 50, 75, 50}},
        {"type 1 12x18", 17, {}, 1, 40, 50, false, {29, 95, 29, 97}},
        {"type 5 12x18", 17, {}, 5, 40, 50, false, {29, 31, 29, 31}},
        {"type 19 12x18", 17, {}, 19, 40, 50, false, {29, 50, 29, 50}},
        {"type 1 SRA3", 18, {}, 1, 40, 50, false, {85, 60, 85, 60}},
        {"type 3 SRA3", 18, {}, 3, 40, 50, false, {85, 50, 85, 50}},
        {"type 3 wide custom", 20, {3200, 4000}, 3, 40, 50, false, {85, 50, 85, 50}},
        {"type 9 wide custom", 20, {3055, 4000}, 9, 40, 50, false, {75, 50, 30, 50}},
        {"type 9 narrower custom", 20, {3054, 4000}, 9, 40, 50, false, {40, 50, 40, 50}},
    };
    for (const Row& r : rows) {
        const RECT m = CalcPaperMargins(r.code, r.size, r.type, r.side, r.top, r.longSheet);
        EXPECT_EQ(m.left, r.expected.left) << r.what;
        EXPECT_EQ(m.top, r.expected.top) << r.what;
        EXPECT_EQ(m.right, r.expected.right) << r.what;
        EXPECT_EQ(m.bottom, r.expected.bottom) << r.what;
    }
    // Types 17 and 19 have no horizontal base and type 0 has no vertical one.
    EXPECT_EQ(GetHorizontalMarginBase(17), 0);
    EXPECT_EQ(GetHorizontalMarginBase(19), 0);
    EXPECT_EQ(GetVerticalMarginBase(9), 30);
    EXPECT_EQ(GetVerticalMarginBase(0), 0);
    // The long-sheet flag raises type 17's printable length from 4766 to 12132. Type 19 returns a
    // zero width for a long sheet.
    EXPECT_EQ(GetMaxPrintableSheet(17, false).cy, 4766);
    EXPECT_EQ(GetMaxPrintableSheet(17, true).cy, 12132);
    EXPECT_EQ(GetMaxPrintableSheet(19, true).cx, 0);
}

// The printable area is the sheet less twice the side margin across and twice the top margin down,
// with no subtraction when noMargins is set. With rotate set, width and length swap. Example: A4
// at 2100x2970 with margins 40 and 50 gives 2020x2870.
TEST(PrintableArea, SheetLessMarginsWithRotation) {
    struct Row {
        const char* what;
        int code;
        SIZE size;
        bool noMargins;
        bool rotate;
        int type;
        SIZE expected;
    };
    const Row rows[] = {
        {"A4 on type 8", 3, {}, false, false, 8, {2100 - 80, 2970 - 100}},
        {"no margins", 3, {}, true, false, 8, {2100, 2970}},
        {"A4 turned is A4L, still supported", 3, {}, false, true, 8, {2970 - 80, 2100 - 100}},
        // Type 8 has no A3L: the turned sheet is custom and too long, so the margins turn with it.
        {"A3 turned on type 8", 1, {}, false, true, 8, {4200 - 100, 2970 - 80}},
        {"custom turned", 20, {2000, 2500}, false, true, 8, {2500 - 80, 2000 - 100}},
        // Symptom: an unset code (-1) read before the start of the size table.
        {"unset code has no sheet", -1, {}, true, false, 8, {0, 0}},
    };
    for (const Row& r : rows) {
        // Margins 40 and 50 and no long sheet are the same for every row.
        const SIZE area = CalcPrintableArea(r.code, r.size, r.noMargins, r.rotate, r.type, 40, 50, false);
        EXPECT_EQ(area.cx, r.expected.cx) << r.what;
        EXPECT_EQ(area.cy, r.expected.cy) << r.what;
    }
}

// The layout counts the copies of an image that fit across and down a sheet. When asked, it also
// tries the image turned and keeps the turn only if that gives more copies. The lambda builds a
// custom image with no margins on a custom sheet for type 8, and each variant below changes one
// input from it.
TEST(RepeatLayout, CopiesAcrossAndDown) {
    auto input = [](SIZE image, SIZE sheet) {
        RepeatLayoutInput in;
        in.type = 8;
        in.imageCode = 20;
        in.imageSize = image;
        in.imageNoMargins = true;
        in.sheetCode = 20;
        in.sheetSize = sheet;
        return in;
    };
    struct Row {
        const char* what;
        RepeatLayoutInput in;
        int across;
        int down;
        bool rotated;
    };
    // Across: 3 images and 2 gaps take 3000 + 100 = 3100, exactly the width. Down: 2 images and 1
    // gap take 2050 of 2100.
    RepeatLayoutInput gaps = input({1000, 1000}, {3100, 2100});
    gaps.gapX = 50;
    gaps.gapY = 50;
    // 3000 less 1001 leaves 1999, room for one copy across, while the count down stays 3.
    RepeatLayoutInput margins = input({1000, 1000}, {3000, 3000});
    margins.leftMargin = 1001;
    RepeatLayoutInput type7 = input({1000, 1000}, {3000, 3000});
    type7.type = 7;
    type7.extraX = 1001;
    RepeatLayoutInput extraIgnored = type7;
    extraIgnored.type = 8;
    // Upright, 1000x700 on 2200x1000 gives 2x1 = 2 copies. Turned to 700x1000 it gives 3x1 = 3, so
    // the turn is kept. In turnEqual both ways give 2, so it is not.
    RepeatLayoutInput turn = input({1000, 700}, {2200, 1000});
    turn.tryRotation = true;
    RepeatLayoutInput turnEqual = input({1000, 2000}, {2000, 2000});
    turnEqual.tryRotation = true;
    // 2080 less 80 and 2100 less 100 leave 2000x2000, so the count is 2x2.
    RepeatLayoutInput sheetMargins = input({1000, 1000}, {2080, 2100});
    sheetMargins.areaSideMargin = 40;
    sheetMargins.areaTopMargin = 50;
    RepeatLayoutInput empty = input({0, 0}, {3000, 3000});
    RepeatLayoutInput negative = input({1000, 1000}, {3000, 3000});
    negative.leftMargin = 9000;

    // A zero count on one axis lifts both counts to 1: 1000x4000 fits 2 across but 0 down, and the
    // result is 1x1, not 2x1.
    const Row rows[] = {
        {"2800 wide sheet, 1000 wide image", input({1000, 1000}, {2800, 1000}), 2, 1, false},
        {"image wider than the sheet", input({3000, 1000}, {2800, 3000}), 1, 1, false},
        {"one count 0 makes both 1", input({1000, 4000}, {2800, 3000}), 1, 1, false},
        {"gaps count once less", gaps, 3, 2, false},
        {"left margin taken off", margins, 1, 3, false},
        {"extra offset counts for type 7", type7, 1, 3, false},
        {"extra offset ignored elsewhere", extraIgnored, 3, 3, false},
        {"rotation gives more copies", turn, 3, 1, true},
        {"rotation only when strictly more", turnEqual, 2, 1, false},
        {"sheet margins reduce the area", sheetMargins, 2, 2, false},
        // Symptom: an empty image without gap divided the sheet by zero.
        {"empty image without gap", empty, 1, 1, false},
        {"margin beyond the sheet", negative, 1, 1, false},
    };
    for (const Row& r : rows) {
        const RepeatLayout layout = CalcRepeatLayout(r.in);
        EXPECT_EQ(layout.across, r.across) << r.what;
        EXPECT_EQ(layout.down, r.down) << r.what;
        EXPECT_EQ(layout.rotated, r.rotated) << r.what;
    }
}

} // namespace
