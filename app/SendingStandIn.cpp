// Stand-ins for the sending until the progress dialog and the send loop exist: nothing is sent, the
// user is told so, and the documents stay in the list as after a cancelled sending.

#include "app/FileTypeChecker.h"
#include "app/JobWindowStandIn.h"
#include "app/VarnexApp.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/ui/msgbox.h"

BOOL CVarnexApp::DirectSend(CPrintOptionSettingSheet& jobWindow) {
    if (m_fileList.GetSize() == 0)
        return FALSE;
    try {
        jobWindow.SetSameSettingsForAll(1);
        m_currentSettings.m_nJobKind = 0;
        if (!SendFiles(jobWindow.IsSameSettingsForAll(), jobWindow.GetFileNameText(), ::GetTotalFileSize(m_fileList),
                       jobWindow.GetOptionKeyList())) {
            m_fileList.RemoveAll();
            return FALSE;
        }
    } catch (CFileException* e) {
        e->ReportError();
        e->Delete();
    }
    return TRUE;
}

BOOL CVarnexApp::SendFiles(int, const CString&, ULONGLONG, const std::vector<std::string>&) {
    AfxMessageBox(CString(cp932::FromUtf8("この版のプログラムはまだ送信できません。")), MB_OK | MB_ICONWARNING);
    return FALSE;
}
