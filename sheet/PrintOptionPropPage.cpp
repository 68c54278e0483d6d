#include "sheet/PrintOptionPropPage.h"

#include "sheet/PrintOptionPropSheet.h"

CPrintOptionPropPage::CPrintOptionPropPage(UINT templateId) : CPropertyPage(templateId) {}
CPrintOptionPropPage::CPrintOptionPropPage(const hv::DialogTemplate* inMemory) : CPropertyPage(inMemory) {}

void CPrintOptionPropPage::SetTitleFromEntry() {
    m_title = m_entry.caption;
    m_strCaption = m_title;
    m_psp.pszTitle = m_strCaption;
    m_psp.dwFlags |= PSP_USETITLE;
}

void CPrintOptionPropPage::FocusOptionControl(int controlId) {
    if (!m_hWnd || controlId == 0)
        return;
    if (HWND control = ::GetDlgItem(m_hWnd, controlId); control && ::IsWindowVisible(control))
        ::SetFocus(control);
}

BOOL CPrintOptionPropPage::OnSetActive() {
    m_visited = TRUE;
    return CPropertyPage::OnSetActive();
}

BOOL CPrintOptionPropPage::OnKillActive() {
    return ValidateAndStore() && CPropertyPage::OnKillActive() ? TRUE : FALSE;
}

void CPrintOptionPropPage::OnOK() {
    if (g_pPrintOptionSheet)
        g_pPrintOptionSheet->StoreAllPages();
}

LRESULT CPrintOptionPropPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_OPTPAGE_VALIDATE:
        return ValidateAndStore();
    case WM_OPTPAGE_FOCUSCONTROL:
        FocusOptionControl(int(wParam));
        return 0;
    default:
        return CPropertyPage::WindowProc(message, wParam, lParam);
    }
}
