#pragma once
// The data the shell hands a drop target when items are dropped: their "Shell IDList Array" (the
// layout of droplist.h), given out as a global memory block. A host that plays the shell builds one
// from the items' paths and passes it to the handler.

#include "platform/shell/com.h"

#include <string>

namespace hv::shell {

// An object with one reference that answers GetData for the "Shell IDList Array" format and
// TYMED_HGLOBAL with a new block holding a copy of bytes (the caller frees it with ReleaseStgMedium);
// any other format or medium is refused. Its counts are safe from any thread.
IDataObject* CreateIdListDataObject(std::string bytes);

} // namespace hv::shell
