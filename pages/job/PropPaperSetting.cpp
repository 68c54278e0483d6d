/*
 * Binds the paper options of the automatic trays and of the bypass tray to the page, and fills
 * their type and weight lists for the current model type. It keeps each tray's weight list in step
 * with the paper type held in the sheet's record. A paper type change writes the new type and its
 * default weight into the record at once and refills the weight list. It then checks type and
 * weight against duplex printing, and a refusal restores the old record values and the entries
 * remembered in the m_nPrev members. The weight value and sheets-per-set edits are clamped on
 * load, range-checked by Validate and stored as numbers. The apply-to-bypass box keeps the state
 * loaded first in m_applyToBypass.
 */
#include "pages/job/PropPaperSetting.h"

#include "helpers/ChoiceListHelpers.h"
#include "optionmodel/OptionStream.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/ConflictCheck.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/PaperLabels.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "resources/VarnexPages_PaperSetting.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cstdlib>

using namespace varnex;

namespace {

constexpr int kWeightMin = 55;
constexpr int kWeightMax = 350;
constexpr int kWeightFallback = 90;
constexpr int kSetCountMin = 2;
constexpr int kSetCountMax = 255;

// A null record gives 0, and so does text that atoi cannot read.
int RecordNumber(const ddb::CPrintOption* record, LPCTSTR key) {
    return record ? atoi(GetJobOptionValueText(record, key)) : 0;
}

// Writes value as decimal text; a null record is ignored.
void SetRecordNumber(ddb::CPrintOption* record, LPCTSTR key, int value) {
    if (!record)
        return;
    CString text;
    text.Format("%d", value);
    SetOptionValueText(record, text, key, 1);
}

// An empty list gives -1; otherwise ValueFromIndex maps the position.
int CodeAt(const std::vector<int>& codes, int index) {
    if (codes.empty())
        return -1;
    return ValueFromIndex(codes, index);
}

} // namespace

BEGIN_MESSAGE_MAP(CPropPaperSetting, CPrintOptionPropPage)
ON_CBN_SELCHANGE(IDC_PAPERSET_TYPE, &CPropPaperSetting::OnSelChangePaperType)
ON_CBN_SELCHANGE(IDC_PAPERSET_BYPASS_TYPE, &CPropPaperSetting::OnSelChangeBypassPaperType)
ON_CBN_SELCHANGE(IDC_PAPERSET_WEIGHT, &CPropPaperSetting::OnSelChangeWeight)
ON_CBN_SELCHANGE(IDC_PAPERSET_BYPASS_WEIGHT, &CPropPaperSetting::OnSelChangeBypassWeight)
ON_BN_CLICKED(IDC_PAPERSET_APPLY_TO_BYPASS, &CPropPaperSetting::OnClickedApplyToBypass)
END_MESSAGE_MAP()

