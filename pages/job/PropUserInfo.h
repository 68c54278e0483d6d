#pragma once
// The user information page (other settings: security): security print with its password, mail
// notification at the end of the job, and authentication with the user id (the login name or a typed
// id), its password and the account id. The two passwords reach the record only scrambled or
// enciphered; the plain texts live in the page's edits.

#include "controls/OptionEdits.h"
#include "sheet/PrintOptionPropPage.h"

class CPropUserInfo : public CPrintOptionPropPage {
public:
    CPropUserInfo();

    BOOL OnInitDialog() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;

    virtual void LoadMailAddress();
    virtual void LoadSecurityPassword();
    virtual void LoadUserId();
    virtual void LoadAuthPassword();
    virtual void LoadAccountId();
    // Each answers TRUE when its input is accepted; a refusal shows its message and focuses the edit.
    virtual BOOL ValidateSecurityPassword();
    virtual BOOL ValidateMailAddress();
    virtual BOOL IsMailAddressListValid(BOOL report, const CString& text);
    virtual BOOL ValidateUserId();
    virtual BOOL IsTextNonEmpty(BOOL report, const CString& text);
    virtual BOOL ValidateAuthPassword();

    // The login name of the user, as the user id edit shows it for source 0; empty when unknown.
    virtual CString GetLoginName() const;
    int GetUserIdSourceIndex() const;
    const CString& GetTypedUserId() const { return m_strTypedUserId; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClickedCheck();
    void OnAuthManagementClicked();
    void OnUserIdSourceChanged();
    DECLARE_MESSAGE_MAP()

private:
    BOOL Refuse(int controlId, const CString& message);
    void ShowUserId(const CString& text);
    void LimitAndClip(CPrintOptionPropEdit& edit, CString& text, int limit);

    CCharacterEdit m_editPassword;
    CCharacterEdit m_editMailAddress;
    CCharacterEdit m_editUserId;
    CCharacterEdit m_editAuthPassword;
    CCharacterEdit m_editAccountId;
    CString m_strPassword;
    CString m_strAuthPassword;
    CString m_strTypedUserId;
    BOOL m_sourceLoaded = FALSE;
};
