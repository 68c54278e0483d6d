#pragma once
// The basic settings page: job name, copies and collation, duplex, what the server does with the
// spool data, colour and printer mode, paper tray and stock, and the pages of the document printed.
// The one-bit TIFF basic page derives from it with its own template; the page stores only the
// options whose controls its template has, so a derived template without a control keeps the option.

#include "controls/NumberEdits.h"
#include "controls/OptionComboBoxes.h"
#include "controls/OptionEdits.h"
#include "pages/job/StockRows.h"
#include "sheet/PrintOptionPropPage.h"

#include <vector>

class CPropBasic : public CPrintOptionPropPage {
public:
    explicit CPropBasic(UINT templateId = 16056);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    BOOL PrepareRefresh() override;
    void RefreshPageStates() override;
    void RestoreDefaults() override;
    void RefreshFromCapabilities() override;
    void RefreshFromCapabilitiesIfAny(int modelType, int* out) override;
    // Page 36 only, when its item of the copies check box has a non-zero flag column and the sheet's
    // copies are not specified: OK then stores PG_NUMBR -1.
    BOOL IsCopiesBoxUnset() override;

    virtual void LoadJobName();
    void FillChoiceLists() override;
    virtual void SetupTrayList();
    virtual void LoadCopiesText();
    // Enables or disables the three spool-option radios (and, where the sheet shows force-write
    // boxes, shows or hides the group's box).
    virtual void EnableSpoolOptionRadios(BOOL enable);
    virtual BOOL ValidateCopies();
    virtual BOOL ValidatePageList();
    // Always TRUE here; a hook for derived pages.
    virtual BOOL ValidateTray() { return TRUE; }
    // Duplex against the paper type and weight of one side; a refusal puts the previous entry back.
    virtual BOOL CheckDuplexPaperConflict(BOOL backSide);

    // The colour modes of the box, or the allowed ones before it was filled.
    std::vector<int> ColorModes() const;
    int ColorModeIndexOfValue(int value);
    int ColorModeValueFromIndex(int index);
    int PrinterModeIndexOfValue(int value, int* found) const;
    int PrinterModeValueFromIndex(int index) const;

    const CString& GetJobNameText() const { return m_strJobName; }
    const StockRow& GetStock() const { return m_stock; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Whether the page's template has the control.
    BOOL HasControl(int controlId) const;

    void OnClickedStoreRadio();
    void OnClickedStoreOnlyRadio();
    void OnSelChangeColorMode();
    void OnSelChangePrinterMode();
    void OnSelChangePageRange();
    void OnClickedCopiesSpecified();
    void OnClickedStockEdit();
    void OnSelChangeTray();
    void OnSelChangeDuplex();
    DECLARE_MESSAGE_MAP()

    CPrintOptionPropEdit m_jobNameEdit;
    CPrintOptionPropEdit m_copiesEdit;
    CSpinButtonCtrl m_copiesSpin;
    CTrayComboBox m_trayCombo;
    CPrintOptPageEdit m_pageListEdit;

    std::vector<int> m_trays;

    CString m_strJobName;
    // The job name as loaded, and whether it was shown as unknown (an empty name).
    CString m_strLoadedJobName;
    BOOL m_bJobNameUnknown = FALSE;
    CString m_strCopies;
    int m_nCopies = 1;
    int m_bCopiesSpecified = 0;
    int m_nPrevTrayIndex = 0;
    int m_nPrevDuplexIndex = -1;
    StockRow m_stock{"ST_", 16601};
};
