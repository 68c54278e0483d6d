// The start of the program HV_Varnex: the one application object, run with the driver that fits the
// session (real windows when a display is available, else the console). The Qt presenter lives in a
// module beside the program, loaded only when a display is used.

#include "app/main/ProgramMain.h"

#include "app/VarnexApp.h"
#include "helpers/PageInfoTable.h"
#include "pages/color/ColorPages.h"
#include "pages/job/JobPages.h"
#include "platform/base/images.h"
#include "platform/base/module.h"
#include "platform/ui/driver.h"
#include "resources/VarnexPictures.h"
#include "sheet/SheetLayout.h"

#include <pthread.h>
#include <sched.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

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

// The program's icon: its pixels, one entry per size.
using Icon = std::vector<hv::Image>;

// Drawn and decoded off the window's thread: the presenter only copies the pixels.
Icon DrawIcon() {
    Icon icon;
    for (int size : varnex::ProgramIconSizes()) {
        const std::vector<unsigned char>& png = varnex::ProgramIconPng(size);
        hv::Image image;
        if (hv::DecodePng(png.data(), png.size(), image))
            icon.push_back(std::move(image));
    }
    return icon;
}

// Reads the fonts beside the program's own start (settings, the option sheet and its first page), so
// that the first paint finds them read; joined before the program ends.
class FontLoader {
public:
    FontLoader() = default;
    FontLoader(const FontLoader&) = delete;
    FontLoader& operator=(const FontLoader&) = delete;
    ~FontLoader() {
        if (thread_.joinable())
            thread_.join();
    }
    void Start(void (*load)()) {
        try {
            thread_ = std::thread(load);
        } catch (const std::system_error&) {
            // no thread: the first paint reads them
        }
    }

private:
    std::thread thread_;
};

// The program's icon, drawn while Qt starts and the first window is built, on a thread that only takes
// a processor the start leaves free: the window system is given the icon once that window has been
// painted. Whatever is left of the drawing ends before the program does (the last copy of a future
// from std::async waits for it).
using IconDrawing = std::shared_future<Icon>;

Icon DrawIconWhenIdle() {
    sched_param idle{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
    return DrawIcon();
}

void InstallDriver(int& argc, char** argv, FontLoader& fonts, IconDrawing& icon) {
    hv::ui::SetDriver(nullptr); // the console, unless the presenter takes over
    if (!DisplayUsed())
        return;
    try {
        icon = std::async(std::launch::async, DrawIconWhenIdle);
    } catch (const std::system_error&) {
        icon = std::async(std::launch::deferred, DrawIcon);
    }
    HMODULE module = hv::LoadLibraryFromModuleFolder(_T("HV_VarnexQt.dll"));
    using Install = bool (*)(int*, char**, const std::vector<std::vector<unsigned char>>*);
    using SetIconDrawing = bool (*)(const IconDrawing*);
    using LoadFonts = void (*)();
    auto install = module ? reinterpret_cast<Install>(GetProcAddress(module, "HvInstallQtPresenter")) : nullptr;
    auto setIconDrawing =
        module ? reinterpret_cast<SetIconDrawing>(GetProcAddress(module, "HvSetQtProgramIconDrawing")) : nullptr;
    auto loadFonts = module ? reinterpret_cast<LoadFonts>(GetProcAddress(module, "HvLoadQtFonts")) : nullptr;
    if (!install || !setIconDrawing || !loadFonts) {
        std::fprintf(stderr,
                     "HV_Varnex: the window module libHV_VarnexQt.so could not be loaded; running without windows\n");
        return;
    }
    if (install(&argc, argv, nullptr)) {
        fonts.Start(loadFonts);
        setIconDrawing(&icon);
    }
}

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

namespace varnex {

int ProgramMain(int argc, char** argv, void (*driverInstalled)()) {
    // The job window's page-information table is read while Qt starts; whatever is left of the reading
    // ends before the program does.
    PreloadPageInfoTable(MakePageInfoPath(GetPageInfoFileName(SheetModeDrop, IsWindows8OrLater())));
    struct PreloadEnd {
        ~PreloadEnd() { EndPageInfoTablePreload(); }
    } preloadEnd;
    IconDrawing icon;
    FontLoader fonts;
    InstallDriver(argc, argv, fonts, icon);
    if (driverInstalled)
        driverInstalled();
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

} // namespace varnex
