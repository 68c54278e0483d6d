/*
 * Edits a job's separator and cover inserts: separators per set or per unit, the unit count, the
 * position, front and back covers, and a tray and a stock for each of the three. The constructor
 * binds most controls to option keys, and the page base moves their values. This class adds the
 * unit count with its 1 to 999 check, the per-unit choice in m_perUnit, three StockRow members
 * that load, store and edit their own stock keys, and the tray lists that FillTrayList builds from
 * the sheet. Clicks and selection changes call RefreshControlStates.
 */
#include "pages/job/PropInsertPaper.h"

#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "resources/VarnexPages_InsertPaper.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cstdlib>

using namespace varnex;

namespace {

// The unit count stays within 1..999, which three typed digits cover; a loaded value outside this
// range is shown as 1.
constexpr int kUnitMin = 1;
constexpr int kUnitMax = 999;
constexpr int kUnitTextLimit = 3;

// The tray boxes with their keys, in the order the page refreshes them.
struct TrayBox {
    int controlId;
    const char* key;
};
// Same order as the combo arrays in the refresh methods, which index this table by position.
constexpr TrayBox kTrayBoxes[] = {
    {IDC_INSERT_TRAY, "OUT_STRAY"},
    {IDC_INSERT_FRONT_TRAY, "OUT_BPFT"},
    {IDC_INSERT_BACK_TRAY, "OUT_BPBT"},
};

} // namespace

BEGIN_MESSAGE_MAP(CPropInsertPaper, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_INSERT_PER_UNIT, &CPropInsertPaper::OnClickedSeparator)
ON_BN_CLICKED(IDC_INSERT_PER_SET, &CPropInsertPaper::OnClickedSeparator)
ON_BN_CLICKED(IDC_INSERT_FRONT, &CPropInsertPaper::OnChanged)
ON_BN_CLICKED(IDC_INSERT_BACK, &CPropInsertPaper::OnChanged)
ON_CBN_SELCHANGE(IDC_INSERT_TRAY, &CPropInsertPaper::OnChanged)
ON_CBN_SELCHANGE(IDC_INSERT_FRONT_TRAY, &CPropInsertPaper::OnChanged)
ON_CBN_SELCHANGE(IDC_INSERT_BACK_TRAY, &CPropInsertPaper::OnChanged)
ON_BN_CLICKED(IDC_INSERT_STOCK_EDIT, &CPropInsertPaper::OnClickedSeparatorStock)
ON_BN_CLICKED(IDC_INSERT_FRONT_STOCK_EDIT, &CPropInsertPaper::OnClickedFrontStock)
ON_BN_CLICKED(IDC_INSERT_BACK_STOCK_EDIT, &CPropInsertPaper::OnClickedBackStock)
END_MESSAGE_MAP()

CPropInsertPaper::CPropInsertPaper()
    : CPrintOptionPropPage(IDD_PROP_INSERT_PAPER), m_separatorStock("ST_S", IDC_INSERT_STOCK_NAME),
      m_frontStock("ST_BF", IDC_INSERT_FRONT_STOCK_NAME), m_backStock("ST_BB", IDC_INSERT_BACK_STOCK_NAME) {
    BindOption(IDC_INSERT_PER_SET, "OUT_SPRT", OptionBindKind::Check);
    // The three boxes show the same tray codes; a tray the list lacks shows the first entry. Without
    // trays to choose from the three trays stay as the record holds them.
    for (const TrayBox& box : kTrayBoxes)
        BindOption(box.controlId, box.key, m_trayCodes, OutOfList::First).KeepWhenEmpty();
    // The position is the entry's index: -1 shows none and stays -1.
    BindOption(IDC_INSERT_POSITION, "OUT_SPOS",
               AllowedValuesSource(BuildAllowedValues_OUT_SPOS, GetValueLabel_OUT_SPOS), OutOfList::Unselected);
    BindOption(IDC_INSERT_UNIT, "OUT_SSET", OptionBindKind::Text);
    BindOption(IDC_INSERT_FRONT, "OUT_BLPF", OptionBindKind::Check);
    BindOption(IDC_INSERT_BACK, "OUT_BLPB", OptionBindKind::Check);
    ReadControlsBeforeRefresh();
}

