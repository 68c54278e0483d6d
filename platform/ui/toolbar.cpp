/*
 * Implements the toolbar window class. ToolbarProc keeps the buttons, their sizes, the image list
 * and the indent in ToolbarData and answers the TB_ messages. The free functions read that data
 * for whatever draws the bar, and user::ClickToolButton acts out a user's click. CToolBarCtrl
 * methods only send messages. CToolBar's SetButtonInfo and SetButtonText instead reach into
 * ToolbarData through Data, so they address buttons by index, while the messages find buttons by
 * command id through IndexOf.
 */
#include "platform/ui/toolbar.h"

#include "platform/ui/user.h"
#include "platform/ui/windowrow.h"

#include <algorithm>
#include <utility>

namespace hv::ui {
namespace {

// Buttons default to 24×22 and bitmaps to 16×15 until TB_SETBUTTONSIZE or TB_SETBITMAPSIZE change
// them; images is stored and handed back, not released.
struct ToolbarData : ControlData {
    std::vector<ToolButton> buttons;
    SIZE buttonSize{24, 22};
    SIZE bitmapSize{16, 15};
    HIMAGELIST images = nullptr;
    int indent = 0;
};

// Null for a window without a row, or whose data belongs to another control type (dynamic_cast
// fails), so every caller checks the result.
ToolbarData* Data(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    return row ? dynamic_cast<ToolbarData*>(row->data.get()) : nullptr;
}

// Linear search that skips separators; when two buttons share a command, the first non-separator
// wins. -1 when there is none, and TB_COMMANDTOINDEX passes that on unchanged.
int IndexOf(const ToolbarData& d, int command) {
    for (int i = 0; i < int(d.buttons.size()); ++i)
        if (d.buttons[std::size_t(i)].command == command && !(d.buttons[std::size_t(i)].style & TBSTYLE_SEP))
            return i;
    return -1;
}

LRESULT ToolbarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ToolbarData* d = Data(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case TB_ADDBUTTONS: {
        // A null array adds nothing but still returns TRUE. A non-zero iString is copied into the
        // button as text.
        const auto* b = reinterpret_cast<const TBBUTTON*>(lParam);
        for (int i = 0; b && i < int(wParam); ++i) {
            ToolButton t;
            t.command = b[i].idCommand;
            t.image = b[i].iBitmap;
            t.state = b[i].fsState;
            t.style = b[i].fsStyle;
            if (b[i].iString)
                t.text = reinterpret_cast<const char*>(b[i].iString);
            d->buttons.push_back(t);
        }
        TouchWindow(hwnd);
        return TRUE;
    }
    case TB_BUTTONCOUNT:
        return LRESULT(d->buttons.size());
    case TB_COMMANDTOINDEX:
        return IndexOf(*d, int(wParam));
    // -1 for an unknown command, so it cannot be told apart from a state with every bit set once
    // cast to int.
    case TB_GETSTATE: {
        int i = IndexOf(*d, int(wParam));
        return i < 0 ? -1 : d->buttons[std::size_t(i)].state;
    }
    case TB_SETSTATE: {
        int i = IndexOf(*d, int(wParam));
        if (i < 0)
            return FALSE;
        // Only the low byte of lParam's low word is kept.
        d->buttons[std::size_t(i)].state = BYTE(LOWORD(lParam));
        TouchWindow(hwnd);
        return TRUE;
    }
    case TB_ENABLEBUTTON: {
        int i = IndexOf(*d, int(wParam));
        if (i < 0)
            return FALSE;
        BYTE& state = d->buttons[std::size_t(i)].state;
        // Only the TBSTATE_ENABLED bit changes; checked, hidden and the other state bits stay as
        // they were.
        state = LOWORD(lParam) ? BYTE(state | TBSTATE_ENABLED) : BYTE(state & ~TBSTATE_ENABLED);
        TouchWindow(hwnd);
        return TRUE;
    }
    case TB_SETBUTTONSIZE:
        // Width in the low word, height in the high word; for example, MAKELPARAM(24, 22) gives a
        // 24×22 button.
        d->buttonSize = SIZE{LONG(LOWORD(lParam)), LONG(HIWORD(lParam))};
        TouchWindow(hwnd);
        return TRUE;
    // The bitmap size is stored, and TouchWindow is not called.
    case TB_SETBITMAPSIZE:
        d->bitmapSize = SIZE{LONG(LOWORD(lParam)), LONG(HIWORD(lParam))};
        return TRUE;
    // Returns the previous list; neither list is released here.
    case TB_SETIMAGELIST:
        TouchWindow(hwnd);
        return reinterpret_cast<LRESULT>(std::exchange(d->images, reinterpret_cast<HIMAGELIST>(lParam)));
    case TB_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(d->images);
    // The indent widens the bar on the left in CalcFixedLayout.
    case TB_SETINDENT:
        d->indent = int(wParam);
        TouchWindow(hwnd);
        return TRUE;
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

std::unique_ptr<ControlData> MakeToolbarData() {
    return std::make_unique<ToolbarData>();
}

} // namespace

void RegisterToolbarClass() {
    RegisterClassInfo({TOOLBARCLASSNAME, &ToolbarProc, &MakeToolbarData, &MakeWrapper<CToolBar>});
}

// A copy of the buttons, or an empty vector for a window that is not a toolbar.
std::vector<ToolButton> ToolButtons(HWND toolbar) {
    ToolbarData* d = Data(toolbar);
    return d ? d->buttons : std::vector<ToolButton>();
}
SIZE ToolButtonSize(HWND toolbar) {
    ToolbarData* d = Data(toolbar);
    return d ? d->buttonSize : SIZE{};
}
int ToolbarIndent(HWND toolbar) {
    ToolbarData* d = Data(toolbar);
    return d ? d->indent : 0;
}
HIMAGELIST ToolbarImages(HWND toolbar) {
    ToolbarData* d = Data(toolbar);
    return d ? d->images : nullptr;
}

namespace user {
// Acts out a user's click. It is refused when CanReach says no, when no button has the command, or
// when that button is disabled or hidden. Otherwise WM_COMMAND goes to the parent with BN_CLICKED
// in the high word and the toolbar as lParam. SendMessage delivers it before this returns.
bool ClickToolButton(HWND toolbar, int command) {
    ToolbarData* d = Data(toolbar);
    if (!d || !CanReach(toolbar))
        return false;
    int i = IndexOf(*d, command);
    if (i < 0)
        return false;
    BYTE state = d->buttons[std::size_t(i)].state;
    if (!(state & TBSTATE_ENABLED) || (state & TBSTATE_HIDDEN))
        return false;
    ::SendMessage(::GetParent(toolbar), WM_COMMAND, MAKEWPARAM(WORD(command), BN_CLICKED), LPARAM(toolbar));
    return true;
}
} // namespace user
} // namespace hv::ui

BOOL CToolBarCtrl::AddButtons(int count, const TBBUTTON* buttons) {
    return BOOL(SendMessage(TB_ADDBUTTONS, WPARAM(count), LPARAM(buttons)));
}
int CToolBarCtrl::GetButtonCount() const {
    return int(SendMessage(TB_BUTTONCOUNT));
}
int CToolBarCtrl::CommandToIndex(UINT command) const {
    return int(SendMessage(TB_COMMANDTOINDEX, WPARAM(command)));
}
BOOL CToolBarCtrl::SetButtonSize(CSize size) {
    // Each dimension is cut to 16 bits to fit MAKELPARAM.
    return BOOL(SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(WORD(size.cx), WORD(size.cy))));
}
BOOL CToolBarCtrl::SetBitmapSize(CSize size) {
    return BOOL(SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(WORD(size.cx), WORD(size.cy))));
}
// The old handle comes back wrapped by FromHandle; a null list clears the toolbar's list.
CImageList* CToolBarCtrl::SetImageList(CImageList* list) {
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(TB_SETIMAGELIST, 0, LPARAM(list ? list->m_hImageList : nullptr))));
}
BOOL CToolBarCtrl::SetIndent(int indent) {
    return BOOL(SendMessage(TB_SETINDENT, WPARAM(indent)));
}
BOOL CToolBarCtrl::EnableButton(int command, BOOL enable) {
    // enable is normalised to 1 or 0 in the low word.
    return BOOL(SendMessage(TB_ENABLEBUTTON, WPARAM(command), MAKELPARAM(enable ? 1 : 0, 0)));
}
BOOL CToolBarCtrl::SetState(int command, UINT state) {
    return BOOL(SendMessage(TB_SETSTATE, WPARAM(command), MAKELPARAM(WORD(state), 0)));
}
int CToolBarCtrl::GetState(int command) const {
    return int(SendMessage(TB_GETSTATE, WPARAM(command)));
}

