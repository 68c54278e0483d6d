/*
 * Drives the job panel dialog, which describes the dropped document files and edits the
 * destination, profile, job name and use-settings choice on the panel's own copies. Refresh loads
 * these from the shared print setting and fills the combo boxes, and ApplyToSetting writes them
 * back. The file list, destination array and print setting are references held by the panel, so
 * edits made in the print-order and server-configuration dialogs change the caller's data
 * directly. The detected type bits and total size are cached between calls; UpdateFileInfo zeroes
 * both caches before each recount. Every change is reported to the live option sheet through
 * NotifySheet.
 */
#include "app/DropDialog.h"

#include "app/DestinationChoice.h"

#include "app/AboutDlg.h"
#include "app/FileTypeChecker.h"
#include "app/JobNameSettingDlg.h"
#include "app/ModelKind.h"
#include "app/PrintOrderDialog.h"
#include "app/ProfileDownloadDialog.h"
#include "app/ServerConfigDlg.h"
#include "app/VarnexApp.h"
#include "platform/base/files.h"
#include "platform/ui/msgbox.h"
#include "resources/VarnexDialogs_JobWindow.h"
#include "settings/ProfileManager.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cstring>

using namespace varnex;

// Each unit is chosen when the size divided by it, plus 0.0001, exceeds 1. So 1023 bytes gives
// 0.9991 and prints "1023 Byte", 1024 bytes gives 1.0001 and prints "1.0 KB", and 1536 bytes
// prints "1.5 KB". Below one kilobyte the size fits in int.
CString FormatJobFileSize(ULONGLONG size) {
    const double s = double(size);
    CString text;
    if (s / 1073741824.0 + 0.0001 > 1)
        text.Format("%.1f GB", s / 1073741824.0);
    else if (s / 1048576.0 + 0.0001 > 1)
        text.Format("%.1f MB", s / 1048576.0);
    else if (s / 1024.0 + 0.0001 > 1)
        text.Format("%.1f KB", s / 1024.0);
    else
        text.Format("%d Byte", int(size));
    return text;
}

namespace {

CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CDropDialog, CDialog)
ON_CBN_SELCHANGE(IDC_PANEL_DESTINATION, &CDropDialog::OnDestinationChanged)
ON_BN_CLICKED(IDC_PANEL_DESTINATION_SETTINGS, &CDropDialog::OnDestinationSettings)
ON_CBN_SELCHANGE(IDC_PANEL_PROFILE, &CDropDialog::OnProfileChanged)
ON_BN_CLICKED(IDC_PANEL_SERVER_SETTINGS, &CDropDialog::OnGetServerSettings)
ON_BN_CLICKED(IDC_PANEL_JOB_NAME_BUTTON, &CDropDialog::OnJobName)
ON_BN_CLICKED(IDC_PANEL_USE_SETTINGS, &CDropDialog::OnUseSettingsClicked)
ON_BN_CLICKED(IDC_PANEL_PRINT_ORDER, &CDropDialog::OnPrintOrder)
ON_BN_CLICKED(IDC_PANEL_ABOUT, &CDropDialog::OnAbout)
END_MESSAGE_MAP()

CDropDialog::CDropDialog(CPrintSetting& printSetting, CStringArray& files, CServerInfoArray& destinations,
                         LPCTSTR profileName, LPCTSTR profileFolder, LPCTSTR spotColorFolder,
                         LPCTSTR userSpotColorFolder)
    : CDialog(IDD_JOB_PANEL, nullptr), m_printSetting(printSetting), m_files(files), m_destinations(destinations),
      m_strProfileName(profileName), m_strProfileFolder(profileFolder), m_strSpotColorFolder(spotColorFolder),
      m_strUserSpotColorFolder(userSpotColorFolder) {
    // ResetState runs after the initializer list, so it overwrites the profile name, job name and
    // indexes set there with its defaults.
    RegisterJobWindowResources();
    ResetState();
}

// Returns the panel's own copies to their starting values: the automatic job name, no destination
// chosen and only the first file described. The zeroed type and size caches make the next
// detection recount.
void CDropDialog::ResetState() {
    m_strServerAddress.Empty();
    m_strType.Empty();
    m_strFileName.Empty();
    m_strSize.Empty();
    m_strProfileName.Empty();
    m_strJobName.Empty();
    m_bAllFiles = 0;
    m_nDestinationIndex = 0;
    m_nUseSettings = -1;
    m_bDestinationChosen = 0;
    m_nTotalSize = 0;
    m_nDetectedTypes = 0;
    m_bAutomaticJobName = 1;
}

void CDropDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PANEL_FILE_NAME, m_fileNameEdit);
    DDX_Text(pDX, IDC_PANEL_FILE_NAME, m_strFileName);
    DDX_Text(pDX, IDC_PANEL_SIZE, m_strSize);
    DDX_Text(pDX, IDC_PANEL_TYPE, m_strType);
    DDX_Control(pDX, IDC_PANEL_DESTINATION, m_destinationCombo);
    DDX_CBIndex(pDX, IDC_PANEL_DESTINATION, m_nDestinationIndex);
    DDX_Control(pDX, IDC_PANEL_SERVER_ADDRESS, m_serverAddressEdit);
    DDX_Text(pDX, IDC_PANEL_SERVER_ADDRESS, m_strServerAddress);
    // When values are read back, a server address longer than 255 characters makes
    // UpdateData(TRUE) fail. ApplyToSetting and OnProfileChanged then stop without applying
    // anything.
    DDV_MaxChars(pDX, m_strServerAddress, 255);
    DDX_Control(pDX, IDC_PANEL_DESTINATION_SETTINGS, m_destinationButton);
    DDX_Control(pDX, IDC_PANEL_PROFILE, m_profileCombo);
    DDX_CBIndex(pDX, IDC_PANEL_PROFILE, m_nProfileIndex);
    DDX_Control(pDX, IDC_PANEL_SERVER_SETTINGS, m_serverSettingsButton);
    DDX_Control(pDX, IDC_PANEL_JOB_NAME_BUTTON, m_jobNameButton);
    DDX_Text(pDX, IDC_PANEL_JOB_NAME, m_strJobName);
    DDX_Control(pDX, IDC_PANEL_ABOUT, m_aboutButton);
    DDX_Control(pDX, IDC_PANEL_USE_SETTINGS, m_useSettingsCheck);
    DDX_Check(pDX, IDC_PANEL_USE_SETTINGS, m_nUseSettings);
    DDX_Control(pDX, IDC_PANEL_PRINT_ORDER, m_printOrderButton);
}

BOOL CDropDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // When the files cannot be described (none left, or the first cannot be opened), the sheet's
    // Cancel button is pressed so the whole job window closes.
    if (UpdateFileInfo() != 0) {
        if (g_pPrintOptionSheet)
            g_pPrintOptionSheet->PressButton(PSBTN_CANCEL);
        return FALSE;
    }
    Refresh();
    UpdateData(FALSE);
    return TRUE;
}

LRESULT CDropDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        // The destination choice and the check box go before the dialog itself.
        if (m_destinationCombo.m_hWnd)
            m_destinationCombo.DestroyWindow();
        if (m_useSettingsCheck.m_hWnd)
            m_useSettingsCheck.DestroyWindow();
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

// Sends synchronously and returns the sheet's answer. It returns 0 without sending when there is
// no sheet or it has no window yet, so callers treat 0 as no objection.
LRESULT CDropDialog::NotifySheet(UINT message, WPARAM wParam) {
    if (!g_pPrintOptionSheet || !g_pPrintOptionSheet->m_hWnd)
        return 0;
    return g_pPrintOptionSheet->SendMessage(message, wParam, 0);
}

// The profile name is loaded before the profile list is filled, because FillProfileList selects
// the entry that matches m_strProfileName. LoadDestination also refreshes the server address and
// tells the sheet the model type.
void CDropDialog::Refresh() {
    LoadUseSettings();
    LoadProfileName();
    FillProfileList();
    LoadDestination();
    LoadJobName();
    if (m_printOrderButton.m_hWnd)
        m_printOrderButton.EnableWindow(m_files.GetSize() >= 1);
}

void CDropDialog::LoadUseSettings() {
    m_nUseSettings = m_printSetting.m_nUseSettings;
    NotifySheet(WM_JOBPANEL_USESETTINGS);
}

void CDropDialog::LoadDestination() {
    m_strDestinationName = m_printSetting.GetDestinationName();
    FillDestinationList();
}

void CDropDialog::LoadProfileName() {
    m_strProfileName = m_printSetting.GetProfileName();
}

