#pragma once
// Texts of the option page base: the per-option check boxes, the default button and the RIP-type
// questions.

#include "platform/base/resources.h"

#include <cstddef>

namespace varnex {

extern const hv::StringResource kPageBaseStrings[];
extern const std::size_t kPageBaseStringCount;

} // namespace varnex
