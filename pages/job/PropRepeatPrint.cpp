/*
 * Runs the repeat print page on top of the layout page. The constructor pairs six length edits
 * with their record keys and binds the switches, the area radio and the output size combo. Loading
 * reads the custom output size within the model's limits, and the start origin and the gaps within
 * 0 to 244 mm. Each option change, and each edit losing focus, recomputes the count text. That
 * computation reads the image size from the record or the job header, turns the shown lengths into
 * tenths of a millimetre and hands them to CalcRepeatLayout. Validate checks the three pairs, then
 * the base page; storing writes the six lengths before the base stores the bound options.
 */
#include "pages/job/PropRepeatPrint.h"

#include "optionmodel/JobRecordFields.h"
#include "optionmodel/PaperSizes.h"
#include "optionmodel/PersistentJob.h"
#include "optionmodel/PersistentOption.h"
#include "optionvalues/PaperSizeLists.h"
#include "optionvalues/SizeTexts.h"
#include "pages/job/LayoutLengths.h"
#include "resources/VarnexPages_Layout.h"
#include "resources/VarnexPages_RepeatPrint.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;
namespace len = layoutlengths;

namespace {

// The start origin and the gaps lie between 0 and 244 mm.
constexpr double kGridMaximumMm = 244.0;
// The width and length that stand in for a stored custom size outside the model's limits, handed
// to len::ShownOrFallback in LoadCustomOutputSize.
constexpr double kFallbackWidthMm = 297.0;
constexpr double kFallbackLengthMm = 420.0;
// Each of the six length edits accepts at most seven characters; the limit is applied in
// OnInitDialog.
constexpr int kLengthTextLimit = 7;

} // namespace

// The size combo and the two switches change other controls' states, so they refresh those states
// before recounting; the edits and the other choices only recount.
BEGIN_MESSAGE_MAP(CPropRepeatPrint, CPropLayout)
ON_CBN_SELCHANGE(IDC_REPEAT_SIZE, &CPropRepeatPrint::OnRepeatOptionChanged)
ON_BN_CLICKED(IDC_REPEAT_ROTATE_180, &CPropRepeatPrint::OnRepeatOptionChanged)
ON_BN_CLICKED(IDC_REPEAT_EVEN_MARGINS, &CPropRepeatPrint::OnRepeatOptionChanged)
ON_EN_KILLFOCUS(IDC_REPEAT_CUSTOM_X, &CPropRepeatPrint::OnRepeatValueChanged)
ON_EN_KILLFOCUS(IDC_REPEAT_CUSTOM_Y, &CPropRepeatPrint::OnRepeatValueChanged)
ON_EN_KILLFOCUS(IDC_REPEAT_ORIGIN_X, &CPropRepeatPrint::OnRepeatValueChanged)
ON_EN_KILLFOCUS(IDC_REPEAT_ORIGIN_Y, &CPropRepeatPrint::OnRepeatValueChanged)
ON_EN_KILLFOCUS(IDC_REPEAT_MARGIN_X, &CPropRepeatPrint::OnRepeatValueChanged)
ON_EN_KILLFOCUS(IDC_REPEAT_MARGIN_Y, &CPropRepeatPrint::OnRepeatValueChanged)
ON_BN_CLICKED(IDC_REPEAT_AREA_PRINTABLE, &CPropRepeatPrint::OnRepeatValueChanged)
ON_BN_CLICKED(IDC_REPEAT_AREA_PAPER, &CPropRepeatPrint::OnRepeatValueChanged)
ON_BN_CLICKED(IDC_REPEAT_ALLOW_ROTATION, &CPropRepeatPrint::OnRepeatValueChanged)
END_MESSAGE_MAP()

