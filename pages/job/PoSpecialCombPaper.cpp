/*
 * Edits one slip-sheet record in a modal dialog. The combos hold indexes, and m_positionCodes and
 * m_trayCodes map those indexes to the record's codes. The code lists must therefore be built
 * before LoadFromRecord turns the record's codes into indexes. Every handler first pulls the
 * controls into the members with UpdateData(TRUE). OnOK stores to the record only after both
 * number checks pass.
 */
#include "pages/job/PoSpecialCombPaper.h"

#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ValueDomains.h"
#include "pages/job/SpecialPageDialogs.h"
#include "platform/ui/ddx.h"
#include "resources/VarnexPages_Special.h"
#include "sheet/PrintOptionPropPage.h"

using namespace varnex;

namespace {

// The largest values allowed; they match the 7- and 4-digit limits set on the edits.
constexpr long kLargestPage = 9999999;
constexpr long kLargestCount = 9999;

// Pairs of a control id and its help id, ending with a zero pair.
const DWORD kHelpPairs[] = {
    IDC_SLIP_POSITION_LABEL,
    11066,
    IDC_SLIP_POSITION,
    11066,
    IDC_SLIP_PAGE_LABEL,
    11067,
    IDC_SLIP_PAGE,
    11067,
    IDC_SLIP_COUNT_LABEL,
    11068,
    IDC_SLIP_COUNT,
    11068,
    IDC_SLIP_TRAY_LABEL,
    11069,
    IDC_SLIP_TRAY,
    11069,
    IDC_SLIP_STOCK,
    11070,
    IDC_SLIP_STOCK_NAME,
    11070,
    IDOK,
    11071,
    IDCANCEL,
    11072,
    0,
    0,
};

} // namespace

BEGIN_MESSAGE_MAP(CPoSpecialCombPaper, CDialog)
ON_BN_CLICKED(IDC_SLIP_STOCK, &CPoSpecialCombPaper::OnStockButton)
ON_CBN_SELCHANGE(IDC_SLIP_TRAY, &CPoSpecialCombPaper::OnTrayChanged)
ON_CBN_SELCHANGE(IDC_SLIP_POSITION, &CPoSpecialCombPaper::OnPositionChanged)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CPoSpecialCombPaper::CPoSpecialCombPaper() : CDialog(IDD_SLIP_SHEET) {
    RegisterSpecialPageResources();
}

void CPoSpecialCombPaper::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SLIP_POSITION, m_positionCombo);
    DDX_CBIndex(pDX, IDC_SLIP_POSITION, m_positionIndex);
    DDX_Control(pDX, IDC_SLIP_TRAY, m_trayCombo);
    DDX_CBIndex(pDX, IDC_SLIP_TRAY, m_trayIndex);
    DDX_Text(pDX, IDC_SLIP_STOCK_NAME, m_stockName);
    DDX_Control(pDX, IDC_SLIP_PAGE, m_pageEdit);
    DDX_Text(pDX, IDC_SLIP_PAGE, m_pageText);
    DDX_Control(pDX, IDC_SLIP_COUNT, m_countEdit);
    DDX_Text(pDX, IDC_SLIP_COUNT, m_countText);
}

BOOL CPoSpecialCombPaper::OnInitDialog() {
    CDialog::OnInitDialog();
    m_pageEdit.LimitText(7);
    m_countEdit.LimitText(4);
    FillPositionCombo();
    FillTrayCombo();
    // Runs after both combos are filled, because it looks up the record's codes in their code
    // lists. Its member values reach the controls only through the UpdateData(FALSE) that follows.
    LoadFromRecord();
    if (!UpdateData(FALSE))
        return FALSE;
    UpdateStockControls();
    UpdatePageControl();
    // Hiding happens after the enable pass, so the stock button and name stay out of view whatever
    // tray is chosen.
    specialpages::HideControls(*this, {IDC_SLIP_STOCK, IDC_SLIP_STOCK_NAME});
    return TRUE;
}

void CPoSpecialCombPaper::FillPositionCombo() {
    // With no page set, the position choices are built for model type 0.
    const int modelType = m_page ? m_page->GetCurrentModelType() : 0;
    m_positionCodes.clear();
    BuildAllowedValues_InsertPosition(m_positionCodes, modelType);
    CStringList texts;
    BuildChoiceList_InsertPosition(&texts, modelType);
    specialpages::FillComboBox(m_positionCombo, texts);
}

void CPoSpecialCombPaper::FillTrayCombo() {
    specialpages::FillTrayBox(m_trayCombo, m_trayCodes, true);
}

