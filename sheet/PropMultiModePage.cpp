/*
 * Hosts one child dialog per mode inside an option page and routes the page base's per-control
 * calls to the child of the current mode. SetModeTemplates records either resource ids or
 * in-memory templates and the mode count. OnInitDialog creates every child hidden and runs
 * InitModeChild for each mode in turn. LoadControlData and OnSetActive then make the mode from
 * GetModeIndex current, show its child and lay out its items. When a host window is set
 * (single-template state), most overrides fall back to the page base. In sheet mode 4, per-mode
 * reload flags decide when a mode's force-write boxes take their build defaults.
 */
#include "sheet/PropMultiModePage.h"

#include "optionmodel/ForceWriteFlags.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/OptionRules.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/SheetMessages.h"

#include <algorithm>

LRESULT CMultiModeDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* parent = GetParent();
    // PostMessage only queues the message, so the page handles it after this child has finished
    // its own processing.
    if (parent && (message == WM_COMMAND || message == WM_APP + 10))
        parent->PostMessage(message, wParam, lParam);
    if (message == WM_OPTPAGE_CHECKCLICKED) {
        if (parent && m_forwardToggle)
            parent->PostMessage(message, wParam, lParam);
        // The toggle flips even when there is no parent, so the alternation counts every
        // notification: the 1st, 3rd, 5th go on and the 2nd, 4th are dropped.
        m_forwardToggle = !m_forwardToggle;
    }
    // Forwarded messages are still processed by the child itself.
    return CDialog::WindowProc(message, wParam, lParam);
}

CPropMultiModePage::CPropMultiModePage(UINT templateId) : CPrintOptionPropPage(templateId) {
    // The base calls these hooks around each refresh; m_modeRefresh is a member, so the pointer
    // stays valid for the page's whole life.
    m_refreshHooks = &m_modeRefresh;
}
CPropMultiModePage::CPropMultiModePage(const hv::DialogTemplate* inMemory) : CPrintOptionPropPage(inMemory) {
    m_refreshHooks = &m_modeRefresh;
}

void CPropMultiModePage::SetModeTemplates(const UINT* ids, int count) {
    // count must not exceed the length of ids; clearing m_templates makes CreateModeChildren take
    // the resource path, because it tests m_templates.empty().
    m_templateIds.assign(ids, ids + count);
    m_templates.clear();
    m_modeCount = count;
}

void CPropMultiModePage::SetModeTemplates(std::vector<const hv::DialogTemplate*> templates) {
    // Clearing the ids leaves m_templates as the only source, and the mode count follows its size.
    m_templates = std::move(templates);
    m_templateIds.clear();
    m_modeCount = int(m_templates.size());
}

BOOL CPropMultiModePage::LoadModeTemplate(UINT templateId) {
    const hv::DialogTemplate* found = hv::FindDialogTemplate(templateId);
    if (!found)
        return FALSE;
    // Both the dialog's template and the property page's resource point at the found template, and
    // PSP_DLGINDIRECT makes the page build itself from that memory template rather than from a
    // resource id.
    m_lpDialogTemplate = found;
    m_psp.pResource = found;
    m_psp.dwFlags |= PSP_DLGINDIRECT;
    return TRUE;
}

BOOL CPropMultiModePage::CreateModeChildren() {
    // Returns TRUE without creating anything when there are no modes or the current mode is out of
    // range; for example, 3 modes with current mode -1 leave m_children empty.
    if (m_modeCount == 0 || m_currentMode < 0 || m_currentMode >= m_modeCount)
        return TRUE;
    m_children.clear();
    for (int i = 0; i < m_modeCount; ++i) {
        auto child = std::make_unique<CMultiModeDialog>();
        const BOOL created = m_templates.empty() ? child->Create(m_templateIds[std::size_t(i)], this)
                                                 : child->CreateIndirect(m_templates[std::size_t(i)], this);
        // One failed creation discards the children already made, so m_children is either empty or
        // holds one child per mode.
        if (!created) {
            m_children.clear();
            return FALSE;
        }
        // Every child starts hidden; ShowCurrentModeChild later shows the current one.
        child->ShowWindow(SW_HIDE);
        m_children.push_back(std::move(child));
    }
    return TRUE;
}

