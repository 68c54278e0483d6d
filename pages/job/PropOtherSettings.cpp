/*
 * Shows the page's "other" options as rows of a two-column list view, with the option name beside
 * its current value, and edits the selected row through one shared combo box. BuildSettingItems
 * collects the page-info items of kind kOtherSettingKind that have a non-zero showState, together
 * with their choice texts and a per-item bulk-edit or force-write state. FillSettingList lists the
 * items that pass IsItemListed and keeps m_rowItems mapping each row to its item index.
 * ShowSelectedSetting loads the selected item's choices into the combo. Choosing a value writes it
 * to the record and rebuilds the list. With a catalogue, RefreshFromCapabilities renames the
 * numbered choices of OT_ATRPRS.
 */
#include "pages/job/PropOtherSettings.h"

#include "controls/OptionCheckBoxes.h"
#include "optionmodel/ForceWriteFlags.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/OptionRules.h"
#include "optionvalues/OptionValueLabels.h"
#include "platform/ui/listview.h"
#include "resources/VarnexPages_OtherSettings.h"
#include "sheet/PrintOptionPropSheet.h"

#include <algorithm>
#include <cstdlib>

using namespace varnex;

namespace {

// The control kind of an item of these pages.
constexpr int kOtherSettingKind = 13;
// "：" after the editor's caption, and the numbered default name of a catalogue entry.
constexpr UINT kIdsColon = 18530;
constexpr UINT kIdsSettingsFileFormat = 14526;

// Both modes take the bulk-edit path everywhere on this page: the state vector, the button and the
// tick test.
bool IsBulkEditMode(int mode) {
    return mode == 7 || mode == 8;
}

} // namespace

BEGIN_MESSAGE_MAP(CPropOtherSettings, CPrintOptionPropPage)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_OTHER_LIST, &CPropOtherSettings::OnSettingItemChanged)
ON_CBN_SELCHANGE(IDC_OTHER_VALUE, &CPropOtherSettings::OnSettingValueChosen)
END_MESSAGE_MAP()

CPropOtherSettings::CPropOtherSettings() : CPrintOptionPropPage(IDD_PROP_OTHERSETTINGS) {
    ReadControlsBeforeRefresh();
}

void CPropOtherSettings::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_OTHER_LIST, m_listSettings);
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_OTHER_CAPTION, m_strCaption);
    DDX_CBIndex(pDX, IDC_OTHER_VALUE, m_nValueIndex);
    DDX_Text(pDX, IDC_OTHER_DESCRIPTION, m_strDescription);
}

BOOL CPropOtherSettings::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    BuildSettingItems();
    SetUpSettingList();
    // In force-write mode the shared value combo gets its check boxes once, here; every row reuses
    // that one box.
    if (IsForceWriteMode())
        CreateCheckBoxesForControl(GetDlgItem(IDC_OTHER_VALUE), CString());
    // Pushes the empty caption, index and description before the first state refresh; a failed
    // exchange fails the init.
    if (!UpdateData(FALSE))
        return FALSE;
    RefreshControlStates();
    return TRUE;
}

// Items

void CPropOtherSettings::BuildSettingItems() {
    m_items.clear();
    // The states belong to the items: rebuilt with them, never added to an earlier set.
    m_bulkEditStates.clear();
    m_forceWriteStates.clear();
    // Read once and passed to every item's choice load, so the choices follow the record's
    // CL_CMODE.
    const int colorMode = GetOptionInt(m_record, "CL_CMODE");
    for (const PageInfoItem& info : GetPageInfoEntry().items) {
        if (info.controlKind != kOtherSettingKind || info.showState == 0)
            continue;
        OtherSettingItem item;
        item.info = info;
        CStringList choices;
        // When the choices fail to load, the item is still kept with no values; its combo then
        // stays empty and m_nValueIndex stays -1.
        if (LoadOptionChoices(info.key, &choices, GetCurrentModelType(), 0, colorMode))
            for (POSITION pos = choices.GetHeadPosition(); pos != nullptr;)
                item.values.push_back(choices.GetNext(pos));
        m_items.push_back(item);
        // Called once for each pushed item, so a state vector that the mode uses stays
        // index-aligned with m_items.
        AddItemState(int(m_items.size()) - 1);
    }
}

