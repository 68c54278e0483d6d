/*
 * Binds the mixed-size originals controls to record options, shows the derived size of the other
 * pages, draws a fixed preview picture and checks the option against others. The constructor binds
 * the check box and four lists, and DoDataExchange adds the read-only other-size text. PartnerSize
 * maps the first page's size code to its partner code, and UpdateOtherSizeText turns that code
 * into a label after each load and each change of the first size. CheckConflictChain runs when the
 * box is clicked and again in Validate; a refusal restores the box and refreshes the control
 * states.
 */
#include "pages/job/PropMixSize.h"

#include "optionrules/ConflictCheck.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPages_MixSize.h"

using namespace varnex;

namespace {

// The preview stands right of the settings (its corner in dialog units); its size is its picture's
// (pixels).
constexpr int kPreviewLeftUnits = 222;
constexpr int kPreviewTopUnits = 28;
constexpr int kPreviewWidth = 156;
constexpr int kPreviewHeight = 216;

} // namespace

const char* const CPropMixSize::kConflictKeys[7] = {
    "OUT_STPL", "OUT_PNCH", "OUT_FOLD", "PG_PSIZE", "BUILD_COVER_FRONT", "BUILD_COVER_REVERSE", "BUILD_EXPG"};

BEGIN_MESSAGE_MAP(CPropMixSize, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_MIX_ON, &CPropMixSize::OnClickedMixedSize)
ON_CBN_SELCHANGE(IDC_MIX_FIRST_SIZE, &CPropMixSize::OnSelChangeFirstSize)
END_MESSAGE_MAP()

CPropMixSize::CPropMixSize() : CPrintOptionPropPage(IDD_PROP_MIX_SIZE) {
    // Not specified (all bits of a field set) shows an unticked box and the first entry of each list;
    // storing then writes what is shown.
    BindOption(IDC_MIX_ON, "OUT_SMX", OptionBindKind::Check);
    // The lists are the same for every printer model type.
    BindOption(IDC_MIX_FIRST_SIZE, "OUT_SMXFSZ",
               AllowedValuesSource(BuildAllowedValues_OUT_SMXFSZ, GetValueLabel_OUT_SMXFSZ), OutOfList::First);
    // One code source serves both orientation lists, so they always offer the same values.
    const OptionCodeSource orientations = AllowedValuesSource(BuildAllowedValues_OUT_SMXFOR, GetValueLabel_OUT_SMXFOR);
    BindOption(IDC_MIX_FIRST_ORIENTATION, "OUT_SMXFOR", orientations, OutOfList::First);
    BindOption(IDC_MIX_OTHER_ORIENTATION, "OUT_SMXMOR", orientations, OutOfList::First);
    BindOption(IDC_MIX_ROTATION, "OUT_SMXROT",
               AllowedValuesSource(BuildAllowedValues_OUT_SMXROT, GetValueLabel_OUT_SMXROT), OutOfList::First);
}

void CPropMixSize::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_MIX_OTHER_SIZE, m_otherSizeEdit);
    CPrintOptionPropPage::DoDataExchange(pDX);
    // Exchanged after the base bindings; this text comes from UpdateOtherSizeText and is never
    // stored to the record.
    DDX_Text(pDX, IDC_MIX_OTHER_SIZE, m_otherSizeText);
}

BOOL CPropMixSize::OnInitDialog() {
    // The preview is created before the base init and the record load, and its picture layer is
    // loaded only when the load succeeds.
    CreatePreview();
    CPrintOptionPropPage::OnInitDialog();
    if (!InitControlsFromRecord())
        return FALSE;
    m_preview.ClearLayers();
    m_preview.AddLayer(IDP_MIX_PREVIEW, 0, 0);
    m_preview.LoadLayers();
    return TRUE;
}

void CPropMixSize::CreatePreview() {
    // An empty rectangle at the corner: MapDialogRect turns dialog units into pixels, and only its
    // top and left are used, while the size is already in pixels.
    CRect corner(kPreviewLeftUnits, kPreviewTopUnits, kPreviewLeftUnits, kPreviewTopUnits);
    MapDialogRect(&corner);
    m_preview.SetColorBoxVisible(FALSE);
    if (m_preview.CreateAt(corner.top, corner.left, kPreviewWidth, kPreviewHeight, this, IDD_USER_PREVIEW))
        m_preview.SetDlgCtrlID(IDC_MIX_PREVIEW);
}

int CPropMixSize::PartnerSize(int sizeCode) {
    switch (sizeCode) {
    case 1:
        return 2;
    case 2:
        return 1;
    case 5:
        return 6;
    case 6:
        return 5;
    case 12:
        return 16;
    case 16:
        return 12;
    default:
        return -1;
    }
}

void CPropMixSize::UpdateOtherSizeText() {
    const OptionBinding* size = FindBinding(IDC_MIX_FIRST_SIZE);
    // Example: first size code 5 gives partner 6, and the edit shows the label of 6; code 3 gives
    // -1 and an empty text.
    const int partner = PartnerSize(size->ValueOfIndex(size->number));
    m_otherSizeText = partner < 0 ? CString() : GetValueLabel_OUT_SMXFSZ(partner);
}

void CPropMixSize::LoadControlsFromRecord() {
    // Without a record nothing loads, and the other-size text keeps its last value.
    if (!m_record)
        return;
    CPrintOptionPropPage::LoadControlsFromRecord();
    UpdateOtherSizeText();
}

void CPropMixSize::OnSelChangeFirstSize() {
    // Reads the new selection into the bindings first, and a failed read leaves the text as it
    // was; UpdateData(FALSE) then writes the new text into the edit.
    if (!UpdateData(TRUE))
        return;
    UpdateOtherSizeText();
    UpdateData(FALSE);
}

BOOL CPropMixSize::CheckConflictChain() {
    // Read before the first UpdateData(TRUE), so it is the bound value from before the controls
    // are read.
    const int before = BoundNumber(IDC_MIX_ON);
    for (const char* key : kConflictKeys) {
        // Each pass reads the controls again before asking about the next key, and a failed read
        // is handled like a refusal; the first refusal ends the loop.
        if (UpdateData(TRUE) && AskConflict("OUT_SMX", key) != optionrules::kConflictRefused)
            continue;
        // The value is restored first, then the focus is marked, then the controls are written and
        // their states refreshed, so the box shows the restored state.
        SetBoundNumber(IDC_MIX_ON, before);
        SetPendingFocusId(IDC_MIX_ON);
        UpdateData(FALSE);
        RefreshControlStates();
        return FALSE;
    }
    return TRUE;
}

BOOL CPropMixSize::Validate() {
    if (CheckConflictChain())
        return TRUE;
    RefreshControlStates();
    return FALSE;
}

// The box's state before the click is what a refusal puts back.
void CPropMixSize::OnClickedMixedSize() {
    // The result is not needed here: a refusal has already put the box back, and the states are
    // refreshed in either case.
    CheckConflictChain();
    RefreshControlStates();
}
