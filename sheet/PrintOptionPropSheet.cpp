/*
 * Runs the print-option property sheet: it creates one page object per slot, then adds to the
 * sheet, in the order of its page-information table, those pages whose ids have a slot.
 * SetupForPrintOption or SetupForTemplate stores the caller's object and copies it into working
 * records (m_working, m_workingTemplate, m_workingJob), which the pages edit. StoreAllPages writes
 * the working records back, either on an OK result from DoModal or through ApplyActivePage. Init
 * registers the sheet as g_pPrintOptionSheet and as the option-control sheet, and the file-local
 * helpers read that global so option-rule and lump-check code can reach the live sheet. In
 * build-edit modes the printer's colour mode is used while editing and the saved mode is put back
 * when storing.
 */
#include "sheet/PrintOptionPropSheet.h"

#include "controls/PageTreeCtrl.h"
#include "helpers/StringHelpers.h"
#include "optionmodel/JobRecordFields.h"
#include "optionmodel/OptionValueText.h"
#include "optionrules/OptionDisplayName.h"
#include "optionvalues/PaperLabels.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/ui/driver.h"
#include "platform/ui/msgbox.h"
#include "resources/VarnexDialogs_Sheet.h"
#include "sheet/LumpCheckManager.h"
#include "sheet/PropMultiModePage.h"
#include "sheet/PropStatusDialog.h"

#include <cstring>

// Set by Init. The destructor clears it only while it still points at that sheet.
CPrintOptionPropSheet* g_pPrintOptionSheet = nullptr;

namespace {

// The conflict messages ask the live sheet's page-information table for option names.
class PageInfoLookup : public optionrules::IPageInfoLookup {
public:
    // Without a live sheet or table, the returned names are left empty.
    optionrules::PageInfoItemNames FindListedItem(LPCTSTR key) const override {
        optionrules::PageInfoItemNames names;
        if (const CPageInfoTable* table = Table()) {
            const PageInfoItem item = table->FindListedItem(key);
            names.label = item.text;
            names.group = item.groupLabel;
        }
        return names;
    }
    CString FindPageNameOfKey(LPCTSTR key) const override {
        const CPageInfoTable* table = Table();
        return table ? table->FindPageNameOfKey(key) : CString();
    }

private:
    static const CPageInfoTable* Table() { return g_pPrintOptionSheet ? g_pPrintOptionSheet->GetTable() : nullptr; }
};

const optionrules::IPageInfoLookup* LiveSheetLookup() {
    // A single lookup object serves every sheet; null is returned while no sheet with a table
    // exists, so callers can tell that no names are available.
    static const PageInfoLookup lookup;
    return g_pPrintOptionSheet && g_pPrintOptionSheet->GetTable() ? &lookup : nullptr;
}

int LiveSheetMode() {
    // With no live sheet the mode reads as 0.
    return g_pPrintOptionSheet ? g_pPrintOptionSheet->GetSheetMode() : 0;
}

int ValueOf(const ddb::CPrintOptionBase* record, LPCTSTR key) {
    return std::atoi(GetOptionValueText(record, key));
}

void SetValue(ddb::CPrintOptionBase* record, LPCTSTR key, int value) {
    CString text;
    text.Format("%d", value);
    SetOptionValueText(record, text, key, 1);
}

void CopyBlock(ddb::CPrintOptionBase& to, const ddb::CPrintOptionBase& from) {
    // Only the option block and the code-page flag are copied; the job part and the template
    // extension are copied by callers where needed.
    to.m_block = from.m_block;
    to.m_codePage932 = from.m_codePage932;
}

// A template's name: the first 32 bytes of its extension, a terminated text.
constexpr std::size_t kTemplateNameSize = 32;

void SetTemplateNameField(ddb::CPrintOptionTemplate& record, LPCTSTR name) {
    // A null name is stored as empty.
    const std::string_view text(name ? name : "");
    // The name is cut to at most 31 bytes at the length cp932::SafeCutLength returns.
    const std::size_t n = cp932::SafeCutLength(text, kTemplateNameSize - 1);
    // Zero-filling all 32 bytes first leaves a terminator after any name of up to 31 bytes.
    std::memset(record.m_template.reserved, 0, kTemplateNameSize);
    std::memcpy(record.m_template.reserved, text.data(), n);
}

CString GetTemplateNameField(const ddb::CPrintOptionTemplate& record) {
    const auto* bytes = reinterpret_cast<const char*>(record.m_template.reserved);
    // strnlen stops at 32 bytes, so a field without a terminator still yields at most 32
    // characters.
    return CString(std::string(bytes, strnlen(bytes, kTemplateNameSize)).c_str());
}

} // namespace

