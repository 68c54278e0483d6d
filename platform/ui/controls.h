#pragma once
// The basic controls: static, button (push, check box with three states, radio, group box),
// edit, combo box and list box. Each keeps its own state in its window and notifies its parent
// exactly when a Win32 control would: programmatic changes (SetCurSel, SetCheck, SelectString ...)
// send nothing; a user's click sends BN_CLICKED, a user's pick in a combo box CBN_SELENDOK,
// CBN_CLOSEUP and CBN_SELCHANGE, typing and SetWindowText on a single-line edit EN_UPDATE and
// EN_CHANGE. What the user does comes through user.h.
//
// Texts are CP932 bytes; edit limits, positions and lengths count bytes, and cuts never split a
// double-byte character. Combo and list boxes search case-insensitively (ASCII letters) from the
// item after the start index, wrapping round to the start.

#include "platform/base/CString.h"
#include "platform/ui/wnd.h"

#include <functional>
#include <string>

// WM_GETDLGCODE answers.
constexpr UINT DLGC_WANTARROWS = 0x0001;
constexpr UINT DLGC_WANTTAB = 0x0002;
constexpr UINT DLGC_WANTALLKEYS = 0x0004;
constexpr UINT DLGC_HASSETSEL = 0x0008;
constexpr UINT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr UINT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr UINT DLGC_RADIOBUTTON = 0x0040;
constexpr UINT DLGC_WANTCHARS = 0x0080;
constexpr UINT DLGC_STATIC = 0x0100;
constexpr UINT DLGC_BUTTON = 0x2000;

class CStatic : public CWnd {
public:
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
};

class CButton : public CWnd {
public:
    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetState() const;
    void SetState(BOOL highlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP bitmap);
};

class CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Byte limit of what the user can type or paste (0: the largest limit).
    void LimitText(int bytes = 0);
    void SetLimitText(UINT bytes);
    UINT GetLimitText() const;
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void SetSel(DWORD selection, BOOL noScroll = FALSE);
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void SetPasswordChar(TCHAR ch);
    TCHAR GetPasswordChar() const;
    BOOL CanUndo() const;
    BOOL Undo();
    void EmptyUndoBuffer();
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    int GetLineCount() const;
    int LineIndex(int line = -1) const;
    int LineLength(int charIndex = -1) const;
    int GetLine(int line, LPTSTR buffer, int maxLength) const;
};

// A rich edit ("RichEdit20A") keeps plain CP932 text as an edit does: the system shows read-only
// messages in it.
#define RICHEDIT_CLASS "RichEdit20A"
class CRichEditCtrl : public CEdit {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    COLORREF SetBackgroundColor(BOOL useSystemColor, COLORREF color);
};

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const;
    int SetItemDataPtr(int index, void* data);
    int GetLBText(int index, LPTSTR buffer) const;
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    // Room for items more items before a long fill; answers the room (CB_ERRSPACE when there is none).
    int InitStorage(int items, UINT bytes);
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int FindString(int startAfter, LPCTSTR prefix) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR prefix);
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    int SetDroppedWidth(UINT width);
    int GetDroppedWidth() const;
    BOOL LimitText(int bytes);
    DWORD GetEditSel() const;
    BOOL SetEditSel(int start, int end);
    int SetItemHeight(int index, UINT height);
    int GetItemHeight(int index) const;
    int GetTopIndex() const;
    int SetTopIndex(int index);
    void Clear();
    void Copy();
    void Cut();
    void Paste();
};

// A list box's items are this many pixels high (LB_GETITEMHEIGHT); its frame is one pixel wide. The
// keys (arrows, Home, End, Page Up/Down, typed characters) move the selection as a user's do and
// scroll it into view, with LBN_SELCHANGE; it scrolls (WM_VSCROLL, the wheel) no further than its
// last page.
constexpr int kListBoxItemHeight = 16;

class CListBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE);
    int GetSelCount() const;
    int GetSelItems(int maxItems, LPINT items) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const;
    int SetItemDataPtr(int index, void* data);
    int GetText(int index, LPTSTR buffer) const;
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    int AddString(LPCTSTR text);
    // What AddString of each text in turn gives (a sorted box sorts them in after the equal items it
    // holds, in the order given), in one sort and one merge: a list of many thousand names fills at
    // once whatever the order it comes in. The number of items after, or LB_ERR.
    int AddStrings(const LPCTSTR* texts, int count);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int FindString(int startAfter, LPCTSTR prefix) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR prefix);
    int GetTopIndex() const;
    int SetTopIndex(int index);
};

// The clipboard's CF_TEXT contents (CP932), as the edit controls cut, copy and paste them.
constexpr UINT CF_TEXT = 1;
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
BOOL IsClipboardFormatAvailable(UINT format);
// Memory blocks as the clipboard hands them over: GetClipboardData gives a block the clipboard
// owns (valid until the clipboard changes); SetClipboardData takes the text of a block and owns it.
using HGLOBAL = HANDLE;
constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
LPVOID GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
SIZE_T GlobalSize(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);
HANDLE GetClipboardData(UINT format);
HANDLE SetClipboardData(UINT format, HANDLE data);
namespace hv::ui {
void SetClipboardText(const std::string& text);
// False when the clipboard holds no text.
bool GetClipboardText(std::string& text);
// The desktop's clipboard, which a presenter lends the layer: CF_TEXT put on the clipboard goes to
// put, and what take gives is the clipboard's text (CP932 both ways; take answers false when the
// desktop's clipboard holds no text). Empty functions go back to the process's own clipboard.
void SetDesktopClipboard(std::function<void(const std::string&)> put, std::function<bool(std::string&)> take);
} // namespace hv::ui
