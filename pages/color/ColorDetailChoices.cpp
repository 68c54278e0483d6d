/*
 * Pure mappings between record codes and what the colour detail pages show: mode-child indices,
 * list positions, folding photo-type codes 4 to 7 into the sRGB code 1 and back, photo presets,
 * control states and slider positions. None of them touches a window or keeps state, so each
 * result depends only on its arguments. The functions work in pairs. ShownRgbCorrection with
 * PhotoTypeIndex turn a stored code into the two lists' entries, and CombinedRgbCorrection turns
 * them back. SliderPositionOfValue and SliderValueOfPosition invert each other for values 0 to 6.
 */
#include "pages/color/ColorDetailChoices.h"

#include <algorithm>

namespace colordetail {

namespace {

constexpr int kFullColor1 = 1;
constexpr int kFullColor2 = 3;
constexpr int kFullColor3 = 4;
constexpr int kGreyscale = 0;
constexpr int kSRGB = 1;
constexpr int kPhotoTypes[] = {4, 5, 6, 7};
constexpr int kPortrait = 5;
constexpr int kNoChange = 3;

} // namespace

int ColorDetailModeIndex(int colorMode) {
    // Example: mode 3 gives 1 and mode 4 gives 2; full colour 1, greyscale, -1 and any other code
    // give child 0.
    return colorMode == kFullColor2 ? 1 : colorMode == kFullColor3 ? 2 : 0;
}

int ExtraDetailModeIndex(int colorMode) {
    return colorMode == kFullColor2 || colorMode == kFullColor3 ? 1 : 0;
}

int RgbDetailModeIndex(int colorMode, int modelType) {
    switch (colorMode) {
    case kFullColor1:
        return modelType == 1 || modelType == 3 || modelType == 5 ? 4 : 0;
    case kFullColor2:
        return 1;
    case kFullColor3:
        return 2;
    case kGreyscale:
        return 3;
    default:
        return 0;
    }
}

int ShownColorMode(int colorMode) {
    return colorMode == -1 ? kFullColor1 : colorMode;
}

int IndexOrFirst(const std::vector<int>& values, int value) {
    const auto found = std::find(values.begin(), values.end(), value);
    // The result is the offset of the first match, so a value listed twice always maps to its
    // earlier position.
    return found == values.end() ? 0 : int(found - values.begin());
}

int ValueAtOrFirst(const std::vector<int>& values, int index) {
    if (values.empty())
        return 0;
    return index >= 0 && index < int(values.size()) ? values[std::size_t(index)] : values.front();
}

int TonerTotalShownValue(int value, int modelType) {
    if (modelType == 13 && value == 1)
        return 0;
    if (modelType == 13 && value == 3)
        return 4;
    return value;
}

int TonerTotalIndex(const std::vector<int>& values, int value, int modelType) {
    return IndexOrFirst(values, TonerTotalShownValue(value, modelType));
}

bool IsPhotoTypeCode(int code) {
    return std::find(std::begin(kPhotoTypes), std::end(kPhotoTypes), code) != std::end(kPhotoTypes);
}

int ShownRgbCorrection(int code, bool autoCorrectionShown) {
    return autoCorrectionShown && IsPhotoTypeCode(code) ? kSRGB : code;
}

int PhotoTypeIndex(int code) {
    const auto found = std::find(std::begin(kPhotoTypes), std::end(kPhotoTypes), code);
    return found == std::end(kPhotoTypes) ? 0 : int(found - std::begin(kPhotoTypes));
}

int CombinedRgbCorrection(int correctionCode, int photoTypeIndex, bool autoCorrectionTicked) {
    // Only the sRGB entry with the tick set expands to a photo type. Example: position 2 gives
    // code 6, and a position outside 0 to 3 falls back to code 4.
    if (correctionCode != kSRGB || !autoCorrectionTicked)
        return correctionCode;
    const int count = int(std::size(kPhotoTypes));
    return photoTypeIndex >= 0 && photoTypeIndex < count ? kPhotoTypes[photoTypeIndex] : kPhotoTypes[0];
}

PhotoPreset PresetForCode(int code) {
    if (!IsPhotoTypeCode(code))
        return {false, false, false};
    return {true, true, code == kPortrait};
}

// Left as the rules set it (-1), disabled (0) or enabled (1), for the correction box's state and code,
// the auto-correction tick and the RIP type (1: APPE, which cannot combine split images).
PhotoControlStates PhotoControlsFor(bool correctionEnabled, int correctionCode, bool autoTicked, int ripMode) {
    if (!correctionEnabled)
        return {0, 0, -1, -1, -1, -1};
    if (correctionCode != kSRGB)
        return {0, 0, 0, -1, -1, -1};
    if (!autoTicked)
        return {1, 0, 0, 0, 0, 0};
    return {1, 1, 1, ripMode == 1 ? 0 : 1, 1, 1};
}

int SliderPositionOfValue(int value) {
    // Example: value 5 gives position 2 and -1 gives 0; SliderValueOfPosition(0) returns 3, so an
    // unset value is written back as 3.
    return (value == -1 ? kNoChange : value) - kNoChange;
}

int SliderValueOfPosition(int position) {
    return position + kNoChange;
}

} // namespace colordetail
