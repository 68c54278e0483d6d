#pragma once
// The key tables behind the option value dispatchers (OptionValues.h); one row per option key.

#include <cstddef>

#include "optionvalues/ValueDomains.h"
#include "platform/base/afx.h"

// Reading a stored value: the C library's atoi and atof rules (leading blanks and a sign, then
// digits; text that does not begin with a number reads 0), with "." whatever the user's locale. Codes
// beyond the int range stop at its ends.
int ReadCode(const char* text);
double ReadLength(const char* text);

// CL_TOTO2's own codes worded by its own label (the shared CL_TOTO list numbers the codes otherwise).
void FillCL_TOTO2Choices(CStringList* list, int modelType);

struct ChoiceRow {
    const char* key;
    void (*fill)(CStringList* list, const char* key, int modelType, int colourMode);
};

struct LabelRow {
    const char* key;
    CString (*label)(const char* value, int modelType, int colourMode, int unit, int finisherFlag);
};

struct ValueListRow {
    const char* key;
    void (*build)(ValueList& values, int modelType);
};

// Two-valued keys: their choices are BuildChoiceList_OnOff and their labels GetValueLabel_OnOff. Their
// rows stand first in kChoiceRows and kLabelRows.
extern const char* const kOnOffKeys[];
extern const std::size_t kOnOffKeyCount;
// The choice list and the label of each key that has one.
extern const ChoiceRow* const kChoiceRows;
extern const std::size_t kChoiceRowCount;
extern const LabelRow* const kLabelRows;
extern const std::size_t kLabelRowCount;
// Keys whose stored value is the choice index itself.
extern const char* const kIndexKeys[];
extern const std::size_t kIndexKeyCount;
// Keys whose stored value is the code at the index of their value list.
extern const ValueListRow kValueListRows[];
extern const std::size_t kValueListRowCount;
