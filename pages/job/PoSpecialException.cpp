/*
 * Edits one exception-page record in a modal dialog. Call SetRecord before the dialog opens.
 * OnInitDialog fills the tray, duplex and print-position combos and keeps each combo's stored
 * codes in a vector whose index matches the list entry. It converts the record's offsets, held in
 * hundredths of a millimetre, into the sheet's unit and loads the rest of the record into members.
 * Selection changes enable or disable the offset and stock controls. OnOK runs the range and
 * offset checks, writes every member back through the code vectors and closes the dialog only when
 * all checks pass.
 */
#include "pages/job/PoSpecialException.h"

#include "optionvalues/ChoiceLists.h"
#include "optionvalues/SizeTexts.h"
#include "optionvalues/ValueDomains.h"
#include "pages/job/ExceptionPageMap.h"
#include "pages/job/SpecialPageDialogs.h"
#include "platform/ui/ddx.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPages_Special.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;

namespace {

// The offsets reach 244.00 mm either way, in the width and the length direction alike.
constexpr double kOffsetLimit = 244.0;

// The four offset edits in check order, with their range statics, their messages and the labels
// enabled with them.
struct OffsetRow {
    int edit;
    int range;
    int label;
    UINT message;
};
// Validate walks this table in order and refuses the first invalid edit, so a bad front X is
// reported before a bad back Y.
const OffsetRow kOffsets[4] = {
    {IDC_EXCEPTION_FRONT_X, IDC_EXCEPTION_FRONT_X_RANGE, IDC_EXCEPTION_FRONT_X_LABEL, IDS_SPECIAL_FRONT_X_INVALID},
    {IDC_EXCEPTION_FRONT_Y, IDC_EXCEPTION_FRONT_Y_RANGE, IDC_EXCEPTION_FRONT_Y_LABEL, IDS_SPECIAL_FRONT_Y_INVALID},
    {IDC_EXCEPTION_BACK_X, IDC_EXCEPTION_BACK_X_RANGE, IDC_EXCEPTION_BACK_X_LABEL, IDS_SPECIAL_BACK_X_INVALID},
    {IDC_EXCEPTION_BACK_Y, IDC_EXCEPTION_BACK_Y_RANGE, IDC_EXCEPTION_BACK_Y_LABEL, IDS_SPECIAL_BACK_Y_INVALID},
};

// Index-aligned with kOffsets: entry i is the record field that edit i loads from and stores to,
// reached through m_record->*kOffsetFields[i].
int ddb::ExceptionPageRecord::*const kOffsetFields[4] = {
    &ddb::ExceptionPageRecord::frontOffsetX, &ddb::ExceptionPageRecord::frontOffsetY,
    &ddb::ExceptionPageRecord::backOffsetX, &ddb::ExceptionPageRecord::backOffsetY};

// Each control ID is followed by its help context, and the list ends with a zero pair. Labels,
// edits and range statics of one group share a context, so help on any of them opens the same
// topic.
const DWORD kHelpPairs[] = {
    IDC_EXCEPTION_RANGE_LABEL,
    11073,
    IDC_EXCEPTION_RANGE,
    11073,
    IDC_EXCEPTION_TRAY_LABEL,
    11074,
    IDC_EXCEPTION_TRAY,
    11074,
    IDC_EXCEPTION_STOCK,
    11075,
    IDC_EXCEPTION_STOCK_NAME,
    11075,
    IDC_EXCEPTION_DUPLEX_LABEL,
    11076,
    IDC_EXCEPTION_DUPLEX,
    11076,
    IDC_EXCEPTION_POSITION,
    11077,
    IDC_EXCEPTION_FRONT_GROUP,
    11078,
    IDC_EXCEPTION_FRONT_X_LABEL,
    11078,
    IDC_EXCEPTION_FRONT_X,
    11078,
    IDC_EXCEPTION_FRONT_X_RANGE,
    11078,
    IDC_EXCEPTION_FRONT_Y_LABEL,
    11078,
    IDC_EXCEPTION_FRONT_Y,
    11078,
    IDC_EXCEPTION_FRONT_Y_RANGE,
    11078,
    IDC_EXCEPTION_BACK_GROUP,
    11079,
    IDC_EXCEPTION_BACK_X_LABEL,
    11079,
    IDC_EXCEPTION_BACK_X,
    11079,
    IDC_EXCEPTION_BACK_X_RANGE,
    11079,
    IDC_EXCEPTION_BACK_Y_LABEL,
    11079,
    IDC_EXCEPTION_BACK_Y,
    11079,
    IDC_EXCEPTION_BACK_Y_RANGE,
    11079,
    IDOK,
    11071,
    IDCANCEL,
    11072,
    0,
    0,
};

// Falls back to unit 1 while no property sheet exists, so range texts can still be formatted.
int SheetUnit() {
    return g_pPrintOptionSheet ? g_pPrintOptionSheet->GetUnit() : 1;
}

} // namespace

