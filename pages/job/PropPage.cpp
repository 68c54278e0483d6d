/*
 * The page for copies, input tray, page range, record division and selection, paper size, fit,
 * centring, orientation, the custom size and the paper stock. The constructor binds each control
 * to a record key, and the base class loads and stores those bindings; this page adds the copies
 * and record-pages numbers, the direction value (GR_DIRCT) and the stock on top. Validate runs the
 * number, page-list and custom-size checks first, then the questions against other options through
 * AskConflict. A refused question puts back the value held in the matching m_previous field and
 * marks the control for focus.
 */
#include "pages/job/PropPage.h"

#include "helpers/StringHelpers.h"
#include "optionmodel/OptionStream.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PaperSizes.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/ConflictCheck.h"
#include "optionvalues/PaperSizeLists.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "pages/job/PropLayout.h"
#include "platform/base/numtext.h"
#include "resources/VarnexPages_Page.h"
#include "sheet/PrintOptionPropSheet.h"

#include <algorithm>
#include <cstdlib>

using namespace varnex;

namespace {

// Range of the copies and record-pages numbers, used for the spin buttons, the checks and the
// clamp on store.
constexpr int kCountMin = 1;
constexpr int kCountMax = 999;
// Three characters hold the largest count, 999.
constexpr int kCopiesTextLimit = 3;
constexpr int kRecordPagesTextLimit = 4;
// Character limit of both page-list edits, also applied when their text is loaded.
constexpr int kPageListLimit = 255;
constexpr int kLengthTextLimit = 7;
constexpr double kFallbackWidthMm = 297.0;
constexpr double kFallbackLengthMm = 210.0;
// Position of the page range entry whose page list is typed in the edit; only then is the list
// checked.
constexpr int kRangePagesSpecified = 3;
// Page id for which an unset copies box stores PG_NUMBR as -1 on OK.
constexpr int kPaperPageId = 3;

// The number a text begins with (0 when none), as the copies and record pages edits are read.
int LeadingNumber(const CString& text) {
    // Text such as "1500" reads as 1500 and is refused by CheckNumberEdit or clamped when stored.
    return atoi(text);
}

CString NumberText(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

// For values {5, 7} index 1 gives 7 and index 4 gives 5; an empty list gives 0.
int ValueAt(const CodeList& values, int index) {
    if (values.empty())
        return 0;
    return index >= 0 && index < int(values.size()) ? values[std::size_t(index)] : values.front();
}

// An unknown value maps to position 0, so the first entry is shown.
int PositionOf(const CodeList& values, int value) {
    const auto at = std::find(values.begin(), values.end(), value);
    return at == values.end() ? 0 : int(at - values.begin());
}

} // namespace

// Orientation, centring and the custom size edits have no handler here; their bound values are
// only read by the base class.
BEGIN_MESSAGE_MAP(CPropPage, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_PAGE_COPIES_SPECIFIED, &CPropPage::OnClickedCopiesSpecified)
ON_CBN_SELCHANGE(IDC_PAGE_TRAY, &CPropPage::OnSelChangeTray)
ON_CBN_SELCHANGE(IDC_PAGE_RANGE, &CPropPage::OnSelChangePageRange)
ON_CBN_SELCHANGE(IDC_PAGE_DIVISION, &CPropPage::OnSelChangeDivision)
ON_BN_CLICKED(IDC_PAGE_RECORD_SELECTION, &CPropPage::OnClickedRecordSelection)
ON_CBN_SELCHANGE(IDC_PAGE_PAPER_SIZE, &CPropPage::OnSelChangePaperSize)
ON_CBN_SELCHANGE(IDC_PAGE_FIT, &CPropPage::OnSelChangeFit)
ON_BN_CLICKED(IDC_PAGE_STOCK_EDIT, &CPropPage::OnClickedStockEdit)
END_MESSAGE_MAP()

CPropPage::CPropPage() : CPrintOptionPropPage(IDD_PROP_PAGE), m_stock("ST_", IDC_PAGE_STOCK_NAME) {
    // The copies and record pages edits show a number of at least 1 and are stored by the page.
    BindOption(IDC_PAGE_COPIES, "PG_NUMBR", OptionBindKind::Text);
    // Without trays to choose from the tray stays as the record holds it.
    BindOption(IDC_PAGE_TRAY, "PG_PTRAY", m_trayCodes, OutOfList::First).KeepWhenEmpty();
    // Page range, record division and orientation store their position: -1 shows no entry and
    // stays -1.
    BindOption(IDC_PAGE_RANGE, "PG_RANGE", AllowedValuesSource(&BuildAllowedValues_PG_RANGE, &GetValueLabel_PG_RANGE),
               OutOfList::Unselected);
    // Stored as text; it is checked only while the page range is at position 3.
    BindOption(IDC_PAGE_PAGE_LIST, "PG_RTEXT", OptionBindKind::Text);
    BindOption(IDC_PAGE_DIVISION, "PG_RECDV",
               AllowedValuesSource(&BuildAllowedValues_PG_RECDV, &GetValueLabel_PG_RECDV), OutOfList::Unselected);
    BindOption(IDC_PAGE_RECORD_PAGES, "PG_RECPG", OptionBindKind::Text);
    BindOption(IDC_PAGE_RECORD_SELECTION, "PG_RECSPC", OptionBindKind::Check);
    BindOption(IDC_PAGE_RECORD_NUMBERS, "PG_RECSPN", OptionBindKind::Text);
    // The positions map to the codes in m_paperSizes, which FillPaperSizeList builds for the model
    // type.
    BindOption(IDC_PAGE_PAPER_SIZE, "PG_PSIZE", m_paperSizes, OutOfList::First);
    BindOption(IDC_PAGE_FIT, "PG_FITTN", AllowedValuesSource(&BuildAllowedValues_PG_FITTN, &GetValueLabel_PG_FITTN),
               OutOfList::First);
    BindOption(IDC_PAGE_CENTRE, "PG_CENTR", OptionBindKind::Check);
    BindOption(IDC_PAGE_ORIENTATION, "DOCOR_TAG",
               AllowedValuesSource(&BuildAllowedValues_DOCOR_TAG, &GetValueLabel_DOCOR_TAG), OutOfList::Unselected);
    // The custom size; its bounds follow the model type (LoadCustomSize). A size outside them shows
    // 297.00 x 210.00 mm.
    BindOption(IDC_PAGE_WIDTH, "PG_CSIZX", OptionBindKind::Length).Bounds(0, 0, kFallbackWidthMm);
    // The 0, 0 bounds hold only until SetCustomSizeBounds replaces them from the model type.
    BindOption(IDC_PAGE_LENGTH, "PG_CSIZY", OptionBindKind::Length).Bounds(0, 0, kFallbackLengthMm);
    ReadControlsBeforeRefresh();
}

// The edits and the tray box are attached before the base exchange moves the bound values.
void CPropPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_PAGE_COPIES, m_copiesEdit);
    DDX_Control(pDX, IDC_PAGE_TRAY, m_trayCombo);
    DDX_Control(pDX, IDC_PAGE_PAGE_LIST, m_pageListEdit);
    DDX_Control(pDX, IDC_PAGE_WIDTH, m_widthEdit);
    DDX_Control(pDX, IDC_PAGE_LENGTH, m_lengthEdit);
    DDX_Control(pDX, IDC_PAGE_RECORD_PAGES, m_recordPagesEdit);
    DDX_Control(pDX, IDC_PAGE_RECORD_NUMBERS, m_recordNumbersEdit);
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_PAGE_COPIES_SPECIFIED, m_copiesChecked);
    // Only when showing values: the stock label is refreshed from m_stock.
    if (!pDX->m_bSaveAndValidate)
        m_stock.ShowLabel(this);
}

