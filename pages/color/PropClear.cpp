/*
 * Implements the clear toner page on one dialog: the constructor binds the use box, radio groups,
 * lists and the two coating texts to option keys, and the lists are filled for the current model
 * type. The five position buttons mirror the OUT_CPPL list both ways through m_positionButton, the
 * index of the ticked button. The two edit buttons build an outside-library adapter whose answer
 * is written back into the bound text, and each refresh greys a button whose library is not
 * installed. Use of clear toner is checked against the two-colour press simulation on a click of
 * the use box and on validation.
 */
#include "pages/color/PropClear.h"

#include "optionrules/ConflictCheck.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "pages/color/ColorPageChoices.h"
#include "pages/color/HVDialogUtils_CTCoatingColorSetupUI.h"
#include "pages/color/HVDialogUtils_CTPlateSubstUI.h"
#include "resources/VarnexPages_Clear.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexStrings_DialogLibraries.h"

#include <new>
#include <utility>

using namespace varnex;
using namespace colorpages;

namespace {

// The most characters each coating text may hold; both the edit limits and the exchange check use
// it.
constexpr int kTextLimit = 512;

// The position buttons in group order: the index of a button is the OUT_CPPL value it stands for.
constexpr int kPositionButtons[] = {IDC_CLEAR_POS_UPPER_LEFT, IDC_CLEAR_POS_UPPER_RIGHT, IDC_CLEAR_POS_LOWER_LEFT,
                                    IDC_CLEAR_POS_LOWER_RIGHT, IDC_CLEAR_POS_CENTRE};
// The number of position buttons, 5; an index outside 0 to 4 is ignored when ticking.
constexpr int kPositionCount = int(std::size(kPositionButtons));

} // namespace

// The range handler receives every id between the centre and lower-right ids;
// OnClickedPositionButton matches the id against the table, so an id in the range but not in the
// table changes nothing.
BEGIN_MESSAGE_MAP(CPropClear, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_CLEAR_USE, &CPropClear::OnClickedUse)
ON_CBN_SELCHANGE(IDC_CLEAR_APPLICATION, &CPropClear::OnStateChanged)
ON_BN_CLICKED(IDC_CLEAR_TYPE_PATTERN, &CPropClear::OnStateChanged)
ON_BN_CLICKED(IDC_CLEAR_TYPE_PHOTOS, &CPropClear::OnStateChanged)
ON_BN_CLICKED(IDC_CLEAR_TYPE_COLORS, &CPropClear::OnStateChanged)
ON_BN_CLICKED(IDC_CLEAR_TYPE_PLATES, &CPropClear::OnStateChanged)
ON_BN_CLICKED(IDC_CLEAR_TYPE_COLORED, &CPropClear::OnStateChanged)
ON_BN_CLICKED(IDC_CLEAR_SPOT_PLATE, &CPropClear::OnStateChanged)
ON_BN_CLICKED(IDC_CLEAR_AREA_NORMAL, &CPropClear::OnStateChanged)
ON_BN_CLICKED(IDC_CLEAR_AREA_INVERTED, &CPropClear::OnStateChanged)
ON_BN_CLICKED(IDC_CLEAR_AREA_EMBOSSED, &CPropClear::OnStateChanged)
ON_CONTROL_RANGE(BN_CLICKED, IDC_CLEAR_POS_CENTRE, IDC_CLEAR_POS_LOWER_RIGHT, &CPropClear::OnClickedPositionButton)
ON_CBN_SELCHANGE(IDC_CLEAR_POSITION, &CPropClear::OnPositionChanged)
ON_BN_CLICKED(IDC_CLEAR_COLOR_SPEC_EDIT, &CPropClear::OnEditColorSpec)
ON_BN_CLICKED(IDC_CLEAR_SPOT_PLATE_EDIT, &CPropClear::OnEditSpotPlate)
END_MESSAGE_MAP()

