#include "pages/job/PropBuildJob.h"

#include "optionmodel/PersistentOption.h"
#include "pages/job/CheckBoxConflicts.h"
#include "platform/ui/ddx.h"
#include "resources/VarnexPages_BuildJob.h"

using namespace varnex;

BEGIN_MESSAGE_MAP(CPropBuildJob, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_BUILD_NEW_SHEET, &CPropBuildJob::OnNewSheetClicked)
END_MESSAGE_MAP()

CPropBuildJob::CPropBuildJob() : CPrintOptionPropPage(IDD_PROP_BUILD_JOB) {
    BindOption(IDC_BUILD_NEW_SHEET, "BUILD_NEW_SHEET", OptionBindKind::Check);
    ReadControlsBeforeRefresh();
}

BOOL CPropBuildJob::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    return InitControlsFromRecord();
}

void CPropBuildJob::DoDataExchange(CDataExchange* pDX) {
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_BUILD_NEW_SHEET_BACK, m_backState);
}

void CPropBuildJob::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    m_backState = m_record && m_record->m_block.BUILD_NEW_SHEET_BACK == 1 ? 1 : 0;
}

void CPropBuildJob::StoreControlsToRecord(ddb::CPrintOption* record) {
    CPrintOptionPropPage::StoreControlsToRecord(record);
    if (record)
        record->m_block.BUILD_NEW_SHEET_BACK = m_backState ? 1 : 0;
}

int CPropBuildJob::NewSheetState() const {
    const OptionBinding* box = FindBinding(IDC_BUILD_NEW_SHEET);
    return box ? box->number : 0;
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
    RefreshControlStates();
}
