#include "pages/color/PropExtra.h"

#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ServerCatalog.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "pages/color/ColorPageChoices.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPages_Extra.h"
#include "sheet/PrintOptionPropSheet.h"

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

int IndexOf(const ValueList& values, int value, BOOL* found) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == value) {
            if (found)
                *found = TRUE;
            return int(i);
        }
    if (found)
        *found = FALSE;
    return 0;
}

int ValueAt(const ValueList& values, int index, int outside) {
    return index >= 0 && index < int(values.size()) ? values[std::size_t(index)] : outside;
}

int FirstOr(const ValueList& values, int fallback) {
    return values.empty() ? fallback : values.front();
}

} // namespace

BEGIN_MESSAGE_MAP(CPropExtra, CPrintOptionPropPage)
ON_CBN_SELCHANGE(IDC_EXTRA_PRINTER_MODE, &CPropExtra::OnSelChangePrinterMode)
ON_CBN_SELCHANGE(IDC_EXTRA_OVERPRINT, &CPropExtra::OnOptionChanged)
ON_BN_CLICKED(IDC_EXTRA_APPLY_TO_TEXT, &CPropExtra::OnOptionChanged)
ON_MESSAGE(WM_SLIDER_POSCHANGED, &CPropExtra::OnSharpnessMoved)
END_MESSAGE_MAP()

// The lists' values are mapped by the page (LoadControlsFromRecord, StoreControlsToRecord); the
// bindings carry the data exchange, and load and store the check boxes (a state outside 0 to 2 shows
// the box clear), the sharpness area and the gloss level (a level outside the list selects nothing)
// as they are.
CPropExtra::CPropExtra() : CPrintOptionPropPage(IDD_PROP_EXTRA) {
    BindOption(IDC_EXTRA_PRINTER_MODE, "CL_PMODE", m_printerModeCodes, OutOfList::First);
    BindOption(IDC_EXTRA_OVERPRINT, "OT_PSOP", m_overprintCodes, OutOfList::Unselected);
    BindOption(IDC_EXTRA_K_OVERPRINT, "OT_KOVER", OptionBindKind::Check);
    BindOption(IDC_EXTRA_IMAGE_TYPE, "OT_IMGS", m_imageTypeCodes, OutOfList::First);
    BindOption(IDC_EXTRA_IMAGE_CALIBRATION, "OT_IMGC", m_calibrationCodes, OutOfList::First);
    BindOption(IDC_EXTRA_TEXT_TYPE, "OT_TXTS", m_textTypeCodes, OutOfList::First);
    BindOption(IDC_EXTRA_TEXT_CALIBRATION, "OT_TXTC", m_calibrationCodes, OutOfList::First);
    BindOption(IDC_EXTRA_APPLY_TO_TEXT, "OT_IQISTT", OptionBindKind::Check);
    BindOption(IDC_EXTRA_KNOCKOUT, "OUT_WOKNT", OptionBindKind::Check);
    BindOption(IDC_EXTRA_SHARPNESS_AREA, "OT_SHRPNA", OptionBindKind::Choice);
    BindOption(IDC_EXTRA_GLOSS, "OT_GLSCTRL", m_glossCodes, OutOfList::Unselected);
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
    return ValueAt(values, index, 0);
}

int CPropExtra::FindSharpnessIndex(int value) {
    ValueList values;
    BuildSharpnessValues(values);
    return IndexOf(values, value, nullptr);
}

int CPropExtra::GetCompositeOverprintValue(int index) {
    ValueList values;
    BuildAllowedValues_OT_PSOP(values);
    return ValueAt(values, index, 0);
}

int CPropExtra::GetPrinterModeValue(int index) const {
    ValueList values;
    BuildAllowedValues_CL_PMODE(values, GetCurrentModelType());
    return ValueAt(values, index, FirstOr(values, 0));
}

int CPropExtra::FindPrinterModeIndex(int value, BOOL* found) const {
    ValueList values;
    BuildAllowedValues_CL_PMODE(values, GetCurrentModelType());
    return IndexOf(values, value, found);
}

int CPropExtra::GetDocumentTypeValue(int index, int colorMode) const {
    ValueList values;
    BuildAllowedValues_OT_IMGS(values, GetCurrentModelType(), colorMode);
    return ValueAt(values, index, FirstOr(values, 0));
}