void CPropMultiModePage::ShowCurrentModeChild() {
    // Exactly the child at m_currentMode is shown; when the index is out of range, all children
    // are hidden.
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->ShowWindow(int(i) == m_currentMode ? SW_SHOW : SW_HIDE);
}

CMultiModeDialog* CPropMultiModePage::CurrentChild() const {
    // nullptr when the mode is out of range or the children were never created, as in the
    // single-template state.
    return m_currentMode >= 0 && m_currentMode < int(m_children.size()) ? m_children[std::size_t(m_currentMode)].get()
                                                                        : nullptr;
}

CWnd* CPropMultiModePage::GetModeChild(int index) {
    // In the single-template state, every index maps to the page itself.
    if (IsSingleTemplate())
        return this;
    return index >= 0 && index < m_modeCount && index < int(m_children.size()) ? m_children[std::size_t(index)].get()
                                                                               : nullptr;
}

CWnd* CPropMultiModePage::GetModeDlgItem(int controlId) {
    if (IsSingleTemplate())
        return CPrintOptionPropPage::GetOptionControl(controlId);
    CMultiModeDialog* child = CurrentChild();
    // The raw ::GetDlgItem test means a control is only found in the current child; controls of
    // hidden children give nullptr.
    return child && ::GetDlgItem(child->m_hWnd, controlId) ? child->GetDlgItem(controlId) : nullptr;
}

void CPropMultiModePage::GetBindingHosts(int controlId, std::vector<CWnd*>& hosts) {
    if (IsSingleTemplate()) {
        CPrintOptionPropPage::GetBindingHosts(controlId, hosts);
        return;
    }
    CMultiModeDialog* current = CurrentChild();
    // The current child comes first, then the others in mode order, each at most once. With the
    // control in children 0 and 2 and mode 2 current, hosts receive child 2, then child 0.
    if (current && current->m_hWnd && ::GetDlgItem(current->m_hWnd, controlId))
        hosts.push_back(current);
    for (const auto& child : m_children)
        if (child.get() != current && child->m_hWnd && ::GetDlgItem(child->m_hWnd, controlId))
            hosts.push_back(child.get());
}

CWnd* CPropMultiModePage::GetControlOwner(int controlId) {
    CMultiModeDialog* child = CurrentChild();
    // Falls back to the page when the current child lacks the control, and always in the
    // single-template state.
    if (!IsSingleTemplate() && child && ::GetDlgItem(child->m_hWnd, controlId))
        return child;
    return this;
}

BOOL CPropMultiModePage::IsShownModeControl(int controlId) const {
    if (IsSingleTemplate())
        return TRUE;
    CMultiModeDialog* child = CurrentChild();
    return child && child->m_hWnd && ::GetDlgItem(child->m_hWnd, controlId) ? TRUE : FALSE;
}

BOOL CPropMultiModePage::IsBindingStored(const OptionBinding& binding) const {
    // Without StoreShownModeOnly every binding is stored; with it, only bindings whose control the
    // shown child holds are stored.
    return !m_storeShownModeOnly || IsShownModeControl(binding.controlId);
}

BOOL CPropMultiModePage::IsControlEnabled(int controlId) const {
    if (IsSingleTemplate())
        return CPrintOptionPropPage::IsControlEnabled(controlId);
    CMultiModeDialog* child = CurrentChild();
    // Needs both the page's window and a current child; FALSE when the child does not hold the
    // control.
    const HWND control = m_hWnd && child ? ::GetDlgItem(child->m_hWnd, controlId) : nullptr;
    return control && ::IsWindowEnabled(control);
}

