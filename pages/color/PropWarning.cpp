/*
 * The warning page switches between two dialog templates according to colour mode and binds its
 * check boxes, edits and lists to record keys. It shows and stores three numbers itself: the total
 * ink limit, the hairline width in thousandths, and the QR threshold. Loading puts corrected
 * values into the edits and sets their length limits and up-down ranges, and storing writes the
 * typed numbers. Validate checks the three fields in order, refusing the first bad one with a
 * message and focus on that field.
 */
#include "pages/color/PropWarning.h"

#include "optionvalues/ChoiceLists.h"
#include "pages/color/ColorPageChoices.h"
#include "platform/base/numtext.h"
#include "resources/VarnexPages_Warning.h"

#include <cmath>

using namespace varnex;
using namespace colorpages;

namespace {

// The ink total's range, 100 to 400, bounds the validation and its spin control; a record value
// outside it is shown as 300.
constexpr int kInkMin = 100;
constexpr int kInkMax = 400;
constexpr int kInkShownWhenOut = 300;
// The QR threshold's range, 0 to 255, bounds the validation and its spin control; a record value
// outside it is shown as 128.
constexpr int kQrMin = 0;
constexpr int kQrMax = 255;
constexpr int kQrShownWhenOut = 128;
// The width edit's own range, used by its invalid-value test and in the refusal message.
constexpr double kWidthMin = 0.0;
constexpr double kWidthMax = 0.999;
// Typing limits: 3 digits for the ink total, 5 characters for a width such as "0.999", and 3
// digits for the QR threshold.
constexpr int kInkChars = 3;
constexpr int kWidthChars = 5;
constexpr int kQrChars = 3;
// The overprint list stores code 0, 1 or 2 by position; only the labels depend on the model type.
const std::vector<int> kOverprintCodes = {0, 1, 2};

} // namespace

BEGIN_MESSAGE_MAP(CPropWarning, CPropMultiModePage)
ON_BN_CLICKED(IDC_WARNING_INK, &CPropWarning::OnSwitchChanged)
ON_BN_CLICKED(IDC_WARNING_QR, &CPropWarning::OnSwitchChanged)
ON_CBN_SELCHANGE(IDC_WARNING_HAIRLINE, &CPropWarning::OnSwitchChanged)
END_MESSAGE_MAP()

CPropWarning::CPropWarning() : CPropMultiModePage(IDD_PROP_WARNING) {
    // Both templates are registered; which one shows is chosen by GetModeIndex each time the page
    // is activated.
    const UINT modes[] = {IDD_PROP_WARNING, IDD_PROP_WARNING_FULL_COLOR};
    SetModeTemplates(modes, 2);
    UseOwnTemplate();
    BindOption(IDC_WARNING_RGB, "OT_RGBIW", OptionBindKind::CheckOnOne);
    BindOption(IDC_WARNING_SPOT, "OT_SPOTW", OptionBindKind::CheckOnOne);
    BindOption(IDC_WARNING_INK, "OT_INKTW", OptionBindKind::CheckOnOne);
    BindOption(IDC_WARNING_INK_TOTAL, "OT_INKTA", OptionBindKind::Text);
    // The hairline mode's index is its value (no selection: -1); before the list is filled the record
    // keeps its value.
    BindOption(IDC_WARNING_HAIRLINE, "OT_HAIRW", PositionsOf([this](std::vector<int>&, CStringList& labels) {
                   BuildChoiceList_OT_HAIRW(&labels, GetCurrentModelType());
               }),
               OutOfList::Unselected)
        .KeepWhenEmpty();
    BindOption(IDC_WARNING_WIDTH, "OT_HRLNW", OptionBindKind::Text);
    BindOption(
        IDC_WARNING_OVERPRINT, "OT_OVPRW",
        [this](std::vector<int>& codes, CStringList& labels) {
            codes = kOverprintCodes;
            BuildChoiceList_OT_OVPRW(&labels, GetCurrentModelType());
        },
        OutOfList::First);
    BindOption(IDC_WARNING_QR, "OT_QRW", OptionBindKind::CheckOnOne);
    BindOption(IDC_WARNING_QR_LEVEL, "OT_QRTHRES", OptionBindKind::Text);
    BindOption(IDC_WARNING_QR_COLOR, "OT_CLQRW", OptionBindKind::CheckOnOne);
    BindOption(IDC_WARNING_QR_COUNT, "OT_QRWC", OptionBindKind::CheckOnOne);
    ReadControlsBeforeRefresh();
}