CPropPaperSetting::CPropPaperSetting() : CPrintOptionPropPage(IDD_PROP_PAPER_SETTING) {
    BindOption(IDC_PAPERSET_TYPE, "PG_PTYPE", m_paperTypes, OutOfList::First);
    BindOption(IDC_PAPERSET_WEIGHT, "PG_MTWT", m_weights, OutOfList::FirstOrUnset);
    BindOption(IDC_PAPERSET_WEIGHT_VALUE, "PG_MTWTV", OptionBindKind::Text);
    BindOption(IDC_PAPERSET_COLOR, "PG_PPCL", AllowedValuesSource(&BuildAllowedValues_PG_PPCL, &GetPaperColorLabel),
               OutOfList::FirstOrUnset);
    // Preprinted, punched, the bypass colour and the bypass duplex store the entry's position.
    BindOption(IDC_PAPERSET_PREPRINTED, "PG_MTPRT",
               PositionsOf(AllowedValuesSource(&BuildAllowedValues_PG_MTPRT, &GetValueLabel_PG_MTPRT)),
               OutOfList::Unselected);
    BindOption(IDC_PAPERSET_PUNCHED, "PG_MTDP",
               PositionsOf(AllowedValuesSource(&BuildAllowedValues_PG_MTDP, &GetValueLabel_PG_MTDP)),
               OutOfList::Unselected);
    BindOption(IDC_PAPERSET_SET_COUNT, "PG_MTSEQ", OptionBindKind::Text);
    BindOption(IDC_PAPERSET_APPLY_TO_BYPASS, "PG_ATSB", OptionBindKind::Check);
    BindOption(IDC_PAPERSET_BYPASS_TYPE, "PG_PTYPEB", m_bypassPaperTypes, OutOfList::First);
    BindOption(IDC_PAPERSET_BYPASS_WEIGHT, "PG_MTWTB", m_bypassWeights, OutOfList::FirstOrUnset);
    BindOption(IDC_PAPERSET_BYPASS_COLOR, "PG_PPCLB",
               PositionsOf(AllowedValuesSource(&BuildAllowedValues_PG_PPCL, &GetPaperColorLabel)),
               OutOfList::Unselected);
    // Each label is built from the code at the same position, so label i belongs to codes[i].
    BindOption(IDC_PAPERSET_BYPASS_DUPLEX, "PG_DUPBF", PositionsOf([](std::vector<int>& codes, CStringList& labels) {
                   BuildAllowedValues_PG_DUPBF(codes);
                   for (int code : codes)
                       labels.AddTail(GetValueLabel_PG_DUPBF(code, 0));
               }),
               OutOfList::Unselected);
    ReadControlsBeforeRefresh();
}

BOOL CPropPaperSetting::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    // Both edits take at most 3 characters, which is enough for 350 and 255.
    for (int id : {IDC_PAPERSET_WEIGHT_VALUE, IDC_PAPERSET_SET_COUNT})
        if (HWND edit = ::GetDlgItem(m_hWnd, id))
            ::SendMessage(edit, EM_LIMITTEXT, 3, 0);
    // The record is loaded first, so m_applyToBypass captures PG_ATSB before the record's value is
    // zeroed below.
    if (!InitControlsFromRecord())
        return FALSE;
    // The check box keeps what was loaded and writes it back when the page is stored.
    SetRecordNumber(m_record, "PG_ATSB", 0);
    return TRUE;
}

// Each weight list is built from its tray's paper type in the record, not from the type list's
// selection.
void CPropPaperSetting::FillChoiceLists() {
    FillPaperTypeCombo();
    FillWeightCombo(FALSE);
    FillBypassPaperTypeCombo();
    FillWeightCombo(TRUE);
}

void CPropPaperSetting::LoadCustomPaperNames() {
    m_customPaperNames.clear();
    CPrintOptionPropSheet* sheet = Sheet();
    if (!sheet)
        return;
    // Up to ten catalog names are looked up, each key formatted with i. A name is kept under code
    // 19 + i, so the names cover codes 20..29; for example, i = 3 gives code 22.
    for (int i = 1; i <= 10; ++i) {
        CString format;
        format.LoadString(IDS_PAPERSET_CUSTOM_PAPER_NAME);
        CString key;
        key.Format(format, i);
        CString name;
        int found = 0;
        // A name is kept only when the lookup succeeds, reports it as found and is not empty;
        // otherwise the list's own label stays.
        if (sheet->GetCatalogValue(name, key, &found) && found && !name.IsEmpty())
            m_customPaperNames[19 + i] = name;
    }
}

void CPropPaperSetting::FillPaperTypeCombo() {
    LoadCustomPaperNames();
    const int modelType = GetCurrentModelType();
    m_paperTypes.clear();
    BuildAllowedValues_PG_PTYPE(m_paperTypes, modelType);
    CStringList texts;
    BuildChoiceList_PG_PTYPE(&texts, modelType);
    CStringList shown;
    int at = 0;
    // at counts labels, so the label at position at is replaced by the custom name of
    // m_paperTypes[at] when one exists.
    for (POSITION pos = texts.GetHeadPosition(); pos; ++at) {
        CString text = texts.GetNext(pos);
        const auto custom = m_customPaperNames.find(CodeAt(m_paperTypes, at));
        shown.AddTail(custom != m_customPaperNames.end() ? custom->second : text);
    }
    FillComboFromList(IDC_PAPERSET_TYPE, shown);
}

