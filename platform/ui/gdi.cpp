/*
 * Stands in for GDI without drawing anything. Fonts, pens and brushes are values in a process-wide
 * table keyed by handles it makes up, while icon and bitmap handles just carry a resource id under
 * a tag in their top bits. A device context is a table entry holding the current font, colours,
 * pen, brush, pen position, clip and a save stack, and each drawing call appends a DrawOp stamped
 * with the current clip, which DrawnOps hands to whoever paints. Text is measured from the font
 * height alone. BeginPaint uses the DC a presenter registered for the window on this thread, or
 * else makes one, and EndPaint releases only the ones it made.
 */
#include "platform/ui/gdi.h"

#include "platform/base/cp932.h"
#include "platform/base/images.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/wnd.h"

#include <algorithm>
#include <climits>
#include <utility>

#include <cstring>
#include <map>
#include <set>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

namespace {

// A pen as CreatePen stores it; CreatePen raises a width below 1 to 1, so a table pen is never 0
// wide.
struct PenValue {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};
// The null brush's value: BrushColor finds no colour in it, so fills with it record nothing.
struct NullObject {};
using GdiValue = std::variant<LOGFONT, COLORREF, PenValue, NullObject>;

// The mutex guards all three maps and next; fontWrappers holds one CFont per font handle, made by
// CFont::FromHandle.
struct GdiState {
    std::mutex mutex;
    std::map<std::uintptr_t, GdiValue> objects;
    std::uintptr_t next = 0x100;
    std::map<HFONT, std::unique_ptr<CFont>> fontWrappers;
};
GdiState& St() {
    static GdiState* s = new GdiState; // never destroyed: used until the process ends
    return *s;
}

// Ids start at 0x100 and step by 0x10 (0x100, 0x110, …) and next only grows, so a deleted handle
// is never handed out again and later looks up as unknown.
HGDIOBJ Add(GdiValue value) {
    std::lock_guard lock(St().mutex);
    std::uintptr_t id = St().next;
    St().next += 0x10;
    St().objects.emplace(id, value);
    return reinterpret_cast<HGDIOBJ>(id);
}

// Resource handles are not table entries: the top four bits hold one of these bases and the low 16
// bits the resource id, which IconResourceId and BitmapResourceId read back.
constexpr std::uintptr_t kIconBase = 0x40000000;
constexpr std::uintptr_t kBitmapBase = 0x50000000;

// Answers a copy, so the caller can read it after the lock is gone; handles that were never added
// or were deleted give nullopt.
std::optional<GdiValue> Lookup(HGDIOBJ object) {
    std::lock_guard lock(St().mutex);
    auto it = St().objects.find(reinterpret_cast<std::uintptr_t>(object));
    if (it == St().objects.end())
        return std::nullopt;
    return it->second;
}

} // namespace

// A width of 0 or less becomes 1.
HPEN CreatePen(int style, int width, COLORREF color) {
    return static_cast<HPEN>(Add(PenValue{style, std::max(width, 1), color}));
}

// Nothing is loaded here; a missing resource only shows when BitmapSize fails to load the image.
// String names and null give null.
HBITMAP LoadBitmap(HINSTANCE, LPCSTR name) {
    if (!name || !IS_INTRESOURCE(name))
        return nullptr;
    return reinterpret_cast<HBITMAP>(kBitmapBase | reinterpret_cast<std::uintptr_t>(name));
}

// A handle without the bitmap tag gives 0; a bitmap loaded as MAKEINTRESOURCE(7) is 0x50000007 and
// gives 7.
UINT hv::ui::BitmapResourceId(HBITMAP bitmap) {
    auto v = reinterpret_cast<std::uintptr_t>(bitmap);
    return (v & 0xF0000000) == kBitmapBase ? UINT(v & 0xFFFF) : 0;
}

// Deletes the object it held first, so one CPen can be created again.
BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    DeleteObject();
    m_hObject = ::CreatePen(style, width, color);
    return m_hObject != nullptr;
}

// WORD keeps only the low 16 bits of id, the part BitmapResourceId can give back.
BOOL CBitmap::LoadBitmap(UINT id) {
    m_hObject = ::LoadBitmap(nullptr, MAKEINTRESOURCE(WORD(id)));
    return m_hObject != nullptr;
}

