/*
 * Checks the pure choice functions behind the colour detail pages against tables of cases. The
 * tables cover which child each page shows for a colour mode and model type, where a toner total
 * value sits in its list, and how photo-type codes fold into and out of the RGB correction list.
 * They also cover the photo presets and control states a code leads to, and how slider positions
 * map to stored values. Each row is run through every function it names. SCOPED_TRACE or a
 * streamed message identifies the failing row. No window or fixture is used: the functions take
 * and return plain ints and bools.
 */
#include "pages/color/ColorDetailChoices.h"

#include <gtest/gtest.h>

namespace {

using namespace colordetail;

// The child each colour detail page shows, by colour mode (-1 none known, 0 grey, 1 full colour 1,
// 2 six colours, 3 and 4 full colour 2 and 3) and, for the RGB page, by model type.
TEST(ColorDetailChoices, ChildOfEachPage) {
    // Each row gives the expected child index of the detail, RGB and extra pages. Only the RGB
    // page also depends on the model type. For example, mode 1 gives child 4 on types 1, 3 and 5,
    // but 0 on types 20, 8 and 9. Mode 0 gives 3 on both types 20 and 5.
    const struct {
        int colorMode;
        int modelType;
        int detail, rgb, extra;
    } cases[] = {
        {-1, 20, 0, 0, 0}, {0, 20, 0, 3, 0}, {1, 20, 0, 0, 0}, {1, 8, 0, 0, 0}, {1, 1, 0, 4, 0},
        {1, 3, 0, 4, 0},   {1, 5, 0, 4, 0},  {1, 9, 0, 0, 0},  {2, 2, 0, 0, 0}, {3, 20, 1, 1, 1},
        {4, 20, 2, 2, 1},  {3, 5, 1, 1, 1},  {0, 5, 0, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.colorMode) + " on " + std::to_string(c.modelType));
        EXPECT_EQ(ColorDetailModeIndex(c.colorMode), c.detail);
        EXPECT_EQ(RgbDetailModeIndex(c.colorMode, c.modelType), c.rgb);
        EXPECT_EQ(ExtraDetailModeIndex(c.colorMode), c.extra);
    }
    // An unknown mode (-1) is shown as full colour 1, while mode 0 is shown as itself.
    EXPECT_EQ(ShownColorMode(-1), 1);
    EXPECT_EQ(ShownColorMode(0), 0);
}

