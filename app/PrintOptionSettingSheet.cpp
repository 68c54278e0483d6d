/*
 * Runs the job window, a print-option sheet with the job panel (a CDropDialog) docked above its
 * pages and four buttons of its own beside OK. The constructor only builds the panel object.
 * OnInitDialog creates the panel's window, moves the pages down by the panel's height and lays out
 * the extra buttons relative to OK. Button clicks arrive through OnCommand and the panel's
 * WM_JOBPANEL_* messages through WindowProc. Every path that saves or ends with OK stores the
 * pages, then StoreJobState writes the panel and button choices into m_printSetting.
 * m_printSetting, m_files and m_destinations are references to the caller's objects, so those
 * writes reach the caller directly.
 */
#include "app/PrintOptionSettingSheet.h"

#include "app/KwdSaveDlg.h"
#include "platform/base/files.h"
#include "platform/ui/msgbox.h"
#include "resources/VarnexDialogs_JobWindow.h"
#include "resources/VarnexStrings_App.h"
#include "settings/ProfileManager.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

using namespace varnex;

namespace {

CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

// Returns child's window rectangle in parent's client coordinates; every extra button is placed
// from such rectangles.
CRect ClientRectOf(CWnd* parent, CWnd* child) {
    CRect r;
    child->GetWindowRect(&r);
    parent->ScreenToClient(&r);
    return r;
}

} // namespace

// CreateJobPanel runs after SetProfile and SetSpotColorFolderPath and passes the panel the profile
// and folder members as they stand at that point; only the C++ object is made here, and its window
// is created in OnInitDialog.
CPrintOptionSettingSheet::CPrintOptionSettingSheet(LPCTSTR caption, int sheetMode, CPrintSetting& printSetting,
                                                   CStringArray& files, CServerInfoArray& destinations, int unused,
                                                   LPCTSTR pageInfoPath, LPCTSTR profileName, LPCTSTR profileFolder,
                                                   LPCTSTR spotColorFolder, LPCTSTR userSpotColorFolder, CWnd* parent,
                                                   UINT firstPage)
    : CPrintOptionPropSheet(caption, sheetMode, unused, pageInfoPath, parent, firstPage, 0),
      m_printSetting(printSetting), m_files(files), m_destinations(destinations), m_strSpotColorFolder(spotColorFolder),
      m_strUserSpotColorFolder(userSpotColorFolder) {
    RegisterJobWindowResources();
    SetProfile(profileName, profileFolder);
    SetSpotColorFolderPath(m_strSpotColorFolder);
    CreateJobPanel();
}

// Releases the panel first, then destroys each of the four extra buttons whose window exists;
// buttons never created are skipped.
CPrintOptionSettingSheet::~CPrintOptionSettingSheet() {
    m_pPanel.reset();
    m_optionKeys.clear();
    for (CButton* control : {&m_saveSettingsButton, &m_settingsFileButton, &m_outputToFileCheck, &m_sameSettingsCheck})
        if (control->m_hWnd)
            control->DestroyWindow();
}

// Besides building the panel, this clears the same-settings flag, the pending direct and order
// values and the key list, so GetOptionKeyList rebuilds the list on its next call.
void CPrintOptionSettingSheet::CreateJobPanel() {
    m_pPanel = std::make_unique<CDropDialog>(m_printSetting, m_files, m_destinations, m_profileName, m_profileFolder,
                                             m_strSpotColorFolder, m_strUserSpotColorFolder);
    m_nSameSettings = 0;
    m_nPendingDirect = 0;
    m_nPendingOrder = 0;
    m_optionKeys.clear();
}

// Appends to trays without clearing it, choosing the codes by the first model type only; a null
// pointer does nothing, and with no types the default list is used. For example, a first type of
// 14 appends seven codes.
void CPrintOptionSettingSheet::FillTrayList(std::vector<int>* trays) const {
    if (!trays)
        return;
    const int type = m_typeCount > 0 && m_types ? m_types[0] : 0;
    std::vector<int> codes;
    switch (type) {
    case 1:
    case 3:
    case 5:
    case 9:
        codes = {0, 1, 2, 3, 4, 6, 5};
        break;
    case 13:
    case 18:
    case 19:
        codes = {0, 1, 2, 3, 7, 8, 9, 5};
        break;
    case 14:
        codes = {0, 1, 2, 3, 7, 8, 5};
        break;
    default:
        codes = {0, 1, 2, 3, 4};
        break;
    }
    trays->insert(trays->end(), codes.begin(), codes.end());
}

