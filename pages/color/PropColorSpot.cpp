/*
 * The spot colour page binds two check boxes and two lists to record keys, fills the profile list
 * with labels worded for the colour mode, and fills it again on activation when that mode has
 * moved. A click on either box first saves the box's bound state, then runs CheckSpotConflict with
 * the side clicked. That check asks through AskConflict. An accepted change sets the other box
 * from the record, and a refusal puts the clicked box back from its saved state. Validate runs the
 * same check from the CMYK side when the page is left.
 */
#include "pages/color/PropColorSpot.h"

#include "optionrules/ConflictCheck.h"
#include "optionvalues/ValueLabels.h"
#include "pages/color/ColorPageChoices.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexPages_ColorSpot.h"

using namespace varnex;
using namespace colorpages;

namespace {

constexpr int kSpotProfileCount = 102;
constexpr int kSpotIntentCount = 4;

} // namespace

BEGIN_MESSAGE_MAP(CPropColorSpot, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_SPOT_COMPOSITE, &CPropColorSpot::OnClickedComposite)
ON_BN_CLICKED(IDC_SPOT_APPLY_CMYK, &CPropColorSpot::OnClickedApplyCmyk)
END_MESSAGE_MAP()

// Profiles 0 to 101 and intents 0 to 3, each entry at the position of its value: a profile outside
// shows and stores 0, an intent outside selects nothing and stores -1. The profile list words its second
// entry after the sheet's current colour mode.
CPropColorSpot::CPropColorSpot() : CPrintOptionPropPage(IDD_PROP_COLOR_SPOT) {
    BindOption(IDC_SPOT_COMPOSITE, "CL_SPOTM", OptionBindKind::Check).Convert(CheckStateOfRecord, nullptr);
    BindOption(IDC_SPOT_APPLY_CMYK, "CL_SCNU", OptionBindKind::Check).Convert(CheckStateOfRecord, nullptr);
    BindOption(
        IDC_SPOT_PROFILE, "CL_SCCPRF",
        [this](std::vector<int>& codes, CStringList& labels) {
            for (int value = 0; value < kSpotProfileCount; ++value) {
                codes.push_back(value);
                // Each label is built when the list is filled, with the colour mode of that
                // moment, so a later mode change leaves stale wording until the list is filled
                // again.
                labels.AddTail(GetValueLabel_CL_SCCPRF(value, ColorMode(), GetCurrentModelType()));
            }
        },
        OutOfList::First)
        .FromCatalog();
    BindOption(
        IDC_SPOT_INTENT, "CL_SCCINT",
        [this](std::vector<int>& codes, CStringList& labels) {
            for (int value = 0; value < kSpotIntentCount; ++value) {
                codes.push_back(value);
                labels.AddTail(GetValueLabel_CL_SCCINT(value, GetCurrentModelType()));
            }
        },
        OutOfList::Unselected);
    ReadControlsBeforeRefresh();
}

BOOL CPropColorSpot::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    ShowSpotDescription();
    ShowColorModeText();
    ShowGrayscaleNotice();
    // A failed load returns before the mode is recorded, so m_nLastColorMode stays -1.
    if (!InitControlsFromRecord())
        return FALSE;
    // The mode the profile labels were just built for, which OnSetActive compares against.
    m_nLastColorMode = ColorMode();
    return TRUE;
}

// The profile names follow the colour mode: the list is filled again when the page comes back to another.
BOOL CPropColorSpot::OnSetActive() {
    if (ColorMode() != m_nLastColorMode) {
        RefreshFromCapabilities();
        m_nLastColorMode = ColorMode();
        // With mode 0 the colour-mode line keeps its previous text.
        if (m_nLastColorMode != 0)
            ShowColorModeText();
    }
    return CPrintOptionPropPage::OnSetActive();
}

// Texts

void CPropColorSpot::ShowSpotDescription() {
    CString text;
    text.LoadString(IDS_SPOT_DESCRIPTION);
    if (CWnd* description = GetDlgItem(IDC_SPOT_DESCRIPTION))
        description->SetWindowText(text);
}