void CPropOtherSettings::AddItemState(int itemIndex) {
    const int mode = SheetMode();
    const PageInfoItem& info = m_items.at(std::size_t(itemIndex)).info;
    // At most one vector grows: bulk-edit modes fill m_bulkEditStates and force-write mode fills
    // m_forceWriteStates, while other modes leave both empty, which the size checks elsewhere
    // allow for.
    if (IsBulkEditMode(mode))
        m_bulkEditStates.push_back(0);
    else if (IsForceWriteMode())
        m_forceWriteStates.push_back(m_record && IsForceWriteBoxWanted(info.templateBox, info.commonBox)
                                         ? ddb::GetForceWriteFlag(m_record, LPCTSTR(info.key))
                                         : 0);
}

int CPropOtherSettings::GetRowItem(int row) const {
    // Answers -1 for any row outside the map, such as row -1 when nothing is selected.
    return row >= 0 && row < int(m_rowItems.size()) ? m_rowItems[std::size_t(row)] : -1;
}

BOOL CPropOtherSettings::IsItemListed(const OtherSettingItem& item) {
    if (item.info.showState == 0)
        return FALSE;
    // An item without a first condition is always listed; otherwise the page's item rule decides,
    // and 0 hides the row.
    return item.info.conditions[0].IsEmpty() || ApplyItemRule(item.info, GetPageInfoEntry().pageId, nullptr, 0) != 0;
}

CString CPropOtherSettings::RowValueText(const OtherSettingItem& item) const {
    // For a relabelled item the stored value is read as a choice position: value 2 shows
    // values[2], the renamed text, while an out-of-range value falls back to the record's display
    // text.
    if (item.relabelled) {
        const int value = atoi(GetJobOptionValueText(m_record, item.info.key));
        if (value >= 0 && value < int(item.values.size()))
            return item.values[std::size_t(value)];
    }
    const int unit = Sheet() ? Sheet()->GetUnit() : 1;
    return GetJobOptionDisplayText(m_record, item.info.key, unit, GetCurrentModelType(), 0);
}

// The list

