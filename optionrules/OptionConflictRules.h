#pragma once

#include "optionrules/OptionValueReader.h"

namespace optionrules {

// 1 when `firstValue` of `firstKey` conflicts with `secondValue` of `secondKey`, else 0. The
// rules are written for one order of the pair; callers try both orders. `record` is read only by
// the rules that also look at the paper type or the cover settings the record holds; the printer
// model type counts only for the bypass-tray rules.
int FindOptionConflict(const IOptionValueReader& record, LPCTSTR firstKey, LPCTSTR secondKey, LPCTSTR firstValue,
                       LPCTSTR secondValue, int printerModelType);

// Resolves the default paper weight of a paper type for a printer model type (-1 when none).
using DefaultPaperWeightFn = int (*)(int paperType, int printerModelType);

// The value text to offer for `key`, the second option of a conflict: the default weight of the
// record's paper type for the two weight keys, the opposite mixed-size setting for "OUT_SMX", and
// otherwise the value that `templateRecord` holds.
CString GetConflictReplacementValue(const IOptionValueReader& record, const IOptionValueReader& templateRecord,
                                    LPCTSTR key, int printerModelType, DefaultPaperWeightFn defaultPaperWeight);

} // namespace optionrules
