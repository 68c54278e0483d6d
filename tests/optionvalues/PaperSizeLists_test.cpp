/*
 * Checks the per-model paper size tables and the builders that filter them. FindPaperSizeListTable
 * returns a code pointer and a count picked by model type and variant, or a null pointer when
 * there is no table. BuildAllowedPaperSizes copies a table in its own order, with switches
 * deciding whether a leading 0, the closing custom code 20, oversize codes and alias codes go in.
 * GetAllowedPaperSizes is checked for appending to what the list already holds.
 */
#include "optionvalues/PaperSizeLists.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Expected code count per model type and variant; variant 9 of model type 2 selects a 27-code
// table where variant 0 has 31.
struct TableCount {
    int modelType;
    int variant;
    int count;
};

// The twelve tables by their model types, with the number of codes each holds.
const TableCount kTableCounts[] = {
    {1, 0, 27},  {3, 0, 27},  {5, 0, 27},  {9, 0, 27},  {2, 9, 27},  {2, 0, 31},  {2, 10, 31},
    {4, 0, 31},  {6, 0, 35},  {7, 0, 33},  {8, 0, 27},  {12, 0, 27}, {13, 0, 42}, {14, 0, 42},
    {15, 0, 38}, {16, 0, 48}, {17, 0, 47}, {20, 0, 47}, {18, 0, 44}, {19, 0, 44},
};

TEST(PaperSizeLists, TablesHoldTheirCountsAndEndWithCustom) {
    for (const TableCount& t : kTableCounts) {
        const PaperSizeListTable table = FindPaperSizeListTable(t.modelType, t.variant);
        ASSERT_NE(table.codes, nullptr) << t.modelType;
        EXPECT_EQ(table.count, t.count) << t.modelType;
        // Every table closes with 20, the code that allowCustom 0 leaves out, as the "type 1 no
        // custom" case shows.
        EXPECT_EQ(table.codes[table.count - 1], 20) << t.modelType;
        // No code twice, every code a standard size.
        std::vector<int> codes(table.codes, table.codes + table.count);
        // Sorting a copy lets adjacent_find catch a duplicate anywhere in the table and puts the
        // smallest and largest codes at the ends.
        std::sort(codes.begin(), codes.end());
        EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end()) << t.modelType;
        EXPECT_GE(codes.front(), 1) << t.modelType;
        EXPECT_LE(codes.back(), 95) << t.modelType;
    }
    // Model types without a table give a null pointer, and so does an unknown variant of model
    // type 2.
    for (int modelType : {0, 10, 11, 21, -1})
        EXPECT_EQ(FindPaperSizeListTable(modelType, 0).codes, nullptr) << modelType;
    EXPECT_EQ(FindPaperSizeListTable(2, 5).codes, nullptr);
}

struct SizeCase {
    const char* what;
    int leadingZero, allowCustom, allowOversize, allowAlias, modelType, variant;
    ValueList expected;
};

// Without a table, the result is just the leading 0 when one is asked for, and otherwise empty.
// For model type 1, turning oversize off drops 30, 54, 38 and 55 and keeps the rest in table
// order.
const SizeCase kSizeCases[] = {
    {"type 10 leading zero", 1, 1, 1, 1, 10, 0, {0}},
    {"type 10", 0, 1, 1, 1, 10, 0, {}},
    {"type 2 variant 5", 1, 1, 1, 1, 2, 5, {0}},
    {"type 1 everything", 0, 1, 1, 1, 1, 0, {4,  2,  3,  1,  30, 54, 6,  7,  5,  38, 55, 9,  10, 11,
                                             12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 20}},
    {"type 1 no oversize", 0, 1, 0, 1, 1, 0, {4,  2,  3,  1,  6,  7,  5,  9,  10, 11, 12, 13,
                                              14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 20}},
    {"type 1 no custom", 1, 0, 1, 1, 1, 0, {0,  4,  2,  3,  1,  30, 54, 6,  7,  5,  38, 55, 9, 10,
                                            11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24}},
    // Model type 2 never offers oversize sheets, whatever the caller asks for.
    {"type 2 variant 0 oversize asked", 0, 1, 1, 1, 2, 0, {27, 26, 29, 28, 31, 1,  32, 3,  2,  33, 35, 34, 37, 36, 39,
                                                           5,  40, 13, 12, 16, 41, 43, 42, 45, 44, 47, 46, 48, 20}},
    {"type 2 variant 9", 0, 1, 0, 1, 2, 9, {27, 26, 29, 28, 31, 1,  32, 3,  2,  35, 37, 36, 39,
                                            5,  40, 13, 12, 16, 41, 43, 42, 45, 44, 47, 20}},
    {"type 8 no alias", 0, 1, 0, 0, 8, 0, {2,  3,  1,  6,  7,  5,  10, 11, 12, 13, 14,
                                           15, 16, 17, 65, 18, 76, 77, 23, 24, 20}},
    {"type 16 without oversize, alias, custom", 0, 0, 0, 0, 16, 0, {62, 53, 4,  2,  3,  1,  8,  6,  7,  5,  10, 11,
                                                                    12, 13, 14, 15, 16, 17, 65, 18, 57, 67, 19, 22,
                                                                    23, 24, 68, 78, 69, 70, 76, 82, 77, 79, 84, 83}},
};

TEST(PaperSizeLists, SwitchesFilterInTableOrder) {
    for (const SizeCase& c : kSizeCases) {
        ValueList list;
        BuildAllowedPaperSizes(list, c.leadingZero, c.allowCustom, c.allowOversize, c.allowAlias, c.modelType,
                               c.variant);
        EXPECT_EQ(list, c.expected) << c.what;
    }
}

TEST(PaperSizeLists, PagesAlwaysGetTheAliasSizes) {
    // The list starts with 7 so the test can show the call appends; the expected result keeps both
    // 7s, so existing entries are not merged.
    ValueList list{7};
    GetAllowedPaperSizes(list, 1, 1, 0, 12, 0);
    const ValueList expected{7,  0,  2,  3,  1,  6,  7,  5,  10, 11, 12, 13, 14, 15,
                             16, 17, 65, 18, 76, 77, 23, 24, 51, 49, 50, 52, 20};
    EXPECT_EQ(list, expected);
}

} // namespace
