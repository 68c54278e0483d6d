/*
 * Runs the program. InitInstance places the INI and settings files, reads the settings through
 * CProfileManager, and reports any command-line names that matched no document. It then shows job
 * windows for as long as the file list holds documents. m_fileList is the shared queue: the start
 * window fills it, SendFiles and DirectSend take documents from its front, and documents left in
 * it or counted by NoteDocumentsNotSent turn a zero exit status into kExitDocumentsNotSent.
 * m_pStartupSettings keeps the settings as first read, so ResetSettings restores them after a
 * sending without reading the files again; it is dropped whenever the start window is to be shown
 * afresh.
 */
#include "app/VarnexApp.h"

#include "app/AppFolders.h"
#include "app/CommandLine.h"
#include "app/FileInputDlg.h"
#include "app/PrintOptionSettingSheet.h"
#include "app/ModelKind.h"
#include "comm/HVTSS_Diveriz.h"
#include "optionmodel/PersistentJob.h"
#include "optionmodel/PersistentOption.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/base/module.h"
#include "platform/base/resources.h"
#include "platform/base/system.h"
#include "platform/ui/msgbox.h"
#include "resources/VarnexStrings.h"
#include "resources/VarnexStrings_App.h"
#include "resources/VarnexVersion.h"
#include "settings/ProfileManager.h"

#include <cstdlib>

