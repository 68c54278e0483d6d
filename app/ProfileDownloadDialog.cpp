/*
 * Collects a profile name and a server, checks them, settles the print-engine number and then
 * downloads three files in turn behind a progress window. OnInitDialog marks an empty or "none"
 * name as a new profile, and otherwise fills the server from the existing profile file's first
 * line. ValidateEntries strips the ".cps" ending, asks before replacing a name in the caller's
 * list, and sets the overwrite flag that FindIotNumber reads. FindIotNumber first tries the file
 * being replaced, then the current destination, and only then asks the server. Download runs the
 * profile, spot and user spot executors on the progress window's worker and reports the status of
 * the last one that ran.
 */
#include "app/ProfileDownloadDialog.h"

#include "app/DownloadProgressDlg.h"
#include "app/Execute.h"
#include "resources/VarnexDialogs_Destinations.h"

#include <cstring>

using namespace varnex;

namespace {

// Profile names are kept without this ending, and it is appended whenever a file path is built.
constexpr const char* kProfileExtension = ".cps";

// The first lines of a profile file written by a download: "Server=..." and "IotNumber=...". Something
// other than a regular file at its name (a FIFO would block the window) is read as no profile.
bool ReadProfileHead(const CString& path, CString& first, CString& second) {
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeText | CFile::modeRegularOnly))
        return false;
    // A read failure after a successful open still counts as a profile, so either line may come
    // back empty; callers treat an empty line as carrying no value.
    try {
        if (file.ReadString(first))
            file.ReadString(second);
    } catch (CException* e) {
        e->Delete();
    }
    return true;
}

// Case-sensitive: "Server=print01.lab" with prefix "Server=" gives "print01.lab", while
// "server=x", or a line shorter than the prefix, gives empty text.
CString AfterPrefix(const CString& line, const char* prefix) {
    const int length = int(std::strlen(prefix));
    return line.Left(length) == prefix ? line.Mid(length) : CString();
}

} // namespace

// "print01.lab" gives "print01"; a name without a dot is returned whole, and a leading dot gives
// empty text.
CString ServerHostPart(const CString& server) {
    const int dot = server.Find('.');
    return dot >= 0 ? server.Left(dot) : server;
}

BEGIN_MESSAGE_MAP(CProfileDownloadDialog, CDialog)
END_MESSAGE_MAP()

CProfileDownloadDialog::CProfileDownloadDialog(CWnd* parent) : CDialog(IDD_PROFILE_DOWNLOAD, parent) {
    RegisterDestinationResources();
}

void CProfileDownloadDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROFILEDL_NAME, m_profileNameEdit);
    DDX_Text(pDX, IDC_PROFILEDL_NAME, m_strProfileName);
    DDX_Control(pDX, IDC_PROFILEDL_SERVER, m_serverEdit);
    DDX_Text(pDX, IDC_PROFILEDL_SERVER, m_strServer);
}

BOOL CProfileDownloadDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    CString none;
    none.LoadString(IDS_PROFILEDL_NONE);
    // A new profile gets the untitled name, and no file is read for it.
    if (m_strProfileName.IsEmpty() || m_strProfileName == none) {
        m_nNewProfile = 1;
        m_strProfileName.LoadString(IDS_PROFILEDL_UNTITLED);
    }
    // The server is cleared first, so the field shows a server only when an existing profile's
    // first line starts with "Server=".
    m_strServer.Empty();
    CString first, second;
    if (!m_nNewProfile &&
        ReadProfileHead(m_strProfileFolder + "\\" + m_strProfileName + kProfileExtension, first, second))
        m_strServer = AfterPrefix(first, "Server=");
    // The base OnInitDialog has already shown the values as they were, so the adjusted name and
    // server are pushed into the edits again.
    UpdateData(FALSE);
    return TRUE;
}

BOOL CProfileDownloadDialog::ValidateEntries() {
    CString errorTitle;
    errorTitle.LoadString(IDS_PROFILEDL_ERROR_TITLE);
    // Shows the error, puts the focus in the offending field and selects all its text, so the user
    // can retype it at once.
    auto fail = [&](const CString& text, CEdit& field) {
        MessageBox(text, errorTitle, MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(&field);
        field.SetSel(0, -1);
        return FALSE;
    };
    CString text;
    if (m_strProfileName.IsEmpty()) {
        text.LoadString(IDS_PROFILEDL_NO_NAME);
        return fail(text, m_profileNameEdit);
    }
    if (m_strServer.IsEmpty()) {
        text.LoadString(IDS_PROFILEDL_NO_SERVER);
        return fail(text, m_serverEdit);
    }
    const int extension = int(std::strlen(kProfileExtension));
    // "report.cps" becomes "report"; the comparison is case-sensitive, so "REPORT.CPS" keeps its
    // ending.
    if (m_strProfileName.GetLength() >= extension && m_strProfileName.Right(extension) == kProfileExtension)
        m_strProfileName = m_strProfileName.Left(m_strProfileName.GetLength() - extension);
    bool known = false;
    // Exact, case-sensitive match against the caller's list; with no list, every name counts as
    // new.
    if (m_pProfileNames)
        for (const CString& name : *m_pProfileNames)
            known = known || name == m_strProfileName;
    // The overwrite flag is set again on every OK that reaches this point, so a previous attempt
    // never leaks into this one.
    if (known) {
        CString question, title;
        question.Format(IDS_PROFILEDL_OVERWRITE, m_strProfileName.GetString());
        title.LoadString(IDS_PROFILEDL_CONFIRM_TITLE);
        if (MessageBox(question, title, MB_YESNO | MB_ICONQUESTION) != IDYES) {
            GotoDlgCtrl(&m_profileNameEdit);
            m_profileNameEdit.SetSel(0, -1);
            return FALSE;
        }
        m_nOverwrite = 1;
    } else {
        m_nOverwrite = 0;
    }
    CString forbidden;
    forbidden.LoadString(IDS_PROFILE_NAME_CHARS);
    // The forbidden characters come from a string resource and are shown on their own line under
    // the message.
    if (m_strProfileName.FindOneOf(forbidden) >= 0) {
        text.LoadString(IDS_PROFILEDL_BAD_NAME);
        return fail(text + "\n" + forbidden, m_profileNameEdit);
    }
    return TRUE;
}

// The base OnOK is never called: only a successful Download closes the dialog, and any failure
// leaves it open.
void CProfileDownloadDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (!ValidateEntries())
        return;
    Download();
}

