// The program HV_Varnex: the one application object, run with the driver that fits the session
// (real windows when a display is available, else the console). The Qt presenter lives in a module
// beside the program, loaded only when a display is used.

#include "app/VarnexApp.h"
#include "pages/job/JobPages.h"
#include "platform/base/module.h"
#include "platform/ui/driver.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The same test the presenter makes: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set (and not empty).
bool DisplayUsed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

void InstallDriver(int& argc, char** argv) {
    hv::ui::SetDriver(nullptr); // the console, unless the presenter takes over
    if (!DisplayUsed())
        return;
    HMODULE module = hv::LoadLibraryFromModuleFolder(_T("HV_VarnexQt.dll"));
    using Install = bool (*)(int*, char**);
    auto install = module ? reinterpret_cast<Install>(GetProcAddress(module, "HvInstallQtPresenter")) : nullptr;
    if (!install) {
        std::fprintf(stderr,
                     "HV_Varnex: the window module libHV_VarnexQt.so could not be loaded; running without windows\n");
        return;
    }
    install(&argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    InstallDriver(argc, argv);
    RegisterJobPages();
    CVarnexApp app;
    return AfxWinMain(argc, argv);
}
