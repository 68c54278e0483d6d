/*
 * Provides COM interface identifiers, the release of an STGMEDIUM, a process-wide registry of
 * clipboard format numbers, and conversions from UTF-16 to CP932 and from UTF-8 to UTF-16. The
 * conversions check the input strictly and leave their output argument untouched when they return
 * false.
 */
#include "platform/shell/com.h"

#include <map>
#include <mutex>
#include <string>

const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IDataObject = {0x0000010E, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IPersist = {0x0000010C, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IPersistFile = {0x0000010B, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IDropTarget = {0x00000122, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IShellExtInit = {0x000214E8, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

void ReleaseStgMedium(STGMEDIUM* medium) {
    if (!medium)
        return;
    // An owner object, when present, takes over the release; otherwise only an HGLOBAL medium is
    // freed here. Either way the medium is reset to empty.
    if (medium->pUnkForRelease)
        medium->pUnkForRelease->Release();
    else if (medium->tymed == TYMED_HGLOBAL && medium->hGlobal)
        GlobalFree(medium->hGlobal);
    *medium = STGMEDIUM();
}

namespace {

struct FormatRegistry {
    std::mutex mutex;
    std::map<std::string, UINT> numbers; // by the name with ASCII letters folded
};
FormatRegistry& Formats() {
    // A heap object that is never destroyed stays usable from static destructors that run at exit.
    static FormatRegistry* registry = new FormatRegistry; // used until the process ends
    return *registry;
}

constexpr UINT kFirstRegisteredFormat = 0xC000;
constexpr UINT kLastRegisteredFormat = 0xFFFF;

} // namespace

UINT RegisterClipboardFormatA(LPCSTR name) {
    if (!name || !*name)
        return 0;
    // Keys fold ASCII letters, so "Foo" and "FOO" get the same number.
    std::string key = name;
    cp932::MakeLowerAscii(key);
    FormatRegistry& registry = Formats();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.numbers.find(key);
    if (found != registry.numbers.end())
        return found->second;
    // Names are never removed, so numbers go up by one from 0xC000 in the order of first
    // registration and are never reused; past 0xFFFF, or for a null or empty name, the result is
    // 0.
    const UINT number = kFirstRegisteredFormat + UINT(registry.numbers.size());
    if (number > kLastRegisteredFormat)
        return 0;
    registry.numbers.emplace(std::move(key), number);
    return number;
}

namespace hv::shell {

bool WideToCp932(std::u16string_view wide, CString& text) {
    std::string utf8;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t c = wide[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= wide.size() || wide[i + 1] < 0xDC00 || wide[i + 1] > 0xDFFF)
                return false;
            // Joins a surrogate pair. For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200
            // = 0x1F600. A high surrogate without a following low one, or a lone low one, fails.
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(wide[i + 1]) - 0xDC00);
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
        if (c < 0x80) {
            utf8 += char(c);
        } else if (c < 0x800) {
            utf8 += char(0xC0 | (c >> 6));
            utf8 += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += char(0xE0 | (c >> 12));
            utf8 += char(0x80 | ((c >> 6) & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        } else {
            utf8 += char(0xF0 | (c >> 18));
            utf8 += char(0x80 | ((c >> 12) & 0x3F));
            utf8 += char(0x80 | ((c >> 6) & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        }
    }
    bool ok = false;
    // The text is first encoded as UTF-8, which cp932::FromUtf8 then converts; text is assigned
    // only on success.
    std::string converted = cp932::FromUtf8(utf8, &ok);
    if (!ok)
        return false;
    text = CString(std::move(converted));
    return true;
}

bool Utf8ToWide(std::string_view utf8, std::u16string& wide) {
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        } else {
            return false;
        }
        if (utf8.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char trail = static_cast<unsigned char>(utf8[i + k]);
            if ((trail & 0xC0) != 0x80)
                return false;
            // For example, E2 82 AC builds 0x2, then 0x82, then 0x20AC.
            c = (c << 6) | (trail & 0x3F);
        }
        // Overlong forms, surrogates and code points past the last one are no UTF-8.
        if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF))
            return false;
        // Code points above 0xFFFF become a surrogate pair; wide is replaced only after the whole
        // input has decoded.
        if (c >= 0x10000) {
            out += char16_t(0xD800 + ((c - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += char16_t(c);
        }
        i += length;
    }
    wide = std::move(out);
    return true;
}

} // namespace hv::shell
