/*
 * Lays out the booklet page's options and keeps its preview, subset sheet count and length edits
 * consistent with one another. The constructor binds the check, radio and combo options to their
 * record keys, while margin, shift and count are loaded and stored by hand, lengths in hundredths
 * of a millimetre. The preview picture is looked up in a map filled from a fixed table and keyed
 * by binding side, subsets, finishing row and catalogue printing. The allowed sheets-per-subset
 * range follows the saddle-stitch group's finishing row, so the count is re-checked whenever
 * finishing, subsets or offset change. Validate runs the length, count, finished-size and base
 * checks in turn, then the finishing conflict check with a refresh callback.
 */
#include "pages/job/PropBooklet.h"

#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "platform/base/numtext.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPages_Booklet.h"
#include "resources/VarnexPages_SaddleStitch.h"
#include "resources/VarnexPictures.h"
#include "sheet/PrintOptionPropSheet.h"

#include <algorithm>
#include <cstdlib>

using namespace varnex;

namespace {

// Upper limits in millimetres used at load; at validation the shift is limited again to half the
// binding margin.
constexpr double kMarginMaxMm = 50.0;
constexpr double kShiftLoadMaxMm = 25.0;
// Maximum characters accepted by the margin and shift edits.
constexpr int kLengthChars = 7;
// Preview placement in client coordinates, used by CreatePreview.
constexpr int kPreviewLeft = 290, kPreviewWidth = 280, kPreviewHeight = 160;
constexpr int kPreviewRightMargin = 8;

// The previews: side (1 right or top, 2 left or bottom), subsets (0 none, 1 any), finishing row
// (0 none, 1 saddle stitch, 2 centre fold), catalogue printing (0, 1) -> picture.
struct PreviewEntry {
    int side, subsets, finishing, catalogue;
    UINT picture;
};
// The table has 24 entries, 2 sides by 2 subset states by 3 finishing rows by 2 catalogue states,
// and each combination appears once.
constexpr PreviewEntry kPreviews[] = {
    {1, 0, 0, 0, 16095}, {1, 0, 0, 1, 16096}, {1, 0, 1, 0, 16097}, {1, 0, 1, 1, 16098}, {1, 0, 2, 0, 16093},
    {1, 0, 2, 1, 16094}, {1, 1, 0, 0, 16101}, {1, 1, 0, 1, 16102}, {1, 1, 1, 0, 16103}, {1, 1, 1, 1, 16104},
    {1, 1, 2, 0, 16099}, {1, 1, 2, 1, 16100}, {2, 0, 0, 0, 16083}, {2, 0, 0, 1, 16084}, {2, 0, 1, 0, 16085},
    {2, 0, 1, 1, 16086}, {2, 0, 2, 0, 16081}, {2, 0, 2, 1, 16082}, {2, 1, 0, 0, 16089}, {2, 1, 0, 1, 16090},
    {2, 1, 1, 0, 16091}, {2, 1, 1, 1, 16092}, {2, 1, 2, 0, 16087}, {2, 1, 2, 1, 16088},
};

// Both template modes get the full 1-30 range whatever the finishing row.
bool IsTemplateMode(int mode) {
    return mode == SheetModeTemplateEdit || mode == SheetModeOneBitTemplate;
}

} // namespace

BEGIN_MESSAGE_MAP(CPropBooklet, CPropLayout)
ON_BN_CLICKED(IDC_BKL_SIDE_RIGHT, &CPropBooklet::OnSideClicked)
ON_BN_CLICKED(IDC_BKL_SIDE_LEFT, &CPropBooklet::OnSideClicked)
ON_BN_CLICKED(IDC_BKL_RIP_PRINTABLE, &CPropBooklet::OnRipPrintableClicked)
ON_BN_CLICKED(IDC_BKL_RIP_PAPER, &CPropBooklet::OnRipPaperClicked)
ON_BN_CLICKED(IDC_BKL_CATALOGUE, &CPropBooklet::OnSideClicked)
ON_CBN_SELCHANGE(IDC_BKL_SUBSETS, &CPropBooklet::OnSubsetsChanged)
ON_BN_CLICKED(IDC_BKL_OFFSET, &CPropBooklet::OnOffsetClicked)
ON_BN_CLICKED(IDC_BKL_TRIM, &CPropBooklet::OnRefreshNeeded)
ON_BN_CLICKED(IDC_BKL_SQUARE, &CPropBooklet::OnRefreshNeeded)
ON_CBN_SELCHANGE(IDC_SADDLE_FINISHING, &CPropBooklet::OnFinishingChanged)
END_MESSAGE_MAP()

