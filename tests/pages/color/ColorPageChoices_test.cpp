/*
 * Checks the colour page helpers that turn record values into control states at and past the ends
 * of their ranges. It also checks which spot-colour key a click changes and which key it offers as
 * the other side of the conflict.
 */
#include "pages/color/ColorPageChoices.h"

#include <gtest/gtest.h>

namespace {

using namespace colorpages;

TEST(ColorPageChoices, ValuesAtAndBeyondTheirRanges) {
    struct Case {
        const char* what;
        int got;
        int expected;
    } cases[] = {
        {"brightness not specified", SliderPosition(BrightnessOfRecord(-1)), 0},
        {"brightness 10", SliderPosition(BrightnessOfRecord(10)), 5},
        {"slider at -5", BrightnessAtPosition(-5), 0},
        {"check 2 (a two-state box shows it ticked)", CheckStateOfRecord(2), 2},
        {"check -1", CheckStateOfRecord(-1), 0},
        {"check 3", CheckStateOfRecord(3), 0},
        {"parallel not specified", ParallelRipState(-1), 1},
        {"parallel off", ParallelRipState(0), 0},
        {"parallel under CPSI", IsParallelRipAllowed(0), 1},
        {"parallel under APPE", IsParallelRipAllowed(1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

// The two keys swap depending on which box was clicked.
TEST(ColorPageChoices, SpotConflictKeysByTheBoxClicked) {
    EXPECT_STREQ(SpotConflictKeysFor(true).changed, "CL_SPOTM");
    EXPECT_STREQ(SpotConflictKeysFor(true).offered, "CL_SCNU");
    EXPECT_STREQ(SpotConflictKeysFor(false).changed, "CL_SCNU");
    EXPECT_STREQ(SpotConflictKeysFor(false).offered, "CL_SPOTM");
}

} // namespace
