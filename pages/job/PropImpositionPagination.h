#pragma once
// The imposition pagination page: whether page numbers are printed on the imposed sheets, and which
// page-number settings file of the print server lays them out.

#include "sheet/PrintOptionPropPage.h"

class CPropImpositionPagination : public CPrintOptionPropPage {
public:
    CPropImpositionPagination();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void RefreshPageStates() override;

    // The settings-file position shown (the value itself); -1 when no entry is selected.
    int GetSelectedFile() const;

protected:
    void OnClickedPageNumbers();
    DECLARE_MESSAGE_MAP()

private:
    // The availability of the page's items once more, judged on what the controls show now.
    void EnableItemsByShownValues();
};
