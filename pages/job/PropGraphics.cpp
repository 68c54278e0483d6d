/*
 * Binds the title kind radios, the title edit and the print direction list to job options. Each
 * load cuts the title edit to kTitleLimit characters after the bound values are in. Validate
 * refuses only a typed-title choice whose enabled edit is empty.
 */
#include "pages/job/PropGraphics.h"

#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "resources/VarnexPages_Graphics.h"

using namespace varnex;

namespace {

// The record field holds 31 bytes and the terminator.
constexpr int kTitleLimit = 31;
// The title kind that prints the typed text.
constexpr int kTypedTitle = 2;

} // namespace

BEGIN_MESSAGE_MAP(CPropGraphics, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_GRAPHICS_TITLE_NONE, &CPropGraphics::OnTitleKindClicked)
ON_BN_CLICKED(IDC_GRAPHICS_TITLE_FILE_NAME, &CPropGraphics::OnTitleKindClicked)
ON_BN_CLICKED(IDC_GRAPHICS_TITLE_TEXT, &CPropGraphics::OnTitleKindClicked)
END_MESSAGE_MAP()

CPropGraphics::CPropGraphics() : CPrintOptionPropPage(IDD_PROP_GRAPHICS) {
    BindOption(IDC_GRAPHICS_TITLE_NONE, "GR_PTITL", OptionBindKind::Radio, OutOfList::UnsetAsFirst);
    BindOption(IDC_GRAPHICS_TITLE_EDIT, "GR_TITLE", OptionBindKind::Text);
    BindOption(IDC_GRAPHICS_DIRECTION, "GR_DIRCT",
               AllowedValuesSource(BuildAllowedValues_GR_DIRCT, GetValueLabel_GR_DIRCT), OutOfList::First);
    ReadControlsBeforeRefresh();
}

void CPropGraphics::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_GRAPHICS_TITLE_EDIT, m_titleEdit);
    CPrintOptionPropPage::DoDataExchange(pDX);
}

BOOL CPropGraphics::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    return InitControlsFromRecord();
}

int CPropGraphics::GetTitleKind() const {
    return BoundNumber(IDC_GRAPHICS_TITLE_NONE);
}

void CPropGraphics::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    LimitBoundEdit(m_titleEdit, kTitleLimit);
}

BOOL CPropGraphics::Validate() {
    return CheckTitleText();
}

BOOL CPropGraphics::CheckTitleText() {
    // Accepted when the edit has no window or is disabled, when the kind is not 2 (none, file name
    // or -1), or when the bound text is not empty.
    if (!m_titleEdit.m_hWnd || !m_titleEdit.IsWindowEnabled() || GetTitleKind() != kTypedTitle ||
        !BoundText(IDC_GRAPHICS_TITLE_EDIT).IsEmpty())
        return TRUE;
    ::AfxMessageBox(IDS_GRAPHICS_ENTER_TITLE, MB_ICONSTOP);
    // The id is recorded as well as focused now.
    SetPendingFocusId(IDC_GRAPHICS_TITLE_EDIT);
    m_titleEdit.SetFocus();
    return FALSE;
}

void CPropGraphics::OnTitleKindClicked() {
    // A kind click only refreshes the states; an empty title is caught at validation.
    RefreshControlStates();
}
