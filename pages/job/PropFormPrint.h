#pragma once
// The form print page: merge printing with a form kept on the print server. The job is either
// printed over a registered form (chosen from the sheet's form names, opened with the form's
// password, optionally erasing the form's background) or registered as a new form under a number
// and a name. The form password reaches the record only scrambled.

#include "controls/OptionEdits.h"
#include "sheet/PrintOptionPropPage.h"

class CPropFormPrint : public CPrintOptionPropPage {
public:
    CPropFormPrint();

    BOOL OnInitDialog() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshPageStates() override;
    void RefreshFromCapabilities() override;
    void FillChoiceLists() override;

    virtual void LoadMergeMode();
    virtual void FillFormNames();
    virtual void LoadFormPassword();
    virtual void LoadFormNumber();
    virtual void EnableFormUseControls(BOOL enable);
    virtual void EnableFormRegisterControls(BOOL enable);
    // Each answers TRUE when accepted; a refusal shows its message and focuses the control.
    virtual BOOL CheckFormName();
    virtual BOOL CheckFormPassword();
    virtual BOOL CheckFormNumber();
    // Registration is locked in bulk editing and for a job that forbids it.
    virtual BOOL IsRegistrationLocked() const;

    // The merge choice as the radio buttons hold it (-1: none).
    int GetMergeChoice() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnMergeChoiceClicked();
    void OnRegisterFormClicked();
    DECLARE_MESSAGE_MAP()

private:
    BOOL Refuse(int controlId, const CString& message);
    void EnableControls(std::initializer_list<int> ids, BOOL enable);

    CComboBox m_comboForms;
    CCharacterEdit m_editPassword;
    CPrintOptionPropEdit m_editNumber;
    CPrintOptionPropEdit m_editName;
    CSpinButtonCtrl m_spinNumber;
    int m_nFormIndex = 0;
    CString m_strPassword;
    int m_nFormNumber = 0;
    CString m_strFormNumber;
};
