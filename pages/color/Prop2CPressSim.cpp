/*
 * Implements the two-colour press simulation page as a page with two children: the options child
 * binds the simulation box, the four plate boxes with their texts, and the spot box with its text,
 * while the greyscale child only shows a notice. GetModeIndex picks the child from the sheet's
 * colour mode at each activation, and the load, store and conflict steps return early in
 * greyscale. A choose button sets the file-wide g_plateIndex before building a substitution
 * adapter, which hands the edit's text to a library dialog and writes its answer back. The
 * simulation and clear toner are checked against each other through AskConflict.
 */
#include "pages/color/Prop2CPressSim.h"

#include "optionrules/ConflictCheck.h"
#include "optionvalues/ValueLabels.h"
#include "pages/color/ColorPageChoices.h"
#include "pages/color/HVDialogUtils_CMYKPlateSubstUI.h"
#include "pages/color/HVDialogUtils_SpotColorSubstUI.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexPages_TwoColorPressSim.h"

#include <new>

using namespace varnex;
using namespace colorpages;

namespace {

// The plate the last plate button chose (0 C, 1 M, 2 Y, 3 K): the CMYK-plate dialog edits that plate.
int g_plateIndex = 0;

// Edit ids indexed as m_plateEdits; AttachModeControls subclasses each member with the id at the
// same index.
constexpr int kPlateEditIds[4] = {IDC_2CPS_TEXT_C, IDC_2CPS_TEXT_Y, IDC_2CPS_TEXT_M, IDC_2CPS_TEXT_K};
// Arrow ids indexed as m_arrows, with the spot arrow last.
constexpr int kArrowIds[5] = {IDC_2CPS_ARROW_C, IDC_2CPS_ARROW_Y, IDC_2CPS_ARROW_M, IDC_2CPS_ARROW_K,
                              IDC_2CPS_ARROW_SPOT};

} // namespace

// All five plate and spot boxes share OnClickedPlate, since a tick needs only a refresh of the
// control states.
BEGIN_MESSAGE_MAP(CProp2CPressSim, CPropMultiModePage)
ON_BN_CLICKED(IDC_2CPS_SIMULATION, &CProp2CPressSim::OnClickedSimulation)
ON_BN_CLICKED(IDC_2CPS_PLATE_C, &CProp2CPressSim::OnClickedPlate)
ON_BN_CLICKED(IDC_2CPS_PLATE_Y, &CProp2CPressSim::OnClickedPlate)
ON_BN_CLICKED(IDC_2CPS_PLATE_M, &CProp2CPressSim::OnClickedPlate)
ON_BN_CLICKED(IDC_2CPS_PLATE_K, &CProp2CPressSim::OnClickedPlate)
ON_BN_CLICKED(IDC_2CPS_SPOT, &CProp2CPressSim::OnClickedPlate)
ON_BN_CLICKED(IDC_2CPS_CHOOSE_C, &CProp2CPressSim::OnChooseC)
ON_BN_CLICKED(IDC_2CPS_CHOOSE_M, &CProp2CPressSim::OnChooseM)
ON_BN_CLICKED(IDC_2CPS_CHOOSE_Y, &CProp2CPressSim::OnChooseY)
ON_BN_CLICKED(IDC_2CPS_CHOOSE_K, &CProp2CPressSim::OnChooseK)
ON_BN_CLICKED(IDC_2CPS_CHOOSE_SPOT, &CProp2CPressSim::OnChooseSpot)
END_MESSAGE_MAP()

// The boxes and texts of the options child are bound; a box is ticked exactly when its value is 1. A
// text longer than its field (from a dialog) shows whole and is stored cut to the field.
CProp2CPressSim::CProp2CPressSim() : CPropMultiModePage(16026) {
    RegisterTwoColorPressSimPageResources();
    // Maps a stored value to a box state: 1 ticks the box, and any other value, whether 0, 2 or
    // -1, leaves it clear.
    const auto tickedAtOne = [](int value) { return value == 1 ? 1 : 0; };
    BindOption(IDC_2CPS_SIMULATION, "OT_2CPSM", OptionBindKind::Check).Convert(tickedAtOne, nullptr);
    BindOption(IDC_2CPS_PLATE_C, "OT_2CPS_C", OptionBindKind::Check).Convert(tickedAtOne, nullptr);
    BindOption(IDC_2CPS_TEXT_C, "OT_2CPS_C_SP", OptionBindKind::Text);
    BindOption(IDC_2CPS_PLATE_Y, "OT_2CPS_Y", OptionBindKind::Check).Convert(tickedAtOne, nullptr);
    BindOption(IDC_2CPS_TEXT_Y, "OT_2CPS_Y_SP", OptionBindKind::Text);
    BindOption(IDC_2CPS_PLATE_M, "OT_2CPS_M", OptionBindKind::Check).Convert(tickedAtOne, nullptr);
    BindOption(IDC_2CPS_TEXT_M, "OT_2CPS_M_SP", OptionBindKind::Text);
    BindOption(IDC_2CPS_PLATE_K, "OT_2CPS_K", OptionBindKind::Check).Convert(tickedAtOne, nullptr);
    BindOption(IDC_2CPS_TEXT_K, "OT_2CPS_K_SP", OptionBindKind::Text);
    BindOption(IDC_2CPS_SPOT, "OT_2CPS_S", OptionBindKind::Check).Convert(tickedAtOne, nullptr);
    BindOption(IDC_2CPS_TEXT_SPOT, "OT_2CPS_S_SP", OptionBindKind::Text);
    RegisterModeTemplates();
    ReadControlsBeforeRefresh();
}

