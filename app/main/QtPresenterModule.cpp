// The Qt presenter as a module of its own: the program loads it only when a display is used, so that
// a run without one never maps Qt and the libraries it brings.

#include "platform/qt/presenter.h"

extern "C" __attribute__((visibility("default"))) bool HvInstallQtPresenter(int* argc, char** argv) {
    return hv::ui::InstallDefaultDriver(*argc, argv);
}