// ---- positions ----

int SheetPositions::TabIndexOfTablePosition(int tablePosition) const {
    // Tab indexes and table positions are the same number, limited to the table's page count.
    // Example: with 5 pages, 4 maps to 4 and 5 maps to -1. Without a table the result is also -1.
    return table_ && tablePosition >= 0 && tablePosition < table_->GetPageCount() ? tablePosition : -1;
}
int SheetPositions::TablePositionOfTabIndex(int tabIndex) const {
    return table_ && tabIndex >= 0 && tabIndex < table_->GetPageCount() ? tabIndex : -1;
}
int SheetPositions::TabIndexOfPage(int pageId) const {
    // The table lookup uses flag 0 here and flag 1 in ListPositionOfPage, so the two can give
    // different answers for one page.
    return table_ ? TabIndexOfTablePosition(table_->FindPageIndex(pageId, 0)) : -1;
}
int SheetPositions::ListPositionOfPage(int pageId) const {
    return table_ ? table_->FindPageIndex(pageId, 1) : -1;
}
int SheetPositions::PageIdAtTabIndex(int tabIndex) const {
    return table_ ? table_->GetPageId(TablePositionOfTabIndex(tabIndex)) : -1;
}
int SheetPositions::TabIndexOfLayoutKind(int layoutKind) const {
    if (!table_)
        return -1;
    // The family's pages stand together in the order 40, 29, 11, 17; a page the table leaves out
    // takes no place. A kind whose page is left out shows the first family page.
    static const int kFamilyOrder[] = {40, 29, 11, 17};
    // present counts the family pages found so far; before records how many were found ahead of
    // the page whose kind matches. Example: the table has 40, 11 and 17 but not 29, and the kind
    // belongs to 11. Then before is 1 and the tab is page 40's position plus 1.
    int present = 0;
    int before = 0;
    for (int pageId : kFamilyOrder) {
        if (table_->FindPageIndex(pageId, 0) < 0)
            continue;
        if (GetLayoutKindOfPage(pageId) == layoutKind)
            before = present;
        ++present;
    }
    const int first = table_->FindPageIndex(40, 1);
    // Without page 40 in the list, no family tab can be found.
    return first < 0 ? -1 : TabIndexOfTablePosition(first + before);
}

int GetRecordLayoutKind(const ddb::CPrintOptionBase* record) {
    return controls::LayoutKindOfRecord(record);
}

void SetRecordLayoutKind(ddb::CPrintOptionBase* record, int kind) {
    if (!record)
        return;
    // At most one of the three flags is set: kind 1 sets OUT_IMPO, 2 sets OUT_BKLP, 3 sets
    // RPT_RPTP, and any other kind clears all three.
    SetValue(record, "OUT_IMPO", kind == 1 ? 1 : 0);
    SetValue(record, "OUT_BKLP", kind == 2 ? 1 : 0);
    SetValue(record, "RPT_RPTP", kind == 3 ? 1 : 0);
}

int GetLayoutKindOfPage(int pageId) {
    return controls::LayoutKindOfPage(pageId);
}

// ---- construction ----

CPrintOptionPropSheet::CPrintOptionPropSheet(LPCTSTR caption, int sheetMode, int, LPCTSTR pageInfoPath, CWnd* parent,
                                             UINT firstPage, int applyButton)
    : CPropertySheet(caption, parent, firstPage) {
    varnex::RegisterSheetPageTemplates();
    // Every slot gets its page object before Init, because BuildPages in Init picks pages from
    // these slots.
    for (int slot = 0; slot < kSheetPageSlotCount; ++slot)
        m_pages[std::size_t(slot)] = MakeSheetPage(SheetPageSlot(slot));
    // The mode must be stored before Init, which chooses the page-information file and the
    // bulk-edit pruning from it.
    m_sheetMode = sheetMode;
    m_pageInfoPath = pageInfoPath ? pageInfoPath : "";
    // The first page given to CPropertySheet is also kept as the selected tab index.
    m_selectedTabIndex = int(firstPage);
    m_applyButton = applyButton;
    Init();
}

