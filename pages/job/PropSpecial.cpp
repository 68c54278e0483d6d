/*
 * Binds the special-pages controls to their options and adds what the generic page lacks: two
 * cover-tray combo boxes filled from the sheet's installed trays, two stock rows loaded and stored
 * beside the bound options, and conflict checks run when a cover or slip-sheet box is clicked and
 * again in Validate. The constructor's bindings drive load and store through the base page.
 * LoadControlsFromRecord then records each check box's state as its previous value, which the
 * conflict checks use to put a refused box back. m_trayCodes is shared by both tray bindings and
 * is rewritten whenever either combo is filled. The slip-sheet controls work only when the sheet
 * provides both special-page lists.
 */
#include "pages/job/PropSpecial.h"

#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ValueDomains.h"
#include "pages/job/CheckBoxConflicts.h"
#include "pages/job/PoSpecialDialog.h"
#include "resources/VarnexPages_Special.h"
#include "sheet/PrintOptionPropSheet.h"

#include <algorithm>

using namespace varnex;

namespace {

// Tray 8 takes no printing on the cover.
constexpr int kTrayWithoutCoverPrint = 9;

} // namespace

// Each cover's print combo and tray combo share one handler, so a change in either one re-checks
// that cover's print and tray as a pair.
BEGIN_MESSAGE_MAP(CPropSpecial, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_SPECIAL_FRONT_COVER, &CPropSpecial::OnFrontCoverClicked)
ON_BN_CLICKED(IDC_SPECIAL_BACK_COVER, &CPropSpecial::OnBackCoverClicked)
ON_BN_CLICKED(IDC_SPECIAL_SLIP_SHEETS, &CPropSpecial::OnSlipSheetsClicked)
ON_BN_CLICKED(IDC_SPECIAL_FRONT_STOCK_EDIT, &CPropSpecial::OnFrontStockEdit)
ON_BN_CLICKED(IDC_SPECIAL_BACK_STOCK_EDIT, &CPropSpecial::OnBackStockEdit)
ON_BN_CLICKED(IDC_SPECIAL_SLIP_SHEETS_EDIT, &CPropSpecial::OnEditSlipSheets)
ON_CBN_SELCHANGE(IDC_SPECIAL_FRONT_PRINT, &CPropSpecial::OnFrontListChanged)
ON_CBN_SELCHANGE(IDC_SPECIAL_FRONT_TRAY, &CPropSpecial::OnFrontListChanged)
ON_CBN_SELCHANGE(IDC_SPECIAL_BACK_PRINT, &CPropSpecial::OnBackListChanged)
ON_CBN_SELCHANGE(IDC_SPECIAL_BACK_TRAY, &CPropSpecial::OnBackListChanged)
END_MESSAGE_MAP()

CPropSpecial::CPropSpecial()
    : CPrintOptionPropPage(IDD_PROP_SPECIAL), m_frontStock("ST_FC", IDC_SPECIAL_FRONT_STOCK),
      m_backStock("ST_BC", IDC_SPECIAL_BACK_STOCK) {
    RegisterSpecialPageResources();
    // The print lists' positions are the values: a value they lack shows no entry and stores -1.
    // A tray the list lacks shows the first entry and stores its code.
    const OptionCodeSource printChoices = [this](std::vector<int>& codes, CStringList& labels) {
        // The codes and labels are built for the model type current when the source is called, so
        // both print lists follow the current model.
        BuildAllowedValues_BUILD_PFCS_TAG(codes, GetCurrentModelType());
        BuildChoiceList_BUILD_PFCS_TAG(&labels, GetCurrentModelType());
    };
    BindOption(IDC_SPECIAL_FRONT_COVER, "BUILD_COVER_FRONT", OptionBindKind::Check);
    BindOption(IDC_SPECIAL_FRONT_PRINT, "BUILD_PFCS_TAG", printChoices, OutOfList::Unselected);
    // Both tray bindings name m_trayCodes, which stays empty until FillCoverTrayCombo copies a
    // box's codes into it.
    BindOption(IDC_SPECIAL_FRONT_TRAY, "BUILD_COVER_TRAY_F", m_trayCodes, OutOfList::First);
    BindOption(IDC_SPECIAL_BACK_COVER, "BUILD_COVER_REVERSE", OptionBindKind::Check);
    BindOption(IDC_SPECIAL_BACK_PRINT, "BUILD_PBCS_TAG", printChoices, OutOfList::Unselected);
    BindOption(IDC_SPECIAL_BACK_TRAY, "BUILD_COVER_TRAY_R", m_trayCodes, OutOfList::First);
    BindOption(IDC_SPECIAL_SLIP_SHEETS, "BUILD_EXPG", OptionBindKind::Check);
    ReadControlsBeforeRefresh();
}

