/*
 * Builds the job summary panel that sits above a sheet's pages. On init, it creates a font and a
 * one-pixel-wide image list, collects the detail lines, fills the two-line status list and the
 * one-row detail list, and asks the sheet to place the status icon. DressList gives both lists the
 * same colours, font and row height. When the parent is not a CPrintOptionPropSheet, m_pSheet is
 * null and the lines fall back to the unknown text. OnCtlColor paints the dialog in the
 * button-face colour with white, unpainted-background static text. GetJobStatusClass maps a status
 * record to a class.
 */
#include "sheet/PropStatusDialog.h"

#include "optionmodel/JobRecordFields.h"
#include "optionvalues/JobDetails.h"
#include "optionvalues/JobRecordDetails.h"
#include "optionvalues/JobTexts.h"
#include "platform/base/resources.h"
#include "platform/ui/window.h"
#include "resources/VarnexDialogs_SummaryPanel.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cstring>
#include <string>

namespace {

namespace f = ddb::jobfield;
using namespace varnex;

constexpr BYTE kOutlinePrecision = 8;
constexpr BYTE kAntialiasedQuality = 4;
constexpr int kPanelPointSize = 10;
// One transparent column of this height sets the lists' row height.
constexpr int kRowImageWidth = 1;
constexpr int kRowImageHeight = 15;

CString Text(UINT id) {
    CString text;
    hv::LoadResourceString(id, text);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CPropStatusDialog, CDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CPropStatusDialog::CPropStatusDialog(CWnd* parent)
    : CDialog(IDD_SUMMARY_PANEL, parent), m_pSheet(dynamic_cast<CPrintOptionPropSheet*>(parent)) {
    RegisterSummaryPanelResources();
    // The brush is created once and returned for every dialog-background paint in OnCtlColor.
    m_brBackground.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
}

CPropStatusDialog::~CPropStatusDialog() = default;

void CPropStatusDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Subclasses the two list controls of the panel's template into the list members.
    DDX_Control(pDX, IDC_SUMMARY_DETAIL_LIST, m_detailList);
    DDX_Control(pDX, IDC_SUMMARY_STATUS_LIST, m_statusList);
}

BOOL CPropStatusDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    LOGFONT lf{};
    CFont base;
    // CreatePointFont takes tenths of a point, so 10 points pass as 100. When it fails, lf stays
    // zeroed apart from the two fields set next.
    if (base.CreatePointFont(kPanelPointSize * 10, Text(IDS_SUMMARY_FONT_FACE)))
        base.GetLogFont(&lf);
    lf.lfOutPrecision = kOutlinePrecision;
    lf.lfQuality = kAntialiasedQuality;
    m_font.CreateFontIndirect(&lf);
    // The image list is set on both lists as their small images, and its 15-pixel-high column sets
    // their row height.
    m_imageList.Create(kRowImageWidth, kRowImageHeight, ILC_COLOR32, 0, 1);
    // CollectLines must come before SetupDetailList, whose FillDetailList reads m_detailLines.
    CollectLines();
    SetupDetailList();
    ShowStatusLine();
    ShowStatusIcon();
    return UpdateData(FALSE);
}

void CPropStatusDialog::DressList(CCommonPrinterStatusListCtrl& list, COLORREF back) {
    ::EnableScrollBar(m_hWnd, SB_HORZ, ESB_DISABLE_BOTH);
    ::ShowScrollBar(m_hWnd, SB_HORZ, FALSE);
    list.SetImageList(&m_imageList, LVSIL_SMALL);
    list.m_crBack = back;
    list.m_crText = RGB(255, 255, 255);
    // A null font pointer, when the font could not be created, leaves the list with its own font.
    list.m_pFont = m_font.GetSafeHandle() ? &m_font : nullptr;
}

void CPropStatusDialog::ShowStatusLine() {
    m_strStatus = Text(IDS_SUMMARY_STATUS);
    // Without a sheet or job record, the status line is the caption alone.
    if (m_pSheet && m_pSheet->GetJobRecord())
        m_strStatus += GetJobStatusText(*m_pSheet->GetJobRecord(), m_pSheet->GetUnit(), m_pSheet->GetFirstModelType());
    // m_strStatus is set even when the list is missing, so CheckStatusWidth can still measure it.
    if (!m_statusList.GetSafeHwnd())
        return;
    // The column starts at width 0 and is widened to the list's full client width once the item is
    // in.
    m_statusList.InsertColumn(0, "", LVCFMT_LEFT, 0);
    DressList(m_statusList, RGB(95, 102, 127));
    m_statusList.SetTwoLineMode(TRUE);
    m_statusList.InsertOrSetItem(0, 0, 0, 0, m_strStatus, FALSE);
    CRect client;
    m_statusList.GetClientRect(&client);
    m_statusList.SetColumnWidth(0, client.Width());
}