// The button takes its top and bottom from OK, so it lines up with OK, and it uses the sheet's
// font when there is one, so its text matches the pages.
void CPrintOptionSettingSheet::CreateExtraControl(CButton& control, UINT stringId, DWORD style, UINT id, int left,
                                                  int right) {
    const CRect ok = ClientRectOf(this, m_pOkButton);
    control.Create(LoadText(stringId), style | WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                   CRect(left, ok.top, right, ok.bottom), this, id);
    if (CFont* font = GetSheetFont())
        control.SetFont(font);
}

// Needs both OK and the panel's window. The button starts 3 px inside the panel's left edge and is
// 18 px wider than OK.
void CPrintOptionSettingSheet::CreateSaveSettingsButton() {
    if (!m_pOkButton || !m_pPanel || !m_pPanel->m_hWnd)
        return;
    const CRect ok = ClientRectOf(this, m_pOkButton);
    const int left = ClientRectOf(this, m_pPanel.get()).left + 3;
    CreateExtraControl(m_saveSettingsButton, IDS_JOB_SAVE_SETTINGS, BS_PUSHBUTTON, IDC_JOB_SAVE_SETTINGS, left,
                       left + ok.Width() + 18);
}

void CPrintOptionSettingSheet::CreateSettingsFileButton() {
    if (!m_pOkButton || !m_pPanel || !m_pPanel->m_hWnd)
        return;
    const CRect ok = ClientRectOf(this, m_pOkButton);
    // With OK 75 px wide, w is 85, left is the panel's left plus 95 and the button is 120 px wide;
    // the save button ends at the panel's left plus 96, so the check below moves left to the
    // panel's left plus 98.
    const int w = ok.Width() + 10;
    int left = ClientRectOf(this, m_pPanel.get()).left + w + 10;
    // The save button ends a pixel past that place; the two stay apart.
    if (m_saveSettingsButton.m_hWnd)
        left = std::max(left, ClientRectOf(this, &m_saveSettingsButton).right + 2);
    CreateExtraControl(m_settingsFileButton, IDS_JOB_SETTINGS_FILE, BS_PUSHBUTTON, IDC_JOB_SETTINGS_FILE, left,
                       left + w + 35);
    // The button is usable only while the panel has a destination; OnUpdateButtons keeps it in
    // step afterwards.
    m_settingsFileButton.EnableWindow(PanelHasDestination());
}

// Placed 20 px right of the settings-file button and 230 px wide, so it depends on that button
// existing. It is enabled only with more than one file, and the panel receives the current flag at
// once.
void CPrintOptionSettingSheet::CreateSameSettingsCheck() {
    if (!m_pOkButton || !m_settingsFileButton.m_hWnd)
        return;
    const int right = ClientRectOf(this, &m_settingsFileButton).right;
    CreateExtraControl(m_sameSettingsCheck, IDS_JOB_SAME_SETTINGS, BS_AUTOCHECKBOX, IDC_JOB_SAME_SETTINGS, right + 20,
                       right + 250);
    m_sameSettingsCheck.SetCheck(m_nSameSettings ? BST_CHECKED : BST_UNCHECKED);
    m_sameSettingsCheck.EnableWindow(m_files.GetSize() > 1);
    if (m_pPanel)
        m_pPanel->SetAllFiles(m_nSameSettings);
}

// Sits 110 px left of OK and ends 10 px before it; OnOutputToFile then sets OK's text to match the
// stored output-to-file flag.
void CPrintOptionSettingSheet::CreateOutputToFileCheck() {
    if (!m_pOkButton)
        return;
    const int okLeft = ClientRectOf(this, m_pOkButton).left;
    CreateExtraControl(m_outputToFileCheck, IDS_JOB_OUTPUT_TO_FILE, BS_AUTOCHECKBOX, IDC_JOB_OUTPUT_TO_FILE,
                       okLeft - 110, okLeft - 10);
    m_outputToFileCheck.SetCheck(m_printSetting.m_nOutputToFile ? BST_CHECKED : BST_UNCHECKED);
    OnOutputToFile();
}

BOOL CPrintOptionSettingSheet::PanelHasDestination() const {
    return m_pPanel && m_pPanel->IsDestinationChosen();
}

// Besides changing the text, this re-applies OK's enable rule: a chosen destination and at least
// one file.
void CPrintOptionSettingSheet::SetOkButtonText(UINT stringId) {
    if (!m_pOkButton)
        return;
    m_pOkButton->SetWindowText(LoadText(stringId));
    m_pOkButton->EnableWindow(PanelHasDestination() && m_files.GetSize() > 0);
}