BOOL CProfileDownloadDialog::FindIotNumber(CExecute& profile) {
    CString iot;
    if (m_nOverwrite) {
        CString first, second;
        // Example: the file says "Server=print01.lab" and the user typed "PRINT01". The host parts
        // match case-insensitively, so the number is taken from the second line after
        // "IotNumber=".
        if (ReadProfileHead(m_strProfileFolder + "\\" + m_strProfileName + kProfileExtension, first, second) &&
            !first.IsEmpty()) {
            const CString fileServer = AfterPrefix(first, "Server=");
            if (ServerHostPart(fileServer).CompareNoCase(ServerHostPart(m_strServer)) != 0)
                m_nOverwrite = 0;
            else
                iot = AfterPrefix(second, "IotNumber=");
        }
    }
    if (!iot.IsEmpty()) {
        m_strIotNumber = iot;
        return TRUE;
    }
    // An unreadable file, or one with an empty first line, leaves the flag set and the number
    // empty, so the current destination is tried when it is on the same host.
    if (m_nOverwrite && ServerHostPart(m_strServer).CompareNoCase(ServerHostPart(m_strCurrentServer)) == 0 &&
        !m_strCurrentIotNumber.IsEmpty()) {
        m_strIotNumber = m_strCurrentIotNumber;
        return TRUE;
    }
    // This is the only path that asks the server; this dialog is passed in as the parent for
    // whatever the query shows.
    return profile.QueryPrinters(m_strServer, m_strIotNumber, this) ? TRUE : FALSE;
}

void CProfileDownloadDialog::Download() {
    CExecute profile;
    CSpotExecute spot;
    CUserSpotExecute userSpot;
    // Only the profile executor gets the name; the spot and user spot executors share the server
    // but have their own folders.
    profile.SetParams(m_strProfileName, m_strServer, m_strProfileFolder);
    spot.SetParams(CString(), m_strServer, m_strSpotFolder);
    userSpot.SetParams(CString(), m_strServer, m_strUserSpotFolder);

    CString errorTitle;
    errorTitle.LoadString(IDS_PROFILEDL_ERROR_TITLE);
    if (!FindIotNumber(profile)) {
        // The user's own cancel of the request or of the choice: no message, the dialog stays.
        if (profile.GetStatus() != kExecuteChoiceCancelled && profile.GetStatus() != kExecuteCancelled) {
            CString report;
            profile.GetReport(report, m_strProfileName);
            MessageBox(report, errorTitle, MB_OK | MB_ICONHAND);
        }
        return;
    }
    // The files come on a thread of their own behind the progress window: the window stays live and
    // its Cancel stops the request under way; a cut file is never stored.
    struct Step {
        CExecute* executor;
        UINT stage;
    };
    const Step steps[] = {
        {&profile, IDS_DLPROGRESS_PROFILE}, {&spot, IDS_DLPROGRESS_SPOT}, {&userSpot, IDS_DLPROGRESS_USER_SPOT}};
    // The report after the window closes comes from this executor: the step that failed or, on
    // success, the user spot step. It stays null when no step started, and then nothing is shown.
    CExecute* last = nullptr;
    bool succeeded = true;
    // The worker reads this local copy of the number, not the member.
    const CString iotNumber = m_strIotNumber;
    CDownloadProgressDlg progress(
        [&](CDownloadProgressDlg& dialog) {
            for (const Step& step : steps) {
                last = step.executor;
                dialog.SetStage(step.stage);
                // Every step shares the window's abort flag, so Cancel stops whichever step is
                // running, and received bytes add to the window's running total.
                step.executor->SetAbortFlag(dialog.AbortFlag());
                step.executor->SetReceivedCallback([&dialog](ULONGLONG bytes) { dialog.AddReceived(bytes); });
                int status = 0;
                // A failed step ends the loop, and the steps after it are not run.
                if (!step.executor->Execute(status, iotNumber)) {
                    succeeded = false;
                    break;
                }
            }
        },
        this);
    progress.DoModal();
    if (!last || last->GetStatus() == kExecuteCancelled)
        return; // the user's own cancel: no message, the dialog stays for another try
    CString report;
    last->GetReport(report, m_strProfileName);
    if (succeeded) {
        CString title;
        title.LoadString(IDS_PROFILEDL_DONE_TITLE);
        MessageBox(report, title, MB_OK | MB_ICONINFORMATION);
        // Only a full success closes this dialog with OK.
        EndDialog(IDOK);
    } else {
        MessageBox(report, errorTitle, MB_OK | MB_ICONHAND);
    }
}
