/*
 * Shows and drives one sending. The caller sets the total, the counter, the destination, the
 * settings, the document path and the options, then calls SendOneJob for each job. SendOneJob
 * fills the library's server record, starts an upload or a job save with this window as the target
 * for messages, records the returned job id and runs a modal loop. The registered upload message
 * only counts when the job id in the high word of wParam matches. Progress messages add byte
 * deltas; the finished message stores the code, shows an error for known failures and ends the
 * loop. OnCancel ends the loop with IDCANCEL.
 */
#include "app/ProgressDlg.h"

#include "comm/HVTSS_Diveriz.h"
#include "platform/base/cp932.h"
#include "platform/ui/ddx.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/winapp.h"
#include "resources/VarnexDialogs_Sending.h"

#include <cstring>

namespace {

// RegisterWindowMessage returns the same id for the same name, so this dialog and the printer
// dialog both receive the library's notifications.
const UINT g_uploadMessage = ::RegisterWindowMessage("HV_QUORIL_UPLOAD_MESSAGE");

// 2 MiB: a total above this is shown in MB (shift 20), and anything else in KB (shift 10).
constexpr ULONGLONG kMegabyteDisplayFrom = 2097152;
constexpr std::size_t kFolderBufferSize = 260;

CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

// The field is always NUL-terminated; an 8-byte field holds at most 7 bytes of text.
template <std::size_t N> void CopyField(char (&field)[N], const CString& text) {
    const std::size_t length = cp932::SafeCutLength(text.view(), N - 1);
    std::memcpy(field, text.GetString(), length);
    field[length] = '\0';
}

} // namespace

BEGIN_MESSAGE_MAP(CProgressDlg, CDialog)
ON_REGISTERED_MESSAGE(g_uploadMessage, &CProgressDlg::OnUploadMessage)
END_MESSAGE_MAP()

CProgressDlg::CProgressDlg(CWnd* parent) : CDialog(varnex::IDD_PROGRESS, parent) {
    varnex::RegisterSendingResources();
}

void CProgressDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, varnex::IDC_PROGRESS_BAR, m_progressBar);
    DDX_Text(pDX, varnex::IDC_PROGRESS_FILE_NAME, m_strFileName);
    DDX_Text(pDX, varnex::IDC_PROGRESS_SIZE, m_strProgress);
    DDX_Text(pDX, varnex::IDC_PROGRESS_COUNTER, m_strCounter);
}

void CProgressDlg::SetTotalSize(ULONGLONG total) {
    m_nTotalBytes = total;
    m_nSentBytes = 0;
    m_bFinished = 0;
}

void CProgressDlg::SetFileCounter(int fileNumber, int fileCount) {
    m_strCounter.Format("[ %d / %d ]", fileNumber, fileCount);
}

void CProgressDlg::SetProgress(ULONGLONG sent) {
    m_nSentBytes = sent;
    // Example: a total of 3,000,000 is above 2,097,152, so the shift is 20. Sending 1,500,000
    // shows 1 of 2 MB, and the bar stands at 50.
    const int shift = m_nTotalBytes > kMegabyteDisplayFrom ? 20 : 10;
    m_strProgress.Format(LoadText(shift == 20 ? varnex::IDS_PROGRESS_MB : varnex::IDS_PROGRESS_KB),
                         unsigned(sent >> shift), unsigned(m_nTotalBytes >> shift));
    // A zero total leaves the bar at 0 instead of dividing by zero.
    const ULONGLONG position = m_nTotalBytes ? (sent * 100) / m_nTotalBytes : 0;
    // The bar and the texts are updated only once the window and its controls exist; before that,
    // only the counters change.
    if (m_progressBar.m_hWnd)
        m_progressBar.SetPos(int(position));
    if (m_hWnd)
        UpdateData(FALSE);
}

void CProgressDlg::AddProgress(LONGLONG delta) {
    SetProgress(m_nSentBytes + ULONGLONG(delta));
}

UINT CProgressDlg::FinishedMessageId(LPARAM code) {
    switch (std::uint32_t(code)) {
    case QUORIL_FAILED:
        return varnex::IDS_SEND_NETWORK_ERROR;
    case QUORIL_SERVER_RESULT:
        return varnex::IDS_SEND_SERVER_ERROR;
    case QUORIL_PRINTER_REFUSED:
        return varnex::IDS_SEND_PRINTER_REFUSED;
    default:
        return 0;
    }
}

