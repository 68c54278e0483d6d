#pragma once
// The build-job page: whether the first page of the job goes on a paper of its own (a new sheet),
// and whether the job prints on the back of that paper. The new sheet is checked against the
// layout kind when it is ticked and when the page is left.

#include "sheet/PrintOptionPropPage.h"

class CPropBuildJob : public CPrintOptionPropPage {
public:
    CPropBuildJob();

    BOOL OnInitDialog() override;
    BOOL Validate() override;

    // The check box's option against the layout kind's; see specialpages::CheckLayoutConflict.
    virtual BOOL CheckLayoutConflict(int checkBoxId, LPCTSTR key, int previous);

protected:
    void OnNewSheetClicked();
    DECLARE_MESSAGE_MAP()

private:
    int NewSheetState() const;
};
