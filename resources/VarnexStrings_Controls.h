#pragma once
// Texts of the option controls and of the conflict question between two options.

#include "platform/base/resources.h"

#include <cstddef>

namespace varnex {

extern const hv::StringResource kControlStrings[];
extern const std::size_t kControlStringCount;

} // namespace varnex