// The table keeps its own copy of *font, so the caller's LOGFONT may go away; null gives a null
// handle.
HFONT CreateFontIndirect(const LOGFONT* font) {
    return font ? static_cast<HFONT>(Add(*font)) : nullptr;
}

// Each DWORD flag is cut to its low byte as LOGFONT stores it; face is copied only when given.
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, LPCSTR face) {
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = BYTE(italic);
    lf.lfUnderline = BYTE(underline);
    lf.lfStrikeOut = BYTE(strikeOut);
    lf.lfCharSet = BYTE(charSet);
    lf.lfOutPrecision = BYTE(outPrecision);
    lf.lfClipPrecision = BYTE(clipPrecision);
    lf.lfQuality = BYTE(quality);
    lf.lfPitchAndFamily = BYTE(pitchAndFamily);
    if (face)
        std::strncpy(lf.lfFaceName, face, sizeof lf.lfFaceName - 1);
    return CreateFontIndirect(&lf);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return static_cast<HBRUSH>(Add(color));
}

// Only fonts answer: a null buffer asks for the size, otherwise min(size, sizeof(LOGFONT)) bytes
// are copied and counted. Pens, brushes and unknown handles give 0.
int GetObject(HGDIOBJ object, int size, LPVOID buffer) {
    std::lock_guard lock(St().mutex);
    auto it = St().objects.find(reinterpret_cast<std::uintptr_t>(object));
    if (it == St().objects.end())
        return 0;
    if (auto* lf = std::get_if<LOGFONT>(&it->second)) {
        if (!buffer)
            return int(sizeof(LOGFONT));
        int n = std::min<int>(size, int(sizeof(LOGFONT)));
        std::memcpy(buffer, lf, std::size_t(n));
        return n;
    }
    return 0;
}

// Only the table entry goes; a CFont that FromHandle made for a font handle stays in fontWrappers.
BOOL DeleteObject(HGDIOBJ object) {
    std::lock_guard lock(St().mutex);
    return St().objects.erase(reinterpret_cast<std::uintptr_t>(object)) ? TRUE : FALSE;
}

// Each stock object is added once, on the first call, and the same handle is answered afterwards;
// an index not listed gives null. The GUI font's height of -12 reads as 12 in FontHeight.
HGDIOBJ GetStockObject(int index) {
    static HGDIOBJ guiFont = [] {
        LOGFONT lf;
        lf.lfHeight = -12;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = SHIFTJIS_CHARSET;
        std::strcpy(lf.lfFaceName, "MS UI Gothic");
        return HGDIOBJ(CreateFontIndirect(&lf));
    }();
    static HGDIOBJ nullBrush = Add(NullObject{});
    static HGDIOBJ nullPen = Add(PenValue{PS_NULL, 1, 0});
    static HGDIOBJ blackPen = Add(PenValue{PS_SOLID, 1, RGB(0, 0, 0)});
    static HGDIOBJ whiteBrush = Add(COLORREF(RGB(255, 255, 255)));
    switch (index) {
    case DEFAULT_GUI_FONT:
        return guiFont;
    case NULL_BRUSH:
        return nullBrush;
    case NULL_PEN:
        return nullPen;
    case BLACK_PEN:
        return blackPen;
    case WHITE_BRUSH:
        return whiteBrush;
    default:
        return nullptr;
    }
}

// Tags the id the same way LoadBitmap does, under kIconBase.
HICON LoadIcon(HINSTANCE, LPCSTR name) {
    if (!name || !IS_INTRESOURCE(name))
        return nullptr;
    return reinterpret_cast<HICON>(kIconBase | reinterpret_cast<std::uintptr_t>(name));
}

// Only IMAGE_ICON is supported; the size and flags are ignored, so every icon comes back at the
// one size DrawIcon uses.
HANDLE LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int, int, UINT) {
    return type == IMAGE_ICON ? HANDLE(LoadIcon(instance, name)) : nullptr;
}

// Icon handles own nothing, so there is nothing to free; only a null handle fails.
BOOL DestroyIcon(HICON icon) {
    return icon ? TRUE : FALSE;
}

UINT hv::ui::IconResourceId(HICON icon) {
    auto v = reinterpret_cast<std::uintptr_t>(icon);
    return (v & 0xF0000000) == kIconBase ? UINT(v & 0xFFFF) : 0;
}

