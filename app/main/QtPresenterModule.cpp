// The Qt presenter as a module of its own: the program loads it only when a display is used, so that
// a run without one never maps Qt and the libraries it brings.

#include "platform/qt/presenter.h"

#include <QFontDatabase>
#include <QStringList>

#include <vector>

// Installs the presenter and gives every window the program's icon (PNG bytes, one entry per size).
extern "C" __attribute__((visibility("default"))) bool
HvInstallQtPresenter(int* argc, char** argv, const std::vector<std::vector<unsigned char>>* icon) {
    if (!hv::ui::InstallDefaultDriver(*argc, argv))
        return false;
    if (icon)
        hv::ui::SetProgramIcon(*icon);
    return true;
}

// Gives every window the program's icon once the presenter is installed (the program draws it while Qt
// starts).
extern "C" __attribute__((visibility("default"))) bool
HvSetQtProgramIcon(const std::vector<std::vector<unsigned char>>* icon) {
    return icon && hv::ui::SetProgramIcon(*icon);
}

// Reads the system's font list into Qt's font database (fontconfig's configuration and caches), which
// the first text drawn would otherwise wait for. Safe on any thread once the presenter is installed:
// Qt's font database serialises its users.
extern "C" __attribute__((visibility("default"))) void HvLoadQtFonts() {
    QFontDatabase::families();
}
