#pragma once
// The window that stands on screen while one sending hands its documents to the communication
// library: file name, bytes sent against the sending's total, a bar and a file counter. Each job
// is started and awaited by SendOneJob in a modal loop on this (modeless) window, which the
// library's posted progress and finished messages move on.

#include "comm/QuorilTypes.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/dialog.h"
#include "settings/PrintSetting.h"
#include "settings/ServerInfo.h"

#include <string>
#include <vector>

class CProgressDlg : public CDialog {
public:
    explicit CProgressDlg(CWnd* parent = nullptr);

    void SetTotalSize(ULONGLONG total);
    void SetFileCounter(int fileNumber, int fileCount);
    void SetProgress(ULONGLONG sent);
    void AddProgress(LONGLONG delta);
    // Starts the job in hand (an upload, or a job save when the output-to-file flag is set) and waits
    // for it: IDOK when it finished in any way, IDCANCEL when the user cancelled, 0 when the job
    // save was refused (nothing started; the job id is then 0).
    int SendOneJob();

    LRESULT OnUploadMessage(WPARAM wParam, LPARAM lParam);
    void OnCancel() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The text of a finished code's message, empty for success and unknown codes.
    static UINT FinishedMessageId(LPARAM code);
    // Fills record (zeroed first) from the destination and the settings; texts too long for their
    // field are cut to it, never inside a double-byte character.
    static void FillServerRecord(const CServerInfo& destination, const CPrintSetting& settings, QuorilServer& record);

    CServerInfo* m_pDestination = nullptr;
    CPrintSetting* m_pSettings = nullptr;
    WORD m_wJobId = 0;
    CString m_strDocumentPath;
    std::vector<std::string> m_optionList;
    int m_nOutputToFile = 0;
    CProgressCtrl m_progressBar;
    CString m_strFileName;
    CString m_strProgress;
    CString m_strCounter;
    int m_bFinished = 0;
    // The result code (QuorilErrorCodeT) of the job in hand once it has finished; QUORIL_FAILED until then.
    int m_nFinishedCode = QUORIL_FAILED;
    ULONGLONG m_nSentBytes = 0;
    ULONGLONG m_nTotalBytes = 0;
    ULONGLONG m_nLastValue = 0;

protected:
    DECLARE_MESSAGE_MAP()
};
