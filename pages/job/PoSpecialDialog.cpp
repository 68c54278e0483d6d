/*
 * Edits a job's slip sheets and exception pages as one list. On init it copies the caller's two
 * lists into m_slipSheets and m_exceptions. Each entry of m_rows pairs a row kind with an index
 * into one of those copies. Adds, edits and deletes change only the copies, through the slip-sheet
 * and exception-page dialogs. OnOK writes both copies back to the caller. After any change that
 * alters the rows, RefillList rebuilds m_rows and the list view together, so a row number holds
 * only until the next refill.
 */
#include "pages/job/PoSpecialDialog.h"

#include "helpers/StringHelpers.h"
#include "optionmodel/StockSelection.h"
#include "optionvalues/PaperLabels.h"
#include "optionvalues/ValueLabels.h"
#include "pages/job/SpecialPageDialogs.h"
#include "platform/ui/ddx.h"
#include "resources/VarnexPages_Special.h"
#include "sheet/PrintOptionPropPage.h"

#include <cstring>

using namespace varnex;

namespace {

// Values of ListRowRef::kind: which copy a row's index points into.
constexpr int kSlipRow = 0;
constexpr int kExceptionRow = 1;
constexpr int kStockTray = 25;
// The list's columns may be dragged into another order (the list view's header drag-and-drop style).
constexpr DWORD kHeaderDragDrop = 0x0010;

// Pairs of a control id and its help id, ending with a zero pair.
const DWORD kHelpPairs[] = {
    IDC_SPECIAL_ADD_SLIP,
    11058,
    IDC_SPECIAL_ADD_EXCEPTION,
    11059,
    IDC_SPECIAL_EDIT,
    11060,
    IDC_SPECIAL_DELETE,
    11061,
    IDC_SPECIAL_DELETE_ALL,
    11062,
    IDC_SPECIAL_LIST,
    11063,
    IDOK,
    11064,
    IDCANCEL,
    11065,
    0,
    0,
};

// The add commands' refusal at their limit.
void ShowLimit(UINT messageId, int limit) {
    CString message;
    // The message text takes the limit as its number argument.
    message.Format(messageId, limit);
    ::AfxMessageBox(message, MB_OK | MB_ICONHAND);
}

int Ask(UINT messageId) {
    return ::AfxMessageBox(messageId, MB_YESNO | MB_ICONQUESTION);
}

} // namespace

BEGIN_MESSAGE_MAP(CPoSpecialDialog, CDialog)
ON_COMMAND(IDC_SPECIAL_ADD_SLIP, &CPoSpecialDialog::OnAddSlipSheet)
ON_COMMAND(IDC_SPECIAL_ADD_EXCEPTION, &CPoSpecialDialog::OnAddExceptionPage)
ON_COMMAND(IDC_SPECIAL_EDIT, &CPoSpecialDialog::EditSelected)
ON_COMMAND(IDC_SPECIAL_DELETE, &CPoSpecialDialog::DeleteSelected)
ON_COMMAND(IDC_SPECIAL_DELETE_ALL, &CPoSpecialDialog::DeleteAll)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_SPECIAL_LIST, &CPoSpecialDialog::OnItemChanged)
ON_NOTIFY(NM_DBLCLK, IDC_SPECIAL_LIST, &CPoSpecialDialog::OnDoubleClick)
ON_WM_LBUTTONDOWN()
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CPoSpecialDialog::CPoSpecialDialog(std::vector<ddb::SlipSheetRecord>* slipSheets,
                                   std::vector<ddb::ExceptionPageRecord>* exceptionPages, CPrintOptionPropPage* page)
    : CDialog(IDD_SPECIAL_EDITOR), m_callerSlipSheets(slipSheets), m_callerExceptionPages(exceptionPages),
      m_page(page) {
    RegisterSpecialPageResources();
}

void CPoSpecialDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SPECIAL_LIST, m_list);
}

