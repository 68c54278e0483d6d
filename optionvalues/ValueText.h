#pragma once
// Texts of the main program's string table for the value labels, formatters and status texts.

#include "platform/base/afx.h"

// The text of a string-table id as CP932, new on every call; the empty text when the table lacks it.
// Registers the main program's string table when it is not registered (yet, or any more).
CString LoadValueText(UINT id);

// The text of id formatted with one integer for its "%d".
CString FormatValueText(UINT id, int number);