BOOL CPropPage::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    // Both spin buttons step between 1 and 999, matching CheckNumberEdit.
    for (int spin : {IDC_PAGE_COPIES_SPIN, IDC_PAGE_RECORD_PAGES_SPIN})
        if (HWND control = ::GetDlgItem(m_hWnd, spin))
            ::SendMessage(control, UDM_SETRANGE32, kCountMin, kCountMax);
    for (int unit : {IDC_PAGE_WIDTH_UNIT, IDC_PAGE_LENGTH_UNIT})
        ApplyUnitToLabel(GetDlgItem(unit));
    // The controls are filled from the record once the window and unit labels exist.
    InitControlsFromRecord();
    return TRUE;
}

// The paper size list is built here only, for the model type of the moment.
void CPropPage::FillChoiceLists() {
    // The tray list comes first, then the paper sizes.
    FillTrayList();
    FillPaperSizeList();
}

// ---- lists ----

void CPropPage::FillTrayList() {
    // Without a window the list is left as it was, and so are m_trayCodes.
    if (!m_trayCombo.m_hWnd)
        return;
    CPrintOptionPropSheet* sheet = Sheet();
    std::vector<int> installed;
    if (sheet)
        sheet->GetInstalledTrays(&installed);
    // The job window has no printer device list: the trays are the sheet's, the automatic entry kept,
    // the bypass only when the model has one, tray 9 left out.
    m_trayCombo.Setup(nullptr, 0, sheet ? &sheet->GetTrayCodeList() : nullptr, installed,
                      sheet ? sheet->GetTrayFlag1() : FALSE, FALSE, 3, TRUE, FALSE, FALSE, FALSE);
    // The tray binding maps list positions to these codes, so they must follow each refill.
    m_trayCodes = m_trayCombo.m_trayCodes;
}

