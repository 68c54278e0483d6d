#pragma once
// The string table of the main program (module "HV_Varnex"). Each area of the program keeps its texts
// in an array of its own (VarnexStrings_<Area>.cpp); RegisterVarnexStrings registers them all.

#include "platform/base/resources.h"

#include <cstddef>

namespace varnex {

inline constexpr const char* kModuleName = "HV_Varnex";

// Option values, paper, trays, job states, printer faults, print errors and the catalogue patterns, in
// id order (VarnexStrings_Values*.h hold them by id range).
extern const hv::StringResource* const kValueStrings;
extern const std::size_t kValueStringCount;

// Registers every array above as the module's Japanese set (again when called again: same ids, same texts).
void RegisterVarnexStrings();

} // namespace varnex
