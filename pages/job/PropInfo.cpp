/*
 * Shows the sheet's job record for reading and lets the user edit only the job name. OnInitDialog,
 * which OnSetActive reruns on every activation, calls the Load methods to fill the CString members
 * from m_job and m_record. It then sets the status icons, the detail button and the job ID,
 * applies the sheet mode's hiding rules, and pushes the strings to the controls with
 * UpdateData(FALSE). The jobinfo helpers choose the icons, the source of the detail text and the
 * file-type text without touching any window. StoreControlsToRecord writes the edited name back
 * into the job header only when it stores into the page's own record.
 */
#include "pages/job/PropInfo.h"

#include "controls/PropInfoDisplayErr.h"
#include "helpers/StringHelpers.h"
#include "optionmodel/JobRecordFields.h"
#include "optionvalues/JobDetails.h"
#include "optionvalues/JobRecordDetails.h"
#include "optionvalues/JobTexts.h"
#include "optionvalues/PaperLabels.h"
#include "optionvalues/SizeTexts.h"
#include "optionvalues/ValueLabels.h"
#include "platform/ui/gdi.h"
#include "resources/VarnexPages_PropInfo.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cstring>
#include <utility>

using namespace varnex;
namespace f = ddb::jobfield;

namespace {

// The edit box limit and the DDV check both use this, and stored names are cut to it by
// TruncateDbcsSafe.
constexpr int kJobNameLimit = 255;
// Document format code that marks a JDF job: it shows the JDF button and label, and it keeps
// GetFileTypeText from returning BJ.
constexpr int kJdfFormat = 12;

// Slot i of m_iconStatic is bound to the i-th ID here, so ShowStatusIcons fills the slots in this
// order.
constexpr int kIconIds[jobinfo::kStatusIconCount] = {IDC_INFO_ICON1, IDC_INFO_ICON2, IDC_INFO_ICON3,
                                                     IDC_INFO_ICON4, IDC_INFO_ICON5, IDC_INFO_ICON6,
                                                     IDC_INFO_ICON7, IDC_INFO_ICON8, IDC_INFO_ICON9};

CString Unknown() {
    CString text;
    text.LoadString(IDS_INFO_UNKNOWN);
    return text;
}

// Empty text becomes the unknown label, so a field is never shown blank.
CString OrUnknown(const CString& text) {
    return text.IsEmpty() ? Unknown() : text;
}

CString Text(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

CString Number(long value) {
    CString text;
    text.Format("%ld", value);
    return text;
}

} // namespace

namespace jobinfo {

// conditions and icons are parallel arrays: entry i of one pairs with entry i of the other, so the
// result keeps this order and holds at most kStatusIconCount IDs. For example, a held job whose
// header flag A byte is nonzero yields IDI_JOB_HELD, then IDI_JOB_HEADER_A.
std::vector<UINT> GetStatusIcons(const ddb::CJobInfo& job) {
    const ddb::CJobStatus& s = job.m_status;
    const bool conditions[kStatusIconCount] = {
        f::State(s) == 1,
        f::StatusFlag(s, 1),
        f::StatusFlag(s, 2),
        f::StatusFlag(s, 5),
        f::StatusFlag(s, 3),
        f::StatusFlag(s, 7),
        job.m_header.Byte(f::kHeaderFlagA) != 0,
        job.m_header.Byte(f::kHeaderFlagB) != 0,
        f::StatusFlag(s, 8),
    };
    const UINT icons[kStatusIconCount] = {IDI_JOB_HELD,     IDI_JOB_FLAG1,    IDI_JOB_FLAG2,
                                          IDI_JOB_FLAG5,    IDI_JOB_FLAG3,    IDI_JOB_FLAG7,
                                          IDI_JOB_HEADER_A, IDI_JOB_HEADER_B, IDI_JOB_FLAG8};
    std::vector<UINT> shown;
    for (int i = 0; i < kStatusIconCount; ++i)
        if (conditions[i])
            shown.push_back(icons[i]);
    return shown;
}

// The error code is checked against both lists before the detail code, so a matching error code
// wins: error 288 with detail 16897 gives Stock. The detail code decides only when the error code
// matches neither list.
DetailSource GetDetailSource(int errorCode, int detailCode) {
    for (int code : {92, 107, 236, 280, 281, 338})
        if (errorCode == code)
            return DetailSource::ErrorText;
    for (int code : {288, 289, 290})
        if (errorCode == code)
            return DetailSource::Stock;
    for (int code : {16897, 16898, 17154, 17155, 17156})
        if (detailCode == code)
            return DetailSource::ErrorText;
    return DetailSource::None;
}

// For example, buildJob 1 with format 12 is JDF and gets the format's label, and buildJob 1 with
// any other format gives BJ. Any buildJob other than 1 always gets the label.
CString GetFileTypeText(int buildJob, int documentFormat) {
    if (buildJob == 1 && documentFormat != kJdfFormat)
        return "BJ";
    return GetDocumentFormatLabel(documentFormat, 0);
}

} // namespace jobinfo

BEGIN_MESSAGE_MAP(CPropInfo, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_INFO_DETAIL, &CPropInfo::OnDetail)
ON_BN_CLICKED(IDC_INFO_JDF, &CPropInfo::OnJdfInfo)
END_MESSAGE_MAP()

CPropInfo::CPropInfo() : CPrintOptionPropPage(IDD_PROP_INFO) {
    RegisterPropInfoPageResources();
}

void CPropInfo::DoDataExchange(CDataExchange* pDX) {
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INFO_JOBNAME, m_editJobName);
    DDX_Control(pDX, IDC_INFO_STATUS, m_editStatus);
    DDX_Control(pDX, IDC_INFO_DETAIL, m_btnDetail);
    for (int i = 0; i < jobinfo::kStatusIconCount; ++i)
        DDX_Control(pDX, kIconIds[i], m_iconStatic[i]);
    DDX_Control(pDX, IDC_INFO_JDF, m_btnJdfInfo);
    // On save the name is checked against the same limit, before StoreControlsToRecord cuts it.
    DDX_Text(pDX, IDC_INFO_JOBNAME, m_strJobName);
    DDV_MaxChars(pDX, m_strJobName, kJobNameLimit);
    DDX_Text(pDX, IDC_INFO_FILENAME, m_strFileName);
    DDX_Text(pDX, IDC_INFO_PAPER, m_strPaperSize);
    DDX_Text(pDX, IDC_INFO_PAGES, m_strPageCount);
    DDX_Text(pDX, IDC_INFO_OWNER, m_strOwner);
    DDX_Text(pDX, IDC_INFO_FILETYPE, m_strFileType);
    DDX_Text(pDX, IDC_INFO_RECEIVED, m_strReceivedTime);
    DDX_Text(pDX, IDC_INFO_OUTPUT, m_strOutputTime);
    DDX_Text(pDX, IDC_INFO_FILESIZE, m_strFileSize);
    DDX_Text(pDX, IDC_INFO_APPLICATION, m_strApplication);
    DDX_Text(pDX, IDC_INFO_STATUS, m_strStatus);
    DDX_Text(pDX, IDC_INFO_PRINTER, m_strReceivingPrinter);
    DDX_Text(pDX, IDC_INFO_TEMPLATE, m_strTemplateName);
    DDX_Text(pDX, IDC_INFO_JOBID, m_strJobId);
}

