/*
 * Implements the layout page and the static helpers that every layout-family page shares to read
 * and write the layout kind, name it and find its page in the sheet. A radio click goes through
 * OnLayoutKindClicked: it stores the bulk-edit check, runs Validate for any kind but none, then
 * calls ChangeLayoutKind, which selects the kind's page and records the kind on the sheet.
 * m_nCurrentKind holds the kind the radios show, and m_nPreviousKind the kind to return to when a
 * check is refused or the page change fails. One box, IDC_LAYOUT_KIND_BOX, stands for all three
 * kind flags in both the force-write and the bulk-edit modes.
 */
#include "pages/job/PropLayout.h"

#include "controls/OptionCheckBoxes.h"
#include "optionmodel/ForceWriteFlags.h"
#include "optionmodel/OptionStream.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/ConflictCheck.h"
#include "resources/VarnexPages_Layout.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;

namespace {

// The record keys of kinds 1, 2 and 3 in that order. GetLayoutKindKey indexes this array with kind
// - 1, and the force-write box reads and writes all three keys together.
constexpr const char* kKindKeys[] = {"OUT_IMPO", "OUT_BKLP", "RPT_RPTP"};

// True for the two sheet modes in which OnSetActive loads the kind's force-write box from the
// record.
bool IsBoxSheetModeForTemplate(int mode) {
    return mode == SheetModeTemplateEdit || mode == SheetModeOneBitTemplate;
}

// Without a sheet the mode counts as SheetModeDrop, so the build-option, bulk-edit and template
// branches are all skipped.
int SheetModeOf(const CPrintOptionPropSheet* sheet) {
    return sheet ? sheet->GetSheetMode() : SheetModeDrop;
}

} // namespace

BEGIN_MESSAGE_MAP(CPropLayout, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_LAYOUT_KIND_NONE, &CPropLayout::OnKindNoneClicked)
ON_BN_CLICKED(IDC_LAYOUT_KIND_IMPOSITION, &CPropLayout::OnKindImpositionClicked)
ON_BN_CLICKED(IDC_LAYOUT_KIND_BOOKLET, &CPropLayout::OnKindBookletClicked)
ON_BN_CLICKED(IDC_LAYOUT_KIND_REPEAT, &CPropLayout::OnKindRepeatClicked)
END_MESSAGE_MAP()

CPropLayout::CPropLayout() : CPropLayout(IDD_PROP_LAYOUT) {}

CPropLayout::CPropLayout(UINT templateId) : CPrintOptionPropPage(templateId) {
    RegisterLayoutPageResources();
    ReadControlsBeforeRefresh();
}

CPropLayout::~CPropLayout() = default;

// ---- the kind helpers ----

BOOL CPropLayout::IsLayoutFamilyPage(int pageId) {
    return CPageInfoTable::IsLayoutFamilyPage(pageId);
}

int CPropLayout::GetLayoutKindOfPage(int pageId) {
    return ::GetLayoutKindOfPage(pageId);
}

ddb::CPrintOption* CPropLayout::SetLayoutKind(int kind, ddb::CPrintOption* record) {
    SetRecordLayoutKind(record, kind);
    return record;
}

int CPropLayout::GetLayoutKind(const ddb::CPrintOption* record) {
    return GetRecordLayoutKind(record);
}

BOOL CPropLayout::IsLayoutKindControl(int controlId) {
    // Only the "none" radio counts; the ids of the other three kind radios give FALSE.
    return controlId == IDC_LAYOUT_KIND_NONE ? TRUE : FALSE;
}

BOOL CPropLayout::GetLayoutKindCheck() {
    // Reads the flag kept on the sheet, which StoreLayoutKindCheck and ClearPendingDataFlag set;
    // gives FALSE when there is no sheet.
    return Sheet() && Sheet()->GetLayoutKindCheck() ? TRUE : FALSE;
}

// Compares the name with each of the four family page names loaded from resources, and a match
// returns the IDS_LAYOUT_PAGE name. For example, the booklet page's name maps to the layout page's
// name. A string that loads empty never matches.
CString CPropLayout::GetLayoutPageGroupName(const CString& pageName) {
    for (UINT id : {IDS_LAYOUT_PAGE, IDS_LAYOUT_IMPOSITION, IDS_LAYOUT_BOOKLET, IDS_LAYOUT_REPEAT}) {
        CString name;
        name.LoadString(id);
        if (!name.IsEmpty() && pageName == name) {
            CString group;
            group.LoadString(IDS_LAYOUT_PAGE);
            return group;
        }
    }
    return pageName;
}

BOOL CPropLayout::IsLayoutPageGroup(const CString& pageName) {
    CString group;
    group.LoadString(IDS_LAYOUT_PAGE);
    return GetLayoutPageGroupName(pageName) == group ? TRUE : FALSE;
}