void CPropPaperSetting::FillBypassPaperTypeCombo() {
    const int modelType = GetCurrentModelType();
    m_bypassPaperTypes.clear();
    BuildAllowedValues_TrayPaperType(m_bypassPaperTypes, modelType);
    CStringList texts;
    BuildChoiceList_TrayPaperType(&texts, modelType);
    FillComboFromList(IDC_PAPERSET_BYPASS_TYPE, texts);
}

void CPropPaperSetting::FillWeightCombo(BOOL bypass) {
    const int modelType = GetCurrentModelType();
    std::vector<int>& codes = bypass ? m_bypassWeights : m_weights;
    codes.clear();
    // The choices depend on the tray's paper type as stored in the record, or 0 with no record.
    // For that reason OnPaperTypeChanged writes the new type into the record before it refills
    // this list.
    GetPaperWeightChoices(codes, modelType, RecordNumber(m_record, bypass ? "PG_PTYPEB" : "PG_PTYPE"));
    CStringList texts;
    for (int code : codes)
        texts.AddTail(GetPaperWeightLabel(code, modelType));
    FillComboFromList(bypass ? IDC_PAPERSET_BYPASS_WEIGHT : IDC_PAPERSET_WEIGHT, texts);
}

// Loads the bound values, clamps the two number edits, then remembers the four entries that a
// refused conflict check puts back.
void CPropPaperSetting::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    // The record's PG_ATSB is cleared once the dialog is set up; the box keeps the state loaded first.
    if (m_applyToBypass < 0)
        m_applyToBypass = BoundNumber(IDC_PAPERSET_APPLY_TO_BYPASS) == 1 ? 1 : 0;
    SetBoundNumber(IDC_PAPERSET_APPLY_TO_BYPASS, m_applyToBypass);
    SetupWeightValue();
    SetupSetCount();
    m_nPrevPaperType = BoundNumber(IDC_PAPERSET_TYPE);
    m_nPrevBypassPaperType = BoundNumber(IDC_PAPERSET_BYPASS_TYPE);
    m_nPrevWeight = BoundNumber(IDC_PAPERSET_WEIGHT);
    m_nPrevBypassWeight = BoundNumber(IDC_PAPERSET_BYPASS_WEIGHT);
}

// For example, 40 shows 55, 400 shows 90 rather than 350, and 120 stays 120. Non-numeric text
// reads as 0 and shows 55.
void CPropPaperSetting::SetupWeightValue() {
    int value = atoi(BoundText(IDC_PAPERSET_WEIGHT_VALUE));
    if (value < kWeightMin)
        value = kWeightMin;
    else if (value > kWeightMax)
        value = kWeightFallback;
    SetBoundText(IDC_PAPERSET_WEIGHT_VALUE, value);
    // Before the window exists only the bound text is set; the edit, range label and spin wait for
    // a later call.
    if (!m_hWnd)
        return;
    SetDlgItemText(IDC_PAPERSET_WEIGHT_VALUE, BoundText(IDC_PAPERSET_WEIGHT_VALUE));
    CString format;
    format.LoadString(IDS_PAPERSET_WEIGHT_RANGE);
    CString range;
    range.Format(format, kWeightMin, kWeightMax);
    SetDlgItemText(IDC_PAPERSET_WEIGHT_RANGE, range);
    // UDM_SETRANGE32 takes the lower bound in wParam and the upper bound in lParam.
    if (HWND spin = ::GetDlgItem(m_hWnd, IDC_PAPERSET_WEIGHT_SPIN))
        ::SendMessage(spin, UDM_SETRANGE32, kWeightMin, kWeightMax);
}

