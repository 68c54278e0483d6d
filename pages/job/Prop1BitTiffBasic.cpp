/*
 * Defines the one-bit TIFF basic page on top of the general basic page. The constructor binds job
 * deletion, output face, output tray, offset output and composition to their options; composition
 * is stored with an inverted sense. Initialisation creates a density slider before the page base
 * is set up. Stored density 1..5 maps to slider positions -2..2 around a middle of 3. The output
 * tray list marks entries for stackers or finishers the catalogue reports as not installed.
 * Storing reuses the basic page's store, then always sets collation and writes the density.
 */
#include "pages/job/Prop1BitTiffBasic.h"

#include "optionmodel/OptionValueText.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPages_Basic.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;

namespace {

// Stored density runs 1 to 5: the middle, 3, sits at slider position 0, and positions reach ±2
// around it.
constexpr int kDensityMiddle = 3;
constexpr int kDensityRange = 2;
// Where the slider goes when the page-information file gives it no rectangle (pixels).
constexpr int kSliderTop = 85;
constexpr int kSliderLeft = 18;
constexpr int kSliderWidth = 300;

} // namespace

BEGIN_MESSAGE_MAP(CProp1BitTiffBasic, CPropBasic)
ON_MESSAGE(WM_SLIDER_POSCHANGED, &CProp1BitTiffBasic::OnSliderMoved)
END_MESSAGE_MAP()

CProp1BitTiffBasic::CProp1BitTiffBasic() : CPropBasic(IDD_PROP_ONEBIT_BASIC) {
    BindOption(IDC_BASIC_JOB_DELETION, "OUT_LOCK", OptionBindKind::Check);
    BindOption(IDC_BASIC_FACE, "OUT_FACE", AllowedValuesSource(BuildAllowedValues_OUT_FACE, GetValueLabel_OUT_FACE),
               OutOfList::Unselected);
    // The output tray binding reads its codes from m_outputTrays, which FillOutputTrayList
    // rebuilds.
    BindOption(IDC_BASIC_OUTPUT_TRAY, "OUT_TRAY", m_outputTrays, OutOfList::First);
    BindOption(IDC_BASIC_OFFSET, "OUT_OFST", AllowedValuesSource(BuildAllowedValues_OUT_OFST, GetValueLabel_OUT_OFST),
               OutOfList::Unselected);
    // The box shows the composition of separations, stored as OT_COMPO 0.
    BindOption(IDC_BASIC_COMPOSITION, "OT_COMPO", OptionBindKind::Check)
        .Convert([](int value) { return value != 1 ? 1 : 0; }, [](int shown) { return shown ? 0 : 1; });
}

void CProp1BitTiffBasic::DoDataExchange(CDataExchange* pDX) {
    // The output tray combo is attached before the base exchange. FillOutputTrayList only fills
    // the list once the combo has a window.
    DDX_Control(pDX, IDC_BASIC_OUTPUT_TRAY, m_outputTrayCombo);
    CPropBasic::DoDataExchange(pDX);
}

// The page base's initialisation, not the basic page's: this template has none of the basic page's
// colour, printer-mode, duplex and page-range lists.
BOOL CProp1BitTiffBasic::OnInitDialog() {
    // The slider is created first, so it already exists when the record is loaded; SetSliderValue
    // does nothing while the slider has no window.
    CreateDensitySlider();
    CPrintOptionPropPage::OnInitDialog();
    // The same 1..999 copies range as the basic page.
    if (m_copiesSpin.m_hWnd)
        m_copiesSpin.SetRange32(1, 999);
    InitControlsFromRecord();
    return TRUE;
}

// Replaces the basic page's list filling, which fills only the input trays, with the input trays
// plus the output trays.
void CProp1BitTiffBasic::FillChoiceLists() {
    SetupTrayList();
    FillOutputTrayList();
}

