/*
 * Binds the new-sheet and back-side check boxes to job options and checks the new-sheet box
 * against the layout kind through specialpages::CheckLayoutConflict. The click handler runs before
 * any exchange, so it passes the state from before the click. Validate runs UpdateData(TRUE)
 * first, so it passes the state being left.
 */
#include "pages/job/PropBuildJob.h"

#include "pages/job/CheckBoxConflicts.h"
#include "resources/VarnexPages_BuildJob.h"

using namespace varnex;

BEGIN_MESSAGE_MAP(CPropBuildJob, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_BUILD_NEW_SHEET, &CPropBuildJob::OnNewSheetClicked)
END_MESSAGE_MAP()

CPropBuildJob::CPropBuildJob() : CPrintOptionPropPage(IDD_PROP_BUILD_JOB) {
    BindOption(IDC_BUILD_NEW_SHEET, "BUILD_NEW_SHEET", OptionBindKind::Check);
    // The back-side box's key is no option of the option list: the binding moves the record's field.
    BindOption(IDC_BUILD_NEW_SHEET_BACK, "BUILD_NEW_SHEET_BACK", OptionBindKind::Check)
        .Convert([](int value) { return value == 1 ? 1 : 0; }, nullptr)
        .RecordField();
    ReadControlsBeforeRefresh();
}

BOOL CPropBuildJob::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    return InitControlsFromRecord();
}

int CPropBuildJob::NewSheetState() const {
    return BoundNumber(IDC_BUILD_NEW_SHEET);
}

BOOL CPropBuildJob::CheckLayoutConflict(int checkBoxId, LPCTSTR key, int previous) {
    return specialpages::CheckLayoutConflict(*this, checkBoxId, key, previous);
}

BOOL CPropBuildJob::Validate() {
    if (!UpdateData(TRUE))
        return FALSE;
    return CheckLayoutConflict(IDC_BUILD_NEW_SHEET, "BUILD_NEW_SHEET", NewSheetState());
}

void CPropBuildJob::OnNewSheetClicked() {
    // The binding still holds the state read before this click.
    CheckLayoutConflict(IDC_BUILD_NEW_SHEET, "BUILD_NEW_SHEET", NewSheetState());
    // Runs whatever the conflict check returned, so dependent controls follow the box as the check
    // left it.
    RefreshControlStates();
}
