/*
 * Binds the user name, account, comment and cover page options to this page's controls and gives
 * each text edit a byte limit. The name and account edits become editable only in sheet modes 0
 * and 1. Clicking the cover box refreshes the states of the controls.
 */
#include "pages/job/PropUserInfo2.h"

#include "resources/VarnexPages_UserInfo2.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;

namespace {

// Bytes of each text field without its terminator.
constexpr int kNameLimit = 31;
constexpr int kCommentLimit = 255;
constexpr int kCoverTextLimit = 512;

} // namespace

BEGIN_MESSAGE_MAP(CPropUserInfo2, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_USERINFO2_COVER, &CPropUserInfo2::OnClickedCover)
END_MESSAGE_MAP()

CPropUserInfo2::CPropUserInfo2() : CPrintOptionPropPage(IDD_PROP_USERINFO2) {
    BindOption(IDC_USERINFO2_NAME, "USR_NAME", OptionBindKind::Text);
    BindOption(IDC_USERINFO2_ACCOUNT, "USR_ACNT", OptionBindKind::Text);
    BindOption(IDC_USERINFO2_COMMENT, "USR_COMT", OptionBindKind::Text);
    BindOption(IDC_USERINFO2_COVER, "BS_PRINT", OptionBindKind::Check);
    BindOption(IDC_USERINFO2_COVER_TEXT, "BS_COMMENT", OptionBindKind::Text);
    ReadControlsBeforeRefresh();
    // Only the account edit refuses double-byte characters; the user name edit is a plain option
    // edit with no character test.
    m_editAccount.m_pfnCharTest = &RejectDoubleByteChar;
}

void CPropUserInfo2::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_USERINFO2_NAME, m_editUserName);
    DDX_Control(pDX, IDC_USERINFO2_ACCOUNT, m_editAccount);
    DDX_Control(pDX, IDC_USERINFO2_COMMENT, m_editComment);
    DDX_Control(pDX, IDC_USERINFO2_COVER_TEXT, m_editCoverText);
    CPrintOptionPropPage::DoDataExchange(pDX);
}

BOOL CPropUserInfo2::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    // If the record cannot be loaded into the controls, the dialog answers FALSE at once and the
    // mode styling and comment settings below are not applied.
    if (!InitControlsFromRecord())
        return FALSE;
    const int mode = SheetMode();
    // Only in modes 0 and 1 do the name and account get a sunken edge and become writable; in
    // other modes they stay as the resource defines them.
    if (mode == 0 || mode == 1) {
        for (CEdit* edit : {static_cast<CEdit*>(&m_editUserName), static_cast<CEdit*>(&m_editAccount)}) {
            edit->ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
            edit->SetReadOnly(FALSE);
        }
    }
    // The comment edit wraps by character and accepts no line feeds, so its text stays one
    // paragraph.
    m_editComment.SetCharacterWrap();
    m_editComment.m_bAllowLineFeed = 0;
    return TRUE;
}

void CPropUserInfo2::LoadControlsFromRecord() {
    // The limits are applied after the base load. Name and account share the 31-byte limit.
    CPrintOptionPropPage::LoadControlsFromRecord();
    LimitBoundEdit(m_editUserName, kNameLimit);
    LimitBoundEdit(m_editAccount, kNameLimit);
    LimitBoundEdit(m_editComment, kCommentLimit);
    LimitBoundEdit(m_editCoverText, kCoverTextLimit);
}

void CPropUserInfo2::OnClickedCover() {
    // Re-runs the control states so that controls which depend on the cover check follow it at
    // once.
    RefreshControlStates();
}
