/*
 * Implements the CP932 helpers by walking text one character at a time, where a lead byte followed
 * by any byte forms one two-byte character and every other byte is a character of its own. CharAt
 * and CharNext are the stepping steps that the searches, spans, case changes and comparisons
 * share, so a byte that follows a lead byte is never matched or changed alone. Conversion to and
 * from UTF-8 goes through iconv with one converter per direction and thread. The ANSI code page
 * setting is an atomic that any thread may set or read.
 */
#include "platform/base/cp932.h"

#include <atomic>
#include <cerrno>
#include <iconv.h>

namespace cp932 {

namespace {

// Returns the character at pos as a code, a double-byte one as lead << 8 | trail, e.g. bytes 0x82
// 0xA0 give 0x82A0; a lead byte that is the last byte counts alone. pos must be inside text.
unsigned CharAt(std::string_view text, std::size_t pos, std::size_t* length) {
    const auto c = static_cast<unsigned char>(text[pos]);
    if (IsLeadByte(c) && pos + 1 < text.size()) {
        *length = 2;
        return (unsigned(c) << 8) | static_cast<unsigned char>(text[pos + 1]);
    }
    *length = 1;
    return c;
}

// Walks set by characters too, so a double-byte member is matched whole and never by its trail
// byte.
bool SetHas(std::string_view set, unsigned code) {
    for (std::size_t i = 0; i < set.size();) {
        std::size_t n;
        if (CharAt(set, i, &n) == code)
            return true;
        i += n;
    }
    return false;
}

// Only single-byte codes can lie in 'A'..'Z', since a double-byte code is at least 0x8100, so
// trail bytes are never folded.
unsigned FoldLower(unsigned code) {
    return (code >= 'A' && code <= 'Z') ? code + ('a' - 'A') : code;
}

// Compares code by code; a double-byte code (at least 0x8100) sorts after every single byte, and
// when one text is a prefix of the other the longer one is greater.
template <class Fold> int CompareWith(std::string_view a, std::string_view b, Fold fold) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        std::size_t n, m;
        const unsigned ca = fold(CharAt(a, i, &n));
        const unsigned cb = fold(CharAt(b, j, &m));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        i += n;
        j += m;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

// One converter per direction and thread: opening one costs more than most conversions.
struct Converter {
    // -1 is the value iconv_open returns on failure, so a converter that never opened is never
    // closed.
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    Converter(const char* to, const char* from) : cd(iconv_open(to, from)) {}
    ~Converter() {
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
};

std::string Convert(bool toUtf8, std::string_view in, bool* ok) {
    if (ok)
        *ok = true;
    std::string out;
    if (in.empty())
        return out;
    // Each thread opens both converters on its first conversion and closes them when it ends, so
    // no descriptor is used by two threads.
    thread_local Converter fromCp932("UTF-8", "CP932");
    thread_local Converter fromUtf8("CP932", "UTF-8");
    iconv_t cd = toUtf8 ? fromCp932.cd : fromUtf8.cd;
    // When iconv cannot provide the converter, the input comes back unchanged with ok false.
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        if (ok)
            *ok = false;
        return std::string(in);
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr); // initial state
    const bool utf8Source = !toUtf8;
    out.reserve(in.size() * 2);
    char buffer[1024];
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    // Each pass converts into the 1 KiB buffer and appends what it produced; E2BIG only means the
    // buffer filled, so the loop continues with the rest.
    while (srcLeft > 0) {
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, dst - buffer);
        if (r == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG)
                continue;
            // Invalid or incomplete sequence: one '?' for the offending byte, then go on.
            if (ok)
                *ok = false;
            // Whatever converted before the bad byte has already been appended, so the '?' lands
            // at its place in the output.
            out.push_back('?');
            // A UTF-8 source skips the whole character (lead and continuation bytes); CP932 one byte.
            do {
                ++src;
                --srcLeft;
            } while (utf8Source && srcLeft > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80);
            // Resetting drops any partial state before conversion resumes after the skipped bytes.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

} // namespace

// Steps whole characters and stops before one that would cross limit; e.g. "a" then a double-byte
// character with limit 2 gives 1, since that character needs bytes 1 and 2.
std::size_t SafeCutLength(std::string_view text, std::size_t limit) {
    if (limit >= text.size())
        return text.size();
    std::size_t pos = 0;
    while (pos < limit) {
        std::size_t step = (IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size()) ? 2 : 1;
        if (pos + step > limit)
            break;
        pos += step;
    }
    return pos;
}

std::size_t CharNext(std::string_view text, std::size_t pos) {
    if (pos >= text.size())
        return text.size();
    return (IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size()) ? pos + 2 : pos + 1;
}

std::size_t CharCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos = CharNext(text, pos))
        ++count;
    return count;
}