void CPropPage::FillPaperSizeList() {
    // Cleared so a refill for another model type does not keep old codes; without a window the box
    // passed is null.
    m_paperSizes.clear();
    CComboBox* box = m_hWnd ? static_cast<CComboBox*>(GetDlgItem(IDC_PAGE_PAPER_SIZE)) : nullptr;
    FillPaperSizeCombo(box, m_paperSizes, GetCurrentModelType(), TRUE, TRUE, TRUE, 0, FALSE, FALSE);
}

int CPropPage::DirectionFromIndex(int index) const {
    ValueList values;
    // Positions and values come from the GR_DIRCT list of the current model type.
    BuildAllowedValues_GR_DIRCT(values, GetCurrentModelType());
    return ValueAt(values, index);
}

int CPropPage::DirectionIndexOf(int value) const {
    ValueList values;
    BuildAllowedValues_GR_DIRCT(values, GetCurrentModelType());
    return PositionOf(values, value);
}

// ---- load and store ----

void CPropPage::LoadControlsFromRecord() {
    if (!m_record)
        return;
    // The custom size bounds are set before the base load so width and length are checked against
    // this model's limits.
    SetCustomSizeBounds();
    CPrintOptionPropPage::LoadControlsFromRecord();
    // GR_DIRCT has no control; its list position is kept and turned back into a value on store.
    m_directionIndex = DirectionIndexOf(GetOptionInt(m_record, "GR_DIRCT"));
    if (m_hWnd) {
        m_copiesEdit.SetLimitText(kCopiesTextLimit);
        m_recordPagesEdit.SetLimitText(kRecordPagesTextLimit);
        m_pageListEdit.SetLimitText(kPageListLimit);
        m_recordNumbersEdit.SetLimitText(kPageListLimit);
    }
    // A record value of 0 or -1 shows 1.
    m_copiesValue = std::max(kCountMin, GetOptionInt(m_record, "PG_NUMBR"));
    SetBoundText(IDC_PAGE_COPIES, NumberText(m_copiesValue));
    m_recordPagesValue = std::max(kCountMin, GetOptionInt(m_record, "PG_RECPG"));
    SetBoundText(IDC_PAGE_RECORD_PAGES, NumberText(m_recordPagesValue));
    // Texts longer than 255 characters are cut without splitting a double-byte character.
    for (int id : {IDC_PAGE_PAGE_LIST, IDC_PAGE_RECORD_NUMBERS})
        SetBoundText(id, TruncateDbcsSafe(BoundText(id), kPageListLimit));
    m_copiesChecked = Sheet() && Sheet()->GetCopiesSpecified() ? 1 : 0;
    m_stock.Load(*this, m_record);
    // Snapshots of the loaded values, so a refused conflict question puts back what the record
    // held.
    m_previousDivision = BoundNumber(IDC_PAGE_DIVISION);
    m_previousSelection = BoundNumber(IDC_PAGE_RECORD_SELECTION);
    m_previousRange = BoundNumber(IDC_PAGE_RANGE);
    m_previousTray = BoundNumber(IDC_PAGE_TRAY);
}

