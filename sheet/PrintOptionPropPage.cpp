/*
 * Implements the base property page of the print-option sheet. Each page reads the state it shares
 * with the other pages (working record, sheet mode, unit, colour mode, page table) through the
 * global sheet pointer, and falls back to defaults when there is no sheet. The page's
 * PageInfoEntry drives its controls: RefreshItemStates walks the items to lay them out on the
 * first refresh, enables them by availability or by box-mode rules, applies each item's condition
 * rule and shows them by model type. ValidateAndStore reads the controls, validates them and
 * writes them into the bound record; it runs when the page is left and on the validate message.
 * The WM_OPTPAGE messages let the sheet make a page reload, follow a printer or model change, or
 * focus a control.
 */
#include "sheet/PrintOptionPropPage.h"

#include "controls/OptionCheckBoxes.h"
#include "controls/OptionEdits.h"
#include "helpers/UnitConversion.h"
#include "optionmodel/ForceWriteFlags.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionStream.h"
#include "optionrules/ConflictCheck.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/OptionRules.h"
#include "optionvalues/OptionValueLabels.h"
#include "optionvalues/SizeTexts.h"
#include "sheet/LumpCheckManager.h"
#include "sheet/PageItemLists.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

namespace {

using pageitems::SplitList;

// The three numbers of an "A?B:C" action text: the action kind a, the value b used when a
// condition matched and the value c used when none did.
struct ItemAction {
    int a = 0, b = 0, c = 0;
};

// "A?B:C"; a text without "?" or ":" splits at its end.
ItemAction SplitAction(const CString& text) {
    ItemAction action;
    const int question = text.Find('?');
    // The colon is searched for from the question mark on, so a colon before "?" is not taken as
    // the B/C split.
    const int colon = text.Find(':', question < 0 ? 0 : question);
    // For example, "19?2:0" gives a=19, b=2, c=0, while "30" gives a=30 and leaves b and c at 0.
    action.a = atoi(text.Left(question < 0 ? text.GetLength() : question));
    if (question >= 0)
        action.b = atoi(text.Mid(question + 1, (colon < 0 ? text.GetLength() : colon) - question - 1));
    if (colon >= 0)
        action.c = atoi(text.Mid(colon + 1));
    return action;
}

} // namespace

// May be null; callers then fall back to defaults such as colour mode -1, unit 1 or sheet mode 0.
CPrintOptionPropSheet* CPrintOptionPropPage::Sheet() {
    return g_pPrintOptionSheet;
}

int CPrintOptionPropPage::ColorMode() const {
    return Sheet() ? Sheet()->GetColorMode() : -1;
}

CPrintOptionPropPage::CPrintOptionPropPage(UINT templateId) : CPropertyPage(templateId) {}
CPrintOptionPropPage::CPrintOptionPropPage(const hv::DialogTemplate* inMemory) : CPropertyPage(inMemory) {}

// Deletes the bulk-edit buttons and force-write boxes that the page made, then empties the caption
// list.
CPrintOptionPropPage::~CPrintOptionPropPage() {
    DeleteBulkEditButtons();
    DeleteForceWriteBoxes();
    m_captions.clear();
}

// pszTitle points into m_strCaption, so the member must outlive the page's header; PSP_USETITLE
// makes the sheet show it in place of the template's title.
void CPrintOptionPropPage::SetTitleFromEntry() {
    m_title = m_entry.caption;
    m_strCaption = m_title;
    m_psp.pszTitle = m_strCaption;
    m_psp.dwFlags |= PSP_USETITLE;
}

// Null without a sheet; the reload message binds it again, so the page follows whichever working
// record the sheet holds.
void CPrintOptionPropPage::BindRecord() {
    m_record = Sheet() ? Sheet()->GetWorkingRecord() : nullptr;
}

void CPrintOptionPropPage::BindJob() {
    m_job = Sheet() ? Sheet()->GetJobRecord() : nullptr;
}

void CPrintOptionPropPage::StoreToPageRecord() {
    StoreControlsToRecord(m_record);
}

// Marking the controls loaded lets action 9 and 13 rules change texts and positions, but only on
// the next refresh, because RefreshItemStates clears the flag at its end.
void CPrintOptionPropPage::LoadControlData() {
    UpdateData(FALSE);
    m_controlsLoaded = TRUE;
}

// The controls are read into members and the layout check boxes stored before Validate runs. The
// record is written only when both succeed, and the boxes are stored again after that write. On
// success this page and the pages its items link to are marked visited. On FALSE the record is not
// written, and OnKillActive then keeps the sheet on this page.
BOOL CPrintOptionPropPage::ValidateAndStore() {
    if (!UpdateData(TRUE))
        return FALSE;
    StoreLayoutCheckBoxes();
    if (!Validate())
        return FALSE;
    StoreToPageRecord();
    StoreLayoutCheckBoxes();
    m_visited = TRUE;
    MarkLinkedPagesVisited();
    return TRUE;
}

