/*
 * Shows the start window from a Japanese dialog template registered at run time: a drop prompt and
 * a "終了" button on a window that accepts dropped files. The constructor registers the template so
 * the window can be built from IDD_FILE_INPUT; a drop turns every dropped path into m_chosenFiles
 * and ends the dialog with OK.
 */
#include "app/FileInputDlgStandIn.h"

#include "platform/ui/dragdrop.h"
#include "platform/ui/driver.h"
#include "platform/ui/winuser.h"
#include "resources/VarnexStrings.h"

#include <vector>

namespace {

void RegisterTemplate() {
    // The function-local static runs the registration only once, however many windows are
    // constructed.
    static const bool registered = [] {
        static const hv::DialogTemplate kTemplates[] = {
            {IDD_FILE_INPUT,
             "ファイル選択",
             DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
             0,
             0,
             179,
             65,
             "MS UI Gothic",
             9,
             {{-1, WC_STATIC, "印刷するファイルをドロップしてください", SS_LEFT, 7, 7, 165, 24},
              {IDCANCEL, WC_BUTTON, "終了", BS_PUSHBUTTON | WS_TABSTOP, 122, 44, 50, 14}},
             WS_EX_ACCEPTFILES},
        };
        hv::RegisterDialogTemplates(varnex::kModuleName, hv::kLanguageJapanese, kTemplates);
        return true;
    }();
    (void)registered;
}

} // namespace

BEGIN_MESSAGE_MAP(CFileInputDlg, CDialog)
ON_WM_DROPFILES()
END_MESSAGE_MAP()

CFileInputDlg::CFileInputDlg(CWnd* parent) : CDialog(IDD_FILE_INPUT, parent) {
    RegisterTemplate();
}

BOOL CFileInputDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Nothing in this window sets it to 1.
    m_nCalibrationRequest = 0;
    SetWindowText(hv::ui::GetAppName());
    return TRUE;
}

void CFileInputDlg::OnDropFiles(HDROP drop) {
    m_chosenFiles.RemoveAll();
    const UINT count = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // A null buffer makes the call return the path length without its terminator; the added
        // byte holds the terminator, so long paths are not cut at MAX_PATH.
        std::vector<char> path(DragQueryFile(drop, i, nullptr, 0) + 1);
        DragQueryFile(drop, i, path.data(), UINT(path.size()));
        m_chosenFiles.Add(path.data());
    }
    DragFinish(drop);
    // A drop that gave no path leaves the window open.
    if (m_chosenFiles.GetSize() > 0)
        EndDialog(IDOK);
}
