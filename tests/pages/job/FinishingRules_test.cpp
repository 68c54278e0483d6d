/*
 * Tests the finishing rules for model type 20. Three predicates say whether a staple goes with a
 * fold, a punch with a fold, and a staple with a punch. Further functions give the image id of
 * each fold, staple and punch, with separate ids when drawn over a Z-fold. PreviewLayers combines
 * these for one Selection into the ordered list of layers to draw. Cases include 0 and -1 as well
 * as values past the table rows, so the expectations also fix what happens outside the table.
 */
#include "pages/job/FinishingRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace finishing;

// Punch box positions of model type 20: 1 left, 2 right, 3 top, 4 bottom, 5 mixed sizes, 6-9 the
// portrait punches of a job that holds one.
constexpr int kLeft = 1, kRight = 2, kTop = 3, kBottom = 4, kMixed = 5, kPortraitLeft = 6, kPortraitBottom = 9;

// One expected answer for a pair. first and second are passed in the order the function's name
// gives them: staple then fold, punch then fold, or staple then punch.
struct PairCase {
    int first;
    int second;
    bool compatible;
};

TEST(FinishingRules, StapleAgainstFold) {
    // 0 and -1 on either side are expected to be compatible with anything. Identical ids, as in 1
    // with 1, are not.
    const PairCase cases[] = {
        {1, 7, true},   {1, 8, true},   {1, 1, false},  {2, 7, true},  {2, 8, false},  {3, 8, true},   {4, 7, true},
        {4, 8, true},   {9, 1, false},  {9, 11, false}, {9, 7, false}, {14, 7, true},  {15, 7, false}, {18, 7, false},
        {30, 2, false}, {36, 12, true}, {37, 7, false}, {32, 7, true}, {35, 8, false}, {0, 5, true},   {5, 0, true},
        {5, 9, true},   {5, 10, true},  {-1, 3, true},  {3, -1, true}, {38, 7, false}, // no row: goes with no fold
    };
    for (const PairCase& c : cases)
        EXPECT_EQ(IsStapleFoldCompatible(c.first, c.second), c.compatible) << c.first << " / " << c.second;
}

TEST(FinishingRules, PunchAgainstFold) {
    // Portrait punches 6 to 9 are expected to go only with folds 0 and 10, and ordinary punches
    // accept 0, -1, 9 and 10 as well.
    const PairCase cases[] = {
        {kLeft, 8, true},
        {kLeft, 7, false},
        {kRight, 7, true},
        {kTop, 7, true},
        {kBottom, 8, true},
        {kMixed, 12, true},
        {kMixed, 7, false},
        {kLeft, 11, false},
        {kTop, 3, false},
        {0, 4, true},
        {kBottom, 9, true},
        {kRight, 10, true},
        {kRight, -1, true},
        // A portrait punch goes only with the flat folds: the table has no row for it.
        {kPortraitLeft, 0, true},
        {kPortraitLeft, 10, true},
        {kPortraitLeft, 8, false},
        {kPortraitLeft, 1, false},
        {kPortraitBottom, 12, false},
        {kPortraitBottom, 7, false},
    };
    for (const PairCase& c : cases)
        EXPECT_EQ(IsPunchFoldCompatible(c.first, c.second), c.compatible) << c.first << " / " << c.second;
}

TEST(FinishingRules, StapleAgainstPunch) {
    // Neither portrait punch goes with any staple tried. Staple 36 takes the mixed-size punch but
    // not the left one, and staple 20 rejects the left punch.
    const PairCase cases[] = {
        {1, kLeft, true},
        {1, kTop, true},
        {1, kRight, false},
        {4, kBottom, true},
        {9, kLeft, false},
        {9, kMixed, false},
        {36, kMixed, true},
        {36, kLeft, false},
        {17, kRight, true},
        {0, kMixed, true},
        {5, 0, true},
        {-1, kLeft, true},
        {2, kPortraitLeft, false},
        {13, kPortraitBottom, false},
        {20, kLeft, false},
    };
    for (const PairCase& c : cases)
        EXPECT_EQ(IsStaplePunchCompatible(c.first, c.second), c.compatible) << c.first << " / " << c.second;
}