// Kinds outside 0..3, such as -1 for a page outside the family, give an empty label.
CString CPropLayout::GetLayoutKindLabel(int kind) {
    static const UINT kLabels[] = {IDS_LAYOUT_NONE, IDS_LAYOUT_IMPOSITION, IDS_LAYOUT_BOOKLET, IDS_LAYOUT_REPEAT};
    CString label;
    if (kind >= 0 && kind < 4)
        label.LoadString(kLabels[kind]);
    return label;
}

// Appends the names of kinds 1..3 in kind order, leaving out "none". A null list is ignored.
void CPropLayout::AddLayoutKindNames(CStringList* names) {
    if (!names)
        return;
    for (UINT id : {IDS_LAYOUT_IMPOSITION, IDS_LAYOUT_BOOKLET, IDS_LAYOUT_REPEAT}) {
        CString name;
        name.LoadString(id);
        names->AddTail(name);
    }
}

// Kind 0 and any kind outside 1..3 give an empty key, which CheckKindAgainst treats as nothing to
// check.
CString CPropLayout::GetLayoutKindKey(int kind) {
    return kind >= 1 && kind <= 3 ? CString(kKindKeys[kind - 1]) : CString();
}

int CPropLayout::GetLayoutPageIndex(int kind) {
    const CPageInfoTable* table = GetPageInfoTable("");
    if (!table)
        return 0;
    return SheetPositions(table).TabIndexOfLayoutKind(kind);
}

// A null record gives 0, not the page index of kind 0.
int CPropLayout::GetLayoutPageIndexOfRecord(const ddb::CPrintOption* record) {
    return record ? GetLayoutPageIndex(GetLayoutKind(record)) : 0;
}

// ---- the page ----

void CPropLayout::DoDataExchange(CDataExchange* pDX) {
    CPrintOptionPropPage::DoDataExchange(pDX);
    // The four radios have consecutive ids starting at IDC_LAYOUT_KIND_NONE, so DDX_Radio turns
    // the checked radio into m_nCurrentKind 0..3.
    for (int i = 0; i < 4; ++i)
        DDX_Control(pDX, IDC_LAYOUT_KIND_NONE + i, m_kindRadios[i]);
    DDX_Radio(pDX, IDC_LAYOUT_KIND_NONE, m_nCurrentKind);
}

BOOL CPropLayout::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    // Qualified call: this class's load runs here even on a derived family page. UpdateData(FALSE)
    // then checks the matching radio.
    CPropLayout::LoadControlsFromRecord();
    if (!UpdateData(FALSE))
        return FALSE;
    // Publishes the kind on the sheet, where sibling pages such as the output page read it to
    // choose their mode.
    if (Sheet())
        Sheet()->SetLayoutKind(m_nCurrentKind);
    return TRUE;
}

BOOL CPropLayout::OnSetActive() {
    CPrintOptionPropSheet* sheet = Sheet();
    const int mode = SheetModeOf(sheet);
    // In the template modes the single box is on when any of the three kind keys has force-write
    // flag 2. For example, flags 1, 2, 1 turn it on.
    if (IsBoxSheetModeForTemplate(mode) && m_record) {
        if (CForceWriteCheckBoxManager* box = FindForceWriteBox(IDC_LAYOUT_KIND_BOX)) {
            bool on = false;
            for (const char* key : kKindKeys)
                on = on || ddb::GetForceWriteFlag(m_record, key) == 2;
            box->SetState(on ? 1 : 0);
            box->Refresh();
        }
    } else if (mode == SheetModeJobBulkEdit) {
        if (CLumpCheckButton* box = FindBulkEditButton(IDC_LAYOUT_KIND_BOX))
            box->SetCheck(GetLayoutKindCheck() ? BST_CHECKED : BST_UNCHECKED);
    }
    return CPrintOptionPropPage::OnSetActive();
}

BOOL CPropLayout::OnKillActive() {
    // Stays set for the whole of the base's OnKillActive, so that ShowLayoutKindPage, if it is
    // reached from validation, refuses to select another page.
    m_leaving = TRUE;
    const BOOL answer = CPrintOptionPropPage::OnKillActive();
    m_leaving = FALSE;
    return answer;
}

void CPropLayout::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    // Only the kind is loaded here; the radios change on the next UpdateData(FALSE).
    m_nCurrentKind = GetLayoutKind(m_record);
}

BOOL CPropLayout::Validate() {
    // The check is stored before the chain runs. The chain stops at the first refusal, and each
    // refused step has already restored the saved kind and shown its page.
    StoreLayoutKindCheck();
    return ConfirmImpositionCommonSettings() && CheckSpecialPageConflicts() && CheckRecordDivisionConflict() &&
                   CheckNewSheetConflict()
               ? TRUE
               : FALSE;
}

