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

// A bulk-edit box stands beside a control at the control's id + 200; where there is none the
// control is edited as it stands.
bool IsBulkEditBoxTicked(CWnd& page, int controlId) {
    const HWND box = ::GetDlgItem(page.m_hWnd, controlId + 200);
    return !box || (::IsWindowVisible(box) && ::SendMessage(box, BM_GETCHECK, 0, 0) == BST_CHECKED);
}

} // namespace

BEGIN_MESSAGE_MAP(CPropImpositionPagination, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_IMPO_PAGINATION_CHECK, &CPropImpositionPagination::OnClickedPageNumbers)
END_MESSAGE_MAP()

CPropImpositionPagination::CPropImpositionPagination() : CPrintOptionPropPage(IDD_PROP_IMPOSITION_PAGINATION) {
    BindOption(IDC_IMPO_PAGINATION_CHECK, "OUT_IMPG", OptionBindKind::Check);
}

void CPropImpositionPagination::DoDataExchange(CDataExchange* pDX) {
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMPO_PAGINATION_FILE, m_fileCombo);
    DDX_CBIndex(pDX, IDC_IMPO_PAGINATION_FILE, m_nSelectedFile);
}

BOOL CPropImpositionPagination::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    FillPageNumberTemplateCombo();
    LoadControlsFromRecord();
    if (!UpdateData(FALSE))
        return FALSE;
    RefreshControlStates();
    return TRUE;
}

BOOL CPropImpositionPagination::OnSetActive() {
    const BOOL answer = CPrintOptionPropPage::OnSetActive();
    // A refresh would enable again what the page base disabled for a read-only sheet.
    if (!g_pPrintOptionSheet || !g_pPrintOptionSheet->GetReadOnly())
        RefreshControlStates();
    return answer;
}

void CPropImpositionPagination::FillPageNumberTemplateCombo() {
    m_fileCombo.ResetContent();
    ValueList values;
    BuildAllowedValues_OUT_PGST(values, GetCurrentModelType());
    for (int value : values)
        m_fileCombo.AddString(GetValueLabel_OUT_PGST(value, GetCurrentModelType()));
}

void CPropImpositionPagination::LoadControlsFromRecord() {
    if (!m_record)
        return;
    // The entry's position is the value; a value outside the list selects nothing.
    m_nSelectedFile = atoi(GetJobOptionValueText(m_record, "OUT_IMPGS"));
    LoadPageNumberCheck();
}

void CPropImpositionPagination::LoadPageNumberCheck() {
    CPrintOptionPropPage::LoadControlsFromRecord();
}

void CPropImpositionPagination::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (!record)
        return;
    CPrintOptionPropPage::StoreControlsToRecord(record);
    CString file;
    file.Format("%d", m_nSelectedFile);
    SetOptionValueText(record, file, "OUT_IMPGS", 1);
}

void CPropImpositionPagination::RefreshControlStates() {
    if (!UpdateData(TRUE))
        return;
    CPrintOptionPropPage::RefreshControlStates();
    CPrintOptionPropSheet* sheet = g_pPrintOptionSheet;
    if (!sheet || IsForceWriteBoxMode(sheet->GetSheetMode()))
        return;
    if (!IsBulkEditBoxTicked(*this, IDC_IMPO_PAGINATION_CHECK))
        return;
    if (sheet->GetReadOnly())
        return;
    EnableItemsByShownValues();
}

void CPropImpositionPagination::EnableItemsByShownValues() {
    ddb::CPrintOption shown;
    StoreIntoRecordCopy(&shown);
    const int mode = g_pPrintOptionSheet->GetSheetMode();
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
    CPrintOptionPropSheet* sheet = g_pPrintOptionSheet;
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