void CProp2CPressSim::RegisterModeTemplates() {
    static const UINT kChildren[] = {IDD_2CPS_OPTIONS, IDD_2CPS_GRAYSCALE};
    // The array order matches the Mode values: kChildren[0] belongs to kModeOptions (0) and
    // kChildren[1] to kModeGrayscale (1).
    SetModeTemplates(kChildren, 2);
}

int CProp2CPressSim::GetModeIndex() {
    // Colour mode 0 is greyscale; every other value, including -1 while none is known, gives the
    // options child.
    return ColorMode() == 0 ? kModeGrayscale : kModeOptions;
}

BOOL CProp2CPressSim::OnInitDialog() {
    CPropMultiModePage::OnInitDialog();
    // Runs after the base's OnInitDialog because ShowPlateArrows skips any arrow that has no
    // window yet.
    ShowPlateArrows();
    return TRUE;
}

BOOL CProp2CPressSim::OnSetActive() {
    // The mode and its texts are set before the base activation, so a colour-mode change since the
    // last visit switches the child first.
    SetCurrentMode(GetModeIndex());
    UpdateModeTexts();
    const BOOL active = CPropMultiModePage::OnSetActive();
    ShowPlateArrows();
    return active;
}

// The children's controls

void CProp2CPressSim::AttachModeControls() {
    CWnd* options = GetModeChild(kModeOptions);
    if (!options)
        return;
    // A member is subclassed only when it has no window yet and the options child has that
    // control, so repeated attaches do not subclass twice.
    auto attach = [options](CWnd& member, int id) {
        if (!member.m_hWnd && ::GetDlgItem(options->m_hWnd, id))
            member.SubclassDlgItem(UINT(id), options);
    };
    for (int i = 0; i < 4; ++i)
        attach(m_plateEdits[i], kPlateEditIds[i]);
    attach(m_spotEdit, IDC_2CPS_TEXT_SPOT);
    for (int i = 0; i < 5; ++i) {
        attach(m_arrows[i], kArrowIds[i]);
        SetStaticIcon(&m_arrows[i], IDI_2CPS_ARROW, 1);
    }
}

void CProp2CPressSim::DetachModeControls() {
    // Only members that hold a window are released, so detaching twice, or before any attach, does
    // nothing.
    for (CWnd& edit : m_plateEdits)
        if (edit.m_hWnd)
            edit.UnsubclassWindow();
    if (m_spotEdit.m_hWnd)
        m_spotEdit.UnsubclassWindow();
    for (CWnd& arrow : m_arrows)
        if (arrow.m_hWnd)
            arrow.UnsubclassWindow();
}

// The page has no lists: each child only takes the record's values.
void CProp2CPressSim::InitModeChild(int) {
    // This calls the page's own override, which returns early in greyscale.
    LoadControlsFromRecord();
}

// While no colour mode is known the line names full colour 1, the mode the colour page shows then.
void CProp2CPressSim::UpdateModeTexts() {
    const int colorMode = ColorMode() == -1 ? 1 : ColorMode();
    const CString label = GetValueLabel_CL_CMODE(colorMode, GetCurrentModelType());
    CString line;
    line.LoadString(IDS_COLOR_MODE_LINE);
    CString format;
    format.LoadString(IDS_COLOR_NO_OPTIONS);
    CString notice;
    notice.Format(format, LPCTSTR(label));
    // The greyscale child gets the mode line followed by the notice formatted with the label; the
    // options child gets the mode line followed by the label alone.
    if (CWnd* grayscale = GetModeChild(kModeGrayscale))
        if (CWnd* control = grayscale->GetDlgItem(IDC_2CPS_GRAYSCALE_NOTICE))
            control->SetWindowText(line + notice);
    if (CWnd* options = GetModeChild(kModeOptions))
        if (CWnd* control = options->GetDlgItem(IDC_2CPS_COLOR_MODE))
            control->SetWindowText(line + label);
}

void CProp2CPressSim::ShowPlateArrows() {
    // Without a record the arrows show; with one, BS_RIPMODE 1 hides each arrow that has a window
    // and any other number shows it.
    const bool appe = m_record && RecordNumber(m_record, "BS_RIPMODE") == 1;
    for (CPngStatic& arrow : m_arrows)
        if (arrow.m_hWnd)
            arrow.ShowWindow(appe ? SW_HIDE : SW_SHOW);
}

