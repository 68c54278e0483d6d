// The start of the program HV_Varnex, shared by its main and by the start-up benchmark's probe, so
// that the probe starts exactly as the program does.

#pragma once

namespace varnex {

// Installs the driver that fits the session (the Qt presenter, loaded from the program's folder, when
// a display is used; else the console), calls driverInstalled (when given) once it is in place,
// registers the pages and runs the application. Answers the program's exit code.
int ProgramMain(int argc, char** argv, void (*driverInstalled)() = nullptr);

} // namespace varnex
