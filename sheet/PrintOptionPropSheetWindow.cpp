// The sheet's window: dialog initialisation, the page list in place of the tab row, page
// selection through the list and by Ctrl+Tab, and help.

#include "helpers/StringHelpers.h"
#include "platform/base/files.h"
#include "platform/ui/driver.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/toolbar.h"
#include "resources/VarnexDialogs_SummaryPanel.h"
#include "sheet/LumpCheckManager.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/PropStatusDialog.h"

#include <string_view>
#include <vector>

namespace {

// Posted after a refused page change: the refused flag keeps the list from answering the
// deselection that the same user action may still bring, and the next action starts without it.
constexpr UINT kClearRefusedMessage = WM_APP + 0x3A1;
// In check-box mode, OK, Cancel and Apply move down by this much, while every other child and the
// page list grow taller by it.
constexpr int kCheckBoxModeExtra = 50;

// Converts the child's screen rectangle into the parent's client coordinates. MapWindowPoints
// treats the CRect as its two corner points.
CRect RectInParent(HWND parent, HWND child) {
    CRect r;
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&r), 2);
    return r;
}

// Only direct children, in z-order; the controls inside the pages are not included.
std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    for (HWND h = ::GetWindow(parent, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        children.push_back(h);
    return children;
}

// The layout family's pages share the page list's row of the first of them.
int RowTabOf(const SheetPositions& positions, int tab) {
    if (!CPageInfoTable::IsLayoutFamilyPage(positions.PageIdAtTabIndex(tab)))
        return tab;
    int first = tab;
    for (int kind = 0; kind < 4; ++kind)
        if (const int t = positions.TabIndexOfLayoutKind(kind); t >= 0 && t < first)
            first = t;
    return first;
}

// Moves and resizes without repainting; grow adds to the height only.
void MoveBy(HWND parent, HWND child, int dx, int dy, int grow = 0) {
    const CRect r = RectInParent(parent, child);
    ::MoveWindow(child, r.left + dx, r.top + dy, r.Width(), r.Height() + grow, FALSE);
}

} // namespace

// The name lists, the bulk-edit keys and the tray codes are set up before the base initialisation
// creates the start page. A start page of the layout family opens on the tab for the working
// record's layout kind.
BOOL CPrintOptionPropSheet::OnInitDialog() {
    BuildDefaultNameLists();
    EnableStackedTabs(FALSE);
    GetLumpCheckManager()->RegisterAllKeys();
    BuildTrayCodeList();
    // The page the sheet opens on is the first and only page made before the sheet is shown: the others
    // (the settings list with its tree of every page among them) are made when first chosen.
    if (m_startPageId != -1 && GetTable()) {
        const int tab = Positions().TabIndexOfPage(m_startPageId);
        if (tab >= 0)
            m_selectedTabIndex = CPageInfoTable::IsLayoutFamilyPage(m_startPageId)
                                     ? Positions().TabIndexOfLayoutKind(GetRecordLayoutKind(&m_working))
                                     : tab;
    }
    // An index outside the sheet's pages leaves nStartPage unchanged.
    if (m_selectedTabIndex >= 0 && m_selectedTabIndex < CPropertySheet::GetPageCount())
        m_psh.nStartPage = UINT(m_selectedTabIndex);
    const BOOL answer = CPropertySheet::OnInitDialog();
    CreateSheetFont();
    if (auto* active = dynamic_cast<CPrintOptionPropPage*>(GetActivePage())) {
        if (CFont* font = GetSheetFont())
            SetFontToChildren(active, font);
    }
    // HideTabControl stores m_tabRect, which ArrangeForPageList trims and CreatePageList then
    // uses, so these three calls must run in this order.
    if (!HideTabControl())
        return FALSE;
    ArrangeForPageList();
    if (!CreatePageList() || !FillPageList())
        return FALSE;
    if (!SelectPage(m_selectedTabIndex))
        return FALSE;
    m_currentTabIndex = m_selectedTabIndex;
    if (m_job)
        CreateSummaryPanel();
    if (!m_pageList)
        return FALSE;
    m_pageList->SetFocus();
    // With m_busy set, OnPageListChanging returns FALSE at once, so selecting the row here cannot
    // switch pages.
    m_busy = true;
    m_pageList->SelectPage(RowTabOf(Positions(), m_selectedTabIndex));
    m_busy = false;
    // The pages leave the start page's group captions to the sheet.
    if (CPrintOptionPropPage* start = m_startPageId != -1 ? GetPage(m_startPageId) : nullptr)
        start->DecorateGroupCaptions(0, 0);
    return answer;
}