void CPropStatusDialog::CheckStatusWidth() {
    constexpr int kWideStatusField = 17122;
    constexpr int kExtraWidth = 210;
    constexpr int kHiddenWhenFits[] = {17123, 17124};
    CWnd* field = GetDlgItem(kWideStatusField);
    if (!field)
        return;
    CRect rect;
    field->GetWindowRect(&rect);
    ScreenToClient(&rect);
    rect.right += kExtraWidth;
    m_rcText = rect;
    CClientDC dc(this);
    // Measures with the panel's font, or the dialog's when it was not created, and restores the
    // old font afterwards.
    CFont* old = dc.SelectObject(m_font.GetSafeHandle() ? &m_font : GetFont());
    const CSize extent = dc.GetTextExtent(m_strStatus);
    dc.SelectObject(old);
    // A field 300 pixels wide is checked at 510; a 600-pixel text marks the status too wide and
    // leaves the two controls visible.
    if (extent.cx > rect.Width()) {
        m_bTooWide = TRUE;
        return;
    }
    for (int id : kHiddenWhenFits)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
}

void CPropStatusDialog::SetupDetailList() {
    if (!m_detailList.GetSafeHwnd())
        return;
    for (int column = 0; column < 3; ++column)
        m_detailList.InsertColumn(column, "", LVCFMT_LEFT, 0);
    DressList(m_detailList, RGB(131, 139, 166));
    FillDetailList();
}

void CPropStatusDialog::ShowStatusIcon() {
    if (m_pSheet)
        m_pSheet->SetStatusIcon(IDC_SUMMARY_ICON_FRAME, this);
}

void CPropStatusDialog::CollectLines() {
    // Clearing first keeps repeated calls from duplicating lines; the order owner, pages, paper
    // size gives the columns 0, 1, 2.
    m_detailLines.clear();
    AddOwnerLine();
    AddPagesLine();
    AddPaperSizeLine();
}

void CPropStatusDialog::AddJobNameLine() {
    const ddb::CJobInfo* job = m_pSheet ? m_pSheet->GetJobRecord() : nullptr;
    std::string name;
    if (job) {
        // The first non-empty of the header name, the alternate name and the file name is used.
        name = f::HeaderText(*job, f::kJobName, f::kJobNameWidth);
        if (name.empty())
            name = f::AlternateName(job->m_option);
        if (name.empty())
            name = f::FileName(job->m_option);
    }
    m_detailLines.push_back(Text(IDS_SUMMARY_JOB_NAME) +
                            (name.empty() ? Text(IDS_SUMMARY_UNKNOWN) : CString(name.c_str())));
}

void CPropStatusDialog::AddOwnerLine() {
    CString owner;
    if (m_pSheet) {
        // Owner slots 0 to 3 are tried in order, stopping at the first non-empty name.
        for (int i = 0; i < 4 && owner.IsEmpty(); ++i)
            owner = f::OwnerName(*m_pSheet->GetWorkingRecord(), i).c_str();
    }
    m_detailLines.push_back(Text(IDS_SUMMARY_OWNER) + (owner.IsEmpty() ? Text(IDS_SUMMARY_UNKNOWN) : owner));
}

void CPropStatusDialog::AddPagesLine() {
    // No sheet gives -1, so a negative count shows the unknown text while 0 shows as "0".
    const int count = m_pSheet ? m_pSheet->GetJobPageCount() : -1;
    m_detailLines.push_back(Text(IDS_SUMMARY_PAGES) +
                            (count < 0 ? Text(IDS_SUMMARY_UNKNOWN) : CString(std::to_string(count).c_str())));
}

void CPropStatusDialog::AddPaperSizeLine() {
    // In build-option mode no line is added, so the detail row has only two columns filled.
    if (!m_pSheet || m_pSheet->GetSheetMode() == SheetModeBuildOption)
        return;
    CString size;
    if (const ddb::CJobInfo* job = m_pSheet->GetJobRecord())
        size = GetPaperSizeLine(GetJobDetailFields(*job), m_pSheet->GetUnit(), 0, 1, 0);
    m_detailLines.push_back(Text(IDS_SUMMARY_PAPER_SIZE) + (size.IsEmpty() ? Text(IDS_SUMMARY_UNKNOWN) : size));
}

// The lines share the list's one row, one column each: owner, pages, paper size.
void CPropStatusDialog::FillDetailList() {
    if (!m_detailList.GetSafeHwnd())
        return;
    for (std::size_t i = 0; i < m_detailLines.size(); ++i)
        m_detailList.InsertOrSetItem(0, int(i), 0, 0, m_detailLines[i], FALSE);
    CRect client;
    m_detailList.GetClientRect(&client);
    // Columns take 2, 1 and 2 fifths: a 503-pixel list gives u 100, widths 200, 100 and 200, and 3
    // pixels are left over.
    const int u = client.Width() / 5;
    m_detailList.SetColumnWidth(0, 2 * u);
    m_detailList.SetColumnWidth(1, u);
    m_detailList.SetColumnWidth(2, 2 * u);
}

HBRUSH CPropStatusDialog::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (ctlColor == CTLCOLOR_DLG)
        return m_brBackground;
    if (ctlColor == CTLCOLOR_STATIC) {
        dc->SetTextColor(RGB(255, 255, 255));
        dc->SetBkMode(TRANSPARENT);
        // The null brush leaves the static background unpainted, and with TRANSPARENT mode the
        // white text sits on the dialog's own background.
        return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    }
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

int GetJobStatusClass(const ddb::CJobStatus& status) {
    switch (status.m_first) {
    case 2:
        return 1;
    case 3:
    case 4:
        return 2;
    default:
        return status.m_state.Int(0);
    }
}
