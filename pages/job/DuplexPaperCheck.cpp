/*
 * Checks duplex printing against one side's paper type and then its weight, both on a copy of the
 * page's controls. Accepted offers go into the page's record; a refusal runs the caller's callback
 * that restores duplex.
 */
#include "pages/job/DuplexPaperCheck.h"

#include "optionmodel/OptionStream.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/ConflictCheck.h"
#include "sheet/PrintOptionPropSheet.h"

namespace duplexpaper {

BOOL ConfirmSide(CPrintOptionPropPage& page, BOOL backSide, const std::function<void()>& putDuplexBack) {
    if (!page.UpdateData(TRUE))
        return FALSE;
    CPrintOptionPropSheet* sheet = g_pPrintOptionSheet;
    ddb::CPrintOption* record = page.GetRecord();
    if (!record || !sheet)
        return TRUE;
    const char* paperKey = backSide ? "PG_PTYPEB" : "PG_PTYPE";
    const char* weightKey = backSide ? "PG_MTWTB" : "PG_MTWT";
    ddb::CPrintOption shown;
    page.StoreIntoRecordCopy(&shown);
    const ddb::CPrintOptionTemplate& defaults = sheet->GetDefaultTemplate();
    const int modelType = page.GetCurrentModelType();
    const int mode = sheet->GetSheetMode();

    switch (CheckOptionConflict(&shown, &defaults, "OUT_BOTH", paperKey, modelType, mode, TRUE)) {
    case optionrules::kConflictAccepted: {
        CopyOptionValue(record, &shown, paperKey);
        ddb::CPrintOption fromDefaults;
        // A record whose base part is the default template, so the weight copied from it is the
        // default weight for this side.
        static_cast<ddb::CPrintOptionBase&>(fromDefaults) = defaults;
        CopyOptionValue(record, &fromDefaults, weightKey);
        break;
    }
    case optionrules::kConflictRefused:
        putDuplexBack();
        return FALSE;
    default:
        break;
    }
    // The weight is checked against the same copy even after an accepted paper type, so a second
    // offer can still follow.
    switch (CheckOptionConflict(&shown, &defaults, "OUT_BOTH", weightKey, modelType, mode, TRUE)) {
    case optionrules::kConflictAccepted:
        CopyOptionValue(record, &shown, weightKey);
        return TRUE;
    case optionrules::kConflictRefused:
        putDuplexBack();
        return FALSE;
    default:
        return TRUE;
    }
}

BOOL ConfirmBothSides(CPrintOptionPropPage& page, const std::function<void()>& putDuplexBack) {
    // && stops after a front-side refusal, so the back side is not asked then and putDuplexBack
    // runs at most once.
    return ConfirmSide(page, FALSE, putDuplexBack) && ConfirmSide(page, TRUE, putDuplexBack) ? TRUE : FALSE;
}

} // namespace duplexpaper
