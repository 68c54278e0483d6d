#pragma once
// The calibration dialog: picks a destination and the grey-scale target image and/or the
// calibration sheet image to send to it. After OK the caller takes the calibration record over.

#include "app/CalibrationRecord.h"
#include "app/ImageListView.h"
#include "platform/ui/afxwin.h"
#include "settings/PrintSetting.h"
#include "settings/ServerInfo.h"

class CCalibrationDlg : public CDialog {
public:
    // settings and destinations are the application's; the destination choice is written into
    // settings as the user makes it.
    CCalibrationDlg(CPrintSetting* settings, CServerInfoArray* destinations, LPCTSTR destinationName,
                    CWnd* parent = nullptr);

    // TRUE when path names a file that is not a folder; a shortcut must lead to a usable target,
    // which then replaces path.
    BOOL ValidateImageFile(CString& path);
    // Send is enabled exactly when a destination of a calibrating printer family is chosen and every
    // ticked image has a path, at least one being ticked.
    void UpdateSendButton();

    const CalibrationRecord& GetCalibrationRecord() const { return m_record; }
    const CString& GetDestinationName() const { return m_strDestinationName; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    // The shortcut resolution of the command line: TRUE when path is a shortcut that resolved to a
    // non-empty target, with the target's folder and drive-root flags. The base knows no shortcuts.
    virtual BOOL ResolveShortcutTarget(const CString& path, CString& target, BOOL& isFolder, BOOL& isDriveRoot,
                                       BOOL& other);
    // The destination-list dialog over the destinations, starting at the given name; IDOK with the
    // name the user chose.
    virtual INT_PTR RunDestinationListDialog(const CString& currentName, CString& chosenName);

    void OnSelChangeDestination();
    void OnClickedTargetCheck();
    void OnClickedSheetCheck();
    void OnChangePath();
    void OnBrowseTarget();
    void OnBrowseSheet();
    void OnDestinationSettings();
    void OnClickedIcon();
    void FillDestinations();
    void EnableGroup(int checkId, int editId, int browseId);
    BOOL BrowseForImage(CString& path);
    BOOL TakeImagePath(int checkId, int editId, UINT messageId, int& sendFlag, CString& recordPath);

    CString m_strDestinationName;
    CalibrationRecord m_record;
    CPrintSetting* m_pSettings;
    CServerInfoArray* m_pDestinations;
    CButton m_sendButton;
    CComboBox m_destinationCombo;
    CString m_strAddress;
    CImageListView m_icon;
    CString m_strTargetPath;
    CString m_strSheetPath;

    DECLARE_MESSAGE_MAP()
};
