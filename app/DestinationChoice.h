#pragma once
// Which entry of a destination drop-down list stands for a stored destination name.

#include "platform/base/collections.h"

// The entry named exactly stored (case-sensitive first, then ignoring the case of letters); without
// one, the first entry whose name begins with stored (ignoring case), searched from the second entry
// round to the first; -1 when no entry does. A prefix alone never wins over an exact name: a stored
// "AB" must not pick "ABC" and send to another printer.
int FindDestinationEntry(const CStringArray& names, const CString& stored);