CPropBooklet::CPropBooklet() : CPropLayout(IDD_PROP_BOOKLET) {
    RegisterBookletPageResources();
    RegisterControlResources();
    BindOption(IDC_BKL_CATALOGUE, "OUT_BKLC", OptionBindKind::Check);
    // -1 (not specified) lays the pages out on the printable area; any other value outside the two
    // checks neither radio and stores -1.
    BindOption(IDC_BKL_RIP_PRINTABLE, "OUT_BKLE", OptionBindKind::Radio, OutOfList::UnsetAsFirst);
    BindOption(IDC_BKL_REDUCE, "OUT_BKLR", OptionBindKind::Check);
    BindOption(IDC_BKL_SUBSETS, "OUT_BKLS", AllowedValuesSource(BuildAllowedValues_OUT_BKLS, GetValueLabel_OUT_BKLS),
               OutOfList::Unselected);
    // The binding side is stored 1 (right or top) and 2 (left or bottom), -1 as the first; 0 checks neither.
    BindOption(IDC_BKL_SIDE_RIGHT, "OUT_BKLB", OptionBindKind::Radio, OutOfList::Unselected)
        .Convert([](int side) { return (side == -1 ? 1 : side) - 1; }, [](int index) { return index + 1; });
    BindOption(IDC_BKL_OFFSET, "OUT_BKLO", OptionBindKind::Check);
}

// Template modes are tested first, so finishing is ignored there. For example, row 1 enabled
// without the large finisher gives minimum 2, maximum 15, default 15 and 2 characters.
SubsetSheetRange CPropBooklet::RangeFor(int sheetMode, int finishingRow, BOOL finishingEnabled, BOOL largeFinisher) {
    if (IsTemplateMode(sheetMode))
        return {1, 30, 16, 2};
    if (finishingRow == 1 && finishingEnabled)
        return largeFinisher ? SubsetSheetRange{2, 16, 16, 2} : SubsetSheetRange{2, 15, 15, 2};
    if (finishingRow == 2 && finishingEnabled)
        return {1, 5, 5, 1};
    return {1, 30, 16, 2};
}

void CPropBooklet::DoDataExchange(CDataExchange* pDX) {
    CPropLayout::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BKL_MARGIN, m_marginEdit);
    DDX_Text(pDX, IDC_BKL_MARGIN, m_strMargin);
    DDV_MaxChars(pDX, m_strMargin, kLengthChars);
    DDX_Control(pDX, IDC_BKL_SHIFT, m_shiftEdit);
    DDX_Text(pDX, IDC_BKL_SHIFT, m_strShift);
    DDV_MaxChars(pDX, m_strShift, kLengthChars);
    DDX_Control(pDX, IDC_BKL_COUNT, m_countEdit);
    DDX_Text(pDX, IDC_BKL_COUNT, m_strCount);
    // The limit comes from UpdateSubsetSheetRange; it is 1 until the first range is computed.
    DDV_MaxChars(pDX, m_strCount, m_nCountChars);
    DDX_Control(pDX, IDC_BKL_COUNT_SPIN, m_countSpin);
    DDX_Control(pDX, IDC_BKL_CATALOGUE_PICTURE, m_cataloguePicture);
    // The saddle-stitch group exchanges its own controls through the same exchange object.
    m_saddle.DoDataExchange(pDX);
}