// The handle is dropped even when the table did not know it, so the wrapper holds no dead handle
// afterwards.
BOOL CGdiObject::DeleteObject() {
    if (!m_hObject)
        return FALSE;
    BOOL ok = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return ok;
}

// A handle held before is overwritten without being deleted.
BOOL CGdiObject::Attach(HGDIOBJ object) {
    if (!object)
        return FALSE;
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ o = m_hObject;
    m_hObject = nullptr;
    return o;
}

// The wrapper lives in fontWrappers for the rest of the process, so every call for one handle
// answers the same pointer.
CFont* CFont::FromHandle(HFONT font) {
    if (!font)
        return nullptr;
    std::lock_guard lock(St().mutex);
    auto& slot = St().fontWrappers[font];
    if (!slot) {
        slot = std::make_unique<CFont>();
        slot->m_hObject = font;
    }
    return slot.get();
}

BOOL CFont::CreateFontIndirect(const LOGFONT* font) {
    DeleteObject();
    m_hObject = ::CreateFontIndirect(font);
    return m_hObject != nullptr;
}

// pointSize is in tenths of a point, turned into pixels at 96 per inch and rounded: 90 gives (8640
// + 360) / 720 = 12, stored as -12.
BOOL CFont::CreatePointFont(int pointSize, LPCSTR face, void*) {
    LOGFONT lf;
    // Screen at 96 dots per inch.
    lf.lfHeight = -((pointSize * 96 + 360) / 720);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    if (face)
        std::strncpy(lf.lfFaceName, face, sizeof lf.lfFaceName - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, LPCSTR face) {
    DeleteObject();
    m_hObject = ::CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                             outPrecision, clipPrecision, quality, pitchAndFamily, face);
    return m_hObject != nullptr;
}

int CFont::GetLogFont(LOGFONT* font) const {
    return ::GetObject(m_hObject, sizeof(LOGFONT), font);
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    DeleteObject();
    m_hObject = ::CreateSolidBrush(color);
    return m_hObject != nullptr;
}

// A null wrapper sends a null font handle.
void CWnd::SetFont(CFont* font, BOOL redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), LPARAM(redraw));
}

// Goes through FromHandle, so the answer is the shared wrapper, or null when the window has no
// font.
CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

// ---- device contexts ----

namespace {

// The part of a DC that SaveDC copies and RestoreDC puts back; the window, the save stack, the
// recorded ops and the wrapper are not part of it.
struct DcAttributes {
    HFONT font = nullptr;
    COLORREF text = 0;
    COLORREF background = RGB(255, 255, 255);
    int mode = OPAQUE;
    HGDIOBJ pen = nullptr;   // nullptr: the black 1-pixel pen
    HGDIOBJ brush = nullptr; // nullptr: the white brush
    POINT pos;
    RECT clip; // empty: none
};

struct DcState : DcAttributes {
    HWND hwnd = nullptr;
    std::vector<DcAttributes> saved;
    std::vector<hv::ui::DrawOp> ops;
    std::unique_ptr<CDC> wrapper;
};

// DC handles start at 0x10 and step by 0x10; next only grows, so a released handle is not reused.
struct DcTable {
    std::mutex mutex;
    std::map<HDC, std::unique_ptr<DcState>> dcs;
    std::uintptr_t next = 0x10;
};
DcTable& Dcs() {
    static DcTable* t = new DcTable; // used until the process ends
    return *t;
}

// The pointer stays usable after the lock ends because unique_ptr keeps the state in one place
// until ReleaseDC erases it.
DcState* Dc(HDC dc) {
    auto& t = Dcs();
    std::lock_guard lock(t.mutex);
    auto it = t.dcs.find(dc);
    return it == t.dcs.end() ? nullptr : it->second.get();
}

LONG FontHeight(HFONT font);

// Pen colour and width (and style); false for the null pen.
bool PenOf(const DcState& s, COLORREF& color, int& width, int* style = nullptr) {
    color = RGB(0, 0, 0);
    width = 1;
    if (style)
        *style = PS_SOLID;
    if (!s.pen)
        return true;
    auto v = Lookup(s.pen);
    if (!v || !std::holds_alternative<PenValue>(*v))
        return true;
    const auto& p = std::get<PenValue>(*v);
    color = p.color;
    width = p.width;
    if (style)
        *style = p.style;
    return p.style != PS_NULL;
}

// Brush colour; false for the null brush (or an unknown handle).
bool BrushColor(HGDIOBJ brush, COLORREF& color) {
    color = RGB(255, 255, 255);
    if (!brush)
        return true;
    auto v = Lookup(brush);
    if (!v || !std::holds_alternative<COLORREF>(*v))
        return false;
    color = std::get<COLORREF>(*v);
    return true;
}

// The clip is copied at the time of the call, so a later clip change leaves ops already recorded
// as they were.
void Record(DcState& s, hv::ui::DrawOp op) {
    op.clip = s.clip;
    s.ops.push_back(std::move(op));
}

// A negative and a positive height count alike by their size (-12 and 12 both give 12); 0, a null
// font or a handle that is not a font give 16.
LONG FontHeight(HFONT font) {
    LOGFONT lf;
    if (!font || !::GetObject(font, sizeof lf, &lf))
        return 16; // the system font
    return lf.lfHeight < 0 ? -lf.lfHeight : (lf.lfHeight > 0 ? lf.lfHeight : 16);
}

} // namespace

