/*
 * Edits one destination; on OK it checks the entries and starts an asynchronous printer-list query
 * in the communication library for this window. The answer comes back as the registered message,
 * and the handler either falls back to editing, takes the single printer, or lets the user choose
 * among several in CSelectPrinterDlg. m_nQuerying marks the wait: UpdateControlStates does nothing
 * while it is set, and OnOK then ends the dialog instead of querying again, which is how the
 * handler closes it after a good answer. BuildRecord gives the caller the confirmed record
 * afterwards.
 */
#include "app/ServerInfoDlg.h"

#include "app/SelectPrinterDlg.h"
#include "comm/HVTSS_Diveriz.h"
#include "resources/VarnexDialogs_Destinations.h"

#include <cstring>

using namespace varnex;

namespace {

// Registered once, when the module is initialised; RegisterWindowMessage returns the same id for
// the same string in every process, so the library's notices reach the handler in the message map.
const UINT g_uQuorilMessage = ::RegisterWindowMessage("HV_QUORIL_UPLOAD_MESSAGE");

// Five digits are enough for the highest port, 65535.
constexpr int kMaxPortChars = 5;
// The size of the area passed to QuorilGetPrinterList, which holds the names as consecutive
// NUL-terminated strings.
constexpr int kPrinterListBytes = 4096;

// True for any byte below 0x20 or DEL (0x7F); the text must be NUL-terminated.
bool HoldsControlByte(const char* text) {
    for (; *text; ++text)
        if (BYTE(*text) < 0x20 || *text == 0x7F)
            return true;
    return false;
}

// True if any byte is a lead byte of a double-byte character in the current ANSI code page; such
// text is refused for the address, the proxy host and the user name.
bool HoldsLeadByte(const CString& text) {
    for (char c : text.view())
        if (IsDBCSLeadByte(BYTE(c)))
            return true;
    return false;
}

// At most N-1 characters are copied and the last byte is always set to NUL, because strncpy leaves
// the field unterminated when the text is N-1 characters or longer. Longer text is cut.
template <std::size_t N> void CopyField(char (&field)[N], const CString& text) {
    std::strncpy(field, text.GetString(), N - 1);
    field[N - 1] = '\0';
}

} // namespace

// Both text fields and both check boxes only re-run UpdateControlStates.
BEGIN_MESSAGE_MAP(CServerInfoDlg, CDialog)
ON_EN_CHANGE(IDC_SERVERINFO_NAME, &CServerInfoDlg::OnChangeText)
ON_EN_CHANGE(IDC_SERVERINFO_ADDRESS, &CServerInfoDlg::OnChangeText)
ON_BN_CLICKED(IDC_SERVERINFO_USE_PROXY, &CServerInfoDlg::OnClickedBox)
ON_BN_CLICKED(IDC_SERVERINFO_NEED_LOGIN, &CServerInfoDlg::OnClickedBox)
ON_REGISTERED_MESSAGE(g_uQuorilMessage, &CServerInfoDlg::OnPrinterListMessage)
END_MESSAGE_MAP()

CServerInfoDlg::CServerInfoDlg(const CServerInfo& destination, int mode, CWnd* parent)
    : CDialog(IDD_SERVER_INFO, parent), m_nMode(mode), m_strName(destination.GetDestinationName()) {
    // In add mode only the name comes from the record; the proxy port keeps its default of 0.
    RegisterDestinationResources();
    if (mode == kEdit) {
        m_strAddress = destination.GetServerAddress();
        m_strProxyHost = destination.GetProxyHost();
        m_nProxyPort = destination.GetProxyPort();
        m_strUserName = destination.GetUserName();
        m_strPassword = destination.GetPassword();
    }
    // Each lambda holds its own copy of the shared pointer, so all three edits test with the one
    // CSingleByteCharTest object, which lives as long as any edit keeps its lambda.
    auto test = m_charTest;
    for (CCharaEdit* edit : {&m_addressEdit, &m_proxyEdit, &m_userEdit})
        edit->SetCharTest([test](UINT ch) { return (*test)(ch); });
}

void CServerInfoDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SERVERINFO_NAME, m_nameEdit);
    DDX_Control(pDX, IDC_SERVERINFO_ADDRESS, m_addressEdit);
    DDX_Control(pDX, IDC_SERVERINFO_PROXY, m_proxyEdit);
    DDX_Control(pDX, IDC_SERVERINFO_USER, m_userEdit);
    DDX_Text(pDX, IDC_SERVERINFO_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, CServerInfo::kMaxDestinationName);
    DDX_Text(pDX, IDC_SERVERINFO_ADDRESS, m_strAddress);
    DDV_MaxChars(pDX, m_strAddress, CServerInfo::kMaxHostName);
    DDX_Check(pDX, IDC_SERVERINFO_USE_PROXY, m_nUseProxy);
    DDX_Text(pDX, IDC_SERVERINFO_PROXY, m_strProxyHost);
    DDV_MaxChars(pDX, m_strProxyHost, CServerInfo::kMaxHostName);
    DDX_Text(pDX, IDC_SERVERINFO_PORT, m_nProxyPort);
    DDV_MinMaxInt(pDX, m_nProxyPort, 0, 65535);
    // The character limit is set only when the controls are being filled; the stored value is also
    // range-checked from 0 to 65535 above.
    if (!pDX->m_bSaveAndValidate)
        GetDlgItem(IDC_SERVERINFO_PORT)->SendMessage(EM_LIMITTEXT, kMaxPortChars, 0);
    DDX_Check(pDX, IDC_SERVERINFO_NEED_LOGIN, m_nNeedLogin);
    DDX_Text(pDX, IDC_SERVERINFO_USER, m_strUserName);
    DDV_MaxChars(pDX, m_strUserName, CServerInfo::kMaxUserName);
    DDX_Text(pDX, IDC_SERVERINFO_PASSWORD, m_strPassword);
    DDV_MaxChars(pDX, m_strPassword, CServerInfo::kMaxPassword);
}

BOOL CServerInfoDlg::OnInitDialog() {
    // The boxes follow whether a proxy host and a user name exist. They are set before
    // CDialog::OnInitDialog, which copies the members into the controls.
    m_nUseProxy = m_strProxyHost.IsEmpty() ? 0 : 1;
    m_nNeedLogin = m_strUserName.IsEmpty() ? 0 : 1;
    if (m_nMode == kEdit) {
        CString title;
        title.LoadString(IDS_SERVERINFO_EDIT_TITLE);
        SetWindowText(title);
    }
    CDialog::OnInitDialog();
    UpdateControlStates();
    // The name cannot change in edit mode: the user starts at the address.
    if (m_nMode == kEdit) {
        GotoDlgCtrl(&m_addressEdit);
        // FALSE, because focus has been set explicitly to the address field.
        return FALSE;
    }
    return TRUE;
}

void CServerInfoDlg::UpdateControlStates() {
    // During a query every child except Cancel is disabled, and enabling them here would undo
    // that.
    if (m_nQuerying)
        return;
    const BOOL proxy = IsDlgButtonChecked(IDC_SERVERINFO_USE_PROXY) == BST_CHECKED;
    // The login fields need both boxes ticked: with the proxy box cleared, the user and password
    // fields stay disabled even when the login box is ticked.
    const BOOL login = proxy && IsDlgButtonChecked(IDC_SERVERINFO_NEED_LOGIN) == BST_CHECKED;
    for (int id : {IDC_SERVERINFO_PROXY, IDC_SERVERINFO_PORT, IDC_SERVERINFO_PROXY_LABEL, IDC_SERVERINFO_PORT_LABEL,
                   IDC_SERVERINFO_LOGIN_GROUP, IDC_SERVERINFO_NEED_LOGIN})
        GetDlgItem(id)->EnableWindow(proxy);
    for (int id :
         {IDC_SERVERINFO_USER, IDC_SERVERINFO_PASSWORD, IDC_SERVERINFO_USER_LABEL, IDC_SERVERINFO_PASSWORD_LABEL})
        GetDlgItem(id)->EnableWindow(login);
    m_nameEdit.EnableWindow(m_nMode == kAdd);
    CString name, address;
    // Name and address are read from the controls, since the members change only on UpdateData; OK
    // stays disabled until both are non-empty.
    m_nameEdit.GetWindowText(name);
    m_addressEdit.GetWindowText(address);
    GetDlgItem(IDOK)->EnableWindow(!name.IsEmpty() && !address.IsEmpty());
}