TEST(FinishingRules, LayerIds) {
    struct Case {
        int fold, staple, punch, holes;
        int foldId, stapleId, stapleZId, punchId, punchZId;
    } cases[] = {
        {1, 1, 1, kTwoHoles, 16108, 16132, 16159, 16127, 16149},
        {11, 18, 9, kFourHoles, 16108, 16132, 16159, 16117, 16151},
        {8, 1, 3, kThreeHoles, 16113, 16132, 16158, 16122, 16156},
        {7, 4, 4, kTwoHoles, 16114, 16138, 16202, 16124, 16146},
        {8, 21, 12, kFourHoles, 16113, 16138, 16166, 16126, 16148},
        {2, 9, 2, kThreeHoles, 16109, 16128, -1, 16119, 16153},
        {3, 30, 10, kTwoHoles, 16110, 16128, -1, 16118, 16152},
        {4, 26, 11, kFourHoles, 16111, 16129, 16173, 16123, 16145},
        {5, 29, 13, kTwoHoles, 16115, 16142, 16170, -1, -1},
        {6, 25, 0, kTwoHoles, 16107, 16144, 16172, -1, -1},
        {0, 17, 1, 3, 16112, 16143, 16171, -1, -1},
        {12, 36, 5, kTwoHoles, 16112, -1, -1, -1, -1},
        {-1, 0, -1, kTwoHoles, 16112, -1, -1, -1, -1},
        {9, 14, 1, kTwoHoles, 16112, 16130, 16174, 16127, 16149},
    };
    for (const Case& c : cases) {
        // The fold is traced on every failure in the row, and the staple or punch is streamed with
        // its own check.
        SCOPED_TRACE(c.fold);
        EXPECT_EQ(FoldImageId(c.fold), c.foldId);
        EXPECT_EQ(StapleImageId(c.staple), c.stapleId) << c.staple;
        EXPECT_EQ(StapleImageIdForZFold(c.staple, c.fold), c.stapleZId) << c.staple;
        EXPECT_EQ(PunchImageId(c.punch, c.holes), c.punchId) << c.punch;
        EXPECT_EQ(PunchImageIdForZFold(c.punch, c.holes), c.punchZId) << c.punch;
    }
}

// Which layers the picture draws: staples and punches only on a flat sheet or a Z-fold; nothing but
// the impossible layer for a combination that cannot be made.
TEST(FinishingRules, PreviewLayers) {
    // Every expected list starts with 16080. A combination that cannot be made gives that layer
    // and 16201 and nothing else, while a Z-fold uses the Z-fold staple and punch ids in place of
    // the flat ones.
    struct Case {
        const char* what;
        Selection selection;
        std::vector<int> layers;
    } cases[] = {
        {"flat sheet, staple and punch", {1, kLeft, 1, 0, kTwoHoles}, {16080, 16112, 16132, 16127}},
        {"half fold alone", {0, 0, 0, 1, kTwoHoles}, {16080, 16108}},
        {"Z-fold with its staple and punch", {2, kTop, 3, 7, kFourHoles}, {16080, 16114, 16160, 16145}},
        {"Z-fold for mixed sizes draws no marks", {36, kMixed, 13, 12, kTwoHoles}, {16080, 16112}},
        {"staple with a half fold cannot be made", {1, 0, 0, 1, kTwoHoles}, {16080, 16201}},
        {"saddle stitch with a punch", {9, kLeft, 1, 0, kTwoHoles}, {16080, 16201}},
        {"portrait punch with a Z-fold", {0, kPortraitLeft, 9, 8, kTwoHoles}, {16080, 16201}},
        {"portrait punch on a flat sheet", {0, kPortraitLeft, 9, 0, kThreeHoles}, {16080, 16112, 16116}},
        {"nothing chosen, empty fold list", {0, 0, 0, -1, kTwoHoles}, {16080, 16112}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreviewLayers(c.selection), c.layers) << c.what;
}

} // namespace
