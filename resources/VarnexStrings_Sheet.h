#pragma once
// Texts of the option sheet's framework and the shared helpers of its pages.

#include "platform/base/resources.h"

#include <cstddef>

namespace varnex {

extern const hv::StringResource kSheetStrings[];
extern const std::size_t kSheetStringCount;

} // namespace varnex
