#pragma once
// The version resource of the main program (module "HV_Varnex").

namespace varnex {

// The "FileVersion" text, whose first two numbers name the settings folder.
inline constexpr const char* kFileVersion = "7.0.0.22";

// Registers the version resource (again when called again: the same values).
void RegisterVarnexVersion();

} // namespace varnex