void CPropMultiModePage::LayoutModeItems() {
    // The lowest bottom restarts at 0 on each layout and only grows from the boxes counted below.
    SetLowestBoxBottom(0);
    for (const PageInfoItem& item : GetPageInfoEntry().items) {
        CWnd* control = GetOptionControl(item.controlId);
        // Items with no control, or not listed for the current colour mode or model type, keep
        // their current visibility and state.
        if (!control || !IsColorModeListed(item.colorModeList) || !IsModelTypeListed(item.modelTypeList))
            continue;
        // showState 0 hides the control, 1 shows it enabled, 2 shows it disabled; any other value
        // leaves it alone.
        if (item.showState == 0)
            control->ShowWindow(SW_HIDE);
        else if (item.showState == 1 || item.showState == 2) {
            control->ShowWindow(SW_SHOW);
            EnableItemControl(control, item.showState == 1);
        }
        // Only enabled, shown items (state 1) on a page with check boxes raise the lowest bottom,
        // measured in this page's client coordinates.
        if (item.showState == 1 && HasCheckBoxes()) {
            CRect rect;
            control->GetWindowRect(&rect);
            ScreenToClient(&rect);
            SetLowestBoxBottom(std::max(GetLowestBoxBottom(), int(rect.bottom)));
        }
    }
    // The column of boxes ends just below the lowest box shown in this mode.
    CStatic* frame = GetBoxColumnFrame();
    if (!frame || !frame->m_hWnd)
        return;
    CRect rect;
    frame->GetWindowRect(&rect);
    if (CWnd* parent = frame->GetParent())
        parent->ScreenToClient(&rect);
    // A lowest box bottom of 180 ends the frame at 182; when no box was counted, the frame ends at
    // 2.
    rect.bottom = GetLowestBoxBottom() + 2;
    frame->MoveWindow(&rect);
}

void CPropMultiModePage::ModeRefresh::BeginRefresh() {
    // In the single-template state there is no child, so neither step runs.
    CMultiModeDialog* child = m_page.IsSingleTemplate() ? nullptr : m_page.CurrentChild();
    // A child's first refresh marks layout and capability refresh pending, so the base's refresh
    // performs both for the newly shown mode.
    if (child && child->m_firstRefresh) {
        m_page.SetLayoutPending(TRUE);
        m_page.SetCapabilityRefreshPending(TRUE);
    }
    // In sheet mode 4, every refresh of a multi-mode page updates the reload flags.
    if (child && g_pPrintOptionSheet && g_pPrintOptionSheet->GetSheetMode() == 4)
        m_page.UpdateModeReloadFlags();
}

void CPropMultiModePage::ModeRefresh::EndRefresh() {
    CMultiModeDialog* child = m_page.IsSingleTemplate() ? nullptr : m_page.CurrentChild();
    if (child && child->m_firstRefresh) {
        // Runs after the base's refresh, so the record is loaded into controls already laid out;
        // clearing m_firstRefresh limits this load to once per child.
        m_page.LoadControlsFromRecord();
        child->m_firstRefresh = 0;
    }
}

void CPropMultiModePage::LoadControlData() {
    // The base loads first; SetCurrentMode must then precede the other steps, because each of them
    // reaches controls through the current child.
    CPrintOptionPropPage::LoadControlData();
    if (!IsSingleTemplate()) {
        SetCurrentMode(GetModeIndex());
        RefreshControlStates();
        ShowCurrentModeChild();
        LayoutModeItems();
        UpdateModeTexts();
    }
    // OnModeShown runs in both states, the single-template state included.
    OnModeShown();
}

