#pragma once
// The memo page: whether a memo is printed on the job's output, which memo (colour patch, option
// memo, comment or a custom memo), the comment text, the text colour and whether it goes over the
// page content.

#include "controls/OptionEdits.h"
#include "sheet/PrintOptionPropPage.h"

class CPropMemo : public CPrintOptionPropPage {
public:
    CPropMemo();

    BOOL OnInitDialog() override;
    // The bound values, the comment cut to its field.
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    // A comment memo needs its text; FALSE (with the message shown) keeps the user on the page.
    virtual BOOL CheckMemoComment();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangeMemoChoice();
    DECLARE_MESSAGE_MAP()

private:
    CPrintOptionPropEdit m_editComment;
};