CPrintOptionPropSheet::~CPrintOptionPropSheet() {
    if (m_font.GetSafeHandle())
        m_font.DeleteObject();
    m_watermarkNames.clear();
    m_formNames.clear();
    m_userNames.clear();
    DeletePageInfoTable();
    ReleaseLumpCheckManager();
    // The global is cleared only when it still names this sheet, so a sheet created later keeps
    // its registration.
    if (g_pPrintOptionSheet == this)
        g_pPrintOptionSheet = nullptr;
    if (controls::CurrentOptionControlSheet() == this)
        controls::SetOptionControlSheet(nullptr);
    m_summaryPanel.reset();
    // Pages are released in reverse order of creation, after the summary panel.
    for (auto it = m_pages.rbegin(); it != m_pages.rend(); ++it)
        it->reset();
}

void CPrintOptionPropSheet::Init() {
    // Registering here, before any page exists, lets page and option-rule code find this sheet
    // through the global and the lookup sources from the start.
    g_pPrintOptionSheet = this;
    controls::SetOptionControlSheet(this);
    optionrules::SetPageInfoLookupSource(&LiveSheetLookup);
    SetLumpCheckSheetModeSource(&LiveSheetMode);

    m_currentTabIndex = -1;
    m_startPageId = -1;
    m_colorMode = m_savedColorMode = m_initialColorMode = -1;
    m_ripPageFlag = 1;
    m_catalogFlag = 0;
    m_copiesSpecified = m_enableAll = m_useSettings = m_checkFlag = 0;
    m_verticalShift = m_pageListFlag = 0;
    m_busy = m_refused = false;
    m_pageListOffset = 0;
    m_pageListWidth = 230;

    // An empty path is replaced by the file for this sheet mode and Windows version, then moved
    // into the resource folder.
    if (m_pageInfoPath.IsEmpty())
        m_pageInfoPath = GetPageInfoFileName(m_sheetMode, IsWindows8OrLater());
    AdjustPathToResourceFolder(m_pageInfoPath);
    // The three bulk-edit modes drop the bulk-edit pages from the table before BuildPages reads
    // it.
    if (m_sheetMode == SheetModeJobBulkEdit || m_sheetMode == SheetModeBuildBulkEdit ||
        m_sheetMode == SheetModeOneBitBulkEdit)
        if (CPageInfoTable* table = GetPageInfoTable(MakePageInfoPath(m_pageInfoPath)))
            table->RemoveBulkEditPages();

    // The help button is always removed; the apply button is removed only when applyButton was 0.
    m_psh.dwFlags &= ~PSH_HASHELP;
    if (m_applyButton == 0)
        m_psh.dwFlags |= PSH_NOAPPLYNOW;
    BuildPages();
}

const CPageInfoTable* CPrintOptionPropSheet::GetTable() const {
    return GetPageInfoTable(m_pageInfoPath.IsEmpty() ? CString() : MakePageInfoPath(m_pageInfoPath));
}

CPrintOptionPropPage* CPrintOptionPropSheet::GetPage(int pageId) const {
    if (!CPageInfoTable::IsValidPageId(pageId))
        return nullptr;
    // In the one-bit modes, page 16 is served by the one-bit print-position slot instead of the
    // slot listed for 16.
    if (pageId == 16 && m_sheetMode >= SheetModeOneBit && m_sheetMode <= SheetModeOneBitTemplate)
        return GetSlotPage(SheetPageSlot::OneBitPrintPosition);
    for (const SheetPageSlotInfo& info : kSheetPageSlots)
        if (info.pageId == pageId)
            return GetSlotPage(info.slot);
    return nullptr;
}

BOOL CPrintOptionPropSheet::SelectColorDetailMode(int kind) {
    // Only sheet mode 4 and kinds 5 to 7 qualify; the kind is used as a page id, and that page
    // must be a multi-mode page.
    if (m_sheetMode != 4 || kind < 5 || kind > 7)
        return FALSE;
    auto* page = dynamic_cast<CPropMultiModePage*>(GetPage(kind));
    // The page's current mode index is selected again.
    return page ? page->SelectMode(page->GetModeIndex()) : FALSE;
}

