// The program HV_Varnex: the one application object, run with the driver that fits the session
// (real windows when a display is available, else the console).

#include "app/VarnexApp.h"
#include "pages/color/ColorPages.h"
#include "pages/job/JobPages.h"
#include "platform/qt/presenter.h"
#include "resources/VarnexPictures.h"

#include <vector>

int main(int argc, char** argv) {
    if (hv::ui::InstallDefaultDriver(argc, argv)) {
        // Every window carries the program's icon, at each size it is drawn at.
        std::vector<std::vector<unsigned char>> icon;
        for (int size : varnex::ProgramIconSizes())
            icon.push_back(varnex::ProgramIconPng(size));
        hv::ui::SetProgramIcon(icon);
    }
    RegisterJobPages();
    RegisterColorPages();
    CVarnexApp app;
    return AfxWinMain(argc, argv);
}