// ctrlStyle and style are merged into one window style with WS_CHILD added, and the window starts
// with an empty rectangle.
BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect, UINT id) {
    return CWnd::CreateEx(0, TOOLBARCLASSNAME, "", style | ctrlStyle | WS_CHILD, CRect(0, 0, 0, 0), parent, id);
}
// Adds one button per entry, giving the i-th button image i, with TBBUTTON's defaults (enabled, no
// style, no text). A null ids adds count buttons with command 0. Always returns TRUE.
BOOL CToolBar::SetButtons(const UINT* ids, int count) {
    for (int i = 0; i < count; ++i) {
        TBBUTTON b;
        b.idCommand = ids ? int(ids[i]) : 0;
        b.iBitmap = i;
        AddButtons(1, &b);
    }
    return TRUE;
}
// Works by index, separators included, unlike the command-based messages. Out-of-range indexes are
// ignored without any signal, and the style is cut to a byte.
void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image) {
    hv::ui::ToolbarData* d = hv::ui::Data(m_hWnd);
    if (!d || index < 0 || index >= int(d->buttons.size()))
        return;
    auto& b = d->buttons[std::size_t(index)];
    b.command = int(id);
    b.style = BYTE(style);
    b.image = image;
    hv::ui::TouchWindow(m_hWnd);
}
// A null text clears the label.
BOOL CToolBar::SetButtonText(int index, LPCTSTR text) {
    hv::ui::ToolbarData* d = hv::ui::Data(m_hWnd);
    if (!d || index < 0 || index >= int(d->buttons.size()))
        return FALSE;
    d->buttons[std::size_t(index)].text = text ? text : "";
    hv::ui::TouchWindow(m_hWnd);
    return TRUE;
}
void CToolBar::SetSizes(SIZE button, SIZE image) {
    SetButtonSize(CSize(button));
    SetBitmapSize(CSize(image));
}
// One row whose width is the indent plus count times the button width and whose height is the
// button height plus 6. For example, indent 0 and five 24×22 buttons give 120×28. Separators count
// as full buttons, and neither argument affects the result.
CSize CToolBar::CalcFixedLayout(BOOL, BOOL) {
    SIZE b = hv::ui::ToolButtonSize(m_hWnd);
    int count = GetButtonCount();
    return CSize(hv::ui::ToolbarIndent(m_hWnd) + count * b.cx, b.cy + 6);
}
