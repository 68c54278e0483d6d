/*
 * Binds the output and finishing options (duplex, face, tray, offset, staple, collate, reverse
 * order, punch, fold, hole count, external finisher, trim, square back) to the page's controls and
 * fills the tray, staple, punch and fold lists from the model's allowed values, marking entries
 * that the sheet's catalogue reports as not installed. Loading copies the record into the controls
 * and then the fold count, offset unit and trim size; storing writes them back. Validation checks
 * the edit ranges first, then the duplex paper rules, then the finishing conflicts. A finishing
 * change runs the conflict check, then the compatibility check, then the preview update. m_nSaved*
 * holds the last accepted finishing choice for rollback, and m_bPreviewReady stops preview work
 * until OnInitDialog has loaded the controls.
 */
#include "pages/job/PropOutPut.h"

#include "helpers/ChoiceListHelpers.h"
#include "optionmodel/OptionStream.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/ConflictCheck.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "pages/job/DuplexPaperCheck.h"
#include "pages/job/LayoutLengths.h"
#include "pages/job/PropLayout.h"
#include "platform/base/resources.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPages_OutPut.h"
#include "resources/VarnexPictures.h"
#include "sheet/PrintOptionPropSheet.h"

#include <algorithm>
#include <cstdlib>

using namespace varnex;
namespace len = layoutlengths;

namespace {

// The range the trim-size edit accepts, in millimetres, used for its bounds, its range text and
// the error message; kTrimFallbackMm is passed to len::ShownOrFallback when the trim size is
// loaded.
constexpr double kTrimMinMm = 119.7;
constexpr double kTrimMaxMm = 226.6;
constexpr double kTrimFallbackMm = 202.0;
// Largest offset unit; it is also the largest number that fits the 4-character limit on the unit
// edit.
constexpr int kOffsetUnitMax = 9999;
// Size of the finishing picture, which CreateFinishingPreview places to the right of the staple
// box.
constexpr int kPreviewWidth = 280;
constexpr int kPreviewHeight = 160;
// Client rectangle of the conflict notice, given in dialog pixels.
constexpr RECT kNoticeRect = {370, 190, 560, 300};

// The value at a position of a list; an empty list (a model type without the operation) gives -1.
int CodeAt(const std::vector<int>& codes, int index) {
    return codes.empty() ? -1 : ValueFromIndex(codes, index);
}

// An id that has no string resource leaves the returned text empty.
CString Label(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

// The number at the start of a text, as the unit and count edits store it.
int LeadingNumber(const CString& text) {
    // strtol stops at the first non-digit, so "12ab" gives 12, while "" or "ab" gives 0, which the
    // range checks then reject as below 1.
    return int(std::strtol(text, nullptr, 10));
}

} // namespace

// Duplex, staple, punch, fold and hole count have their own handlers; tray, offset, trim and
// square back only refresh the control states.
BEGIN_MESSAGE_MAP(CPropOutPut, CPrintOptionPropPage)
ON_CBN_SELCHANGE(IDC_OUT_DUPLEX, &CPropOutPut::OnSelChangeDuplex)
ON_CBN_SELCHANGE(IDC_OUT_STAPLE, &CPropOutPut::OnSelChangeStaple)
ON_CBN_SELCHANGE(IDC_OUT_PUNCH, &CPropOutPut::OnSelChangePunch)
ON_CBN_SELCHANGE(IDC_OUT_FOLD, &CPropOutPut::OnSelChangeFold)
ON_CBN_SELCHANGE(IDC_OUT_PUNCH_HOLES, &CPropOutPut::OnSelChangePunchHoles)
ON_CBN_SELCHANGE(IDC_OUT_TRAY, &CPropOutPut::OnChangeRefresh)
ON_CBN_SELCHANGE(IDC_OUT_OFFSET, &CPropOutPut::OnChangeRefresh)
ON_BN_CLICKED(IDC_OUT_TRIM, &CPropOutPut::OnChangeRefresh)
ON_BN_CLICKED(IDC_OUT_SQUARE_BACK, &CPropOutPut::OnChangeRefresh)
END_MESSAGE_MAP()

CPropOutPut::CPropOutPut() : CPrintOptionPropPage(IDD_PROP_OUTPUT) {
    // Duplex, face, offset, punch holes and square-fold strength store the entry's position.
    BindOption(IDC_OUT_DUPLEX, "OUT_BOTH", PositionsOf([this](std::vector<int>&, CStringList& labels) {
                   // The lambda reads m_bExtendedDuplex each time the list is built, so the list
                   // variant follows the flag that ComputeSpecialValueFlags set.
                   BuildChoiceList_OUT_BOTH(&labels, m_bExtendedDuplex ? 1 : 0, 0);
               }),
               OutOfList::Unselected);
    // Face, offset and square-fold strength build their lists for the current model type through
    // ChoiceListPositions.
    BindOption(IDC_OUT_FACE, "OUT_FACE", ChoiceListPositions(&BuildChoiceList_OUT_FACE), OutOfList::Unselected);
    // Tray, staple, punch and fold bind to member code vectors that the Fill*List methods rebuild,
    // so the record stores codes rather than positions.
    BindOption(IDC_OUT_TRAY, "OUT_TRAY", m_trays, OutOfList::FirstOrUnset);
    BindOption(IDC_OUT_OFFSET, "OUT_OFST", ChoiceListPositions(&BuildChoiceList_OUT_OFST), OutOfList::Unselected);
    BindOption(IDC_OUT_STAPLE, "OUT_STPL", m_staples, OutOfList::FirstOrUnset);
    BindOption(IDC_OUT_COLLATE, "OUT_COLT", OptionBindKind::Check);
    BindOption(IDC_OUT_REVERSE, "OUT_FRST", OptionBindKind::Check);
    BindOption(IDC_OUT_PUNCH, "OUT_PNCH", m_punches, OutOfList::FirstOrUnset);
    BindOption(IDC_OUT_FOLD, "OUT_FOLD", m_folds, OutOfList::FirstOrUnset);
    // The hole count's list stays empty on a page whose item hides it.
    BindOption(IDC_OUT_PUNCH_HOLES, "OUT_PNCHL", PositionsOf([this](std::vector<int>&, CStringList& labels) {
                   // The list is left empty when the page information hides the hole count.
                   if (!IsPunchHoleCountUnused())
                       BuildChoiceList_OUT_PNCHL(&labels, GetCurrentModelType());
               }),
               OutOfList::Unselected);
    // The external finisher's codes come from its allowed-value builder; GetExternalFinisherValue
    // reads them back through GetBoundCodes.
    BindOption(IDC_OUT_EXT_FINISHER, "OUT_DFAS",
               AllowedValuesSource(&BuildAllowedValues_OUT_DFAS, &GetValueLabel_OUT_DFAS), OutOfList::FirstOrUnset);
    BindOption(IDC_OUT_AUTO_DISTRIBUTE, "OUT_ATSL", OptionBindKind::Check);
    BindOption(IDC_OUT_TRIM, "OUT_TRM", OptionBindKind::Check);
    BindOption(IDC_OUT_SQUARE_BACK, "OUT_SQF", OptionBindKind::Check);
    BindOption(IDC_OUT_SQUARE_STRENGTH, "OUT_SQFS", ChoiceListPositions(&BuildChoiceList_OUT_SQFS),
               OutOfList::Unselected);
    ReadControlsBeforeRefresh();
}

void CPropOutPut::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_OUT_TRAY, m_trayCombo);
    DDX_Control(pDX, IDC_OUT_STAPLE, m_stapleCombo);
    DDX_Control(pDX, IDC_OUT_PUNCH, m_punchCombo);
    DDX_Control(pDX, IDC_OUT_FOLD, m_foldCombo);
    DDX_Control(pDX, IDC_OUT_OFFSET_UNIT, m_offsetUnitEdit);
    DDX_Control(pDX, IDC_OUT_FOLD_COUNT, m_foldCountEdit);
    DDX_Control(pDX, IDC_OUT_TRIM_SIZE, m_trimSizeEdit);
    DDX_Control(pDX, IDC_OUT_FOLD_COUNT_SPIN, m_foldSpin);
    // The control members are attached before the base exchange; the text edits and their length
    // checks are exchanged after it.
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_OUT_FOLD_COUNT, m_strFoldCount);
    // These limits match the SetLimitText calls in OnInitDialog: 1 character for the fold count, 6
    // for the trim size, 4 for the offset unit.
    DDV_MaxChars(pDX, m_strFoldCount, 1);
    DDX_Text(pDX, IDC_OUT_TRIM_SIZE, m_strTrimSize);
    DDV_MaxChars(pDX, m_strTrimSize, 6);
    DDX_Text(pDX, IDC_OUT_OFFSET_UNIT, m_strOffsetUnit);
    DDV_MaxChars(pDX, m_strOffsetUnit, 4);
}