// Without a job record nothing is loaded, and the template's controls keep their state. The order
// matters: AdjustControlsForMode empties some strings after they are loaded, and only the final
// UpdateData(FALSE) puts every string into its control.
BOOL CPropInfo::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    if (!m_job)
        return TRUE;
    LoadControlsFromRecord();
    ShowStatusIcons();
    UpdateDetailButton();
    ShowJobId();
    AdjustControlsForMode();
    UpdateData(FALSE);
    return TRUE;
}

BOOL CPropInfo::OnSetActive() {
    // Every activation shows the job as it is now.
    OnInitDialog();
    return CPrintOptionPropPage::OnSetActive();
}

void CPropInfo::LoadControlsFromRecord() {
    if (!m_job)
        return;
    LoadJobName();
    LoadFileName();
    LoadPaperSize();
    LoadPageCount();
    LoadOwner();
    LoadFileType();
    LoadReceivedTime();
    LoadOutputTime();
    LoadFileSize();
    LoadApplication();
    LoadStatusText();
    LoadReceivingPrinter();
    ShowJdfButton();
    LoadTemplateName();
    AdjustControlsForMode();
}

// The edit's text is taken even when nothing is stored, so m_strJobName follows the control. The
// header is written only when a job exists and the record passed is the page's own m_record.
void CPropInfo::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (m_editJobName.GetSafeHwnd())
        m_strJobName = m_editJobName.GetText();
    if (!m_job || !record || record != m_record)
        return;
    const CString name = TruncateDbcsSafe(m_strJobName, kJobNameLimit);
    f::SetHeaderText(*m_job, f::kJobName, f::kJobNameWidth, std::string_view(name.GetString()));
}

