/*
 * Conversions between record values and the colour pages' controls, and record access by key. A
 * read goes through atoi on the value text, so a null record, a missing text or a non-numeric text
 * all count as 0; a write formats the number as text and is skipped for a null record.
 */
#include "pages/color/ColorPageChoices.h"

#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"

#include <cstdlib>

namespace colorpages {

namespace {

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

constexpr int kNoChangeBrightness = 5;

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

// Example: a record value of -1 gives brightness 5, which is slider position 0; position -2 gives
// brightness 3.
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

int ParallelRipState(int value) {
    return value != 0 ? 1 : 0;
}

bool IsParallelRipAllowed(int ripTypeIndex) {
    return ripTypeIndex != 1;
}

SpotConflictKeys SpotConflictKeysFor(bool clickedComposite) {
    if (clickedComposite)
        return {"CL_SPOTM", "CL_SCNU"};
    return {"CL_SCNU", "CL_SPOTM"};
}

OptionCodeSource ChoiceListSource(const CPrintOptionPropPage& page, void (*allowed)(std::vector<int>&, int, int),
                                  void (*choices)(CStringList*, int)) {
    // The lambda holds the page by reference and asks for its model type on each call, so the
    // source must not outlive the page.
    return [&page, allowed, choices](std::vector<int>& codes, CStringList& labels) {
        allowed(codes, page.GetCurrentModelType(), 0);
        choices(&labels, page.GetCurrentModelType());
    };
}

} // namespace colorpages
