/*
 * Builds the display text for a print job's error slot. GetPrintErrorText first handles a few
 * codes that need paper or dimension details from the slot. Every other code is looked up in
 * kPrintErrorRows, with text 10201 when no row matches. The paper texts combine a size text with a
 * paper description whose weight is shown only where the paper type offers a weight choice.
 */
#include "optionvalues/JobTexts.h"

#include "optionvalues/PaperHelpers.h"
#include "optionvalues/PaperLabels.h"
#include "optionvalues/SizeTexts.h"
#include "optionvalues/ValueText.h"

#include "optionvalues/PrintErrorTable.h"

CString GetErrorPaperDescription(const JobErrorSlot& slot, int modelType) {
    const int paperType = slot.detail[3];
    // A paper type without a weight choice gets weight -1, so the description carries no weight.
    const int weight = HasPaperWeightChoice(paperType, modelType) ? slot.detail[4] : -1;
    return GetPaperDescription(paperType, weight, slot.detail[5], modelType, 0, nullptr);
}

bool FormatPaperErrorText(const JobErrorSlot& slot, UINT id, int unit, int modelType, CString& text) {
    text.Empty();
    // A size code or paper type of -1 yields false with text left empty, so the caller substitutes
    // a generic text.
    if (slot.detail[0] == -1 || slot.detail[3] == -1)
        return false;
    // The slot holds 0.1 mm, the size text takes 0.01 mm.
    const CString size = GetPaperSizeText(slot.detail[0], TenthMmToHundredths(static_cast<DWORD>(slot.detail[1])),
                                          TenthMmToHundredths(static_cast<DWORD>(slot.detail[2])), unit, 0, 1);
    const CString paper = GetErrorPaperDescription(slot, modelType);
    text.Format(LoadValueText(id), size.GetString(), paper.GetString());
    return true;
}

CString GetPrintErrorText(const JobErrorSlot& slot, int unit, int modelType) {
    CString text;
    switch (slot.code) {
    case 108:
    case 139:
        // Code 108 formats with text 11247 and code 139 with 11248; either falls back to 11214
        // when a detail is missing.
        if (!FormatPaperErrorText(slot, slot.code == 108 ? 11247 : 11248, unit, modelType, text))
            text = LoadValueText(11214);
        return text;
    case 116:
        return FormatValueText(11222, 999);
    case 201:
        // Details are in tenths, so a detail of 2970 prints as 297.0.
        text.Format(LoadValueText(11429), slot.detail[1] / 10.0, slot.detail[2] / 10.0,
                    GetErrorPaperDescription(slot, modelType).GetString());
        return text;
    case 202:
        text.Format(LoadValueText(11430), slot.detail[0] / 10.0, slot.detail[1] / 10.0);
        return text;
    default:
        break;
    }
    // The first row with the slot's code wins.
    for (const PrintErrorRow& row : kPrintErrorRows) {
        if (row.code == slot.code)
            return row.withDetail ? FormatValueText(row.id, slot.detail[0]) : LoadValueText(row.id);
    }
    return LoadValueText(10201);
}