void CServerInfoDlg::OnChangeText() {
    UpdateControlStates();
}

void CServerInfoDlg::OnClickedBox() {
    UpdateControlStates();
}

BOOL CServerInfoDlg::ValidateEntries() {
    auto fail = [this](UINT message, CWnd& field) {
        AfxMessageBox(message, MB_OK | MB_ICONHAND);
        GotoDlgCtrl(&field);
        return FALSE;
    };
    // Only an added destination is checked against the list, and FindStringExact compares without
    // regard to case, so "Main" and "main" count as the same name.
    if (m_nMode == kAdd && m_pNameList && m_pNameList->FindStringExact(-1, m_strName) >= 0)
        return fail(IDS_SERVERINFO_DUPLICATE, m_nameEdit);
    if (m_strName.IsEmpty())
        return fail(IDS_SERVERINFO_NO_NAME, m_nameEdit);
    if (m_strAddress.IsEmpty())
        return fail(IDS_SERVERINFO_NO_ADDRESS, m_addressEdit);
    if (HoldsLeadByte(m_strAddress))
        return fail(IDS_SERVERINFO_BAD_CHAR, m_addressEdit);
    // The proxy host and the user name are checked only while their fields are enabled, that is,
    // while their boxes are ticked.
    if (m_proxyEdit.IsWindowEnabled() && HoldsLeadByte(m_strProxyHost))
        return fail(IDS_SERVERINFO_BAD_CHAR, m_proxyEdit);
    if (m_userEdit.IsWindowEnabled() && HoldsLeadByte(m_strUserName))
        return fail(IDS_SERVERINFO_BAD_CHAR, m_userEdit);
    return TRUE;
}

void CServerInfoDlg::OnOK() {
    // UpdateData(TRUE) runs the length and port checks; on failure the dialog stays open.
    if (!UpdateData(TRUE))
        return;
    // This branch is reached when the answer handler calls OnOK after a good answer, and it ends
    // the dialog without a new query.
    if (m_nQuerying) {
        EndDialog(IDOK);
        return;
    }
    if (ValidateEntries())
        StartPrinterQuery();
}

void CServerInfoDlg::OnCancel() {
    QuorilCancel(m_wJobId);
    EndDialog(IDCANCEL);
}

CServerInfo CServerInfoDlg::BuildRecord() const {
    CServerInfo record;
    record.SetDestinationName(m_strName);
    record.SetServerAddress(m_strAddress);
    record.SetPrinterName(m_strPrinterName);
    // The proxy fields are kept only when the proxy box is ticked, and the login fields only when
    // both boxes are ticked.
    if (m_nUseProxy) {
        record.SetProxyHost(m_strProxyHost);
        record.SetProxyPort(m_nProxyPort);
        if (m_nNeedLogin) {
            record.SetUserName(m_strUserName);
            record.SetPassword(m_strPassword);
        }
    }
    // DestinationPrinterText trims the printer name only when this count is not above one.
    record.SetPrinterCount(m_nPrinterCount);
    return record;
}

int CServerInfoDlg::StartPrinterQuery() {
    m_nQuerying = 1;
    // Every control is disabled and then only Cancel is enabled again, so the wait can only be
    // cancelled.
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        child->EnableWindow(FALSE);
    GetDlgItem(IDCANCEL)->EnableWindow(TRUE);
    // Value-initialised, so fields that are not copied stay zero and empty.
    QuorilServer request{};
    CopyField(request.destinationName, m_strName);
    CopyField(request.serverAddress, m_strAddress);
    if (m_nUseProxy) {
        CopyField(request.proxyHost, m_strProxyHost);
        request.proxyPort = m_nProxyPort;
        if (m_nNeedLogin) {
            CopyField(request.proxyUser, m_strUserName);
            CopyField(request.proxyPassword, m_strPassword);
        }
    }
    // The answer is sent to this dialog's window and arrives in OnPrinterListMessage.
    m_wJobId = QuorilPrinterList(&request, m_hWnd);
    // Without a job no answer will come: waiting for one would leave the dialog locked.
    if (m_wJobId == 0)
        QueryFailed(IDS_PRINTER_LIST_FAILED);
    return 1;
}