// Lists and radio groups show a value by the place of its text in the key's choices; a value that
// is not among them shows the first entry. The position buttons mirror the position list and are
// not stored.
CPropClear::CPropClear() : CPrintOptionPropPage(IDD_PROP_CLEAR) {
    RegisterClearPageResources();
    BindOption(IDC_CLEAR_USE, "OUT_UCT", OptionBindKind::Check);
    BindOption(IDC_CLEAR_APPLICATION, "OUT_CPM", OptionBindKind::Choice);
    BindOption(IDC_CLEAR_TYPE_PATTERN, "OUT_CPT", OptionBindKind::Radio, OutOfList::First)
        .Convert([this](int value) { return GetChoiceIndex("OUT_CPT", value); }, nullptr);
    // The pattern list takes its allowed values and texts from the two builders and its names from
    // the catalogue; with no entry selected, -1 is stored.
    BindOption(IDC_CLEAR_PATTERN, "OUT_CPRP",
               ChoiceListSource(*this, BuildAllowedValues_OUT_CPRP, BuildChoiceList_OUT_CPRP), OutOfList::First)
        .FromCatalog()
        .StoreWhenUnselected(-1);
    BindOption(IDC_CLEAR_POSITION, "OUT_CPPL", OptionBindKind::Choice);
    BindOption(IDC_CLEAR_TILING, "OUT_CPPT", OptionBindKind::Check);
    BindOption(IDC_CLEAR_INVERT, "OUT_CPPI", OptionBindKind::Check);
    BindOption(IDC_CLEAR_COLOR_SPEC, "OUT_CPSC", OptionBindKind::Text);
    BindOption(IDC_CLEAR_PLATE_C, "OUT_CPPR_C", OptionBindKind::Check);
    BindOption(IDC_CLEAR_PLATE_M, "OUT_CPPR_M", OptionBindKind::Check);
    BindOption(IDC_CLEAR_PLATE_Y, "OUT_CPPR_Y", OptionBindKind::Check);
    BindOption(IDC_CLEAR_PLATE_K, "OUT_CPPR_K", OptionBindKind::Check);
    BindOption(IDC_CLEAR_SPOT_PLATE, "OUT_CPPR_S", OptionBindKind::Check);
    BindOption(IDC_CLEAR_SPOT_PLATE_TEXT, "OUT_CPPRS_SS", OptionBindKind::Text);
    BindOption(IDC_CLEAR_AREA_NORMAL, "OUT_CPNO", OptionBindKind::Radio, OutOfList::First)
        .Convert([this](int value) { return GetChoiceIndex("OUT_CPNO", value); }, nullptr);
    BindOption(IDC_CLEAR_EMBOSS, "OUT_CPEM", OptionBindKind::Choice);
    ReadControlsBeforeRefresh();
}

// A text longer than its field can only come from a dialog (the edits refuse more typing): the
// exchange refuses it before anything is stored.
void CPropClear::DoDataExchange(CDataExchange* pDX) {
    // The three members are subclassed before the base exchange runs.
    DDX_Control(pDX, IDC_CLEAR_COLOR_SPEC, m_colorSpecEdit);
    DDX_Control(pDX, IDC_CLEAR_SPOT_PLATE_TEXT, m_spotPlateEdit);
    DDX_Control(pDX, IDC_CLEAR_WARNING, m_warningIcon);
    CPrintOptionPropPage::DoDataExchange(pDX);
    for (int id : {IDC_CLEAR_COLOR_SPEC, IDC_CLEAR_SPOT_PLATE_TEXT}) {
        // On failure DDV_MaxChars ends the exchange at the prepared edit, so UpdateData(TRUE)
        // answers FALSE; for example 513 characters fail and 512 pass.
        pDX->PrepareEditCtrl(id);
        DDV_MaxChars(pDX, BoundText(id), kTextLimit);
    }
}

BOOL CPropClear::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    // The mode line, greyscale notice and marker are written before the controls are loaded; a
    // failed load returns FALSE and leaves m_lastColorMode as it was.
    ShowColorModeText();
    ShowGrayscaleNotice();
    ShowWarningMarker();
    if (!InitControlsFromRecord())
        return FALSE;
    m_lastColorMode = ColorMode();
    return TRUE;
}

BOOL CPropClear::OnSetActive() {
    // The line is rewritten only when the colour mode changed since the last check and is not
    // greyscale (0), so in greyscale it keeps naming the previous mode.
    if (ColorMode() != m_lastColorMode) {
        m_lastColorMode = ColorMode();
        if (m_lastColorMode != 0)
            ShowColorModeText();
    }
    return CPrintOptionPropPage::OnSetActive();
}

// Lists and texts

void CPropClear::FillChoiceLists() {
    // Each list is filled from its builder for the current model type, and the buttons are synced
    // only after the position list is filled.
    const std::pair<int, void (*)(CStringList*, int)> lists[] = {{IDC_CLEAR_APPLICATION, BuildChoiceList_OUT_CPM},
                                                                 {IDC_CLEAR_POSITION, BuildChoiceList_OUT_CPPL},
                                                                 {IDC_CLEAR_EMBOSS, BuildChoiceList_OUT_CPEM}};
    for (const auto& [controlId, build] : lists) {
        CStringList texts;
        build(&texts, GetCurrentModelType());
        FillComboFromList(controlId, texts);
    }
    SyncPositionButtons();
}

