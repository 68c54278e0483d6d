/*
 * Implements the output page of the layout family. It is a multi-mode page whose shown child
 * dialog follows the layout kind kept on the sheet: imposition, booklet, or none (repeat print
 * also shows none). AttachModeControls subclasses each existing child's controls into members, and
 * InitModeChild fills that child's lists, sets the length bounds and loads the record. The
 * constructor binds most controls to record keys through code lists that are filled along with the
 * combos; this file adds the sheet-list text, the custom width and length, the booklet body tray
 * and the checks. Storing writes only the keys of the shown child, so the other layout's settings
 * stay in the record.
 */
#include "pages/job/PropLayoutOutput.h"

#include "optionmodel/OptionValueText.h"
#include "optionmodel/PaperSizes.h"
#include "optionmodel/PersistentOption.h"
#include "optionmodel/OptionStream.h"
#include "optionrules/ConflictCheck.h"
#include "optionvalues/PaperSizeLists.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "pages/job/LayoutLengths.h"
#include "pages/job/PropLayout.h"
#include "platform/base/cp932.h"
#include "resources/VarnexPages_Layout.h"
#include "resources/VarnexPages_LayoutOutput.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;
namespace len = layoutlengths;

namespace {

// The width shown when len::ShownOrFallback does not use the record's value; the length below
// works the same way.
constexpr double kFallbackWidthMm = 297.0;
constexpr double kFallbackLengthMm = 420.0;
// Character limit of each width and length edit.
constexpr int kLengthTextLimit = 7;
// Byte limit of the sheet-list text stored in OUT_IMSN. The text is cut at a length that
// cp932::SafeCutLength picks within this limit.
constexpr int kSheetListLimit = 255;
// The OUT_IMSR code under which the sheets edit is checked as a page list.
constexpr int kRangeSheetsSpecified = 3;

// A value the list lacks gives 0, the same as the first entry. For example, {0, 3, 5} with 4 gives
// 0.
int IndexOfValue(const ValueList& values, int value) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == value)
            return int(i);
    return 0;
}

// An empty list gives 0. An index out of range, such as CB_ERR (-1), gives the first value.
int ValueAtIndex(const ValueList& values, int index) {
    if (values.empty())
        return 0;
    return index >= 0 && index < int(values.size()) ? values[std::size_t(index)] : values.front();
}

// A control of a child that is absent or not yet attached has no window. Every fill, load, store
// and check tests for this first.
bool Exists(const CWnd& control) {
    return control.m_hWnd != nullptr;
}

} // namespace

BEGIN_MESSAGE_MAP(CPropLayoutOutput, CPropMultiModePage)
ON_CBN_SELCHANGE(IDC_LOUT_IMP_RANGE, &CPropLayoutOutput::OnOutputRangeChanged)
ON_CBN_SELCHANGE(IDC_LOUT_IMP_SIZE, &CPropLayoutOutput::OnImpositionSizeChanged)
ON_CBN_SELCHANGE(IDC_LOUT_IMP_TRAY, &CPropLayoutOutput::OnListChanged)
ON_CBN_SELCHANGE(IDC_LOUT_IMP_FIT, &CPropLayoutOutput::OnListChanged)
ON_CBN_SELCHANGE(IDC_LOUT_BKL_SIZE, &CPropLayoutOutput::OnListChanged)
ON_CBN_SELCHANGE(IDC_LOUT_BKL_COVER_TRAY, &CPropLayoutOutput::OnListChanged)
ON_CBN_SELCHANGE(IDC_LOUT_BKL_BODY_TRAY, &CPropLayoutOutput::OnListChanged)
END_MESSAGE_MAP()