void CPropPage::SetCustomSizeBounds() {
    SIZE minimum{}, maximum{};
    // The limits come in hundredths of a millimetre: a minimum width of 14800 becomes 148.00 mm.
    GetCustomSizeLimitsHundredths(&minimum, &maximum, GetCurrentModelType(), false);
    const double minWidth = std::uint32_t(minimum.cx) / 100.0;
    const double maxWidth = std::uint32_t(maximum.cx) / 100.0;
    const double minLength = std::uint32_t(minimum.cy) / 100.0;
    const double maxLength = std::uint32_t(maximum.cy) / 100.0;
    FindBinding(IDC_PAGE_WIDTH)->Bounds(minWidth, maxWidth, kFallbackWidthMm);
    FindBinding(IDC_PAGE_LENGTH)->Bounds(minLength, maxLength, kFallbackLengthMm);
    // Without a window only the bindings receive the bounds.
    if (!m_hWnd)
        return;
    m_widthEdit.SetLimitText(kLengthTextLimit);
    m_lengthEdit.SetLimitText(kLengthTextLimit);
    SetRangeText(GetDlgItem(IDC_PAGE_WIDTH_RANGE), minWidth, maxWidth, 1);
    SetRangeText(GetDlgItem(IDC_PAGE_LENGTH_RANGE), minLength, maxLength, 1);
}

void CPropPage::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (!record)
        return;
    // When the page was never filled, the allowed sizes of the model type give the base store the
    // codes its positions refer to.
    if (m_paperSizes.empty()) {
        ValueList sizes;
        GetAllowedPaperSizes(sizes, 1, 1, 1, GetCurrentModelType(), 0);
        m_paperSizes.assign(sizes.begin(), sizes.end());
    }
    CPrintOptionPropPage::StoreControlsToRecord(record);
    m_copiesValue = LeadingNumber(BoundText(IDC_PAGE_COPIES));
    // The copies number is kept within 1 to 999: 0 stores 1 and 1500 stores 999.
    SetOptionInt(record, "PG_NUMBR", std::clamp(m_copiesValue, kCountMin, kCountMax));
    m_recordPagesValue = LeadingNumber(BoundText(IDC_PAGE_RECORD_PAGES));
    // Unlike copies, the record-pages number is stored as read.
    SetOptionInt(record, "PG_RECPG", m_recordPagesValue);
    // The kept list position goes back to its GR_DIRCT value.
    SetOptionInt(record, "GR_DIRCT", DirectionFromIndex(m_directionIndex));
    m_stock.Store(record);
}

// ---- copies ----

int CPropPage::CopiesItemFlag() const {
    PageInfoItem item;
    // The show state of the page item for the copies box, 0 when the page has no such item.
    return FindItemByControlId(item, IDC_PAGE_COPIES_SPECIFIED) ? item.showState : 0;
}

BOOL CPropPage::IsCopiesBoxUnset() {
    CPrintOptionPropSheet* sheet = Sheet();
    // Only the page with id 3 and a shown copies item can leave copies unset.
    if (GetPageInfoEntry().pageId != kPaperPageId || CopiesItemFlag() == 0)
        return FALSE;
    // Without a sheet the copies count as unset.
    return sheet && sheet->GetCopiesSpecified() ? FALSE : TRUE;
}

void CPropPage::EnableCopiesControls() {
    if (!m_hWnd)
        return;
    BOOL enable = m_copiesChecked ? TRUE : FALSE;
    CPrintOptionPropSheet* sheet = Sheet();
    // With no copies item and a sheet that does not use settings, the edit stays enabled whatever
    // the box shows.
    if (CopiesItemFlag() == 0 && !(sheet && sheet->GetUseSettings()))
        enable = TRUE;
    for (int id : {IDC_PAGE_COPIES, IDC_PAGE_COPIES_SPIN})
        if (HWND control = ::GetDlgItem(m_hWnd, id))
            ::EnableWindow(control, enable);
}

// The base reads the controls first (ReadControlsBeforeRefresh); the copies box follows the sheet's
// flag and wins over the item rules for the copies edit.
void CPropPage::RefreshPageStates() {
    // The box mirrors the sheet's flag rather than the record.
    m_copiesChecked = Sheet() && Sheet()->GetCopiesSpecified() ? 1 : 0;
    if (!m_hWnd)
        return;
    CheckDlgButton(IDC_PAGE_COPIES_SPECIFIED, UINT(m_copiesChecked));
    EnableCopiesControls();
}

void CPropPage::OnOK() {
    // An unset copies box writes -1 before the base OnOK runs.
    if (IsCopiesBoxUnset() && m_record)
        SetOptionInt(m_record, "PG_NUMBR", -1);
    CPrintOptionPropPage::OnOK();
}

