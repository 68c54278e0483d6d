#include "pages/job/PropSpool.h"

#include "optionmodel/OptionStream.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/ConflictCheck.h"
#include "optionvalues/ChoiceLists.h"
#include "resources/VarnexPages_Spool.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cstdlib>

using namespace varnex;

namespace {

int RecordNumber(const ddb::CPrintOption* record, LPCTSTR key) {
    return record ? atoi(GetJobOptionValueText(record, key)) : 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CPropSpool, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_SPOOL_DONT_STORE, &CPropSpool::OnClickedStoreRadio)
ON_BN_CLICKED(IDC_SPOOL_STORE_AFTER_PRINT, &CPropSpool::OnClickedStoreRadio)
ON_BN_CLICKED(IDC_SPOOL_STORE_ONLY, &CPropSpool::OnClickedStoreOnlyRadio)
ON_CBN_SELCHANGE(IDC_SPOOL_DUPLEX, &CPropSpool::OnSelChangeDuplex)
END_MESSAGE_MAP()

CPropSpool::CPropSpool() : CPrintOptionPropPage(IDD_PROP_SPOOL) {
    BindOption(IDC_SPOOL_STORE_RIPPED, "SP_SPRIP", OptionBindKind::Check);
    BindOption(IDC_SPOOL_RIP_AFTER_RECEIVE, "SP_RCVCS", OptionBindKind::Check);
    BindOption(IDC_SPOOL_ROTATE_180, "OUT_R180", OptionBindKind::Check);
    BindOption(IDC_SPOOL_MIRROR, "OUT_MIRRIMG", OptionBindKind::Check);
}

void CPropSpool::DoDataExchange(CDataExchange* pDX) {
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_SPOOL_DONT_STORE, m_nSpoolOption);
    DDX_CBIndex(pDX, IDC_SPOOL_DUPLEX, m_nDuplexIndex);
}

BOOL CPropSpool::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    FillDuplexList();
    LoadControlsFromRecord();
    return UpdateData(FALSE);
}

void CPropSpool::FillDuplexList() {
    const int duplex = RecordNumber(m_record, "OUT_BOTH");
    CStringList texts;
    BuildChoiceList_OUT_BOTH(&texts, duplex == 3 || duplex == 4 ? 1 : 0, 0);
    CComboBox* box = static_cast<CComboBox*>(GetDlgItem(IDC_SPOOL_DUPLEX));
    if (!box)
        return;
    box->ResetContent();
    for (POSITION pos = texts.GetHeadPosition(); pos != nullptr;)
        box->AddString(texts.GetNext(pos));
}

void CPropSpool::LoadSpoolOption() {
    m_nSpoolOption = RecordNumber(m_record, "SP_SPOPT");
    if (m_nSpoolOption == -1)
        m_nSpoolOption = 0;
}

void CPropSpool::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    if (!m_record)
        return;
    LoadSpoolOption();
    m_nDuplexIndex = m_nPrevDuplexIndex = RecordNumber(m_record, "OUT_BOTH");
}

void CPropSpool::StoreControlsToRecord(ddb::CPrintOption* record) {
    CPrintOptionPropPage::StoreControlsToRecord(record);
    if (!record)
        return;
    CString text;
    text.Format("%d", m_nSpoolOption);
    SetOptionValueText(record, text, "SP_SPOPT", 1);
    text.Format("%d", m_nDuplexIndex);
    SetOptionValueText(record, text, "OUT_BOTH", 1);
}

void CPropSpool::RefreshControlStates() {
    if (m_hWnd && !UpdateData(TRUE))
        return;
    CPrintOptionPropPage::RefreshControlStates();
}

BOOL CPropSpool::Validate() {
    return CheckDuplexPaperSides();
}

BOOL CPropSpool::CheckDuplexPaperSides() {
    return CheckDuplexPaperConflict(FALSE) && CheckDuplexPaperConflict(TRUE) ? TRUE : FALSE;
}

void CPropSpool::RestoreDuplex() {
    SetPendingFocusId(IDC_SPOOL_DUPLEX);
    m_nDuplexIndex = m_nPrevDuplexIndex;
    UpdateData(FALSE);
}

BOOL CPropSpool::CheckDuplexPaperConflict(BOOL backSide) {
    if (!UpdateData(TRUE))
        return FALSE;
    CPrintOptionPropSheet* sheet = g_pPrintOptionSheet;
    if (!m_record || !sheet)
        return TRUE;
    const char* paperKey = backSide ? "PG_PTYPEB" : "PG_PTYPE";
    const char* weightKey = backSide ? "PG_MTWTB" : "PG_MTWT";
    ddb::CPrintOption shown;
    StoreIntoRecordCopy(&shown);
    const ddb::CPrintOptionTemplate& defaults = sheet->GetDefaultTemplate();
    const int modelType = GetCurrentModelType();
    const int mode = sheet->GetSheetMode();

    switch (CheckOptionConflict(&shown, &defaults, "OUT_BOTH", paperKey, modelType, mode, TRUE)) {
    case optionrules::kConflictAccepted: {
        CopyOptionValue(m_record, &shown, paperKey);
        ddb::CPrintOption fromDefaults;
        static_cast<ddb::CPrintOptionBase&>(fromDefaults) = defaults;
        CopyOptionValue(m_record, &fromDefaults, weightKey);
        break;
    }
    case optionrules::kConflictRefused:
        RestoreDuplex();
        return FALSE;
    default:
        break;
    }
    switch (CheckOptionConflict(&shown, &defaults, "OUT_BOTH", weightKey, modelType, mode, TRUE)) {
    case optionrules::kConflictAccepted:
        CopyOptionValue(m_record, &shown, weightKey);
        return TRUE;
    case optionrules::kConflictRefused:
        RestoreDuplex();
        return FALSE;
    default:
        return TRUE;
    }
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
    if (storeOnly && !::IsWindowEnabled(storeOnly))
        ::SendMessage(storeOnly, BM_SETCHECK, BST_UNCHECKED, 0);
    RefreshControlStates();
}

void CPropSpool::OnClickedStoreOnlyRadio() {
    RefreshControlStates();
}

void CPropSpool::OnSelChangeDuplex() {
    m_nPrevDuplexIndex = m_nDuplexIndex;
    if (CheckDuplexPaperConflict(FALSE))
        CheckDuplexPaperConflict(TRUE);
}