void CPropClear::SyncPositionButtons() {
    // No selection (-1), or any other negative index, ticks the first button (upper left); an
    // index above 4 is ignored by TickPositionButton.
    const int index = BoundNumber(IDC_CLEAR_POSITION);
    TickPositionButton(index < 0 ? 0 : index);
}

void CPropClear::TickPositionButton(int index) {
    // An index outside 0 to 4 changes nothing, neither the buttons nor m_positionButton.
    if (index < 0 || index >= kPositionCount)
        return;
    // The previous button is cleared by hand because BM_SETCHECK sets only the button it is sent
    // to; an out-of-range m_positionButton skips this step.
    if (m_positionButton >= 0 && m_positionButton < kPositionCount && m_positionButton != index)
        if (CWnd* previous = GetDlgItem(kPositionButtons[m_positionButton]))
            previous->SendMessage(BM_SETCHECK, BST_UNCHECKED);
    if (CWnd* button = GetDlgItem(kPositionButtons[index]))
        button->SendMessage(BM_SETCHECK, BST_CHECKED);
    m_positionButton = index;
}

// While no colour mode is known the line names full colour 1, the mode the colour page shows then.
void CPropClear::ShowColorModeText() {
    CString line;
    line.LoadString(IDS_COLOR_MODE_LINE);
    const int colorMode = ColorMode() == -1 ? 1 : ColorMode();
    if (CWnd* control = GetDlgItem(IDC_CLEAR_COLOR_MODE))
        control->SetWindowText(line + GetValueLabel_CL_CMODE(colorMode, GetCurrentModelType()));
}

// In greyscale the line is hidden and keeps naming the last colour mode.
void CPropClear::SetColorModeTextMember() {
    if (ColorMode() != 0)
        ShowColorModeText();
}

void CPropClear::ShowGrayscaleNotice() {
    CString line;
    line.LoadString(IDS_COLOR_MODE_LINE);
    CString format;
    format.LoadString(IDS_COLOR_NO_OPTIONS);
    CString notice;
    // The notice always names colour mode 0, greyscale, whatever the current mode is.
    notice.Format(format, LPCTSTR(GetValueLabel_CL_CMODE(0, GetCurrentModelType())));
    if (CWnd* control = GetDlgItem(IDC_CLEAR_GRAYSCALE_NOTICE))
        control->SetWindowText(line + notice);
}