void CDropDialog::FillProfileList() {
    if (!m_profileCombo.m_hWnd)
        return;
    m_profileCombo.ResetContent();
    // Entry 0 is always the "none" entry; a missing or unknown profile name selects it.
    m_profileCombo.AddString(LoadText(IDS_PROFILE_NONE));
    const CString extension = LoadText(IDS_PROFILE_EXTENSION);
    WIN32_FIND_DATA data{};
    // Lists every file in the profile folder whose name ends in the extension text. Folders and
    // empty names are skipped.
    HANDLE find = ::FindFirstFile(m_strProfileFolder + "\\*" + extension, &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || data.cFileName[0] == '\0')
                continue;
            const std::size_t length = std::strlen(data.cFileName);
            std::size_t cut = length;
            // The cut is the first position whose remaining text equals the extension. A file
            // named "A4" followed by the extension is listed as "A4". A file named only the
            // extension gives a cut of 0 and is not listed.
            for (std::size_t i = 0; i < length; ++i)
                if (std::strcmp(data.cFileName + i, extension) == 0) {
                    cut = i;
                    break;
                }
            if (cut == 0)
                continue;
            m_profileCombo.AddString(CString(data.cFileName, int(cut)));
        } while (::FindNextFile(find, &data));
        ::FindClose(find);
    }
    const int found = m_strProfileName.IsEmpty() ? -1 : m_profileCombo.FindStringExact(-1, m_strProfileName);
    // An empty or unlisted name falls back to entry 0 and clears the name, so the setting never
    // keeps a profile that is not on disk.
    if (found < 0) {
        m_profileCombo.SetCurSel(0);
        m_nProfileIndex = 0;
        m_strProfileName.Empty();
    } else {
        m_profileCombo.SetCurSel(found);
        m_nProfileIndex = found;
    }
}

// An empty stored job name means automatic: the panel shows the automatic text. ApplyToSetting
// writes the empty string back, which keeps the round trip stable.
void CDropDialog::LoadJobName() {
    m_strJobName = m_printSetting.m_szJobName;
    if (m_strJobName.IsEmpty()) {
        m_strJobName = LoadText(IDS_JOB_NAME_AUTOMATIC);
        m_bAutomaticJobName = 1;
    } else {
        m_bAutomaticJobName = 0;
    }
}

void CDropDialog::ApplyToSetting() {
    // Without a window the member values are applied as they stand. With a window a failed
    // read-back leaves the print setting untouched.
    if (m_hWnd && !UpdateData(TRUE))
        return;
    m_printSetting.SetDestinationName(m_strDestinationName);
    m_printSetting.SetProfileName(m_strProfileName);
    // Only the low 16 bits of the detected type fit the setting's field.
    m_printSetting.m_wDocumentType = std::uint16_t(m_nDocumentType & 0xFFFF);
    m_printSetting.m_nUseSettings = m_nUseSettings;
    m_printSetting.SetJobName(m_bAutomaticJobName ? "" : static_cast<LPCTSTR>(m_strJobName));
}

// Returns 1 when the files could be described under the new flag and 0 otherwise. UpdateFileInfo
// clears the caches so the new flag takes effect.
int CDropDialog::SetAllFiles(int flag) {
    m_bAllFiles = flag;
    if (UpdateFileInfo() != 0)
        return 0;
    if (m_hWnd)
        UpdateData(FALSE);
    return 1;
}

void CDropDialog::ShowJobNameLabel() {
    // The panel has no such label; the operation stays for the window's interface.
}

void CDropDialog::ReloadProfiles() {
    FillProfileList();
    OnProfileChanged();
}