void CPrintOptionPropSheet::BuildPages() {
    const CPageInfoTable* table = GetTable();
    if (!table)
        return;
    // Pages are added in table order. Entries whose page id has no slot are skipped, and each page
    // gets its entry and title before AddPage.
    for (int position = 0; position < table->GetPageCount(); ++position) {
        const PageInfoEntry& entry = table->EntryAt(position);
        CPrintOptionPropPage* page = GetPage(entry.pageId);
        if (!page)
            continue;
        page->SetPageInfoEntry(entry);
        page->SetTitleFromEntry();
        AddPage(page);
    }
}

// ---- set-up ----

void CPrintOptionPropSheet::SetupForTemplate(int readOnly, ddb::CPrintOptionTemplate* record,
                                             const ddb::CPrintOptionTemplate* defaultTemplate, ddb::CJobInfo* job,
                                             int jobKind, const int* types, int typeCount, void* extra,
                                             CIOTList* devices, int unit, int keepCopies) {
    // The template pointer is kept so StoreAllPages can write back into it.
    m_callerTemplate = record;
    Setup(readOnly, defaultTemplate, job, jobKind, types, typeCount, extra, devices, unit, keepCopies);
}

void CPrintOptionPropSheet::SetupForPrintOption(int readOnly, ddb::CPrintOption* record,
                                                const ddb::CPrintOptionTemplate* defaultTemplate, ddb::CJobInfo* job,
                                                int jobKind, const int* types, int typeCount, void* extra,
                                                CIOTList* devices, int unit, int keepCopies) {
    m_callerRecord = record;
    Setup(readOnly, defaultTemplate, job, jobKind, types, typeCount, extra, devices, unit, keepCopies);
}

void CPrintOptionPropSheet::Setup(int readOnly, const ddb::CPrintOptionTemplate* defaultTemplate, ddb::CJobInfo* job,
                                  int jobKind, const int* types, int typeCount, void* extra, CIOTList* devices,
                                  int unit, int keepCopies) {
    m_jobKind = jobKind;
    m_types = types;
    m_extra = extra;
    m_devices = devices;
    m_readOnly = readOnly;
    m_typeCount = typeCount;
    m_unit = unit;
    m_keepCopies = keepCopies;
    // The default template keeps its block, code-page flag and template extension.
    if (defaultTemplate) {
        CopyBlock(m_defaultTemplate, *defaultTemplate);
        m_defaultTemplate.m_template = defaultTemplate->m_template;
    }
    // A caller record takes precedence over a caller template. The starting colour mode and layout
    // kind are read from the working copy.
    if (m_callerRecord) {
        CopyBlock(m_working, *m_callerRecord);
        m_working.m_job = m_callerRecord->m_job;
        m_colorMode = m_initialColorMode = ValueOf(&m_working, "CL_CMODE");
        m_layoutKind = GetRecordLayoutKind(&m_working);
    } else if (m_callerTemplate) {
        m_workingTemplate = *m_callerTemplate;
        // The template's block also goes into m_working, because that is the record the pages
        // edit.
        CopyBlock(m_working, m_workingTemplate);
        m_colorMode = m_initialColorMode = ValueOf(&m_workingTemplate, "CL_CMODE");
        m_layoutKind = GetRecordLayoutKind(&m_workingTemplate);
    }
    // In the build modes the caller's colour mode is kept in m_savedColorMode and the printer's
    // mode is written into the working copy. StoreAllPages puts the saved mode back when there is
    // no second printer.
    if ((m_sheetMode == SheetModeBuildEdit || m_sheetMode == SheetModeBuildBulkEdit) && m_printerRecord) {
        m_savedColorMode = m_colorMode;
        m_colorMode = ValueOf(m_printerRecord, "CL_CMODE");
        if (m_callerRecord) {
            SetValue(&m_working, "CL_CMODE", m_colorMode);
        } else if (m_callerTemplate) {
            SetValue(&m_workingTemplate, "CL_CMODE", m_colorMode);
            m_working.m_block = m_workingTemplate.m_block;
        }
    }
    // The job is copied only in modes that take a job record; otherwise no job is kept.
    if (job && TakesJobRecord(m_sheetMode)) {
        m_job = job;
        m_workingJob = *job;
        // The job record carries no printer index of its own here: the first model type is used.
        m_modelTypeIndex = 0;
    } else {
        m_job = nullptr;
    }
    // Run last, so the tray flags follow the model type the set-up settled on.
    UpdateModelTypeFlags();
}