void CPropPaperSetting::SetupSetCount() {
    // Both 0 and 256 fall back to 2, and so does empty text.
    int value = atoi(BoundText(IDC_PAPERSET_SET_COUNT));
    if (value < kSetCountMin || value > kSetCountMax)
        value = kSetCountMin;
    SetBoundText(IDC_PAPERSET_SET_COUNT, value);
    if (!m_hWnd)
        return;
    SetDlgItemText(IDC_PAPERSET_SET_COUNT, BoundText(IDC_PAPERSET_SET_COUNT));
    CString format;
    format.LoadString(IDS_PAPERSET_SET_COUNT_RANGE);
    CString range;
    range.Format(format, kSetCountMin, kSetCountMax);
    SetDlgItemText(IDC_PAPERSET_SET_COUNT_RANGE, range);
    if (HWND spin = ::GetDlgItem(m_hWnd, IDC_PAPERSET_SET_COUNT_SPIN))
        ::SendMessage(spin, UDM_SETRANGE32, kSetCountMin, kSetCountMax);
}

BOOL CPropPaperSetting::OnSetActive() {
    // This is true when another page changed the record's paper type so that it no longer matches
    // the position shown; a null record counts as unchanged.
    const BOOL typeChanged =
        m_record && IndexFromValue(m_paperTypes, RecordNumber(m_record, "PG_PTYPE")) != BoundNumber(IDC_PAPERSET_TYPE);
    const BOOL bypassChanged = m_record && IndexFromValue(m_bypassPaperTypes, RecordNumber(m_record, "PG_PTYPEB")) !=
                                               BoundNumber(IDC_PAPERSET_BYPASS_TYPE);
    // The weight lists are refilled for the new type before the base activation runs.
    if (m_hWnd && typeChanged)
        FillWeightCombo(FALSE);
    if (m_hWnd && bypassChanged)
        FillWeightCombo(TRUE);
    if (!CPrintOptionPropPage::OnSetActive())
        return FALSE;
    const int modelType = GetCurrentModelType();
    // After activation the weight moves to the new type's default, and UpdateData(FALSE) shows it.
    if (typeChanged)
        SetBoundNumber(IDC_PAPERSET_WEIGHT,
                       IndexFromValue(m_weights, GetDefaultPaperWeight(RecordNumber(m_record, "PG_PTYPE"), modelType)));
    if (bypassChanged)
        SetBoundNumber(
            IDC_PAPERSET_BYPASS_WEIGHT,
            IndexFromValue(m_bypassWeights, GetDefaultPaperWeight(RecordNumber(m_record, "PG_PTYPEB"), modelType)));
    if ((typeChanged || bypassChanged) && !UpdateData(FALSE))
        return FALSE;
    return TRUE;
}

BOOL CPropPaperSetting::Validate() {
    // Checks run in order: the numbers, then the automatic trays against duplex, then the bypass;
    // the first failure stops the rest.
    return ValidateNumbers() && CheckPaperDuplexConflict(FALSE) && CheckPaperDuplexConflict(TRUE) ? TRUE : FALSE;
}

BOOL CPropPaperSetting::ValidateNumbers() {
    struct NumberField {
        int controlId;
        int minimum;
        int maximum;
        UINT message;
    };
    const NumberField fields[] = {
        {IDC_PAPERSET_WEIGHT_VALUE, kWeightMin, kWeightMax, IDS_PAPERSET_WEIGHT_INVALID},
        {IDC_PAPERSET_SET_COUNT, kSetCountMin, kSetCountMax, IDS_PAPERSET_SET_COUNT_INVALID},
    };
    if (!UpdateData(TRUE))
        return FALSE;
    // The text is read from each edit's window after the exchange, not from the bound text.
    for (const NumberField& field : fields) {
        HWND edit = ::GetDlgItem(m_hWnd, field.controlId);
        // A missing or disabled edit is skipped.
        if (!edit || !::IsWindowEnabled(edit))
            continue;
        CString text;
        CWnd::FromHandle(edit)->GetWindowText(text);
        const int value = atoi(text);
        // Empty text is refused even though atoi would give 0. For example, a weight of "400"
        // fails with 55 and 350 in the message.
        if (text.IsEmpty() || value < field.minimum || value > field.maximum) {
            CString format;
            format.LoadString(field.message);
            CString message;
            message.Format(format, field.minimum, field.maximum);
            ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
            SetPendingFocusId(field.controlId);
            ::SetFocus(edit);
            return FALSE;
        }
        // Writing the number back turns text such as "090" into 90.
        SetBoundText(field.controlId, value);
    }
    return TRUE;
}