BOOL CPoSpecialDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // The list control is already attached by DoDataExchange here, so the toolbar's first button
    // update can read its item count.
    CreateToolBar();
    InitListColumns();
    LoadLists();
    RefillList();
    // The exception entries are renumbered and their page map rebuilt after each change to them;
    // this is the first time.
    m_exceptions.RenumberEntries();
    m_exceptions.RebuildPageMap();
    return TRUE;
}

void CPoSpecialDialog::CreateToolBar() {
    const std::vector<CCommonToolBar::Button> buttons = {
        {IDC_SPECIAL_ADD_SLIP, IDB_SPECIAL_ADD_SLIP, IDS_SPECIAL_SLIP_SHEET},
        {IDC_SPECIAL_ADD_EXCEPTION, IDB_SPECIAL_ADD_EXCEPTION, IDS_SPECIAL_EXCEPTION_PAGE},
        {IDC_SPECIAL_EDIT, IDB_SPECIAL_EDIT, IDS_SPECIAL_EDIT},
        {IDC_SPECIAL_DELETE, IDB_SPECIAL_DELETE, IDS_SPECIAL_DELETE},
        {IDC_SPECIAL_DELETE_ALL, IDB_SPECIAL_DELETE_ALL, IDS_SPECIAL_DELETE_ALL},
    };
    m_toolBar.CreateButtons(this, IDC_SPECIAL_TOOLBAR, 60, 60, 32, 32, buttons);
    UpdateToolBarButtons();
    m_toolBar.ShowWindow(SW_SHOW);
}

void CPoSpecialDialog::UpdateToolBarButtons() {
    if (!m_toolBar.m_hWnd)
        return;
    // Edit and Delete need a selected row, and Delete All needs at least one row. Both adds stay
    // enabled, because their limits are checked when clicked.
    const BOOL selected = SelectedRow() >= 0 ? TRUE : FALSE;
    m_toolBar.EnableButton(IDC_SPECIAL_EDIT, selected);
    m_toolBar.EnableButton(IDC_SPECIAL_DELETE, selected);
    m_toolBar.EnableButton(IDC_SPECIAL_DELETE_ALL, m_list.m_hWnd && m_list.GetItemCount() > 0 ? TRUE : FALSE);
    m_toolBar.EnableButton(IDC_SPECIAL_ADD_SLIP, TRUE);
    m_toolBar.EnableButton(IDC_SPECIAL_ADD_EXCEPTION, TRUE);
}

void CPoSpecialDialog::InitListColumns() {
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | kHeaderDragDrop);
    CString titles, widths;
    titles.LoadString(IDS_SPECIAL_COLUMNS);
    widths.LoadString(IDS_SPECIAL_COLUMN_WIDTHS);
    // Field i of the titles and field i of the widths together make column i; WriteRow fills
    // columns 0 to 2.
    const int count = CountCommaFields(titles);
    for (int i = 0; i < count; ++i)
        m_list.InsertColumn(i, GetDelimitedField(titles, i, ','), LVCFMT_LEFT, GetDelimitedFieldInt(widths, i, ','));
}

void CPoSpecialDialog::LoadLists() {
    // A null caller pointer starts that list empty.
    m_slipSheets = m_callerSlipSheets ? *m_callerSlipSheets : std::vector<ddb::SlipSheetRecord>{};
    m_exceptions.Load(m_callerExceptionPages ? *m_callerExceptionPages : std::vector<ddb::ExceptionPageRecord>{});
}

CString CPoSpecialDialog::TrayText(int tray, const ddb::SpecialPageStock& stock) const {
    // Any tray other than the stock tray shows its plain tray label.
    if (tray != kStockTray)
        return GetTrayLabel(tray, kTrayName, tray == 20 ? 1 : 0);
    // The stock's display name from its name and tray kind alone.
    ddb::StockSelection selection;
    // Copies the name up to its first NUL, at most one byte short of the field's size.
    const std::size_t n = strnlen(stock.name, sizeof selection.stockName - 1);
    std::memcpy(selection.stockName, stock.name, n);
    selection.tray = stock.trayKind;
    CString text;
    if (m_page)
        m_page->GetStockLabel(text, selection);
    return text;
}

