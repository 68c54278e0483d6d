/*
 * The image quality detail page shows one of two child dialogs, chosen from the colour mode by
 * ExtraDetailModeIndex, and binds each shared key once per child. The document-type and
 * calibration bindings share two code vectors, which every list fill overwrites for the current
 * model type. OnSetActive picks the child first, then updates its texts and control states.
 * PrepareRefresh and RefreshPageStates force the standard child's apply-to-text box in two colour
 * modes. A printer or model-type change refills the document-type lists of both children, and a
 * server catalog reworks the calibration lists of the shown child.
 */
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

#include <algorithm>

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

// Each child has its own controls for the shared keys. A value a list lacks shows its first entry; a
// calibration list without a selection stores its first code, automatic.
CPropExtraDetail::CPropExtraDetail() : CPropMultiModePage(UINT(16026)) {
    RegisterExtraDetailPageResources();
    RegisterModeTemplates();
    BindOption(IDC_XD_APPLY_TO_TEXT, "OT_IQISTT", OptionBindKind::CheckOnOne);
    BindOption(IDC_XD_IMAGE_TYPE, "OT_IMGS", m_documentTypeCodes, OutOfList::First);
    BindOption(IDC_XD_IMAGE_CALIBRATION, "OT_IMGC", m_calibrationCodes, OutOfList::First)
        .StoreWhenUnselected(kAutomaticCalibration);
    BindOption(IDC_XD_TEXT_TYPE, "OT_TXTS", m_documentTypeCodes, OutOfList::First);
    BindOption(IDC_XD_TEXT_CALIBRATION, "OT_TXTC", m_calibrationCodes, OutOfList::First)
        .StoreWhenUnselected(kAutomaticCalibration);
    BindOption(IDC_XD_RASTER_CORRECTION, "OT_RASCC", OptionBindKind::CheckOnOne);
    BindOption(IDC_XD_RGB_BLACK_TO_K, "OT_RGB2K", OptionBindKind::CheckOnOne);
    BindOption(IDC_XD_RGB_GRAY_TO_K, "OT_RGB2G", OptionBindKind::CheckOnOne);
    // The full-colour child binds the same keys again but has no RGB-to-K boxes.
    BindOption(IDC_XD_FC_APPLY_TO_TEXT, "OT_IQISTT", OptionBindKind::CheckOnOne);
    BindOption(IDC_XD_FC_IMAGE_TYPE, "OT_IMGS", m_documentTypeCodes, OutOfList::First);
    BindOption(IDC_XD_FC_IMAGE_CALIBRATION, "OT_IMGC", m_calibrationCodes, OutOfList::First)
        .StoreWhenUnselected(kAutomaticCalibration);
    BindOption(IDC_XD_FC_TEXT_TYPE, "OT_TXTS", m_documentTypeCodes, OutOfList::First);
    BindOption(IDC_XD_FC_TEXT_CALIBRATION, "OT_TXTC", m_calibrationCodes, OutOfList::First)
        .StoreWhenUnselected(kAutomaticCalibration);
    BindOption(IDC_XD_FC_RASTER_CORRECTION, "OT_RASCC", OptionBindKind::CheckOnOne);
    StoreShownModeOnly();
    ReadControlsBeforeRefresh();
}

void CPropExtraDetail::RegisterModeTemplates() {
    // The order must match the Mode enum, because a mode index picks its template by position: 0
    // for standard, 1 for full colour.
    static const UINT kChildren[] = {IDD_EXTRA_DETAIL_STANDARD, IDD_EXTRA_DETAIL_FULL_COLOR};
    SetModeTemplates(kChildren, 2);
}

int CPropExtraDetail::GetModeIndex() {
    // Recomputed on each call from the current colour mode, so it follows a mode set on another
    // page.
    return ExtraDetailModeIndex(ColorMode());
}

void CPropExtraDetail::InitModeChild(int index) {
    // Any index other than kModeFullColor fills the standard child's lists.
    const bool fullColor = index == kModeFullColor;
    FillDocumentTypeList(GetModeDlgItem(fullColor ? IDC_XD_FC_IMAGE_TYPE : IDC_XD_IMAGE_TYPE));
    FillDocumentTypeList(GetModeDlgItem(fullColor ? IDC_XD_FC_TEXT_TYPE : IDC_XD_TEXT_TYPE));
    FillCalibrationList(GetModeDlgItem(fullColor ? IDC_XD_FC_IMAGE_CALIBRATION : IDC_XD_IMAGE_CALIBRATION));
    FillCalibrationList(GetModeDlgItem(fullColor ? IDC_XD_FC_TEXT_CALIBRATION : IDC_XD_TEXT_CALIBRATION));
}

// ---- lists ----

// The document types of every colour mode of the model type.
void CPropExtraDetail::FillDocumentTypeList(CWnd* list) {
    // Append adds to whatever the box already holds, so a refill must clear the box first. The
    // calibration list uses Replace instead.
    FillChoices(list, ListFill::Append, BuildChoiceList_OT_IMGS, GetCurrentModelType());
    m_documentTypeCodes = AllowedValues(BuildAllowedValues_OT_IMGS, GetCurrentModelType(), -1);
    // Remembered so that RefillDocumentTypeLists can tell when a printer change brought another
    // model type.
    m_documentTypeModelType = GetCurrentModelType();
}

