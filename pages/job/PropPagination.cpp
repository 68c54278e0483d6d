/*
 * Binds the page numbering options to the page's controls and keeps the start number as a checked
 * long, apart from the edit's text. On load, a start number outside 1..999999999 becomes 1 and is
 * written back into the edit, and both edits get their character limits. Validate runs the start
 * number check and then the sheet list check. StoreControlsToRecord stores m_startNumber as
 * OUT_PGSTNUM rather than the edit's text. A click on either check box or a new range selection
 * reruns the control-state refresh.
 */
#include "pages/job/PropPagination.h"

#include "optionmodel/OptionValueText.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "resources/VarnexPages_Pagination.h"

#include <cstdlib>

using namespace varnex;

namespace {

constexpr long kFirstStartNumber = 1;
constexpr long kLastStartNumber = 999999999;
// Characters of the start number and of the sheet list (its field without the terminator).
constexpr int kStartNumberLimit = 9;
constexpr int kSheetListLimit = 255;
// The range entry that numbers only the listed sheets.
constexpr int kListedSheets = 1;

// Both ends are inclusive, so 0 fails. That includes what atol returns for empty or non-numeric
// text, and any negative number.
bool IsStartNumber(long value) {
    return value >= kFirstStartNumber && value <= kLastStartNumber;
}

} // namespace

BEGIN_MESSAGE_MAP(CPropPagination, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_PAGINATION_PRINT, &CPropPagination::OnChangeChoice)
ON_BN_CLICKED(IDC_PAGINATION_OWN_START, &CPropPagination::OnChangeChoice)
ON_CBN_SELCHANGE(IDC_PAGINATION_RANGE, &CPropPagination::OnChangeChoice)
END_MESSAGE_MAP()

CPropPagination::CPropPagination() : CPrintOptionPropPage(IDD_PROP_PAGINATION) {
    BindOption(IDC_PAGINATION_PRINT, "OUT_PAGI", OptionBindKind::Check);
    // A file or range value outside its list selects nothing, and no selection stores -1. The server's
    // names of its settings files replace the numbered defaults.
    BindOption(IDC_PAGINATION_FILE, "OUT_PGST",
               AllowedValuesSource(BuildAllowedValues_OUT_PGST, GetValueLabel_OUT_PGST), OutOfList::Unselected)
        .FromCatalog();
    BindOption(IDC_PAGINATION_SHEETS, "OUT_PGSS", OptionBindKind::Text);
    // Range entry 1 of OUT_PGSR is the only case in which CheckSheetList examines the list.
    BindOption(IDC_PAGINATION_RANGE, "OUT_PGSR",
               AllowedValuesSource(BuildAllowedValues_OUT_PGSR, GetValueLabel_OUT_PGSR), OutOfList::Unselected);
    // The edit's text; the number stored is the checked start number.
    BindOption(IDC_PAGINATION_START, "OUT_PGSTNUM", OptionBindKind::Text);
    BindOption(IDC_PAGINATION_OWN_START, "OUT_PGOWSTN", OptionBindKind::Check);
    ReadControlsBeforeRefresh();
}

void CPropPagination::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_PAGINATION_SHEETS, m_editSheets);
    DDX_Control(pDX, IDC_PAGINATION_START, m_editStart);
    CPrintOptionPropPage::DoDataExchange(pDX);
}

BOOL CPropPagination::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    return InitControlsFromRecord();
}

void CPropPagination::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    // atol stops at the first non-digit, so "12ab" reads as 12 and empty text reads as 0, which
    // then loads as 1.
    const long value = atol(BoundText(IDC_PAGINATION_START));
    m_startNumber = IsStartNumber(value) ? value : kFirstStartNumber;
    // The accepted or fallback number is written back so the edit shows what will be stored;
    // 999999999 fits in an int.
    SetBoundText(IDC_PAGINATION_START, int(m_startNumber));
    LimitBoundEdit(m_editStart, kStartNumberLimit);
    LimitBoundEdit(m_editSheets, kSheetListLimit);
}

BOOL CPropPagination::Validate() {
    return CheckStartNumber() && CheckSheetList() ? TRUE : FALSE;
}

BOOL CPropPagination::CheckStartNumber() {
    // A disabled edit passes, and m_startNumber keeps the loaded or last accepted value.
    if (!IsControlEnabled(IDC_PAGINATION_START))
        return TRUE;
    if (!UpdateData(TRUE))
        return FALSE;
    const long value = atol(BoundText(IDC_PAGINATION_START));
    if (IsStartNumber(value)) {
        m_startNumber = value;
        return TRUE;
    }
    CString message;
    // The format receives both bounds as longs, 1 and 999999999.
    message.Format(UINT(IDS_PAGINATION_START_RANGE), kFirstStartNumber, kLastStartNumber);
    ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    // The edit is recorded as the pending focus and also focused at once.
    SetPendingFocusId(IDC_PAGINATION_START);
    m_editStart.SetFocus();
    return FALSE;
}

BOOL CPropPagination::CheckSheetList() {
    if (!UpdateData(TRUE))
        return FALSE;
    if (!IsControlEnabled(IDC_PAGINATION_SHEETS))
        return TRUE;
    // Any other entry, including -1 for no selection, skips the list check.
    if (BoundNumber(IDC_PAGINATION_RANGE) != kListedSheets)
        return TRUE;
    CString subject = GetItemText(IDC_PAGINATION_SHEETS);
    int noLargestPage = -1;
    int mode = 1;
    // On failure, subject is the text that the message box shows.
    if (m_editSheets.CheckPageList(subject, &noLargestPage, &mode, nullptr))
        return TRUE;
    ::AfxMessageBox(subject, MB_OK | MB_ICONSTOP);
    SetPendingFocusId(IDC_PAGINATION_SHEETS);
    m_editSheets.SetFocus();
    return FALSE;
}

void CPropPagination::StoreControlsToRecord(ddb::CPrintOption* record) {
    CPrintOptionPropPage::StoreControlsToRecord(record);
    if (!record)
        return;
    CString start;
    // The number is stored as decimal text, so 1200 is stored as "1200".
    start.Format("%ld", m_startNumber);
    SetOptionValueText(record, start, "OUT_PGSTNUM", 1);
}

void CPropPagination::OnChangeChoice() {
    RefreshControlStates();
}
