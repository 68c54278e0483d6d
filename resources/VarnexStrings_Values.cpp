/*
 * Joins the two id-range arrays into one table whose data and size become kValueStrings and
 * kValueStringCount.
 */
#include "resources/VarnexStrings.h"

#include "platform/base/tables.h"
#include "resources/VarnexStrings_Values10000.h"
#include "resources/VarnexStrings_Values13000.h"

namespace varnex {

namespace {

// Built at compile time, so the pointer and count below need no run-time initialisation.
constexpr auto kJoined = hv::JoinTables(value_strings::kFrom10000, value_strings::kFrom13000);

} // namespace

constinit const hv::StringResource* const kValueStrings = kJoined.data();
constinit const std::size_t kValueStringCount = kJoined.size();

} // namespace varnex