// A refresh is allowed only once the page's window exists.
BOOL CPropInfo::PrepareRefresh() {
    return GetSafeHwnd() ? TRUE : FALSE;
}

void CPropInfo::RefreshPageStates() {
    AdjustControlsForMode();
}

void CPropInfo::LoadJobName() {
    if (m_editJobName.GetSafeHwnd())
        m_editJobName.SetLimitText(kJobNameLimit);
    // The name falls back in this order: the header's job name, the alternate name, the file name,
    // and last the unknown label. For example, an empty header name with a non-empty alternate
    // name shows the alternate name.
    std::string name = f::HeaderText(*m_job, f::kJobName, f::kJobNameWidth);
    if (name.empty())
        name = f::AlternateName(m_job->m_option);
    if (name.empty())
        name = f::FileName(m_job->m_option);
    m_strJobName = OrUnknown(TruncateDbcsSafe(CString(name.c_str()), kJobNameLimit));
}

void CPropInfo::LoadFileName() {
    std::string name = f::FileName(m_job->m_option);
    if (name.empty())
        name = f::AlternateName(m_job->m_option);
    m_strFileName = OrUnknown(CString(name.c_str()));
}

void CPropInfo::LoadPaperSize() {
    const int unit = Sheet() ? Sheet()->GetUnit() : 1;
    m_strPaperSize = OrUnknown(GetPaperSizeLine(GetJobDetailFields(*m_job), unit, 0, 1, 0));
}

void CPropInfo::LoadPageCount() {
    const int count = m_job->m_header.Int(f::kPageCount);
    // A negative count shows as unknown, while zero shows as 0.
    m_strPageCount = count < 0 ? Unknown() : Number(count);
}

void CPropInfo::LoadOwner() {
    m_strOwner = Unknown();
    if (!m_record)
        return;
    // The first non-empty owner slot wins, checked from slot 0 to slot 3. If all four are empty,
    // or there is no record, the unknown label stays.
    for (int i = 0; i < 4; ++i) {
        const std::string owner = f::OwnerName(*m_record, i);
        if (!owner.empty()) {
            m_strOwner = owner.c_str();
            return;
        }
    }
}

void CPropInfo::LoadFileType() {
    m_strFileType =
        jobinfo::GetFileTypeText(m_job->m_header.Int(f::kBuildJob), m_job->m_header.Int(f::kDocumentFormat));
}

void CPropInfo::LoadReceivedTime() {
    m_strReceivedTime = FormatJobTime(m_job->m_times.m_times[f::kReceivedTime], 1);
}

void CPropInfo::LoadOutputTime() {
    m_strOutputTime = FormatJobTime(m_job->m_times.m_times[f::kOutputTime], 1);
}

void CPropInfo::LoadFileSize() {
    m_strFileSize = FormatByteSize(f::FileSize(*m_job));
}

void CPropInfo::LoadApplication() {
    m_strApplication = m_record ? OrUnknown(CString(f::ApplicationName(*m_record).c_str())) : Unknown();
}

void CPropInfo::LoadStatusText() {
    const int unit = Sheet() ? Sheet()->GetUnit() : 1;
    m_strStatus = GetJobStatusText(*m_job, unit, GetCurrentModelType());
    const auto& h = m_job->m_header;
    const long sheet = h.Int(f::kOutputSheet);
    const long copy = h.Int(f::kOutputCopy);
    // The progress line is added only while the job is being output and both positions are
    // positive: sheet 3, copy 2 appends a line formatted with 3 and 2. Each extra line starts with
    // CR LF, which breaks the status text into lines.
    if (h.Int(f::kBeingOutput) != 0 && copy > 0 && sheet > 0) {
        CString line;
        line.Format(Text(IDS_INFO_OUTPUT_PROGRESS), sheet, copy);
        m_strStatus += "\r\n";
        m_strStatus += line;
    }
    if (h.Byte(f::kMailNotified) != 0) {
        m_strStatus += "\r\n";
        m_strStatus += Text(IDS_INFO_MAIL_NOTIFIED);
    }
}