CPropRepeatPrint::CPropRepeatPrint() : CPropLayout(IDD_PROP_REPEAT_PRINT) {
    RegisterRepeatPrintPageResources();
    // The entries follow the enum order kCustomX to kMarginY, so fields[i] lands in m_lengths[i];
    // reordering either one sends an edit's value to another key.
    const std::pair<int, const char*> fields[kLengthCount] = {
        {IDC_REPEAT_CUSTOM_X, "RPT_OPSX"}, {IDC_REPEAT_CUSTOM_Y, "RPT_OPSY"}, {IDC_REPEAT_ORIGIN_X, "RPT_BPTX"},
        {IDC_REPEAT_ORIGIN_Y, "RPT_BPTY"}, {IDC_REPEAT_MARGIN_X, "RPT_MGNX"}, {IDC_REPEAT_MARGIN_Y, "RPT_MGNY"},
    };
    for (int i = 0; i < kLengthCount; ++i) {
        m_lengths[i].controlId = fields[i].first;
        m_lengths[i].key = fields[i].second;
    }
    BindOption(IDC_REPEAT_ROTATE_180, "RPT_R180", OptionBindKind::Check);
    BindOption(IDC_REPEAT_ALLOW_ROTATION, "RPT_PROT", OptionBindKind::Check);
    BindOption(IDC_REPEAT_EVEN_MARGINS, "RPT_BLNK", OptionBindKind::Check);
    // -1 (not specified) shows the printable area and is stored back as 0.
    BindOption(IDC_REPEAT_AREA_PRINTABLE, "RPT_RIPS", OptionBindKind::Radio, OutOfList::First);
    // The combo turns list entries into codes through m_sizeCodes, which FillOutputSizeCombo
    // fills; a stored code missing from the list selects the first entry.
    BindOption(IDC_REPEAT_SIZE, "RPT_OPSZ", m_sizeCodes, OutOfList::First);
}

void CPropRepeatPrint::DoDataExchange(CDataExchange* pDX) {
    CPropLayout::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPEAT_SIZE, m_sizeCombo);
    // Each edit's text travels through field.text; field.value is kept apart and is set only by
    // loading and validation.
    for (LengthField& field : m_lengths) {
        DDX_Control(pDX, field.controlId, field.edit);
        DDX_Text(pDX, field.controlId, field.text);
    }
    DDX_Text(pDX, IDC_REPEAT_COUNT, m_strCount);
    DDX_Text(pDX, IDC_REPEAT_CUSTOM_X_RANGE, m_strWidthRange);
    DDX_Text(pDX, IDC_REPEAT_CUSTOM_Y_RANGE, m_strLengthRange);
    // This order matches LoadRepeatIcons and ShowRepeatIcons: rotation off, rotation on, margins
    // off, margins on.
    const int iconIds[4] = {IDC_REPEAT_ICON_ROTATE_OFF, IDC_REPEAT_ICON_ROTATE_ON, IDC_REPEAT_ICON_MARGINS_OFF,
                            IDC_REPEAT_ICON_MARGINS_ON};
    for (int i = 0; i < 4; ++i)
        DDX_Control(pDX, iconIds[i], m_icons[i]);
}

BOOL CPropRepeatPrint::OnInitDialog() {
    // The base runs first so the controls exist before limits and unit labels are applied.
    CPropLayout::OnInitDialog();
    for (LengthField& field : m_lengths)
        field.edit.SetLimitText(kLengthTextLimit);
    for (int unitLabel : {IDC_REPEAT_ORIGIN_X_UNIT, IDC_REPEAT_ORIGIN_Y_UNIT, IDC_REPEAT_MARGIN_X_UNIT,
                          IDC_REPEAT_MARGIN_Y_UNIT, IDC_REPEAT_CUSTOM_X_UNIT, IDC_REPEAT_CUSTOM_Y_UNIT})
        ApplyUnitToLabel(GetDlgItem(unitLabel));
    LoadRepeatIcons();
    // When InitControlsFromRecord fails, no count is computed and FALSE is returned.
    if (!InitControlsFromRecord())
        return FALSE;
    // The count comes after loading because CalcRepeatCountText reads the controls back with
    // UpdateData(TRUE).
    UpdateRepeatCount();
    return TRUE;
}

void CPropRepeatPrint::FillChoiceLists() {
    FillOutputSizeCombo();
}

