#pragma once
// The graphics page: the print direction of an image job and the title printed with the image
// (none, the file name, or a typed text).

#include "controls/OptionEdits.h"
#include "sheet/PrintOptionPropPage.h"

class CPropGraphics : public CPrintOptionPropPage {
public:
    CPropGraphics();

    BOOL OnInitDialog() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshControlStates() override;

    // The title kind shown by the radio buttons: 0 none, 1 file name, 2 typed text; -1 none ticked.
    int GetTitleKind() const { return m_nTitleKind; }

    // Between a position of the direction list and a GR_DIRCT code: a position outside the list
    // gives the first code (automatic), a code not in the list the first position.
    int DirectionIndexFromValue(int value) const;
    int DirectionValueFromIndex(int index) const;

protected:
    virtual void LoadTitleMode();
    virtual void LoadTitleText();
    virtual void FillDirectionCombo();
    virtual BOOL CheckTitleText();

    void DoDataExchange(CDataExchange* pDX) override;
    void OnTitleKindClicked();
    DECLARE_MESSAGE_MAP()

private:
    CButton m_radioNone;
    CButton m_radioFileName;
    CButton m_radioText;
    CPrintOptionPropEdit m_titleEdit;
    int m_nTitleKind = 0;
    CComboBox m_directionCombo;
    int m_nDirectionIndex = 0;
};