BOOL CPropMultiModePage::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    if (IsSingleTemplate()) {
        // The single-template state only initialises the one mode GetModeIndex names.
        InitModeChild(GetModeIndex());
        return TRUE;
    }
    CreateModeChildren();
    // Detaching before attaching, once the children exist, gives the attach step a clean start.
    DetachModeControls();
    AttachModeControls();
    // Each mode is made current in turn so that calls going through the current child reach child
    // i. After the loop the last mode stays current until LoadControlData sets the mode from
    // GetModeIndex.
    for (int i = 0; i < m_modeCount; ++i) {
        SetCurrentMode(i);
        InitModeChild(i);
    }
    CPrintOptionPropSheet* sheet = g_pPrintOptionSheet;
    // Only in sheet mode 4, only before any reload flags exist, and only when the record's
    // OUT_IMPO text parses as 1; text that is not a number parses as 0.
    if (sheet && sheet->GetSheetMode() == 4 && m_reloadFlags.empty() && GetRecord() &&
        atoi(GetJobOptionValueText(GetRecord(), "OUT_IMPO")) == 1) {
        SetCheckReloadFlag(1);
        UpdateModeReloadFlags();
        const int mode = GetModeIndex();
        // With 3 modes, GetModeIndex 0, an unchanged colour mode and no force-write boxes, the
        // flags end as {0,1,1}; with boxes, UpdateModeReloadFlags has already cleared the last
        // mode's flag, giving {0,1,0}.
        if (!m_reloadFlags.empty() && sheet->GetColorMode() == sheet->GetInitialColorMode() && mode >= 0 &&
            mode < int(m_reloadFlags.size()))
            m_reloadFlags[std::size_t(mode)] = 0;
    }
    return TRUE;
}

BOOL CPropMultiModePage::SelectMode(int index) {
    // Only records the mode; the child is shown here only in the sheet-mode-4 path below.
    m_currentMode = index;
    // Once flags exist they alone decide the result, and an index outside them gives FALSE.
    if (!m_reloadFlags.empty())
        return index >= 0 && index < int(m_reloadFlags.size()) && m_reloadFlags[std::size_t(index)] ? TRUE : FALSE;
    if (GetRecord() && atoi(GetJobOptionValueText(GetRecord(), "OUT_IMPO")) != 0)
        return TRUE;
    if (g_pPrintOptionSheet && g_pPrintOptionSheet->GetSheetMode() == 4) {
        ShowCurrentModeChild();
        StoreLayoutCheckBoxes();
    }
    return FALSE;
}

void CPropMultiModePage::UpdateModeReloadFlags() {
    if (GetCheckReloadFlag()) {
        // Every mode is marked 1, with a negative count treated as 0; the request flag is then
        // reset so the marking happens once per request.
        m_reloadFlags.assign(std::size_t(std::max(m_modeCount, 0)), 1);
        SetCheckReloadFlag(0);
    }
    // Acts only when the page has force-write boxes and the current mode's flag is exactly 1.
    if (!HasForceWriteBoxes() || m_currentMode < 0 || m_currentMode >= int(m_reloadFlags.size()) ||
        m_reloadFlags[std::size_t(m_currentMode)] != 1)
        return;
    for (const PageInfoItem& item : GetPageInfoEntry().items) {
        if ((item.buildRole != 2 && item.buildRole != 3) || !IsColorModeListed(item.colorModeList))
            continue;
        // Each box id is the item's control id plus 200, falling back to the common-box id plus
        // 200.
        CForceWriteCheckBoxManager* box = FindForceWriteBox(item.controlId + 200);
        if (!box)
            box = FindForceWriteBox(item.commonBox + 200);
        // Role-3 items are looked up but left unchanged; only role-2 boxes are set to 1.
        if (box && item.buildRole == 2) {
            box->SetState(1);
            box->Refresh();
        }
    }
    // Clearing the flag applies the defaults only once until the next reload request.
    m_reloadFlags[std::size_t(m_currentMode)] = 0;
}

