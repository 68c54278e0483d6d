#pragma once
// Paper size lists by printer model type: one fixed table per group of model types, in display order,
// filtered by the caller's switches. Switches are read as true when non-zero; the lists only append.

#include "optionvalues/ValueDomains.h"

// The entry point of pages and controls: BuildAllowedPaperSizes with alias codes always allowed.
// variant chooses between the two tables of model type 2 (0 or 10: full table, 9: reduced table).
void GetAllowedPaperSizes(ValueList& list, int leadingZero, int allowCustom, int allowOversize, int modelType,
                          int variant);

// Appends 0 first when leadingZero is set, then the table of the model type filtered by the switches.
// Model types 10, 11, values outside 1-20 and model type 2 with another variant have no table. Model
// type 2 never offers oversize sheets.
void BuildAllowedPaperSizes(ValueList& list, int leadingZero, int allowCustom, int allowOversize, int allowAlias,
                            int modelType, int variant);

// Appends the table's codes that pass: oversize codes only with allowOversize, alias codes only with
// allowAlias, the custom size 20 only with allowCustom.
void FilterPaperSizeList(const int* table, int count, ValueList& list, int allowCustom, int allowOversize,
                         int allowAlias);

// The fixed tables, for checks of their contents: the table of a model type and variant, or null.
struct PaperSizeListTable {
    const int* codes;
    int count;
};
PaperSizeListTable FindPaperSizeListTable(int modelType, int variant);
