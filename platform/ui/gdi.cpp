#include "platform/ui/gdi.h"

#include "platform/ui/wnd.h"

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

HFONT CreateFontIndirect(const LOGFONT* font) { return font ? static_cast<HFONT>(Add(*font)) : nullptr; }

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

HBRUSH CreateSolidBrush(COLORREF color) { return static_cast<HBRUSH>(Add(color)); }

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

BOOL DestroyIcon(HICON icon) { return icon ? TRUE : FALSE; }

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

int CFont::GetLogFont(LOGFONT* font) const { return ::GetObject(m_hObject, sizeof(LOGFONT), font); }

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    DeleteObject();
    m_hObject = ::CreateSolidBrush(color);
    return m_hObject != nullptr;
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), LPARAM(redraw));
}

CFont* CWnd::GetFont() const { return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))); }
