/*
 * Defines the basic job page. The constructor binds spool options, colour mode, printer mode,
 * tray, page range, page list, collation and duplex to their options; most bindings keep the
 * record's value when the template lacks the control. The job name, copies and stock are handled
 * by hand. The job name is written to the job header, not the option record. Loading runs the base
 * load, then fills the job name, copies and stock and records the duplex and tray indices used to
 * undo refused changes. The colour mode is also kept on the sheet, updated on change, on leaving
 * the page and on defaults.
 */
#include "pages/job/PropBasic.h"

#include "helpers/ChoiceListHelpers.h"
#include "helpers/StringHelpers.h"
#include "optionmodel/JobRecordFields.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentJob.h"
#include "optionmodel/PersistentOption.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "pages/job/DuplexPaperCheck.h"
#include "pages/job/LayoutLengths.h"
#include "resources/VarnexPages_Basic.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cstdlib>
#include <utility>

using namespace varnex;
namespace len = layoutlengths;
namespace f = ddb::jobfield;

namespace {

// Copies run 1..999, and the edit takes at most three characters.
constexpr int kCopiesMin = 1;
constexpr int kCopiesMax = 999;
constexpr int kCopiesChars = 3;
constexpr int kTextLimit = 255;
// Page-range codes 0..3 are listed; only code 3 makes ValidatePageList check the page list.
constexpr int kListedPages = 3;

int CurrentSheetMode() {
    // Without a sheet, the mode is taken as SheetModeDrop.
    return g_pPrintOptionSheet ? g_pPrintOptionSheet->GetSheetMode() : SheetModeDrop;
}

} // namespace

BEGIN_MESSAGE_MAP(CPropBasic, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_BASIC_DONT_STORE, &CPropBasic::OnClickedStoreRadio)
ON_BN_CLICKED(IDC_BASIC_STORE_AFTER_PRINT, &CPropBasic::OnClickedStoreRadio)
ON_BN_CLICKED(IDC_BASIC_STORE_ONLY, &CPropBasic::OnClickedStoreOnlyRadio)
ON_CBN_SELCHANGE(IDC_BASIC_COLOR_MODE, &CPropBasic::OnSelChangeColorMode)
ON_CBN_SELCHANGE(IDC_BASIC_PRINTER_MODE, &CPropBasic::OnSelChangePrinterMode)
ON_CBN_SELCHANGE(IDC_BASIC_PAGE_RANGE, &CPropBasic::OnSelChangePageRange)
ON_BN_CLICKED(IDC_BASIC_COPIES_SPECIFIED, &CPropBasic::OnClickedCopiesSpecified)
ON_BN_CLICKED(IDC_BASIC_STOCK_EDIT, &CPropBasic::OnClickedStockEdit)
ON_CBN_SELCHANGE(IDC_BASIC_TRAY, &CPropBasic::OnSelChangeTray)
ON_CBN_SELCHANGE(IDC_BASIC_DUPLEX, &CPropBasic::OnSelChangeDuplex)
END_MESSAGE_MAP()

