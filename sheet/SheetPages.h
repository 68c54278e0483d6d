#pragma once
// The 47 page objects of the print-option sheet: one slot per member, in the order the sheet builds
// them. A slot's page comes from its factory; until a page class exists the slot's factory builds a
// minimal page from the slot's template (id, caption and size, no controls). A page class replaces
// its slot's factory with SetSheetPageFactory, before the sheet is built, and the sheet does not
// change.

#include "sheet/PrintOptionPropPage.h"

#include <array>
#include <memory>

enum class SheetPageSlot : int {
    SettingStates,
    Info,
    InfoTemp,
    Page,
    Color,
    ColorDetail,
    ColorDetailRGB,
    ColorDetailCMYK,
    OutPut,
    InsertPaper,
    Spool,
    Booklet,
    FormPrint,
    Memo,
    Pagination,
    WaterMark,
    PrintPosition,
    OneBitPrintPosition,
    RepeatPrint,
    Imposition,
    ImpositionPagination,
    SoftProof,
    Extra,
    ExtraDetail,
    TwoColorPressSim,
    Warning,
    Graphics,
    UserInfo,
    PreRIP,
    Normalizer,
    Cover,
    BuildJob,
    ColorSpot,
    OtherSettings1,
    OtherSettings2,
    OtherSettings3,
    Special,
    Basic,
    IndexPrint,
    PaperSetting,
    UserInfo2,
    Layout,
    LayoutOutput,
    Clear,
    RIP,
    OneBitBasic,
    MixSize,
    Count
};
constexpr int kSheetPageSlotCount = int(SheetPageSlot::Count);

struct SheetPageSlotInfo {
    SheetPageSlot slot;
    int pageId; // 0..45; both print-position slots have 16
    UINT templateId;
    const char* className;
};
// In construction order.
extern const std::array<SheetPageSlotInfo, kSheetPageSlotCount> kSheetPageSlots;

using SheetPageFactory = std::unique_ptr<CPrintOptionPropPage> (*)(const SheetPageSlotInfo& slot);
// nullptr restores the minimal page.
void SetSheetPageFactory(SheetPageSlot slot, SheetPageFactory factory);
std::unique_ptr<CPrintOptionPropPage> MakeSheetPage(SheetPageSlot slot);
// Whether a page class has taken the slot.
bool HasSheetPageClass(SheetPageSlot slot);
