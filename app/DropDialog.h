#pragma once
// The job panel above the option pages of the job window: the document files with their size and
// type, the destination, the profile, the job name, the print order and the use-settings choice.
// It keeps its own copy of these choices, writes them into the print setting only in
// ApplyToSetting, and tells the job window of each change through the job-panel messages.

#include "platform/base/collections.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/dialog.h"
#include "settings/PrintSetting.h"
#include "settings/ServerInfo.h"

#include <list>

// Messages from the panel to the window of the live sheet, sent synchronously.
inline constexpr UINT WM_JOBPANEL_USESETTINGS = WM_USER + 200;
inline constexpr UINT WM_JOBPANEL_UPDATEBUTTONS = WM_USER + 201;
inline constexpr UINT WM_JOBPANEL_PROFILECHANGED = WM_USER + 202;
inline constexpr UINT WM_JOBPANEL_SAVESTATE = WM_USER + 203;
inline constexpr UINT WM_JOBPANEL_MODELCHANGED = WM_USER + 204; // wParam: printer model type
inline constexpr UINT WM_JOBPANEL_FILECOUNT = WM_USER + 205;

// "%.1f GB", "%.1f MB", "%.1f KB" or "%d Byte" of a size in bytes.
CString FormatJobFileSize(ULONGLONG size);

class CDropDialog : public CDialog {
public:
    CDropDialog(CPrintSetting& printSetting, CStringArray& files, CServerInfoArray& destinations, LPCTSTR profileName,
                LPCTSTR profileFolder, LPCTSTR spotColorFolder, LPCTSTR userSpotColorFolder);

    virtual void ResetState();
    virtual void Refresh();
    virtual void LoadUseSettings();
    virtual void LoadDestination();
    virtual void LoadProfileName();
    virtual void FillProfileList();
    virtual void LoadJobName();
    virtual void ApplyToSetting();
    virtual int SetAllFiles(int flag);
    virtual void ShowJobNameLabel();
    virtual void ReloadProfiles();
    virtual CString GetDestinationName() const { return m_strDestinationName; }
    virtual CWnd* GetControlHost() { return this; }
    virtual int GetUseSettings() const { return m_nUseSettings; }
    virtual int IsDestinationChosen() const { return m_bDestinationChosen; }
    virtual CString GetProfileName() const { return m_strProfileName; }

    // 0, or -1 when the document files cannot be described (the list may have lost files).
    int UpdateFileInfo();
    int DetectFileTypes();
    ULONGLONG GetTotalFileSize();
    // Throws CFileException* when the first file cannot be opened.
    CString GetFileNameText();
    void FillDestinationList();

    void SetDestinationName(const CString& name) { m_strDestinationName = name; }
    int GetDocumentType() const { return m_nDocumentType; }
    const CString& GetFileNameShown() const { return m_strFileName; }
    const CString& GetSizeText() const { return m_strSize; }
    const CString& GetTypeText() const { return m_strType; }
    const CString& GetServerAddressText() const { return m_strServerAddress; }
    const CString& GetJobNameText() const { return m_strJobName; }
    int IsJobNameAutomatic() const { return m_bAutomaticJobName; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestinationChanged();
    void OnDestinationSettings();
    void OnProfileChanged();
    void OnGetServerSettings();
    void OnJobName();
    void OnUseSettingsClicked();
    void OnPrintOrder();
    void OnAbout();
    LRESULT NotifySheet(UINT message, WPARAM wParam = 0);
    void TellModelChange(int modelKind);
    DECLARE_MESSAGE_MAP()

    int m_nDetectedTypes = 0;
    ULONGLONG m_nTotalSize = 0;
    CPrintSetting& m_printSetting;
    CStringArray& m_files;
    CServerInfoArray& m_destinations;
    CEdit m_fileNameEdit;
    CString m_strFileName;
    CString m_strSize;
    int m_nDocumentType = 0;
    CString m_strType;
    CComboBox m_destinationCombo;
    int m_nDestinationIndex = 0;
    CString m_strDestinationName;
    int m_bDestinationChosen = 0;
    CEdit m_serverAddressEdit;
    CString m_strServerAddress;
    CButton m_destinationButton;
    CComboBox m_profileCombo;
    int m_nProfileIndex = 0;
    CButton m_serverSettingsButton;
    CButton m_jobNameButton;
    CString m_strJobName;
    int m_bAutomaticJobName = 1;
    CButton m_useSettingsCheck;
    int m_nUseSettings = -1;
    CButton m_aboutButton;
    int m_bAllFiles = 0;
    CString m_strProfileName;
    CString m_strProfileFolder;
    CString m_strSpotColorFolder;
    CString m_strUserSpotColorFolder;
    CButton m_printOrderButton;
};
