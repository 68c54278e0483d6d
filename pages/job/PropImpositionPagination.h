#pragma once
// The imposition pagination page: whether page numbers are printed on the imposed sheets, and which
// page-number settings file of the print server lays them out.

#include "sheet/PrintOptionPropPage.h"

class CPropImpositionPagination : public CPrintOptionPropPage {
public:
    CPropImpositionPagination();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshControlStates() override;
    void RefreshFromCapabilities() override;

    // The settings-file position shown (the value itself); -1 when no entry is selected.
    int GetSelectedFile() const { return m_nSelectedFile; }

protected:
    virtual void FillPageNumberTemplateCombo();
    virtual void LoadPageNumberCheck();

    void DoDataExchange(CDataExchange* pDX) override;
    void OnClickedPageNumbers();
    DECLARE_MESSAGE_MAP()

private:
    // The availability of the page's items once more, judged on what the controls show now.
    void EnableItemsByShownValues();

    CComboBox m_fileCombo;
    int m_nSelectedFile = -1;
};