LRESULT CProgressDlg::OnUploadMessage(WPARAM wParam, LPARAM lParam) {
    // A message of another job (one cancelled before, or one that ended while the job-save dialog
    // was open) must neither end this job's wait nor count towards its bytes.
    if (m_wJobId == 0 || WORD(wParam >> 16) != m_wJobId)
        return 0;
    const std::uint32_t raw = std::uint32_t(lParam);
    // When the flag bit is set, the remaining bits count kilobytes: the flag plus 5 means 5120
    // bytes. Otherwise the value is in bytes.
    const ULONGLONG value = (raw & kQuorilKilobyteFlag) ? ULONGLONG(raw & ~kQuorilKilobyteFlag) * 1024 : raw;
    switch (wParam & 0xFFFF) {
    case kQuorilKindFinished: {
        // The code is stored before the message box, so the caller can read it as soon as the loop
        // returns.
        m_nFinishedCode = int(std::uint32_t(lParam));
        if (const UINT id = FinishedMessageId(lParam))
            AfxMessageBox(LoadText(id), MB_OK | MB_ICONEXCLAMATION);
        EndModalLoop(IDOK);
        m_bFinished = 1;
        break;
    }
    case kQuorilKindProgress:
        // Progress values are running totals for each job, so only the growth since the last
        // message is added. m_nLastValue restarts at 0 for each job, while the sending's byte
        // count keeps growing across jobs.
        AddProgress(LONGLONG(value - m_nLastValue));
        m_nLastValue = value;
        break;
    default:
        break;
    }
    return 0;
}

void CProgressDlg::OnCancel() {
    EndModalLoop(IDCANCEL);
}

void CProgressDlg::FillServerRecord(const CServerInfo& destination, const CPrintSetting& settings,
                                    QuorilServer& record) {
    // Fields that are not set below, and the bytes after each text, stay zero.
    std::memset(&record, 0, sizeof record);
    CopyField(record.printerName, destination.GetPrinterName());
    CopyField(record.destinationName, destination.GetDestinationName());
    CopyField(record.serverAddress, destination.GetServerAddress());
    CopyField(record.proxyHost, destination.GetProxyHost());
    record.proxyPort = destination.GetProxyPort();
    CopyField(record.proxyUser, destination.GetUserName());
    CopyField(record.proxyPassword, destination.GetPassword());
    record.fileServerSetting = settings.m_nUseSettings;
    record.calibrationJob = settings.m_nJobKind;
    CopyField(record.jobName, CString(settings.m_szJobName));
}

int CProgressDlg::SendOneJob() {
    m_nLastValue = 0;
    // A job that never reports counts as failed.
    m_nFinishedCode = QUORIL_FAILED;
    // Until the library answers, no job is this dialog's: a refused save cancels nothing.
    m_wJobId = 0;
    QuorilServer record;
    // A missing destination or missing settings are replaced by default-built ones, so the record
    // is always filled.
    FillServerRecord(m_pDestination ? *m_pDestination : CServerInfo(), m_pSettings ? *m_pSettings : CPrintSetting(),
                     record);
    const std::vector<std::string> options(m_optionList);
    const int count = int(options.size());

    WORD id = 0;
    if (m_nOutputToFile) {
        CWinApp* app = AfxGetApp();
        // The buffer starts with the saved job-save folder and is written back after a successful
        // save, so whatever folder it then holds is where the next save starts.
        char folder[kFolderBufferSize] = {};
        if (app)
            CopyField(folder, app->GetProfileString("Settings", "JOBSAVEPATH", ""));
        id = QuorilJobSave(&record, options.data(), &count, m_strDocumentPath, m_hWnd, folder);
        if (id == 0)
            return 0;
        if (app)
            app->WriteProfileString("Settings", "JOBSAVEPATH", folder);
    } else {
        id = QuorilUpload(&record, options.data(), &count, m_strDocumentPath, m_hWnd);
    }
    m_wJobId = id;

    int result = IDOK;
    // SendOneJob waits only while the finished flag is clear, and clears it again for the next
    // job.
    if (!m_bFinished)
        result = RunModalLoop(MLF_SHOWONIDLE);
    m_bFinished = 0;
    return result;
}