void CPropPage::OnClickedCopiesSpecified() {
    // When the exchange fails nothing changes and the sheet keeps its flag.
    if (!UpdateData(TRUE))
        return;
    if (Sheet())
        Sheet()->SetCopiesSpecified(m_copiesChecked);
    EnableCopiesControls();
    RefreshControlStates();
}

// ---- capabilities ----

void CPropPage::RefreshFromCapabilities() {
    // Only a sheet reporting its catalogue refills the trays; the position of the selection is
    // kept, not its code.
    if (!Sheet() || !Sheet()->GetCatalogFlag() || !m_trayCombo.m_hWnd)
        return;
    const int kept = m_trayCombo.GetCurSel();
    FillTrayList();
    m_trayCombo.SetCurSel(kept);
}

void CPropPage::RefreshFromCapabilitiesIfAny(int modelType, int* out) {
    // The bounds change with the model type, so width and length are read again against the new
    // limits.
    SetCustomSizeBounds();
    for (int id : {IDC_PAGE_WIDTH, IDC_PAGE_LENGTH})
        ReloadBinding(id);
    if (m_trayCombo.m_hWnd) {
        FillTrayList();
        int found = 0;
        // The record's tray is looked up first; when absent, the default tray's position is used.
        int index = FindValueIndex(m_trayCodes, GetOptionInt(m_record, "PG_PTRAY"), &found);
        if (!found)
            index = FindValueIndex(m_trayCodes, GetDefaultOptionValue("PG_PTRAY"), nullptr);
        SetBoundNumber(IDC_PAGE_TRAY, index);
        m_trayCombo.SetCurSel(index);
    }
    // The base refresh runs last, after trays and sizes follow the new model type.
    CPrintOptionPropPage::RefreshFromCapabilitiesIfAny(modelType, out);
}

// ---- checks ----

BOOL CPropPage::Validate() {
    // The checks stop at the first failure; each failing check shows its own message and sets
    // focus.
    if (!ValidateCopies() || !ValidatePageRangeText() || !ValidateCustomSize() || !ValidateRecordPages() ||
        !ValidateRecordNumbers() || !CheckRecordDivisionConflict() || !CheckRecordSelectionConflict())
        return FALSE;
    // A refused paper size also refreshes the control states, since the size was put back.
    if (CheckPaperSizeConflict())
        return TRUE;
    RefreshControlStates();
    return FALSE;
}

void CPropPage::FocusFailed(int controlId) {
    // The pending id keeps the focus request for the sheet; the control also takes focus now.
    SetPendingFocusId(controlId);
    if (HWND control = ::GetDlgItem(m_hWnd, controlId))
        ::SetFocus(control);
}

// The value is written only when the number is in range; a disabled control always passes.
BOOL CPropPage::CheckNumberEdit(int controlId, UINT message, int& value) {
    if (!UpdateData(TRUE))
        return FALSE;
    if (!IsControlEnabled(controlId))
        return TRUE;
    const int number = LeadingNumber(BoundText(controlId));
    if (number >= kCountMin && number <= kCountMax) {
        value = number;
        return TRUE;
    }
    CString format;
    format.LoadString(message);
    CString text;
    // The message text receives the bounds 1 and 999.
    text.Format(format, kCountMin, kCountMax);
    ::AfxMessageBox(text, MB_OK | MB_ICONSTOP);
    FocusFailed(controlId);
    return FALSE;
}

BOOL CPropPage::ValidateCopies() {
    return CheckNumberEdit(IDC_PAGE_COPIES, IDS_PAGE_COPIES_RANGE, m_copiesValue);
}

BOOL CPropPage::ValidateRecordPages() {
    return CheckNumberEdit(IDC_PAGE_RECORD_PAGES, IDS_PAGE_RECORD_PAGES_RANGE, m_recordPagesValue);
}

BOOL CPropPage::CheckPageListEdit(CPrintOptPageEdit& edit, int controlId, int labelId) {
    // The item's text names the field in the message.
    CString subject = GetItemText(controlId);
    if (subject.IsEmpty()) {
        // Without an item the field's label names it.
        GetDlgItemText(labelId, subject);
        // The full-width colon at the end of the label is dropped so the name reads cleanly in the
        // message.
        subject.Replace("：", "");
    }
    if (edit.CheckPageList(subject, nullptr, nullptr, nullptr))
        return TRUE;
    ::AfxMessageBox(subject, MB_OK | MB_ICONSTOP);
    FocusFailed(controlId);
    return FALSE;
}

