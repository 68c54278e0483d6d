#include "pages/color/PropExtra.h"

#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "pages/color/ColorPageChoices.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPages_Extra.h"

#include <algorithm>

using namespace varnex;
using namespace colorpages;

namespace {

// Where the slider goes when the page-information file gives it no rectangle (pixels).
constexpr int kSliderTop = 330;
constexpr int kSliderLeft = 20;
constexpr int kSliderWidth = 300;
constexpr int kSliderMin = -3;
constexpr int kSliderMax = 6;
// The slider's position p stands for the sharpness value at index p + 3; -1 (not specified) counts as
// no change, index 3.
constexpr int kNoChangeIndex = 3;

int IndexOf(const ValueList& values, int value) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == value)
            return int(i);
    return 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CPropExtra, CPrintOptionPropPage)
ON_CBN_SELCHANGE(IDC_EXTRA_PRINTER_MODE, &CPropExtra::OnSelChangePrinterMode)
ON_CBN_SELCHANGE(IDC_EXTRA_OVERPRINT, &CPropExtra::OnOptionChanged)
ON_BN_CLICKED(IDC_EXTRA_APPLY_TO_TEXT, &CPropExtra::OnOptionChanged)
ON_MESSAGE(WM_SLIDER_POSCHANGED, &CPropExtra::OnSharpnessMoved)
END_MESSAGE_MAP()

// The bindings map the lists: a printer mode, document type or calibration the list lacks shows the
// first entry; a composite overprint or gloss level outside selects nothing (no overprint selected
// stores 0). A check box state outside 0 to 2 shows the box clear.
CPropExtra::CPropExtra() : CPrintOptionPropPage(IDD_PROP_EXTRA) {
    BindOption(IDC_EXTRA_PRINTER_MODE, "CL_PMODE",
               ChoiceListSource(*this, BuildAllowedValues_CL_PMODE, BuildChoiceList_CL_PMODE), OutOfList::First);
    BindOption(IDC_EXTRA_OVERPRINT, "OT_PSOP",
               ChoiceListSource(*this, BuildAllowedValues_OT_PSOP, BuildChoiceList_OT_PSOP), OutOfList::Unselected)
        .StoreWhenUnselected(0);
    BindOption(IDC_EXTRA_K_OVERPRINT, "OT_KOVER", OptionBindKind::Check);
    BindOption(IDC_EXTRA_IMAGE_TYPE, "OT_IMGS", m_imageTypeCodes, OutOfList::First);
    BindOption(IDC_EXTRA_IMAGE_CALIBRATION, "OT_IMGC",
               ChoiceListSource(*this, BuildAllowedValues_OT_IMGC, BuildChoiceList_OT_IMGC), OutOfList::First)
        .FromCatalog();
    BindOption(IDC_EXTRA_TEXT_TYPE, "OT_TXTS", m_textTypeCodes, OutOfList::First);
    BindOption(IDC_EXTRA_TEXT_CALIBRATION, "OT_TXTC",
               ChoiceListSource(*this, BuildAllowedValues_OT_IMGC, BuildChoiceList_OT_IMGC), OutOfList::First)
        .FromCatalog();
    BindOption(IDC_EXTRA_APPLY_TO_TEXT, "OT_IQISTT", OptionBindKind::Check);
    BindOption(IDC_EXTRA_KNOCKOUT, "OUT_WOKNT", OptionBindKind::Check);
    BindOption(IDC_EXTRA_SHARPNESS_AREA, "OT_SHRPNA", OptionBindKind::Choice);
    BindOption(IDC_EXTRA_GLOSS, "OT_GLSCTRL",
               ChoiceListSource(*this, BuildAllowedValues_GlossLevel, BuildChoiceList_GlossLevel),
               OutOfList::Unselected);
    BindOption(IDC_EXTRA_STRONGER_GLOSS, "OT_GRSUP", OptionBindKind::Check);
    ReadControlsBeforeRefresh();
}

// Mappings

void CPropExtra::BuildSharpnessValues(std::vector<int>& values) {
    values.insert(values.end(), {0, 1, 2, 3, 7, 4, 8, 5, 9, 6});
}