BOOL CPropRepeatPrint::OnSetActive() {
    // The held texts are pushed into the controls first, so the count computed after the base
    // activation reads current values.
    if (!UpdateData(FALSE))
        return FALSE;
    RefreshControlStates();
    const BOOL answer = CPropLayout::OnSetActive();
    UpdateRepeatCount();
    return answer;
}

void CPropRepeatPrint::LoadControlsFromRecord() {
    CPropLayout::LoadControlsFromRecord();
    LoadCustomOutputSize();
    LoadStartOrigin();
    LoadRepeatMargins();
}

void CPropRepeatPrint::FillOutputSizeCombo() {
    // The list is cleared so it is rebuilt from scratch; the combo is passed only once its window
    // exists.
    m_sizeCodes.clear();
    FillPaperSizeCombo(m_sizeCombo.m_hWnd ? &m_sizeCombo : nullptr, m_sizeCodes, GetCurrentModelType(), FALSE, TRUE,
                       FALSE, 0, TRUE, TRUE);
}

void CPropRepeatPrint::LoadCustomOutputSize() {
    SIZE minimum{}, maximum{};
    // The limits come in hundredths of a millimetre and are divided by 100 into millimetres below.
    GetCustomSizeLimitsHundredths(&minimum, &maximum, GetCurrentModelType(), false);
    LengthField& width = m_lengths[kCustomX];
    LengthField& length = m_lengths[kCustomY];
    len::SetBounds(*this, width.edit, minimum.cx / 100.0, maximum.cx / 100.0);
    len::SetBounds(*this, length.edit, minimum.cy / 100.0, maximum.cy / 100.0);
    CString format;
    format.LoadString(IDS_LAYOUT_RANGE);
    // The low end is converted to the sheet's unit and formatted by len::Text. The high end goes
    // through GetLengthLabel with the sheet's unit, or 1 when there is no sheet.
    const auto range = [&](double low, double high) {
        CString text;
        text.Format(format, LPCTSTR(len::Text(*this, ConvertFromMillimetres(low))),
                    LPCTSTR(GetLengthLabel(high, Sheet() ? Sheet()->GetUnit() : 1, 1, 0)));
        return text;
    };
    m_strWidthRange = range(minimum.cx / 100.0, maximum.cx / 100.0);
    m_strLengthRange = range(minimum.cy / 100.0, maximum.cy / 100.0);
    // The bounds must be set before this, since len::ShownOrFallback chooses between the stored
    // value and 297 mm (420 mm for the length) against them.
    width.value = len::ShownOrFallback(*this, width.edit, GetOptionInt(m_record, width.key), kFallbackWidthMm);
    length.value = len::ShownOrFallback(*this, length.edit, GetOptionInt(m_record, length.key), kFallbackLengthMm);
    width.text = len::Text(*this, width.value);
    length.text = len::Text(*this, length.value);
}

// Loads the pair first and first + 1, X then Y. Stored values are hundredths of a millimetre, and
// a value outside 0 to 244 mm becomes 0. For example, 1250 gives 12.5 mm, while 30000 gives 300
// mm, which is out of bounds, so 0.
void CPropRepeatPrint::LoadGridLengths(int first) {
    for (int i = first; i < first + 2; ++i) {
        LengthField& field = m_lengths[i];
        len::SetBounds(*this, field.edit, 0, kGridMaximumMm);
        const double mm = ClampLength(GetOptionInt(m_record, field.key) / 100.0, field.edit.m_dValueAtMin,
                                      field.edit.m_dValueAtMax, 0);
        field.value = ConvertFromMillimetres(mm);
        field.text = len::Text(*this, field.value);
    }
}

void CPropRepeatPrint::LoadStartOrigin() {
    LoadGridLengths(kOriginX);
}

void CPropRepeatPrint::LoadRepeatMargins() {
    LoadGridLengths(kMarginX);
}