// A fixed table; indexes not listed give black.
DWORD GetSysColor(int index) {
    switch (index) {
    case COLOR_SCROLLBAR:
        return RGB(200, 200, 200);
    case COLOR_BACKGROUND:
        return RGB(0, 0, 0);
    case COLOR_WINDOW:
        return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
        return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT:
        return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT:
        return RGB(255, 255, 255);
    case COLOR_BTNFACE:
        return RGB(240, 240, 240);
    case COLOR_GRAYTEXT:
        return RGB(109, 109, 109);
    default:
        return RGB(0, 0, 0);
    }
}

// One brush per index, made on the first request and answered again on later ones.
HBRUSH GetSysColorBrush(int index) {
    static std::map<int, HBRUSH>* brushes = new std::map<int, HBRUSH>;
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    auto& b = (*brushes)[index];
    if (!b)
        b = CreateSolidBrush(GetSysColor(index));
    return b;
}

// Every call makes a new state with fresh attributes, starting with the window's WM_GETFONT font;
// a null window gets no font, which measures as height 16.
HDC GetDC(HWND hwnd) {
    auto state = std::make_unique<DcState>();
    state->hwnd = hwnd;
    if (hwnd)
        state->font = reinterpret_cast<HFONT>(::SendMessage(hwnd, WM_GETFONT, 0, 0));
    auto& t = Dcs();
    std::lock_guard lock(t.mutex);
    HDC dc = reinterpret_cast<HDC>(t.next);
    t.next += 0x10;
    t.dcs[dc] = std::move(state);
    return dc;
}

// Erasing the state also destroys its recorded ops and any CDC wrapper FromHandle made for it.
int ReleaseDC(HWND, HDC dc) {
    auto& t = Dcs();
    std::lock_guard lock(t.mutex);
    return t.dcs.erase(dc) ? 1 : 0;
}

// The stored value picks the slot: fonts, pens, and anything else (colour or null brush) as the
// brush. The previous handle of that slot is answered, null meaning the default; a handle the
// table does not know changes nothing and answers null.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DcState* s = Dc(dc);
    if (!s)
        return nullptr;
    auto v = Lookup(object);
    if (!v)
        return nullptr;
    if (std::holds_alternative<LOGFONT>(*v))
        return std::exchange(s->font, static_cast<HFONT>(object));
    if (std::holds_alternative<PenValue>(*v))
        return std::exchange(s->pen, object);
    return std::exchange(s->brush, object); // a colour or the null brush
}

// Each CP932 character adds one average width, or two when CharNext steps two bytes: at height 12
// the average is 6, so one single-byte and one double-byte character measure 6 + 12 = 18. A
// negative length or null text measures 0 wide.
BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, SIZE* size) {
    DcState* s = Dc(dc);
    if (!s || !size)
        return FALSE;
    LONG h = FontHeight(s->font);
    LONG average = (h + 1) / 2;
    std::string_view t(text ? text : "", text ? std::size_t(std::max(length, 0)) : 0);
    LONG width = 0;
    for (std::size_t i = 0; i < t.size(); i = cp932::CharNext(t, i))
        width += (cp932::CharNext(t, i) - i == 2) ? 2 * average : average;
    size->cx = width;
    size->cy = h;
    return TRUE;
}

