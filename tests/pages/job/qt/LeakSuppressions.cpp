// The Qt test program's leak report leaves out what the platform's GLib keeps for the process's life.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0\n";
}