// The bounds check runs in the display unit, but the result stays in millimetres, so callers
// convert it themselves.
double CPropRepeatPrint::ClampLength(double millimetres, double minimum, double maximum, double substitute) {
    const double shown = ConvertFromMillimetres(millimetres);
    return shown >= minimum && shown <= maximum ? millimetres : substitute;
}

void CPropRepeatPrint::LoadRepeatIcons() {
    const UINT icons[4] = {IDI_REPEAT_ROTATE_OFF, IDI_REPEAT_ROTATE_ON, IDI_REPEAT_MARGINS_OFF, IDI_REPEAT_MARGINS_ON};
    for (int i = 0; i < 4; ++i)
        SetStaticIcon(&m_icons[i], icons[i], 1);
}

void CPropRepeatPrint::ShowRepeatIcons() {
    // Exactly one icon of each pair is visible. With rotation on, index 1 shows and index 0 hides;
    // icons without a window are skipped.
    const bool rotated = BoundNumber(IDC_REPEAT_ROTATE_180) == 1;
    const bool even = BoundNumber(IDC_REPEAT_EVEN_MARGINS) == 1;
    const std::pair<int, bool> shown[4] = {{0, !rotated}, {1, rotated}, {2, !even}, {3, even}};
    for (const auto& [index, visible] : shown)
        if (m_icons[index].m_hWnd)
            m_icons[index].ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

void CPropRepeatPrint::EnableRotationCheck() {
    CWnd* box = GetDlgItem(IDC_REPEAT_ALLOW_ROTATION);
    if (!box)
        return;
    // The rotation switch is enabled only while a count is shown, and EnableWindow is called only
    // when the state must change.
    const BOOL wanted = m_bCountShown ? TRUE : FALSE;
    if ((box->IsWindowEnabled() ? TRUE : FALSE) != wanted)
        box->EnableWindow(wanted);
}

void CPropRepeatPrint::UpdateRepeatCount() {
    // The count is computed first because EnableRotationCheck reads the m_bCountShown flag it
    // sets.
    CalcRepeatCountText();
    EnableRotationCheck();
}

void CPropRepeatPrint::CalcRepeatCountText() {
    // If the exchange fails, the previous text and flag stay as they were.
    if (!UpdateData(TRUE))
        return;
    m_bCountShown = FALSE;
    m_strCount.Empty();
    CPrintOptionPropSheet* sheet = Sheet();
    ddb::CJobInfo* job = sheet ? sheet->GetJobRecord() : nullptr;
    // Without a job record and an option record, the count stays empty and is not shown.
    if (job && m_record) {
        namespace f = ddb::jobfield;
        int code = GetOptionInt(m_record, "PG_PSIZE");
        DWORD width = 0, length = 0;
        // A positive PG_PSIZE takes the record's custom size. Otherwise the job header's code is
        // used, with its own dimensions when that code is -1 or the sheet builds an option, and
        // with the record's PG_PPSIZE values in every other case. Record sizes are divided by 10
        // here and multiplied back for the text, so 2105 becomes 210 and then 2100.
        if (code > 0) {
            width = DWORD(GetOptionInt(m_record, "PG_CSIZX") / 10);
            length = DWORD(GetOptionInt(m_record, "PG_CSIZY") / 10);
        } else {
            code = job->m_header.Int(f::kOutputSize);
            if (code == -1 || SheetMode() == SheetModeBuildOption) {
                width = DWORD(job->m_header.Int(f::kOutputWidth));
                length = DWORD(job->m_header.Int(f::kOutputLength));
            } else {
                code = GetOptionInt(m_record, "PG_PPSIZE");
                width = DWORD(GetOptionInt(m_record, "PG_PPSIZEX") / 10);
                length = DWORD(GetOptionInt(m_record, "PG_PPSIZEY") / 10);
            }
        }
        const CString sizeText = GetPaperSizeText(code, width * 10, length * 10, sheet->GetUnit(), 0, 0);
        // An empty size text means the image has no known size, and a message saying so replaces
        // the count.
        if (sizeText.IsEmpty()) {
            m_strCount.LoadString(IDS_REPEAT_NO_IMAGE_SIZE);
        } else {
            m_strCount.LoadString(IDS_REPEAT_UNKNOWN);
            // Output codes 0 and -1 leave the count unknown, as does any enabled edit holding an
            // invalid or empty value.
            const int output = ValueFromIndex(m_sizeCodes, BoundNumber(IDC_REPEAT_SIZE));
            bool acceptable = output != 0 && output != -1;
            for (LengthField& field : m_lengths)
                acceptable = acceptable && IsLengthEditAcceptable(field.edit);
            if (acceptable) {
                const bool even = BoundNumber(IDC_REPEAT_EVEN_MARGINS) == 1;
                int tenths[kLengthCount];
                for (int i = 0; i < kLengthCount; ++i) {
                    // With even margins on, the origin and the gaps (every index from kOriginX on)
                    // count as 0. A shown 12.5 in millimetres becomes 125 tenths.
                    const double shown = even && i >= kOriginX ? 0.0 : atof(m_lengths[i].text);
                    tenths[i] = int(ConvertToMillimetres(shown * 10));
                }
                RepeatLayoutInput in;
                in.type = GetCurrentModelType();
                in.imageCode = code;
                in.imageSize = SIZE{LONG(width), LONG(length)};
                in.imageNoMargins = BoundNumber(IDC_REPEAT_AREA_PRINTABLE) == 1;
                in.sheetCode = output;
                in.sheetSize = SIZE{tenths[kCustomX], tenths[kCustomY]};
                in.tryRotation = BoundNumber(IDC_REPEAT_ALLOW_ROTATION) == 1;
                in.leftMargin = tenths[kOriginX];
                in.topMargin = tenths[kOriginY];
                in.gapX = tenths[kMarginX];
                in.gapY = tenths[kMarginY];
                const RepeatLayout layout = CalcRepeatLayout(in);
                CString format;
                // The count is built only when the image size format loads and is non-empty;
                // otherwise the unknown message stays and the flag stays FALSE.
                if (format.LoadString(IDS_REPEAT_IMAGE_SIZE) && !format.IsEmpty()) {
                    CString part;
                    m_strCount.Format(format, LPCTSTR(sizeText));
                    format.LoadString(IDS_REPEAT_COUNT);
                    // The total comes first, then the split. With 3 down and 4 across, the text
                    // shows 12, then 3 and 4.
                    part.Format(format, layout.down * layout.across);
                    m_strCount += part;
                    format.LoadString(IDS_REPEAT_COUNT_SPLIT);
                    part.Format(format, layout.down, layout.across);
                    m_strCount += part;
                    if (layout.rotated) {
                        part.LoadString(IDS_REPEAT_ROTATED);
                        m_strCount += part;
                    }
                    m_bCountShown = TRUE;
                }
            }
        }
    }
    // This runs on every path after a successful read, so an emptied text also reaches the
    // control.
    UpdateData(FALSE);
}

BOOL CPropRepeatPrint::IsLengthEditAcceptable(CPrintOptFloatEdit& edit) {
    // An edit that is missing or disabled never blocks the count.
    if (!edit.m_hWnd || !edit.IsWindowEnabled())
        return TRUE;
    CString text;
    edit.GetWindowText(text);
    return !edit.HasInvalidValue() && !text.IsEmpty() ? TRUE : FALSE;
}

BOOL CPropRepeatPrint::ValidatePair(int first, UINT firstMessage, UINT secondMessage, double minimumMm[2],
                                    double maximumMm[2]) {
    LengthField* pair[2] = {&m_lengths[first], &m_lengths[first + 1]};
    // When either edit of the pair is missing or disabled, the whole pair passes unchecked and
    // both values stay as they were.
    for (LengthField* field : pair)
        if (!field->edit.m_hWnd || !field->edit.IsWindowEnabled())
            return TRUE;
    const UINT messages[2] = {firstMessage, secondMessage};
    for (int i = 0; i < 2; ++i) {
        LengthField& field = *pair[i];
        CString text;
        field.edit.GetWindowText(text);
        // The range message is built from the millimetre bounds. If the second edit is refused,
        // the first one's value has already been taken.
        if (field.edit.HasInvalidValue() || text.IsEmpty()) {
            CString message;
            FormatRangeText(message, messages[i], minimumMm[i], maximumMm[i]);
            ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
            SetPendingFocus(field.controlId);
            field.edit.SetFocus();
            return FALSE;
        }
        field.value = field.edit.GetValue();
    }
    return TRUE;
}

BOOL CPropRepeatPrint::ValidateCustomOutputSize() {
    // The code list is filled here only when it is still empty, as it can be before the combo was
    // filled.
    EnsureSizeCodes(TRUE);
    SIZE minimum{}, maximum{};
    GetCustomSizeLimitsHundredths(&minimum, &maximum, GetCurrentModelType(), false);
    double low[2] = {minimum.cx / 100.0, minimum.cy / 100.0};
    double high[2] = {maximum.cx / 100.0, maximum.cy / 100.0};
    return ValidatePair(kCustomX, IDS_LAYOUT_PAPER_WIDTH, IDS_LAYOUT_PAPER_LENGTH, low, high);
}

BOOL CPropRepeatPrint::ValidateStartOrigin() {
    double low[2] = {0, 0};
    double high[2] = {kGridMaximumMm, kGridMaximumMm};
    return ValidatePair(kOriginX, IDS_REPEAT_ORIGIN_X_RANGE, IDS_REPEAT_ORIGIN_Y_RANGE, low, high);
}

BOOL CPropRepeatPrint::ValidateRepeatMargins() {
    double low[2] = {0, 0};
    double high[2] = {kGridMaximumMm, kGridMaximumMm};
    return ValidatePair(kMarginX, IDS_REPEAT_MARGIN_X_RANGE, IDS_REPEAT_MARGIN_Y_RANGE, low, high);
}

BOOL CPropRepeatPrint::Validate() {
    // The checks short-circuit in this order, so only the first refusal shows a message, and the
    // base page validates last.
    return ValidateCustomOutputSize() && ValidateStartOrigin() && ValidateRepeatMargins() && ValidateRepeatExtra() &&
                   CPropLayout::Validate()
               ? TRUE
               : FALSE;
}

void CPropRepeatPrint::EnsureSizeCodes(BOOL leadingZero) {
    // A list that is already filled is kept, whatever leadingZero asks for.
    if (!m_sizeCodes.empty())
        return;
    ValueList sizes;
    GetAllowedPaperSizes(sizes, leadingZero, 1, 0, GetCurrentModelType(), 0);
    m_sizeCodes.assign(sizes.begin(), sizes.end());
}

void CPropRepeatPrint::StoreControlsToRecord(ddb::CPrintOption* record) {
    // A null record or a failed exchange stores nothing, not even the base page's options.
    if (!record || !UpdateData(TRUE))
        return;
    EnsureSizeCodes(FALSE);
    for (const LengthField& field : m_lengths)
        SetOptionInt(record, field.key, len::Stored(*this, field.value));
    CPropLayout::StoreControlsToRecord(record);
}

void CPropRepeatPrint::RefreshPageStates() {
    ShowRepeatIcons();
    EnableRotationCheck();
}

void CPropRepeatPrint::RefreshFromCapabilitiesIfAny(int modelType, int* out) {
    // A model change can move the custom size limits, so the bounds and range texts are reloaded
    // and pushed before the base refreshes.
    LoadCustomOutputSize();
    if (m_hWnd)
        UpdateData(FALSE);
    CPropLayout::RefreshFromCapabilitiesIfAny(modelType, out);
}

void CPropRepeatPrint::OnRepeatOptionChanged() {
    // Control states are refreshed first so the count reads the switches' current enabled states.
    RefreshControlStates();
    UpdateRepeatCount();
}

void CPropRepeatPrint::OnRepeatValueChanged() {
    UpdateRepeatCount();
}