// Skips items with showState 0 or an empty key. The set holds views into the table's own keys,
// which stay alive for the loop, while the vector stores copies. Pages with keys A, B and B, C
// give A, B, C.
std::vector<std::string> CPrintOptionSettingSheet::CollectOptionKeys(const CPageInfoTable* table) {
    std::vector<std::string> keys;
    if (!table)
        return keys;
    std::unordered_set<std::string_view> seen;
    for (int i = 0; i < table->GetPageCount(); ++i)
        for (const PageInfoItem& item : table->EntryAt(i).items) {
            if (item.showState == 0 || item.key.IsEmpty())
                continue;
            if (seen.insert(item.key.view()).second)
                keys.emplace_back(item.key.view());
        }
    return keys;
}

void CPrintOptionSettingSheet::BuildOptionKeyList() {
    m_optionKeys = CollectOptionKeys(GetTable());
}

// The list is built lazily; a table with no shown keys yields an empty list, which is then rebuilt
// on every call.
const std::vector<std::string>& CPrintOptionSettingSheet::GetOptionKeyList() {
    if (m_optionKeys.empty())
        BuildOptionKeyList();
    return m_optionKeys;
}

// Moves the panel up by height, the amount OnInitDialog shifted the sheet's children down, without
// changing its size or z-order.
void CPrintOptionSettingSheet::PlaceJobPanel(int height) {
    if (!m_pPanel || !m_pPanel->m_hWnd)
        return;
    const CRect r = ClientRectOf(this, m_pPanel.get());
    m_pPanel->SetWindowPos(nullptr, r.left, r.top - height, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// Creates the panel's window as a child of the sheet, then copies the panel's use-settings flag
// into the sheet.
void CPrintOptionSettingSheet::CreateJobPanelWindow() {
    if (!m_pPanel)
        return;
    m_pPanel->Create(IDD_JOB_PANEL, this);
    SetUseSettings(m_pPanel->GetUseSettings());
}

// The panel writes its choices first. The output-to-file flag is read only if that check exists.
// Direct and order are nonzero only while OnCreateSettingsFile is saving. The option record is
// also copied with m_callerRecord when a global sheet exists and m_callerRecord is a separate
// record.
void CPrintOptionSettingSheet::StoreJobState() {
    if (m_pPanel)
        m_pPanel->ApplyToSetting();
    if (m_outputToFileCheck.m_hWnd)
        m_printSetting.m_nOutputToFile = m_outputToFileCheck.GetCheck() == BST_CHECKED ? 1 : 0;
    m_printSetting.m_nDirect = m_nPendingDirect;
    m_printSetting.m_nOrder = m_nPendingOrder;
    if (g_pPrintOptionSheet && m_callerRecord && m_callerRecord != &m_printSetting.m_option)
        CopyPrintOptionRecord(m_printSetting.m_option, *m_callerRecord);
}

// Model codes 1 and 3 look for a variant file with a suffix before the extension:
// "C:\x\default.ini" becomes "C:\x\default_model1.ini". A dot before the last separator counts as
// no extension, so the suffix goes at the end. A missing variant falls back to the plain default
// path; a directory returns FALSE with no message.
BOOL CPrintOptionSettingSheet::LoadModelDefaultFile(int modelCode) {
    CProfileManager* manager = CProfileManager::GetInstance();
    const CString defaultPath = manager->GetDefaultFilePath();
    CString path = defaultPath;
    if (modelCode == 1 || modelCode == 3) {
        const int dot = path.ReverseFind('.');
        const int separator = hv::FindLastSeparator(path);
        const int at = dot > separator ? dot : path.GetLength();
        path = path.Left(at) + (modelCode == 1 ? "_model1" : "_model3") + path.Mid(at);
    }
    const DWORD attributes = ::GetFileAttributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        path = defaultPath;
    else if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return FALSE;
    if (!manager->LoadDefaultFile(path)) {
        CString text;
        text.Format(LoadText(IDS_APP_DEFAULT_FILE_MISSING), static_cast<LPCTSTR>(path));
        AfxMessageBox(text, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    // Only the block of the loaded defaults is copied into the template.
    m_defaultTemplate.m_block = manager->m_defaultSettings.m_option.m_block;
    return TRUE;
}

CString CPrintOptionSettingSheet::GetFileNameText() const {
    return m_pPanel ? m_pPanel->GetFileNameShown() : CString();
}

ULONGLONG CPrintOptionSettingSheet::GetTotalFileSize() const {
    return m_pPanel ? m_pPanel->GetTotalFileSize() : 0;
}

// The order matters. The base builds the pages before the panel exists. OK is looked up before the
// buttons placed from it. The settings-file button follows the save button because it reads that
// button's right edge. The same-settings check follows both and is made only when there are files.
BOOL CPrintOptionSettingSheet::OnInitDialog() {
    const BOOL answer = CPrintOptionPropSheet::OnInitDialog();
    if (!m_hWnd)
        return answer;
    CreateJobPanelWindow();
    if (!m_pPanel || !m_pPanel->m_hWnd)
        return answer;
    CRect client;
    m_pPanel->GetClientRect(&client);
    const int h = client.Height();
    m_pPanel->ShowWindow(SW_SHOW);
    ShiftChildren(h);
    m_pOkButton = GetDlgItem(IDOK);
    SetOkButtonText(IDS_JOB_PRINT);
    CreateSaveSettingsButton();
    CreateSettingsFileButton();
    if (m_files.GetSize() > 0)
        CreateSameSettingsCheck();
    CreateOutputToFileCheck();
    PlaceJobPanel(h);
    // The option key list is made when first asked for (saving or sending), not before the window shows.
    CenterWindow();
    return answer;
}

// Only button clicks are intercepted. OK and Cancel go to this class's handlers instead of the
// base's; every other command goes to the base.
BOOL CPrintOptionSettingSheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDOK:
            OnOK();
            return TRUE;
        case IDCANCEL:
            OnCancel();
            return TRUE;
        case IDC_JOB_SAVE_SETTINGS:
            OnSaveSettings();
            return TRUE;
        case IDC_JOB_SETTINGS_FILE:
            OnCreateSettingsFile();
            return TRUE;
        case IDC_JOB_OUTPUT_TO_FILE:
            OnOutputToFile();
            return TRUE;
        case IDC_JOB_SAME_SETTINGS:
            OnSameSettings();
            return TRUE;
        default:
            break;
        }
    }
    return CPrintOptionPropSheet::OnCommand(wParam, lParam);
}

LRESULT CPrintOptionSettingSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_JOBPANEL_USESETTINGS:
        return OnUseSettingsChanged();
    case WM_JOBPANEL_UPDATEBUTTONS:
        return OnUpdateButtons();
    case WM_JOBPANEL_PROFILECHANGED:
        return OnProfileChanged();
    case WM_JOBPANEL_SAVESTATE:
        return OnSaveState();
    case WM_JOBPANEL_MODELCHANGED:
        return OnModelChanged(wParam);
    case WM_JOBPANEL_FILECOUNT:
        return OnFileCountChanged();
    default:
        break;
    }
    return CPrintOptionPropSheet::WindowProc(message, wParam, lParam);
}

