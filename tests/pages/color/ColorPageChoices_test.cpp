#include "pages/color/ColorPageChoices.h"

#include <gtest/gtest.h>

namespace {

using namespace colorpages;

// Each row: a record value or list entry in, what the page makes of it.
TEST(ColorPageChoices, ValuesAtAndBeyondTheirLists) {
    const std::vector<int> type20 = {1, 3, 4, 0};
    struct Case {
        const char* what;
        int got;
        int expected;
    } cases[] = {
        {"mode in the list", ColorModeIndex(type20, 4), 2},
        {"mode not in the list", ColorModeIndex(type20, 2), 0},
        {"entry of a mode", ColorModeCode(type20, 3), 0},
        {"entry beyond the list gives the first mode", ColorModeCode(type20, 4), 1},
        {"no entry gives the first mode", ColorModeCode(type20, -1), 1},
        {"no modes at all", ColorModeCode({}, 0), -1},
        {"adjustment 100", UserAdjustIndex(100), 100},
        {"adjustment 101", UserAdjustIndex(101), 0},
        {"adjustment not specified", UserAdjustIndex(-1), 0},
        {"adjustment of no entry", UserAdjustValue(-1), 0},
        {"density 0", DensityIndex(0), 0},
        {"density 101", DensityIndex(101), -1},
        {"density not specified", DensityIndex(-1), -1},
        {"brightness not specified", SliderPosition(BrightnessOfRecord(-1)), 0},
        {"brightness 10", SliderPosition(BrightnessOfRecord(10)), 5},
        {"slider at -5", BrightnessAtPosition(-5), 0},
        {"check 2 (a two-state box shows it ticked)", CheckStateOfRecord(2), 2},
        {"check -1", CheckStateOfRecord(-1), 0},
        {"RIP type not specified", RipTypeIndex(-1), 0},
        {"APPE", RipTypeIndex(1), 1},
        {"parallel not specified", ParallelRipState(-1), 1},
        {"parallel off", ParallelRipState(0), 0},
        {"parallel under CPSI", IsParallelRipAllowed(0), 1},
        {"parallel under APPE", IsParallelRipAllowed(1), 0},
        {"spot profile 101", SpotProfileIndex(101), 101},
        {"spot profile 102", SpotProfileIndex(102), 0},
        {"spot profile of entry 102", SpotProfileValue(102), 0},
        {"intent 3", SpotIntentIndex(3), 3},
        {"intent 4", SpotIntentIndex(4), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(ColorPageChoices, SpotConflictKeysByTheBoxClicked) {
    EXPECT_STREQ(SpotConflictKeysFor(true).changed, "CL_SPOTM");
    EXPECT_STREQ(SpotConflictKeysFor(true).offered, "CL_SCNU");
    EXPECT_STREQ(SpotConflictKeysFor(false).changed, "CL_SCNU");
    EXPECT_STREQ(SpotConflictKeysFor(false).offered, "CL_SPOTM");
}

} // namespace
