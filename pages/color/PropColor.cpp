/*
 * The colour page binds its lists and boxes to record keys in the constructor and leaves their
 * loading and storing to the base page; the brightness is the one value the page carries itself,
 * in m_nBrightness, read from and written to "OT_BRIGT". The slider and preview are created before
 * the base initialises the dialog, then the record loads the controls and the preview gets its
 * single layer. Moving the slider updates m_nBrightness and recolours the preview. A colour mode
 * change reaches the sheet only when ConfirmColorModeRip accepts it; otherwise the list returns to
 * the mode in force before.
 */
#include "pages/color/PropColor.h"

#include "optionvalues/ChoiceLists.h"
#include "pages/color/ColorPageChoices.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPages_Color.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;
using namespace colorpages;

namespace {

// Where the slider goes when the page-information file gives it no rectangle (pixels).
constexpr int kSliderTop = 310;
constexpr int kSliderLeft = 18;
constexpr int kSliderWidth = 300;
// The preview stands right of the image and text groups (its corner in dialog units); its size is
// its picture's (pixels).
constexpr int kPreviewLeftUnits = 186;
constexpr int kPreviewTopUnits = 55;
constexpr int kPreviewWidth = 156;
constexpr int kPreviewHeight = 216;

} // namespace

BEGIN_MESSAGE_MAP(CPropColor, CPrintOptionPropPage)
ON_CBN_SELCHANGE(IDC_COLOR_MODE, &CPropColor::OnSelChangeColorMode)
ON_CBN_SELCHANGE(IDC_COLOR_IMAGE_ADJUST, &CPropColor::OnSelChangeUserAdjust)
ON_CBN_SELCHANGE(IDC_COLOR_TEXT_ADJUST, &CPropColor::OnSelChangeUserAdjust)
ON_CBN_SELCHANGE(IDC_COLOR_ADJUST, &CPropColor::OnSelChangeUserAdjust)
ON_BN_CLICKED(IDC_COLOR_IMAGE_ADJUST_EDIT, &CPropColor::OnClickedEdit)
ON_BN_CLICKED(IDC_COLOR_TEXT_ADJUST_EDIT, &CPropColor::OnClickedEdit)
ON_BN_CLICKED(IDC_COLOR_ADJUST_EDIT, &CPropColor::OnClickedEdit)
ON_BN_CLICKED(IDC_COLOR_APPLY_TO_TEXT, &CPropColor::OnClickedApplyToText)
ON_MESSAGE(WM_SLIDER_POSCHANGED, &CPropColor::OnBrightnessMoved)
END_MESSAGE_MAP()

// The adjustment and density lists: entry i stands for value i, 0 ("しない") to 100, worded by the model.
OptionCodeSource CPropColor::HundredSource(void (*build)(CStringList*, int)) {
    // The lambda captures this and reads the model type each time the list is built, not when the
    // source is made; the loop pushes 101 codes, so entry 0 is value 0 and entry 100 is value 100.
    return [this, build](std::vector<int>& codes, CStringList& labels) {
        for (int value = 0; value <= 100; ++value)
            codes.push_back(value);
        build(&labels, GetCurrentModelType());
    };
}

// A colour mode the list lacks shows the first and stores its code; a user adjustment outside 0 to 100
// shows and stores "しない" (0); a density outside selects nothing and stores -1.
CPropColor::CPropColor() : CPrintOptionPropPage(IDD_PROP_COLOR) {
    BindOption(
        IDC_COLOR_MODE, "CL_CMODE",
        [this](std::vector<int>& codes, CStringList& labels) {
            GetAllowedColorModes(codes);
            GetColorModeLabels(labels);
        },
        OutOfList::First);
    BindOption(IDC_COLOR_RASTER_CORRECTION, "OT_RASCC", OptionBindKind::Check).Convert(CheckStateOfRecord, nullptr);
    BindOption(IDC_COLOR_APPLY_TO_TEXT, "CL_CISTT", OptionBindKind::Check).Convert(CheckStateOfRecord, nullptr);
    BindOption(IDC_COLOR_IMAGE_ADJUST, "CL_ADUSRI", HundredSource(BuildChoiceList_CL_ADUSR), OutOfList::First)
        .FromCatalog();
    BindOption(IDC_COLOR_IMAGE_DENSITY, "CL_TCFI", HundredSource(BuildChoiceList_CL_TCFI), OutOfList::Unselected)
        .FromCatalog();
    BindOption(IDC_COLOR_TEXT_ADJUST, "CL_ADUSRT", HundredSource(BuildChoiceList_CL_ADUSR), OutOfList::First)
        .FromCatalog();
    BindOption(IDC_COLOR_TEXT_DENSITY, "CL_TCFC", HundredSource(BuildChoiceList_CL_TCFI), OutOfList::Unselected)
        .FromCatalog();
    BindOption(IDC_COLOR_ADJUST, "CL_ADUSR", HundredSource(BuildChoiceList_CL_ADUSR), OutOfList::First).FromCatalog();
    ReadControlsBeforeRefresh();
}

