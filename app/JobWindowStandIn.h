#pragma once
// Stand-in for the job window until the option sheet exists: a small modal dialog (template 598)
// that shows the document and the same-settings check box and ends with OK or Cancel. It offers
// the operations the application calls, with the arguments it passes.

#include "optionmodel/PersistentJob.h"
#include "optionmodel/PersistentOption.h"
#include "platform/base/collections.h"
#include "platform/ui/dialog.h"
#include "settings/PrintSetting.h"
#include "settings/ServerInfo.h"

#include <string>
#include <vector>

inline constexpr UINT IDD_JOB_WINDOW_STAND_IN = 598;
inline constexpr int IDC_JOB_FILE_NAME = 1001;
inline constexpr int IDC_JOB_SAME_SETTINGS = 1269;

class CPrintOptionSettingSheet : public CDialog {
public:
    CPrintOptionSettingSheet(LPCTSTR caption, int sheetMode, CPrintSetting& printSetting, CStringArray& files,
                             CServerInfoArray& destinations, int reserved, LPCTSTR pageInfoPath, LPCTSTR profileName,
                             LPCTSTR profileFolder, LPCTSTR spotColorFolder, LPCTSTR userSpotColorFolder, CWnd* parent,
                             UINT firstPage);

    BOOL SetupForPrintOption(int readOnly, ddb::CPrintOption* record, ddb::CPrintOptionTemplate* defaultTemplate,
                             ddb::CJobInfo* job, int jobKind, const int* modelTypes, int modelTypeCount, void* extra,
                             void* devices, int unit, int keepCopies);
    BOOL SetStartPage(int pageId);

    void SetSameSettingsForAll(int flag) { m_nSameSettings = flag ? 1 : 0; }
    int IsSameSettingsForAll() const { return m_nSameSettings; }
    // The first document's path.
    CString GetFileNameText() const;
    // The size of the documents the next sending takes: all with the same-settings flag, else the first.
    ULONGLONG GetTotalFileSize() const;
    // Empty until the pages exist.
    const std::vector<std::string>& GetOptionKeyList() const { return m_keys; }

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_nCatalogFlag = 0;

private:
    CString m_strCaption;
    CStringArray& m_files;
    int m_nSameSettings = 0;
    std::vector<std::string> m_keys;
};