// ---- initialisation ----

BOOL CPropOutPut::OnInitDialog() {
    // The picture is created before the notice, because the notice is then raised above it; both
    // are created before the base initialisation runs.
    CreateFinishingPreview();
    CreateConflictNotice();
    CPrintOptionPropPage::OnInitDialog();
    // The maximum must be set before LoadFoldSheetCount, which clamps to it and sets the spin
    // range from it; the range label shows 1 to 5.
    m_nFoldCountMax = 5;
    m_foldCountEdit.SetLimitText(1);
    m_offsetUnitEdit.SetLimitText(4);
    m_trimSizeEdit.SetLimitText(6);
    if (CWnd* range = GetDlgItem(IDC_OUT_FOLD_COUNT_RANGE)) {
        CString text;
        text.Format(Label(IDS_OUT_COUNT_RANGE), 1, m_nFoldCountMax);
        range->SetWindowText(text);
    }
    // The duplex, staple and punch flags decide which list variants are built, so they are
    // computed before InitControlsFromRecord.
    ComputeSpecialValueFlags();
    LoadFoldSheetCount();
    SetTrimSizeLimits();
    // Each icon is set only when the page information has an item for its control and that item is
    // not hidden (showState non-zero).
    for (const auto& [id, icon] :
         {std::pair{IDC_OUT_TRIM_ICON, IDI_TRIM}, std::pair{IDC_OUT_SQUARE_ICON, IDI_SQUARE_BACK}}) {
        PageInfoItem item;
        if (FindItemByControlId(item, int(id)) && item.showState != 0)
            SetStaticIcon(GetDlgItem(int(id)), icon, 0);
    }
    // On failure the preview stays disabled, because m_bPreviewReady is never set.
    if (!InitControlsFromRecord())
        return FALSE;
    // Set only after the controls hold the record, so UpdateFinishingPreview calls made during
    // loading return early.
    m_bPreviewReady = TRUE;
    UpdateFinishingPreview();
    return TRUE;
}