// A page's OnKillActive can refuse to be left; with no active page window the answer is FALSE,
// which blocks saving and OK.
BOOL CPrintOptionSettingSheet::ActivePageAcceptsLeaving() {
    CPropertyPage* page = GetActivePage();
    return page && page->m_hWnd && page->OnKillActive();
}

// Writes to the user settings file with flag 1 and also hands the destinations to the manager,
// unlike OnSaveState.
void CPrintOptionSettingSheet::OnSaveSettings() {
    if (!ActivePageAcceptsLeaving())
        return;
    StoreAllPages();
    StoreJobState();
    CProfileManager* manager = CProfileManager::GetInstance();
    manager->m_currentSettings = m_printSetting;
    manager->m_destinations.Copy(m_destinations);
    manager->SaveSettingsFile(manager->GetUserFilePath(), GetOptionKeyList(), 1);
}

// The filter format uses the extension twice; the default extension has its dots removed. The
// pages are stored only after the dialog returns IDOK, so cancelling the dialog changes nothing.
void CPrintOptionSettingSheet::OnCreateSettingsFile() {
    if (!ActivePageAcceptsLeaving())
        return;
    const CString extension = LoadText(IDS_APP_SETTINGS_EXTENSION);
    CString filter;
    filter.Format(LoadText(IDS_SETTINGS_FILE_FILTER), static_cast<LPCTSTR>(extension), static_cast<LPCTSTR>(extension));
    CString defaultExtension = extension;
    defaultExtension.Remove('.');
    CKwdSaveDlg dialog(FALSE, defaultExtension, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    StoreAllPages();
    m_nPendingDirect = dialog.m_nDirect;
    m_nPendingOrder = dialog.m_nOrder;
    StoreJobState();
    CProfileManager* manager = CProfileManager::GetInstance();
    manager->m_currentSettings = m_printSetting;
    manager->m_destinations.Copy(m_destinations);
    manager->SaveSettingsFile(dialog.GetPathName(), GetOptionKeyList(), 1);
    // The direct and order values from the dialog apply to this one file only; clearing them keeps
    // later saves and OK storing zero.
    m_nPendingDirect = 0;
    m_nPendingOrder = 0;
}

void CPrintOptionSettingSheet::OnOutputToFile() {
    SetOkButtonText(m_outputToFileCheck.GetCheck() == BST_CHECKED ? IDS_JOB_SAVE : IDS_JOB_PRINT);
}

// If the panel refuses to switch, the whole window ends with -1.
void CPrintOptionSettingSheet::OnSameSettings() {
    m_nSameSettings = m_sameSettingsCheck.GetCheck() == BST_CHECKED ? 1 : 0;
    if (m_pPanel && !m_pPanel->SetAllFiles(m_nSameSettings))
        EndDialog(-1);
}

// A destination name is required. The key list is rebuilt here rather than lazily, so it reflects
// the table as it is at OK.
void CPrintOptionSettingSheet::OnOK() {
    if (!ActivePageAcceptsLeaving())
        return;
    if (!m_pPanel || m_pPanel->GetDestinationName().IsEmpty())
        return;
    StoreAllPages();
    StoreJobState();
    BuildOptionKeyList();
    EndDialog(IDOK);
}

// Ends without storing anything, so the caller's setting keeps its earlier values.
void CPrintOptionSettingSheet::OnCancel() {
    EndDialog(kJobWindowCancelled);
}

// On a page whose pageId is 0, every child control is enabled only while use-settings is off, and
// then the base page's OnSetActive is called directly, not through the override.
LRESULT CPrintOptionSettingSheet::OnUseSettingsChanged() {
    if (!m_pPanel)
        return 0;
    SetUseSettings(m_pPanel->GetUseSettings());
    auto* active = dynamic_cast<CPrintOptionPropPage*>(GetActivePage());
    if (!active || !active->m_hWnd)
        return 0;
    if (active->GetPageInfoEntry().pageId == 0) {
        const BOOL enable = GetUseSettings() ? FALSE : TRUE;
        for (CWnd* child = active->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
            child->EnableWindow(enable);
        active->CPrintOptionPropPage::OnSetActive();
    } else {
        // The page's own refresh: the basic page's copies follow the flag.
        active->RefreshControlStates();
    }
    return 0;
}

// Applies the same enable rules as creation, so the two buttons follow the panel's destination
// choice.
LRESULT CPrintOptionSettingSheet::OnUpdateButtons() {
    if (m_settingsFileButton.m_hWnd)
        m_settingsFileButton.EnableWindow(PanelHasDestination());
    if (m_pOkButton)
        m_pOkButton->EnableWindow(PanelHasDestination() && m_files.GetSize() > 0);
    return 0;
}

// The active page is told at once; every other option page is only marked with a pending
// capability refresh.
LRESULT CPrintOptionSettingSheet::OnProfileChanged() {
    if (!m_pPanel)
        return 0;
    m_profileName = m_pPanel->GetProfileName();
    CPropertyPage* active = GetActivePage();
    if (active && active->m_hWnd)
        active->SendMessage(WM_OPTPAGE_PRINTERCHANGED);
    for (int i = 0; i < CPropertySheet::GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CPrintOptionPropPage*>(CPropertySheet::GetPage(i)); page && page != active)
            page->SetCapabilityRefreshPending(1);
    return 0;
}

// Like OnSaveSettings but without page validation or StoreAllPages; destinations are not copied
// and the save flag is 0.
LRESULT CPrintOptionSettingSheet::OnSaveState() {
    StoreJobState();
    CProfileManager* manager = CProfileManager::GetInstance();
    manager->m_currentSettings = m_printSetting;
    manager->SaveSettingsFile(manager->GetUserFilePath(), GetOptionKeyList(), 0);
    return 0;
}

// Uses the first index whose type equals modelType. Nothing happens when that type is already
// current or not in the list; otherwise the result of SwitchModelType is returned.
LRESULT CPrintOptionSettingSheet::OnModelChanged(WPARAM modelType) {
    for (int i = 0; i < m_typeCount && m_types; ++i)
        if (m_types[i] == int(modelType)) {
            if (i == GetCurrentModelTypeIndex())
                return 0;
            return SwitchModelType(i);
        }
    return 0;
}

// OK follows the destination and file count; the same-settings check stays usable only with more
// than one file.
LRESULT CPrintOptionSettingSheet::OnFileCountChanged() {
    if (m_pOkButton)
        m_pOkButton->EnableWindow(PanelHasDestination() && m_files.GetSize() > 0);
    if (m_sameSettingsCheck.m_hWnd)
        m_sameSettingsCheck.EnableWindow(m_files.GetSize() > 1);
    return 0;
}