CString CPoSpecialDialog::LengthText(int hundredths) const {
    CString text;
    // The page formats the length in the sheet's unit. Without a page it shows millimetres with
    // two decimals; for example, 1234 gives "12.34mm".
    if (m_page)
        m_page->FormatLengthText(text, m_page->ConvertFromMillimetres(hundredths / 100.0), 1);
    else
        text.Format("%.2fmm", hundredths / 100.0);
    return text;
}

CString CPoSpecialDialog::SlipSheetSettings(const ddb::SlipSheetRecord& record) const {
    CString text;
    text.Format(UINT(IDS_SPECIAL_SLIP_TEXT), record.sheetCount, LPCTSTR(TrayText(record.tray, record.stock)));
    return text;
}

CString CPoSpecialDialog::ExceptionPageSettings(const ddb::ExceptionPageRecord& record) const {
    CString text = TrayText(record.tray, record.stock) + "; ";
    // The duplex and position parts are added only when the record differs from the job setting.
    if (record.duplex != ddb::kUseJobSetting) {
        CString duplex;
        duplex.Format(UINT(IDS_SPECIAL_DUPLEX_TEXT), LPCTSTR(GetValueLabel_OUT_BOTH(record.duplex)));
        text += duplex;
    }
    if (record.printPosition != ddb::kUseJobSetting) {
        CString position;
        position.Format(UINT(IDS_SPECIAL_POSITION_TEXT), LPCTSTR(LengthText(record.frontOffsetX)),
                        LPCTSTR(LengthText(record.frontOffsetY)), LPCTSTR(LengthText(record.backOffsetX)),
                        LPCTSTR(LengthText(record.backOffsetY)));
        text += position;
    }
    return text;
}

void CPoSpecialDialog::WriteRow(int row) {
    if (row < 0 || row >= int(m_rows.size()))
        return;
    const ListRowRef ref = m_rows[std::size_t(row)];
    CString page, kind, settings;
    if (ref.kind == kSlipRow) {
        const ddb::SlipSheetRecord& record = m_slipSheets[std::size_t(ref.index)];
        // A slip at the start shows a text in the page column; any other slip shows its page
        // number.
        if (record.insertionPosition == ddb::kSlipAtStart)
            page.LoadString(IDS_SPECIAL_AT_START);
        else
            page.Format("%d", record.page);
        kind.LoadString(IDS_SPECIAL_SLIP_SHEET);
        settings = SlipSheetSettings(record);
    } else {
        const ddb::ExceptionPageRecord& record = m_exceptions.Entries()[std::size_t(ref.index)].record;
        page = record.pageRange;
        kind.LoadString(IDS_SPECIAL_EXCEPTION_PAGE);
        settings = ExceptionPageSettings(record);
    }
    m_list.SetItemText(row, 0, page);
    m_list.SetItemText(row, 1, kind);
    m_list.SetItemText(row, 2, settings);
}

void CPoSpecialDialog::RefillList() {
    // Slip rows come first, then exception rows. For example, with 2 slips and 3 exception pages,
    // rows 0-1 are slips and rows 2-4 are exception entries 0-2.
    m_rows.clear();
    m_list.DeleteAllItems();
    for (std::size_t i = 0; i < m_slipSheets.size(); ++i)
        m_rows.push_back({kSlipRow, int(i)});
    for (std::size_t i = 0; i < m_exceptions.Entries().size(); ++i)
        m_rows.push_back({kExceptionRow, int(i)});
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        m_list.InsertItem(int(row), "");
        m_list.SetItemData(int(row), DWORD_PTR(row));
        WriteRow(int(row));
    }
    UpdateToolBarButtons();
}