// Items

BOOL CPrintOptionPropPage::FindItemByControlId(PageInfoItem& out, int controlId) const {
    // Copies the first item with the id, whatever its colour-mode list; out is untouched when none
    // matches.
    for (const PageInfoItem& item : m_entry.items)
        if (item.controlId == controlId) {
            out = item;
            return TRUE;
        }
    return FALSE;
}

// Unlike FindItemByControlId, skips items whose colour-mode list leaves out the sheet's colour
// mode; the item count means not found.
int CPrintOptionPropPage::FindItemIndex(const PageInfoEntry& entry, int controlId) const {
    for (std::size_t i = 0; i < entry.items.size(); ++i)
        if (entry.items[i].controlId == controlId && IsColorModeListed(entry.items[i].colorModeList))
            return int(i);
    return int(entry.items.size());
}

// Key of the first item with the id, without regard to colour mode; empty when there is none.
CString CPrintOptionPropPage::GetItemKey(const PageInfoEntry& entry, int controlId) const {
    for (const PageInfoItem& item : entry.items)
        if (item.controlId == controlId)
            return item.key;
    return CString();
}

// Uses the colour-mode-aware index, so an id with items for several colour modes gets the text of
// the current mode's item.
CString CPrintOptionPropPage::GetItemText(int controlId) const {
    const int index = FindItemIndex(m_entry, controlId);
    return index < int(m_entry.items.size()) ? m_entry.items[std::size_t(index)].text : CString();
}

// Null before the page has a window or when the dialog has no child with the id, so callers skip
// items whose control the template lacks.
CWnd* CPrintOptionPropPage::GetOptionControl(int controlId) {
    if (!m_hWnd)
        return nullptr;
    return ::GetDlgItem(m_hWnd, controlId) ? GetDlgItem(controlId) : nullptr;
}

int CPrintOptionPropPage::GetCurrentModelType() const {
    return Sheet() ? Sheet()->GetCurrentModelType() : 0;
}

// Sheet modes above 1 count as edit mode; no sheet is not edit mode.
BOOL CPrintOptionPropPage::IsEditMode() const {
    return Sheet() && Sheet()->GetSheetMode() > 1 ? TRUE : FALSE;
}

// Begin and end always come in pairs, because each early return in RefreshItemStates comes back
// here before EndRefresh.
void CPrintOptionPropPage::RefreshControlStates() {
    if (m_refreshHooks)
        m_refreshHooks->BeginRefresh();
    RefreshItemStates();
    if (m_refreshHooks)
        m_refreshHooks->EndRefresh();
}

void CPrintOptionPropPage::RefreshItemStates() {
    if (!PrepareRefresh())
        return;
    // When the page is set to read its controls first, a failed UpdateData stops the refresh and
    // is kept in m_refreshStopped; it is only tried once the controls have been filled.
    m_refreshStopped = m_readControlsOnRefresh && m_hWnd && m_controlsFilled && !UpdateData(TRUE);
    if (m_refreshStopped)
        return;
    // Availability is judged on a copy of the record that holds the controls' current values, so a
    // refresh never writes into the bound record; with no record the copy keeps its defaults.
    ddb::CPrintOption shown;
    if (m_record) {
        shown = *m_record;
        StoreControlsToRecord(&shown);
    }
    // Force-write boxes are reloaded from the record's flags once after m_checkReload is set: flag
    // 2 ticks a box, any other flag clears it.
    if (m_checkReload && HasForceWriteBoxes() && m_record) {
        for (const auto& box : m_forceWriteBoxes) {
            box->SetState(ddb::GetForceWriteFlag(m_record, LPCTSTR(box->GetKey())) == 2);
            box->Refresh();
        }
        m_checkReload = 0;
    }
    const int useSettings = Sheet() ? Sheet()->GetUseSettings() : 0;
    const int mode = SheetMode();
    // Sheet modes 3, 4, 5, 7, 8, 10 and 11 refresh each item through ApplyBoxModeRefresh; the
    // others enable it by availability.
    const bool boxMode = mode == 3 || mode == 4 || mode == 5 || mode == 7 || mode == 8 || mode == 10 || mode == 11;
    for (const PageInfoItem& item : m_entry.items) {
        if (item.controlKind == 100)
            continue;
        CWnd* control = GetOptionControl(item.controlId);
        if (!control)
            continue;
        // Layout runs only on the first refresh after m_layoutPending is set, because the flag is
        // cleared below.
        if (m_layoutPending)
            LayoutItem(item, control);
        if (boxMode)
            ApplyBoxModeRefresh(item, control, shown);
        else
            EnableByAvailability(control, item.key, &shown);
        // These run after the enabling above and can only disable: show state 2 always disables,
        // and while settings are in use every item is disabled except kind-1 items without a
        // bulk-edit box.
        if (item.showState == 2)
            EnableItemControl(control, FALSE);
        if (useSettings && !(item.controlKind == 1 && item.bulkEditBox == 0))
            EnableItemControl(control, FALSE);
        // The rule runs after the enabling, with a control and follow-up, so it can still hide,
        // move or retext the control.
        if (!item.conditions[0].IsEmpty())
            ApplyItemRule(item, m_entry.pageId, control, 1);
        if (m_modelChangedPending)
            ShowItemByModelType(item, control);
    }
    // The column caption, note band and control shift are built once, after every item has been
    // laid out.
    if (m_layoutPending) {
        CreateBoxColumnCaption();
        CreateNoteBand();
        ShiftControlsForNote();
    }
    m_layoutPending = FALSE;
    // With the loaded flag cleared, text and move actions stay off until the controls are loaded
    // again.
    m_controlsLoaded = FALSE;
    ShowSelectedRipType();
    RefreshPageStates();
}