void CPropWarning::UseOwnTemplate() {
    // Only if IDD_PROP_WARNING loads as a mode template does the page set host window 1 and mark
    // m_ownTemplate; from then on GetModeIndex returns 2.
    if (LoadModeTemplate(IDD_PROP_WARNING)) {
        SetHostWindow(1);
        m_ownTemplate = TRUE;
    }
}

int CPropWarning::GetModeIndex() {
    if (m_ownTemplate)
        return 2;
    const int colorMode = ColorMode();
    // Colour modes 3 and 4 pick template 1 (full colour) and every other mode picks template 0.
    return colorMode == 3 || colorMode == 4 ? 1 : 0;
}

// For example, a record value of 50 or 500 shows as 300, while 250 shows as 250.
int CPropWarning::ShownInkTotal(int value) {
    return value < kInkMin || value > kInkMax ? kInkShownWhenOut : value;
}

// For example, 256 or -1 shows as 128, while 0 shows as 0.
int CPropWarning::ShownQrLevel(int value) {
    return value < kQrMin || value > kQrMax ? kQrShownWhenOut : value;
}

CString CPropWarning::WidthText(int thousandths) {
    CString text;
    // A negative value shows as "0.000"; 250 shows as "0.250".
    text.Format("%.3f", thousandths < 0 ? 0.0 : thousandths / 1000.0);
    return text;
}

// The text shows at most three decimals: the stored thousandths are the number the field shows, not
// one less where the decimal fraction has no exact binary form (0.123 stores 123).
int CPropWarning::StoredWidth(double points) {
    // Example: 0.999 times 1000 may come out just under 999, and adding 1e-6 before truncating
    // keeps it at 999.
    return int(std::trunc(points * 1000.0 + 1e-6));
}

void CPropWarning::DoDataExchange(CDataExchange* pDX) {
    CPropMultiModePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WARNING_INK_TOTAL, m_inkEdit);
    DDX_Control(pDX, IDC_WARNING_WIDTH, m_widthEdit);
    DDX_Control(pDX, IDC_WARNING_QR_LEVEL, m_qrEdit);
}

BOOL CPropWarning::OnInitDialog() {
    CPropMultiModePage::OnInitDialog();
    return InitControlsFromRecord();
}

// The numbers show corrected when out of range.
void CPropWarning::LoadControlsFromRecord() {
    CPropMultiModePage::LoadControlsFromRecord();
    if (!m_record)
        return;
    SetBoundText(IDC_WARNING_INK_TOTAL, ShownInkTotal(RecordNumber(m_record, "OT_INKTA")));
    // The width is not range-corrected here; only a negative value is raised to 0 by WidthText.
    SetBoundText(IDC_WARNING_WIDTH, WidthText(RecordNumber(m_record, "OT_HRLNW")));
    SetBoundText(IDC_WARNING_QR_LEVEL, ShownQrLevel(RecordNumber(m_record, "OT_QRTHRES")));
    LoadEdits();
}

void CPropWarning::LoadEdits() {
    // Without a window nothing is set; the limits and spin ranges are applied by a load made after
    // the window exists.
    if (!m_hWnd)
        return;
    // The edit's minimum, maximum and three decimals are what HasInvalidValue and the width
    // message use in ValidateHairlineWidth.
    m_widthEdit.m_dMin = kWidthMin;
    m_widthEdit.m_dMax = kWidthMax;
    m_widthEdit.m_nMaxDecimals = 3;
    if (m_inkEdit.m_hWnd)
        m_inkEdit.LimitText(kInkChars);
    if (m_widthEdit.m_hWnd)
        m_widthEdit.LimitText(kWidthChars);
    if (m_qrEdit.m_hWnd)
        m_qrEdit.LimitText(kQrChars);
    // Each up-down control sets the number of the edit beside it.
    const struct {
        int spin, buddy, low, high;
    } spins[] = {{IDC_WARNING_INK_SPIN, IDC_WARNING_INK_TOTAL, kInkMin, kInkMax},
                 {IDC_WARNING_QR_SPIN, IDC_WARNING_QR_LEVEL, kQrMin, kQrMax}};
    for (const auto& s : spins) {
        // Each spin is first attached to its edit and then given the same range that validation
        // enforces, low in wParam and high in lParam.
        const HWND spin = ::GetDlgItem(m_hWnd, s.spin);
        ::SendMessage(spin, UDM_SETBUDDY, WPARAM(::GetDlgItem(m_hWnd, s.buddy)), 0);
        ::SendMessage(spin, UDM_SETRANGE32, s.low, s.high);
    }
}

