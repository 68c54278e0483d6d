#pragma once
// The modal window that stands on screen while the profile download fetches its files: what is being
// fetched, the bytes received, and a Cancel that stops the request under way at once. The work runs
// on a thread of its own, so the window stays live; the dialog ends when the work has returned.

#include "platform/ui/dialog.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class CDownloadProgressDlg : public CDialog {
public:
    // work runs on the worker thread; it reads AbortFlag, and reports through SetStage and AddReceived.
    explicit CDownloadProgressDlg(std::function<void(CDownloadProgressDlg&)> work, CWnd* parent = nullptr);
    ~CDownloadProgressDlg() override;

    // Thread-safe: the flag Cancel sets, the text id of what is fetched now, bytes stored since.
    const std::shared_ptr<std::atomic<bool>>& AbortFlag() const { return m_pAbort; }
    void SetStage(UINT textId);
    void AddReceived(ULONGLONG bytes);

    // IDOK when the work ran to its end, IDCANCEL when the user cancelled it.
    BOOL OnInitDialog() override;
    void OnCancel() override;
    LRESULT OnProgressMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnDoneMessage(WPARAM wParam, LPARAM lParam);

    static constexpr UINT kProgressMessage = WM_APP + 0x141;
    static constexpr UINT kDoneMessage = WM_APP + 0x142;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void Post(UINT message);
    void ShowProgress();

    std::function<void(CDownloadProgressDlg&)> m_work;
    std::shared_ptr<std::atomic<bool>> m_pAbort = std::make_shared<std::atomic<bool>>(false);
    std::atomic<UINT> m_nStage{0};
    std::atomic<ULONGLONG> m_nReceived{0};
    std::atomic<bool> m_bProgressPosted{false};
    std::atomic<HWND> m_hPostTo{nullptr};
    std::thread m_worker;
};
