/*
 * Implements property pages and a sheet that hosts them in a dialog it builds itself: a tab
 * control sized for the largest page and a row of buttons. The sheet creates a page's window only
 * the first time that page is activated. It talks to pages through WM_NOTIFY with PSN_ codes,
 * which CPropertyPage::OnNotify turns into virtual calls. Page and sheet point at each other
 * through m_pSheet and m_pages, and each side clears the other's link when it goes away. m_current
 * is -1 until a page is active; before the sheet window exists, the start page index answers for
 * the active page. Buttons, tab changes, Ctrl+Tab and PSM_ messages all go through Activate,
 * KillActive and ApplyAll.
 */
#include "platform/ui/propsheet.h"

#include "platform/base/cp932.h"
#include "platform/ui/driver.h"
#include "platform/ui/windowrow.h"

#include <algorithm>

namespace {

// Pixels per average character width and height; 8 by 16 is used when a template has no font.
struct Units {
    int x = 8;
    int y = 16;
};

Units UnitsOf(const hv::DialogTemplate* t) {
    if (!t || !t->fontFace || t->pointSize <= 0)
        return {};
    // Converts the point size to a pixel height at 96 dpi. For 9 pt, (864 + 36) / 72 gives 12, and
    // the width is (12 + 1) / 2 = 6.
    int y = (t->pointSize * 96 + 36) / 72;
    return {(y + 1) / 2, y};
}

// Layout of the sheet in dialog units of the sheet font.
constexpr int kMargin = 7;
constexpr int kTabHeader = 14;
constexpr int kTabBorder = 3;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 4;

// Help topics of dialogs and pages are their template ids above this base.
constexpr ULONG_PTR kHelpIdBaseResource = 0x20000;

// Returns 0 when the page has no window, which every caller here treats as no objection.
LRESULT SendNotify(HWND sheet, CPropertyPage* page, UINT code, LPARAM lParam = 0) {
    if (!page || !page->m_hWnd)
        return 0;
    PSHNOTIFY n;
    n.hdr.hwndFrom = sheet;
    n.hdr.idFrom = 0;
    n.hdr.code = code;
    n.lParam = lParam;
    return ::SendMessage(page->m_hWnd, WM_NOTIFY, 0, LPARAM(&n));
}

} // namespace

// ---- CPropertyPage ----

CPropertyPage::CPropertyPage(UINT idTemplate, UINT idCaption) : CDialog(idTemplate) {
    m_psp.templateId = idTemplate;
    // The title is used only if the string loads; otherwise GetTitle falls back to the template
    // caption.
    if (idCaption && m_strCaption.LoadString(idCaption)) {
        m_psp.dwFlags |= PSP_USETITLE;
        m_psp.pszTitle = m_strCaption;
    }
}

// A null template gives template id 0.
CPropertyPage::CPropertyPage(const hv::DialogTemplate* inMemory, UINT idCaption)
    : CPropertyPage(inMemory ? inMemory->id : 0, idCaption) {
    m_lpDialogTemplate = inMemory;
    m_psp.pResource = inMemory;
    m_psp.dwFlags |= PSP_DLGINDIRECT;
}

CPropertyPage::~CPropertyPage() {
    // Pages are often members of their sheet and go before it.
    if (m_pSheet)
        m_pSheet->ForgetPage(this);
}

// Only the second and later activations push member data into the controls.
BOOL CPropertyPage::OnSetActive() {
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

// A failed UpdateData(TRUE) keeps the page from being left.
BOOL CPropertyPage::OnKillActive() {
    return UpdateData(TRUE) ? TRUE : FALSE;
}
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}
BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}
void CPropertyPage::OnReset() {
    OnCancel();
}
BOOL CPropertyPage::OnQueryCancel() {
    return TRUE;
}
// The help context is the template id above the base, so template 101 gives 0x20065.
void CPropertyPage::OnHelp() {
    ::WinHelp(m_hWnd, hv::ui::GetAppHelpFile(), HELP_CONTEXT, kHelpIdBaseResource + m_psp.templateId);
}

// The flag is kept even without a sheet window, because ApplyAll and UpdateApplyButton read it.
void CPropertyPage::SetModified(BOOL changed) {
    m_bModified = changed;
    if (m_pSheet && m_pSheet->m_hWnd)
        m_pSheet->SendMessage(changed ? PSM_CHANGED : PSM_UNCHANGED, WPARAM(m_hWnd));
}