void CPropLayout::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (!record)
        return;
    CPrintOptionPropPage::StoreControlsToRecord(record);
    // The kind is written after the base's store, so the three kind flags end up as m_nCurrentKind
    // sets them.
    SetLayoutKind(m_nCurrentKind, record);
}

void CPropLayout::StoreLayoutCheckBoxes() {
    CPrintOptionPropPage::StoreLayoutCheckBoxes();
    // Flags are written only in force-write mode, on a page with boxes and a record. A box that is
    // on writes 2 to all three keys; a box that is off writes 1.
    if (!IsForceWriteMode() || !HasForceWriteBoxes() || !m_record)
        return;
    if (CForceWriteCheckBoxManager* box = FindForceWriteBox(IDC_LAYOUT_KIND_BOX))
        for (const char* key : kKindKeys)
            ddb::SetForceWriteFlag(m_record, key, box->GetState() ? 2 : 1);
}

void CPropLayout::MergeBulkEditValues(ddb::CPrintOption* target, const ddb::CPrintOption* source) {
    CPrintOptionPropPage::MergeBulkEditValues(target, source);
    // The target takes the kind of m_record, not the kind the radios show, and only while the kind
    // check is set.
    if (GetLayoutKindCheck() && target)
        SetLayoutKind(GetLayoutKind(m_record), target);
}

void CPropLayout::RestoreDefaults() {
    CPrintOptionPropPage::RestoreDefaults();
    // Applies m_nCurrentKind as it stands after the base's restore, which also moves the sheet to
    // that kind's page.
    ChangeLayoutKind(m_nCurrentKind);
}

void CPropLayout::LoadControlData() {
    CPrintOptionPropPage::LoadControlData();
    // The kind comes from the record, not from the radios, and is applied through
    // ChangeLayoutKind.
    ChangeLayoutKind(GetLayoutKind(m_record));
}

// ---- changing the kind ----

void CPropLayout::OnLayoutKindClicked(int kind) {
    // Only a radio that exists and is now checked counts as a choice.
    if (m_kindRadios[kind].m_hWnd == nullptr || m_kindRadios[kind].GetCheck() != BST_CHECKED)
        return;
    // The click is not exchanged yet: the current kind is still the one last loaded or confirmed.
    m_nPreviousKind = m_nCurrentKind;
    StoreLayoutKindCheck();
    // Choosing none skips every check.
    if (kind != 0) {
        // Choosing imposition in build-option mode arms the question that
        // ConfirmImpositionCommonSettings asks. Only a confirmed answer disarms it.
        if (kind == 1 && SheetModeOf(Sheet()) == SheetModeBuildOption)
            Sheet()->SetImpositionConfirmPending(1);
        if (!Validate()) {
            // On a refusal the radios go back to the previous kind and no page change happens.
            m_nCurrentKind = m_nPreviousKind;
            UpdateData(FALSE);
            return;
        }
    }
    ChangeLayoutKind(kind);
}

void CPropLayout::ChangeLayoutKind(int kind) {
    m_nCurrentKind = kind;
    // If the kind's page cannot be shown, the kind and the radios fall back to m_nPreviousKind.
    // Either way the sheet ends up with the final m_nCurrentKind.
    if (!ShowLayoutKindPage(kind)) {
        m_nCurrentKind = m_nPreviousKind;
        UpdateData(FALSE);
    }
    if (Sheet())
        Sheet()->SetLayoutKind(m_nCurrentKind);
}

BOOL CPropLayout::ShowLayoutKindPage(int kind, int) {
    CPrintOptionPropSheet* sheet = Sheet();
    if (!sheet)
        return FALSE;
    // The radios of the active family page are set both before and after the selection, so the
    // page being left and the page being entered both show the new kind.
    if (auto* active = dynamic_cast<CPropLayout*>(sheet->GetActivePage()))
        active->SetLayoutKindRadios(kind, FALSE);
    // The sheet is already leaving this page: a second page change from inside it would run the
    // page change within itself.
    if (m_leaving)
        return FALSE;
    const int index = GetLayoutPageIndex(kind);
    if (index < 0)
        return FALSE; // the table lists no family page: there is no page to show
    // A failed selection leaves the caller to restore the previous kind.
    if (!sheet->SelectPage(index))
        return FALSE;
    if (auto* active = dynamic_cast<CPropLayout*>(sheet->GetActivePage()))
        active->SetLayoutKindRadios(kind, FALSE);
    return TRUE;
}