BOOL CPropBooklet::OnInitDialog() {
    // The preview window is created before the base initialisation. RegisterPreviewPictures fills
    // the map before the first UpdatePreview. A failed record load returns FALSE and skips the
    // preview.
    CreatePreview();
    CPropLayout::OnInitDialog();
    LoadCataloguePicture();
    RegisterPreviewPictures();
    m_saddle.InitFinishedSizeRange(*this);
    m_saddle.SetIcons(*this);
    if (!InitControlsFromRecord())
        return FALSE;
    UpdatePreview();
    return TRUE;
}

void CPropBooklet::FillChoiceLists() {
    m_saddle.FillFinishingCombo(*this);
    m_saddle.FillSquareFoldStrengthCombo(*this);
}

BOOL CPropBooklet::OnSetActive() {
    // Member values are pushed to the controls before their states are refreshed; if this fails,
    // the page does not activate.
    if (!UpdateData(FALSE))
        return FALSE;
    RefreshControlStates();
    return CPropLayout::OnSetActive();
}

// ---- lists and pictures ----

void CPropBooklet::LoadCataloguePicture() {
    // Templates without the catalogue picture control skip loading it.
    if (!m_cataloguePicture.m_hWnd)
        return;
    m_cataloguePicture.LoadPng(IDP_BOOKLET_CATALOGUE);
    m_cataloguePicture.ShowWindow(SW_SHOW);
    m_cataloguePicture.SizeToContent();
}

void CPropBooklet::CreatePreview() {
    CRect anchor;
    if (CWnd* label = GetDlgItem(IDC_BKL_SIDE_LABEL)) {
        label->GetWindowRect(&anchor);
        ScreenToClient(&anchor);
    }
    // The preview stands at the right of the page; a page narrower than its place moves it left so
    // that it is seen whole.
    CRect client;
    GetClientRect(&client);
    // The left edge is clamped so the preview fits inside the client area. A 500-wide client gives
    // min(290, 212) = 212; a 200-wide client gives -88, clamped to 0.
    const int left = std::max(0, std::min(kPreviewLeft, int(client.Width()) - kPreviewWidth - kPreviewRightMargin));
    m_preview.SetColorBoxVisible(FALSE);
    // The preview's top edge is aligned with the binding-side label's top.
    if (m_preview.CreateAt(anchor.top, left, kPreviewWidth, kPreviewHeight, this, IDD_USER_PREVIEW))
        m_preview.SetDlgCtrlID(IDC_BKL_PREVIEW);
}

std::string CPropBooklet::MakePreviewKey(int side, int subsets, int finishingRow, int catalogue) {
    CString key;
    // The four values are concatenated as decimal digits, so side 2, subsets 1, finishing 0,
    // catalogue 1 gives "2101". Keys stay distinct only while every value is a single digit, which
    // holds for every table entry.
    key.Format("%d%d%d%d", side, subsets, finishingRow, catalogue);
    return key.str();
}

void CPropBooklet::AddPreviewPicture(int side, int subsets, int finishingRow, int catalogue, int pictureId) {
    m_pictures[MakePreviewKey(side, subsets, finishingRow, catalogue)] = pictureId;
}

int CPropBooklet::FindPreviewPicture(int side, int subsets, int finishingRow, int catalogue) const {
    const auto found = m_pictures.find(MakePreviewKey(side, subsets, finishingRow, catalogue));
    return found == m_pictures.end() ? -1 : found->second;
}

void CPropBooklet::RegisterPreviewPictures() {
    for (const PreviewEntry& e : kPreviews)
        AddPreviewPicture(e.side, e.subsets, e.finishing, e.catalogue, int(e.picture));
}