// The two numbers have no default of their own: they restart at 90 and 2, whatever the defaults hold.
void CPropPaperSetting::RestoreDefaults() {
    CPrintOptionPropPage::RestoreDefaults();
    SetBoundText(IDC_PAPERSET_WEIGHT_VALUE, kWeightFallback);
    // The setup repeats the clamp and updates the edit, the range label and the spin.
    SetupWeightValue();
    SetBoundText(IDC_PAPERSET_SET_COUNT, kSetCountMin);
    SetupSetCount();
}

// The two edits are stored as numbers.
void CPropPaperSetting::StoreControlsToRecord(ddb::CPrintOption* record) {
    // m_applyToBypass is -1 only before the first load. After that it follows the box, so a later
    // load shows the state last stored.
    if (m_applyToBypass >= 0)
        m_applyToBypass = BoundNumber(IDC_PAPERSET_APPLY_TO_BYPASS) == 1 ? 1 : 0;
    CPrintOptionPropPage::StoreControlsToRecord(record);
    // Text that atoi cannot read is stored as 0.
    SetRecordNumber(record, "PG_MTWTV", atoi(BoundText(IDC_PAPERSET_WEIGHT_VALUE)));
    SetRecordNumber(record, "PG_MTSEQ", atoi(BoundText(IDC_PAPERSET_SET_COUNT)));
}

void CPropPaperSetting::RefreshFromCapabilitiesIfAny(int modelType, int* out) {
    // Refills the type list for the model and selects the record's type, else the option's
    // default, else entry 0. The bound number and the combo selection are set to the same entry.
    if (m_hWnd && ::GetDlgItem(m_hWnd, IDC_PAPERSET_TYPE)) {
        FillPaperTypeCombo();
        int found = 0;
        int index = FindValueIndex(m_paperTypes, RecordNumber(m_record, "PG_PTYPE"), &found);
        if (!found)
            index = FindValueIndex(m_paperTypes, GetDefaultOptionValue("PG_PTYPE"), &found);
        SetBoundNumber(IDC_PAPERSET_TYPE, found ? index : 0);
        ::SendMessage(::GetDlgItem(m_hWnd, IDC_PAPERSET_TYPE), CB_SETCURSEL, WPARAM(found ? index : 0), 0);
    }
    CPrintOptionPropPage::RefreshFromCapabilitiesIfAny(modelType, out);
}

void CPropPaperSetting::OnPaperTypeChanged(BOOL bypass) {
    const int typeId = bypass ? IDC_PAPERSET_BYPASS_TYPE : IDC_PAPERSET_TYPE;
    const int weightId = bypass ? IDC_PAPERSET_BYPASS_WEIGHT : IDC_PAPERSET_WEIGHT;
    LPCTSTR paperKey = bypass ? "PG_PTYPEB" : "PG_PTYPE";
    LPCTSTR weightKey = bypass ? "PG_MTWTB" : "PG_MTWT";
    (bypass ? m_nPrevBypassPaperType : m_nPrevPaperType) = BoundNumber(typeId);
    // What a refused change puts back: the record's type and weight and the weight entry shown.
    const CString oldType = GetJobOptionValueText(m_record, paperKey);
    const CString oldWeight = GetJobOptionValueText(m_record, weightKey);
    // These are taken before the refresh and exchange below change the weight entry.
    const int oldWeightIndex = BoundNumber(weightId);
    RefreshControlStates();
    if (!UpdateData(TRUE))
        return;
    const std::vector<int>& types = bypass ? m_bypassPaperTypes : m_paperTypes;
    const int paperType = ValueFromIndex(types, BoundNumber(typeId));
    // The type is written into the record at once so that FillWeightCombo reads it; choosing entry
    // 2, for example, stores m_paperTypes[2].
    SetRecordNumber(m_record, paperKey, paperType);
    FillWeightCombo(bypass);
    // The weight resets to the type's default, both in the record and in the list.
    const int weight = GetDefaultPaperWeight(paperType, GetCurrentModelType());
    SetRecordNumber(m_record, weightKey, weight);
    SetBoundNumber(weightId, IndexFromValue(bypass ? m_bypassWeights : m_weights, weight));
    if (!UpdateData(FALSE))
        return;
    // This is the position shown before the check; only a type refusal moves it back to the
    // remembered entry.
    const int refusedAt = BoundNumber(typeId);
    if (CheckPaperDuplexConflict(bypass))
        return;
    const int shownType = BoundNumber(typeId);
    // Continues only when the check moved the type back to the remembered position. An accepted
    // change or a weight refusal returns here.
    if (shownType == refusedAt || shownType != (bypass ? m_nPrevBypassPaperType : m_nPrevPaperType))
        return;
    // The paper type was refused: the record and the weight list follow the type shown again.
    if (m_record) {
        SetOptionValueText(m_record, oldType, paperKey, 1);
        SetOptionValueText(m_record, oldWeight, weightKey, 1);
    }
    FillWeightCombo(bypass);
    SetBoundNumber(weightId, oldWeightIndex);
    UpdateData(FALSE);
}