// An explicit title wins; otherwise the template caption is converted from UTF-8, and the result
// is empty when there is no template.
CString CPropertyPage::GetTitle() const {
    if ((m_psp.dwFlags & PSP_USETITLE) && m_psp.pszTitle)
        return CString(m_psp.pszTitle);
    const hv::DialogTemplate* t = ResolveTemplate();
    return t ? CString(cp932::FromUtf8(t->caption ? t->caption : "")) : CString();
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    // Only notifications from the parent window, while the page belongs to a sheet, are handled
    // here.
    if (!hdr || hdr->hwndFrom != ::GetParent(m_hWnd) || !m_pSheet)
        return CDialog::OnNotify(wParam, lParam, result);
    // Nonzero results refuse: -1 on PSN_SETACTIVE refuses activation, TRUE on PSN_KILLACTIVE keeps
    // the page, and TRUE on PSN_QUERYCANCEL stops the cancel.
    switch (hdr->code) {
    case PSN_SETACTIVE:
        *result = OnSetActive() ? 0 : -1;
        return TRUE;
    case PSN_KILLACTIVE:
        *result = OnKillActive() ? FALSE : TRUE;
        return TRUE;
    case PSN_APPLY:
        *result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        return TRUE;
    case PSN_RESET:
        OnReset();
        *result = 0;
        return TRUE;
    case PSN_QUERYCANCEL:
        *result = OnQueryCancel() ? FALSE : TRUE;
        return TRUE;
    case PSN_HELP:
        OnHelp();
        *result = 0;
        return TRUE;
    default:
        return CDialog::OnNotify(wParam, lParam, result);
    }
}

// ---- CPropertySheet ----

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
ON_MESSAGE(WM_INITDIALOG, &CPropertySheet::HandleInitDialog)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet() = default;

CPropertySheet::CPropertySheet(UINT idCaption, CWnd* parent, UINT selectPage) {
    m_strCaption.LoadString(idCaption);
    m_psh.hwndParent = parent ? parent->m_hWnd : nullptr;
    // The start page is range-checked later, in OnInitDialog.
    m_psh.nStartPage = selectPage;
}

CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* parent, UINT selectPage) {
    m_strCaption = caption;
    m_psh.hwndParent = parent ? parent->m_hWnd : nullptr;
    m_psh.nStartPage = selectPage;
}

// Clearing the back pointers keeps a page's destructor from calling ForgetPage on a sheet that is
// gone.
CPropertySheet::~CPropertySheet() {
    for (CPropertyPage* p : m_pages)
        p->m_pSheet = nullptr;
}

// Only the list and m_current change; the window and tab are untouched. For example, with current
// page 2, forgetting page 1 makes the current page 1.
void CPropertySheet::ForgetPage(CPropertyPage* page) {
    int index = GetPageIndex(page);
    if (index < 0)
        return;
    m_pages.erase(m_pages.begin() + index);
    if (m_current == index)
        m_current = -1;
    else if (m_current > index)
        --m_current;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
    if (!page)
        return;
    page->m_pSheet = this;
    m_pages.push_back(page);
    // A tab is added only once the sheet window exists; before that, OnInitDialog adds a tab for
    // every page.
    if (m_hWnd)
        if (CTabCtrl* tab = GetTabControl())
            tab->InsertItem(int(m_pages.size()) - 1, page->GetTitle());
}

void CPropertySheet::RemovePage(int index) {
    if (index < 0 || index >= int(m_pages.size()))
        return;
    CPropertyPage* page = m_pages[std::size_t(index)];
    if (m_hWnd) {
        // The removed active page hands over to the next page, or to the previous one when it is
        // last, without asking it to leave.
        if (index == m_current) {
            int other = index + 1 < int(m_pages.size()) ? index + 1 : index - 1;
            if (other >= 0)
                Activate(other, false);
        }
        if (page->m_hWnd)
            page->DestroyWindow();
        if (CTabCtrl* tab = GetTabControl())
            tab->DeleteItem(index);
        // After a handover to index + 1, the decrement keeps it right. For example, removing the
        // current page 1 of 3 activates page 2, and m_current becomes 1 after the erase. If the
        // handover failed, m_current is reset to -1.
        if (m_current > index)
            --m_current;
        else if (m_current == index)
            m_current = -1;
    }
    page->m_pSheet = nullptr;
    m_pages.erase(m_pages.begin() + index);
}