void CPropBooklet::UpdatePreview() {
    if (!m_preview.m_hWnd || !UpdateData(TRUE))
        return;
    const int subsets = BoundNumber(IDC_BKL_SUBSETS);
    // The side radio's index 0 or 1 becomes side 1 or 2. A subsets value above 1 collapses to 1,
    // and values of 1 or less pass unchanged.
    const int picture = FindPreviewPicture(BoundNumber(IDC_BKL_SIDE_RIGHT) + 1, subsets <= 1 ? subsets : 1,
                                           m_saddle.m_nFinishing, BoundNumber(IDC_BKL_CATALOGUE));
    m_preview.ClearLayers();
    // The sheet panel is layered first and the combination's picture is drawn over it.
    m_preview.AddLayer(IDP_SHEET_PANEL, 0, 0);
    m_preview.AddLayer(picture, 0, 0);
    m_preview.LoadLayers();
}

// ---- load and store ----

void CPropBooklet::LoadControlsFromRecord() {
    CPropLayout::LoadControlsFromRecord();
    if (!m_record)
        return;
    // The spin starts at 1-30; LoadSubsetSheetCount then narrows it to the finishing row's range.
    if (m_countSpin.m_hWnd)
        m_countSpin.SetRange32(1, 30);
    LoadBindingMargins();
    // The saddle group loads before the count, because the count's range reads the group's
    // finishing row.
    m_saddle.Load(*m_record, *this);
    LoadSubsetSheetCount();
}

void CPropBooklet::SetMarginBounds(CPrintOptFloatEdit& edit, int rangeId, double minimumMm, double maximumMm) {
    SetRangeText(GetDlgItem(rangeId), minimumMm, maximumMm, 1);
    // The bounds are rounded to the display precision, while the value-at bounds keep the exact
    // conversions.
    edit.m_dMin = RoundToUnitPrecision(ConvertFromMillimetres(minimumMm));
    edit.m_dMax = RoundToUnitPrecision(ConvertFromMillimetres(maximumMm));
    edit.m_dValueAtMin = ConvertFromMillimetres(minimumMm);
    edit.m_dValueAtMax = ConvertFromMillimetres(maximumMm);
}

double CPropBooklet::LoadedLength(const CPrintOptFloatEdit& edit, const char* key) const {
    // A stored 1250 is read as 12.5 mm and then converted to the display unit; a result outside
    // the edit's bounds loads as 0.
    const double shown = RoundToUnitPrecision(ConvertFromMillimetres(GetOptionInt(m_record, key) / 100.0));
    return shown < edit.m_dMin || shown > edit.m_dMax ? 0 : shown;
}

void CPropBooklet::LoadBindingMargins() {
    SetMarginBounds(m_marginEdit, IDC_BKL_MARGIN_RANGE, 0, kMarginMaxMm);
    m_dMargin = LoadedLength(m_marginEdit, "OUT_BKLW");
    FormatLengthText(m_strMargin, m_dMargin, 0);
    SetMarginBounds(m_shiftEdit, IDC_BKL_SHIFT_RANGE, 0, kShiftLoadMaxMm);
    m_dShift = LoadedLength(m_shiftEdit, "OUT_BKLM");
    FormatLengthText(m_strShift, m_dShift, 0);
}

void CPropBooklet::LoadSubsetSheetCount() {
    const int stored = GetOptionInt(m_record, "OUT_BKLN");
    // A stored count outside 1-30, such as 0 or 31, loads as 16 before the finishing range is
    // applied.
    m_nCount = stored < 1 || stored > 30 ? 16 : stored;
    m_strCount.Format("%d", m_nCount);
    // The range label's original text is kept once as a format string and later filled with the
    // minimum and maximum.
    if (m_strCountRangeTemplate.IsEmpty())
        if (CWnd* range = GetDlgItem(IDC_BKL_COUNT_RANGE))
            range->GetWindowText(m_strCountRangeTemplate);
    UpdateSubsetSheetRange();
}