void CPoSpecialCombPaper::LoadFromRecord() {
    if (!m_record)
        return;
    m_positionIndex = specialpages::IndexOf(m_positionCodes, m_record->insertionPosition);
    m_trayIndex = specialpages::IndexOf(m_trayCodes, m_record->tray);
    m_pageText.Format("%d", m_record->page);
    m_countText.Format("%d", m_record->sheetCount);
    ddb::LoadSpecialPageStock(m_record->stock, m_stock);
    // Without a page, m_stockName stays empty.
    if (m_page)
        m_page->GetStockLabel(m_stockName, m_stock);
}

int CPoSpecialCombPaper::SelectedPosition() const {
    return specialpages::CodeAt(m_positionCodes, m_positionIndex);
}

int CPoSpecialCombPaper::SelectedTray() const {
    return specialpages::CodeAt(m_trayCodes, m_trayIndex);
}

void CPoSpecialCombPaper::UpdateStockControls() {
    if (!UpdateData(TRUE))
        return;
    // Only tray code 25, the stock tray, enables the stock button and name.
    const BOOL stock = SelectedTray() == 25 ? TRUE : FALSE;
    specialpages::EnableControls(*this, {IDC_SLIP_STOCK, IDC_SLIP_STOCK_NAME}, stock);
}

void CPoSpecialCombPaper::UpdatePageControl() {
    if (!UpdateData(TRUE))
        return;
    m_pageEdit.EnableWindow(SelectedPosition() != ddb::kSlipAtStart ? TRUE : FALSE);
}

void CPoSpecialCombPaper::OnStockButton() {
    if (!UpdateData(TRUE))
        return;
    // Writes the current name into m_stock before the page's chooser sees it; the chooser's result
    // goes back to the controls.
    specialpages::SetStockName(m_stock, m_stockName);
    if (m_page)
        m_page->ChooseStock(this, &m_stock, m_stockName);
    UpdateData(FALSE);
}

BOOL CPoSpecialCombPaper::ValidatePage() {
    if (!UpdateData(TRUE))
        return FALSE;
    // A disabled page edit, for a slip at the start, is not checked.
    if (!m_pageEdit.IsWindowEnabled())
        return TRUE;
    const long page = specialpages::ReadLong(m_pageText);
    // "0", or text that reads past 9999999, is refused with the range message.
    if (page >= 1 && page <= kLargestPage)
        return TRUE;
    CString message;
    message.Format(UINT(IDS_SPECIAL_PAGE_INVALID), 1, int(kLargestPage));
    specialpages::RefuseField(*this, IDC_SLIP_PAGE, message);
    return FALSE;
}

BOOL CPoSpecialCombPaper::ValidateCount() {
    if (!UpdateData(TRUE))
        return FALSE;
    if (!m_countEdit.IsWindowEnabled())
        return TRUE;
    const long count = specialpages::ReadLong(m_countText);
    if (count >= 1 && count <= kLargestCount)
        return TRUE;
    CString message;
    message.Format(UINT(IDS_SPECIAL_COUNT_INVALID), 1, int(kLargestCount));
    specialpages::RefuseField(*this, IDC_SLIP_COUNT, message);
    return FALSE;
}

BOOL CPoSpecialCombPaper::Validate() {
    return ValidatePage() && ValidateCount() ? TRUE : FALSE;
}

void CPoSpecialCombPaper::StoreToRecord() {
    if (!UpdateData(TRUE) || !m_record)
        return;
    m_record->insertionPosition = SelectedPosition();
    // A slip at the start, or an empty page text, stores page 1.
    m_record->page = !m_pageText.IsEmpty() && m_record->insertionPosition != ddb::kSlipAtStart
                         ? int(specialpages::ReadLong(m_pageText))
                         : 1;
    // An empty count text keeps the record's previous count.
    if (!m_countText.IsEmpty())
        m_record->sheetCount = int(specialpages::ReadLong(m_countText));
    m_record->tray = SelectedTray();
    ddb::StoreSpecialPageStock(m_stock, m_record->stock);
}

void CPoSpecialCombPaper::OnOK() {
    // A failed check leaves the dialog open and the record unchanged.
    if (!Validate())
        return;
    StoreToRecord();
    EndDialog(IDOK);
}

BOOL CPoSpecialCombPaper::OnHelpInfo(HELPINFO* info) {
    return specialpages::ShowContextHelp(*this, info, kHelpPairs);
}