void CPropOtherSettings::SetUpSettingList() {
    if (!m_listSettings.m_hWnd)
        return;
    m_listSettings.SetExtendedStyle(m_listSettings.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    CRect client;
    m_listSettings.GetClientRect(&client);
    // Two columns split the client width evenly, for example 150 pixels each in a list 300 pixels
    // wide.
    m_listSettings.InsertColumn(0, "", LVCFMT_LEFT, client.Width() / 2);
    m_listSettings.InsertColumn(1, "", LVCFMT_LEFT, client.Width() / 2);
    FillSettingList();
    ShowSelectedSetting();
}

void CPropOtherSettings::FillSettingList() {
    if (!m_listSettings.m_hWnd || !m_record)
        return;
    // Taken before the rows are deleted, so the same item is selected again if it is still listed.
    const int selectedItem = SelectedItem();
    // Set while filling, so that OnSettingItemChanged ignores the notifications that the deletes,
    // inserts and selection below send.
    m_filling = TRUE;
    m_listSettings.DeleteAllItems();
    m_rowItems.clear();
    int selectedRow = -1;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const OtherSettingItem& item = m_items[i];
        if (!IsItemListed(item))
            continue;
        // Each row is requested at the end, so rows follow item order and the items that are
        // skipped leave no gaps.
        const int row = m_listSettings.InsertItem(int(m_rowItems.size()), item.info.text);
        if (row < 0)
            continue;
        m_listSettings.SetItemText(row, 1, RowValueText(item));
        m_listSettings.SetItemData(row, DWORD_PTR(i));
        // Inserted at the row the control returned, so that m_rowItems[row] is that row's item
        // index.
        m_rowItems.insert(m_rowItems.begin() + row, int(i));
        if (int(i) == selectedItem)
            selectedRow = row;
    }
    // Stays -1 when the earlier item is no longer listed; then no row is selected.
    m_nSelectedRow = selectedRow;
    if (selectedRow >= 0)
        m_listSettings.SetItemState(selectedRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_filling = FALSE;
}

void CPropOtherSettings::ShowSelectedSetting() {
    if (!m_hWnd)
        return;
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_OTHER_VALUE));
    const int at = SelectedItem();
    if (at < 0) {
        if (combo) {
            // With no selection the combo is emptied and disabled, and the caption, index and
            // description are cleared.
            combo->ResetContent();
            combo->EnableWindow(FALSE);
        }
        m_nValueIndex = -1;
        m_strCaption.Empty();
        m_strDescription.Empty();
        UpdateData(FALSE);
        RefreshItemMarker();
        return;
    }
    const OtherSettingItem& item = m_items[std::size_t(at)];
    CString colon;
    colon.LoadString(kIdsColon);
    m_strCaption = item.info.text + colon;
    EnableValueEditor();
    m_nValueIndex = -1;
    if (combo) {
        combo->ResetContent();
        for (const CString& value : item.values)
            combo->AddString(value);
        // The row's value text picks the entry: the first choice with the same text, or else the
        // first choice, so a row whose text equals the second choice gives index 1.
        const CString shown = m_listSettings.GetItemText(m_nSelectedRow, 1);
        m_nValueIndex = item.values.empty() ? -1 : 0;
        for (std::size_t i = 0; i < item.values.size(); ++i)
            if (item.values[i] == shown) {
                m_nValueIndex = int(i);
                break;
            }
    }
    // An option without a description shows none rather than the one of the row shown before.
    CString description;
    if (item.info.helpId == 0)
        m_strDescription.Empty();
    else if (description.LoadString(UINT(item.info.helpId)))
        m_strDescription = description;
    UpdateData(FALSE);
    RefreshItemMarker();
}

void CPropOtherSettings::EnableValueEditor() {
    const int at = SelectedItem();
    CWnd* combo = GetDlgItem(IDC_OTHER_VALUE);
    if (at < 0 || !combo)
        return;
    const PageInfoItem& info = m_items[std::size_t(at)].info;
    const int mode = SheetMode();
    BOOL allowed = TRUE;
    // A single box, found by the combo's id plus 200, serves every row; its tick is read back into
    // the selected item's state.
    CForceWriteCheckBoxManager* box = CPrintOptionPropPage::FindForceWriteBox(IDC_OTHER_VALUE + 200);
    // In these modes a ticked box stores 2 and an unticked one stores 1; editing stays allowed.
    if ((mode == 3 || mode == 11) && box && std::size_t(at) < m_forceWriteStates.size()) {
        m_forceWriteStates[std::size_t(at)] = box->GetState() ? 2 : 1;
    } else if (mode == 4) {
        // commonBox -1 locks the value. Any other non-zero commonBox makes the tick both the
        // stored state (tick plus 1) and the permission to edit, while 0 leaves editing allowed.
        if (info.commonBox == -1)
            allowed = FALSE;
        else if (info.commonBox != 0 && box) {
            if (std::size_t(at) < m_forceWriteStates.size())
                m_forceWriteStates[std::size_t(at)] = box->GetState() + 1;
            allowed = box->GetState() ? TRUE : FALSE;
        }
    } else if (mode == 5) {
        // Editing needs buildRole 1 or more, and a record flag other than 2.
        if (info.buildRole < 1 || (m_record && ddb::GetForceWriteFlag(m_record, LPCTSTR(info.key)) == 2))
            allowed = FALSE;
    } else if (IsBulkEditMode(mode) && std::size_t(at) < m_bulkEditStates.size()) {
        auto* button = static_cast<CButton*>(GetBulkEditButtonOfControl(IDC_OTHER_VALUE));
        // The bulk-edit button's check becomes the item's state, 1 or 0.
        m_bulkEditStates[std::size_t(at)] = button && button->GetCheck() == BST_CHECKED ? 1 : 0;
    }
    const BOOL available = IsOptionAvailable(m_record, info.key, GetCurrentModelType(), mode) ? TRUE : FALSE;
    // The combo is enabled only when the option is available for the model and the mode, and the
    // mode rules above allow editing.
    combo->EnableWindow(available && allowed);
}

