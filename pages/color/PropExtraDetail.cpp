#include "pages/color/PropExtraDetail.h"

#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ServerCatalog.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "pages/color/ColorDetailChoices.h"
#include "pages/color/ColorDetailLists.h"
#include "pages/color/ColorPageChoices.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexPages_ExtraDetail.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;
using namespace colorpages;
using namespace colordetail;

namespace {

// The calibration a list without a usable position stores: automatic.
constexpr int kAutomaticCalibration = 201;

} // namespace

BEGIN_MESSAGE_MAP(CPropExtraDetail, CPropMultiModePage)
ON_BN_CLICKED(IDC_XD_APPLY_TO_TEXT, &CPropExtraDetail::OnApplyToTextClicked)
ON_BN_CLICKED(IDC_XD_FC_APPLY_TO_TEXT, &CPropExtraDetail::OnApplyToTextClicked)
END_MESSAGE_MAP()

CPropExtraDetail::CPropExtraDetail() : CPropMultiModePage(UINT(16026)) {
    RegisterExtraDetailPageResources();
    RegisterModeTemplates();
}

void CPropExtraDetail::RegisterModeTemplates() {
    static const UINT kChildren[] = {IDD_EXTRA_DETAIL_STANDARD, IDD_EXTRA_DETAIL_FULL_COLOR};
    SetModeTemplates(kChildren, 2);
}

int CPropExtraDetail::GetModeIndex() {
    return ExtraDetailModeIndex(ColorMode());
}

CPropExtraDetail::ChildBoxes CPropExtraDetail::Boxes(int mode) {
    if (mode == kModeFullColor)
        return {m_fcImageTypeBox,       m_fcImageCalibrationBox, m_fcTextTypeBox,
                m_fcTextCalibrationBox, m_fcRasterBox,           m_fcApplyToTextBox};
    return {m_imageTypeBox, m_imageCalibrationBox, m_textTypeBox, m_textCalibrationBox, m_rasterBox, m_applyToTextBox};
}

void CPropExtraDetail::AttachModeControls() {
    struct Attachment {
        CWnd& member;
        int mode;
        int controlId;
    };
    const Attachment attachments[] = {
        {m_applyToTextBox, kModeStandard, IDC_XD_APPLY_TO_TEXT},
        {m_imageTypeBox, kModeStandard, IDC_XD_IMAGE_TYPE},
        {m_imageCalibrationBox, kModeStandard, IDC_XD_IMAGE_CALIBRATION},
        {m_textTypeBox, kModeStandard, IDC_XD_TEXT_TYPE},
        {m_textCalibrationBox, kModeStandard, IDC_XD_TEXT_CALIBRATION},
        {m_rasterBox, kModeStandard, IDC_XD_RASTER_CORRECTION},
        {m_rgbBlackBox, kModeStandard, IDC_XD_RGB_BLACK_TO_K},
        {m_rgbGrayBox, kModeStandard, IDC_XD_RGB_GRAY_TO_K},
        {m_fcApplyToTextBox, kModeFullColor, IDC_XD_FC_APPLY_TO_TEXT},
        {m_fcImageTypeBox, kModeFullColor, IDC_XD_FC_IMAGE_TYPE},
        {m_fcImageCalibrationBox, kModeFullColor, IDC_XD_FC_IMAGE_CALIBRATION},
        {m_fcTextTypeBox, kModeFullColor, IDC_XD_FC_TEXT_TYPE},
        {m_fcTextCalibrationBox, kModeFullColor, IDC_XD_FC_TEXT_CALIBRATION},
        {m_fcRasterBox, kModeFullColor, IDC_XD_FC_RASTER_CORRECTION},
    };
    for (const Attachment& a : attachments) {
        CWnd* child = GetModeChild(a.mode);
        if (child && child->m_hWnd && !a.member.m_hWnd && ::GetDlgItem(child->m_hWnd, a.controlId))
            a.member.SubclassDlgItem(UINT(a.controlId), child);
    }
}

void CPropExtraDetail::DetachModeControls() {
    CWnd* members[] = {&m_rasterBox,          &m_rgbBlackBox,          &m_rgbGrayBox,
                       &m_imageTypeBox,       &m_imageCalibrationBox,  &m_textTypeBox,
                       &m_textCalibrationBox, &m_fcImageTypeBox,       &m_fcImageCalibrationBox,
                       &m_fcTextTypeBox,      &m_fcTextCalibrationBox, &m_fcRasterBox,
                       &m_applyToTextBox,     &m_fcApplyToTextBox};
    for (CWnd* member : members)
        if (member->m_hWnd)
            member->UnsubclassWindow();
}

void CPropExtraDetail::InitModeChild(int index) {
    if (index == kModeStandard || index == kModeFullColor) {
        ChildBoxes boxes = Boxes(index);
        FillDocumentTypeList(boxes.imageType);
        FillDocumentTypeList(boxes.textType);
        FillCalibrationList(boxes.imageCalibration);
        FillCalibrationList(boxes.textCalibration);
    }
    LoadControlsFromRecord();
}

// ---- lists ----

void CPropExtraDetail::FillDocumentTypeList(CComboBox& box) {
    FillChoices(box, ListFill::Append, BuildChoiceList_OT_IMGS, GetCurrentModelType());
}

void CPropExtraDetail::FillCalibrationList(CComboBox& box) {
    FillChoices(box, ListFill::Replace, BuildChoiceList_OT_IMGC, GetCurrentModelType());
}

// The document types of every colour mode of the model type.
int CPropExtraDetail::GetDocumentTypeValue(int index) const {
    return ValueAtOrFirst(AllowedValues(BuildAllowedValues_OT_IMGS, GetCurrentModelType(), -1), index);
}