int CPropExtra::GetSharpnessValue(int index) {
    ValueList values;
    BuildSharpnessValues(values);
    return index >= 0 && index < int(values.size()) ? values[std::size_t(index)] : 0;
}

int CPropExtra::FindSharpnessIndex(int value) {
    ValueList values;
    BuildSharpnessValues(values);
    return IndexOf(values, value);
}

int CPropExtra::GetColorModeGroup(int colorMode) {
    if (colorMode == 0 || colorMode == 1)
        return 0;
    if (colorMode == 3 || colorMode == 4)
        return 1;
    return -1;
}

// Lists

void CPropExtra::FillChoiceLists() {
    FillDocumentTypeList(IDC_EXTRA_IMAGE_TYPE, ColorMode());
    FillDocumentTypeList(IDC_EXTRA_TEXT_TYPE, ColorMode());
    CStringList texts;
    BuildChoiceList_OT_SHRPNA(&texts, GetCurrentModelType());
    FillComboFromList(IDC_EXTRA_SHARPNESS_AREA, texts);
}

void CPropExtra::FillDocumentTypeList(int controlId, int colorMode) {
    std::vector<int>& codes = controlId == IDC_EXTRA_TEXT_TYPE ? m_textTypeCodes : m_imageTypeCodes;
    codes.clear();
    BuildAllowedValues_OT_IMGS(codes, GetCurrentModelType(), colorMode);
    CStringList texts;
    for (int value : codes)
        texts.AddTail(GetValueLabel_OT_IMGS(value, GetCurrentModelType()));
    FillComboFromList(controlId, texts);
}

// Initialisation

void CPropExtra::CreateSharpnessSlider() {
    // An item places the slider only when it gives a rectangle: a width of 0 would make it vanish.
    PageInfoItem item;
    BOOL placed = FALSE;
    if (FindItemByControlId(item, IDC_EXTRA_SHARPNESS) && item.right > item.left)
        placed = m_slider.CreateAt(item.top, item.left, item.right - item.left, this, IDD_USER_SLIDER);
    else
        placed = m_slider.CreateAt(kSliderTop, kSliderLeft, kSliderWidth, this, IDD_USER_SLIDER);
    if (!placed)
        return;
    m_slider.SetRange(kSliderMin, kSliderMax, 0);
    CString caption;
    caption.LoadString(IDS_SLIDER_SHARPNESS);
    m_slider.SetCaptionFormat(caption);
    m_slider.SetLeftIcon(IDI_SHARPNESS_SOFTER);
    m_slider.SetRightIcon(IDI_SHARPNESS_SHARPER);
    m_slider.SetDlgCtrlID(IDC_EXTRA_SHARPNESS);
    m_slider.SetEndLabels(IDS_SHARPNESS_SOFTER, IDS_SHARPNESS_SHARPER);
}

void CPropExtra::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_EXTRA_GLOSS_NOTE_ICON, m_glossNoteIcon);
    CPrintOptionPropPage::DoDataExchange(pDX);
}

BOOL CPropExtra::OnInitDialog() {
    CreateSharpnessSlider();
    CPrintOptionPropPage::OnInitDialog();
    m_filledColorMode = ColorMode();
    m_colorModeGroup = GetColorModeGroup(m_filledColorMode);
    SetStaticIcon(&m_glossNoteIcon, IDI_GLOSS_NOTE, 1);
    m_glossNoteIcon.ShowWindow(SW_HIDE);
    return InitControlsFromRecord();
}

// Record and controls

// The bindings load and store the lists and boxes; the sharpness slider is the page's own.
void CPropExtra::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    if (!m_record)
        return;
    const int sharpness = RecordNumber(m_record, "OT_SHRPN");
    m_sharpnessIndex = sharpness == -1 ? kNoChangeIndex : FindSharpnessIndex(sharpness);
    if (m_slider.m_hWnd)
        m_slider.SetPos(m_sharpnessIndex + kSliderMin);
}

void CPropExtra::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (m_hWnd && !UpdateData(TRUE))
        return;
    CPrintOptionPropPage::StoreControlsToRecord(record);
    if (record)
        SetRecordNumber(record, "OT_SHRPN", GetSharpnessValue(m_sharpnessIndex));
}