// Show state 0 hides the control, 1 shows it enabled and 2 shows it disabled; a matching job kind
// then disables it in any case.
void CPrintOptionPropPage::LayoutItem(const PageInfoItem& item, CWnd* control) {
    if (item.showState == 0)
        control->ShowWindow(SW_HIDE);
    else if (item.showState == 1 || item.showState == 2) {
        control->ShowWindow(SW_SHOW);
        EnableItemControl(control, item.showState == 1);
    }
    if (IsJobKindListed(item.jobKindList))
        EnableItemControl(control, FALSE);
    if (item.controlKind == 9)
        ApplyUnitToLabel(control);
    if (item.setText)
        control->SetWindowText(item.text);
    // Rect mode 1 places the control at the item's rectangle in dialog units. Mode 2 keeps the
    // control's position and sets its size in pixels from the item's width and height, for example
    // 10,20,110,40 gives 100 by 20.
    if (item.rectMode == 1) {
        CRect rect(item.left, item.top, item.right, item.bottom);
        MapDialogRect(&rect);
        control->MoveWindow(&rect);
    } else if (item.rectMode == 2) {
        CRect rect;
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
        control->MoveWindow(rect.left, rect.top, item.right - item.left, item.bottom - item.top);
    }
    // Mode 5 refreshes as a box mode above, but it gets no check boxes laid out here.
    if (const int m = SheetMode(); m == 3 || m == 4 || m == 7 || m == 8 || m == 10 || m == 11)
        LayoutCheckBoxes(item, control);
    if (!item.modelTypeList.IsEmpty())
        ShowItemByModelType(item, control);
}

void CPrintOptionPropPage::EnableByAvailability(CWnd* control, const CString& key, const ddb::CPrintOption* record) {
    const int mode = Sheet() ? Sheet()->GetSheetMode() : 0;
    EnableItemControl(control, IsOptionAvailable(record, key, GetCurrentModelType(), mode) ? TRUE : FALSE);
}

// When a decoration caption is a child of the control, the caption takes the enable state and the
// control itself stays disabled; otherwise the control takes enable.
void CPrintOptionPropPage::EnableItemControl(CWnd* control, BOOL enable) {
    if (!control)
        return;
    BOOL decorated = FALSE;
    for (const CaptionDecoration& decoration : m_captions)
        if (control->m_hWnd && ::GetParent(decoration.caption->m_hWnd) == control->m_hWnd) {
            decoration.caption->EnableWindow(enable);
            decorated = TRUE;
        }
    control->EnableWindow(decorated ? FALSE : enable);
}

// Pieces of the "::" list are trimmed of spaces, and empty pieces never match; for example, "2 ::
// 5" matches job kind 5, and an empty list matches none.
BOOL CPrintOptionPropPage::IsJobKindListed(const CString& list) const {
    if (list.IsEmpty())
        return FALSE;
    const int jobKind = Sheet() ? Sheet()->GetJobKind() : 0;
    for (CString piece : SplitList(list)) {
        piece.Trim(" ");
        if (!piece.IsEmpty() && atoi(piece) == jobKind)
            return TRUE;
    }
    return FALSE;
}

// An empty list matches every colour mode. Code 5 matches any mode, and codes 1 to 4 match colour
// modes 1, 3, 4 and 0. An empty piece ends the search as not listed, even when a later piece would
// match; for example, "2::3" matches colour modes 3 and 4.
BOOL CPrintOptionPropPage::IsColorModeListed(const CString& list) const {
    if (list.IsEmpty())
        return TRUE;
    const int colorMode = Sheet() ? Sheet()->GetColorMode() : -1;
    for (const CString& piece : SplitList(list)) {
        if (piece.IsEmpty())
            return FALSE;
        const int code = atoi(piece);
        static const int kMapped[] = {-1, 1, 3, 4, 0};
        if (code == 5 || (code >= 1 && code <= 4 && kMapped[code] == colorMode))
            return TRUE;
    }
    return FALSE;
}