int CPoSpecialDialog::SelectedRow() const {
    return m_list.m_hWnd ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CPoSpecialDialog::SelectRow(int row) {
    if (row < 0 || row >= m_list.GetItemCount())
        return;
    // Scrolls only when the row lies below the visible rows. For example, with top 0, 10 rows per
    // page and row 12, it scrolls 12-10-0+1 = 3 item heights, leaving row 12 as the last visible
    // row.
    const int top = m_list.GetTopIndex(), perPage = m_list.GetCountPerPage();
    if (row - top >= perPage) {
        CRect first;
        m_list.GetItemRect(0, &first, LVIR_BOUNDS);
        m_list.Scroll(CSize(0, (row - perPage - top + 1) * first.Height()));
    }
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// Two slips at the start match whatever their pages; any other position must match on page too.
// The answer is the first match's index, or -1.
int CPoSpecialDialog::FindSlipSheetAtPosition(const ddb::SlipSheetRecord& record) const {
    for (std::size_t i = 0; i < m_slipSheets.size(); ++i) {
        const ddb::SlipSheetRecord& other = m_slipSheets[i];
        if (other.insertionPosition != record.insertionPosition)
            continue;
        if (record.insertionPosition == ddb::kSlipAtStart || other.page == record.page)
            return int(i);
    }
    return -1;
}

BOOL CPoSpecialDialog::EditSlipSheet(ddb::SlipSheetRecord& record) {
    // The child dialog changes the record in place, and only on OK.
    m_slipSheetDialog.SetRecord(&record, m_page);
    m_slipSheetDialog.m_pParentWnd = this;
    return m_slipSheetDialog.DoModal() == IDOK ? TRUE : FALSE;
}

BOOL CPoSpecialDialog::EditExceptionPage(ddb::ExceptionPageRecord& record) {
    m_exceptionDialog.SetRecord(&record, m_page);
    m_exceptionDialog.m_pParentWnd = this;
    return m_exceptionDialog.DoModal() == IDOK ? TRUE : FALSE;
}

void CPoSpecialDialog::OnAddSlipSheet() {
    if (int(m_slipSheets.size()) >= kMaxSlipSheets) {
        ShowLimit(IDS_SPECIAL_SLIP_LIMIT, kMaxSlipSheets);
        return;
    }
    ddb::SlipSheetRecord record;
    // New slips start from the reset record with page 1 and one sheet.
    record.Reset();
    record.page = 1;
    record.sheetCount = 1;
    if (!EditSlipSheet(record))
        return;
    int match = FindSlipSheetAtPosition(record);
    // While a slip already sits at the same place and the user declines to overwrite, the dialog
    // reopens with the values as edited. Cancelling there drops the addition, and Yes replaces the
    // match.
    while (match >= 0 && Ask(IDS_SPECIAL_SLIP_OVERWRITE) != IDYES) {
        if (!EditSlipSheet(record))
            return;
        match = FindSlipSheetAtPosition(record);
    }
    if (match >= 0)
        m_slipSheets[std::size_t(match)] = record;
    else
        m_slipSheets.push_back(record);
    RefillList();
    // Slip rows come first, so this is the last slip row.
    SelectRow(int(m_slipSheets.size()) - 1);
}

void CPoSpecialDialog::OnAddExceptionPage() {
    if (m_exceptions.Count() >= kMaxExceptionPages) {
        ShowLimit(IDS_SPECIAL_EXCEPTION_LIMIT, kMaxExceptionPages);
        return;
    }
    ddb::ExceptionPageRecord record;
    record.Reset();
    if (!EditExceptionPage(record))
        return;
    // Same loop as for slips, with overlap against any entry's page range; the edit path passes
    // the entry's own index here instead of -1.
    while (m_exceptions.FindOverlappingEntry(record.pageRange, -1) >= 0 &&
           Ask(IDS_SPECIAL_EXCEPTION_OVERWRITE) != IDYES)
        if (!EditExceptionPage(record))
            return;
    m_exceptions.InsertExceptionPage(record);
    // The entries are rebuilt before RefillList so the rows match the inserted pages.
    m_exceptions.RebuildEntries();
    RefillList();
    SelectRow(m_list.GetItemCount() - 1);
    m_exceptions.RenumberEntries();
    m_exceptions.RebuildPageMap();
}

void CPoSpecialDialog::EditSelected() {
    const int row = SelectedRow();
    if (row < 0 || row >= int(m_rows.size()))
        return;
    const ListRowRef ref = m_rows[std::size_t(row)];
    if (ref.kind == kSlipRow) {
        EditSlipSheet(m_slipSheets[std::size_t(ref.index)]);
        WriteRow(row);
        return;
    }
    // Edits a copy, so a cancelled dialog leaves the entry as it was.
    ddb::ExceptionPageRecord copy = m_exceptions.Entries()[std::size_t(ref.index)].record;
    const CString old = copy.pageRange;
    for (;;) {
        if (!EditExceptionPage(copy))
            return;
        // An unchanged range, or one that overlaps no other entry, replaces the entry in place and
        // rewrites only its row.
        if (copy.pageRange == old || m_exceptions.FindOverlappingEntry(copy.pageRange, ref.index) < 0) {
            m_exceptions.Entries()[std::size_t(ref.index)].record = copy;
            WriteRow(row);
            m_exceptions.RenumberEntries();
            m_exceptions.RebuildPageMap();
            return;
        }
        // Yes leaves the loop to replace the overlapped pages; No reopens the dialog.
        if (Ask(IDS_SPECIAL_EXCEPTION_OVERWRITE) == IDYES)
            break;
    }
    // The old range's pages go before the edited copy is inserted. Entries and rows are then
    // rebuilt, since their count and order may change.
    m_exceptions.RemovePages(old);
    m_exceptions.InsertExceptionPage(copy);
    m_exceptions.RebuildEntries();
    RefillList();
    SelectRow(m_list.GetItemCount() - 1);
    m_exceptions.RenumberEntries();
    m_exceptions.RebuildPageMap();
}

void CPoSpecialDialog::DeleteSelected() {
    if (Ask(IDS_SPECIAL_DELETE_ASK) != IDYES)
        return;
    const int row = SelectedRow();
    if (row < 0 || row >= int(m_rows.size()))
        return;
    const ListRowRef ref = m_rows[std::size_t(row)];
    // Erasing shifts the later slips' indexes, which is why the list is refilled after it.
    if (ref.kind == kSlipRow)
        m_slipSheets.erase(m_slipSheets.begin() + ref.index);
    else
        m_exceptions.RemoveEntry(ref.index);
    RefillList();
}

void CPoSpecialDialog::DeleteAll() {
    if (Ask(IDS_SPECIAL_DELETE_ALL_ASK) != IDYES)
        return;
    m_slipSheets.clear();
    m_exceptions.Clear();
    // Clears the rows and the list directly; the button update that follows disables Edit, Delete
    // and Delete All.
    m_rows.clear();
    m_list.DeleteAllItems();
    UpdateToolBarButtons();
}

void CPoSpecialDialog::OnItemChanged(NMHDR*, LRESULT* result) {
    // Selection changes in the list refresh the button states.
    UpdateToolBarButtons();
    *result = 0;
}

void CPoSpecialDialog::OnDoubleClick(NMHDR*, LRESULT* result) {
    EditSelected();
    *result = 0;
}

void CPoSpecialDialog::OnLButtonDown(UINT flags, CPoint point) {
    UpdateToolBarButtons();
    CDialog::OnLButtonDown(flags, point);
}

void CPoSpecialDialog::OnOK() {
    // Writes back only when both caller lists were given, replacing them with the copies in their
    // current order.
    if (m_callerSlipSheets && m_callerExceptionPages) {
        m_callerExceptionPages->clear();
        for (const ExceptionPageEntry& entry : m_exceptions.Entries())
            m_callerExceptionPages->push_back(entry.record);
        m_callerSlipSheets->clear();
        for (const ddb::SlipSheetRecord& record : m_slipSheets)
            m_callerSlipSheets->push_back(record);
    }
    EndDialog(IDOK);
}

BOOL CPoSpecialDialog::OnHelpInfo(HELPINFO* info) {
    return specialpages::ShowContextHelp(*this, info, kHelpPairs);
}
