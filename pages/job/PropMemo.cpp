#include "pages/job/PropMemo.h"

#include "helpers/ChoiceListHelpers.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ValueDomains.h"
#include "resources/VarnexPages_Memo.h"

#include <cstdlib>

using namespace varnex;

namespace {

// Characters of the comment field without its terminator.
constexpr int kCommentLimit = 64;
// The memo kind that prints the comment text.
constexpr int kCommentMemo = 3;

void FillCombo(CWnd* box, const CStringList& texts) {
    auto* combo = static_cast<CComboBox*>(box);
    if (!combo)
        return;
    combo->ResetContent();
    for (POSITION pos = texts.GetHeadPosition(); pos != nullptr;)
        combo->AddString(texts.GetNext(pos));
}

} // namespace

BEGIN_MESSAGE_MAP(CPropMemo, CPrintOptionPropPage)
ON_CBN_SELCHANGE(IDC_MEMO_KIND, &CPropMemo::OnChangeMemoChoice)
ON_BN_CLICKED(IDC_MEMO_PRINT, &CPropMemo::OnChangeMemoChoice)
END_MESSAGE_MAP()

CPropMemo::CPropMemo() : CPrintOptionPropPage(IDD_PROP_MEMO) {
    BindOption(IDC_MEMO_PRINT, "SP_MEMO", OptionBindKind::Check);
    BindOption(IDC_MEMO_COMMENT, "MEMO_CMT", OptionBindKind::Text);
    BindOption(IDC_MEMO_OVERWRITE, "MEMO_OVR", OptionBindKind::Check);
}

void CPropMemo::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_MEMO_COMMENT, m_editComment);
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_MEMO_KIND, m_nMemoKindIndex);
    DDX_CBIndex(pDX, IDC_MEMO_COLOUR, m_nTextColourIndex);
}

BOOL CPropMemo::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    FillMemoKindCombo();
    FillTextColourCombo();
    LoadControlsFromRecord();
    if (!UpdateData(FALSE))
        return FALSE;
    RefreshControlStates();
    return TRUE;
}

void CPropMemo::FillMemoKindCombo() {
    m_memoKinds.clear();
    BuildAllowedValues_SP_MEMOT(m_memoKinds, GetCurrentModelType());
    CStringList texts;
    BuildChoiceList_SP_MEMOT(&texts, GetCurrentModelType());
    FillCombo(GetDlgItem(IDC_MEMO_KIND), texts);
}

void CPropMemo::FillTextColourCombo() {
    m_textColours.clear();
    BuildAllowedValues_MEMO_CLR(m_textColours, GetCurrentModelType());
    CStringList texts;
    BuildChoiceList_MEMO_CLR(&texts, GetCurrentModelType());
    FillCombo(GetDlgItem(IDC_MEMO_COLOUR), texts);
}

void CPropMemo::LoadMemoComment() {
    OptionBinding* comment = FindBinding(IDC_MEMO_COMMENT);
    if (!comment || !m_editComment.m_hWnd)
        return;
    m_editComment.SetLimitText(kCommentLimit);
    m_editComment.ClipToLimit(comment->text);
}

int CPropMemo::MemoKindValueFromIndex(int index) const {
    return ValueFromIndex(m_memoKinds, index);
}

int CPropMemo::MemoKindIndexFromValue(int value) const {
    return IndexFromValue(m_memoKinds, value);
}

int CPropMemo::TextColourValueFromIndex(int index) const {
    return ValueFromIndex(m_textColours, index);
}

int CPropMemo::TextColourIndexFromValue(int value) const {
    return IndexFromValue(m_textColours, value);
}

void CPropMemo::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    if (!m_record)
        return;
    m_nMemoKindIndex = MemoKindIndexFromValue(atoi(GetJobOptionValueText(m_record, "SP_MEMOT")));
    m_nTextColourIndex = TextColourIndexFromValue(atoi(GetJobOptionValueText(m_record, "MEMO_CLR")));
    LoadMemoComment();
}

void CPropMemo::StoreControlsToRecord(ddb::CPrintOption* record) {
    CPrintOptionPropPage::StoreControlsToRecord(record);
    if (!record)
        return;
    CString text;
    text.Format("%d", MemoKindValueFromIndex(m_nMemoKindIndex));
    SetOptionValueText(record, text, "SP_MEMOT", 1);
    text.Format("%d", TextColourValueFromIndex(m_nTextColourIndex));
    SetOptionValueText(record, text, "MEMO_CLR", 1);
}

BOOL CPropMemo::Validate() {
    return CheckMemoComment();
}

BOOL CPropMemo::CheckMemoComment() {
    if (!UpdateData(TRUE))
        return FALSE;
    if (!IsControlEnabled(IDC_MEMO_COMMENT) || !FindBinding(IDC_MEMO_COMMENT)->text.IsEmpty())
        return TRUE;
    if (MemoKindValueFromIndex(m_nMemoKindIndex) != kCommentMemo)
        return TRUE;
    CString message;
    message.LoadString(IDS_MEMO_COMMENT_EMPTY);
    ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    SetPendingFocusId(IDC_MEMO_COMMENT);
    m_editComment.SetFocus();
    return FALSE;
}

void CPropMemo::RefreshControlStates() {
    if (m_hWnd && !UpdateData(TRUE))
        return;
    CPrintOptionPropPage::RefreshControlStates();
}

void CPropMemo::OnChangeMemoChoice() {
    RefreshControlStates();
}