CPropLayoutOutput::CPropLayoutOutput() : CPropMultiModePage(IDD_PROP_LAYOUT_OUTPUT) {
    RegisterLayoutOutputPageResources();
    // The lists' entries stand for the codes beside them; a value a list lacks shows its first entry,
    // except the booklet's part to output, which then shows none and stores -1.
    BindOption(IDC_LOUT_IMP_RANGE, "OUT_IMSR", m_rangeCodes, OutOfList::First);
    BindOption(IDC_LOUT_IMP_SIZE, "OUT_IMPSIZE", m_impositionSizes, OutOfList::First);
    BindOption(IDC_LOUT_IMP_FIT, "OUT_IMFI", m_fitCodes, OutOfList::First);
    BindOption(IDC_LOUT_IMP_CENTRE, "OUT_IMCE", OptionBindKind::Check);
    BindOption(IDC_LOUT_IMP_TRAY, "OUT_IMTR", m_impositionTrays, OutOfList::First);
    BindOption(IDC_LOUT_IMP_AUTO_DUPLEX, "OUT_IMADX", OptionBindKind::Check);
    BindOption(IDC_LOUT_BKL_SIZE, "OUT_BKLZ", m_bookletSizes, OutOfList::First);
    BindOption(IDC_LOUT_BKL_RANGE, "OUT_BKLA", m_bookletRangeCodes, OutOfList::Unselected);
    BindOption(IDC_LOUT_BKL_COVER_TRAY, "OUT_BKLFT", m_coverTrays, OutOfList::First);
    BindOption(IDC_LOUT_BKL_FEED_SIDE, "OUT_BKLF", m_feedSideCodes, OutOfList::First);
    RegisterModeTemplates();
    ReadControlsBeforeRefresh();
}

CPropLayoutOutput::~CPropLayoutOutput() = default;

void CPropLayoutOutput::RegisterModeTemplates() {
    // One template per mode, listed in the order none, imposition, booklet.
    static const UINT kChildren[] = {IDD_LAYOUT_OUTPUT_NONE, IDD_LAYOUT_OUTPUT_IMPOSITION, IDD_LAYOUT_OUTPUT_BOOKLET};
    SetModeTemplates(kChildren, 3);
}

BOOL CPropLayoutOutput::OnInitDialog() {
    CPropMultiModePage::OnInitDialog();
    return TRUE;
}

int CPropLayoutOutput::GetModeIndex() {
    const int kind = Sheet() ? Sheet()->GetLayoutKind() : 0;
    // Kind 1 gives imposition and kind 2 gives booklet. Kind 0, kind 3 or a missing sheet gives
    // none.
    return kind == 1 ? kModeImposition : kind == 2 ? kModeBooklet : kModeNone;
}

void CPropLayoutOutput::OnModeShown() {
    UpdateLayoutLabel();
}

BOOL CPropLayoutOutput::OnSetActive() {
    // The mode is recomputed on every activation because the kind can change on another family
    // page in between. The column heading of the per-option boxes shows only for a layout child.
    SetCurrentMode(GetModeIndex());
    const bool layoutChild = GetCurrentMode() != kModeNone;
    for (CWnd* heading : {static_cast<CWnd*>(GetBoxColumnFrame()), static_cast<CWnd*>(GetBoxColumnCaption())})
        if (heading && heading->m_hWnd)
            heading->ShowWindow(layoutChild ? SW_SHOW : SW_HIDE);
    UpdateLayoutLabel();
    return CPropMultiModePage::OnSetActive();
}

// ---- the children's controls ----