int CDropDialog::UpdateFileInfo() {
    m_nDetectedTypes = 0;
    m_nTotalSize = 0;
    // Detection may remove unreadable files from the shared list, so the emptiness test comes
    // after it.
    m_nDocumentType = DetectFileTypes();
    if (m_files.GetSize() == 0) {
        m_strFileName.Empty();
        m_strSize.Empty();
        m_strType.Empty();
        m_nDocumentType = kFileTypeUnknown;
        return -1;
    }
    try {
        m_strFileName = GetFileNameText();
    } catch (CFileException* e) {
        e->ReportError();
        e->Delete();
        return -1;
    }
    if (m_files.GetSize() == 0)
        return -1;
    m_strSize = FormatJobFileSize(GetTotalFileSize());
    // Bit 0x80 is set by DetectFileTypes when more than one type bit was seen, so such a set of
    // files is described as mixed.
    if (m_nDocumentType & 0x80) {
        m_strType = LoadText(IDS_TYPE_MIXED);
    } else {
        switch (m_nDocumentType) {
        case kFileTypePostScript:
            m_strType = LoadText(IDS_TYPE_POSTSCRIPT);
            break;
        case kFileTypePdf:
            m_strType = LoadText(IDS_TYPE_PDF);
            break;
        case kFileTypeEps:
            m_strType = LoadText(IDS_TYPE_EPS);
            break;
        case kFileTypeTiff:
            m_strType = LoadText(IDS_TYPE_TIFF);
            break;
        case kFileTypeJpeg:
            m_strType = LoadText(IDS_TYPE_JPEG);
            break;
        case kFileTypeSunRaster:
        case kFileTypeXwd:
        // These values are shown as unknown, and the document type is normalised to
        // kFileTypeUnknown.
        case kFileTypeUnknown:
        case 256:
        case 1024:
        case kFileTypeZip:
            m_strType = LoadText(IDS_TYPE_UNKNOWN);
            m_nDocumentType = kFileTypeUnknown;
            break;
        default:
            break;
        }
    }
    return 0;
}

int CDropDialog::DetectFileTypes() {
    // With no files, the cache holds kFileTypeUnknown and -1 is returned; UpdateFileInfo then
    // reports the failure.
    if (m_files.GetSize() == 0) {
        m_nDetectedTypes = kFileTypeUnknown;
        return -1;
    }
    // A nonzero cache is returned as is; UpdateFileInfo zeroes it to force a recount.
    if (m_nDetectedTypes != 0)
        return m_nDetectedTypes;
    // Only the first file is examined unless m_bAllFiles is set. The index advances only on
    // success. A file that throws is removed, so the next file slides into the same slot and is
    // examined in its place, even when only the first file counts.
    for (INT_PTR i = 0; i < m_files.GetSize() && (i == 0 || m_bAllFiles);) {
        try {
            const CString path = m_files[i];
            const int bit = CFileTypeChecker(path).GetFileType();
            m_nDetectedTypes |= bit;
            // The first file's bit equals the running value. A second file of a different type,
            // for example bit A then bit B, leaves A|B unequal to B, which marks the set as mixed.
            // Files of the same type never set 0x80.
            if (m_nDetectedTypes != bit)
                m_nDetectedTypes |= 0x80;
            ++i;
        } catch (CFileException* e) {
            e->ReportError();
            e->Delete();
            // Each removed file is counted by the application as a document that was not sent.
            m_files.RemoveAt(i);
            if (CVarnexApp* app = GetVarnexApp())
                app->NoteDocumentsNotSent(1);
        }
    }
    return m_nDetectedTypes;
}

ULONGLONG CDropDialog::GetTotalFileSize() {
    // A total of zero is not cached; it is recounted on each call.
    if (m_nTotalSize != 0)
        return m_nTotalSize;
    // Follows the same first-file-or-all rule as detection. A file whose status cannot be read
    // adds nothing.
    for (INT_PTR i = 0; i < m_files.GetSize() && (i == 0 || m_bAllFiles); ++i) {
        CFileStatus status;
        if (CFile::GetStatus(m_files[i], status))
            m_nTotalSize += ULONGLONG(status.m_size);
    }
    return m_nTotalSize;
}

CString CDropDialog::GetFileNameText() {
    if (m_files.GetSize() == 0)
        return CString();
    // "-" stands for several files when all of them are described.
    if (m_files.GetSize() > 1 && m_bAllFiles)
        return "-";
    // Opening the file for reading, denying writers and accepting only regular files is what
    // throws for a missing or unsuitable first file. Only the file-name part of the path is shown.
    CFile file(m_files[0], CFile::modeRead | CFile::shareDenyWrite | CFile::modeRegularOnly);
    const CString name = file.GetFileName();
    file.Close();
    return name;
}

