#pragma once
// The property sheet in which every print option of a job is edited. It owns the option pages,
// shows the pages that the page-information file of its mode lists, in the file's order, and
// replaces the tab row with a page list on its left. All pages edit one working copy of the option
// record; OK copies it back into the caller's record.
//
// Three ways of counting pages meet here, and each keeps its own name:
//   - table position: an entry's position in the page-information table;
//   - tab index: a page's index in the property sheet and its hidden tab control. BuildPages adds
//     one page per table entry in table order, so a tab index is the table position of its page;
//   - list position: a page's position among the page list's page rows, where the four pages of
//     the layout family share one row. It differs from the tab index for every page after the
//     family when the family is not at the end of the table, so it never selects a page.

#include "optionmodel/PersistentJob.h"
#include "optionmodel/PersistentOption.h"
#include "optionmodel/SpecialPageRecords.h"
#include "optionmodel/StockSelection.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/gdi.h"
#include "controls/OptionControlSheet.h"
#include "controls/PageListCtrl.h"
#include "sheet/PageInfoTable.h"
#include "sheet/SheetLayout.h"
#include "sheet/SheetMessages.h"
#include "sheet/SheetPages.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

class CIOTList;
class CPropStatusDialog;
class CServerCatalog;
class CatalogCombo;

constexpr UINT IDC_SHEET_PAGE_LIST = 16529;
constexpr UINT IDC_SHEET_EXPAND = 17275;
constexpr UINT IDC_SHEET_COLLAPSE = 17276;

// Converts between the three positions of the comment above, for one table.
class SheetPositions {
public:
    explicit SheetPositions(const CPageInfoTable* table) : table_(table) {}
    int TabIndexOfTablePosition(int tablePosition) const;
    int TablePositionOfTabIndex(int tabIndex) const;
    // -1 when the table does not list the page.
    int TabIndexOfPage(int pageId) const;
    int ListPositionOfPage(int pageId) const;
    int PageIdAtTabIndex(int tabIndex) const;
    // The tab index of the layout-family page that shows a layout kind (0 none, 1 imposition,
    // 2 booklet, 3 repeat print): the first family page when the table leaves that kind's page
    // out, -1 when it lists no family page at all.
    int TabIndexOfLayoutKind(int layoutKind) const;

private:
    const CPageInfoTable* table_;
};

// The layout kind of a record: 1 when OUT_IMPO is 1, else 2 when OUT_BKLP is 1, else 3 when RPT_RPTP
// is 1, else 0.
int GetRecordLayoutKind(const ddb::CPrintOptionBase* record);
void SetRecordLayoutKind(ddb::CPrintOptionBase* record, int layoutKind);
// 40 gives 0, 29 gives 1, 11 gives 2, 17 gives 3; any other id -1.
int GetLayoutKindOfPage(int pageId);

// An entry of the watermark and user-registered name sources, in ascending number order. (The
// watermark records carry a leading value the name lists do not read.)
struct SheetNameEntry {
    int value = 0;
    int number = 0;
    CString name;
};

// What the sheet asks of its settings-state page, which lives a level above the sheet.
class ISettingStatesPage {
public:
    // Refills the settings tree's choice texts from the profile's catalogue (emptied without one).
    virtual void RefreshChoiceTexts() = 0;

protected:
    ~ISettingStatesPage() = default;
};

// What the settings-state page keeps in the sheet between its visits.
struct SettingStateValues {
    int stateImageSwitch = 0; // the sheet's state-image switch as last seen
    BOOL recreate = FALSE;    // the tree is re-created at the next activation
};

// Four integers, zero from the start, that the extra page hands to its outside callback.
struct ZeroFourInts {
    int values[4] = {0, 0, 0, 0};
};

// The sheet answers its option controls and the conflict check while it lives.
class CPrintOptionPropSheet : public CPropertySheet, public controls::IOptionControlSheet {
public:
    CPrintOptionPropSheet(LPCTSTR caption, int sheetMode, int unused, LPCTSTR pageInfoPath, CWnd* parent,
                          UINT firstPage, int applyButton);
    ~CPrintOptionPropSheet() override;

