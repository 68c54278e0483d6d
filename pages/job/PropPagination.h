#pragma once
// The page numbering page: whether a number is printed on each output sheet, which page-number
// settings file of the print server lays it out, an own start number in place of the file's, and
// whether all sheets or only the listed ones get a number.

#include "controls/NumberEdits.h"
#include "controls/OptionEdits.h"
#include "sheet/PrintOptionPropPage.h"

class CPropPagination : public CPrintOptionPropPage {
public:
    CPropPagination();

    BOOL OnInitDialog() override;
    // The bound values; a start number outside 1..999999999 loads as 1.
    void LoadControlsFromRecord() override;
    // The start number first: the sheet list is checked only when the start number passes.
    BOOL Validate() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    // FALSE (with the message shown and the focus on the edit) keeps the user on the page.
    virtual BOOL CheckSheetList();
    virtual BOOL CheckStartNumber();

    // The start number that is stored: the loaded one, or the one the last check accepted.
    long GetStartNumber() const { return m_startNumber; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangeChoice();
    DECLARE_MESSAGE_MAP()

private:
    CPrintOptPageEdit m_editSheets;
    CPrintOptionPropEdit m_editStart;
    long m_startNumber = 1;
};