void CProp1BitTiffBasic::CreateDensitySlider() {
    PageInfoItem item;
    BOOL placed = FALSE;
    // The page-information rectangle is used only when it is wider than zero; otherwise the slider
    // takes the fixed position below.
    if (FindItemByControlId(item, IDC_BASIC_DENSITY) && item.right > item.left)
        placed = m_slider.CreateAt(item.top, item.left, item.right - item.left, this, IDD_USER_SLIDER);
    else
        placed = m_slider.CreateAt(kSliderTop, kSliderLeft, kSliderWidth, this, IDD_USER_SLIDER);
    // If creation fails, the slider stays without a window, and storing falls back to m_nDensity.
    if (!placed)
        return;
    m_slider.SetRange(-kDensityRange, kDensityRange, 0);
    CString caption;
    caption.LoadString(IDS_BASIC_DENSITY);
    m_slider.SetCaptionFormat(caption);
    m_slider.SetLeftIcon(IDI_BASIC_LIGHTER);
    m_slider.SetRightIcon(IDI_BASIC_DARKER);
    m_slider.SetDlgCtrlID(IDC_BASIC_DENSITY);
    m_slider.SetEndLabels(IDS_BASIC_LIGHTER, IDS_BASIC_DARKER);
    // Asks the slider to recompute its frame without moving, resizing or reordering it.
    m_slider.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

void CProp1BitTiffBasic::FillOutputTrayList() {
    // The codes are rebuilt even when the combo has no window, so the binding still has the
    // current model's trays.
    m_outputTrays.clear();
    BuildAllowedValues_OUT_TRAY(m_outputTrays, GetCurrentModelType());
    if (!m_outputTrayCombo.m_hWnd)
        return;
    std::vector<CString> names;
    for (int code : m_outputTrays)
        names.push_back(GetValueLabel_OUT_TRAY(code, GetCurrentModelType()));
    std::vector<CString> marked;
    CPrintOptionPropSheet* sheet = Sheet();
    int firstStacker = 0, secondStacker = 0, finisher = 0, found = 0;
    CString catalogPath;
    // Without a readable catalogue the query has no answer, and nothing is marked.
    if (sheet && sheet->GetCatalogFlag() && sheet->GetProfileCatalogPath(&catalogPath) &&
        sheet->QueryTrayOptions("OUT_TRAY", &firstStacker, &secondStacker, &finisher, &found)) {
        // Each unit's flag goes with the string IDs of the tray names that depend on it. For every
        // unit whose flag is not 1, those names are loaded and marked.
        const std::pair<int, std::vector<UINT>> units[] = {
            {firstStacker, {13822, 15291, 12203}}, {secondStacker, {14537, 12206}}, {finisher, {12204, 12205}}};
        for (const auto& [installed, ids] : units)
            if (installed != 1)
                for (UINT id : ids) {
                    CString name;
                    name.LoadString(id);
                    marked.push_back(name);
                }
    }
    m_outputTrayCombo.FillNames(names, marked);
}

void CProp1BitTiffBasic::SetSliderValue(int value) {
    if (m_slider.m_hWnd)
        m_slider.SetPos(value - kDensityMiddle);
}

LRESULT CProp1BitTiffBasic::OnSliderMoved(WPARAM, LPARAM position) {
    // The inverse of SetSliderValue: a slider position of -2 stores density 1.
    m_nDensity = int(position) + kDensityMiddle;
    return 1;
}

void CProp1BitTiffBasic::LoadControlsFromRecord() {
    CPropBasic::LoadControlsFromRecord();
    const int density = GetOptionInt(m_record, "OBT_DGAINLV");
    // A stored -1 loads as the middle density, 3.
    m_nDensity = density == -1 ? kDensityMiddle : density;
    SetSliderValue(m_nDensity);
}

BOOL CProp1BitTiffBasic::Validate() {
    // The template has no page list, so the page-list check is not run.
    return ValidateCopies() && ValidateTray() ? TRUE : FALSE;
}

void CProp1BitTiffBasic::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (!record || !UpdateData(TRUE))
        return;
    CPropBasic::StoreControlsToRecord(record);
    // The page list is not on this template: its text stays as the record holds it, and is marked set
    // as the basic page's store marks it.
    if (!HasControl(IDC_BASIC_PAGE_LIST))
        SetOptionValueText(record, GetJobOptionValueText(record, "PG_RTEXT"), "PG_RTEXT", 1);
    // Collation is written as 1 on every store, whatever the record held.
    SetOptionInt(record, "OUT_COLT", 1);
    // With a slider, its position plus 3 is stored, so position 2 stores 5. Without one, the last
    // loaded or moved density is stored.
    SetOptionInt(record, "OBT_DGAINLV", m_slider.m_hWnd ? m_slider.GetPos() + kDensityMiddle : m_nDensity);
}

void CProp1BitTiffBasic::FocusOptionControl(int controlId) {
    // The slider is not handled by the basic page, so focus requests for the density go straight
    // to it.
    if (controlId == IDC_BASIC_DENSITY && m_slider.m_hWnd) {
        m_slider.SetFocus();
        return;
    }
    CPropBasic::FocusOptionControl(controlId);
}
