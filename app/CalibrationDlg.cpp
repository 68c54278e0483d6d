/*
 * Runs the calibration dialog. OnInitDialog fills the destination drop-down, selects the stored
 * destination and enables each check/edit/browse group from its tick. After that, every change of
 * destination, tick or path ends in UpdateSendButton, which keeps Send enabled only while the
 * choice is complete. The destination name, the address text and the settings' destination name
 * follow the drop-down's selection. OnOK checks each ticked path and writes it into the record
 * before ending with IDOK.
 */
#include "app/CalibrationDlg.h"

#include "app/AboutDlg.h"
#include "app/DestinationChoice.h"
#include "app/ModelKind.h"
#include "app/ServerConfigDlg.h"
#include "platform/base/files.h"
#include "resources/VarnexDialogs_About.h"

using namespace varnex;

namespace {

// Printer families that take calibration jobs: model kinds 2, 4, 16 and 32.
constexpr int kCalibratingModelKinds = 54;
// Length limit that DDV_MaxChars applies to both path edits; a longer text fails the exchange in
// UpdateData(TRUE).
constexpr int kMaxPathChars = 255;
constexpr int kIconWidth = 16;
// Passed to LoadImageList with kIconWidth as the icon bitmap's transparent colour.
constexpr COLORREF kIconTransparent = RGB(255, 0, 255);

} // namespace

BEGIN_MESSAGE_MAP(CCalibrationDlg, CDialog)
ON_CBN_SELCHANGE(IDC_CALIB_DESTINATION, &CCalibrationDlg::OnSelChangeDestination)
ON_BN_CLICKED(IDC_CALIB_TARGET_CHECK, &CCalibrationDlg::OnClickedTargetCheck)
ON_BN_CLICKED(IDC_CALIB_SHEET_CHECK, &CCalibrationDlg::OnClickedSheetCheck)
ON_EN_CHANGE(IDC_CALIB_TARGET_PATH, &CCalibrationDlg::OnChangePath)
ON_EN_CHANGE(IDC_CALIB_SHEET_PATH, &CCalibrationDlg::OnChangePath)
ON_BN_CLICKED(IDC_CALIB_TARGET_BROWSE, &CCalibrationDlg::OnBrowseTarget)
ON_BN_CLICKED(IDC_CALIB_SHEET_BROWSE, &CCalibrationDlg::OnBrowseSheet)
ON_BN_CLICKED(IDC_CALIB_DESTINATION_SETTINGS, &CCalibrationDlg::OnDestinationSettings)
ON_STN_CLICKED(IDC_CALIB_ICON, &CCalibrationDlg::OnClickedIcon)
END_MESSAGE_MAP()

CCalibrationDlg::CCalibrationDlg(CPrintSetting* settings, CServerInfoArray* destinations, LPCTSTR destinationName,
                                 CWnd* parent)
    : CDialog(IDD_CALIBRATION, parent), m_strDestinationName(destinationName), m_pSettings(settings),
      m_pDestinations(destinations) {
    RegisterAboutCalibrationResources();
    // The address field shows the no-destination text until a destination is selected.
    m_strAddress.LoadString(IDS_CALIB_NO_DESTINATION);
}

// When saving (UpdateData(TRUE)), the path edits are read back into the members that
// UpdateSendButton tests. When loading, the members are written to the controls.
void CCalibrationDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_sendButton);
    DDX_Control(pDX, IDC_CALIB_DESTINATION, m_destinationCombo);
    DDX_Text(pDX, IDC_CALIB_ADDRESS, m_strAddress);
    DDX_Control(pDX, IDC_CALIB_ICON, m_icon);
    DDX_Text(pDX, IDC_CALIB_TARGET_PATH, m_strTargetPath);
    DDV_MaxChars(pDX, m_strTargetPath, kMaxPathChars);
    DDX_Text(pDX, IDC_CALIB_SHEET_PATH, m_strSheetPath);
    DDV_MaxChars(pDX, m_strSheetPath, kMaxPathChars);
}

