#include "pages/job/PropGraphics.h"

#include "helpers/ChoiceListHelpers.h"
#include "optionmodel/OptionValueText.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ValueDomains.h"
#include "resources/VarnexPages_Graphics.h"

#include <cstdlib>

using namespace varnex;

namespace {

// The record field holds 31 bytes and the terminator.
constexpr int kTitleLimit = 31;

} // namespace

BEGIN_MESSAGE_MAP(CPropGraphics, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_GRAPHICS_TITLE_NONE, &CPropGraphics::OnTitleKindClicked)
ON_BN_CLICKED(IDC_GRAPHICS_TITLE_FILE_NAME, &CPropGraphics::OnTitleKindClicked)
ON_BN_CLICKED(IDC_GRAPHICS_TITLE_TEXT, &CPropGraphics::OnTitleKindClicked)
END_MESSAGE_MAP()

CPropGraphics::CPropGraphics() : CPrintOptionPropPage(IDD_PROP_GRAPHICS) {
    BindOption(IDC_GRAPHICS_TITLE_EDIT, "GR_TITLE", OptionBindKind::Text);
}

void CPropGraphics::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_GRAPHICS_TITLE_NONE, m_radioNone);
    DDX_Control(pDX, IDC_GRAPHICS_TITLE_FILE_NAME, m_radioFileName);
    DDX_Control(pDX, IDC_GRAPHICS_TITLE_TEXT, m_radioText);
    DDX_Control(pDX, IDC_GRAPHICS_TITLE_EDIT, m_titleEdit);
    DDX_Control(pDX, IDC_GRAPHICS_DIRECTION, m_directionCombo);
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_GRAPHICS_TITLE_NONE, m_nTitleKind);
    DDX_CBIndex(pDX, IDC_GRAPHICS_DIRECTION, m_nDirectionIndex);
}

BOOL CPropGraphics::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    FillDirectionCombo();
    LoadControlsFromRecord();
    if (!UpdateData(FALSE))
        return FALSE;
    RefreshControlStates();
    return TRUE;
}

void CPropGraphics::FillDirectionCombo() {
    CStringList labels;
    BuildChoiceList_GR_DIRCT(&labels, GetCurrentModelType());
    for (POSITION pos = labels.GetHeadPosition(); pos;)
        m_directionCombo.AddString(labels.GetNext(pos));
}

int CPropGraphics::DirectionIndexFromValue(int value) const {
    CodeList codes;
    BuildAllowedValues_GR_DIRCT(codes, GetCurrentModelType());
    return IndexFromValue(codes, value);
}

int CPropGraphics::DirectionValueFromIndex(int index) const {
    CodeList codes;
    BuildAllowedValues_GR_DIRCT(codes, GetCurrentModelType());
    return ValueFromIndex(codes, index);
}

void CPropGraphics::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    LoadTitleMode();
    LoadTitleText();
    if (m_record)
        m_nDirectionIndex = DirectionIndexFromValue(atoi(GetJobOptionValueText(m_record, "GR_DIRCT")));
}

void CPropGraphics::LoadTitleMode() {
    if (!m_record)
        return;
    m_nTitleKind = atoi(GetJobOptionValueText(m_record, "GR_PTITL"));
    if (m_nTitleKind == -1)
        m_nTitleKind = 0;
}

void CPropGraphics::LoadTitleText() {
    if (!m_titleEdit.m_hWnd)
        return;
    m_titleEdit.LimitText(kTitleLimit);
    m_titleEdit.ClipToLimit(FindBinding(IDC_GRAPHICS_TITLE_EDIT)->text);
}

BOOL CPropGraphics::Validate() {
    return CheckTitleText();
}

BOOL CPropGraphics::CheckTitleText() {
    if (!m_titleEdit.m_hWnd || !m_titleEdit.IsWindowEnabled() || m_nTitleKind != 2 ||
        !FindBinding(IDC_GRAPHICS_TITLE_EDIT)->text.IsEmpty())
        return TRUE;
    ::AfxMessageBox(IDS_GRAPHICS_ENTER_TITLE, MB_ICONSTOP);
    SetPendingFocusId(IDC_GRAPHICS_TITLE_EDIT);
    m_titleEdit.SetFocus();
    return FALSE;
}

void CPropGraphics::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (!record)
        return;
    CPrintOptionPropPage::StoreControlsToRecord(record);
    CString text;
    text.Format("%d", DirectionValueFromIndex(m_nDirectionIndex));
    SetOptionValueText(record, text, "GR_DIRCT", 1);
    text.Format("%d", m_nTitleKind);
    SetOptionValueText(record, text, "GR_PTITL", 1);
}

void CPropGraphics::RefreshControlStates() {
    if (UpdateData(TRUE))
        CPrintOptionPropPage::RefreshControlStates();
}

void CPropGraphics::OnTitleKindClicked() {
    RefreshControlStates();
}
