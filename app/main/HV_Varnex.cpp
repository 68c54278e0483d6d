// The program HV_Varnex: the one application object, run with the driver that fits the session
// (real windows when a display is available, else the console).

#include "app/VarnexApp.h"
#include "pages/color/ColorPages.h"
#include "pages/job/JobPages.h"
#include "platform/qt/presenter.h"

int main(int argc, char** argv) {
    hv::ui::InstallDefaultDriver(argc, argv);
    RegisterJobPages();
    RegisterColorPages();
    CVarnexApp app;
    return AfxWinMain(argc, argv);
}
