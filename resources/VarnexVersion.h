#pragma once
// The version resource of the main program (module "HV_Varnex"): the start-up forms the settings
// folder from its "FileVersion" and the About dialog shows it.

namespace varnex {

inline constexpr const char* kFileVersion = "1.2.0.0";

// Registers the record under the program's module name; registering again changes nothing.
void RegisterVarnexVersion();

} // namespace varnex