void CPropExtraDetail::FillCalibrationList(CWnd* list) {
    FillChoices(list, ListFill::Replace, BuildChoiceList_OT_IMGC, GetCurrentModelType());
    m_calibrationCodes = AllowedValues(BuildAllowedValues_OT_IMGC, GetCurrentModelType());
}

void CPropExtraDetail::RefillDocumentTypeLists() {
    // It does nothing before the first fill (-1) or while the model type is unchanged.
    if (!m_hWnd || m_documentTypeModelType == -1 || m_documentTypeModelType == GetCurrentModelType())
        return;
    const struct {
        int mode;
        int controlId;
        const char* key;
    } lists[] = {{kModeStandard, IDC_XD_IMAGE_TYPE, "OT_IMGS"},
                 {kModeStandard, IDC_XD_TEXT_TYPE, "OT_TXTS"},
                 {kModeFullColor, IDC_XD_FC_IMAGE_TYPE, "OT_IMGS"},
                 {kModeFullColor, IDC_XD_FC_TEXT_TYPE, "OT_TXTS"}};
    for (const auto& list : lists) {
        CWnd* child = GetModeChild(list.mode);
        CComboBox* box = child && child->m_hWnd ? ComboOf(child->GetDlgItem(list.controlId)) : nullptr;
        // A child that does not exist yet is skipped. Its lists are filled when it is created,
        // through InitModeChild.
        if (!box)
            continue;
        // Needed because FillDocumentTypeList appends. Without it the new entries would follow the
        // old ones.
        box->ResetContent();
        FillDocumentTypeList(box);
        if (!m_record)
            continue;
        int value = RecordNumber(m_record, list.key);
        if (std::find(m_documentTypeCodes.begin(), m_documentTypeCodes.end(), value) == m_documentTypeCodes.end())
            value = GetDefaultOptionValue(list.key);
        const int index = IndexOrFirst(m_documentTypeCodes, value);
        // Both the binding and the box are set, so the binding's index and the box's selection
        // stay in step. Each child's control has its own binding.
        SetBoundNumber(list.controlId, index);
        box->SetCurSel(index);
    }
}

// ---- states ----

void CPropExtraDetail::UpdateModeTexts() {
    if (CWnd* line = GetModeDlgItem(IDC_XD_MODE_LINE))
        line->SetWindowText(ColorModeLine(GetCurrentModelType()));
}

BOOL CPropExtraDetail::OnSetActive() {
    // The child is switched before the texts and states, so they act on the child shown for the
    // current colour mode.
    SetCurrentMode(GetModeIndex());
    UpdateModeTexts();
    RefreshControlStates();
    return CPropMultiModePage::OnSetActive();
}

// The box is ticked before the rules run too, so that the text lists follow the forced tick at once.
CWnd* CPropExtraDetail::ForcedApplyToTextBox() {
    // Only the standard child's box is ever forced. The full-colour child's box stays free.
    CWnd* child = GetModeChild(kModeStandard);
    CWnd* box = child && child->m_hWnd ? child->GetDlgItem(IDC_XD_APPLY_TO_TEXT) : nullptr;
    // It reads the record's colour mode, not ColorMode(). With no record the value is -1 and
    // nothing is forced.
    const int colorMode = m_record ? RecordNumber(m_record, "CL_CMODE") : -1;
    return box && (colorMode == 0 || colorMode == 1) ? box : nullptr;
}

BOOL CPropExtraDetail::PrepareRefresh() {
    if (CWnd* box = ForcedApplyToTextBox())
        box->SendMessage(BM_SETCHECK, BST_CHECKED);
    return TRUE;
}

void CPropExtraDetail::RefreshPageStates() {
    if (CWnd* box = ForcedApplyToTextBox()) {
        box->SendMessage(BM_SETCHECK, BST_CHECKED);
        // Here the box is also disabled, so the user cannot untick it while the mode forces it.
        box->EnableWindow(FALSE);
    }
}

void CPropExtraDetail::OnApplyToTextClicked() {
    // The rules run again so that the text lists follow the new tick at once.
    RefreshControlStates();
}

// Each calibration the server registered shows its name with its ordinal, in place.
void CPropExtraDetail::RefreshFromCapabilities() {
    RefillDocumentTypeLists();
    // The document types are refilled even when there is no sheet, no catalog flag or no created
    // child. The calibration refresh needs all three.
    if (!Sheet() || !Sheet()->GetCatalogFlag() || !GetModeChild(GetModeIndex()))
        return;
    const bool fullColor = GetModeIndex() == kModeFullColor;
    CWnd* child = GetModeChild(GetModeIndex());
    const std::pair<int, const char*> lists[] = {
        {fullColor ? IDC_XD_FC_IMAGE_CALIBRATION : IDC_XD_IMAGE_CALIBRATION, "OT_IMGC"},
        {fullColor ? IDC_XD_FC_TEXT_CALIBRATION : IDC_XD_TEXT_CALIBRATION, "OT_TXTC"}};
    for (const auto& [id, key] : lists) {
        CWnd* list = child->GetDlgItem(id);
        // The callback rebuilds the list and the shared calibration codes through
        // FillCalibrationList.
        RefreshFromCatalog(list, key, [this, list](CComboBox&) { FillCalibrationList(list); });
    }
}

// The printer's model type changed: the document-type lists follow it.
void CPropExtraDetail::RefreshFromCapabilitiesIfAny(int modelType, int* out) {
    // Refilled before the base refresh, so the base works with lists of the new model type.
    RefillDocumentTypeLists();
    CPropMultiModePage::RefreshFromCapabilitiesIfAny(modelType, out);
}
