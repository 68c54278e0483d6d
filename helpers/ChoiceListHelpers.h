#pragma once
// Helpers of the pages' drop-down lists. Each list has a code list beside it: entry i of the box
// shows the value code at position i of an ordered vector of int.

#include "platform/base/afx.h"
#include "platform/ui/afxwin.h"
#include "optionvalues/PrinterDeviceList.h"

#include <vector>

using CodeList = std::vector<int>;

// The code at index; the first code when index is negative or beyond the list; 0 for an empty list.
// A box with no selection (index -1) therefore gives the first code: a page that must keep the
// record's value when nothing is selected checks the selection before it asks.
int ValueFromIndex(const CodeList& codes, int index);
// Position of the first entry equal to code with *found = 1; 0 with *found = 0 when absent.
// found may be null.
int FindValueIndex(const CodeList& codes, int code, int* found);
// Position of the first entry equal to code; 0 when absent.
int IndexFromValue(const CodeList& codes, int code);

// The weight classes of a paper type on a printer model type; the general list (paper type -1)
// when the paper type has none of its own. Model types without weight lists give an empty list.
void GetPaperWeightChoices(CodeList& codes, int modelType, int paperType);
// The default weight class of a paper type on a model type; -1 when there is none.
int GetDefaultPaperWeight(int paperType, int modelType);

// 1 or 0: whether a paper size code is an alias of another size, or an oversize sheet.
int IsAliasPaperSize(int code);
int IsOversizePaperSize(int code);

// Fills the code list (and the box, when given) with the paper sizes of a model type, named in
// nameStyle (the paper size name mode), leaving out alias and oversize sizes when asked.
void FillPaperSizeCombo(CComboBox* box, CodeList& codes, int modelType, BOOL addCodeZero, BOOL includeCustom,
                        BOOL includeOversize, int nameStyle, BOOL dropAlias, BOOL dropOversize);

// Tray entries of the automatic-entry style.
enum TrayAutoEntry { kTrayAutoNone = 0, kTrayAutoSameAsJob = 1, kTrayAutoLargest = 2, kTrayAutoSelect = 3 };

// Empties box and codes (when given) and fills them with the device's trays and the fixed entries
// asked for. Without a box nothing happens; without a device list or a device at deviceIndex both
// stay empty.
// The device's trays are read through filter (may be null) and named in textStyle (the sheet's unit).
void FillTrayCombo(const CIOTList* devices, int deviceIndex, CComboBox* box, CodeList* codes, int autoEntry,
                   BOOL keepBypass, BOOL keepTray9, int textStyle, CIOTDevice::TrayFilter filter, void* filterArgument,
                   BOOL addSameAsCover, BOOL addStockSpecified, BOOL addSameAsJob);
