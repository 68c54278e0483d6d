#pragma once
// The rule engine's entry points over a print-option record: availability of an option, conflicts
// between two option values, the value offered instead, and the option names of the conflict
// message. Values are read afresh from the record on every call; nothing is cached or written.

#include "platform/base/afx.h"

namespace ddb {
class CPrintOptionBase;
} // namespace ddb

// Whether `key` is available given the values the record holds. A null record makes every option
// available. The printer model type is handed to the value reader and decides nothing; the sheet
// mode that the sheet and the page base pass is accepted and never read.
bool IsOptionAvailable(const ddb::CPrintOptionBase* record, CString key, int printerModelType, int sheetMode = 0);

// 1 when `firstValue` of `firstKey` conflicts with `secondValue` of `secondKey`, else 0. The rules
// are written for one order; the conflict check asks about both.
int FindOptionConflict(const ddb::CPrintOptionBase* record, CString firstKey, CString secondKey, CString firstValue,
                       CString secondValue, int printerModelType);

// The value text to offer for `key`, the second option of a conflict (see the rules for the weight
// keys and "OUT_SMX"); every other key takes the value that the template record holds.
CString GetConflictReplacementValue(const ddb::CPrintOptionBase* record, const ddb::CPrintOptionBase* templateRecord,
                                    CString key, int printerModelType);

// The name of an option in the conflict message, from the live sheet's page-information table
// (bound through optionrules::SetPageInfoLookupSource); empty when there is none.
CString GetOptionDisplayName(CString key);

namespace optionrules {

// The default weight class of a paper type among the weight choices of the model type; -1 when
// the model type offers none for it.
int DefaultPaperWeight(int paperType, int printerModelType);

} // namespace optionrules