int CPrintOptionPropSheet::GetPageInfoListing(LPCTSTR key) const {
    const CPageInfoTable* table = GetTable();
    // Returns 0 for a missing table or key.
    return table && key ? table->FindListedItem(key).listed : 0;
}

BOOL CPrintOptionPropSheet::GetBulkEditEnabled(LPCTSTR key) const {
    CLumpCheckManager* registry = GetLumpCheckManager();
    return registry && key && registry->IsTicked(key) ? TRUE : FALSE;
}

void CPrintOptionPropSheet::SetBulkEditEnabled(LPCTSTR key, int state) {
    CLumpCheckManager* registry = GetLumpCheckManager();
    // Keys the lump-check registry does not hold are ignored, never added.
    if (registry && key && registry->Contains(key))
        registry->SetTicked(key, state);
}

BOOL CPrintOptionPropSheet::QueryInstalledOption(LPCTSTR key) const {
    // The catalogue query only reads the catalogue file; the sheet does not change.
    return const_cast<CPrintOptionPropSheet*>(this)->IsInstalledOption(key, nullptr);
}

int CPrintOptionPropSheet::GetCurrentModelType() const {
    // Returns -1 without a type list or with an index out of range. Example: types {7, 9} with
    // index 1 gives 9, and with index 2 gives -1.
    return m_types && m_modelTypeIndex >= 0 && m_modelTypeIndex < m_typeCount ? m_types[m_modelTypeIndex] : -1;
}

void CPrintOptionPropSheet::UpdateModelTypeFlags() {
    UpdateTrayFlags(GetCurrentModelType(), m_trayFlag1, m_trayFlag2);
}

BOOL CPrintOptionPropSheet::SetStartPage(int pageId) {
    // The start page is always recorded, but only a layout-family page also sets the layout kind.
    m_startPageId = pageId;
    if (!CPageInfoTable::IsLayoutFamilyPage(pageId))
        return FALSE;
    const int kind = GetLayoutKindOfPage(pageId);
    // Both working records get the kind, so whichever one is written back carries it.
    SetRecordLayoutKind(&m_working, kind);
    SetRecordLayoutKind(&m_workingTemplate, kind);
    return TRUE;
}

void CPrintOptionPropSheet::SetNameSources(const void* source1, const void* source2, const CStringArray* formNames,
                                           const CStringArray* formNames2,
                                           const std::vector<SheetNameEntry>* watermarkEntries,
                                           const std::vector<SheetNameEntry>* userEntries) {
    // Only the pointers are stored; the lists are not copied.
    m_nameSource1 = source1;
    m_nameSource2 = source2;
    m_formSource = formNames;
    m_formSource2 = formNames2;
    m_watermarkSource = watermarkEntries;
    m_userSource = userEntries;
}