// The panel is created once and reused. The children move down by the panel height plus 10, and
// the panel then moves up by its own height and 7 to the right. For example, a 60-pixel panel
// moves the rest down by 70.
void CPrintOptionPropSheet::CreateSummaryPanel() {
    if (!m_summaryPanel) {
        m_summaryPanel = std::make_unique<CPropStatusDialog>(this);
        m_summaryPanel->Create(varnex::IDD_SUMMARY_PANEL, this);
    }
    if (!m_summaryPanel->GetSafeHwnd())
        return;
    CRect client;
    m_summaryPanel->GetClientRect(&client);
    const int h = client.Height();
    m_summaryPanel->ShowWindow(SW_SHOW);
    ShiftChildren(h + 10);
    MoveBy(m_hWnd, m_summaryPanel->m_hWnd, 7, -h);
}

// The font copies the active page's template. CreatePointFont takes tenths of a point, so a
// 9-point template gives 90. Without an active page or a face name, no font is created.
void CPrintOptionPropSheet::CreateSheetFont() {
    if (m_font.GetSafeHandle())
        m_font.DeleteObject();
    CPropertyPage* active = GetActivePage();
    const hv::DialogTemplate* t = active ? active->ResolveTemplate() : nullptr;
    if (!t || !t->fontFace)
        return;
    m_font.CreatePointFont(t->pointSize * 10, cp932::FromUtf8(t->fontFace).c_str());
}

// Only the page and its direct children get the font, each repainted as it is set.
void CPrintOptionPropSheet::SetFontToChildren(CWnd* page, CFont* font) {
    if (!page || !page->m_hWnd || !font)
        return;
    page->SendMessage(WM_SETFONT, WPARAM(font->GetSafeHandle()), TRUE);
    for (HWND child : Children(page->m_hWnd))
        ::SendMessage(child, WM_SETFONT, WPARAM(font->GetSafeHandle()), TRUE);
}

// The tab control stays as a hidden, disabled window; its rectangle becomes the area for the
// buttons and the page list. A nonzero language correction trims its bottom and moves it to match.
BOOL CPrintOptionPropSheet::HideTabControl() {
    CTabCtrl* tab = GetTabControl();
    if (!tab)
        return FALSE;
    tab->ShowWindow(SW_HIDE);
    tab->EnableWindow(FALSE);
    m_tabRect = RectInParent(m_hWnd, tab->m_hWnd);
    const int c = GetLanguageCorrection(m_layoutWindows8, m_layoutLanguage);
    if (c != 0) {
        m_tabRect.bottom -= c;
        tab->MoveWindow(m_tabRect, FALSE);
    }
    return TRUE;
}