// The fields go in as numbers.
void CPropWarning::StoreControlsToRecord(ddb::CPrintOption* record) {
    CPropMultiModePage::StoreControlsToRecord(record);
    if (!record)
        return;
    // No correction is applied here, unlike on load; empty or non-numeric text stores 0 through
    // atoi.
    SetRecordNumber(record, "OT_INKTA", atoi(BoundText(IDC_WARNING_INK_TOTAL)));
    // The typed text is parsed as a decimal and turned into thousandths, so "0.5" stores 500.
    SetRecordNumber(record, "OT_HRLNW", StoredWidth(hv::ParseDouble(BoundText(IDC_WARNING_WIDTH))));
    SetRecordNumber(record, "OT_QRTHRES", atoi(BoundText(IDC_WARNING_QR_LEVEL)));
}

BOOL CPropWarning::OnSetActive() {
    // The mode is set before the base activation runs, so the page activates with the template for
    // the current colour mode.
    SetCurrentMode(GetModeIndex());
    return CPropMultiModePage::OnSetActive();
}

void CPropWarning::OnSwitchChanged() {
    RefreshControlStates();
}

BOOL CPropWarning::Validate() {
    return ValidateInkTotal() && ValidateHairlineWidth() && ValidateQrLevel();
}

BOOL CPropWarning::RefuseField(int controlId, const CString& message) {
    ::AfxMessageBox(message, MB_ICONSTOP);
    SetPendingFocusId(controlId);
    if (CWnd* field = GetDlgItem(controlId))
        field->SetFocus();
    return FALSE;
}

BOOL CPropWarning::ValidateInkTotal() {
    if (!UpdateData(TRUE))
        return FALSE;
    const CString& text = BoundText(IDC_WARNING_INK_TOTAL);
    const int total = atoi(text);
    // The check passes when the edit is missing or disabled. Otherwise the text must be non-empty
    // and atoi must give 100 to 400; "99" is refused.
    if (!m_inkEdit.m_hWnd || !m_inkEdit.IsWindowEnabled() || (total >= kInkMin && total <= kInkMax && !text.IsEmpty()))
        return TRUE;
    CString format;
    format.LoadString(IDS_WARNING_INK_RANGE);
    CString message;
    message.Format(format, kInkMin, kInkMax);
    return RefuseField(IDC_WARNING_INK_TOTAL, message);
}

BOOL CPropWarning::ValidateHairlineWidth() {
    if (!UpdateData(TRUE))
        return FALSE;
    // The check refuses when the width edit is enabled and either reports an invalid value or is
    // empty.
    if (!m_widthEdit.m_hWnd || !m_widthEdit.IsWindowEnabled() ||
        (!m_widthEdit.HasInvalidValue() && !BoundText(IDC_WARNING_WIDTH).IsEmpty()))
        return TRUE;
    CString format;
    format.LoadString(IDS_WARNING_WIDTH_RANGE);
    CString message;
    // The message shows the edit's own bounds, 0 and 0.999, formatted as doubles.
    message.Format(format, m_widthEdit.m_dMin, m_widthEdit.m_dMax);
    return RefuseField(IDC_WARNING_WIDTH, message);
}

BOOL CPropWarning::ValidateQrLevel() {
    if (!UpdateData(TRUE))
        return FALSE;
    const CString& text = BoundText(IDC_WARNING_QR_LEVEL);
    const int level = atoi(text);
    // 0 is a valid threshold, but empty text is refused even though atoi also gives 0 for it.
    if (!m_qrEdit.m_hWnd || !m_qrEdit.IsWindowEnabled() || (level >= kQrMin && level <= kQrMax && !text.IsEmpty()))
        return TRUE;
    CString format;
    format.LoadString(IDS_WARNING_QR_RANGE);
    CString message;
    message.Format(format, kQrMin, kQrMax);
    return RefuseField(IDC_WARNING_QR_LEVEL, message);
}
