/*
 * Gives each colour page slot of the sheet a factory. Each factory ignores the slot info, builds a
 * new page of one class and hands ownership to the caller as a unique_ptr.
 */
#include "pages/color/ColorPages.h"

#include "pages/color/Prop2CPressSim.h"
#include "pages/color/PropClear.h"
#include "pages/color/PropColor.h"
#include "pages/color/PropColorSpot.h"
#include "pages/color/PropExtra.h"
#include "pages/color/PropNormalizer.h"
#include "pages/color/PropPreRIP.h"
#include "pages/color/PropWarning.h"
#include "pages/color/PropRIP.h"
#include "pages/color/PropSoftProof.h"
#include "sheet/SheetPages.h"

#include <memory>

namespace {

// One instance of this template exists per page class, so every slot gets a plain function pointer
// with no captured state.
template <class Page> std::unique_ptr<CPrintOptionPropPage> MakePage(const SheetPageSlotInfo&) {
    return std::make_unique<Page>();
}

} // namespace

void RegisterColorPages() {
    SetSheetPageFactory(SheetPageSlot::Color, &MakePage<CPropColor>);
    SetSheetPageFactory(SheetPageSlot::ColorSpot, &MakePage<CPropColorSpot>);
    SetSheetPageFactory(SheetPageSlot::RIP, &MakePage<CPropRIP>);
    SetSheetPageFactory(SheetPageSlot::Normalizer, &MakePage<CPropNormalizer>);
    SetSheetPageFactory(SheetPageSlot::PreRIP, &MakePage<CPropPreRIP>);
    SetSheetPageFactory(SheetPageSlot::Warning, &MakePage<CPropWarning>);
    SetSheetPageFactory(SheetPageSlot::Clear, &MakePage<CPropClear>);
    SetSheetPageFactory(SheetPageSlot::TwoColorPressSim, &MakePage<CProp2CPressSim>);
    SetSheetPageFactory(SheetPageSlot::SoftProof, &MakePage<CPropSoftProof>);
    SetSheetPageFactory(SheetPageSlot::Extra, &MakePage<CPropExtra>);
}