BOOL CCalibrationDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_icon.LoadImageList(IDB_CALIBRATION_ICON, kIconWidth, kIconTransparent, 1);
    FillDestinations();
    // The destination named in the settings, by the rule of the job panel: an exact name before a
    // prefix, nothing for an empty name, the first destination for a name that none answers to.
    int selected = m_pDestinations ? FindDestinationEntry(*m_pDestinations, m_strDestinationName) : -1;
    // Example: with stored "Q" and entries "ABC" and "XY", no entry is exact and none begins with
    // "Q". The search gives -1, so entry 0 is taken.
    if (selected < 0 && !m_strDestinationName.IsEmpty() && m_destinationCombo.GetCount() > 0)
        selected = 0;
    // SetCurSel(-1) clears the selection, so OnSelChangeDestination shows the no-destination text.
    m_destinationCombo.SetCurSel(selected);
    // Called directly because SetCurSel sends no selection-change notification. This loads the
    // address and writes the destination into the settings.
    OnSelChangeDestination();
    EnableGroup(IDC_CALIB_TARGET_CHECK, IDC_CALIB_TARGET_PATH, IDC_CALIB_TARGET_BROWSE);
    EnableGroup(IDC_CALIB_SHEET_CHECK, IDC_CALIB_SHEET_PATH, IDC_CALIB_SHEET_BROWSE);
    if (!UpdateData(FALSE))
        return FALSE;
    // The record is cleared each time the dialog opens; OnOK fills it again.
    m_record.sendTarget = 0;
    m_record.targetPath.Empty();
    m_record.sendSheet = 0;
    m_record.sheetPath.Empty();
    return TRUE;
}

void CCalibrationDlg::FillDestinations() {
    // Empty array used when the dialog has no destinations, so the box is emptied and disabled.
    static const CServerInfoArray none;
    FillDestinationCombo(m_destinationCombo, m_pDestinations ? *m_pDestinations : none);
}

void CCalibrationDlg::OnSelChangeDestination() {
    const int selected = m_destinationCombo.GetCurSel();
    // The index is also checked against the array, because the combo and the array are separate
    // and agree only after FillDestinations.
    if (selected < 0 || !m_pDestinations || selected >= int(m_pDestinations->GetSize())) {
        m_strAddress.LoadString(IDS_CALIB_NO_DESTINATION);
    } else {
        const CServerInfo& destination = (*m_pDestinations)[selected];
        // The member takes the combo's text for the entry, not the stored name it was found by.
        m_destinationCombo.GetLBText(selected, m_strDestinationName);
        m_strAddress = destination.GetServerAddress();
        if (m_pSettings)
            m_pSettings->SetDestinationName(destination.GetDestinationName());
    }
    SetDlgItemText(IDC_CALIB_ADDRESS, m_strAddress);
    UpdateSendButton();
}

// An edit and its browse button are enabled only while their check box is ticked; missing controls
// are skipped.
void CCalibrationDlg::EnableGroup(int checkId, int editId, int browseId) {
    const BOOL on = IsDlgButtonChecked(checkId) == BST_CHECKED;
    if (CWnd* edit = GetDlgItem(editId))
        edit->EnableWindow(on);
    if (CWnd* browse = GetDlgItem(browseId))
        browse->EnableWindow(on);
}

void CCalibrationDlg::OnClickedTargetCheck() {
    EnableGroup(IDC_CALIB_TARGET_CHECK, IDC_CALIB_TARGET_PATH, IDC_CALIB_TARGET_BROWSE);
    UpdateSendButton();
}

void CCalibrationDlg::OnClickedSheetCheck() {
    EnableGroup(IDC_CALIB_SHEET_CHECK, IDC_CALIB_SHEET_PATH, IDC_CALIB_SHEET_BROWSE);
    UpdateSendButton();
}

void CCalibrationDlg::OnChangePath() {
    // Reads both edits into their members so that UpdateSendButton tests the current text.
    UpdateData(TRUE);
    UpdateSendButton();
}

void CCalibrationDlg::UpdateSendButton() {
    // Guards against calls made before the button is attached by the data exchange.
    if (!m_sendButton.m_hWnd)
        return;
    const bool target = IsDlgButtonChecked(IDC_CALIB_TARGET_CHECK) == BST_CHECKED;
    const bool sheet = IsDlgButtonChecked(IDC_CALIB_SHEET_CHECK) == BST_CHECKED;
    const bool destination = m_destinationCombo.GetCurSel() >= 0 && m_pSettings && m_pDestinations &&
                             HasCurrentModelKind(*m_pSettings, *m_pDestinations, kCalibratingModelKinds) != 0;
    // Example: target ticked with a path, sheet ticked with an empty path. The sheet term is
    // false, so Send stays disabled.
    const bool enable = destination && (target || sheet) && (!target || !m_strTargetPath.IsEmpty()) &&
                        (!sheet || !m_strSheetPath.IsEmpty());
    m_sendButton.EnableWindow(enable);
}

