#pragma once

#include "platform/base/afx.h"

namespace optionrules {

// Where the rules read option values from: the value text of an option key in one print-option
// record, as the option model words it ("%d" of an integer option, "-1" for an option that is not
// specified or a key the record does not know). Read afresh on every call; the rules keep nothing.
class IOptionValueReader {
public:
    virtual ~IOptionValueReader() = default;
    virtual CString GetValueText(LPCTSTR key) const = 0;
};

} // namespace optionrules
