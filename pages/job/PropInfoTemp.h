#pragma once
// The information page of a template: the name of the template that the sheet edits (read-only)
// and its comment, which the user edits here.

#include "controls/OptionEdits.h"
#include "sheet/PrintOptionPropPage.h"

class CPropInfoTemp : public CPrintOptionPropPage {
public:
    CPropInfoTemp();

    BOOL OnInitDialog() override;
    void LoadControlsFromRecord() override;
    // Only the page's own record carries the comment into the sheet's template.
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void StoreControlsToOwnRecord() { StoreControlsToRecord(m_record); }

    CPrintOptionPropEdit m_editName;
    CPrintOptionPropEdit m_editComment;
    CString m_strName;
    CString m_strComment;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