void CPropOtherSettings::RefreshItemMarker() {
    const int mode = SheetMode();
    const int at = SelectedItem();
    if (IsBulkEditMode(mode)) {
        auto* button = static_cast<CButton*>(GetBulkEditButtonOfControl(IDC_OTHER_VALUE));
        if (!button)
            return;
        if (at >= 0 && std::size_t(at) < m_bulkEditStates.size())
            button->SetCheck(m_bulkEditStates[std::size_t(at)] ? BST_CHECKED : BST_UNCHECKED);
        button->ShowWindow(at >= 0 ? SW_SHOW : SW_HIDE);
    } else if (IsForceWriteMode()) {
        // With a selection, this class's FindForceWriteBox first loads that item's stored state
        // into the shared box; without one, the base lookup returns the box unchanged.
        CForceWriteCheckBoxManager* box = at >= 0 ? FindForceWriteBox(m_items[std::size_t(at)].info.controlId + 200)
                                                  : CPrintOptionPropPage::FindForceWriteBox(IDC_OTHER_VALUE + 200);
        if (!box)
            return;
        const BOOL shown =
            at >= 0 && std::size_t(at) < m_forceWriteStates.size() && m_forceWriteStates[std::size_t(at)] != 0;
        box->Show(shown);
        box->Refresh();
    }
}

CForceWriteCheckBoxManager* CPropOtherSettings::FindForceWriteBox(int boxId) {
    // Box ids 0 and 200 give no box.
    if (boxId == 0 || boxId == 200)
        return nullptr;
    CForceWriteCheckBoxManager* box = CPrintOptionPropPage::FindForceWriteBox(IDC_OTHER_VALUE + 200);
    if (!box)
        return nullptr;
    // The first item with this control id and a state of 1 or 2 sets the shared box's tick, and 2
    // ticks it; when no item matches, the box keeps its tick.
    for (std::size_t i = 0; i < m_items.size() && i < m_forceWriteStates.size(); ++i)
        if (m_items[i].info.controlId + 200 == boxId && m_forceWriteStates[i] > 0) {
            box->SetState(m_forceWriteStates[i] == 2);
            break;
        }
    return box;
}

BOOL CPropOtherSettings::IsBulkEditTicked(int controlId) {
    // With pending data every control counts as ticked. Otherwise the first item with this control
    // id answers, and an unknown id answers FALSE.
    if (GetPendingDataFlag())
        return TRUE;
    for (std::size_t i = 0; i < m_items.size() && i < m_bulkEditStates.size(); ++i)
        if (m_items[i].info.controlId == controlId)
            return m_bulkEditStates[i] ? TRUE : FALSE;
    return FALSE;
}

BOOL CPropOtherSettings::IsSelectedRowRequired() {
    const int at = SelectedItem();
    // Only buildRole 2 counts as required.
    return at >= 0 && m_items[std::size_t(at)].info.buildRole == 2 ? TRUE : FALSE;
}

// The page protocol

void CPropOtherSettings::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    // After the base load, the rows are rebuilt from the record, and they reach the dialog only
    // once its window exists.
    FillSettingList();
    if (m_hWnd)
        UpdateData(FALSE);
}

void CPropOtherSettings::RefreshPageStates() {
    ShowSelectedSetting();
}

