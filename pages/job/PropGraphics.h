#pragma once
// The graphics page: the print direction of an image job and the title printed with the image
// (none, the file name, or a typed text).

#include "controls/OptionEdits.h"
#include "sheet/PrintOptionPropPage.h"

class CPropGraphics : public CPrintOptionPropPage {
public:
    CPropGraphics();

    BOOL OnInitDialog() override;
    // The bound values, the title cut to its field.
    void LoadControlsFromRecord() override;
    BOOL Validate() override;

    // The title kind shown by the radio buttons: 0 none, 1 file name, 2 typed text; -1 none ticked.
    int GetTitleKind() const;

protected:
    virtual BOOL CheckTitleText();

    void DoDataExchange(CDataExchange* pDX) override;
    void OnTitleKindClicked();
    DECLARE_MESSAGE_MAP()

private:
    CPrintOptionPropEdit m_titleEdit;
};
