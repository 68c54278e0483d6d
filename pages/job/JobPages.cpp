#include "pages/job/JobPages.h"

#include "pages/job/PropGraphics.h"
#include "pages/job/PropImpositionPagination.h"
#include "sheet/SheetPages.h"

#include <memory>

namespace {

template <class Page> std::unique_ptr<CPrintOptionPropPage> MakePage(const SheetPageSlotInfo&) {
    return std::make_unique<Page>();
}

} // namespace

void RegisterJobPages() {
    // One line per page class: SetSheetPageFactory(SheetPageSlot::X, &MakePage<CPropX>);
    SetSheetPageFactory(SheetPageSlot::Graphics, &MakePage<CPropGraphics>);
    SetSheetPageFactory(SheetPageSlot::ImpositionPagination, &MakePage<CPropImpositionPagination>);
}
