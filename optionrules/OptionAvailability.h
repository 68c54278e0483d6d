#pragma once

#include "optionrules/OptionValueReader.h"

namespace optionrules {

// Whether `key` is available given the values that `values` holds: none of its exclusion rows
// matches and, when it has requirement rows, at least one of those does. A key that no row names
// is available. Costs the rows of that key only; every value is read afresh.
bool EvaluateAvailability(const IOptionValueReader& values, LPCTSTR key);

} // namespace optionrules
