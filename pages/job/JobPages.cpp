#include "pages/job/JobPages.h"

#include "pages/job/PropSettingStates.h"
#include "sheet/SheetPages.h"

void RegisterJobPages() {
    // One line per page class: SetSheetPageFactory(SheetPageSlot::X, &MakePage<CPropX>);
    SetSheetPageFactory(SheetPageSlot::SettingStates, &CPropSettingStates::Make);
}