TEST(ColorDetailChoices, TonerTotalPosition) {
    // Every row refers to these vectors, so they are declared before the table that holds
    // references to them.
    const std::vector<int> three = {0, 2, 4};
    const std::vector<int> five = {0, 1, 2, 3, 4};
    const struct {
        const std::vector<int>& values;
        int value, modelType, index;
    } cases[] = {
        {three, 4, 20, 2}, {three, 3, 13, 2},  {three, 1, 13, 0}, {three, 3, 14, 0},
        {three, 2, 13, 1}, {three, -1, 13, 0}, {five, 3, 8, 3},   {five, 9, 8, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TonerTotalIndex(c.values, c.value, c.modelType), c.index) << c.value << " on " << c.modelType;
    // An index inside the list gives that element. An index below or past the list gives the first
    // element, and an empty list gives 0.
    EXPECT_EQ(ValueAtOrFirst(three, 2), 4);
    EXPECT_EQ(ValueAtOrFirst(three, -1), 0);
    EXPECT_EQ(ValueAtOrFirst(three, 3), 0);
    EXPECT_EQ(ValueAtOrFirst({}, 0), 0);
}

// The RGB correction list folds the photo types into "sRGB" while the auto-correction box is shown;
// storing unfolds them again.
TEST(ColorDetailChoices, PhotoTypeFolding) {
    const struct {
        int code;
        bool autoShown;
        int shown, photoIndex;
        bool ticked;
    } cases[] = {
        {5, true, 1, 1, true},    {4, true, 1, 0, true},  {7, true, 1, 3, true},
        {5, false, 5, 1, true},   {1, true, 1, 0, false}, {2, true, 2, 0, false},
        {11, true, 11, 0, false}, {0, true, 0, 0, false}, {-1, true, -1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ShownRgbCorrection(c.code, c.autoShown), c.shown);
        EXPECT_EQ(PhotoTypeIndex(c.code), c.photoIndex);
        EXPECT_EQ(IsPhotoTypeCode(c.code), c.ticked);
        // What is shown stores the record's code back.
        if (c.autoShown) {
            EXPECT_EQ(CombinedRgbCorrection(c.shown, c.photoIndex, c.ticked), c.code);
        }
    }
    const struct {
        int correction, photoIndex;
        bool ticked;
        int stored;
    } combined[] = {
        {1, 2, true, 6}, {1, 2, false, 1}, {1, 9, true, 4}, {1, -1, true, 4}, {2, 1, true, 2}, {11, 3, true, 11},
    };
    for (const auto& c : combined)
        EXPECT_EQ(CombinedRgbCorrection(c.correction, c.photoIndex, c.ticked), c.stored) << c.correction;
}

TEST(ColorDetailChoices, PhotoPresets) {
    const struct {
        int code;
        PhotoPreset preset;
    } cases[] = {
        {4, {true, true, false}}, {5, {true, true, true}},    {6, {true, true, false}},
        {7, {true, true, false}}, {1, {false, false, false}}, {2, {false, false, false}},
    };
    for (const auto& c : cases) {
        const PhotoPreset got = PresetForCode(c.code);
        EXPECT_EQ(got.applies, c.preset.applies) << c.code;
        EXPECT_EQ(got.whiteBalance, c.preset.whiteBalance) << c.code;
        EXPECT_EQ(got.skinTone, c.preset.skinTone) << c.code;
    }
}

// -1 leaves the control to the availability rules, 0 disables, 1 enables.
TEST(ColorDetailChoices, PhotoControlAvailability) {
    const struct {
        const char* what;
        bool correctionEnabled;
        int code;
        bool ticked;
        int ripMode;
        PhotoControlStates states;
    } cases[] = {
        {"correction box disabled", false, 1, true, 0, {0, 0, -1, -1, -1, -1}},
        {"not sRGB", true, 2, true, 0, {0, 0, 0, -1, -1, -1}},
        {"sRGB without auto correction", true, 1, false, 0, {1, 0, 0, 0, 0, 0}},
        {"sRGB with auto correction", true, 1, true, 0, {1, 1, 1, 1, 1, 1}},
        {"split images are not for APPE", true, 1, true, 1, {1, 1, 1, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PhotoControlStates got = PhotoControlsFor(c.correctionEnabled, c.code, c.ticked, c.ripMode);
        EXPECT_EQ(got.autoCorrection, c.states.autoCorrection);
        EXPECT_EQ(got.photoType, c.states.photoType);
        EXPECT_EQ(got.photoLabel, c.states.photoLabel);
        EXPECT_EQ(got.splitImage, c.states.splitImage);
        EXPECT_EQ(got.whiteBalance, c.states.whiteBalance);
        EXPECT_EQ(got.skinTone, c.states.skinTone);
    }
}

TEST(ColorDetailChoices, SliderPositions) {
    // A position is the value minus 3 (0 to -3, 9 to 6). An unspecified value, -1, shows at the
    // middle, 0. Storing adds 3 back, so an unspecified value is stored as 3.
    const struct { int value, position, stored; } cases[] = {{-1, 0, 3}, {0, -3, 0}, {3, 0, 3}, {6, 3, 6}, {9, 6, 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(SliderPositionOfValue(c.value), c.position) << c.value;
        EXPECT_EQ(SliderValueOfPosition(c.position), c.stored) << c.value;
    }
}

} // namespace