void CPropertySheet::RemovePage(CPropertyPage* page) {
    RemovePage(GetPageIndex(page));
}
int CPropertySheet::GetPageCount() const {
    return int(m_pages.size());
}
CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < int(m_pages.size()) ? m_pages[std::size_t(index)] : nullptr;
}
int CPropertySheet::GetPageIndex(CPropertyPage* page) const {
    auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : int(it - m_pages.begin());
}
CPropertyPage* CPropertySheet::GetActivePage() const {
    // Before the window exists, this gives the stored start page.
    return GetPage(m_hWnd ? m_current : int(m_psh.nStartPage));
}
int CPropertySheet::GetActiveIndex() const {
    return m_hWnd ? m_current : int(m_psh.nStartPage);
}

BOOL CPropertySheet::SetActivePage(int index) {
    // Without a window, only the start page is recorded. With a window, PSM_SETCURSEL asks the
    // current page to let go first.
    if (!m_hWnd) {
        if (index < 0 || index >= int(m_pages.size()))
            return FALSE;
        m_psh.nStartPage = UINT(index);
        return TRUE;
    }
    return BOOL(SendMessage(PSM_SETCURSEL, WPARAM(index), 0));
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* page) {
    return SetActivePage(GetPageIndex(page));
}

CTabCtrl* CPropertySheet::GetTabControl() const {
    return static_cast<CTabCtrl*>(FromHandle(::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL)));
}

// The second parameter is ignored.
void CPropertySheet::SetTitle(LPCTSTR title, UINT) {
    m_strCaption = title;
    if (m_hWnd)
        SetWindowText(title);
}