void CPropLayout::SetLayoutKindRadios(int kind, BOOL focus) {
    // Kinds outside 0..3 leave the radios untouched, and radios without a window are skipped.
    if (kind < 0 || kind > 3)
        return;
    for (int i = 0; i < 4; ++i)
        if (m_kindRadios[i].m_hWnd)
            m_kindRadios[i].SetCheck(i == kind ? BST_CHECKED : BST_UNCHECKED);
    if (focus && m_kindRadios[kind].m_hWnd)
        m_kindRadios[kind].SetFocus();
}

void CPropLayout::RestoreSavedLayoutKind() {
    // In job bulk edit a refusal falls back to none; in every other mode it falls back to the kind
    // saved at the click.
    m_nCurrentKind = SheetModeOf(Sheet()) == SheetModeJobBulkEdit ? 0 : m_nPreviousKind;
}

// Pending data of the family is taken once for all four pages, on any page of the family: the kind
// counts as checked and the four pages' flags clear. The base then clears this page's own flag, which
// it does only on a page with bulk-edit buttons.
void CPropLayout::ClearPendingDataFlag() {
    CPrintOptionPropSheet* sheet = Sheet();
    if (GetPendingDataFlag() && sheet) {
        sheet->SetLayoutKindCheck(1);
        if (CLumpCheckButton* box = FindBulkEditButton(IDC_LAYOUT_KIND_BOX))
            box->SetCheck(GetLayoutKindCheck() ? BST_CHECKED : BST_UNCHECKED);
        // Pages the sheet does not have are skipped.
        for (int pageId : {11, 17, 29, 40})
            if (CPrintOptionPropPage* page = sheet->GetPage(pageId))
                page->SetPendingDataFlag(0);
    }
    CPrintOptionPropPage::ClearPendingDataFlag();
}

void CPropLayout::StoreLayoutKindCheck() {
    CPrintOptionPropSheet* sheet = Sheet();
    // Only in job bulk edit, and only when the lump button exists, does the sheet's kind check
    // take the button's state.
    if (SheetModeOf(sheet) != SheetModeJobBulkEdit)
        return;
    if (CLumpCheckButton* box = FindBulkEditButton(IDC_LAYOUT_KIND_BOX))
        sheet->SetLayoutKindCheck(box->GetCheck() == BST_CHECKED ? 1 : 0);
}

BOOL CPropLayout::ConfirmImpositionCommonSettings() {
    CPrintOptionPropSheet* sheet = Sheet();
    // Asks only in build-option mode, with imposition as the current kind and the question armed;
    // in every other case it passes.
    if (SheetModeOf(sheet) != SheetModeBuildOption || m_nCurrentKind != 1 || !sheet->GetImpositionConfirmPending())
        return TRUE;
    CString text;
    text.LoadString(IDS_LAYOUT_IMPOSITION_COMMON);
    // On cancel the saved kind and its page come back and the question stays armed. On OK a sheet
    // page is marked for a check reload and the question is disarmed.
    if (::AfxMessageBox(text, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) {
        RestoreSavedLayoutKind();
        UpdateData(FALSE);
        ShowLayoutKindPage(m_nCurrentKind);
        return FALSE;
    }
    sheet->SetPageCheckReload(29, 1);
    sheet->SetImpositionConfirmPending(0);
    return TRUE;
}

BOOL CPropLayout::CheckKindAgainst(std::initializer_list<const char*> keys) {
    // The exchange reads the clicked radio into m_nCurrentKind, so the check uses the new kind; a
    // failed exchange fails the check.
    if (!UpdateData(TRUE))
        return FALSE;
    const CString keyA = GetLayoutKindKey(m_nCurrentKind);
    if (keyA.IsEmpty())
        return TRUE;
    // One copy for the whole chain: a value taken for one key is seen by the next check.
    ddb::CPrintOption copy;
    // The copy takes the page's current control values, so the conflict rules see what the user
    // has chosen rather than the stored record.
    StoreIntoRecordCopy(&copy);
    for (const char* keyB : keys) {
        // Only kConflictRefused stops the chain. Any other answer moves on to the next key.
        if (AskConflict(keyA, keyB, copy) == optionrules::kConflictRefused) {
            RestoreSavedLayoutKind();
            UpdateData(FALSE);
            ShowLayoutKindPage(m_nCurrentKind);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CPropLayout::CheckRecordDivisionConflict() {
    return CheckKindAgainst({"PG_RECDV"});
}

BOOL CPropLayout::CheckSpecialPageConflicts() {
    // The three keys are checked in order on the same copy.
    return CheckKindAgainst({"BUILD_COVER_FRONT", "BUILD_COVER_REVERSE", "BUILD_EXPG"});
}

BOOL CPropLayout::CheckNewSheetConflict() {
    return CheckKindAgainst({"BUILD_NEW_SHEET"});
}