int CPropExtraDetail::FindDocumentTypeIndex(int value) const {
    return IndexOrFirst(AllowedValues(BuildAllowedValues_OT_IMGS, GetCurrentModelType(), -1), value);
}

int CPropExtraDetail::GetCalibrationValue(int index) const {
    std::vector<int> values;
    BuildAllowedValues_OT_IMGC(values, GetCurrentModelType());
    return index >= 0 && index < int(values.size()) ? values[std::size_t(index)] : kAutomaticCalibration;
}

int CPropExtraDetail::FindCalibrationIndex(int value) const {
    return IndexOrFirst(AllowedValues(BuildAllowedValues_OT_IMGC, GetCurrentModelType()), value);
}

// ---- load and store ----

void CPropExtraDetail::LoadBox(CButton& box, const char* key) {
    if (Exists(box) && m_record)
        box.SetCheck(RecordNumber(m_record, key) == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void CPropExtraDetail::LoadRasterCorrectionBox(CButton& box) {
    LoadBox(box, "OT_RASCC");
}
void CPropExtraDetail::LoadRgbBlackToK() {
    LoadBox(m_rgbBlackBox, "OT_RGB2K");
}
void CPropExtraDetail::LoadRgbGrayToK() {
    LoadBox(m_rgbGrayBox, "OT_RGB2G");
}
void CPropExtraDetail::LoadApplyImageToText(CButton& box) {
    LoadBox(box, "OT_IQISTT");
}

void CPropExtraDetail::LoadRasterCorrection() {
    LoadRasterCorrectionBox(GetModeIndex() == kModeFullColor ? m_fcRasterBox : m_rasterBox);
}

void CPropExtraDetail::LoadControlsFromRecord() {
    if (!m_record)
        return;
    const int mode = GetModeIndex();
    ChildBoxes boxes = Boxes(mode);
    auto select = [](CComboBox& box, int index) {
        if (Exists(box))
            box.SetCurSel(index);
    };
    select(boxes.imageType, FindDocumentTypeIndex(RecordNumber(m_record, "OT_IMGS")));
    select(boxes.imageCalibration, FindCalibrationIndex(RecordNumber(m_record, "OT_IMGC")));
    select(boxes.textType, FindDocumentTypeIndex(RecordNumber(m_record, "OT_TXTS")));
    select(boxes.textCalibration, FindCalibrationIndex(RecordNumber(m_record, "OT_TXTC")));
    LoadRasterCorrectionBox(boxes.raster);
    if (mode == kModeStandard) {
        LoadRgbBlackToK();
        LoadRgbGrayToK();
    }
    LoadApplyImageToText(boxes.applyToText);
}

// Only the shown child's keys; a box whose window does not exist keeps the record's value.
void CPropExtraDetail::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (!record)
        return;
    const int mode = GetModeIndex();
    ChildBoxes boxes = Boxes(mode);
    auto check = [record](const CButton& box, const char* key) {
        if (Exists(box))
            SetRecordNumber(record, key, box.GetCheck() == BST_CHECKED ? 1 : 0);
    };
    auto type = [this, record](const CComboBox& box, const char* key) {
        if (Exists(box))
            SetRecordNumber(record, key, GetDocumentTypeValue(box.GetCurSel()));
    };
    auto calibration = [this, record](const CComboBox& box, const char* key) {
        if (Exists(box))
            SetRecordNumber(record, key, GetCalibrationValue(box.GetCurSel()));
    };
    check(boxes.applyToText, "OT_IQISTT");
    type(boxes.imageType, "OT_IMGS");
    calibration(boxes.imageCalibration, "OT_IMGC");
    type(boxes.textType, "OT_TXTS");
    calibration(boxes.textCalibration, "OT_TXTC");
    check(boxes.raster, "OT_RASCC");
    if (mode == kModeStandard) {
        check(m_rgbBlackBox, "OT_RGB2K");
        check(m_rgbGrayBox, "OT_RGB2G");
    }
}

// ---- states ----

void CPropExtraDetail::UpdateModeTexts() {
    if (CWnd* line = GetModeDlgItem(IDC_XD_MODE_LINE))
        line->SetWindowText(ColorModeLine(GetCurrentModelType()));
}

BOOL CPropExtraDetail::OnSetActive() {
    SetCurrentMode(GetModeIndex());
    UpdateModeTexts();
    RefreshControlStates();
    LoadRasterCorrection();
    return CPropMultiModePage::OnSetActive();
}

// The box is ticked before the rules run too, so that the text lists follow the forced tick at once.
void CPropExtraDetail::RefreshControlStates() {
    const int colorMode = m_record ? RecordNumber(m_record, "CL_CMODE") : -1;
    const bool forced = Exists(m_applyToTextBox) && (colorMode == 0 || colorMode == 1);
    if (forced)
        m_applyToTextBox.SetCheck(BST_CHECKED);
    CPropMultiModePage::RefreshControlStates();
    if (forced) {
        m_applyToTextBox.SetCheck(BST_CHECKED);
        m_applyToTextBox.EnableWindow(FALSE);
    }
}

void CPropExtraDetail::OnApplyToTextClicked() {
    RefreshControlStates();
}

void CPropExtraDetail::RefreshCalibration(CComboBox& box, const char* key) {
    RefreshFromCatalog(box, key, [this](CComboBox& list) { FillCalibrationList(list); });
}

// Each calibration the server registered shows its name with its ordinal, in place.
void CPropExtraDetail::RefreshFromCapabilities() {
    if (!Sheet() || !Sheet()->GetCatalogFlag() || !GetModeChild(GetModeIndex()))
        return;
    ChildBoxes boxes = Boxes(GetModeIndex());
    RefreshCalibration(boxes.imageCalibration, "OT_IMGC");
    RefreshCalibration(boxes.textCalibration, "OT_TXTC");
}