// Values

// In greyscale nothing is loaded.
void CProp2CPressSim::LoadControlsFromRecord() {
    if (GetModeIndex() == kModeGrayscale)
        return;
    CPropMultiModePage::LoadControlsFromRecord();
    // The limits are applied after the base load: 64 characters for each plate text and 512 for
    // the spot text.
    for (CPrintOptionPropEdit& edit : m_plateEdits)
        LimitBoundEdit(edit, kPlateTextLimit);
    LimitBoundEdit(m_spotEdit, kSpotTextLimit);
}

// In greyscale nothing is stored: the record keeps its values. The texts are cut to their fields
// without splitting a double-byte character.
void CProp2CPressSim::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (GetModeIndex() == kModeGrayscale)
        return;
    CPropMultiModePage::StoreControlsToRecord(record);
}

// States

BOOL CProp2CPressSim::PrepareRefresh() {
    // The line depends on the child shown now rather than on GetModeIndex; m_colorModeShow starts
    // as SW_SHOW.
    const int line = GetCurrentMode() == kModeGrayscale ? IDC_2CPS_GRAYSCALE_NOTICE : IDC_2CPS_COLOR_MODE;
    if (CWnd* child = GetModeChild(GetCurrentMode()))
        if (CWnd* control = child->GetDlgItem(line))
            control->ShowWindow(m_colorModeShow);
    return TRUE;
}

BOOL CProp2CPressSim::Validate() {
    // A nonzero check lets the page go on; otherwise the states are refreshed and FALSE is
    // returned.
    if (CheckClearTonerConflict() != 0)
        return TRUE;
    RefreshControlStates();
    return FALSE;
}

// In greyscale the page sets nothing, so there is nothing of its own to check.
int CProp2CPressSim::CheckClearTonerConflict() {
    // A failed exchange answers 0 without asking anything.
    if (!UpdateData(TRUE))
        return 0;
    if (GetModeIndex() == kModeGrayscale)
        return 1;
    // Asks about the simulation key against clear toner's key; any answer other than a refusal
    // answers 1.
    const int answer = AskConflict("OT_2CPSM", "OUT_UCT");
    if (answer != optionrules::kConflictRefused)
        return 1;
    if (CWnd* box = GetModeDlgItem(IDC_2CPS_SIMULATION))
        box->SendMessage(BM_SETCHECK, box->SendMessage(BM_GETCHECK) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    SetPendingFocus(IDC_2CPS_SIMULATION);
    UpdateData(TRUE);
    return 0;
}

// Handlers

void CProp2CPressSim::OnClickedSimulation() {
    // The result is not needed here: any revert has already been made, and the refresh runs in
    // either case.
    CheckClearTonerConflict();
    RefreshControlStates();
}

void CProp2CPressSim::OnClickedPlate() {
    RefreshControlStates();
}

void CProp2CPressSim::EditWithSubstDialog(int editId, CString& text, int spot) {
    // A failed nothrow allocation passes null on, and EditTextWithDialogLibrary does nothing
    // without an adapter.
    CHVDialogUtils* adapter = spot ? static_cast<CHVDialogUtils*>(new (std::nothrow) CHVDialogUtils_SpotColorSubstUI)
                                   : new (std::nothrow) CHVDialogUtils_CMYKPlateSubstUI(g_plateIndex);
    EditTextWithDialogLibrary(GetModeDlgItem(editId), text, adapter, this);
}

void CProp2CPressSim::ChoosePlate(int plate, int editId) {
    // This must be set before the adapter is built, because the CMYK adapter takes the plate at
    // construction; being file-wide, the value also lasts into later presses.
    g_plateIndex = plate;
    // The bound text is edited in a copy and stored back whether or not the dialog changed it.
    CString text = BoundText(editId);
    EditWithSubstDialog(editId, text, 0);
    SetBoundText(editId, text);
}

void CProp2CPressSim::OnChooseC() {
    // Plate numbers follow the dialog's order, C 0, M 1, Y 2, K 3, and not the C, Y, M, K order of
    // the edit arrays.
    ChoosePlate(0, IDC_2CPS_TEXT_C);
}

void CProp2CPressSim::OnChooseM() {
    ChoosePlate(1, IDC_2CPS_TEXT_M);
}

void CProp2CPressSim::OnChooseY() {
    ChoosePlate(2, IDC_2CPS_TEXT_Y);
}

void CProp2CPressSim::OnChooseK() {
    ChoosePlate(3, IDC_2CPS_TEXT_K);
}

void CProp2CPressSim::OnChooseSpot() {
    // The spot text goes to the spot-colour dialog, which takes no plate, so g_plateIndex stays as
    // it was.
    CString text = BoundText(IDC_2CPS_TEXT_SPOT);
    EditWithSubstDialog(IDC_2CPS_TEXT_SPOT, text, 1);
    SetBoundText(IDC_2CPS_TEXT_SPOT, text);
}