void CPropOutPut::FillChoiceLists() {
    FillOutputTrayList();
    FillStapleList();
    FillPunchList();
    FillFoldList();
}

void CPropOutPut::ComputeSpecialValueFlags() {
    const int duplex = GetOptionInt(m_record, "OUT_BOTH");
    const int staple = GetOptionInt(m_record, "OUT_STPL");
    const int punch = GetOptionInt(m_record, "OUT_PNCH");
    // Duplex 3 or 4, staple codes 18 through 29 and punch codes 9 through 12 set the flags; for
    // example staple 20 makes FillStapleList ask for list variant 1, and staple 5 for variant 0.
    m_bExtendedDuplex = duplex == 3 || duplex == 4;
    m_bOrientedStaple = staple >= 18 && staple <= 29;
    m_bPortraitPunch = punch >= 9 && punch <= 12;
}

BOOL CPropOutPut::IsPunchHoleCountUnused() {
    // With no page-information item for the hole count, FALSE is returned, so a page without that
    // item treats the count as in use.
    const int index = FindItemIndex(GetPageInfoEntry(), IDC_OUT_PUNCH_HOLES);
    if (index < 0)
        return FALSE;
    return GetPageInfoEntry().items[std::size_t(index)].showState == 0 ? TRUE : FALSE;
}

// ---- lists ----

OptionCodeSource CPropOutPut::ChoiceListPositions(void (*build)(CStringList*, int)) {
    // Only the labels are filled and the code vector stays empty, so the bound value is the
    // entry's position.
    return PositionsOf(
        [this, build](std::vector<int>&, CStringList& labels) { build(&labels, GetCurrentModelType()); });
}

void CPropOutPut::FillMarkedBox(CIOTIconComboBox& box, const std::vector<int>& codes, CString (*label)(int, int),
                                const std::vector<CString>& marked) {
    // A box without a window is left as it is.
    if (!box.m_hWnd)
        return;
    std::vector<CString> names;
    for (int code : codes)
        names.push_back(label(code, GetCurrentModelType()));
    std::vector<CString> shown;
    // Empty names are dropped before the marked names go to FillNames.
    for (const CString& name : marked)
        if (!name.IsEmpty())
            shown.push_back(name);
    box.FillNames(names, shown);
}

void CPropOutPut::FillOutputTrayList() {
    // The tray codes are rebuilt from scratch on each call, so RefreshFromCapabilities can repeat
    // it.
    m_trays.clear();
    BuildAllowedValues_OUT_TRAY(m_trays, GetCurrentModelType());
    std::vector<CString> marked;
    int aFinisher = 0, sbFinisher = 0, chFinisher = 0, interTray = 0, sideTray = 0, found = 0;
    CPrintOptionPropSheet* sheet = Sheet();
    // The sheet answers without a catalogue as if everything were installed; the marks need one.
    CString catalogPath;
    // Marks are added only when a sheet exists, its catalogue flag is set, a profile catalogue
    // path is found and the finisher query succeeds; otherwise no tray is marked.
    if (sheet && sheet->GetCatalogFlag() && sheet->GetProfileCatalogPath(&catalogPath) &&
        sheet->QueryFinisherOptions("OUT_TRAY", &aFinisher, &sbFinisher, &chFinisher, &interTray, &sideTray, &found)) {
        // The stackers are never installed with the finishers this page drives.
        for (int code : {6, 9, 13, 8, 16})
            marked.push_back(GetValueLabel_OUT_TRAY(code, 0));
        // Each tray after the fixed five is marked unless the finisher it needs reports 1; code 21
        // stays unmarked when any of the three finishers reports 1.
        if (chFinisher != 1)
            marked.push_back(GetValueLabel_OUT_TRAY(22, 0));
        if (aFinisher != 1 && sbFinisher != 1 && chFinisher != 1)
            marked.push_back(GetValueLabel_OUT_TRAY(21, 0));
        if (interTray != 1)
            marked.push_back(GetValueLabel_OUT_TRAY(17, 0));
        if (sideTray != 1)
            marked.push_back(GetValueLabel_OUT_TRAY(18, 0));
    }
    FillMarkedBox(m_trayCombo, m_trays, &GetValueLabel_OUT_TRAY, marked);
}