BOOL CPropPage::ValidatePageRangeText() {
    if (!UpdateData(TRUE))
        return FALSE;
    // A disabled edit or any range other than the typed page list passes.
    if (!IsControlEnabled(IDC_PAGE_PAGE_LIST) || BoundNumber(IDC_PAGE_RANGE) != kRangePagesSpecified)
        return TRUE;
    return CheckPageListEdit(m_pageListEdit, IDC_PAGE_PAGE_LIST, IDC_PAGE_PAGE_LIST_LABEL);
}

BOOL CPropPage::ValidateRecordNumbers() {
    if (!UpdateData(TRUE))
        return FALSE;
    // The record numbers are checked only while record selection is ticked, and record pages are
    // checked before them.
    if (!IsControlEnabled(IDC_PAGE_RECORD_NUMBERS) || BoundNumber(IDC_PAGE_RECORD_SELECTION) != 1)
        return TRUE;
    if (!ValidateRecordPages())
        return FALSE;
    return CheckPageListEdit(m_recordNumbersEdit, IDC_PAGE_RECORD_NUMBERS, IDC_PAGE_RECORD_NUMBERS_LABEL);
}

BOOL CPropPage::ValidateCustomSize() {
    if (!UpdateData(TRUE))
        return FALSE;
    // Either edit disabled means a standard size, so neither is checked.
    if (!m_widthEdit.IsWindowEnabled() || !m_lengthEdit.IsWindowEnabled())
        return TRUE;
    SIZE minimum{}, maximum{};
    GetCustomSizeLimitsHundredths(&minimum, &maximum, GetCurrentModelType(), false);
    const struct {
        CPrintOptFloatEdit* edit;
        UINT message;
        double low, high;
    } checks[] = {
        {&m_widthEdit, IDS_PAGE_PAPER_WIDTH, minimum.cx / 100.0, maximum.cx / 100.0},
        {&m_lengthEdit, IDS_PAGE_PAPER_LENGTH, minimum.cy / 100.0, maximum.cy / 100.0},
    };
    for (const auto& check : checks) {
        // An empty edit fails like an invalid value.
        if (!check.edit->HasInvalidValue() && check.edit->GetWindowTextLength() > 0)
            continue;
        CString message;
        FormatRangeText(message, check.message, check.low, check.high);
        ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
        FocusFailed(check.edit->GetDlgCtrlID());
        return FALSE;
    }
    return TRUE;
}

// ---- conflicts with other pages' options ----

BOOL CPropPage::CheckPageRangeConflict() {
    if (!UpdateData(TRUE))
        return FALSE;
    // The copy holds the values shown on the page, so the question compares them and not the
    // stored record.
    ddb::CPrintOption shown;
    StoreIntoRecordCopy(&shown);
    const int answer = AskConflict("PG_RANGE", "PG_RECSPC", shown);
    if (answer == optionrules::kConflictNone)
        return TRUE;
    // Accepted: the record selection takes the record's PG_RECSPC value; otherwise the range goes
    // back to its previous position.
    if (answer == optionrules::kConflictAccepted) {
        m_previousSelection = BoundNumber(IDC_PAGE_RECORD_SELECTION);
        SetBoundNumber(IDC_PAGE_RECORD_SELECTION, GetOptionInt(m_record, "PG_RECSPC"));
    } else {
        SetBoundNumber(IDC_PAGE_RANGE, m_previousRange);
        SetPendingFocusId(IDC_PAGE_RANGE);
    }
    UpdateData(FALSE);
    RefreshControlStates();
    // TRUE when there was no conflict or it was accepted.
    return answer == optionrules::kConflictAccepted ? TRUE : FALSE;
}

