#pragma once
// The preflight page: what happens around the RIP of a job - a PostScript or PDF preflight with its
// processing item and profile, saving the RIP result as TIFF or PDF at a resolution, and exporting
// the PDF before the RIP into a folder of the print server or to a registered save destination.
// The resolution, the export folder and the save destination are checked before the user may
// leave the page (a disabled field is not).

#include "controls/OptionEdits.h"
#include "sheet/PrintOptionPropPage.h"

#include <vector>

class CPropSoftProof : public CPrintOptionPropPage {
public:
    CPropSoftProof();

    BOOL OnInitDialog() override;
    void FillChoiceLists() override;
    BOOL Validate() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshPageStates() override;

    virtual void FillSaveDestinationList();
    // The catalogue's work folder for ripped files, when it names one, under the resolution.
    virtual void ShowRippedFileWorkPath();
    // The PDF preflight's boxes and labels follow its radio button when that is disabled.
    virtual void UpdatePdfPreflightControls();
    virtual BOOL ValidateResolution();
    virtual BOOL ValidateExportFolder();
    virtual BOOL ValidateSaveDestination();

    // The resolution a record value shows: 600 for a value of 0 or less or above 1200.
    static int ShownResolution(int value);
    // The resolution that a typed number stores: within 1 to 1200.
    static int StoredResolution(int typed);
    // The message that refuses an export folder (a folder of the print server, with its drive),
    // 0 when it passes. An empty folder passes only when the export goes to a save destination.
    static UINT ValidateExportFolder(const CString& folder, BOOL toDestination);
    // The entry that shows a stored destination name: the first equal to it, else the first equal to
    // it letter case aside, else the first that begins with it (a name stored cut); -1 for none and
    // for an empty name.
    static int FindDestinationIndex(const std::vector<CString>& entries, const CString& name);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPreflightKindClicked();
    void OnStateChanged();
    void OnBrowseExportFolder();
    DECLARE_MESSAGE_MAP()

private:
    BOOL RefuseField(int controlId, const CString& message);
    void SelectDestination();

    CPrintOptionPropEdit m_resolutionEdit;
    CPrintOptionPropEdit m_folderEdit;
    CString m_destinationName;
};
