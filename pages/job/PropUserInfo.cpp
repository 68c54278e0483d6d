/*
 * Binds the user-information controls to their options and handles two passwords outside the
 * bindings: each is unscrambled or deciphered from the record on load, clipped to its maximum, and
 * scrambled or enciphered again on store. The user-id source combo decides what the user-id box
 * shows. Source 0 fills the box with the Windows login name, and source 1 brings back the id the
 * user typed, which is kept in m_strTypedUserId while another value is shown. Validate runs four
 * checks in a fixed order. Each check refuses through Refuse, which shows a message, marks the
 * control for the focus and returns FALSE.
 */
#include "pages/job/PropUserInfo.h"

#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ValueDomains.h"
#include "pages/job/PageTextChecks.h"
#include "platform/base/system.h"
#include "resources/VarnexPages_UserInfo.h"

using namespace varnex;

namespace {

// Bytes of each text without its terminator.
constexpr int kMailLimit = 128;
constexpr int kIdLimit = 32;
// The login name is read into a buffer of this size.
constexpr DWORD kLoginNameBuffer = 257;

} // namespace

BEGIN_MESSAGE_MAP(CPropUserInfo, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_USERINFO_SECURITY, &CPropUserInfo::OnClickedCheck)
ON_BN_CLICKED(IDC_USERINFO_MAIL, &CPropUserInfo::OnClickedCheck)
ON_BN_CLICKED(IDC_USERINFO_AUTH, &CPropUserInfo::OnAuthManagementClicked)
ON_CBN_SELCHANGE(IDC_USERINFO_ID_SOURCE, &CPropUserInfo::OnUserIdSourceChanged)
END_MESSAGE_MAP()

CPropUserInfo::CPropUserInfo() : CPrintOptionPropPage(IDD_PROP_USERINFO) {
    BindOption(IDC_USERINFO_SECURITY, "USR_SECURITY", OptionBindKind::Check);
    BindOption(IDC_USERINFO_MAIL, "OT_MNJE", OptionBindKind::Check);
    BindOption(IDC_USERINFO_MAIL_ADDRESS, "USR_MLAD", OptionBindKind::Text);
    BindOption(IDC_USERINFO_AUTH, "OT_USEICC", OptionBindKind::Check);
    // The value is the index; an unset or unknown source selects nothing and stores the first entry.
    BindOption(
        IDC_USERINFO_ID_SOURCE, "OT_USEICUID",
        [this](std::vector<int>& codes, CStringList& texts) {
            BuildAllowedValues_OT_USEICUID(codes, GetCurrentModelType());
            BuildChoiceList_OT_USEICUID(&texts, GetCurrentModelType());
        },
        OutOfList::First);
    BindOption(IDC_USERINFO_USER_ID, "OT_USEICUC", OptionBindKind::Text);
    BindOption(IDC_USERINFO_ACCOUNT_ID, "OT_USEICAID", OptionBindKind::Text);
    // All five edits, including the two password edits that have no binding, use
    // RejectDoubleByteChar as their character test.
    for (CCharacterEdit* edit :
         {&m_editPassword, &m_editMailAddress, &m_editUserId, &m_editAuthPassword, &m_editAccountId})
        edit->m_pfnCharTest = &RejectDoubleByteChar;
    ReadControlsBeforeRefresh();
}

void CPropUserInfo::DoDataExchange(CDataExchange* pDX) {
    // The control members are attached before the base exchange; the two password strings, which
    // have no binding, are exchanged after it.
    DDX_Control(pDX, IDC_USERINFO_PASSWORD, m_editPassword);
    DDX_Control(pDX, IDC_USERINFO_MAIL_ADDRESS, m_editMailAddress);
    DDX_Control(pDX, IDC_USERINFO_USER_ID, m_editUserId);
    DDX_Control(pDX, IDC_USERINFO_AUTH_PASSWORD, m_editAuthPassword);
    DDX_Control(pDX, IDC_USERINFO_ACCOUNT_ID, m_editAccountId);
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_USERINFO_PASSWORD, m_strPassword);
    DDX_Text(pDX, IDC_USERINFO_AUTH_PASSWORD, m_strAuthPassword);
}

BOOL CPropUserInfo::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    return InitControlsFromRecord();
}

void CPropUserInfo::LimitAndClip(CPrintOptionPropEdit& edit, CString& text, int limit) {
    // Without a window, nothing is limited or clipped, so the text keeps the length it had in the
    // record.
    if (!edit.m_hWnd)
        return;
    edit.SetLimitText(UINT(limit));
    edit.ClipToLimit(text);
}

int CPropUserInfo::GetUserIdSourceIndex() const {
    return BoundNumber(IDC_USERINFO_ID_SOURCE);
}

void CPropUserInfo::LoadMailAddress() {
    LimitBoundEdit(m_editMailAddress, kMailLimit);
}