CPropBasic::CPropBasic(UINT templateId) : CPrintOptionPropPage(templateId) {
    // The options of controls this template lacks keep what the record holds; so does the tray
    // without trays to choose from.
    BindOption(IDC_BASIC_DONT_STORE, "SP_SPOPT", OptionBindKind::Radio, OutOfList::UnsetAsFirst).KeepWhenAbsent();
    BindOption(IDC_BASIC_STORE_RIPPED, "SP_SPRIP", OptionBindKind::Check).KeepWhenAbsent();
    BindOption(
        IDC_BASIC_COLOR_MODE, "CL_CMODE",
        [this](std::vector<int>& codes, CStringList& labels) {
            GetAllowedColorModes(codes);
            GetColorModeLabels(labels);
        },
        OutOfList::First)
        .KeepWhenAbsent();
    BindOption(
        IDC_BASIC_PRINTER_MODE, "CL_PMODE",
        [this](std::vector<int>& codes, CStringList& labels) {
            BuildAllowedValues_CL_PMODE(codes, GetCurrentModelType());
            BuildChoiceList_CL_PMODE(&labels, GetCurrentModelType());
        },
        OutOfList::First)
        .KeepWhenAbsent();
    // The tray binding reads m_trays, which SetupTrayList refreshes from the combo.
    BindOption(IDC_BASIC_TRAY, "PG_PTRAY", m_trays, OutOfList::First).KeepWhenEmpty();
    BindOption(
        IDC_BASIC_PAGE_RANGE, "PG_RANGE",
        [](std::vector<int>& codes, CStringList& labels) {
            // Codes 0..3 with one label each, so the code equals the list position.
            for (int range = 0; range <= kListedPages; ++range) {
                codes.push_back(range);
                labels.AddTail(GetValueLabel_PG_RANGE(range));
            }
        },
        OutOfList::Unselected)
        .KeepWhenAbsent();
    BindOption(IDC_BASIC_PAGE_LIST, "PG_RTEXT", OptionBindKind::Text).KeepWhenAbsent();
    BindOption(IDC_BASIC_COLLATE, "OUT_COLT", OptionBindKind::Check).KeepWhenAbsent();
    // The two entries of duplex with the same or the opposite top are offered for the page's life only
    // when the record asks for one of them when the list is filled.
    BindOption(
        IDC_BASIC_DUPLEX, "OUT_BOTH",
        [this](std::vector<int>& codes, CStringList& labels) {
            const int duplex = GetOptionInt(m_record, "OUT_BOTH");
            BuildChoiceList_OUT_BOTH(&labels, duplex == 3 || duplex == 4 ? 1 : 0, 0);
            // The codes are just the positions 0..n-1 of the built labels, so the stored duplex
            // value is the list index.
            for (int code = 0; code < int(labels.GetCount()); ++code)
                codes.push_back(code);
        },
        OutOfList::Unselected)
        .KeepWhenAbsent();
    ReadControlsBeforeRefresh();
}

// The page list is attached only where the template has one; the other controls are attached on
// every template.
void CPropBasic::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_BASIC_JOB_NAME, m_jobNameEdit);
    DDX_Control(pDX, IDC_BASIC_COPIES, m_copiesEdit);
    DDX_Control(pDX, IDC_BASIC_COPIES_SPIN, m_copiesSpin);
    DDX_Control(pDX, IDC_BASIC_TRAY, m_trayCombo);
    if (HasControl(IDC_BASIC_PAGE_LIST))
        DDX_Control(pDX, IDC_BASIC_PAGE_LIST, m_pageListEdit);
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_BASIC_JOB_NAME, m_strJobName);
    DDV_MaxChars(pDX, m_strJobName, kTextLimit);
    DDX_Text(pDX, IDC_BASIC_COPIES, m_strCopies);
    DDV_MaxChars(pDX, m_strCopies, kCopiesChars);
    DDX_Check(pDX, IDC_BASIC_COPIES_SPECIFIED, m_bCopiesSpecified);
}

// Answers FALSE until the page window exists.
BOOL CPropBasic::HasControl(int controlId) const {
    return m_hWnd && ::GetDlgItem(m_hWnd, controlId) ? TRUE : FALSE;
}

// ---- initialisation and lists ----

BOOL CPropBasic::OnInitDialog() {
    // The page base is set up first; then the spin range is set, then the controls are loaded from
    // the record.
    CPrintOptionPropPage::OnInitDialog();
    if (m_copiesSpin.m_hWnd)
        m_copiesSpin.SetRange32(kCopiesMin, kCopiesMax);
    InitControlsFromRecord();
    return TRUE;
}

void CPropBasic::FillChoiceLists() {
    SetupTrayList();
}

void CPropBasic::SetupTrayList() {
    if (!m_trayCombo.m_hWnd)
        return;
    CPrintOptionPropSheet* sheet = Sheet();
    std::vector<int> known;
    if (sheet)
        sheet->GetInstalledTrays(&known);
    // The job window has no printer device list: the trays come from the sheet's tray list alone.
    m_trayCombo.Setup(nullptr, 0, sheet ? &sheet->GetTrayCodeList() : nullptr, known,
                      sheet ? sheet->GetTrayFlag1() : FALSE, FALSE, sheet ? sheet->GetUnit() : 1, TRUE, FALSE, FALSE,
                      FALSE);
    // The bound tray codes are copied from the combo, so binding indices and combo entries stay in
    // step.
    m_trays = m_trayCombo.m_trayCodes;
}