// Same list form without the mapping: a piece matches when its number equals the current model
// type, and an empty piece ends the search.
BOOL CPrintOptionPropPage::IsModelTypeListed(const CString& list) const {
    if (list.IsEmpty())
        return TRUE;
    for (const CString& piece : SplitList(list)) {
        if (piece.IsEmpty())
            return FALSE;
        if (atoi(piece) == GetCurrentModelType())
            return TRUE;
    }
    return FALSE;
}

void CPrintOptionPropPage::ShowItemByModelType(const PageInfoItem& item, CWnd* control) {
    if (control && !item.modelTypeList.IsEmpty())
        control->ShowWindow(IsModelTypeListed(item.modelTypeList) ? SW_SHOW : SW_HIDE);
}

// A condition that holds OUT_LAYOUT matches when any number after its first piece equals the
// record's layout kind. Any other with "::" past its first byte compares the first piece's value
// text with each later piece, so "CL_CMODE::3::4" matches the values "3" or "4". A bare key
// answers its value as a number. Conditions are judged on the sheet's working record, not on the
// page's copy with unsaved control values.
int CPrintOptionPropPage::EvaluateCondition(int, const CString& condition) const {
    const ddb::CPrintOption* record = Sheet() ? Sheet()->GetWorkingRecord() : m_record;
    if (condition.Find("OUT_LAYOUT") >= 0) {
        const std::vector<CString> pieces = SplitList(condition);
        const int kind = GetRecordLayoutKind(record);
        for (std::size_t i = 1; i < pieces.size(); ++i)
            if (atoi(pieces[i]) == kind)
                return 1;
        return 0;
    }
    if (condition.Find("::", 1) > 0) {
        const std::vector<CString> pieces = SplitList(condition);
        const CString value = GetJobOptionValueText(record, pieces[0]);
        for (std::size_t i = 1; i < pieces.size(); ++i)
            if (pieces[i] == value)
                return 1;
        return 0;
    }
    return atoi(GetJobOptionValueText(record, condition));
}

int CPrintOptionPropPage::ApplyItemRule(const PageInfoItem& item, int, CWnd* control, int followUp) {
    // Hidden items (show state 0) and items without a condition or an action are left alone with
    // 0.
    if (item.conditions[0].IsEmpty() || item.action.IsEmpty() || item.showState == 0)
        return 0;
    const ItemAction action = SplitAction(item.action);
    int matched = 0;
    for (const CString& condition : item.conditions) {
        if (condition.IsEmpty())
            break;
        if ((matched = EvaluateCondition(0, condition)) != 0)
            break;
    }
    // Action 30 only reports the first non-zero condition result and touches nothing.
    if (action.a == 30)
        return matched;
    const int mode = Sheet() ? Sheet()->GetSheetMode() : 0;
    // In sheet mode 1 an unmatched rule that has any OUT_COLT condition counts as matched.
    if (mode == 1 && !matched)
        for (const CString& condition : item.conditions)
            if (!condition.IsEmpty() && SplitList(condition)[0] == "OUT_COLT")
                matched = 1;
    // For example, "19?1:2" gives 1 on a match, which shows the control, and 2 otherwise, which
    // shows it disabled.
    const int value = matched ? action.b : action.c;
    // Without a control the caller gets a value: action 13 answers whether value is non-zero,
    // action 19 whether it is neither 0 nor 2, and other actions value itself.
    if (!control) {
        if (action.a == 13)
            return value != 0;
        if (action.a == 19)
            return value != 0 && value != 2;
        return value;
    }
    // Text and move actions run only while the controls are loaded; the show and hide of action 19
    // runs on every call.
    if (action.a == 9 && m_controlsLoaded && value != 0)
        control->SetWindowText(item.text);
    else if (action.a == 13 && m_controlsLoaded) {
        if (value == 1) {
            CRect rect(item.left, item.top, item.right, item.bottom);
            MapDialogRect(&rect);
            control->MoveWindow(&rect);
        } else if (value == 2) {
            CRect rect;
            control->GetWindowRect(&rect);
            ScreenToClient(&rect);
            // Value 2 shifts the control from where it is by the item's width and height, in
            // pixels.
            rect.OffsetRect(item.right - item.left, item.bottom - item.top);
            control->ShowWindow(SW_SHOW);
            control->MoveWindow(&rect);
        }
    } else if (action.a == 19) {
        control->ShowWindow(value == 0 ? SW_HIDE : SW_SHOW);
        if (value == 2)
            EnableItemControl(control, FALSE);
    }
    // The follow-up passes the action and the chosen value on to the item's check box; the return
    // is only 1 or 0 for matched, whatever value was chosen.
    if (followUp)
        UpdateItemCheckBox(item, control, action.a, value);
    return matched ? 1 : 0;
}

