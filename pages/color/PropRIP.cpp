/*
 * The RIP page binds a radio group for the interpreter, whose first button is CPSI, and a
 * parallel-RIP check box whose value is converted through ParallelRipState. The radio group's
 * bound number is the interpreter index: GetRipTypeIndex reads it and SelectRipType writes it
 * together with both buttons. RefreshPageStates writes the colour-mode line and enables the
 * parallel box according to whether APPE is ticked. Each click handler runs a confirmation before
 * the new choice stands.
 */
#include "pages/color/PropRIP.h"

#include "optionvalues/ValueLabels.h"
#include "pages/color/ColorPageChoices.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexPages_RIP.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;
using namespace colorpages;

BEGIN_MESSAGE_MAP(CPropRIP, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_RIP_CPSI, &CPropRIP::OnClickedCpsi)
ON_BN_CLICKED(IDC_RIP_APPE, &CPropRIP::OnClickedAppe)
END_MESSAGE_MAP()

// Not specified shows CPSI. The parallel box is ticked unless the record says 0; a store before the
// window exists keeps the record's value.
CPropRIP::CPropRIP() : CPrintOptionPropPage(IDD_PROP_RIP) {
    BindOption(IDC_RIP_CPSI, "BS_RIPMODE", OptionBindKind::Radio, OutOfList::UnsetAsFirst);
    BindOption(IDC_RIP_PARALLEL, "BS_PRLRIP", OptionBindKind::Check).Convert(ParallelRipState, nullptr).KeepWhenEmpty();
    ReadControlsBeforeRefresh();
}

int CPropRIP::GetRipTypeIndex() const {
    return BoundNumber(IDC_RIP_CPSI);
}

BOOL CPropRIP::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    return InitControlsFromRecord();
}

void CPropRIP::RefreshPageStates() {
    ShowColorModeText();
    UpdateRipControls();
}

void CPropRIP::ShowColorModeText() {
    CWnd* line = GetDlgItem(IDC_RIP_COLOR_MODE);
    if (!line || !m_record)
        return;
    int colorMode = RecordNumber(m_record, "CL_CMODE");
    if (colorMode == -1)
        colorMode = 1;
    CString text;
    text.LoadString(IDS_COLOR_MODE_LINE);
    line->SetWindowText(text + GetValueLabel_CL_CMODE(colorMode, GetCurrentModelType()));
}

void CPropRIP::UpdateRipControls() {
    CPrintOptionPropSheet* sheet = Sheet();
    // While the sheet's use-settings flag is set, the parallel box's enabled state is left as it
    // is.
    if (sheet && sheet->GetUseSettings())
        return;
    if (CWnd* parallel = GetDlgItem(IDC_RIP_PARALLEL))
        parallel->EnableWindow(IsParallelRipAllowed(IsDlgButtonChecked(IDC_RIP_APPE) ? 1 : 0) ? TRUE : FALSE);
}

void CPropRIP::SelectRipType(int index) {
    CheckDlgButton(IDC_RIP_CPSI, index == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_RIP_APPE, index == 1 ? BST_CHECKED : BST_UNCHECKED);
    // The buttons and the bound number change together, so GetRipTypeIndex and a later store see
    // the same interpreter as the screen. Any index other than 0 or 1 unticks both buttons.
    SetBoundNumber(IDC_RIP_CPSI, index);
}

void CPropRIP::OnClickedCpsi() {
    // The spot-colour check reads the page's values: the click goes into them first.
    UpdateData(TRUE);
    UpdateRipControls();
    // When ConfirmSpotColorConflict returns true, the CPSI click stands. Otherwise the selection
    // goes back to APPE (index 1) and focus moves to its button.
    if (ConfirmSpotColorConflict())
        return;
    SelectRipType(1);
    // Back under APPE the parallel box goes with it.
    UpdateRipControls();
    if (CWnd* appe = GetDlgItem(IDC_RIP_APPE))
        appe->SetFocus();
}

void CPropRIP::OnClickedAppe() {
    // A failed read of the controls leaves the selection and the controls as they are.
    if (!UpdateData(TRUE))
        return;
    // If ConfirmRipType does not accept the index just read, the selection returns to CPSI (index
    // 0). The OT_IMGS check runs in either case.
    if (!ConfirmRipType(GetRipTypeIndex()))
        SelectRipType(0);
    CheckOptionAllowed("OT_IMGS");
    UpdateRipControls();
}
