#pragma once

#include "platform/base/afx.h"

namespace optionrules {

// The names that the page-information table gives an option's control.
struct PageInfoItemNames {
    CString label;
    CString group; // pieces separated by "::"
};

// The look-ups the conflict message needs of the option sheet's page-information table.
class IPageInfoLookup {
public:
    virtual ~IPageInfoLookup() = default;
    // The names of the first listed item whose option key equals `key`; empty texts when none.
    virtual PageInfoItemNames FindListedItem(LPCTSTR key) const = 0;
    // The name of the first page, in table order, that holds an item of `key`; empty when none.
    virtual CString FindPageNameOfKey(LPCTSTR key) const = 0;
};

// Gives the page-information table of the live option sheet, or null while there is none. The
// option sheet installs it; until then every option has the empty name.
using PageInfoLookupSource = const IPageInfoLookup* (*)();
void SetPageInfoLookupSource(PageInfoLookupSource source);
// The live sheet's table through the installed source; null without one.
const IPageInfoLookup* CurrentPageInfoLookup();

// The name under which the conflict message shows an option: its item's label in `table` (the
// page name for "OUT_UCT"), prefixed with the item's group pieces for the options whose label
// alone is ambiguous. Empty without a table or when no item lists the key.
CString GetOptionDisplayName(const IPageInfoLookup* table, LPCTSTR key);

} // namespace optionrules