void CPropLayoutOutput::AttachModeControls() {
    CWnd* imposition = GetModeChild(kModeImposition);
    CWnd* booklet = GetModeChild(kModeBooklet);
    const std::pair<CWnd*, int> impositionControls[] = {
        {&m_rangeCombo, IDC_LOUT_IMP_RANGE},
        {&m_sheetsEdit, IDC_LOUT_IMP_SHEETS},
        {&m_impositionSizeCombo, IDC_LOUT_IMP_SIZE},
        {&m_impositionWidth, IDC_LOUT_IMP_WIDTH},
        {&m_impositionLength, IDC_LOUT_IMP_LENGTH},
        {&m_fitCombo, IDC_LOUT_IMP_FIT},
        {&m_centreCheck, IDC_LOUT_IMP_CENTRE},
        {&m_impositionTrayCombo, IDC_LOUT_IMP_TRAY},
        {&m_autoDuplexCheck, IDC_LOUT_IMP_AUTO_DUPLEX},
    };
    const std::pair<CWnd*, int> bookletControls[] = {
        {&m_bookletSizeCombo, IDC_LOUT_BKL_SIZE},     {&m_bookletWidth, IDC_LOUT_BKL_WIDTH},
        {&m_bookletLength, IDC_LOUT_BKL_LENGTH},      {&m_bookletRangeCombo, IDC_LOUT_BKL_RANGE},
        {&m_coverTrayCombo, IDC_LOUT_BKL_COVER_TRAY}, {&m_bodyTrayCombo, IDC_LOUT_BKL_BODY_TRAY},
        {&m_feedSideCombo, IDC_LOUT_BKL_FEED_SIDE},
    };
    // A control is attached only when its child exists, the member has no window yet, and the
    // child has that id. Calling this again attaches only what is still unattached.
    for (const auto& [control, id] : impositionControls)
        if (imposition && !control->m_hWnd && ::GetDlgItem(imposition->m_hWnd, id))
            control->SubclassDlgItem(UINT(id), imposition);
    for (const auto& [control, id] : bookletControls)
        if (booklet && !control->m_hWnd && ::GetDlgItem(booklet->m_hWnd, id))
            control->SubclassDlgItem(UINT(id), booklet);
}

void CPropLayoutOutput::DetachModeControls() {
    CWnd* members[] = {&m_rangeCombo,        &m_sheetsEdit,       &m_impositionSizeCombo, &m_impositionWidth,
                       &m_impositionLength,  &m_fitCombo,         &m_centreCheck,         &m_impositionTrayCombo,
                       &m_autoDuplexCheck,   &m_bookletSizeCombo, &m_bookletWidth,        &m_bookletLength,
                       &m_bookletRangeCombo, &m_coverTrayCombo,   &m_bodyTrayCombo,       &m_feedSideCombo};
    // Every member with a window is released, whichever child it belongs to.
    for (CWnd* member : members)
        if (member->m_hWnd)
            member->UnsubclassWindow();
}

void CPropLayoutOutput::InitModeChild(int index) {
    // The lists are filled before the record is loaded because the bindings map record codes to
    // positions in these code lists. UpdateData(FALSE) then shows the loaded values.
    if (index == kModeImposition) {
        FillOutputRangeCombo();
        FillImpositionSizeCombo();
        FillFitToPaperCombo();
        FillImpositionTrayCombo();
        SetupCustomSizeEdits(m_impositionWidth, m_impositionLength, IDC_LOUT_IMP_WIDTH_RANGE,
                             IDC_LOUT_IMP_LENGTH_RANGE);
        for (int unit : {IDC_LOUT_IMP_WIDTH_UNIT, IDC_LOUT_IMP_LENGTH_UNIT})
            ApplyUnitToLabel(GetModeDlgItem(unit));
    } else if (index == kModeBooklet) {
        FillBookletSizeCombo();
        FillBookletRangeCombo();
        FillBookletCoverTrayCombo();
        FillBookletBodyTrayCombo();
        FillManualFeedSideCombo();
        SetupCustomSizeEdits(m_bookletWidth, m_bookletLength, IDC_LOUT_BKL_WIDTH_RANGE, IDC_LOUT_BKL_LENGTH_RANGE);
        for (int unit : {IDC_LOUT_BKL_WIDTH_UNIT, IDC_LOUT_BKL_LENGTH_UNIT})
            ApplyUnitToLabel(GetModeDlgItem(unit));
    }
    LoadControlsFromRecord();
    UpdateData(FALSE);
}

// ---- lists ----

void CPropLayoutOutput::FillOutputRangeCombo() {
    if (!Exists(m_rangeCombo))
        return;
    // The combo and its code list are rebuilt together, so entry i always stands for
    // m_rangeCodes[i].
    m_rangeCombo.ResetContent();
    m_rangeCodes.clear();
    BuildAllowedValues_OUT_IMSR(m_rangeCodes, GetCurrentModelType());
    for (int value : m_rangeCodes)
        m_rangeCombo.AddString(GetValueLabel_OUT_IMSR(value, GetCurrentModelType()));
}

