#pragma once
// Option values by key as plain text: the raw stored numbers (no millimetre scaling), in the form the
// availability rules and conflict checks compare against, and the bridges between values, labels and
// choice lists.

#include "platform/base/afx.h"

namespace ddb {
class CPrintOptionBase;
class CPrintOption;
} // namespace ddb

// The option's stored value as text: a text field's characters (whatever its set byte says), any
// other field as its raw integer in decimal ("-2147483648" for an unset length, "-1" for an unset
// code or packed sub-field). "-1" for a key it does not answer; the empty text without a record.
CString GetOptionValueText(const ddb::CPrintOptionBase* record, LPCTSTR key);
// As GetOptionValueText, and USR_NAME / USR_ACNT from the job extension.
CString GetJobOptionValueText(const ddb::CPrintOption* record, LPCTSTR key);

// Sets the option from its value text through the codec (plain numbering) when direction is non-zero.
// A TAB in a text value becomes a space: the option stream separates its items with TABs, so a stored
// TAB would split an item and could plant items of other keys.
void SetOptionValueText(ddb::CPrintOptionBase* record, LPCTSTR valueText, LPCTSTR key, int direction);
void SetOptionValueText(ddb::CPrintOption* record, LPCTSTR valueText, LPCTSTR key, int direction);

// Empties the list and fills it with the key's choice labels for the model type; 0 (list untouched)
// without a list or key. reserved is handed on unchanged.
int LoadOptionChoices(LPCTSTR key, CStringList* list, int modelType, int reserved, int colourMode);
// Position of the value's label in the key's choice list. A value whose label is not in the list gives
// 0, the first entry: the pages show the first choice for an unset (-1) option of a new record.
int GetOptionChoiceIndex(LPCTSTR key, int value, int modelType, int reserved, int colourMode);
// Replaces the choice position in text by the value code at that position (decimal text); the result
// is whether text is non-empty afterwards. An empty key leaves text as it is.
bool ConvertChoiceIndexToValue(CString& text, LPCTSTR key, int modelType);
// The display label of a value text; the value text itself when the key has no label for it. With a
// record, a few keys are shown from the record's own fields instead (paper sizes with their custom
// dimensions, the page range with its text, the two-colour plates with their names, ...).
CString FormatOptionValueLabel(LPCTSTR valueText, LPCTSTR key, int modelType, int colourMode,
                               const ddb::CPrintOptionBase* record, int unit, int finisherFlag);

// Whether the option's current value is one the model type allows; only CL_PMODE, CL_RGBMD, CL_SIMLT,
// PG_PTYPE and OT_IMGS are checked, every other key (and an empty value or key) is allowed. The list
// argument is handed to the OT_IMGS value builder.
bool IsOptionValueAllowed(const ddb::CPrintOption* record, LPCTSTR key, int modelType, int listArgument);
