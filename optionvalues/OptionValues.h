#pragma once
// The three entry points for code that knows an option only by its key. Keys are compared byte for
// byte; a null key or value reads as empty text.

#include "platform/base/afx.h"

// Empties the list and appends the display texts of the key's choices; a key without choices leaves it
// empty. 0 (list untouched) for an empty key or a null list, else 1. reserved is not read; colourMode
// (the record's CL_CMODE, -1 when none) words the CL_SCCPRF list.
int FillOptionChoices(const char* key, CStringList* list, int modelType, int reserved, int colourMode);

// The display text of a stored value (decimal text; lengths in millimetres, shown in unit). The empty
// text for an empty key, a key without labels or a code without a text. finisherFlag words code 3 of
// OUT_BKLT and OUT_IMFN.
CString GetOptionValueLabel(const char* key, const char* value, int modelType, int colourMode, int unit,
                            int finisherFlag);

// The stored value at a choice index, as decimal text: the index itself for the index keys, the code at
// that index of the value list for the value-list keys; the empty text for any other key and for an
// index outside the list.
CString GetOptionChoiceValue(const char* key, const char* index, int modelType);