BOOL CPropPaperSetting::CheckPaperDuplexConflict(BOOL bypass) {
    if (!UpdateData(TRUE))
        return FALSE;
    CPrintOptionPropSheet* sheet = Sheet();
    // With no record or no sheet there is nothing to ask, and the change is accepted.
    if (!m_record || !sheet)
        return TRUE;
    const char* paperKey = bypass ? "PG_PTYPEB" : "PG_PTYPE";
    const char* weightKey = bypass ? "PG_MTWTB" : "PG_MTWT";
    ddb::CPrintOption shown;
    // The question is asked on a local record filled by StoreIntoRecordCopy; m_record itself is
    // not passed.
    StoreIntoRecordCopy(&shown);
    switch (AskConflict(paperKey, "OUT_BOTH", shown)) {
    case optionrules::kConflictRefused: {
        const int typeId = bypass ? IDC_PAPERSET_BYPASS_TYPE : IDC_PAPERSET_TYPE;
        SetPendingFocusId(typeId);
        // The remembered type position is shown again, and FALSE tells the caller that the change
        // was refused.
        SetBoundNumber(typeId, bypass ? m_nPrevBypassPaperType : m_nPrevPaperType);
        UpdateData(FALSE);
        return FALSE;
    }
    default:
        break;
    }
    // The weight is asked only after the type passes; a refusal restores the remembered weight
    // entry.
    switch (AskConflict(weightKey, "OUT_BOTH", shown)) {
    case optionrules::kConflictRefused: {
        const int weightId = bypass ? IDC_PAPERSET_BYPASS_WEIGHT : IDC_PAPERSET_WEIGHT;
        SetPendingFocusId(weightId);
        SetBoundNumber(weightId, bypass ? m_nPrevBypassWeight : m_nPrevWeight);
        UpdateData(FALSE);
        return FALSE;
    }
    default:
        return TRUE;
    }
}

void CPropPaperSetting::OnSelChangePaperType() {
    OnPaperTypeChanged(FALSE);
}

void CPropPaperSetting::OnSelChangeBypassPaperType() {
    OnPaperTypeChanged(TRUE);
}

void CPropPaperSetting::OnSelChangeWeight() {
    m_nPrevWeight = BoundNumber(IDC_PAPERSET_WEIGHT);
    // Each weight handler checks only its own tray against duplex.
    CheckPaperDuplexConflict(FALSE);
    RefreshControlStates();
}

void CPropPaperSetting::OnSelChangeBypassWeight() {
    m_nPrevBypassWeight = BoundNumber(IDC_PAPERSET_BYPASS_WEIGHT);
    CheckPaperDuplexConflict(TRUE);
    RefreshControlStates();
}

void CPropPaperSetting::OnClickedApplyToBypass() {
    RefreshControlStates();
}