// The marker shows when the page's row of the marker is shown; the use box stands at its right
// either way.
void CPropClear::ShowWarningMarker() {
    PageInfoItem item;
    // The icon is loaded only when the page's item for the marker is found with a nonzero show
    // state, but the box is moved whenever the marker has a window.
    if (FindItemByControlId(item, IDC_CLEAR_WARNING) && item.showState != 0)
        SetStaticIcon(&m_warningIcon, IDI_CLEAR_WARNING, 0);
    CWnd* use = GetDlgItem(IDC_CLEAR_USE);
    if (!use || !m_warningIcon.m_hWnd)
        return;
    CRect marker;
    m_warningIcon.GetWindowRect(&marker);
    ScreenToClient(&marker);
    CRect box;
    use->GetWindowRect(&box);
    ScreenToClient(&box);
    // Both rectangles are in page client coordinates; the box keeps its top and size, and its left
    // edge moves to the marker's right edge (for example, a marker right of 120 puts the box's
    // left at 120).
    use->SetWindowPos(nullptr, marker.right, box.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Values

void CPropClear::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    // Without a record only the base load runs.
    if (!m_record)
        return;
    // The limits and the button sync need the page's windows; before the dialog exists only the
    // values are loaded.
    if (m_hWnd) {
        LimitBoundEdit(m_colorSpecEdit, kTextLimit);
        LimitBoundEdit(m_spotPlateEdit, kTextLimit);
    }
    const int position = BoundNumber(IDC_CLEAR_POSITION);
    // The button is ticked only when the list's index differs from the ticked one; an index
    // outside 0 to 4, such as -1, changes nothing.
    if (m_hWnd && position != m_positionButton)
        TickPositionButton(position);
}

// States

// The registered patterns take the catalogue's names at every refresh.
BOOL CPropClear::PrepareRefresh() {
    RefreshBoundCatalogues();
    return TRUE;
}

void CPropClear::RefreshPageStates() {
    // Without its outside library a "編集..." button could open nothing: it is greyed rather than
    // left to do nothing when pressed.
    const std::pair<int, UINT> libraryButtons[] = {{IDC_CLEAR_COLOR_SPEC_EDIT, varnex::IDS_COATING_LIBRARY},
                                                   {IDC_CLEAR_SPOT_PLATE_EDIT, varnex::IDS_PLATE_LIBRARY}};
    // This only greys buttons: nothing here enables one again.
    for (const auto& [buttonId, libraryId] : libraryButtons)
        if (CWnd* button = GetDlgItem(buttonId); button && !CHVDialogUtils::IsLibraryInstalled(libraryId))
            button->EnableWindow(FALSE);
    // The colour-mode line follows the current mode, except in greyscale.
    SetColorModeTextMember();
}

BOOL CPropClear::Validate() {
    // A nonzero check lets the page go on; otherwise the states are refreshed and FALSE is
    // returned.
    if (CheckTwoColourConflict() != 0)
        return TRUE;
    RefreshControlStates();
    return FALSE;
}

int CPropClear::CheckTwoColourConflict() {
    if (!UpdateData(TRUE))
        return 0;
    // Asks about clear toner's key against the simulation's key, the reverse of the press
    // simulation page; any answer other than a refusal answers 1.
    const int answer = AskConflict("OUT_UCT", "OT_2CPSM");
    if (answer != optionrules::kConflictRefused)
        return 1;
    if (CWnd* use = GetDlgItem(IDC_CLEAR_USE))
        use->SendMessage(BM_SETCHECK, use->SendMessage(BM_GETCHECK) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    SetPendingFocus(IDC_CLEAR_USE);
    UpdateData(TRUE);
    return 0;
}

// Handlers

void CPropClear::OnClickedUse() {
    // The result is not needed: the refresh runs either way, after any revert.
    CheckTwoColourConflict();
    RefreshControlStates();
}

void CPropClear::OnStateChanged() {
    RefreshControlStates();
}

void CPropClear::OnClickedPositionButton(UINT id) {
    // A failed exchange, such as a text over 512 characters, ignores the click.
    if (!UpdateData(TRUE))
        return;
    for (int index = 0; index < kPositionCount; ++index)
        if (kPositionButtons[index] == int(id)) {
            // The matched index becomes the ticked button, the list's bound number and its
            // selection, so the list and buttons agree without passing through OnPositionChanged.
            m_positionButton = index;
            SetBoundNumber(IDC_CLEAR_POSITION, index);
            if (CWnd* list = GetDlgItem(IDC_CLEAR_POSITION))
                list->SendMessage(CB_SETCURSEL, WPARAM(index));
        }
}

void CPropClear::OnPositionChanged() {
    if (!UpdateData(TRUE))
        return;
    // The list's new index ticks its button; an index outside 0 to 4 leaves the buttons as they
    // are.
    TickPositionButton(BoundNumber(IDC_CLEAR_POSITION));
}

void CPropClear::EditWithSubstDialog(int editId, CString& text, int coating) {
    // A nonzero coating builds the coating-colour adapter and zero the plate-substitution adapter;
    // either loads its library on construction, and a failed nothrow allocation passes null, which
    // EditTextWithDialogLibrary ignores.
    CHVDialogUtils* adapter =
        coating ? static_cast<CHVDialogUtils*>(new (std::nothrow) CHVDialogUtils_CTCoatingColorSetupUI)
                : new (std::nothrow) CHVDialogUtils_CTPlateSubstUI;
    EditTextWithDialogLibrary(GetDlgItem(editId), text, adapter, this);
}

void CPropClear::OnEditColorSpec() {
    // The text is edited in a copy and stored back after the dialog, changed or not.
    CString text = BoundText(IDC_CLEAR_COLOR_SPEC);
    EditWithSubstDialog(IDC_CLEAR_COLOR_SPEC, text, 1);
    SetBoundText(IDC_CLEAR_COLOR_SPEC, text);
}

void CPropClear::OnEditSpotPlate() {
    // The spot-plate text goes to the plate-substitution dialog (coating 0) and is stored back the
    // same way.
    CString text = BoundText(IDC_CLEAR_SPOT_PLATE_TEXT);
    EditWithSubstDialog(IDC_CLEAR_SPOT_PLATE_TEXT, text, 0);
    SetBoundText(IDC_CLEAR_SPOT_PLATE_TEXT, text);
}