// The window widens by the list width and is centred again. d is the tab area's spare height: a
// 300-pixel tab area over a 250-pixel page gives d = 46, so the children rise by 46 and the window
// shrinks by 46.
void CPrintOptionPropSheet::ArrangeForPageList() {
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width() + m_pageListWidth, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
    CenterWindow();

    const int c = GetLanguageCorrection(m_layoutWindows8, m_layoutLanguage);
    int pageHeight = 0;
    if (CPropertyPage* page = CPropertySheet::GetPage(m_selectedTabIndex); page && page->m_hWnd) {
        CRect r;
        page->GetWindowRect(&r);
        pageHeight = r.Height();
    } else if (CPropertyPage* active = GetActivePage(); active && active->m_hWnd) {
        CRect r;
        active->GetWindowRect(&r);
        pageHeight = r.Height();
    }
    int d = m_tabRect.Height() - pageHeight - 4;
    if (m_layoutWindows8)
        d += c;
    m_tabRect.bottom -= d;

    const bool checkBoxes = IsCheckBoxMode() != FALSE;
    // No shift without the Windows 8 layout; then 10 for layout language 2 and 150 for any other.
    // The tab control itself is never lifted by this shift.
    const int languageShift = !m_layoutWindows8 ? 0 : m_layoutLanguage == 2 ? 10 : 150;
    for (HWND child : Children(m_hWnd)) {
        const int id = ::GetDlgCtrlID(child);
        const int up = id == AFX_IDC_TAB_CONTROL ? 0 : languageShift;
        MoveBy(m_hWnd, child, m_pageListWidth, m_pageListOffset - d - up);
        if (checkBoxes) {
            if (id == IDOK || id == IDCANCEL || id == ID_APPLY_NOW)
                MoveBy(m_hWnd, child, 0, kCheckBoxModeExtra);
            else
                MoveBy(m_hWnd, child, 0, 0, kCheckBoxModeExtra);
        }
    }
    // The window is resized only when d or the correction is nonzero.
    if (d != 0 || c != 0) {
        GetWindowRect(&window);
        int height = window.Height() - d + (checkBoxes ? kCheckBoxModeExtra : 0);
        if (m_layoutWindows8)
            height -= c;
        SetWindowPos(nullptr, 0, 0, window.Width(), height, SWP_NOMOVE | SWP_NOZORDER);
    }
}

