#include "platform/ui/gdi.h"

#include "platform/base/cp932.h"
#include "platform/ui/wnd.h"

#include <algorithm>
#include <utility>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <variant>

namespace {

using GdiValue = std::variant<LOGFONT, COLORREF>;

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

HGDIOBJ Add(GdiValue value) {
    std::lock_guard lock(St().mutex);
    std::uintptr_t id = St().next;
    St().next += 0x10;
    St().objects.emplace(id, value);
    return reinterpret_cast<HGDIOBJ>(id);
}

constexpr std::uintptr_t kIconBase = 0x40000000;

} // namespace

HFONT CreateFontIndirect(const LOGFONT* font) {
    return font ? static_cast<HFONT>(Add(*font)) : nullptr;
}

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

BOOL DeleteObject(HGDIOBJ object) {
    std::lock_guard lock(St().mutex);
    return St().objects.erase(reinterpret_cast<std::uintptr_t>(object)) ? TRUE : FALSE;
}

HGDIOBJ GetStockObject(int index) {
    static HGDIOBJ guiFont = [] {
        LOGFONT lf;
        lf.lfHeight = -12;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = SHIFTJIS_CHARSET;
        std::strcpy(lf.lfFaceName, "MS UI Gothic");
        return HGDIOBJ(CreateFontIndirect(&lf));
    }();
    return index == DEFAULT_GUI_FONT ? guiFont : nullptr;
}

HICON LoadIcon(HINSTANCE, LPCSTR name) {
    if (!name || !IS_INTRESOURCE(name))
        return nullptr;
    return reinterpret_cast<HICON>(kIconBase | reinterpret_cast<std::uintptr_t>(name));
}

HANDLE LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int, int, UINT) {
    return type == IMAGE_ICON ? HANDLE(LoadIcon(instance, name)) : nullptr;
}

BOOL DestroyIcon(HICON icon) {
    return icon ? TRUE : FALSE;
}

UINT hv::ui::IconResourceId(HICON icon) {
    auto v = reinterpret_cast<std::uintptr_t>(icon);
    return (v & kIconBase) ? UINT(v & 0xFFFF) : 0;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject)
        return FALSE;
    BOOL ok = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return ok;
}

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

void CWnd::SetFont(CFont* font, BOOL redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), LPARAM(redraw));
}

CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

// ---- device contexts ----

namespace {

struct DcState {
    HWND hwnd = nullptr;
    HFONT font = nullptr;
    COLORREF text = 0;
    COLORREF background = RGB(255, 255, 255);
    int mode = OPAQUE;
    std::unique_ptr<CDC> wrapper;
};

struct DcTable {
    std::mutex mutex;
    std::map<HDC, std::unique_ptr<DcState>> dcs;
    std::uintptr_t next = 0x10;
};
DcTable& Dcs() {
    static DcTable* t = new DcTable; // used until the process ends
    return *t;
}

DcState* Dc(HDC dc) {
    auto& t = Dcs();
    std::lock_guard lock(t.mutex);
    auto it = t.dcs.find(dc);
    return it == t.dcs.end() ? nullptr : it->second.get();
}

LONG FontHeight(HFONT font) {
    LOGFONT lf;
    if (!font || !::GetObject(font, sizeof lf, &lf))
        return 16; // the system font
    return lf.lfHeight < 0 ? -lf.lfHeight : (lf.lfHeight > 0 ? lf.lfHeight : 16);
}

} // namespace

DWORD GetSysColor(int index) {
    switch (index) {
    case COLOR_BACKGROUND:
        return RGB(0, 0, 0);
    case COLOR_WINDOW:
        return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
        return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT:
        return RGB(0, 120, 215);
    case COLOR_BTNFACE:
        return RGB(240, 240, 240);
    case COLOR_GRAYTEXT:
        return RGB(109, 109, 109);
    default:
        return RGB(0, 0, 0);
    }
}

HBRUSH GetSysColorBrush(int index) {
    static std::map<int, HBRUSH>* brushes = new std::map<int, HBRUSH>;
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    auto& b = (*brushes)[index];
    if (!b)
        b = CreateSolidBrush(GetSysColor(index));
    return b;
}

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

int ReleaseDC(HWND, HDC dc) {
    auto& t = Dcs();
    std::lock_guard lock(t.mutex);
    return t.dcs.erase(dc) ? 1 : 0;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DcState* s = Dc(dc);
    if (!s)
        return nullptr;
    LOGFONT lf;
    if (!::GetObject(object, sizeof lf, &lf))
        return nullptr; // only fonts change what the model measures
    HGDIOBJ old = s->font;
    s->font = static_cast<HFONT>(object);
    return old;
}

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
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) {
    return reinterpret_cast<HBRUSH>(Default());
}

CDC* hv::ui::DcFromHandle(void* dc) {
    return CDC::FromHandle(static_cast<HDC>(dc));
}
