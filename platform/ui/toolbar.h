#pragma once
// Toolbar ("ToolbarWindow32"): a row of buttons, each with a command id, an image of the toolbar's
// image list, a text and a state (TBSTATE_ENABLED ...). A user's click on an enabled button sends
// WM_COMMAND with the button's command id to the toolbar's parent, as a menu command would.

#include "platform/ui/commctrl.h"

#define TOOLBARCLASSNAME "ToolbarWindow32"

constexpr DWORD TBSTYLE_BUTTON = 0x0000;
constexpr DWORD TBSTYLE_SEP = 0x0001;
constexpr DWORD TBSTYLE_AUTOSIZE = 0x0010;
constexpr DWORD TBSTYLE_FLAT = 0x0800;
constexpr BYTE TBSTATE_CHECKED = 0x01;
constexpr BYTE TBSTATE_ENABLED = 0x04;
constexpr BYTE TBSTATE_HIDDEN = 0x08;
constexpr DWORD CBRS_ALIGN_TOP = 0x1000;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;

constexpr UINT TB_ENABLEBUTTON = WM_USER + 1;
constexpr UINT TB_SETSTATE = WM_USER + 17;
constexpr UINT TB_GETSTATE = WM_USER + 18;
constexpr UINT TB_ADDBUTTONS = WM_USER + 20;
constexpr UINT TB_BUTTONCOUNT = WM_USER + 24;
constexpr UINT TB_COMMANDTOINDEX = WM_USER + 25;
constexpr UINT TB_SETBUTTONSIZE = WM_USER + 31;
constexpr UINT TB_SETBITMAPSIZE = WM_USER + 32;
constexpr UINT TB_SETIMAGELIST = WM_USER + 48;
constexpr UINT TB_GETIMAGELIST = WM_USER + 49;
constexpr UINT TB_SETINDENT = WM_USER + 47;
constexpr UINT TB_GETBUTTON = WM_USER + 23;

struct TBBUTTON {
    int iBitmap = -1;
    int idCommand = 0;
    BYTE fsState = TBSTATE_ENABLED;
    BYTE fsStyle = 0;
    DWORD_PTR dwData = 0;
    INT_PTR iString = 0; // a CP932 text (pointer) or 0
};

namespace hv::ui {
// A toolbar button as the presenter shows it.
struct ToolButton {
    int command = 0;
    int image = -1;
    BYTE state = TBSTATE_ENABLED;
    BYTE style = 0;
    std::string text;
};
std::vector<ToolButton> ToolButtons(HWND toolbar);
SIZE ToolButtonSize(HWND toolbar);
int ToolbarIndent(HWND toolbar);
HIMAGELIST ToolbarImages(HWND toolbar);

namespace user {
// A click on the button of command: WM_COMMAND to the toolbar's parent; false when the toolbar has
// no such visible, enabled button.
bool ClickToolButton(HWND toolbar, int command);
} // namespace user
} // namespace hv::ui

class CToolBarCtrl : public CWnd {
public:
    BOOL AddButtons(int count, const TBBUTTON* buttons);
    int GetButtonCount() const;
    int CommandToIndex(UINT command) const;
    BOOL SetButtonSize(CSize size);
    BOOL SetBitmapSize(CSize size);
    CImageList* SetImageList(CImageList* list);
    BOOL SetIndent(int indent);
    BOOL EnableButton(int command, BOOL enable = TRUE);
    BOOL SetState(int command, UINT state);
    int GetState(int command) const;
};

// The frame library's toolbar: a bar that owns its toolbar control.
class CToolBar : public CToolBarCtrl {
public:
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                  CRect borders = CRect(0, 0, 0, 0), UINT id = AFX_IDW_TOOLBAR);
    CToolBarCtrl& GetToolBarCtrl() { return *this; }
    DWORD GetBarStyle() const { return m_barStyle; }
    void SetBarStyle(DWORD style) { m_barStyle = style; }
    BOOL SetButtons(const UINT* ids, int count);
    void SetButtonInfo(int index, UINT id, UINT style, int image);
    BOOL SetButtonText(int index, LPCTSTR text);
    void SetSizes(SIZE button, SIZE image);
    // The size of the bar laid out in one row.
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal);

private:
    DWORD m_barStyle = 0;
};
