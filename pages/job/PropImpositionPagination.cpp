#include "pages/job/PropImpositionPagination.h"

#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/OptionRules.h"
#include "optionvalues/ServerCatalog.h"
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
    BindOption(IDC_IMPO_PAGINATION_FILE, "OUT_IMPGS", m_fileCodes, OutOfList::Unselected);
    ReadControlsBeforeRefresh();
}

void CPropImpositionPagination::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_IMPO_PAGINATION_FILE, m_fileCombo);
    CPrintOptionPropPage::DoDataExchange(pDX);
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

void CPropImpositionPagination::FillChoiceLists() {
    FillPageNumberTemplateCombo();
}

void CPropImpositionPagination::FillPageNumberTemplateCombo() {
    m_fileCodes.clear();
    BuildAllowedValues_OUT_PGST(m_fileCodes, GetCurrentModelType());
    CStringList labels;
    for (int value : m_fileCodes)
        labels.AddTail(GetValueLabel_OUT_PGST(value, GetCurrentModelType()));
    FillComboFromList(IDC_IMPO_PAGINATION_FILE, labels);
}

int CPropImpositionPagination::GetSelectedFile() const {
    const OptionBinding* file = FindBinding(IDC_IMPO_PAGINATION_FILE);
    return file ? file->number : -1;
}

void CPropImpositionPagination::RefreshControlStates() {
    CPrintOptionPropPage::RefreshControlStates();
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
    const int mode = Sheet()->GetSheetMode();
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

void CPropImpositionPagination::RefreshFromCapabilities() {
    CPrintOptionPropSheet* sheet = Sheet();
    if (!sheet || !sheet->GetCatalogFlag() || !m_fileCombo.m_hWnd)
        return;
    // The position is kept, not the value: the catalogue's names replace the entries in place.
    const int kept = m_fileCombo.GetCurSel();
    FillPageNumberTemplateCombo();
    m_fileCombo.SetCurSel(kept);
    ComboTarget<CComboBox> target(m_fileCombo);
    sheet->FillChoicesFromCatalog(&target, "OUT_IMPGS", nullptr, 1);
}

void CPropImpositionPagination::OnClickedPageNumbers() {
    RefreshControlStates();
}