void CPropLayoutOutput::FillImpositionSizeCombo() {
    // The code list is rebuilt even when the combo does not exist; FillPaperSizeCombo then
    // receives a null combo.
    m_impositionSizes.clear();
    FillPaperSizeCombo(Exists(m_impositionSizeCombo) ? &m_impositionSizeCombo : nullptr, m_impositionSizes,
                       GetCurrentModelType(), TRUE, TRUE, TRUE, 0, TRUE, FALSE);
}

void CPropLayoutOutput::FillBookletSizeCombo() {
    m_bookletSizes.clear();
    FillPaperSizeCombo(Exists(m_bookletSizeCombo) ? &m_bookletSizeCombo : nullptr, m_bookletSizes,
                       GetCurrentModelType(), TRUE, TRUE, TRUE, 2, TRUE, TRUE);
}

void CPropLayoutOutput::FillFitToPaperCombo() {
    if (!Exists(m_fitCombo))
        return;
    m_fitCombo.ResetContent();
    m_fitCodes.clear();
    BuildAllowedValues_PG_FITTN(m_fitCodes, GetCurrentModelType());
    for (int value : m_fitCodes)
        m_fitCombo.AddString(GetValueLabel_PG_FITTN(value, GetCurrentModelType()));
}

void CPropLayoutOutput::FillBookletRangeCombo() {
    if (!Exists(m_bookletRangeCombo))
        return;
    m_bookletRangeCombo.ResetContent();
    // The entry's position is the value.
    m_bookletRangeCodes.clear();
    BuildAllowedValues_OUT_BKLA(m_bookletRangeCodes, GetCurrentModelType());
    for (int value : m_bookletRangeCodes)
        m_bookletRangeCombo.AddString(GetValueLabel_OUT_BKLA(value, GetCurrentModelType()));
}

void CPropLayoutOutput::FillManualFeedSideCombo() {
    if (!Exists(m_feedSideCombo))
        return;
    m_feedSideCombo.ResetContent();
    m_feedSideCodes.clear();
    BuildAllowedValues_OUT_BKLF(m_feedSideCodes, GetCurrentModelType());
    for (int value : m_feedSideCodes)
        m_feedSideCombo.AddString(GetValueLabel_OUT_BKLF(value, GetCurrentModelType()));
}

void CPropLayoutOutput::FillTrays(CTrayComboBox& combo, CodeList& codes, BOOL keepBypass, BOOL keepTray9,
                                  BOOL addSameAsCover) {
    if (!Exists(combo))
        return;
    CPrintOptionPropSheet* sheet = Sheet();
    // Installed trays are asked of the sheet only when there is one. The unit defaults to 1
    // without a sheet.
    std::vector<int> known;
    if (sheet)
        sheet->GetInstalledTrays(&known);
    // The job window has no printer device list: the trays come from the sheet's tray list alone.
    combo.Setup(nullptr, 0, sheet ? &sheet->GetTrayCodeList() : nullptr, known, keepBypass, keepTray9,
                sheet ? sheet->GetUnit() : 1, TRUE, addSameAsCover, FALSE, FALSE);
    // The codes are copied from the combo after Setup, so the binding's list matches the entries
    // the combo shows.
    codes = combo.m_trayCodes;
}

void CPropLayoutOutput::FillImpositionTrayCombo() {
    const BOOL bypass = Sheet() ? Sheet()->GetTrayFlag1() : FALSE;
    FillTrays(m_impositionTrayCombo, m_impositionTrays, bypass, FALSE, FALSE);
}