void CPropMultiModePage::RefreshModeAvailability() {
    if (!GetRecord())
        return;
    // The controls are stored into a copy, so availability reflects unsaved edits while the page's
    // record stays unchanged.
    ddb::CPrintOption scratch = *GetRecord();
    StoreControlsToRecord(&scratch);
    for (const PageInfoItem& item : GetPageInfoEntry().items)
        if (CWnd* control = GetOptionControl(item.controlId))
            EnableItemControl(control, IsOptionAvailable(&scratch, item.key, GetCurrentModelType(), 0) ? TRUE : FALSE);
}

void CPropMultiModePage::RefreshFromCapabilitiesIfAny(int modelType, int* out) {
    if (!IsSingleTemplate()) {
        // A pending model change marks every capability-dependent child, hidden ones included, for
        // a reload when it is next shown.
        if (IsModelChangedPending())
            for (std::size_t i = 0; i < m_children.size(); ++i)
                if (IsModeCapabilityDependent(int(i)))
                    m_children[i]->m_capabilityRefresh = 1;
        // Dependency is tested on the mode that was current before the switch to GetModeIndex; the
        // flag cleared afterwards belongs to the new current child.
        if (IsModeCapabilityDependent(m_currentMode)) {
            SetCurrentMode(GetModeIndex());
            ShowCurrentModeChild();
            LayoutModeItems();
            LoadControlsFromRecord();
            UpdateData(FALSE);
            OnModeShown();
            RefreshControlStates();
            if (CMultiModeDialog* child = CurrentChild())
                child->m_capabilityRefresh = 0;
        }
    }
    // The base refresh runs in every case, the single-template state included.
    CPrintOptionPropPage::RefreshFromCapabilitiesIfAny(modelType, out);
}

LRESULT CPropMultiModePage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Controls are detached before the base handles the page's final message.
    if (message == WM_NCDESTROY && !IsSingleTemplate())
        DetachModeControls();
    return CPrintOptionPropPage::WindowProc(message, wParam, lParam);
}

BOOL CPropMultiModePage::OnSetActive() {
    CPrintOptionPropSheet* sheet = g_pPrintOptionSheet;
    // Without a sheet, the mode counts as 0, which matches neither box branch below.
    const int mode = sheet ? sheet->GetSheetMode() : 0;
    if (!IsSingleTemplate()) {
        ShowCurrentModeChild();
        LayoutModeItems();
        // The boxes show the record's force-write flags again each time the page is shown.
        for (const PageInfoItem& item : GetPageInfoEntry().items) {
            // Template boxes apply in sheet modes 3 and 11 to items not hidden (showState not 0);
            // common boxes apply in mode 4 to listed colour modes and a controlKind other than 1.
            const bool templateBox = (mode == 3 || mode == 11) && item.templateBox == 1 && item.showState != 0;
            const bool commonBox =
                mode == 4 && item.commonBox == 1 && IsColorModeListed(item.colorModeList) && item.controlKind != 1;
            if (!(templateBox || commonBox) || !GetRecord())
                continue;
            if (CForceWriteCheckBoxManager* box = FindForceWriteBox(item.controlId + 200)) {
                // A box is checked only when the record's force-write flag for the key equals 2;
                // any other value unchecks it.
                box->SetState(ddb::GetForceWriteFlag(GetRecord(), LPCTSTR(item.key)) == 2);
                box->Refresh();
            }
        }
        CMultiModeDialog* child = CurrentChild();
        // A child marked for capability refresh while hidden reloads now, unless a model change is
        // still pending.
        if (!IsModelChangedPending() && child && child->m_capabilityRefresh)
            RefreshFromCapabilitiesIfAny(GetCurrentModelType(), nullptr);
    }
    // On a read-only sheet, the caption and note band are disabled again on each activation.
    if (sheet && sheet->GetReadOnly()) {
        for (CWnd* decoration : {static_cast<CWnd*>(GetBoxColumnCaption()), static_cast<CWnd*>(GetNoteBand())})
            if (decoration && decoration->m_hWnd)
                decoration->EnableWindow(FALSE);
    }
    return CPrintOptionPropPage::OnSetActive();
}
