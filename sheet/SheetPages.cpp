/*
 * Holds the table of the sheet's page slots and a table of factories, one per slot, that
 * MakeSheetPage consults. Every factory starts as null, so each slot yields a minimal page built
 * from its template id until SetSheetPageFactory installs a factory. A factory that returns null
 * also falls back to the minimal page. Both tables are indexed by slot number, so row n of
 * kSheetPageSlots must describe slot n.
 */
#include "sheet/SheetPages.h"

namespace {

using S = SheetPageSlot;

// A page whose class has not been built: its template, shown empty.
class CMinimalOptionPage : public CPrintOptionPropPage {
public:
    // Only passes the template id on, adding no controls or handlers.
    explicit CMinimalOptionPage(UINT templateId) : CPrintOptionPropPage(templateId) {}
};

std::unique_ptr<CPrintOptionPropPage> MakeMinimalPage(const SheetPageSlotInfo& slot) {
    return std::make_unique<CMinimalOptionPage>(slot.templateId);
}

// A function-local static, so the table already exists, filled with null pointers, when a
// registration runs during another file's static initialisation.
std::array<SheetPageFactory, kSheetPageSlotCount>& Factories() {
    static std::array<SheetPageFactory, kSheetPageSlotCount> factories{};
    return factories;
}

} // namespace

// clang-format off
const std::array<SheetPageSlotInfo, kSheetPageSlotCount> kSheetPageSlots = {{
    {S::SettingStates, 0, 16000, "CPropSettingStates"},
    {S::Info, 1, 16006, "CPropInfo"},
    {S::InfoTemp, 2, 16038, "CPropInfoTemp"},
    {S::Page, 3, 16007, "CPropPage"},
    {S::Color, 4, 16002, "CPropColor"},
    {S::ColorDetail, 5, 16026, "CPropColorDetail"},
    {S::ColorDetailRGB, 6, 16026, "CPropColorDetailRGB"},
    {S::ColorDetailCMYK, 7, 16026, "CPropColorDetailCMYK"},
    {S::OutPut, 8, 16005, "CPropOutPut"},
    {S::InsertPaper, 9, 16008, "CPropInsertPaper"},
    {S::Spool, 10, 16009, "CPropSpool"},
    {S::Booklet, 11, 16010, "CPropBooklet"},
    {S::FormPrint, 12, 16027, "CPropFormPrint"},
    {S::Memo, 13, 16011, "CPropMemo"},
    {S::Pagination, 14, 16040, "CPropPagination"},
    {S::WaterMark, 15, 16020, "CPropWaterMark"},
    {S::PrintPosition, 16, 16012, "CPropPrintPosition"},
    {S::OneBitPrintPosition, 16, 16012, "CProp1BitTiffPrintPosition"},
    {S::RepeatPrint, 17, 16037, "CPropRepeatPrint"},
    {S::Imposition, 29, 16046, "CPropImposition"},
    {S::ImpositionPagination, 30, 16041, "CPropImpositionPagination"},
    {S::SoftProof, 18, 16018, "CPropSoftProof"},
    {S::Extra, 19, 16013, "CPropExtra"},
    {S::ExtraDetail, 20, 16026, "CPropExtraDetail"},
    {S::TwoColorPressSim, 21, 16026, "CProp2CPressSim"},
    {S::Warning, 22, 16026, "CPropWarning"},
    {S::Graphics, 23, 16003, "CPropGraphics"},
    {S::UserInfo, 24, 16001, "CPropUserInfo"},
    {S::PreRIP, 25, 16004, "CPropPreRIP"},
    {S::Normalizer, 26, 16019, "CPropNormalizer"},
    {S::Cover, 27, 16016, "CPropCover"},
    {S::BuildJob, 28, 16017, "CPropBuildJob"},
    {S::ColorSpot, 31, 16057, "CPropColorSpot"},
    {S::OtherSettings1, 32, 16060, "CPropOtherSettings"},
    {S::OtherSettings2, 33, 16060, "CPropOtherSettings"},
    {S::OtherSettings3, 34, 16060, "CPropOtherSettings"},
    {S::Special, 35, 16059, "CPropSpecial"},
    {S::Basic, 36, 16056, "CPropBasic"},
    {S::IndexPrint, 37, 16061, "CPropIndexPrint"},
    {S::PaperSetting, 38, 16058, "CPropPaperSetting"},
    {S::UserInfo2, 39, 16062, "CPropUserInfo2"},
    {S::Layout, 40, 16063, "CPropLayout"},
    {S::LayoutOutput, 41, 16026, "CPropLayoutOutput"},
    {S::Clear, 42, 16071, "CPropClear"},
    {S::RIP, 43, 16036, "CPropRIP"},
    {S::OneBitBasic, 44, 16072, "CProp1BitTiffBasic"},
    {S::MixSize, 45, 16245, "CPropMixSize"},
}};
// clang-format on

void SetSheetPageFactory(SheetPageSlot slot, SheetPageFactory factory) {
    // at() throws std::out_of_range for Count or any out-of-range slot instead of writing past the
    // table.
    Factories().at(std::size_t(slot)) = factory;
}

std::unique_ptr<CPrintOptionPropPage> MakeSheetPage(SheetPageSlot slot) {
    const SheetPageSlotInfo& info = kSheetPageSlots.at(std::size_t(slot));
    SheetPageFactory factory = Factories().at(std::size_t(slot));
    // The factory gets the slot's row, so one factory can serve several slots, as the three
    // OtherSettings slots share one class name and template.
    std::unique_ptr<CPrintOptionPropPage> page = factory ? factory(info) : nullptr;
    // A null result from a factory becomes the minimal page, so callers always get a page.
    return page ? std::move(page) : MakeMinimalPage(info);
}

bool HasSheetPageClass(SheetPageSlot slot) {
    // True only while a non-null factory is installed.
    return Factories().at(std::size_t(slot)) != nullptr;
}
