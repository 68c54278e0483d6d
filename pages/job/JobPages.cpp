/*
 * Binds each job page slot of the property sheet to a factory that creates its page, through
 * SetSheetPageFactory. Most slots take the MakePage template, which default-constructs the page
 * class named for the slot; the setting-states slot takes its class's own Make. Only the bindings
 * are set here: a page object exists once a factory is called.
 */
#include "pages/job/JobPages.h"

#include "pages/job/Prop1BitTiffBasic.h"
#include "pages/job/PropBasic.h"
#include "pages/job/PropBooklet.h"
#include "pages/job/PropBuildJob.h"
#include "pages/job/PropGraphics.h"
#include "pages/job/PropImposition.h"
#include "pages/job/PropImpositionPagination.h"
#include "pages/job/PropInfo.h"
#include "pages/job/PropInfoTemp.h"
#include "pages/job/PropLayout.h"
#include "pages/job/PropLayoutOutput.h"
#include "pages/job/PropMemo.h"
#include "pages/job/PropInsertPaper.h"
#include "pages/job/PropMixSize.h"
#include "pages/job/PropPage.h"
#include "pages/job/PropPaperSetting.h"
#include "pages/job/PropRepeatPrint.h"
#include "pages/job/PropPagination.h"
#include "pages/job/PropWaterMark.h"
#include "pages/job/PropPrintPosition.h"
#include "pages/job/Prop1BitTiffPrintPosition.h"
#include "pages/job/PropCover.h"
#include "pages/job/PropIndexPrint.h"
#include "pages/job/PropSettingStates.h"
#include "pages/job/PropSpecial.h"
#include "pages/job/PropSpool.h"
#include "pages/job/PropUserInfo2.h"
#include "pages/job/PropUserInfo.h"
#include "pages/job/PropFormPrint.h"
#include "pages/job/PropOtherSettings.h"
#include "pages/job/PropOutPut.h"
#include "sheet/SheetPages.h"

#include <memory>

namespace {

// The slot info is unused, so every slot bound to the same class gets the same kind of page: a new
// object per call, owned by the returned pointer.
template <class Page> std::unique_ptr<CPrintOptionPropPage> MakePage(const SheetPageSlotInfo&) {
    return std::make_unique<Page>();
}

} // namespace

void RegisterJobPages() {
    // This slot's page is made by CPropSettingStates::Make, which receives the slot info itself
    // rather than going through MakePage.
    SetSheetPageFactory(SheetPageSlot::SettingStates, &CPropSettingStates::Make);
    SetSheetPageFactory(SheetPageSlot::Graphics, &MakePage<CPropGraphics>);
    SetSheetPageFactory(SheetPageSlot::ImpositionPagination, &MakePage<CPropImpositionPagination>);
    SetSheetPageFactory(SheetPageSlot::Spool, &MakePage<CPropSpool>);
    SetSheetPageFactory(SheetPageSlot::UserInfo2, &MakePage<CPropUserInfo2>);
    SetSheetPageFactory(SheetPageSlot::Memo, &MakePage<CPropMemo>);
    SetSheetPageFactory(SheetPageSlot::Pagination, &MakePage<CPropPagination>);
    SetSheetPageFactory(SheetPageSlot::WaterMark, &MakePage<CPropWaterMark>);
    SetSheetPageFactory(SheetPageSlot::Info, &MakePage<CPropInfo>);
    SetSheetPageFactory(SheetPageSlot::InfoTemp, &MakePage<CPropInfoTemp>);
    SetSheetPageFactory(SheetPageSlot::Layout, &MakePage<CPropLayout>);
    SetSheetPageFactory(SheetPageSlot::RepeatPrint, &MakePage<CPropRepeatPrint>);
    SetSheetPageFactory(SheetPageSlot::Imposition, &MakePage<CPropImposition>);
    SetSheetPageFactory(SheetPageSlot::Booklet, &MakePage<CPropBooklet>);
    SetSheetPageFactory(SheetPageSlot::LayoutOutput, &MakePage<CPropLayoutOutput>);
    SetSheetPageFactory(SheetPageSlot::UserInfo, &MakePage<CPropUserInfo>);
    SetSheetPageFactory(SheetPageSlot::FormPrint, &MakePage<CPropFormPrint>);
    // The three other-settings slots share one page class; each slot's factory still makes a page
    // object of its own.
    SetSheetPageFactory(SheetPageSlot::OtherSettings1, &MakePage<CPropOtherSettings>);
    SetSheetPageFactory(SheetPageSlot::OtherSettings2, &MakePage<CPropOtherSettings>);
    SetSheetPageFactory(SheetPageSlot::OtherSettings3, &MakePage<CPropOtherSettings>);
    SetSheetPageFactory(SheetPageSlot::PaperSetting, &MakePage<CPropPaperSetting>);
    SetSheetPageFactory(SheetPageSlot::OutPut, &MakePage<CPropOutPut>);
    SetSheetPageFactory(SheetPageSlot::Basic, &MakePage<CPropBasic>);
    // OneBitBasic and OneBitPrintPosition get classes of their own, separate from those of Basic
    // and PrintPosition.
    SetSheetPageFactory(SheetPageSlot::OneBitBasic, &MakePage<CProp1BitTiffBasic>);
    SetSheetPageFactory(SheetPageSlot::PrintPosition, &MakePage<CPropPrintPosition>);
    SetSheetPageFactory(SheetPageSlot::OneBitPrintPosition, &MakePage<CProp1BitTiffPrintPosition>);
    SetSheetPageFactory(SheetPageSlot::Cover, &MakePage<CPropCover>);
    SetSheetPageFactory(SheetPageSlot::IndexPrint, &MakePage<CPropIndexPrint>);
    SetSheetPageFactory(SheetPageSlot::Page, &MakePage<CPropPage>);
    SetSheetPageFactory(SheetPageSlot::InsertPaper, &MakePage<CPropInsertPaper>);
    SetSheetPageFactory(SheetPageSlot::MixSize, &MakePage<CPropMixSize>);
    SetSheetPageFactory(SheetPageSlot::BuildJob, &MakePage<CPropBuildJob>);
    // Each slot appears once in this list, so no binding here is set twice.
    SetSheetPageFactory(SheetPageSlot::Special, &MakePage<CPropSpecial>);
}
