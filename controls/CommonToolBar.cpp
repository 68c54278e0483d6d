/*
 * Creates a flat, top-aligned toolbar from a table, one button per entry: button i gets the
 * entry's command, image index i and a label loaded from resources. The member image list is
 * rebuilt on each call and handed to the toolbar control before the buttons are filled in. After
 * that, the bar is sized to the parent's full client width and its own fixed-layout height.
 * EnableButton finds a button by command and flips only its enabled bit.
 */
#include "controls/CommonToolBar.h"

#include "platform/base/resources.h"

BOOL CCommonToolBar::CreateButtons(CWnd* parent, UINT id, int buttonWidth, int buttonHeight, int imageWidth,
                                   int imageHeight, const std::vector<Button>& table) {
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
    if (!CreateEx(parent, TBSTYLE_FLAT, kStyle, CRect(0, 0, 0, 0), id))
        return FALSE;
    SetBarStyle(GetBarStyle() | CBRS_BORDER_BOTTOM);
    // Reserves table.size() buttons with no ids yet; the SetButtonInfo loop below fills each one
    // in.
    SetButtons(nullptr, int(table.size()));
    SetSizes(CSize(buttonWidth, buttonHeight), CSize(imageWidth, imageHeight));
    // Drops any earlier list so that the list holds only this table's icons.
    m_imageList.DeleteImageList();
    m_imageList.Create(imageWidth, imageHeight, ILC_COLOR32 | ILC_MASK, 0, 1);
    for (const Button& entry : table)
        if (HICON icon = ::LoadIcon(nullptr, MAKEINTRESOURCE(WORD(entry.iconId))))
            m_imageList.Add(icon);
    SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_imageList.GetSafeHandle()));
    SendMessage(TB_SETINDENT, 8);
    for (std::size_t i = 0; i < table.size(); ++i) {
        SetButtonInfo(int(i), UINT(table[i].command), TBSTYLE_AUTOSIZE, int(i));
        CString text;
        hv::LoadResourceString(UINT(table[i].textId), text);
        SetButtonText(int(i), text);
    }
    // The horizontal bar's fixed-layout height; the width below is the parent's whole client
    // width, not the width the buttons need.
    CSize layout = CalcFixedLayout(FALSE, TRUE);
    CRect client;
    parent->GetClientRect(&client);
    MoveWindow(0, 0, client.Width(), layout.cy, TRUE);
    return TRUE;
}

BOOL CCommonToolBar::EnableButton(int command, BOOL enable) {
    int state = GetState(command);
    if (state == -1)
        return FALSE;
    // Only TBSTATE_ENABLED changes; checked, pressed and the other bits keep their values.
    state = enable ? (state | TBSTATE_ENABLED) : (state & ~TBSTATE_ENABLED);
    return SetState(command, UINT(state));
}
