// The sending: the documents of the file list go to the destination of the current settings, one
// job per file, each awaited in the progress dialog.

#include "app/FileTypeChecker.h"
#include "app/PrintOptionSettingSheet.h"
#include "app/PrintOrderDialog.h"
#include "app/ProgressDlg.h"
#include "app/VarnexApp.h"
#include "comm/HVTSS_Diveriz.h"
#include "platform/base/files.h"
#include "platform/ui/msgbox.h"
#include "resources/VarnexDialogs_Sending.h"
#include "settings/ProfileManager.h"

BOOL CVarnexApp::DirectSend(CPrintOptionSettingSheet& jobWindow) {
    if (m_fileList.GetSize() == 0)
        return FALSE;
    if (m_fileList.GetSize() > 1 && !m_currentSettings.m_nOrder) {
        CPrintOrderDialog order;
        order.SetFileList(m_fileList);
        if (order.DoModal() != IDOK)
            return FALSE;
        order.GetFileList(m_fileList);
        if (m_fileList.GetSize() == 0)
            return FALSE;
    }
    try {
        jobWindow.SetSameSettingsForAll(1);
        if (CDropDialog* panel = jobWindow.GetJobPanel()) {
            panel->SetDestinationName(m_currentSettings.GetDestinationName());
            panel->UpdateFileInfo();
        }
        m_currentSettings.m_nJobKind = 0;
        const INT_PTR given = m_fileList.GetSize();
        const ULONGLONG totalSize = ::GetTotalFileSize(m_fileList);
        NoteDocumentsNotSent(given - m_fileList.GetSize());
        if (!SendFiles(jobWindow.IsSameSettingsForAll(), jobWindow.GetFileNameText(), totalSize,
                       jobWindow.GetOptionKeyList())) {
            NoteDocumentsNotSent(m_fileList.GetSize());
            m_fileList.RemoveAll();
            return FALSE;
        }
    } catch (CFileException* e) {
        e->ReportError();
        e->Delete();
    }
    return TRUE;
}

BOOL CVarnexApp::SendFiles(int sameSettings, const CString& fileNameText, ULONGLONG totalSize,
                           const std::vector<std::string>& keys) {
    if (m_fileList.GetSize() == 0)
        return TRUE;
    varnex::RegisterSendingResources();
    // Jobs without a destination would each go out with empty server fields and fail one by one in
    // the library; the user hears once what is wrong, and nothing is sent.
    CServerInfo destination;
    if (!FindDestination(m_currentSettings.GetDestinationName(), destination)) {
        CString text;
        text.Format(varnex::IDS_SEND_NO_DESTINATION, static_cast<LPCTSTR>(m_currentSettings.GetDestinationName()));
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    CProfileManager* manager = CProfileManager::GetInstance();

    CProgressDlg progress;
    progress.m_strFileName = fileNameText;
    progress.m_nOutputToFile = m_currentSettings.m_nOutputToFile;
    progress.SetTotalSize(totalSize);
    progress.Create(varnex::IDD_PROGRESS, CWnd::GetDesktopWindow());
    progress.ShowWindow(SW_SHOW);

    const int count = sameSettings ? int(m_fileList.GetSize()) : 1;
    int number = 1;
    do {
        progress.m_strDocumentPath = m_fileList[0];
        progress.m_pDestination = &destination;
        progress.m_pSettings = &m_currentSettings;
        manager->m_currentSettings = m_currentSettings;
        progress.m_optionList.clear();
        manager->BuildOptionList(progress.m_optionList, keys, m_currentSettings.m_nOutputToFile ? 0 : 1);
        progress.SetFileCounter(number++, count);
        progress.SetProgress(progress.m_nSentBytes);
        // A document that has stopped being a regular file since the job window looked at it is
        // refused before the library would open it; the next one goes.
        try {
            CheckDocumentFile(m_fileList[0]);
        } catch (CFileException* e) {
            e->ReportError();
            e->Delete();
            m_fileList.RemoveAt(0);
            NoteDocumentsNotSent(1);
            continue;
        }
        if (progress.SendOneJob() != IDOK) {
            QuorilCancel(progress.m_wJobId);
            progress.DestroyWindow();
            return FALSE;
        }
        if (progress.m_nFinishedCode != QUORIL_OK)
            NoteDocumentsNotSent(1);
        m_fileList.RemoveAt(0);
    } while (sameSettings && m_fileList.GetSize() > 0);
    progress.DestroyWindow();
    return TRUE;
}