    // Set-up before the modal run.
    virtual void SetupForTemplate(int readOnly, ddb::CPrintOptionTemplate* record,
                                  const ddb::CPrintOptionTemplate* defaultTemplate, ddb::CJobInfo* job, int jobKind,
                                  const int* types, int typeCount, void* extra, CIOTList* devices, int unit,
                                  int keepCopies);
    virtual void SetupForPrintOption(int readOnly, ddb::CPrintOption* record,
                                     const ddb::CPrintOptionTemplate* defaultTemplate, ddb::CJobInfo* job, int jobKind,
                                     const int* types, int typeCount, void* extra, CIOTList* devices, int unit,
                                     int keepCopies);
    virtual void Setup(int readOnly, const ddb::CPrintOptionTemplate* defaultTemplate, ddb::CJobInfo* job, int jobKind,
                       const int* types, int typeCount, void* extra, CIOTList* devices, int unit, int keepCopies);
    virtual void SetNameSources(const void* source1, const void* source2, const CStringArray* formNames,
                                const CStringArray* formNames2, const std::vector<SheetNameEntry>* watermarkEntries,
                                const std::vector<SheetNameEntry>* userEntries);
    virtual void BuildDefaultNameLists();
    virtual BOOL ConfirmAuthenticationChange(int mode, int kind, LPCTSTR user, LPCTSTR password);
    virtual CPrintOptionPropPage* GetPage(int pageId) const;
    virtual void BuildPages();
    virtual void Init();
    virtual void UpdateModelTypeFlags();
    virtual BOOL HideTabControl();
    virtual void ArrangeForPageList();
    virtual BOOL CreatePageList();
    virtual BOOL FillPageList();
    // With a job record: the job's summary above the pages, which move down to make room for it.
    virtual void CreateSummaryPanel();
    CPropStatusDialog* GetSummaryPanel() const { return m_summaryPanel.get(); }
    virtual void CreateSheetFont();
    virtual void SetPageListArea(int offset, int width);
    virtual BOOL SelectPage(int tabIndex);
    virtual BOOL HideCurrentPage();
    virtual void ShiftChildren(int dy);
    virtual BOOL SwitchModelType(int index);
    virtual CString GetUnitName() const;
    virtual void SetPageCheckFlag(int value);
    int GetPageCheckFlag() const { return m_checkFlag; }
    void SetColorMode(int colorMode) { m_colorMode = colorMode; }
    int GetInitialColorMode() const { return m_initialColorMode; }
    virtual BOOL SetStartPage(int pageId);

    // Catalogue and trays.
    virtual BOOL FillChoicesFromCatalog(CatalogCombo* combo, LPCTSTR key, CStringList* list, int numbered);
    virtual BOOL GetInstalledTrays(std::vector<int>* trays);
    virtual int TrayNameToCode(const CString& name) const { return CatalogTrayNameToCode(name); }
    virtual int GetPaperTypeChoices(CStringList* list, int modelType);
    virtual BOOL IsInstalledOption(LPCTSTR key, int* found);
    virtual BOOL QueryTrayOptions(LPCTSTR key, int* hcs, int* hcs2, int* finisher, int* found);
    virtual BOOL QueryTrayOptionsEx(LPCTSTR key, int* hcs, int* hcs2, int* finisher, int* interTray, int* sideTray,
                                    int* found);
    virtual BOOL QueryFinisherOptions(LPCTSTR key, int* aFinisher, int* sbFinisher, int* chFinisher, int* interTray,
                                      int* sideTray, int* found);
    virtual BOOL GetCatalogValue(CString& out, LPCTSTR key, int* found);
    virtual BOOL ApplyCatalogNamesNumbered(CServerCatalog* catalog, CatalogCombo* combo, LPCTSTR key, CStringList* list,
                                           int numbered);
    virtual BOOL GetProfileCatalogPath(CString* out);
    virtual BOOL ApplyCatalogNames(CServerCatalog* catalog, CatalogCombo* combo, LPCTSTR key, CStringList* list);
    void BuildTrayCodeList();
    void ResetUnavailableTrays(ddb::CPrintOption* record);