// All metrics come from the same height: 16 gives ascent 14, descent 2 and average width 8.
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
    DcState* s = Dc(dc);
    if (!s || !metrics)
        return FALSE;
    LONG h = FontHeight(s->font);
    *metrics = TEXTMETRIC{};
    metrics->tmHeight = h;
    metrics->tmAscent = h - h / 8;
    metrics->tmDescent = h / 8;
    metrics->tmAveCharWidth = (h + 1) / 2;
    metrics->tmMaxCharWidth = h;
    metrics->tmWeight = FW_NORMAL;
    metrics->tmCharSet = SHIFTJIS_CHARSET;
    return TRUE;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    DcState* s = Dc(dc);
    if (!s)
        return 0;
    return std::exchange(s->text, color);
}
COLORREF GetTextColor(HDC dc) {
    DcState* s = Dc(dc);
    return s ? s->text : 0;
}
COLORREF SetBkColor(HDC dc, COLORREF color) {
    DcState* s = Dc(dc);
    if (!s)
        return 0;
    return std::exchange(s->background, color);
}
COLORREF GetBkColor(HDC dc) {
    DcState* s = Dc(dc);
    return s ? s->background : 0;
}
int SetBkMode(HDC dc, int mode) {
    DcState* s = Dc(dc);
    if (!s)
        return 0;
    return std::exchange(s->mode, mode);
}
int GetBkMode(HDC dc) {
    DcState* s = Dc(dc);
    return s ? s->mode : 0;
}

// A fixed 96 pixels per inch: HORZSIZE turns the screen width into millimetres, 1920 pixels giving
// MulDiv(1920, 254, 960) = 508.
int GetDeviceCaps(HDC dc, int index) {
    if (!Dc(dc))
        return 0;
    constexpr int kPixelsPerInch = 96;
    switch (index) {
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZRES:
        return ::GetSystemMetrics(SM_CXSCREEN);
    case VERTRES:
        return ::GetSystemMetrics(SM_CYSCREEN);
    case HORZSIZE:
        return ::MulDiv(::GetSystemMetrics(SM_CXSCREEN), 254, kPixelsPerInch * 10);
    case VERTSIZE:
        return ::MulDiv(::GetSystemMetrics(SM_CYSCREEN), 254, kPixelsPerInch * 10);
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return kPixelsPerInch;
    default:
        return 0;
    }
}

// The product is taken in 64 bits, and the quotient is rounded half away from zero: (5, 1, 2)
// gives 3 and (-5, 1, 2) gives -2 - 1 = -3. A zero denominator or a result outside int gives -1.
int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0)
        return -1;
    const long long product = (long long)number * numerator;
    long long quotient = product / denominator;
    const long long remainder = product % denominator;
    if (2 * (remainder < 0 ? -remainder : remainder) >= (denominator < 0 ? -(long long)denominator : denominator))
        quotient += ((product < 0) != (denominator < 0)) ? -1 : 1;
    if (quotient > INT_MAX || quotient < INT_MIN)
        return -1;
    return int(quotient);
}

// One wrapper per DC, owned by its state and destroyed with it in ReleaseDC.
CDC* CDC::FromHandle(HDC dc) {
    DcState* s = Dc(dc);
    if (!s)
        return nullptr;
    if (!s->wrapper) {
        s->wrapper = std::make_unique<CDC>();
        s->wrapper->m_hDC = dc;
    }
    return s->wrapper.get();
}

// A null brush handle fills white; the null brush or a handle with no colour records nothing and
// answers 0.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    DcState* s = Dc(dc);
    COLORREF color;
    if (!s || !rect || !BrushColor(brush, color))
        return 0;
    hv::ui::DrawOp op;
    op.kind = hv::ui::DrawOp::Fill;
    op.rect = *rect;
    op.color = color;
    Record(*s, op);
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    DcState* s = Dc(dc);
    COLORREF color;
    if (!s || !rect || !BrushColor(brush, color))
        return 0;
    hv::ui::DrawOp op;
    op.kind = hv::ui::DrawOp::Frame;
    op.rect = *rect;
    op.color = color;
    Record(*s, op);
    return 1;
}

