#pragma once
// Length edits of the layout pages: the record holds 0.01 mm, the float edits show the sheet's unit.
// An edit's bounds are the limits rounded for display; the exact limits stand in when the user types
// a rounded bound, so that a bound typed back stores the limit itself.

#include "controls/NumberEdits.h"
#include "optionmodel/OptionValueText.h"
#include "sheet/PrintOptionPropPage.h"

namespace layoutlengths {

// The edit's bounds from limits in millimetres.
void SetBounds(const CPrintOptionPropPage& page, CPrintOptFloatEdit& edit, double minimumMm, double maximumMm);
// A stored length (0.01 mm) as the edit shows it, rounded to the unit's precision; a value outside the
// edit's bounds shows fallbackMm (not rounded) instead.
double ShownOrFallback(const CPrintOptionPropPage& page, const CPrintOptFloatEdit& edit, double hundredths,
                       double fallbackMm);
// A length in the sheet's unit as the record stores it (0.01 mm, halves away from zero).
int Stored(const CPrintOptionPropPage& page, double shown);
// The edit's text for a length in the sheet's unit (2 decimals, 3 for inch, no unit name).
CString Text(const CPrintOptionPropPage& page, double shown);
// A number of the record as held (GetOptionInt), read as unsigned, so that -1 (not specified) lies above every bound.
double RecordUnsigned(const ddb::CPrintOption* record, const char* key);

} // namespace layoutlengths