void CPropOtherSettings::RestoreDefaults() {
    CPrintOptionPropPage::RestoreDefaults();
    if (!m_record)
        return;
    for (const OtherSettingItem& item : m_items) {
        // The template's value is read as a position in the item's choices (an unset one as the
        // first), as the page's list reads its selection.
        CString text;
        // A negative default becomes 0, so an unset value selects the first choice; a failed
        // conversion leaves that item's value as it was.
        text.Format("%d", std::max(GetDefaultOptionValue(item.info.key), 0));
        if (ConvertChoiceIndexToValue(text, item.info.key, GetCurrentModelType()))
            SetOptionValueText(m_record, text, item.info.key, 1);
    }
    FillSettingList();
    ShowSelectedSetting();
}

void CPropOtherSettings::RefreshFromCapabilities() {
    CPrintOptionPropSheet* sheet = Sheet();
    // Without a catalogue nothing changes, not even the list.
    if (!sheet || !sheet->GetCatalogFlag())
        return;
    // Rebuilding replaces every item and state, so earlier renames are dropped before the
    // catalogue names are applied again.
    BuildSettingItems();
    CString format;
    format.LoadString(kIdsSettingsFileFormat);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].info.key != "OT_ATRPRS")
            continue;
        CStringList names;
        if (!sheet->FillChoicesFromCatalog(nullptr, "OT_ATRPRS", &names, 0))
            continue;
        std::vector<CString> taken;
        for (POSITION pos = names.GetHeadPosition(); pos != nullptr;)
            taken.push_back(names.GetNext(pos));
        // Only catalogue names mark the item relabelled; RowValueText then reads its stored value
        // as a choice position.
        if (!taken.empty()) {
            RenameNumberedChoices(int(i), taken, format);
            m_items[i].relabelled = 1;
        } else {
            m_items[i].relabelled = 0;
        }
    }
    FillSettingList();
}

void CPropOtherSettings::RenameNumberedChoices(int itemIndex, const std::vector<CString>& names,
                                               const CString& format) {
    if (itemIndex < 0 || itemIndex >= int(m_items.size()))
        return;
    std::size_t next = 0;
    std::vector<CString>& values = m_items[std::size_t(itemIndex)].values;
    // Each choice that equals the numbered default name for its own position takes the next
    // catalogue name. With names A and B, and matches at positions 0 and 2, position 0 gets A and
    // position 2 gets B; the walk stops when either runs out.
    for (std::size_t p = 0; p < values.size() && next < names.size(); ++p) {
        CString numbered;
        numbered.Format(format, int(p));
        if (values[p] == numbered)
            values[p] = names[next++];
    }
}

// Handlers

void CPropOtherSettings::OnSettingItemChanged(NMHDR*, LRESULT* result) {
    if (result)
        *result = 0;
    if (m_filling)
        return;
    // The first selected row, or -1 when no row is selected.
    m_nSelectedRow = m_listSettings.GetNextItem(-1, LVNI_SELECTED);
    RefreshItemMarker();
    ShowSelectedSetting();
}

void CPropOtherSettings::OnSettingValueChosen() {
    const int at = SelectedItem();
    // Nothing is written without a record, a successful read of the controls, a selected item and
    // a chosen entry.
    if (!m_record || !UpdateData(TRUE) || at < 0 || m_nValueIndex < 0)
        return;
    const CString key = m_items[std::size_t(at)].info.key;
    // OUT_INR's text is saved before the write, so a refused confirmation can put it back.
    const CString before = GetJobOptionValueText(m_record, "OUT_INR");
    CString text;
    text.Format("%d", m_nValueIndex);
    if (ConvertChoiceIndexToValue(text, key, GetCurrentModelType()))
        SetOptionValueText(m_record, text, key, 1);
    // Only for OUT_INR is the converted value confirmed, and a refusal writes the saved text back;
    // the list and editor are then rebuilt from the record.
    if (key == "OUT_INR" && !ConfirmNoiseReductionRip(atoi(text)))
        SetOptionValueText(m_record, before, "OUT_INR", 1);
    FillSettingList();
    ShowSelectedSetting();
}