BOOL CPropPage::CheckRecordSelectionConflict() {
    if (!UpdateData(TRUE))
        return FALSE;
    ddb::CPrintOption shown;
    StoreIntoRecordCopy(&shown);
    BOOL result = TRUE;
    // Record selection is asked against the page range first, then against OUT_IMSR unless the
    // first question was refused.
    const int first = AskConflict("PG_RECSPC", "PG_RANGE", shown);
    if (first == optionrules::kConflictAccepted) {
        m_previousRange = BoundNumber(IDC_PAGE_RANGE);
        SetBoundNumber(IDC_PAGE_RANGE, GetOptionInt(m_record, "PG_RANGE"));
    }
    if (first == optionrules::kConflictRefused) {
        SetBoundNumber(IDC_PAGE_RECORD_SELECTION, m_previousSelection);
        SetPendingFocusId(IDC_PAGE_RECORD_SELECTION);
        result = FALSE;
    } else if (AskConflict("PG_RECSPC", "OUT_IMSR", shown) == optionrules::kConflictRefused) {
        SetBoundNumber(IDC_PAGE_RECORD_SELECTION, m_previousSelection);
        SetPendingFocusId(IDC_PAGE_RECORD_SELECTION);
        result = FALSE;
    }
    UpdateData(FALSE);
    RefreshControlStates();
    return result;
}

BOOL CPropPage::CheckRecordDivisionConflict() {
    if (!UpdateData(TRUE))
        return FALSE;
    CString layoutKey = CPropLayout::GetLayoutKindKey(CPropLayout::GetLayoutKind(m_record));
    // A layout kind without a key has nothing to conflict with.
    if (layoutKey.IsEmpty())
        return TRUE;
    // OUT_IMPO is asked under the OUT_IMOF key.
    if (layoutKey == "OUT_IMPO")
        layoutKey = "OUT_IMOF";
    ddb::CPrintOption shown;
    StoreIntoRecordCopy(&shown);
    // Only a refusal puts the previous division back; no conflict and acceptance both pass.
    if (AskConflict("PG_RECDV", layoutKey, shown) != optionrules::kConflictRefused)
        return TRUE;
    SetBoundNumber(IDC_PAGE_DIVISION, m_previousDivision);
    SetPendingFocusId(IDC_PAGE_DIVISION);
    UpdateData(FALSE);
    return FALSE;
}

// A paper size that the mixed-size originals exclude is only explained and put back.
BOOL CPropPage::CheckPaperSizeConflict() {
    // Read before UpdateData(TRUE) takes the new selection, so a refusal can put this position
    // back.
    const int before = BoundNumber(IDC_PAGE_PAPER_SIZE);
    if (!UpdateData(TRUE))
        return FALSE;
    ddb::CPrintOption shown;
    StoreIntoRecordCopy(&shown);
    if (AskConflict("PG_PSIZE", "OUT_SMX", shown) != optionrules::kConflictRefused)
        return TRUE;
    SetBoundNumber(IDC_PAGE_PAPER_SIZE, before);
    SetPendingFocusId(IDC_PAGE_PAPER_SIZE);
    UpdateData(FALSE);
    RefreshControlStates();
    return FALSE;
}

// ---- handlers ----

void CPropPage::OnSelChangeTray() {
    // Kept for the tray after every change; no conflict is asked for it.
    m_previousTray = BoundNumber(IDC_PAGE_TRAY);
    RefreshControlStates();
}

void CPropPage::OnSelChangePageRange() {
    // Taken before the check's UpdateData(TRUE), so it is the position from the last exchange.
    m_previousRange = BoundNumber(IDC_PAGE_RANGE);
    CheckPageRangeConflict();
    RefreshControlStates();
}

void CPropPage::OnSelChangeDivision() {
    // As with the page range, this is the division before the new choice is read.
    m_previousDivision = BoundNumber(IDC_PAGE_DIVISION);
    CheckRecordDivisionConflict();
    RefreshControlStates();
}

void CPropPage::OnClickedRecordSelection() {
    // The tick state before the click is kept for a refusal.
    m_previousSelection = BoundNumber(IDC_PAGE_RECORD_SELECTION);
    CheckRecordSelectionConflict();
    RefreshControlStates();
}

void CPropPage::OnSelChangePaperSize() {
    CheckPaperSizeConflict();
    RefreshControlStates();
    // Focus returns to the paper size box after any message the check showed.
    if (HWND box = ::GetDlgItem(m_hWnd, IDC_PAGE_PAPER_SIZE))
        ::SetFocus(box);
}

void CPropPage::OnSelChangeFit() {
    RefreshControlStates();
}

void CPropPage::OnClickedStockEdit() {
    // The stock editor may change the stock, so the controls are shown again afterwards.
    m_stock.Edit(*this, this);
    UpdateData(FALSE);
}
