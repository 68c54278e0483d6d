/*
 * Keeps some form options through bindings: the merge choice, background erase, form name and
 * overwrite box. It keeps the form index (SP_FMNUM), the password (SP_FMPAS, scrambled) and the
 * form number (SP_FMNMR) by hand, through members exchanged in DoDataExchange. Load and store both
 * run the bound part first, then the hand-kept fields. Validation checks name, password and number
 * in that order, and each refusal shows its message through Refuse and focuses the control.
 */
#include "pages/job/PropFormPrint.h"

#include "optionmodel/JobRecordFields.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentJob.h"
#include "optionmodel/PersistentOption.h"
#include "optionvalues/ServerCatalog.h"
#include "pages/job/PageTextChecks.h"
#include "resources/VarnexPages_FormPrint.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cstdlib>

using namespace varnex;

namespace {

// The registered form's name: bytes without the terminator.
constexpr int kFormNameLimit = 255;
// The form list's edit field.
constexpr int kFormListTextLimit = 261;
// SP_VARIA: print over a registered form, register the job as a form.
constexpr int kUseForm = 1;
constexpr int kRegisterForm = 2;

} // namespace

BEGIN_MESSAGE_MAP(CPropFormPrint, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_FORM_NONE, &CPropFormPrint::OnMergeChoiceClicked)
ON_BN_CLICKED(IDC_FORM_USE, &CPropFormPrint::OnMergeChoiceClicked)
ON_BN_CLICKED(IDC_FORM_REGISTER, &CPropFormPrint::OnRegisterFormClicked)
END_MESSAGE_MAP()

CPropFormPrint::CPropFormPrint() : CPrintOptionPropPage(IDD_PROP_FORMPRINT) {
    // An unset merge choice selects no button and is stored back unset.
    BindOption(IDC_FORM_NONE, "SP_VARIA", OptionBindKind::Radio, OutOfList::Unselected);
    BindOption(IDC_FORM_ERASE_BACKGROUND, "SP_FMRMW", OptionBindKind::Check);
    BindOption(IDC_FORM_NAME, "SP_FMSTR", OptionBindKind::Text);
    BindOption(IDC_FORM_OVERWRITE, "SP_FMFOC", OptionBindKind::Check);
    ReadControlsBeforeRefresh();
}

void CPropFormPrint::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_FORM_LIST, m_comboForms);
    DDX_Control(pDX, IDC_FORM_PASSWORD, m_editPassword);
    DDX_Control(pDX, IDC_FORM_NUMBER, m_editNumber);
    DDX_Control(pDX, IDC_FORM_NAME, m_editName);
    DDX_Control(pDX, IDC_FORM_NUMBER_SPIN, m_spinNumber);
    CPrintOptionPropPage::DoDataExchange(pDX);
    // m_nFormIndex is the list's selected position and the two strings are the edits' texts;
    // m_nFormNumber is not exchanged and follows m_strFormNumber only through ParseFormNumber.
    DDX_CBIndex(pDX, IDC_FORM_LIST, m_nFormIndex);
    DDX_Text(pDX, IDC_FORM_PASSWORD, m_strPassword);
    DDX_Text(pDX, IDC_FORM_NUMBER, m_strFormNumber);
}

BOOL CPropFormPrint::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    return InitControlsFromRecord();
}

void CPropFormPrint::FillChoiceLists() {
    FillFormNames();
}

int CPropFormPrint::GetMergeChoice() const {
    return BoundNumber(IDC_FORM_NONE);
}

// Loading

void CPropFormPrint::FillFormNames() {
    if (!m_comboForms.m_hWnd)
        return;
    m_comboForms.ResetContent();
    // No record gives 0, and so does text that atoi cannot read.
    const int stored = m_record ? atoi(GetJobOptionValueText(m_record, "SP_FMNUM")) : 0;
    if (Sheet())
        for (const auto& [number, name] : Sheet()->GetFormNames()) {
            const int at = m_comboForms.AddString(name);
            // The stored value is compared with each form's own number plus one, not with its list
            // position: a stored 3 selects the form numbered 2 wherever AddString put it. Without
            // a match m_nFormIndex keeps its value.
            if (stored == number + 1)
                m_nFormIndex = at;
        }
    m_comboForms.LimitText(kFormListTextLimit);
}