// FillRect with a null brush records a white fill, and the colour of that just-recorded op is then
// set to the selected brush's colour; the frame is recorded only when the pen is not PS_NULL.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    DcState* s = Dc(dc);
    if (!s)
        return FALSE;
    COLORREF fill;
    if (BrushColor(s->brush, fill))
        FillRect(dc, CRect(left, top, right, bottom), nullptr), s->ops.back().color = fill;
    hv::ui::DrawOp op;
    op.kind = hv::ui::DrawOp::Frame;
    op.rect = CRect(left, top, right, bottom);
    if (PenOf(*s, op.color, op.penWidth))
        Record(*s, op);
    return TRUE;
}

// One op carries both parts: filled is false for the null brush and penWidth is 0 for the null
// pen.
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    DcState* s = Dc(dc);
    if (!s)
        return FALSE;
    hv::ui::DrawOp op;
    op.kind = hv::ui::DrawOp::RoundRect;
    op.rect = CRect(left, top, right, bottom);
    op.ellipse = CSize(ellipseWidth, ellipseHeight);
    op.filled = BrushColor(s->brush, op.back);
    if (!PenOf(*s, op.color, op.penWidth))
        op.penWidth = 0;
    Record(*s, op);
    return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT old) {
    DcState* s = Dc(dc);
    if (!s)
        return FALSE;
    if (old)
        *old = s->pos;
    s->pos = CPoint(x, y);
    return TRUE;
}

// rect holds the start and end points as given, not ordered; the position moves to the end even
// when a null pen records nothing.
BOOL LineTo(HDC dc, int x, int y) {
    DcState* s = Dc(dc);
    if (!s)
        return FALSE;
    hv::ui::DrawOp op;
    op.kind = hv::ui::DrawOp::Line;
    op.rect = CRect(s->pos.x, s->pos.y, x, y);
    if (PenOf(*s, op.color, op.penWidth, &op.penStyle))
        Record(*s, op);
    s->pos = CPoint(x, y);
    return TRUE;
}

// A negative length reads text to its terminating zero. With DT_CALCRECT only right and bottom are
// set from the one-line extent and nothing is recorded. Otherwise the op copies the current
// colours, mode and the LOGFONT, falling back to the stock GUI font when none is selected or
// readable.
int DrawText(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) {
    DcState* s = Dc(dc);
    if (!s || !rect)
        return 0;
    std::string t = text ? (length < 0 ? std::string(text) : std::string(text, std::size_t(length))) : std::string();
    SIZE extent;
    ::GetTextExtentPoint32(dc, t.data(), int(t.size()), &extent);
    if (format & DT_CALCRECT) {
        rect->right = rect->left + extent.cx;
        rect->bottom = rect->top + extent.cy;
        return extent.cy;
    }
    hv::ui::DrawOp op;
    op.kind = hv::ui::DrawOp::Text;
    op.rect = *rect;
    op.text = std::move(t);
    op.color = s->text;
    op.back = s->background;
    op.opaque = s->mode == OPAQUE;
    op.format = format;
    if (!s->font || !::GetObject(s->font, sizeof op.font, &op.font))
        ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof op.font, &op.font);
    Record(*s, op);
    return extent.cy;
}

// The margins narrow the rectangle DrawText sees; with DT_CALCRECT the right margin is added back
// to the measured right edge.
int DrawTextEx(HDC dc, LPSTR text, int length, LPRECT rect, UINT format, DRAWTEXTPARAMS* params) {
    if (!rect)
        return 0;
    RECT inner = *rect;
    if (params) {
        inner.left += params->iLeftMargin;
        inner.right -= params->iRightMargin;
    }
    int height = ::DrawText(dc, text, length, &inner, format);
    if (params)
        params->uiLengthDrawn = UINT(length < 0 ? (text ? std::strlen(text) : 0) : std::size_t(length));
    if (format & DT_CALCRECT) {
        rect->right = inner.right + (params ? params->iRightMargin : 0);
        rect->bottom = inner.bottom;
    }
    return height;
}

// The resource image is loaded only to read its size; on failure size stays 0 by 0.
bool hv::ui::BitmapSize(HBITMAP bitmap, SIZE& size) {
    size = SIZE{0, 0};
    hv::Image pixels;
    const UINT id = hv::ui::BitmapResourceId(bitmap);
    if (!id || !hv::ui::LoadResourceImage(id, pixels))
        return false;
    size = SIZE{pixels.width, pixels.height};
    return true;
}

