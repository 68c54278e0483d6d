#include "pages/color/ColorPageChoices.h"

#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"

#include <cstdlib>

namespace colorpages {

namespace {

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

constexpr int kLastUserAdjust = 100;
constexpr int kLastDensity = 100;
constexpr int kNoChangeBrightness = 5;
constexpr int kLastSpotProfile = 101;
constexpr int kLastSpotIntent = 3;

} // namespace

int RecordNumber(const ddb::CPrintOption* record, LPCTSTR key) {
    return record ? std::atoi(GetJobOptionValueText(record, key)) : 0;
}

void SetRecordNumber(ddb::CPrintOption* record, LPCTSTR key, int value) {
    if (!record)
        return;
    CString text;
    text.Format("%d", value);
    SetOptionValueText(record, text, key, 1);
}

int ColorModeIndex(const std::vector<int>& codes, int code) {
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code)
            return int(i);
    return 0;
}

int ColorModeCode(const std::vector<int>& codes, int index) {
    if (codes.empty())
        return -1;
    return Within(index, 0, int(codes.size()) - 1) ? codes[std::size_t(index)] : codes.front();
}

int UserAdjustIndex(int value) {
    return Within(value, 0, kLastUserAdjust) ? value : 0;
}

int UserAdjustValue(int index) {
    return Within(index, 0, kLastUserAdjust) ? index : 0;
}

int DensityIndex(int value) {
    return Within(value, 0, kLastDensity) ? value : -1;
}

int BrightnessOfRecord(int value) {
    return value == -1 ? kNoChangeBrightness : value;
}

int SliderPosition(int brightness) {
    return brightness - kNoChangeBrightness;
}

int BrightnessAtPosition(int position) {
    return position + kNoChangeBrightness;
}

int CheckStateOfRecord(int value) {
    return Within(value, 0, 2) ? value : 0;
}

int RipTypeIndex(int value) {
    return value == -1 ? 0 : value;
}

int ParallelRipState(int value) {
    return value != 0 ? 1 : 0;
}

bool IsParallelRipAllowed(int ripTypeIndex) {
    return ripTypeIndex != 1;
}

int SpotProfileIndex(int value) {
    return Within(value, 0, kLastSpotProfile) ? value : 0;
}

int SpotProfileValue(int index) {
    return Within(index, 0, kLastSpotProfile) ? index : 0;
}

int SpotIntentIndex(int value) {
    return Within(value, 0, kLastSpotIntent) ? value : -1;
}

SpotConflictKeys SpotConflictKeysFor(bool clickedComposite) {
    if (clickedComposite)
        return {"CL_SPOTM", "CL_SCNU"};
    return {"CL_SCNU", "CL_SPOTM"};
}

} // namespace colorpages
