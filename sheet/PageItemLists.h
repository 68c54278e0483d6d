#pragma once
// The small text forms of the page-information items that the page base reads: lists joined by
// "::" and rule actions "A?B:C".

#include "platform/base/afx.h"

#include <cstdlib>
#include <vector>

namespace pageitems {

// The pieces of a "::"-joined list, cut from the left.
inline std::vector<CString> SplitList(const CString& list) {
    std::vector<CString> pieces;
    int start = 0;
    for (;;) {
        const int at = list.Find("::", start);
        if (at < 0) {
            pieces.push_back(list.Mid(start));
            return pieces;
        }
        pieces.push_back(list.Mid(start, at - start));
        start = at + 2;
    }
}

} // namespace pageitems