// ---- loading ----

void CPropBasic::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    // Both remembered indices are taken after the base load, so a later rollback returns to the
    // loaded choice.
    m_nPrevDuplexIndex = BoundNumber(IDC_BASIC_DUPLEX);
    LoadJobName();
    if (m_pageListEdit.m_hWnd)
        LimitBoundEdit(m_pageListEdit, kTextLimit);
    LoadCopiesText();
    m_stock.Load(*this, m_record);
    m_stock.ShowLabel(this);
    m_nPrevTrayIndex = BoundNumber(IDC_BASIC_TRAY);
}

void CPropBasic::LoadJobName() {
    if (m_jobNameEdit.m_hWnd)
        m_jobNameEdit.SetLimitText(kTextLimit);
    if (!m_job)
        return;
    // The name is taken from the job header first, then the alternate name, then the file name.
    std::string name = f::HeaderText(*m_job, f::kJobName, f::kJobNameWidth);
    if (name.empty())
        name = f::AlternateName(m_job->m_option);
    if (name.empty())
        name = f::FileName(m_job->m_option);
    m_strLoadedJobName = TruncateDbcsSafe(CString(name.c_str()), kTextLimit);
    m_bJobNameUnknown = m_strLoadedJobName.IsEmpty();
    // When every source is empty, a loaded placeholder text is shown and the flag marks it, so
    // storing can tell it apart from a typed name.
    if (m_bJobNameUnknown)
        m_strLoadedJobName.LoadString(13001);
    m_strJobName = m_strLoadedJobName;
}

void CPropBasic::LoadCopiesText() {
    const int copies = GetOptionInt(m_record, "PG_NUMBR");
    // A stored value of 0 or less shows as 1.
    m_nCopies = copies <= 0 ? 1 : copies;
    m_strCopies.Format("%d", m_nCopies);
}

// ---- storing ----

void CPropBasic::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (!record || !UpdateData(TRUE))
        return;
    // The job name is written only for the page's own record and only when a job exists.
    if (m_job && record == m_record && HasControl(IDC_BASIC_JOB_NAME)) {
        // A name shown as unknown and left alone stays empty.
        const bool untouched = m_bJobNameUnknown && m_strJobName == m_strLoadedJobName;
        // If the placeholder was left unchanged, an empty name is written back instead of the
        // placeholder text.
        const CString name = untouched ? CString() : TruncateDbcsSafe(m_strJobName, kTextLimit);
        f::SetHeaderText(*m_job, f::kJobName, f::kJobNameWidth, std::string_view(name.GetString()));
    }
    CPrintOptionPropPage::StoreControlsToRecord(record);
    if (HasControl(IDC_BASIC_COPIES)) {
        const long typed = std::atol(m_strCopies);
        // The typed text is clamped, not rejected. Non-numeric text gives 0 and stores 1, and -5
        // also stores 1.
        m_nCopies = int(typed < kCopiesMin ? kCopiesMin : typed > kCopiesMax ? kCopiesMax : typed);
        SetOptionInt(record, "PG_NUMBR", m_nCopies);
    }
    // The stock is stored only where the template shows its name.
    if (HasControl(IDC_BASIC_STOCK_NAME))
        m_stock.Store(record);
}

BOOL CPropBasic::IsCopiesBoxUnset() {
    PageInfoItem item;
    // Answers TRUE only for page-information page 36 with a shown copies check box, and only while
    // the sheet says copies are not given.
    if (GetPageInfoEntry().pageId != 36 || !FindItemByControlId(item, IDC_BASIC_COPIES_SPECIFIED) ||
        item.showState == 0)
        return FALSE;
    return Sheet() && !Sheet()->GetCopiesSpecified() ? TRUE : FALSE;
}

// ---- validation ----

BOOL CPropBasic::Validate() {
    // The checks run in order, and the first failure stops the rest.
    return ValidateCopies() && ValidatePageList() && ValidateTray() ? TRUE : FALSE;
}

