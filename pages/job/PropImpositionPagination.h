#pragma once
// The imposition pagination page: whether page numbers are printed on the imposed sheets, and which
// page-number settings file of the print server lays them out.

#include "sheet/PrintOptionPropPage.h"

#include <vector>

class CPropImpositionPagination : public CPrintOptionPropPage {
public:
    CPropImpositionPagination();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void FillChoiceLists() override;
    void RefreshControlStates() override;
    void RefreshFromCapabilities() override;

    // The settings-file position shown (the value itself); -1 when no entry is selected.
    int GetSelectedFile() const;

protected:
    virtual void FillPageNumberTemplateCombo();

    void DoDataExchange(CDataExchange* pDX) override;
    void OnClickedPageNumbers();
    DECLARE_MESSAGE_MAP()

private:
    // The availability of the page's items once more, judged on what the controls show now.
    void EnableItemsByShownValues();

    CComboBox m_fileCombo;
    // The OUT_IMPGS values of the entries: an entry's position is its value.
    std::vector<int> m_fileCodes;
};
