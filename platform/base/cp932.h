#pragma once
// Code page 932 byte rules. The lead-byte set is fixed, never taken from the locale.

#include <cstddef>
#include <string_view>

namespace cp932 {

constexpr bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Largest length <= limit that does not end inside a double-byte character of text.
std::size_t SafeCutLength(std::string_view text, std::size_t limit);

} // namespace cp932