void CPropLayoutOutput::FillBookletCoverTrayCombo() {
    CPrintOptionPropSheet* sheet = Sheet();
    const int mode = sheet ? sheet->GetSheetMode() : SheetModeDrop;
    // Tray 9 is considered for the cover tray only outside the drop and printer modes, and then
    // only as the sheet's second tray flag allows.
    const BOOL tray9 = sheet && mode != SheetModeDrop && mode != SheetModePrinter ? sheet->GetTrayFlag2() : FALSE;
    FillTrays(m_coverTrayCombo, m_coverTrays, sheet ? sheet->GetTrayFlag1() : FALSE, tray9, FALSE);
}

void CPropLayoutOutput::FillBookletBodyTrayCombo() {
    // The body tray list gets neither the bypass nor tray 9, but it does get the same-as-cover
    // entry.
    FillTrays(m_bodyTrayCombo, m_bodyTrays, FALSE, FALSE, TRUE);
}

// ---- lengths ----

void CPropLayoutOutput::SetupCustomSizeEdits(CPrintOptFloatEdit& width, CPrintOptFloatEdit& length, int widthRangeId,
                                             int lengthRangeId) {
    SIZE minimum{}, maximum{};
    // The limits come in hundredths and are divided by 100 for both the bounds and the range text.
    // For example, 14800 gives 148.0.
    GetCustomSizeLimitsHundredths(&minimum, &maximum, GetCurrentModelType(), false);
    len::SetBounds(*this, width, minimum.cx / 100.0, maximum.cx / 100.0);
    len::SetBounds(*this, length, minimum.cy / 100.0, maximum.cy / 100.0);
    for (CPrintOptFloatEdit* edit : {&width, &length})
        if (Exists(*edit))
            edit->SetLimitText(kLengthTextLimit);
    SetRangeText(GetModeDlgItem(widthRangeId), minimum.cx / 100.0, maximum.cx / 100.0, 1);
    SetRangeText(GetModeDlgItem(lengthRangeId), minimum.cy / 100.0, maximum.cy / 100.0, 1);
}

void CPropLayoutOutput::LoadCustomSize(CPrintOptFloatEdit& width, CPrintOptFloatEdit& length, const char* widthKey,
                                       const char* lengthKey) {
    // The record's unsigned value is shown unless len::ShownOrFallback falls back to the A-size
    // constants above.
    const double shownWidth =
        len::ShownOrFallback(*this, width, len::RecordUnsigned(m_record, widthKey), kFallbackWidthMm);
    const double shownLength =
        len::ShownOrFallback(*this, length, len::RecordUnsigned(m_record, lengthKey), kFallbackLengthMm);
    if (Exists(width))
        width.SetWindowText(len::Text(*this, shownWidth));
    if (Exists(length))
        length.SetWindowText(len::Text(*this, shownLength));
}

void CPropLayoutOutput::LoadImpositionCustomSize() {
    LoadCustomSize(m_impositionWidth, m_impositionLength, "OUT_IMPSIZEX", "OUT_IMPSIZEY");
}

void CPropLayoutOutput::LoadBookletCustomSize() {
    LoadCustomSize(m_bookletWidth, m_bookletLength, "OUT_BKLX", "OUT_BKLY");
}

// ---- load and store ----

void CPropLayoutOutput::LoadControlsFromRecord() {
    // Without a record nothing is loaded, and the controls keep what they show.
    if (!m_record)
        return;
    // The bound lists and boxes; the data exchange that follows shows them.
    CPropMultiModePage::LoadControlsFromRecord();
    const int mode = GetModeIndex();
    if (mode == kModeImposition) {
        // Kept so that a refused range conflict can put the combo back; OnOutputRangeChanged
        // updates it after each change.
        m_nPreviousRange = BoundNumber(IDC_LOUT_IMP_RANGE);
        if (Exists(m_sheetsEdit))
            m_sheetsEdit.SetWindowText(GetJobOptionValueText(m_record, "OUT_IMSN"));
        LoadImpositionCustomSize();
    } else if (mode == kModeBooklet) {
        // The body tray is not bound: it is selected by code, and a tray the list lacks selects
        // automatic (0) instead.
        if (Exists(m_bodyTrayCombo))
            m_bodyTrayCombo.SetCurSel(FindValueIndex(m_bodyTrays, GetBodyTrayToSelect(), nullptr));
        LoadBookletCustomSize();
    }
}

