#pragma once
// The user-information page: the job's user name and account, a comment, and the cover page with
// its output text. The user name and account are editable only where the sheet lets the user name
// the job's owner (modes 0 and 1).

#include "controls/OptionEdits.h"
#include "sheet/PrintOptionPropPage.h"

class CPropUserInfo2 : public CPrintOptionPropPage {
public:
    CPropUserInfo2();

    BOOL OnInitDialog() override;
    // The bound texts, each cut to its field.
    void LoadControlsFromRecord() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClickedCover();
    DECLARE_MESSAGE_MAP()

private:
    CPrintOptionPropEdit m_editUserName;
    CCharacterEdit m_editAccount;
    CPrintOptionPropEdit m_editComment;
    CPrintOptionPropEdit m_editCoverText;
};
