#include "pages/job/PropImpositionPagination.h"

#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/OptionRules.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "resources/VarnexPages_ImpositionPagination.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cstdlib>

using namespace varnex;

namespace {

// The sheet modes whose per-option boxes are force-write boxes.
bool IsForceWriteBoxMode(int mode) {
    return mode == 3 || mode == 11;
}

} // namespace

BEGIN_MESSAGE_MAP(CPropImpositionPagination, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_IMPO_PAGINATION_CHECK, &CPropImpositionPagination::OnClickedPageNumbers)
END_MESSAGE_MAP()

CPropImpositionPagination::CPropImpositionPagination() : CPrintOptionPropPage(IDD_PROP_IMPOSITION_PAGINATION) {
    BindOption(IDC_IMPO_PAGINATION_CHECK, "OUT_IMPG", OptionBindKind::Check);
    // A value outside the list (-1, or above 99) selects nothing, and no selection stores -1.
    // The server's settings files name the entries.
    BindOption(IDC_IMPO_PAGINATION_FILE, "OUT_IMPGS",
               AllowedValuesSource(BuildAllowedValues_OUT_PGST, GetValueLabel_OUT_PGST), OutOfList::Unselected)
        .FromCatalog();
    ReadControlsBeforeRefresh();
}

BOOL CPropImpositionPagination::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    return InitControlsFromRecord();
}

BOOL CPropImpositionPagination::OnSetActive() {
    const BOOL answer = CPrintOptionPropPage::OnSetActive();
    // A refresh would enable again what the page base disabled for a read-only sheet.
    if (!Sheet() || !Sheet()->GetReadOnly())
        RefreshControlStates();
    return answer;
}

int CPropImpositionPagination::GetSelectedFile() const {
    return BoundNumber(IDC_IMPO_PAGINATION_FILE);
}

void CPropImpositionPagination::RefreshPageStates() {
    CPrintOptionPropSheet* sheet = Sheet();
    if (!sheet || IsForceWriteBoxMode(sheet->GetSheetMode()))
        return;
    if (!IsBulkEditTicked(IDC_IMPO_PAGINATION_CHECK))
        return;
    if (sheet->GetReadOnly())
        return;
    EnableItemsByShownValues();
}

void CPropImpositionPagination::EnableItemsByShownValues() {
    ddb::CPrintOption shown;
    StoreIntoRecordCopy(&shown);
    const int mode = SheetMode();
    for (const PageInfoItem& item : GetPageInfoEntry().items) {
        if (item.controlKind == 1)
            continue;
        CWnd* control = GetOptionControl(item.controlId);
        if (!control)
            continue;
        // Only ever disables: a control the page base disabled for its show state, its job kind or
        // the sheet's use-settings flag stays disabled.
        if (!IsOptionAvailable(&shown, item.key, GetCurrentModelType(), mode))
            EnableItemControl(control, FALSE);
    }
}

void CPropImpositionPagination::OnClickedPageNumbers() {
    RefreshControlStates();
}
