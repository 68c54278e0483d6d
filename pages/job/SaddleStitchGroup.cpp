/*
 * Implements the saddle-stitch finishing group, using one id table for the imposition page and one
 * for the booklet page. InitControls fills the finishing and strength lists, sets the
 * finished-size range and the icons. Load and Store move values between the record and the group's
 * members: the finishing value becomes a list row, and the finished size is converted between the
 * record's 0.01 mm and the page's unit. DoDataExchange carries those members to the controls.
 * Validation checks the size, and the conflict sequence tests the finishing choice against
 * stapling, punching and folding on a copy of the page before anything reaches the record.
 */
#include "pages/job/SaddleStitchGroup.h"

#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionStream.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/ConflictCheck.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ValueDomains.h"
#include "resources/VarnexPages_SaddleStitch.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;

// The initializers follow the field order of SaddleStitchIds: five keys, then ten control ids.
// Both tables use IDC_SADDLE_FINISHING for the finishing list.
const SaddleStitchIds kImpositionSaddleStitch = {"OUT_IMFN",          "OUT_ITRM",
                                                 "OUT_ITRMF",         "OUT_ISQF",
                                                 "OUT_ISQFS",         IDC_SADDLE_FINISHING,
                                                 IDC_IMPO_TRIM_ICON,  IDC_IMPO_TRIM,
                                                 IDC_IMPO_SIZE_LABEL, IDC_IMPO_SIZE,
                                                 IDC_IMPO_SIZE_RANGE, IDC_IMPO_SQUARE_ICON,
                                                 IDC_IMPO_SQUARE,     IDC_IMPO_STRENGTH_LABEL,
                                                 IDC_IMPO_STRENGTH};
// Same layout as the imposition table, with the booklet's keys and controls.
const SaddleStitchIds kBookletSaddleStitch = {"OUT_BKLT",         "OUT_BTRM",
                                              "OUT_BTRMF",        "OUT_BSQF",
                                              "OUT_BSQFS",        IDC_SADDLE_FINISHING,
                                              IDC_BKL_TRIM_ICON,  IDC_BKL_TRIM,
                                              IDC_BKL_SIZE_LABEL, IDC_BKL_SIZE,
                                              IDC_BKL_SIZE_RANGE, IDC_BKL_SQUARE_ICON,
                                              IDC_BKL_SQUARE,     IDC_BKL_STRENGTH_LABEL,
                                              IDC_BKL_STRENGTH};

namespace {

// The output page: an accepted change of its stapling, punching or folding counts as stored there.
constexpr int kOutputPageId = 8;
// A string resource whose text marks the one finishing label that never gets the warning mark.
constexpr UINT kNoneLabel = 13777;
// The finished-size edit takes at most this many characters.
constexpr int kSizeChars = 6;

// A key that the option table does not know reads as 0.
std::int64_t RecordNumber(const ddb::CPrintOption& record, const char* key) {
    const ddb::OptionKeyInfo* info = ddb::FindOptionKey(key);
    return info ? ddb::GetOptionNumber(record, *info) : 0;
}

// With a null record or an unknown key, nothing is written.
void SetRecordNumber(ddb::CPrintOption* record, const char* key, std::int64_t value) {
    const ddb::OptionKeyInfo* info = ddb::FindOptionKey(key);
    if (record && info)
        ddb::SetOptionNumber(*record, *info, value);
}

} // namespace

// Both pages look up the booklet's allowed values. With rows 0, 3, 4, the value 4 gives row 2, and
// any value not listed (for example 7) gives row 0.
int CSaddleStitchGroup::FinishingRowOfValue(int value) {
    ValueList allowed;
    BuildAllowedValues_OUT_BKLT(allowed);
    for (std::size_t i = 0; i < allowed.size(); ++i)
        if (allowed[i] == value)
            return int(i);
    return 0;
}

// Rows 1 and 2 map by arithmetic onto 3 and 4, so a list with a third row would store 5.
int CSaddleStitchGroup::FinishingValueOfRow(int row) {
    return row <= 0 ? row : row + 2;
}

// Copies the list into a vector in list order for FillNames and MarkedLabels.
std::vector<CString> CSaddleStitchGroup::FinishingLabels(int modelType, BOOL finisher) {
    CStringList list;
    BuildChoiceList_OUT_BKLT(&list, modelType, finisher);
    std::vector<CString> labels;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        labels.push_back(list.GetNext(pos));
    return labels;
}

std::vector<CString> CSaddleStitchGroup::MarkedLabels(const std::vector<CString>& labels, BOOL foldFound,
                                                      BOOL foldInstalled) {
    std::vector<CString> marked;
    // If the folding unit was not found, or is installed, no label is marked.
    if (!foldFound || foldInstalled)
        return marked;
    CString none;
    none.LoadString(kNoneLabel);
    for (const CString& label : labels)
        if (!label.IsEmpty() && label != none)
            marked.push_back(label);
    return marked;
}