void CPropFormPrint::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    if (!m_record)
        return;
    // Here the stored value is read as list position plus one: 3 gives index 2, while 0, a
    // negative value or unreadable text gives 0.
    const int index = atoi(GetJobOptionValueText(m_record, "SP_FMNUM")) - 1;
    m_nFormIndex = index < 0 ? 0 : index;
    LoadMergeMode();
    LoadFormPassword();
    LoadFormNumber();
    LimitBoundEdit(m_editName, kFormNameLimit);
}

// The bound radio group has its value; bulk editing cannot register a form.
void CPropFormPrint::LoadMergeMode() {
    // Only in sheet mode 7 does a register choice (2) become 0; the use and none choices stay.
    if (SheetMode() == 7 && GetMergeChoice() == kRegisterForm)
        SetBoundNumber(IDC_FORM_NONE, 0);
}

void CPropFormPrint::LoadFormPassword() {
    m_strPassword = jobpages::UnscrambleFieldPassword(GetJobOptionValueText(m_record, "SP_FMPAS"));
    // m_strPassword is set before the window test, so a page without controls still stores the
    // password it loaded.
    if (!m_editPassword.m_hWnd)
        return;
    m_editPassword.SetLimitText(jobpages::kFieldPasswordMaximum);
    m_editPassword.ClipToLimit(m_strPassword);
    m_editPassword.m_pfnCharTest = &RejectDoubleByteChar;
}

void CPropFormPrint::LoadFormNumber() {
    if (m_spinNumber.m_hWnd)
        m_spinNumber.SetRange32(jobpages::kFormNumberMinimum, jobpages::kFormNumberMaximum);
    CString widest;
    // The edit takes as many characters as the maximum has digits, e.g. four for a four-digit
    // maximum.
    widest.Format("%d", jobpages::kFormNumberMaximum);
    if (m_editNumber.m_hWnd)
        m_editNumber.SetLimitText(UINT(widest.GetLength()));
    m_nFormNumber = atoi(GetJobOptionValueText(m_record, "SP_FMNMR"));
    m_strFormNumber.Format("%d", m_nFormNumber);
}

// Storing

void CPropFormPrint::StoreControlsToRecord(ddb::CPrintOption* record) {
    CPrintOptionPropPage::StoreControlsToRecord(record);
    if (!record)
        return;
    CString text;
    // An index of -1 (no selection) stores 0 and index 2 stores 3, the one-based value that
    // LoadControlsFromRecord reads back.
    text.Format("%d", m_nFormIndex < 0 ? 0 : m_nFormIndex + 1);
    SetOptionValueText(record, text, "SP_FMNUM", 1);
    SetOptionValueText(record, jobpages::ScrambleFieldPassword(m_strPassword), "SP_FMPAS", 1);
    // The number as typed: the member follows the text when the page is validated.
    m_nFormNumber = jobpages::ParseFormNumber(m_strFormNumber);
    text.Format("%d", m_nFormNumber);
    SetOptionValueText(record, text, "SP_FMNMR", 1);
}

// States

void CPropFormPrint::EnableControls(std::initializer_list<int> ids, BOOL enable) {
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
}

void CPropFormPrint::EnableFormUseControls(BOOL enable) {
    EnableControls({IDC_FORM_LIST, IDC_FORM_PASSWORD_LABEL, IDC_FORM_PASSWORD, IDC_FORM_ERASE_BACKGROUND}, enable);
}

void CPropFormPrint::EnableFormRegisterControls(BOOL enable) {
    EnableControls({IDC_FORM_NUMBER_LABEL, IDC_FORM_NUMBER, IDC_FORM_NUMBER_SPIN, IDC_FORM_OVERWRITE,
                    IDC_FORM_NAME_LABEL, IDC_FORM_NAME},
                   enable);
}

BOOL CPropFormPrint::IsRegistrationLocked() const {
    if (SheetMode() == 7)
        return TRUE;
    const ddb::CJobInfo* job = GetJob();
    // Outside mode 7, registration is locked only when a job exists and its header flag byte is
    // nonzero.
    return job && job->m_header.Byte(ddb::jobfield::kHeaderFlagB) != 0 ? TRUE : FALSE;
}