void CPropBooklet::UpdateSubsetSheetRange() {
    CPrintOptionPropSheet* sheet = Sheet();
    const int row = m_saddle.m_nFinishing;
    const BOOL enabled = m_saddle.m_finishingCombo.m_hWnd && m_saddle.m_finishingCombo.IsWindowEnabled();
    // The large-finisher option is queried only for row 1; other rows and a missing sheet pass
    // TRUE.
    const BOOL largeFinisher = row == 1 && sheet ? sheet->QueryInstalledOption("CHFinisher") : TRUE;
    const SubsetSheetRange range = RangeFor(SheetMode(), row, enabled, largeFinisher);
    m_nCountMin = range.minimum;
    m_nCountMax = range.maximum;
    m_nCountDefault = range.defaultCount;
    m_nCountChars = range.maxChars;
    if (!m_strCountRangeTemplate.IsEmpty())
        if (CWnd* text = GetDlgItem(IDC_BKL_COUNT_RANGE)) {
            CString filled;
            filled.Format(m_strCountRangeTemplate, m_nCountMin, m_nCountMax);
            text->SetWindowText(filled);
        }
    if (m_countSpin.m_hWnd)
        m_countSpin.SetRange32(m_nCountMin, m_nCountMax);
    // The edit's current text is re-read. A count outside the new range is replaced by that
    // range's default and shown; only an in-range count sets the edit's character limit.
    m_nCount = std::atoi(m_strCount);
    if (m_nCount < m_nCountMin || m_nCount > m_nCountMax) {
        m_nCount = m_nCountDefault;
        m_strCount.Format("%d", m_nCount);
        if (m_hWnd)
            UpdateData(FALSE);
    } else if (m_countEdit.m_hWnd) {
        m_countEdit.SetLimitText(UINT(m_nCountChars));
    }
}

void CPropBooklet::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (!record || !UpdateData(TRUE))
        return;
    // The display value goes to millimetres, is multiplied by 100 and rounded half away from zero,
    // so 12.345 mm is stored as 1235.
    SetOptionInt(record, "OUT_BKLW", int(RoundHalfAway(ConvertToMillimetres(m_dMargin) * 100)));
    SetOptionInt(record, "OUT_BKLM", int(RoundHalfAway(ConvertToMillimetres(m_dShift) * 100)));
    m_nCount = std::atoi(m_strCount);
    // The count is stored as typed; the range check happens in Validate.
    SetOptionInt(record, "OUT_BKLN", m_nCount);
    m_saddle.Store(record, *this);
    // The base page's options are stored after this page's own.
    CPropLayout::StoreControlsToRecord(record);
}

// ---- states ----

void CPropBooklet::RefreshPageStates() {
    UpdateSubsetSheetRange();
    UpdatePreview();
}

void CPropBooklet::RestoreDefaults() {
    CPropLayout::RestoreDefaults();
    UpdatePreview();
}

void CPropBooklet::LoadControlData() {
    CPropLayout::LoadControlData();
    UpdatePreview();
}

// ---- checks ----

BOOL CPropBooklet::Validate() {
    // The checks run in order and stop at the first failure, which has already shown its own
    // message.
    if (!ValidateBindingMargins() || !ValidateSubsetSheetCount() || !m_saddle.ValidateFinishedSize(*this) ||
        !CPropLayout::Validate())
        return FALSE;
    const auto refresh = [this] {
        RefreshControlStates();
        UpdatePreview();
    };
    // The same refresh is passed to the conflict check. When the check does not pass, the page is
    // refreshed and OK is refused.
    if (m_saddle.CheckFinishingConflicts(*this, refresh))
        return TRUE;
    refresh();
    return FALSE;
}