// Activation: a colour mode of another group than the lists were filled for refills the
// document-type lists, and a document type the new list lacks takes the template's value. The modes
// outside the two groups (not specified, 2 and above 4) share no list, so a move between two of them
// refills as well.
BOOL CPropExtra::OnSetActive() {
    const int mode = ColorMode();
    const int group = GetColorModeGroup(mode);
    if (m_hWnd && (group != m_colorModeGroup || (group == -1 && mode != m_filledColorMode))) {
        m_colorModeGroup = group;
        m_filledColorMode = mode;
        RefillDocumentTypes(IDC_EXTRA_IMAGE_TYPE, "OT_IMGS");
        RefillDocumentTypes(IDC_EXTRA_TEXT_TYPE, "OT_TXTS");
    }
    return CPrintOptionPropPage::OnSetActive();
}

bool CPropExtra::IsListed(int controlId, int value) const {
    const std::vector<int>& codes = GetBoundCodes(controlId);
    return std::find(codes.begin(), codes.end(), value) != codes.end();
}

void CPropExtra::RefillDocumentTypes(int controlId, LPCTSTR key) {
    FillDocumentTypeList(controlId, ColorMode());
    if (m_record && !IsListed(controlId, RecordNumber(m_record, key)))
        SetRecordNumber(m_record, key, GetDefaultOptionValue(key));
}

// The printer, the profile or the model type changed: the lists are refilled and select the
// record's values (the template's where a list lacks them); the record takes them at the next store.
void CPropExtra::RefreshFromCapabilitiesIfAny(int modelType, int* out) {
    ReselectFromRecord(IDC_EXTRA_PRINTER_MODE, "CL_PMODE");
    ReselectFromRecord(IDC_EXTRA_IMAGE_TYPE, "OT_IMGS");
    ReselectFromRecord(IDC_EXTRA_TEXT_TYPE, "OT_TXTS");
    CPrintOptionPropPage::RefreshFromCapabilitiesIfAny(modelType, out);
}

void CPropExtra::ReselectFromRecord(int controlId, LPCTSTR key) {
    CComboBox* box = static_cast<CComboBox*>(GetDlgItem(controlId));
    if (!box || !m_record)
        return;
    OptionBinding& binding = *FindBinding(controlId);
    if (controlId == IDC_EXTRA_PRINTER_MODE)
        FillBoundList(binding);
    else
        FillDocumentTypeList(controlId, ColorMode());
    const int value = RecordNumber(m_record, key);
    binding.number = binding.IndexOfValue(IsListed(controlId, value) ? value : GetDefaultOptionValue(key));
    box->SetCurSel(binding.number);
}

void CPropExtra::FocusOptionControl(int controlId) {
    if (controlId == IDC_EXTRA_SHARPNESS && m_slider.m_hWnd) {
        m_slider.SetFocus();
        return;
    }
    CPrintOptionPropPage::FocusOptionControl(controlId);
}

// Handlers

// A printer mode that APPE cannot print is confirmed; a refusal puts the previous mode back.
void CPropExtra::OnSelChangePrinterMode() {
    if (!m_record)
        return;
    const int previous = RecordNumber(m_record, "CL_PMODE");
    if (!UpdateData(TRUE))
        return;
    OptionBinding* mode = FindBinding(IDC_EXTRA_PRINTER_MODE);
    if (ConfirmPrinterModeRip(mode->ValueOfIndex(mode->number)))
        return;
    SetRecordNumber(m_record, "CL_PMODE", previous);
    mode->number = mode->IndexOfValue(previous);
    ::SendMessage(::GetDlgItem(m_hWnd, IDC_EXTRA_PRINTER_MODE), CB_SETCURSEL, WPARAM(mode->number), 0);
}

void CPropExtra::OnOptionChanged() {
    RefreshControlStates();
}

LRESULT CPropExtra::OnSharpnessMoved(WPARAM, LPARAM position) {
    m_sharpnessIndex = int(position) - kSliderMin;
    RefreshControlStates();
    return 1;
}