void CPropUserInfo::LoadSecurityPassword() {
    // The record text is unscrambled first and then clipped to the field maximum, so an over-long
    // stored password is shortened on the page.
    m_strPassword = jobpages::UnscrambleFieldPassword(GetJobOptionValueText(m_record, "USR_SCPS"));
    LimitAndClip(m_editPassword, m_strPassword, jobpages::kFieldPasswordMaximum);
}

void CPropUserInfo::LoadUserId() {
    if (m_editUserId.m_hWnd) {
        // A password character of 0 makes the user-id box show its text plainly; Invalidate
        // redraws it.
        m_editUserId.SetPasswordChar(0);
        m_editUserId.Invalidate();
    }
    LimitBoundEdit(m_editUserId, kIdLimit);
    // The loaded id becomes the typed id that source 1 shows later.
    m_strTypedUserId = BoundText(IDC_USERINFO_USER_ID);
}

void CPropUserInfo::LoadAuthPassword() {
    m_strAuthPassword = jobpages::DecipherAuthPassword(GetJobOptionValueText(m_record, "OT_USEICUP"));
    LimitAndClip(m_editAuthPassword, m_strAuthPassword, jobpages::kAuthPasswordMaximum);
}

void CPropUserInfo::LoadAccountId() {
    LimitBoundEdit(m_editAccountId, kIdLimit);
}

void CPropUserInfo::LoadControlsFromRecord() {
    // The source is taken from the record once, when the page is made (in the editing modes it
    // starts at the typed id); a reload keeps what the user chose.
    const int chosen = GetUserIdSourceIndex();
    CPrintOptionPropPage::LoadControlsFromRecord();
    if (!m_record)
        return;
    const int value = GetOptionInt(m_record, "OT_USEICUID");
    if (m_sourceLoaded)
        SetBoundNumber(IDC_USERINFO_ID_SOURCE, chosen);
    else if (SheetMode() > 1)
        SetBoundNumber(IDC_USERINFO_ID_SOURCE, 1);
    else if (value < 0 || std::size_t(value) >= GetBoundCodes(IDC_USERINFO_ID_SOURCE).size())
        SetBoundNumber(IDC_USERINFO_ID_SOURCE, -1);
    // Loads without the page's window (its list is still empty) do not count.
    if (m_hWnd)
        m_sourceLoaded = TRUE;
    // The text fields are limited only after the source is settled; LoadUserId also copies the
    // loaded id into m_strTypedUserId.
    LoadMailAddress();
    LoadSecurityPassword();
    LoadUserId();
    LoadAuthPassword();
    LoadAccountId();
}

void CPropUserInfo::StoreControlsToRecord(ddb::CPrintOption* record) {
    CPrintOptionPropPage::StoreControlsToRecord(record);
    if (!record)
        return;
    // Both passwords are written after the base store, each in its encoded form.
    SetOptionValueText(record, jobpages::ScrambleFieldPassword(m_strPassword), "USR_SCPS", 1);
    SetOptionValueText(record, jobpages::EncipherAuthPassword(m_strAuthPassword), "OT_USEICUP", 1);
}

// Validation

BOOL CPropUserInfo::Refuse(int controlId, const CString& message) {
    ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    // The focus is marked as pending and is also set at once when the control exists.
    SetPendingFocusId(controlId);
    if (CWnd* control = GetDlgItem(controlId))
        control->SetFocus();
    return FALSE;
}

BOOL CPropUserInfo::Validate() {
    // The checks run in the order security password, mail address, user id, authentication
    // password; && stops at the first FALSE, so at most one message is shown.
    return ValidateSecurityPassword() && ValidateMailAddress() && ValidateUserId() && ValidateAuthPassword();
}

BOOL CPropUserInfo::ValidateSecurityPassword() {
    if (!UpdateData(TRUE))
        return FALSE;
    // A disabled control is not checked, whatever it holds; the same holds for the other three
    // checks.
    if (!IsControlEnabled(IDC_USERINFO_PASSWORD))
        return TRUE;
    const CString message =
        jobpages::CheckSecurityPassword(m_strPassword, IsDlgButtonChecked(IDC_USERINFO_SECURITY) == BST_CHECKED);
    return message.IsEmpty() ? TRUE : Refuse(IDC_USERINFO_PASSWORD, message);
}

BOOL CPropUserInfo::ValidateMailAddress() {
    if (!UpdateData(TRUE))
        return FALSE;
    if (!IsControlEnabled(IDC_USERINFO_MAIL_ADDRESS))
        return TRUE;
    const CString& address = BoundText(IDC_USERINFO_MAIL_ADDRESS);
    // An empty address passes while mail notification is off; when notification is on, an empty
    // address still goes to the list check.
    if (address.IsEmpty() && IsDlgButtonChecked(IDC_USERINFO_MAIL) != BST_CHECKED)
        return TRUE;
    return IsMailAddressListValid(TRUE, address);
}

