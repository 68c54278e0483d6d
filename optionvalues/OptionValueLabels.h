#pragma once
// The bridges between option values, their display labels and the choice lists of the pages, by key.

#include "platform/base/afx.h"

namespace ddb {
class CPrintOptionBase;
class CPrintOption;
} // namespace ddb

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

// The display label of the key's value as the record's stream holds it (FormatOptionValueLabel with the
// record's colour mode); the empty text without a record.
CString GetOptionDisplayText(const ddb::CPrintOptionBase* record, LPCTSTR key, int unit, int modelType,
                             int finisherFlag);
// The same for a job record; USR_NAME and USR_ACNT give their stored texts.
CString GetJobOptionDisplayText(const ddb::CPrintOption* record, LPCTSTR key, int unit, int modelType,
                                int finisherFlag);