void CPropColor::DoDataExchange(CDataExchange* pDX) {
    // The colour mode list is subclassed so that RefreshFromCapabilities and OnSelChangeColorMode
    // can set its selection directly.
    DDX_Control(pDX, IDC_COLOR_MODE, m_colorModeBox);
    CPrintOptionPropPage::DoDataExchange(pDX);
}

BOOL CPropColor::OnInitDialog() {
    // ShowBrightness does nothing until the slider has a window, so the slider and the preview are
    // made before the record is loaded into the controls.
    CreateSlider();
    CreatePreview();
    CPrintOptionPropPage::OnInitDialog();
    // When the controls cannot be loaded, the page fails its initialisation before the preview
    // gets any layer.
    if (!InitControlsFromRecord())
        return FALSE;
    m_preview.ClearLayers();
    m_preview.AddLayer(IDP_COLOR_PREVIEW, 0, 0);
    m_preview.LoadLayers();
    return TRUE;
}

void CPropColor::CreateSlider() {
    // An item places the slider only when it gives a rectangle: a width of 0 would make it vanish.
    PageInfoItem item;
    BOOL placed = FALSE;
    // With a rectangle from the page-information file, e.g. left 20 and right 220, the slider is
    // made at that item's top and left with width 200.
    if (FindItemByControlId(item, IDC_COLOR_BRIGHTNESS) && item.right > item.left)
        placed = m_slider.CreateAt(item.top, item.left, item.right - item.left, this, IDD_USER_SLIDER);
    else
        placed = m_slider.CreateAt(kSliderTop, kSliderLeft, kSliderWidth, this, IDD_USER_SLIDER);
    // A slider that could not be made gets no range, captions or icons; ShowBrightness and
    // FocusOptionControl check its window before using it.
    if (!placed)
        return;
    // Slider positions run from -5 to 5, eleven in all.
    m_slider.SetRange(-5, 5, 0);
    CString caption;
    caption.LoadString(IDS_SLIDER_BRIGHTNESS);
    m_slider.SetCaptionFormat(caption);
    m_slider.SetLeftIcon(IDI_SLIDER_DARKER);
    m_slider.SetRightIcon(IDI_SLIDER_BRIGHTER);
    // The control ID is set after creation so that FocusOptionControl can recognise
    // IDC_COLOR_BRIGHTNESS.
    m_slider.SetDlgCtrlID(IDC_COLOR_BRIGHTNESS);
    m_slider.SetEndLabels(IDS_SLIDER_DARKER, IDS_SLIDER_BRIGHTER);
}

void CPropColor::CreatePreview() {
    // A zero-size rectangle lets MapDialogRect turn just the corner from dialog units into pixels;
    // width and height are already pixels.
    CRect corner(kPreviewLeftUnits, kPreviewTopUnits, kPreviewLeftUnits, kPreviewTopUnits);
    MapDialogRect(&corner);
    m_preview.SetColorBoxVisible(FALSE);
    if (m_preview.CreateAt(corner.top, corner.left, kPreviewWidth, kPreviewHeight, this, IDD_USER_PREVIEW))
        m_preview.SetDlgCtrlID(IDC_COLOR_PREVIEW);
}

// Values

int CPropColor::GetColorModeCode(int index) const {
    // The binding is dereferenced unchecked: the constructor always binds IDC_COLOR_MODE.
    return FindBinding(IDC_COLOR_MODE)->ValueOfIndex(index);
}

void CPropColor::ShowBrightness(int brightness) {
    if (!m_slider.m_hWnd)
        return;
    m_slider.SetPos(SliderPosition(brightness));
    // The preview is corrected with the position read back from the slider after SetPos, not with
    // the computed one.
    m_preview.CorrectLayer(IDP_COLOR_PREVIEW, m_slider.GetPos(), 0, 0);
}

// The base loads every list and box; the brightness is the page's own.
void CPropColor::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    // Without a record only the base load runs and the brightness keeps its previous value.
    if (!m_record)
        return;
    m_nBrightness = BrightnessOfRecord(RecordNumber(m_record, "OT_BRIGT"));
    ShowBrightness(m_nBrightness);
}