namespace {

// A catalogue that knows the option's device and says that it is not installed.
bool ReportedMissing(LPCTSTR key) {
    // It uses the global sheet; with no sheet, or when found stays zero, nothing counts as
    // missing.
    CPrintOptionPropSheet* sheet = g_pPrintOptionSheet;
    int found = 0;
    return sheet && !sheet->IsInstalledOption(key, &found) && found;
}

std::vector<CString> LabelsOf(const std::vector<int>& codes, CString (*label)(int, int), int modelType) {
    std::vector<CString> texts;
    for (int code : codes)
        texts.push_back(label(code, modelType));
    return texts;
}

// Keeps the order of texts and marks each one not found in kept; with kept holding only the label
// of code 0, every other entry is marked.
std::vector<CString> MarkAllBut(const std::vector<CString>& texts, const std::vector<CString>& kept) {
    std::vector<CString> marked;
    for (const CString& text : texts)
        if (std::find(kept.begin(), kept.end(), text) == kept.end())
            marked.push_back(text);
    return marked;
}

} // namespace

void CPropOutPut::FillStapleList() {
    m_staples.clear();
    BuildAllowedValues_OUT_STPL(m_staples, GetCurrentModelType(), m_bOrientedStaple ? 1 : 0);
    const std::vector<CString> texts = LabelsOf(m_staples, &GetValueLabel_OUT_STPL, GetCurrentModelType());
    std::vector<CString> marked;
    int aFinisher = 0, found = 0;
    CPrintOptionPropSheet* sheet = Sheet();
    // A staple device reported missing wins: everything but code 0 is marked, and the finisher
    // query is not made.
    if (ReportedMissing("OUT_STPL")) {
        marked = MarkAllBut(texts, {GetValueLabel_OUT_STPL(0, 0)});
    } else if (sheet &&
               sheet->QueryFinisherOptions("AFinisher", &aFinisher, nullptr, nullptr, nullptr, nullptr, &found) &&
               aFinisher == 1) {
        // The small finisher staples one corner only.
        std::vector<CString> kept;
        for (int code : {0, 1, 2, 3, 4})
            kept.push_back(GetValueLabel_OUT_STPL(code, 0));
        // When the query reports 1 for AFinisher, only codes 0 through 4 stay unmarked.
        marked = MarkAllBut(texts, kept);
    }
    FillMarkedBox(m_stapleCombo, m_staples, &GetValueLabel_OUT_STPL, marked);
}

void CPropOutPut::FillPunchList() {
    m_punches.clear();
    BuildAllowedValues_OUT_PNCH(m_punches, GetCurrentModelType(), m_bPortraitPunch ? 1 : 0);
    std::vector<CString> marked;
    if (ReportedMissing("OUT_PNCH"))
        marked = MarkAllBut(LabelsOf(m_punches, &GetValueLabel_OUT_PNCH, GetCurrentModelType()),
                            {GetValueLabel_OUT_PNCH(0, 0)});
    FillMarkedBox(m_punchCombo, m_punches, &GetValueLabel_OUT_PNCH, marked);
}

void CPropOutPut::FillFoldList() {
    std::vector<int> folds;
    BuildAllowedValues_OUT_FOLD(folds, GetCurrentModelType());
    m_folds = folds;
    // With no fold values the box is left unfilled while m_folds is empty, so GetFoldValue then
    // gives -1 for every position.
    if (folds.empty())
        return;
    std::vector<CString> marked;
    if (ReportedMissing("OUT_FOLD"))
        marked = MarkAllBut(LabelsOf(m_folds, &GetValueLabel_OUT_FOLD, GetCurrentModelType()),
                            {GetValueLabel_OUT_FOLD(0, 0)});
    FillMarkedBox(m_foldCombo, m_folds, &GetValueLabel_OUT_FOLD, marked);
}

void CPropOutPut::RefreshFromCapabilities() {
    CPrintOptionPropSheet* sheet = Sheet();
    // Without a sheet or its catalogue flag the lists stay as they are.
    if (!sheet || !sheet->GetCatalogFlag())
        return;
    const std::pair<CIOTIconComboBox*, void (CPropOutPut::*)()> boxes[] = {
        {&m_stapleCombo, &CPropOutPut::FillStapleList},
        {&m_punchCombo, &CPropOutPut::FillPunchList},
        {&m_foldCombo, &CPropOutPut::FillFoldList},
        {&m_trayCombo, &CPropOutPut::FillOutputTrayList},
    };
    for (const auto& [box, fill] : boxes) {
        if (!box->m_hWnd)
            continue;
        // The selection is kept by position, so each box reselects the same row index after it is
        // refilled.
        const int selected = box->GetCurSel();
        (this->*fill)();
        box->SetCurSel(selected);
    }
}

// ---- conversions ----

int CPropOutPut::GetOutputTrayValue(int index) const {
    // Each Get*Value maps a box position to its code, giving -1 when the list is empty; each
    // Find*Index maps a code back to a position in the same list.
    return CodeAt(m_trays, index);
}
int CPropOutPut::GetStapleValue(int index) const {
    return CodeAt(m_staples, index);
}
int CPropOutPut::GetPunchValue(int index) const {
    return CodeAt(m_punches, index);
}
int CPropOutPut::GetFoldValue(int index) const {
    return CodeAt(m_folds, index);
}
int CPropOutPut::GetExternalFinisherValue(int index) const {
    return CodeAt(GetBoundCodes(IDC_OUT_EXT_FINISHER), index);
}
int CPropOutPut::FindOutputTrayIndex(int value) const {
    return IndexFromValue(m_trays, value);
}
int CPropOutPut::FindStapleIndex(int value) const {
    return IndexFromValue(m_staples, value);
}
int CPropOutPut::FindPunchIndex(int value) const {
    return IndexFromValue(m_punches, value);
}
int CPropOutPut::FindFoldIndex(int value) const {
    return IndexFromValue(m_folds, value);
}
int CPropOutPut::FindExternalFinisherIndex(int value) const {
    return IndexFromValue(GetBoundCodes(IDC_OUT_EXT_FINISHER), value);
}

