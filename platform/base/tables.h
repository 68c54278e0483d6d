#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace hv {

// Joins tables into one array at compile time, so that a long data table can live in several files
// and still be one array in its own order.
template <class T, std::size_t... N> constexpr std::array<T, (N + ...)> JoinTables(const T (&... parts)[N]) {
    std::array<T, (N + ...)> joined{};
    std::size_t at = 0;
    ((std::copy(parts, parts + N, joined.begin() + at), at += N), ...);
    return joined;
}

} // namespace hv