// When no size codes were filled, the allowed paper sizes of the model are used instead, so the
// size binding still has codes to map.
void CPropLayoutOutput::FillSizeCodesIfEmpty(CodeList& codes) {
    if (!codes.empty())
        return;
    ValueList sizes;
    GetAllowedPaperSizes(sizes, 1, 1, 0, GetCurrentModelType(), 0);
    codes.assign(sizes.begin(), sizes.end());
}

void CPropLayoutOutput::StoreCustomSize(ddb::CPrintOption* record, const char* widthKey, const char* lengthKey,
                                        CPrintOptFloatEdit& width, CPrintOptFloatEdit& length) {
    if (!Exists(width) || !Exists(length))
        return;
    SetOptionInt(record, widthKey, len::Stored(*this, width.GetValue()));
    SetOptionInt(record, lengthKey, len::Stored(*this, length.GetValue()));
}

void CPropLayoutOutput::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (!record)
        return;
    const int mode = GetModeIndex();
    if (mode == kModeNone)
        return;
    // The bound controls of the shown child only: the other layout's keys keep their values.
    CWnd* child = GetModeChild(mode);
    FillSizeCodesIfEmpty(mode == kModeImposition ? m_impositionSizes : m_bookletSizes);
    // The base stores every binding into a copy. Only the keys whose control is in the shown child
    // are then copied into the record.
    ddb::CPrintOption all = *record;
    CPropMultiModePage::StoreControlsToRecord(&all);
    const std::pair<int, const CodeList*> trays[] = {{IDC_LOUT_IMP_TRAY, &m_impositionTrays},
                                                     {IDC_LOUT_BKL_COVER_TRAY, &m_coverTrays}};
    for (const OptionBinding& binding : GetBindings()) {
        if (!child || !::GetDlgItem(child->m_hWnd, binding.controlId))
            continue;
        bool emptyTrayList = false;
        for (const auto& [id, codes] : trays)
            emptyTrayList = emptyTrayList || (id == binding.controlId && codes->empty());
        if (!emptyTrayList)
            CopyOptionValue(record, &all, binding.key);
    }
    if (mode == kModeImposition) {
        if (Exists(m_sheetsEdit)) {
            CString text;
            m_sheetsEdit.GetWindowText(text);
            const std::string_view bytes = text.view();
            // Cuts the text to at most kSheetListLimit bytes before it is stored.
            const CString cut(std::string(bytes.substr(0, cp932::SafeCutLength(bytes, kSheetListLimit))).c_str());
            SetOptionValueText(record, cut, "OUT_IMSN", 1);
        }
        StoreCustomSize(record, "OUT_IMPSIZEX", "OUT_IMPSIZEY", m_impositionWidth, m_impositionLength);
    } else {
        StoreCustomSize(record, "OUT_BKLX", "OUT_BKLY", m_bookletWidth, m_bookletLength);
        // The body tray is stored only when its list has codes, and ValueFromIndex turns the
        // position into a code.
        if (Exists(m_bodyTrayCombo) && !m_bodyTrays.empty())
            SetOptionInt(record, "OUT_BKLOT", ValueFromIndex(m_bodyTrays, m_bodyTrayCombo.GetCurSel()));
    }
}

void CPropLayoutOutput::RefreshFromCapabilities() {
    // Runs only with a sheet whose catalog flag is set. A tray combo that does not exist is
    // skipped.
    if (!Sheet() || !Sheet()->GetCatalogFlag())
        return;
    const std::pair<CTrayComboBox*, void (CPropLayoutOutput::*)()> trays[] = {
        {&m_impositionTrayCombo, &CPropLayoutOutput::FillImpositionTrayCombo},
        {&m_coverTrayCombo, &CPropLayoutOutput::FillBookletCoverTrayCombo},
        {&m_bodyTrayCombo, &CPropLayoutOutput::FillBookletBodyTrayCombo},
    };
    // The position is kept, not the code.
    for (const auto& [combo, fill] : trays) {
        if (!Exists(*combo))
            continue;
        const int kept = combo->GetCurSel();
        (this->*fill)();
        combo->SetCurSel(kept);
    }
}