// ---- loading and storing ----

void CPropOutPut::LoadControlsFromRecord() {
    // The hole-count position is forced to 0 when that item is hidden; the indices are then saved
    // as the rollback point, and the duplex position is kept for RestoreDuplex.
    CPrintOptionPropPage::LoadControlsFromRecord();
    if (IsPunchHoleCountUnused())
        SetBoundNumber(IDC_OUT_PUNCH_HOLES, 0);
    SaveFinishingIndices();
    LoadFoldSheetCount();
    m_nPrevDuplexIndex = BoundNumber(IDC_OUT_DUPLEX);
    LoadTrimSize();
    LoadOffsetUnit();
}

void CPropOutPut::SaveFinishingIndices() {
    m_nSavedPunch = BoundNumber(IDC_OUT_PUNCH);
    m_nSavedFold = BoundNumber(IDC_OUT_FOLD);
    m_nSavedStaple = BoundNumber(IDC_OUT_STAPLE);
    m_nSavedPerfectBind = m_nPerfectBind;
}

void CPropOutPut::LoadFoldSheetCount() {
    const int count = GetOptionInt(m_record, "OUT_FLDN");
    // A stored count outside 1 to m_nFoldCountMax becomes 1: 0 or 7 gives 1, while 3 stays 3.
    m_nFoldCount = count <= 0 || count > m_nFoldCountMax ? 1 : count;
    m_strFoldCount.Format("%d", m_nFoldCount);
    if (m_foldSpin.m_hWnd)
        m_foldSpin.SetRange32(1, m_nFoldCountMax);
}

void CPropOutPut::LoadOffsetUnit() {
    const int unit = GetOptionInt(m_record, "OUT_OFSTUT");
    // A stored unit outside 1 to 9999, such as 0 or 10000, becomes 1.
    m_nOffsetUnit = unit <= 0 || unit > kOffsetUnitMax ? 1 : unit;
    m_strOffsetUnit.Format("%d", m_nOffsetUnit);
}

void CPropOutPut::SetTrimSizeLimits() {
    SetRangeText(GetDlgItem(IDC_OUT_TRIM_SIZE_RANGE), kTrimMinMm, kTrimMaxMm, 1);
    len::SetBounds(*this, m_trimSizeEdit, kTrimMinMm, kTrimMaxMm);
}

void CPropOutPut::LoadTrimSize() {
    const double shown =
        len::ShownOrFallback(*this, m_trimSizeEdit, len::RecordUnsigned(m_record, "OUT_TRMF"), kTrimFallbackMm);
    m_strTrimSize = len::Text(*this, shown);
}

void CPropOutPut::StoreControlsToRecord(ddb::CPrintOption* record) {
    // Nothing is stored when there is no record or the exchange fails.
    if (!record || !UpdateData(TRUE))
        return;
    CPrintOptionPropPage::StoreControlsToRecord(record);
    // A hidden hole count is stored as -1 rather than the position shown.
    if (IsPunchHoleCountUnused())
        SetOptionInt(record, "OUT_PNCHL", -1);
    // The edit texts are parsed here without range checks; the ranges are enforced in Validate.
    m_nOffsetUnit = LeadingNumber(m_strOffsetUnit);
    SetOptionInt(record, "OUT_OFSTUT", m_nOffsetUnit);
    m_nFoldCount = LeadingNumber(m_strFoldCount);
    SetOptionInt(record, "OUT_FLDN", m_nFoldCount);
    // Without the trim edit's window, the trim size is stored from 0.
    SetOptionInt(record, "OUT_TRMF", len::Stored(*this, m_trimSizeEdit.m_hWnd ? m_trimSizeEdit.GetValue() : 0));
}

BOOL CPropOutPut::OnSetActive() {
    // The duplex position is derived again from the record's current OUT_BOTH before the controls
    // are updated, so the box follows the record.
    SetBoundNumber(IDC_OUT_DUPLEX, FindBinding(IDC_OUT_DUPLEX)->IndexOfValue(GetOptionInt(m_record, "OUT_BOTH")));
    if (!UpdateData(FALSE))
        return FALSE;
    RefreshControlStates();
    return CPrintOptionPropPage::OnSetActive();
}

void CPropOutPut::RefreshPageStates() {
    UpdateFinishingPreview();
}

void CPropOutPut::RestoreDefaults() {
    CPrintOptionPropPage::RestoreDefaults();
    UpdateFinishingPreview();
}

void CPropOutPut::LoadControlData() {
    CPrintOptionPropPage::LoadControlData();
    UpdateFinishingPreview();
}

// ---- validation ----

void CPropOutPut::ShowValueMessage(int controlId, const CString& message) {
    ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    // Focus is both queued through SetPendingFocus and moved at once.
    SetPendingFocus(controlId);
    if (CWnd* control = GetDlgItem(controlId))
        control->SetFocus();
}

