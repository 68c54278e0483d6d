#pragma once
// The memo page: whether a memo is printed on the job's output, which memo (colour patch, option
// memo, comment or a custom memo), the comment text, the text colour and whether it goes over the
// page content.

#include "controls/OptionEdits.h"
#include "sheet/PrintOptionPropPage.h"

#include <vector>

class CPropMemo : public CPrintOptionPropPage {
public:
    CPropMemo();

    BOOL OnInitDialog() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshControlStates() override;

    virtual void FillMemoKindCombo();
    virtual void FillTextColourCombo();
    virtual void LoadMemoComment();
    // A comment memo needs its text; FALSE (with the message shown) keeps the user on the page.
    virtual BOOL CheckMemoComment();
    // Between list positions and values: a position outside the list gives the first value, a value
    // not in the list the first position.
    virtual int TextColourValueFromIndex(int index) const;
    virtual int TextColourIndexFromValue(int value) const;
    virtual int MemoKindValueFromIndex(int index) const;
    virtual int MemoKindIndexFromValue(int value) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangeMemoChoice();
    DECLARE_MESSAGE_MAP()

private:
    CPrintOptionPropEdit m_editComment;
    int m_nMemoKindIndex = -1;
    int m_nTextColourIndex = -1;
    std::vector<int> m_memoKinds;
    std::vector<int> m_textColours;
};