// ---- checks ----

BOOL CPropLayoutOutput::Validate() {
    switch (GetModeIndex()) {
    case kModeImposition:
        // The checks run in order and stop at the first failure. The booklet mode has no range or
        // sheet-list check, and the other modes pass.
        return ValidateSheetList() && ValidateCustomSize(m_impositionWidth, m_impositionLength) &&
                       CheckOutputRangeConflict()
                   ? TRUE
                   : FALSE;
    case kModeBooklet:
        return ValidateCustomSize(m_bookletWidth, m_bookletLength);
    default:
        return TRUE;
    }
}

BOOL CPropLayoutOutput::ValidateSheetList() {
    // The list is checked only while the edit is enabled and the chosen range is
    // kRangeSheetsSpecified.
    if (!Exists(m_sheetsEdit) || !m_sheetsEdit.IsWindowEnabled())
        return TRUE;
    if (!Exists(m_rangeCombo) || OutputRangeValueAt(m_rangeCombo.GetCurSel()) != kRangeSheetsSpecified)
        return TRUE;
    // CheckPageList gets the item's caption in subject, and the message box then shows subject as
    // CheckPageList left it.
    CString subject = GetItemText(IDC_LOUT_IMP_SHEETS);
    if (m_sheetsEdit.CheckPageList(subject, nullptr, nullptr, nullptr))
        return TRUE;
    ::AfxMessageBox(subject, MB_OK | MB_ICONSTOP);
    SetPendingFocusId(IDC_LOUT_IMP_SHEETS);
    m_sheetsEdit.SetFocus();
    return FALSE;
}

BOOL CPropLayoutOutput::ValidateCustomSize(CPrintOptFloatEdit& width, CPrintOptFloatEdit& length) {
    // An absent or disabled edit passes.
    if (!Exists(width) || !Exists(length) || !width.IsWindowEnabled() || !length.IsWindowEnabled())
        return TRUE;
    SIZE minimum{}, maximum{};
    // These limits are divided by 10 for the message, unlike the hundredths used in
    // SetupCustomSizeEdits. For example, 1480 gives 148.0.
    GetCustomSizeLimits(&minimum, &maximum, GetCurrentModelType(), false);
    const struct {
        CPrintOptFloatEdit* edit;
        UINT message;
        double low, high;
    } checks[] = {
        {&width, IDS_LAYOUT_PAPER_WIDTH, minimum.cx / 10.0, maximum.cx / 10.0},
        {&length, IDS_LAYOUT_PAPER_LENGTH, minimum.cy / 10.0, maximum.cy / 10.0},
    };
    for (const auto& check : checks) {
        CString text;
        check.edit->GetWindowText(text);
        // An empty edit fails just like an invalid value. The message gives the allowed range, and
        // focus returns to the failing edit.
        if (!check.edit->HasInvalidValue() && !text.IsEmpty())
            continue;
        CString message;
        FormatRangeText(message, check.message, check.low, check.high);
        ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
        SetPendingFocusId(check.edit->GetDlgCtrlID());
        check.edit->SetFocus();
        return FALSE;
    }
    return TRUE;
}

BOOL CPropLayoutOutput::CheckOutputRangeConflict() {
    // No sheet, no record, or a failed exchange counts as no conflict.
    if (!Sheet() || !m_record || !UpdateData(TRUE))
        return TRUE;
    // Only a refusal fails the check; the combo then returns to m_nPreviousRange.
    if (AskConflict("OUT_IMSR", "PG_RECSPC") != optionrules::kConflictRefused)
        return TRUE;
    SetPendingFocusId(IDC_LOUT_IMP_RANGE);
    if (Exists(m_rangeCombo))
        m_rangeCombo.SetCurSel(m_nPreviousRange);
    return FALSE;
}