// A cx or cy of 0 or less draws at the bitmap's own size.
bool hv::ui::DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, int cx, int cy, bool keyed, COLORREF key) {
    DcState* s = Dc(dc);
    SIZE natural;
    if (!s || !hv::ui::BitmapSize(bitmap, natural))
        return false;
    hv::ui::DrawOp op;
    op.kind = hv::ui::DrawOp::Image;
    op.rect = (cx > 0 && cy > 0) ? CRect(x, y, x + cx, y + cy) : CRect(x, y, x + natural.cx, y + natural.cy);
    op.resource = hv::ui::BitmapResourceId(bitmap);
    op.hasKey = keyed;
    op.key = key;
    Record(*s, op);
    return true;
}

// Measured first so the recorded rectangle is exactly the text's extent; a DC the table does not
// know fails here.
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length) {
    SIZE extent;
    if (!::GetTextExtentPoint32(dc, text, length, &extent))
        return FALSE;
    RECT r = CRect(x, y, x + extent.cx, y + extent.cy);
    ::DrawText(dc, text, length, &r, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    DcState* s = Dc(dc);
    if (!s || !rect)
        return FALSE;
    hv::ui::DrawOp op;
    op.kind = hv::ui::DrawOp::FocusRect;
    op.rect = *rect;
    Record(*s, op);
    return TRUE;
}

// Icons are recorded as a square SM_CXICON pixels wide.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    DcState* s = Dc(dc);
    if (!s || !hv::ui::IconResourceId(icon))
        return FALSE;
    hv::ui::DrawOp op;
    op.kind = hv::ui::DrawOp::Image;
    int size = ::GetSystemMetrics(SM_CXICON);
    op.rect = CRect(x, y, x + size, y + size);
    op.resource = hv::ui::IconResourceId(icon);
    Record(*s, op);
    return TRUE;
}

// Answers the new depth, 1 for the first save.
int SaveDC(HDC dc) {
    DcState* s = Dc(dc);
    if (!s)
        return 0;
    s->saved.push_back(static_cast<const DcAttributes&>(*s));
    return int(s->saved.size());
}

// A negative saved counts back from the newest: with three saves, -1 means level 3. That level is
// restored and it and every newer save are dropped.
BOOL RestoreDC(HDC dc, int saved) {
    DcState* s = Dc(dc);
    if (!s || s->saved.empty())
        return FALSE;
    std::size_t level = saved < 0 ? s->saved.size() + 1 + std::size_t(saved) : std::size_t(saved);
    if (level < 1 || level > s->saved.size())
        return FALSE;
    static_cast<DcAttributes&>(*s) = s->saved[level - 1];
    s->saved.resize(level - 1);
    return TRUE;
}

// An empty clip means none, so the new rectangle is intersected only with a clip that is set.
// Answers 1 when nothing is left and 2 otherwise.
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    DcState* s = Dc(dc);
    if (!s)
        return 0;
    CRect r(left, top, right, bottom);
    if (!CRect(s->clip).IsRectEmpty())
        r.IntersectRect(r, CRect(s->clip));
    if (r.IsRectEmpty())
        r = CRect(left, top, left, top); // clipped away: a degenerate (yet set) clip
    s->clip = r;
    return r.IsRectEmpty() ? 1 : 2;
}

// Only a null region is taken, and it removes the clip.
int SelectClipRgn(HDC dc, void* region) {
    DcState* s = Dc(dc);
    if (!s || region)
        return 0;
    s->clip = RECT();
    return 1;
}

// A copy of every op recorded on the DC so far; an unknown DC gives none.
std::vector<hv::ui::DrawOp> hv::ui::DrawnOps(HDC dc) {
    DcState* s = Dc(dc);
    return s ? s->ops : std::vector<DrawOp>();
}

// The op gets the DC's current clip like any drawn op.
void hv::ui::RecordDrawOp(HDC dc, DrawOp op) {
    if (DcState* s = Dc(dc))
        Record(*s, std::move(op));
}

// Unlike BrushColor, a null handle answers false here rather than white.
bool hv::ui::BrushColorOf(HGDIOBJ brush, COLORREF& color) {
    return brush && BrushColor(brush, color);
}