BOOL CPropOutPut::ValidateOffsetUnit() {
    // A disabled unit edit passes without reading the controls.
    if (!IsControlEnabled(IDC_OUT_OFFSET_UNIT))
        return TRUE;
    if (!UpdateData(TRUE))
        return FALSE;
    const int unit = LeadingNumber(m_strOffsetUnit);
    if (unit >= 1 && unit <= kOffsetUnitMax)
        return TRUE;
    CString message;
    message.Format(Label(IDS_OUT_OFFSET_UNIT_RANGE), 1L, long(kOffsetUnitMax));
    ShowValueMessage(IDC_OUT_OFFSET_UNIT, message);
    return FALSE;
}

BOOL CPropOutPut::ValidateFoldSheetCount() {
    // Unlike the offset check, this one exchanges data before the enabled test, so a failing
    // exchange fails it even when the edit is disabled.
    if (!UpdateData(TRUE))
        return FALSE;
    if (!IsControlEnabled(IDC_OUT_FOLD_COUNT))
        return TRUE;
    const int count = LeadingNumber(m_strFoldCount);
    // m_nFoldCount changes only when the count is in range.
    if (count >= 1 && count <= m_nFoldCountMax) {
        m_nFoldCount = count;
        return TRUE;
    }
    CString message;
    message.Format(Label(IDS_OUT_FOLD_COUNT_RANGE), 1, m_nFoldCountMax);
    ShowValueMessage(IDC_OUT_FOLD_COUNT, message);
    return FALSE;
}

BOOL CPropOutPut::ValidateTrimSize() {
    if (!UpdateData(TRUE))
        return FALSE;
    if (!IsControlEnabled(IDC_OUT_TRIM_SIZE))
        return TRUE;
    // The trim size passes when its text is non-empty and the edit reports no invalid value.
    if (!m_strTrimSize.IsEmpty() && !m_trimSizeEdit.HasInvalidValue())
        return TRUE;
    CString message;
    FormatRangeText(message, IDS_OUT_TRIM_SIZE_RANGE, kTrimMinMm, kTrimMaxMm);
    ShowValueMessage(IDC_OUT_TRIM_SIZE, message);
    return FALSE;
}

BOOL CPropOutPut::Validate() {
    // The checks run in order (ranges, front then back duplex paper, then each finishing key), and
    // the first failure stops the rest.
    if (!ValidateOffsetUnit() || !ValidateFoldSheetCount() || !ValidateTrimSize())
        return FALSE;
    if (!ConfirmDuplexPaperConflicts(FALSE) || !ConfirmDuplexPaperConflicts(TRUE))
        return FALSE;
    struct Box {
        LPCTSTR key;
        int controlId;
    };
    for (const Box& box : {Box{"OUT_STPL", IDC_OUT_STAPLE}, Box{"OUT_PNCH", IDC_OUT_PUNCH},
                           Box{"OUT_FOLD", IDC_OUT_FOLD}, Box{"OUT_PBSTF", IDC_OUT_PERFECT_BIND}}) {
        const bool perfectBind = box.controlId == IDC_OUT_PERFECT_BIND;
        // The position is captured before ConfirmFinishingConflicts exchanges data; perfect bind
        // has no bound control, so m_nPerfectBind is saved instead.
        const int before = perfectBind ? m_nPerfectBind : BoundNumber(box.controlId);
        if (ConfirmFinishingConflicts(box.key))
            continue;
        // On refusal the previous choice is put back, focus goes to that box, and the controls and
        // their states are refreshed.
        if (perfectBind)
            m_nPerfectBind = before;
        else
            SetBoundNumber(box.controlId, before);
        SetPendingFocus(box.controlId);
        UpdateData(FALSE);
        RefreshControlStates();
        return FALSE;
    }
    return TRUE;
}

// ---- conflicts ----

void CPropOutPut::RestoreDuplex() {
    SetPendingFocus(IDC_OUT_DUPLEX);
    // Restores the position last recorded by LoadControlsFromRecord or OnSelChangeDuplex.
    SetBoundNumber(IDC_OUT_DUPLEX, m_nPrevDuplexIndex);
    UpdateData(FALSE);
}

BOOL CPropOutPut::ConfirmDuplexPaperConflicts(BOOL backSide) {
    // RestoreDuplex is handed to ConfirmSide as a callback; backSide picks the side that is
    // checked.
    return duplexpaper::ConfirmSide(*this, backSide, [this] { RestoreDuplex(); });
}