BOOL CPropSpecial::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    // Subclassing comes after the base OnInitDialog and before InitControlsFromRecord, so the tray
    // boxes already have windows when the controls are first loaded; FillCoverTrayCombo returns
    // early for a box without a window.
    m_frontTray.SubclassDlgItem(IDC_SPECIAL_FRONT_TRAY, this);
    m_backTray.SubclassDlgItem(IDC_SPECIAL_BACK_TRAY, this);
    LoadSpecialIcons();
    return InitControlsFromRecord();
}

void CPropSpecial::FillChoiceLists() {
    // The back box is filled last, so m_trayCodes ends up holding the back box's codes.
    FillCoverTrayCombo(m_frontTray);
    FillCoverTrayCombo(m_backTray);
}

void CPropSpecial::FillCoverTrayCombo(CTrayComboBox& box) {
    CPrintOptionPropSheet* sheet = Sheet();
    // Without a window or a sheet, the box is left as it is and m_trayCodes is not touched.
    if (!box.m_hWnd || !sheet)
        return;
    std::vector<int> installed;
    sheet->GetInstalledTrays(&installed);
    box.Setup(nullptr, 0, &sheet->GetTrayCodeList(), installed, sheet->GetTrayFlag1(), sheet->GetTrayFlag2(),
              sheet->GetUnit(), FALSE, FALSE, FALSE, TRUE);
    // m_trayCodes is replaced with the box's own code list, so the bindings translate positions
    // with the codes the box was just set up with.
    m_trayCodes = box.m_trayCodes;
}

void CPropSpecial::LoadSpecialIcons() {
    const std::pair<int, UINT> icons[] = {{IDC_SPECIAL_FRONT_ICON, IDI_SPECIAL_FRONT_COVER},
                                          {IDC_SPECIAL_BACK_ICON, IDI_SPECIAL_BACK_COVER},
                                          {IDC_SPECIAL_SLIP_ICON, IDI_SPECIAL_SLIP_SHEETS}};
    for (const auto& [controlId, iconId] : icons)
        SetStaticIcon(GetDlgItem(controlId), iconId, 1);
}

int CPropSpecial::TrayCodeOf(int comboId) const {
    // The binding's number is the selected position, and ValueOfIndex turns it into a tray code; a
    // combo without a binding gives code 0.
    const OptionBinding* binding = FindBinding(comboId);
    return binding ? binding->ValueOfIndex(binding->number) : 0;
}

void CPropSpecial::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    // The stock rows are loaded from the same record after the base load, and their labels are
    // shown only once both rows are loaded.
    m_backStock.Load(*this, m_record);
    m_frontStock.Load(*this, m_record);
    m_frontStock.ShowLabel(this);
    m_backStock.ShowLabel(this);
    // These three values are the check boxes' states as loaded. A conflict check that refuses a
    // click puts the box back to its value, and after each click the value takes the box's state
    // as it stands once the checks are done.
    m_previousFront = BoundNumber(IDC_SPECIAL_FRONT_COVER);
    m_previousBack = BoundNumber(IDC_SPECIAL_BACK_COVER);
    m_previousSlipSheets = BoundNumber(IDC_SPECIAL_SLIP_SHEETS);
}

void CPropSpecial::StoreControlsToRecord(ddb::CPrintOption* record) {
    CPrintOptionPropPage::StoreControlsToRecord(record);
    if (!record)
        return;
    // A cover from tray 8 is never printed on.
    if (TrayCodeOf(IDC_SPECIAL_FRONT_TRAY) == kTrayWithoutCoverPrint)
        SetOptionInt(record, "BUILD_PFCS_TAG", 0);
    if (TrayCodeOf(IDC_SPECIAL_BACK_TRAY) == kTrayWithoutCoverPrint)
        SetOptionInt(record, "BUILD_PBCS_TAG", 0);
    // The stock rows are stored after the covers' options, into the same record.
    m_frontStock.Store(record);
    m_backStock.Store(record);
}

BOOL CPropSpecial::CheckLayoutConflict(int checkBoxId, LPCTSTR key, int previous) {
    return specialpages::CheckLayoutConflict(*this, checkBoxId, key, previous);
}

BOOL CPropSpecial::CheckMixedSizeConflict(int checkBoxId, LPCTSTR key, int previous) {
    // The mixed-size check names OUT_SMX as the option the box is compared with.
    return specialpages::CheckCheckBoxConflict(*this, checkBoxId, key, "OUT_SMX", previous);
}