// Judges the item's rule without a control, so nothing on the page changes and only the value
// comes back; an index out of range gives 0.
int CPrintOptionPropPage::EvaluateItemRule(int index, int pageId) {
    if (index < 0 || index >= int(m_entry.items.size()))
        return 0;
    return ApplyItemRule(m_entry.items[std::size_t(index)], pageId, nullptr, 0);
}

// Compares value texts of listed items only; FALSE when either record is missing.
BOOL CPrintOptionPropPage::IsListedOptionChanged(const ddb::CPrintOption* record) const {
    if (!record || !m_record)
        return FALSE;
    for (const PageInfoItem& item : m_entry.items)
        if (item.listed && GetJobOptionValueText(record, item.key) != GetJobOptionValueText(m_record, item.key))
            return TRUE;
    return FALSE;
}

void CPrintOptionPropPage::MarkLinkedPagesVisited() {
    CPrintOptionPropSheet* sheet = Sheet();
    const CPageInfoTable* table = sheet ? sheet->GetTable() : nullptr;
    // Does nothing unless the table finds an index for page (0, 0).
    if (!table || table->FindPageIndex(0, 0) < 0)
        return;
    // A set, so each linked page id is marked once; empty pieces and ids that fail IsValidPageId
    // are skipped.
    std::set<int> linked;
    for (const PageInfoItem& item : m_entry.items)
        if (!item.linkedPages.IsEmpty())
            for (const CString& piece : SplitList(item.linkedPages))
                if (CPageInfoTable::IsValidPageId(atoi(piece)) && !piece.IsEmpty())
                    linked.insert(atoi(piece));
    for (int id : linked)
        sheet->SetPageVisited(id, TRUE);
}

// With no window, or in sheet modes 7 and 10, the answer is availability on the working record
// rather than the control's enabled state; an id without an item key then counts as disabled.
BOOL CPrintOptionPropPage::IsControlEnabled(int controlId) const {
    const int mode = Sheet() ? Sheet()->GetSheetMode() : 0;
    if (!m_hWnd || mode == 7 || mode == 10) {
        const CString key = GetItemKey(m_entry, controlId);
        return !key.IsEmpty() && Sheet() &&
               IsOptionAvailable(Sheet()->GetWorkingRecord(), key, GetCurrentModelType(), mode);
    }
    const HWND control = ::GetDlgItem(m_hWnd, controlId);
    return control && ::IsWindowEnabled(control);
}

void CPrintOptionPropPage::DisableAllControls() {
    if (!m_hWnd)
        return;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        ::EnableWindow(child, FALSE);
    // On the page with id 1, child 16999 is enabled again after all the others are disabled.
    if (m_entry.pageId == 1)
        if (HWND keep = ::GetDlgItem(m_hWnd, 16999))
            ::EnableWindow(keep, TRUE);
}

// Units

double CPrintOptionPropPage::ConvertFromMillimetres(double value) const {
    // Converts from unit 1 into the sheet's unit, so without a sheet the value goes from unit 1 to
    // unit 1.
    return ConvertUnit(value, 1, Sheet() ? Sheet()->GetUnit() : 1);
}

double CPrintOptionPropPage::ConvertToMillimetres(double value) const {
    return ConvertUnit(value, Sheet() ? Sheet()->GetUnit() : 1, 1);
}

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3; a negative zero, as -0.4 gives,
// comes back as 0.0.
double CPrintOptionPropPage::RoundHalfAway(double value) {
    const double rounded = value >= 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
    return rounded == 0 ? 0.0 : rounded;
}

// Keeps 3 decimals in unit 3 and 2 otherwise: 1.125 in unit 1 scales to 112.5, rounds to 113 and
// gives 1.13.
double CPrintOptionPropPage::RoundToUnitPrecision(double value) const {
    if (value == 0)
        return 0;
    const double scale = Sheet() && Sheet()->GetUnit() == 3 ? 1000.0 : 100.0;
    return RoundHalfAway(value * scale) / scale;
}

void CPrintOptionPropPage::FormatLengthText(CString& out, double value, int withUnit) const {
    out = FormatLength(value, Sheet() ? Sheet()->GetUnit() : 1, withUnit, 0);
}

// Both lengths get their unit label (third argument 1) and fill the loaded format in order, first
// then second.
void CPrintOptionPropPage::FormatRangeText(CString& out, UINT stringId, double first, double second) const {
    const int unit = Sheet() ? Sheet()->GetUnit() : 1;
    CString format;
    format.LoadString(stringId);
    out.Format(format, LPCTSTR(GetLengthLabel(first, unit, 1, 0)), LPCTSTR(GetLengthLabel(second, unit, 1, 0)));
}