// A detail is formatted into the message text; without one the text is loaded as it is. The flag
// is cleared before UpdateControlStates, which would otherwise return at once. Focus then goes to
// the name in add mode and to the address in edit mode.
void CServerInfoDlg::QueryFailed(UINT messageId, const CString& detail) {
    CString text;
    if (detail.IsEmpty())
        text.LoadString(messageId);
    else
        text.Format(messageId, detail.GetString());
    AfxMessageBox(text, MB_OK | MB_ICONHAND);
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        child->EnableWindow(TRUE);
    m_nQuerying = 0;
    UpdateControlStates();
    GotoDlgCtrl(m_nameEdit.IsWindowEnabled() ? static_cast<CWnd*>(&m_nameEdit) : &m_addressEdit);
}

LRESULT CServerInfoDlg::OnPrinterListMessage(WPARAM wParam, LPARAM lParam) {
    // Only the finished notice is handled, judged by the low word of wParam; other kinds of notice
    // are ignored.
    if (LOWORD(wParam) != kQuorilKindFinished)
        return 0;
    // The members read at OK are written back to the controls.
    UpdateData(FALSE);
    // A non-zero lParam means the query failed.
    if (lParam != 0) {
        QueryFailed(IDS_PRINTER_LIST_FAILED);
        return 0;
    }
    // One more zero byte than the size given to the library, so the last name is terminated even
    // when the whole area is filled.
    char buffer[kPrinterListBytes + 1] = {};
    if (!QuorilGetPrinterList(m_wJobId, buffer, kPrinterListBytes)) {
        QueryFailed(IDS_PRINTER_LIST_FAILED);
        return 0;
    }
    CSelectPrinterDlg choice(this);
    int count = 0;
    CString lastName;
    // Names are walked until an empty string or the end of the area; for example, "A\0B\0\0" gives
    // A, then B, then stops.
    for (const char* name = buffer; *name && name < buffer + kPrinterListBytes; name += std::strlen(name) + 1) {
        // A single name of an unsupported model fails the whole list.
        if (GetPrinterModelKind(name) != kSupportedModelKind) {
            QueryFailed(IDS_PRINTER_LIST_FAILED);
            return 0;
        }
        // The name goes into the destination record and the settings file: a name the record's
        // setter would not keep as it is (control bytes, too long) is refused here, with the name.
        CServerInfo probe;
        // If the record's setter changes the name, or the name holds a control byte, the name is
        // refused and shown in the message.
        probe.SetPrinterName(name);
        if (HoldsControlByte(name) || probe.GetPrinterName() != name) {
            QueryFailed(IDS_PRINTER_NAME_REFUSED, CString(name));
            return 0;
        }
        lastName = name;
        choice.AddPrinterName(name);
        ++count;
    }
    // A destination without a printer could never send: the server must list one.
    if (count == 0) {
        QueryFailed(IDS_NO_PRINTERS);
        return 0;
    }
    // A single printer is taken without asking. m_nQuerying is still set, so OnOK ends the dialog
    // with IDOK.
    if (count == 1) {
        m_strPrinterName = lastName;
        m_nPrinterCount = 1;
        OnOK();
        return 0;
    }
    // Choosing a printer ends this dialog with OK; cancelling the choice cancels this dialog too.
    if (choice.DoModal() == IDOK) {
        m_strPrinterName = choice.m_strSelected;
        m_nPrinterCount = count;
        OnOK();
    } else {
        OnCancel();
    }
    return 0;
}
