#pragma once
// Fonts, brushes, pens, bitmaps and icons as values: a font is its LOGFONT, a brush its colour, a pen
// its colour and width, an icon or bitmap its resource id; windows keep the handles
// (WM_SETFONT/WM_GETFONT, STM_SETICON). A device context records what is drawn on it as a list of
// drawing operations (hv::ui::DrawOp): tests inspect them, a presenter paints them.

#include "platform/base/CString.h"
#include "platform/base/wintypes.h"
#include "platform/ui/geometry.h"
#include "platform/ui/winuser.h"

#include <memory>
#include <string>
#include <vector>

class CWnd;
class CFont;
namespace hv {
struct Image;
}

HFONT CreateFontIndirect(const LOGFONT* font);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, LPCSTR face);
HBRUSH CreateSolidBrush(COLORREF color);
struct HPEN__;
using HPEN = HPEN__*;
constexpr int PS_SOLID = 0;
constexpr int PS_DOT = 2;
constexpr int PS_NULL = 5;
HPEN CreatePen(int style, int width, COLORREF color);
// Bitmaps name a resource id as icons do; the same id gives the same handle.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
// GetObject of a font fills a LOGFONT; answers the bytes written (0 for an unknown handle).
int GetObject(HGDIOBJ object, int size, LPVOID buffer);
BOOL DeleteObject(HGDIOBJ object);
constexpr int DEFAULT_GUI_FONT = 17;
HGDIOBJ GetStockObject(int index);
// Icons: the handle names the resource id; the same id gives the same handle.
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
// The system's exclamation icon: its picture is whatever image resource 32515 a module registers.
constexpr UINT kIdiExclamation = 32515;
#define IDI_EXCLAMATION MAKEINTRESOURCE(kIdiExclamation)
constexpr UINT LR_DEFAULTSIZE = 0x0040;
constexpr UINT LR_SHARED = 0x8000;
HANDLE LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
BOOL DestroyIcon(HICON icon);
namespace hv::ui {
// The resource id behind an icon or bitmap handle (0 for none).
UINT IconResourceId(HICON icon);
UINT BitmapResourceId(HBITMAP bitmap);
} // namespace hv::ui

class CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject() { DeleteObject(); }
    HGDIOBJ m_hObject = nullptr;
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    BOOL DeleteObject();
    BOOL Attach(HGDIOBJ object);
    HGDIOBJ Detach();
};

class CFont : public CGdiObject {
public:
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
    static CFont* FromHandle(HFONT font); // a wrapper that lives as long as the process
    BOOL CreateFontIndirect(const LOGFONT* font);
    // pointSize in tenths of a point (as the class library's CreatePointFont).
    BOOL CreatePointFont(int pointSize, LPCSTR face, void* dc = nullptr);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, LPCSTR face);
    int GetLogFont(LOGFONT* font) const;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
    BOOL CreatePen(int style, int width, COLORREF color);
};

class CBitmap : public CGdiObject {
public:
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
    BOOL LoadBitmap(UINT id);
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    BOOL CreateSolidBrush(COLORREF color);
};

// ---- device contexts ----
// A DC measures text with the model's font metrics: a font of height h (pixels) has average
// character width (h + 1) / 2; a single-byte character is one average width wide, a double-byte
// one two. Colours and modes are kept so that colour handlers can be checked.
struct HDC__;
using HDC = HDC__*;
struct TEXTMETRIC {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
    BYTE tmCharSet = 0;
};
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
DWORD GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);
HDC GetDC(HWND hwnd); // the window's font is selected
int ReleaseDC(HWND hwnd, HDC dc);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, SIZE* size);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);

// Device capabilities. Every DC is a screen DC of 96 pixels per inch in 32-bit colour.
constexpr int TECHNOLOGY = 2;
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int DT_RASDISPLAY = 1;
// 0 for an unknown DC or index.
int GetDeviceCaps(HDC dc, int index);
// number * numerator / denominator through a 64-bit product, rounded to the nearest integer (halves
// away from zero); -1 when denominator is 0 or the result does not fit in an int.
int MulDiv(int number, int numerator, int denominator);

constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_EDITCONTROL = 0x2000;
constexpr UINT DT_END_ELLIPSIS = 0x8000;
constexpr int NULL_BRUSH = 5;
constexpr int NULL_PEN = 8;
constexpr int BLACK_PEN = 7;
constexpr int WHITE_BRUSH = 0;
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
// Outline with the selected pen, inside filled with the selected brush.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT old);
BOOL LineTo(HDC dc, int x, int y);
// Answers the text height; DT_CALCRECT only measures (the rectangle's right and bottom are set).
int DrawText(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);
// DrawText with margins: the left and right margins narrow the rectangle before the text is laid out
// (the tab length is kept and not used); length -1 is the text up to its zero.
struct DRAWTEXTPARAMS {
    UINT cbSize = sizeof(DRAWTEXTPARAMS);
    int iTabLength = 0;
    int iLeftMargin = 0;
    int iRightMargin = 0;
    UINT uiLengthDrawn = 0;
};
int DrawTextEx(HDC dc, LPSTR text, int length, LPRECT rect, UINT format, DRAWTEXTPARAMS* params);
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length);
BOOL DrawFocusRect(HDC dc, const RECT* rect);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// Saved states (colours, mode, font, pen, brush, clip) are restored by RestoreDC (-1: the last).
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int saved);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int SelectClipRgn(HDC dc, void* region); // nullptr removes the clip