BOOL CPropBasic::ValidateCopies() {
    if (!UpdateData(TRUE))
        return FALSE;
    // Disabled copies always pass.
    if (!IsControlEnabled(IDC_BASIC_COPIES))
        return TRUE;
    const long typed = std::atol(m_strCopies);
    if (typed >= kCopiesMin && typed <= kCopiesMax) {
        m_nCopies = int(typed);
        return TRUE;
    }
    CString format, message;
    format.LoadString(IDS_BASIC_COPIES_RANGE);
    message.Format(format, kCopiesMin, kCopiesMax);
    ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    // The copies edit is marked as pending focus and receives focus now.
    SetPendingFocusId(IDC_BASIC_COPIES);
    m_copiesEdit.SetFocus();
    return FALSE;
}

BOOL CPropBasic::ValidatePageList() {
    if (!UpdateData(TRUE))
        return FALSE;
    // The list is checked only when it exists, is enabled and the page-range choice is code 3.
    if (!m_pageListEdit.m_hWnd || !IsControlEnabled(IDC_BASIC_PAGE_LIST) ||
        BoundNumber(IDC_BASIC_PAGE_RANGE) != kListedPages)
        return TRUE;
    CString subject = GetItemText(IDC_BASIC_PAGE_LIST);
    int noLargestPage = -1;
    int mode = 1;
    if (m_pageListEdit.CheckPageList(subject, &noLargestPage, &mode, nullptr))
        return TRUE;
    CPrintOptionPropSheet* sheet = Sheet();
    // While the sheet is hidden and focus is already pending on the list, the check passes without
    // a second message. Otherwise the message is shown, and a hidden sheet still passes, while a
    // visible one is refused.
    const BOOL sheetHidden = sheet && sheet->m_hWnd && !sheet->IsWindowVisible();
    if (sheetHidden && GetPendingFocusId() == IDC_BASIC_PAGE_LIST)
        return TRUE;
    ::AfxMessageBox(subject, MB_OK | MB_ICONSTOP);
    SetPendingFocusId(IDC_BASIC_PAGE_LIST);
    m_pageListEdit.SetFocus();
    return sheetHidden;
}

// ---- states ----

BOOL CPropBasic::PrepareRefresh() {
    // Refreshing is allowed only once the page window exists.
    return m_hWnd ? TRUE : FALSE;
}

void CPropBasic::RefreshPageStates() {
    CPrintOptionPropSheet* sheet = Sheet();
    // Copies follow the sheet's copies flag unless the condition below forces them on.
    m_bCopiesSpecified = sheet ? sheet->GetCopiesSpecified() : 0;
    if (!UpdateData(FALSE))
        return;
    BOOL copies = m_bCopiesSpecified ? TRUE : FALSE;
    PageInfoItem item;
    const int mode = CurrentSheetMode();
    // Without the copies check box the copies are always given.
    if (FindItemByControlId(item, IDC_BASIC_COPIES_SPECIFIED) && item.showState == 0 && mode != SheetModeBuildEdit &&
        mode != SheetModeBuildBulkEdit && !(sheet && sheet->GetUseSettings()))
        copies = TRUE;
    if (m_copiesEdit.m_hWnd)
        m_copiesEdit.EnableWindow(copies);
    if (m_copiesSpin.m_hWnd)
        m_copiesSpin.EnableWindow(copies);
    // The job name belongs to the job record; without one (the job window's sheet) a typed name would
    // go nowhere, so the field takes none.
    if (mode == SheetModeJobBulkEdit || mode == SheetModeBuildBulkEdit || mode == SheetModeOneBitBulkEdit || !m_job)
        for (int id : {IDC_BASIC_JOB_NAME, IDC_BASIC_JOB_NAME_LABEL})
            if (CWnd* control = GetDlgItem(id))
                control->EnableWindow(FALSE);
}

void CPropBasic::EnableSpoolOptionRadios(BOOL enable) {
    for (int id : {IDC_BASIC_DONT_STORE, IDC_BASIC_STORE_AFTER_PRINT, IDC_BASIC_STORE_ONLY})
        if (CWnd* radio = GetDlgItem(id))
            radio->EnableWindow(enable);
    // Pages with force-write boxes show the box 200 IDs past the spool group only while the spool
    // radios are enabled.
    if (HasForceWriteBoxes())
        if (CWnd* box = GetDlgItem(IDC_BASIC_SPOOL_GROUP + 200))
            box->ShowWindow(enable ? SW_SHOW : SW_HIDE);
}