// Stapling is checked first, then punching, then folding.
BOOL CSaddleStitchGroup::RunConflictSequence(const std::function<BOOL(const char*)>& check) {
    for (const char* key : {"OUT_STPL", "OUT_PNCH", "OUT_FOLD"})
        if (!check(key))
            return FALSE;
    return TRUE;
}

void CSaddleStitchGroup::InitControls(CPrintOptionPropPage& page) {
    RegisterSaddleStitchResources();
    FillFinishingCombo(page);
    FillSquareFoldStrengthCombo(page);
    InitFinishedSizeRange(page);
    SetIcons(page);
}

void CSaddleStitchGroup::FillFinishingCombo(CPrintOptionPropPage& page) {
    CPrintOptionPropSheet* sheet = g_pPrintOptionSheet;
    // With no sheet, the finisher and folding unit count as installed and foldFound stays 0, so
    // the list is built for a finisher and no label is marked.
    const BOOL finisher = sheet ? sheet->QueryInstalledOption("CHFinisher") : TRUE;
    const std::vector<CString> labels = FinishingLabels(page.GetCurrentModelType(), finisher);
    int foldFound = 0;
    const BOOL foldInstalled = sheet ? sheet->IsInstalledOption("OUT_FOLD", &foldFound) : TRUE;
    if (m_finishingCombo.m_hWnd)
        m_finishingCombo.FillNames(labels, MarkedLabels(labels, foldFound, foldInstalled));
}

void CSaddleStitchGroup::FillSquareFoldStrengthCombo(CPrintOptionPropPage& page) {
    if (!m_strengthCombo.m_hWnd)
        return;
    CStringList list;
    BuildChoiceList_OUT_SQFS(&list, page.GetCurrentModelType());
    m_strengthCombo.ResetContent();
    int row = 0;
    // At most five strength rows are inserted; any further labels are dropped.
    for (POSITION pos = list.GetHeadPosition(); pos && row < 5; ++row)
        m_strengthCombo.InsertString(row, list.GetNext(pos));
}

void CSaddleStitchGroup::InitFinishedSizeRange(CPrintOptionPropPage& page) {
    // The range text shows the millimetre bounds. The edit's limits are those bounds in the page's
    // unit, rounded to its precision, while the value-at bounds keep the unrounded conversion.
    page.SetRangeText(page.GetDlgItem(m_ids.rangeId), kMinSize, kMaxSize, 1);
    m_sizeEdit.m_dMin = page.RoundToUnitPrecision(page.ConvertFromMillimetres(kMinSize));
    m_sizeEdit.m_dMax = page.RoundToUnitPrecision(page.ConvertFromMillimetres(kMaxSize));
    m_sizeEdit.m_dValueAtMin = page.ConvertFromMillimetres(kMinSize);
    m_sizeEdit.m_dValueAtMax = page.ConvertFromMillimetres(kMaxSize);
}

void CSaddleStitchGroup::SetIcons(CPrintOptionPropPage& page) {
    const std::pair<CStatic*, UINT> icons[] = {{&m_trimIcon, kTrimIcon}, {&m_squareIcon, kSquareBackIcon}};
    for (const auto& [icon, iconId] : icons) {
        if (!icon->m_hWnd)
            continue;
        PageInfoItem item;
        if (page.FindItemByControlId(item, icon->GetDlgCtrlID()) && item.showState != 0)
            page.SetStaticIcon(icon, iconId, 0);
    }
}

void CSaddleStitchGroup::Load(const ddb::CPrintOption& record, CPrintOptionPropPage& page) {
    // Finishing is kept as a list row. Trim and square are kept as check states, and strength as
    // its list row, exactly as read.
    m_nFinishing = FinishingRowOfValue(int(RecordNumber(record, m_ids.finishingKey)));
    m_nTrim = int(RecordNumber(record, m_ids.trimKey));
    LoadFinishedSize(record, page);
    m_nSquare = int(RecordNumber(record, m_ids.squareKey));
    m_nStrength = int(RecordNumber(record, m_ids.strengthKey));
}

void CSaddleStitchGroup::LoadFinishedSize(const ddb::CPrintOption& record, CPrintOptionPropPage& page) {
    const double stored = double(RecordNumber(record, m_ids.sizeKey));
    // The record holds 0.01 mm, so 15025 becomes 150.25 mm before conversion and rounding. A
    // stored 0 falls below kMinSize, so it shows the default size.
    double shown = page.RoundToUnitPrecision(page.ConvertFromMillimetres(stored / 100));
    if (shown < m_sizeEdit.m_dMin || shown > m_sizeEdit.m_dMax)
        shown = page.ConvertFromMillimetres(kDefaultSize * 10) / 10;
    page.FormatLengthText(m_strSize, shown, 0);
}