void CPropInfo::UpdateDetailButton() {
    m_strDetailText.Empty();
    BOOL show = FALSE;
    CPrintOptionPropSheet* sheet = Sheet();
    // The button is shown for ErrorText and Stock even when the sheet or the stock lookup gives no
    // text. OnDetail then shows IDS_INFO_NO_DETAIL in place of an empty box.
    switch (jobinfo::GetDetailSource(f::ErrorCode(m_job->m_status), f::DetailCode(m_job->m_status))) {
    case jobinfo::DetailSource::ErrorText:
        show = TRUE;
        if (sheet)
            sheet->GetJobErrorDetailText(m_strDetailText);
        break;
    case jobinfo::DetailSource::Stock: {
        show = TRUE;
        ddb::StockSelection stock;
        // ORDER and WIGHT start at 0, so after a successful lookup that does not set them, the
        // sheet-count and weight lines show 0 rather than the none text.
        stock.attributes.ORDER = 0;
        stock.attributes.WIGHT = 0;
        if (sheet && sheet->GetJobStockRecord(stock))
            AppendStockDetail(stock);
        break;
    }
    case jobinfo::DetailSource::None:
        break;
    }
    ShowControl(IDC_INFO_DETAIL, show);
}

void CPropInfo::ShowStatusIcons() {
    // Every slot is hidden first, so when fewer icons hold than last time the later slots stay
    // hidden. Icons fill the slots from the first one, and a slot without a window still uses up
    // its place. GetStatusIcons returns at most kStatusIconCount IDs, so next stays in range.
    for (CStatic& icon : m_iconStatic)
        if (icon.GetSafeHwnd())
            icon.ShowWindow(SW_HIDE);
    int next = 0;
    for (UINT id : jobinfo::GetStatusIcons(*m_job)) {
        CStatic& icon = m_iconStatic[next++];
        if (!icon.GetSafeHwnd())
            continue;
        icon.SetIcon(::LoadIcon(nullptr, MAKEINTRESOURCE(WORD(id))));
        icon.ShowWindow(SW_SHOWNA);
    }
}

void CPropInfo::ShowJobId() {
    m_strJobId = Number(m_job->m_header.Int(f::kJobId));
    // The ID string is always set, but the label and the value are shown and enabled only when the
    // sheet shows job IDs.
    const BOOL shown = Sheet() && Sheet()->IsJobIdShown();
    ShowControl(IDC_INFO_JOBID_LABEL, shown);
    ShowControl(IDC_INFO_JOBID, shown);
}

// Called from LoadControlsFromRecord and again from OnInitDialog and RefreshPageStates. In
// build-option mode four strings are emptied, which takes effect at the next UpdateData(FALSE). In
// the three bulk-edit modes the listed controls are hidden, and in every other mode nothing
// changes.
void CPropInfo::AdjustControlsForMode() {
    if (!Sheet() || !m_job)
        return;
    const int mode = SheetMode();
    const bool jdf = m_job->m_header.Int(f::kDocumentFormat) == kJdfFormat;
    if (mode == SheetModeBuildOption) {
        m_strFileName.Empty();
        m_strPaperSize.Empty();
        m_strApplication.Empty();
        m_strReceivingPrinter.Empty();
        // Runs after ShowJdfButton and enables the JDF label again for a JDF job in build-option
        // mode.
        if (jdf && GetSafeHwnd())
            if (CWnd* label = GetDlgItem(IDC_INFO_JDF_LABEL))
                label->EnableWindow(TRUE);
        return;
    }
    if (mode != SheetModeJobBulkEdit && mode != SheetModeBuildBulkEdit && mode != SheetModeOneBitBulkEdit)
        return;
    static const int kHidden[] = {
        IDC_INFO_FILENAME_LABEL,
        IDC_INFO_FILENAME,
        IDC_INFO_PAPER_LABEL,
        IDC_INFO_PAPER,
        IDC_INFO_PAGES_LABEL,
        IDC_INFO_PAGES,
        IDC_INFO_OWNER_LABEL,
        IDC_INFO_OWNER,
        IDC_INFO_FILETYPE_LABEL,
        IDC_INFO_FILETYPE,
        IDC_INFO_RECEIVED_LABEL,
        IDC_INFO_RECEIVED,
        IDC_INFO_OUTPUT_LABEL,
        IDC_INFO_OUTPUT,
        IDC_INFO_FILESIZE_LABEL,
        IDC_INFO_FILESIZE,
        IDC_INFO_APPLICATION_LABEL,
        IDC_INFO_APPLICATION,
        IDC_INFO_STATUS_LABEL,
        IDC_INFO_STATUS,
        IDC_INFO_PRINTER_LABEL,
        IDC_INFO_PRINTER,
        IDC_INFO_JDF_LABEL,
        IDC_INFO_JDF,
        IDC_INFO_SEPARATOR,
        IDC_INFO_DETAIL,
        IDC_INFO_ICON1,
        IDC_INFO_ICON2,
        IDC_INFO_ICON3,
        IDC_INFO_ICON4,
    };
    for (int id : kHidden)
        if (GetSafeHwnd())
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(SW_HIDE);
}