BOOL CPropUserInfo::IsMailAddressListValid(BOOL report, const CString& text) {
    if (jobpages::IsMailAddressListValid(text))
        return TRUE;
    if (!report)
        return FALSE;
    CString message;
    message.LoadString(IDS_USERINFO_MAIL_SYNTAX);
    return Refuse(IDC_USERINFO_MAIL_ADDRESS, message);
}

BOOL CPropUserInfo::ValidateUserId() {
    if (!UpdateData(TRUE))
        return FALSE;
    if (!IsControlEnabled(IDC_USERINFO_USER_ID))
        return TRUE;
    const BOOL authentication = IsDlgButtonChecked(IDC_USERINFO_AUTH) == BST_CHECKED;
    // An id that the shared check does not accept is refused here only when it is empty, with the
    // empty-id message from IsTextNonEmpty.
    if (jobpages::IsUserIdAccepted(BoundText(IDC_USERINFO_USER_ID), authentication, GetUserIdSourceIndex()))
        return TRUE;
    return IsTextNonEmpty(TRUE, BoundText(IDC_USERINFO_USER_ID));
}

BOOL CPropUserInfo::IsTextNonEmpty(BOOL report, const CString& text) {
    if (!text.IsEmpty())
        return TRUE;
    if (!report)
        return FALSE;
    CString message;
    message.LoadString(IDS_USERINFO_USER_ID_EMPTY);
    return Refuse(IDC_USERINFO_USER_ID, message);
}

BOOL CPropUserInfo::ValidateAuthPassword() {
    if (!UpdateData(TRUE))
        return FALSE;
    if (!IsControlEnabled(IDC_USERINFO_AUTH_PASSWORD) || jobpages::IsAuthPasswordAccepted(m_strAuthPassword))
        return TRUE;
    CString message;
    message.LoadString(IDS_USERINFO_AUTH_PASSWORD);
    return Refuse(IDC_USERINFO_AUTH_PASSWORD, message);
}

// Handlers

CString CPropUserInfo::GetLoginName() const {
    char buffer[kLoginNameBuffer] = {};
    DWORD size = kLoginNameBuffer;
    // On failure the name is empty; both callers treat an empty name as no login name and leave
    // the id box as it is.
    if (!::GetUserName(buffer, &size))
        return CString();
    return CString(buffer);
}

void CPropUserInfo::ShowUserId(const CString& text) {
    CString shown = text;
    // The text is clipped to the box's limit before it goes into both the binding and the box, so
    // the two hold the same text.
    m_editUserId.ClipToLimit(shown);
    SetBoundText(IDC_USERINFO_USER_ID, shown);
    SetDlgItemText(IDC_USERINFO_USER_ID, shown);
}

void CPropUserInfo::OnClickedCheck() {
    RefreshControlStates();
}

void CPropUserInfo::OnAuthManagementClicked() {
    if (!UpdateData(TRUE))
        return;
    const BOOL ticked = IsDlgButtonChecked(IDC_USERINFO_AUTH) == BST_CHECKED;
    // A refused confirmation unticks the box; the branches below use ticked as it was read before
    // the confirmation.
    if (ticked && !ConfirmMergePrintOff(1))
        CheckDlgButton(IDC_USERINFO_AUTH, BST_UNCHECKED);
    // When ticked under source 0, the login name is shown; when ticked under source 1, the typed
    // id comes back; when unticked under source 1, the shown id is saved as the typed id.
    if (ticked && GetUserIdSourceIndex() == 0) {
        const CString login = GetLoginName();
        if (!login.IsEmpty())
            ShowUserId(login);
    } else if (ticked && GetUserIdSourceIndex() == 1) {
        ShowUserId(m_strTypedUserId);
    } else if (!ticked && GetUserIdSourceIndex() == 1) {
        m_strTypedUserId = BoundText(IDC_USERINFO_USER_ID);
    }
    RefreshControlStates();
}

void CPropUserInfo::OnUserIdSourceChanged() {
    const int before = GetUserIdSourceIndex();
    // Nothing happens when the exchange fails or the source did not change.
    if (!UpdateData(TRUE) || GetUserIdSourceIndex() == before)
        return;
    if (GetUserIdSourceIndex() == 0) {
        // The shown id is saved as the typed id before the login name replaces it, so a later
        // return to source 1 can bring it back.
        m_strTypedUserId = BoundText(IDC_USERINFO_USER_ID);
        const CString login = GetLoginName();
        if (!login.IsEmpty())
            ShowUserId(login);
    } else if (GetUserIdSourceIndex() == 1) {
        ShowUserId(m_strTypedUserId);
    }
    RefreshControlStates();
}
