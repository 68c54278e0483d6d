// The program HV_Varnex: the one application object, run with the driver that fits the session
// (real windows when a display is available, else the console).

#include "app/VarnexApp.h"
#include "pages/color/ColorPages.h"
#include "pages/job/JobPages.h"
#include "platform/qt/presenter.h"
#include "resources/VarnexPictures.h"

#include <vector>

#include <cstdio>
#include <exception>
#include <string>

namespace {

// The reason a run ended early, on the standard error; control bytes (a file name's) as "?".
int EndWith(const char* reason) {
    std::string text = reason ? reason : "";
    for (char& c : text)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F)
            c = '?';
    std::fprintf(stderr, "HV_Varnex: %s\n", text.c_str());
    return 1;
}

} // namespace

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
    // A start that needs a user where there is no display ends here, with its reason, rather than in
    // an abort whose core dump would hold the settings read so far (the proxy login among them).
    try {
        return AfxWinMain(argc, argv);
    } catch (const std::exception& e) { // hv::ui::DriverError among them
        return EndWith(e.what());
    }
}
