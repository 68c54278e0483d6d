#include "sheet/PropMultiModePage.h"

#include "sheet/SheetMessages.h"

LRESULT CMultiModeDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* parent = GetParent();
    if (parent && (message == WM_COMMAND || message == WM_APP + 10))
        parent->PostMessage(message, wParam, lParam);
    if (message == WM_OPTPAGE_CHECKCLICKED) {
        if (parent && m_forwardToggle)
            parent->PostMessage(message, wParam, lParam);
        m_forwardToggle = !m_forwardToggle;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

CPropMultiModePage::CPropMultiModePage(UINT templateId) : CPrintOptionPropPage(templateId) {}
CPropMultiModePage::CPropMultiModePage(const hv::DialogTemplate* inMemory) : CPrintOptionPropPage(inMemory) {}

void CPropMultiModePage::SetModeTemplates(const UINT* ids, int count) {
    m_templateIds.assign(ids, ids + count);
    m_templates.clear();
    m_modeCount = count;
}

void CPropMultiModePage::SetModeTemplates(std::vector<const hv::DialogTemplate*> templates) {
    m_templates = std::move(templates);
    m_templateIds.clear();
    m_modeCount = int(m_templates.size());
}

BOOL CPropMultiModePage::CreateModeChildren() {
    if (m_modeCount == 0 || m_currentMode < 0 || m_currentMode >= m_modeCount)
        return TRUE;
    m_children.clear();
    for (int i = 0; i < m_modeCount; ++i) {
        auto child = std::make_unique<CMultiModeDialog>();
        const BOOL created = m_templates.empty() ? child->Create(m_templateIds[std::size_t(i)], this)
                                                 : child->CreateIndirect(m_templates[std::size_t(i)], this);
        if (!created) {
            m_children.clear();
            return FALSE;
        }
        child->ShowWindow(SW_HIDE);
        m_children.push_back(std::move(child));
    }
    return TRUE;
}

void CPropMultiModePage::ShowCurrentModeChild() {
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->ShowWindow(int(i) == m_currentMode ? SW_SHOW : SW_HIDE);
}

CMultiModeDialog* CPropMultiModePage::CurrentChild() const {
    return m_currentMode >= 0 && m_currentMode < int(m_children.size()) ? m_children[std::size_t(m_currentMode)].get()
                                                                        : nullptr;
}

CWnd* CPropMultiModePage::GetModeChild(int index) {
    if (IsSingleTemplate())
        return this;
    return index >= 0 && index < m_modeCount && index < int(m_children.size()) ? m_children[std::size_t(index)].get()
                                                                               : nullptr;
}

CWnd* CPropMultiModePage::GetModeDlgItem(int controlId) {
    if (IsSingleTemplate())
        return CPrintOptionPropPage::GetOptionControl(controlId);
    CMultiModeDialog* child = CurrentChild();
    return child && ::GetDlgItem(child->m_hWnd, controlId) ? child->GetDlgItem(controlId) : nullptr;
}

CWnd* CPropMultiModePage::GetControlOwner(int controlId) {
    CMultiModeDialog* child = CurrentChild();
    if (!IsSingleTemplate() && child && ::GetDlgItem(child->m_hWnd, controlId))
        return child;
    return this;
}

BOOL CPropMultiModePage::IsControlEnabled(int controlId) const {
    if (IsSingleTemplate())
        return CPrintOptionPropPage::IsControlEnabled(controlId);
    CMultiModeDialog* child = CurrentChild();
    const HWND control = m_hWnd && child ? ::GetDlgItem(child->m_hWnd, controlId) : nullptr;
    return control && ::IsWindowEnabled(control);
}

void CPropMultiModePage::LayoutModeItems() {
    for (const PageInfoItem& item : GetPageInfoEntry().items) {
        CWnd* control = GetOptionControl(item.controlId);
        if (!control || !IsColorModeListed(item.colorModeList) || !IsModelTypeListed(item.modelTypeList))
            continue;
        if (item.showState == 0)
            control->ShowWindow(SW_HIDE);
        else if (item.showState == 1 || item.showState == 2) {
            control->ShowWindow(SW_SHOW);
            EnableItemControl(control, item.showState == 1);
        }
    }
}

void CPropMultiModePage::RefreshControlStates() {
    CMultiModeDialog* child = IsSingleTemplate() ? nullptr : CurrentChild();
    if (child && child->m_firstRefresh) {
        SetLayoutPending(TRUE);
        SetCapabilityRefreshPending(TRUE);
    }
    CPrintOptionPropPage::RefreshControlStates();
    if (child && child->m_firstRefresh) {
        LoadControlsFromRecord();
        child->m_firstRefresh = 0;
    }
}

void CPropMultiModePage::LoadControlData() {
    CPrintOptionPropPage::LoadControlData();
    if (!IsSingleTemplate()) {
        SetCurrentMode(GetModeIndex());
        RefreshControlStates();
        ShowCurrentModeChild();
        LayoutModeItems();
        UpdateModeTexts();
    }
    OnModeShown();
}

BOOL CPropMultiModePage::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    if (IsSingleTemplate()) {
        InitModeChild(GetModeIndex());
        return TRUE;
    }
    CreateModeChildren();
    DetachModeControls();
    AttachModeControls();
    for (int i = 0; i < m_modeCount; ++i) {
        SetCurrentMode(i);
        InitModeChild(i);
    }
    return TRUE;
}

BOOL CPropMultiModePage::OnSetActive() {
    if (!IsSingleTemplate()) {
        ShowCurrentModeChild();
        LayoutModeItems();
    }
    return CPrintOptionPropPage::OnSetActive();
}