void CPropFormPrint::RefreshPageStates() {
    // Only disables; nothing here enables the register controls again.
    if (m_hWnd && IsRegistrationLocked()) {
        EnableControls({IDC_FORM_REGISTER}, FALSE);
        EnableFormRegisterControls(FALSE);
    }
}

void CPropFormPrint::RefreshFromCapabilities() {
    CPrintOptionPropSheet* sheet = Sheet();
    if (!sheet || !sheet->GetCatalogFlag() || !m_comboForms.m_hWnd)
        return;
    // The position is kept across the refill, so a changed list may show another form at it; the
    // catalog then fills SP_FMNUM's choices into the list.
    const int selected = m_comboForms.GetCurSel();
    FillFormNames();
    m_comboForms.SetCurSel(selected);
    ComboTarget<CComboBox> target(m_comboForms);
    sheet->FillChoicesFromCatalog(&target, "SP_FMNUM", nullptr, 1);
}

// Handlers

void CPropFormPrint::OnMergeChoiceClicked() {
    RefreshControlStates();
}

void CPropFormPrint::OnRegisterFormClicked() {
    // Read before UpdateData, while the binding still holds the choice from before the click.
    const int before = GetMergeChoice();
    if (!UpdateData(TRUE))
        return;
    // On TRUE the new choice stays and the states refresh. Otherwise the binding, the three
    // buttons and both control groups go back to the earlier choice: e.g. 1 ticks use, enables the
    // use group and disables the register group. Any value but 1 or 2, -1 included, ticks none.
    if (ConfirmAuthenticationOff(GetMergeChoice())) {
        RefreshControlStates();
        return;
    }
    SetBoundNumber(IDC_FORM_NONE, before);
    CheckDlgButton(IDC_FORM_NONE, before != kUseForm && before != kRegisterForm ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_FORM_USE, before == kUseForm ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_FORM_REGISTER, before == kRegisterForm ? BST_CHECKED : BST_UNCHECKED);
    EnableFormUseControls(before == kUseForm);
    EnableFormRegisterControls(before == kRegisterForm);
}

// Validation

BOOL CPropFormPrint::Refuse(int controlId, const CString& message) {
    ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    SetPendingFocusId(controlId);
    if (CWnd* control = GetDlgItem(controlId))
        control->SetFocus();
    return FALSE;
}

BOOL CPropFormPrint::Validate() {
    // The && chain stops at the first refusal, so only one message shows and the later checks do
    // not run.
    return CheckFormName() && CheckFormPassword() && CheckFormNumber();
}

BOOL CPropFormPrint::CheckFormName() {
    if (!m_comboForms.m_hWnd)
        return TRUE;
    CString text;
    m_comboForms.GetWindowText(text);
    // Accepted without lookup when the list is disabled, or when its text is empty and the choice
    // is not use; with use chosen, even empty text goes to the exact lookup.
    if (!m_comboForms.IsWindowEnabled() || (text.IsEmpty() && GetMergeChoice() != kUseForm))
        return TRUE;
    const int found = m_comboForms.FindStringExact(-1, text);
    if (found < 0) {
        CString message;
        message.LoadString(IDS_FORM_NOT_FOUND);
        return Refuse(IDC_FORM_LIST, message);
    }
    // The typed name becomes the selection, so the stored index follows it.
    m_nFormIndex = found;
    m_comboForms.SetCurSel(found);
    return TRUE;
}

BOOL CPropFormPrint::CheckFormPassword() {
    const CString message =
        jobpages::CheckFormPassword(m_strPassword, IsControlEnabled(IDC_FORM_PASSWORD), GetMergeChoice());
    return message.IsEmpty() ? TRUE : Refuse(IDC_FORM_PASSWORD, message);
}

BOOL CPropFormPrint::CheckFormNumber() {
    // Parsed even when the edit is disabled, so the member always follows the text; the range is
    // checked only when the edit is enabled.
    m_nFormNumber = jobpages::ParseFormNumber(m_strFormNumber);
    if (!IsControlEnabled(IDC_FORM_NUMBER) || jobpages::IsFormNumberInRange(m_nFormNumber))
        return TRUE;
    CString format;
    format.LoadString(IDS_FORM_NUMBER_RANGE);
    CString message;
    message.Format(format, jobpages::kFormNumberMinimum, jobpages::kFormNumberMaximum);
    return Refuse(IDC_FORM_NUMBER, message);
}