void CDropDialog::FillDestinationList() {
    if (!m_destinationCombo.m_hWnd)
        return;
    FillDestinationCombo(m_destinationCombo, m_destinations);
    // An empty name selects nothing: the user chooses. A name that no destination answers to falls back
    // to the first destination.
    int selected = FindDestinationEntry(m_destinations, m_strDestinationName);
    if (selected < 0 && !m_strDestinationName.IsEmpty()) {
        selected = m_destinationCombo.GetCount() > 0 ? 0 : -1;
        m_strDestinationName.Empty();
    }
    m_destinationCombo.SetCurSel(selected);
    m_nDestinationIndex = selected;
    m_bDestinationChosen = selected >= 0;
    if (selected < 0) {
        m_strServerAddress.Empty();
        return;
    }
    // The name and address are taken from the entry itself, so a fallback selection shows the
    // right address.
    const CServerInfo& destination = m_destinations[selected];
    m_strServerAddress = destination.GetServerAddress();
    m_strDestinationName = destination.GetDestinationName();
    NotifySheet(WM_JOBPANEL_MODELCHANGED, WPARAM(ModelKindToIOTType(destination.GetModelKind())));
}

// The message box appears only when the sheet answers the model-change message with a nonzero
// value.
void CDropDialog::TellModelChange(int modelKind) {
    if (NotifySheet(WM_JOBPANEL_MODELCHANGED, WPARAM(ModelKindToIOTType(modelKind))) != 0)
        AfxMessageBox(IDS_JOB_MODEL_CHANGED, MB_OK);
}

void CDropDialog::OnDestinationChanged() {
    // The previous destination's model kind is read before the new selection replaces the index. A
    // model change is announced only when there was no valid previous entry or the kind differs.
    const int previous = m_nDestinationIndex;
    const bool hadPrevious = previous >= 0 && previous < int(m_destinations.GetSize());
    const int previousKind = hadPrevious ? m_destinations[previous].GetModelKind() : 0;
    m_nDestinationIndex = m_destinationCombo.GetCurSel();
    if (m_nDestinationIndex >= 0 && m_nDestinationIndex < int(m_destinations.GetSize())) {
        m_destinationCombo.GetLBText(m_nDestinationIndex, m_strDestinationName);
        const CServerInfo& destination = m_destinations[m_nDestinationIndex];
        m_strServerAddress = destination.GetServerAddress();
        if (!hadPrevious || destination.GetModelKind() != previousKind)
            TellModelChange(destination.GetModelKind());
    }
    // A panel that opened without a destination (no name stored) has one once the user picks it.
    const int chosen = m_nDestinationIndex >= 0 ? 1 : 0;
    // The sheet's buttons are updated only when the chosen state flips, not on every selection.
    if (chosen != m_bDestinationChosen) {
        m_bDestinationChosen = chosen;
        NotifySheet(WM_JOBPANEL_UPDATEBUTTONS);
    }
    UpdateData(FALSE);
}

void CDropDialog::OnDestinationSettings() {
    // The model kind is taken before the configuration dialog runs, because that dialog edits the
    // shared destination array through m_pDestinations.
    const int rememberedKind =
        m_bDestinationChosen && m_nDestinationIndex >= 0 && m_nDestinationIndex < int(m_destinations.GetSize())
            ? m_destinations[m_nDestinationIndex].GetModelKind()
            : 0;
    CString comboText;
    m_destinationCombo.GetWindowText(comboText);
    m_strDestinationName = comboText;
    CServerConfigDlg dialog(m_strDestinationName, this);
    dialog.m_pDestinations = &m_destinations;
    if (dialog.DoModal() != IDOK)
        return;
    // The chosen name and the edited destination list go into the profile manager before the sheet
    // is told to save its state.
    CProfileManager* manager = CProfileManager::GetInstance();
    manager->m_currentSettings.SetDestinationName(dialog.GetSelectedName());
    manager->m_destinations.Copy(m_destinations);
    NotifySheet(WM_JOBPANEL_SAVESTATE);

    m_strDestinationName = dialog.GetSelectedName();
    FillDestinationCombo(m_destinationCombo, m_destinations);
    // The combo box is rebuilt from the edited array, so the index is looked up again rather than
    // reused.
    const int selected = FindDestinationEntry(m_destinations, m_strDestinationName, false);
    m_destinationCombo.SetCurSel(selected);
    m_nDestinationIndex = selected;
    m_bDestinationChosen = selected >= 0;
    NotifySheet(WM_JOBPANEL_UPDATEBUTTONS);
    if (selected < 0) {
        m_strServerAddress.Empty();
    } else {
        const CServerInfo& destination = m_destinations[selected];
        m_strServerAddress = destination.GetServerAddress();
        if (rememberedKind == 0 || destination.GetModelKind() != rememberedKind)
            TellModelChange(destination.GetModelKind());
    }
    UpdateData(FALSE);
}

