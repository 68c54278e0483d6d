/*
 * Fills choice lists and maps between list positions and option codes. The paper size and tray
 * fillers write a code list parallel to the combo rows, so row i stands for code i. ValueFromIndex
 * and FindValueIndex then translate between the row a user picks and the stored code.
 */
#include "helpers/ChoiceListHelpers.h"

#include "optionmodel/PaperSizes.h"
#include "optionvalues/PaperLabels.h"
#include "optionvalues/PaperSizeLists.h"
#include "optionvalues/ValueDomains.h"

#include <algorithm>

namespace {

enum : int {
    kTrayBypass = 5,
    kTray9 = 9,
    kTraySameAsJob = 20,
    kTrayLargestPaper = 21,
    kTraySameAsCover = 24,
    kTrayStockSpecified = 25,
    kTrayAutomatic = 0,
};

} // namespace

int ValueFromIndex(const CodeList& codes, int index) {
    if (codes.empty())
        return 0;
    // For codes {3, 7, 9}, index 1 gives 7, and index 5 or -1 gives 3.
    if (index < 0 || std::size_t(index) >= codes.size())
        return codes.front();
    return codes[std::size_t(index)];
}

// The first match wins; an absent code also answers 0, and only found tells it apart from a match
// at index 0.
int FindValueIndex(const CodeList& codes, int code, int* found) {
    if (found)
        *found = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == code) {
            if (found)
                *found = 1;
            return int(i);
        }
    }
    return 0;
}

int IndexFromValue(const CodeList& codes, int code) {
    return FindValueIndex(codes, code, nullptr);
}

void GetPaperWeightChoices(CodeList& codes, int modelType, int paperType) {
    codes.clear();
    BuildAllowedValues_PG_MTWT(&codes, modelType, paperType);
    // With no weights for this paper type, the list of paper type -1 is used.
    if (codes.empty())
        BuildAllowedValues_PG_MTWT(&codes, modelType, -1);
}

int GetDefaultPaperWeight(int paperType, int modelType) {
    CodeList codes;
    int weight = -1;
    BuildAllowedValues_PG_MTWT(&codes, modelType, paperType, &weight);
    // The answer stays -1 unless the builder writes a default weight.
    return weight;
}

int IsAliasPaperSize(int code) {
    return IsAliasPaperSizeCode(code) ? 1 : 0;
}

int IsOversizePaperSize(int code) {
    return IsOversizePaperSizeCode(code) ? 1 : 0;
}

void FillPaperSizeCombo(CComboBox* box, CodeList& codes, int modelType, BOOL addCodeZero, BOOL includeCustom,
                        BOOL includeOversize, int nameStyle, BOOL dropAlias, BOOL dropOversize) {
    codes.clear();
    if (box)
        box->ResetContent();
    CodeList allowed;
    GetAllowedPaperSizes(allowed, addCodeZero, includeCustom, includeOversize, modelType, 0);
    CStringArray names;
    for (int code : allowed) {
        if (dropAlias && IsAliasPaperSize(code))
            continue;
        if (dropOversize && IsOversizePaperSize(code))
            continue;
        codes.push_back(code);
        names.Add(GetPaperSizeName(code, nameStyle));
    }
    if (box)
        for (int i = 0; i < names.GetSize(); ++i)
            box->InsertString(i, names[i]);
}

void FillTrayCombo(const CIOTList* devices, int deviceIndex, CComboBox* box, CodeList* codes, int autoEntry,
                   BOOL keepBypass, BOOL keepTray9, int textStyle, CIOTDevice::TrayFilter filter, void* filterArgument,
                   BOOL addSameAsCover, BOOL addStockSpecified, BOOL addSameAsJob) {
    if (!box)
        return;
    box->ResetContent();
    if (codes)
        codes->clear();
    const CIOTDevice* device = devices ? devices->GetDevice(deviceIndex) : nullptr;
    if (!device)
        return;

    auto add = [&](int code, const CString& text) {
        box->InsertString(-1, text);
        if (codes)
            codes->push_back(code);
    };
    std::vector<TrayEntry> trays;
    device->GetFilteredTrayList(trays, filter, filterArgument);
    // The stable sort keeps the device's order among trays with equal keys.
    std::stable_sort(trays.begin(), trays.end(), [](const TrayEntry& a, const TrayEntry& b) {
        return TraySortKey(a.trayCode) < TraySortKey(b.trayCode);
    });

    // Rows come in this order: same as job, same as cover, the automatic entry, the device's other
    // trays, tray 9, the bypass tray, stock specified.
    if (addSameAsJob)
        add(kTraySameAsJob, GetTrayLabel(kTraySameAsJob, textStyle, 0));
    if (addSameAsCover)
        add(kTraySameAsCover, GetTrayLabel(kTraySameAsCover, textStyle, 0));
    // An automatic entry is offered only when the filtered list has more than one tray, and an
    // unknown autoEntry adds none.
    if (trays.size() > 1) {
        const int autoCode = autoEntry == kTrayAutoSameAsJob ? kTraySameAsJob
                             : autoEntry == kTrayAutoLargest ? kTrayLargestPaper
                             : autoEntry == kTrayAutoSelect  ? kTrayAutomatic
                                                             : -1;
        if (autoCode >= 0)
            add(autoCode, GetTrayLabel(autoCode, textStyle, 0));
    }
    // The bypass tray and tray 9 are placed after the device's other trays, and only when asked.
    for (const TrayEntry& tray : trays) {
        if (tray.trayCode == kTrayBypass || tray.trayCode == kTray9)
            continue;
        const CString text = device->GetTrayText(tray.trayCode, textStyle);
        // A tray without text gets no row.
        if (!text.IsEmpty())
            add(tray.trayCode, text);
    }
    if (keepTray9 && !trays.empty()) {
        CodeList all;
        // Tray 9 is looked up in the device's own tray codes rather than the filtered list, and
        // falls back to the common label when the device has no text for it.
        device->GetTrayCodes(all, false, false, false);
        if (std::find(all.begin(), all.end(), kTray9) != all.end()) {
            CString text = device->GetTrayText(kTray9, textStyle);
            add(kTray9, text.IsEmpty() ? GetTrayLabel(kTray9, textStyle, 0) : text);
        }
    }
    if (keepBypass && !trays.empty() && device->HasBypassTray())
        add(kTrayBypass, GetTrayLabel(kTrayBypass, textStyle, 0));
    if (addStockSpecified)
        add(kTrayStockSpecified, GetTrayLabel(kTrayStockSpecified, textStyle, 0));
}