BOOL CPropOutPut::ConfirmFinishingConflicts(LPCTSTR key) {
    // A failed exchange counts as refused; with no sheet or record the change counts as accepted.
    if (!UpdateData(TRUE))
        return FALSE;
    CPrintOptionPropSheet* sheet = Sheet();
    if (!sheet || !m_record)
        return TRUE;
    ddb::CPrintOption shown;
    // The conflict queries get a copy filled by StoreIntoRecordCopy rather than m_record.
    StoreIntoRecordCopy(&shown);
    const int kind = CPropLayout::GetLayoutKind(&shown);
    // Layout kind 1 checks against OUT_IMFN and marks page 29; kind 2 checks against OUT_BKLT and
    // marks page 11; other kinds skip the layout check.
    const char* layoutKey = kind == 1 ? "OUT_IMFN" : kind == 2 ? "OUT_BKLT" : nullptr;
    if (layoutKey) {
        switch (AskConflict(key, layoutKey, shown)) {
        case optionrules::kConflictAccepted:
            // The imposition or booklet page's summary entry must be rebuilt.
            if (CPrintOptionPropPage* layoutPage = sheet->GetPage(kind == 1 ? 29 : 11))
                layoutPage->SetPendingDataFlag(TRUE);
            break;
        case optionrules::kConflictRefused:
            return FALSE;
        default:
            break;
        }
    }
    // OUT_SMX is checked last in every case, and only a refusal fails.
    return AskConflict(key, "OUT_SMX", shown) == optionrules::kConflictRefused ? FALSE : TRUE;
}

// ---- finishing compatibility and picture ----

finishing::Selection CPropOutPut::GetFinishingSelection() const {
    finishing::Selection s;
    const int punchIndex = BoundNumber(IDC_OUT_PUNCH);
    s.staple = GetStapleValue(BoundNumber(IDC_OUT_STAPLE));
    // punchPosition holds the box position rather than the code, and -1 when the punch list is
    // empty.
    s.punchPosition = m_punches.empty() ? -1 : punchIndex;
    s.punch = GetPunchValue(punchIndex);
    s.fold = GetFoldValue(BoundNumber(IDC_OUT_FOLD));
    return s;
}

BOOL CPropOutPut::IsPunchFoldCompatible() const {
    const finishing::Selection s = GetFinishingSelection();
    return finishing::IsPunchFoldCompatible(s.punchPosition, s.fold) ? TRUE : FALSE;
}

BOOL CPropOutPut::IsStapleFoldCompatible() const {
    const finishing::Selection s = GetFinishingSelection();
    return finishing::IsStapleFoldCompatible(s.staple, s.fold) ? TRUE : FALSE;
}

BOOL CPropOutPut::IsStaplePunchCompatible() const {
    const finishing::Selection s = GetFinishingSelection();
    return finishing::IsStaplePunchCompatible(s.staple, s.punchPosition) ? TRUE : FALSE;
}

int CPropOutPut::GetPunchHoleCountForImage() {
    // A hidden hole count draws as 0 holes.
    return IsPunchHoleCountUnused() ? 0 : BoundNumber(IDC_OUT_PUNCH_HOLES);
}

