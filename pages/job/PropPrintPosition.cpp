/*
 * Binds the print position page: an adjust check box, a reference list, and eight number edits for
 * the front and back shifts and magnifications. The eight values are kept in m_values, and their
 * texts in m_texts. Loading reads each option as an integer, shifts in hundredths of a millimetre
 * and magnifications in tenths of a percent, and any value out of range becomes 0. Validate reads
 * the edits back into m_values. StoreControlsToRecord writes m_values, shifts through len::Stored
 * and magnifications times ten, rounded. The chosen reference decides which pictures are shown.
 */
#include "pages/job/PropPrintPosition.h"

#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "pages/job/LayoutLengths.h"
#include "platform/base/numtext.h"
#include "resources/VarnexPages_PrintPosition.h"

#include <algorithm>

using namespace varnex;
namespace len = layoutlengths;

namespace {

// Shifts lie between -244 and 244 mm, magnifications between -10.0 and 10.0 %.
constexpr double kShiftLimitMm = 244.0;
constexpr double kScaleLimit = 10.0;
// Seven characters fit texts such as "-244.00" or "-10.0".
constexpr int kTextLimit = 7;
// This reference code shows the paper pictures; it is also the fallback when the reference list is
// empty.
constexpr int kPaperBased = 1;

} // namespace

// The table is indexed by Field, with the four shifts first and then the four scales, and
// StoreControlsToRecord's two loops rely on that order. Scales have no range label, shown as 0.
const CPropPrintPosition::FieldInfo CPropPrintPosition::kFields[kFieldCount] = {
    {IDC_PRINTPOS_FRONT_X, IDC_PRINTPOS_FRONT_X_RANGE, "OUT_PPSW"},
    {IDC_PRINTPOS_FRONT_Y, IDC_PRINTPOS_FRONT_Y_RANGE, "OUT_PPSL"},
    {IDC_PRINTPOS_BACK_X, IDC_PRINTPOS_BACK_X_RANGE, "OUT_PPRW"},
    {IDC_PRINTPOS_BACK_Y, IDC_PRINTPOS_BACK_Y_RANGE, "OUT_PPRL"},
    {IDC_PRINTPOS_FRONT_X_SCALE, 0, "OUT_PPSWM"},
    {IDC_PRINTPOS_FRONT_Y_SCALE, 0, "OUT_PPSLM"},
    {IDC_PRINTPOS_BACK_X_SCALE, 0, "OUT_PPRWM"},
    {IDC_PRINTPOS_BACK_Y_SCALE, 0, "OUT_PPRLM"},
};

BEGIN_MESSAGE_MAP(CPropPrintPosition, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_PRINTPOS_ADJUST, &CPropPrintPosition::OnAdjustClicked)
ON_CBN_SELCHANGE(IDC_PRINTPOS_BASE, &CPropPrintPosition::OnBaseChanged)
END_MESSAGE_MAP()

CPropPrintPosition::CPropPrintPosition() : CPrintOptionPropPage(IDD_PROP_PRINT_POSITION) {
    RegisterPrintPositionPageResources();
    BindOption(IDC_PRINTPOS_ADJUST, "OUT_PRPS", OptionBindKind::Check);
    // A reference the list lacks shows (and stores) the first, the paper.
    BindOption(IDC_PRINTPOS_BASE, "OUT_PRPSB", m_baseCodes, OutOfList::First);
    ReadControlsBeforeRefresh();
}

void CPropPrintPosition::DoDataExchange(CDataExchange* pDX) {
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PRINTPOS_ADJUST, m_adjustCheck);
    // Each edit is attached as a control and also exchanged as text, and DDV caps that text at 7
    // characters.
    for (int i = 0; i < kFieldCount; ++i) {
        DDX_Control(pDX, kFields[i].editId, m_edits[i]);
        DDX_Text(pDX, kFields[i].editId, m_texts[i]);
        DDV_MaxChars(pDX, m_texts[i], kTextLimit);
    }
    DDX_Control(pDX, IDC_PRINTPOS_BASE, m_baseCombo);
    DDX_Control(pDX, IDC_PRINTPOS_PAPER_PICTURE, m_paperPicture);
    DDX_Control(pDX, IDC_PRINTPOS_PAGE_PICTURE, m_pagePicture);
    DDX_Control(pDX, IDC_PRINTPOS_EXIT_ARROW, m_exitArrow);
    DDX_Control(pDX, IDC_PRINTPOS_EXIT_CAPTION, m_exitCaption);
}

BOOL CPropPrintPosition::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    LoadImages();
    return InitControlsFromRecord();
}

void CPropPrintPosition::FillChoiceLists() {
    FillBaseCombo();
}

void CPropPrintPosition::LoadControlsFromRecord() {
    // The bound check box and reference list first; the base reads them.
    CPrintOptionPropPage::LoadControlsFromRecord();
    LoadAdjustValues();
}

void CPropPrintPosition::LoadAdjustValues() {
    LoadFrontShiftX();
    LoadFrontShiftY();
    LoadBackShiftX();
    LoadBackShiftY();
    LoadFrontScaleX();
    LoadFrontScaleY();
    LoadBackScaleX();
    LoadBackScaleY();
}

