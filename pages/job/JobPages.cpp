#include "pages/job/JobPages.h"

#include "pages/job/CPropMemo.h"
#include "pages/job/CPropSpool.h"
#include "pages/job/CPropUserInfo2.h"
#include "sheet/SheetPages.h"

namespace {

template <class Page> std::unique_ptr<CPrintOptionPropPage> MakePage(const SheetPageSlotInfo&) {
    return std::make_unique<Page>();
}

} // namespace

void RegisterJobPages() {
    SetSheetPageFactory(SheetPageSlot::Spool, &MakePage<CPropSpool>);
    SetSheetPageFactory(SheetPageSlot::UserInfo2, &MakePage<CPropUserInfo2>);
    SetSheetPageFactory(SheetPageSlot::Memo, &MakePage<CPropMemo>);
}
