#include "app/DownloadProgressDlg.h"

#include "platform/base/sync.h"
#include "resources/VarnexDialogs_Destinations.h"

BEGIN_MESSAGE_MAP(CDownloadProgressDlg, CDialog)
ON_MESSAGE(CDownloadProgressDlg::kProgressMessage, &CDownloadProgressDlg::OnProgressMessage)
ON_MESSAGE(CDownloadProgressDlg::kDoneMessage, &CDownloadProgressDlg::OnDoneMessage)
END_MESSAGE_MAP()

CDownloadProgressDlg::CDownloadProgressDlg(std::function<void(CDownloadProgressDlg&)> work, CWnd* parent)
    : CDialog(varnex::IDD_DOWNLOAD_PROGRESS, parent), m_work(std::move(work)) {
    varnex::RegisterDestinationResources();
}

CDownloadProgressDlg::~CDownloadProgressDlg() {
    // The dialog ends only on the done message, so the worker has returned by now; a dialog that
    // never opened its window never started it.
    m_pAbort->store(true);
    if (m_worker.joinable())
        m_worker.join();
}

BOOL CDownloadProgressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ShowProgress();
    m_hPostTo = m_hWnd;
    m_worker = std::thread([this, running = hv::WorkerActivity()] {
        m_work(*this);
        Post(kDoneMessage);
    });
    return TRUE;
}

void CDownloadProgressDlg::Post(UINT message) {
    if (HWND to = m_hPostTo.load())
        ::PostMessage(to, message, 0, 0);
}

void CDownloadProgressDlg::SetStage(UINT textId) {
    m_nStage = textId;
    if (!m_bProgressPosted.exchange(true))
        Post(kProgressMessage);
}

void CDownloadProgressDlg::AddReceived(ULONGLONG bytes) {
    m_nReceived += bytes;
    // One message stands in the queue at most: the window shows the count as it is when it comes.
    if (!m_bProgressPosted.exchange(true))
        Post(kProgressMessage);
}

void CDownloadProgressDlg::ShowProgress() {
    CString stage;
    if (const UINT id = m_nStage.load())
        stage.LoadString(id);
    if (m_pAbort->load())
        stage.LoadString(varnex::IDS_DLPROGRESS_CANCELLING);
    SetDlgItemText(varnex::IDC_DLPROGRESS_FILE, stage);
    CString size;
    size.Format(varnex::IDS_DLPROGRESS_KB, unsigned((m_nReceived.load() + 1023) / 1024));
    SetDlgItemText(varnex::IDC_DLPROGRESS_SIZE, size);
}

LRESULT CDownloadProgressDlg::OnProgressMessage(WPARAM, LPARAM) {
    m_bProgressPosted = false;
    ShowProgress();
    return 0;
}

LRESULT CDownloadProgressDlg::OnDoneMessage(WPARAM, LPARAM) {
    if (m_worker.joinable())
        m_worker.join();
    EndDialog(m_pAbort->load() ? IDCANCEL : IDOK);
    return 0;
}

void CDownloadProgressDlg::OnCancel() {
    // The request under way fails at once; the dialog ends when the work has returned.
    m_pAbort->store(true);
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->EnableWindow(FALSE);
    ShowProgress();
}