void CDropDialog::OnProfileChanged() {
    if (!UpdateData(TRUE))
        return;
    // Copies the text of the selected entry, so picking entry 0 stores the "none" text shown
    // there.
    if (m_nProfileIndex >= 0)
        m_profileCombo.GetLBText(m_nProfileIndex, m_strProfileName);
    NotifySheet(WM_JOBPANEL_PROFILECHANGED);
}

void CDropDialog::OnGetServerSettings() {
    CProfileDownloadDialog dialog(this);
    dialog.m_strProfileName = m_strProfileName;
    dialog.m_strProfileFolder = m_strProfileFolder;
    dialog.m_strSpotFolder = m_strSpotColorFolder;
    dialog.m_strUserSpotFolder = m_strUserSpotColorFolder;
    dialog.m_strCurrentServer = m_strServerAddress;
    // The IOT number passed on is the printer name's text after its last slash. "host/queue/3"
    // gives "3". A name with no slash or a trailing slash passes none.
    if (m_bDestinationChosen && m_nDestinationIndex >= 0 && m_nDestinationIndex < int(m_destinations.GetSize())) {
        const CString printer = m_destinations[m_nDestinationIndex].GetPrinterName();
        const int slash = printer.ReverseFind('/');
        if (slash >= 0 && slash + 1 < printer.GetLength())
            dialog.m_strCurrentIotNumber = printer.Mid(slash + 1);
    }
    std::list<CString> names;
    for (int i = 0; i < m_profileCombo.GetCount(); ++i) {
        CString text;
        m_profileCombo.GetLBText(i, text);
        names.push_back(text);
    }
    // The list is a local; the dialog may use the pointer only while DoModal runs.
    dialog.m_pProfileNames = &names;
    if (dialog.DoModal() != IDOK)
        return;
    CString name = dialog.GetProfileName();
    const CString extension = LoadText(IDS_PROFILE_EXTENSION);
    // A returned name ending in the profile extension is cut back to the bare name used in the
    // combo box. ReloadProfiles then relists the folder, selects it and tells the sheet.
    if (name.GetLength() >= extension.GetLength() && name.Right(extension.GetLength()) == extension)
        name = name.Left(name.GetLength() - extension.GetLength());
    m_strProfileName = name;
    ReloadProfiles();
}

void CDropDialog::OnJobName() {
    // The automatic placeholder is cleared so the dialog opens empty, and it is restored if the
    // dialog is cancelled.
    if (m_bAutomaticJobName)
        m_strJobName.Empty();
    CJobNameSettingDlg dialog(this);
    dialog.SetJobName(m_strJobName);
    if (dialog.DoModal() != IDOK) {
        if (m_bAutomaticJobName)
            m_strJobName = LoadText(IDS_JOB_NAME_AUTOMATIC);
        return;
    }
    m_strJobName = dialog.GetJobName();
    // Confirming an empty name switches back to the automatic job name.
    if (m_strJobName.IsEmpty()) {
        m_strJobName = LoadText(IDS_JOB_NAME_AUTOMATIC);
        m_bAutomaticJobName = 1;
    } else {
        m_bAutomaticJobName = 0;
    }
    UpdateData(FALSE);
}

void CDropDialog::OnUseSettingsClicked() {
    m_nUseSettings = m_useSettingsCheck.GetCheck();
    NotifySheet(WM_JOBPANEL_USESETTINGS);
}

void CDropDialog::OnPrintOrder() {
    CPrintOrderDialog dialog(this);
    dialog.SetFileList(m_files);
    if (dialog.DoModal() != IDOK)
        return;
    // The new order is written into the shared file list, and the file info and type caches are
    // recomputed from it.
    dialog.GetFileList(m_files);
    UpdateFileInfo();
    UpdateData(FALSE);
    NotifySheet(WM_JOBPANEL_FILECOUNT);
}

void CDropDialog::OnAbout() {
    CAboutDlg dialog(this);
    dialog.DoModal();
}
