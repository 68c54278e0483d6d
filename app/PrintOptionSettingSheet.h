#pragma once
// The job window: the print-option sheet in its drop mode over the application's file list, with the
// job panel docked above the pages and four controls of its own beside OK (save settings, create a
// settings file, output to a file, the same settings for the following files). It ends with OK once
// the panel's choices and the pages are stored in the current print setting.

#include "app/DropDialog.h"
#include "platform/base/collections.h"
#include "platform/ui/afxwin.h"
#include "settings/PrintSetting.h"
#include "settings/ServerInfo.h"
#include "sheet/PrintOptionPropSheet.h"

#include <memory>
#include <string>
#include <vector>

// The window's result when Cancel ended it.
inline constexpr int kJobWindowCancelled = 12325;

class CPrintOptionSettingSheet : public CPrintOptionPropSheet {
public:
    CPrintOptionSettingSheet(LPCTSTR caption, int sheetMode, CPrintSetting& printSetting, CStringArray& files,
                             CServerInfoArray& destinations, int unused, LPCTSTR pageInfoPath, LPCTSTR profileName,
                             LPCTSTR profileFolder, LPCTSTR spotColorFolder, LPCTSTR userSpotColorFolder, CWnd* parent,
                             UINT firstPage);
    ~CPrintOptionSettingSheet() override;

    virtual void CreateJobPanel();
    virtual void FillTrayList(std::vector<int>* trays) const;
    virtual void CreateSaveSettingsButton();
    virtual void CreateSettingsFileButton();
    virtual void CreateOutputToFileCheck();
    virtual void CreateSameSettingsCheck();
    virtual void SetOkButtonText(UINT stringId);
    virtual void BuildOptionKeyList();
    virtual void PlaceJobPanel(int height);
    virtual void CreateJobPanelWindow();
    virtual void StoreJobState();
    virtual BOOL LoadModelDefaultFile(int modelCode);
    virtual CString GetProfileName() const { return m_profileName; }
    virtual void SetSameSettingsForAll(int flag) { m_nSameSettings = flag ? 1 : 0; }
    virtual int IsSameSettingsForAll() const { return m_nSameSettings; }
    virtual CString GetFileNameText() const;
    virtual ULONGLONG GetTotalFileSize() const;
    virtual CDropDialog* GetJobPanel() const { return m_pPanel.get(); }
    virtual const std::vector<std::string>& GetOptionKeyList();

    // The keys a job or settings file carries: the shown items' keys of the table, each once, in
    // table order.
    static std::vector<std::string> CollectOptionKeys(const CPageInfoTable* table);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnSaveSettings();
    void OnCreateSettingsFile();
    void OnOutputToFile();
    void OnSameSettings();
    void OnOK();
    void OnCancel();
    LRESULT OnUseSettingsChanged();
    LRESULT OnUpdateButtons();
    LRESULT OnProfileChanged();
    LRESULT OnSaveState();
    LRESULT OnModelChanged(WPARAM modelType);
    LRESULT OnFileCountChanged();
    BOOL ActivePageAcceptsLeaving();
    BOOL PanelHasDestination() const;
    // A control of the window's own beside OK, at the OK button's height, between left and right in
    // client coordinates.
    void CreateExtraControl(CButton& control, UINT stringId, DWORD style, UINT id, int left, int right);

    CButton m_saveSettingsButton;
    CButton m_settingsFileButton;
    CButton m_outputToFileCheck;
    CButton m_sameSettingsCheck;
    int m_nPendingDirect = 0;
    int m_nPendingOrder = 0;
    CWnd* m_pOkButton = nullptr;
    std::unique_ptr<CDropDialog> m_pPanel;
    std::vector<std::string> m_optionKeys;
    CPrintSetting& m_printSetting;
    CStringArray& m_files;
    CServerInfoArray& m_destinations;
    int m_nSameSettings = 0;
    CString m_strSpotColorFolder;
    CString m_strUserSpotColorFolder;
};
