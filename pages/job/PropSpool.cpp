/*
 * Binds the output-method controls to their options and adds two behaviours the generic page
 * lacks. The duplex combo is checked against both sides' paper whenever its selection changes and
 * again at validation. The store-only radio is cleared when another store radio is clicked while
 * store-only is disabled. m_nPrevDuplexIndex is the position RestoreDuplex returns to; it is set
 * on load and again at each duplex selection change.
 */
#include "pages/job/PropSpool.h"

#include "optionmodel/OptionValueText.h"
#include "pages/job/DuplexPaperCheck.h"
#include "optionvalues/ChoiceLists.h"
#include "resources/VarnexPages_Spool.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;

BEGIN_MESSAGE_MAP(CPropSpool, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_SPOOL_DONT_STORE, &CPropSpool::OnClickedStoreRadio)
ON_BN_CLICKED(IDC_SPOOL_STORE_AFTER_PRINT, &CPropSpool::OnClickedStoreRadio)
ON_BN_CLICKED(IDC_SPOOL_STORE_ONLY, &CPropSpool::OnClickedStoreOnlyRadio)
ON_CBN_SELCHANGE(IDC_SPOOL_DUPLEX, &CPropSpool::OnSelChangeDuplex)
END_MESSAGE_MAP()

CPropSpool::CPropSpool() : CPrintOptionPropPage(IDD_PROP_SPOOL) {
    BindOption(IDC_SPOOL_DONT_STORE, "SP_SPOPT", OptionBindKind::Radio, OutOfList::UnsetAsFirst);
    BindOption(IDC_SPOOL_STORE_RIPPED, "SP_SPRIP", OptionBindKind::Check);
    BindOption(IDC_SPOOL_RIP_AFTER_RECEIVE, "SP_RCVCS", OptionBindKind::Check);
    BindOption(IDC_SPOOL_ROTATE_180, "OUT_R180", OptionBindKind::Check);
    BindOption(IDC_SPOOL_MIRROR, "OUT_MIRRIMG", OptionBindKind::Check);
    // The entry's position is the OUT_BOTH value. The two entries of duplex with the same or the
    // opposite top are offered only to a record that asks for one of them when the page is first shown.
    BindOption(
        IDC_SPOOL_DUPLEX, "OUT_BOTH",
        [this](std::vector<int>& codes, CStringList& texts) {
            const int duplex = GetOptionInt(m_record, "OUT_BOTH", 0);
            // The codes are 0 to count-1 and match the entry positions; for example, five texts
            // give codes 0 to 4. The lambda reads m_record when it is called.
            BuildChoiceList_OUT_BOTH(&texts, duplex == 3 || duplex == 4 ? 1 : 0, 0);
            for (int code = 0; code < int(texts.GetCount()); ++code)
                codes.push_back(code);
        },
        OutOfList::Unselected);
    ReadControlsBeforeRefresh();
}

BOOL CPropSpool::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    return InitControlsFromRecord();
}

int CPropSpool::GetDuplexIndex() const {
    return BoundNumber(IDC_SPOOL_DUPLEX);
}

void CPropSpool::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    m_nPrevDuplexIndex = GetDuplexIndex();
}

BOOL CPropSpool::Validate() {
    return CheckDuplexPaperSides();
}

BOOL CPropSpool::CheckDuplexPaperSides() {
    // The front side is checked first, and the back side only when the front is accepted; both
    // must pass.
    return CheckDuplexPaperConflict(FALSE) && CheckDuplexPaperConflict(TRUE) ? TRUE : FALSE;
}

void CPropSpool::RestoreDuplex() {
    SetPendingFocusId(IDC_SPOOL_DUPLEX);
    // The previous position is written into the binding, and UpdateData(FALSE) shows it in the
    // combo.
    SetBoundNumber(IDC_SPOOL_DUPLEX, m_nPrevDuplexIndex);
    UpdateData(FALSE);
}

BOOL CPropSpool::CheckDuplexPaperConflict(BOOL backSide) {
    return duplexpaper::ConfirmSide(*this, backSide, [this] { RestoreDuplex(); });
}

void CPropSpool::EnableSpoolOptionRadios(BOOL enable) {
    for (int id : {IDC_SPOOL_DONT_STORE, IDC_SPOOL_STORE_AFTER_PRINT, IDC_SPOOL_STORE_ONLY})
        if (CWnd* radio = GetDlgItem(id))
            radio->EnableWindow(enable);
    if (HasForceWriteBoxes())
        if (CWnd* box = GetDlgItem(IDC_SPOOL_OPTION_GROUP + 200))
            box->ShowWindow(enable ? SW_SHOW : SW_HIDE);
}

void CPropSpool::OnClickedStoreRadio() {
    HWND storeOnly = ::GetDlgItem(m_hWnd, IDC_SPOOL_STORE_ONLY);
    // A store-only radio that has become disabled is unchecked, so it cannot stay selected beside
    // the radio just clicked.
    if (storeOnly && !::IsWindowEnabled(storeOnly))
        ::SendMessage(storeOnly, BM_SETCHECK, BST_UNCHECKED, 0);
    RefreshControlStates();
}

void CPropSpool::OnClickedStoreOnlyRadio() {
    RefreshControlStates();
}

void CPropSpool::OnSelChangeDuplex() {
    m_nPrevDuplexIndex = GetDuplexIndex();
    // The back side is checked only once the front is accepted; the answer is not used.
    if (CheckDuplexPaperConflict(FALSE))
        CheckDuplexPaperConflict(TRUE);
}