// Both ends are inclusive; with limits of ±244, for example, 244.01 gives the fallback.
double CPropPrintPosition::ValueOrDefaultInRange(double value, double low, double high, double fallback) {
    return value >= low && value <= high ? value : fallback;
}

void CPropPrintPosition::LoadShift(Field field, double lowMm, double highMm) {
    SetRangeText(GetDlgItem(kFields[field].rangeLabelId), lowMm, highMm, 1);
    CPrintOptFloatEdit& edit = m_edits[field];
    len::SetBounds(*this, edit, lowMm, highMm);
    edit.m_bAllowNegative = 1;
    // A stored 1250 reads as 12.5 mm, while -30000 reads as -300 mm, which is outside ±244 and
    // loads as 0.
    const double mm = ValueOrDefaultInRange(GetOptionInt(m_record, kFields[field].key) / 100.0, lowMm, highMm, 0);
    // The value is converted from millimetres, and the text is formatted from the converted value.
    m_values[field] = ConvertFromMillimetres(mm);
    m_texts[field] = len::Text(*this, m_values[field]);
}

void CPropPrintPosition::LoadScale(Field field) {
    CPrintOptFloatEdit& edit = m_edits[field];
    // The minimum and the value at the minimum are both -10.0; the maximum and the value at the
    // maximum are both 10.0.
    edit.m_dMin = edit.m_dValueAtMin = -kScaleLimit;
    edit.m_dMax = edit.m_dValueAtMax = kScaleLimit;
    edit.m_bAllowNegative = 1;
    // Tenths of a percent: 25 loads as 2.5, while 150 would be 15.0, which is out of range and
    // loads as 0.
    m_values[field] =
        ValueOrDefaultInRange(GetOptionInt(m_record, kFields[field].key) / 10.0, -kScaleLimit, kScaleLimit, 0);
    m_texts[field].Format("%.1f", m_values[field]);
}

void CPropPrintPosition::LoadFrontShiftX() {
    LoadShift(kFrontShiftX, -kShiftLimitMm, kShiftLimitMm);
}
void CPropPrintPosition::LoadFrontShiftY() {
    LoadShift(kFrontShiftY, -kShiftLimitMm, kShiftLimitMm);
}
void CPropPrintPosition::LoadBackShiftX() {
    LoadShift(kBackShiftX, -kShiftLimitMm, kShiftLimitMm);
}
void CPropPrintPosition::LoadBackShiftY() {
    LoadShift(kBackShiftY, -kShiftLimitMm, kShiftLimitMm);
}
void CPropPrintPosition::LoadFrontScaleX() {
    LoadScale(kFrontScaleX);
}
void CPropPrintPosition::LoadFrontScaleY() {
    LoadScale(kFrontScaleY);
}
void CPropPrintPosition::LoadBackScaleX() {
    LoadScale(kBackScaleX);
}
void CPropPrintPosition::LoadBackScaleY() {
    LoadScale(kBackScaleY);
}

void CPropPrintPosition::FillBaseCombo() {
    m_baseCodes.clear();
    BuildAllowedValues_OUT_PRPSB(m_baseCodes, GetCurrentModelType(), 0);
    CStringList texts;
    for (int code : m_baseCodes)
        texts.AddTail(GetValueLabel_OUT_PRPSB(code, GetCurrentModelType()));
    FillComboFromList(IDC_PRINTPOS_BASE, texts);
}

int CPropPrintPosition::BaseValueFromIndex(int index) const {
    // A position outside the list, such as -1 for no selection, gives the first code, or
    // kPaperBased when the list is empty.
    if (index < 0 || index >= int(m_baseCodes.size()))
        return m_baseCodes.empty() ? kPaperBased : m_baseCodes.front();
    return m_baseCodes[std::size_t(index)];
}

int CPropPrintPosition::BaseIndexFromValue(int value) const {
    const auto found = std::find(m_baseCodes.begin(), m_baseCodes.end(), value);
    // A value that is not in the list gives position 0.
    return found == m_baseCodes.end() ? 0 : int(found - m_baseCodes.begin());
}

BOOL CPropPrintPosition::CheckShift(Field field, UINT messageId, double lowMm, double highMm) {
    CPrintOptFloatEdit& edit = m_edits[field];
    // The text is parsed before the enabled test, so a disabled edit's text also becomes the
    // stored value.
    m_values[field] = hv::ParseDouble(m_texts[field]);
    if (!edit.m_hWnd || !edit.IsWindowEnabled())
        return TRUE;
    // An accepted shift takes the edit's own value in place of the parsed text.
    if (!edit.HasInvalidValue() && !m_texts[field].IsEmpty()) {
        m_values[field] = edit.GetValue();
        return TRUE;
    }
    CString message;
    FormatRangeText(message, messageId, lowMm, highMm);
    ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    SetPendingFocusId(kFields[field].editId);
    edit.SetFocus();
    return FALSE;
}