void CPropColor::StoreControlsToRecord(ddb::CPrintOption* record) {
    CPrintOptionPropPage::StoreControlsToRecord(record);
    // A null record gets only the base store.
    if (record)
        SetRecordNumber(record, "OT_BRIGT", m_nBrightness);
}

// States

void CPropColor::HideEditButtons() {
    for (int id : {IDC_COLOR_IMAGE_ADJUST_EDIT, IDC_COLOR_TEXT_ADJUST_EDIT, IDC_COLOR_ADJUST_EDIT})
        if (CWnd* button = GetDlgItem(id))
            button->ShowWindow(SW_HIDE);
}

void CPropColor::RefreshPageStates() {
    HideEditButtons();
}

void CPropColor::PublishColorMode(int colorMode) {
    if (Sheet())
        Sheet()->SetColorMode(colorMode);
}

BOOL CPropColor::OnKillActive() {
    // When the controls cannot be read, the page stays active and the sheet's colour mode is not
    // changed.
    if (!UpdateData(TRUE))
        return FALSE;
    // The bound number is the list index; the binding turns it into the mode code the sheet keeps.
    PublishColorMode(GetColorModeCode(BoundNumber(IDC_COLOR_MODE)));
    return CPrintOptionPropPage::OnKillActive();
}

void CPropColor::RestoreDefaults() {
    // The default colour mode is published before the base restores the page's controls.
    PublishColorMode(GetDefaultOptionValue("CL_CMODE"));
    CPrintOptionPropPage::RestoreDefaults();
}

// The base refills the catalogue boxes; the colour modes follow the model, selected by the record.
void CPropColor::RefreshFromCapabilities() {
    CPrintOptionPropPage::RefreshFromCapabilities();
    CPrintOptionPropSheet* sheet = Sheet();
    // The colour mode list is refilled only when the sheet has its catalogue flag set and the list
    // has a window.
    if (!sheet || !sheet->GetCatalogFlag() || !m_colorModeBox.m_hWnd)
        return;
    OptionBinding& colorMode = *FindBinding(IDC_COLOR_MODE);
    FillBoundList(colorMode);
    // The selection is taken from the record's mode, not from the old selection, and UpdateData
    // then reads it back into the binding.
    m_colorModeBox.SetCurSel(colorMode.IndexOfValue(RecordNumber(m_record, "CL_CMODE")));
    UpdateData(TRUE);
}

void CPropColor::FocusOptionControl(int controlId) {
    // The slider is not one of the bound controls, so its focus is handled here before the base.
    if (controlId == IDC_COLOR_BRIGHTNESS && m_slider.m_hWnd) {
        m_slider.SetFocus();
        return;
    }
    CPrintOptionPropPage::FocusOptionControl(controlId);
}

// Handlers

void CPropColor::OnSelChangeColorMode() {
    // The mode in force is kept before UpdateData reads the new selection, so a refused change can
    // go back to it.
    const int oldMode = ColorMode();
    if (!UpdateData(TRUE))
        return;
    const int code = GetColorModeCode(BoundNumber(IDC_COLOR_MODE));
    if (ConfirmColorModeRip(code)) {
        PublishColorMode(code);
        RefreshControlStates();
        CheckOptionAllowed("OT_IMGS");
        return;
    }
    // On refusal both the binding and the list return to the old mode's entry, and nothing is
    // published.
    SetBoundNumber(IDC_COLOR_MODE, FindBinding(IDC_COLOR_MODE)->IndexOfValue(oldMode));
    m_colorModeBox.SetCurSel(BoundNumber(IDC_COLOR_MODE));
}

void CPropColor::OnSelChangeUserAdjust() {
    // States are refreshed only when at least one edit button is visible; with all three hidden, a
    // change of adjustment does nothing here.
    for (int id : {IDC_COLOR_IMAGE_ADJUST_EDIT, IDC_COLOR_TEXT_ADJUST_EDIT, IDC_COLOR_ADJUST_EDIT}) {
        CWnd* button = GetDlgItem(id);
        if (button && button->IsWindowVisible()) {
            RefreshControlStates();
            return;
        }
    }
}

void CPropColor::OnClickedEdit() {
    // Pressing an edit button only reads the controls into their bindings.
    UpdateData(TRUE);
}

void CPropColor::OnClickedApplyToText() {
    RefreshControlStates();
}

LRESULT CPropColor::OnBrightnessMoved(WPARAM, LPARAM lParam) {
    // The message's lParam carries the slider's position; the preview uses it raw while
    // m_nBrightness holds it converted to a brightness, which StoreControlsToRecord writes.
    const int position = int(lParam);
    m_nBrightness = BrightnessAtPosition(position);
    m_preview.CorrectLayer(IDP_COLOR_PREVIEW, position, 0, 0);
    return 1;
}
