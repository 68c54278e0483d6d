#pragma once
// Code page 932 byte rules. All text of the system is CP932 bytes; the lead-byte set is fixed,
// never taken from the locale. "Case-insensitive" folds ASCII letters only, and never a trail byte
// (the trail byte of a double-byte character may be an ASCII letter or '\\').
// Positions are byte offsets; npos means "not found".

#include "platform/base/wintypes.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace cp932 {

inline constexpr std::size_t npos = std::string_view::npos;

constexpr bool IsLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Largest length <= limit that does not end inside a double-byte character of text.
std::size_t SafeCutLength(std::string_view text, std::size_t limit);

// Offset of the character after the one at pos (a lead byte at the very end counts alone).
std::size_t CharNext(std::string_view text, std::size_t pos);

// Number of characters (a double-byte character counts once).
std::size_t CharCount(std::string_view text);

// True when pos starts a character (or is the end), counting characters from the start of text.
bool IsCharBoundary(std::string_view text, std::size_t pos);

// Searches that match only at character boundaries, counted from start (as the multibyte
// string functions do). A single-byte ch never matches a trail byte.
std::size_t FindChar(std::string_view text, char ch, std::size_t start = 0);
std::size_t FindString(std::string_view text, std::string_view sub, std::size_t start = 0);
std::size_t ReverseFindChar(std::string_view text, char ch);
// First character of text that is one of the characters of set (set may hold double-byte ones).
std::size_t FindOneOf(std::string_view text, std::string_view set, std::size_t start = 0);
// Length of the leading run of characters that are (not) in set.
std::size_t SpanIncluding(std::string_view text, std::string_view set);
std::size_t SpanExcluding(std::string_view text, std::string_view set);

// ASCII case change of single-byte characters only.
void MakeUpperAscii(std::string& text);
void MakeLowerAscii(std::string& text);

// Character-wise comparison (<0, 0, >0); a double-byte character compares as its 16-bit code.
int Compare(std::string_view a, std::string_view b);
// Same with ASCII letters folded (to lower case, as the C library's case-insensitive compare).
int CompareNoCase(std::string_view a, std::string_view b);
inline bool EqualNoCase(std::string_view a, std::string_view b) {
    return CompareNoCase(a, b) == 0;
}

// Conversions at the edges of the system (file names, terminal, Qt). Bytes that cannot be
// converted become '?'; ok (when given) tells whether everything converted.
std::string ToUtf8(std::string_view cp932Text, bool* ok = nullptr);
std::string FromUtf8(std::string_view utf8Text, bool* ok = nullptr);

} // namespace cp932

namespace hv {

// The ANSI code page the system believes it runs under (default 932). Behaviours tied to other
// code pages (936, 949, 950, 1252) are exercised by setting it; text stays CP932 bytes.
void SetAnsiCodePage(UINT codePage);
UINT GetAnsiCodePage();

} // namespace hv

inline UINT GetACP() {
    return hv::GetAnsiCodePage();
}
// Fixed CP932 lead-byte set, whatever the ANSI code page setting says.
inline BOOL IsDBCSLeadByte(BYTE c) {
    return cp932::IsLeadByte(c) ? TRUE : FALSE;
}
