#pragma once
// The application object of HV_Varnex. The program has no main window: InitInstance works out the
// folders, reads the command line and the settings files, and then runs a loop of modal windows
// (start window, job window, sending) until nothing is left to do; it always answers FALSE, so the
// program ends (through ExitInstance) as soon as the loop is over.

#include "platform/base/collections.h"
#include "platform/ui/winapp.h"
#include "settings/PrintSetting.h"
#include "settings/ServerInfo.h"

#include <memory>
#include <string>
#include <vector>

class CPrintOptionSettingSheet;

class CVarnexApp : public CWinApp {
public:
    CVarnexApp();
    ~CVarnexApp() override;

    // The program's exit status when a document it was given was not sent (see ExitInstance).
    static constexpr int kExitDocumentsNotSent = 2;

    BOOL InitInstance() override;
    // Waits for the communication library's workers, releases the settings manager. Answers the
    // program's exit status: kExitDocumentsNotSent when any document it was given was not sent (a
    // job failed or was cancelled, a document was refused, dropped or not found, or documents were
    // left when the program ended), else 0; a script that sends with DIRECT learns it so.
    int ExitInstance() override;
    // The satellite for the user's language, looked for only when the ANSI code page is not 932;
    // English ("ENU") when none is found and the user's language is not Japanese.
    HINSTANCE LoadAppLangResourceDLL() override;

    // The current settings return to the start-up copy; without one, the default and the user
    // settings files are read (the copy is then made). FALSE when the default file is missing: the
    // user has been told and the program is to end.
    BOOL ResetSettings();
    // One message naming the unmatched names (as many as fit the limit, then their number).
    virtual void ShowMissingFiles();
    void AddFile(LPCTSTR path);
    void AddUnmatchedName(LPCTSTR name);
    // count documents the program was given have left it without being sent.
    void NoteDocumentsNotSent(INT_PTR count) { m_nDocumentsNotSent += count; }
    // Replaces the user settings file ("Setting=" on the command line).
    void SetUserFilePath(LPCTSTR path) { m_strUserFilePath = path; }

    // The destinations: the settings manager's own, which the job window edits and every save writes,
    // so that a start with many of them holds them once.
    CServerInfoArray& Destinations() const;
    // The first destination named exactly name is copied to out; FALSE (out unchanged) when none is.
    BOOL FindDestination(LPCTSTR name, CServerInfo& out) const;
    // Sends the file list at once, without showing the job window (switch DIRECT). FALSE when the
    // program is to end.
    virtual BOOL DirectSend(CPrintOptionSettingSheet& jobWindow);
    // Sends the first file, or every file with the same-settings flag; TRUE when every file taken
    // on was handed on and awaited, FALSE when the user cancelled (the file stays first).
    virtual BOOL SendFiles(int sameSettings, const CString& fileNameText, ULONGLONG totalSize,
                           const std::vector<std::string>& keys);

    CStringArray m_fileList;
    CStringArray m_unmatchedNames;
    CPrintSetting m_currentSettings;
    CPrintSetting m_defaultSettings;
    std::unique_ptr<CPrintSetting> m_pStartupSettings;
    CString m_strUserFilePath;
    // The user settings file of a start without "Setting=", which every such start loads.
    CString m_strOwnSettingsFilePath;
    CString m_strDefaultFilePath;
    CString m_strProfileFolder;
    CString m_strSpotColorFolder;
    CString m_strUserSpotColorFolder;
    int m_nSettingsFolder = 0;

protected:
    // The start window; on OK its files replace the file list.
    virtual void ShowStartWindow();

private:
    void FormDownloadFolders();
    void RunWindowLoop();

    bool m_bFilesFromStartWindow = false;
    INT_PTR m_nDocumentsNotSent = 0;
    // The job window's extra buffer, which nothing reads back.
    std::vector<char> m_extraBuffer;
};

// The application object (null when none exists or it is of another class).
CVarnexApp* GetVarnexApp();