BOOL CPropBooklet::ValidateBindingMargins() {
    if (!UpdateData(TRUE))
        return FALSE;
    // The parsed text stands for a disabled edit; an enabled edit's own value replaces it below.
    m_dMargin = hv::ParseDouble(m_strMargin);
    m_dShift = hv::ParseDouble(m_strShift);
    const auto refuse = [this](CPrintOptFloatEdit& edit, int id, UINT message, double first, double second) {
        CString text;
        FormatRangeText(text, message, first, second);
        ::AfxMessageBox(text, MB_OK | MB_ICONSTOP);
        SetPendingFocusId(id);
        edit.SetFocus();
        return FALSE;
    };
    // A disabled margin edit is not range-checked.
    if (m_marginEdit.IsWindowEnabled()) {
        if (m_marginEdit.HasInvalidValue() || m_strMargin.IsEmpty())
            return refuse(m_marginEdit, IDC_BKL_MARGIN, IDS_BKL_MARGIN_RANGE, 0, kMarginMaxMm);
        m_dMargin = m_marginEdit.GetValue();
    }
    if (!m_shiftEdit.IsWindowEnabled())
        return TRUE;
    // The shift is at most half the binding margin.
    const double largest = m_dMargin * 0.5;
    m_shiftEdit.m_dMin = ConvertFromMillimetres(0);
    m_shiftEdit.m_dMax = RoundToUnitPrecision(largest);
    m_shiftEdit.m_dValueAtMin = ConvertFromMillimetres(0);
    m_shiftEdit.m_dValueAtMax = largest;
    if (!m_strShift.IsEmpty() && !m_shiftEdit.HasInvalidValue()) {
        m_dShift = m_shiftEdit.GetValue();
        return TRUE;
    }
    const double bound = ConvertToMillimetres(RoundToUnitPrecision(largest));
    return refuse(m_shiftEdit, IDC_BKL_SHIFT, largest != 0 ? IDS_BKL_SHIFT_RANGE : IDS_BKL_SHIFT_ZERO, 0, bound);
}

BOOL CPropBooklet::ValidateSubsetSheetCount() {
    if (!UpdateData(TRUE))
        return FALSE;
    m_nCount = std::atoi(m_strCount);
    // A disabled count edit accepts any count.
    if (!m_countEdit.IsWindowEnabled() || (m_nCount >= m_nCountMin && m_nCount <= m_nCountMax))
        return TRUE;
    CString format, text;
    format.LoadString(IDS_BKL_COUNT_RANGE);
    text.Format(format, m_nCountMin, m_nCountMax);
    ::AfxMessageBox(text, MB_OK | MB_ICONSTOP);
    SetPendingFocusId(IDC_BKL_COUNT);
    m_countEdit.SetFocus();
    return FALSE;
}

// ---- notifications ----

void CPropBooklet::OnSideClicked() {
    UpdatePreview();
}

void CPropBooklet::OnRipPrintableClicked() {
    // The two radios share one bound option: printable area is index 0 and paper is index 1.
    SetBoundNumber(IDC_BKL_RIP_PRINTABLE, 0);
}

void CPropBooklet::OnRipPaperClicked() {
    SetBoundNumber(IDC_BKL_RIP_PRINTABLE, 1);
}

void CPropBooklet::OnSubsetsChanged() {
    if (!UpdateData(TRUE))
        return;
    RefreshControlStates();
    UpdateSubsetSheetRange();
    const int row = m_saddle.m_nFinishing;
    // With saddle stitch or centre fold and offset unchecked, the offset box is disabled after the
    // refresh, overriding the state that refresh set.
    if ((row == 1 || row == 2) && BoundNumber(IDC_BKL_OFFSET) == 0)
        if (CWnd* offset = GetDlgItem(IDC_BKL_OFFSET))
            offset->EnableWindow(FALSE);
    UpdatePreview();
}

void CPropBooklet::OnOffsetClicked() {
    if (!UpdateData(TRUE))
        return;
    RefreshControlStates();
    UpdateSubsetSheetRange();
}

void CPropBooklet::OnRefreshNeeded() {
    RefreshControlStates();
}

void CPropBooklet::OnFinishingChanged() {
    // The refresh runs inside the conflict check when it is called and again afterwards whatever
    // the check's result.
    m_saddle.CheckFinishingConflicts(*this, [this] {
        RefreshControlStates();
        UpdatePreview();
    });
    RefreshControlStates();
    UpdatePreview();
}