namespace {

// The one printer model type of this program's job window.
constexpr int kModelTypes[] = {20};
// The job window's first page: the basic settings.
constexpr int kBasicPageId = 36;
// The size of m_extraBuffer, whose data is passed to SetupForPrintOption for every job window.
constexpr std::size_t kExtraBufferSize = 1024;

CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

// The settings folder is used from Windows NT 6.0 on; this platform reports such a version unless
// a test sets an older one.
bool HasSettingsFolderPlatform() {
    OSVERSIONINFO version;
    return GetVersionEx(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion > 5;
}

// Returns the text before the last '.', found with the cp932 search; for example, "a.b.exe" gives
// "a.b", and a name without a dot is returned whole.
CString BaseName(const CString& fileName) {
    const std::size_t dot = cp932::ReverseFindChar(fileName.view(), '.');
    return dot == cp932::npos ? fileName : fileName.Left(int(dot));
}

// The handler owns the exception: it reports it and then deletes it.
void ReportFileException(CFileException* e) {
    e->ReportError();
    e->Delete();
}

} // namespace

CVarnexApp* GetVarnexApp() {
    // Null if the application object is not a CVarnexApp.
    return dynamic_cast<CVarnexApp*>(AfxGetApp());
}

CVarnexApp::CVarnexApp() : m_extraBuffer(kExtraBufferSize) {
    // The program's resources are its module's whatever its file is called.
    hv::SetProgramModuleName(varnex::kModuleName);
    varnex::RegisterVarnexStrings();
    varnex::RegisterVarnexVersion();
}

CVarnexApp::~CVarnexApp() = default;

HINSTANCE CVarnexApp::LoadAppLangResourceDLL() {
    CString program = hv::GetProgramPath();
    char longPath[4096];
    // The long form replaces the program path only when it fit: GetLongPathName returns 0 on
    // failure and the needed size when the buffer is too small.
    const DWORD n = GetLongPathName(program, longPath, sizeof longPath);
    if (n > 0 && n < sizeof longPath)
        program = longPath;
    // The program's folder plus its file name without extension; the DLL names below are formed
    // from it.
    const CString base = hv::GetPathFolder(program) + BaseName(hv::GetPathFileName(program));
    // Returning nullptr makes MFC use the program module's own resources, which it does whenever
    // the ANSI code page is 932.
    if (GetACP() == 932)
        return nullptr;
    // AfxLoadLangResourceDLL tries the satellite DLL for the user's languages through the %s
    // pattern. Only if none is found, and the UI language is not Japanese, is the ENU DLL tried.
    HINSTANCE found = AfxLoadLangResourceDLL(base + "%s.dll");
    if (!found && PRIMARYLANGID(GetUserDefaultUILanguage()) != LANG_JAPANESE)
        found = AfxLoadResourceModule(base + "ENU.dll");
    return found;
}

BOOL CVarnexApp::InitInstance() {
    // Reset before anything can count documents as not sent.
    m_nDocumentsNotSent = 0;
    if (!CWinApp::InitInstance())
        return FALSE;
    SetAppName(LoadText(varnex::IDS_APP_TITLE));

    const CString program = hv::GetProgramPath();
    const CString programFolder = hv::GetPathFolder(program);
    const CString programBase = BaseName(hv::GetPathFileName(program));

    // The INI file and the user settings file hold the proxy login: they live in the user's own
    // folder and are readable by the user alone.
    CString settingsFolder;
    // Stays 0, and the files stay in the program folder, unless the platform check passes, the
    // company folder text is non-empty and the common application-data folder is found.
    m_nSettingsFolder = 0;
    const CString company = LoadText(varnex::IDS_APP_COMPANY_FOLDER);
    CString dataFolder;
    if (HasSettingsFolderPlatform() && !company.IsEmpty() &&
        hv::GetKnownFolder(hv::KnownFolder::CommonAppData, true, dataFolder)) {
        settingsFolder = FormSettingsFolder(dataFolder, company,
                                            hv::GetVersionString(hv::GetProgramModuleName(), "FileVersion"), GetACP());
        m_nSettingsFolder = 1;
        CreateFolderPath(settingsFolder);
    }
    const CString iniName = programBase + LoadText(varnex::IDS_APP_INI_EXTENSION);
    SetProfileName(hv::CombinePath(m_nSettingsFolder ? settingsFolder : programFolder, iniName), true);

    // A file exception while the command line is parsed is reported, and start-up goes on.
    if (!m_arguments.empty()) {
        CMyCommandLineInfo info;
        try {
            ParseCommandLine(info);
        } catch (CFileException* e) {
            ReportFileException(e);
        }
    }

    const CString settingsExtension = LoadText(varnex::IDS_APP_SETTINGS_EXTENSION);
    m_strOwnSettingsFilePath =
        hv::CombinePath(m_nSettingsFolder ? settingsFolder : programFolder, programBase + settingsExtension);
    // A user file path that is already set is kept; otherwise the program's own settings file is
    // used.
    if (m_strUserFilePath.IsEmpty())
        m_strUserFilePath = m_strOwnSettingsFilePath;
    // The default settings file is always looked for in the program folder.
    m_strDefaultFilePath =
        hv::CombinePath(programFolder, LoadText(varnex::IDS_APP_DEFAULT_FILE_NAME) + settingsExtension);

    FormDownloadFolders();

    // ResetSettings fails only when the default file is missing, and the program then ends.
    if (!ResetSettings())
        return FALSE;
    // Names that matched no document count as not sent; they are shown once and then cleared.
    if (m_unmatchedNames.GetSize() > 0) {
        NoteDocumentsNotSent(m_unmatchedNames.GetSize());
        ShowMissingFiles();
        m_unmatchedNames.RemoveAll();
    }

    m_bFilesFromStartWindow = false;
    // With no documents at start the start window is shown, and the flag makes the loop return to
    // it after each sending or cancel.
    if (m_fileList.GetSize() == 0) {
        m_bFilesFromStartWindow = true;
        ShowStartWindow();
    }
    RunWindowLoop();
    // FALSE, so MFC runs no message loop and goes on to ExitInstance.
    return FALSE;
}

void CVarnexApp::FormDownloadFolders() {
    // There is no Windows folder here: an older platform version gets no download folders.
    CString documents;
    if (HasSettingsFolderPlatform())
        hv::GetKnownFolder(hv::KnownFolder::CommonDocuments, true, documents);
    const CString company = LoadText(varnex::IDS_APP_COMPANY_FOLDER);
    // All three folders sit under the common documents folder, which stays empty on an older
    // platform version.
    m_strProfileFolder = FormDownloadFolder(documents, company, "profile");
    m_strSpotColorFolder = FormDownloadFolder(documents, company, "SpotColor");
    m_strUserSpotColorFolder = FormDownloadFolder(documents, company, "SpotColor\\User");
    CreateFolderPath(m_strProfileFolder);
    CreateFolderPath(m_strSpotColorFolder);
    CreateFolderPath(m_strUserSpotColorFolder);
}

int CVarnexApp::ExitInstance() {
    // The library and the profile manager are released before the base class's ExitInstance, whose
    // status is adjusted below.
    QuorilFinalize();
    CProfileManager::ReleaseInstance();
    m_pStartupSettings.reset();
    const int status = CWinApp::ExitInstance();
    // Documents still in the list were not sent either (a program started with documents whose job
    // window was cancelled, or whose settings could not be read).
    if (status == 0 && (m_nDocumentsNotSent > 0 || m_fileList.GetSize() > 0))
        return kExitDocumentsNotSent;
    return status;
}

BOOL CVarnexApp::ResetSettings() {
    // Every call after the first restores the copy taken at start instead of reading the files
    // again.
    if (m_pStartupSettings) {
        m_currentSettings = *m_pStartupSettings;
        return TRUE;
    }
    CProfileManager* manager = CProfileManager::GetInstance();
    if (!hv::IsFile(m_strDefaultFilePath)) {
        CString text;
        text.Format(LoadText(varnex::IDS_APP_DEFAULT_FILE_MISSING), static_cast<LPCTSTR>(m_strDefaultFilePath));
        AfxMessageBox(text, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    // A user file that cannot be read is reported only when the settings live in the program
    // folder. The empty string fills the text's first format argument.
    if (!manager->LoadSettings(m_strUserFilePath, m_strDefaultFilePath) && !m_nSettingsFolder) {
        CString text;
        text.Format(LoadText(varnex::IDS_APP_USER_FILE_MISSING), "", static_cast<LPCTSTR>(m_strUserFilePath));
        AfxMessageBox(text, MB_OK);
    }
    m_currentSettings = manager->m_currentSettings;
    m_defaultSettings = manager->m_defaultSettings;
    manager->SetDefaultFilePath(m_strDefaultFilePath);
    manager->SetUserFilePath(m_strUserFilePath);
    // The copy later calls restore from.
    m_pStartupSettings = std::make_unique<CPrintSetting>(m_currentSettings);
    return TRUE;
}

void CVarnexApp::ShowMissingFiles() {
    // The limit is a resource text read with atoi. Names are added until the text exceeds it, then
    // the trailing separator is removed. For example, with a limit of 10, a ", " separator and
    // "aaaa", "bbbb", "cccc", the text reaches 12 after "bbbb", giving "aaaa, bbbb ...(3 files)".
    const int limit = std::atoi(LoadText(varnex::IDS_APP_NOT_FOUND_LIMIT));
    const CString separator = LoadText(varnex::IDS_APP_NAME_SEPARATOR);
    CString names;
    bool cut = false;
    for (INT_PTR i = 0; i < m_unmatchedNames.GetSize(); ++i) {
        names += m_unmatchedNames[i];
        names += separator;
        if (names.GetLength() > limit) {
            cut = true;
            break;
        }
    }
    // The check keeps an empty list from being truncated below zero.
    if (names.GetLength() >= separator.GetLength())
        names.Truncate(names.GetLength() - separator.GetLength());
    if (cut) {
        CString count;
        count.Format(" ...(%d files)", int(m_unmatchedNames.GetSize()));
        names += count;
    }
    CString text;
    text.Format(LoadText(varnex::IDS_APP_FILES_NOT_FOUND), static_cast<LPCTSTR>(names));
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

void CVarnexApp::AddFile(LPCTSTR path) {
    m_fileList.Add(path);
}

void CVarnexApp::AddUnmatchedName(LPCTSTR name) {
    m_unmatchedNames.Add(name);
}

CServerInfoArray& CVarnexApp::Destinations() const {
    return CProfileManager::GetInstance()->m_destinations;
}

BOOL CVarnexApp::FindDestination(LPCTSTR name, CServerInfo& out) const {
    return ::FindDestination(Destinations(), name, out) ? TRUE : FALSE;
}

void CVarnexApp::ShowStartWindow() {
    CFileInputDlg startWindow;
    // Only OK copies the chosen files; otherwise the list stays empty and the loop ends.
    if (startWindow.DoModal() == IDOK)
        m_fileList.Copy(startWindow.m_chosenFiles);
}

void CVarnexApp::RunWindowLoop() {
    while (m_fileList.GetSize() > 0) {
        // A new job window is built on each pass from the current settings and the documents still
        // in the list.
        CPrintOptionSettingSheet jobWindow(m_pszAppName, 0, m_currentSettings, m_fileList, Destinations(), 1, "",
                                           m_currentSettings.GetProfileName(), m_strProfileFolder, m_strSpotColorFolder,
                                           m_strUserSpotColorFolder, nullptr, 0);
        ddb::CJobInfo job;
        ddb::CPrintOptionTemplate defaultTemplate;
        defaultTemplate.m_block = m_defaultSettings.m_option.m_block;
        jobWindow.SetupForPrintOption(0, &m_currentSettings.m_option, &defaultTemplate, &job, 1, kModelTypes, 1,
                                      m_extraBuffer.data(), nullptr, 1, 0);
        jobWindow.SetCatalogFlag(1);
        jobWindow.SetStartPage(kBasicPageId);

        // Direct mode sends without showing the window; if DirectSend fails, the loop ends.
        if (m_currentSettings.m_nDirect) {
            if (!DirectSend(jobWindow))
                return;
            continue;
        }
        if (jobWindow.DoModal() == IDOK) {
            m_currentSettings.m_nJobKind = 0;
            try {
                const CString fileNameText = jobWindow.GetFileNameText();
                const int sameSettings = jobWindow.IsSameSettingsForAll();
                const std::vector<std::string> keys = jobWindow.GetOptionKeyList();
                const ULONGLONG totalSize = jobWindow.GetTotalFileSize();
                // The settings are restored only after a sending that was not cancelled.
                if (SendFiles(sameSettings, fileNameText, totalSize, keys))
                    ResetSettings();
            } catch (CFileException* e) {
                ReportFileException(e);
                // In a start-window run the first document is dropped and counted, so the loop
                // cannot stall on it.
                if (m_bFilesFromStartWindow && m_fileList.GetSize() > 0) {
                    m_fileList.RemoveAt(0);
                    NoteDocumentsNotSent(1);
                }
            }
        } else {
            // A cancelled job window ends a run started with documents. In a start-window run the
            // list is cleared, the startup copy is dropped so the settings are read from the files
            // again, and the start window is shown again.
            if (!m_bFilesFromStartWindow)
                return;
            m_fileList.RemoveAll();
            m_pStartupSettings.reset();
            ResetSettings();
            ShowStartWindow();
            continue;
        }
        // Once every document has gone in a start-window run, the settings are read again and the
        // start window returns.
        if (m_fileList.GetSize() == 0 && m_bFilesFromStartWindow) {
            m_pStartupSettings.reset();
            ResetSettings();
            ShowStartWindow();
        }
    }
}