// A tray change re-decides the stock controls and a print-position change re-decides the offset
// edits; both read the controls first.
BEGIN_MESSAGE_MAP(CPoSpecialException, CDialog)
ON_BN_CLICKED(IDC_EXCEPTION_STOCK, &CPoSpecialException::OnStockButton)
ON_CBN_SELCHANGE(IDC_EXCEPTION_POSITION, &CPoSpecialException::UpdateOffsetControls)
ON_CBN_SELCHANGE(IDC_EXCEPTION_TRAY, &CPoSpecialException::UpdateStockControls)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CPoSpecialException::CPoSpecialException() : CDialog(IDD_EXCEPTION_PAGE) {
    RegisterSpecialPageResources();
}

double CPoSpecialException::ClampValue(double value, double minimum, double maximum, double fallback) {
    return value >= minimum && value <= maximum ? value : fallback;
}

// The combos exchange list indices, not stored codes. SelectedCode and IndexOf translate through
// the matching code vectors, so the order of each combo's entries must match its code vector.
void CPoSpecialException::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXCEPTION_TRAY, m_trayCombo);
    DDX_CBIndex(pDX, IDC_EXCEPTION_TRAY, m_trayIndex);
    DDX_Control(pDX, IDC_EXCEPTION_DUPLEX, m_duplexCombo);
    DDX_CBIndex(pDX, IDC_EXCEPTION_DUPLEX, m_duplexIndex);
    DDX_Control(pDX, IDC_EXCEPTION_POSITION, m_positionCombo);
    DDX_CBIndex(pDX, IDC_EXCEPTION_POSITION, m_positionIndex);
    DDX_Text(pDX, IDC_EXCEPTION_STOCK_NAME, m_stockName);
    DDX_Control(pDX, IDC_EXCEPTION_RANGE, m_rangeEdit);
    DDX_Text(pDX, IDC_EXCEPTION_RANGE, m_rangeText);
    DDV_MaxChars(pDX, m_rangeText, 255);
    for (int i = 0; i < 4; ++i) {
        DDX_Control(pDX, kOffsets[i].edit, m_offsetEdits[i]);
        DDX_Text(pDX, kOffsets[i].edit, m_offsetTexts[i]);
    }
}

// The combos are filled before LoadFromRecord because LoadFromRecord looks the record's codes up
// in the vectors those fills build. The offset texts must be set before UpdateData(FALSE) pushes
// the members into the controls.
BOOL CPoSpecialException::OnInitDialog() {
    CDialog::OnInitDialog();
    m_rangeEdit.LimitText(255);
    FillTrayCombo();
    FillDuplexCombo();
    FillPrintPositionCombo();
    InitOffsetEdits();
    LoadFromRecord();
    // If the transfer fails, the offset and stock enabling below is skipped.
    if (!UpdateData(FALSE))
        return FALSE;
    // Both update handlers read the controls back with UpdateData(TRUE), so they run only after
    // the controls hold the loaded values.
    UpdateOffsetControls();
    UpdateStockControls();
    // The stock button and name end up hidden whatever UpdateStockControls decided; only their
    // enabled state follows the tray.
    specialpages::HideControls(*this, {IDC_EXCEPTION_STOCK, IDC_EXCEPTION_STOCK_NAME});
    return TRUE;
}

void CPoSpecialException::FillTrayCombo() {
    specialpages::FillTrayBox(m_trayCombo, m_trayCodes, false);
}

void CPoSpecialException::FillDuplexCombo() {
    m_duplexCodes.clear();
    // The allowed codes and the choice texts are built with the same arguments, so code i and text
    // i describe the same duplex entry.
    BuildAllowedValues_OUT_BOTH(m_duplexCodes, 0, 1);
    CStringList texts;
    BuildChoiceList_OUT_BOTH(&texts, 0, 1);
    specialpages::FillComboBox(m_duplexCombo, texts);
}

void CPoSpecialException::FillPrintPositionCombo() {
    // Without a page, both lists are built for model type 0.
    const int modelType = m_page ? m_page->GetCurrentModelType() : 0;
    m_positionCodes.clear();
    // As with duplex, codes and texts share their arguments and so line up entry by entry.
    BuildAllowedValues_OUT_PRPSB(m_positionCodes, modelType, 1);
    CStringList texts;
    BuildChoiceList_OUT_PRPSB(&texts, modelType, 1);
    specialpages::FillComboBox(m_positionCombo, texts);
}