// While no colour mode is known the line names full colour 1, the mode the colour page shows then.
void CPropColorSpot::ShowColorModeText() {
    CString text;
    text.LoadString(IDS_COLOR_MODE_LINE);
    const int colorMode = ColorMode() == -1 ? 1 : ColorMode();
    if (CWnd* line = GetDlgItem(IDC_SPOT_COLOR_MODE))
        line->SetWindowText(text + GetValueLabel_CL_CMODE(colorMode, GetCurrentModelType()));
}

void CPropColorSpot::ShowGrayscaleNotice() {
    CString line;
    line.LoadString(IDS_COLOR_MODE_LINE);
    CString format;
    format.LoadString(IDS_COLOR_NO_OPTIONS);
    CString notice;
    // The notice always names colour mode 0, whatever mode is current, and it is written only from
    // OnInitDialog.
    notice.Format(format, LPCTSTR(GetValueLabel_CL_CMODE(0, GetCurrentModelType())));
    if (CWnd* control = GetDlgItem(IDC_SPOT_GRAYSCALE_NOTICE))
        control->SetWindowText(line + notice);
}

// The two boxes keep what they showed at the load for a refused click.
void CPropColorSpot::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    m_nSavedComposite = BoundNumber(IDC_SPOT_COMPOSITE);
    m_nSavedApplyCmyk = BoundNumber(IDC_SPOT_APPLY_CMYK);
}

// The conflict

BOOL CPropColorSpot::Validate() {
    // Leaving the page checks from the CMYK-adjustment side, so a refusal here restores that box
    // from m_nSavedApplyCmyk and keeps the page open.
    return CheckSpotConflict(0) != 0 ? TRUE : FALSE;
}

int CPropColorSpot::CheckSpotConflict(int clickedComposite) {
    // Controls that fail to read count as a refusal, so the page is not left.
    if (!UpdateData(TRUE))
        return 0;
    CWnd* applyCmyk = GetDlgItem(IDC_SPOT_APPLY_CMYK);
    CWnd* composite = GetDlgItem(IDC_SPOT_COMPOSITE);
    // A missing, hidden or disabled box cannot take part in the pair, so no question is asked.
    if (!applyCmyk || !composite || !applyCmyk->IsWindowVisible() || !composite->IsWindowVisible() ||
        !applyCmyk->IsWindowEnabled() || !composite->IsWindowEnabled())
        return 1;
    const SpotConflictKeys keys = SpotConflictKeysFor(clickedComposite != 0);
    switch (AskConflict(keys.changed, keys.offered)) {
    case optionrules::kConflictNone:
        return 1;
    case optionrules::kConflictAccepted: {
        OptionBinding* other = FindBinding(clickedComposite ? IDC_SPOT_APPLY_CMYK : IDC_SPOT_COMPOSITE);
        // The offered key is read back from the record and converted by the other box's binding to
        // a check state. UpdateData(FALSE) then shows that state.
        other->number = other->Shown(RecordNumber(m_record, keys.offered));
        UpdateData(FALSE);
        return 1;
    }
    case optionrules::kConflictRefused:
        if (clickedComposite) {
            // Focus goes back to the box the user clicked, and that box regains the state saved
            // before the click.
            SetPendingFocus(IDC_SPOT_COMPOSITE);
            SetBoundNumber(IDC_SPOT_COMPOSITE, m_nSavedComposite);
        } else {
            SetPendingFocus(IDC_SPOT_APPLY_CMYK);
            SetBoundNumber(IDC_SPOT_APPLY_CMYK, m_nSavedApplyCmyk);
        }
        UpdateData(FALSE);
        return 0;
    // Any other answer lets the page go on, after the controls are redrawn from the bindings.
    default:
        UpdateData(FALSE);
        return 1;
    }
}

// Handlers

void CPropColorSpot::OnClickedComposite() {
    // Read before CheckSpotConflict pulls the controls into the bindings, so this is the state a
    // refusal puts back.
    m_nSavedComposite = BoundNumber(IDC_SPOT_COMPOSITE);
    CheckSpotConflict(1);
}

void CPropColorSpot::OnClickedApplyCmyk() {
    m_nSavedApplyCmyk = BoundNumber(IDC_SPOT_APPLY_CMYK);
    CheckSpotConflict(0);
}
