#pragma once
// The facts of the running system that the print-option sheet depends on, and the tables it takes
// by sheet mode and printer model type. Plain functions, so that each table can be tested alone.

#include "platform/base/afx.h"

#include <vector>

// Sheet modes.
enum SheetMode : int {
    SheetModeDrop = 0,
    SheetModePrinter = 1,
    SheetModeJobEdit = 2,
    SheetModeTemplateEdit = 3,
    SheetModeBuildOption = 4,
    SheetModeBuildEdit = 5,
    SheetModeMailPrint = 6,
    SheetModeJobBulkEdit = 7,
    SheetModeBuildBulkEdit = 8,
    SheetModeOneBit = 9,
    SheetModeOneBitBulkEdit = 10,
    SheetModeOneBitTemplate = 11,
};
constexpr int kSheetModeCount = 12;

// Platform NT and version above 6.1.
BOOL IsWindows8OrLater();
// From the system language: 0 Chinese (PRC), 1 Chinese (Taiwan), 2 English, 3 Japanese, 4 Korean;
// -1 for every other language and other Chinese sublanguages.
int GetSystemLanguageCode();
int GetSystemLanguageCode(LANGID language);
// Pixels by which a Windows 8 sheet is laid out tighter for a language; 0 on older systems.
int GetLanguageCorrection(BOOL windows8, int languageCode);

// The page-information file of a sheet mode ("POptUI_PageInfo_Drop", with "_W8" on Windows 8 and
// later); empty for a mode outside 0 to 11.
CString GetPageInfoFileName(int sheetMode, BOOL windows8);
// Modes 3, 4, 7, 8, 10 and 11.
BOOL IsCheckBoxSheetMode(int sheetMode);
// Modes 2, 4, 5, 7, 8, 9 and 10.
BOOL TakesJobRecord(int sheetMode);

// The tray codes the pages offer, by the first printer model type of the sheet.
std::vector<int> BuildTrayCodes(int firstModelType, int sheetMode);
// The two tray flags of a printer model type; a flag a type does not set keeps its value.
void UpdateTrayFlags(int modelType, int& trayFlag1, int& trayFlag2);
// A catalogue tray name's code ("Tray5" 10, "Tray6" 7, "Manual" 5 ...); -1 for other names.
int CatalogTrayNameToCode(const CString& name);