BOOL CPropSpecial::Validate() {
    // UpdateData(TRUE) runs first so the checks read the controls' current values; a failed
    // exchange refuses the page.
    if (!UpdateData(TRUE))
        return FALSE;
    const struct {
        int box;
        LPCTSTR key;
        int previous;
    } boxes[] = {{IDC_SPECIAL_FRONT_COVER, "BUILD_COVER_FRONT", m_previousFront},
                 {IDC_SPECIAL_BACK_COVER, "BUILD_COVER_REVERSE", m_previousBack},
                 {IDC_SPECIAL_SLIP_SHEETS, "BUILD_EXPG", m_previousSlipSheets}};
    // All three boxes are checked against the layout before any is checked against mixed-size
    // originals, and the first refusal ends validation.
    for (const auto& box : boxes)
        if (!CheckLayoutConflict(box.box, box.key, box.previous))
            return FALSE;
    for (const auto& box : boxes)
        if (!CheckMixedSizeConflict(box.box, box.key, box.previous))
            return FALSE;
    // Tray acceptance is checked last, front before back, and a refusal marks that cover's tray
    // box for the focus. The base IsCoverTrayAccepted always answers TRUE, so these steps can
    // refuse only in an override.
    if (!IsCoverTrayAccepted(TRUE)) {
        SetPendingFocusId(IDC_SPECIAL_FRONT_TRAY);
        return FALSE;
    }
    if (!IsCoverTrayAccepted(FALSE)) {
        SetPendingFocusId(IDC_SPECIAL_BACK_TRAY);
        return FALSE;
    }
    return TRUE;
}

bool CPropSpecial::HasSpecialPageLists() const {
    const CPrintOptionPropSheet* sheet = Sheet();
    // Both lists must be present; a missing sheet counts as having no lists.
    return sheet && sheet->GetSlipSheetList() && sheet->GetExceptionPageList();
}

// The slip-sheet box also through the items' refresh alone, which the job window runs when the
// server-settings box of its panel changes.
void CPropSpecial::EnableByAvailability(CWnd* control, const CString& key, const ddb::CPrintOption* record) {
    // The base decides availability first; this step can only disable the slip-sheet box further
    // and never enables it.
    CPrintOptionPropPage::EnableByAvailability(control, key, record);
    if (control && control->GetDlgCtrlID() == IDC_SPECIAL_SLIP_SHEETS && !HasSpecialPageLists())
        EnableItemControl(control, FALSE);
}

// The editor needs both of the sheet's special-page lists; the job window gives none, so there the
// slip-sheet box and its button stay off (the box's value is still loaded and stored).
void CPropSpecial::RefreshPageStates() {
    // Nothing is done before the page has a window, or when either control is missing.
    if (!m_hWnd)
        return;
    CWnd* box = GetDlgItem(IDC_SPECIAL_SLIP_SHEETS);
    CWnd* editor = GetDlgItem(IDC_SPECIAL_SLIP_SHEETS_EDIT);
    if (!box || !editor)
        return;
    if (!HasSpecialPageLists()) {
        box->EnableWindow(FALSE);
        editor->EnableWindow(FALSE);
        return;
    }
    // With both lists present, the editor button follows the box: it is enabled only when the box
    // is both enabled and checked. The box itself keeps the state that availability gave it.
    editor->EnableWindow(box->IsWindowEnabled() && IsDlgButtonChecked(IDC_SPECIAL_SLIP_SHEETS) ? TRUE : FALSE);
}

void CPropSpecial::SelectTray(CTrayComboBox& box, int comboId, int index) {
    // The combo's selection and the binding's number are set together, so a later store reads the
    // same position the box shows.
    box.SetCurSel(index);
    SetBoundNumber(comboId, index);
}

void CPropSpecial::RefreshFromCapabilities() {
    // Without a sheet, or when its catalog flag is off, both boxes keep their current lists.
    if (!Sheet() || !Sheet()->GetCatalogFlag())
        return;
    const std::pair<CTrayComboBox*, int> boxes[] = {{&m_frontTray, IDC_SPECIAL_FRONT_TRAY},
                                                    {&m_backTray, IDC_SPECIAL_BACK_TRAY}};
    for (const auto& [box, id] : boxes) {
        if (!box->m_hWnd)
            continue;
        // The selection is kept by position, not by tray code: after the refill, the same index is
        // selected again. If the box had no selection, -1 is passed on.
        const int kept = box->GetCurSel();
        FillCoverTrayCombo(*box);
        SelectTray(*box, id, kept);
    }
}

