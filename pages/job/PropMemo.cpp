/*
 * Binds the memo page's five controls to record options and adds one rule that ties two fields
 * together. The constructor registers a check box, two list bindings and a text binding.
 * OnInitDialog runs the base init and then loads the controls from the record. Each load caps the
 * comment edit at kCommentLimit characters. Changing the memo kind or the print box only re-runs
 * RefreshControlStates. Validate keeps the user on the page when the comment memo is chosen and
 * its enabled comment field is empty.
 */
#include "pages/job/PropMemo.h"

#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "resources/VarnexPages_Memo.h"

using namespace varnex;

namespace {

// Characters of the comment field without its terminator.
constexpr int kCommentLimit = 64;
// The memo kind that prints the comment text.
constexpr int kCommentMemo = 3;

} // namespace

BEGIN_MESSAGE_MAP(CPropMemo, CPrintOptionPropPage)
ON_CBN_SELCHANGE(IDC_MEMO_KIND, &CPropMemo::OnChangeMemoChoice)
ON_BN_CLICKED(IDC_MEMO_PRINT, &CPropMemo::OnChangeMemoChoice)
END_MESSAGE_MAP()

CPropMemo::CPropMemo() : CPrintOptionPropPage(IDD_PROP_MEMO) {
    BindOption(IDC_MEMO_PRINT, "SP_MEMO", OptionBindKind::Check);
    BindOption(IDC_MEMO_KIND, "SP_MEMOT", AllowedValuesSource(BuildAllowedValues_SP_MEMOT, GetValueLabel_SP_MEMOT),
               OutOfList::First);
    BindOption(IDC_MEMO_COMMENT, "MEMO_CMT", OptionBindKind::Text);
    BindOption(IDC_MEMO_OVERWRITE, "MEMO_OVR", OptionBindKind::Check);
    BindOption(IDC_MEMO_COLOUR, "MEMO_CLR", AllowedValuesSource(BuildAllowedValues_MEMO_CLR, GetValueLabel_MEMO_CLR),
               OutOfList::First);
    ReadControlsBeforeRefresh();
}

void CPropMemo::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_MEMO_COMMENT, m_editComment);
    CPrintOptionPropPage::DoDataExchange(pDX);
}

BOOL CPropMemo::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    return InitControlsFromRecord();
}

void CPropMemo::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    // Applied after the base load, so every reload of the record caps the comment edit again.
    LimitBoundEdit(m_editComment, kCommentLimit);
}

BOOL CPropMemo::Validate() {
    return CheckMemoComment();
}

BOOL CPropMemo::CheckMemoComment() {
    if (!UpdateData(TRUE))
        return FALSE;
    // A disabled comment field, or one that already has text, passes at once; only an enabled,
    // empty field goes on to the kind test.
    if (!IsControlEnabled(IDC_MEMO_COMMENT) || !BoundText(IDC_MEMO_COMMENT).IsEmpty())
        return TRUE;
    const OptionBinding* kind = FindBinding(IDC_MEMO_KIND);
    // The list binding holds a row index in number, and ValueOfIndex turns it into the memo code,
    // so the test compares against code kCommentMemo whichever row that code sits on.
    if (kind->ValueOfIndex(kind->number) != kCommentMemo)
        return TRUE;
    CString message;
    message.LoadString(IDS_MEMO_COMMENT_EMPTY);
    ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    // Marks the comment control as the one to focus, then focuses it now, so the user lands on the
    // field that needs text.
    SetPendingFocusId(IDC_MEMO_COMMENT);
    m_editComment.SetFocus();
    return FALSE;
}

void CPropMemo::OnChangeMemoChoice() {
    RefreshControlStates();
}
