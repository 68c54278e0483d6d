#pragma once
// What the option controls need of the option sheet that hosts their page. The sheet lies above the
// controls, so it implements this interface and installs itself while it lives; a control that finds
// no sheet behaves as in the job window (sheet mode 0, millimetres, no template record).

#include "optionrules/ConflictCheck.h"
#include "platform/base/afx.h"

namespace ddb {
class CPrintOptionBase;
} // namespace ddb

namespace controls {

// The conflict check's questions (sheet mode, page-information listing, bulk-edit state, installed
// options) are part of it: installing the sheet here installs it for the check too.
class IOptionControlSheet : public optionrules::IConflictSheet {
public:
    // The display unit of lengths: 1 mm, 2 point, 3 inch, 4 Q.
    virtual int GetUnit() const = 0;
    virtual int GetPrinterModelType() const = 0;
    // The template record that offers the value of an option giving way; null when there is none.
    virtual const ddb::CPrintOptionBase* GetTemplateRecord() const = 0;
    // The bulk-edit registry's new state for key (a key the registry does not know is ignored).
    virtual void SetBulkEditEnabled(LPCTSTR key, int state) = 0;
};

// The sheet that is alive, or null. The sheet installs itself on creation and removes itself
// (SetOptionControlSheet(nullptr)) when it goes.
void SetOptionControlSheet(IOptionControlSheet* sheet);
IOptionControlSheet* CurrentOptionControlSheet();

} // namespace controls