    // The option dialogs' help: the help file beside the program's, and the topic of a control.
    static CString GetHelpFilePath();
    // pairs: (control id, topic) ended by (0, 0). Only a request about a control answers; TRUE with
    // the topic of the first pair of its id.
    static BOOL FindHelpContextId(const HELPINFO* info, const DWORD* pairs, DWORD* out, CWnd* window);

    virtual void SetTitle(LPCTSTR text);
    virtual void SetTemplateName(LPCTSTR name, LPCTSTR title);
    virtual BOOL ValidateTemplateName(LPCTSTR) { return TRUE; }
    virtual BOOL ApplyActivePage();
    virtual void StoreAllPages();
    // TRUE when the job leaves the number of copies to the printer: the copies check box is in play on
    // the basic or the paper page and unticked, and the sheet does not keep the copies. Storing all
    // pages then writes -1 for the copies.
    BOOL AreCopiesLeftUnspecified() const;
    virtual BOOL IsCheckBoxMode() const { return IsCheckBoxSheetMode(m_sheetMode); }
    // Printer records of the build modes; nothing in this program sets them.
    virtual void SetPrinterRecords(const ddb::CPrintOption* printer, const ddb::CPrintOption* second);
    virtual const ddb::CPrintOption* GetPrinterRecord() const { return m_printerRecord; }
    virtual const ddb::CPrintOption* GetSecondPrinterRecord() const { return m_secondPrinterRecord; }
    // The job record's page count; negative when the job does not know it or there is no job record.
    virtual int GetJobPageCount() const;
    virtual void SetColorModeList(const std::vector<int>* list) { m_colorModes = list; }
    // Appends every colour mode of the list; nothing when either is missing.
    virtual void CopyColorModeList(std::vector<int>* out) const;
    virtual const void* GetNameSource1() const { return m_nameSource1; }
    virtual const void* GetNameSource2() const { return m_nameSource2; }
    virtual void SetLayoutKindCheck(int state) { m_layoutKindCheck = state; }
    virtual int GetLayoutKindCheck() const { return m_layoutKindCheck; }
    // The layout kind that the layout output page shows: taken from the record at set-up, then set by
    // the layout family's pages when they open and after every change of the kind.
    void SetLayoutKind(int kind) { m_layoutKind = kind; }
    int GetLayoutKind() const { return m_layoutKind; }
    // Build-option mode: imposition was just chosen and its common settings are still to be confirmed.
    void SetImpositionConfirmPending(int flag) { m_impositionConfirmPending = flag; }
    int GetImpositionConfirmPending() const { return m_impositionConfirmPending; }
    // Hooks of the pages that a sheet of the job window may answer otherwise.
    virtual void SetStatusIcon(int, CWnd*) {}
    virtual BOOL ShowJobInfoDetail(CWnd*) { return TRUE; }
    virtual BOOL RepeatPrintHookA() { return FALSE; }
    virtual BOOL RepeatPrintHookB() { return FALSE; }
    virtual void ColorSettingsChanged(int) {}
    virtual BOOL JobInfoCommand() { return TRUE; }
    virtual BOOL GetJobInfoDetail(CString*) { return TRUE; }
    virtual void SetPageVisited(int pageId, BOOL visited);
    // Sheet mode 4 only: the colour detail page of id kind (5, 6 or 7) selects the child its own mode
    // query names; the answer is the page's selection's. FALSE in other modes and for other kinds.
    virtual BOOL SelectColorDetailMode(int kind);
    void SetPageCheckReload(int pageId, int mode);
    CString GetPageInfoPath() const { return m_pageInfoPath; }

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Accessors the pages and the job window use.
    int GetSheetMode() const override { return m_sheetMode; }
    int GetUnit() const override { return m_unit; }
    int GetPrinterModelType() const override { return GetCurrentModelType(); }
    const ddb::CPrintOptionBase* GetTemplateRecord() const override { return &m_defaultTemplate; }
    int GetPageInfoListing(LPCTSTR key) const override;
    BOOL GetBulkEditEnabled(LPCTSTR key) const override;
    void SetBulkEditEnabled(LPCTSTR key, int state) override;
    BOOL QueryInstalledOption(LPCTSTR key) const override;
    int GetReadOnly() const { return m_readOnly; }
    int GetJobKind() const { return m_jobKind; }
    int GetUseSettings() const { return m_useSettings; }
    void SetUseSettings(int flag) { m_useSettings = flag; }
    int GetCurrentModelType() const;
    // The first of the caller's printer model types; -1 without one.
    int GetFirstModelType() const { return m_types && m_typeCount > 0 ? m_types[0] : -1; }
    int GetCurrentModelTypeIndex() const { return m_modelTypeIndex; }
    ddb::CPrintOption* GetWorkingRecord() { return &m_working; }
    ddb::CPrintOptionTemplate* GetWorkingTemplate() { return &m_workingTemplate; }
    const ddb::CPrintOptionTemplate& GetDefaultTemplate() const { return m_defaultTemplate; }
    ddb::CJobInfo* GetJobRecord() const { return m_job; }
    int GetColorMode() const { return m_colorMode; }
    int GetPageListWidth() const { return m_pageListWidth; }
    int GetCatalogFlag() const { return m_catalogFlag; }
    void SetCatalogFlag(int flag) { m_catalogFlag = flag; }
    // A change of profile brings the settings tree's choice texts up to date.
    void SetProfile(const CString& name, const CString& folder) {
        const bool changed = name != m_profileName || folder != m_profileFolder;
        m_profileName = name;
        m_profileFolder = folder;
        if (changed)
            SettingStatesHook();
    }
    // Forwards to the settings-state page's refresh of its choice texts.
    virtual void SettingStatesHook();
    SettingStateValues& GetSettingStateValues() { return m_settingStates; }
    ZeroFourInts& GetFourValues() { return m_fourValues; }
    // Folders handed to the colour-substitution dialogs: the log folder stays empty (nothing sets
    // it), the spot-colour folder is the application's spot-colour data folder.
    CString GetLogFolderPath() const { return m_strLogFolder; }
    CString GetSpotColorFolderPath() const { return m_strSpotColorFolder; }
    void SetSpotColorFolderPath(const CString& folder) { m_strSpotColorFolder = folder; }
    // The registered save destinations that the preflight page lists, in their order; none (null) in
    // the job window.
    void SetSaveDestinationNames(const std::vector<CString>* names) { m_saveDestinations = names; }
    const std::vector<CString>* GetSaveDestinationNames() const { return m_saveDestinations; }
    // The slip sheets and exception pages of the job that the special pages page's editor edits in
    // place; borrowed. None until a caller gives them (the job window never does).
    void SetSpecialPageLists(std::vector<ddb::SlipSheetRecord>* slipSheets,
                             std::vector<ddb::ExceptionPageRecord>* exceptionPages) {
        m_slipSheets = slipSheets;
        m_exceptionPages = exceptionPages;
    }
    std::vector<ddb::SlipSheetRecord>* GetSlipSheetList() const { return m_slipSheets; }
    std::vector<ddb::ExceptionPageRecord>* GetExceptionPageList() const { return m_exceptionPages; }
    void SetCopiesSpecified(int flag) { m_copiesSpecified = flag; }
    int GetCopiesSpecified() const { return m_copiesSpecified; }
    int GetStartPageId() const { return m_startPageId; }
    int GetSelectedTabIndex() const { return m_selectedTabIndex; }
    int GetCurrentTabIndex() const { return m_currentTabIndex; }
    int GetTrayFlag1() const { return m_trayFlag1; }
    int GetTrayFlag2() const { return m_trayFlag2; }
    void SetTrayFlagsForTesting(int flag1, int flag2) {
        m_trayFlag1 = flag1;
        m_trayFlag2 = flag2;
    }
    const std::vector<int>& GetTrayCodeList() const { return m_trayCodes; }
    const std::vector<std::pair<int, CString>>& GetWatermarkNames() const { return m_watermarkNames; }
    const std::vector<std::pair<int, CString>>& GetFormNames() const { return m_formNames; }
    const std::vector<std::pair<int, CString>>& GetUserNames() const { return m_userNames; }
    CPageListCtrl* GetPageList() const { return m_pageList.get(); }
    CFont* GetSheetFont() { return m_font.GetSafeHandle() ? &m_font : nullptr; }
    CRect GetTabRect() const { return m_tabRect; }
    const CPageInfoTable* GetTable() const;
    SheetPositions Positions() const { return SheetPositions(GetTable()); }
    // The page object of a slot (the member, whether the table lists it or not).
    CPrintOptionPropPage* GetSlotPage(SheetPageSlot slot) const { return m_pages[std::size_t(slot)].get(); }