BOOL CPropertySheet::CreateSheetWindow(HWND owner, bool modal) {
    // The sheet takes the font of its first page and room for its largest page.
    const hv::DialogTemplate* first = m_pages.empty() ? nullptr : m_pages.front()->ResolveTemplate();
    Units su = UnitsOf(first);
    int pageW = 0, pageH = 0;
    // Each page's size is converted to pixels with its own font, and the largest is kept.
    for (CPropertyPage* p : m_pages) {
        const hv::DialogTemplate* t = p->ResolveTemplate();
        if (!t)
            continue;
        Units u = UnitsOf(t);
        pageW = std::max(pageW, (t->cx * u.x + 3) / 4);
        pageH = std::max(pageH, (t->cy * u.y + 7) / 8);
    }
    // The largest size is converted back to sheet dialog units, rounding up. For example, 300 px
    // with units 8 wide gives (1200 + 7) / 8 = 150.
    int pageCx = (pageW * 4 + su.x - 1) / su.x;
    int pageCy = (pageH * 8 + su.y - 1) / su.y;
    int tabCx = pageCx + 2 * kTabBorder;
    int tabCy = pageCy + kTabHeader + 2 * kTabBorder;

    // OK and Cancel are always present; Apply is added unless PSH_NOAPPLYNOW is set, and Help only
    // with PSH_HASHELP.
    std::vector<int> buttons = {IDOK, IDCANCEL};
    if (!(m_psh.dwFlags & PSH_NOAPPLYNOW))
        buttons.push_back(ID_APPLY_NOW);
    if (m_psh.dwFlags & PSH_HASHELP)
        buttons.push_back(IDHELP);
    // Three buttons make 3 * 50 + 2 * 4 = 158 units.
    int rowWidth = int(buttons.size()) * kButtonWidth + (int(buttons.size()) - 1) * kButtonGap;
    int cx = std::max(tabCx, rowWidth) + 2 * kMargin;
    int buttonY = kMargin + tabCy + kMargin;
    int cy = buttonY + kButtonHeight + kMargin;

    hv::DialogTemplate t;
    t.id = 0;
    // A modal sheet is visible from creation, while a modeless one is shown by Create.
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | (modal ? WS_VISIBLE : 0);
    t.cx = cx;
    t.cy = cy;
    t.fontFace = first ? first->fontFace : nullptr;
    t.pointSize = first ? first->pointSize : 0;
    t.exStyle = WS_EX_CONTROLPARENT;
    // t.caption points into this string, which must outlive the CreateDialogFromTemplate call
    // below.
    std::string caption = cp932::ToUtf8(m_strCaption.view());
    t.caption = caption.c_str();
    t.items.push_back(
        {AFX_IDC_TAB_CONTROL, WC_TABCONTROL, "", WS_TABSTOP | WS_CLIPSIBLINGS, kMargin, kMargin, tabCx, tabCy});
    static const char* const kLabels[] = {"OK", "キャンセル", "適用(&A)", "ヘルプ"};
    // The button row is right-aligned to the sheet's margin.
    int x = cx - kMargin - rowWidth;
    for (int id : buttons) {
        const char* label = id == IDOK           ? kLabels[0]
                            : id == IDCANCEL     ? kLabels[1]
                            : id == ID_APPLY_NOW ? kLabels[2]
                                                 : kLabels[3];
        DWORD style =
            (id == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP | (id == ID_APPLY_NOW ? WS_DISABLED : 0);
        t.items.push_back({id, WC_BUTTON, label, style, x, buttonY, kButtonWidth, kButtonHeight});
        x += kButtonWidth + kButtonGap;
    }
    // A page sits inside the tab control's display area: this far from the control's top-left corner.
    m_pageOffset = CPoint(kTabBorder * su.x / 4, (kTabHeader + kTabBorder) * su.y / 8);
    m_pageSize = CSize(pageW, pageH);
    m_current = -1;
    return hv::ui::CreateDialogFromTemplate(t, owner, this, false) != nullptr;
}

bool CPropertySheet::CreatePageWindow(CPropertyPage* page) {
    const hv::DialogTemplate* t = page->ResolveTemplate();
    if (!t)
        return false;
    // A copy is used so that hiding the page and zeroing its position leaves the page's own
    // template unchanged; Activate shows the page.
    hv::DialogTemplate copy = *t;
    copy.style &= ~WS_VISIBLE;
    copy.x = copy.y = 0;
    HWND hwnd = hv::ui::CreateDialogFromTemplate(copy, m_hWnd, page, true);
    if (!hwnd)
        return false;
    // Every page fills the display area, which has room for the largest page.
    const CPoint at = PageOrigin();
    ::SetWindowPos(hwnd, nullptr, at.x, at.y, m_pageSize.cx, m_pageSize.cy, SWP_NOZORDER);
    // Page controls follow the tab control in the tab order.
    if (HWND tab = ::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL))
        ::SetWindowPos(hwnd, tab, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The sheet font is passed on only to a page whose template names no font.
    if (HFONT font = reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0)); font && !t->fontFace)
        ::SendMessage(hwnd, WM_SETFONT, WPARAM(font), FALSE);
    return true;
}

CPoint CPropertySheet::PageOrigin() const {
    // Where the tab control is now: a sheet may move it after its window was made.
    CRect tab;
    if (HWND h = ::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL)) {
        ::GetWindowRect(h, &tab);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(&tab), 2);
    }
    return CPoint(tab.left + m_pageOffset.x, tab.top + m_pageOffset.y);
}

// With no active page there is nothing to ask.
bool CPropertySheet::KillActive() {
    if (m_current < 0)
        return true;
    return SendNotify(m_hWnd, m_pages[std::size_t(m_current)], PSN_KILLACTIVE) == 0;
}

// askCurrent is false where the current page has already been asked or must not be, such as
// initialisation, removal, or a tab change after TCN_SELCHANGING.
bool CPropertySheet::Activate(int index, bool askCurrent) {
    if (index < 0 || index >= int(m_pages.size()))
        return false;
    if (index == m_current)
        return true;
    if (askCurrent && !KillActive())
        return false;
    CPropertyPage* page = m_pages[std::size_t(index)];
    // The window must exist before PSN_SETACTIVE can reach it.
    if (!page->m_hWnd && !CreatePageWindow(page))
        return false;
    CPropertyPage* old = m_current >= 0 ? m_pages[std::size_t(m_current)] : nullptr;
    // A refusing page keeps its created window but stays hidden.
    if (SendNotify(m_hWnd, page, PSN_SETACTIVE) != 0) {
        if (old)
            SendNotify(m_hWnd, old, PSN_SETACTIVE); // the old page stays
        return false;
    }
    ::ShowWindow(page->m_hWnd, SW_SHOW);
    if (old && old != page && old->m_hWnd)
        ::ShowWindow(old->m_hWnd, SW_HIDE);
    m_current = index;
    if (CTabCtrl* tab = GetTabControl())
        tab->SetCurSel(index);
    return true;
}