// The buttons take the OK button's size, or 75 by 23 without one. Collapse sits 4 pixels to the
// right of Expand, and the list starts 4 pixels below them and spans m_pageListWidth.
BOOL CPrintOptionPropSheet::CreatePageList() {
    CRect list(m_tabRect.left, m_tabRect.top, m_tabRect.left + m_pageListWidth,
               m_tabRect.bottom - 4 + (IsCheckBoxMode() ? kCheckBoxModeExtra : 0));
    CRect button(0, 0, 75, 23);
    if (HWND ok = ::GetDlgItem(m_hWnd, IDOK))
        button = RectInParent(m_hWnd, ok);
    const CRect expand(m_tabRect.left, m_tabRect.top, m_tabRect.left + button.Width(), m_tabRect.top + button.Height());
    const CRect collapse(expand.right + 4, expand.top, expand.right + 4 + button.Width(), expand.bottom);
    CString text;
    text.LoadString(18940);
    m_expandButton.Create(text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, expand, this, IDC_SHEET_EXPAND);
    text.LoadString(18941);
    m_collapseButton.Create(text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, collapse, this,
                            IDC_SHEET_COLLAPSE);
    if (CFont* font = GetSheetFont()) {
        m_expandButton.SetFont(font);
        m_collapseButton.SetFont(font);
    }
    list.top = expand.bottom + 4;
    if (!m_pageList)
        m_pageList = std::make_unique<CPageListCtrl>();
    const BOOL created = m_pageList->CreateEx(WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY, WC_LISTVIEW, "PageList",
                                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                                                  LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | LVS_NOSORTHEADER,
                                              list, this, IDC_SHEET_PAGE_LIST);
    // A failed list creation returns FALSE, and OnInitDialog then fails as well.
    if (created) {
        if (CFont* font = GetSheetFont())
            m_pageList->SetFont(font);
        // The list follows the two buttons in the tab order and comes before the pages.
        ::SetWindowPos(m_expandButton.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ::SetWindowPos(m_collapseButton.m_hWnd, m_expandButton.m_hWnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ::SetWindowPos(m_pageList->m_hWnd, m_collapseButton.m_hWnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    return created;
}

// The three bulk-edit modes pass 1. Otherwise m_pageListFlag picks -1 or 0. m_busy keeps the
// list's notifications during the build from switching pages.
BOOL CPrintOptionPropSheet::FillPageList() {
    if (!m_hWnd || !m_pageList)
        return FALSE;
    const int flag = (m_sheetMode == SheetModeJobBulkEdit || m_sheetMode == SheetModeBuildBulkEdit ||
                      m_sheetMode == SheetModeOneBitBulkEdit)
                         ? 1
                     : m_pageListFlag ? -1
                                      : 0;
    m_busy = true;
    const BOOL filled = m_pageList->BuildFromTabs(GetTabControl(), flag);
    m_busy = false;
    // Without a group row the two buttons would change nothing.
    const BOOL groups = filled && m_pageList->HasGroups();
    m_expandButton.EnableWindow(groups);
    m_collapseButton.EnableWindow(groups);
    return filled;
}

// Only ArrangeForPageList and CreatePageList read these values, so they take effect only when set
// before OnInitDialog.
void CPrintOptionPropSheet::SetPageListArea(int offset, int width) {
    m_pageListOffset = offset;
    m_pageListWidth = width;
}

// m_selectedTabIndex is set even when the change fails, so callers restore it. Before the window
// exists, SetActivePage is used; after, PSM_SETCURSEL is sent, and its zero result means the
// change failed.
BOOL CPrintOptionPropSheet::SelectPage(int tabIndex) {
    m_selectedTabIndex = tabIndex;
    if (!m_hWnd)
        return SetActivePage(tabIndex);
    return BOOL(SendMessage(PSM_SETCURSEL, WPARAM(tabIndex), 0));
}

// Used for a row without a page. It sends PSN_KILLACTIVE as the sheet would, and a nonzero reply
// keeps the page shown and returns FALSE. A page not made or already hidden counts as done.
BOOL CPrintOptionPropSheet::HideCurrentPage() {
    CPropertyPage* page = CPropertySheet::GetPage(m_currentTabIndex);
    if (!page || !page->m_hWnd || !page->IsWindowVisible())
        return TRUE;
    PSHNOTIFY n;
    n.hdr.hwndFrom = m_hWnd;
    n.hdr.idFrom = 0;
    n.hdr.code = PSN_KILLACTIVE;
    if (page->SendMessage(WM_NOTIFY, 0, LPARAM(&n)) != 0)
        return FALSE;
    page->ShowWindow(SW_HIDE);
    return TRUE;
}

void CPrintOptionPropSheet::ShowHiddenActivePage() {
    // A group row hid the page without leaving it: choosing the same page again shows it.
    CPropertyPage* page = GetActivePage();
    if (page && page->m_hWnd && !page->IsWindowVisible())
        page->ShowWindow(SW_SHOW);
}

// Records dy in m_verticalShift, moves every child down by it and grows the window by the same
// amount.
void CPrintOptionPropSheet::ShiftChildren(int dy) {
    if (dy == 0)
        return;
    m_verticalShift = dy;
    for (HWND child : Children(m_hWnd))
        MoveBy(m_hWnd, child, 0, dy);
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() + dy, SWP_NOMOVE | SWP_NOZORDER);
}

// Returning TRUE from LVN_ITEMCHANGING blocks the change. m_busy guards against nested
// notifications, and the Clear object resets it on every return.
BOOL CPrintOptionPropSheet::OnPageListChanging(NMLISTVIEW* change) {
    if (m_busy || !(change->uChanged & LVIF_STATE))
        return FALSE;
    m_busy = true;
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{m_busy};

    // Only a change that newly selects a row goes further. After a refusal, the next deselection
    // is blocked once and m_refused is reset.
    if (!(change->uNewState & LVIS_SELECTED) || (change->uOldState & LVIS_SELECTED)) {
        if ((change->uOldState & LVIS_SELECTED) && !(change->uNewState & LVIS_SELECTED) && m_refused) {
            m_refused = false;
            return TRUE;
        }
        return FALSE;
    }
    controls::PageListRowData row;
    // A row without a page entry gives -1, and the current page is then hidden instead of changed.
    const int wanted =
        m_pageList && m_pageList->GetPageEntry(row, int(m_pageList->GetItemData(change->iItem))) ? row.pageIndex : -1;
    const SheetPositions positions = Positions();
    int tab = wanted;
    const bool family = CPageInfoTable::IsLayoutFamilyPage(positions.PageIdAtTabIndex(wanted)) != FALSE;
    if (family)
        tab = positions.TabIndexOfLayoutKind(GetRecordLayoutKind(&m_working));
    // Choosing the page already shown lets the list move without changing pages.
    if (tab == m_currentTabIndex && tab >= 0)
        return FALSE;
    const BOOL done = tab >= 0 ? SelectPage(tab) : HideCurrentPage();
    if (done && tab >= 0)
        ShowHiddenActivePage();
    if (done) {
        m_currentTabIndex = tab;
        return FALSE;
    }
    // A refused change puts the list back on the current page's row. If there is no current page,
    // a family choice falls back to layout kind 0 without counting as refused.
    m_refused = true;
    if (m_currentTabIndex < 0 && family) {
        m_currentTabIndex = positions.TabIndexOfLayoutKind(0);
        m_refused = false;
    }
    if (m_currentTabIndex >= 0)
        m_pageList->SelectPage(RowTabOf(positions, m_currentTabIndex));
    m_pageList->SetFocus();
    PostMessage(kClearRefusedMessage);
    // A control the page asked to focus is focused by a posted message, after the list has taken
    // focus.
    if (auto* active = dynamic_cast<CPrintOptionPropPage*>(GetActivePage()); active && active->m_hWnd)
        if (const int focus = active->GetPendingFocus(); focus != 0) {
            active->PostMessage(WM_OPTPAGE_FOCUSCONTROL, WPARAM(focus));
            active->SetPendingFocus(0);
        }
    return TRUE;
}

// Only the page list's item-changing notices are handled here; *result carries the veto back to
// the list.
BOOL CPrintOptionPropSheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr && hdr->idFrom == IDC_SHEET_PAGE_LIST && hdr->code == LVN_ITEMCHANGING && m_pageList) {
        *result = OnPageListChanging(reinterpret_cast<NMLISTVIEW*>(lParam));
        return TRUE;
    }
    return CPropertySheet::OnNotify(wParam, lParam, result);
}

BOOL CPrintOptionPropSheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && m_pageList &&
        (LOWORD(wParam) == IDC_SHEET_EXPAND || LOWORD(wParam) == IDC_SHEET_COLLAPSE)) {
        m_busy = true;
        // m_busy keeps selection changes caused by expanding or collapsing from switching pages.
        m_pageList->ExpandAllGroups(LOWORD(wParam) == IDC_SHEET_EXPAND);
        m_busy = false;
        return TRUE;
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

BOOL CPrintOptionPropSheet::PreTranslateMessage(MSG* msg) {
    // The high bit of GetKeyState means Control is down. Ctrl+Tab is always consumed, even when
    // there is nothing to select.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && (::GetKeyState(VK_CONTROL) & 0x8000)) {
        if (!m_pageList || !CPropertySheet::GetPage(m_selectedTabIndex))
            return TRUE;
        const SheetPositions positions = Positions();
        const int old = m_selectedTabIndex;
        // Any page of the layout family stands on the family's one row.
        int next = m_pageList->GetNextPageId(RowTabOf(positions, m_selectedTabIndex));
        if (CPageInfoTable::IsLayoutFamilyPage(positions.PageIdAtTabIndex(next)))
            next = positions.TabIndexOfLayoutKind(GetRecordLayoutKind(&m_working));
        if (SelectPage(next)) {
            ShowHiddenActivePage();
            m_currentTabIndex = next;
            m_busy = true;
            m_pageList->SelectPage(RowTabOf(positions, next));
            m_busy = false;
        } else {
            // SelectPage had already stored the refused index, so the old one is put back.
            m_selectedTabIndex = old;
        }
        return TRUE;
    }
    return CPropertySheet::PreTranslateMessage(msg);
}

