#pragma once
// What the four colour detail pages decide apart from their windows: which child each page shows for
// the sheet's colour mode, how the RGB correction folds its photo types into the "sRGB" entry, the
// presets a photo type brings, which photo controls may be used, the slider positions and the toner
// total's list position. The pages call these; their tests check the tables.

#include <vector>

namespace colordetail {

// The child of each page for a colour mode (-1 while none is known).
// Colour detail and CMYK colour detail: 1 for full colour 2 (3), 2 for full colour 3 (4), else 0.
int ColorDetailModeIndex(int colorMode);
// Image quality detail: 1 for full colour 2 and 3, else 0.
int ExtraDetailModeIndex(int colorMode);
// RGB colour detail: full colour 1 shows child 4 on model types 1, 3 and 5 (no photo types) and child 0
// on the others; 3 shows child 1, 4 child 2, greyscale child 3; any other mode child 0.
int RgbDetailModeIndex(int colorMode, int modelType);

// The colour-mode line names -1 as full colour 1.
int ShownColorMode(int colorMode);

// The toner total value that a model type's list shows for a record value: model type 13 reads 1 as 0
// and 3 as 4; every other value and type keep the value.
int TonerTotalShownValue(int value, int modelType);
// The toner total's list position of a record value, read as above; a value the list lacks takes the
// first position.
int TonerTotalIndex(const std::vector<int>& values, int value, int modelType);
// The value at a list position; a position outside the list gives the first value (0 for no list).
int ValueAtOrFirst(const std::vector<int>& values, int index);
// The position of a value in a list; 0 when the list lacks it.
int IndexOrFirst(const std::vector<int>& values, int value);

// The photo types that the "sRGB" entry stands for while the auto-correction box is shown.
bool IsPhotoTypeCode(int code);
// The RGB correction code that the correction list shows for a record value.
int ShownRgbCorrection(int code, bool autoCorrectionShown);
// The photo type list's position of a record value (0 for any other code).
int PhotoTypeIndex(int code);
// The code stored from the correction list's code, the photo type list's position and the tick.
int CombinedRgbCorrection(int correctionCode, int photoTypeIndex, bool autoCorrectionTicked);

// White balance and skin tone as a photo type sets them; applies is false for other codes.
struct PhotoPreset {
    bool applies;
    bool whiteBalance;
    bool skinTone;
};
PhotoPreset PresetForCode(int code);

// What the photo controls may do after the availability rules: -1 leaves a control as the rules set
// it, 0 disables it, 1 enables it.
struct PhotoControlStates {
    int autoCorrection; // 17414
    int photoType;      // 17427
    int photoLabel;     // 16865
    int splitImage;     // 16852
    int whiteBalance;   // 16856
    int skinTone;       // 16857
};
PhotoControlStates PhotoControlsFor(bool correctionEnabled, int correctionCode, bool autoTicked, int ripMode);

// The sliders run -3 to +3; a value (0 to 6, 3 for no change) of -1 counts as 3.
int SliderPositionOfValue(int value);
int SliderValueOfPosition(int position);

} // namespace colordetail