// Only the maximum's label can carry the unit, when withUnit is set; the minimum's never does.
void CPrintOptionPropPage::SetRangeText(CWnd* control, double minimum, double maximum, int withUnit) {
    if (!control)
        return;
    const int unit = Sheet() ? Sheet()->GetUnit() : 1;
    CString format;
    format.LoadString(18608);
    CString text;
    text.Format(format, LPCTSTR(GetLengthLabel(minimum, unit, 0, 0)),
                LPCTSTR(GetLengthLabel(maximum, unit, withUnit, 0)));
    control->SetWindowText(text);
}

// Every "mm" in the label becomes the sheet's unit name; the text is written back only when the
// unit is not mm and something was replaced.
void CPrintOptionPropPage::ApplyUnitToLabel(CWnd* control) {
    if (!control || !Sheet())
        return;
    CString text;
    control->GetWindowText(text);
    const CString unitName = Sheet()->GetUnitName();
    if (unitName != "mm" && text.Replace("mm", unitName) > 0)
        control->SetWindowText(text);
}

// Choices and defaults

int CPrintOptionPropPage::GetChoiceIndex(const CString& key, int value) const {
    // Looks the value up among the key's choices for the current model type.
    return GetOptionChoiceIndex(key, value, GetCurrentModelType(), 0, -1);
}

// The index is passed as text and converted in place; an empty result means no value and gives -1.
int CPrintOptionPropPage::GetChoiceValue(const CString& key, int index) const {
    CString text;
    text.Format("%d", index);
    ConvertChoiceIndexToValue(text, key, GetCurrentModelType());
    return text.IsEmpty() ? -1 : atoi(text);
}

// -1 both without a sheet and when the default template has no text for the key.
int CPrintOptionPropPage::GetDefaultOptionValue(const CString& key) const {
    if (!Sheet())
        return -1;
    const CString text = GetOptionValueText(&Sheet()->GetDefaultTemplate(), key);
    return text.IsEmpty() ? -1 : atoi(text);
}

BOOL CPrintOptionPropPage::IsOptionDifferentFromDefault(const CString& key) const {
    return Sheet() && m_record &&
                   GetOptionValueText(&Sheet()->GetDefaultTemplate(), key) != GetOptionValueText(m_record, key)
               ? TRUE
               : FALSE;
}

// Conflict confirmations

namespace {

// One conflict rule: a value of chosenKey that chosenConflicts flags clashes with the record's
// otherKey value when otherConflicts flags that value. messageId is the prompt, and withLabel puts
// the chosen value's label into it.
struct Confirmation {
    const char* chosenKey;
    bool (*chosenConflicts)(int value);
    const char* otherKey;
    bool (*otherConflicts)(int value);
    UINT messageId;
    bool withLabel;
};

bool IsOne(int v) {
    return v == 1;
}

// For example, choosing CL_CMODE 3 or 4 while BS_RIPMODE is 1 asks the user, and OK sets
// BS_RIPMODE to 0.
const Confirmation kColorModeRip = {"CL_CMODE", [](int v) { return v == 3 || v == 4; }, "BS_RIPMODE", IsOne, 18694,
                                    true};
const Confirmation kPrinterModeRip = {"CL_PMODE", [](int v) { return v == 4 || v == 5; }, "BS_RIPMODE", IsOne, 18696,
                                      true};
const Confirmation kRgbModeRip = {
    "CL_RGBMD", [](int v) { return v == 2 || (v >= 4 && v <= 7); }, "BS_RIPMODE", IsOne, 18697, true};
const Confirmation kNoiseReductionRip = {"OUT_INR", [](int v) { return v == 2; }, "BS_RIPMODE", IsOne, 19512, false};
// These two mirror each other: SP_VARIA 2 clears a non-zero OT_USEICC, and a non-zero OT_USEICC
// clears SP_VARIA 2.
const Confirmation kAuthenticationOff = {
    "SP_VARIA", [](int v) { return v == 2; }, "OT_USEICC", [](int v) { return v != 0; }, 19513, false};
const Confirmation kMergePrintOff = {
    "OT_USEICC", [](int v) { return v != 0; }, "SP_VARIA", [](int v) { return v == 2; }, 19514, false};

} // namespace