int CPropExtra::FindDocumentTypeIndex(int value, BOOL* found, int colorMode) const {
    ValueList values;
    BuildAllowedValues_OT_IMGS(values, GetCurrentModelType(), colorMode);
    return IndexOf(values, value, found);
}

int CPropExtra::GetCalibrationValue(int index) const {
    ValueList values;
    BuildAllowedValues_OT_IMGC(values, GetCurrentModelType(), 0);
    return ValueAt(values, index, 201);
}

int CPropExtra::FindCalibrationIndex(int value) const {
    ValueList values;
    BuildAllowedValues_OT_IMGC(values, GetCurrentModelType(), 0);
    return IndexOf(values, value, nullptr);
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
    FillCompositeOverprintList();
    FillPrinterModeList();
    FillDocumentTypeList(IDC_EXTRA_IMAGE_TYPE, ColorMode());
    FillCalibrationList(IDC_EXTRA_IMAGE_CALIBRATION);
    FillDocumentTypeList(IDC_EXTRA_TEXT_TYPE, ColorMode());
    FillCalibrationList(IDC_EXTRA_TEXT_CALIBRATION);
    FillSharpnessAreaList();
    FillGlossLevelList();
}

void CPropExtra::FillCompositeOverprintList() {
    m_overprintCodes.clear();
    BuildAllowedValues_OT_PSOP(m_overprintCodes, GetCurrentModelType());
    CStringList texts;
    BuildChoiceList_OT_PSOP(&texts, GetCurrentModelType());
    FillComboFromList(IDC_EXTRA_OVERPRINT, texts);
}

void CPropExtra::FillPrinterModeList() {
    m_printerModeCodes.clear();
    BuildAllowedValues_CL_PMODE(m_printerModeCodes, GetCurrentModelType());
    CStringList texts;
    BuildChoiceList_CL_PMODE(&texts, GetCurrentModelType());
    FillComboFromList(IDC_EXTRA_PRINTER_MODE, texts);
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

void CPropExtra::FillCalibrationList(int controlId) {
    m_calibrationCodes.clear();
    BuildAllowedValues_OT_IMGC(m_calibrationCodes, GetCurrentModelType(), 0);
    CStringList texts;
    BuildChoiceList_OT_IMGC(&texts, GetCurrentModelType());
    FillComboFromList(controlId, texts);
}

void CPropExtra::FillSharpnessAreaList() {
    CStringList texts;
    BuildChoiceList_OT_SHRPNA(&texts, GetCurrentModelType());
    FillComboFromList(IDC_EXTRA_SHARPNESS_AREA, texts);
}

void CPropExtra::FillGlossLevelList() {
    m_glossCodes.clear();
    BuildAllowedValues_GlossLevel(m_glossCodes, GetCurrentModelType());
    CStringList texts;
    BuildChoiceList_GlossLevel(&texts, GetCurrentModelType());
    FillComboFromList(IDC_EXTRA_GLOSS, texts);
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
    m_colorModeGroup = GetColorModeGroup(ColorMode());
    SetStaticIcon(&m_glossNoteIcon, IDI_GLOSS_NOTE, 1);
    m_glossNoteIcon.ShowWindow(SW_HIDE);
    return InitControlsFromRecord();
}

// Record and controls

void CPropExtra::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    if (!m_record)
        return;
    const int colorMode = ColorMode();
    FindBinding(IDC_EXTRA_PRINTER_MODE)->number = FindPrinterModeIndex(RecordNumber(m_record, "CL_PMODE"));
    FindBinding(IDC_EXTRA_OVERPRINT)->number = RecordNumber(m_record, "OT_PSOP");
    FindBinding(IDC_EXTRA_IMAGE_TYPE)->number =
        FindDocumentTypeIndex(RecordNumber(m_record, "OT_IMGS"), nullptr, colorMode);
    FindBinding(IDC_EXTRA_IMAGE_CALIBRATION)->number = FindCalibrationIndex(RecordNumber(m_record, "OT_IMGC"));
    FindBinding(IDC_EXTRA_TEXT_TYPE)->number =
        FindDocumentTypeIndex(RecordNumber(m_record, "OT_TXTS"), nullptr, colorMode);
    FindBinding(IDC_EXTRA_TEXT_CALIBRATION)->number = FindCalibrationIndex(RecordNumber(m_record, "OT_TXTC"));
    const int sharpness = RecordNumber(m_record, "OT_SHRPN");
    m_sharpnessIndex = sharpness == -1 ? kNoChangeIndex : FindSharpnessIndex(sharpness);
    if (m_slider.m_hWnd)
        m_slider.SetPos(m_sharpnessIndex + kSliderMin);
}

