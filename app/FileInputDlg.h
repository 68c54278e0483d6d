#pragma once
// The start window: the user picks documents with a file dialog or drops them on the window, or
// exits. The chosen files become the application's file list.

#include "platform/base/collections.h"
#include "platform/ui/dialog.h"
#include "resources/VarnexDialogs_Sending.h"

using varnex::IDD_FILE_INPUT;

// The open-file dialog of the start window and the print-order dialog: the folder kept as
// "FILEPATH", several files at once, files that exist. Appends the chosen paths in the dialog's
// order; FALSE when the user cancelled.
BOOL ChooseDocuments(CWnd* owner, CStringArray& chosen);
// "FILEPATH" becomes the folder of path.
void RememberDocumentFolder(const CString& path);

class CFileInputDlg : public CDialog {
public:
    explicit CFileInputDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDropFiles(HDROP drop);
    void OnCalibration();

    CStringArray m_chosenFiles;
    int m_nCalibrationRequest = 0;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void WidenForTitle();
};