BOOL CPropOutPut::ConfirmFinishingCompatibility(int changedControlId) {
    // A failed exchange changes nothing and reports success.
    if (!UpdateData(TRUE))
        return TRUE;
    const int model = GetCurrentModelType();
    const CString staple = Label(IDS_OUT_STAPLE), punch = Label(IDS_OUT_PUNCH), fold = Label(IDS_OUT_FOLD);
    CString inserts[7];
    bool failed = false;
    auto text = [&](int id) {
        const int index = BoundNumber(id);
        if (id == IDC_OUT_STAPLE)
            return GetValueLabel_OUT_STPL(GetStapleValue(index), model);
        if (id == IDC_OUT_PUNCH)
            return GetValueLabel_OUT_PNCH(GetPunchValue(index), model);
        return GetValueLabel_OUT_FOLD(GetFoldValue(index), model);
    };
    // One pair: the box changed keeps its choice, the other one goes back to its first entry.
    auto test = [&](BOOL compatible, int firstId, const CString& firstName, int secondId, const CString& secondName) {
        if (compatible)
            return;
        failed = true;
        inserts[0] = firstName;
        inserts[1] = text(firstId);
        inserts[2] = secondName;
        inserts[3] = text(secondId);
        const bool firstChanged = changedControlId == firstId;
        const int resetId = firstChanged ? secondId : firstId;
        inserts[4] = firstChanged ? secondName : firstName;
        inserts[5] = text(resetId);
        SetBoundNumber(resetId, 0);
        inserts[6] = text(resetId);
    };
    // The pairs are tested in order and each reads the current positions, so a reset made by an
    // earlier pair affects later tests; when several fail, the message shows the last one. For
    // example, a changed staple that conflicts with the fold resets the fold to 0.
    test(IsPunchFoldCompatible(), IDC_OUT_PUNCH, punch, IDC_OUT_FOLD, fold);
    test(IsStapleFoldCompatible(), IDC_OUT_STAPLE, staple, IDC_OUT_FOLD, fold);
    test(IsStaplePunchCompatible(), IDC_OUT_STAPLE, staple, IDC_OUT_PUNCH, punch);
    BOOL result = TRUE;
    if (failed) {
        const char* parts[7];
        for (int i = 0; i < 7; ++i)
            parts[i] = inserts[i];
        const CString message = hv::FormatInserts(LPCTSTR(Label(IDS_OUT_FINISHING_CONFLICT)), parts, 7);
        // Cancel, the default button, restores all saved finishing choices and returns FALSE; OK
        // keeps the resets. In both cases the controls are rewritten.
        if (::AfxMessageBox(message, MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDOK) {
            SetBoundNumber(IDC_OUT_PUNCH, m_nSavedPunch);
            SetBoundNumber(IDC_OUT_FOLD, m_nSavedFold);
            SetBoundNumber(IDC_OUT_STAPLE, m_nSavedStaple);
            m_nPerfectBind = m_nSavedPerfectBind;
            result = FALSE;
        }
        UpdateData(FALSE);
    }
    // The rollback point moves to the current choices after either outcome.
    SaveFinishingIndices();
    return result;
}

void CPropOutPut::CreateFinishingPreview() {
    m_preview.SetColorBoxVisible(FALSE);
    CWnd* staple = GetDlgItem(IDC_OUT_STAPLE);
    if (!staple)
        return;
    // The picture is top-aligned with the staple box and placed 10 pixels right of it, in client
    // coordinates; with no staple control no picture is made.
    CRect box;
    staple->GetWindowRect(&box);
    ScreenToClient(&box);
    if (m_preview.CreateAt(box.top, box.right + 10, kPreviewWidth, kPreviewHeight, this, IDD_USER_PREVIEW))
        m_preview.SetDlgCtrlID(IDC_OUT_PREVIEW);
}

void CPropOutPut::CreateConflictNotice() {
    CString text;
    // A missing string gives an empty notice.
    if (!text.LoadString(IDS_OUT_CONFLICT_NOTE))
        text.Empty();
    if (!m_conflictNote.Create(text, WS_CHILD | WS_VISIBLE, CRect(kNoticeRect), this, IDC_OUT_CONFLICT_NOTE))
        return;
    m_conflictNote.SetFont(GetFont());
    // Above the picture, which was created first.
    m_conflictNote.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Hidden until UpdateFinishingPreview finds an incompatible selection.
    m_conflictNote.ShowWindow(SW_HIDE);
}

void CPropOutPut::UpdateFinishingPreview() {
    // Skipped until initialisation finishes, when there is no window, or when the exchange fails.
    if (!m_bPreviewReady || !m_hWnd || !UpdateData(TRUE))
        return;
    finishing::Selection s = GetFinishingSelection();
    s.holes = GetPunchHoleCountForImage();
    // The layer list is kept even without a picture window; with a window the layers are cleared,
    // re-added and then loaded.
    m_previewLayers = finishing::PreviewLayers(s);
    const bool impossible = !finishing::IsCompatible(s);
    if (m_preview.m_hWnd) {
        m_preview.ClearLayers();
        for (int id : m_previewLayers)
            m_preview.AddLayer(id, 0, 0);
    }
    if (m_conflictNote.m_hWnd) {
        // The notice is visible exactly while the selection is incompatible.
        m_conflictNote.ShowWindow(impossible ? SW_SHOW : SW_HIDE);
        if (impossible)
            m_conflictNote.Invalidate();
    }
    if (m_preview.m_hWnd)
        m_preview.LoadLayers();
}

BOOL CPropOutPut::IsConflictNoticeShown() const {
    return m_conflictNote.m_hWnd && m_conflictNote.IsWindowVisible() ? TRUE : FALSE;
}

// ---- handlers ----

void CPropOutPut::OnSelChangeDuplex() {
    // Records the new position; the back side is checked only when the front side is accepted.
    m_nPrevDuplexIndex = BoundNumber(IDC_OUT_DUPLEX);
    if (ConfirmDuplexPaperConflicts(FALSE))
        ConfirmDuplexPaperConflicts(TRUE);
}

void CPropOutPut::OnFinishingChanged(int controlId, LPCTSTR key) {
    // Read before ConfirmFinishingConflicts exchanges data, so it holds the position from the last
    // exchange, which is put back on refusal.
    const int before = BoundNumber(controlId);
    if (ConfirmFinishingConflicts(key)) {
        ConfirmFinishingCompatibility(controlId);
        UpdateFinishingPreview();
    } else {
        SetBoundNumber(controlId, before);
        SetPendingFocus(controlId);
        UpdateData(FALSE);
    }
    // Control states are refreshed whether the change was accepted or refused.
    RefreshControlStates();
}

void CPropOutPut::OnSelChangeStaple() {
    OnFinishingChanged(IDC_OUT_STAPLE, "OUT_STPL");
}

void CPropOutPut::OnSelChangePunch() {
    OnFinishingChanged(IDC_OUT_PUNCH, "OUT_PNCH");
}

void CPropOutPut::OnSelChangeFold() {
    OnFinishingChanged(IDC_OUT_FOLD, "OUT_FOLD");
}

void CPropOutPut::OnSelChangePunchHoles() {
    // The hole count affects only the picture and the control states, so no conflict check runs.
    UpdateFinishingPreview();
    RefreshControlStates();
}

void CPropOutPut::OnChangeRefresh() {
    RefreshControlStates();
}

// The notice stands on the picture: its text without a ground of its own.
LRESULT CPropOutPut::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base procedure runs first for its colour setup; the text is then drawn transparent and
    // the null brush leaves the picture visible under the notice.
    if (message == WM_CTLCOLORSTATIC && ::GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == IDC_OUT_CONFLICT_NOTE) {
        CPrintOptionPropPage::WindowProc(message, wParam, lParam);
        ::SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
    }
    return CPrintOptionPropPage::WindowProc(message, wParam, lParam);
}