CString CPoSpecialException::FormatRangeText(UINT stringId, double minimum, double maximum) const {
    CString format;
    format.LoadString(stringId);
    CString text;
    text.Format(format, LPCTSTR(FormatLength(minimum, SheetUnit(), 0, 0)),
                LPCTSTR(FormatLength(maximum, SheetUnit(), 1, 0)));
    return text;
}

// The edits take three decimals, so that a thousandth of a millimetre can be typed and rounds to
// the stored hundredths half away from zero (0.125 mm stores 13).
void CPoSpecialException::SetupOffsetEdit(CPrintOptFloatEdit& edit, CString& text, int value) {
    // Without a page, the edit keeps its own limits and the text stays as it was.
    if (!m_page)
        return;
    // The ±244 mm bounds are converted to the sheet's unit and rounded to that unit's precision,
    // so the shown bounds may differ slightly from the exact conversion.
    edit.m_dMin = m_page->RoundToUnitPrecision(m_page->ConvertFromMillimetres(-kOffsetLimit));
    edit.m_dMax = m_page->RoundToUnitPrecision(m_page->ConvertFromMillimetres(kOffsetLimit));
    // At a shown bound the edit gives the bound itself, unrounded: 9.606 inch stores 244.00 mm.
    edit.m_dValueAtMin = m_page->ConvertFromMillimetres(-kOffsetLimit);
    edit.m_dValueAtMax = m_page->ConvertFromMillimetres(kOffsetLimit);
    edit.m_bAllowNegative = 1;
    edit.m_nMaxDecimals = 3;
    // Stored hundredths become millimetres: 12345 gives 123.45 mm. A stored 30000 (300 mm) is
    // outside ±244 and loads as 0.
    const double millimetres = ClampValue(value / 100.0, -kOffsetLimit, kOffsetLimit, 0.0);
    m_page->FormatLengthText(text, m_page->ConvertFromMillimetres(millimetres), 0);
}

void CPoSpecialException::InitOffsetEdits() {
    for (int i = 0; i < 4; ++i) {
        // With no record, all four edits start at 0.
        SetupOffsetEdit(m_offsetEdits[i], m_offsetTexts[i], m_record ? m_record->*kOffsetFields[i] : 0);
        // The range statics show the edit's own rounded bounds, the same bounds Validate quotes
        // when it refuses a value.
        if (CWnd* range = GetDlgItem(kOffsets[i].range))
            range->SetWindowText(FormatRangeText(IDS_SPECIAL_RANGE, m_offsetEdits[i].m_dMin, m_offsetEdits[i].m_dMax));
    }
}

void CPoSpecialException::LoadFromRecord() {
    // Without a record, every index, text and stock member keeps its default.
    if (!m_record)
        return;
    m_rangeText = m_record->pageRange;
    m_trayIndex = specialpages::IndexOf(m_trayCodes, m_record->tray);
    m_duplexIndex = specialpages::IndexOf(m_duplexCodes, m_record->duplex);
    m_positionIndex = specialpages::IndexOf(m_positionCodes, m_record->printPosition);
    // The dialog works on its own copy of the stock; the record's stock changes only in
    // StoreToRecord.
    ddb::LoadSpecialPageStock(m_record->stock, m_stock);
    if (m_page)
        m_page->GetStockLabel(m_stockName, m_stock);
}

int CPoSpecialException::SelectedCode(const std::vector<int>& codes, int index) const {
    return specialpages::CodeAt(codes, index);
}

// Offsets are enabled only when the position code is neither 0 nor kUseJobSetting. StoreToRecord
// skips disabled edits, so in those cases the record keeps its previous offsets.
void CPoSpecialException::UpdateOffsetControls() {
    if (!UpdateData(TRUE))
        return;
    const int position = SelectedCode(m_positionCodes, m_positionIndex);
    const BOOL enable = position != 0 && position != ddb::kUseJobSetting ? TRUE : FALSE;
    for (const OffsetRow& row : kOffsets)
        specialpages::EnableControls(*this, {row.edit, row.range, row.label}, enable);
}

void CPoSpecialException::UpdateStockControls() {
    if (!UpdateData(TRUE))
        return;
    // Only tray code 25 enables the stock button and name.
    const BOOL stock = SelectedCode(m_trayCodes, m_trayIndex) == 25 ? TRUE : FALSE;
    specialpages::EnableControls(*this, {IDC_EXCEPTION_STOCK, IDC_EXCEPTION_STOCK_NAME}, stock);
}

// The typed name is copied into m_stock first, so the page's chooser starts from what is shown.
// UpdateData(FALSE) then shows whatever the chooser left in the name.
void CPoSpecialException::OnStockButton() {
    if (!UpdateData(TRUE))
        return;
    specialpages::SetStockName(m_stock, m_stockName);
    if (m_page)
        m_page->ChooseStock(this, &m_stock, m_stockName);
    UpdateData(FALSE);
}