LONG hv::ui::FontHeightOf(HFONT font) {
    return FontHeight(font);
}

// A null pen reaches SelectObject as a null handle, which changes nothing.
CPen* CDC::SelectObject(CPen* pen) {
    ::SelectObject(m_hDC, pen ? pen->m_hObject : nullptr);
    return nullptr; // the old pen has no permanent wrapper here
}

CBrush* CDC::SelectObject(CBrush* brush) {
    ::SelectObject(m_hDC, brush ? brush->m_hObject : nullptr);
    return nullptr;
}

// Besides recording the fill, the DC's background colour is left set to color.
void CDC::FillSolidRect(const RECT* rect, COLORREF color) {
    if (!rect)
        return;
    ::SetBkColor(m_hDC, color);
    if (DcState* s = Dc(m_hDC)) {
        hv::ui::DrawOp op;
        op.kind = hv::ui::DrawOp::Fill;
        op.rect = *rect;
        op.color = color;
        Record(*s, op);
    }
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    CRect r(x, y, x + cx, y + cy);
    FillSolidRect(&r, color);
}

CPoint CDC::MoveTo(int x, int y) {
    POINT old{};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}

namespace {
// The DC a presenter's paint request prepared for a window's WM_PAINT.
thread_local std::map<HWND, HDC> t_paintDcs;
// Windows whose background has been erased already; BeginPaint reports fErase FALSE for them.
thread_local std::set<HWND> t_erased;
} // namespace

void hv::ui::SetPaintErased(HWND hwnd, bool erased) {
    if (erased)
        t_erased.insert(hwnd);
    else
        t_erased.erase(hwnd);
}

void hv::ui::SetPaintDc(HWND hwnd, HDC dc) {
    if (dc)
        t_paintDcs[hwnd] = dc;
    else
        t_paintDcs.erase(hwnd);
}

bool hv::ui::IsPaintingWindow(HWND hwnd) {
    return t_paintDcs.count(hwnd) != 0;
}

// rcPaint is always the whole client area.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    auto it = t_paintDcs.find(hwnd);
    HDC dc = it != t_paintDcs.end() ? it->second : ::GetDC(hwnd);
    if (paint) {
        paint->hdc = dc;
        ::GetClientRect(hwnd, &paint->rcPaint);
        paint->fErase = t_erased.count(hwnd) ? FALSE : TRUE;
    }
    return dc;
}

// A DC registered with SetPaintDc belongs to the presenter and is kept; one BeginPaint made is
// released.
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    if (paint && !t_paintDcs.count(hwnd))
        ::ReleaseDC(hwnd, paint->hdc);
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
    m_hDC = ::BeginPaint(m_hWnd, &m_ps);
}
CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
}

CFont* CDC::SelectObject(CFont* font) {
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, font ? font->m_hObject : nullptr)));
}

CSize CDC::GetTextExtent(LPCTSTR text, int length) const {
    SIZE s;
    ::GetTextExtentPoint32(m_hDC, text, length, &s);
    return CSize(s);
}

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
    m_hDC = ::GetDC(m_hWnd);
}
CClientDC::~CClientDC() {
    ::ReleaseDC(m_hWnd, m_hDC);
}

CDC* CWnd::GetDC() {
    return CDC::FromHandle(::GetDC(m_hWnd));
}
int CWnd::ReleaseDC(CDC* dc) {
    return dc ? ::ReleaseDC(m_hWnd, dc->m_hDC) : 0;
}
// Only a control with its own permanent wrapper is asked, with the parameters of the message being
// handled; otherwise Default answers.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd* control, UINT) {
    // A control that answers its own colours comes first, as when the parent has no handler.
    const MSG* current = GetCurrentMessage();
    LRESULT brush = 0;
    if (control && control != this && FromHandlePermanent(control->m_hWnd) == control &&
        control->OnChildNotify(current->message, current->wParam, current->lParam, &brush))
        return reinterpret_cast<HBRUSH>(brush);
    return reinterpret_cast<HBRUSH>(Default());
}

// Answers null for a handle that is not a live DC.
CDC* hv::ui::DcFromHandle(void* dc) {
    return CDC::FromHandle(static_cast<HDC>(dc));
}
