#pragma once
// The check of a check box's option against another option that the special pages and build-job
// pages share: the page's controls in a record copy, the pair through the conflict check.

#include "platform/base/CString.h"

class CPrintOptionPropPage;

namespace specialpages {

// key (the check box's option, as the controls show it) against otherKey. The user's OK takes the
// offered value of otherKey into the page's record (TRUE); Cancel puts the check box back to
// previous, makes it the pending focus control and reads the controls again (FALSE). No conflict:
// TRUE. An empty otherKey never conflicts.
BOOL CheckCheckBoxConflict(CPrintOptionPropPage& page, int checkBoxId, LPCTSTR key, const CString& otherKey,
                           int previous);
// The same against the key of the record's layout kind (imposition, booklet or repeat print).
BOOL CheckLayoutConflict(CPrintOptionPropPage& page, int checkBoxId, LPCTSTR key, int previous);

} // namespace specialpages
