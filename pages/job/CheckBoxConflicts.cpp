/*
 * Checks a page's check box option against another option on a copy of the page's controls. The
 * conflict check's answer either moves the other option's offered value into the page's record or
 * restores the check box.
 */
#include "pages/job/CheckBoxConflicts.h"

#include "optionmodel/OptionStream.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/ConflictCheck.h"
#include "pages/job/PropLayout.h"
#include "sheet/PrintOptionPropSheet.h"

namespace specialpages {

BOOL CheckCheckBoxConflict(CPrintOptionPropPage& page, int checkBoxId, LPCTSTR key, const CString& otherKey,
                           int previous) {
    if (!page.UpdateData(TRUE))
        return FALSE;
    CPrintOptionPropSheet* sheet = g_pPrintOptionSheet;
    if (otherKey.IsEmpty() || !sheet || !page.GetRecord())
        return TRUE;
    ddb::CPrintOption shown;
    // The copy shows the check box as the user just set it, while the page's record stays
    // unchanged unless the answer is accepted.
    page.StoreIntoRecordCopy(&shown);
    const ddb::CPrintOptionTemplate& defaults = sheet->GetDefaultTemplate();
    switch (CheckOptionConflict(&shown, &defaults, key, otherKey, page.GetCurrentModelType(), sheet->GetSheetMode(),
                                TRUE)) {
    case optionrules::kConflictAccepted:
        CopyOptionValue(page.GetRecord(), &shown, otherKey);
        return TRUE;
    case optionrules::kConflictRefused:
        page.CheckDlgButton(checkBoxId, previous ? BST_CHECKED : BST_UNCHECKED);
        page.SetPendingFocusId(checkBoxId);
        // Reads the controls again so the page's members match the restored check box.
        page.UpdateData(TRUE);
        return FALSE;
    default:
        return TRUE;
    }
}

BOOL CheckLayoutConflict(CPrintOptionPropPage& page, int checkBoxId, LPCTSTR key, int previous) {
    const CString layoutKey = CPropLayout::GetLayoutKindKey(CPropLayout::GetLayoutKind(page.GetRecord()));
    return CheckCheckBoxConflict(page, checkBoxId, key, layoutKey, previous);
}

} // namespace specialpages