    // Whether the layout corrects for the Windows 8 sheet frame, and the language to correct for.
    // The corrections undo the room that a Windows 8 sheet frame leaves around its pages; the
    // platform's sheet frame leaves none, so they are off unless a caller turns them on.
    void SetLayoutFacts(BOOL windows8Frame, int languageCode) {
        m_layoutWindows8 = windows8Frame;
        m_layoutLanguage = languageCode;
    }

    // Checks across pages. second: 0 the first paper, else the second. Tests answer FALSE and
    // resolutions TRUE (nothing to resolve) where the table lacks what they need.
    virtual BOOL IsPageControlEnabled(int controlId, int pageId) const;
    virtual BOOL IsItemControlEnabled(const PageInfoItem& item, int pageId) const;
    virtual BOOL IsPaperTypeDuplexAllowed(const ddb::CPrintOptionBase* record, int second) const;
    virtual BOOL IsPaperWeightDuplexAllowed(const ddb::CPrintOptionBase* record, int second) const;
    virtual BOOL IsPaperTypeBulkEnabled(int second) const;
    virtual BOOL IsPaperWeightBulkEnabled(int second) const;
    virtual BOOL IsDuplexPaperTypeAllowed(int second, int pageSelector) const;
    virtual BOOL IsDuplexPaperWeightAllowed(int second, int pageSelector) const;
    // mask: 1 booklet, 2 repeat print, 4 imposition (added to what the caller passes).
    virtual BOOL CountLayoutFlags(const ddb::CPrintOptionBase* record, int* mask) const;
    virtual int CheckLayoutPagesExclusive(const ddb::CPrintOptionBase* record, int excludedPageId,
                                          UINT* messageId) const;
    virtual BOOL ResolveLayoutConflict(ddb::CPrintOptionBase* record);
    virtual BOOL CountRecordDivisionFlags(const ddb::CPrintOptionBase* record, int* mask) const;
    virtual BOOL CountPageRangeFlags(const ddb::CPrintOptionBase* record, int* mask) const;
    virtual BOOL ResolveRecordDivisionConflict(ddb::CPrintOptionBase* record, int callerPageId, int controlId);
    virtual BOOL ResolvePageRangeConflict(ddb::CPrintOptionBase* record, int callerPageId, int controlId);
    virtual BOOL IsBuildCoverCommon(LPCTSTR key) const;
    virtual BOOL IsLayoutSpecialForced(int controlId) const;

protected:
    void OnHelpRequest();
    void ShowHiddenActivePage();
    BOOL OnPageListChanging(NMLISTVIEW* change);
    void SetFontToChildren(CWnd* page, CFont* font);
    BOOL ConsultsCatalog() const;
    BOOL OpenCatalog(CServerCatalog& catalog);
    // The installed-option values of a feature: -1 when none, else 1 for "true" and 0 otherwise.
    int CollectFeatureFlag(CServerCatalog& catalog, LPCTSTR key, LPCTSTR feature);
    BOOL QueryFeatures(LPCTSTR key, const std::vector<std::pair<LPCTSTR, int*>>& outputs, int* finisher, int* found);