void CPropExtra::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (m_hWnd && !UpdateData(TRUE))
        return;
    CPrintOptionPropPage::StoreControlsToRecord(record);
    if (!record)
        return;
    const int colorMode = ColorMode();
    SetRecordNumber(record, "CL_PMODE", GetPrinterModeValue(FindBinding(IDC_EXTRA_PRINTER_MODE)->number));
    SetRecordNumber(record, "OT_PSOP", GetCompositeOverprintValue(FindBinding(IDC_EXTRA_OVERPRINT)->number));
    SetRecordNumber(record, "OT_IMGS", GetDocumentTypeValue(FindBinding(IDC_EXTRA_IMAGE_TYPE)->number, colorMode));
    SetRecordNumber(record, "OT_IMGC", GetCalibrationValue(FindBinding(IDC_EXTRA_IMAGE_CALIBRATION)->number));
    SetRecordNumber(record, "OT_TXTS", GetDocumentTypeValue(FindBinding(IDC_EXTRA_TEXT_TYPE)->number, colorMode));
    SetRecordNumber(record, "OT_TXTC", GetCalibrationValue(FindBinding(IDC_EXTRA_TEXT_CALIBRATION)->number));
    SetRecordNumber(record, "OT_SHRPN", GetSharpnessValue(m_sharpnessIndex));
}

// Activation: a colour mode of another group than the lists were filled for refills the
// document-type lists, and a document type the new list lacks takes the template's value.
BOOL CPropExtra::OnSetActive() {
    const int group = GetColorModeGroup(ColorMode());
    if (m_hWnd && group != m_colorModeGroup) {
        m_colorModeGroup = group;
        RefillDocumentTypes(IDC_EXTRA_IMAGE_TYPE, "OT_IMGS");
        RefillDocumentTypes(IDC_EXTRA_TEXT_TYPE, "OT_TXTS");
    }
    return CPrintOptionPropPage::OnSetActive();
}

void CPropExtra::RefillDocumentTypes(int controlId, LPCTSTR key) {
    const int colorMode = ColorMode();
    FillDocumentTypeList(controlId, colorMode);
    BOOL found = FALSE;
    FindDocumentTypeIndex(RecordNumber(m_record, key), &found, colorMode);
    if (!found && m_record)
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
    const bool printerMode = controlId == IDC_EXTRA_PRINTER_MODE;
    const int colorMode = ColorMode();
    auto find = [&](int value, BOOL* found) {
        return printerMode ? FindPrinterModeIndex(value, found) : FindDocumentTypeIndex(value, found, colorMode);
    };
    if (printerMode)
        FillPrinterModeList();
    else
        FillDocumentTypeList(controlId, colorMode);
    BOOL found = FALSE;
    int index = find(RecordNumber(m_record, key), &found);
    if (!found)
        index = find(GetDefaultOptionValue(key), nullptr);
    box->SetCurSel(index);
    FindBinding(controlId)->number = index;
}

// The calibrations are refilled and renamed in place: the selected position stays, whatever its name.
void CPropExtra::RefreshFromCapabilities() {
    CPrintOptionPropSheet* sheet = Sheet();
    if (!sheet || !sheet->GetCatalogFlag())
        return;
    const std::pair<int, LPCTSTR> boxes[] = {{IDC_EXTRA_IMAGE_CALIBRATION, "OT_IMGC"},
                                             {IDC_EXTRA_TEXT_CALIBRATION, "OT_TXTC"}};
    for (const auto& [id, key] : boxes) {
        CComboBox* box = static_cast<CComboBox*>(GetDlgItem(id));
        if (!box)
            continue;
        const int kept = box->GetCurSel();
        FillCalibrationList(id);
        box->SetCurSel(kept);
        ComboTarget<CComboBox> target(*box);
        sheet->FillChoicesFromCatalog(&target, key, nullptr, 1);
    }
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
    if (ConfirmPrinterModeRip(GetPrinterModeValue(mode->number)))
        return;
    SetRecordNumber(m_record, "CL_PMODE", previous);
    mode->number = FindPrinterModeIndex(previous);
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