// The combo and edit controls are subclassed before the base exchange. Stock labels are drawn only
// when data moves into the controls.
void CPropInsertPaper::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_INSERT_TRAY, m_separatorTray);
    DDX_Control(pDX, IDC_INSERT_FRONT_TRAY, m_frontTray);
    DDX_Control(pDX, IDC_INSERT_BACK_TRAY, m_backTray);
    DDX_Control(pDX, IDC_INSERT_UNIT, m_unitEdit);
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_INSERT_PER_UNIT, m_perUnit);
    if (!pDX->m_bSaveAndValidate)
        for (const StockRow* stock : {&m_separatorStock, &m_frontStock, &m_backStock})
            stock->ShowLabel(this);
}

BOOL CPropInsertPaper::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    ShowIcons();
    return InitControlsFromRecord();
}

// ---- lists ----

void CPropInsertPaper::FillChoiceLists() {
    for (CTrayComboBox* combo : {&m_separatorTray, &m_frontTray, &m_backTray})
        FillTrayList(*combo);
}

// Every box is set up from the same sheet data. Each call overwrites m_trayCodes, so after
// FillChoiceLists it holds the codes of the back tray box, the last one filled.
void CPropInsertPaper::FillTrayList(CTrayComboBox& combo) {
    if (!combo.m_hWnd)
        return;
    CPrintOptionPropSheet* sheet = Sheet();
    std::vector<int> installed;
    if (sheet)
        sheet->GetInstalledTrays(&installed);
    // The page offers exactly the codes the box shows (no tray the sheet does not list).
    combo.Setup(nullptr, 0, sheet ? &sheet->GetTrayCodeList() : nullptr, installed,
                sheet ? sheet->GetTrayFlag1() : FALSE, sheet ? sheet->GetTrayFlag2() : FALSE, 3, FALSE, FALSE, FALSE,
                FALSE);
    m_trayCodes = combo.m_trayCodes;
}

void CPropInsertPaper::ShowIcons() {
    const std::pair<int, UINT> icons[] = {{IDC_INSERT_ICON_SETS, IDI_INSERT_SETS},
                                          {IDC_INSERT_ICON_UNITS, IDI_INSERT_UNITS},
                                          {IDC_INSERT_ICON_FRONT, IDI_INSERT_FRONT},
                                          {IDC_INSERT_ICON_BACK, IDI_INSERT_BACK}};
    for (const auto& [controlId, iconId] : icons)
        SetStaticIcon(GetDlgItem(controlId), iconId, 1);
}

// ---- load and store ----

BOOL CPropInsertPaper::IsPerUnitBoxShown() const {
    // FALSE before the window exists or while the per-unit button is hidden.
    const HWND box = m_hWnd ? ::GetDlgItem(m_hWnd, IDC_INSERT_PER_UNIT) : nullptr;
    return box && ::IsWindowVisible(box);
}

void CPropInsertPaper::LoadControlsFromRecord() {
    if (!m_record)
        return;
    CPrintOptionPropPage::LoadControlsFromRecord();
    // For example, a stored 0 or 1000 is shown as 1, while 25 is shown as is.
    m_unitValue = GetOptionInt(m_record, "OUT_SSET");
    if (m_unitValue < kUnitMin || m_unitValue > kUnitMax)
        m_unitValue = kUnitMin;
    SetBoundText(IDC_INSERT_UNIT, m_unitValue);
    if (m_unitEdit.m_hWnd)
        m_unitEdit.SetLimitText(kUnitTextLimit);
    // m_perUnit starts from the per-set check's bound value; DoDataExchange then moves it to and
    // from the per-unit button.
    m_perUnit = BoundNumber(IDC_INSERT_PER_SET);
    m_separatorStock.Load(*this, m_record);
    m_frontStock.Load(*this, m_record);
    m_backStock.Load(*this, m_record);
}

