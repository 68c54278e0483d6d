#pragma once
// The paper page: copies and whether the job specifies them at all, the paper tray and the job
// paper's stock, the range of document pages, records (division, pages per record, record
// selection), the paper size change with a custom size, fitting, centring and the document's
// orientation. Page range, record and paper size choices are checked against the options of other
// pages that exclude them.

#include "controls/NumberEdits.h"
#include "controls/OptionComboBoxes.h"
#include "controls/OptionEdits.h"
#include "helpers/ChoiceListHelpers.h"
#include "pages/job/StockRows.h"
#include "sheet/PrintOptionPropPage.h"

class CPropPage : public CPrintOptionPropPage {
public:
    CPropPage();

    BOOL OnInitDialog() override;
    void FillChoiceLists() override;
    void OnOK() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshPageStates() override;
    void RefreshFromCapabilities() override;
    void RefreshFromCapabilitiesIfAny(int modelType, int* out) override;
    // The copies are left to the printer: the page is listed, its copies box has an item that shows
    // it (column 19 not 0) and the sheet's copies flag is clear. Also asked by the sheet's store-all.
    BOOL IsCopiesBoxUnset() override;

    virtual void FillTrayList();
    virtual void FillPaperSizeList();
    // The custom size's bounds for the model type, its edits' limits and range labels.
    void SetCustomSizeBounds();
    virtual BOOL ValidateCopies();
    virtual BOOL ValidatePageRangeText();
    virtual BOOL ValidateCustomSize();
    virtual BOOL ValidateRecordPages();
    virtual BOOL ValidateRecordNumbers();
    virtual BOOL CheckPageRangeConflict();
    virtual BOOL CheckRecordSelectionConflict();
    virtual BOOL CheckRecordDivisionConflict();
    BOOL CheckPaperSizeConflict();

    // GR_DIRCT has no control: its position in the model's list is kept and written back, so a
    // value outside the list is stored as the list's first value.
    int DirectionFromIndex(int index) const;
    int DirectionIndexOf(int value) const;

    const CodeList& GetTrayCodes() const { return m_trayCodes; }
    const CodeList& GetPaperSizeCodes() const { return m_paperSizes; }
    const StockRow& GetStock() const { return m_stock; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClickedCopiesSpecified();
    void OnSelChangeTray();
    void OnSelChangePageRange();
    void OnSelChangeDivision();
    void OnClickedRecordSelection();
    void OnSelChangePaperSize();
    void OnSelChangeFit();
    void OnClickedStockEdit();
    DECLARE_MESSAGE_MAP()

private:
    // A page-list check of an edit with its item's name in the messages.
    BOOL CheckPageListEdit(CPrintOptPageEdit& edit, int controlId, int labelId);
    // A number edit in 1..999 when enabled; the accepted number goes to value.
    BOOL CheckNumberEdit(int controlId, UINT message, int& value);
    void FocusFailed(int controlId);
    void EnableCopiesControls();
    int CopiesItemFlag() const;

    CPrintOptionPropEdit m_copiesEdit;
    CTrayComboBox m_trayCombo;
    CPrintOptPageEdit m_pageListEdit;
    CPrintOptFloatEdit m_widthEdit;
    CPrintOptFloatEdit m_lengthEdit;
    CPrintOptionPropEdit m_recordPagesEdit;
    CPrintOptPageEdit m_recordNumbersEdit;
    int m_copiesValue = 1;
    int m_copiesChecked = 0;
    int m_recordPagesValue = 1;
    int m_directionIndex = 0;
    CodeList m_trayCodes;
    CodeList m_paperSizes;
    int m_previousDivision = -1;
    int m_previousSelection = 0;
    int m_previousRange = -1;
    int m_previousTray = -1;
    StockRow m_stock;
};
