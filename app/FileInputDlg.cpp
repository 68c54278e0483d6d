#include "app/FileInputDlg.h"

#include "platform/base/files.h"
#include "platform/shell/shortcut.h"
#include "platform/ui/commdlg.h"
#include "platform/ui/dragdrop.h"
#include "platform/ui/driver.h"
#include "platform/ui/gdi.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/winapp.h"
#include "resources/VarnexStrings_App.h"

#include <vector>

namespace {

constexpr UINT kCalibrationCommand = 1121;
// Room for a selection of many long names: the platform's dialog cancels a selection that does not
// fit its buffer, and 260 bytes hold hardly two.
constexpr std::size_t kSelectionBufferSize = 1 << 20;

CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace

BOOL ChooseDocuments(CWnd* owner, CStringArray& chosen) {
    CWinApp* app = AfxGetApp();
    CString folder = app ? app->GetProfileString("Settings", "FILEPATH", "") : CString();
    if (folder.GetLength() > MAX_PATH - 1)
        folder.Truncate(int(cp932::SafeCutLength(folder.view(), MAX_PATH - 1)));
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       LoadText(varnex::IDS_OPEN_FILTER), owner);
    const CString title = LoadText(varnex::IDS_OPEN_TITLE);
    std::vector<char> buffer(kSelectionBufferSize, '\0');
    dialog.m_ofn.lpstrFile = buffer.data();
    dialog.m_ofn.nMaxFile = DWORD(buffer.size());
    dialog.m_ofn.lpstrInitialDir = folder;
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    POSITION pos = dialog.GetStartPosition();
    while (pos)
        chosen.Add(dialog.GetNextPathName(pos));
    return TRUE;
}

void RememberDocumentFolder(const CString& path) {
    char drive[_MAX_DRIVE] = {}, dir[_MAX_DIR] = {};
    _splitpath(path, drive, dir, nullptr, nullptr);
    CString folder;
    folder.Format("%s%s", drive, dir);
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileString("Settings", "FILEPATH", folder);
}

BEGIN_MESSAGE_MAP(CFileInputDlg, CDialog)
ON_WM_DROPFILES()
ON_COMMAND(kCalibrationCommand, &CFileInputDlg::OnCalibration)
END_MESSAGE_MAP()

CFileInputDlg::CFileInputDlg(CWnd* parent) : CDialog(IDD_FILE_INPUT, parent) {
    varnex::RegisterSendingResources();
}

BOOL CFileInputDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nCalibrationRequest = 0;
    SetWindowText(hv::ui::GetAppName());
    WidenForTitle();
    return TRUE;
}

// The title, which names the program and its printer series, is longer than the small window is wide:
// the window widens so that the title bar shows it whole beside its icon and buttons, and its contents
// stay in the middle.
void CFileInputDlg::WidenForTitle() {
    CString title;
    GetWindowText(title);
    CSize text;
    {
        CClientDC dc(this);
        CFont* before = dc.SelectObject(GetFont());
        text = dc.GetTextExtent(title);
        dc.SelectObject(before);
    }
    // The title bar's bold font runs about half as wide again as the dialog's; the bar's icon and its
    // three buttons each take about the bar's height.
    const int caption = ::GetSystemMetrics(SM_CYCAPTION);
    const int needed = text.cx * 3 / 2 + 4 * caption + caption / 2;
    CRect window;
    GetWindowRect(&window);
    const int extra = needed - window.Width();
    if (extra <= 0)
        return;
    SetWindowPos(nullptr, 0, 0, needed, window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect r;
        child->GetWindowRect(&r);
        ScreenToClient(&r);
        child->SetWindowPos(nullptr, r.left + extra / 2, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CFileInputDlg::OnOK() {
    CStringArray chosen;
    if (!ChooseDocuments(this, chosen) || chosen.GetSize() == 0)
        return;
    m_chosenFiles.Append(chosen);
    RememberDocumentFolder(chosen[0]);
    EndDialog(IDOK);
}

void CFileInputDlg::OnCalibration() {
    m_nCalibrationRequest = 1;
    EndDialog(IDCANCEL);
}

void CFileInputDlg::OnDropFiles(HDROP drop) {
    m_chosenFiles.RemoveAll();
    const UINT count = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        char path[MAX_PATH] = {};
        DragQueryFile(drop, i, path, MAX_PATH);
        CFileFind find;
        BOOL more = find.FindFile(path);
        while (more) {
            more = find.FindNextFile();
            if (find.IsDots())
                continue;
            if (find.IsDirectory()) {
                CString text;
                text.Format(varnex::IDS_APP_IS_FOLDER, path);
                AfxMessageBox(text, MB_OK);
                continue;
            }
            CString target;
            BOOL isFolder = FALSE, isDriveRoot = FALSE, reserved = FALSE;
            if (ResolveShortcut(path, target, isFolder, isDriveRoot, reserved)) {
                if (!isFolder && !isDriveRoot)
                    m_chosenFiles.Add(target);
            } else {
                m_chosenFiles.Add(find.GetFilePath());
            }
        }
    }
    DragFinish(drop);
    if (m_chosenFiles.GetSize() > 0)
        EndDialog(IDOK);
}
