#include "pages/job/JobPages.h"

#include "pages/job/PropInfo.h"
#include "pages/job/PropInfoTemp.h"
#include "sheet/SheetPages.h"

namespace {

template <class Page> std::unique_ptr<CPrintOptionPropPage> MakePage(const SheetPageSlotInfo&) {
    return std::make_unique<Page>();
}

} // namespace

void RegisterJobPages() {
    // One line per page class: SetSheetPageFactory(SheetPageSlot::X, &MakePage<CPropX>);
    SetSheetPageFactory(SheetPageSlot::Info, &MakePage<CPropInfo>);
    SetSheetPageFactory(SheetPageSlot::InfoTemp, &MakePage<CPropInfoTemp>);
}