BOOL CPrintOptionPropSheet::ConfirmAuthenticationChange(int mode, int kind, LPCTSTR user, LPCTSTR password) {
    // The question is asked only in mode 0 while OT_USEICC is non-zero.
    if (mode != 0 || ValueOf(&m_working, "OT_USEICC") == 0)
        return TRUE;
    bool same = true;
    // Kind 2 compares only the user; kind 1 compares user and password; any other kind counts as
    // unchanged. Null strings compare as empty.
    if (kind == 2)
        same = GetOptionValueText(&m_working, "OT_USEICUC") == CString(user ? user : "");
    else if (kind == 1)
        same = GetOptionValueText(&m_working, "OT_USEICUC") == CString(user ? user : "") &&
               GetOptionValueText(&m_working, "OT_USEICUP") == CString(password ? password : "");
    if (same)
        return TRUE;
    // Message 19508 decides: OK accepts the change and Cancel refuses it.
    return AfxMessageBox(19508, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK ? TRUE : FALSE;
}

// ---- modal run, OK and storing ----

INT_PTR CPrintOptionPropSheet::DoModal() {
    const INT_PTR result = CPropertySheet::DoModal();
    // Only OK stores the pages; any other result leaves the caller's objects as they were.
    if (result == IDOK)
        StoreAllPages();
    return result;
}

BOOL CPrintOptionPropSheet::AreCopiesLeftUnspecified() const {
    // A non-zero keepCopies means copies are never treated as left unset. Otherwise an unset
    // copies box on page 36 or page 3 is enough.
    if (m_keepCopies != 0)
        return FALSE;
    CPrintOptionPropPage* basic = GetPage(36);
    CPrintOptionPropPage* paper = GetPage(3);
    return (basic && basic->IsCopiesBoxUnset()) || (paper && paper->IsCopiesBoxUnset()) ? TRUE : FALSE;
}

void CPrintOptionPropSheet::StoreAllPages() {
    // -1 (copies left to the printer) is outside what the option text takes: set the field.
    if (AreCopiesLeftUnspecified())
        m_working.m_block.PG_NUMBR = -1;
    const bool buildModes = m_sheetMode == SheetModeBuildEdit || m_sheetMode == SheetModeBuildBulkEdit;
    if (m_callerRecord) {
        // Without a second printer, the caller gets back the colour mode it came with, not the
        // printer's mode used while editing.
        if (buildModes && !m_secondPrinterRecord)
            SetValue(&m_working, "CL_CMODE", m_savedColorMode);
        CopyBlock(*m_callerRecord, m_working);
        m_callerRecord->m_job = m_working.m_job;
    } else if (m_callerTemplate) {
        if (buildModes && !m_secondPrinterRecord)
            SetValue(&m_workingTemplate, "CL_CMODE", m_savedColorMode);
        *m_callerTemplate = m_workingTemplate;
        // The block from m_working, which the pages edit, replaces the block of the copied
        // template.
        m_callerTemplate->m_block = m_working.m_block;
    }
}

BOOL CPrintOptionPropSheet::ApplyActivePage() {
    CPropertyPage* page = GetActivePage();
    // The active page must accept WM_OPTPAGE_VALIDATE; otherwise nothing is stored and FALSE is
    // returned.
    if (!page || !page->m_hWnd || !page->SendMessage(WM_OPTPAGE_VALIDATE))
        return FALSE;
    StoreAllPages();
    return TRUE;
}

BOOL CPrintOptionPropSheet::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    if (id == IDOK && code == 0 && m_hWnd) {
        const CPageInfoTable* table = GetTable();
        CPrintOptionPropPage* info = GetPage(2);
        // OK is checked only when page 2 appears in the list; that page's values are stored first
        // so the name being checked is current.
        if (table && table->FindPageIndex(2, 1) >= 0 && info) {
            if (info->m_hWnd)
                info->ValidateAndStore();
            // An invalid template name switches the sheet and the page list to page 2, focuses
            // option control 0, and returns TRUE so the OK command stops here and the sheet stays
            // open.
            if (!ValidateTemplateName(GetTemplateNameField(m_workingTemplate))) {
                const int tab = Positions().TabIndexOfPage(2);
                if (m_pageList && SelectPage(tab))
                    m_pageList->SelectPage(tab);
                if (auto* active = dynamic_cast<CPrintOptionPropPage*>(GetActivePage()))
                    active->FocusOptionControl(0);
                return TRUE;
            }
        }
    }
    return CPropertySheet::OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL CPrintOptionPropSheet::SwitchModelType(int index) {
    // The active page is validated first, so its edits are kept under the model it was edited for.
    if (CPropertyPage* active = GetActivePage(); active && active->m_hWnd)
        active->SendMessage(WM_OPTPAGE_VALIDATE);
    // An index of -1 keeps the current model type.
    if (index != -1)
        m_modelTypeIndex = index;
    // Every page drops values the new model does not allow and marks the change as pending. Only
    // the active page is told at once.
    for (int i = 0; i < CPropertySheet::GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CPrintOptionPropPage*>(CPropertySheet::GetPage(i))) {
            page->ResetModelState();
            page->SetModelChangedPending(TRUE);
        }
    if (CPropertyPage* active = GetActivePage(); active && active->m_hWnd)
        active->SendMessage(WM_OPTPAGE_MODELCHANGED);
    return TRUE;
}

CString CPrintOptionPropSheet::GetUnitName() const {
    return GetUnitLabel(m_unit);
}

void CPrintOptionPropSheet::SetPageCheckFlag(int value) {
    m_checkFlag = value;
    // The active page is notified so it can react to the new flag.
    if (CPropertyPage* active = GetActivePage(); active && active->m_hWnd)
        active->SendMessage(WM_OPTPAGE_CHECKCLICKED, 0);
}

void CPrintOptionPropSheet::SetTitle(LPCTSTR text) {
    CPropertySheet::SetTitle(text);
}

void CPrintOptionPropSheet::SetTemplateName(LPCTSTR name, LPCTSTR title) {
    // Names are set only on template sheets; the caller's template is changed at once, not at OK.
    if (m_callerTemplate) {
        SetTemplateNameField(*m_callerTemplate, name);
        SetTemplateNameField(m_workingTemplate, name);
        // Page 2, when active, reloads to show the new name.
        if (CPropertyPage* active = GetActivePage(); active && active == GetPage(2) && active->m_hWnd)
            active->SendMessage(WM_OPTPAGE_RELOAD);
    }
    // An empty or null title leaves the caption unchanged.
    if (title && *title)
        SetTitle(title);
}

void CPrintOptionPropSheet::SetPrinterRecords(const ddb::CPrintOption* printer, const ddb::CPrintOption* second) {
    m_printerRecord = printer;
    m_secondPrinterRecord = second;
    // Outside the build modes, or without a printer, only the pointers are stored.
    if ((m_sheetMode != SheetModeBuildEdit && m_sheetMode != SheetModeBuildBulkEdit) || !printer)
        return;
    m_savedColorMode = m_colorMode;
    m_colorMode = ValueOf(printer, "CL_CMODE");
    // With a second printer the working copy keeps its colour mode and the caller's mode stays
    // saved. Example: current 2, printer 1 gives saved 2 and current 1.
    if (second)
        return;
    // Without a second printer the printer's mode becomes both the saved and the working value.
    // Example: current 2, printer 1 leaves 1 in all three.
    m_savedColorMode = m_colorMode;
    if (m_callerRecord) {
        SetValue(&m_working, "CL_CMODE", m_savedColorMode);
    } else if (m_callerTemplate) {
        SetValue(&m_workingTemplate, "CL_CMODE", m_savedColorMode);
        m_working.m_block = m_workingTemplate.m_block;
    }
}

int CPrintOptionPropSheet::GetJobPageCount() const {
    // Returns -1 when no job record was taken.
    return m_job ? m_job->m_header.Int(ddb::jobfield::kPageCount) : -1;
}

void CPrintOptionPropSheet::CopyColorModeList(std::vector<int>* out) const {
    // Appends to out without clearing it; nothing is added when the sheet has no list.
    if (out && m_colorModes)
        out->insert(out->end(), m_colorModes->begin(), m_colorModes->end());
}

void CPrintOptionPropSheet::SettingStatesHook() {
    // Page 0 refreshes its choice texts only when it implements ISettingStatesPage.
    if (auto* page = dynamic_cast<ISettingStatesPage*>(GetPage(0)))
        page->RefreshChoiceTexts();
}

void CPrintOptionPropSheet::SetPageVisited(int pageId, BOOL visited) {
    const CPageInfoTable* table = GetTable();
    // Pages the table does not list are left alone.
    if (!table || table->FindPageIndex(pageId, 0) < 0)
        return;
    if (CPrintOptionPropPage* page = GetPage(pageId))
        page->SetPageVisited(visited);
}

void CPrintOptionPropSheet::SetPageCheckReload(int pageId, int mode) {
    const CPageInfoTable* table = GetTable();
    // As above, only pages the table lists get the reload mode.
    if (!table || table->FindPageIndex(pageId, 0) < 0)
        return;
    if (CPrintOptionPropPage* page = GetPage(pageId))
        page->SetCheckReloadFlag(mode);
}