// ---- colour and printer modes ----

std::vector<int> CPropBasic::ColorModes() const {
    // Before the colour list is filled the binding has no codes, so the allowed colour modes are
    // used instead.
    std::vector<int> modes = GetBoundCodes(IDC_BASIC_COLOR_MODE);
    if (modes.empty())
        GetAllowedColorModes(modes);
    return modes;
}

int CPropBasic::ColorModeIndexOfValue(int value) {
    return IndexFromValue(ColorModes(), value);
}

int CPropBasic::ColorModeValueFromIndex(int index) {
    return ValueFromIndex(ColorModes(), index);
}

int CPropBasic::PrinterModeIndexOfValue(int value, int* found) const {
    std::vector<int> values;
    // The allowed list is rebuilt on each call for the current model type, so it follows model
    // changes.
    BuildAllowedValues_CL_PMODE(values, GetCurrentModelType());
    return FindValueIndex(values, value, found);
}

int CPropBasic::PrinterModeValueFromIndex(int index) const {
    std::vector<int> values;
    BuildAllowedValues_CL_PMODE(values, GetCurrentModelType());
    return ValueFromIndex(values, index);
}

void CPropBasic::OnSelChangeColorMode() {
    CPrintOptionPropSheet* sheet = Sheet();
    // The sheet's mode is read before the controls are read, so it can restore the selection if
    // the change is refused.
    const int oldMode = sheet ? sheet->GetColorMode() : -1;
    if (!UpdateData(TRUE))
        return;
    const int newMode = ColorModeValueFromIndex(BoundNumber(IDC_BASIC_COLOR_MODE));
    // When the change is confirmed, the states are refreshed before the sheet takes the new mode
    // and the imposition is applied.
    if (ConfirmColorModeRip(newMode)) {
        RefreshControlStates();
        if (sheet)
            sheet->SetColorMode(newMode);
        ApplyBuildImposition();
        return;
    }
    SetBoundNumber(IDC_BASIC_COLOR_MODE, ColorModeIndexOfValue(oldMode));
    UpdateData(FALSE);
}

void CPropBasic::OnSelChangePrinterMode() {
    const CString before = GetJobOptionValueText(m_record, "CL_PMODE");
    if (!UpdateData(TRUE))
        return;
    const int newMode = PrinterModeValueFromIndex(BoundNumber(IDC_BASIC_PRINTER_MODE));
    // A confirmed mode stays. On refusal, both the record's text and the combo return to the value
    // read before the change.
    if (ConfirmPrinterModeRip(newMode))
        return;
    if (m_record)
        SetOptionValueText(m_record, before, "CL_PMODE", 1);
    SetBoundNumber(IDC_BASIC_PRINTER_MODE, PrinterModeIndexOfValue(std::atoi(before), nullptr));
    UpdateData(FALSE);
}

BOOL CPropBasic::OnKillActive() {
    if (!UpdateData(TRUE))
        return FALSE;
    // The colour mode shown is handed to the sheet each time the page is left.
    if (HasControl(IDC_BASIC_COLOR_MODE) && Sheet())
        Sheet()->SetColorMode(ColorModeValueFromIndex(BoundNumber(IDC_BASIC_COLOR_MODE)));
    return CPrintOptionPropPage::OnKillActive();
}

void CPropBasic::RestoreDefaults() {
    // The sheet's colour mode is reset before the base restores the controls.
    if (Sheet() && HasControl(IDC_BASIC_COLOR_MODE))
        Sheet()->SetColorMode(GetDefaultOptionValue("CL_CMODE"));
    CPrintOptionPropPage::RestoreDefaults();
}

void CPropBasic::RefreshFromCapabilities() {
    CPrintOptionPropSheet* sheet = Sheet();
    // Without the catalogue flag, nothing is refilled.
    if (!sheet || !sheet->GetCatalogFlag())
        return;
    if (m_trayCombo.m_hWnd) {
        // The tray selection is kept by list position across the rebuild.
        const int selected = m_trayCombo.GetCurSel();
        SetupTrayList();
        m_trayCombo.SetCurSel(selected);
    }
    if (HasControl(IDC_BASIC_COLOR_MODE)) {
        FillBoundList(*FindBinding(IDC_BASIC_COLOR_MODE));
        SetBoundNumber(IDC_BASIC_COLOR_MODE, ColorModeIndexOfValue(GetOptionInt(m_record, "CL_CMODE")));
        // The new index is pushed to the combo and read back, so the bound value matches what the
        // combo holds.
        UpdateData(FALSE);
        UpdateData(TRUE);
    }
}