namespace hv::ui {
// One operation drawn on a device context, in the coordinates of the DC's window client area.
struct DrawOp {
    enum Kind { Fill, Frame, Line, RoundRect, Text, Image, FocusRect } kind = Fill;
    RECT rect;           // Line: from (left, top) to (right, bottom); Image: position and size
    COLORREF color = 0;  // fill, frame, line or text colour
    COLORREF back = 0;   // text background (when opaque)
    bool opaque = false; // text drawn on its background colour
    bool filled = false; // RoundRect: filled with `back`
    int penWidth = 1;    // Frame, Line, RoundRect
    int penStyle = 0;    // Line: PS_SOLID or PS_DOT
    SIZE ellipse;        // RoundRect
    std::string text;    // CP932
    LOGFONT font;        // the font selected for Text
    UINT format = 0;     // DT_ flags of Text
    HIMAGELIST list = nullptr;
    int image = -1;      // the image-list entry
    UINT resource = 0;   // icon or bitmap resource id drawn (also the entry's source)
    int cell = 0;        // the cell of a strip bitmap
    bool hasKey = false; // a key colour makes pixels transparent
    COLORREF key = 0;
    RECT clip; // empty when unclipped
    // Image: decoded pixels (a GDI+ image) drawn scaled into rect, in place of a resource id.
    std::shared_ptr<const hv::Image> pixels;
};
// What has been drawn on dc so far.
std::vector<DrawOp> DrawnOps(HDC dc);
// Adds an operation (image lists draw this way).
void RecordDrawOp(HDC dc, DrawOp op);
// The text height of a font (the system font's for nullptr).
LONG FontHeightOf(HFONT font);
// The colour of a solid brush; false for the null brush or an unknown handle.
bool BrushColorOf(HGDIOBJ brush, COLORREF& color);
// Draws a bitmap resource with its top-left corner at (x, y) at its own size, or scaled to cx x cy
// when both are positive; with keyed, pixels of the key colour are left out. False for a bitmap
// without pixels.
bool DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, int cx, int cy, bool keyed, COLORREF key);
// The size in pixels of a bitmap resource; false (size 0) when it has no pixels.
bool BitmapSize(HBITMAP bitmap, SIZE& size);
// Makes dc the one BeginPaint gives for hwnd on this thread (nullptr forgets it).
void SetPaintDc(HWND hwnd, HDC dc);
// The window's own WM_ERASEBKGND erased its background for the paint in progress: BeginPaint then
// answers fErase FALSE and the window class leaves its background alone.
void SetPaintErased(HWND hwnd, bool erased);
// hwnd is being painted on this thread (between the SetPaintDc calls of a paint request).
bool IsPaintingWindow(HWND hwnd);
} // namespace hv::ui

class CDC {
public:
    HDC m_hDC = nullptr;
    static CDC* FromHandle(HDC dc); // valid until the DC is released
    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }
    CFont* SelectObject(CFont* font);
    HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
    CSize GetTextExtent(LPCTSTR text, int length) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const { return ::GetTextMetrics(m_hDC, metrics); }
    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    HGDIOBJ SelectStockObject(int index) { return ::SelectObject(m_hDC, ::GetStockObject(index)); }
    void FillRect(const RECT* rect, CBrush* brush) { ::FillRect(m_hDC, rect, brush ? HBRUSH(*brush) : nullptr); }
    void FillSolidRect(const RECT* rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FrameRect(const RECT* rect, CBrush* brush) { ::FrameRect(m_hDC, rect, brush ? HBRUSH(*brush) : nullptr); }
    BOOL Rectangle(const RECT* r) { return ::Rectangle(m_hDC, r->left, r->top, r->right, r->bottom); }
    BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
    BOOL RoundRect(const RECT* r, POINT p) {
        return ::RoundRect(m_hDC, r->left, r->top, r->right, r->bottom, p.x, p.y);
    }
    BOOL RoundRect(int l, int t, int r, int b, int w, int h) { return ::RoundRect(m_hDC, l, t, r, b, w, h); }
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT p) { return ::LineTo(m_hDC, p.x, p.y); }
    int DrawText(const CString& text, LPRECT rect, UINT format) {
        return ::DrawText(m_hDC, text, text.GetLength(), rect, format);
    }
    int DrawText(LPCTSTR text, int length, LPRECT rect, UINT format) {
        return ::DrawText(m_hDC, text, length, rect, format);
    }
    BOOL TextOut(int x, int y, const CString& text) { return ::TextOut(m_hDC, x, y, text, text.GetLength()); }
    void DrawFocusRect(const RECT* rect) { ::DrawFocusRect(m_hDC, rect); }
    BOOL DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }
    BOOL DrawIcon(POINT p, HICON icon) { return ::DrawIcon(m_hDC, p.x, p.y, icon); }
    int SaveDC() { return ::SaveDC(m_hDC); }
    BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }
    int IntersectClipRect(int l, int t, int r, int b) { return ::IntersectClipRect(m_hDC, l, t, r, b); }
    int IntersectClipRect(const RECT* r) { return ::IntersectClipRect(m_hDC, r->left, r->top, r->right, r->bottom); }
    int SelectClipRgn(void* region) { return ::SelectClipRgn(m_hDC, region); }
};

// The DC of WM_PAINT (BeginPaint/EndPaint).
struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint;
};
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;
    PAINTSTRUCT m_ps;

private:
    HWND m_hWnd;
};

// The DC of a window's client area for the object's lifetime.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC();
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;

private:
    HWND m_hWnd;
};