// After a change of the printer model: the record's tray when the new list holds it, else the
// default template's.
void CPropSpecial::RefreshFromCapabilitiesIfAny(int modelType, int* out) {
    const struct {
        CTrayComboBox* box;
        int id;
        LPCTSTR key;
    } boxes[] = {{&m_frontTray, IDC_SPECIAL_FRONT_TRAY, "BUILD_COVER_TRAY_F"},
                 {&m_backTray, IDC_SPECIAL_BACK_TRAY, "BUILD_COVER_TRAY_R"}};
    for (const auto& b : boxes) {
        if (!b.box->m_hWnd)
            continue;
        FillCoverTrayCombo(*b.box);
        // The lookup runs in this order: the record's tray code (0 without a record), then the
        // default template's value for the key, then position 0. For example, if the record's tray
        // is missing from the new list and the default is at position 2, entry 2 is selected.
        auto at = std::find(m_trayCodes.begin(), m_trayCodes.end(), m_record ? GetOptionInt(m_record, b.key, 0) : 0);
        if (at == m_trayCodes.end())
            at = std::find(m_trayCodes.begin(), m_trayCodes.end(), GetDefaultOptionValue(b.key));
        SelectTray(*b.box, b.id, at == m_trayCodes.end() ? 0 : int(at - m_trayCodes.begin()));
    }
    // The base refresh runs only after both boxes have been reselected.
    CPrintOptionPropPage::RefreshFromCapabilitiesIfAny(modelType, out);
}

void CPropSpecial::OnSpecialCheckClicked(int checkBoxId, LPCTSTR key, int& previous) {
    // Both checks run on every click and their answers are not used here. A refusal has already
    // put the box back, so previous then takes the restored state.
    CheckLayoutConflict(checkBoxId, key, previous);
    CheckMixedSizeConflict(checkBoxId, key, previous);
    previous = IsDlgButtonChecked(checkBoxId) == BST_CHECKED ? 1 : 0;
    RefreshControlStates();
}

void CPropSpecial::OnFrontCoverClicked() {
    OnSpecialCheckClicked(IDC_SPECIAL_FRONT_COVER, "BUILD_COVER_FRONT", m_previousFront);
}

void CPropSpecial::OnBackCoverClicked() {
    OnSpecialCheckClicked(IDC_SPECIAL_BACK_COVER, "BUILD_COVER_REVERSE", m_previousBack);
}

void CPropSpecial::OnSlipSheetsClicked() {
    OnSpecialCheckClicked(IDC_SPECIAL_SLIP_SHEETS, "BUILD_EXPG", m_previousSlipSheets);
}

void CPropSpecial::EditStock(StockRow& stock) {
    // After the stock editor closes, UpdateData(FALSE) pushes the page's values back to the
    // controls, and the row's label is redrawn for its stock.
    stock.Edit(*this, this);
    UpdateData(FALSE);
    stock.ShowLabel(this);
}

void CPropSpecial::OnFrontStockEdit() {
    EditStock(m_frontStock);
}

void CPropSpecial::OnBackStockEdit() {
    EditStock(m_backStock);
}

void CPropSpecial::OnEditSlipSheets() {
    CPrintOptionPropSheet* sheet = Sheet();
    // Without both lists the click does nothing; when both lists are present, sheet is not null,
    // because HasSpecialPageLists requires a sheet.
    if (!HasSpecialPageLists())
        return;
    CPoSpecialDialog editor(sheet->GetSlipSheetList(), sheet->GetExceptionPageList(), this);
    // The modal result is not used.
    editor.DoModal();
}

// A change of a cover's print or tray list; a tray the cover refuses puts both lists back.
void CPropSpecial::OnCoverListChanged(BOOL front) {
    const int printId = front ? IDC_SPECIAL_FRONT_PRINT : IDC_SPECIAL_BACK_PRINT;
    const int trayId = front ? IDC_SPECIAL_FRONT_TRAY : IDC_SPECIAL_BACK_TRAY;
    // The bound numbers are saved before UpdateData(TRUE) reads the new selection, so a refused
    // tray can restore both lists to these positions.
    const int printBefore = BoundNumber(printId);
    const int trayBefore = BoundNumber(trayId);
    // A failed exchange returns at once, without refreshing the control states.
    if (!UpdateData(TRUE))
        return;
    if (!IsCoverTrayAccepted(front)) {
        SetBoundNumber(printId, printBefore);
        SetBoundNumber(trayId, trayBefore);
        // UpdateData(FALSE) shows the restored positions in both combos.
        UpdateData(FALSE);
    }
    RefreshControlStates();
}

void CPropSpecial::OnFrontListChanged() {
    OnCoverListChanged(TRUE);
}

void CPropSpecial::OnBackListChanged() {
    OnCoverListChanged(FALSE);
}