void CPropLayoutOutput::UpdateLayoutLabel() {
    CString text;
    text.LoadString(IDS_LOUT_SELECTED_LAYOUT);
    // The label shows the kind read from the record, not the sheet's kind. In mode none it goes to
    // the none child's label.
    text += CPropLayout::GetLayoutKindLabel(CPropLayout::GetLayoutKind(m_record));
    const int mode = GetCurrentMode();
    if (CWnd* label = GetModeDlgItem(mode == kModeNone ? IDC_LOUT_NONE_LABEL : IDC_LOUT_LAYOUT_LABEL))
        label->SetWindowText(text);
    CPrintOptionPropSheet* sheet = Sheet();
    auto* child = dynamic_cast<CMultiModeDialog*>(GetModeChild(kModeNone));
    // The note is moved only in mode none, in check-box mode, and while the none child's
    // m_firstRefresh is set.
    if (mode != kModeNone || !sheet || !sheet->IsCheckBoxMode() || !child || !child->m_firstRefresh)
        return;
    // The note moves clear of the column of per-option boxes.
    const int up = HasCheckBoxes() ? 38 : 10;
    for (int id : {IDC_LOUT_NONE_NOTE, IDC_LOUT_NONE_LABEL}) {
        CWnd* control = child->GetDlgItem(id);
        if (!control)
            continue;
        CRect rect;
        control->GetWindowRect(&rect);
        child->ScreenToClient(&rect);
        control->MoveWindow(rect.left - 50, rect.top - up, rect.Width(), rect.Height());
    }
}

int CPropLayoutOutput::GetBodyTrayToSelect() {
    return BodyTrayOrAutomatic(m_bodyTrays, GetOptionInt(m_record, "OUT_BKLOT"));
}

int CPropLayoutOutput::BodyTrayOrAutomatic(const CodeList& bodyTrays, int tray) {
    int found = 0;
    FindValueIndex(bodyTrays, tray, &found);
    // A tray the body list lacks gives 0.
    return found ? tray : 0;
}

// Each helper rebuilds the model's allowed list on every call. Its positions match the combo only
// while the model type is the one the combo was filled with.
int CPropLayoutOutput::OutputRangeIndexOf(int value) {
    ValueList values;
    BuildAllowedValues_OUT_IMSR(values, GetCurrentModelType());
    return IndexOfValue(values, value);
}

int CPropLayoutOutput::OutputRangeValueAt(int index) {
    ValueList values;
    BuildAllowedValues_OUT_IMSR(values, GetCurrentModelType());
    return ValueAtIndex(values, index);
}

int CPropLayoutOutput::FitToPaperIndexOf(int value) {
    ValueList values;
    BuildAllowedValues_PG_FITTN(values, GetCurrentModelType());
    return IndexOfValue(values, value);
}

int CPropLayoutOutput::FitToPaperValueAt(int index) {
    ValueList values;
    BuildAllowedValues_PG_FITTN(values, GetCurrentModelType());
    return ValueAtIndex(values, index);
}

int CPropLayoutOutput::ManualFeedSideIndexOf(int value) {
    ValueList values;
    BuildAllowedValues_OUT_BKLF(values, GetCurrentModelType());
    return IndexOfValue(values, value);
}

int CPropLayoutOutput::ManualFeedSideValueAt(int index) {
    ValueList values;
    BuildAllowedValues_OUT_BKLF(values, GetCurrentModelType());
    return ValueAtIndex(values, index);
}

// ---- notifications ----

void CPropLayoutOutput::OnOutputRangeChanged() {
    // The result is not used. m_nPreviousRange then takes the current selection, which after a
    // refusal is the restored one.
    CheckOutputRangeConflict();
    if (Exists(m_rangeCombo))
        m_nPreviousRange = m_rangeCombo.GetCurSel();
    RefreshControlStates();
}

void CPropLayoutOutput::OnImpositionSizeChanged() {
    // The control states are refreshed only when the exchange succeeds.
    if (UpdateData(TRUE))
        RefreshControlStates();
}

void CPropLayoutOutput::OnListChanged() {
    RefreshControlStates();
}