void CPropInfo::LoadReceivingPrinter() {
    const JobDetailFields fields = GetJobDetailFields(*m_job);
    m_strReceivingPrinter = OrUnknown(FormatJobInputText(&fields));
}

void CPropInfo::ShowJdfButton() {
    const BOOL jdf = m_job->m_header.Int(f::kDocumentFormat) == kJdfFormat;
    ShowControl(IDC_INFO_JDF, jdf);
    ShowControl(IDC_INFO_JDF_LABEL, jdf);
}

void CPropInfo::LoadTemplateName() {
    m_strTemplateName = OrUnknown(CString(f::HeaderText(*m_job, f::kTemplateName, f::kTemplateNameWidth).c_str()));
}

void CPropInfo::AppendStockDetail(const ddb::StockSelection& stock) {
    const int unit = Sheet() ? Sheet()->GetUnit() : 1;
    const ddb::StockAttributes& a = stock.attributes;
    // Reads at most width bytes and stops at the first zero byte. Each caller passes the array
    // size minus one, so the last byte of each array is never read.
    auto textOf = [](const char* bytes, std::size_t width) {
        return CString(std::string(bytes, strnlen(bytes, width)).c_str());
    };
    const CString name = textOf(stock.stockName, sizeof stock.stockName - 1);
    // A nonzero colour or type code shows that code's label; a zero code shows the stored
    // free-text name instead.
    const CString colour = a.PPCLR != 0 ? GetPaperColorLabel(a.PPCLR) : textOf(a.PPCCLR, sizeof a.PPCCLR - 1);
    const CString type = a.PPTYP != 0 ? GetValueLabel_ST_PPTYP(a.PPTYP) : textOf(a.CPPTYP, sizeof a.CPPTYP - 1);
    CString weight;
    // A negative weight leaves the string empty, and the loop below shows the none text for it; a
    // negative sheet count is handled the same way.
    if (a.WIGHT >= 0)
        weight.Format(Text(IDS_STOCK_WEIGHT_FORMAT), a.WIGHT);
    const std::pair<UINT, CString> lines[] = {
        {IDS_STOCK_NAME, name},
        {IDS_STOCK_SIZE, GetPaperSizeText(a.PPSIZE, a.PPSIZEX, a.PPSIZEY, unit, 0, 0)},
        {IDS_STOCK_COLOR, colour},
        {IDS_STOCK_TYPE, type},
        {IDS_STOCK_SHEETS, a.ORDER >= 0 ? Number(a.ORDER) : CString()},
        {IDS_STOCK_PUNCHED, GetValueLabel_OnOff(a.DRILLED)},
        {IDS_STOCK_WEIGHT, weight},
        {IDS_STOCK_COATED_SIDE, GetValueLabel_ST_COAT(a.COAT)},
        {IDS_STOCK_COATING, GetValueLabel_ST_CTTYP(a.CTTYP)},
    };
    const CString colon = Text(18530);
    const CString none = Text(18558);
    // Each line is the label, the separator text, the value and CR LF. An empty value gets the
    // none text, and the result replaces any earlier detail text rather than adding to it.
    m_strDetailText.Empty();
    for (const auto& [label, value] : lines) {
        m_strDetailText += Text(label);
        m_strDetailText += colon;
        m_strDetailText += value.IsEmpty() ? none : value;
        m_strDetailText += "\r\n";
    }
}

void CPropInfo::OnDetail() {
    CString text = m_strDetailText.IsEmpty() ? Text(IDS_INFO_NO_DETAIL) : m_strDetailText;
    CPropInfoDisplayErr dialog(text, this);
    dialog.DoModal();
}

// Without a sheet the dialog still opens, with empty text.
void CPropInfo::OnJdfInfo() {
    CString text;
    if (Sheet())
        Sheet()->GetJdfJobInfoText(text);
    CPropInfoDisplayErr dialog(text, this);
    dialog.SetTitle(Text(IDS_INFO_JDF_TITLE));
    dialog.DoModal();
}

// Showing and enabling go together, so a hidden control is also disabled. Before the page's window
// exists this does nothing.
void CPropInfo::ShowControl(int id, BOOL show) {
    if (!GetSafeHwnd())
        return;
    if (CWnd* control = GetDlgItem(id)) {
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
        control->EnableWindow(show);
    }
}