void CSaddleStitchGroup::Store(ddb::CPrintOption* record, CPrintOptionPropPage& page) const {
    // A row of -1 (nothing selected) stores -1.
    SetRecordNumber(record, m_ids.finishingKey, FinishingValueOfRow(m_nFinishing));
    SetRecordNumber(record, m_ids.trimKey, m_nTrim);
    // The edit value is converted to mm, multiplied by 100 and rounded half away from zero. For
    // example, 150.256 mm gives 15025.6, stored as 15026.
    SetRecordNumber(
        record, m_ids.sizeKey,
        std::int64_t(CPrintOptionPropPage::RoundHalfAway(page.ConvertToMillimetres(m_sizeEdit.GetValue()) * 100)));
    SetRecordNumber(record, m_ids.squareKey, m_nSquare);
    SetRecordNumber(record, m_ids.strengthKey, m_nStrength);
}

void CSaddleStitchGroup::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, m_ids.finishingId, m_finishingCombo);
    DDX_Control(pDX, m_ids.trimId, m_trimCheck);
    DDX_Control(pDX, m_ids.sizeId, m_sizeEdit);
    DDX_Control(pDX, m_ids.squareId, m_squareCheck);
    DDX_Control(pDX, m_ids.strengthId, m_strengthCombo);
    DDX_Control(pDX, m_ids.trimIconId, m_trimIcon);
    DDX_Control(pDX, m_ids.squareIconId, m_squareIcon);
    // The controls are attached first, then the values are exchanged. The size text is capped at
    // six characters, so a longer text fails the exchange.
    DDX_CBIndex(pDX, m_ids.finishingId, m_nFinishing);
    DDX_Check(pDX, m_ids.trimId, m_nTrim);
    DDX_Text(pDX, m_ids.sizeId, m_strSize);
    DDV_MaxChars(pDX, m_strSize, kSizeChars);
    DDX_Check(pDX, m_ids.squareId, m_nSquare);
    DDX_CBIndex(pDX, m_ids.strengthId, m_nStrength);
}

BOOL CSaddleStitchGroup::ValidateFinishedSize(CPrintOptionPropPage& page) {
    // Reads the controls into the members first; a failing exchange fails the validation.
    if (!page.UpdateData(TRUE))
        return FALSE;
    // A size edit that is missing or disabled is not checked.
    if (!m_sizeEdit.m_hWnd || !m_sizeEdit.IsWindowEnabled())
        return TRUE;
    // Only a non-empty text that the edit holds as valid passes, so an empty size is refused.
    if (!m_sizeEdit.HasInvalidValue() && !m_strSize.IsEmpty())
        return TRUE;
    CString message;
    page.FormatRangeText(message, IDS_SADDLE_SIZE_RANGE, kMinSize, kMaxSize);
    ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    page.SetPendingFocusId(m_ids.sizeId);
    m_sizeEdit.SetFocus();
    return FALSE;
}

BOOL CSaddleStitchGroup::CheckFinishingConflict(CPrintOptionPropPage& page, const char* keyB) {
    // The exchange runs first so that the copy reflects what the controls show now.
    if (!page.UpdateData(TRUE))
        return FALSE;
    CPrintOptionPropSheet* sheet = g_pPrintOptionSheet;
    // With no sheet, there is nothing to check against and the key passes.
    if (!sheet)
        return TRUE;
    ddb::CPrintOption copy;
    // The check runs on a copy against the sheet's default template and mode, so the page's record
    // stays untouched unless the change is accepted.
    page.StoreIntoRecordCopy(&copy);
    const int answer = CheckOptionConflict(&copy, &sheet->GetDefaultTemplate(), m_ids.finishingKey, keyB,
                                           page.GetCurrentModelType(), sheet->GetSheetMode(), TRUE);
    // For answer 1, keyB's value from the copy goes into the page's record and the output page is
    // marked visited. Answer 0 passes with nothing copied, and any other answer refuses.
    if (answer == 1) {
        if (page.GetRecord())
            CopyOptionValue(page.GetRecord(), &copy, keyB);
        if (CPrintOptionPropPage* output = sheet->GetPage(kOutputPageId))
            output->SetPageVisited(TRUE);
        return TRUE;
    }
    return answer == 0;
}

BOOL CSaddleStitchGroup::CheckFinishingConflicts(CPrintOptionPropPage& page,
                                                 const std::function<void()>& afterRefusal) {
    // The row is saved first so a refusal can restore it. Keys accepted before the refusal stay in
    // the record.
    const int kept = m_nFinishing;
    if (RunConflictSequence([&](const char* key) { return CheckFinishingConflict(page, key); }))
        return TRUE;
    m_nFinishing = kept;
    page.SetPendingFocusId(m_ids.finishingId);
    // Pushes the restored row back to the list before afterRefusal runs.
    page.UpdateData(FALSE);
    if (afterRefusal)
        afterRefusal();
    return FALSE;
}