    int m_sheetMode = 0;
    int m_jobKind = 0;
    int m_typeCount = 0;
    const int* m_types = nullptr;
    CString m_pageInfoPath;
    int m_readOnly = 0;
    int m_unit = 0;
    int m_colorMode = -1;
    int m_savedColorMode = -1;
    int m_initialColorMode = -1;
    int m_keepCopies = 0;
    int m_copiesSpecified = 0;
    int m_enableAll = 0;
    int m_useSettings = 0;
    int m_applyButton = 0;
    int m_trayFlag1 = 0;
    int m_trayFlag2 = 0;
    int m_ripPageFlag = 0;
    ddb::CPrintOption* m_callerRecord = nullptr;
    ddb::CPrintOptionTemplate* m_callerTemplate = nullptr;
    ddb::CPrintOption m_working;
    ddb::CPrintOptionTemplate m_workingTemplate;
    const ddb::CPrintOption* m_printerRecord = nullptr;
    const ddb::CPrintOption* m_secondPrinterRecord = nullptr;
    const std::vector<int>* m_colorModes = nullptr;
    const std::vector<CString>* m_saveDestinations = nullptr;
    int m_modelTypeIndex = 0;
    ddb::CJobInfo* m_job = nullptr;
    ddb::CJobInfo m_workingJob;
    CIOTList* m_devices = nullptr;
    void* m_extra = nullptr;
    ddb::CPrintOptionTemplate m_defaultTemplate;
    int m_checkFlag = 0;
    int m_catalogFlag = 0;
    int m_verticalShift = 0;
    int m_pageListFlag = 0;
    std::vector<std::pair<int, CString>> m_watermarkNames;
    std::vector<std::pair<int, CString>> m_formNames;
    std::vector<std::pair<int, CString>> m_userNames;
    const void* m_nameSource1 = nullptr;
    const void* m_nameSource2 = nullptr;
    const CStringArray* m_formSource = nullptr;
    const CStringArray* m_formSource2 = nullptr;
    const std::vector<SheetNameEntry>* m_watermarkSource = nullptr;
    const std::vector<SheetNameEntry>* m_userSource = nullptr;
    std::vector<int> m_availableTrays;
    std::vector<int> m_trayCodes;
    CString m_profileName;
    CString m_profileFolder;
    CString m_strLogFolder;
    CString m_strSpotColorFolder;
    std::vector<ddb::SlipSheetRecord>* m_slipSheets = nullptr;
    std::vector<ddb::ExceptionPageRecord>* m_exceptionPages = nullptr;
    int m_pageListOffset = 0;
    int m_pageListWidth = 230;
    CRect m_tabRect;
    std::unique_ptr<CPageListCtrl> m_pageList;
    int m_selectedTabIndex = 0;
    bool m_busy = false;
    int m_currentTabIndex = -1;
    bool m_refused = false;
    int m_startPageId = -1;
    CButton m_expandButton;
    CButton m_collapseButton;
    CFont m_font;
    int m_layoutKindCheck = 0;
    int m_layoutKind = 0;
    int m_impositionConfirmPending = 0;
    BOOL m_layoutWindows8 = FALSE;
    int m_layoutLanguage = -1;
    std::array<std::unique_ptr<CPrintOptionPropPage>, kSheetPageSlotCount> m_pages;
    std::unique_ptr<CPropStatusDialog> m_summaryPanel;
    SettingStateValues m_settingStates;
    ZeroFourInts m_fourValues;

public:
    // What the job information page asks of the sheet: the error detail text of the job, the
    // stock that the job waits for and the JDF job information. This sheet knows none of them: it
    // answers TRUE and fills nothing.
    virtual BOOL GetJobErrorDetailText(CString&) { return TRUE; }
    virtual BOOL GetJobStockRecord(ddb::StockSelection&) { return TRUE; }
    virtual BOOL GetJdfJobInfoText(CString&) { return TRUE; }
    // Whether the job information page shows the job id; clear from the start.
    BOOL IsJobIdShown() const { return m_jobIdShown; }
    void SetJobIdShown(BOOL shown) { m_jobIdShown = shown; }

private:
    BOOL m_jobIdShown = FALSE;
};

// The live sheet; none while no sheet exists.
extern CPrintOptionPropSheet* g_pPrintOptionSheet;