void CPropBasic::RefreshFromCapabilitiesIfAny(int modelType, int* out) {
    if (HasControl(IDC_BASIC_PRINTER_MODE)) {
        FillBoundList(*FindBinding(IDC_BASIC_PRINTER_MODE));
        int found = 0;
        // The record's printer mode is selected when the rebuilt list has it; otherwise the
        // default mode's index is used.
        int index = PrinterModeIndexOfValue(GetOptionInt(m_record, "CL_PMODE"), &found);
        if (!found)
            index = PrinterModeIndexOfValue(GetDefaultOptionValue("CL_PMODE"), nullptr);
        SetBoundNumber(IDC_BASIC_PRINTER_MODE, index);
    }
    if (m_trayCombo.m_hWnd) {
        SetupTrayList();
        int found = 0;
        const int index = FindValueIndex(m_trays, GetOptionInt(m_record, "PG_PTRAY"), &found);
        // The same rule applies to the tray: the record's code when it is listed, otherwise the
        // default tray's index.
        SetBoundNumber(IDC_BASIC_TRAY, found ? index : IndexFromValue(m_trays, GetDefaultOptionValue("PG_PTRAY")));
    }
    UpdateData(FALSE);
    CPrintOptionPropPage::RefreshFromCapabilitiesIfAny(modelType, out);
}

// ---- handlers ----

void CPropBasic::OnClickedStoreRadio() {
    HWND storeOnly = ::GetDlgItem(m_hWnd, IDC_BASIC_STORE_ONLY);
    // A store-only radio that is now disabled is unchecked before the states are refreshed.
    if (storeOnly && !::IsWindowEnabled(storeOnly))
        ::SendMessage(storeOnly, BM_SETCHECK, BST_UNCHECKED, 0);
    RefreshControlStates();
}

void CPropBasic::OnClickedStoreOnlyRadio() {
    RefreshControlStates();
}

void CPropBasic::OnSelChangePageRange() {
    RefreshControlStates();
}

void CPropBasic::OnClickedCopiesSpecified() {
    if (!UpdateData(TRUE))
        return;
    if (Sheet())
        Sheet()->SetCopiesSpecified(m_bCopiesSpecified);
    if (m_copiesEdit.m_hWnd)
        m_copiesEdit.EnableWindow(m_bCopiesSpecified ? TRUE : FALSE);
    RefreshControlStates();
}

void CPropBasic::OnClickedStockEdit() {
    if (!UpdateData(TRUE))
        return;
    // The stock editor works on the page's stock; the label is then redrawn and the controls
    // updated.
    m_stock.Edit(*this, this);
    m_stock.ShowLabel(this);
    UpdateData(FALSE);
}

void CPropBasic::OnSelChangeTray() {
    m_nPrevTrayIndex = BoundNumber(IDC_BASIC_TRAY);
    if (!ValidateTray()) {
        SetBoundNumber(IDC_BASIC_TRAY, m_nPrevTrayIndex);
        UpdateData(FALSE);
    }
    // The states are refreshed whether or not the tray passed.
    RefreshControlStates();
}

BOOL CPropBasic::CheckDuplexPaperConflict(BOOL backSide) {
    // On refusal the callback sets the duplex list back to the remembered index and marks the list
    // for focus.
    return duplexpaper::ConfirmSide(*this, backSide, [this] {
        SetPendingFocusId(IDC_BASIC_DUPLEX);
        SetBoundNumber(IDC_BASIC_DUPLEX, m_nPrevDuplexIndex);
        UpdateData(FALSE);
    });
}

void CPropBasic::OnSelChangeDuplex() {
    m_nPrevDuplexIndex = BoundNumber(IDC_BASIC_DUPLEX);
    // The front side is checked first; the back side is checked only when the front passes.
    if (CheckDuplexPaperConflict(FALSE))
        CheckDuplexPaperConflict(TRUE);
}