BOOL CPropPrintPosition::CheckScale(Field field, UINT messageId) {
    CPrintOptFloatEdit& edit = m_edits[field];
    m_values[field] = hv::ParseDouble(m_texts[field]);
    if (!edit.m_hWnd || !edit.IsWindowEnabled())
        return TRUE;
    // An accepted scale keeps the value parsed from its text.
    if (!edit.HasInvalidValue() && !m_texts[field].IsEmpty())
        return TRUE;
    CString format, message;
    format.LoadString(messageId);
    // The message shows the edit's limits, -10.0 and 10.0 as loaded.
    message.Format(format, edit.m_dMin, edit.m_dMax);
    ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    SetPendingFocusId(kFields[field].editId);
    edit.SetFocus();
    return FALSE;
}

BOOL CPropPrintPosition::CheckFrontShiftX() {
    return CheckShift(kFrontShiftX, IDS_PRINTPOS_X_RANGE, -kShiftLimitMm, kShiftLimitMm);
}
BOOL CPropPrintPosition::CheckFrontShiftY() {
    return CheckShift(kFrontShiftY, IDS_PRINTPOS_Y_RANGE, -kShiftLimitMm, kShiftLimitMm);
}
BOOL CPropPrintPosition::CheckBackShiftX() {
    return CheckShift(kBackShiftX, IDS_PRINTPOS_X_RANGE, -kShiftLimitMm, kShiftLimitMm);
}
BOOL CPropPrintPosition::CheckBackShiftY() {
    return CheckShift(kBackShiftY, IDS_PRINTPOS_Y_RANGE, -kShiftLimitMm, kShiftLimitMm);
}
BOOL CPropPrintPosition::CheckFrontScaleX() {
    return CheckScale(kFrontScaleX, IDS_PRINTPOS_X_SCALE_RANGE);
}
BOOL CPropPrintPosition::CheckFrontScaleY() {
    return CheckScale(kFrontScaleY, IDS_PRINTPOS_Y_SCALE_RANGE);
}
BOOL CPropPrintPosition::CheckBackScaleX() {
    return CheckScale(kBackScaleX, IDS_PRINTPOS_X_SCALE_RANGE);
}
BOOL CPropPrintPosition::CheckBackScaleY() {
    return CheckScale(kBackScaleY, IDS_PRINTPOS_Y_SCALE_RANGE);
}

BOOL CPropPrintPosition::Validate() {
    if (!UpdateData(TRUE))
        return FALSE;
    // The front fields are checked first, then the back; the first failing field shows its
    // message, takes the focus and stops the rest.
    return CheckFrontShiftX() && CheckFrontShiftY() && CheckFrontScaleX() && CheckFrontScaleY() && CheckBackShiftX() &&
                   CheckBackShiftY() && CheckBackScaleX() && CheckBackScaleY()
               ? TRUE
               : FALSE;
}

// What the members hold is stored: the values of the last load or check, not the edits' texts.
void CPropPrintPosition::StoreControlsToRecord(ddb::CPrintOption* record) {
    // When the window is open and the exchange fails, nothing is stored, not even the bound
    // options.
    if (!record || (m_hWnd && !UpdateData(TRUE)))
        return;
    CPrintOptionPropPage::StoreControlsToRecord(record);
    for (int i = kFrontShiftX; i <= kBackShiftY; ++i)
        SetOptionInt(record, kFields[i].key, len::Stored(*this, m_values[i]));
    for (int i = kFrontScaleX; i <= kBackScaleY; ++i)
        SetOptionInt(record, kFields[i].key, int(RoundHalfAway(m_values[i] * 10)));
}

void CPropPrintPosition::RefreshPageStates() {
    ShowImagesForBase();
}

void CPropPrintPosition::LoadImages() {
    const std::pair<CPngStatic*, UINT> pictures[] = {{&m_paperPicture, IDB_PRINTPOS_PAPER},
                                                     {&m_pagePicture, IDB_PRINTPOS_PAGE},
                                                     {&m_exitArrow, IDB_PRINTPOS_EXIT_ARROW}};
    for (const auto& [picture, id] : pictures) {
        // A picture whose control was not attached is skipped.
        if (!picture->m_hWnd)
            continue;
        picture->LoadPng(id);
        picture->ShowWindow(SW_SHOW);
        picture->SizeToContent();
    }
}

void CPropPrintPosition::ShowImagesForBase() {
    // The paper reference shows the paper picture, the exit arrow and the caption; any other code
    // shows only the page picture.
    const bool paper = BaseValueFromIndex(BoundNumber(IDC_PRINTPOS_BASE)) == kPaperBased;
    const std::pair<CWnd*, bool> shown[] = {
        {&m_paperPicture, paper}, {&m_exitArrow, paper}, {&m_exitCaption, paper}, {&m_pagePicture, !paper}};
    for (const auto& [window, visible] : shown)
        if (window->m_hWnd)
            window->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

void CPropPrintPosition::OnAdjustClicked() {
    RefreshControlStates();
}

void CPropPrintPosition::OnBaseChanged() {
    // Reads the new selection into the bound number before the pictures are chosen.
    UpdateData(TRUE);
    ShowImagesForBase();
}