// Walks from the start, since a trail byte cannot be told from a lead byte by looking backwards; a
// pos past the end is never a boundary.
bool IsCharBoundary(std::string_view text, std::size_t pos) {
    std::size_t p = 0;
    while (p < pos && p < text.size())
        p = CharNext(text, p);
    return p == pos;
}

// The second test refuses a lead byte equal to ch, so only single-byte characters match; start is
// taken to be a character boundary.
std::size_t FindChar(std::string_view text, char ch, std::size_t start) {
    for (std::size_t pos = start; pos < text.size(); pos = CharNext(text, pos))
        if (text[pos] == ch && CharNext(text, pos) == pos + 1)
            return pos;
    return npos;
}

// An empty sub matches at start; otherwise sub is compared at each character boundary, so a match
// that would begin on a trail byte is skipped.
std::size_t FindString(std::string_view text, std::string_view sub, std::size_t start) {
    if (start > text.size())
        return npos;
    if (sub.empty())
        return start;
    for (std::size_t pos = start; pos < text.size(); pos = CharNext(text, pos))
        if (text.substr(pos, sub.size()) == sub)
            return pos;
    return npos;
}

// Walks forwards and keeps the last match, since a trail byte cannot be recognised when walking
// backwards.
std::size_t ReverseFindChar(std::string_view text, char ch) {
    std::size_t found = npos;
    for (std::size_t pos = 0; pos < text.size(); pos = CharNext(text, pos))
        if (text[pos] == ch && CharNext(text, pos) == pos + 1)
            found = pos;
    return found;
}

// Each character of text is tested against the whole set, so a double-byte character matches only
// a double-byte member.
std::size_t FindOneOf(std::string_view text, std::string_view set, std::size_t start) {
    for (std::size_t pos = start; pos < text.size();) {
        std::size_t n;
        if (SetHas(set, CharAt(text, pos, &n)))
            return pos;
        pos += n;
    }
    return npos;
}

std::size_t SpanIncluding(std::string_view text, std::string_view set) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t n;
        if (!SetHas(set, CharAt(text, pos, &n)))
            break;
        pos += n;
    }
    return pos;
}

// With no member of set in text the whole text is the span.
std::size_t SpanExcluding(std::string_view text, std::string_view set) {
    const std::size_t pos = FindOneOf(text, set);
    return pos == npos ? text.size() : pos;
}

// The CharNext test skips a lead byte, and the walk by characters skips every trail byte.
void MakeUpperAscii(std::string& text) {
    for (std::size_t pos = 0; pos < text.size(); pos = CharNext(text, pos))
        if (text[pos] >= 'a' && text[pos] <= 'z' && CharNext(text, pos) == pos + 1)
            text[pos] = char(text[pos] - 'a' + 'A');
}

void MakeLowerAscii(std::string& text) {
    for (std::size_t pos = 0; pos < text.size(); pos = CharNext(text, pos))
        if (text[pos] >= 'A' && text[pos] <= 'Z' && CharNext(text, pos) == pos + 1)
            text[pos] = char(text[pos] - 'A' + 'a');
}

int Compare(std::string_view a, std::string_view b) {
    return CompareWith(a, b, [](unsigned c) { return c; });
}

int CompareNoCase(std::string_view a, std::string_view b) {
    return CompareWith(a, b, FoldLower);
}

std::string ToUtf8(std::string_view text, bool* ok) {
    return Convert(true, text, ok);
}

std::string FromUtf8(std::string_view text, bool* ok) {
    return Convert(false, text, ok);
}

} // namespace cp932

namespace hv {

namespace {
// 932 until SetAnsiCodePage is called.
std::atomic<UINT> g_ansiCodePage{932};
}

void SetAnsiCodePage(UINT codePage) {
    g_ansiCodePage = codePage;
}
UINT GetAnsiCodePage() {
    return g_ansiCodePage;
}

} // namespace hv