// The page list's own check in its range mode without a largest page (so "10-5" is refused there
// already), then every part of the normalised text
// within 1-65535, sharing no page with a later part and not running backwards.
BOOL CPoSpecialException::ValidatePageRange() {
    CString subject;
    subject.LoadString(IDS_SPECIAL_PAGE_RANGE);
    // Both arguments are passed by address to the page-list check.
    int noLimit = 0, mode = 1;
    if (!m_rangeEdit.CheckPageList(subject, &noLimit, &mode, nullptr)) {
        specialpages::RefuseField(*this, IDC_EXCEPTION_RANGE, subject);
        return FALSE;
    }
    const std::vector<CString> parts = SplitCommaList(NormalizePageRangeText(m_rangeText));
    std::vector<std::pair<int, int>> ranges;
    for (const CString& part : parts) {
        int first = 0, last = 0;
        ParsePageRange(part, first, last, true);
        ranges.emplace_back(first, last);
    }
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const auto [first, last] = ranges[i];
        CString message;
        // Either end outside 1..kLastExceptionPage refuses the part with the limits message.
        if (first < 1 || first > kLastExceptionPage || last < 1 || last > kLastExceptionPage) {
            message.Format(UINT(IDS_SPECIAL_RANGE_LIMITS), 1, kLastExceptionPage);
        } else {
            // A backwards part such as 9-4 is refused with the same message as an overlap. Each
            // part is then compared only with the parts after it, so every pair is tested once.
            // Two parts [a,b] and [c,d] share pages when c <= b and a <= d. In "1-5,3,8" the parts
            // (1,5) and (3,3) give 3 <= 5 and 1 <= 3, so the list is refused.
            bool shared = first > last;
            for (std::size_t j = i + 1; j < ranges.size() && !shared; ++j)
                shared = ranges[j].first <= last && first <= ranges[j].second;
            if (shared) {
                CString name;
                name.LoadString(IDS_SPECIAL_PAGE_RANGE);
                message.Format(UINT(IDS_PAGE_LIST_INVALID), LPCTSTR(name));
            }
        }
        // The first refused part ends the check; later parts are not examined.
        if (!message.IsEmpty()) {
            specialpages::RefuseField(*this, IDC_EXCEPTION_RANGE, message);
            return FALSE;
        }
    }
    return TRUE;
}

// The checks run in a fixed order: control transfer, then the page range, then the four offsets in
// table order. The first failure refuses that field and stops the rest.
BOOL CPoSpecialException::Validate() {
    if (!UpdateData(TRUE))
        return FALSE;
    if (!ValidatePageRange())
        return FALSE;
    for (int i = 0; i < 4; ++i) {
        if (!m_offsetEdits[i].HasInvalidValue())
            continue;
        // The message quotes the edit's shown bounds, formatted the same way as the range static
        // beside it.
        specialpages::RefuseField(
            *this, kOffsets[i].edit,
            FormatRangeText(kOffsets[i].message, m_offsetEdits[i].m_dMin, m_offsetEdits[i].m_dMax));
        return FALSE;
    }
    return TRUE;
}

void CPoSpecialException::StoreToRecord() {
    // Without a record or a page, nothing is written.
    if (!UpdateData(TRUE) || !m_record || !m_page)
        return;
    // The range is stored in the same normalised form that ValidatePageRange parsed.
    m_record->pageRange = NormalizePageRangeText(m_rangeText);
    m_record->tray = SelectedCode(m_trayCodes, m_trayIndex);
    m_record->duplex = SelectedCode(m_duplexCodes, m_duplexIndex);
    m_record->printPosition = SelectedCode(m_positionCodes, m_positionIndex);
    for (int i = 0; i < 4; ++i) {
        // An empty or disabled offset edit leaves that record field as it was.
        if (m_offsetTexts[i].IsEmpty() || !m_offsetEdits[i].IsWindowEnabled())
            continue;
        const double shown = m_offsetEdits[i].GetValue();
        // The shown value is converted to millimetres, multiplied by 100 and rounded half away
        // from zero: -0.125 mm gives -12.5 and stores -13.
        m_record->*kOffsetFields[i] =
            int(CPrintOptionPropPage::RoundHalfAway(m_page->ConvertToMillimetres(shown) * 100));
    }
    ddb::StoreSpecialPageStock(m_stock, m_record->stock);
}

void CPoSpecialException::OnOK() {
    // On a failed check the dialog stays open and the record stays untouched.
    if (!Validate())
        return;
    StoreToRecord();
    EndDialog(IDOK);
}

BOOL CPoSpecialException::OnHelpInfo(HELPINFO* info) {
    return specialpages::ShowContextHelp(*this, info, kHelpPairs);
}