// The base store runs first, so the OUT_SPRT written here from m_perUnit replaces the check-box
// value it stored, but only when the per-unit button is visible. atoi gives 0 for text that is not
// a number, and that 0 is stored as is. The three stocks write their own keys last.
void CPropInsertPaper::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (!record)
        return;
    CPrintOptionPropPage::StoreControlsToRecord(record);
    if (IsPerUnitBoxShown())
        SetOptionInt(record, "OUT_SPRT", m_perUnit == 1 ? 1 : 0);
    // The number typed, as it stands: a disabled edit is not checked.
    m_unitValue = atoi(BoundText(IDC_INSERT_UNIT));
    SetOptionInt(record, "OUT_SSET", m_unitValue);
    m_frontStock.Store(record);
    m_backStock.Store(record);
    m_separatorStock.Store(record);
}

// ---- capabilities ----

void CPropInsertPaper::RefreshFromCapabilities() {
    // Runs only when the sheet's catalog flag is set. The selected position, not the tray code, is
    // carried across the refill, so each box keeps the same row.
    if (!Sheet() || !Sheet()->GetCatalogFlag())
        return;
    for (CTrayComboBox* combo : {&m_separatorTray, &m_frontTray, &m_backTray}) {
        if (!combo->m_hWnd)
            continue;
        const int kept = combo->GetCurSel();
        FillTrayList(*combo);
        combo->SetCurSel(kept);
    }
}

void CPropInsertPaper::RefreshFromCapabilitiesIfAny(int modelType, int* out) {
    CTrayComboBox* combos[] = {&m_separatorTray, &m_frontTray, &m_backTray};
    for (int i = 0; i < 3; ++i) {
        if (!combos[i]->m_hWnd)
            continue;
        FillTrayList(*combos[i]);
        int found = 0;
        // The record's tray code is looked up first; if the list lacks it, the option's default
        // code is looked up instead. The index found is written to both the binding and the box,
        // and kTrayBoxes[i] matches combos[i] by order.
        int index = FindValueIndex(m_trayCodes, GetOptionInt(m_record, kTrayBoxes[i].key), &found);
        if (!found)
            index = FindValueIndex(m_trayCodes, GetDefaultOptionValue(kTrayBoxes[i].key), nullptr);
        SetBoundNumber(kTrayBoxes[i].controlId, index);
        combos[i]->SetCurSel(index);
    }
    CPrintOptionPropPage::RefreshFromCapabilitiesIfAny(modelType, out);
}

// ---- checks ----

BOOL CPropInsertPaper::Validate() {
    return ValidateUnit();
}

// If UpdateData fails, the check stops there. A disabled unit edit always passes. Otherwise text
// such as 0, 1000 or abc (which atoi turns into 0) fails: the range message is formatted with 1
// and 999, and focus is left on the edit.
BOOL CPropInsertPaper::ValidateUnit() {
    if (!UpdateData(TRUE))
        return FALSE;
    m_unitValue = atoi(BoundText(IDC_INSERT_UNIT));
    if (!IsControlEnabled(IDC_INSERT_UNIT) || (m_unitValue >= kUnitMin && m_unitValue <= kUnitMax))
        return TRUE;
    CString format;
    format.LoadString(IDS_INSERT_UNIT_RANGE);
    CString message;
    message.Format(format, long(kUnitMin), long(kUnitMax));
    ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    SetPendingFocusId(IDC_INSERT_UNIT);
    m_unitEdit.SetFocus();
    return FALSE;
}

// ---- handlers ----

void CPropInsertPaper::OnClickedSeparator() {
    // UpdateData(TRUE) pulls the per-unit button into m_perUnit before the states are refreshed;
    // if that exchange fails, nothing is refreshed.
    if (UpdateData(TRUE))
        RefreshControlStates();
}

void CPropInsertPaper::OnChanged() {
    RefreshControlStates();
}

// UpdateData(FALSE) runs the load direction of DoDataExchange, which redraws every stock's label
// after the edit.
void CPropInsertPaper::EditStock(StockRow& stock) {
    stock.Edit(*this, this);
    UpdateData(FALSE);
}

void CPropInsertPaper::OnClickedSeparatorStock() {
    EditStock(m_separatorStock);
}

void CPropInsertPaper::OnClickedFrontStock() {
    EditStock(m_frontStock);
}

void CPropInsertPaper::OnClickedBackStock() {
    EditStock(m_backStock);
}
