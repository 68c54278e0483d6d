#pragma once
// Option values by key as plain text: the raw stored numbers (no millimetre scaling), in the form the
// availability rules and conflict checks compare against. Their labels and choice lists are the value
// domains' (optionvalues/OptionValueLabels.h).

#include "platform/base/afx.h"

namespace ddb {
struct OptionKeyInfo;
class CPrintOptionBase;
class CPrintOption;
} // namespace ddb

// The option's stored value as text: a text field's characters (whatever its set byte says), any
// other field as its raw integer in decimal ("-2147483648" for an unset length, "-1" for an unset
// code or packed sub-field). "-1" for a key it does not answer; the empty text without a record.
CString GetOptionValueText(const ddb::CPrintOptionBase* record, LPCTSTR key);
// The key table's entry whose field GetOptionValueText reads for key; null for a key that it answers
// with "-1" whatever the record holds.
const ddb::OptionKeyInfo* FindAnsweredOptionKey(LPCTSTR key);
// As GetOptionValueText, and USR_NAME / USR_ACNT from the job extension.
CString GetJobOptionValueText(const ddb::CPrintOption* record, LPCTSTR key);

// Sets the option from its value text through the codec (plain numbering) when direction is non-zero.
// A TAB in a text value becomes a space: the option stream separates its items with TABs, so a stored
// TAB would split an item and could plant items of other keys.
void SetOptionValueText(ddb::CPrintOptionBase* record, LPCTSTR valueText, LPCTSTR key, int direction);
void SetOptionValueText(ddb::CPrintOption* record, LPCTSTR valueText, LPCTSTR key, int direction);

// The option's number as the record holds it (lengths in hundredths of a millimetre, no text
// conversion); missing without a record or for a key the table lacks.
int GetOptionInt(const ddb::CPrintOption* record, LPCTSTR key, int missing = -1);
// Sets the option's number as the record holds it; nothing without a record or for an unknown key.
void SetOptionInt(ddb::CPrintOption* record, LPCTSTR key, int value);