// The path is the folder of the application help file, then "Help\\", then the loaded name; it is
// opened on the finder tab.
void CPrintOptionPropSheet::OnHelpRequest() {
    // Help files are not installed with the program: the help hook gets the manual's path.
    CString name;
    name.LoadString(18695);
    const CString path = hv::GetPathFolder(hv::ui::GetAppHelpFile()) + "Help\\" + name;
    ::WinHelp(m_hWnd, path, HELP_FINDER, 0);
}

// Joins the folder of the application help file, the loaded name and that file's extension. For
// example, "dir\\app.chm" gives "dir\\" + name + ".chm".
CString CPrintOptionPropSheet::GetHelpFilePath() {
    const CString appHelp = hv::ui::GetAppHelpFile();
    CString name;
    name.LoadString(18570);
    CString path;
    path.Format("%s%s%s", static_cast<LPCTSTR>(hv::GetPathFolder(appHelp)), static_cast<LPCTSTR>(name),
                ::PathFindExtension(appHelp));
    return path;
}

// pairs holds control-id and context-id pairs, ending with a pair of zeros; the first pair
// matching the id gives the context. Only window help requests are looked up.
BOOL CPrintOptionPropSheet::FindHelpContextId(const HELPINFO* info, const DWORD* pairs, DWORD* out, CWnd*) {
    if (!info || !pairs || info->iContextType != HELPINFO_WINDOW)
        return FALSE;
    // A request about a toolbar counts as the command of the button under the cursor; the buttons
    // stand side by side from the indent, each of the toolbar's one button width.
    DWORD id = DWORD(info->iCtrlId);
    if (const HWND toolbar = HWND(info->hItemHandle); toolbar && ::IsWindow(toolbar)) {
        char className[64] = {};
        ::GetClassName(toolbar, className, int(sizeof className));
        if (std::string_view(className) == TOOLBARCLASSNAME) {
            POINT at = info->MousePos;
            ::ScreenToClient(toolbar, &at);
            const SIZE size = hv::ui::ToolButtonSize(toolbar);
            const std::vector<hv::ui::ToolButton> buttons = hv::ui::ToolButtons(toolbar);
            const int x = at.x - hv::ui::ToolbarIndent(toolbar);
            // The column is the offset from the indent divided by the button width. For example,
            // indent 4, width 23 and cursor x 50 give 46 / 23 = 2, the third button. Points
            // outside the button row keep the toolbar's own control id.
            if (size.cx > 0 && x >= 0 && at.y >= 0 && at.y < size.cy && std::size_t(x / size.cx) < buttons.size())
                id = DWORD(buttons[std::size_t(x / size.cx)].command);
        }
    }
    for (const DWORD* pair = pairs; pair[0] != 0 || pair[1] != 0; pair += 2)
        if (pair[0] == id) {
            if (out)
                *out = pair[1];
            return TRUE;
        }
    return FALSE;
}

LRESULT CPrintOptionPropSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SYSCOMMAND:
        // The low four bits of the system command are masked off, as the system may use them.
        if ((wParam & 0xFFF0) == SC_CONTEXTHELP) {
            OnHelpRequest();
            return 0;
        }
        break;
    case WM_HELP:
        OnHelpRequest();
        return TRUE;
    // wParam is the tab whose row the list selects, and lParam is the option control that the
    // active page focuses.
    case WM_OPTSHEET_GOTOOPTION:
        if (m_pageList)
            m_pageList->SelectPage(RowTabOf(Positions(), int(wParam)));
        if (auto* active = dynamic_cast<CPrintOptionPropPage*>(GetActivePage()))
            active->FocusOptionControl(int(lParam));
        return 0;
    case kClearRefusedMessage:
        m_refused = false;
        return 0;
    // The list object is released only after the base class has handled the destroy, so it exists
    // for as long as the windows are being torn down.
    case WM_DESTROY: {
        const LRESULT result = CPropertySheet::WindowProc(message, wParam, lParam);
        m_pageList.reset();
        return result;
    }
    default:
        break;
    }
    return CPropertySheet::WindowProc(message, wParam, lParam);
}
