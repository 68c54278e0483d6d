// The Qt presenter as a module of its own: the program loads it only when a display is used, so that
// a run without one never maps Qt and the libraries it brings.

#include "platform/base/images.h"
#include "platform/qt/convert.h"
#include "platform/qt/presenter.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <future>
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

namespace {

// The program's icon from its pixels at each size; sizes without pixels are left out.
QIcon IconOf(const std::vector<hv::Image>& sizes) {
    QIcon icon;
    for (const hv::Image& image : sizes) {
        if (image.IsNull() || image.pixels.size() != std::size_t(image.width) * std::size_t(image.height))
            continue;
        icon.addPixmap(QPixmap::fromImage(hv::qt::FromPixels(image)));
    }
    return icon;
}

// Gives every window the program's icon once it is drawn, and not before the first window has been
// painted: the window system takes each size of it, which the first window need not wait for.
void ApplyIconWhenDrawn(const std::shared_future<std::vector<hv::Image>>& drawing) {
    if (drawing.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
        QTimer::singleShot(20, QCoreApplication::instance(), [drawing] { ApplyIconWhenDrawn(drawing); });
        return;
    }
    const QIcon icon = IconOf(drawing.get());
    if (!icon.isNull())
        QApplication::setWindowIcon(icon); // every top-level window that has no icon of its own
}

} // namespace

// The program's icon as the program draws it (its pixels at each size), for every window once the first
// one has been painted.
extern "C" __attribute__((visibility("default"))) bool
HvSetQtProgramIconDrawing(const std::shared_future<std::vector<hv::Image>>* drawing) {
    if (!drawing || !drawing->valid() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    hv::ui::AfterFirstPaint([drawing = *drawing] { ApplyIconWhenDrawn(drawing); });
    return true;
}

// Reads the system's font list into Qt's font database (fontconfig's configuration and caches) and
// finds the pixel size of the dialog font, which the first text drawn would otherwise wait for. Safe on
// any thread once the presenter is installed: Qt's font database serialises its users.
extern "C" __attribute__((visibility("default"))) void HvLoadQtFonts() {
    QFontDatabase::families();
    hv::qt::ModelFont(nullptr); // and the size that fits the dialog font's height
}