// Pages that were never created are skipped. The closing flag is passed as the notification's
// lParam.
bool CPropertySheet::ApplyAll(bool closing) {
    for (int i = 0; i < int(m_pages.size()); ++i) {
        CPropertyPage* page = m_pages[std::size_t(i)];
        if (!page->m_hWnd)
            continue;
        LRESULT r = SendNotify(m_hWnd, page, PSN_APPLY, closing ? TRUE : FALSE);
        // PSNRET_INVALID_NOCHANGEPAGE brings the refusing page forward without asking the current
        // page to leave.
        if (r == PSNRET_INVALID_NOCHANGEPAGE) {
            Activate(i, false);
            return false;
        }
        if (r == PSNRET_INVALID)
            return false;
    }
    // Modified flags, including those of pages never created, are cleared only when every page
    // accepted.
    for (CPropertyPage* p : m_pages)
        p->m_bModified = FALSE;
    UpdateApplyButton();
    return true;
}

// The current page must accept leaving, and every page must apply, before the dialog ends.
void CPropertySheet::DoOK() {
    if (!KillActive())
        return;
    if (!ApplyAll(true))
        return;
    EndDialog(IDOK);
}

void CPropertySheet::DoCancel() {
    // The current page can veto the cancel; after that, every created page is reset.
    if (m_current >= 0 && SendNotify(m_hWnd, m_pages[std::size_t(m_current)], PSN_QUERYCANCEL) != 0)
        return;
    for (CPropertyPage* p : m_pages)
        if (p->m_hWnd)
            SendNotify(m_hWnd, p, PSN_RESET);
    EndDialog(IDCANCEL);
}

void CPropertySheet::UpdateApplyButton() {
    bool any = std::any_of(m_pages.begin(), m_pages.end(), [](CPropertyPage* p) { return p->m_bModified; });
    if (HWND apply = ::GetDlgItem(m_hWnd, ID_APPLY_NOW))
        ::EnableWindow(apply, any ? TRUE : FALSE);
}