BOOL CCalibrationDlg::BrowseForImage(CString& path) {
    CString filter;
    filter.LoadString(IDS_FILTER_TIFF);
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, filter, this);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    path = dialog.GetPathName();
    return TRUE;
}

void CCalibrationDlg::OnBrowseTarget() {
    if (!BrowseForImage(m_strTargetPath))
        return;
    // Writes the picked path into its edit; a cancelled browse changes nothing.
    UpdateData(FALSE);
    UpdateSendButton();
}

void CCalibrationDlg::OnBrowseSheet() {
    if (!BrowseForImage(m_strSheetPath))
        return;
    UpdateData(FALSE);
    UpdateSendButton();
}

INT_PTR CCalibrationDlg::RunDestinationListDialog(const CString& currentName, CString& chosenName) {
    CServerConfigDlg dialog(currentName, this);
    dialog.m_pDestinations = m_pDestinations;
    const INT_PTR result = dialog.DoModal();
    // Read even when the dialog is cancelled; OnDestinationSettings uses it only after IDOK.
    chosenName = dialog.GetSelectedName();
    return result;
}

void CCalibrationDlg::OnDestinationSettings() {
    CString current;
    const int selected = m_destinationCombo.GetCurSel();
    if (selected >= 0)
        m_destinationCombo.GetLBText(selected, current);
    CString chosen;
    if (RunDestinationListDialog(current, chosen) != IDOK)
        return;
    // Refilled so that the combo matches the array after the list dialog, which was given the same
    // array.
    FillDestinations();
    // Exact names only (prefix off), so a chosen "AB" never selects "ABC".
    const int found = m_pDestinations ? FindDestinationEntry(*m_pDestinations, chosen, false) : -1;
    if (found >= 0) {
        const CServerInfo& destination = (*m_pDestinations)[found];
        m_destinationCombo.SetCurSel(found);
        m_strAddress = destination.GetServerAddress();
        if (m_pSettings)
            m_pSettings->SetDestinationName(destination.GetDestinationName());
    }
    // The chosen name is kept even when no entry has it.
    m_strDestinationName = chosen;
    UpdateData(FALSE);
    UpdateSendButton();
}

void CCalibrationDlg::OnClickedIcon() {
    CAboutDlg about(this);
    about.DoModal();
}

// The base knows no shortcuts, so ValidateImageFile keeps the path as given.
BOOL CCalibrationDlg::ResolveShortcutTarget(const CString&, CString&, BOOL&, BOOL&, BOOL&) {
    return FALSE;
}

BOOL CCalibrationDlg::ValidateImageFile(CString& path) {
    CFileFind finder;
    if (!finder.FindFile(path))
        return FALSE;
    // FindNextFile must run before IsDirectory can be asked about the found entry.
    finder.FindNextFile();
    if (finder.IsDirectory())
        return FALSE;
    CString target;
    BOOL isFolder = FALSE, isDriveRoot = FALSE, other = FALSE;
    if (ResolveShortcutTarget(path, target, isFolder, isDriveRoot, other)) {
        if (isFolder || isDriveRoot || other)
            return FALSE;
        path = target;
    }
    return TRUE;
}

BOOL CCalibrationDlg::TakeImagePath(int checkId, int editId, UINT messageId, int& sendFlag, CString& recordPath) {
    // An unticked group passes and leaves its record fields untouched.
    if (IsDlgButtonChecked(checkId) != BST_CHECKED)
        return TRUE;
    CString path;
    GetDlgItemText(editId, path);
    if (!ValidateImageFile(path)) {
        AfxMessageBox(messageId, MB_OK);
        return FALSE;
    }
    sendFlag = 1;
    recordPath = path;
    return TRUE;
}

void CCalibrationDlg::OnOK() {
    // The target is checked before the sheet. A failure shows its message and keeps the dialog
    // open, though a target accepted before a failing sheet stays in the record.
    if (!TakeImagePath(IDC_CALIB_TARGET_CHECK, IDC_CALIB_TARGET_PATH, IDS_CALIB_BAD_TARGET_PATH, m_record.sendTarget,
                       m_record.targetPath))
        return;
    if (!TakeImagePath(IDC_CALIB_SHEET_CHECK, IDC_CALIB_SHEET_PATH, IDS_CALIB_BAD_SHEET_PATH, m_record.sendSheet,
                       m_record.sheetPath))
        return;
    // EndDialog is called directly, so no further data exchange runs here.
    EndDialog(IDOK);
}
