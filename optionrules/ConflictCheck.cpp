/*
 * Decides whether option A, just changed, conflicts with option B and, when asked to report,
 * explains the conflict or offers B a replacement value. The sheet installed through
 * SetConflictSheet is the only shared state: AreBothOptionsActive reads its mode and bulk-edit
 * ticks, and CheckOptionConflict reads its finisher answer. CheckOptionConflict first drops pairs
 * that are not both active, then asks FindOptionConflict both ways round, picks the offered value
 * and the message by the mixed-size switch, and writes B only after the user confirms.
 */
#include "optionrules/ConflictCheck.h"

#include "optionmodel/ForceWriteFlags.h"
#include "optionmodel/OptionValueText.h"
#include "optionrules/OptionRules.h"
#include "optionvalues/OptionValueLabels.h"
#include "platform/base/resources.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/window.h"

#include <array>

namespace optionrules {

namespace {

// Not owned; an installed sheet must stay alive while it is installed, since every check reads
// through this pointer.
const IConflictSheet* g_sheet = nullptr;

bool IsBulkEditMode(int mode) {
    return mode == 7 || mode == 8 || mode == 10;
}

constexpr int kBuildOptionMode = 4;

// The arguments that the message's labels are formatted with: no colour mode, no record, millimetres.
CString Label(const CString& value, const CString& key, int modelType, int finisher) {
    return FormatOptionValueLabel(value, key, modelType, -1, nullptr, 1, finisher);
}

CString Format(UINT id, const std::array<CString, 5>& inserts) {
    CString format;
    hv::LoadResourceString(id, format);
    const char* args[5];
    for (std::size_t i = 0; i < inserts.size(); ++i)
        args[i] = inserts[i];
    return hv::FormatInserts(format.view(), args, 5);
}

bool IsFinishingKey(const CString& key) {
    return key == "OUT_STPL" || key == "OUT_PNCH" || key == "OUT_FOLD";
}

// The value of key A that a mixed-size original needs, when key B is the mixed-size switch.
const char* MixedSizeValueFor(const CString& keyA) {
    if (keyA == "OUT_STPL")
        return "36";
    if (keyA == "OUT_PNCH")
        return "13";
    if (keyA == "OUT_FOLD")
        return "12";
    if (keyA == "PG_PSIZE")
        return "0";
    return nullptr;
}

} // namespace

void SetConflictSheet(const IConflictSheet* sheet) {
    g_sheet = sheet;
}

const IConflictSheet* CurrentConflictSheet() {
    return g_sheet;
}

} // namespace optionrules

// Without a sheet the mode is 0, so neither the bulk-edit test nor the build-option test runs and
// the null sheet is never read.
bool AreBothOptionsActive(const ddb::CPrintOptionBase* record, CString keyA, CString keyB, int printerModelType) {
    const optionrules::IConflictSheet* sheet = optionrules::CurrentConflictSheet();
    int mode = sheet ? sheet->GetSheetMode() : 0;
    if (optionrules::IsBulkEditMode(mode) && (!sheet->GetBulkEditEnabled(keyA) || !sheet->GetBulkEditEnabled(keyB)))
        return false;
    if (mode == optionrules::kBuildOptionMode) {
        // Either key listed in the page information while its force-write flag is off leaves the
        // pair out of the check.
        for (const CString* key : {&keyA, &keyB})
            if (sheet->GetPageInfoListing(*key) > 0 &&
                ddb::GetForceWriteFlag(record, key->view()) == ddb::kForceWriteOff)
                return false;
    }
    return IsOptionAvailable(record, keyA, printerModelType) && IsOptionAvailable(record, keyB, printerModelType);
}

int CheckOptionConflict(ddb::CPrintOptionBase* record, const ddb::CPrintOptionBase* templateRecord, CString keyA,
                        CString keyB, int printerModelType, int /*sheetMode*/, BOOL report) {
    using namespace optionrules;
    if (!AreBothOptionsActive(record, keyA, keyB, printerModelType))
        return kConflictNone;
    CString valueA = GetOptionValueText(record, keyA);
    CString valueB = GetOptionValueText(record, keyB);
    // Each pair is tried with A as the first key and then with B as the first key, so a rule
    // written for either order counts.
    if (!FindOptionConflict(record, keyA, keyB, valueA, valueB, printerModelType) &&
        !FindOptionConflict(record, keyB, keyA, valueB, valueA, printerModelType))
        return kConflictNone;
    if (!report)
        return kConflictAccepted;
    if (!templateRecord) {
        ::MessageBeep(MB_ICONEXCLAMATION);
        return kConflictRefused;
    }

    const IConflictSheet* sheet = CurrentConflictSheet();
    int finisher = sheet && sheet->QueryInstalledOption("CHFinisher") ? 1 : 0;
    std::array<CString, 5> inserts = {GetOptionDisplayName(keyA), Label(valueA, keyA, printerModelType, finisher),
                                      GetOptionDisplayName(keyB), Label(valueB, keyB, printerModelType, finisher),
                                      CString()};
    CString offered;
    if (keyA == "OUT_SMX" && IsFinishingKey(keyB)) {
        offered = GetConflictReplacementValue(record, templateRecord, keyB, printerModelType);
        inserts[4] = Label(offered, keyB, printerModelType, 0);
    } else if (keyB == "OUT_SMX" && MixedSizeValueFor(keyA)) {
        if (valueB == "1") {
            offered = MixedSizeValueFor(keyA);
            inserts[4] = Label(offered, keyA, printerModelType, 0);
        } else {
            offered = GetConflictReplacementValue(record, templateRecord, keyB, printerModelType);
            inserts[4] = Label(offered, keyB, printerModelType, 0);
        }
    } else {
        offered = GetConflictReplacementValue(record, templateRecord, keyB, printerModelType);
        inserts[4] = Label(offered, keyB, printerModelType, finisher);
    }

    constexpr UINT kExplainStyle = MB_OK | MB_ICONEXCLAMATION | MB_DEFBUTTON2;
    if (keyB == "OUT_SMX" && valueB == "1") {
        AfxMessageBox(Format(IDS_CONFLICT_MIXED_SIZE_SET, inserts), kExplainStyle);
        return kConflictRefused;
    }
    if (keyB == "OUT_SMX" && valueB == "0") {
        AfxMessageBox(Format(IDS_CONFLICT_MIXED_SIZE_ONLY, inserts), kExplainStyle);
        return kConflictRefused;
    }
    // Only OK writes the offered value; Cancel or closing the box refuses and leaves B untouched.
    // Values of OUT_SMX other than "0" and "1" reach this question too.
    if (AfxMessageBox(Format(IDS_CONFLICT_CHANGE_OTHER, inserts), MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2) !=
        IDOK)
        return kConflictRefused;
    SetOptionValueText(record, offered, keyB, 1);
    return kConflictAccepted;
}