INT_PTR CPropertySheet::DoModal() {
    // Without a parent, the active window becomes the owner.
    HWND owner = m_psh.hwndParent ? m_psh.hwndParent : ::GetActiveWindow();
    m_modal = true;
    // The second callback sets m_current back to -1.
    return RunModalWindow(
        owner, [&](HWND top) { return CreateSheetWindow(top, true) ? TRUE : FALSE; }, [&] { m_current = -1; });
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD) {
    m_modal = false;
    m_psh.dwFlags |= PSH_MODELESS;
    if (!CreateSheetWindow(parent ? parent->m_hWnd : nullptr, false))
        return FALSE;
    // A style of -1, or one with WS_VISIBLE, shows the sheet.
    if (style == DWORD(-1) || (style & WS_VISIBLE))
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CPropertySheet::PressButton(int button) {
    return m_hWnd ? BOOL(SendMessage(PSM_PRESSBUTTON, WPARAM(button))) : FALSE;
}

void CPropertySheet::EndDialog(int result) {
    // The modal loop is ended before the window.
    EndModalLoop(result);
    if (m_hWnd)
        ::EndDialog(m_hWnd, result);
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM) {
    return OnInitDialog();
}

BOOL CPropertySheet::OnInitDialog() {
    CTabCtrl* tab = GetTabControl();
    for (int i = 0; i < int(m_pages.size()); ++i)
        if (tab)
            tab->InsertItem(i, m_pages[std::size_t(i)]->GetTitle());
    // An out-of-range start page falls back to page 0; for example, a start page of 5 with 3 pages
    // starts at page 0.
    int start = int(m_psh.nStartPage) < int(m_pages.size()) ? int(m_psh.nStartPage) : 0;
    // If the start page refuses, the first page that accepts is activated.
    if (!Activate(start, false)) {
        for (int i = 0; i < int(m_pages.size()) && m_current < 0; ++i)
            Activate(i, false);
    }
    if (m_current >= 0)
        if (HWND first = ::GetNextDlgTabItem(m_pages[std::size_t(m_current)]->m_hWnd, nullptr, FALSE)) {
            ::SetFocus(first);
            // Returning FALSE keeps the focus on the page's first tab stop.
            return FALSE; // the focus is set
        }
    return TRUE;
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The message map gets the first chance; only button clicks are handled after it.
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    if (HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        DoOK();
        return TRUE;
    case IDCANCEL:
        DoCancel();
        return TRUE;
    case ID_APPLY_NOW:
        // The current page must accept leaving before anything is applied.
        if (KillActive())
            ApplyAll(false);
        return TRUE;
    case IDHELP:
        if (m_current >= 0)
            SendNotify(m_hWnd, m_pages[std::size_t(m_current)], PSN_HELP);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (CWnd::OnNotify(wParam, lParam, result))
        return TRUE;
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr->idFrom != UINT_PTR(AFX_IDC_TAB_CONTROL))
        return FALSE;
    // A nonzero result keeps the tab control on the current tab.
    if (hdr->code == TCN_SELCHANGING) {
        *result = KillActive() ? FALSE : TRUE;
        return TRUE;
    }
    if (hdr->code == TCN_SELCHANGE) {
        int wanted = GetTabControl()->GetCurSel();
        int before = m_current;
        // The current page was already asked on TCN_SELCHANGING. If activation fails, the tab
        // selection goes back.
        if (!Activate(wanted, false) && before >= 0)
            GetTabControl()->SetCurSel(before);
        return TRUE;
    }
    return FALSE;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && (::GetKeyState(VK_CONTROL) & 0x8000)) {
        int n = int(m_pages.size());
        if (n > 0) {
            bool back = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
            // Adding n - 1 steps back by one, so with 3 pages, going back from page 0 gives page
            // 2.
            int next = ((m_current < 0 ? 0 : m_current) + (back ? n - 1 : 1)) % n;
            Activate(next, true);
        }
        // The key is consumed even when there are no pages.
        return TRUE;
    }
    // The messages from WM_KEYDOWN through WM_SYSKEYDOWN go to IsDialogMessage for dialog keyboard
    // handling.
    if (msg->message >= WM_KEYDOWN && msg->message <= WM_SYSKEYDOWN)
        return ::IsDialogMessage(m_hWnd, msg);
    return FALSE;
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The message map gets the first chance.
    if (OnWndMsg(message, wParam, lParam, &result))
        return result;
    auto pageOf = [&](HWND h) {
        for (CPropertyPage* p : m_pages)
            if (p->m_hWnd == h)
                return p;
        return static_cast<CPropertyPage*>(nullptr);
    };
    switch (message) {
    case PSM_SETCURSEL: {
        int index = int(wParam);
        // A page window handle in lParam overrides the index in wParam.
        if (lParam)
            for (int i = 0; i < int(m_pages.size()); ++i)
                if (LPARAM(m_pages[std::size_t(i)]->m_hWnd) == lParam)
                    index = i;
        return Activate(index, true) ? TRUE : FALSE;
    }
    case PSM_CHANGED:
    case PSM_UNCHANGED:
        // The Apply button is refreshed even when wParam names no known page.
        if (CPropertyPage* p = pageOf(reinterpret_cast<HWND>(wParam)))
            p->m_bModified = message == PSM_CHANGED;
        UpdateApplyButton();
        return 0;
    case PSM_PRESSBUTTON:
        if (int(wParam) == PSBTN_OK)
            DoOK();
        else if (int(wParam) == PSBTN_CANCEL)
            DoCancel();
        else if (int(wParam) == PSBTN_APPLYNOW && KillActive())
            ApplyAll(false);
        // TRUE is returned whatever the button or its outcome.
        return TRUE;
    case PSM_APPLY:
        return KillActive() && ApplyAll(false) ? TRUE : FALSE;
    case PSM_GETCURRENTPAGEHWND:
        return reinterpret_cast<LRESULT>(m_current >= 0 ? m_pages[std::size_t(m_current)]->m_hWnd : nullptr);
    case PSM_GETTABCONTROL:
        return reinterpret_cast<LRESULT>(::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL));
    case PSM_SETTITLE:
        if (lParam)
            SetWindowText(reinterpret_cast<LPCSTR>(lParam));
        return 0;
    default:
        return DefWindowProc(message, wParam, lParam);
    }
}
