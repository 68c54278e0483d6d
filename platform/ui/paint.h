#pragma once
// Painting a window: WM_PAINT with a recording DC, owner draw (WM_DRAWITEM) and custom draw
// (NM_CUSTOMDRAW). A presenter asks PaintWindow for what a window draws and paints the operations;
// tests inspect them.

#include "platform/ui/gdi.h"

#include <string>
#include <vector>

constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODT_STATIC = 5;
constexpr UINT ODT_LISTVIEW = 102;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_FOCUS = 0x0010;

struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = ODA_DRAWENTIRE;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    HDC hDC = nullptr;
    RECT rcItem;
    ULONG_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
// WM_MEASUREITEM of an owner-drawn combo box: itemID -1 asks for the height of the box's field.
struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    ULONG_PTR itemData = 0;
};
constexpr UINT ODS_COMBOBOXEDIT = 0x1000;

constexpr DWORD CDDS_PREPAINT = 0x0001;
constexpr DWORD CDDS_POSTPAINT = 0x0002;
constexpr DWORD CDDS_ITEM = 0x00010000;
constexpr DWORD CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT;
constexpr DWORD CDDS_ITEMPOSTPAINT = CDDS_ITEM | CDDS_POSTPAINT;
constexpr DWORD CDDS_SUBITEM = 0x00020000;
constexpr LRESULT CDRF_DODEFAULT = 0x0000;
constexpr LRESULT CDRF_NEWFONT = 0x0002;
constexpr LRESULT CDRF_SKIPDEFAULT = 0x0004;
constexpr LRESULT CDRF_NOTIFYPOSTPAINT = 0x0010;
constexpr LRESULT CDRF_NOTIFYITEMDRAW = 0x0020;
constexpr LRESULT CDRF_NOTIFYSUBITEMDRAW = 0x0020;
constexpr UINT CDIS_SELECTED = 0x0001;
constexpr UINT CDIS_FOCUS = 0x0010;

struct NMCUSTOMDRAW {
    NMHDR hdr;
    DWORD dwDrawStage = 0;
    HDC hdc = nullptr;
    RECT rc;
    DWORD_PTR dwItemSpec = 0;
    UINT uItemState = 0;
    LPARAM lItemlParam = 0;
};
using LPNMCUSTOMDRAW = NMCUSTOMDRAW*;
struct NMLVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText = 0;
    COLORREF clrTextBk = 0;
    int iSubItem = 0;
};
struct NMTVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText = 0;
    COLORREF clrTextBk = 0;
    int iLevel = 0;
};

namespace hv::ui {

// What the window draws of itself: WM_PAINT with a recording DC (BeginPaint gives it; the
// window's own message map may draw, else its class does: a list or tree view its rows, with
// custom draw and owner draw), and for an owner-drawn button or static, WM_DRAWITEM to its parent.
// Operations are in the window's client coordinates. Empty for a window the class leaves to the
// presenter (plain buttons, edits, combos ...).
std::vector<DrawOp> PaintWindow(HWND hwnd);

// The colours a parent gives a control through WM_CTLCOLORxxx: set when the parent answered a
// brush.
struct ControlColors {
    bool set = false;
    COLORREF text = 0;
    COLORREF back = 0;
    bool transparent = false;
    COLORREF brush = 0;
    bool hollow = false; // the parent answered the null brush: nothing is filled, what lies behind shows
};
ControlColors QueryControlColors(HWND control);

// What the parent of an owner-drawn combo box (CBS_OWNERDRAWFIXED or CBS_OWNERDRAWVARIABLE) draws
// for item index in rect (the combo's client coordinates) through WM_DRAWITEM; state holds
// ODS_COMBOBOXEDIT for the closed box's field and ODS_SELECTED for the highlighted row. Empty for
// other windows.
bool IsOwnerDrawnCombo(HWND hwnd);
std::vector<DrawOp> PaintComboItem(HWND combo, int index, const RECT& rect, UINT state);
// The texts of a combo box's items in list order, read in one call (empty for other windows): a list
// of many thousand items is shown without a message per item.
std::vector<std::string> ComboItemTexts(HWND combo);

} // namespace hv::ui