// TRUE without asking when there is no record or either side does not conflict. Cancel gives FALSE
// and leaves the record unchanged. OK writes "0" to the other key and refreshes the page before it
// returns TRUE.
static BOOL Confirm(CPrintOptionPropPage& page, const Confirmation& c, int value) {
    ddb::CPrintOption* record = page.GetRecord();
    if (!record || !c.chosenConflicts(value) || !c.otherConflicts(atoi(GetJobOptionValueText(record, c.otherKey))))
        return TRUE;
    CString format;
    format.LoadString(c.messageId);
    CString text = format;
    if (c.withLabel) {
        CString valueText;
        valueText.Format("%d", value);
        // The format is filled with the chosen value's label for the current model type and colour
        // mode.
        const int colorMode = g_pPrintOptionSheet ? g_pPrintOptionSheet->GetColorMode() : -1;
        text.Format(format, LPCTSTR(FormatOptionValueLabel(valueText, c.chosenKey, page.GetCurrentModelType(),
                                                           colorMode, nullptr, 1, 0)));
    }
    if (::AfxMessageBox(text, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return FALSE;
    SetOptionValueText(record, "0", c.otherKey, 1);
    page.RefreshControlStates();
    return TRUE;
}

BOOL CPrintOptionPropPage::ConfirmColorModeRip(int value) {
    return Confirm(*this, kColorModeRip, value);
}
BOOL CPrintOptionPropPage::ConfirmPrinterModeRip(int value) {
    return Confirm(*this, kPrinterModeRip, value);
}
BOOL CPrintOptionPropPage::ConfirmRgbModeRip(int value) {
    return Confirm(*this, kRgbModeRip, value);
}
BOOL CPrintOptionPropPage::ConfirmNoiseReductionRip(int value) {
    return Confirm(*this, kNoiseReductionRip, value);
}
BOOL CPrintOptionPropPage::ConfirmAuthenticationOff(int value) {
    return Confirm(*this, kAuthenticationOff, value);
}
BOOL CPrintOptionPropPage::ConfirmMergePrintOff(int value) {
    return Confirm(*this, kMergePrintOff, value);
}

// record starts as a copy of the bound record when there is one, then takes the control values
// and, when the page has force-write boxes, their states; the bound record itself is not changed.
void CPrintOptionPropPage::StoreIntoRecordCopy(ddb::CPrintOption* record) {
    if (!record)
        return;
    if (m_record)
        *record = *m_record;
    StoreControlsToRecord(record);
    if (HasForceWriteBoxes())
        StoreCheckBoxes(record);
}

BOOL CPrintOptionPropPage::ConfirmSpotColorConflict() {
    // Only an explicit refusal of the CL_SCNU and CL_SPOTM conflict gives FALSE.
    return AskConflict("CL_SCNU", "CL_SPOTM") == optionrules::kConflictRefused ? FALSE : TRUE;
}

// Lifecycle

void CPrintOptionPropPage::InitPage() {
    // The record is bound before the refresh, which judges the items against it.
    BindRecord();
    BindJob();
    RefreshControlStates();
    DecorateGroupCaptions(1, 1);
}

BOOL CPrintOptionPropPage::OnInitDialog() {
    // The base runs first so the controls exist before InitPage refreshes them.
    CPropertyPage::OnInitDialog();
    InitPage();
    return TRUE;
}

// out, when given, is always set to 0; the refresh runs only when the sheet's catalog flag is set.
void CPrintOptionPropPage::RefreshFromCapabilitiesIfAny(int, int* out) {
    if (out)
        *out = 0;
    if (Sheet() && Sheet()->GetCatalogFlag())
        RefreshFromCapabilities();
}

void CPrintOptionPropPage::FocusOptionControl(int controlId) {
    if (!m_hWnd || controlId == 0)
        return;
    HWND control = ::GetDlgItem(m_hWnd, controlId);
    if (!control)
        return;
    // A control without WS_TABSTOP passes the focus to the next tab stop after it.
    if (!(::GetWindowLong(control, GWL_STYLE) & WS_TABSTOP))
        control = ::GetNextDlgTabItem(m_hWnd, control, FALSE);
    if (control)
        ::SetFocus(control);
}

BOOL CPrintOptionPropPage::OnSetActive() {
    // Each activation reloads the controls from the record before the refresh; a failed
    // UpdateData(FALSE) refuses the activation.
    ClearPendingDataFlag();
    LoadControlsFromRecord();
    if (!UpdateData(FALSE))
        return FALSE;
    m_controlsLoaded = TRUE;
    // On every activation the bulk-edit registry takes BS_RIPMODE's control id from the table's
    // listed item.
    if (const CPageInfoTable* table = Sheet() ? Sheet()->GetTable() : nullptr)
        GetLumpCheckManager()->SetControlId("BS_RIPMODE", table->FindListedItem("BS_RIPMODE").controlId);
    RefreshControlStates();
    CPrintOptionPropSheet* sheet = Sheet();
    // In sheet mode 0 the page with id 0 has every child disabled while settings are in use and
    // enabled otherwise.
    if (sheet && sheet->GetSheetMode() == 0 && m_entry.pageId == 0 && m_hWnd) {
        const BOOL enable = sheet->GetUseSettings() ? FALSE : TRUE;
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            ::EnableWindow(child, enable);
    }
    if (m_capabilityRefreshPending)
        RefreshFromCapabilities();
    m_capabilityRefreshPending = FALSE;
    if (sheet && sheet->GetSheetMode() == 1)
        CreateDefaultButton();
    if (HasForceWriteBoxes() && m_record && !(sheet && sheet->GetReadOnly())) {
        for (const auto& box : m_forceWriteBoxes) {
            // Box ids are item control ids plus 200. Only boxes whose item has linked pages are
            // reloaded, a flag of 0 leaves the box as it is, and the page is refreshed again
            // afterwards.
            const int at = FindItemIndex(m_entry, box->GetId() - 200);
            if (at >= int(m_entry.items.size()) || m_entry.items[std::size_t(at)].linkedPages.IsEmpty())
                continue;
            const int flag = ddb::GetForceWriteFlag(m_record, LPCTSTR(box->GetKey()));
            if (flag != 0) {
                box->SetState(flag == 2);
                box->Refresh();
            }
        }
        RefreshControlStates();
    }
    if (m_modelChangedPending)
        RefreshFromCapabilitiesIfAny(GetCurrentModelType(), nullptr);
    m_modelChangedPending = FALSE;
    DecorateGroupCaptions(0, 1);
    SyncGroupCaptions();
    // A read-only sheet disables every control last, after all the enabling above.
    if (sheet && sheet->GetReadOnly())
        DisableAllControls();
    return CPropertyPage::OnSetActive();
}

BOOL CPrintOptionPropPage::OnKillActive() {
    // The base runs only after ValidateAndStore succeeds, so an invalid page keeps the sheet on
    // this page.
    return ValidateAndStore() && CPropertyPage::OnKillActive() ? TRUE : FALSE;
}

void CPrintOptionPropPage::OnOK() {
    // OK stores every page through the sheet, not only this one.
    if (g_pPrintOptionSheet)
        g_pPrintOptionSheet->StoreAllPages();
}

LRESULT CPrintOptionPropPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_OPTPAGE_VALIDATE:
        return ValidateAndStore() ? 1 : 0;
    case WM_OPTPAGE_CHECKCLICKED:
        OnCheckBoxClicked(int(wParam));
        return 0;
    case WM_HELP:
        return OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam));
    case WM_COMMAND:
        // Only a click from this page's own default button with id 16985 restores the defaults;
        // other commands go to the base.
        if (LOWORD(wParam) == 16985 && HIWORD(wParam) == BN_CLICKED && m_defaultButton &&
            HWND(lParam) == m_defaultButton->m_hWnd) {
            RestoreDefaults();
            return 0;
        }
        return CPropertyPage::WindowProc(message, wParam, lParam);
    case WM_OPTPAGE_FOCUSCONTROL:
        FocusOptionControl(int(wParam));
        return 0;
    case WM_OPTPAGE_RELOAD:
        // The record is bound again first, so the controls load from whatever record the sheet
        // holds now.
        ClearPendingDataFlag();
        BindRecord();
        LoadControlsFromRecord();
        LoadControlData();
        RefreshControlStates();
        OnReloaded();
        return 0;
    case WM_OPTPAGE_PRINTERCHANGED:
        // The page's values are validated and stored before the capability refresh, whatever the
        // result.
        OnKillActive();
        RefreshFromCapabilities();
        RefreshControlStates();
        return 0;
    case WM_OPTPAGE_MODELCHANGED:
        RefreshFromCapabilitiesIfAny(GetCurrentModelType(), nullptr);
        RefreshControlStates();
        m_modelChangedPending = FALSE;
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // The CTLCOLOR messages are consecutive, so subtracting WM_CTLCOLORMSGBOX gives the
        // CTLCOLOR_ code that OnCtlColor takes.
        return reinterpret_cast<LRESULT>(OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                                    CWnd::FromHandle(reinterpret_cast<HWND>(lParam)),
                                                    message - WM_CTLCOLORMSGBOX));
    default:
        return CPropertyPage::WindowProc(message, wParam, lParam);
    }
}

HBRUSH CPrintOptionPropPage::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    const HBRUSH usual = CPropertyPage::OnCtlColor(dc, control, ctlColor);
    const int id = control && control->m_hWnd ? ::GetDlgCtrlID(control->m_hWnd) : 0;
    // Only controls 17287 and 17284 get white, transparent text on the page's grey brush; every
    // other control keeps the base brush.
    if (!dc || (id != 17287 && id != 17284))
        return usual;
    dc->SetTextColor(RGB(255, 255, 255));
    dc->SetBkMode(TRANSPARENT);
    return m_greyBrush;
}
